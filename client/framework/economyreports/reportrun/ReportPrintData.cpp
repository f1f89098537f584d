/*
 * Turns a computed report into the three datasets a print template reads, and words a selection
 * for its head. BuildPrintDatasets takes the names from RowNames and ColumnNames, lays out the
 * fields by the number of columns, then fills the head, the column names and the values in turn. A
 * name's position in those lists is also its index into the output matrix, so names and matrix
 * must keep the same order. SelectionText stands apart and needs no report.
 */
#include "ReportPrintData.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyReportClass.h"

#include <algorithm>

namespace qor {

namespace {

// Fewest Result_Column fields in the value and name datasets, so a template that refers to
// Result_Column0 to Result_Column8 finds them even for a narrower report.
constexpr int kLeastResultColumns = 9;

QString ResultColumn(int column)
{
    return QStringLiteral("Result_Column%1").arg(column);
}

// Walks the condition rows by SortOrder and looks each ID up in the report's definition. Without
// sorted rows or a definition the list is empty, and the callers then treat the report as having
// no rows or columns.
QStringList ConditionNames(const TEcReport& report, DataSet* sorted)
{
    QStringList names;
    if (!sorted || !report.Definition())
        return names;
    // Sorting and stepping are done on a clone, not on the dataset the report hands out.
    std::unique_ptr<DataSet> rows = sorted->Clone();
    rows->SetSort(QStringLiteral("SortOrder ASC"));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto condition = FindReportCondition(*report.Definition(), rows->FieldByName(QStringLiteral("ID")).AsInteger());
        // An ID without a condition still adds an empty name. Skipping it would shift the rest,
        // and the name at index 2 would then label matrix row 3.
        names << (condition ? condition->Name() : QString());
    }
    return names;
}

std::unique_ptr<DataSet> NewDataSet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

} // namespace

QString SelectionText(const QStringList& names, TSelectionKind kind, const QString& unitCaption)
{
    if (!names.isEmpty())
        return names.join(QStringLiteral(", "));
    switch (kind) {
    case TSelectionKind::CashRegisters:
        return QStringLiteral("All cash registers");
    case TSelectionKind::EcUnits:
        // A unitCaption of "Department" gives "All department(s)".
        return QStringLiteral("All %1(s)").arg(unitCaption.toLower());
    case TSelectionKind::Cashiers:
        return QStringLiteral("All cashiers");
    case TSelectionKind::CareProviders:
        return QStringLiteral("All responsible care providers");
    case TSelectionKind::States:
        return QStringLiteral("All states");
    case TSelectionKind::Companies:
        return QStringLiteral("Any company/no company");
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn about a kind added without a text.
    return {};
}

QStringList RowNames(const TEcReport& report)
{
    return ConditionNames(report, report.SortedRowConditions());
}

QStringList ColumnNames(const TEcReport& report)
{
    return ConditionNames(report, report.SortedColConditions());
}

TReportPrintData BuildPrintDatasets(const TEcReport& report, const TReportHead& head)
{
    const QStringList rowNames = RowNames(report);
    const QStringList columnNames = ColumnNames(report);
    // 3 column conditions give 9 fields, of which 0 to 2 are filled; 12 conditions give 12 fields.
    const int columns = std::max(int(columnNames.size()), kLeastResultColumns);

    QList<FieldDef> valueFields{{QStringLiteral("Row_Description"), FieldType::String, 50}};
    QList<FieldDef> nameFields;
    for (int c = 0; c < columns; ++c) {
        valueFields.append({ResultColumn(c), FieldType::Float});
        nameFields.append({ResultColumn(c), FieldType::String, 50});
    }
    // The datasets are matched to the struct's members by position: values, column names, head.
    // Changing the order here or in TReportPrintData alone would mix them up without a compile
    // error.
    TReportPrintData data{NewDataSet(valueFields), NewDataSet(nameFields),
                          NewDataSet({{QStringLiteral("ReportName"), FieldType::String, 50},
                                      {QStringLiteral("SessionID"), FieldType::Integer},
                                      {QStringLiteral("DateFrom"), FieldType::DateTime},
                                      {QStringLiteral("DateTo"), FieldType::DateTime},
                                      {QStringLiteral("CashRegisters"), FieldType::String, 500},
                                      {QStringLiteral("CashRegUnits"), FieldType::String, 500},
                                      {QStringLiteral("ResponsibleCareProviders"), FieldType::String, 500},
                                      {QStringLiteral("Cashiers"), FieldType::String, 500},
                                      {QStringLiteral("States"), FieldType::String, 500},
                                      {QStringLiteral("Cities"), FieldType::String, 500},
                                      {QStringLiteral("Companies"), FieldType::String, 500},
                                      {QStringLiteral("Refunded"), FieldType::Boolean}})};

    DataSet& headRow = *data.headInformation;
    headRow.Append();
    headRow.FieldByName(QStringLiteral("ReportName")).SetAsString(head.reportName.left(50));
    headRow.FieldByName(QStringLiteral("SessionID")).SetAsInteger(head.sessionID);
    // An invalid date is not written, so its field stays unset.
    if (head.dateFrom.isValid())
        headRow.FieldByName(QStringLiteral("DateFrom")).SetAsDateTime(head.dateFrom);
    if (head.dateTo.isValid())
        headRow.FieldByName(QStringLiteral("DateTo")).SetAsDateTime(head.dateTo);
    headRow.FieldByName(QStringLiteral("Refunded")).SetAsBoolean(head.refunded);
    const std::pair<const char*, const QString*> texts[] = {{"CashRegisters", &head.cashRegisters},
                                                            {"CashRegUnits", &head.cashRegUnits},
                                                            {"ResponsibleCareProviders", &head.careProviders},
                                                            {"Cashiers", &head.cashiers},
                                                            {"States", &head.states},
                                                            {"Companies", &head.companies}};
    // Each text is cut to the 500 characters its field is declared with, as the names are cut to
    // 50.
    for (const auto& [field, text] : texts)
        headRow.FieldByName(QString::fromLatin1(field)).SetAsString(text->left(500));
    headRow.Post();

    DataSet& names = *data.columnNames;
    names.Append();
    // Runs over the real names, not the padded field count, because columnNames has no entry for
    // the padding.
    for (int c = 0; c < columnNames.size(); ++c)
        names.FieldByName(ResultColumn(c)).SetAsString(columnNames.at(c).left(50));
    names.Post();

    const TOutPutMatrix* output = report.OutputMatrix();
    DataSet& items = *data.outputItems;
    for (int r = 0; r < rowNames.size(); ++r) {
        items.Append();
        items.FieldByName(QStringLiteral("Row_Description")).SetAsString(rowNames.at(r).left(50));
        for (int c = 0; c < columnNames.size(); ++c) {
            // A missing matrix, a missing cell and the value -1 all leave the field unset, while a
            // computed 0 is written. The row itself is posted in every case, so the template shows
            // its description even without values.
            const TOutPutCell* cell = output ? output->GetCell(r, c) : nullptr;
            if (cell && cell->Value() != -1)
                items.FieldByName(ResultColumn(c)).SetAsFloat(cell->Value());
        }
        items.Post();
    }
    return data;
}

} // namespace qor
