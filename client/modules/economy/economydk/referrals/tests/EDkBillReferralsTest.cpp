/*
 * Checks the dialog that picks a referral for a bill, and the copying of the picked referral into
 * the bill's fields. SetUp stores referrals under two agreements, which makes it visible that the
 * dialog lists those of one agreement only. The dialog gets its agreement and patient on
 * construction and fills its list when shown, so Shown hands over the preselection before it calls
 * show().
 */
#include "DataSet.h"
#include "EDkReferralColumns.h"
#include "EDkClientWorld.h"
#include "EconomyDk_Bill_Referrals.h"
#include "EconomyDk_Data.h"
#include "ModuleCasebookTest.h"
#include "EmbeddedFacadeFixture.h"
#include "TestPatients.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Märta has two referrals under Region, of types 12 and 3, and one under Insurer.
class EDkBillReferralsTest : public test::TModuleCasebookTest<test::EDkClientWorld, TZVEconomyDkData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // A skip in the base SetUp ends only that function, so this override has to stop by itself
        // before it uses a world that was not set up.
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
        const int specialist = AddReferralType(12, QStringLiteral("Specialist"));
        const int general = AddReferralType(3, QStringLiteral("General practice"));
        m_first = AddReferral({m_region, m_marta, QDate(2026, 11, 2), specialist, QString(), QStringLiteral("Dr. Holm")});
        m_second = AddReferral({m_region, m_marta, QDate(2026, 11, 9), general, QStringLiteral("Knee"), QString()});
        // Dated between the other two but under Insurer: a list that ignored the agreement would
        // show three rows.
        m_other = AddReferral({m_insurer, m_marta, QDate(2026, 11, 5), general, QString(), QString()});
    }

    // The dialog for Region, shown and so filled.
    std::unique_ptr<TfrmEconomyDkBillReferrals> Shown(const TEconomyDk& economy, int preselected)
    {
        auto dialog = std::make_unique<TfrmEconomyDkBillReferrals>(economy, m_region, m_marta);
        dialog->PreselectReferral(preselected);
        dialog->show();
        return dialog;
    }

    // The ids in row order, so a comparison checks the order along with the content.
    static QList<int> ListedIds(const TZVTreeList& list)
    {
        QList<int> ids;
        for (int row = 0; row < list.GetRowCount(); ++row)
            ids << list.GetRow(row)->GetCell(kReferralIdColumn)->GetText().toInt();
        return ids;
    }

    int m_first = 0;
    int m_second = 0;
    int m_other = 0;
};

TEST_P(EDkBillReferralsTest, TheDialogListsTheBillsAgreementsReferralsAndFocusesThePreselectedOne)
{
    const TEconomyDk economy = Anna();
    // Preselecting m_second moves the focus to row 1. With 0, and with m_other, which Region's
    // list does not hold, the focus falls back to row 0.
    const struct {
        int preselected;
        int focusedRow;
    } cases[] = {{m_second, 1}, {0, 0}, {m_other, 0}};
    for (const auto& c : cases) {
        auto dialog = Shown(economy, c.preselected);
        EXPECT_EQ(ListedIds(dialog->TreeList()), (QList<int>{m_first, m_second}));
        EXPECT_EQ(dialog->TreeList().GetSelectedIndex(), c.focusedRow) << c.preselected;
        EXPECT_FALSE(dialog->TreeList().GetColumn(kReferralPatientName)->GetVisible());
        EXPECT_FALSE(dialog->TreeList().GetColumn(kReferralIdColumn)->GetVisible());
        EXPECT_TRUE(dialog->TreeList().GetColumn(kReferralCareProvider)->GetVisible());
        TReferralList* chosen = dialog->GetChosenReferral();
        ASSERT_NE(chosen, nullptr);
        // The chosen referral has to follow the focused row, also where the preselection was not
        // found.
        EXPECT_EQ(chosen->Get(TReferrals::ReferralID), c.focusedRow == 1 ? m_second : m_first);
    }
}

TEST_P(EDkBillReferralsTest, TheRowsShowTypeCareProviderAndSpeciality)
{
    const TEconomyDk economy = Anna();
    auto dialog = Shown(economy, 0);
    const TZVTreeListRow& row = *dialog->TreeList().GetRow(0);
    EXPECT_EQ(row.GetCell(kReferralTypeColumn)->GetText(), "12, Specialist");
    EXPECT_EQ(row.GetCell(kReferralCareProvider)->GetText(), "Dr. Holm");
    // SetUp passes neither this number nor the speciality below; both come from the inherited
    // fixture.
    EXPECT_EQ(row.GetCell(kReferralAgreementNr)->GetText(), "4711");
    EXPECT_EQ(row.GetCell(kReferralSpeciality)->GetText(), "80");
    // The dialog hides this column, yet its cells are filled.
    EXPECT_EQ(row.GetCell(kReferralPatientName)->GetText(), "Jensen, Marta");
}

TEST_P(EDkBillReferralsTest, WithoutReferralsNoneIsChosen)
{
    const TEconomyDk economy = Anna();
    // A patient added just now has no referrals.
    auto dialog = std::make_unique<TfrmEconomyDkBillReferrals>(economy, m_region, test::AddTestPatient(Db(), {}));
    dialog->show();
    EXPECT_EQ(dialog->TreeList().GetRowCount(), 0);
    // Null, not an empty list, so a caller has to check before it dereferences the result for
    // TakeReferral.
    EXPECT_EQ(dialog->GetChosenReferral(), nullptr);
}

TEST_P(EDkBillReferralsTest, AChosenReferralGivesTheBillItsIdDateNumberAndFirstTypeDigit)
{
    const TEconomyDk economy = Anna();
    auto dialog = Shown(economy, m_first);
    auto bill = economy.NewBill();
    // TakeReferral writes into the bill's current row, so one is appended before the call and
    // posted after it.
    bill->Rows().Append();
    TakeReferral(*bill, *dialog->GetChosenReferral());
    bill->Rows().Post();
    EXPECT_EQ(bill->Get(TBillSet::ReferralID), m_first);
    EXPECT_EQ(bill->Get(TBillSet::ReferralDate), QDate(2026, 11, 2).startOfDay());
    EXPECT_EQ(bill->Get(TBillSet::ReferralAgreementNr), "4711");
    // The referral is of type 12, while the bill's field holds a single character.
    EXPECT_EQ(bill->Get(TBillSet::ReferralType), u'1');
    EXPECT_TRUE(bill->HasReferral());
}

// Runs the tests above once for each backend that AllBackends() gives.
INSTANTIATE_TEST_SUITE_P(Backends, EDkBillReferralsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
