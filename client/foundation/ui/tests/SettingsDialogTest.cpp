/*
 * Drives the settings dialog with fake pages and checks which calls reach them, then checks the
 * form that darkens a main window. SetUp adds a general page and a planner page, whose calls are
 * counted in logs held by the test. Execute() blocks, so a button click is scheduled before it
 * starts; other tests choose pages through SelectStartPage or the tree. The dimmer tests depend on
 * an active main window, which their own fixture sets up.
 */
#include "DimmerForm.h"
#include "SettingsDialog.h"
#include "SettingsPage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct PageLog {
    int activations = 0;
    int saves = 0;
    int cancels = 0;
    // -1 stands for "no sub-page selected yet", as 0 is a valid index.
    int selectedSubPage = -1;
};

// The log is held by reference and touched only when the page is selected, activated, saved or
// cancelled. Destroying the page leaves it alone, so a log may be destroyed before the dialog that
// owns the page, as happens in this fixture.
class FakePage : public QWidget, public ISettingsPage {
public:
    // Without a page caption the page is listed under its first sub-page's caption.
    FakePage(TModuleID module, QStringList captions, PageLog& log, QString pageCaption = {})
        : m_module(module), m_captions(std::move(captions)), m_log(log), m_pageCaption(std::move(pageCaption))
    {
    }

    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return m_module; }
    int SubPageCount() const override { return int(m_captions.size()); }
    QString GetPageCaption(int index) const override { return m_captions.at(index); }
    QString PageCaption() const override { return m_pageCaption.isEmpty() ? ISettingsPage::PageCaption() : m_pageCaption; }
    void SelectSubPage(int index) override { m_log.selectedSubPage = index; }
    void ActivatePage() override { ++m_log.activations; }
    void SavePage() override { ++m_log.saves; }
    void CancelPage() override { ++m_log.cancels; }

private:
    TModuleID m_module;
    QStringList m_captions;
    PageLog& m_log;
    QString m_pageCaption;
};

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        general = new FakePage(TModuleID::miNone, {QStringLiteral("General")}, generalLog);
        planner = new FakePage(TModuleID::miPlanner, {QStringLiteral("Planner"), QStringLiteral("Views")}, plannerLog);
        dialog.AddPage(general);
        dialog.AddPage(planner);
    }

    void ClickLater(QDialogButtonBox::StandardButton which)
    {
        // The click has to be queued before Execute(), which returns only once a button ends the
        // dialog; the timer fires inside the dialog's own loop.
        QTimer::singleShot(0, &dialog, [this, which] { dialog.findChild<QDialogButtonBox*>()->button(which)->click(); });
    }

    TfrmSettings dialog;
    PageLog generalLog;
    PageLog plannerLog;
    FakePage* general = nullptr;
    FakePage* planner = nullptr;
};

TEST_F(SettingsDialogTest, OkSavesEveryPage)
{
    ClickLater(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.Execute(), mrOk);
    EXPECT_EQ(generalLog.saves, 1);
    EXPECT_EQ(plannerLog.saves, 1);
    // OK and Cancel exclude each other: a saved page must not be told to cancel as well.
    EXPECT_EQ(generalLog.cancels + plannerLog.cancels, 0);
}

TEST_F(SettingsDialogTest, CancelSavesNothing)
{
    ClickLater(QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.Execute(), mrCancel);
    EXPECT_EQ(generalLog.saves + plannerLog.saves, 0);
    EXPECT_EQ(generalLog.cancels, 1);
    EXPECT_EQ(plannerLog.cancels, 1);
}

TEST_F(SettingsDialogTest, StartModuleChoosesTheFirstPageShown)
{
    dialog.SelectStartPage(TModuleID::miNone);
    EXPECT_EQ(dialog.CurrentPage(), general);
    EXPECT_EQ(generalLog.activations, 1);

    dialog.SelectStartPage(TModuleID::miPlanner);
    EXPECT_EQ(dialog.CurrentPage(), planner);
    // Starting on a page also selects its first sub-page, here "Planner" and not "Views".
    EXPECT_EQ(plannerLog.selectedSubPage, 0);
    EXPECT_EQ(plannerLog.activations, 1);

    // No page was added for this module, so the choice falls back to the general page.
    dialog.SelectStartPage(TModuleID::miLab);
    EXPECT_EQ(dialog.CurrentPage(), general);
}

// The captions below an entry, each followed by its own entries in brackets.
QString Outline(const QTreeWidgetItem& item)
{
    QStringList children;
    for (int index = 0; index < item.childCount(); ++index) {
        const QTreeWidgetItem& child = *item.child(index);
        // An entry without children gives its bare caption; Planner with the child Views gives
        // "Planner(Views)".
        children << child.text(0) + (child.childCount() ? u'(' + Outline(child) + u')' : QString());
    }
    return children.join(u", ");
}

TEST_F(SettingsDialogTest, EachPageIsListedOnceUnderItsCaptionWithItsFurtherSubPagesBelow)
{
    PageLog danishLog;
    PageLog internationalLog;
    // The page caption and the first sub-page's caption differ here, which shows that the entry
    // takes the page caption: "Prescribe" is missing from the outline, and only "Graph" stands
    // below.
    auto* danish = new FakePage(TModuleID::miPrescriptionDk, {QStringLiteral("Prescribe"), QStringLiteral("Graph")}, danishLog,
                                QStringLiteral("Prescription (DK)"));
    dialog.AddPage(danish);
    dialog.AddPage(new FakePage(TModuleID::miPresc, {QStringLiteral("Prescription"), QStringLiteral("Graph")}, internationalLog,
                                QStringLiteral("Prescription")));
    auto* tree = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Outline(*tree->invisibleRootItem()),
              QStringLiteral("General(General), Module specific(Planner(Views), Prescription (DK)(Graph), "
                             "Prescription(Graph))"));

    // The search must be recursive because the page entries lie below the "Module specific" entry,
    // not at the top level.
    QTreeWidgetItem* danishEntry =
        tree->findItems(QStringLiteral("Prescription (DK)"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(danishEntry, nullptr);
    // The page's own entry stands for sub-page 0, so its first child is sub-page 1.
    tree->setCurrentItem(danishEntry->child(0));
    EXPECT_EQ(dialog.CurrentPage(), danish);
    EXPECT_EQ(danishLog.selectedSubPage, 1) << "the entry below the page shows its second sub-page";
    tree->setCurrentItem(danishEntry);
    EXPECT_EQ(danishLog.selectedSubPage, 0);
    // Both prescription pages have a "Graph" entry; selecting the Danish one must not reach the
    // other page.
    EXPECT_EQ(internationalLog.activations, 0);
}

TEST_F(SettingsDialogTest, AWidePageLeavesTheListRoomForItsCaptions)
{
    // A page this wide competes with the list for the dialog's width.
    general->setMinimumWidth(2000);
    auto* tree = dialog.findChild<QTreeWidget*>();
    tree->expandAll();

    dialog.show();
    // The layout must have run before the item positions below mean anything.
    QApplication::processEvents();

    // The deepest entry has the largest indentation: Module specific, then Planner, then Views.
    const QTreeWidgetItem* views = tree->topLevelItem(1)->child(0)->child(0);
    ASSERT_EQ(views->text(0), QStringLiteral("Views"));
    // The left edge already contains the indentation, so adding the text width gives the right end
    // of the caption, which has to lie within the visible part of the list.
    EXPECT_LE(tree->visualItemRect(views).left() + tree->fontMetrics().horizontalAdvance(views->text(0)),
              tree->viewport()->width());
}

TEST_F(SettingsDialogTest, OwnsItsPages)
{
    // QPointer turns null when its widget is deleted, so it shows whether the dialog took the page
    // with it at the end of the inner scope.
    QPointer<QWidget> page;
    {
        TfrmSettings owner;
        PageLog log;
        auto* own = new FakePage(TModuleID::miLab, {QStringLiteral("Lab")}, log);
        page = own;
        owner.AddPage(own);
        EXPECT_EQ(owner.PageCount(), 1);
    }
    EXPECT_TRUE(page.isNull());
}

class DimmerFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(40, 50, 300, 200);
        mainWindow.show();
        QApplication::setActiveWindow(&mainWindow);
    }

    // The window is declared before the dimmer so that the dimmer is destroyed first and leaves
    // its parent. In the reverse order the window would delete its child, which is a member and
    // not a heap object.
    QWidget mainWindow;
    TDimmerForm dimmer;
};

TEST_F(DimmerFormTest, StartsWithAlpha100AndHidden)
{
    EXPECT_EQ(dimmer.AlphaBlendValue(), 100);
    EXPECT_FALSE(dimmer.isVisible());
}

// A child of the window it dims, not a window of its own: without a window manager a top-level
// dimmer could be stacked above the very dialog it is shown for.
TEST_F(DimmerFormTest, CoversTheActiveMainWindowAsItsChildAndFollowsItsSize)
{
    mainWindow.setStyleSheet(QStringLiteral("background: white"));
    ASSERT_TRUE(mainWindow.isActiveWindow());
    EXPECT_TRUE(dimmer.ShowOver(&mainWindow));
    EXPECT_TRUE(dimmer.isVisible());
    EXPECT_FALSE(dimmer.isWindow());
    EXPECT_EQ(dimmer.parentWidget(), &mainWindow);
    EXPECT_FALSE(QApplication::topLevelWidgets().contains(&dimmer));
    // A child's geometry is relative to its parent, so it starts at 0,0 and not at the window's
    // screen position 40,50.
    EXPECT_EQ(dimmer.geometry(), mainWindow.rect());

    // The grab includes child widgets. The bare window is white with lightness 255, so a result
    // from 81 to 174 passes as dimmed but still see-through.
    const QColor dimmed = mainWindow.grab().toImage().pixelColor(10, 10);
    EXPECT_LT(dimmed.lightness(), 255 - 80) << "the window is shown darker";
    EXPECT_GT(dimmed.lightness(), 80) << "the window still shows through";

    mainWindow.resize(420, 260);
    EXPECT_EQ(dimmer.geometry(), QRect(0, 0, 420, 260));
}

TEST_F(DimmerFormTest, StaysHiddenWithAlphaZeroOrAnInactiveMainWindow)
{
    dimmer.SetAlphaBlendValue(0);
    EXPECT_FALSE(dimmer.ShowOver(&mainWindow));
    EXPECT_FALSE(dimmer.isVisible());

    // 300 is limited to 255. The alpha is now above zero, so the refusal below can only come from
    // the window, which was never activated.
    dimmer.SetAlphaBlendValue(300);
    EXPECT_EQ(dimmer.AlphaBlendValue(), 255);
    QWidget other;
    EXPECT_FALSE(dimmer.ShowOver(&other));
    EXPECT_FALSE(dimmer.isVisible());
}

} // namespace
} // namespace qor
