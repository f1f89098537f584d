/*
 * Tests which edit commands the kinds of control offer, how a command reaches the enclosing module
 * frame and the control, and which line edits keep their keys. The widgets are never shown, so
 * none has the focus. RecordingFrame stands in for a module frame and notes the clipboard at the
 * moment a message arrives, which makes the order of message and work visible. The tests share the
 * application's clipboard, so a test that relies on its content fills it first.
 */
#include "BusMessages.h"
#include "ControlHelpers.h"
#include "EditCommands.h"
#include "WinMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {

// gtest finds this through the namespace of its argument, so it has to stand in qor beside the
// type. An editable editor without focus and without clipboard text prints as 1100.
void PrintTo(const TEditActionStates& s, std::ostream* out)
{
    *out << s.Copy << s.Cut << s.Paste << s.SelectAll;
}

namespace test {
namespace {

// A module frame that records the edit messages it is told of, and what the control held then.
class RecordingFrame final : public QWidget, public IModuleFrameMarker {
public:
    bool event(QEvent* event) override
    {
        // Window messages end here with true; other events go on to QWidget, which needs them to
        // work as a widget.
        if (WinMessageEvent* message = AsWinMessage(event)) {
            messages.append(message->Msg());
            controls.append(message->WParam());
            clipboardThen.append(QApplication::clipboard()->text());
            return true;
        }
        return QWidget::event(event);
    }

    QList<uint> messages;
    QList<quintptr> controls;
    QStringList clipboardThen;
};

TEST(EditCommandsTest, TheFocusedKindDecidesWhatIsOffered)
{
    QTextEdit editor;
    QTextEdit view;
    view.setReadOnly(true);
    QLineEdit line;
    QTableView table;
    QListWidget list;
    list.addItem(QStringLiteral("row"));
    QPushButton button;

    EXPECT_EQ(EditStatesOf(nullptr, true), TEditActionStates{});
    EXPECT_EQ(EditStatesOf(&editor, true), (TEditActionStates{true, true, true, false})) << "select all needs the focus";
    EXPECT_EQ(EditStatesOf(&editor, false), (TEditActionStates{true, true, false, false}));
    EXPECT_EQ(EditStatesOf(&view, true), (TEditActionStates{true, false, false, false}));
    EXPECT_EQ(EditStatesOf(&line, true), (TEditActionStates{true, false, false, true}));
    EXPECT_EQ(EditStatesOf(&table, true), (TEditActionStates{true, false, false, false}));
    EXPECT_EQ(EditStatesOf(&list, true), TEditActionStates{}) << "nothing selected";
    // Making a row current also selects it in the list's default selection mode, which turns copy
    // on.
    list.setCurrentRow(0);
    EXPECT_EQ(EditStatesOf(&list, true), (TEditActionStates{true, false, false, false}));
    EXPECT_EQ(EditStatesOf(&button, true), TEditActionStates{});
}

TEST(EditCommandsTest, TheFrameIsToldBeforeTheControlDoesTheWork)
{
    RecordingFrame frame;
    auto* editor = new QTextEdit(&frame);
    editor->setPlainText(QStringLiteral("copied text"));
    editor->selectAll();
    // A text different from the editor's, so that the value noted at the first message tells
    // whether the copy had been made by then.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    RunEditCommand(TEditCommand::Copy, editor);
    // Copy leaves the selection in place, so cut takes the whole text and empties the editor
    // before paste brings it back.
    RunEditCommand(TEditCommand::Cut, editor);
    RunEditCommand(TEditCommand::Paste, editor);

    EXPECT_EQ(frame.messages, (QList<uint>{WM_COPY_TO_FRAME, WM_CUT_TO_FRAME, WM_PASTE_TO_FRAME}));
    EXPECT_EQ(frame.controls.value(0), reinterpret_cast<quintptr>(editor));
    EXPECT_EQ(frame.clipboardThen.value(0), "before") << "the frame hears of the copy before it happens";
    EXPECT_EQ(QApplication::clipboard()->text(), "copied text");
    EXPECT_EQ(editor->toPlainText(), "copied text") << "cut, then pasted back";
}

TEST(EditCommandsTest, OutsideAFrameOnlyTheControlActsAndSelectAllTellsNoOne)
{
    RecordingFrame frame;
    auto* line = new QLineEdit(QStringLiteral("abc"), &frame);
    QLineEdit outside(QStringLiteral("xyz"));

    // The line edit lies inside the frame, so an empty message list shows that select all is not
    // announced.
    RunEditCommand(TEditCommand::SelectAll, line);
    outside.selectAll();
    RunEditCommand(TEditCommand::Copy, &outside);
    RunEditCommand(TEditCommand::Copy, nullptr);

    EXPECT_TRUE(frame.messages.isEmpty());
    EXPECT_EQ(line->selectedText(), "abc");
    EXPECT_EQ(QApplication::clipboard()->text(), "xyz");
}

TEST(EditCommandsTest, AnEditOfADropDownKeepsItsOwnKeys)
{
    QComboBox combo;
    // Only an editable combo box has a line edit; its parent is the combo box, which is what the
    // check looks for.
    combo.setEditable(true);
    QLineEdit plain;

    EXPECT_TRUE(HandlesOwnEditKeys(combo.lineEdit()));
    EXPECT_FALSE(HandlesOwnEditKeys(&plain));
    EXPECT_FALSE(HandlesOwnEditKeys(nullptr));
}

} // namespace
} // namespace test
} // namespace qor
