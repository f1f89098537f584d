/*
 * Runs the console's client and message type nodes against an embedded demo server and checks both
 * what the rows show and what the server holds. The tests reach a node through the settings tree,
 * run a menu action or a row handler on it, and let prepared answers or callbacks stand in for the
 * user. Those answers must be queued before the command that opens the dialog, because the command
 * does not return until the dialog closes. Where the rows alone would prove too little, the
 * records are read back through a remote facade with the console's own session ticket.
 */
#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "OrvexDialogs.h"
#include "OrvexNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace orvex = AdminOrvexFacade;

using test::Child;
using test::ResultRowTexts;
using test::Row;

const QDateTime kNow(QDate(2026, 12, 2), QTime(10, 0));

TEST(OrvexTextsTest, LettersAndSessionTimesAsTheClientListShowsThem)
{
    // Only the first character counts, so "Ix" reads as "Installed", and case matters, so "i"
    // gives nothing. "N" is the one letter here with a text in both columns: "Not installed" as
    // key status, "Failed" as last response.
    const struct {
        const char* letter;
        const char* status;
        const char* response;
    } cases[] = {
        {"F", "Failed", ""},     {"I", "Installed", ""}, {"N", "Not installed", "Failed"},
        {"B", "", "Bad serial"}, {"R", "", "Redirect"},  {"Y", "", "Ok"},
        {"Ix", "Installed", ""}, {"", "", ""},           {"i", "", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PubKeyStatusText(test.letter), test.status) << test.letter;
        EXPECT_EQ(LastResponseText(test.letter), test.response) << test.letter;
    }
    // Fixes today as 2 December 2026, so the choice between a bare time and a full date does not
    // depend on the day the test runs.
    test::ManualClock clock(kNow);
    EXPECT_EQ(FormatSessionTime(QDateTime(kNow.date(), QTime(7, 5, 9))), TimeToLongStr(QTime(7, 5, 9)));
    // 23:59 is only 10 hours and 1 minute before the clock's 10:00, yet the date is shown: the
    // calendar day decides, not the time elapsed.
    const QDateTime yesterday(kNow.date().addDays(-1), QTime(23, 59));
    EXPECT_EQ(FormatSessionTime(yesterday), DateTimeToStr(yesterday));
    EXPECT_NE(FormatSessionTime(yesterday), TimeToLongStr(yesterday.time()));
    EXPECT_EQ(FormatSessionTime(QDateTime()), QString());
}

// The console on the embedded demo server: the message server record, the client
// "7350000000017" of Vårdcentralen Norrby and the new client "7350000000024" without a unit.
class OrvexNodesTest : public ::testing::Test {
protected:
    TZVScopeItem& Settings() { return *dynamic_cast<TZVScopeItem*>(m_world.LoggedInServer().FindChild("Settings")); }
    TOrvexRootItem& Clients() { return Child<TOrvexRootItem>(Settings(), "Orvex"); }
    TMsgTypeRootItem& Types() { return Child<TMsgTypeRootItem>(Settings(), "Qor Message types"); }
    QString Ticket() { return m_world.LoggedInServer().GetSessionTicket(); }
    // Reads the server's records directly, so a check made with it cannot pass merely because a
    // row was redrawn.
    TRemoteFacade Remote() { return CoAdminOrvex::CreateRemote("embedded"); }

    // A command of the client rows' menu on one row, as the console runs it.
    void OnClient(TOrvexRootItem& node, QAction* action, const QString& ean)
    {
        // The tag tells the action which node and rows it works on, so it must be set before the
        // trigger. The row is looked up by its EAN on each call, so no reference is kept across a
        // command that may rebuild the list.
        SetMenuTag(*node.ResultItemsContextMenu, {&node, {&Row(node, ean)}});
        action->trigger();
    }
    // SubItems leaves out the EAN caption: index 0 is the key status, 1 the unit, 5 the in-process
    // flag and 6 the processing node.
    QString UnitCell(const QString& ean) { return Row(Clients(), ean).SubItems().value(1); }

    // Members are built in declaration order, so the clock is already fixed when the world is set
    // up and outlives it on teardown.
    test::ManualClock m_clock{kNow};
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(OrvexNodesTest, TheSettingsNodeListsTheClientsWithTheirStateAndTheMessageTypes)
{
    EXPECT_EQ(test::ChildTexts(Settings()).mid(0, 4), (QStringList{"Orvex", "Gantu", "Qor Message types", "CPS"}));
    TOrvexRootItem& node = Clients();
    EXPECT_FALSE(node.HasChildren());
    // An assertion that stops the test, because the lines below index the eighth column.
    ASSERT_EQ(node.Columns.size(), 8);
    EXPECT_EQ(node.Columns[7].Caption, "Processed by");
    EXPECT_EQ(node.Columns[7].Width, 200);
    const QDateTime last(QDate(2026, 12, 1), QTime(7, 30));
    // Eight cells joined by seven bars; the closing bar is the empty "Processed by" cell. The
    // second client has no unit, no second session time and no last response, hence its empty
    // cells.
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"7350000000017|Installed|Vårdcentralen Norrby|" +
                                                          TimeToLongStr(QTime(7, 30)) + "|" + DateTimeToStr(last) + "|Ok|No|",
                                                      "7350000000024|Not installed||" + TimeToLongStr(QTime(7, 30)) + "|||No|"}));
    EXPECT_EQ(node.ContextMenu->actions(), (QList<QAction*>{node.ActionImport(), node.ActionEditServerInfo()}));
    EXPECT_EQ(node.ResultItemsContextMenu->actions().size(), 5);

    const QStringList types = ResultRowTexts(Types(), "|");
    EXPECT_TRUE(types.contains("QorReport|Yes|No|No")) << types.join(", ").toStdString();
}

TEST_F(OrvexNodesTest, AUnitIsConnectedFromThePickerOfFreeUnitsAndRemovedAfterAQuestion)
{
    TOrvexRootItem& node = Clients();
    // One answer for each refusal: the first client already has a unit, the second has none to
    // remove.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    OnClient(node, node.ActionAddUnit(), "7350000000017");
    OnClient(node, node.ActionRemoveUnit(), "7350000000024");
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Unit already connected", "No unit connected"}));

    QStringList offered;
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& picker) {
        for (int i = 0; i < picker.SrcList().count(); ++i) {
            offered << picker.SrcList().item(i)->text();
            // Passing the comparison result also deselects every other entry, so exactly the
            // wanted unit is picked.
            picker.SrcList().item(i)->setSelected(picker.SrcList().item(i)->text() == "Lægehuset Østerby");
        }
        picker.accept();
    });
    OnClient(node, node.ActionAddUnit(), "7350000000024");
    EXPECT_FALSE(offered.contains("Vårdcentralen Norrby")) << "connected to the other client";
    EXPECT_TRUE(offered.contains("Lægehuset Østerby"));
    EXPECT_EQ(UnitCell("7350000000024"), "Lægehuset Østerby");

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    OnClient(node, node.ActionRemoveUnit(), "7350000000017");
    EXPECT_EQ(m_dialogs.Texts().back(), "Remove unit from 7350000000017 ?");
    EXPECT_EQ(UnitCell("7350000000017"), "Vårdcentralen Norrby") << "No keeps it";
    OnClient(node, node.ActionRemoveUnit(), "7350000000017");
    EXPECT_EQ(UnitCell("7350000000017"), "");
    // Looks the new link up from the unit's side: the server must name the second client as its
    // holder, even after the first client's unit was removed.
    const int unitId = dynamic_cast<TOrvexClientItem&>(Row(node, "7350000000024")).UnitID();
    EXPECT_EQ(Remote().Call(Ticket(), orvex::GetUnit, unitId)->FieldByName("EID").AsString(), "7350000000024");
}

TEST_F(OrvexNodesTest, TheServerRecordIsEditedOrCreatedWithAPlaceholderKey)
{
    TOrvexRootItem& node = Clients();
    test::OnNextModal<TFormOrvexInfo>([](TFormOrvexInfo& dialog) {
        EXPECT_EQ(dialog.EditEAN->text(), "7350000000000");
        EXPECT_EQ(dialog.MemoRootServer->toPlainText(), "msg1.example.org\nmsg2.example.org");
        dialog.reject();
    });
    test::Trigger(node, node.ActionEditServerInfo());

    FacadeDataSet info = Remote().Call(Ticket(), orvex::GetServerInfo);
    // Delete acts on the current record and changes only the local data set; the server's record
    // goes when the delta is sent.
    info->First();
    info->Delete();
    Remote().Call(Ticket(), orvex::UpdateServerInfo, FacadeDelta(*info));
    // The first pass finds no record and creates one, so its dialog starts blank. The second must
    // edit that record: the count stays 1 and the EAN ends as 7350000000048.
    for (const char* ean : {"7350000000031", "7350000000048"}) {
        test::OnNextModal<TFormOrvexInfo>([ean](TFormOrvexInfo& dialog) {
            if (QLatin1String(ean) == QLatin1String("7350000000031")) {
                EXPECT_TRUE(dialog.EditEAN->text().isEmpty() && dialog.MemoRootServer->toPlainText().isEmpty());
            }
            dialog.EditEAN->setText(ean);
            dialog.MemoRootServer->setPlainText("root.example.org\nspare.example.org");
            dialog.accept();
        });
        test::Trigger(node, node.ActionEditServerInfo());
    }
    info = Remote().Call(Ticket(), orvex::GetServerInfo);
    ASSERT_EQ(info->RecordCount(), 1);
    EXPECT_EQ(info->FieldByName("ServerEAN").AsString(), "7350000000048");
    // The dialog separates servers with a bare line feed, while the record stores carriage return
    // and line feed.
    EXPECT_EQ(info->FieldByName("RootServerList").AsString(), "root.example.org\r\nspare.example.org");
    EXPECT_EQ(info->FieldByName("ServerPubKey").AsString(), "N/A");
    EXPECT_TRUE(m_dialogs.Texts().isEmpty());
}

TEST_F(OrvexNodesTest, ClientCommandsShowClearResetAndDeleteAfterAQuestion)
{
    // Gives the client the state that the commands below undo: a server list to view and clear,
    // and an in-process flag to reset.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE message_clients SET in_process = TRUE, processed_by = 'node-2', "
                                          "server_list = 'a.example.org' WHERE ean = '7350000000024'"))
        .Exec();
    TOrvexRootItem& node = Clients();
    EXPECT_EQ(Row(node, "7350000000024").SubItems().mid(5), (QStringList{"Yes", "node-2"}));
    // Two answers for the two views; clearing the list in between shows no message.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    OnClient(node, node.ActionViewServerList(), "7350000000024");
    OnClient(node, node.ActionClearServerList(), "7350000000024");
    OnClient(node, node.ActionViewServerList(), "7350000000024");
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"a.example.org", ""}));
    OnClient(node, node.ActionResetInProcess(), "7350000000024");
    EXPECT_EQ(Row(node, "7350000000024").SubItems().value(5), "No");

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(Row(node, "7350000000024"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Delete 7350000000024 ?");
    EXPECT_EQ(node.ResultItems().Count(), 2) << "No keeps it";
    node.OnResultDelete(Row(node, "7350000000024"));
    EXPECT_EQ(ResultRowTexts(node, "|").size(), 1);
    EXPECT_EQ(Remote().Call(Ticket(), orvex::GetClients)->RecordCount(), 1);

    // A client gone from the server meanwhile: its commands show the server's refusal.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM message_clients")).Exec();
    m_dialogs.AnswerMessage(mrOk);
    // The row is still in the console's list although its record is gone, so the command can run
    // and the refusal comes from the server.
    OnClient(node, node.ActionResetInProcess(), "7350000000017");
    EXPECT_EQ(m_dialogs.Texts().back(), "No message client has this EAN");
}

TEST_F(OrvexNodesTest, AMessageTypeIsEditedOnADoubleClickAndOneGoneShowsNothing)
{
    TMsgTypeRootItem& node = Types();
    test::OnNextModal<TFormMsgType>([](TFormMsgType& dialog) {
        EXPECT_EQ(dialog.LabelMessageType->text(), "QorReport");
        EXPECT_TRUE(dialog.CheckBoxActive->isChecked());
        EXPECT_FALSE(dialog.CheckBoxOwnerSend->isChecked());
        dialog.CheckBoxActive->setChecked(false);
        dialog.CheckBoxOwnerSend->setChecked(true);
        dialog.accept();
    });
    node.OnResultProperties(Row(node, "QorReport"));
    // The second cell follows the active box and the last one the owner-send box, so "Yes|No|No"
    // has become "No|No|Yes".
    EXPECT_TRUE(ResultRowTexts(node, "|").contains("QorReport|No|No|Yes"));

    test::OnNextModal<TFormMsgType>([](TFormMsgType& dialog) {
        dialog.CheckBoxInstantSend->setChecked(true);
        dialog.reject();
    });
    node.OnResultProperties(Row(node, "QorReport"));
    EXPECT_TRUE(ResultRowTexts(node, "|").contains("QorReport|No|No|Yes")) << "Cancel writes nothing";

    // This row exists only in the list, with no such type on the server. Unlike the client
    // commands, opening it brings up neither a dialog nor a message.
    auto& gone = node.ResultItems().Add<TMsgTypeResultItem>(QStringLiteral("QorGone"));
    gone.SetText(QStringLiteral("QorGone"));
    EXPECT_FALSE(test::ShowsModal([&] { node.OnResultProperties(gone); }));
    EXPECT_TRUE(m_dialogs.Texts().isEmpty());
}

} // namespace
} // namespace qor
