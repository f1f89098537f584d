/*
 * Tests the ATC dialog against a real register table, once for each backend. A test first puts its
 * rows into the database and then calls FormShow or ShowModal, because the grid and the tree's top
 * level are read only at that point. Controls are found by object name, so renaming one in the
 * dialog breaks these tests. Expected codes are compared as ordered lists, which makes row order
 * part of what is checked.
 */
#include "ATCCodeFacade.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeServerTest.h"
#include "ChildControls.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "SqlQuery.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmATC.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The demo register on the server and a dialog of a member of the unit, loaded.
class AtcDialogTest : public test::AtcCodeServerTest {
protected:
    void SetUp() override
    {
        AtcCodeServerTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        m_dialog.SetServerName(kEmbeddedServerName);
        m_dialog.SetSessionTicket(m_ticket);
    }

    // Inserts straight into the table, so the dialog sees the row only if it is added before the
    // load.
    void AddCode(const QString& code, const QString& description)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES (:code, :description)"))
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("description"), description)
            .Exec();
    }

    // Each setText that changes a box filters again, so the grid passes through a state with the
    // new code and the old description. Only the final state is meant to be checked.
    void Search(const QString& code, const QString& description)
    {
        Control<QLineEdit>(m_dialog, "edtCode")->setText(code);
        Control<QLineEdit>(m_dialog, "edtDesc")->setText(description);
    }

    QStringList GridCodes()
    {
        const QAbstractItemModel* model = Grid()->model();
        QStringList codes;
        for (int row = 0; row < model->rowCount(); ++row)
            codes << model->index(row, 0).data().toString();
        return codes;
    }

    QTableView* Grid() { return Control<QTableView>(m_dialog, "ZVDBGrid1"); }
    TZVTreeList* Tree() { return Control<TZVTreeList>(m_dialog, "ZVTreeList1"); }
    QPushButton* OK() { return Control<QPushButton>(m_dialog, "btnOK"); }
    // Index 1 is the tree page because the dialog adds the search page first.
    void ShowTreePage() { Control<QTabWidget>(m_dialog, "PageControl1")->setCurrentIndex(1); }

    TZVTreeListRow* TreeRow(const QString& code)
    {
        const int index = Tree()->FindRow(0, code);
        // The fatal ASSERT_ macros return without a value and so cannot be used in a function that
        // returns a row.
        EXPECT_GE(index, 0) << code.toStdString();
        return Tree()->GetRow(index);
    }

    // Expands through the grid widget, so the dialog's expanding handler runs and loads the level.
    // The row itself must already be loaded.
    void Expand(const QString& code)
    {
        TZVTreeListRow* row = TreeRow(code);
        Tree()->GetGrid().expand(Tree()->GetModel().IndexOf(*row));
    }

    static QStringList ChildCodes(const TZVTreeListRow& row)
    {
        QStringList codes;
        for (int i = 0; i < row.GetChildCount(); ++i)
            codes << row.GetChild(i)->GetCell(0)->GetText();
        return codes;
    }

    TfrmATC m_dialog;
};

TEST_P(AtcDialogTest, TheSearchNarrowsByCodePrefixAndDescriptionFragment)
{
    AddAtcCodeDemoData(Db());
    // AN02 contains N02 without starting with it, so it must stay out of the prefix results. The
    // description of V holds the characters that SQL LIKE would treat as wildcards.
    AddCode(QStringLiteral("AN02"), QStringLiteral("Not below N02"));
    AddCode(QStringLiteral("V"), QStringLiteral("Dose 5% or 1_2"));
    m_dialog.FormShow();
    // The demo data gives 20 codes and the two added above make 22.
    EXPECT_EQ(GridCodes().size(), 22);
    EXPECT_TRUE(OK()->isEnabled());
    EXPECT_EQ(Control<QTabWidget>(m_dialog, "PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheetReg"));

    // C07 with "selective" leaves only C07AB, as both criteria must hold. A "%" read as a wildcard
    // would show all 22 rows, and a "_" prefix would too; taken literally they give V and nothing.
    const struct {
        const char* code;
        const char* description;
        QStringList shown;
    } cases[] = {{"N02", "", {"N02", "N02B", "N02BE", "N02BE01"}},
                 {"", "beta", {"C07", "C07A", "C07AB", "C07AB05", "J01C", "J01CE"}},
                 {"C07", "selective", {"C07AB"}},
                 {"n05c", "", {"N05C", "N05CF", "N05CF01"}},
                 {"", "PARACETAMOL", {"N02BE01"}},
                 {"", "%", {"V"}},
                 {"", "1_2", {"V"}},
                 {"_", "", {}},
                 {"N02", "sedatives", {}}};
    for (const auto& c : cases) {
        Search(QString::fromLatin1(c.code), QString::fromLatin1(c.description));
        EXPECT_EQ(GridCodes(), c.shown) << c.code << "/" << c.description;
        EXPECT_EQ(OK()->isEnabled(), !c.shown.isEmpty()) << c.code << "/" << c.description;
    }

    Search(QString(), QString());
    EXPECT_EQ(GridCodes().size(), 22);
    EXPECT_TRUE(OK()->isEnabled());
}

TEST_P(AtcDialogTest, OKTakesTheGridRowTrimmedAndADoubleClickDoesTheSame)
{
    AddAtcCodeDemoData(Db());
    // Stored with spaces around the values, so the checks below show that the dialog trims them.
    // The prefix search still finds the row, as its space comes at the end of the code.
    AddCode(QStringLiteral("V03 "), QStringLiteral("  All other therapeutic products "));
    m_dialog.FormShow();
    EXPECT_TRUE(m_dialog.GetAtcCode().isEmpty());

    Search(QStringLiteral("V03"), QString());
    // No row is clicked first: the filter change has already made the only match current.
    OK()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.GetAtcCode(), QStringLiteral("V03"));
    EXPECT_EQ(m_dialog.GetDescription(), QStringLiteral("All other therapeutic products"));

    // N02 is row 0 and N02B row 1 under this prefix. The index points at the description column,
    // yet the code must come from the same row.
    Search(QStringLiteral("N0"), QString());
    const QModelIndex second = Grid()->model()->index(1, 1);
    // The OK handler reads the grid's current index and not the signal's argument, so the index
    // has to be set before the signal is sent.
    Grid()->setCurrentIndex(second);
    emit Grid()->doubleClicked(second);
    EXPECT_EQ(m_dialog.GetAtcCode(), QStringLiteral("N02B"));
    EXPECT_EQ(m_dialog.GetDescription(), QStringLiteral("Other analgesics and antipyretics"));
}

TEST_P(AtcDialogTest, ShowModalAnswersOKOnlyForAChosenCode)
{
    AddAtcCodeDemoData(Db());
    // The handler runs while ShowModal is waiting in exec, so it has to be registered before the
    // call.
    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) { Control<QPushButton>(dialog, "btnCancel")->click(); });
    EXPECT_EQ(m_dialog.ShowModal(), QDialog::Rejected);
    EXPECT_TRUE(m_dialog.GetAtcCode().isEmpty());

    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) {
        Control<QLineEdit>(dialog, "edtDesc")->setText(QStringLiteral("Zopiclone"));
        Control<QPushButton>(dialog, "btnOK")->click();
    });
    // The same dialog object is run again after the cancel and loads the register anew.
    EXPECT_EQ(m_dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.GetAtcCode(), QStringLiteral("N05CF01"));
}

TEST_P(AtcDialogTest, TheTreeLoadsEachLevelOnceWhenItIsExpanded)
{
    AddAtcCodeDemoData(Db());
    m_dialog.FormShow();
    ASSERT_EQ(Tree()->GetRowCount(), 3);
    // The top rows offer an expand button while they have no child rows, so nothing below them has
    // been read yet.
    for (const char* top : {"C", "J", "N"}) {
        EXPECT_TRUE(TreeRow(QString::fromLatin1(top))->GetHasChildren()) << top;
        EXPECT_EQ(TreeRow(QString::fromLatin1(top))->GetChildCount(), 0) << top;
    }
    EXPECT_EQ(TreeRow(QStringLiteral("N"))->GetCell(1)->GetText(), QStringLiteral("Nervous system"));

    Expand(QStringLiteral("N"));
    EXPECT_EQ(ChildCodes(*TreeRow(QStringLiteral("N"))), (QStringList{"N02", "N05"}));
    EXPECT_TRUE(TreeRow(QStringLiteral("N02"))->GetHasChildren());
    // The order matters, as each code becomes a row only when the one before it is expanded.
    for (const char* code : {"N02", "N02B", "N02BE"})
        Expand(QString::fromLatin1(code));
    TZVTreeListRow* paracetamol = TreeRow(QStringLiteral("N02BE01"));
    // Levels count from 0 at N, through N02, N02B and N02BE, to 4 here. That is below
    // kExpandableDepth, so the row is offered a button although it has no codes under it.
    EXPECT_EQ(paracetamol->GetLevel(), 4);
    EXPECT_TRUE(paracetamol->GetHasChildren());

    // A level read without codes takes the expand button away.
    Expand(QStringLiteral("N02BE01"));
    EXPECT_FALSE(paracetamol->GetHasChildren());
    EXPECT_EQ(paracetamol->GetChildCount(), 0);

    // A loaded level is not read again: the register may change meanwhile.
    SqlQuery(Db(), QStringLiteral("DELETE FROM atc_codes WHERE atc_code LIKE 'N05%'")).Exec();
    TZVTreeListRow* nervous = TreeRow(QStringLiteral("N"));
    Tree()->GetGrid().collapse(Tree()->GetModel().IndexOf(*nervous));
    Expand(QStringLiteral("N"));
    EXPECT_EQ(ChildCodes(*nervous), (QStringList{"N02", "N05"}));
    // N05 was never expanded, so its level is read only now, after the delete, and comes back
    // empty.
    Expand(QStringLiteral("N05"));
    EXPECT_FALSE(TreeRow(QStringLiteral("N05"))->GetHasChildren());
}

TEST_P(AtcDialogTest, OKOnTheTreePageNeedsASelectedRow)
{
    AddAtcCodeDemoData(Db());
    AddCode(QStringLiteral("V"), QStringLiteral(" Various "));
    m_dialog.FormShow();
    ShowTreePage();
    // Clears the selection while OK stays enabled, so the click does reach the handler, which must
    // return without accepting.
    Tree()->SetSelectedIndex(-1);
    ASSERT_EQ(Tree()->GetSelectedIndex(), -1);
    OK()->click();
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_dialog.GetAtcCode().isEmpty());

    Tree()->SetSelectedIndex(Tree()->FindRow(0, QStringLiteral("V")));
    OK()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.GetAtcCode(), QStringLiteral("V"));
    EXPECT_EQ(m_dialog.GetDescription(), QStringLiteral("Various"));
}

// No demo data is added, so the grid has no row to take. The tree page enables OK regardless, and
// going back must disable it again.
TEST_P(AtcDialogTest, AnEmptyRegisterOffersOKOnlyOnTheTreePage)
{
    m_dialog.FormShow();
    EXPECT_EQ(Tree()->GetRowCount(), 0);
    EXPECT_FALSE(OK()->isEnabled());
    ShowTreePage();
    EXPECT_TRUE(OK()->isEnabled());
    Control<QTabWidget>(m_dialog, "PageControl1")->setCurrentIndex(0);
    EXPECT_FALSE(OK()->isEnabled());
    // QPushButton::click does nothing on a disabled button.
    OK()->click();
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
}

TEST_P(AtcDialogTest, BothPagesShowTheirColumnsWhole)
{
    m_dialog.FormShow();
    // Shown for real because the layout gives the viewports their final widths only then.
    m_dialog.show();
    const QHeaderView& gridHeader = *Grid()->horizontalHeader();
    EXPECT_GE(Grid()->viewport()->width(), gridHeader.sectionSize(0) + gridHeader.sectionSize(1));
    // These widths and the tree's 150 + 300 repeat the constants in frmATC.cpp, so a change there
    // has to be made here too.
    EXPECT_EQ(gridHeader.sectionSize(0) + gridHeader.sectionSize(1), 80 + 340);
    ShowTreePage();
    EXPECT_GE(Tree()->GetGrid().viewport()->width(), 150 + 300) << "the tree's code and description columns";
}

TEST_P(AtcDialogTest, FacadeErrorsPassToTheCaller)
{
    // Without a unit the user is refused by the facade, and the error must leave FormShow instead
    // of being swallowed by the dialog.
    SqlQuery(Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user")).Bind(QStringLiteral("user"), m_userId).Exec();
    EXPECT_THROW(m_dialog.FormShow(), EOleException);
}

// Runs each TEST_P above once for each value from AllBackends, with the backend in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, AtcDialogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
