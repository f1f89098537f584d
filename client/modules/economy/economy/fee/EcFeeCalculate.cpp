/*
 * Turns the fee formulas of a calculation list into amounts and lets the user pick one for the
 * receipt. RunFeeCalculation leads the step: it sums the patient lines, evaluates each row with
 * CalculateFee, shows the results in the dialog and passes the chosen one to the caller's
 * callback. Amounts are kept as integers in ten-thousandths, while the formulas work in whole
 * units, so values are divided on the way in and multiplied and rounded on the way out.
 */
#include "EcFeeCalculate.h"

#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EconomyFunctions.h"
#include "ExpressionError.h"
#include "FoxFuncs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace qor {

namespace {

constexpr int kFeeCalculateHelp = 113044;
// An amount of 12.50 is held as 125000.
constexpr double kRawPerUnit = 10000.0;
constexpr int kRowHeight = 20;

enum Column { ColumnName, ColumnFee, ColumnVATAmount, ColumnFiller, ColumnID, ColumnVAT, ColumnCount };

qint64 RoundedRaw(double raw)
{
    const double rounded = std::nearbyint(raw);
    if (!std::isfinite(rounded) || std::fabs(rounded) >= double(std::numeric_limits<qint64>::max()))
        throw ExpressionError(ExpressionFault::Conversion);
    return qint64(rounded);
}

// Splits at the first equals sign, so "Text=a=b" gives Text the value "a=b". Lines without one are
// skipped. AddVariable trims the name but the value keeps its blanks.
void AddExprVarLines(IFoxExp& fox, const QString& exprVar)
{
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : exprVar.split(kLineEnd, Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0)
            fox.AddVariable(line.left(equals), {}, line.mid(equals + 1));
    }
}

} // namespace

TFeeBase FeeBaseOf(const TArticleArray& articles)
{
    TFeeBase base;
    for (int i = 0; i < articles.Count(); ++i) {
        const TTrArticle& line = articles.Line(i);
        if (line.PayingPart != 0)
            continue;
        base.TotalReimb += line.Compensation;
        base.TotalFee += line.Fee;
    }
    return base;
}

qint64 FeeFromFormulaValue(double value)
{
    return RoundedRaw(value * kRawPerUnit);
}

TFeeCalculationResult CalculateFee(const DataSet& calculation, const TFeeBase& base)
{
    const std::shared_ptr<IFoxExp> fox = CreateFoxExp();
    fox->AddVariable(QStringLiteral("TotalReimb"), {}, double(base.TotalReimb) / kRawPerUnit);
    fox->AddVariable(QStringLiteral("TotalFee"), {}, double(base.TotalFee) / kRawPerUnit);
    // Added after the two sums, so a line named TotalFee or TotalReimb hides the sum of that name.
    AddExprVarLines(*fox, calculation.FieldByName(QStringLiteral("ExprVar")).AsString());

    QString formula = calculation.FieldByName(QStringLiteral("Expr")).AsString();
    // Line breaks are taken out without a blank in their place, so the text before and after a
    // break is joined directly.
    formula.remove(QStringLiteral("\r\n"));
    TFeeCalculationResult result;
    result.Name = calculation.FieldByName(QStringLiteral("Name")).AsString();
    result.EcFeeCalculateID = calculation.FieldByName(QStringLiteral("EcFeeCalculateID")).AsInteger();
    result.VAT = calculation.FieldByName(QStringLiteral("VAT")).AsFloat();
    result.Fee = FeeFromFormulaValue(fox->EvaluateAsFloat(formula));
    // Without a positive rate the fee stays as the formula gave it and VATAmount stays 0.
    if (result.VAT > 0) {
        // A fee without VAT is raised to the gross amount first: at 25 percent 1000000 becomes
        // 1250000. TaxOfGross then works on a gross fee in both cases.
        if (!calculation.FieldByName(QStringLiteral("FeeIncludesVat")).AsBoolean())
            result.Fee = RoundedRaw((result.VAT / 100 + 1) * double(result.Fee));
        result.VATAmount = TaxOfGross(result.VAT, result.Fee);
    }
    return result;
}

TFormFeeCalculate::TFormFeeCalculate(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFeeCalculate")), m_grid(new QTreeWidget(this))
{
    setWindowTitle(tr("Fee calculation"));
    SetHelpContext(kFeeCalculateHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select fee category:"), this));
    m_grid->setObjectName(QStringLiteral("cxGridFeeCalculate"));
    m_grid->setRootIsDecorated(false);
    m_grid->setColumnCount(ColumnCount);
    m_grid->setHeaderLabels({tr("Description"), tr("Fee"), tr("VAT"), QString(), QStringLiteral("EcFeeCalculateID"), QString()});
    const int widths[ColumnCount] = {180, 80, 70, 16, 0, 40};
    for (int column = 0; column < ColumnCount; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    m_grid->setColumnHidden(ColumnID, true);
    m_grid->setMinimumWidth(400);
    layout->addWidget(m_grid);

    const TDialogButtons buttons = AddOkCancelHelp(*this);
    QPushButton* skip = buttons.box->addButton(tr("&Skip"), QDialogButtonBox::ActionRole);
    skip->setObjectName(QStringLiteral("btnSkip"));
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // Closes with a third result beside accept and reject, so the caller can tell going on without
    // a fee from Cancel.
    connect(skip, &QPushButton::clicked, this, [this] { done(mrIgnore); });
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
}

void TFormFeeCalculate::SetRows(const QList<TFeeCalculationResult>& rows)
{
    // Kept in the same order as the items of the grid, because FocusedRow uses the item's position
    // as the index here.
    m_rows = rows;
    m_grid->clear();
    for (const TFeeCalculationResult& row : rows) {
        auto* item = new QTreeWidgetItem(m_grid);
        item->setText(ColumnName, row.Name);
        item->setText(ColumnFee, EcAmountText(row.Fee));
        item->setText(ColumnVATAmount, EcAmountText(row.VATAmount));
        item->setText(ColumnID, QString::number(row.EcFeeCalculateID));
        item->setText(ColumnVAT, QLocale().toString(row.VAT));
        for (const int column : {ColumnFee, ColumnVATAmount, ColumnVAT})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Room for the header and the rows, with space for one row when the list is empty: three rows
    // take 60 pixels plus 4.
    m_grid->setMinimumHeight(m_grid->header()->sizeHint().height() + kRowHeight * int(qMax(rows.size(), 1)) + 4);
    if (!rows.isEmpty())
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
}

// The pointer goes into m_rows, so it is valid until the next SetRows or the end of the form.
const TFeeCalculationResult* TFormFeeCalculate::FocusedRow() const
{
    const int row = m_grid->currentItem() ? m_grid->indexOfTopLevelItem(m_grid->currentItem()) : -1;
    return row >= 0 ? &m_rows.at(row) : nullptr;
}

bool RunFeeCalculation(int payingPart, const TArticleArray& articles, DataSet& calculations,
                       const std::function<bool(const TChosenFee&)>& addFeeLine, QWidget* owner)
{
    if (payingPart == 1)
        return false;
    const TFeeBase base = FeeBaseOf(articles);
    QList<TFeeCalculationResult> rows;
    // CalculateFee reads the row the cursor stands on, so the loop moves the data set itself and
    // leaves it at the end. An error in one formula ends the step for all rows.
    for (calculations.First(); !calculations.Eof(); calculations.Next())
        rows << CalculateFee(calculations, base);

    TFormFeeCalculate form(owner);
    form.SetRows(rows);
    const int result = form.exec();
    if (result == mrIgnore)
        return true;
    if (result != QDialog::Accepted)
        return false;
    const TFeeCalculationResult* chosen = form.FocusedRow();
    // OK on an empty list has no row to add, and the registration goes on as after Skip.
    if (!chosen)
        return true;
    return addFeeLine({u'"' + chosen->Name + u'"', chosen->Fee, chosen->VAT});
}

} // namespace qor
