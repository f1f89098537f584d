/*
 * Drives the growth settings page over a settings tree that lives in memory. A test writes
 * settings, lets ActivatePage load them, works the page's controls and then looks into the tree
 * after SavePage. While open, the page remembers one checked chart for each kind, but it saves
 * only the one for the kind shown. An item that is missing from the tree has not been written, and
 * several tests rely on that.
 */
#include "ChildControls.h"
#include "GrowthChartSettings.h"
#include "Growth_Data.h"
#include "Growth_Logic.h"
#include "Growth_Settings.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A session's settings tree with the growth page over it.
class GrowthSettingsTest : public ::testing::Test {
protected:
    // Neither the page nor WriteGrowthSetting is handed this tree, yet both work on it, so it has
    // to be in place before either is used.
    GrowthSettingsTest() { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    TRegItem* Item(const QString& key) { return m_frameData.Settings()->Find(GrowthSettingPath(key)); }
    // A setting that was never written gives an invalid QVariant, which keeps it apart from a
    // stored 0 or 99.
    QVariant Stored(const QString& key) { return Item(key) ? Item(key)->Value() : QVariant(); }
    QList<int> Checked() const
    {
        QList<int> checked;
        for (int row = 0; row < m_page.Charts().count(); ++row) {
            if (m_page.Charts().item(row)->checkState() == Qt::Checked)
                checked << row;
        }
        return checked;
    }
    // The row counts within the kind shown at the moment, so the same number means another chart
    // after ShowKind.
    void Check(int row) { m_page.Charts().item(row)->setCheckState(Qt::Checked); }
    void ShowKind(int kind) { m_page.GraphKinds().setCurrentIndex(kind); }

    // Declared before the page, so it is built first and destroyed last.
    TZVFrameData m_frameData;
    TZVGrowthSettingsFrame m_page;
};

TEST_F(GrowthSettingsTest, ThePageListsTheKindsAndTheSchoolChartsWithTheStoredChecks)
{
    // The stored number is a row, so 2 checks the third chart. 99 lies beyond both lists and
    // leaves every row unchecked.
    WriteGrowthSetting(kDefaultSchoolGraphSetting, 2);
    WriteGrowthSetting(kDefaultBVCGraphSetting, 99);
    WriteGrowthSetting(kIsoBmiSetting, 1);
    m_page.ActivatePage();
    EXPECT_EQ(m_page.GetPageCaption(0), "Growth");
    EXPECT_EQ(m_page.GraphKinds().count(), 2);
    EXPECT_EQ(m_page.GraphKinds().itemText(0), GetGraphKinds().at(0));
    EXPECT_EQ(m_page.Charts().count(), GetSchoolCharts().size());
    EXPECT_EQ(Checked(), QList<int>{2});
    EXPECT_TRUE(m_page.HideIsoBmi().isChecked());
    EXPECT_FALSE(m_page.IsModified());
    ShowKind(1);
    EXPECT_EQ(m_page.Charts().count(), GetChildCharts().size());
    EXPECT_TRUE(Checked().isEmpty()) << "99: no default";
}

TEST_F(GrowthSettingsTest, AUserWithoutDefaultsSeesNoCheckAndSavingWithoutOneStoresNinetyNine)
{
    m_page.ActivatePage();
    EXPECT_TRUE(Checked().isEmpty());
    EXPECT_FALSE(m_page.HideIsoBmi().isChecked());
    m_page.SavePage();
    EXPECT_FALSE(Stored(kDefaultSchoolGraphSetting).isValid()) << "an unchanged page writes nothing";
    // This click is what makes the page modified. The save then writes the chart choice of the
    // shown kind as well, and without a check that is 99.
    m_page.HideIsoBmi().click();
    m_page.SavePage();
    EXPECT_EQ(Stored(kDefaultSchoolGraphSetting), 99);
    EXPECT_EQ(Item(kDefaultSchoolGraphSetting)->DataType(), TRegDataType::dtInteger);
    EXPECT_EQ(Stored(kIsoBmiSetting), 1);
    EXPECT_FALSE(Stored(kDefaultBVCGraphSetting).isValid());
}

TEST_F(GrowthSettingsTest, CheckingAChartUnchecksTheOtherAndOnlyTheKindShownIsSaved)
{
    m_page.ActivatePage();
    Check(1);
    Check(4);
    EXPECT_EQ(Checked(), QList<int>{4});
    ShowKind(1);
    EXPECT_TRUE(Checked().isEmpty());
    // Row 4 of the school list is still checked inside the page, but the children's charts are
    // shown and have no check, so only their setting is written, as 99.
    m_page.SavePage();
    EXPECT_EQ(Stored(kDefaultBVCGraphSetting), 99);
    EXPECT_FALSE(Stored(kDefaultSchoolGraphSetting).isValid()) << "the school choice is not written";
    EXPECT_FALSE(Stored(kIsoBmiSetting).isValid()) << "IsoBMI was not changed";
    Check(7);
    m_page.SavePage();
    EXPECT_EQ(Stored(kDefaultBVCGraphSetting), 7);
}

TEST_F(GrowthSettingsTest, SwitchingKindsKeepsTheCheckOfEachKind)
{
    WriteGrowthSetting(kDefaultBVCGraphSetting, 5);
    m_page.ActivatePage();
    Check(3);
    ShowKind(1);
    EXPECT_EQ(Checked(), QList<int>{5}) << "the stored children's default";
    // This replaces the stored 5 in the page alone; the tree keeps 5 until SavePage.
    Check(2);
    ShowKind(0);
    EXPECT_EQ(Checked(), QList<int>{3}) << "the school chart checked before the switch";
    ShowKind(1);
    EXPECT_EQ(Checked(), QList<int>{2});
    Check(6);
    m_page.SavePage();
    EXPECT_EQ(Stored(kDefaultBVCGraphSetting), 6) << "the check shown when saving";
}

TEST_F(GrowthSettingsTest, HideIsoBmiIsStoredAsOneOrZero)
{
    m_page.ActivatePage();
    m_page.HideIsoBmi().click();
    m_page.SavePage();
    EXPECT_EQ(Stored(kIsoBmiSetting), 1);
    // Showing IsoBMI again stores 0 and does not remove the item.
    m_page.HideIsoBmi().click();
    m_page.SavePage();
    EXPECT_EQ(Stored(kIsoBmiSetting), 0);
}

} // namespace
} // namespace qor
