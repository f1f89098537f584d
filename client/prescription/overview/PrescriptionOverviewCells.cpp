/*
 * Helpers for reading and filling the cells of the prescription overviews. Data set fields become
 * short texts, images and fonts in a row, and rows are found again by the texts in their cells.
 * Reading tolerates a missing row or cell, while the writing helpers need the cell to exist.
 */
#include "PrescriptionOverviewCells.h"

#include "DataSet.h"
#include "SignState.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

// The image index for which SetSignStateCell leaves the cell without an image.
constexpr int kNoSignImage = 3;

} // namespace

QString ShortDateOf(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    // A null date gives an empty text; the time of day is dropped.
    return value.IsNull() ? QString() : QLocale().toString(value.AsDateTime().date(), QLocale::ShortFormat);
}

QString InitialsOfUser(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

QString CellText(const TZVTreeListRow* row, int column)
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

void SetCellText(TZVTreeListRow& row, int column, const QString& text)
{
    row.GetCell(column)->SetText(text);
}

void StrikeOutCell(TZVTreeListRow& row, int column)
{
    // Starts from the row's font, so the cell keeps its size and weight. A row font set later is
    // not picked up by this copy.
    QFont font = row.GetFont();
    font.setStrikeOut(true);
    row.GetCell(column)->SetFont(font);
}

QString MarkNote(const QString& note, const DataSet& row, const QString& dateField, const QString& byField,
                 const QString& before)
{
    // Puts the new note in front of the earlier text. The note "Changed" by user AB before "Old"
    // reads "Changed", the date, then "by AB/ Old". The translation context is spelled out because
    // this is a free function.
    return note + u' ' + ShortDateOf(row, dateField) + u' ' + QCoreApplication::translate("TfrmPrescriptionOverView", "by") +
           u' ' + InitialsOfUser(row.FieldByName(byField).AsInteger()) + QStringLiteral("/ ") + before;
}

void SetSignStateCell(TZVTreeListRow& row, int column, const DataSet& data)
{
    const int sign = GetSignStateImageIndex(
        data.FieldByName(QStringLiteral("Version")).AsInteger(), data.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
        data.FieldByName(QStringLiteral("SignedBy")).AsInteger(), data.FieldByName(QStringLiteral("Draft")).AsBoolean());
    if (sign != kNoSignImage)
        row.GetCell(column)->SetImageIndex(sign);
}

QList<TZVTreeListRow*> CheckedDataRows(const TZVTreeList& list, int idColumn)
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        TZVTreeListRow* row = list.GetRow(index);
        // Group rows and rows without an ID are left out even when checked, as they stand for no
        // data row.
        if (row->GetChecked() && !row->GetIsGroup() && !CellText(row, idColumn).isEmpty())
            rows << row;
    }
    return rows;
}

TZVTreeListRow* RowOfKind(const TZVTreeList& list, int kindColumn, const QString& kind)
{
    // Searches from the end, so the last of several rows of the same kind is returned.
    for (int index = list.GetRowCount() - 1; index >= 0; --index)
        if (CellText(list.GetRow(index), kindColumn) == kind)
            return list.GetRow(index);
    return nullptr;
}

} // namespace qor
