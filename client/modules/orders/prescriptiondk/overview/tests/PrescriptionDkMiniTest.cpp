/*
 * Checks what the mini panel lists for each variant, using prescriptions and forms saved through
 * the server fixture. Each test saves its data, opens a panel of a chosen variant and height, and
 * compares the captions and lines read from its grid. The suite runs once for each backend.
 */
#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDk_Mini.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// The mini with its bus handler reachable.
class HeardDkMini final : public TfrmPrescriptionDkMini {
public:
    using TfrmPrescriptionDkMini::DoBusMessage;
};

class PrescriptionDkMiniTest : public PrescriptionDkServerCasebookTest {
protected:
    // Party, module and variant are set before LoadData, which needs them to know what to fetch.
    // The height decides how many lines fit.
    std::unique_ptr<HeardDkMini> Open(const QString& variant, int height = 200)
    {
        auto mini = std::make_unique<HeardDkMini>();
        mini->resize(420, height);
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetParams(variant);
        mini->LoadData();
        return mini;
    }

    // Reads the text from column 1 and stops at the first row whose column 0 is empty, so unused
    // grid rows are not counted.
    static QStringList Lines(const TfrmPrescriptionDkMini& mini)
    {
        QStringList lines;
        const TZVMiniStringGrid& grid = *mini.Grid();
        for (int row = 0; row < grid.RowCount() && !grid.Cells(0, row).isEmpty(); ++row)
            lines << grid.Cells(1, row);
        return lines;
    }
};

TEST_P(PrescriptionDkMiniTest, CurrentPrescriptionsLeaveOutEndedAndMarkedRows)
{
    // Only this row should remain: the next is dated 2020 and the third is cancelled.
    SavePrescription({QStringLiteral("Metformin")});
    SavePrescription({QStringLiteral("Ibuprofen"), QDate(2020, 1, 1)});
    const int cancelled = SavePrescription({QStringLiteral("Panodil")});
    FacadeProxy::Call(Anna(), dk::CancelPrescription, cancelled, 1, m_annaUserId, QDateTime::currentDateTime(), QString());
    auto mini = Open(TfrmPrescriptionDkMini::kCurrentVariant);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Current prescriptions (DK)"));
    EXPECT_EQ(Lines(*mini), QStringList{"Metformin , 1 tablet daglig"});
}

TEST_P(PrescriptionDkMiniTest, FormsShowTheirDrugsWithPackagesAndOtherVariantsNothing)
{
    SaveForm({{QStringLiteral("Metformin"), 1, 0, {"2x100 stk."}}});
    auto mini = Open(TfrmPrescriptionDkMini::kFormsVariant);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Prescription forms (DK)"));
    EXPECT_EQ(Lines(*mini), QStringList{"Metformin , , 2x100 stk."});
    // A variant that is neither of the two known ones gets the general caption and no lines.
    auto other = Open(QStringLiteral("3"));
    EXPECT_EQ(other->Caption(), QStringLiteral("Prescriptions (DK)"));
    EXPECT_TRUE(Lines(*other).isEmpty());
}

TEST_P(PrescriptionDkMiniTest, AtMostOneLineMoreThanFitsAndChangesRefill)
{
    for (int i = 0; i < 6; ++i)
        SavePrescription({QStringLiteral("Drug %1").arg(i)});
    auto mini = Open(TfrmPrescriptionDkMini::kCurrentVariant, 48);
    const int fit = mini->Grid()->CalcVisibleRows();
    // With six prescriptions saved, the limit shows only if fewer than six lines are expected. If
    // 2 fit, 3 are listed.
    ASSERT_LT(fit + 1, 6);
    EXPECT_EQ(Lines(*mini).size(), fit + 1);

    auto small = Open(TfrmPrescriptionDkMini::kFormsVariant);
    EXPECT_TRUE(Lines(*small).isEmpty());
    SaveForm({{QStringLiteral("Metformin"), 1}});
    // The message is delivered by hand, with 0 as the row id, so the refill must not depend on the
    // id of the new form.
    small->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miPrescriptionDk, 0);
    EXPECT_EQ(Lines(*small).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
