#include "DesktopFixture.h"
#include "DesktopPanel.h"
#include "DesktopSettingsPage.h"
#include "RegItem.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class DesktopSettingsPageTest : public ::testing::Test {
protected:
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
    void AddNamed(const QString& name)
    {
        Child<QLineEdit>("edtDesktopName").setText(name);
        Add().click();
    }

    TRegItem m_tree;
    TfrmDesktopSettings m_page{&m_tree};
};

// A new desktop copies the active one, the standard desktop staying beside it; a name already
// listed or empty cannot be added; the only desktop cannot be deleted.
TEST_F(DesktopSettingsPageTest, ANewDesktopIsACopyOfTheActiveOne)
{
    m_page.ActivatePage();
    EXPECT_EQ(List().count(), 1);
    EXPECT_FALSE(Delete().isEnabled());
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
    EXPECT_EQ(panel.ActiveDesktop(), "Standard");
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
    Delete().click();
    EXPECT_FALSE(Delete().isEnabled()) << "one is left";
    List().setCurrentRow(0);

    m_page.SavePage();
    EXPECT_TRUE(m_page.Modified());
    TDesktopPanel panel(&m_tree);
    EXPECT_EQ(panel.DesktopNames(), QStringList{"Ward"});
    EXPECT_EQ(panel.ActiveDesktop(), "Ward");

    TfrmDesktopSettings unchanged(&m_tree);
    unchanged.ActivatePage();
    unchanged.SavePage();
    EXPECT_FALSE(unchanged.Modified());
}

} // namespace
} // namespace qor::test
