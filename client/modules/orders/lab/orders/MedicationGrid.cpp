/*
 * Edits medication lines as plain text cells and converts them to and from dataset records. Load
 * fills the cells, DatesConfirmed parses them and asks about reversed periods, and Write parses
 * them again while appending records. Both parse through ShortDate, so a text is judged alike in
 * the check and in the save. The grid also filters its own key events to add rows and hand over
 * the focus.
 */
#include "MedicationGrid.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EditLinks.h"
#include "Error.h"
#include "LabFacade.h"
#include "MessageDialogs.h"

#include <QKeyEvent>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// The order fixes the caption order and the indexes into the cells list in Write; the last
// enumerator is the column count.
enum MedicationColumn { kMedicin, kDosageColumn, kStartColumn, kEndColumn, kMedicationColumns };

// Null for an empty cell; text that is no date ends the check or the save.
QDate ShortDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QDate date;
    // This is a free function, so it borrows the grid class's tr to get a translation context.
    if (!TryStrToDateFlexible(text.trimmed(), date))
        throw Exception(TLabMedicationGrid::tr("'%1' is not a valid date").arg(text));
    return date;
}

QString ShortDateText(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

} // namespace

TLabMedicationGrid::TLabMedicationGrid(QWidget* parent, const QStringList& captions) : QTableWidget(1, kMedicationColumns, parent)
{
    setObjectName(QStringLiteral("AdvGrMedi"));
    setHorizontalHeaderLabels(captions);
    // Setting a delegate does not pass ownership to the view; the parent given here deletes it
    // with the grid.
    auto* calendar = new laborders::TZVCalLink(this);
    setItemDelegateForColumn(kStartColumn, calendar);
    setItemDelegateForColumn(kEndColumn, calendar);
    installEventFilter(this);
}

void TLabMedicationGrid::SetNeighbours(QWidget* before, QWidget* after)
{
    m_before = before;
    m_after = after;
}

void TLabMedicationGrid::Load(DataSet& medication)
{
    // At least one row remains for typing when there are no records.
    setRowCount(std::max(medication.RecordCount(), 1));
    int row = 0;
    for (medication.First(); !medication.Eof(); medication.Next(), ++row) {
        setItem(row, kMedicin, new QTableWidgetItem(medication.FieldByName(kMedication).AsString()));
        setItem(row, kDosageColumn, new QTableWidgetItem(medication.FieldByName(kDosage).AsString()));
        setItem(row, kStartColumn, new QTableWidgetItem(ShortDateText(medication.FieldByName(kStartDate).AsDateTime())));
        setItem(row, kEndColumn, new QTableWidgetItem(ShortDateText(medication.FieldByName(kEndDate).AsDateTime())));
    }
}

bool TLabMedicationGrid::DatesConfirmed()
{
    for (int row = 0; row < rowCount(); ++row) {
        const QDate start = ShortDate(CellText(row, kStartColumn));
        const QDate end = ShortDate(CellText(row, kEndColumn));
        // Only a row with both dates is compared, and equal dates pass: start 10 March with end 9
        // March asks, 10 March with 10 March does not. No is the default button, and each reversed
        // row asks in turn until one is declined.
        if (start.isValid() && end.isValid() && end < start &&
            MessageDlgWithCaption(tr("Medication"),
                                  tr("End date i earlier than start date") + u'.' + u'\n' + tr("Do You wish to continue?"),
                                  MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes) {
            setFocus();
            return false;
        }
    }
    return true;
}

void TLabMedicationGrid::Write(DataSet& medication, const QVariant& dataRowId, const QVariant& version) const
{
    // Records are added after those already in the dataset, so a caller that wants only the grid's
    // lines empties it first.
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kMedicationColumns; ++column)
            cells << CellText(row, column);
        // Cells holding only spaces count as empty, so such a row is not stored.
        if (cells.join(QString()).trimmed().isEmpty())
            continue;
        medication.Append();
        medication.FieldByName(kDataRowID).SetValue(dataRowId);
        medication.FieldByName(kVersion).SetValue(version);
        medication.FieldByName(kMedication).SetAsString(cells[kMedicin]);
        medication.FieldByName(kDosage).SetAsString(cells[kDosageColumn]);
        const QDate start = ShortDate(cells[kStartColumn]);
        const QDate end = ShortDate(cells[kEndColumn]);
        // A blank date cell leaves its field unset instead of writing an invalid date.
        if (start.isValid())
            medication.FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        if (end.isValid())
            medication.FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
        // The number comes from the grid row, not from a count of stored lines: with rows 0 and 2
        // filled and row 1 empty, the stored values are 1 and 3. The order is kept, gaps are
        // possible.
        medication.FieldByName(kSortOrder).SetAsInteger(row + 1);
        medication.Post();
    }
}

// Installed on the grid itself, so it sees a key before the table moves the current cell. True
// consumes the key; false leaves it to the table, as does a missing neighbour.
bool TLabMedicationGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || event->type() != QEvent::KeyPress)
        return QTableWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool lastRow = currentRow() == rowCount() - 1;
    if (key.key() == Qt::Key_Down && !(key.modifiers() & Qt::AltModifier) && lastRow) {
        insertRow(rowCount());
        // After the insert rowCount is one higher, so this selects the new row in the same column.
        setCurrentCell(rowCount() - 1, currentColumn());
        return true;
    }
    if (key.key() == Qt::Key_Tab && lastRow && currentColumn() == kMedicationColumns - 1 && m_after) {
        m_after->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab, so no modifier test is needed.
    if (key.key() == Qt::Key_Backtab && currentRow() == 0 && currentColumn() == 0 && m_before) {
        m_before->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

QString TLabMedicationGrid::CellText(int row, int column) const
{
    // A cell that was never filled has no item, as in a row just inserted with Down.
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace qor
