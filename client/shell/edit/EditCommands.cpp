/*
 * Decides which clipboard commands the focused control offers, and carries a chosen command out on
 * it. Both paths sort the control by casting it to Qt classes, so a subclass counts as the kind it
 * derives from. For copy, cut and paste the module frame around the control is told first, then
 * the control acts through its own method or through a key press sent to it.
 */
#include "EditCommands.h"

#include "BusMessages.h"
#include "ControlHelpers.h"
#include "WinMessages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace qor {

namespace {

bool IsTextEditor(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Widgets other than the two editor classes count as read-only.
bool IsReadOnly(const QWidget* widget)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return true;
}

bool HasSelectedRows(const QAbstractItemView& view)
{
    return view.selectionModel() && view.selectionModel()->hasSelection();
}

uint FrameMessageOf(TEditCommand command)
{
    switch (command) {
    case TEditCommand::Copy:
        return WM_COPY_TO_FRAME;
    case TEditCommand::Cut:
        return WM_CUT_TO_FRAME;
    case TEditCommand::Paste:
        return WM_PASTE_TO_FRAME;
    case TEditCommand::SelectAll:
        break;
    }
    return 0;
}

QKeySequence::StandardKey KeyOf(TEditCommand command)
{
    switch (command) {
    case TEditCommand::Copy:
        return QKeySequence::Copy;
    case TEditCommand::Cut:
        return QKeySequence::Cut;
    case TEditCommand::Paste:
        return QKeySequence::Paste;
    case TEditCommand::SelectAll:
        break;
    }
    return QKeySequence::SelectAll;
}

// Line edits and text editors do the work themselves; other controls get the standard key.
void DoInControl(TEditCommand command, QWidget& control)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        // Whatever is neither Copy nor Cut ends as paste here, so SelectAll must not come in;
        // RunEditCommand turns it aside beforehand.
        command == TEditCommand::Copy ? line->copy() : command == TEditCommand::Cut ? line->cut() : line->paste();
        return;
    }
    if (auto* text = qobject_cast<QTextEdit*>(&control)) {
        command == TEditCommand::Copy ? text->copy() : command == TEditCommand::Cut ? text->cut() : text->paste();
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        command == TEditCommand::Copy ? plain->copy() : command == TEditCommand::Cut ? plain->cut() : plain->paste();
        return;
    }
    const QKeySequence keys(KeyOf(command));
    // A platform may have no key for a command, and keys[0] needs at least one.
    if (keys.isEmpty())
        return;
    QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
    // sendEvent delivers at once, so the event can live on the stack.
    QCoreApplication::sendEvent(&control, &press);
}

void SelectAllIn(QWidget& control)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(&control))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control))
        plain->selectAll();
}

} // namespace

TEditActionStates EditStatesOf(const QWidget* focused, bool clipboardHasText)
{
    if (!focused)
        return {};
    if (IsTextEditor(focused)) {
        if (IsReadOnly(focused))
            return {true, false, false, false};
        // The control may have lost the focus since it was noted; select all is offered only while
        // it still has it.
        return {true, true, clipboardHasText, focused->hasFocus()};
    }
    if (qobject_cast<const QLineEdit*>(focused))
        return {true, false, false, true};
    // Must precede the general item view test: a table is an item view too, and would otherwise
    // offer copy only with a selection.
    if (qobject_cast<const QTableView*>(focused))
        return {true, false, false, false};
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focused))
        return {HasSelectedRows(*view), false, false, false};
    return {};
}

bool HandlesOwnEditKeys(const QWidget* focused)
{
    // The cast of a null pointer is null, so a missing control ends here, before parentWidget is
    // called.
    if (!qobject_cast<const QLineEdit*>(focused))
        return false;
    if (qobject_cast<const QComboBox*>(focused->parentWidget()))
        return true;
    // Qt::Popup is 0x9 and contains the bit of Qt::Window, 0x1, so testing for nonzero would match
    // plain windows: 0x1 & 0x9 gives 0x1, which is not 0x9.
    return (focused->window()->windowFlags() & Qt::Popup) == Qt::Popup;
}

void RunEditCommand(TEditCommand command, QWidget* focused)
{
    if (!focused)
        return;
    if (command == TEditCommand::SelectAll) {
        SelectAllIn(*focused);
        return;
    }
    // While the frame handles the message, the control has not yet touched the clipboard or its
    // text. Without an enclosing frame the control just acts.
    if (QWidget* frame = FindOwnerModuleFrame(focused))
        SendMessage(frame, FrameMessageOf(command), reinterpret_cast<quintptr>(focused), 0);
    DoInControl(command, *focused);
}

} // namespace qor
