/*
 * Works the planner settings page through its controls, found by object name, as a user would. A
 * fake host supplies two views and two modules and owns a real settings item, so the tests can
 * prepare settings before ActivatePage and read them after SavePage. Renaming and deleting are
 * checked against the host's own list of names, because they take effect without saving. The last
 * test puts the page into a dialog to follow where the Enter key goes.
 */
#include "ChildControls.h"
#include "MnemonicLabels.h"
#include "planner_Settings.h"

#include "PlannerSettings.h"
#include "RegItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

class FakeHost : public IPlannerSettingsPageHost {
public:
    TRegItem& SettingsRoot() override { return root; }
    QStringList StoredViewNames() override { return views; }
    bool RenameStoredView(const QString& name, const QString& newName) override
    {
        const qsizetype index = views.indexOf(name);
        // An unknown name is refused, as the interface asks.
        if (index < 0)
            return false;
        views[index] = newName;
        return true;
    }
    bool DeleteStoredView(const QString& name) override { return views.removeOne(name); }
    // Deliberately not in alphabetical order, so that the page's sorting shows; the ids 1 and 6
    // differ from the positions in the combo box.
    QList<std::pair<QString, int>> MyWorkModules() override { return {{"Prescription", 1}, {"Casebook notes", 6}}; }

    TRegItem root{QStringLiteral("miPlanner")};
    QStringList views{QStringLiteral("Reception"), QStringLiteral("Surgery")};
};

class PlannerSettingsPageTest : public ::testing::Test {
protected:
    template <typename Control>
    Control* Find(const char* name)
    {
        return test::Control<Control>(m_page, name);
    }

    // The buttons come in the order they were created, so the index equals the id in the button
    // group.
    QRadioButton* DoubleClickItem(int index) { return Find<QWidget>("radGrpAppDblClk")->findChildren<QRadioButton*>().at(index); }

    // A new accessor on the same item each time, so a check reads what the page stored and not
    // what it still holds.
    TZVPlannerSettings Settings() { return TZVPlannerSettings(&m_host.root); }

    // Declared before the page, which keeps a reference to it; members are destroyed in reverse
    // order, so the host outlives the page.
    FakeHost m_host;
    TZVplannerSettingsFrame m_page{m_host};
};

TEST_F(PlannerSettingsPageTest, WithoutAModuleToSendToTheFourthActionAndTheSentToBoxAreOff)
{
    // The stored true must not show: without a module the box has to be unticked as well as
    // disabled.
    Settings().SetPatArrivedOnSendToModule(true);
    m_page.ActivatePage();
    EXPECT_EQ(Find<QComboBox>("cxComboBox1")->currentIndex(), 0) << "the blank item";
    EXPECT_FALSE(DoubleClickItem(3)->isEnabled());
    auto* sentTo = Find<QCheckBox>("cBoxPatArrWhenSentToOtherModule");
    EXPECT_EQ(sentTo->text(), "  ");
    EXPECT_FALSE(sentTo->isChecked());
    EXPECT_FALSE(sentTo->isEnabled());
}

TEST_F(PlannerSettingsPageTest, ChoosingAModuleEnablesTheFourthActionButKeepsItsCaption)
{
    m_page.ActivatePage();
    auto* modules = Find<QComboBox>("cxComboBox1");
    // The blank entry and the two modules.
    ASSERT_EQ(modules->count(), 3);
    EXPECT_EQ(modules->itemText(1), "Casebook notes") << "sorted";
    // Looked up by module id. After sorting, "Prescription" is at index 2, behind the blank entry
    // and "Casebook notes".
    modules->setCurrentIndex(modules->findData(1));
    EXPECT_TRUE(DoubleClickItem(3)->isEnabled());
    EXPECT_EQ(DoubleClickItem(3)->text(), " ") << "as loaded";
    EXPECT_EQ(Find<QCheckBox>("cBoxPatArrWhenSentToOtherModule")->text(), "Sent to Prescription");

    // Chosen first so that going back to the blank entry has an action to undo.
    DoubleClickItem(3)->setChecked(true);
    modules->setCurrentIndex(0);
    EXPECT_TRUE(DoubleClickItem(0)->isChecked()) << "back to View";
    EXPECT_FALSE(DoubleClickItem(3)->isEnabled());
}

TEST_F(PlannerSettingsPageTest, TheTimeScaleShowsItsStepAndStaysInRange)
{
    Settings().SetOverviewResolution(3);
    m_page.ActivatePage();
    auto* spin = Find<QSpinBox>("cxSpinButton1");
    EXPECT_EQ(Find<QLineEdit>("cxteTimeScale")->text(), "20 min");
    EXPECT_TRUE(spin->findChild<QLineEdit*>()->isHidden()) << "the step shows in words only";
    // The range ends at 5, so 9 is clipped to "60 min", and -1 below to 0, "5 min".
    spin->setValue(9);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(Find<QLineEdit>("cxteTimeScale")->text(), "60 min");
    spin->setValue(-1);
    EXPECT_EQ(Find<QLineEdit>("cxteTimeScale")->text(), "5 min");
}

TEST_F(PlannerSettingsPageTest, EveryMnemonicOfEachSubPageMovesTheFocusToItsField)
{
    for (const char* page : {"TabSheetPlanner", "TabSheetAppearance", "TabSheetViews"})
        EXPECT_EQ(test::MnemonicLabelsWithoutFocus(*Find<QWidget>(page)), QStringList()) << page;
    // The row holds a text field and a spin button; the label has to lead to the text field.
    EXPECT_EQ(test::BuddyOfLabel(m_page, QStringLiteral("Default &timescale:")), Find<QLineEdit>("cxteTimeScale"));
}

TEST_F(PlannerSettingsPageTest, SavingWritesEveryControlsSetting)
{
    // Stored before the page loads, so the fourth action gets the module's name as its caption,
    // unlike a module chosen later.
    Settings().SetMacroModuleID(6);
    m_page.ActivatePage();
    EXPECT_EQ(Find<QComboBox>("cxComboBox1")->currentText(), "Casebook notes");
    EXPECT_TRUE(DoubleClickItem(3)->isEnabled());
    EXPECT_EQ(DoubleClickItem(3)->text(), "Casebook notes");
    DoubleClickItem(2)->setChecked(true);
    Find<QTimeEdit>("cxTimeEdit2")->setTime(QTime(7, 30));
    Find<QSpinBox>("cxSpinButton1")->setValue(1);
    Find<QWidget>("prefCodeDisplay")->findChildren<QRadioButton*>().at(2)->setChecked(true);
    Find<QCheckBox>("cboxShowPatAge")->setChecked(true);
    // The appointment reason is on by default, so switching it off shows that a false is written
    // too.
    Find<QCheckBox>("cboxDoShowWhy")->setChecked(false);
    m_page.SavePage();
    TZVPlannerSettings saved = Settings();
    EXPECT_EQ(saved.GetDoubleClickAction(), 2);
    EXPECT_EQ(saved.GetMacroModuleID(), 6);
    EXPECT_EQ(saved.GetWorkDayStart(), QTime(7, 30));
    EXPECT_EQ(saved.GetOverviewResolution(), 1);
    EXPECT_EQ(saved.GetPatCodeDisplay(), 2);
    EXPECT_TRUE(saved.GetShowPatAge());
    EXPECT_FALSE(saved.GetAppWhy());
}

TEST_F(PlannerSettingsPageTest, DeletingAViewRereadsThePageFromTheSettings)
{
    m_page.ActivatePage();
    // An edit that is never saved; deleting a view has to discard it.
    Find<QTimeEdit>("cxTimeEdit2")->setTime(QTime(6, 0));
    auto* views = Find<QListWidget>("ListView1");
    auto* remove = Find<QPushButton>("btnDelete");
    EXPECT_FALSE(remove->isEnabled());
    // Row 1 is "Surgery". Selecting it is what enables the button, which starts disabled as
    // nothing is selected.
    views->setCurrentRow(1);
    ASSERT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_EQ(m_host.views, QStringList({"Reception"}));
    EXPECT_EQ(Find<QTimeEdit>("cxTimeEdit2")->time(), QTime(8, 0)) << "the stored working day again";
    EXPECT_EQ(views->currentRow(), 0) << "the selection goes to the last item";
    // Works without a new selection because the page selected the remaining row itself.
    remove->click();
    EXPECT_TRUE(m_host.views.isEmpty());
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(PlannerSettingsPageTest, ARenamedViewIsRenamedAndAnEmptyNameRefused)
{
    m_page.ActivatePage();
    auto* views = Find<QListWidget>("ListView1");
    // Setting the text raises itemChanged, the same signal a finished edit in the list gives.
    views->item(0)->setText(QStringLiteral("Front desk"));
    EXPECT_EQ(m_host.views, QStringList({"Front desk", "Surgery"}));
    // Found by text because a rename can move rows in a sorted list. Two spaces trim to an empty
    // name, so the host keeps "Surgery" and the item gets its text back.
    views->findItems(QStringLiteral("Surgery"), Qt::MatchExactly).first()->setText(QStringLiteral("  "));
    EXPECT_EQ(m_host.views, QStringList({"Front desk", "Surgery"}));
    EXPECT_FALSE(views->findItems(QStringLiteral("Surgery"), Qt::MatchExactly).isEmpty());
}

// Enter in the views list neither closes the settings dialog nor is lost while a name is edited.
TEST_F(PlannerSettingsPageTest, EnterInTheViewsListStaysInTheList)
{
    QDialog dialog;
    m_page.setParent(&dialog);
    // The page is a member of the fixture, and a dialog deletes its children. Declared after the
    // dialog, the guard runs first and takes the page out in time.
    const auto release = qScopeGuard([this] { m_page.setParent(nullptr); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    int accepted = 0;
    QObject::connect(buttons, &QDialogButtonBox::accepted, [&] { ++accepted; });
    // With a default button, an Enter that gets past the list would accept the dialog and raise
    // the count.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_page.ActivatePage();
    dialog.show();
    auto* views = Find<QListWidget>("ListView1");
    views->setFocus();
    views->setCurrentRow(0);

    // No editor is open yet, so the key goes to the list and its event filter.
    QTest::keyClick(views, Qt::Key_Return);
    EXPECT_EQ(accepted, 0);

    QTest::keyClick(views, Qt::Key_F2);
    auto* editor = views->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "F2 edits the name";
    editor->setText(QStringLiteral("Front desk"));
    // Now the key goes to the editor, which the filter does not watch, so the new name is
    // committed and reaches the host.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is committed by a queued call
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(m_host.views.contains(QStringLiteral("Front desk")));
}

} // namespace
} // namespace qor
