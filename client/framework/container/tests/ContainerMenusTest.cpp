#include "ContainerFixture.h"
#include "ModuleMenuMerge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qor::test {
namespace {

// A bar with "New" and "Overviews" marked by their group indexes, and a casebook container whose
// lab module has a new and an overview item, and a menu of its own outside both groups.
class ContainerMenusTest : public ContainerTest {
protected:
    ContainerMenusTest()
    {
        m_new = AddGroupMenu("&New", kMenuGroupCreate);
        m_overviews = AddGroupMenu("&Overviews", kMenuGroupView);
        TZVdaModule& lab = ModuleOf(m_casebook, TModuleID::miLab);
        m_labNew = lab.MenuCreate().addAction(QStringLiteral("Lab order"));
        m_labOverview = lab.MenuVisa().addAction(QStringLiteral("Lab orders"));
        m_labTools = lab.MainMenu().addMenu(QStringLiteral("Lab tools"));
        m_labTools->addAction(QStringLiteral("Calibrate"));
        m_casebook.SetMainMenuBar(&m_bar);
    }

    QMenu* AddGroupMenu(const char* title, int group)
    {
        QMenu* menu = m_bar.addMenu(QString::fromLatin1(title));
        menu->menuAction()->setProperty(kMenuGroupIndexProperty, group);
        return menu;
    }

    QMenuBar m_bar;
    QMenu* m_new;
    QMenu* m_overviews;
    TZVFramesetContainer m_casebook{nullptr, ContainerType::ctCasebook, m_registry};
    QAction* m_labNew;
    QAction* m_labOverview;
    QMenu* m_labTools;
};

TEST_F(ContainerMenusTest, AShownContainerMergesItsModulesItemsIntoTheBarsMenusOfTheirGroup)
{
    EXPECT_TRUE(m_new->actions().isEmpty()) << "nothing while hidden";

    m_casebook.show();

    EXPECT_EQ(m_new->actions(), QList<QAction*>{m_labNew});
    EXPECT_EQ(m_overviews->actions(), QList<QAction*>{m_labOverview});
    EXPECT_EQ(m_bar.actions().size(), 3);
    EXPECT_EQ(m_bar.actions().value(2), m_labTools->menuAction()) << "a menu outside both groups joins the bar";
    EXPECT_EQ(MergedModuleOf(*m_labNew), TModuleID::miLab);
    EXPECT_EQ(MergedModuleOf(*m_new->menuAction()), std::nullopt);
    EXPECT_EQ(GroupMenuOf(m_bar, kMenuGroupView), m_overviews);
    EXPECT_EQ(GroupMenuOf(m_bar, 9), nullptr);
}

TEST_F(ContainerMenusTest, HidingTakesTheEntriesOutAndShowingAgainMergesThemOnce)
{
    m_casebook.show();
    m_casebook.hide();
    EXPECT_TRUE(m_new->actions().isEmpty());
    EXPECT_TRUE(m_overviews->actions().isEmpty());
    EXPECT_EQ(m_bar.actions().size(), 2);
    EXPECT_FALSE(m_labNew->associatedObjects().contains(m_new));

    m_casebook.show();
    m_casebook.show();
    EXPECT_EQ(m_new->actions(), QList<QAction*>{m_labNew});
    EXPECT_EQ(m_bar.actions().size(), 3);
}

TEST_F(ContainerMenusTest, AModulesChangedMenuIsMergedAnew)
{
    m_casebook.show();
    TZVdaModule& lab = ModuleOf(m_casebook, TModuleID::miLab);
    QAction* result = lab.MenuCreate().addAction(QStringLiteral("Lab result"));
    lab.MenuCreate().removeAction(m_labNew);

    lab.NotifyMenuChanged();

    EXPECT_EQ(m_new->actions(), QList<QAction*>{result});
}

TEST_F(ContainerMenusTest, OnlyTheModulesOfTheContainersKindMerge)
{
    auto myWork = std::make_unique<TZVFramesetContainer>(nullptr, ContainerType::ctUser, m_registry);
    ModuleOf(*myWork, TModuleID::miTimeSerie).MenuVisa().addAction(QStringLiteral("Time series"));
    myWork->SetMainMenuBar(&m_bar);
    myWork->show();

    QStringList overviews;
    for (const QAction* entry : m_overviews->actions())
        overviews.append(entry->text());
    EXPECT_EQ(overviews, QStringList{QStringLiteral("Time series")}) << "the lab of My work has no items";
    EXPECT_NE(myWork->DebugMenu().indexOf(QLatin1String("&Overviews: ")), -1) << myWork->DebugMenu().toStdString();

    myWork.reset();
    EXPECT_TRUE(m_overviews->actions().isEmpty()) << "a freed container leaves nothing behind";
}

} // namespace
} // namespace qor::test
