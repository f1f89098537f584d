#pragma once

#include <QStandardItemModel>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace qor::economydk {

class TPatientArticleSet;

// The article lines of a bill as the bill editor's grid holds them: data rows 0 to
// DataRowCount() - 1 (the last one the empty entry row while the bill is edited) and the sum
// row below them. Money cells hold ten-thousandths (kValueRole) and show them in the locale's
// currency format, the date and time cells their QDate and QTime; an empty cell holds nothing.
class TBillArticleGrid {
public:
    enum Column {
        colNo,
        colCode,
        colText,
        colBenefit,
        colDate,
        colTime,
        colQuantity,
        colReimbursement,
        colPatientFee,
        colAlternativeFee,
        colIncludingTax,
        colSign,
        colId,
        colIncCode,
        colMain,
        colGroup,
        colTax,
        colUserDataId,
        colCreated,
        colCreatedBy,
        colBenefitValue,
        colArticleCategory,
        colPatientCardCategory,
        colSpcCollectiveBill,
        kColumnCount
    };
    static constexpr int kValueRole = Qt::UserRole + 1;
    static constexpr int kFirstHiddenColumn = colId;
    // The grid's widths when it is made; the columns from colId are hidden.
    static const int kInitialWidths[kColumnCount];
    // The captions of the shown columns.
    static QString Caption(int column);
    // Numbers right, the benefit box centred, texts left.
    static Qt::Alignment Alignment(int column);

    struct Sums {
        qint64 reimbursement = 0;
        qint64 patientFee = 0;
        qint64 charged = 0;
        qint64 includingTax = 0;
        bool anyReimbursement = false;
    };

    TBillArticleGrid();

    QStandardItemModel& Model() { return m_model; }
    const QStandardItemModel& Model() const { return m_model; }

    int DataRowCount() const { return m_model.rowCount() - 1; }
    int SumRow() const { return m_model.rowCount() - 1; }
    // Removes every data row but leaves one empty entry row.
    void ClearLines();
    // Adds an empty data row above the sum row; its index.
    int AddEntryRow();
    void RemoveRow(int row);
    // The row's trimmed Code.
    QString Code(int row) const;
    bool LastRowHasCode() const;

    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    std::optional<qint64> Money(int row, int column) const;
    qint64 MoneyOr0(int row, int column) const { return Money(row, column).value_or(0); }
    // Writes the amount when it is not 0 or force is set, else empties the cell.
    void SetMoneyCell(int row, int column, bool force, qint64 value);
    void ClearCell(int row, int column);
    bool HasCheckBox(int row, int column) const;
    bool IsChecked(int row, int column) const;
    void SetCheckBox(int row, int column, bool checked);
    void RemoveCheckBox(int row, int column);
    QDateTime DataDate(int row) const;
    void SetDataDate(int row, const QDateTime& moment);
    double Quantity(int row) const;
    double TaxPercentage(int row) const;

    // Display-only cells: a hidden column (hidden tells), the sum row, the computed amounts, and
    // the alternative fee of a row without patient fee.
    bool IsFixedCell(int row, int column, const std::function<bool(int)>& hidden) const;
    // A data row's number, code and text are always clickable; its other cells only once it has
    // a code.
    bool CanClickCell(int row, int column) const;
    // Number, code and text only on a row without code (a new line), the rest only with one; the
    // benefit column only with a check box.
    bool CanEditCell(int row, int column) const;

    // The line's values into the row; initialOf gives the initials of a user data id.
    void FillArticleRow(int row, const TPatientArticleSet& line, const std::function<QString(int)>& initialOf);
    // Reimbursement not 0, or a benefit value other than the patient fee.
    bool RowCanHaveBenefit(int row) const;
    // The benefit check box was set or cleared: the amount moves between reimbursement and
    // patient fee. False when the row can have no benefit (the box is cleared again).
    bool ApplyBenefit(int row, bool checked);
    // Charged fee (alternative fee when not 0, else patient fee) with tax into colIncludingTax.
    void CalcRowIncludingTax(int row);
    // The alternative fee as typed: nullopt for no number; 0 gives an empty cell. The row's
    // amount with tax and the sums follow.
    bool SetAlternativeFee(int row, const QString& text);
    // The sums of the data rows into the sum row; the bill total is charged plus reimbursement.
    Sums CalcTotals();
    qint64 BillTotal() const { return m_billTotal; }
    // "H" home visit 7, "T" telephone 6 by the first row whose card category gives one; else 0.
    int FindArticleCardStatus() const;

    // The rows with a code into the lines in order (SortOrder from 0), editing the lines there
    // are and appending more; lines beyond them are deleted.
    void WriteLines(TPatientArticleSet& lines) const;

private:
    QStandardItem& Item(int row, int column);
    const QStandardItem* ItemAt(int row, int column) const;

    QStandardItemModel m_model;
    qint64 m_billTotal = 0;
};

} // namespace qor::economydk
