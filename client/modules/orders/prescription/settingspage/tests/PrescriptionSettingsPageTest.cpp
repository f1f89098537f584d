/*
 * Tests the prescription settings page against the casebook fixture, once for each backend. Most
 * tests store values first, open the page, change a control, save, and then read the settings
 * again or look at the bus. The order matters because the page reads its values when OpenPage
 * activates it. The region source is replaced for every test, so a drug database takes part only
 * where a test installs one.
 */
#include "CardTestSupport.h"
#include "DataSet.h"
#include "PrescriptionFixture.h"
#include "PrescriptionSettings.h"
#include "Prescription_Settings.h"
#include "RegItem.h"
#include "SilConnection.h"
#include "SilStandIn.h"
#include "ZVBusDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
using Page = TZVPrescriptionSettingsFrame;

class PrescriptionSettingsPageTest : public PrescriptionCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionCasebookTest::SetUp();
        // No drug database unless a test brings one.
        SetPrescriptionRegionSource([] { return std::optional<QList<TPrescriptionRegion>>(); });
    }
    void TearDown() override
    {
        // The source is shared by the whole process. Resetting it keeps a function that refers to
        // a finished test's local objects from being called later.
        SetPrescriptionRegionSource({});
        PrescriptionCasebookTest::TearDown();
    }

    // Wraps the session's settings root anew at each call, so an expectation after SavePage reads
    // what is stored and not what the page shows.
    TZVPrescriptionSettings Settings() const { return TZVPrescriptionSettings(PrescriptionSettingsRoot(*m_session.Settings())); }

    std::unique_ptr<Page> OpenPage()
    {
        // The page gets the fixture's bus, the same one that BusRecorder listens to.
        auto page = std::make_unique<Page>(nullptr, m_bus);
        page->ActivatePage();
        return page;
    }

    // The row carries the logged-in user and unit, the two ids that the page passes when it asks
    // for its codes. An empty giro text stands for an account the prescriber lacks.
    void AddPrescriberRow(const QString& bankGiro, const QString& plusGiro)
    {
        DataSet& rows = m_facade.PrescriberSettings();
        rows.Append();
        rows.FieldByName(QStringLiteral("UserID")).SetAsInteger(m_anna);
        rows.FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unit);
        rows.FieldByName(kPrescriberCode).SetAsString(QStringLiteral("1234567"));
        rows.FieldByName(kWorkPlaceCode).SetAsString(QStringLiteral("WP-9"));
        rows.FieldByName(kBankGiroCode).SetAsString(bankGiro);
        rows.FieldByName(kPlusGiroCode).SetAsString(plusGiro);
        rows.Post();
    }

    TZVBusDispatcher m_bus;
};

TEST_P(PrescriptionSettingsPageTest, OpeningAndSavingUnchangedWritesAndPostsNothing)
{
    Settings().SetPrescriberType(QStringLiteral("XYZ"));
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    EXPECT_EQ(page->PrescriberType().currentIndex(), -1) << "a stored type the table lacks selects nothing";
    // Load left the page unmodified, so this returns before it writes or posts.
    page->SavePage();
    EXPECT_TRUE(recorder.Drain().isEmpty());
    EXPECT_EQ(Settings().GetRegionID(), -1);
    // A region of -1 could also be a stored value; the missing item proves that nothing was
    // written.
    EXPECT_EQ(PrescriptionSettingsRoot(*m_session.Settings())->Find(QStringLiteral("RegionID")), nullptr);
}

TEST_P(PrescriptionSettingsPageTest, StoredValuesShowAndGoBackAsTheyWereAfterAnyChange)
{
    // Each value here is one the page could easily lose: a type outside the table, a tab it has no
    // control for, and a colour without a name.
    TZVPrescriptionSettings settings = Settings();
    settings.SetPrescriberType(QStringLiteral("XYZ"));
    settings.SetGrafZoom(2);
    settings.SetSelectedSearchTab(2);
    settings.SetGrafBarColor(1, 0x123457); // no named colour
    settings.SetRegionID(7);
    SetPrescriptionRegionSource([] {
        return QList<TPrescriptionRegion>{{3, QStringLiteral("Skåne")}, {7, QStringLiteral("Gotland")}};
    });
    auto page = OpenPage();
    EXPECT_TRUE(page->ZoomButton(2).isChecked());
    EXPECT_FALSE(page->TemplateTab().isChecked());
    EXPECT_EQ(page->Region().currentText(), QStringLiteral("Gotland"));
    BusRecorder recorder(m_bus);
    // One changed field is enough to make SavePage write the whole page, which puts all the other
    // values to the test.
    page->Fee().setValue(45);
    page->SavePage();

    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPrescription, 77)}));
    EXPECT_EQ(Settings().GetPrescriberType(), QStringLiteral("XYZ")) << "kept without a choice";
    EXPECT_EQ(Settings().GetGrafZoom(), 2);
    // The one value that does not survive: tab 2 shows as an unchecked box, and unchecked is saved
    // as 0.
    EXPECT_EQ(Settings().GetSelectedSearchTab(), 0);
    EXPECT_EQ(Settings().GetGrafBarColor(1), 0x123457);
    EXPECT_EQ(Settings().GetRegionID(), 7);
    EXPECT_EQ(Settings().GetPrescriberFee(), 45);
}

TEST_P(PrescriptionSettingsPageTest, WithoutTheDrugDatabaseTheStoredRegionIsKept)
{
    Settings().SetRegionID(7);
    auto page = OpenPage();
    // Only the blank entry is there, as the fixture's source gives nullopt.
    EXPECT_EQ(page->Region().count(), 1);
    page->Fee().setValue(10);
    page->SavePage();
    EXPECT_EQ(Settings().GetRegionID(), 7) << "saving other settings must not lose the region";
    EXPECT_EQ(Settings().GetPrescriberFee(), 10);
}

TEST_P(PrescriptionSettingsPageTest, TheRegionsAreTheValidRegionsOfTheDrugDatabase)
{
    const sil::SilStandInServer drugDatabase;
    TZVSilService service([url = drugDatabase.EndpointUrl()] { return SilServerListAnswer{url, false}; }, QString());
    SetPrescriptionRegionSource([&service] { return ValidRegionsOf(service); });
    Settings().SetRegionID(4);
    auto page = OpenPage();
    QComboBox& region = page->Region();
    ASSERT_EQ(region.count(), 6) << "the empty entry, then the service's regions";
    EXPECT_TRUE(region.itemText(0).isEmpty());
    EXPECT_EQ(region.currentText(), QStringLiteral("Skåne"));
    region.setCurrentIndex(region.findText(QStringLiteral("Gotland")));
    // Setting the index from code does not emit activated, so the test does. Otherwise the page
    // would stay unmodified and SavePage would do nothing.
    emit region.activated(region.currentIndex());
    page->SavePage();
    EXPECT_EQ(Settings().GetRegionID(), 5);

    sil::SilStandInServer stopped;
    // The address is taken while the server still runs; after Stop it leads to a service that no
    // longer answers.
    const QString gone = stopped.EndpointUrl();
    stopped.Stop();
    TZVSilService unreachable([gone] { return SilServerListAnswer{gone, false}; }, QString());
    EXPECT_FALSE(ValidRegionsOf(unreachable).has_value()) << "a service that does not answer gives no regions";
}

TEST_P(PrescriptionSettingsPageTest, TheGiroAccountsFollowThePrescribersCodes)
{
    // The stored account is shown only when its code exists. In the third case account 2 is stored
    // but only a BankGiro code is present, so the page shows 0 and saves 0.
    struct Case {
        bool row;
        QString bankGiro;
        QString plusGiro;
        int storedAccount;
        int shownAccount;
    } cases[] = {
        {false, {}, {}, 1, 0},
        {true, QStringLiteral("5050-1055"), {}, 1, 1},
        {true, QStringLiteral("5050-1055"), {}, 2, 0},
        {true, {}, QStringLiteral("90 20 02-9"), 2, 2},
    };
    for (const Case& c : cases) {
        DataSet& rows = m_facade.PrescriberSettings();
        // The facade's rows live on between passes, so each case starts by emptying them.
        while (!rows.IsEmpty()) {
            rows.First();
            rows.Delete();
        }
        if (c.row)
            AddPrescriberRow(c.bankGiro, c.plusGiro);
        Settings().SetAccountType(c.storedAccount);
        auto page = OpenPage();
        EXPECT_TRUE(page->AccountButton(c.shownAccount).isChecked()) << c.storedAccount;
        EXPECT_EQ(page->AccountButton(1).isEnabled(), !c.bankGiro.isEmpty());
        EXPECT_EQ(page->AccountButton(2).isEnabled(), !c.plusGiro.isEmpty());
        EXPECT_EQ(page->CodeLabel(0).text(), c.row ? QStringLiteral("1234567") : QString());
        EXPECT_EQ(page->CodeLabel(2).text(), c.bankGiro);
        // The save needs a change. The fee is stored and loaded again in each pass, so a fixed
        // number would change nothing from the second pass on.
        page->Fee().setValue(page->Fee().value() + 1);
        page->SavePage();
        EXPECT_EQ(Settings().GetAccountType(), c.shownAccount);
    }
}

TEST_P(PrescriptionSettingsPageTest, SubPagesShowOneAtATimeAndTheFeeStopsAt999)
{
    auto page = OpenPage();
    EXPECT_EQ(page->SubPageCount(), 3);
    EXPECT_EQ(page->PageCaption(), QStringLiteral("Prescription (SV)")) << "the entry the dialog lists it under";
    EXPECT_EQ(page->GetPageCaption(2), QStringLiteral("e-Prescription"));
    page->SelectSubPage(1);
    EXPECT_TRUE(page->SubPage(1).isVisibleTo(page.get()));
    EXPECT_FALSE(page->SubPage(0).isVisibleTo(page.get()));
    // A value set from code is cut to the range at once, 5000 to 999, without the typed-input path
    // and its warning.
    page->Fee().setValue(5000);
    EXPECT_EQ(page->Fee().value(), Page::kMaxFee);
    EXPECT_EQ(page->PrescriberType().count(), 11);
    EXPECT_TRUE(page->PrescriberType().itemText(10).isEmpty());
}

TEST_P(PrescriptionSettingsPageTest, AFeeTypedAbove999IsRefusedWithMaxValue999AndTheFeeStaysAsItWas)
{
    auto page = OpenPage();
    QSpinBox& fee = page->Fee();
    fee.setValue(45);
    fee.selectAll();
    QTest::keyClicks(&fee, QStringLiteral("1500"));
    // The answer is queued before Return is pressed, because the warning opens while that key is
    // being handled.
    m_dialogs.AnswerMessage(mrOk);
    QTest::keyClick(&fee, Qt::Key_Return);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Max value 999"));
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
    EXPECT_EQ(m_dialogs.Calls().back().buttons, mbOK);
    EXPECT_EQ(fee.value(), 45);

    fee.selectAll();
    QTest::keyClicks(&fee, QStringLiteral("999"));
    QTest::keyClick(&fee, Qt::Key_Return);
    EXPECT_EQ(fee.value(), 999) << "the maximum itself is taken without a word";
    // Still one call in total: 999 is not above the maximum, so no second warning came.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(page->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionSettingsPageTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor::test
