/*
 * Tests the designer's menu items and the dialogs behind them, mostly through a real
 * DesignerDocument built from one sample form. Since exec blocks, a test first hands OnNextModal a
 * function that works the dialog's controls and closes it, then calls the edit function and checks
 * the layout and the undo stack. Controls are found by object name, so renaming one in a dialog
 * breaks these tests. Components are addressed by their index in the form's single band.
 */
#include "ChildControls.h"
#include "ChkDlg.h"
#include "DesignerDocument.h"
#include "DesignerPage.h"
#include "InputComponentMenus.h"
#include "MaskEditorDialog.h"
#include "ModalDialogs.h"
#include "ZVTabOrder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// Every kind gets the same mask, though only an edit is offered the item to change it.
Input FormField(const char* name, InputKind kind, int tag)
{
    Input input;
    input.name = name;
    input.kind = kind;
    input.tag = tag;
    input.mask = "[0-9]+";
    return input;
}

CheckBox Box(const char* name, bool bound)
{
    CheckBox box;
    box.name = name;
    // Setting the source is what makes the box data-bound; without it the box is plain.
    if (bound)
        box.source = {"Warning", "Category"};
    return box;
}

// One band: an edit, a date, a memo field, a diagnosis, a plain and a data-bound check box, a label.
Layout Form()
{
    Layout layout;
    Band band;
    band.height = 200;
    // The tests rely on these positions and tags. The tags put Date1 before Edit1, unlike the
    // object order, and both boxes and the label have tag 0. With seven components, the plain box
    // at index 4 sorts at 4 + 7 = 11.
    band.components = {FormField("Edit1", InputKind::Edit, 2),
                       FormField("Date1", InputKind::Date, 1),
                       FormField("Memo1", InputKind::Memo, 3),
                       FormField("Diagnosis1", InputKind::Diagnosis, 4),
                       Box("Box1", false),
                       Box("DbBox1", true),
                       Label{}};
    layout.report.bands.push_back(std::move(band));
    return layout;
}

// Fills the caller's menu and returns the captions in menu order. The menu belongs to the caller,
// so its actions can still be triggered afterwards.
QStringList MenuOf(DesignerDocument& document, const ItemRef& component, QMenu& menu)
{
    InputComponentMenus().AddItems(menu, document, component, nullptr);
    QStringList captions;
    for (QAction* action : menu.actions())
        captions << action->text();
    return captions;
}

QAction* ActionOf(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->text() == caption)
            return action;
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    // Throwing ends the test here, so callers can use the returned action without a null check.
    throw std::runtime_error("no menu item");
}

TEST(InputDesignerMenusTest, EachKindGetsItsItems)
{
    const struct {
        int component;
        QStringList items;
    } cases[] = {
        {0, {"Tab order...", "Edit mask..."}},
        {1, {"Tab order..."}},
        {2, {"Tab order..."}},
        {3, {"Tab order..."}},
        {4, {"Checked", "Shift With Parent", "Transparent", "Tab order..."}},
        {5, {"Shift With Parent", "Transparent", "Settings..."}},
        {6, {}},
    };
    DesignerDocument document(Form());
    for (const auto& c : cases) {
        // A fresh menu for each case, because AddItems appends to what is there.
        QMenu menu;
        EXPECT_EQ(MenuOf(document, ItemRef(0, c.component), menu), c.items) << c.component;
    }
}

TEST(InputDesignerMenusTest, CheckedTogglesTheBoxAsOneUndoStep)
{
    DesignerDocument document(Form());
    const ItemRef box(0, 4);
    QMenu menu;
    MenuOf(document, box, menu);
    QAction* checked = ActionOf(menu, "Checked");
    ASSERT_TRUE(checked->isChecked());
    // Triggering a checkable action flips it first, so the handler receives false.
    checked->trigger();
    EXPECT_FALSE(std::get<CheckBox>(ComponentAt(document.GetLayout(), box)).checked);
    document.UndoStack().undo();
    // The box is looked up again after the undo rather than kept by reference across the change.
    EXPECT_TRUE(std::get<CheckBox>(ComponentAt(document.GetLayout(), box)).checked);
}

TEST(InputDesignerMenusTest, TheDesignPageShowsTheInstalledMenuOnly)
{
    DesignerDocument document(Form());
    DesignerPage page(document);
    QMenu without;
    // This part needs a process in which no menu is installed yet, or one where it was removed
    // again.
    page.FillComponentMenu(without, ItemRef(0, 0));
    EXPECT_TRUE(without.isEmpty());
    ASSERT_TRUE(RegisterInputComponentMenus());
    EXPECT_FALSE(RegisterInputComponentMenus()) << "installed once";
    QMenu with;
    page.FillComponentMenu(with, ItemRef(0, 0));
    // Edit1 is an edit, so it has the tab order and the mask item.
    EXPECT_EQ(with.actions().size(), 2);
    // The installed menu is shared by the whole process; removing it keeps this test from
    // affecting others.
    InstallDesignerComponentMenu(nullptr);
}

// The tags in object order, not in tab order, so a test can see which component got which number.
std::vector<int> Tags(const DesignerDocument& document)
{
    std::vector<int> tags;
    for (const Component& component : document.GetLayout().report.bands.at(0).components)
        tags.push_back(Common(component).tag);
    return tags;
}

TEST(InputDesignerMenusTest, TabOrderOkRenumbersInTheListsOrder)
{
    DesignerDocument document(Form());
    OnNextModal<TZVTabOrder>([](TZVTabOrder& dialog) {
        auto* list = Control<QListWidget>(dialog, "ListBoxObjects");
        // Five of the seven components are listed; the data-bound box and the label take no tab
        // position.
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->item(0)->text(), "Date1");
        EXPECT_EQ(list->item(4)->text(), "Box1") << "a new box goes last: 4 + 7";
        // Box1 moves from row 4 to 3, changing places with Diagnosis1.
        list->setCurrentRow(4);
        Control<QPushButton>(dialog, "btnUp")->click();
        EXPECT_EQ(list->currentRow(), 3) << "the moved line stays selected";
        list->setCurrentRow(0);
        Control<QPushButton>(dialog, "btnUp")->click();
        EXPECT_EQ(list->currentRow(), 0) << "not past the top";
        // Date1 is still the current line after the refused move, so Down takes it from row 0 to
        // 1, behind Edit1.
        Control<QPushButton>(dialog, "btnDown")->click();
        EXPECT_EQ(list->item(1)->text(), "Date1");
        Control<QPushButton>(dialog, "btnOk")->click();
    });
    // By object order the expected tags are Edit1 1, Date1 2, Memo1 3, Diagnosis1 5 and Box1 4;
    // the two components outside the list keep 0.
    EditTabOrder(document, nullptr);
    // List: Edit1, Date1, Memo1, Box1, Diagnosis1.
    EXPECT_EQ(Tags(document), (std::vector<int>{1, 2, 3, 5, 4, 0, 0}));
    EXPECT_EQ(document.UndoStack().count(), 1);
}

TEST(InputDesignerMenusTest, TabOrderCancelChangesNothingAndAClickSelectsTheComponent)
{
    DesignerDocument document(Form());
    OnNextModal<TZVTabOrder>([](TZVTabOrder& dialog) {
        auto* list = Control<QListWidget>(dialog, "ListBoxObjects");
        // A move is made before cancelling, so unchanged tags show that the new order was dropped
        // and not merely that nothing had moved.
        list->setCurrentRow(2);
        Control<QPushButton>(dialog, "btnDown")->click();
        // The signal is emitted by hand, since setting the current row does not count as a click.
        emit list->itemClicked(list->item(0));
        Control<QPushButton>(dialog, "btnCancel")->click();
    });
    EditTabOrder(document, nullptr);
    EXPECT_EQ(Tags(document), (std::vector<int>{2, 1, 3, 4, 0, 0, 0}));
    EXPECT_EQ(document.UndoStack().count(), 0);
    // The selection outlasts Cancel, and it is no undo step. Date1 stands first in the list but at
    // index 1 in the band, which shows that the click goes by component and not by row.
    EXPECT_EQ(document.Selection(), ItemRef(0, 1)) << "Date1 is the first line";
}

TEST(InputDesignerMenusTest, TheMaskEditorAcceptsOnlyAValidExpression)
{
    const struct {
        const char* mask;
        const char* sample;
        bool valid;
        const char* result;
    } cases[] = {
        {"[0-9]+", "123", true, "The sample matches."},
        {"[0-9]+", "12a", true, "The sample does not match."},
        {"", "anything", true, "No mask: every entry is accepted."},
        {"[0-9", "1", false, "Not a valid mask"},
    };
    for (const auto& c : cases) {
        MaskEditorDialog dialog(c.mask);
        Control<QLineEdit>(dialog, "edtSample")->setText(c.sample);
        const QString result = Control<QLabel>(dialog, "lblResult")->text();
        // Only the start is compared, because the text for an invalid mask goes on with the
        // message of the expression library.
        EXPECT_TRUE(result.startsWith(c.result)) << c.mask << ' ' << result.toStdString();
        EXPECT_EQ(Control<QPushButton>(dialog, "btnOk")->isEnabled(), c.valid) << c.mask;
    }
}

TEST(InputDesignerMenusTest, EditMaskWritesTheMaskOnOkOnly)
{
    DesignerDocument document(Form());
    const ItemRef edit(0, 0);
    // The first round changes the text and cancels, the second makes the same change and accepts,
    // so the button alone makes the difference.
    OnNextModal<MaskEditorDialog>([](MaskEditorDialog& dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, "edtMask")->text(), "[0-9]+");
        Control<QLineEdit>(dialog, "edtMask")->setText("[A-Z]{2}");
        Control<QPushButton>(dialog, "btnCancel")->click();
    });
    EditInputMask(document, edit, nullptr);
    EXPECT_EQ(std::get<Input>(ComponentAt(document.GetLayout(), edit)).mask, "[0-9]+");
    OnNextModal<MaskEditorDialog>([](MaskEditorDialog& dialog) {
        Control<QLineEdit>(dialog, "edtMask")->setText("[A-Z]{2}");
        Control<QPushButton>(dialog, "btnOk")->click();
    });
    EditInputMask(document, edit, nullptr);
    EXPECT_EQ(std::get<Input>(ComponentAt(document.GetLayout(), edit)).mask, "[A-Z]{2}");
}

TEST(InputDesignerMenusTest, CheckBoxSettingsShowTheBoxAndWriteBackAsOneUndoStep)
{
    Layout layout = Form();
    // Values other than the defaults show that the dialog is filled from the box; the word for
    // false is left at its default to be checked too.
    auto& bound = std::get<CheckBox>(layout.report.bands[0].components[5]);
    bound.style = CheckStyle::XMark;
    bound.booleanTrue = "J";
    DesignerDocument document(layout);
    const ItemRef box(0, 5);
    OnNextModal<TfrmChkDlg>([](TfrmChkDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Checkbox Settings");
        auto* style = Control<QComboBox>(dialog, "cbxCheckStyle");
        EXPECT_EQ(style->currentText(), "X only");
        EXPECT_EQ(Control<QLineEdit>(dialog, "edtBooleanTrue")->text(), "J");
        EXPECT_EQ(Control<QLineEdit>(dialog, "edtBooleanFalse")->text(), "False");
        style->setCurrentIndex(1);
        Control<QLineEdit>(dialog, "edtBooleanTrue")->setText("Y");
        // An emptied word is stored as an empty string and is not replaced by the default.
        Control<QLineEdit>(dialog, "edtBooleanFalse")->clear();
        Control<QPushButton>(dialog, "btnOk")->click();
    });
    EditCheckBoxSettings(document, box, nullptr);
    const auto& edited = std::get<CheckBox>(ComponentAt(document.GetLayout(), box));
    EXPECT_EQ(edited.style, CheckStyle::XInBox);
    EXPECT_EQ(edited.booleanTrue, "Y");
    EXPECT_EQ(edited.booleanFalse, "");
    // Three fields changed, yet there is one step, and undoing it brings back "J".
    ASSERT_EQ(document.UndoStack().count(), 1);
    document.UndoStack().undo();
    EXPECT_EQ(std::get<CheckBox>(ComponentAt(document.GetLayout(), box)).booleanTrue, "J");

    // After the undo the box holds "J" again, so a cancelled "N" must leave "J".
    OnNextModal<TfrmChkDlg>([](TfrmChkDlg& dialog) {
        Control<QLineEdit>(dialog, "edtBooleanTrue")->setText("N");
        Control<QPushButton>(dialog, "btnCancel")->click();
    });
    EditCheckBoxSettings(document, box, nullptr);
    EXPECT_EQ(std::get<CheckBox>(ComponentAt(document.GetLayout(), box)).booleanTrue, "J");
}

TEST(InputDesignerMenusTest, ANewSettingsDialogStartsWithTheFirstStyleAndTheDefaultWords)
{
    TfrmChkDlg dialog;
    EXPECT_EQ(dialog.Settings(), CheckBoxSettings{});
    EXPECT_EQ(Control<QComboBox>(dialog, "cbxCheckStyle")->count(), 4);
}

} // namespace
} // namespace qor
