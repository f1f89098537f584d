#pragma once

#include "CardTestSupport.h"
#include "FrameDataServerFixture.h"
#include "ScriptedDialogs.h"
#include "ZVBusDispatcher.h"

namespace qor::test {

// A patient-attribute frame of three pages that creates patient 501, and one of a single page.
inline const TFrameRecipe kAttributes{3, true, 501};
inline const TFrameRecipe kOnePage{1, false, 0};

// A session on the demo server, "My work" and an active casebook holding test modules whose
// patient-attribute frames the card shows, a bus of its own and scripted dialogs.
class PatientContainerTest : public FrameDataServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the server at an outside person register; an empty url leaves it without one.
    static void ConfigureRegister(const QString& url);
    // A document naming the patient.
    static PatientAttributes::TXMLPatientAttributes DocumentOf(const QString& name);

    TZVBusDispatcher bus;
    BusRecorder recorder{bus};
    PatientCardModules modules{m_frameData, bus};
    ScriptedDialogs dialogs;
};

} // namespace qor::test
