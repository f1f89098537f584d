/*
 * Connects the edit actions with whatever they should act on. FocusChanged and the paste message
 * from the bus set m_focusedControl, and the four clipboard actions then run on it; the link and
 * panel actions go to the active container's frame instead. Focus and clipboard changes lead to
 * UpdateEditActions, which enables the clipboard actions to suit the control. BuildEditActions
 * must run before BuildEditMenu, which only places the finished actions.
 */
#include "MainWindow.h"

#include "BusMessages.h"
#include "DataRowLinks.h"
#include "EditCommands.h"
#include "MenuEntry.h"
#include "MessageDialogs.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace qor {

namespace {

// One row ties an action's place in m_actions to its texts, its standard key and the command it
// runs. slot is a pointer to member, so the same table serves to create the actions and later to
// switch their short cuts.
struct EditAction {
    QAction* TMainActions::*slot;
    const char* name;
    const char* caption;
    const char* hint;
    QKeySequence::StandardKey key;
    TEditCommand command;
};

const EditAction kEditActions[] = {
    {&TMainActions::act02EditCopy, "act02EditCopy", "Copy", "Copies the selection and puts it on the Clipboard",
     QKeySequence::Copy, TEditCommand::Copy},
    {&TMainActions::act02EditCut, "act02EditCut", "Cut", "Cuts the selection and puts it on the Clipboard", QKeySequence::Cut,
     TEditCommand::Cut},
    {&TMainActions::act02EditPaste, "act02EditPaste", "Paste", "Inserts Clipboard contents", QKeySequence::Paste,
     TEditCommand::Paste},
    {&TMainActions::act02EditSelectAll, "act02EditSelectAll", "Select All", "Selects the entire document",
     QKeySequence::SelectAll, TEditCommand::SelectAll},
};

bool ClipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // mimeData() can return null, which counts as no text.
    return data && data->hasText();
}

} // namespace

// The clipboard commands act on the control that last had the focus; the link commands and the
// panel toggles on the active frame.
void TfrmMain::BuildEditActions()
{
    for (const EditAction& entry : kEditActions) {
        QAction* action = NewAction(entry.name, entry.caption);
        action->setShortcut(entry.key);
        action->setStatusTip(QString::fromUtf8(entry.hint));
        m_actions.*entry.slot = action;
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { RunEditCommand(command, m_focusedControl.data()); });
    }
    const auto onActiveFrame = [this](QAction* TMainActions::*slot, const char* name, const char* caption, const char* hint,
                                      void (TZVFrame::*run)()) {
        QAction* action = NewAction(name, caption);
        action->setToolTip(QString::fromUtf8(hint));
        m_actions.*slot = action;
        connect(action, &QAction::triggered, this, [this, run] {
            ReportingFailures([this, run] {
                TZVFramesetContainer* active = ActiveContainer();
                // Container and frame are looked up at the click; without either the action does
                // nothing. Exceptions from the frame are left to ReportingFailures.
                if (TZVFrame* frame = active ? active->GetActiveFrame() : nullptr)
                    (frame->*run)();
            });
        });
    };
    onActiveFrame(&TMainActions::act03PasteLink, "act03PasteLink", "Paste Link", "Paste Link", &TZVFrame::PasteLinks);
    onActiveFrame(&TMainActions::act01PreView, "act01PreView", "Preview panel", "Preview panel on/off", &TZVFrame::TogglePreview);
    onActiveFrame(&TMainActions::act01Slide, "act01Slide", "Selections panel", "Selections panel on/off", &TZVFrame::ToggleSlide);
    m_actions.act03CopyLink = NewAction("act03CopyLink", "Copy Link");
    connect(m_actions.act03CopyLink, &QAction::triggered, this,
            [this] { ReportingFailures([this] { CopyLinks(nullptr, kClientLinks); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    // Text copied in another program also changes what can be pasted, without any change of focus
    // here.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmMain::UpdateEditActions);
    connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, this, &TfrmMain::ApplicationEvents1Message);
}

void TfrmMain::BuildEditMenu(QMenuBar& menuBar)
{
    QMenu& edit = *menuBar.addMenu(QStringLiteral("&Edit"));
    edit.setObjectName(QStringLiteral("mnuEdit"));
    AddActionEntry(edit, QStringLiteral("&Cut"), *m_actions.act02EditCut);
    AddActionEntry(edit, QStringLiteral("C&opy"), *m_actions.act02EditCopy);
    AddActionEntry(edit, QStringLiteral("&Paste"), *m_actions.act02EditPaste);
    AddActionEntry(edit, QStringLiteral("&Select All"), *m_actions.act02EditSelectAll);
    edit.addSeparator();
    AddActionEntry(edit, QStringLiteral("Cop&y Link"), *m_actions.act03CopyLink);
    AddActionEntry(edit, QStringLiteral("P&aste Link"), *m_actions.act03PasteLink);
}

// A control of this window (or of its dialogs) becomes the target of the edit commands; an edit
// of a drop-down keeps the standard keys for itself.
void TfrmMain::FocusChanged(QWidget* now)
{
    // Qt passes null when the focus leaves the application. The last control then stays the
    // target, so the edit actions still have something to work on.
    if (!now)
        return;
    m_focusedControl = now;
    // An action's short cut is handled before the key reaches the control. It is therefore emptied
    // for a control with edit keys of its own and set again from the table at the next control
    // without them.
    const bool ownKeys = HandlesOwnEditKeys(now);
    for (const EditAction& entry : kEditActions)
        (m_actions.*entry.slot)->setShortcut(ownKeys ? QKeySequence() : QKeySequence(entry.key));
    UpdateEditActions();
}

void TfrmMain::UpdateEditActions()
{
    // Before the first focus there is no control to ask, so the actions keep the state they have.
    if (!m_focusedControl)
        return;
    const TEditActionStates states = EditStatesOf(m_focusedControl.data(), ClipboardHasText());
    m_actions.act02EditCopy->setEnabled(states.Copy);
    m_actions.act02EditCut->setEnabled(states.Cut);
    m_actions.act02EditPaste->setEnabled(states.Paste);
    m_actions.act02EditSelectAll->setEnabled(states.SelectAll);
}

// A module says the control may paste (1047): it becomes the target of the edit commands. Only a
// control that still lives is taken.
void TfrmMain::ApplicationEvents1Message(uint msg, quintptr wParam, qintptr)
{
    if (msg != WM_PASTE_ENABLED)
        return;
    // Paste is enabled even if the widget is not found below; the other three actions keep their
    // state until the next focus or clipboard change.
    m_actions.act02EditPaste->setEnabled(true);
    for (QWidget* widget : QApplication::allWidgets()) {
        // wParam is an address that may be out of date by now. It is only compared with the
        // widgets that exist and not used as a pointer itself; without a match the old target
        // stays.
        if (reinterpret_cast<quintptr>(widget) == wParam) {
            m_focusedControl = widget;
            return;
        }
    }
}

// The active container fills the link list of the kind from the frame (its active one without).
void TfrmMain::CopyLinks(TZVFrame* frame, int kind)
{
    TZVFramesetContainer* active = ActiveContainer();
    // Gives null for a missing list or one of another class, and the copy is then left out without
    // a message.
    auto* links = dynamic_cast<TZVDataRowLinkList*>(m_frameData->GetLinkList(kind));
    if (active && links)
        active->GetDataRowLinks(*links, kind, frame);
}

// The link clipboard and the system links of the session, made at the first login.
void TfrmMain::EnsureLinkLists()
{
    // Testing one list is enough because both are set together. At a later login the lists are
    // already there and keep their links. Only the client list is given the bus.
    if (!m_frameData->GetLinkList(kClientLinks))
        m_frameData->SetLinkLists(std::make_unique<TZVDataRowLinkList>(&ApplicationBus()),
                                  std::make_unique<TZVDataRowLinkList>());
}

} // namespace qor
