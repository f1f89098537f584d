/*
 * Checks what a frame does around its content: change marks, busy state, closing, focus, saving,
 * captions, commands and bus messages. Tests bind frames to the fixture's party and bus, then read
 * what the frame's callbacks or its test module recorded. Bus posts are queued, so the tests
 * deliver them by hand before looking. Focus restoring runs on manual timers, which keeps it
 * independent of real time.
 */
#include "BusMessages.h"
#include "FrameTestSupport.h"
#include "ManualTimers.h"
#include "ModuleParamCommand.h"
#include "ScriptedDialogs.h"
#include "ZVApplicationEvents.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor::test {
namespace {

class FrameBehaviourTest : public FrameFixture {
protected:
    // Binds and starts the frame. Tests that loop over cases delete it at the end of each round,
    // so no earlier frame takes part in the next.
    TTestFrame* InitializedFrame(TModuleID moduleId = TModuleID::miLab)
    {
        TTestFrame* frame = NewFrame(moduleId);
        frame->InitializeFrame();
        return frame;
    }
};

// The rows vary one condition at a time. With "vsEdit:12:" and no edit right a marked miLab frame
// is not modified, while a miMail frame is, as the right counts for journals only. "-1:" names no
// view state and so doesn't count as editing.
TEST_F(FrameBehaviourTest, ModifiedNeedsTheMarkAnEditingViewStateAndForJournalsThePartysEditRight)
{
    const struct {
        TModuleID module;
        QString params;
        bool allowEdit;
        bool marked;
        bool modified;
    } cases[] = {
        {TModuleID::miLab, QStringLiteral("vsEdit:12:"), true, true, true},
        {TModuleID::miLab, QStringLiteral("vsNew:-1:"), true, true, true},
        {TModuleID::miLab, QStringLiteral("vsView:12:"), true, true, false},
        {TModuleID::miLab, QStringLiteral("-1:"), true, true, false},
        {TModuleID::miLab, QStringLiteral("vsEdit:12:"), true, false, false},
        {TModuleID::miLab, QStringLiteral("vsEdit:12:"), false, true, false},
        {TModuleID::miMail, QStringLiteral("vsEdit:12:"), false, true, true},
        {TModuleID::miMail, QStringLiteral("vsView:12:"), true, true, false},
    };
    for (const auto& c : cases) {
        TTestFrame* frame = InitializedFrame(c.module);
        frame->SetParams(c.params);
        m_party.SetAllowEdit(c.allowEdit);
        // MarkModified returns true even in the rows that expect no modification: the mark is
        // accepted, and IsModified then weighs it against the view state and the right.
        if (c.marked) {
            EXPECT_TRUE(frame->MarkModified());
        }

        EXPECT_EQ(frame->IsModified(), c.modified)
            << ModuleIDToStr(c.module).toStdString() << " " << c.params.toStdString() << " allowEdit " << c.allowEdit;
        delete frame;
    }
}

TEST_F(FrameBehaviourTest, PartyPatientIsTheBoundPartysPatientAndZeroBeforeBinding)
{
    m_party.Patient().SetID(41);
    // Has the bus but no party, so the answer is 0 although the party's patient is already 41. The
    // second frame is bound yet not initialised, which is enough to see the patient.
    TTestFrame unbound(m_bus);
    EXPECT_EQ(unbound.PartyPatientID(), 0);
    std::unique_ptr<TTestFrame> frame(NewFrame());
    EXPECT_EQ(frame->PartyPatientID(), 41);
}

TEST_F(FrameBehaviourTest, BusyFramesNestTheirCountAndSkipChangeMarks)
{
    TTestFrame* frame = InitializedFrame();
    frame->BeginBusy();
    frame->BeginBusy();
    EXPECT_EQ(m_frameData.BusyCount(), 2);
    // Takes the count from 2 to 1, so the frame is still busy and the mark below is refused.
    frame->EndBusy();

    EXPECT_FALSE(frame->IsIdle());
    EXPECT_FALSE(frame->MarkModified());
    EXPECT_FALSE(frame->IsModified());

    frame->EndBusy();
    // One EndBusy more than there were calls to BeginBusy. The count has to stay at 0: at -1 the
    // next BeginBusy would only bring it back to 0 and the frame would seem idle.
    frame->EndBusy();
    EXPECT_TRUE(frame->IsIdle());
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    frame->BeginBusy();
    EXPECT_FALSE(frame->IsIdle());
    frame->EndBusy();
    EXPECT_TRUE(frame->IsIdle());
    // Marking works again once idle, and the mark refused earlier was not kept for later.
    EXPECT_TRUE(frame->MarkModified());
    EXPECT_TRUE(frame->IsModified());
}

TEST_F(FrameBehaviourTest, BusyFramesRunNoCommands)
{
    TTestFrame* frame = InitializedFrame();
    frame->BeginBusy();
    frame->ExecuteCommand(frame, QStringLiteral("miLab;mcNew;vsNew:-1:"));
    // The command is dropped and not queued; nothing reaches the module.
    EXPECT_TRUE(ModuleOf(*frame).commands.isEmpty());
}

// The close handler only records the frame and destroys nothing, so a test can close the same
// frame several times.
class CloseFrameTest : public FrameBehaviourTest {
protected:
    void SetUp() override
    {
        m_frame = InitializedFrame();
        m_frame->SetOnClose([this](TZVFrame& frame) { m_closed.append(&frame); });
    }

    TTestFrame* m_frame = nullptr;
    QList<TZVFrame*> m_closed;
    ScriptedDialogs m_dialogs;
};

TEST_F(CloseFrameTest, AModifiedFrameAsksAndNoKeepsItOpen)
{
    m_frame->MarkModified();
    // The answer is scripted before the close, because CloseFrame asks and waits for it within the
    // call.
    m_dialogs.AnswerMessage(mrNo);

    EXPECT_FALSE(m_frame->CloseFrame());

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Data has changed. Do you want to close without saving?"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtWarning);
    EXPECT_EQ(m_dialogs.Calls()[0].buttons, mbYes | mbNo);
    EXPECT_TRUE(m_closed.isEmpty());
}

TEST_F(CloseFrameTest, YesOrNoChangesClosesThroughTheContainer)
{
    // No answer is scripted yet, as an unmodified frame closes without asking. That leaves one
    // question for the two closes.
    EXPECT_TRUE(m_frame->CloseFrame());
    m_frame->MarkModified();
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(m_frame->CloseFrame());

    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_closed, (QList<TZVFrame*>{m_frame, m_frame}));
}

// The key is sent to an edit inside the frame, so it has to find its way up from the focused
// control. HandleEscape is asked both times, which makes the count 2, and the frame closes only
// when it reports the key as not handled.
TEST_F(CloseFrameTest, EscapeGoesToHandleEscapeAndUnhandledClosesTheFrame)
{
    auto* edit = new QLineEdit(m_frame->BackPanel());
    edit->show();
    // Focus is only given to controls of the active window, so the window is activated before
    // setFocus.
    m_window.activateWindow();
    QApplication::setActiveWindow(&m_window);
    edit->setFocus();

    m_frame->handlesEscape = true;
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(m_frame->escapes, 1);
    EXPECT_TRUE(m_closed.isEmpty());

    m_frame->handlesEscape = false;
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(m_frame->escapes, 2);
    EXPECT_EQ(m_closed, QList<TZVFrame*>{m_frame});
}

// Covers two kinds of drop-down, a combo box list and a calendar popup, since each opens its own
// popup window. Escape has to end there without the frame seeing it.
TEST_F(CloseFrameTest, EscapeInAnOpenDropDownClosesTheDropDownNotTheFrame)
{
    auto* list = new QComboBox(m_frame->BackPanel());
    list->addItems({QStringLiteral("[All Users]"), QStringLiteral("Anna")});
    auto* date = new QDateTimeEdit(m_frame->BackPanel());
    date->setCalendarPopup(true);
    // Moved below the combo box so the two controls don't overlap.
    date->move(0, list->sizeHint().height());
    for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(date)}) {
        control->resize(control->sizeHint());
        control->show();
    }
    m_window.activateWindow();
    QApplication::setActiveWindow(&m_window);
    const std::function<void()> openDropDown[] = {
        [list] { list->showPopup(); },
        [date] { QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 4, date->height() / 2)); },
    };
    for (const auto& open : openDropDown) {
        open();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        // Depending on the popup, the focus may lie on a widget inside it or nowhere; without a
        // focus widget the popup itself gets the key.
        QWidget* keyTarget = QApplication::focusWidget() ? QApplication::focusWidget() : popup;

        QTest::keyClick(keyTarget, Qt::Key_Escape);

        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(m_frame->escapes, 0);
        EXPECT_TRUE(m_closed.isEmpty());
    }

    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(m_closed, QList<TZVFrame*>{m_frame}) << "without a drop-down Escape closes the frame";
}

// The focus comes back only after kFocusRestoreInterval, so the manual timers are advanced by just
// that much. The first time there is nothing to return to and the first control is taken.
TEST_F(FrameBehaviourTest, AShownFrameTakesTheFocusBackWhereItWasLeft)
{
    ManualTimers timers;
    QApplication::setActiveWindow(&m_window);
    TTestFrame* frame = NewFrame();
    auto* first = new QLineEdit(frame->BackPanel());
    auto* second = new QLineEdit(frame->BackPanel());
    auto* outside = new QLineEdit(&m_window);
    m_window.layout()->addWidget(outside);
    outside->show();
    outside->setFocus();

    frame->InitializeFrame();
    // Initialising alone doesn't move the focus; it only starts the wait.
    EXPECT_FALSE(frame->IsEntered());
    timers.Advance(TZVFrame::kFocusRestoreInterval);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(frame->IsEntered());

    // The second edit has the focus when the frame loses it to the outside one, so it is the
    // control to come back to after hiding and showing.
    second->setFocus();
    outside->setFocus();
    EXPECT_FALSE(frame->IsEntered());
    frame->hide();
    frame->show();
    timers.Advance(TZVFrame::kFocusRestoreInterval);

    EXPECT_TRUE(second->hasFocus());
}

// Only a new row in a journal asks: miLab with vsNew puts one question, and the save follows the
// answer. Editing a row or saving a new mail asks nothing, so confirms = false doesn't stop those
// saves.
TEST_F(FrameBehaviourTest, SavingANewJournalRowAsksForTheWorkingDateAndAnswersTheConfirmation)
{
    TTestContainer container;
    m_party.SetContainer(&container);
    m_party.SetUseTime(true);
    const struct {
        TModuleID module;
        QString params;
        bool confirms;
        bool saved;
        int questions;
    } cases[] = {
        {TModuleID::miLab, QStringLiteral("vsNew:-1:"), true, true, 1},
        {TModuleID::miLab, QStringLiteral("vsNew:-1:"), false, false, 1},
        {TModuleID::miLab, QStringLiteral("vsEdit:12:"), false, true, 0},
        {TModuleID::miMail, QStringLiteral("vsNew:-1:"), false, true, 0},
    };
    for (const auto& c : cases) {
        // Put back for each case, so that a date confirmed in an earlier one can't answer for the
        // next.
        m_party.SetWorkingDateConfirmed(false);
        container.confirms = c.confirms;
        container.questions = 0;
        TTestFrame* frame = InitializedFrame(c.module);
        frame->SetParams(c.params);

        EXPECT_EQ(frame->Save(), c.saved) << c.params.toStdString() << " confirms " << c.confirms;
        EXPECT_EQ(container.questions, c.questions) << c.params.toStdString();
        delete frame;
    }
    // The container is local to the test while the party belongs to the fixture, so the pointer is
    // taken back before the container is gone.
    m_party.SetContainer(nullptr);
}

TEST_F(FrameBehaviourTest, CommandsRunThroughTheModuleAndCloseCommandsNameTheFrame)
{
    TTestFrame* frame = InitializedFrame();
    QObject button;

    // An empty command is ignored, which is why three calls leave two commands.
    frame->ExecuteCommand(&button, QString());
    frame->ExecuteCommand(&button, QStringLiteral("miLab;mcNew;vsNew:-1:"));
    frame->ExecuteCommand(&button, QStringLiteral("Close#miLab;mcView;vsView:12:"));

    const QList<TTestModule::Command>& commands = ModuleOf(*frame).commands;
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0].sender, &button);
    EXPECT_EQ(commands[0].text, QStringLiteral("miLab;mcNew;vsNew:-1:"));
    // A command starting with "Close#" is sent in the frame's name in place of the button's, so
    // the module can tell which frame to close. The plain command keeps the button as its sender.
    EXPECT_EQ(commands[1].sender, frame);
    EXPECT_EQ(commands[1].text, QStringLiteral("Close#miLab;mcView;vsView:12:"));
}

TEST_F(FrameBehaviourTest, ActionStatesReachTheContainerOnceTheFrameIsInitialized)
{
    TTestFrame* frame = NewFrame();
    QStringList told;
    frame->SetOnStateChange(
        [&](TZVFrame&, TFrameStates state, bool value) { told.append(QStringLiteral("%1=%2").arg(state).arg(value)); });
    // Set before the frame is initialised: the value is kept, as CanPrint shows, but the container
    // isn't told.
    frame->SetCanPrint(true);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(frame->CanPrint());

    frame->InitializeFrame();
    frame->SetCanRefresh(true);
    frame->SetCanCopyLink(true);
    frame->SetCanPasteLink(true);
    frame->SetCanPrint(false);
    frame->MarkModified();
    frame->ClearModified();

    // Each entry is the state's number and its new value: 2 is refresh, 4 copy link, 8 paste link,
    // 1 print and 16 modified. The early "1=1" for print is absent, and stays so after
    // initialising.
    EXPECT_EQ(told, (QStringList{"2=1", "4=1", "8=1", "1=0", "16=1", "16=0"}));
    EXPECT_TRUE(frame->GetCanPasteLink());
}

// SetCaption and ShowCaption both reach the bar until SetCaptionBarText is called. After that
// Caption() still changes while the bar keeps its own text.
TEST_F(FrameBehaviourTest, TheCaptionBarShowsEachNewCaptionUntilTheFrameShowsItsOwnText)
{
    TTestFrame* frame = InitializedFrame();
    const QLabel& bar = *frame->CaptionLabel();
    EXPECT_TRUE(bar.text().isEmpty());

    frame->SetCaption(QStringLiteral("Lab results"));
    EXPECT_EQ(bar.text(), QStringLiteral("Lab results"));
    frame->ShowCaption(QStringLiteral("Lab results, week 3"));
    EXPECT_EQ(bar.text(), QStringLiteral("Lab results, week 3"));

    frame->SetCaptionBarText(QStringLiteral(" Lab - Anna"));
    frame->ShowCaption(QStringLiteral("Lab orders"));
    EXPECT_EQ(frame->Caption(), QStringLiteral("Lab orders"));
    EXPECT_EQ(bar.text(), QStringLiteral(" Lab - Anna")) << "the frame's own text stays";
}

TEST_F(FrameBehaviourTest, SettingsRequestsCarryTheModuleAndPage)
{
    TTestFrame* frame = InitializedFrame();
    QStringList asked;
    frame->SetOnShowSettings([&](TZVFrame& sender, TModuleID moduleId, const QString& page) {
        asked.append(sender.objectName() + QLatin1Char(' ') + ModuleIDToStr(moduleId) + QLatin1Char(' ') + page);
    });

    frame->ShowSettings();
    frame->ShowSettings(QStringLiteral("Colors"));

    // The first request names no page, so its entry ends with the blank that comes before the
    // page.
    EXPECT_EQ(asked, (QStringList{frame->objectName() + " miLab ", frame->objectName() + " miLab Colors"}));
}

// The endpoint of another module, posting on the fixture's bus.
class TPoster final : public TZVBusClient {
public:
    // Members are built in the order they are declared, so m_moduleId already has its value when
    // events is given this client.
    TPoster(TModuleID moduleId, TZVBusDispatcher& bus) : m_moduleId(moduleId), events(*this, bus) {}
    TModuleID BusModuleID() const override { return m_moduleId; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

private:
    TModuleID m_moduleId;

public:
    TZVApplicationEvents events;
};

// A frame of miLab hears its own module without any flag. Changes from miWarning need
// kBusAcceptOtherChanged; the flag for deletions doesn't let a change through.
TEST_F(FrameBehaviourTest, BusMessagesReachTheFrameAsItsFlagsAllow)
{
    const struct {
        TModuleID poster;
        TBusFlags flags;
        bool heard;
    } cases[] = {
        {TModuleID::miLab, 0, true},
        {TModuleID::miWarning, 0, false},
        {TModuleID::miWarning, kBusAcceptOtherChanged, true},
        {TModuleID::miWarning, kBusAcceptOtherDeleted, false},
    };
    for (const auto& c : cases) {
        TTestFrame* frame = InitializedFrame();
        frame->SetMessageFlags(c.flags);
        TPoster poster(c.poster, m_bus);

        poster.events.PostDataRowChanged(77);
        // Posts wait in Qt's event queue, so received stays empty until the queue is delivered
        // here.
        QCoreApplication::sendPostedEvents();

        // The text names the posting module, so the third case expects "changed miWarning 77".
        const QStringList expected = c.heard ? QStringList{QStringLiteral("changed %1 77").arg(ModuleIDToStr(c.poster))}
                                             : QStringList{};
        EXPECT_EQ(frame->received, expected) << ModuleIDToStr(c.poster).toStdString() << " flags " << c.flags;
        delete frame;
    }
}

// A frame behind another tab holds the row messages back; they arrive once it shows again, so the
// list behind a processing frame is current when the user comes back to it.
TEST_F(FrameBehaviourTest, AMessageHeldWhileTheFrameWasHiddenArrivesWhenItShowsAgain)
{
    TTestFrame* frame = InitializedFrame();
    ASSERT_TRUE(frame->isVisible());
    TPoster poster(TModuleID::miLab, m_bus);
    // Hidden before the post, so the message finds a frame that can't take the focus. Delivering
    // the queue then leaves received empty.
    frame->hide();
    poster.events.PostDataRowChanged(77);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(frame->received.isEmpty()) << "held while the frame cannot take the focus";

    frame->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->received, QStringList{QStringLiteral("changed miLab 77")});
    delete frame;
}

// Two frames of the same module share the bus. The listener gets both posts in order, and the
// sender doesn't hear its own.
TEST_F(FrameBehaviourTest, PostsGoOutWithTheFramesModuleId)
{
    TTestFrame* sender = InitializedFrame();
    TTestFrame* listener = InitializedFrame();

    sender->PostModuleNotify(5);
    sender->PostDataRowChanged(9);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(listener->received, (QStringList{"notify 5", "changed miLab 9"}));
    EXPECT_TRUE(sender->received.isEmpty());
}

// Only "&Save" holds an accelerator. In "Fish && chips" the doubled ampersand stands for a plain
// one, so that button is neither listed nor changed. The second call, with both arguments false,
// gives "&Save" back.
TEST_F(FrameBehaviourTest, StrippedAcceleratorsComeBack)
{
    TTestFrame* frame = InitializedFrame();
    auto* button = new QPushButton(QStringLiteral("&Save"), frame->BackPanel());
    auto* plain = new QPushButton(QStringLiteral("Fish && chips"), frame->BackPanel());

    const QList<TFrameAccelerator>& found = frame->CollectAccelerators(true, true);

    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].control, button);
    EXPECT_EQ(button->text(), QStringLiteral("Save"));
    EXPECT_EQ(plain->text(), QStringLiteral("Fish && chips"));
    frame->CollectAccelerators(false, false);
    EXPECT_EQ(button->text(), QStringLiteral("&Save"));
}

// An editor that takes copied links while new; it counts the pastes a command runs.
class TPasteLinkFrame final : public TZVFrame {
public:
    using TZVFrame::TZVFrame;

    // Only answers whether the command fits this frame; the paste itself waits for
    // TakeSameCommand.
    bool IsSameCommand(const QString& paramCommand) const override
    {
        return IsSameNewOrPasteCommand(paramCommand, QLatin1StringView("PasteLink"));
    }
    bool TakeSameCommand(const QString& paramCommand) override
    {
        return TakePasteCommand(paramCommand, QLatin1StringView("PasteLink"), [this] { ++pastes; });
    }

    int pastes = 0;
};

// Builds the text with the command class, so the cases don't depend on how it is spelled. Without
// paramsText that part is left unset.
QString ParamsOf(TViewState state, int dataRowId, const QString& paramsText = QString())
{
    TZVModuleParamCommand params;
    params.SetViewState(state);
    params.SetDataRowID(dataRowId);
    if (!paramsText.isEmpty())
        params.SetParamsText(paramsText);
    return params.ToString();
}

// A new editor accepts any other new command, and pastes once when it carries "PasteLink". An
// editor on row 5 accepts row 5 only, so links meant for a new item are refused and nothing is
// pasted.
TEST_F(FrameBehaviourTest, ANewEditorTakesOtherNewCommandsAndPastesOnlyWhenNew)
{
    const QString paste = QStringLiteral("PasteLink");
    const struct {
        const char* what;
        QString frameParams;
        QString command;
        bool same;
        int pastes;
    } cases[] = {
        {"another new item", ParamsOf(TViewState::vsNew, -1), ParamsOf(TViewState::vsNew, -1), true, 0},
        {"links sent to the new item", ParamsOf(TViewState::vsNew, -1), ParamsOf(TViewState::vsNew, -1, paste), true, 1},
        {"an item to edit", ParamsOf(TViewState::vsNew, -1), ParamsOf(TViewState::vsEdit, 5), false, 0},
        {"the item edited", ParamsOf(TViewState::vsEdit, 5), ParamsOf(TViewState::vsEdit, 5), true, 0},
        {"links sent to an edited item", ParamsOf(TViewState::vsEdit, 5), ParamsOf(TViewState::vsNew, -1, paste), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPasteLinkFrame frame(nullptr, m_bus);
        frame.SetParams(c.frameParams);
        EXPECT_EQ(frame.IsSameCommand(c.command), c.same);
        // Asking must not paste already; the count may rise only in TakeSameCommand, whose result
        // has to agree with IsSameCommand.
        EXPECT_EQ(frame.pastes, 0);
        EXPECT_EQ(frame.TakeSameCommand(c.command), c.same);
        EXPECT_EQ(frame.pastes, c.pastes);
    }
}

} // namespace
} // namespace qor::test
