/*
 * Drives the desktop settings page through its real widgets and checks what a save leaves in the
 * registry tree. Each test stores desktops where it needs them, activates the page so that it
 * loads them, edits through lists, grids and buttons, and calls SavePage. The result is then read
 * back through a new TDesktopPanel over the same tree, so the checks see what was stored and not
 * what the page still holds. Activation has to come after the storing and before the edits.
 */
#include "DesktopFixture.h"
#include "DesktopPanel.h"
#include "DesktopSettingsPage.h"
#include "RegItem.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class DesktopSettingsPageTest : public ::testing::Test {
protected:
    // Looks the widget up by object name and type among the page's descendants, so the object
    // names set in the page are part of what these tests depend on. A wrong name or type gives
    // null and is reported with the name.
    template <typename Widget>
    Widget& Child(const char* name)
    {
        auto* widget = m_page.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    QListWidget& List() { return Child<QListWidget>("lstDesktops"); }
    QPushButton& Add() { return Child<QPushButton>("btnAddDesktop"); }
    QPushButton& Delete() { return Child<QPushButton>("btnDeleteDesktop"); }
    // A click on a disabled button does nothing in Qt, so a name the page refuses would leave the
    // list as it was.
    void AddNamed(const QString& name)
    {
        Child<QLineEdit>("edtDesktopName").setText(name);
        Add().click();
    }

    // Declared before the page, which is given its address: members are built in this order and
    // destroyed in reverse, so the tree outlives the page.
    TRegItem m_tree;
    // The two action names become the rows of the short-cut grid in this order: row 0 is
    // act03Refresh, row 1 is act00Help.
    TfrmDesktopSettings m_page{&m_tree, {QStringLiteral("act03Refresh"), QStringLiteral("act00Help")}};
};

// A new desktop copies the active one, the standard desktop staying beside it; a name already
// listed or empty cannot be added; the only desktop cannot be deleted.
TEST_F(DesktopSettingsPageTest, ANewDesktopIsACopyOfTheActiveOne)
{
    m_page.ActivatePage();
    EXPECT_EQ(List().count(), 1);
    EXPECT_FALSE(Delete().isEnabled());
    // Empty, blanks alone and a name already listed: three ways for a name to be unusable.
    for (const QString& name : {QString(), QStringLiteral("  "), TDesktopPanel::kStandardDesktop}) {
        Child<QLineEdit>("edtDesktopName").setText(name);
        EXPECT_FALSE(Add().isEnabled()) << name.toStdString();
    }
    AddNamed(QStringLiteral("Ward"));
    EXPECT_EQ(List().count(), 2);
    EXPECT_EQ(m_tree.Find(FramesetSettingsPath()), nullptr) << "nothing before saving";

    m_page.SavePage();
    EXPECT_TRUE(m_page.Modified());
    TDesktopPanel panel(&m_tree);
    EXPECT_EQ(panel.DesktopNames(), (QStringList{"Standard", "Ward"}));
    // Adding a desktop does not choose it; the one active before stays active after the save.
    EXPECT_EQ(panel.ActiveDesktop(), "Standard");
    // The tool bars built below are those of the active desktop, so the switch has to succeed
    // first.
    ASSERT_TRUE(panel.SetActiveDesktop(QStringLiteral("Ward")));
    TToolbarArea host;
    panel.BuildToolbars(host, TZVShortCutList());
    EXPECT_EQ(host.Toolbars().size(), 3) << "the standard desktop's tool bars";
}

// Deleting one of several and choosing another; an unchanged page writes nothing.
TEST_F(DesktopSettingsPageTest, DeletingAndChoosingTakeEffectOnSave)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Reception"));
    StoreDesktop(&m_tree, 1, QStringLiteral("Ward"));
    m_page.ActivatePage();
    EXPECT_EQ(List().currentItem()->text(), "Reception");
    // Deletes the current row, Reception, so Ward moves up to row 0 and is the one chosen next.
    Delete().click();
    EXPECT_FALSE(Delete().isEnabled()) << "one is left";
    List().setCurrentRow(0);

    m_page.SavePage();
    EXPECT_TRUE(m_page.Modified());
    TDesktopPanel panel(&m_tree);
    EXPECT_EQ(panel.DesktopNames(), QStringList{"Ward"});
    EXPECT_EQ(panel.ActiveDesktop(), "Ward");

    // A second page over the tree just saved, with no edits between loading and saving, shows that
    // the save compares with what was loaded.
    TfrmDesktopSettings unchanged(&m_tree, {QStringLiteral("act00Help")});
    unchanged.ActivatePage();
    unchanged.SavePage();
    EXPECT_FALSE(unchanged.Modified());
}

// The chosen desktop's short cuts: a key text is stored on save, one that names no keys refused,
// an emptied one dropped; another desktop keeps its own.
TEST_F(DesktopSettingsPageTest, TheChosenDesktopsShortCutsAreEditedAndStoredOnSave)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Reception"));
    StoreDesktop(&m_tree, 1, QStringLiteral("Ward"));
    StoreShortCut(&m_tree, 0, QStringLiteral("act00Help"), QStringLiteral("F1"));
    StoreShortCut(&m_tree, 1, QStringLiteral("act00Help"), QStringLiteral("F2"));
    m_page.ActivatePage();
    auto& grid = Child<QTableWidget>("grdShortCuts");
    // One row for each action name given to the page, whether or not it has a key: only act00Help
    // has one stored here, yet there are two rows.
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), "act03Refresh");
    EXPECT_EQ(grid.item(1, 1)->text(), "F1");

    grid.item(0, 1)->setText(QStringLiteral("Ctrl+R"));
    // A text that is no key sequence is undone at once, not at the save, and the cell returns to
    // its last accepted text.
    grid.item(1, 1)->setText(QStringLiteral("no such keys"));
    EXPECT_EQ(grid.item(1, 1)->text(), "F1") << "refused";
    grid.item(1, 1)->setText(QString());
    // Changing the desktop refills the grid. The edits made for Reception must outlast that, since
    // they are saved only afterwards.
    List().setCurrentRow(1);
    EXPECT_EQ(grid.item(1, 1)->text(), "F2") << "the other desktop's own";
    m_page.SavePage();

    EXPECT_TRUE(m_page.Modified());
    const TDesktopPanel panel(&m_tree);
    // act03Refresh was added and act00Help emptied, so one entry is left; an emptied key is absent
    // from the map and not stored as an empty text.
    EXPECT_EQ(panel.ShortCutsOf(QStringLiteral("Reception")),
              (QMap<QString, QString>{{QStringLiteral("act03Refresh"), QStringLiteral("Ctrl+R")}}));
    EXPECT_EQ(panel.ShortCutsOf(QStringLiteral("Ward")),
              (QMap<QString, QString>{{QStringLiteral("act00Help"), QStringLiteral("F2")}}));
}

// The chosen desktop's tool bars take new entries (blanks and empty ones dropped) and another
// context on save.
TEST_F(DesktopSettingsPageTest, TheChosenDesktopsToolBarsTakeNewEntriesAndContextsOnSave)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Ward"), {{QStringLiteral("tbWard"), 1, {QStringLiteral("act00Help")}}});
    m_page.ActivatePage();
    auto& grid = Child<QTableWidget>("grdToolbars");
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.item(0, 2)->text(), "act00Help");
    // The context column holds a combo box as a cell widget, so it is fetched with cellWidget and
    // not with item. Its index equals the context tag, which lets the tags be used as indexes.
    auto* context = qobject_cast<QComboBox*>(grid.cellWidget(0, 1));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->currentIndex(), TToolbarArea::kCasebookTag);

    // Split at the semicolons this gives " act03Refresh ", an empty part and " act00Help";
    // trimming and dropping the empty part leaves the two names expected below.
    grid.item(0, 2)->setText(QStringLiteral(" act03Refresh ;; act00Help"));
    context->setCurrentIndex(TToolbarArea::kAlwaysTag);
    m_page.SavePage();

    EXPECT_TRUE(m_page.Modified());
    const QList<TToolbarLayout> expected{
        {QStringLiteral("tbWard"), TToolbarArea::kAlwaysTag, {QStringLiteral("act03Refresh"), QStringLiteral("act00Help")}}};
    EXPECT_TRUE(TDesktopPanel(&m_tree).ToolbarsOf(QStringLiteral("Ward")) == expected);
}

// Tool bars are added under a name the desktop has not got (in any case) and removed when chosen;
// the saved desktop has exactly the tool bars left, the new one with its entries.
TEST_F(DesktopSettingsPageTest, ToolBarsAreAddedAndRemovedOnTheChosenDesktop)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Ward"),
                 {{QStringLiteral("tbWard"), 1, {QStringLiteral("act00Help")}},
                  {QStringLiteral("tbLab"), 0, {QStringLiteral("act03Refresh")}}});
    m_page.ActivatePage();
    auto& grid = Child<QTableWidget>("grdToolbars");
    auto& name = Child<QLineEdit>("edtToolbarName");
    auto& add = Child<QPushButton>("btnAddToolbar");
    auto& remove = Child<QPushButton>("btnRemoveToolbar");
    EXPECT_FALSE(remove.isEnabled()) << "none chosen";
    // TBWARD differs from the stored tbWard in case alone and is refused as a duplicate.
    for (const QString& refused : {QString(), QStringLiteral("  "), QStringLiteral("TBWARD")}) {
        name.setText(refused);
        EXPECT_FALSE(add.isEnabled()) << refused.toStdString();
    }
    // The blanks around the name are trimmed, and the edit is cleared after the click, ready for
    // the next name.
    name.setText(QStringLiteral(" tbCash "));
    add.click();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.item(2, 0)->text(), "tbCash");
    EXPECT_TRUE(name.text().isEmpty());
    grid.item(2, 2)->setText(QStringLiteral("act00Help"));

    // Any cell of a row chooses its tool bar. Removing row 0 moves tbLab to row 0 and tbCash to
    // row 1, which is why the context is set in row 1 below.
    grid.setCurrentCell(0, 2);
    ASSERT_TRUE(remove.isEnabled());
    remove.click();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), "tbLab");
    qobject_cast<QComboBox*>(grid.cellWidget(1, 1))->setCurrentIndex(TToolbarArea::kAlwaysTag);
    // Writes a picture of the page when the variable names a file; without it the step is skipped,
    // and no check depends on it.
    if (const QByteArray path = qgetenv("QOR_DESKTOPS_SCREENSHOT"); !path.isEmpty()) {
        m_page.resize(560, 640);
        m_page.grab().save(QString::fromLocal8Bit(path));
    }
    m_page.SavePage();

    EXPECT_TRUE(m_page.Modified());
    const QList<TToolbarLayout> expected{{QStringLiteral("tbLab"), 0, {QStringLiteral("act03Refresh")}},
                                         {QStringLiteral("tbCash"), TToolbarArea::kAlwaysTag, {QStringLiteral("act00Help")}}};
    EXPECT_TRUE(TDesktopPanel(&m_tree).ToolbarsOf(QStringLiteral("Ward")) == expected);
}

} // namespace
} // namespace qor::test
