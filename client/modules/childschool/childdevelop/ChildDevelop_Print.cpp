/*
 * Flattens examinations into one record per check-up item for the reports. The field definitions
 * are set up first, the journal-row fields before the item fields; then each examination's
 * document is parsed and AppendItem repeats the examination's fields beside each item. The loop
 * moves the cursor of the caller's data set to its end.
 */
#include "ChildDevelop_Print.h"

#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"

#include <QLocale>

namespace qor {

namespace {

using namespace ChildDevelopmentFacade::Fields;

// The examination's fields the item rows repeat: all but its own.
QStringList JournalRowFieldNames(const DataSet& examinations)
{
    // ExamType and Comment are left out because AddItemFieldDefs defines them itself; Development
    // is only the source of the items and is not repeated.
    QStringList names;
    for (const FieldDef& def : examinations.FieldDefs())
        if (def.name.compare(kExamType, Qt::CaseInsensitive) != 0 && def.name.compare(kDevelopment, Qt::CaseInsensitive) != 0 &&
            def.name.compare(kComment, Qt::CaseInsensitive) != 0)
            names << def.name;
    return names;
}

void AddItemFieldDefs(DataSet& items)
{
    using namespace FieldDefBuilders;
    for (const FieldDef& def :
         {Text(QStringLiteral("Date"), kShortDateTextSize), Text(QStringLiteral("ExamCategory"), 50),
          Text(QStringLiteral("ItemName"), 100), Text(QStringLiteral("ItemValue"), 100), Text(QStringLiteral("ItemComment"), 100),
          Flag(QStringLiteral("RemarkItem")), Text(kExamType, 100), Memo(kComment)})
        items.AddFieldDef(def);
}

// Reads the examination's current record, so the caller must keep the cursor on the examination
// that owns the item.
void AppendItem(DataSet& items, const DataSet& examination, const QStringList& rowFields, TXMLCheckupItem item,
                ChildDevelop::CheckupGroup group)
{
    items.Append();
    CopyFieldValues(items, examination, rowFields);
    items.FieldByName(QStringLiteral("Date"))
        .SetAsString(DateToShortStr(false, examination.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
    items.FieldByName(QStringLiteral("ExamCategory")).SetAsString(ChildDevelop::GroupCaption(group));
    items.FieldByName(QStringLiteral("ItemName")).SetAsString(item.Name());
    items.FieldByName(QStringLiteral("ItemValue")).SetAsString(item.Value());
    items.FieldByName(QStringLiteral("ItemComment")).SetAsString(item.Comment());
    items.FieldByName(QStringLiteral("RemarkItem")).SetAsBoolean(item.Remark());
    // The numeric type becomes its name here, which is why the result defines this field as text
    // instead of copying it.
    items.FieldByName(kExamType).SetAsString(ChildDevelop::ExamTypeName(examination.FieldByName(kExamType).AsInteger()));
    items.FieldByName(kComment).SetValue(examination.FieldByName(kComment).Value());
    items.Post();
}

} // namespace

std::unique_ptr<DataSet> ExaminationItemRows(DataSet& examinations)
{
    auto items = std::make_unique<DataSet>();
    const QStringList rowFields = JournalRowFieldNames(examinations);
    CopyFieldDefs(*items, examinations, rowFields);
    AddItemFieldDefs(*items);
    for (examinations.First(); !examinations.Eof(); examinations.Next()) {
        TXMLChildDevelopmentXSD document = GetChildDevelopmentXSD(examinations.FieldByName(kDevelopment).AsString().toUtf8());
        // An examination whose document has no items adds no record.
        for (const TCheckupEntry& entry : document.AllItems())
            AppendItem(*items, examinations, rowFields, entry.item, entry.group);
    }
    // Appending leaves the cursor on the last record, so it is put back for a reader that starts
    // at the current one.
    items->First();
    return items;
}

} // namespace qor
