/*
 * Drives the printout list, the properties dialog and the administration dialog through their real
 * child widgets, with a fake facade and recording callbacks in place of the server, the report run
 * and the properties prompt. The administration tests share one path: the fixture seeds the
 * facade, Open builds and shows the dialog, Select and Click act on it, and the checks read the
 * rows, the recorded calls and the stored fields. Answers to message boxes and to the prompt have
 * to be set before the click that asks for them, because the checks right after a click expect the
 * action to be finished.
 */
#include "ChildControls.h"
#include "DateUtils.h"
#include "FakeReportFacade.h"
#include "ScriptedDialogs.h"
#include "ZVRepoPropDlg.h"
#include "ZVReportAdminDialog.h"
#include "ZVReportDialog.h"

#include "QtPrinters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The printout list.

class ReportDialogTest : public testing::Test {
protected:
    // The ids differ from the row numbers, so a callback that was given a row instead of an id
    // would show up: row 1 has to print "12 List".
    void SetUp() override
    {
        dialog.AddReport(11, QStringLiteral("Card"));
        dialog.AddReport(12, QStringLiteral("List"));
        dialog.SetPrintCallback([this](int id, const QString& name) { printed << QStringLiteral("%1 %2").arg(id).arg(name); });
    }

    TZVReportDialog dialog;
    // Gets one "id name" entry per call of the print callback, so an empty list means that nothing
    // was printed.
    QStringList printed;
};

TEST_F(ReportDialogTest, ShowsTheFirstPrintoutSelectedAndPrintsTheChosenOne)
{
    dialog.show();
    auto* list = Control<QListWidget>(dialog, "lbReportList");
    EXPECT_EQ(dialog.windowTitle(), "Print");
    EXPECT_EQ(list->currentRow(), 0);
    list->setCurrentRow(1);
    Control<QPushButton>(dialog, "btnPrint")->click();
    EXPECT_EQ(printed, QStringList{"12 List"});
    EXPECT_EQ(dialog.result(), mrOk);
}

// The key goes to the list, not to the Print button. Row 0 is current after show, hence "11 Card",
// and the hidden dialog shows that the key also ended it.
TEST_F(ReportDialogTest, EnterInTheListPrints)
{
    dialog.show();
    QTest::keyClick(Control<QListWidget>(dialog, "lbReportList"), Qt::Key_Return);
    EXPECT_EQ(printed, QStringList{"11 Card"});
    EXPECT_FALSE(dialog.isVisible());
}

// The dialog is shown again in between because the click on Design has already ended it. The
// different results let a caller tell Design from Close.
TEST_F(ReportDialogTest, DesignAndCloseGiveTheirResultsWithoutPrinting)
{
    dialog.SetDesignVisible(true);
    dialog.show();
    Control<QPushButton>(dialog, "btnDesign")->click();
    EXPECT_EQ(dialog.result(), mrYes);
    dialog.show();
    Control<QPushButton>(dialog, "btnClose")->click();
    EXPECT_EQ(dialog.result(), mrCancel);
    EXPECT_TRUE(printed.isEmpty());
}

// A child of a hidden window never counts as visible, so without show the check would pass
// whatever SetDesignVisible did.
TEST_F(ReportDialogTest, DesignIsHiddenUnlessAllowed)
{
    dialog.SetDesignVisible(false);
    dialog.show();
    EXPECT_FALSE(Control<QPushButton>(dialog, "btnDesign")->isVisible());
}

// No name is ever set here and OK still ends with Accepted, so the dialog itself does not insist
// on one.
TEST(RepoPropDlgTest, StartsInactiveAndAcceptsAnEmptyName)
{
    TZVRepoPropDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Printouts");
    EXPECT_FALSE(dialog.ActiveBox()->isChecked());
    Control<QPushButton>(dialog, "btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The administration.

struct RunCall {
    int id;
    QString caption;
    bool hideDesign;
    // True when the dialog passed a stream to receive a layout, as it does for Design but not for
    // Print.
    bool withStream;
};

class AdminDialogTest : public testing::Test {
protected:
    // "Standard" is added before "Big", so the expected order Big, Standard proves sorting by
    // name. The definition of "Other" has to stay out of the list of Warning_Card1.
    void SetUp() override
    {
        facade.AddDefinition(QStringLiteral("Warning_Card1"), QStringLiteral("Standard"), true, "<old/>");
        facade.AddDefinition(QStringLiteral("Warning_Card1"), QStringLiteral("Big"), false, "<big/>");
        facade.AddDefinition(QStringLiteral("Other"), QStringLiteral("Foreign"), true);
        facade.AddForm(QStringLiteral("Referral"), true, "<form/>");
    }

    // Replaces any dialog opened before. The callbacks read the fixture's fields when they are
    // called, so a test may still set answer or designed after Open.
    TZVReportAdminDialog& Open(TZVReportAdminDialog::Mode mode, const QString& reportName = QStringLiteral("Warning_Card1"))
    {
        dialog = std::make_unique<TZVReportAdminDialog>(facade.Session());
        dialog->SetMode(mode);
        dialog->SetRunCallback([this](int id, const QString& caption, bool hideDesign, QByteArray* stream) {
            runs.push_back({id, caption, hideDesign, stream != nullptr});
            // Print passes null here, so the layout may be written only when there is a stream to
            // take it.
            if (stream)
                *stream = designed;
            return true;
        });
        dialog->SetPropertiesEditor([this](QString& name, bool& active) {
            // Recorded before the answer is written over name and active, so asked holds what the
            // dialog offered, not what it gets back.
            asked.push_back({name, active});
            if (!answer)
                return false;
            name = answer->first;
            active = answer->second;
            return true;
        });
        dialog->SetReportName(reportName);
        dialog->show();
        return *dialog;
    }

    // Gives "name|state" for each row in display order, so an inactive one ends in a bare bar, as
    // in "Big|".
    QStringList Rows() const
    {
        QStringList rows;
        const QTreeWidget* list = dialog->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
        return rows;
    }
    QString Focused() const { return dialog->List()->currentItem() ? dialog->List()->currentItem()->text(0) : QString(); }
    void Click(const char* button) { Control<QPushButton>(*dialog, button)->click(); }
    // The index counts the rows on display, sorted by name: with the seeded definitions 0 is Big
    // and 1 is Standard.
    void Select(int index) { dialog->List()->setCurrentItem(dialog->List()->topLevelItem(index)); }

    // Locate moves the cursor of the data set and the Template read depends on that position.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QByteArray StoredLayout(const QString& name)
    {
        EXPECT_TRUE(facade.Definitions(QStringLiteral("Warning_Card1")).Locate(QStringLiteral("Name"), name))
            << name.toStdString();
        return facade.Definitions(QStringLiteral("Warning_Card1")).FieldByName(QStringLiteral("Template")).AsBytes();
    }

    test::FakeReportFacade facade;
    test::ScriptedDialogs dialogs;
    // Declared after facade, so it is destroyed first, while the facade it was built on still
    // exists.
    std::unique_ptr<TZVReportAdminDialog> dialog;
    std::vector<RunCall> runs;
    std::vector<std::pair<QString, bool>> asked;
    // While this is empty the properties prompt counts as cancelled.
    std::optional<std::pair<QString, bool>> answer;
    // Differs from each seeded layout, so finding it in the store proves that it came from the run
    // callback.
    QByteArray designed = "<designed/>";
};

using Mode = TZVReportAdminDialog::Mode;

TEST_F(AdminDialogTest, ListsTheItemsPrintoutsByNameWithStateAndDate)
{
    Open(Mode::Printouts);
    EXPECT_EQ(dialog->windowTitle(), "Edit printouts");
    EXPECT_EQ(Rows(), (QStringList{"Big|", "Standard|Active"}));
    EXPECT_EQ(dialog->List()->topLevelItem(0)->text(2), DateToShortStr(QDate(2024, 3, 5)));
    EXPECT_EQ(Focused(), "Big");
}

TEST_F(AdminDialogTest, FormsModeListsTheDocumentForms)
{
    Open(Mode::Forms, QString());
    EXPECT_EQ(dialog->windowTitle(), "Forms design");
    EXPECT_EQ(Rows(), QStringList{"Referral|Active"});
}

TEST_F(AdminDialogTest, HideInactiveHidesAndShowsAgain)
{
    Open(Mode::Printouts);
    auto* hide = Control<QCheckBox>(*dialog, "cbxHideInactive");
    hide->click();
    EXPECT_EQ(Rows(), QStringList{"Standard|Active"});
    hide->click();
    EXPECT_EQ(Rows(), (QStringList{"Big|", "Standard|Active"}));
}

// The five disabled buttons work on a focused row, and here there is none; New needs no row.
TEST_F(AdminDialogTest, AnEmptyListLeavesOnlyNew)
{
    Open(Mode::Printouts, QStringLiteral("Empty_Item"));
    for (const char* name : {"btnDesign", "btnChange", "btnPrint", "btnNewFrom", "btnDelete"})
        EXPECT_FALSE(Control<QPushButton>(*dialog, name)->isEnabled()) << name;
    EXPECT_TRUE(Control<QPushButton>(*dialog, "btnNew")->isEnabled());
}

// Row 1 is Standard, stored with "<old/>". The run leaves "<designed/>" in its stream, and Yes to
// the save question puts those bytes into Template. The focus has to stay on Standard instead of
// falling back to the first row.
TEST_F(AdminDialogTest, DesignSavesTheDesignedLayoutOnYes)
{
    Open(Mode::Printouts);
    Select(1);
    dialogs.AnswerMessage(mrYes);
    Click("btnDesign");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].caption, "Standard");
    EXPECT_FALSE(runs[0].hideDesign);
    EXPECT_TRUE(runs[0].withStream);
    EXPECT_EQ(dialogs.Calls().front().text, "Do you want to save changes?");
    EXPECT_EQ(StoredLayout(QStringLiteral("Standard")), "<designed/>");
    EXPECT_EQ(Focused(), "Standard");
}

// The run still fills its stream; the No keeps it from the store. The empty saves list shows that
// no save was even tried.
TEST_F(AdminDialogTest, DesignAnsweredNoKeepsTheStoredLayout)
{
    Open(Mode::Printouts);
    Select(1);
    dialogs.AnswerMessage(mrNo);
    Click("btnDesign");
    EXPECT_EQ(StoredLayout(QStringLiteral("Standard")), "<old/>");
    EXPECT_TRUE(facade.saves.isEmpty());
}

// A form is found by FormName and keeps its layout in Form, where a printout uses Name and
// Template.
TEST_F(AdminDialogTest, DesignOfAFormWritesTheFormBlob)
{
    Open(Mode::Forms, QString());
    dialogs.AnswerMessage(mrYes);
    Click("btnDesign");
    ASSERT_TRUE(facade.Forms().Locate(QStringLiteral("FormName"), QStringLiteral("Referral")));
    EXPECT_EQ(facade.Forms().FieldByName(QStringLiteral("Form")).AsBytes(), "<designed/>");
    EXPECT_EQ(facade.saves, QStringList{"forms"});
}

// Big has the focus on opening, so the prompt is offered "Big" and false. The outer spaces of "
// Huge " are cut, and the focus follows the renamed row.
TEST_F(AdminDialogTest, EditRenamesAndActivates)
{
    Open(Mode::Printouts);
    answer = {QStringLiteral("  Huge "), true};
    Click("btnChange");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<QString, bool>{"Big", false}));
    EXPECT_EQ(Rows(), (QStringList{"Huge|Active", "Standard|Active"}));
    EXPECT_EQ(Focused(), "Huge");
}

// The empty name sorts before "Big", so the renamed Standard moves from row 1 to row 0.
TEST_F(AdminDialogTest, EditAcceptsAnEmptyName)
{
    Open(Mode::Printouts);
    Select(1);
    answer = {QString(), true};
    Click("btnChange");
    EXPECT_EQ(Rows(), (QStringList{"|Active", "Big|"}));
}

TEST_F(AdminDialogTest, NewOnAnEmptyListCreatesTheFirstDefinition)
{
    Open(Mode::Printouts, QStringLiteral("Empty_Item"));
    answer = {QStringLiteral("First"), true};
    dialogs.AnswerMessage(mrYes);
    Click("btnNew");
    ASSERT_EQ(runs.size(), 1u);
    // There is no stored definition to start from, so the run gets id 0; a copy gets the id of its
    // source instead.
    EXPECT_EQ(runs[0].id, 0);
    EXPECT_EQ(runs[0].caption, "First");
    EXPECT_EQ(asked[0], (std::pair<QString, bool>{QString(), false}));
    EXPECT_EQ(Rows(), QStringList{"First|Active"});
    EXPECT_EQ(Focused(), "First");
    DataSet& stored = facade.Definitions(QStringLiteral("Empty_Item"));
    ASSERT_TRUE(stored.Locate(QStringLiteral("Name"), QStringLiteral("First")));
    EXPECT_EQ(stored.FieldByName(QStringLiteral("Template")).AsBytes(), "<designed/>");
}

TEST_F(AdminDialogTest, NewCopyStartsFromTheFocusedLayout)
{
    Open(Mode::Printouts);
    Select(1);
    // Read before the click, since the copy adds a row to the list.
    const int sourceId = dialog->List()->topLevelItem(1)->data(0, Qt::UserRole).toInt();
    answer = {QStringLiteral("Standard 2"), false};
    dialogs.AnswerMessage(mrYes);
    Click("btnNewFrom");
    EXPECT_EQ(asked[0], (std::pair<QString, bool>{"Standard", true}));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].id, sourceId);
    EXPECT_EQ(Rows(), (QStringList{"Big|", "Standard|Active", "Standard 2|"}));
}

// With no answer set the prompt returns false, and New has to stop before the run callback.
TEST_F(AdminDialogTest, CancelledPropertiesCreateNothing)
{
    Open(Mode::Printouts);
    Select(1);
    Click("btnNew");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Focused(), "Standard");
}

TEST_F(AdminDialogTest, DeleteOnYesRemovesAndSelectsTheFirst)
{
    Open(Mode::Printouts);
    Select(1);
    dialogs.AnswerMessage(mrYes);
    Click("btnDelete");
    EXPECT_EQ(dialogs.Calls().front().text, "Do you want to delete selected printout?");
    EXPECT_EQ(Rows(), QStringList{"Big|"});
    EXPECT_EQ(Focused(), "Big");
}

TEST_F(AdminDialogTest, DeleteOnNoKeepsIt)
{
    Open(Mode::Printouts);
    dialogs.AnswerMessage(mrNo);
    Click("btnDelete");
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_TRUE(facade.saves.isEmpty());
}

// One click raises two messages, first the question and then the error, so both answers are queued
// in that order beforehand.
TEST_F(AdminDialogTest, AFormTheServerKeepsIsReported)
{
    facade.refuseFormSaves = true;
    Open(Mode::Forms, QString());
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    Click("btnDelete");
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[1].text, "Cannot delete form");
    EXPECT_EQ(dialogs.Calls()[1].type, MsgDlgType::mtError);
}

// Print shares the callback with Design, but hides the design option and passes no stream, so no
// layout can come back to be saved.
TEST_F(AdminDialogTest, PrintRunsWithoutDesignAndStream)
{
    Open(Mode::Printouts);
    Select(1);
    Click("btnPrint");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].caption, "Standard");
    EXPECT_TRUE(runs[0].hideDesign);
    EXPECT_FALSE(runs[0].withStream);
}

} // namespace
} // namespace qor
