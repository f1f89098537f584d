/*
 * Drives the settings page through its widgets, found by object name, and compares the outcome
 * with the session's settings. Each test opens a page bound to the fixture's party and module,
 * acts as a user would by choosing, ticking and typing, then reads back through Stored(). The
 * suite runs once per database backend.
 */
#include "QtPrinters.h"
#include "SqlQuery.h"
#include "StatusCasebookTest.h"
#include "StatusSettings.h"
#include "Status_Settings.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

class StatusSettingsPageTest : public test::StatusCasebookTest {
protected:
    // The default parameter has nothing after the colon, so the page falls back to the first
    // casebook type. ActivatePage is what fills the widgets.
    std::unique_ptr<TZVStatusSettingsFrame> Open(const QString& params = QStringLiteral("-1:"))
    {
        auto page = std::make_unique<TZVStatusSettingsFrame>();
        page->BindToModule({.party = &m_party, .params = params, .module = m_module.get()});
        page->ActivatePage();
        return page;
    }

    // Gives the template names in list order, a ticked one with "*" appended.
    static QStringList Listed(TZVStatusSettingsFrame& page)
    {
        auto* list = page.findChild<QListWidget*>(QStringLiteral("GroupChkListBox"));
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "*" : "");
        return items;
    }
    static void Check(TZVStatusSettingsFrame& page, int row)
    {
        page.findChild<QListWidget*>(QStringLiteral("GroupChkListBox"))->item(row)->setCheckState(Qt::Checked);
    }
    static void Choose(TZVStatusSettingsFrame& page, const QString& caseBook)
    {
        auto* list = page.findChild<QComboBox*>(QStringLiteral("cbxCaseBookNames"));
        list->setCurrentIndex(list->findText(caseBook));
    }

    TZVStatusSettings Stored() { return TZVStatusSettings(StatusSettingsRoot(*m_session.Settings())); }
    // Tells a key that was never written from one holding an empty list, which
    // GetTemplatesPrechoosen alone might not show.
    bool Has(const QString& key) { return !Stored().ReadString(key, QStringLiteral("absent")).startsWith("absent"); }
};

TEST_P(StatusSettingsPageTest, TheParametersCasebookTypeIsShownFirstWithItsStoredTemplates)
{
    Stored().SetTemplatesPrechoosen(m_primary, {m_heart});
    const struct {
        QString params;
        QString shown;
    } cases[] = {{QStringLiteral("-1:%1").arg(m_school), "School health"},
                 {QStringLiteral("-1:9999"), "Primary care"},
                 {QStringLiteral("-1:"), "Primary care"}};
    // 9999 matches no casebook type, so findData gives -1 and the page shows index 0, Primary
    // care, just as it does for the empty parameter.
    for (const auto& [params, shown] : cases) {
        auto page = Open(params);
        EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbxCaseBookNames"))->currentText(), shown) << params.toStdString();
        EXPECT_EQ(page->findChild<QSpinBox*>(QStringLiteral("spStart"))->value(), 12);
        // Filling the widgets must not count as a user's change.
        EXPECT_FALSE(page->IsModified());
    }
    auto page = Open();
    EXPECT_EQ(Listed(*page), (QStringList{"Heart status*", "Lung status"})) << "by name, the stored one checked";
    Choose(*page, QStringLiteral("School health"));
    EXPECT_EQ(Listed(*page), QStringList{"Heart status"});
    EXPECT_EQ(page->ShownJournalTypeID(), m_school);
}

TEST_P(StatusSettingsPageTest, MarksAreStoredOnSwitchingOnlyWhenChangedAndTheMonthsOnSaving)
{
    auto page = Open();
    Choose(*page, QStringLiteral("School health"));
    EXPECT_FALSE(Has(QStringLiteral("TemplatesPrechoosen%1").arg(m_primary))) << "nothing touched, nothing stored";

    // Row 0 under School health is Heart status, its one template. Choosing Primary care then
    // stores {m_heart} for the school type before the list is cleared, with no SavePage yet.
    Check(*page, 0);
    EXPECT_TRUE(page->IsModified());
    Choose(*page, QStringLiteral("Primary care"));
    EXPECT_EQ(Stored().GetTemplatesPrechoosen(m_school), QList<int>{m_heart});
    // Row 1 is Lung status, as the names are sorted. This tick has no switch after it, so SavePage
    // has to store it.
    Check(*page, 1);
    page->findChild<QSpinBox*>(QStringLiteral("spStart"))->setValue(0);
    page->SavePage();

    EXPECT_EQ(Stored().GetTemplatesPrechoosen(m_primary), QList<int>{m_lung});
    EXPECT_EQ(Stored().GetGridStartFrom(), 0);
    EXPECT_FALSE(page->IsModified());
    // Saving rebuilt the list from the settings, so the star shows that the tick was read back.
    EXPECT_EQ(Listed(*page), (QStringList{"Heart status", "Lung status*"}));
}

TEST_P(StatusSettingsPageTest, AMonthsChangeSurvivesASwitchOfCasebookType)
{
    auto page = Open();
    page->findChild<QSpinBox*>(QStringLiteral("spStart"))->setValue(24);
    Check(*page, 0);
    // The switch stores the Heart status tick of Primary care, while the 24 months wait in the
    // spin box for SavePage.
    Choose(*page, QStringLiteral("School health"));
    page->SavePage();
    EXPECT_EQ(Stored().GetGridStartFrom(), 24);
    EXPECT_EQ(Stored().GetTemplatesPrechoosen(m_primary), QList<int>{m_heart});
}

TEST_P(StatusSettingsPageTest, AUnitWithoutTemplatesListsNothingAndStoresTheMonthsOnly)
{
    // With no templates the combo box stays empty, so CaseBookChanged is not reached while filling
    // and the shown ID keeps its initial -1.
    SqlQuery(Db(), QStringLiteral("DELETE FROM status_templates")).Exec();
    auto page = Open();
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbxCaseBookNames"))->count(), 0);
    EXPECT_TRUE(Listed(*page).isEmpty());
    EXPECT_EQ(page->ShownJournalTypeID(), -1);
    auto* months = page->findChild<QSpinBox*>(QStringLiteral("spStart"));
    EXPECT_EQ(months->maximum(), 240);
    // The spin box cuts 250 down to its maximum of 240. That still changes the value, so the page
    // counts as modified and SavePage writes it.
    months->setValue(250);
    EXPECT_EQ(months->value(), 240);
    page->SavePage();
    EXPECT_EQ(Stored().GetGridStartFrom(), 240);
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusSettingsPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
