#include "EconomySessionTest.h"
#include "EconomySettingsFrame.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's settings page with the module "Clinic" and a second module "Dental" at Norrby.
class EconomySettingsTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        m_dental = AddEcModule(QStringLiteral("Dental"));
        AddCashRegister(m_dental, m_norrby, QStringLiteral("Dental desk"), {m_annaUserId});
    }

    std::unique_ptr<TZVEconomySettingsFrame> Page(int ecModuleId, int adminLevel = 0, int reqAdminLevel = 0)
    {
        auto page = std::make_unique<TZVEconomySettingsFrame>(m_frameData, m_tree, adminLevel, ecModuleId, reqAdminLevel);
        page->ActivatePage();
        return page;
    }

    template <typename Widget>
    static Widget* Control(QWidget& page, const char* name)
    {
        return page.findChild<Widget*>(QString::fromLatin1(name));
    }

    TRegItem m_tree;
    int m_dental = 0;
};

TEST_P(EconomySettingsTest, TheSettingsOfTheChosenModuleAreSavedAndReadBack)
{
    auto page = Page(m_dental);
    auto* modules = Control<QComboBox>(*page, "ComboBoxEcModule");
    ASSERT_EQ(modules->count(), 2) << "each module of the unit's cash registers once";
    EXPECT_EQ(page->EcModuleID(), m_dental);
    EXPECT_EQ(page->GetPageCaption(TZVEconomySettingsFrame::spAddingArticles), QStringLiteral("Dental - Adding articles"));
    Control<QCheckBox>(*page, "CheckBoxIncSearch")->setChecked(true);
    Control<QCheckBox>(*page, "CheckBoxPreliminaryClaim")->setChecked(true);
    Control<QCheckBox>(*page, "CheckBoxConfigureMode")->setChecked(true);
    Control<QComboBox>(*page, "ComboBoxPatientDialogue")->setCurrentIndex(2);
    page->SavePage();

    const TZVEconomySettings dental(m_tree, m_dental);
    EXPECT_TRUE(dental.Switch(TEconomySwitch::EnableIncSearch));
    EXPECT_TRUE(dental.Switch(TEconomySwitch::PreliminaryClaimAsDefault));
    EXPECT_TRUE(dental.Switch(TEconomySwitch::ConfigureMode));
    EXPECT_FALSE(dental.Switch(TEconomySwitch::NoPrintOutAsDefault));
    EXPECT_EQ(dental.OpenPatientDialogueOnReset(), 2);
    EXPECT_FALSE(TZVEconomySettings(m_tree, m_clinic).Switch(TEconomySwitch::EnableIncSearch)) << "per module";

    auto again = Page(m_dental);
    EXPECT_TRUE(Control<QCheckBox>(*again, "CheckBoxIncSearch")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(*again, "CheckBoxPaymentSummary")->isChecked());
    EXPECT_EQ(Control<QComboBox>(*again, "ComboBoxPatientDialogue")->currentIndex(), 2);
    again->SelectModule(Control<QComboBox>(*again, "ComboBoxEcModule")->findData(m_clinic));
    EXPECT_FALSE(Control<QCheckBox>(*again, "CheckBoxIncSearch")->isChecked());
    EXPECT_EQ(Control<QComboBox>(*again, "ComboBoxPatientDialogue")->currentIndex(), 0);
}

TEST_P(EconomySettingsTest, TheListsOnceKeptForEveryModuleAreTakenOverOnceByEachModule)
{
    TRegItem& former = *ModuleSettingsFolder(m_tree, TModuleID::miEconomy);
    const auto keep = [&former](const QString& key, const QString& value) {
        bool create = true;
        TRegItem* item = former.FindOrAdd(key, create);
        item->SetDataType(TRegDataType::dtString);
        item->SetValue(value);
    };
    keep(QStringLiteral("FavoriteArticleList"), QStringLiteral("12, 7,x,"));
    keep(QStringLiteral("DiagnoseList"), QStringLiteral("J06.Cold\r\n"));

    TZVEconomySettings clinic(m_tree, m_clinic);
    EXPECT_EQ(clinic.FavoriteArticleList(), QList<int>({12, 7}));
    EXPECT_EQ(clinic.ReadString(QStringLiteral("FavoriteArticleList"), QString()), QStringLiteral("12;7"));
    EXPECT_EQ(clinic.DiagnoseList(), QStringLiteral("J06.Cold\r\n"));
    clinic.SetFavoriteArticleList({});
    clinic.SetDiagnoseList(QStringLiteral("R51.Headache\r\n"));

    const TZVEconomySettings clinicAgain(m_tree, m_clinic);
    EXPECT_TRUE(clinicAgain.FavoriteArticleList().isEmpty()) << "taken over once: the user's own list stands";
    EXPECT_EQ(clinicAgain.DiagnoseList(), QStringLiteral("R51.Headache\r\n"));
    const TZVEconomySettings dental(m_tree, m_dental);
    EXPECT_EQ(dental.FavoriteArticleList(), QList<int>({12, 7})) << "the user's other modules keep theirs";
    EXPECT_EQ(dental.DiagnoseList(), QStringLiteral("J06.Cold\r\n"));
}

TEST_P(EconomySettingsTest, ConfigureModeIsOfferedByTheAdministratorLevelTheModuleAsksFor)
{
    TZVEconomySettings(m_tree, m_clinic).SetSwitch(TEconomySwitch::ConfigureMode, true);
    const struct Case {
        int reqAdminLevel;
        int adminLevel;
        bool offered;
        const char* info;
    } cases[] = {
        {0, 0, true, ""},
        {1, 0, false, "Settings available to local admin"},
        {1, 1, true, "Settings available to local admin"},
        {1, 2, true, "Settings available to local admin"},
        {2, 1, false, "Settings only available to system admin"},
        {2, 2, true, "Settings only available to system admin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reqAdminLevel << "/" << c.adminLevel);
        auto page = Page(m_clinic, c.adminLevel, c.reqAdminLevel);
        auto* configure = Control<QCheckBox>(*page, "CheckBoxConfigureMode");
        EXPECT_EQ(!configure->isHidden(), c.offered);
        EXPECT_EQ(configure->isChecked(), c.offered);
        EXPECT_EQ(Control<QLabel>(*page, "LabelAdminInfo")->text(), QString::fromLatin1(c.info));
        Control<QCheckBox>(*page, "CheckBoxNoPrintOut")->setChecked(true);
        page->SavePage();
        EXPECT_TRUE(TZVEconomySettings(m_tree, m_clinic).Switch(TEconomySwitch::ConfigureMode))
            << "a hidden configure mode is kept as stored";
    }
}

TEST_P(EconomySettingsTest, WithoutAnEconomyApplicationThePageIsDisabledAndStoresNothing)
{
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_registers SET active = FALSE")).Exec();
    auto page = Page(0);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(Control<QComboBox>(*page, "ComboBoxEcModule")->currentText(), QStringLiteral("No economy application available"));
    EXPECT_EQ(page->EcModuleID(), 0);
    page->SavePage();
    EXPECT_EQ(m_tree.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomySettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
