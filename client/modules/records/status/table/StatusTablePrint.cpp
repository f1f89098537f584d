/*
 * Flattens a laid-out status table into an in-memory data set for the report. The fields are
 * defined first, then the grid is walked column by column and one record is appended for each cell
 * that holds an item. A layout without date columns gives a data set with fields but no records.
 */
#include "StatusTablePrint.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"

namespace qor {

using statustable::TTSGroupRowRecord;
using statustable::TTSItemRec;

namespace {

void AddPrintFieldDefs(DataSet& print)
{
    using namespace FieldDefBuilders;
    for (const FieldDef& def :
         {Text(QStringLiteral("Date"), kShortDateTextSize), Text(QStringLiteral("Template"), 50),
          Text(QStringLiteral("ItemName"), 100), Text(QStringLiteral("ItemValue"), 100), Text(QStringLiteral("ItemComment"), 100),
          Text(QStringLiteral("RemarkItem"), 10), Text(QStringLiteral("Rowcomment"), 100), Integer(QStringLiteral("RowID"))})
        print.AddFieldDef(def);
}

// Texts are cut to the sizes given in AddPrintFieldDefs, so the two must be changed together: a
// value of 130 characters keeps its first 100.
void AppendValue(DataSet& print, const QDate& date, const QString& templateName, const TTSItemRec& item)
{
    print.Append();
    print.FieldByName(QStringLiteral("Date")).SetAsString(DateToShortStr(date));
    print.FieldByName(QStringLiteral("Rowcomment")).SetAsString(item.SectionComment.left(100));
    print.FieldByName(QStringLiteral("ItemName")).SetAsString(item.ItemName.left(100));
    print.FieldByName(QStringLiteral("ItemValue")).SetAsString(item.ItemValue.left(100));
    print.FieldByName(QStringLiteral("ItemComment")).SetAsString(item.ItemComment.left(100));
    print.FieldByName(QStringLiteral("RemarkItem")).SetAsString(item.Remark ? QStringLiteral("-1") : QStringLiteral("0"));
    print.FieldByName(QStringLiteral("Template")).SetAsString(templateName.left(50));
    print.FieldByName(QStringLiteral("RowID")).SetAsInteger(item.DataRowID);
    print.Post();
}

} // namespace

std::unique_ptr<DataSet> StatusTablePrintRows(const TStatusTableLayout& layout)
{
    auto print = std::make_unique<DataSet>();
    AddPrintFieldDefs(*print);
    for (int col = 1; col < layout.ColCount(); ++col) {
        // Starts anew for each column and is set by the heading rows on the way down, so a heading
        // must stand above its items.
        QString templateName;
        for (int row = 1; row < layout.RowCount(); ++row) {
            const TTSGroupRowRecord& record = *layout.RowAt(row);
            if (record.IsGroup)
                templateName = record.Name;
            else if (const TTSItemRec* item = layout.ItemAt(col, row))
                AppendValue(*print, layout.ColumnDates()[col - 1], templateName, *item);
        }
    }
    // Appending leaves the cursor on the last record; the reader gets it at the start.
    print->First();
    return print;
}

} // namespace qor
