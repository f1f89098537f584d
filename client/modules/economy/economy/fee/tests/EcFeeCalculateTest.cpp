/*
 * Tests the fee calculation from single values up to the dialog. Calculations builds an in-memory
 * list of formulas, which CalculateFee evaluates against a base of total fee and total
 * reimbursement. The dialog tests script the modal form before starting RunFeeCalculation, then
 * check its result and the fees handed to the callback. Amounts are integers in ten-thousandths,
 * and the default locale is set for each test because it affects both parsing and display.
 */
#include "EcFeeCalculate.h"

#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExpressionError.h"
#include "ModalDialogs.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"

#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// One row of the list: expr is the formula, exprVar its name=value lines, vat a percentage, and
// feeIncludesVat tells whether the formula's result already contains the VAT.
struct Calculation {
    int id;
    const char* name;
    const char* expr;
    const char* exprVar;
    double vat;
    bool feeIncludesVat;
};

// A fee calculation list as the economy server gives it.
std::unique_ptr<DataSet> Calculations(std::initializer_list<Calculation> rows)
{
    auto data = std::make_unique<DataSet>();
    data->AddFieldDef({QStringLiteral("EcFeeCalculateID"), FieldType::Integer});
    data->AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    data->AddFieldDef({QStringLiteral("Expr"), FieldType::Memo});
    data->AddFieldDef({QStringLiteral("ExprVar"), FieldType::Memo});
    data->AddFieldDef({QStringLiteral("VAT"), FieldType::Float});
    data->AddFieldDef({QStringLiteral("FeeIncludesVat"), FieldType::Boolean});
    for (const Calculation& row : rows) {
        // Append opens a new row, the setters fill it and Post stores it, so each row needs all
        // three steps in this order.
        data->Append();
        data->FieldByName(QStringLiteral("EcFeeCalculateID")).SetAsInteger(row.id);
        data->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(row.name));
        data->FieldByName(QStringLiteral("Expr")).SetAsString(QString::fromUtf8(row.expr));
        data->FieldByName(QStringLiteral("ExprVar")).SetAsString(QString::fromUtf8(row.exprVar));
        data->FieldByName(QStringLiteral("VAT")).SetAsFloat(row.vat);
        data->FieldByName(QStringLiteral("FeeIncludesVat")).SetAsBoolean(row.feeIncludesVat);
        data->Post();
    }
    return data;
}

// One whole currency unit in ten-thousandths: 93.75 is held as 937500.
constexpr qint64 kUnit = 10000;
// Receipt lines with the fees 100 and 50 and a reimbursement of 300.
constexpr TFeeBase kBase{300 * kUnit, 150 * kUnit};

class FeeCalculationTest : public ::testing::Test {
protected:
    // The default locale is global to the process. It is fixed here so that "0.2" and "93.75" use
    // a decimal point, and put back to the C locale after each test, even one that changes it.
    FeeCalculationTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~FeeCalculationTest() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(FeeCalculationTest, FormulaValuesBecomeTenThousandthsRoundedHalfToEven)
{
    // The small values lie just beside a half: 0.000149 is 1.49 ten-thousandths and gives 1, while
    // 0.000151 is 1.51 and gives 2.
    const struct Case {
        double value;
        qint64 raw;
    } cases[] = {
        {75, 750000}, {0.000149, 1}, {0.000151, 2}, {-0.000151, -2}, {12.34564, 123456}, {12.34566, 123457}, {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FeeFromFormulaValue(c.value), c.raw);
    }
    // Too large for a qint64 of ten-thousandths, so it must throw instead of overflowing.
    EXPECT_THROW(FeeFromFormulaValue(1e300), ExpressionError);
}

TEST_F(FeeCalculationTest, TheFeeAndItsVatFollowTheRate)
{
    // With a base fee of 150, half is 75. At 25 percent on top the fee is 93.75 with 18.75 VAT; if
    // already included the fee stays 75 and the VAT is 75 * 25 / 125 = 15. Variable lines may end
    // in CR, LF or both, and the last value of a repeated name wins.
    const struct Case {
        const char* expr;
        const char* exprVar;
        double vat;
        bool includesVat;
        qint64 fee;
        qint64 vatAmount;
    } cases[] = {
        {"TotalFee * 0.5", "", 0, false, 75 * kUnit, 0},
        {"TotalFee * 0.5", "", 25, false, 937500, 187500},
        {"TotalFee * 0.5", "", 25, true, 75 * kUnit, 15 * kUnit},
        {"TotalReimb - TotalFee", "", 0, false, 150 * kUnit, 0},
        {"TotalFee * Rate", "Rate=0.2", 0, false, 30 * kUnit, 0},
        {"Base + Extra * 2", "Base=10\r\nExtra=2.5\nOther=x=y", 0, false, 15 * kUnit, 0},
        {"Rate", "Rate=1\rRate=2", 0, false, 2 * kUnit, 0},
        {"iif(TotalFee > 100,\r\n 100, TotalFee)", "", 0, false, 100 * kUnit, 0},
        {"TotalFee / 7", "", 0, false, 214286, 0},
        {"TotalFee / 7", "", 6, false, 227143, 12857},
        // Adding the VAT rounds halves to even: 2.5 to 2, 7.5 to 8 ten-thousandths.
        {"0.0002", "", 25, false, 2, 0},
        {"0.0006", "", 25, false, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        const auto list = Calculations({{7, "Visit", c.expr, c.exprVar, c.vat, c.includesVat}});
        // CalculateFee gets no row number, so the list is placed on the row to calculate
        // beforehand.
        list->First();
        const TFeeCalculationResult result = CalculateFee(*list, kBase);
        EXPECT_EQ(result.Fee, c.fee);
        // The VAT is expected to match the rounded amounts: 150 / 7 gives 214286, with 6 percent
        // 227143, and the VAT is their difference, 12857.
        EXPECT_EQ(result.VATAmount, c.vatAmount);
        EXPECT_EQ(result.VAT, c.vat);
        EXPECT_EQ(result.EcFeeCalculateID, 7);
        EXPECT_EQ(result.Name, QStringLiteral("Visit"));
    }
}

TEST_F(FeeCalculationTest, TextVariablesUseTheUsersDecimalSeparator)
{
    // Replaces the locale set by the fixture, so that "0,5" in the variable text reads as one
    // half: 150 * 0.5 = 75.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto list = Calculations({{1, "Half", "TotalFee * Rate", "Rate=0,5", 0, false}});
    list->First();
    EXPECT_EQ(CalculateFee(*list, kBase).Fee, 75 * kUnit);
}

TEST_F(FeeCalculationTest, TheBaseIsTheSumOfThePatientsLines)
{
    TArticleArray articles;
    // The compensations 1, 2 and 4 have a different sum for every choice of lines, so the expected
    // 3 proves that just the two lines with paying part 0 were counted.
    const struct {
        qint64 fee;
        qint64 compensation;
        int payingPart;
    } lines[] = {{100 * kUnit, 1, 0}, {50 * kUnit, 2, 0}, {900 * kUnit, 4, 1}};
    for (const auto& each : lines) {
        TTrArticle& line = articles.AddLine();
        line.Fee = each.fee;
        line.Compensation = each.compensation;
        line.PayingPart = each.payingPart;
    }
    const TFeeBase base = FeeBaseOf(articles);
    EXPECT_EQ(base.TotalFee, 150 * kUnit);
    EXPECT_EQ(base.TotalReimb, 3);
    // An empty array gives a base of zero and is no error.
    EXPECT_EQ(FeeBaseOf(TArticleArray()).TotalFee, 0);
}

// Runs the whole step against three formulas and three receipt lines. Run passes RunFeeCalculation
// a callback that records each chosen fee in m_added and answers with m_addSucceeds, so a test can
// play a failing add. The company's line of 900 is there to show up in the sums if it were wrongly
// included.
class FeeDialogTest : public FeeCalculationTest {
protected:
    std::unique_ptr<DataSet> m_list = Calculations({
        {1, "Adult", "TotalFee * 0.5", "", 25, false},
        {2, "Child", "0", "", 0, false},
        {3, "Senior", "min(TotalFee, Cap)", "Cap=120", 0, false},
    });
    // Checked after every dialog test, so an unexpected message fails the test even if its own
    // expectations hold.
    void TearDown() override { EXPECT_TRUE(m_dialogs.Calls().empty()) << "the step showed a message"; }

    test::ScriptedDialogs m_dialogs; // no message may come
    // Filled even when the callback reports failure, so its size counts the attempts to add.
    std::vector<TChosenFee> m_added;
    bool m_addSucceeds = true;
    // The patient's lines: fees 100 and 50, reimbursements 100 and 200; a company's line of 900.
    TArticleArray m_articles;

    FeeDialogTest()
    {
        AddLine(100 * kUnit, 100 * kUnit, 0);
        AddLine(50 * kUnit, 200 * kUnit, 0);
        AddLine(900 * kUnit, 900 * kUnit, 1);
    }

    void AddLine(qint64 fee, qint64 compensation, int payingPart)
    {
        TTrArticle& line = m_articles.AddLine();
        line.Fee = fee;
        line.Compensation = compensation;
        line.PayingPart = payingPart;
    }

    // Paying part 0 is the patient, for whom the dialog opens. The callback captures this, so the
    // fixture must outlive the call, which it does because the dialog is modal.
    bool Run(int payingPart = 0)
    {
        return RunFeeCalculation(payingPart, m_articles, *m_list, [this](const TChosenFee& fee) {
            m_added.push_back(fee);
            return m_addSucceeds;
        });
    }
};

TEST_F(FeeDialogTest, ListsEveryFeeAndOkAddsTheFocusedOne)
{
    // The script must be registered before Run, which does not return until the dialog is closed.
    test::OnNextModal<TFormFeeCalculate>([](TFormFeeCalculate& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Fee calculation"));
        QTreeWidget& grid = form.Grid();
        ASSERT_EQ(grid.topLevelItemCount(), 3);
        // The base fee is 150: Adult is 75 plus 25 percent, Child is a constant 0, and Senior is
        // min(150, 120) = 120.
        const struct {
            const char* name;
            const char* fee;
            const char* vat;
        } rows[] = {{"Adult", "93.75", "18.75"}, {"Child", "0.00", "0.00"}, {"Senior", "120.00", "0.00"}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(grid.topLevelItem(i)->text(0), QString::fromUtf8(rows[i].name));
            EXPECT_EQ(grid.topLevelItem(i)->text(1), QString::fromUtf8(rows[i].fee));
            EXPECT_EQ(grid.topLevelItem(i)->text(2), QString::fromUtf8(rows[i].vat));
        }
        EXPECT_EQ(grid.currentItem(), grid.topLevelItem(0));
        // Moves away from the preselected first row, so that OK is seen to take the current row
        // and not simply the first.
        grid.setCurrentItem(grid.topLevelItem(2));
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(Run());
    ASSERT_EQ(m_added.size(), 1u);
    // The article name is expected to carry the fee's name in double quotes.
    EXPECT_EQ(m_added[0].ArticleName, QStringLiteral("\"Senior\""));
    EXPECT_EQ(m_added[0].Fee, 120 * kUnit);
    EXPECT_EQ(m_added[0].VAT, 0.0);
}

TEST_F(FeeDialogTest, ADoubleClickChoosesTheRowClicked)
{
    test::OnNextModal<TFormFeeCalculate>([](TFormFeeCalculate& form) {
        QTreeWidgetItem* adult = form.Grid().topLevelItem(0);
        // Emitted directly instead of through mouse events. OK is not pressed, so Run can return
        // only if the signal itself closes the dialog.
        emit form.Grid().itemDoubleClicked(adult, 0);
    });
    EXPECT_TRUE(Run());
    ASSERT_EQ(m_added.size(), 1u);
    EXPECT_EQ(m_added[0].ArticleName, QStringLiteral("\"Adult\""));
    EXPECT_EQ(m_added[0].Fee, 937500);
    // The chosen fee carries the VAT rate in percent, not the amount of 18.75 shown in the grid.
    EXPECT_EQ(m_added[0].VAT, 25.0);
}

TEST_F(FeeDialogTest, TheOutcomeFollowsTheButton)
{
    // Skip succeeds without adding anything, while Cancel and Escape report false. OK with a
    // failing add also reports false, though the callback was reached once.
    const struct Case {
        const char* button; // nullptr: closed with Escape
        bool addSucceeds;
        bool result;
        size_t added;
    } cases[] = {
        {"btnSkip", true, true, 0},
        {"btnCancel", true, false, 0},
        {nullptr, true, false, 0},
        {"btnOK", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        // All cases share one fixture, so the record of the previous round must go.
        m_added.clear();
        m_addSucceeds = c.addSucceeds;
        const char* button = c.button;
        test::OnNextModal<TFormFeeCalculate>([button](TFormFeeCalculate& form) {
            // QDialog answers the Escape key with reject(), so the call stands for the key press.
            if (button)
                form.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            else
                form.reject();
        });
        EXPECT_EQ(Run(), c.result);
        EXPECT_EQ(m_added.size(), c.added);
    }
}

TEST_F(FeeDialogTest, Screenshot)
{
    TFormFeeCalculate form;
    // The rows are set by hand, so neither formulas nor a modal run are involved. The numbers are
    // fee, ID, VAT amount and VAT rate.
    form.SetRows({{QStringLiteral("Adult"), 937500, 1, 187500, 25}, {QStringLiteral("Child"), 0, 2, 0, 0}});
    form.show();
    const QImage image = form.grab().toImage();
    // The image is saved only when the variable names a path; the check below runs either way.
    if (const QByteArray path = qgetenv("QOR_FEE_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QRect grid = form.Grid().geometry();
    // Counts pixels darker than 100 on the grey scale of 0 to 255 within the grid, which tells
    // painted text from an empty light area without comparing exact images.
    int ink = 0;
    for (int y = grid.top(); y <= grid.bottom(); ++y)
        for (int x = grid.left(); x <= grid.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 100) << "the grid paints its rows";
}

TEST_F(FeeDialogTest, TheOtherPayingPartShowsNothing)
{
    // For paying part 1 the step returns false at once; no script is registered because no dialog
    // may open.
    EXPECT_FALSE(Run(1));
    EXPECT_TRUE(m_added.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FeeDialogTest, AFormulaErrorEndsTheStepBeforeTheDialog)
{
    // The first formula is valid and the second fails in FuncVal, as 'x' is no number. That
    // nothing is shown or added means the whole list is calculated before the dialog opens.
    m_list = Calculations({{1, "Adult", "TotalFee", "", 0, false}, {2, "Bad", "val('x')", "", 0, false}});
    EXPECT_THROW(Run(), ExpressionError);
    EXPECT_TRUE(m_added.empty());
}

} // namespace
} // namespace qor
