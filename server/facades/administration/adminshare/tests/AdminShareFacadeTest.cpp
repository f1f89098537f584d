/*
 * Drives the share facade the way the console does: it fetches a record set, edits it and sends
 * the delta back. The fixture adds helpers that create a share, link it to a casebook type and
 * list the recorded admin events. The tests check the answers together with the events and the
 * remaining rows, so that a refused call is also seen to change nothing.
 */
#include "AdminShareFacade.h"
#include "AdminShareOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "AdminFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;

class AdminShareFacadeTest : public test::AdminFacadeTest {
protected:
    // The core migrations come first because the share tables refer to journal_types.
    QList<Migration> Migrations() const override { return CoreMigrations() + AdminShareMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminShareFacade(dispatcher); }

    // Saves a new share as the dialog does: the empty record inserted and filled.
    int AddShare(const QString& name, const QVariant& moduleId)
    {
        FacadeDataSet share = FacadeProxy::Call(Admin(), AdminShareFacade::GetNewShare);
        share->Insert();
        share->FieldByName("ShareName").SetAsString(name);
        share->FieldByName("ModuleID").SetValue(moduleId);
        share->Post();
        return FacadeProxy::Call(Admin(), AdminShareFacade::SaveShare, FacadeDelta(*share));
    }

    // Writes the link with SQL, as none of the facade's operations creates one. The casebook type
    // is new as well, so a test needs no other setup.
    void LinkJournalType(int shareId, const QString& journalType)
    {
        SqlQuery(Db(), "INSERT INTO share_journal_types (share_id, journal_type_id) VALUES (:share, :type)")
            .Bind("share", shareId)
            .Bind("type", CoreRows(Db()).AddJournalType(journalType))
            .Exec();
    }

    // event_action, name1 and extra1 of every admin event, oldest first.
    QStringList Events()
    {
        // Each line reads code, action, name and module id, for example "ShMo I Lab 7" for the
        // insert of Lab with module 7.
        SqlQuery query(Db(), "SELECT event_code, event_action, name1, extra1 FROM admin_events ORDER BY admin_event_id");
        query.Exec();
        QStringList events;
        while (query.Next())
            events << QStringLiteral("%1 %2 %3 %4")
                          .arg(query.Value(0).toString(), query.Value(1).toString(), query.Value(2).toString(),
                               query.Value(3).toString());
        return events;
    }
};

TEST_P(AdminShareFacadeTest, ANewShareIsListedAndAChangeIsStoredWithItsEvents)
{
    const int lab = AddShare("Lab", 7);
    const int xray = AddShare("Xray", 3);
    EXPECT_NE(lab, xray);

    FacadeDataSet share = FacadeProxy::Call(Admin(), AdminShareFacade::GetShare, xray);
    ASSERT_EQ(share->RecordCount(), 1);
    share->Edit();
    share->FieldByName("ShareName").SetAsString("Imaging");
    share->FieldByName("ModuleID").SetAsInteger(4);
    share->Post();
    // Saving a change answers with the id of the same share, not a new one.
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminShareFacade::SaveShare, FacadeDelta(*share)), xray);

    FacadeDataSet shares = FacadeProxy::Call(Admin(), AdminShareFacade::GetShares);
    QStringList listed;
    for (shares->First(); !shares->Eof(); shares->Next())
        listed << QStringLiteral("%1 %2 %3")
                      .arg(shares->FieldByName("ShareID").AsInteger())
                      .arg(shares->FieldByName("ShareName").AsString())
                      .arg(shares->FieldByName("ModuleID").AsInteger());
    // Imaging was stored after Lab but is listed before it, so the order is by name and not by id.
    EXPECT_EQ(listed, QStringList({QStringLiteral("%1 Imaging 4").arg(xray), QStringLiteral("%1 Lab 7").arg(lab)}));
    EXPECT_EQ(Events(), QStringList({"ShMo I Lab 7", "ShMo I Xray 3", "ShMo M Imaging 4"}));
    // The sum is larger than either id, so no share has it; the answer is an empty set and not an
    // error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminShareFacade::GetShare, xray + lab + 1)->IsEmpty());
}

TEST_P(AdminShareFacadeTest, ASaveRefusesAMissingNameAndAModuleOutsideTheModules)
{
    struct Case {
        QString name;
        QVariant moduleId;
        int code;
    };
    // Covers an empty name, a name of spaces, a missing module and the ids just outside both ends
    // of the range, 0 and 32.
    const Case cases[] = {
        {"", 3, kShareNameInvalidCode},      {"   ", 3, kShareNameInvalidCode},    {"Lab", QVariant(), kShareModuleInvalidCode},
        {"Lab", 0, kShareModuleInvalidCode}, {"Lab", 32, kShareModuleInvalidCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf([&] { AddShare(c.name, c.moduleId); }), c.code) << c.name.toStdString();
    // None of the refused saves left a share behind. The save below then shows that 31, the upper
    // end, is accepted.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminShareFacade::GetShares)->IsEmpty());
    const int lab = AddShare("Lab", 31);
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminShareFacade::GetShares)->FieldByName("ShareID").AsInteger(), lab);
}

TEST_P(AdminShareFacadeTest, AShareLinkedToACasebookTypeIsNotDeleted)
{
    const int used = AddShare("Used", 2);
    const int free = AddShare("Free", 5);
    // The link is the one difference that matters between the two shares, so it decides which of
    // them can be deleted.
    LinkJournalType(used, "Casebook A");

    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), AdminShareFacade::DeleteShare, used); }), kShareInUseCode);
    FacadeProxy::Call(Admin(), AdminShareFacade::DeleteShare, free);
    // The same deletion again finds no share, which is an error and not a silent success.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), AdminShareFacade::DeleteShare, free); }), kShareNotFoundCode);

    FacadeDataSet shares = FacadeProxy::Call(Admin(), AdminShareFacade::GetShares);
    ASSERT_EQ(shares->RecordCount(), 1);
    EXPECT_EQ(shares->FieldByName("ShareID").AsInteger(), used);
    // The event still carries the name and module of the share although its row is gone.
    EXPECT_EQ(Events().last(), "ShMo D Free 5");
}

TEST_P(AdminShareFacadeTest, TheModulesOneToThirtyOneCanBeShared)
{
    FacadeDataSet modules = FacadeProxy::Call(Admin(), AdminShareFacade::GetShareModules);
    QList<int> ids;
    for (modules->First(); !modules->Eof(); modules->Next())
        ids << modules->FieldByName("ModuleID").AsInteger();
    // 31 ids in ascending order from 1 to 31; the console gets them in this order.
    ASSERT_EQ(ids.size(), 31);
    EXPECT_EQ(ids.first(), 1);
    EXPECT_EQ(ids.last(), 31);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST_P(AdminShareFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    const int lab = AddShare("Lab", 7);
    // The changed record is prepared as the system administrator, so the save below is a valid one
    // and can fail just for the caller's rights.
    FacadeDataSet share = FacadeProxy::Call(Admin(), AdminShareFacade::GetShare, lab);
    share->Edit();
    share->FieldByName("ShareName").SetAsString("Changed");
    share->Post();
    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::GetShares); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::GetShare, lab); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::GetNewShare); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::GetShareModules); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::SaveShare, FacadeDelta(*share)); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminShareFacade::DeleteShare, lab); },
    });
    // Still the first name: the refused save stored nothing, and the refused deletion left the
    // share in place.
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminShareFacade::GetShare, lab)->FieldByName("ShareName").AsString(), "Lab");
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminShareFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
