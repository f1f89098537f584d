/*
 * Checks the bill's article grid in memory, with no window or database: article lines are built in
 * a patient article set and filled into grid rows, and the tests read back amounts, sums, cell
 * rules and the lines written out again. Fill joins the two sides by copying the set's current
 * line into the grid's last row, the entry row, and adding a new entry row after it. Money is a
 * qint64 with four decimals, so 12'3400 is 12.34, and an absent amount is std::nullopt, which is
 * not the same as 0.
 */
#include "EDkBillArticleGrid.h"

#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkTypedDataSets.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

using G = TBillArticleGrid;
using L = TPatientArticleSet;

// The field definitions come from the facade, so a field added there turns up in these sets
// without a change here.
std::unique_ptr<TPatientArticleSet> EmptyLines()
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : EDkClientFacade::PatientArticleFields())
        rows->AddFieldDef(field);
    return std::make_unique<TPatientArticleSet>(std::move(rows));
}

// The tests fill this with designated initializers, which C++ accepts only in declaration order,
// so moving a field breaks the cases that name it. An amount left out is absent, not 0; the other
// fields fall back to one unit without tax, alternative fee or card category.
struct Line {
    QString code;
    std::optional<qint64> patientFee;
    std::optional<qint64> reimbursement;
    std::optional<qint64> benefitValue;
    double quantity = 1;
    double tax = 0;
    qint64 alternativeFee = 0;
    QChar cardCategory = QChar();
};

// The line appended to the set, which stays on it.
void Append(TPatientArticleSet& lines, const Line& line)
{
    lines.Rows().Append();
    lines.Set(L::ArticleNr, 100 + lines.Rows().RecordCount());
    lines.Set(L::ArticleCode, line.code);
    lines.Set(L::ArticleText, line.code + QStringLiteral(" text"));
    lines.Set(L::DataDate, QDateTime(QDate(2026, 10, 5), QTime(9, 45)));
    lines.Set(L::Quantity, line.quantity);
    lines.Set(L::TaxPercentage, line.tax);
    lines.Set(L::AlternativeFee, line.alternativeFee);
    lines.Set(L::Responsible, 42);
    lines.Set(L::InconvenienceCode, QStringLiteral("A"));
    lines.Set(L::PatientCardCategory, line.cardCategory);
    // An absent amount is stored as 0 with its flag cleared. A given 0 stores the same number with
    // the flag set, so the flag alone tells the two apart.
    const auto money = [&lines](auto field, const std::optional<qint64>& value, auto setHas) {
        lines.Set(field, value.value_or(0));
        (lines.*setHas)(value.has_value());
    };
    money(L::PatientFee, line.patientFee, &L::SetHasPatientFee);
    money(L::Reimbursement, line.reimbursement, &L::SetHasReimbursement);
    money(L::BenefitValue, line.benefitValue, &L::SetHasBenefitValue);
    lines.Rows().Post();
}

// GoogleTest builds a new fixture for each test, so the set and the grid start out empty of lines
// every time. Within one test they keep what earlier calls of Fill put there.
class BillArticleGridTest : public ::testing::Test {
protected:
    // The lines into the grid's rows, with the entry row after them.
    void Fill(const QList<Line>& lines)
    {
        for (const Line& line : lines) {
            Append(*m_lines, line);
            // The last data row is the entry row, and the line takes its place. After two lines
            // the grid holds rows 0 and 1 with codes and row 2 as the new entry row.
            const int row = m_grid.DataRowCount() - 1;
            m_grid.FillArticleRow(row, *m_lines, [](int id) { return QStringLiteral("U%1").arg(id); });
            m_grid.AddEntryRow();
        }
    }
    // The amount the sum row shows in the column, std::nullopt when the cell is empty. It tests
    // what the user sees, while CalcTotals gives the numbers behind it.
    std::optional<qint64> Sum(int column) const { return m_grid.Money(m_grid.SumRow(), column); }

    std::unique_ptr<TPatientArticleSet> m_lines = EmptyLines();
    TBillArticleGrid m_grid;
};

TEST_F(BillArticleGridTest, TheBenefitMovesTheAmountBetweenReimbursementAndPatientFee)
{
    // With a fee of 300 and a benefit value of 250, checking the box leaves the patient 250 and
    // moves 300 - 250 = 50 to the reimbursement. Clearing it must bring back 300 and an absent
    // reimbursement, not one of 0.
    Fill({{.code = QStringLiteral("B1"), .patientFee = 300'0000, .benefitValue = 250'0000}});
    ASSERT_TRUE(m_grid.HasCheckBox(0, G::colBenefit));
    EXPECT_FALSE(m_grid.IsChecked(0, G::colBenefit));
    EXPECT_EQ(m_grid.Money(0, G::colReimbursement), std::nullopt);

    ASSERT_TRUE(m_grid.ApplyBenefit(0, true));
    EXPECT_EQ(m_grid.Money(0, G::colReimbursement), 50'0000);
    EXPECT_EQ(m_grid.Money(0, G::colPatientFee), 250'0000);
    EXPECT_EQ(Sum(G::colPatientFee), 250'0000);
    EXPECT_EQ(Sum(G::colReimbursement), 50'0000);

    ASSERT_TRUE(m_grid.ApplyBenefit(0, false));
    EXPECT_EQ(m_grid.Money(0, G::colPatientFee), 300'0000);
    EXPECT_EQ(m_grid.Money(0, G::colReimbursement), std::nullopt);
    EXPECT_EQ(m_grid.BillTotal(), 300'0000);
}

TEST_F(BillArticleGridTest, ALineWhoseBenefitIsItsFeeHasNoBenefitBox)
{
    // The fee and the benefit value are both 100, so there would be nothing to move. ApplyBenefit
    // must then refuse and leave the fee as it was, even when called without a box to click.
    Fill({{.code = QStringLiteral("N1"), .patientFee = 100'0000, .benefitValue = 100'0000}});
    EXPECT_FALSE(m_grid.HasCheckBox(0, G::colBenefit));
    EXPECT_FALSE(m_grid.ApplyBenefit(0, true));
    EXPECT_FALSE(m_grid.IsChecked(0, G::colBenefit));
    EXPECT_EQ(m_grid.Money(0, G::colPatientFee), 100'0000);
}

TEST_F(BillArticleGridTest, SumsCountQuantitiesAlternativeFeesAndTax)
{
    // Patient fee: 2 x 100 + 1 x 80 = 280. Charged, where the alternative fee of 50 replaces the
    // 80: 200 + 50 = 250. With 25 percent tax on the first line only: 250 + 50 = 300. The bill's
    // total is the charged sum without tax.
    Fill({{.code = QStringLiteral("Q2"), .patientFee = 100'0000, .benefitValue = 100'0000, .quantity = 2, .tax = 25},
          {.code = QStringLiteral("AF"), .patientFee = 80'0000, .benefitValue = 80'0000, .alternativeFee = 50'0000}});
    const G::Sums sums = m_grid.CalcTotals();
    EXPECT_EQ(sums.patientFee, 280'0000);
    EXPECT_EQ(sums.charged, 250'0000);
    EXPECT_EQ(sums.includingTax, 300'0000);
    EXPECT_FALSE(sums.anyReimbursement);
    EXPECT_EQ(Sum(G::colPatientFee), 280'0000);
    EXPECT_EQ(Sum(G::colAlternativeFee), 250'0000);
    EXPECT_EQ(Sum(G::colIncludingTax), 300'0000);
    EXPECT_EQ(Sum(G::colReimbursement), std::nullopt);
    EXPECT_EQ(m_grid.Money(0, G::colIncludingTax), 125'0000); // one unit with tax
    EXPECT_EQ(m_grid.BillTotal(), 250'0000);
}

TEST_F(BillArticleGridTest, ChargedEqualToThePatientFeeLeavesTheAlternativeSumEmpty)
{
    // The charged sum and the patient fee are both 20, so the alternative column has nothing of
    // its own to show and its sum stays empty.
    Fill({{.code = QStringLiteral("R1"), .patientFee = 20'0000, .reimbursement = 0, .benefitValue = 20'0000}});
    EXPECT_EQ(Sum(G::colAlternativeFee), std::nullopt);
    // A reimbursement of 0 still shows in the sum row.
    EXPECT_EQ(Sum(G::colReimbursement), 0);
}

TEST_F(BillArticleGridTest, TheAlternativeFeeIsRoundedToCentsAndZeroEmptiesIt)
{
    Fill({{.code = QStringLiteral("AF"), .patientFee = 80'0000, .benefitValue = 80'0000, .tax = 25}});
    // The typed text is built with the default locale's own decimal sign, so the cases hold
    // whatever locale the tests run under.
    const QString separator = QLocale().decimalPoint();
    struct Case {
        QString typed;
        bool accepted;
        std::optional<qint64> stored;
        qint64 withTax;
    };
    // A half cent goes to the even cent: 12.345 becomes 12.34 and 12.355 becomes 12.36. The tax
    // follows the rounded fee, 12.34 x 1.25 = 15.425. With 0 or an empty text the alternative fee
    // is gone and the patient fee counts again, 80 x 1.25 = 100.
    const Case cases[] = {
        {QStringLiteral("12") + separator + QStringLiteral("345"), true, 12'3400, 15'4250},
        {QStringLiteral("12") + separator + QStringLiteral("355"), true, 12'3600, 15'4500},
        {QStringLiteral("0"), true, std::nullopt, 100'0000},
        {QStringLiteral(""), true, std::nullopt, 100'0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_grid.SetAlternativeFee(0, c.typed), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(m_grid.Money(0, G::colAlternativeFee), c.stored) << c.typed.toStdString();
        EXPECT_EQ(m_grid.Money(0, G::colIncludingTax), c.withTax) << c.typed.toStdString();
    }
    // A known fee is set first, so that the refused text can be seen to leave it at 7 rather than
    // empty it.
    m_grid.SetAlternativeFee(0, QStringLiteral("7"));
    EXPECT_FALSE(m_grid.SetAlternativeFee(0, QStringLiteral("seven")));
    EXPECT_EQ(m_grid.Money(0, G::colAlternativeFee), 7'0000);
}

TEST_F(BillArticleGridTest, TheAlternativeFeeShowsTheCurrencyFormatAndReadsItsOwnTextEdited)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // The checks in between are EXPECTs, which do not return early and so cannot skip the restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    Fill({{.code = QStringLiteral("AF"), .patientFee = 80'0000, .benefitValue = 80'0000, .tax = 25}});
    // The cell writes a no-break space before the currency sign, and its own text must be readable
    // when edited. An ordinary space, blanks around the text and the Danish thousands point are
    // accepted too: "1.234,5 kr." is stored as 1234.5 and shown with two decimals.
    const struct Case {
        const char* typed;
        qint64 stored;
        const char* shown;
    } cases[] = {
        {"12,34", 12'3400, "12,34\u00a0kr."},
        {"15,34\u00a0kr.", 15'3400, "15,34\u00a0kr."},
        {"1.234,5 kr.", 1234'5000, "1.234,50\u00a0kr."},
        {"  7 kr. ", 7'0000, "7,00\u00a0kr."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(m_grid.SetAlternativeFee(0, QString::fromUtf8(c.typed)));
        EXPECT_EQ(m_grid.Money(0, G::colAlternativeFee), c.stored);
        EXPECT_EQ(m_grid.Text(0, G::colAlternativeFee), QString::fromUtf8(c.shown));
    }
    EXPECT_FALSE(m_grid.SetAlternativeFee(0, QStringLiteral("7 kr. 50")));
    EXPECT_EQ(m_grid.Money(0, G::colAlternativeFee), 7'0000) << "a refused text leaves the fee";
    QLocale::setDefault(previous);
}

TEST_F(BillArticleGridTest, TheTimeColumnShowsHoursAndMinutesAndKeepsTheWholeMoment)
{
    const QLocale previous;
    // The seconds, 35, differ from the hour and the minutes, so finding them in the text means
    // that seconds are shown. The hour is not checked, since 14 reads as 2 in a 12-hour locale.
    const QDateTime moment(QDate(2026, 12, 1), QTime(14, 20, 35));
    for (const char* locale : {"C", "da_DK", "en_US", "sv_SE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        Fill({{.code = QStringLiteral("T1"), .patientFee = 100'0000}});
        m_grid.SetDataDate(0, moment);
        const QString shown = m_grid.Text(0, G::colTime);
        EXPECT_TRUE(shown.contains(QStringLiteral("20"))) << locale << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("35"))) << locale << ": no seconds in " << shown.toStdString();
        EXPECT_EQ(m_grid.DataDate(0), moment) << locale;
        // Fill works on the last row, so the line of the previous locale must go for the next one
        // to land in row 0, where the checks read.
        m_grid.ClearLines();
    }
    QLocale::setDefault(previous);
}

TEST_F(BillArticleGridTest, CellRulesFollowWhetherTheRowHasACode)
{
    Fill({{.code = QStringLiteral("C1"), .patientFee = 10'0000, .benefitValue = 10'0000},
          {.code = QStringLiteral("C2"), .patientFee = std::nullopt, .reimbursement = 30'0000}});
    // Two lines fill rows 0 and 1, so the entry row is row 2. It takes a click in the code column
    // but not in the quantity, as it has no code yet.
    const int entry = m_grid.DataRowCount() - 1;
    const auto noneHidden = [](int) { return false; };
    struct Case {
        int row;
        int column;
        bool fixed;
        bool clickable;
        bool editable;
    };
    // The three rules are asked separately and can disagree. The reimbursement in row 0 is
    // editable because the row has a code, yet fixed, so it opens no editor. The benefit cell is
    // editable in row 1, but not in row 0, where fee and benefit value are both 10.
    const Case cases[] = {
        {0, G::colNo, false, true, false},
        {0, G::colQuantity, false, true, true},
        {0, G::colReimbursement, true, true, true}, // fixed: no editor despite the code
        {0, G::colAlternativeFee, false, true, true},
        {0, G::colBenefit, false, true, false},      // no benefit box: fee equals benefit
        {1, G::colAlternativeFee, true, true, true}, // no patient fee
        {1, G::colBenefit, false, true, true},
        {entry, G::colCode, false, true, true},
        {entry, G::colQuantity, false, false, false},
        {m_grid.SumRow(), G::colQuantity, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_grid.IsFixedCell(c.row, c.column, noneHidden), c.fixed) << c.row << "," << c.column;
        EXPECT_EQ(m_grid.CanClickCell(c.row, c.column), c.clickable) << c.row << "," << c.column;
        EXPECT_EQ(m_grid.CanEditCell(c.row, c.column), c.editable) << c.row << "," << c.column;
    }
    // The same cell was not fixed above; a column reported as hidden becomes fixed even in a row
    // with a code.
    EXPECT_TRUE(m_grid.IsFixedCell(0, G::colQuantity, [](int column) { return column == G::colQuantity; }));
}

TEST_F(BillArticleGridTest, TheFirstTelephoneOrHomeVisitLineGivesTheCardStatus)
{
    // Row order decides, not the kind of line: H stands before T and gives 7. Removing row 1 moves
    // the T line up into row 1, which gives 6, and removing that leaves the line without a
    // category, which gives 0.
    Fill({{.code = QStringLiteral("P"), .patientFee = 1},
          {.code = QStringLiteral("H"), .patientFee = 1, .cardCategory = QLatin1Char('H')},
          {.code = QStringLiteral("T"), .patientFee = 1, .cardCategory = QLatin1Char('T')}});
    EXPECT_EQ(m_grid.FindArticleCardStatus(), 7);
    m_grid.RemoveRow(1);
    EXPECT_EQ(m_grid.FindArticleCardStatus(), 6);
    m_grid.RemoveRow(1);
    EXPECT_EQ(m_grid.FindArticleCardStatus(), 0);
}

TEST_F(BillArticleGridTest, WritingTheLinesEditsAppendsAndDropsInRowOrder)
{
    Fill({{.code = QStringLiteral("K1"), .patientFee = 10'0000, .reimbursement = std::nullopt, .quantity = 3},
          {.code = QStringLiteral("K2"), .patientFee = std::nullopt, .reimbursement = 30'0000}});
    // The stored set holds three lines: two are written over, the third goes.
    auto stored = EmptyLines();
    for (const char* code : {"OLD1", "OLD2", "OLD3"})
        Append(*stored, {.code = QString::fromLatin1(code), .patientFee = 1});
    m_grid.WriteLines(*stored);
    ASSERT_EQ(stored->Rows().RecordCount(), 2);
    stored->Rows().First();
    EXPECT_EQ(stored->Get(L::ArticleCode), QStringLiteral("K1"));
    EXPECT_DOUBLE_EQ(stored->Get(L::Quantity), 3.0);
    EXPECT_FALSE(stored->Has(L::Reimbursement));
    EXPECT_EQ(stored->Get(L::PatientFee), 10'0000);
    EXPECT_EQ(stored->Get(L::DataDate), QDateTime(QDate(2026, 10, 5), QTime(9, 45)));
    EXPECT_EQ(stored->Get(L::Responsible), 42);
    stored->Rows().Next();
    EXPECT_EQ(stored->Get(L::ArticleCode), QStringLiteral("K2"));
    EXPECT_FALSE(stored->Has(L::PatientFee));
    EXPECT_EQ(stored->Get(L::Reimbursement), 30'0000);
    QList<int> sortOrders;
    // Deleted rows stay among the delta rows with their status, so the dropped third line is
    // passed over here. The two that remain must be numbered from 0 in row order.
    for (const DeltaRow& row : stored->Rows().DeltaRows())
        if (row.status != RowStatus::Deleted)
            sortOrders << row.values.value(stored->Rows().FieldByName(QStringLiteral("SortOrder")).Index()).toInt();
    EXPECT_EQ(sortOrders, (QList<int>{0, 1}));

    // A set without lines gets new ones.
    auto fresh = EmptyLines();
    m_grid.WriteLines(*fresh);
    EXPECT_EQ(fresh->Rows().RecordCount(), 2);
}

} // namespace
} // namespace qor::economydk
