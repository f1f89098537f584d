/*
 * Drives three register lists and their entry dialogs against a demo server and compares what the
 * grids show, with a row written as its cells joined by '|'. A test starts a list with the session
 * ticket, runs an action on it and reads the grid again. The actions open modal dialogs that hold
 * up the caller, so the handler or the message answer has to be queued before the action runs. The
 * lists share the registers of the fixture's world, which is how one list can show what another
 * has changed.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "InventoryRegistersX.h"
#include "LookupBox.h"
#include "ModalDialogs.h"
#include "ScreenMiddleCheck.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// The demo's brand Norrfeber, generic Paracetamol and department Centrallager (CL, used by the
// unit Vårdcentralen Norrby) beside the unit's other departments, in the registers of the system
// administrator.
const QStringList kDemoDepartments = {"AK|Akutrum", "CL|Centrallager", "LAB|Laboratorium", "MOT|Mottagning",
                                      "VAC|Vaccinationsrum"};

// The demo's departments with the row added at its place.
QStringList DemoDepartmentsWith(const QString& row)
{
    // Sorts on the whole "code|name" text by character code, so "AP|Apotek" lands between
    // "AK|Akutrum" and "CL|Centrallager". The expected order therefore matches a list that is
    // ordered by code.
    QStringList rows = kDemoDepartments + QStringList{row};
    std::sort(rows.begin(), rows.end());
    return rows;
}

// GoogleTest builds a new fixture for each test, so the tests start from their own world and do
// not build on rows added by another.
class InventoryRegistersXTest : public ::testing::Test {
protected:
    InventoryRegistersXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()) {}

    // Reads the model and not the painted grid, in model order. An empty cell still gets its bar:
    // "Tablett|En tablett|tbl||True" is five columns with the fourth one empty.
    static QStringList Shown(const TZVRegisterListX& view)
    {
        QStringList rows;
        const QAbstractItemModel& model = *view.Grid().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }
    static QString Caption(const TZVRegisterListX& view, int column = 0)
    {
        return view.Grid().model()->headerData(column, Qt::Horizontal).toString();
    }
    // The text must equal a whole row as Shown() writes it, including empty cells. The ASSERT
    // leaves just this helper: on a missing row the calling test goes on with the current row
    // unchanged.
    static void Focus(TZVRegisterListX& view, const QString& text)
    {
        const QStringList rows = Shown(view);
        ASSERT_TRUE(rows.contains(text)) << text.toStdString();
        view.Grid().setCurrentIndex(view.Grid().model()->index(int(rows.indexOf(text)), 0));
    }
    // The action is found by its object name, so renaming a menu action in the view breaks the
    // tests at run time and not when they are compiled.
    static void Run(TZVRegisterListX& view, const char* action) { Control<QAction>(view, action)->trigger(); }

    // Must stay ahead of m_ticket, since members are initialised in the order of their declaration
    // and the ticket comes from this world's server.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(InventoryRegistersXTest, ABrandIsAddedTrimmedDeactivatedByDeleteAndReactivatedInTheInactiveView)
{
    TZVBrandEditX active(nullptr);
    // The parameters are the register and whether to list its active entries; the inactive view
    // below passes false.
    active.InitForm(m_ticket, "embedded", {QStringLiteral("BRAND"), true});
    EXPECT_EQ(Caption(active), "Brand name");
    EXPECT_EQ(Shown(active), (QStringList{"Norrfeber"}));

    OnNextModal<TRegisterEntryDialog>([](TRegisterEntryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add inventory brand");
        EXPECT_FALSE(dialog.Active().isVisibleTo(&dialog)) << "a new brand is active";
        // The spaces are there to be trimmed: the list must show "Norrvärk" without them.
        dialog.Edit(0).setText("  Norrvärk ");
        dialog.accept();
    });
    EXPECT_TRUE(active.Invoke("AddBrand"));
    // An action name that belongs to another register is turned down with false and opens no
    // dialog, so no handler is queued for it.
    EXPECT_FALSE(active.Invoke("AddDepartment"));
    EXPECT_EQ(Shown(active), (QStringList{"Norrfeber", "Norrvärk"}));

    Focus(active, "Norrvärk");
    // Queued before the action, because the question comes up while miDelete is still running.
    m_dialogs.AnswerMessage(mrYes);
    Run(active, "miDelete");
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete Brand <Norrvärk> ?"}));
    EXPECT_EQ(Shown(active), (QStringList{"Norrfeber"}));

    TZVBrandEditX inactive(nullptr);
    // This list is started after the deletion and so reads the brand in its new state, beside the
    // demo's own inactive brand.
    inactive.InitForm(m_ticket, "embedded", {QStringLiteral("BRAND"), false});
    EXPECT_EQ(Shown(inactive), (QStringList{"Febrilin", "Norrvärk"})) << "deleting keeps the brand on the server";
    Focus(inactive, "Norrvärk");
    OnNextModal<TRegisterEntryDialog>([](TRegisterEntryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit inventory brand");
        EXPECT_EQ(dialog.Edit(0).text(), "Norrvärk");
        EXPECT_FALSE(dialog.Active().isChecked());
        // Ticking the box is the way back: the saved brand then drops out of the inactive list and
        // belongs to the active one.
        dialog.Active().setChecked(true);
        dialog.accept();
    });
    Run(inactive, "miProperties");
    EXPECT_EQ(Shown(inactive), (QStringList{"Febrilin"}));
    // The edit ran through the other list, so this one is told to reload before it is compared.
    active.DoRefresh();
    EXPECT_EQ(Shown(active), (QStringList{"Norrfeber", "Norrvärk"}));
}

TEST_F(InventoryRegistersXTest, TheModuleTypeChoosesTheRegister)
{
    // The last case differs from the first in letter case alone. It shows that the type is
    // compared exactly: "brand" is not taken as "BRAND", gets the generic caption and lists no
    // rows.
    const struct {
        const char* moduleType;
        QStringList shown;
        const char* caption;
    } cases[] = {{"BRAND", {"Norrfeber"}, "Brand name"},
                 {"GENERIC", {"Paracetamol"}, "Generic name"},
                 {"brand", {}, "Generic name"}};
    // The trailing underscore is needed because register is a reserved word in C++.
    for (const auto& register_ : cases) {
        TZVBrandEditX view(nullptr);
        view.InitForm(m_ticket, "embedded", {QString::fromLatin1(register_.moduleType), true});
        EXPECT_EQ(Shown(view), register_.shown) << register_.moduleType;
        EXPECT_EQ(Caption(view), register_.caption) << register_.moduleType;
    }
}

TEST_F(InventoryRegistersXTest, ApplyAddsDepartmentsWhileTheDialogStaysOpen)
{
    TZVDepartmentEditX view(nullptr);
    view.InitForm(m_ticket, "embedded", {true});
    EXPECT_EQ(Caption(view, 0), "Code");
    EXPECT_EQ(Shown(view), kDemoDepartments);
    // The handler captures the view by reference because it reads the list behind while the dialog
    // is still open.
    OnNextModal<TRegisterEntryDialog>([&](TRegisterEntryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add inventory department");
        auto* apply = Control<QPushButton>(dialog, "btnApply");
        auto* ok = Control<QPushButton>(dialog, "btnOK");
        // A button's own x counts from its parent widget, so both are mapped to the dialog to be
        // comparable even when they sit in different containers.
        const auto left = [&dialog](const QWidget* button) { return button->mapTo(&dialog, QPoint()).x(); };
        EXPECT_LT(left(apply), dialog.width() / 3) << "Apply at the bottom left";
        EXPECT_GT(left(ok), left(apply) + apply->width()) << "OK, Cancel and Help apart from it";
        // A code of nothing but spaces counts as empty and keeps both saving buttons disabled.
        dialog.Edit(0).setText("   ");
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_FALSE(ok->isEnabled());
        dialog.Edit(0).setText("AP");
        dialog.Edit(1).setText("Apotek");
        EXPECT_TRUE(apply->isEnabled());
        apply->click();
        EXPECT_TRUE(dialog.isVisible());
        // Apply empties the code for the next department, and with that OK is disabled again until
        // a new code is typed.
        EXPECT_TRUE(dialog.Edit(0).text().isEmpty());
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(Shown(view), DemoDepartmentsWith("AP|Apotek")) << "the list behind reloads";
        // Typed but never applied, so after Cancel the list must hold "AP" and no "RX".
        dialog.Edit(0).setText("RX");
        dialog.reject();
    });
    EXPECT_TRUE(view.Invoke("AddDepartment"));
    EXPECT_EQ(Shown(view), DemoDepartmentsWith("AP|Apotek")) << "Cancel keeps what Apply saved";
}

TEST_F(InventoryRegistersXTest, ADepartmentInUseIsNotDeletedAndAnUnusedOneIs)
{
    TZVDepartmentEditX view(nullptr);
    // Started without parameters, the list shows the same rows as with {true}; the last
    // expectation of this test relies on it.
    view.InitForm(m_ticket, "embedded");
    OnNextModal<TRegisterEntryDialog>([](TRegisterEntryDialog& dialog) {
        dialog.Edit(0).setText("TMP");
        dialog.accept();
    });
    view.AddEntry();
    // The department was saved with a code and no name, hence the bar with nothing after it.
    Focus(view, "TMP|");
    OnNextModal<TRegisterEntryDialog>([](TRegisterEntryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit inventory department");
        // Apply belongs to adding; when an existing entry is edited the button does not exist at
        // all, rather than being disabled.
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnApply"), nullptr);
        dialog.Edit(1).setText("Tillfälligt");
        dialog.accept();
    });
    Run(view, "miProperties");
    EXPECT_EQ(Shown(view), DemoDepartmentsWith("TMP|Tillfälligt"));

    Focus(view, "CL|Centrallager");
    // Two answers for one deletion: Yes to the question, then OK to the notice that the department
    // is in use.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    Run(view, "miDelete");
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete Department <Centrallager> ?",
                                              "This department can not be deleted since it is used elsewhere in Qor"}));
    Focus(view, "TMP|Tillfälligt");
    m_dialogs.AnswerMessage(mrNo);
    Run(view, "miDelete");
    // Five demo departments and the temporary one make six rows, so neither the refused deletion
    // nor the declined one has removed anything.
    EXPECT_EQ(Shown(view).size(), kDemoDepartments.size() + 1) << "No deletes nothing";
    m_dialogs.AnswerMessage(mrYes);
    Run(view, "miDelete");
    EXPECT_EQ(Shown(view), kDemoDepartments);
}

TEST_F(InventoryRegistersXTest, AUnitIsCheckedBeforeItIsAddedAndABaseUnitHasNoParent)
{
    TZVUOMListX view(nullptr);
    view.InitForm(m_ticket, "embedded", {true});
    EXPECT_EQ(Caption(view, 0), "UOM name");
    EXPECT_EQ(Shown(view), (QStringList{"Ask 10|Ask med 10 tabletter|ask|Tablett|False", "Tablett|En tablett|tbl||True"}));
    OnNextModal<TRegisterEntryDialog>([&](TRegisterEntryDialog& dialog) {
        // The handler is queued for the base dialog. The cast to a reference throws std::bad_cast
        // if another kind of dialog opens, so the test cannot go on with the wrong one.
        auto& unit = dynamic_cast<TZVEditUOM&>(dialog);
        EXPECT_EQ(unit.windowTitle(), "Edit UOM");
        EXPECT_EQ(unit.Parent().model()->headerData(0, Qt::Horizontal).toString(), "Made Of (Parent Qty)");
        EXPECT_EQ(Control<QPushButton>(unit, "btnOK")->text(), "&OK");
        EXPECT_EQ(Control<QPushButton>(unit, "btnCancel")->text(), "&Cancel");
        unit.Edit(0).setText(" Tablett ");
        unit.Quantity().setValue(0);
        // One accept() raises all three messages, as the checks go on after a failed one: no
        // parent and no base unit, then the quantity 0, then the name. The spaces around the name
        // do not hide that "Tablett" is taken.
        m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk).AnswerMessage(mrOk);
        unit.accept();
        EXPECT_EQ(m_dialogs.Texts(),
                  (QStringList{"Please select Base UOM", "Parent Qty cannot be zero", "UOM name < Tablett > already exist"}));
        EXPECT_EQ(unit.Quantity().value(), 1.0) << "a quantity of 0 becomes 1";
        EXPECT_TRUE(unit.isVisible());

        unit.Edit(0).setText("Kartong");
        // Matched by its beginning, so the test does not depend on what the list shows after the
        // unit's name.
        unit.Parent().setCurrentIndex(unit.Parent().findText("Ask 10", Qt::MatchStartsWith));
        unit.Quantity().setValue(0);
        unit.accept();
        EXPECT_EQ(unit.result(), QDialog::Accepted) << "a parent turns the quantity 0 into 1 without a word";
    });
    view.AddEntry();
    // Description and short name were left empty, which gives the three bars in a row before the
    // parent.
    EXPECT_TRUE(Shown(view).contains("Kartong|||Ask 10|False"));

    Focus(view, "Kartong|||Ask 10|False");
    OnNextModal<TRegisterEntryDialog>([&](TRegisterEntryDialog& dialog) {
        auto& unit = dynamic_cast<TZVEditUOM&>(dialog);
        EXPECT_EQ(unit.Parent().findText("Kartong", Qt::MatchStartsWith), -1) << "a unit is not its own parent";
        EXPECT_EQ(unit.Quantity().value(), 1.0);
        // A base unit has no parent: ticking the box disables the choice and clears its value, so
        // the saved row ends in "||True" where it had "|Ask 10|False".
        unit.BaseUnit().setChecked(true);
        EXPECT_FALSE(unit.Parent().isEnabled());
        EXPECT_FALSE(unit.ParentValue().isValid());
        unit.Description().setPlainText("Kartong\nmed tio askar");
        unit.accept();
    });
    Run(view, "miProperties");
    const QString carton = "Kartong|Kartong\nmed tio askar|||True";
    EXPECT_TRUE(Shown(view).contains(carton)) << "the description keeps its line break";

    Focus(view, "Tablett|En tablett|tbl||True");
    OnNextModal<TRegisterEntryDialog>([&](TRegisterEntryDialog& dialog) {
        auto& unit = dynamic_cast<TZVEditUOM&>(dialog);
        EXPECT_EQ(unit.Description().toPlainText(), "En tablett");
        unit.BaseUnit().setChecked(false);
        // "Ask 10" is itself made of "Tablett", so this choice would close a circle: Tablett, Ask
        // 10, Tablett.
        unit.Parent().setCurrentIndex(unit.Parent().findText("Ask 10", Qt::MatchStartsWith));
        unit.Quantity().setValue(2);
        m_dialogs.AnswerMessage(mrOk);
        unit.accept();
        EXPECT_EQ(m_dialogs.Texts().last(), "Parent UOM cannot be related back to UOM!!");
        // The refused accept() leaves the dialog open, so it has to be closed here for
        // miProperties to return.
        unit.reject();
    });
    Run(view, "miProperties");

    Focus(view, carton);
    m_dialogs.AnswerMessage(mrYes);
    Run(view, "miDelete");
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete UOM <Kartong> ?");
    // The two demo units are left; the deleted one turns up in the inactive list below, with its
    // line break intact.
    EXPECT_EQ(Shown(view).size(), 2);
    TZVUOMListX inactive(nullptr);
    inactive.InitForm(m_ticket, "embedded", {false});
    EXPECT_EQ(Shown(inactive), (QStringList{"Burk 100|Burk med 100 tabletter|burk|Tablett|False", carton}))
        << "beside the demo's retired unit";
}

TEST_F(InventoryRegistersXTest, TheUnitColumnsKeepTheirWidthsAndShowTheirCaptionsWhole)
{
    TZVUOMListX view(nullptr);
    view.InitForm(m_ticket, "embedded", {true});
    const QTableView& grid = view.Grid();
    // The set widths in pixels, by column. A caption that needs more room wins, which is why the
    // expected value is the larger of the two.
    const QList<int> widths = {80, 220, 150, 220, 60};
    for (int column = 0; column < widths.size(); ++column) {
        const int caption = grid.horizontalHeader()->sectionSizeHint(column);
        EXPECT_EQ(grid.columnWidth(column), std::max(widths[column], caption)) << Caption(view, column).toStdString();
    }
    // Makes sure that the case of the wider caption really occurs; without it the loop could pass
    // on set widths alone.
    EXPECT_GT(grid.horizontalHeader()->sectionSizeHint(4), 60) << "the caption \"Base UOM\" is wider than its column";
}

TEST_F(InventoryRegistersXTest, ApplyStartsTheNextUnitAsNoBaseUnitWithTheParentAndQuantityKept)
{
    TZVUOMListX view(nullptr);
    view.InitForm(m_ticket, "embedded", {true});
    OnNextModal<TRegisterEntryDialog>([&](TRegisterEntryDialog& dialog) {
        auto& unit = dynamic_cast<TZVEditUOM&>(dialog);
        auto* apply = Control<QPushButton>(unit, "btnApply");
        unit.Edit(0).setText("Flaska");
        unit.Edit(1).setText("fl");
        unit.Description().setPlainText("En flaska");
        // Ticked for the first unit so that its reset after Apply can be seen, along with the
        // parent and quantity fields being enabled again.
        unit.BaseUnit().setChecked(true);
        apply->click();
        EXPECT_TRUE(unit.isVisible());
        EXPECT_TRUE(Shown(view).contains("Flaska|En flaska|fl||True")) << "the list behind reloads";
        EXPECT_TRUE(unit.Edit(0).text().isEmpty());
        EXPECT_TRUE(unit.Edit(1).text().isEmpty());
        EXPECT_TRUE(unit.Description().toPlainText().isEmpty());
        EXPECT_FALSE(unit.BaseUnit().isChecked()) << "the next unit starts as no base unit";
        EXPECT_TRUE(unit.Parent().isEnabled());
        EXPECT_TRUE(unit.Quantity().isEnabled());
        // Asks the dialog for its own focus child, which does not require the window to be the
        // active one on the desktop.
        EXPECT_EQ(unit.focusWidget(), &unit.Edit(0));

        unit.Edit(0).setText("Back");
        unit.Parent().setCurrentIndex(unit.Parent().findText("Ask 10", Qt::MatchStartsWith));
        // A fixed locale, since the group and decimal signs would otherwise follow the machine's
        // settings.
        unit.Quantity().setLocale(QLocale(QLocale::English));
        unit.Quantity().setValue(1234.5);
        EXPECT_EQ(unit.Quantity().text(), "1,234.50") << "thousands grouped";
        // Back to a plain quantity before Apply; 3 differs from the 1 that a zero quantity turns
        // into, so a kept value can be told from a corrected one.
        unit.Quantity().setValue(3);
        apply->click();
        EXPECT_EQ(unit.Parent().currentText(), unit.Parent().itemText(unit.Parent().findText("Ask 10", Qt::MatchStartsWith)))
            << "the parent is kept for the next unit";
        EXPECT_EQ(unit.Quantity().value(), 3.0) << "the quantity is kept for the next unit";
        // Cancel drops just the unit not yet begun; both units saved by Apply must still be in the
        // list afterwards.
        unit.reject();
    });
    view.AddEntry();
    const QStringList shown = Shown(view);
    EXPECT_TRUE(shown.contains("Flaska|En flaska|fl||True"));
    EXPECT_TRUE(shown.contains("Back|||Ask 10|False")) << shown.join(", ").toStdString();
}

// The brand, department and unit dialogs open in the middle of the screen each time, wherever
// they were moved before.
TEST_F(InventoryRegistersXTest, TheEntryDialogsOpenInTheMiddleOfTheScreenEachTime)
{
    TZVBrandEditX brands(nullptr);
    brands.InitForm(m_ticket, "embedded", {QStringLiteral("BRAND"), true});
    TZVDepartmentEditX departments(nullptr);
    departments.InitForm(m_ticket, "embedded", {true});
    TZVUOMListX units(nullptr);
    units.InitForm(m_ticket, "embedded", {true});
    // The list type is spelled out because pointers to three different classes do not give the
    // compiler one common element type.
    for (TZVRegisterListX* view : std::initializer_list<TZVRegisterListX*>{&brands, &departments, &units}) {
        // The first opening is moved away at its end, so the second one shows that the old
        // position is not taken up again.
        for (int opening = 0; opening < 2; ++opening) {
            OnNextModal<TRegisterEntryDialog>(test::ExpectInTheMiddleThenMoveAway);
            view->AddEntry();
        }
    }
}

} // namespace
} // namespace qor
