/*
 * Drives the mail editor frame through its widgets and checks what reaches the other side. Open
 * configures a frame with the fixture's party, module and bus, and the tests then type, click or
 * call its handlers. Results are read back independently of the frame: from Bo's inbox through the
 * facade, from the mail table, from the messages recorded on the bus and from the commands the
 * module was asked to execute. Bus messages have to be drained before the recorder is compared.
 */
#include "MailCasebookTest.h"
#include "Mail_Edit.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "USelectUsers.h"
#include "ZVAttatchmentTree.h"
#include "ZVShadowPanel.h"
#include "uframeAttatchment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MailFacade::Fields;

// Adds the frame factory and lookup helpers to the mail fixture, which supplies Anna as the
// logged-in user, Bo as her correspondent and Märta's casebook as the container.
class MailEditTest : public test::MailCasebookTest {
protected:
    // Party and data module are set before InitializeFrame, and the view state, message id and
    // mode travel as one command string, the way SetParams takes them. The id -1 stands for no
    // stored message. The frame holds a plain pointer to m_module, so it must go before the
    // fixture does.
    std::unique_ptr<TfrmMailEdit> Open(TViewState viewState, int mailId = -1, const QString& params = QString())
    {
        auto frame = std::make_unique<TfrmMailEdit>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(mailId);
        if (!params.isEmpty())
            command.SetParamsText(params);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    QStringList ReceiverNames(const TfrmMailEdit& frame)
    {
        QStringList names;
        for (const auto& [name, userId] : frame.ReceiverEntries())
            names << name;
        return names;
    }

    // Whether the button's tool-bar entry is shown: the tool bar lays out by its entries.
    static bool ShownOnToolBar(const QToolButton& button)
    {
        // A button that was added to a tool bar has the bar as its parent. Both failure paths
        // record a failure besides answering false, so a test expecting "not shown" cannot pass
        // because the button was missing.
        const auto* toolBar = qobject_cast<const QToolBar*>(button.parentWidget());
        if (!toolBar) {
            ADD_FAILURE() << "not on a tool bar";
            return false;
        }
        for (QAction* entry : toolBar->actions())
            if (toolBar->widgetForAction(entry) == &button)
                return entry->isVisible();
        ADD_FAILURE() << "no tool-bar entry";
        return false;
    }

    // Highest id at a location, over the mail of all users since there is no owner condition. It
    // finds the row just saved as long as ids grow.
    int Newest(const char* location)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(mail_id) FROM mail_messages WHERE location = :location"))
            .Bind(QStringLiteral("location"), QString::fromLatin1(location))
            .ExecScalar()
            .toInt();
    }
};

TEST_P(MailEditTest, ANewMessageInACasebookCarriesItAndIsSentOnceItHasAReceiver)
{
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->PatientID(), m_marta);
    // The expected text has no spaces around the hyphen after the date, unlike the label of a
    // received message in the view test below.
    EXPECT_EQ(frame->PatientLabel().text(), QStringLiteral("12 Mar 1948-Öberg, Märta"));
    EXPECT_EQ(frame->Links().Tree().NodeCount(), 1) << "a link to the casebook";
    EXPECT_FALSE(frame->SendButton().isEnabled());
    EXPECT_FALSE(frame->DraftButton().isEnabled());

    // The subject alone is enough for a draft, while sending also waits for a receiver. Real key
    // events are used here, so the buttons react to typing.
    QTest::keyClicks(&frame->Subject(), QStringLiteral("Lab results"));
    EXPECT_TRUE(frame->DraftButton().isEnabled());
    EXPECT_FALSE(frame->SendButton().isEnabled()) << "no receiver yet";
    frame->SetReceivers({{QStringLiteral("Bo Ek"), m_boUserId}});
    frame->PriorityButton(QStringLiteral("H")).click();
    ASSERT_TRUE(frame->SendButton().isEnabled());
    frame->SendClicked();
    // Delivers the queued bus messages; the check of m_recorder at the end depends on it.
    DrainBus();

    // Read as Bo, so this proves delivery to the receiver and not just a stored copy on Anna's
    // side.
    const FacadeDataSet inbox = FacadeProxy::Call(Bo(), MailFacade::GetMailList, m_boUserId);
    ASSERT_EQ(inbox->RecordCount(), 1);
    EXPECT_EQ(inbox->FieldByName(kSubject).AsString(), QStringLiteral("Lab results"));
    EXPECT_EQ(inbox->FieldByName(kImportance).AsString(), QStringLiteral("H"));
    EXPECT_EQ(inbox->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(inbox->FieldByName(kAttachmentCount).AsInteger(), 1);
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("added")});
}

TEST_P(MailEditTest, SendingChecksReceiverAndSubjectFirst)
{
    auto frame = Open(TViewState::vsNew);
    // With the receiver filled in, the missing subject is what stops the sending.
    frame->SetReceivers({{QStringLiteral("Bo Ek"), m_boUserId}});
    frame->Body().setPlainText(QStringLiteral("no subject"));
    // The answer is scripted before the click, because the message box is asked for inside
    // SendClicked.
    m_dialogs.AnswerMessage(mrOk);
    frame->SendClicked();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Subject missing"));
    EXPECT_TRUE(FacadeProxy::Call(Bo(), MailFacade::GetMailList, m_boUserId)->IsEmpty());
    EXPECT_TRUE(frame->IsModified()) << "the frame keeps its changes";
}

TEST_P(MailEditTest, OpeningAnUnreadMessageMarksItReadOnceAndShowsTheRepliesInView)
{
    const int received = MailFromBo({.subject = QStringLiteral("Hello"), .patientId = m_marta});
    auto frame = Open(TViewState::vsView, received);
    EXPECT_EQ(frame->FromLabel().text(), QStringLiteral("Bo Ek"));
    EXPECT_EQ(frame->PatientLabel().text(), QStringLiteral("12 Mar 1948 - Öberg, Märta"));
    EXPECT_TRUE(frame->Subject().isReadOnly());
    EXPECT_TRUE(frame->ReplyButton(QStringLiteral("reSender")).isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->DraftButton().isEnabled());
    EXPECT_EQ(frame->CancelButton().text(), QStringLiteral("Close"));
    // Fetched afresh from the module; the read date shows that opening the frame was enough to
    // mark the message.
    FacadeDataSet stored = std::get<0>(m_module->GetMail(received));
    EXPECT_FALSE(stored->FieldByName(kReadDate).IsNull());

    // The returned frame is not kept, so it is destroyed at the end of this statement. The message
    // is already read by now, and a second marking would push the count below above 2.
    Open(TViewState::vsView, received);
    DrainBus();
    EXPECT_EQ(m_recorder.messages.count(QStringLiteral("changed:%1").arg(received)), 2)
        << "the module's and the frame's notice, once";

    // A reply is started by a command and not inside this frame: the text begins with "Close#" and
    // carries the view state, the message id and the reply mode.
    frame->ReplyClicked(QStringLiteral("reAll"));
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#")));
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("vsEdit:%1:reAll").arg(received)));
}

TEST_P(MailEditTest, RepliesQuoteTheMessageAndChooseTheirReceivers)
{
    // Bo is both sender and receiver and Anna is the user herself. Replying to everyone therefore
    // has to drop Anna and merge Bo's two roles, leaving a single "Bo Ek".
    Send(Bo(), {.subject = QStringLiteral("Meeting"), .receivers = {m_annaUserId, m_boUserId}});
    const int received = InboxCopy(m_annaUserId, QStringLiteral("Meeting"));
    const struct {
        const char* mode;
        const char* caption;
        QStringList receivers;
    } cases[] = {
        {"reSender", "Messages reply to sender", {"Bo Ek"}},
        {"reAll", "Messages reply to everyone", {"Bo Ek"}},
        {"reForward", "Messages forward", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto frame = Open(TViewState::vsEdit, received, QString::fromLatin1(c.mode));
        EXPECT_EQ(frame->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(ReceiverNames(*frame), c.receivers) << "never the logged-in user, the sender once";
        EXPECT_EQ(frame->Subject().text(), QStringLiteral("Meeting")) << "no prefix";
        EXPECT_TRUE(frame->FromLabel().text().isEmpty());
        // Three empty lines leave room for the answer, then a rule of 27 hyphens opens the quoted
        // header.
        EXPECT_TRUE(frame->Body().toPlainText().startsWith(QStringLiteral("\n\n\n") + QString(27, u'-') +
                                                           QStringLiteral("\nSubject:Meeting\nSender:Bo Ek\n")))
            << frame->Body().toPlainText().toStdString();
        // Each receiver's name is followed by a comma, the last one included, and the quoted body
        // starts on the next line.
        EXPECT_TRUE(frame->Body().toPlainText().contains(QStringLiteral("Receiver:Anna Berg,Bo Ek,\ntext of Meeting")));
        EXPECT_FALSE(frame->SendButton().isEnabled()) << "a prepared reply carries no change";
    }

    // Two cases of saving: a reply opens from the received message but must get a row of its own,
    // whereas a draft opened for editing must keep its id. The first draft's id is therefore
    // remembered and compared with the newest one after the second save.
    auto reply = Open(TViewState::vsEdit, received, QStringLiteral("reSender"));
    reply->Body().setPlainText(QStringLiteral("Yes"));
    reply->SaveAsDraftClicked();
    EXPECT_NE(Newest("D"), received) << "a reply saved as draft is a new draft";
    const int draft = Newest("D");
    auto editing = Open(TViewState::vsEdit, draft);
    EXPECT_TRUE(editing->IsDraft());
    editing->Subject().setText(QStringLiteral("Re-edited"));
    editing->SaveAsDraftClicked();
    EXPECT_EQ(Newest("D"), draft) << "an opened draft is updated";
    EXPECT_EQ(std::get<0>(m_module->GetMail(draft))->FieldByName(kSubject).AsString(), QStringLiteral("Re-edited"));
}

TEST_P(MailEditTest, TheReplyButtonsStandOnTheToolBarOnlyInTheViewOfASentMessage)
{
    Send(Bo(), {.subject = QStringLiteral("Meeting"), .receivers = {m_annaUserId}});
    const int received = InboxCopy(m_annaUserId, QStringLiteral("Meeting"));
    auto draft = Open(TViewState::vsNew);
    draft->Subject().setText(QStringLiteral("Unfinished"));
    draft->SaveAsDraftClicked();
    const int draftId = Newest("D");

    // The first and last rows share vsView and differ only in the message, so the view state by
    // itself does not decide. Empty params are left out of the command by Open.
    const struct {
        const char* name;
        TViewState viewState;
        int mailId;
        const char* params;
        bool shown;
    } cases[] = {
        {"view of a received message", TViewState::vsView, received, "", true},
        {"new message", TViewState::vsNew, -1, "", false},
        {"edit of a received message", TViewState::vsEdit, received, "", false},
        {"reply", TViewState::vsEdit, received, "reSender", false},
        {"view of a draft", TViewState::vsView, draftId, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = Open(c.viewState, c.mailId, QString::fromLatin1(c.params));
        for (const char* mode : {"reSender", "reAll", "reForward"})
            EXPECT_EQ(ShownOnToolBar(frame->ReplyButton(QString::fromLatin1(mode))), c.shown) << mode;
    }
}

TEST_P(MailEditTest, TheReceiverDialogAddressesTheMessage)
{
    auto frame = Open(TViewState::vsNew);
    // Registered before SelectReceivers, which opens the picker modally; the callback then checks
    // and rejects it from inside. Rejecting must leave the receiver list empty.
    test::OnNextModal<TfrmSelectUsers>([](TfrmSelectUsers& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Address message"));
        picker.reject();
    });
    frame->SelectReceivers();
    EXPECT_TRUE(frame->ReceiverEntries().isEmpty());
    EXPECT_TRUE(frame->IsModified()) << "the message has a casebook link, so it has content";
}

TEST_P(MailEditTest, AClickOnThePageBackgroundTakesBackThePasteLinkOffer)
{
    auto frame = Open(TViewState::vsNew);
    // Sends the press straight to the given widget, at a point near its corner, and returns once
    // it has been handled.
    const auto press = [](QWidget* target) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    frame->SetCanPasteLink(true);
    // A scroll area gets its mouse events through the viewport, so the press goes there.
    press(frame->WorkSpace()->viewport());
    EXPECT_TRUE(frame->GetCanPasteLink()) << "the work area only focuses the frame";
    for (const char* page : {"tsMessage", "tsProperties"}) {
        SCOPED_TRACE(page);
        // Set again before each press, since the previous one may have cleared it and the check
        // would then pass without testing anything.
        frame->SetCanPasteLink(true);
        press(frame->findChild<QWidget*>(QString::fromLatin1(page)));
        EXPECT_FALSE(frame->GetCanPasteLink());
    }
    frame->SetCanPasteLink(true);
    press(frame->BackPanel());
    EXPECT_FALSE(frame->GetCanPasteLink());
}

TEST_P(MailEditTest, TheEditorAsAUserSeesIt)
{
    // Switches to the user's own container before the frame is opened, so the message is not seen
    // from within a casebook.
    m_container.kind = ContainerType::ctUser;
    Send(Anna(), {.subject = QStringLiteral("Lab results for Märta"),
                  .importance = QStringLiteral("H"),
                  .receivers = {m_annaUserId, m_boUserId},
                  .patientId = m_marta,
                  .links = {{m_primary, 0}}});
    const int received = InboxCopy(m_annaUserId, QStringLiteral("Lab results for Märta"));
    auto frame = Open(TViewState::vsView, received);
    frame->resize(760, 640);
    frame->show();
    // Lets pending layout and paint events run, so the picture shows the finished frame.
    QCoreApplication::processEvents();
    // Saved in the current directory under a fixed name, so each run, and each backend, replaces
    // the previous picture.
    ASSERT_TRUE(frame->grab().toImage().save(QDir::current().filePath(QStringLiteral("mail-editor.png"))));
    EXPECT_TRUE(frame->Links().Tree().NodeCount() > 0);
}

// Runs every TEST_P above once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, MailEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
