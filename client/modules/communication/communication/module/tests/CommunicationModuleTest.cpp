/*
 * Covers what the communication module offers to the program around it: command captions, overview
 * commands and menus, frames chosen by command, the message preview, status logging and the
 * settings page. Commands travel as text, so several tests build a command, turn it into a string
 * or parse one back and check that kind and parameter survive. Others start from messages in the
 * inbox or from data sets built by hand, and compare the captions and values that come out.
 */
#include "CommunicationTestSupport.h"

#include "CommunicationSettings.h"
#include "CommunicationSettingsFrame.h"
#include "InputMessageFrames.h"
#include "ZVMessageFrame.h"
#include "MessagePreview.h"
#include "ModuleCommandList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

using Rows = QList<QPair<QString, QString>>;

// Adds one helper to the shared fixture: the codes of a message's log, read from the server on
// each call, so that lists taken before and after a change can be compared.
class CommunicationModuleTest : public test::CommunicationTest {
protected:
    // The captions of the message's log rows in the preview, in order.
    static QStringList LogCodes(int msgInId)
    {
        auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, msgInId);
        QStringList codes;
        for (log->First(); !log->Eof(); log->Next())
            codes << log->FieldByName(QStringLiteral("Code")).AsString();
        return codes;
    }
};

TEST_F(CommunicationModuleTest, CommandCaptionsNameTheListWithoutBlanksAroundTheDash)
{
    // The last two cases show what happens to an unknown or empty parameter: the caption keeps its
    // prefix and dash and has nothing after them.
    const std::pair<const char*, const char*> cases[] = {
        {"Inbox", "Communication-Inbox"},
        {"Outbox", "Communication-Outbox"},
        {"ToSend", "Communication-To send"},
        {"Elsewhere", "Communication-"},
        {"", "Communication-"},
    };
    for (const auto& [parameter, caption] : cases) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().SetParamsText(QString::fromLatin1(parameter));
        // The module gets the command as text, so this also depends on ToString keeping the
        // parameter.
        EXPECT_EQ(m_module.GetCommandCaption(command.ToString()), QString::fromLatin1(caption)) << parameter;
    }
}

TEST_F(CommunicationModuleTest, OffersExactlyTheThreeOverviewsAsCommandsActionsAndMenuItems)
{
    TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miCommunication));
    m_module.GetModuleCommands(ContainerType::ctUser, commands);
    ASSERT_EQ(commands.Count(), 3);
    // The order matters: the commands and, further down, the executed actions are both compared
    // with this table by index.
    const std::pair<const char*, const char*> expected[] = {{"Overview - Inbox", "Inbox"},
                                                            {"Overview - Outbox", "Outbox"},
                                                            {"Overview - To send", "ToSend"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(commands.GetItem(i).caption, QString::fromLatin1(expected[i].first));
        EXPECT_EQ(commands.GetItem(i).command->GetCommand(), TModuleCommand::mcOverView);
        EXPECT_EQ(commands.GetItem(i).command->ParamCommand().GetParamsText(), QString::fromLatin1(expected[i].second));
    }

    QStringList executed;
    // Collects the command texts instead of letting them open anything; the actions triggered
    // below report here.
    m_module.SetOnExecuteCommand([&](QObject*, const QString& text) { executed << text; });
    TZVActionManager& actions = m_module.ModuleActions();
    // Listed in the order of the expected table, so that executed[i] belongs to expected[i]:
    // act0BViewOutBox comes second and must give Outbox.
    for (const char* name : {"act0BViewInBox", "act0BViewOutBox", "act0BOverWiewToSend"}) {
        auto* action = actions.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->property("Category").toString(), QStringLiteral("catOverView"));
        action->trigger();
    }
    ASSERT_EQ(executed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        TZVOpenModuleCommand command;
        // The action hands over plain text, so it is parsed back to compare kind and parameter
        // rather than the string's exact form.
        command.Parse(executed[i]);
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
        EXPECT_EQ(command.ParamCommand().GetParamsText(), QString::fromLatin1(expected[i].second));
    }

    // This call has a side effect besides its return value: it moves the overview items into the
    // category submenu that the next lines look for.
    EXPECT_EQ(m_module.GetMainMenu(), &m_module.MainMenu());
    // Searching direct children only keeps a menu of the same name deeper in the tree from being
    // taken for the submenu.
    QMenu* category = m_module.MenuVisa().findChild<QMenu*>(QStringLiteral("OvCommunication"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(category, nullptr) << "the overviews' category submenu, not a menu of the bar";
    QStringList items;
    for (QAction* item : category->actions())
        items << item->objectName();
    EXPECT_EQ(items, (QStringList{"Inbox1", "muViewCommunication", "oSend1"}));
    // The submenu's own action is the only one left at the top level, so no overview item stands
    // in both places.
    EXPECT_EQ(m_module.MenuVisa().actions(), QList<QAction*>{category->menuAction()}) << "moved, not copied";
    m_module.GetMainMenu();
    EXPECT_EQ(category->actions().size(), 3) << "asking again moves nothing twice";
}

TEST_F(CommunicationModuleTest, FramesComeByKindAndTheOverviewsParameter)
{
    struct Case {
        TModuleCommand kind;
        const char* params;
        const char* className;
    };
    // A null class name means that no frame may come at all, as for an overview with an unknown
    // parameter or a command kind the module has no frame for.
    const Case cases[] = {
        {TModuleCommand::mcSettings, "", "qor::TZVCommunicationSettingsFrame"},
        {TModuleCommand::mcOverView, "Elsewhere", nullptr},
        {TModuleCommand::mcOverView, "ToSend", "qor::TfrmCommunicationToSend"},
        {TModuleCommand::mcPopUp, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        QWidget* frame = Open(c.kind, TViewState::vsNone, QString::fromLatin1(c.params));
        if (!c.className) {
            EXPECT_EQ(frame, nullptr) << int(c.kind);
        } else {
            ASSERT_NE(frame, nullptr) << int(c.kind);
            // className gives the full name with its namespace, which is why the table spells out
            // qor::.
            EXPECT_STREQ(frame->metaObject()->className(), c.className);
        }
        // The test deletes each frame before opening the next; where none was made, deleting a
        // null pointer does nothing.
        delete frame;
    }
}

TEST_F(CommunicationModuleTest, TheModuleFilesEachImportableKindWithItsInputFrame)
{
    // Fills the registry that CreateInputMessageFrame looks in; the loop at the end empties the
    // same kinds again, as the registry outlives the test.
    RegisterCommunicationModule();
    // Four kinds share the document frame, and QorReceipt stands for a kind that has no input
    // frame, so asking for it gives null.
    const std::pair<const char*, const char*> kinds[] = {
        {"QorDocument", "qor::TZVDocumentInputMessage"},
        {"QorRadiologyResult", "qor::TZVDocumentInputMessage"},
        {"QorGeneralReferral", "qor::TZVDocumentInputMessage"},
        {"QorGeneralReferralAnswer", "qor::TZVDocumentInputMessage"},
        {"QorLabResult", "qor::TZVLabResultInputMessage"},
        {"QorCasebook", "qor::TZVCaseBookInputMessage"},
        {"QorReceipt", nullptr},
    };
    for (const auto& [kind, className] : kinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<TZVMessageFrame> frame(CreateInputMessageFrame(QLatin1String(kind), nullptr));
        if (className)
            EXPECT_STREQ(frame ? frame->metaObject()->className() : "none", className);
        else
            EXPECT_EQ(frame, nullptr);
    }
    for (const auto& [kind, className] : kinds)
        RegisterInputMessageFrame(QLatin1String(kind), {});
}

TEST_F(CommunicationModuleTest, ThePreviewShowsTheEnvelopeStatusAndReadableLog)
{
    const int id = InboxIdOf(QStringLiteral("QorGeneralReferral"));
    ASSERT_GT(id, 0);
    TfrmPreViewRich preview;
    // Fetches the message by its id, unlike RenderMessageInfo in the next test, which is handed
    // its data sets and document.
    ShowMessageInfo(preview, id);
    const Rows rows = test::PreviewRows(preview);
    EXPECT_EQ(preview.Head()->GetColumn(0)->Text(), QStringLiteral("Message info"));
    ASSERT_GE(rows.size(), 8);
    EXPECT_EQ(rows[0], (QPair<QString, QString>("Message type:", QStringLiteral("QorGeneralReferral (Id: %1)").arg(id))));
    EXPECT_EQ(rows[1], (QPair<QString, QString>("Sender:", "7350000000022")));
    EXPECT_EQ(rows[2], (QPair<QString, QString>("Receiver:", "7350000000017")));
    // Two placeholders are in use: a missing care provider is shown as one dash, a missing time of
    // receipt as two.
    EXPECT_EQ(rows[3], (QPair<QString, QString>("Care provider:", "-")));
    EXPECT_EQ(rows[4].first, QStringLiteral("Sent:"));
    // The time itself is not fixed in the test, so only its presence is checked.
    EXPECT_FALSE(rows[4].second.isEmpty());
    EXPECT_EQ(rows[5], (QPair<QString, QString>("Received:", "--")));
    EXPECT_EQ(rows[6], (QPair<QString, QString>("Status:", "Imported")));
    EXPECT_EQ(rows[7].first, QStringLiteral("Log:"));
    // Compares the end only, because the row begins with a part that the test does not pin down.
    // The status codes must appear as words here.
    EXPECT_TRUE(rows[7].second.endsWith(QStringLiteral(": Status changed: Old: Unprocessed, New: Processed")))
        << rows[7].second.toStdString();
    EXPECT_EQ(rows[8].first, QString()) << "only the first log row has the caption";
}

TEST_F(CommunicationModuleTest, APreviewOfAnUnreadableDocumentShowsTheIdAndTheError)
{
    // Holds just the two fields this preview is given, built by hand so that no server message
    // with a broken document is needed.
    DataSet message;
    message.AddFieldDef({QStringLiteral("MsgInId"), FieldType::Integer});
    message.AddFieldDef({QStringLiteral("Status"), FieldType::String, 1});
    message.Append();
    message.FieldByName(QStringLiteral("MsgInId")).SetValue(17);
    message.FieldByName(QStringLiteral("Status")).SetValue(QStringLiteral("R"));
    message.Post();
    DataSet log;
    // The log has its field but no rows, which is why no Log: caption appears in the second
    // preview either.
    log.AddFieldDef({QStringLiteral("Code"), FieldType::String, 4});

    TfrmPreViewRich preview;
    // Neither element is closed, so the text cannot be parsed as XML. The envelope rows are then
    // impossible, and the id comes from the data set instead.
    RenderMessageInfo(preview, message, log, QStringLiteral("<QorMessage><Envelope>"));
    const Rows rows = test::PreviewRows(preview);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QPair<QString, QString>("Message Id:", "17")));
    EXPECT_EQ(rows[1].first, QStringLiteral("XML Error:"));
    EXPECT_FALSE(rows[1].second.isEmpty());

    // Renders into the same preview. The caption list below has no Message Id: or XML Error: in
    // it, so a new rendering replaces the old rows.
    RenderMessageInfo(preview, message, log,
                      QStringLiteral("<QorMessage><Envelope><Message Type=\"QorReceipt\"/></Envelope></QorMessage>"));
    QStringList captions;
    for (const auto& row : test::PreviewRows(preview))
        captions << row.first;
    EXPECT_EQ(captions, (QStringList{"Message type:", "Sender:", "Receiver:", "Care provider:", "Received:", "Status:"}))
        << "no Sent: row without Created";
}

TEST_F(CommunicationModuleTest, StatusChangesCarryTheirCommentAndAnEmptyCommentWritesNothing)
{
    const int id = InboxIdOf(QStringLiteral("QorDocument"));
    // The message may already have log rows, so the checks below look only at what is added after
    // these.
    const QStringList before = LogCodes(id);
    // An empty comment must not leave a row of its own, and the same holds when one is passed
    // along with a status change.
    CommunicationMessages::AddComment(id, QString());
    EXPECT_EQ(LogCodes(id), before);
    CommunicationMessages::SetMessageStatus(id, QStringLiteral("R"), QString());
    EXPECT_EQ(LogCodes(id), before + QStringList{"Stat"});
    // A status change with a comment writes two rows, first Stat and then Comm. Together with the
    // change above that makes three new rows.
    CommunicationMessages::SetMessageStatus(id, QStringLiteral("U"), QStringLiteral("Wrong patient, asked the sender"));
    EXPECT_EQ(LogCodes(id), before + QStringList({"Stat", "Stat", "Comm"}));
    // The range from 2000 to 2100 keeps the date from mattering. The filter U matches the status
    // set last; with R the message would no longer be listed.
    auto inbox = CallCommunication(CommunicationFacade::GetInbox, SessionFrameData().UnitID(), QDate(2000, 1, 1),
                                   QDate(2100, 1, 1), QStringLiteral("U"));
    ASSERT_TRUE(inbox->Locate(QStringLiteral("MsgInID"), id));
    EXPECT_EQ(inbox->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("Wrong patient, asked the sender"));
}

TEST_F(CommunicationModuleTest, TheSettingsPageOffersTheCasebooksTheUserMayFileInto)
{
    std::unique_ptr<QWidget> frame(Open(TModuleCommand::mcSettings));
    auto* page = qobject_cast<TZVCommunicationSettingsFrame*>(frame.get());
    ASSERT_NE(page, nullptr);
    TZVCommunicationSettings settings(SessionFrameData().Settings());
    // Stored before ActivatePage, which loads the page from the settings. The number stands for a
    // casebook that is not among those offered.
    settings.SetDefaCaseBook(987654);
    page->ActivatePage();
    auto* casebooks = page->findChild<QComboBox*>(QStringLiteral("cmbQorCaseBook"));
    ASSERT_NE(casebooks, nullptr);
    QStringList names;
    for (int i = 0; i < casebooks->count(); ++i)
        names << casebooks->itemText(i);
    EXPECT_EQ(names, (QStringList{"", "Child health", "Primary care", "School health"}))
        << "School health through her school health team's access level";
    // An index of -1 means no selection at all, which differs from index 0, the empty item that a
    // user can pick to turn the default off.
    EXPECT_EQ(casebooks->currentIndex(), -1) << "a stored casebook that is not offered is not selected";
    EXPECT_FALSE(page->IsModified());
    // Saving an untouched page must not write the missing selection back, or merely opening and
    // closing the settings would lose the stored casebook.
    page->SavePage();
    EXPECT_EQ(settings.GetDefaCaseBook(), 987654) << "and stays stored";

    // Index 2 is Primary care in the list checked above. What gets stored is the item's data, not
    // its position or text.
    casebooks->setCurrentIndex(2);
    EXPECT_TRUE(page->IsModified());
    page->SavePage();
    EXPECT_EQ(settings.GetDefaCaseBook(), casebooks->itemData(2).toInt());
    casebooks->setCurrentIndex(0);
    page->SavePage();
    EXPECT_EQ(settings.GetDefaCaseBook(), -1) << "the empty item turns the default off";
}

} // namespace
} // namespace qor
