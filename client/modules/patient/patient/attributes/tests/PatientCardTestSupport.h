#pragma once

#include "ChildControls.h"
#include "ModalDialogs.h"
#include "PatientAttributesXML.h"
#include "Patientattributes2_Data.h"
#include "PatientRecordsTestSupport.h"
#include "QtPrinters.h"
#include "frmPatSetContainer_EditModal.h"

#include <QString>

#include <memory>

namespace qor {
class TAttrib_Patient;
} // namespace qor

namespace qor::test {

// The patient records session with the patient finder and the patient attributes module in
// "My work" and in the active casebook (whose party it takes). The patient card is the modal
// editor of the patient-attribute container.
class PatientCardTest : public PatientRecordsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the card for the patient (0 registers a new one) on the document, as the active window.
    TfrmPatSetContainer_EditModal& OpenCard(int patientId, const PatientAttributes::TXMLPatientAttributes& document);
    TfrmPatSetContainer_EditModal& OpenCard(int patientId);
    // Opens the card for a new patient with the least personal data typed: the family name
    // "Qvist" and the birth date 1948-03-12.
    TfrmPatSetContainer_EditModal& OpenCardForNewPatient();
    // The module notifications (1039) of the patient attributes module delivered since the
    // recorder was last drained.
    QStringList ModuleNotifications();
    TAttrib_Patient& Page() const;
    // A control of the card; fails the test when it is missing.
    template <typename T>
    T& Control(const char* name) const
    {
        if (!card)
            throw Exception(QStringLiteral("No patient card is open"));
        return *test::Control<T>(*card, name);
    }
    // Focuses the edit and types text: all but the last character are set, the last one is typed.
    void Type(const char* editName, const QString& text);
    // Presses the card's OK; whether the card stored the patient and closed.
    bool PressOk();

    TZVPatientattributes2Data module{nullptr, bus};
    std::unique_ptr<TfrmPatSetContainer_EditModal> card;
};

} // namespace qor::test
