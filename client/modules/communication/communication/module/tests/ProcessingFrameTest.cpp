/*
 * Checks the frame that processes or views received messages, from opening it with a list of ids
 * to importing, rejecting and switching between messages. Small input frames defined here stand in
 * for the real ones and are registered per message type, so an import returns a known row id and
 * files nothing. What the frame shows is compared with the status and log read back from the
 * server, because the two may differ on purpose. The registration has to be in place while the
 * frame opens, and the answers to its questions must be queued before the call that asks them.
 * Messages keep their server status from test to test, so some tests allow for one that is already
 * imported.
 */
#include "CommunicationTestSupport.h"
#include "ListWidgetCaptions.h"

#include "CommunicationCommands.h"
#include "Communication_ActionBase.h"
#include "Communication_Envelope.h"
#include "Communication_XML.h"
#include "ComponentNameForm.h"
#include "HelpContext.h"
#include "InputMessageFrames.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "ZVMessageFrame.h"
#include "frmComments.h"
#include "frmCommunicationEdit.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// An input frame that can import as soon as it has read the body.
class TestInputFrame : public TZVMessageFrame {
public:
    using TZVMessageFrame::TZVMessageFrame;
    // Counts over all instances and tests of the run, so a test compares it with the value it read
    // beforehand and never with a fixed number.
    static inline int s_imports = 0;

    void Prepare() override
    {
        // The base reads the message first; importing is allowed only after that, so the flag is
        // set on a frame that is already prepared.
        TZVMessageFrame::Prepare();
        SetCanImport(true);
    }
    // Each import returns a new row id, 4701 for the first and 4702 for the second, so a log entry
    // can be traced to one particular call.
    int Import() override { return 4700 + ++s_imports; }
};

// An input frame that finds every body unusable.
class UnusableInputFrame : public TZVMessageFrame {
public:
    using TZVMessageFrame::TZVMessageFrame;
    // Leaves out the base step and declares the body invalid straight away, which makes the
    // processing frame treat a readable message as one to reject.
    void Prepare() override { SetValid(false); }
};

// Registers the test input frame for a kind while it lives.
class InputFrameFor {
public:
    explicit InputFrameFor(QString type) : m_type(std::move(type))
    {
        // Uses the member and not the parameter, which has been moved from by now. The frame
        // created by the function belongs to the widget passed as owner.
        RegisterInputMessageFrame(m_type, [](QWidget* owner) { return new TestInputFrame(owner); });
    }
    // An empty function takes the registration back, so the kind is unknown again for the tests
    // that follow.
    ~InputFrameFor() { RegisterInputMessageFrame(m_type, {}); }

private:
    // Kept so that the destructor takes back the same kind it registered.
    QString m_type;
};

class ProcessingFrameTest : public test::CommunicationTest {
protected:
    // The processing frame of the ids, initialised; closed is set when it asks to close.
    std::unique_ptr<TfrmCommunicationEdit> OpenProcessing(TViewState viewState, const QList<int>& ids)
    {
        std::unique_ptr<TfrmCommunicationEdit> frame(qobject_cast<TfrmCommunicationEdit*>(
            Open(TModuleCommand::mcEdit, viewState, QStringLiteral("ROWID|") + JoinedIds(ids))));
        EXPECT_NE(frame, nullptr);
        // Set before InitializeFrame, because the frame can ask to close while it initialises,
        // namely when none of its messages can be listed.
        frame->SetOnClose([this](TZVFrame&) { m_closed = true; });
        frame->InitializeFrame();
        return frame;
    }
    // Asks the server anew on each call, so it shows what was really stored and not what the frame
    // displays.
    static QString ServerStatus(int msgInId)
    {
        auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, msgInId);
        return message->FieldByName(QStringLiteral("Status")).AsString();
    }
    // Code|Comment of each log entry.
    static QStringList ServerLog(int msgInId)
    {
        auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, msgInId);
        QStringList entries;
        for (log->First(); !log->Eof(); log->Next())
            entries << log->FieldByName(QStringLiteral("Code")).AsString() + u'|' +
                           log->FieldByName(QStringLiteral("Comment")).AsString();
        return entries;
    }
    QStringList DialogTexts() const
    {
        QStringList texts;
        for (const auto& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }
    // Stays true once set, so a test that opens several frames has to check for false before the
    // opening that should close.
    bool m_closed = false;
};

TEST_F(ProcessingFrameTest, AnUnreadableMessageIsSkippedWhenProcessingAndShownRawWhenViewing)
{
    const int document = InboxIdOf(QStringLiteral("QorDocument"));
    const int unreadable = UnreadableInboxId();
    ASSERT_GT(unreadable, 0);

    // One answer for the document without an input frame and one for the XML error, in the order
    // of the ids.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    auto processing = OpenProcessing(TViewState::vsNew, {document, unreadable});
    // The document stays in the list although it cannot be processed; the unreadable message is
    // left out altogether.
    EXPECT_EQ(test::ListCaptions(*processing->MessageList()), QStringList{"QorDocument"});
    EXPECT_EQ(DialogTexts(), (QStringList{"Unprocessable message type", "Error in XML"}))
        << "the document has no input frame in this client";
    EXPECT_FALSE(m_closed);
    EXPECT_EQ(ServerStatus(unreadable), QStringLiteral("U")) << "the server status is left as it is";

    m_dialogs.AnswerMessage(mrOk);
    // For viewing, the same message is not skipped: its raw text appears in a read-only field and
    // the tabs are hidden, as there is no envelope to show.
    auto view = OpenProcessing(TViewState::vsView, {unreadable});
    ASSERT_NE(view->UnreadableView(), nullptr);
    auto* memo = qobject_cast<QPlainTextEdit*>(view->UnreadableView());
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("<QorMessage>")));
    // Shown as rejected on screen while the server still has status U, as checked above.
    EXPECT_EQ(view->StatusText()->text(), QStringLiteral("Rejected"));
    EXPECT_TRUE(view->StatusText()->font().bold());
    EXPECT_TRUE(view->Tabs()->isHidden());

    m_dialogs.AnswerMessage(mrOk);
    // With the unreadable message as the single id the list stays empty, and the frame asks to
    // close during InitializeFrame.
    auto nothing = OpenProcessing(TViewState::vsNew, {unreadable});
    EXPECT_TRUE(m_closed) << "no message could be listed";
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(ProcessingFrameTest, TheToolBarOffersImportWhenProcessingProcessWhenViewingAndNeitherForAnUnreadableMessage)
{
    // Without an input frame this kind would be unprocessable, which brings up a message of its
    // own when opened. The object has to live as long as the cases run.
    const InputFrameFor input(QStringLiteral("QorRadiologyResult"));
    const int readable = InboxIdOf(QStringLiteral("QorRadiologyResult"));
    const int unreadable = UnreadableInboxId();
    // A case names the buttons that must appear and those that must not, so a button missing from
    // both lists does not make the test fail.
    const struct {
        TViewState state;
        int id;
        QStringList offered;
        QStringList withheld;
    } cases[] = {
        {TViewState::vsNew, readable, {"btnClose", "btnSave", "btnReject"}, {"btnProcess"}},
        {TViewState::vsView, readable, {"btnClose", "btnProcess", "btnReject"}, {"btnSave"}},
        {TViewState::vsView, unreadable, {"btnClose"}, {"btnSave", "btnProcess", "btnReject"}},
    };
    for (const auto& c : cases) {
        // The unreadable message reports its XML error on opening, so that case needs one answer;
        // one too many would show in the check after the loop.
        if (c.id == unreadable)
            m_dialogs.AnswerMessage(mrOk);
        auto frame = OpenProcessing(c.state, {c.id});
        const QStringList shown = test::ShownToolButtonNames(*frame->findChild<QToolBar*>());
        for (const QString& name : c.offered)
            EXPECT_TRUE(shown.contains(name)) << name.toStdString() << " in " << shown.join(u',').toStdString();
        for (const QString& name : c.withheld)
            EXPECT_FALSE(shown.contains(name)) << name.toStdString() << " in " << shown.join(u',').toStdString();
    }
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(ProcessingFrameTest, AnUnknownKindIsUnprocessableAndNeverImported)
{
    const int unknown = InboxIdOf(QStringLiteral("QorSickLeaveSv"));
    m_dialogs.AnswerMessage(mrOk);
    auto frame = OpenProcessing(TViewState::vsView, {unknown});
    ASSERT_EQ(frame->ActionFrames().size(), 1);
    // X is the frame's own status for a kind without an input frame; the server keeps U, as the
    // last check shows.
    EXPECT_EQ(frame->ActionFrames().front()->Status(), QStringLiteral("X"));
    EXPECT_EQ(frame->StatusText()->text(), QStringLiteral("Unprocessable message type"));
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnProcess"))->isEnabled())
        << "a kind that cannot be imported by hand is not offered for processing";
    EXPECT_EQ(frame->EnvelopeView()->ValueOf(QStringLiteral("Message"), QStringLiteral("Type:")),
              QStringLiteral("QorSickLeaveSv"));
    EXPECT_EQ(frame->EnvelopeView()->ValueOf(QStringLiteral("From system"), QStringLiteral("Name:")),
              QStringLiteral("Vårdcentralen Söderby"));
    // Called directly, past the disabled button, to show that saving itself leaves an
    // unprocessable message alone.
    frame->Save();
    EXPECT_EQ(ServerStatus(unknown), QStringLiteral("U"));
}

TEST_F(ProcessingFrameTest, ImportFilesTheCheckedMessageLogsTheRowFirstAndAsksBeforeImportingAgain)
{
    const InputFrameFor input(QStringLiteral("QorRadiologyResult"));
    const int id = InboxIdOf(QStringLiteral("QorRadiologyResult"));
    auto frame = OpenProcessing(TViewState::vsNew, {id});
    ASSERT_EQ(frame->MessageList()->count(), 1);
    // A message that can be imported comes checked when processing, so Save files it without
    // further clicks.
    EXPECT_EQ(frame->MessageList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(frame->StatusText()->text(), QStringLiteral("Ready to import"));
    const QColor marking = m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    EXPECT_NE(frame->StatusText()->palette().color(QPalette::WindowText), marking);
    // Earlier tests may have imported already, so the expectation is one more than this value.
    const int importsBefore = TestInputFrame::s_imports;
    // The comment has to be entered before Save, which writes it to the log as "Comm|Filed".
    frame->findChild<QPlainTextEdit*>(QStringLiteral("cxBlobEdit1"))->setPlainText(QStringLiteral("Filed"));
    frame->Save();
    EXPECT_EQ(TestInputFrame::s_imports, importsBefore + 1);
    EXPECT_EQ(ServerStatus(id), QStringLiteral("P"));
    const QStringList log = ServerLog(id);
    ASSERT_GE(log.size(), 5);
    // Compares the last five entries, as the log may hold older ones. The imported row id comes
    // first, DRID|4701 if this was the first import, so it is on record before the status goes
    // from U to P.
    EXPECT_EQ(log.mid(log.size() - 5),
              (QStringList{QStringLiteral("DRID|%1").arg(4700 + TestInputFrame::s_imports),
                           QStringLiteral("Stat|Old value: U\r\nNew value: P"), QStringLiteral("Comm|Filed"),
                           QStringLiteral("CLSE|"), QStringLiteral("CBSE|")}))
        << "the patient came from the code number; user and casebook were not chosen";
    // The check mark is cleared after the import, so pressing Save again does not file the message
    // twice.
    EXPECT_EQ(frame->MessageList()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame->StatusText()->text(), QStringLiteral("Imported"));
    EXPECT_TRUE(frame->StatusText()->font().bold());
    EXPECT_EQ(frame->StatusText()->palette().color(QPalette::WindowText), marking) << "the colour schema's marking colour";

    m_dialogs.AnswerMessage(mrOk);
    // The server status is P by now, so opening announces the earlier import; the answer to that
    // message was queued just before.
    auto again = OpenProcessing(TViewState::vsNew, {id});
    EXPECT_EQ(DialogTexts(), QStringList{"Warning! This message is already imported! "});
    // An imported message has to be checked by hand. Save then asks again, and No must leave the
    // import count as it was and clear the mark.
    again->MessageList()->item(0)->setCheckState(Qt::Checked);
    m_dialogs.AnswerMessage(mrNo);
    again->Save();
    EXPECT_EQ(TestInputFrame::s_imports, importsBefore + 1) << "No imports nothing";
    EXPECT_EQ(again->MessageList()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Import"));
}

TEST_F(ProcessingFrameTest, ABodyTheInputFrameCannotUseIsRejectedOnTheServerOnlyWhenProcessing)
{
    // Registered by hand because InputFrameFor would install the frame that can import. This one
    // must declare the body unusable.
    RegisterInputMessageFrame(QStringLiteral("QorGeneralReferralAnswer"),
                              [](QWidget* owner) { return new UnusableInputFrame(owner); });
    const int id = InboxIdOf(QStringLiteral("QorGeneralReferralAnswer"));
    // Viewing comes first, since processing changes the status on the server: the frame shows R
    // for itself while the server keeps U.
    auto view = OpenProcessing(TViewState::vsView, {id});
    EXPECT_EQ(view->ActionFrames().front()->Status(), QStringLiteral("R"));
    EXPECT_EQ(ServerStatus(id), QStringLiteral("U")) << "viewing changes nothing";

    auto processing = OpenProcessing(TViewState::vsNew, {id});
    // The frame already exists, so the registration can be taken back here without affecting the
    // checks below.
    RegisterInputMessageFrame(QStringLiteral("QorGeneralReferralAnswer"), {});
    EXPECT_EQ(ServerStatus(id), QStringLiteral("R"));
    EXPECT_EQ(ServerLog(id).last(), QStringLiteral("Comm|Error in body"));
    EXPECT_EQ(processing->StatusText()->text(), QStringLiteral("Rejected"));
    EXPECT_EQ(processing->MessageList()->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(ProcessingFrameTest, RejectAsksForACommentAndStrikesTheMessageOut)
{
    const int id = InboxIdOf(QStringLiteral("QorWebPlanner"));
    // The kind has no input frame in this test, so opening reports an unprocessable message once.
    // It can be rejected all the same.
    m_dialogs.AnswerMessage(mrOk);
    auto frame = OpenProcessing(TViewState::vsNew, {id});
    // The handler must be in place before Reject, because the dialog is modal and the call does
    // not return until it is closed.
    test::OnNextModal<TfrmComments>([](TfrmComments& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reject message"));
        dialog.Memo()->setPlainText(QStringLiteral("Not for this unit"));
        dialog.accept();
    });
    frame->Reject();
    EXPECT_EQ(ServerStatus(id), QStringLiteral("R"));
    EXPECT_EQ(ServerLog(id).last(), QStringLiteral("Comm|Not for this unit"));
    EXPECT_TRUE(frame->MessageList()->item(0)->font().strikeOut());
    EXPECT_EQ(frame->StatusText()->text(), QStringLiteral("Rejected"));

    // Cancelling the comment dialog must stop the rejection, so the log is compared as a whole
    // before and after.
    test::OnNextModal<TfrmComments>([](TfrmComments& dialog) { dialog.reject(); });
    const QStringList before = ServerLog(id);
    frame->Reject();
    EXPECT_EQ(ServerLog(id), before) << "Cancel writes nothing";
}

TEST_F(ProcessingFrameTest, IdsThatAreNotIntegersStopTheOpening)
{
    // The second id is no number. Opened without OpenProcessing, since that would initialise the
    // frame at once; creating it succeeds, and the error is raised by InitializeFrame.
    std::unique_ptr<QWidget> frame(Open(TModuleCommand::mcEdit, TViewState::vsView, QStringLiteral("ROWID|5;x")));
    auto* edit = qobject_cast<TfrmCommunicationEdit*>(frame.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_ANY_THROW(edit->InitializeFrame());
}

TEST_F(ProcessingFrameTest, TheTabsShowEnvelopeXmlAndLogOfTheSelectedMessage)
{
    const int casebook = InboxIdOf(QStringLiteral("QorCasebook"));
    m_dialogs.AnswerMessage(mrOk);
    auto frame = OpenProcessing(TViewState::vsView, {casebook});
    QTabBar& tabs = *frame->Tabs();
    QStringList names;
    for (int i = 0; i < tabs.count(); ++i)
        names << tabs.tabText(i);
    EXPECT_EQ(names, (QStringList{"Envelopeinfo", "XML", "Log"})) << "no Process tab when viewing";
    tabs.setCurrentIndex(1);
    const QString xml = frame->XmlView()->Text();
    EXPECT_TRUE(xml.contains(QStringLiteral("<QorCasebook/>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<Data"))) << "a transferred casebook's content is not shown";
    // A line break and two spaces before the element prove that the XML is laid out for reading.
    EXPECT_TRUE(xml.contains(QStringLiteral("\n  <Envelope>"))) << "indented";
    tabs.setCurrentIndex(2);
    // The frame is never shown on screen, so isVisible would be false for its children;
    // isVisibleTo tells whether the log would appear with the frame.
    EXPECT_TRUE(frame->findChild<QWidget*>(QStringLiteral("frmCommunicationLogg"))->isVisibleTo(frame.get()));
}

TEST_F(ProcessingFrameTest, TheXmlViewAndEachMessagesFrameHaveNamesOfTheirOwn)
{
    const QList<int> ids = {InboxIdOf(QStringLiteral("QorRadiologyResult")), InboxIdOf(QStringLiteral("QorGeneralReferral"))};
    for (const int id : ids)
        if (ServerStatus(id) == QLatin1String("P"))
            m_dialogs.AnswerMessage(mrOk);
    auto frame = OpenProcessing(TViewState::vsView, ids);
    const QString xmlView = frame->XmlView()->objectName();
    // The names must differ between instances, so the test checks their form and, below, that the
    // two message frames do not share one.
    EXPECT_TRUE(test::HasUniqueComponentNameForm(xmlView, QStringLiteral("XMLView"))) << xmlView.toStdString();
    QStringList names;
    for (TfrmCommunication_ActionBase* action : frame->ActionFrames()) {
        names << action->objectName();
        EXPECT_TRUE(test::HasUniqueComponentNameForm(names.last(), QStringLiteral("InpMsg"))) << names.last().toStdString();
    }
    ASSERT_EQ(names.size(), 2);
    EXPECT_NE(names[0], names[1]);
}

TEST_F(ProcessingFrameTest, ChoosingAMessageShowsTheCurrentTabForItAndTheHelpContextFollowsTheShownPart)
{
    // Both kinds need an input frame, so that neither is reported as unprocessable and the queue
    // holds answers just for messages already imported.
    const InputFrameFor results(QStringLiteral("QorRadiologyResult"));
    const InputFrameFor referrals(QStringLiteral("QorGeneralReferral"));
    const QList<int> ids = {InboxIdOf(QStringLiteral("QorRadiologyResult")), InboxIdOf(QStringLiteral("QorGeneralReferral"))};
    // A message imported already (by the demo or an earlier test) is announced while loading.
    for (const int id : ids)
        if (ServerStatus(id) == QLatin1String("P"))
            m_dialogs.AnswerMessage(mrOk);
    auto frame = OpenProcessing(TViewState::vsNew, ids);
    QListWidget& list = *frame->MessageList();
    ASSERT_EQ(list.count(), 2);
    for (TfrmCommunication_ActionBase* action : frame->ActionFrames())
        SetHelpContext(action, 1000 + action->MsgInID());
    SetHelpContext(frame->EnvelopeView(), 77);
    // Selecting an item in code does not emit itemClicked in Qt, so the click is sent by hand
    // after the selection. The result is the message id stored with the item.
    const auto choose = [&](int row) {
        QListWidgetItem* item = list.item(row);
        list.setCurrentItem(item);
        emit list.itemClicked(item);
        return item->data(Qt::UserRole).toInt();
    };

    const int second = choose(1);
    EXPECT_EQ(OwnHelpContext(frame.get()), 1000 + second) << "the Process tab shows the chosen action frame";
    QTabBar& tabs = *frame->Tabs();
    tabs.setCurrentIndex(0);
    EXPECT_EQ(OwnHelpContext(frame.get()), 77) << "the envelope view";
    tabs.setCurrentIndex(1);
    EXPECT_EQ(OwnHelpContext(frame.get()), 0) << "the XML view has none";
    // Remembered before the choice changes, with the XML tab still in front; the other message
    // must replace this text without the tab being clicked again.
    const QString secondXml = frame->XmlView()->Text();
    const int first = choose(0);
    ASSERT_NE(first, second);
    EXPECT_FALSE(frame->XmlView()->Text().isEmpty()) << "the XML tab shows the newly chosen message at once";
    EXPECT_NE(frame->XmlView()->Text(), secondXml);
    // The Process tab is the last one. It has to show the frame of the message chosen while
    // another tab was in front.
    tabs.setCurrentIndex(tabs.count() - 1);
    EXPECT_EQ(OwnHelpContext(frame.get()), 1000 + first);
}

} // namespace
} // namespace qor
