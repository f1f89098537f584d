/*
 * Checks the stored history of appointments and the list of cancel reasons through the client
 * facade. SaveVersions saves one appointment repeatedly through the facade, and the tests then
 * read its versions back or expect an error code. The cancel reasons are inserted with SQL instead
 * and read through the facade. The clock stands still at kMorning, so the expected times are
 * exact.
 */
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PlannerServerFixture.h"
#include "SqlQuery.h"
#include "TmClientFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace tm = TmClientFacade;

using test::kMorning;

class TmClientHistoryTest : public test::PlannerServerTest {
protected:
    // Anna's appointment at 9:00, saved once more for every later description; its id.
    QString SaveVersions(const QStringList& descriptions)
    {
        // The list must not be empty, because first() is read before the loop.
        auto [items, patients, links] = FacadeProxy::Call(Anna(), tm::NewAppointment);
        items->Append();
        items->FieldByName("UserID").SetAsInteger(m_anna);
        // Two hours after 7:00 is 9:00, and 1200 seconds more make the stop time 9:20.
        items->FieldByName("AppStart").SetAsDateTime(kMorning.addSecs(2 * 3600));
        items->FieldByName("AppStop").SetAsDateTime(kMorning.addSecs(2 * 3600 + 1200));
        items->FieldByName("Description").SetAsString(descriptions.first());
        items->Post();
        QString id;
        for (const QString& description : descriptions) {
            items->First();
            items->Edit();
            // The first save has no id yet and creates the appointment. Later rounds set the
            // returned id, so they add versions to it instead of creating new appointments.
            if (!id.isEmpty())
                items->FieldByName("TmItemID").SetAsString(id);
            items->FieldByName("Description").SetAsString(description);
            items->Post();
            id = FacadeProxy::Call(Anna(), tm::SaveAppointment, *items, *patients, *links, m_norrby);
        }
        return id;
    }

    // A member is built before SetUp runs, so the time is already fixed when the sessions are
    // opened.
    test::ManualClock m_clock{kMorning};
};

// Three descriptions give three saves and so three rows. All are saved at the same clock time, so
// the version number is what tells newest from oldest.
TEST_P(TmClientHistoryTest, EveryStoredVersionIsListedNewestFirstWithWhoSavedIt)
{
    const QString id = SaveVersions({QStringLiteral("Visit"), QStringLiteral("Longer visit"), QStringLiteral("Check-up")});
    std::unique_ptr<DataSet> versions = FacadeProxy::Call(Anna(), tm::GetAppointmentVersions, id);
    ASSERT_EQ(versions->RecordCount(), 3);
    versions->First();
    const int newest = versions->FieldByName("Version").AsInteger();
    versions->Last();
    EXPECT_LT(versions->FieldByName("Version").AsInteger(), newest);
    EXPECT_EQ(versions->FieldByName("CreatedBy").AsInteger(), m_anna);
    EXPECT_EQ(versions->FieldByName("Created").AsDateTime(), kMorning);
}

// The codes keep two refusals apart: 116 for an appointment of another unit, 101 for an id that no
// appointment has.
TEST_P(TmClientHistoryTest, VersionsAreRefusedAsTheAppointmentIs)
{
    const QString id = SaveVersions({QStringLiteral("Visit")});
    EXPECT_EQ(FacadeErrorCode(test::CallError([&] { FacadeProxy::Call(Bo(), tm::GetAppointmentVersions, id); }).ErrorCode()), 116)
        << "another unit's appointment";
    EXPECT_EQ(FacadeErrorCode(test::CallError([&] {
                                  FacadeProxy::Call(Anna(), tm::GetAppointmentVersions,
                                                    QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
                              }).ErrorCode()),
              101);
}

TEST_P(TmClientHistoryTest, CancelReasonsComeInTheirKeptOrder)
{
    // Counting down gives the names 3, 2 and 1, so the expected list is the reverse of the insert
    // order. Reading by insertion or by name would fail.
    int order = 3;
    for (const char* name : {"Rebooked", "Patient ill", "Staff absent"}) {
        const QVariant term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                                  .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                                  .ExecScalar();
        SqlQuery(Db(), QStringLiteral("INSERT INTO tm_cancel_reasons (term_id, sort_order) VALUES (:term, :order)"))
            .Bind(QStringLiteral("term"), term)
            .Bind(QStringLiteral("order"), order--)
            .Exec();
    }
    std::unique_ptr<DataSet> reasons = FacadeProxy::Call(Bo(), tm::GetCancelReasons);
    QStringList names;
    for (reasons->First(); !reasons->Eof(); reasons->Next())
        names << reasons->FieldByName("TermName").AsString();
    EXPECT_EQ(names, QStringList({"Staff absent", "Patient ill", "Rebooked"}));
}

// Runs each test above once per backend; without it the parameterised tests have no instances.
INSTANTIATE_TEST_SUITE_P(Backends, TmClientHistoryTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
