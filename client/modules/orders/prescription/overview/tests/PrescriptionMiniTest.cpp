/*
 * Checks the small prescription list: which rows each variant shows, in what order and wording,
 * how many, and when it refills. The tests put rows into the fixture's facade, open a mini with a
 * variant and compare its grid as "date|text" strings. Rows added after opening become visible
 * only through a bus message, which the refill test sends by hand. Dates are counted back from the
 * fixture's fixed day, so the results do not drift with the calendar.
 */
#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "OverviewFixture.h"
#include "Prescription_Mini.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;

// The mini with its bus handler reachable.
class HeardMini final : public TfrmPrescriptionMini {
public:
    using TfrmPrescriptionMini::DoBusMessage;
};

class PrescriptionMiniTest : public PrescriptionOverviewCasebookTest {
protected:
    std::unique_ptr<HeardMini> Open(const QString& variant)
    {
        // Size, party, module and variant are all in place before LoadData, which fills the grid
        // from them. A test must therefore add its rows before calling Open, or send a bus message
        // afterwards.
        auto mini = std::make_unique<HeardMini>();
        mini->resize(420, 200);
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetParams(variant);
        mini->LoadData();
        return mini;
    }

    static QStringList Rows(const TfrmPrescriptionMini& mini)
    {
        QStringList rows;
        const TZVMiniStringGrid& grid = *mini.Grid();
        // Reading stops at the first empty date cell, so unused rows at the end of the grid are
        // left out.
        for (int row = 0; row < grid.RowCount() && !grid.Cells(0, row).isEmpty(); ++row)
            rows << grid.Cells(0, row) + u'|' + grid.Cells(1, row);
        return rows;
    }

    QString Date(int daysAgo) const { return DateToShortStr(m_today.addDays(-daysAgo)); }
};

TEST_P(PrescriptionMiniTest, CurrentPrescriptionsShowNewestFirstOnOneLine)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Ipren"), m_today.addDays(-2));
    // The line break in the dosage must come out as a single space, since each prescription takes
    // one grid line.
    EditLastMedication([](DataSet& row) { row.FieldByName(kDosage).SetAsString(QStringLiteral("1 vid behov\r\nhögst 3")); });
    // This one ended yesterday and must therefore be missing from the current variant.
    AddMedication(3, QStringLiteral("Doxyferm"), m_today.addDays(-20), m_today.addDays(-1));
    auto mini = Open(TfrmPrescriptionMini::kCurrentVariant);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Current prescriptions"));
    // Ipren, two days old, comes before Alvedon, thirty days old, although it was added later.
    EXPECT_EQ(Rows(*mini), (QStringList{Date(2) + "|Ipren 500 mg, 1 vid behov högst 3",
                                        Date(30) + "|Alvedon 500 mg, 1 tablett 3 gånger dagligen"}));
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("prescription"));
    EXPECT_TRUE(mini->EnabledMark());
}

TEST_P(PrescriptionMiniTest, PrescriptionFormsShowTheirLinesWithPackages)
{
    AddPrescription(31, m_today.addDays(-3), {{QStringLiteral("Morfin"), 2}});
    auto mini = Open(TfrmPrescriptionMini::kFormsVariant);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Prescription forms"));
    // The package count 2 given above appears as the factor in "2x30 st".
    EXPECT_EQ(Rows(*mini), QStringList{Date(3) + "|Morfin 10 mg, 1x1, 2x30 st"});
}

TEST_P(PrescriptionMiniTest, AnotherVariantShowsNothingUnderTheFirstCaption)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    // A variant that is neither the current nor the forms one falls back to the general caption
    // and leaves the grid empty, even though a current medication exists.
    auto mini = Open(QStringLiteral("3"));
    EXPECT_EQ(mini->Caption(), QStringLiteral("Prescriptions"));
    EXPECT_TRUE(Rows(*mini).isEmpty());
}

TEST_P(PrescriptionMiniTest, AtMostOneRowMoreThanFitsIsShown)
{
    // Thirty rows are more than the 200 pixel high mini can hold, so the limit is what decides the
    // count below.
    for (int id = 1; id <= 30; ++id)
        AddMedication(id, QStringLiteral("Drug %1").arg(id), m_today.addDays(-id));
    auto mini = Open(TfrmPrescriptionMini::kCurrentVariant);
    EXPECT_EQ(Rows(*mini).size(), mini->Grid()->CalcVisibleRows() + 1);
}

TEST_P(PrescriptionMiniTest, RowsOfThePrescriptionModuleRefillIt)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    auto mini = Open(TfrmPrescriptionMini::kCurrentVariant);
    ASSERT_EQ(Rows(*mini).size(), 1);
    AddMedication(2, QStringLiteral("Ipren"), m_today.addDays(-2));
    // The second medication is already in the facade here, so a count still at 1 shows that the
    // message of another module caused no refill.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDictate, 0);
    EXPECT_EQ(Rows(*mini).size(), 1) << "another module's rows";
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miPrescription, 0);
    EXPECT_EQ(Rows(*mini).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
