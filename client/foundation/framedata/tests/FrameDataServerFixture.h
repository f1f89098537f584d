#pragma once

#include "FacadeChannel.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
class TZVParty;
} // namespace qor

namespace qor::test {

// Passes every request to the embedded server and notes the operation it calls.
class CountingEndpoint final : public FacadeEndpoint {
public:
    explicit CountingEndpoint(std::shared_ptr<FacadeEndpoint> server) : m_server(std::move(server)) {}

    QByteArray Handle(const QByteArray& request) override;
    int CallsOf(const QString& operation) const { return int(m_operations.count(operation)); }
    int CallCount() const { return int(m_operations.size()); }
    void Forget() { m_operations.clear(); }

private:
    std::shared_ptr<FacadeEndpoint> m_server;
    QStringList m_operations;
};

// Ids of the demo installation that the tests look up.
struct DemoIds {
    int primaryCareJournalTypeId = 0;
    int almenPraksisJournalTypeId = 0; // the Danish unit's general casebook type
    int schoolHealthJournalTypeId = 0;
    int madsUserId = 0;
    int madsFirstDataId = 0;
    int madsNewestDataId = 0; // added by the fixture: "Mads Kjærgaard-Holm"
    int smokingTermId = 0;
    int bloodPressureTermId = 0;
    int obergPatientId = 0;
};

// One embedded server on a demo database for the whole suite, reached through a counting
// endpoint, and a frame data for each test.
class FrameDataServerTest : public ::testing::Test {
protected:
    static constexpr auto kPassword = "framedata-pw";

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static LoginResult Login(const QString& user);
    void StartSessionAs(const QString& user);
    // Ends the frame data's session at the server, as another window or a timeout would.
    void EndServerSession();
    // The party on the frame data in Öberg's "Primary care" casebook.
    void OpenObergsPrimaryCare(TZVParty& party);

    // The demo's "Patient_Card" prints the patient, the unit and its code alias only: for tests of
    // the report manager that hand over no patient card datasets.
    static void UsePatientUnitAndCodeCard();

    static const QString& ServerName();
    static CountingEndpoint& Calls();
    static const DemoIds& Ids();

    TZVFrameData m_frameData;
};

} // namespace qor::test
