/*
 * Keeps the lines of a bill in a table model whose last row holds the sums. A cell has a display
 * text and, for amounts and dates, a typed value under kValueRole, which is what calculations and
 * saving use; an amount that is absent differs from an amount of 0. FillArticleRow loads a line,
 * ApplyBenefit and SetAlternativeFee change its amounts and bring the sums up to date, and
 * WriteLines puts the coded rows back into the data set.
 */
#include "EDkBillArticleGrid.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "EDkBillPreview.h"
#include "EDkFieldCodecs.h"
#include "EDkTypedDataSets.h"
#include "PlannerTime.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor::economydk {

namespace {

using L = TPatientArticleSet;

// The context is the bill form's name, because translations are looked up by context and text
// together; another context would leave the captions untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmEconomyDkEditBill", text);
}

// A typed amount, or a cell's currency text edited: without the locale's currency symbol and
// group separators.
QString PlainAmount(const QString& text)
{
    const QLocale locale;
    QString plain = text;
    // The symbol goes first because it may contain the group separator. With "kr." and a dot as
    // separator, "1.234,50 kr." becomes "1234,50"; removing the dots first would leave "kr"
    // behind.
    plain.remove(locale.currencySymbol());
    plain.remove(locale.groupSeparator());
    return plain.trimmed();
}

// Rounds to a whole number, so 2.5 becomes "3".
QString IntText(double value)
{
    return QString::number(qRound64(value));
}

// Written in the default locale because Quantity and TaxPercentage read their cells with it.
// Fifteen digits in the 'g' format keep the decimals without adding zeros: 25.0 becomes "25".
QString RealText(double value)
{
    return QLocale().toString(value, 'g', 15);
}

// A one-character field's text: empty for none, a blank or NUL.
QString CharText(QChar value)
{
    return value.isNull() ? QString() : QString(value).trimmed();
}

// The way back from CharText: an empty cell gives the null character, which stands for no value.
QChar FirstChar(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

} // namespace

// Indexed by column, so an entry has to move along with its column. An array with too few entries
// still compiles and gives the last columns the width 0.
const int TBillArticleGrid::kInitialWidths[kColumnCount] = {40, 52, 130, 40, 80, 55, 48, 64, 64, 64, 64, 51,
                                                            18, 43, 32,  39, 28, 65, 49, 61, 68, 82, 64, 85};

// The columns from colId on have fixed captions that aren't translated. An unknown column gives an
// empty caption.
QString TBillArticleGrid::Caption(int column)
{
    switch (column) {
    case colNo:
        return Tr("No");
    case colCode:
        return Tr("Code");
    case colText:
        return Tr("Text");
    case colBenefit:
        return Tr("Benefit");
    case colDate:
        return Tr("Date");
    case colTime:
        return Tr("Time");
    case colQuantity:
        return Tr("Quantity");
    case colReimbursement:
        return Tr("Reimbursement");
    case colPatientFee:
        return Tr("PatientFee");
    case colAlternativeFee:
        return Tr("AlternativeFee");
    case colIncludingTax:
        return Tr("IncludingTax");
    case colSign:
        return Tr("Sign");
    case colId:
        return QStringLiteral("Id");
    case colIncCode:
        return QStringLiteral("Inc.Code");
    case colMain:
        return QStringLiteral("Main");
    case colGroup:
        return QStringLiteral("Group");
    case colTax:
        return QStringLiteral("Tax");
    case colUserDataId:
        return QStringLiteral("UserDataId");
    case colCreated:
        return QStringLiteral("Created");
    case colCreatedBy:
        return QStringLiteral("CreatedBy");
    case colBenefitValue:
        return QStringLiteral("BenefitValue");
    case colArticleCategory:
        return QStringLiteral("ArticleCategory");
    case colPatientCardCategory:
        return QStringLiteral("PatientCardCategory");
    case colSpcCollectiveBill:
        return QStringLiteral("SpcCollectiveBill");
    default:
        return {};
    }
}

// Starts with two rows, one empty entry row and the sum row below it. The label "Sum" stands in
// the number column, whose cells are right-aligned by default, so its alignment is set separately.
TBillArticleGrid::TBillArticleGrid() : m_model(2, kColumnCount)
{
    for (int column = 0; column < kColumnCount; ++column)
        m_model.setHorizontalHeaderItem(column, new QStandardItem(Caption(column)));
    SetText(SumRow(), colNo, Tr("Sum"));
    Item(SumRow(), colNo).setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Creates the cell when it is first written; the model then owns it. Methods that only read use
// ItemAt instead and treat a missing cell as empty, so reading never fills the model.
QStandardItem& TBillArticleGrid::Item(int row, int column)
{
    QStandardItem* item = m_model.item(row, column);
    if (!item) {
        item = new QStandardItem;
        item->setTextAlignment(Alignment(column));
        m_model.setItem(row, column, item);
    }
    return *item;
}

Qt::Alignment TBillArticleGrid::Alignment(int column)
{
    // Compares with a range, so the quantity and the amount columns have to stay next to each
    // other in the column order.
    if (column == colNo || (column >= colQuantity && column <= colIncludingTax))
        return Qt::AlignRight | Qt::AlignVCenter;
    if (column == colBenefit)
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

const QStandardItem* TBillArticleGrid::ItemAt(int row, int column) const
{
    return m_model.item(row, column);
}

// Takes away the rows above the sum row and leaves one empty entry row. The sums aren't
// recalculated here; they keep their amounts until the next CalcTotals.
void TBillArticleGrid::ClearLines()
{
    m_model.removeRows(0, DataRowCount());
    AddEntryRow();
}

// Inserting at the sum row's index pushes that row down. With lines in rows 0 and 1 and the sum in
// row 2, the new line gets row 2 and the sum moves to 3.
int TBillArticleGrid::AddEntryRow()
{
    const int row = SumRow();
    m_model.insertRow(row);
    return row;
}

// Ignores an index outside the lines, which also protects the sum row from being removed.
void TBillArticleGrid::RemoveRow(int row)
{
    if (row >= 0 && row < DataRowCount())
        m_model.removeRow(row);
}

QString TBillArticleGrid::Text(int row, int column) const
{
    const QStandardItem* item = ItemAt(row, column);
    return item ? item->text() : QString();
}

// Drops the typed value too, so an old amount or date can't live on behind a new text. An amount
// therefore has to be written with SetMoneyCell; after SetText the cell counts as having none.
void TBillArticleGrid::SetText(int row, int column, const QString& text)
{
    QStandardItem& item = Item(row, column);
    item.setText(text);
    item.setData(QVariant(), kValueRole);
}

QString TBillArticleGrid::Code(int row) const
{
    return Text(row, colCode).trimmed();
}

bool TBillArticleGrid::LastRowHasCode() const
{
    return DataRowCount() > 0 && !Code(DataRowCount() - 1).isEmpty();
}

// Reads only the typed value and never parses the text. No value means the amount is absent, which
// callers tell apart from a stored 0.
std::optional<qint64> TBillArticleGrid::Money(int row, int column) const
{
    const QStandardItem* item = ItemAt(row, column);
    const QVariant value = item ? item->data(kValueRole) : QVariant();
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

// Without force an amount of 0 empties the cell; with force it is stored and shown as 0. Callers
// pass as force whether the amount exists, which keeps "none" and "0" apart.
void TBillArticleGrid::SetMoneyCell(int row, int column, bool force, qint64 value)
{
    if (value == 0 && !force) {
        ClearCell(row, column);
        return;
    }
    QStandardItem& item = Item(row, column);
    item.setText(CurrencyText(value));
    item.setData(value, kValueRole);
}

// Leaves a check box in the cell alone and doesn't create a cell that isn't there.
void TBillArticleGrid::ClearCell(int row, int column)
{
    if (QStandardItem* item = m_model.item(row, column)) {
        item->setText(QString());
        item->setData(QVariant(), kValueRole);
    }
}

// A cell has a check box exactly when a check state is stored, whether checked or not; removing
// the state removes the box.
bool TBillArticleGrid::HasCheckBox(int row, int column) const
{
    const QStandardItem* item = ItemAt(row, column);
    return item && item->data(Qt::CheckStateRole).isValid();
}

bool TBillArticleGrid::IsChecked(int row, int column) const
{
    return HasCheckBox(row, column) && ItemAt(row, column)->checkState() == Qt::Checked;
}

void TBillArticleGrid::SetCheckBox(int row, int column, bool checked)
{
    Item(row, column).setData(checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TBillArticleGrid::RemoveCheckBox(int row, int column)
{
    if (QStandardItem* item = m_model.item(row, column))
        item->setData(QVariant(), Qt::CheckStateRole);
}

// Built from the typed values, not from the short texts shown. A row without a valid date has no
// moment at all, and one without a time cell gets midnight.
QDateTime TBillArticleGrid::DataDate(int row) const
{
    const QStandardItem* date = ItemAt(row, colDate);
    const QStandardItem* time = ItemAt(row, colTime);
    const QDate day = date ? date->data(kValueRole).toDate() : QDate();
    if (!day.isValid())
        return {};
    return QDateTime(day, time ? time->data(kValueRole).toTime() : QTime(0, 0));
}

void TBillArticleGrid::SetDataDate(int row, const QDateTime& moment)
{
    QStandardItem& date = Item(row, colDate);
    date.setText(DateToShortStr(false, moment));
    date.setData(moment.isValid() ? QVariant(moment.date()) : QVariant(), kValueRole);
    QStandardItem& time = Item(row, colTime);
    time.setText(moment.isValid() ? TimeToShortStr(moment.time()) : QString());
    time.setData(moment.isValid() ? QVariant(moment.time()) : QVariant(), kValueRole);
}

// An empty or unreadable quantity counts as 0, so such a row adds nothing to the sums.
double TBillArticleGrid::Quantity(int row) const
{
    return QLocale().toDouble(Text(row, colQuantity));
}

double TBillArticleGrid::TaxPercentage(int row) const
{
    return QLocale().toDouble(Text(row, colTax));
}

// The reimbursement, the patient fee and the fee with tax are calculated, so they are fixed on
// each line. The alternative fee is open only where there is a patient fee it can replace; a
// patient fee of 0 is enough. The hidden callback may be empty.
bool TBillArticleGrid::IsFixedCell(int row, int column, const std::function<bool(int)>& hidden) const
{
    if (hidden && hidden(column))
        return true;
    if (row >= SumRow())
        return true;
    if (column == colReimbursement || column == colPatientFee || column == colIncludingTax)
        return true;
    return column == colAlternativeFee && !Money(row, colPatientFee);
}

// A line without a code lets the user into the first three columns only, where an article is
// chosen.
bool TBillArticleGrid::CanClickCell(int row, int column) const
{
    if (row >= SumRow())
        return false;
    return column <= colText || !Code(row).isEmpty();
}

// The code splits a line's life in two: before it is set only number, code and text can be edited,
// afterwards only the other columns. The benefit cell also needs its check box, which
// FillArticleRow gives just to rows that can have a benefit.
bool TBillArticleGrid::CanEditCell(int row, int column) const
{
    if (row >= SumRow())
        return false;
    const bool newLine = Code(row).isEmpty();
    if (column <= colText)
        return newLine;
    if (newLine)
        return false;
    return column != colBenefit || HasCheckBox(row, colBenefit);
}

void TBillArticleGrid::FillArticleRow(int row, const TPatientArticleSet& line, const std::function<QString(int)>& initialOf)
{
    if (row >= SumRow())
        return;
    SetText(row, colNo, QString::number(line.Get(L::ArticleNr)));
    SetText(row, colCode, line.Get(L::ArticleCode));
    SetText(row, colText, line.Get(L::ArticleText));
    SetDataDate(row, line.Get(L::DataDate));
    SetText(row, colQuantity, IntText(line.Get(L::Quantity)));
    // Whether the data set has the amount is passed as force, so a stored 0 shows as 0 and a
    // missing amount as an empty cell.
    SetMoneyCell(row, colReimbursement, line.Has(L::Reimbursement), line.Get(L::Reimbursement));
    SetMoneyCell(row, colPatientFee, line.Has(L::PatientFee), line.Get(L::PatientFee));
    SetMoneyCell(row, colBenefitValue, line.Has(L::BenefitValue), line.Get(L::BenefitValue));
    // Reads the three amounts just written, so they have to be in place before this test.
    if (RowCanHaveBenefit(row))
        SetCheckBox(row, colBenefit, line.Has(L::Reimbursement) && line.Get(L::Reimbursement) != 0);
    else
        RemoveCheckBox(row, colBenefit);
    // Never forced: an alternative fee of 0 means that there is none.
    SetMoneyCell(row, colAlternativeFee, false, line.Get(L::AlternativeFee));
    SetMoneyCell(row, colIncludingTax, line.Has(L::PatientFee), line.ChargedFeeIncludingTax());
    SetText(row, colId, QString::number(line.PatientArticleID()));
    SetText(row, colIncCode, line.Get(L::InconvenienceCode));
    SetCheckBox(row, colMain, line.Get(L::MainArticle));
    SetText(row, colGroup, CharText(line.Get(L::ArticleGroup)));
    SetText(row, colTax, RealText(line.Get(L::TaxPercentage)));
    const int responsible = line.Get(L::Responsible);
    SetText(row, colUserDataId, QString::number(responsible));
    SetText(row, colSign, initialOf ? initialOf(responsible) : QString());
    QStandardItem& created = Item(row, colCreated);
    created.setText(DateTimeToShortStr(line.Get(L::Created)));
    // The full moment is kept beside the shortened text because WriteLines saves it again.
    created.setData(line.Get(L::Created), kValueRole);
    SetText(row, colCreatedBy, QString::number(line.Get(L::CreatedBy)));
    SetText(row, colArticleCategory, CharText(line.Get(L::ArticleCategory)));
    SetText(row, colPatientCardCategory, CharText(line.Get(L::PatientCardCategory)));
    SetText(row, colSpcCollectiveBill, line.SpecialityCollectiveBill());
    CalcTotals();
}

// Holds in both states of the check box. With a fee of 300 and a benefit value of 100, an
// unchecked row qualifies because 100 differs from 300. Once checked, its fee is 100 too, but the
// reimbursement of 200 then qualifies it.
bool TBillArticleGrid::RowCanHaveBenefit(int row) const
{
    return MoneyOr0(row, colReimbursement) != 0 || MoneyOr0(row, colBenefitValue) != MoneyOr0(row, colPatientFee);
}

// Moves the reimbursed part between two columns. Fee 300 and benefit value 100 become
// reimbursement 200 and fee 100 when checked; unchecking adds them up to 300 again and clears the
// reimbursement. It expects the state to change, since the amounts already in the row are the
// starting point. Returns false, with the box unchecked, when the row can't have a benefit.
bool TBillArticleGrid::ApplyBenefit(int row, bool checked)
{
    if (!RowCanHaveBenefit(row)) {
        SetCheckBox(row, colBenefit, false);
        return false;
    }
    SetCheckBox(row, colBenefit, checked);
    // All three amounts are read before any is written, because each new amount depends on the old
    // ones.
    const qint64 reimbursement = MoneyOr0(row, colReimbursement);
    const qint64 patientFee = MoneyOr0(row, colPatientFee);
    const qint64 benefit = MoneyOr0(row, colBenefitValue);
    if (checked) {
        SetMoneyCell(row, colReimbursement, false, patientFee - benefit);
        // Forced if the row has a benefit value, so a fee that drops to 0 stays a present amount
        // and an alternative fee remains possible.
        SetMoneyCell(row, colPatientFee, Money(row, colBenefitValue).has_value(), benefit);
    } else {
        SetMoneyCell(row, colPatientFee, false, reimbursement + patientFee);
        ClearCell(row, colReimbursement);
    }
    CalcRowIncludingTax(row);
    if (!Money(row, colPatientFee))
        ClearCell(row, colAlternativeFee);
    CalcTotals();
    return true;
}

// Gives the price of one unit, without the quantity. An alternative fee other than 0 takes the
// place of the patient fee: with fee 300, alternative 240 and 25 percent tax it is 125 percent of
// 240, which is 300.
void TBillArticleGrid::CalcRowIncludingTax(int row)
{
    const qint64 alternative = MoneyOr0(row, colAlternativeFee);
    const qint64 charged = alternative != 0 ? alternative : MoneyOr0(row, colPatientFee);
    SetMoneyCell(row, colIncludingTax, Money(row, colPatientFee).has_value(), PercentOf(charged, TaxPercentage(row) + 100.0));
}

// An unreadable text returns false before anything is changed, so the row keeps its old amounts.
// An empty text, or 0, removes the alternative fee, and the patient fee is charged again.
bool TBillArticleGrid::SetAlternativeFee(int row, const QString& text)
{
    const QString trimmed = PlainAmount(text);
    if (!trimmed.isEmpty()) {
        const std::optional<qint64> value = ParseMoney(trimmed);
        if (!value)
            return false;
        SetMoneyCell(row, colAlternativeFee, false, RoundMoney(*value));
    } else {
        ClearCell(row, colAlternativeFee);
    }
    CalcRowIncludingTax(row);
    CalcTotals();
    return true;
}

// The quantity is applied as a percentage, so 2 means 200 percent. A row with quantity 2,
// reimbursement 200, fee 300, alternative fee 240 and 25 percent tax adds 400 to the
// reimbursement, 600 to the patient fee, 480 to the charged sum and 600 to the sum with tax.
TBillArticleGrid::Sums TBillArticleGrid::CalcTotals()
{
    Sums sums;
    for (int row = 0; row < DataRowCount(); ++row) {
        const double quantity = Quantity(row);
        const qint64 alternative = MoneyOr0(row, colAlternativeFee);
        const qint64 charged = PercentOf(alternative != 0 ? alternative : MoneyOr0(row, colPatientFee), quantity * 100.0);
        sums.reimbursement += PercentOf(MoneyOr0(row, colReimbursement), quantity * 100.0);
        sums.patientFee += PercentOf(MoneyOr0(row, colPatientFee), quantity * 100.0);
        sums.charged += charged;
        sums.includingTax += PercentOf(charged, TaxPercentage(row) + 100.0);
        sums.anyReimbursement = sums.anyReimbursement || Money(row, colReimbursement).has_value();
    }
    const int sum = SumRow();
    // Shown even when it is 0, provided that at least one line has a reimbursement.
    SetMoneyCell(sum, colReimbursement, sums.anyReimbursement, sums.reimbursement);
    SetMoneyCell(sum, colPatientFee, false, sums.patientFee);
    // The alternative sum appears only when it differs from the patient fees, as with 480 against
    // 600; otherwise the cell would just repeat the amount beside it.
    if (sums.charged != sums.patientFee)
        SetMoneyCell(sum, colAlternativeFee, false, sums.charged);
    else
        ClearCell(sum, colAlternativeFee);
    SetMoneyCell(sum, colIncludingTax, false, sums.includingTax);
    // The bill's total leaves the tax out: 480 charged and 400 reimbursed give 880.
    m_billTotal = sums.charged + sums.reimbursement;
    return sums;
}

// The first line whose category gives a status other than 0 decides; later lines aren't looked at.
// 0 means that no line gives one.
int TBillArticleGrid::FindArticleCardStatus() const
{
    for (int row = 0; row < DataRowCount(); ++row) {
        const QString category = Text(row, colPatientCardCategory);
        if (const int status = CardStatusOfVisitCode(FirstChar(category)); status != 0)
            return status;
    }
    return 0;
}

// Records are reused by position, not by the Id column: the first coded row overwrites the first
// record and so on, with new records appended when they run out. Rows without a code are skipped
// and don't use up a sort number. With three records and two coded rows, two are rewritten and the
// third is deleted.
void TBillArticleGrid::WriteLines(TPatientArticleSet& lines) const
{
    DataSet& rows = lines.Rows();
    rows.First();
    int index = 0;
    for (int row = 0; row < DataRowCount(); ++row) {
        if (Code(row).isEmpty())
            continue;
        if (rows.Eof())
            rows.Append();
        else
            rows.Edit();
        lines.Set(L::SortOrder, index);
        lines.Set(L::ArticleCode, Text(row, colCode));
        lines.Set(L::ArticleText, Text(row, colText));
        lines.Set(L::DataDate, DataDate(row));
        lines.Set(L::Quantity, Quantity(row));
        // Amount and presence are written separately, because MoneyOr0 alone would turn an absent
        // amount into a 0.
        lines.Set(L::Reimbursement, MoneyOr0(row, colReimbursement));
        lines.SetHasReimbursement(Money(row, colReimbursement).has_value());
        lines.Set(L::PatientFee, MoneyOr0(row, colPatientFee));
        lines.SetHasPatientFee(Money(row, colPatientFee).has_value());
        lines.Set(L::BenefitValue, MoneyOr0(row, colBenefitValue));
        lines.SetHasBenefitValue(Money(row, colBenefitValue).has_value());
        lines.Set(L::AlternativeFee, MoneyOr0(row, colAlternativeFee));
        lines.Set(L::ArticleNr, Text(row, colNo).toInt());
        lines.Set(L::InconvenienceCode, Text(row, colIncCode));
        lines.Set(L::MainArticle, IsChecked(row, colMain));
        // An empty group stays unwritten rather than stored as a NUL character.
        if (const QChar group = FirstChar(Text(row, colGroup)); !group.isNull())
            lines.Set(L::ArticleGroup, group);
        lines.Set(L::TaxPercentage, TaxPercentage(row));
        lines.Set(L::Responsible, Text(row, colUserDataId).toInt());
        const QStandardItem* created = ItemAt(row, colCreated);
        lines.Set(L::Created, created ? created->data(kValueRole).toDateTime() : QDateTime());
        lines.Set(L::CreatedBy, Text(row, colCreatedBy).toInt());
        lines.Set(L::ArticleCategory, FirstChar(Text(row, colArticleCategory)));
        lines.Set(L::PatientCardCategory, FirstChar(Text(row, colPatientCardCategory)));
        lines.SetSpecialityCollectiveBill(Text(row, colSpcCollectiveBill));
        rows.Post();
        rows.Next();
        ++index;
    }
    // The records ran out together with the rows, so there is nothing left over to delete.
    if (rows.Eof())
        return;
    // Lines beyond the written ones are deleted from the end.
    for (rows.Last(); rows.RecordCount() > index; rows.Last())
        rows.Delete();
}

} // namespace qor::economydk
