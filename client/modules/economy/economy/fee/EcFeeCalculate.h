#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

#include <functional>

class QTreeWidget;

namespace qor {

class DataSet;
class TArticleArray;

// The sums of the receipt's patient lines a fee formula reads as TotalReimb and TotalFee
// (ten-thousandths).
struct TFeeBase {
    qint64 TotalReimb = 0;
    qint64 TotalFee = 0;
};

// One evaluated fee calculation: the fee and the VAT in it (ten-thousandths) and the VAT rate.
struct TFeeCalculationResult {
    QString Name;
    qint64 Fee = 0;
    int EcFeeCalculateID = 0;
    qint64 VATAmount = 0;
    double VAT = 0;
};

// The sums of the lines of paying part 0 (the patient).
TFeeBase FeeBaseOf(const TArticleArray& articles);

// A formula's value in ten-thousandths, rounded half to even; a value out of range fails as the
// evaluator's conversion error.
qint64 FeeFromFormulaValue(double value);

// Evaluates the current row of a fee calculation list (EcFeeCalculateID, Name, Expr, ExprVar,
// VAT, FeeIncludesVat) with a new evaluator holding TotalReimb, TotalFee and the ExprVar lines
// (Name=Value, bound as texts). Formula errors are thrown.
TFeeCalculationResult CalculateFee(const DataSet& calculation, const TFeeBase& base);

// "Fee calculation": the evaluated fee categories to choose from. OK (also a double click in the
// grid), "&Skip" (mrIgnore) and "Cancel".
class TFormFeeCalculate final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormFeeCalculate(QWidget* owner = nullptr);

    // Sized to the rows, the first one focused.
    void SetRows(const QList<TFeeCalculationResult>& rows);
    // The focused row; nullptr for none.
    const TFeeCalculationResult* FocusedRow() const;

    QTreeWidget& Grid() const { return *m_grid; }

private:
    QTreeWidget* m_grid;
    QList<TFeeCalculationResult> m_rows;
};

// The fee chosen in the dialog. ArticleName is the fee category's name in double quotes, the
// name of the receipt line it becomes.
struct TChosenFee {
    QString ArticleName;
    qint64 Fee = 0;
    double VAT = 0;
};

// The fee calculation step of a registration of paying part payingPart: every row of
// calculations is evaluated against the patient lines of articles (the new receipt), the results
// are listed and the fee chosen with OK is handed to addFeeLine. The host then resets its article
// search and filters and, when its fee calculation article is among its articles, adds the fee as
// a line of the receipt; it gives false only when adding a line failed. The step gives false for
// paying part 1 (nothing shown), for Cancel and when addFeeLine does; true for "&Skip" (nothing
// added) and for OK. Formula errors are thrown before the dialog is shown.
bool RunFeeCalculation(int payingPart, const TArticleArray& articles, DataSet& calculations,
                       const std::function<bool(const TChosenFee&)>& addFeeLine, QWidget* owner = nullptr);

} // namespace qor
