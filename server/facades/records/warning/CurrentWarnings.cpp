/*
 * Picks the warnings still in force out of a casebook and copies them into a new data set. One
 * CurrentWarnings reads through the warning engine, then sorts, filters and limits; the other
 * takes that result and maps each row to the fields another reader wants.
 */
#include "CurrentWarnings.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "WarningFacade.h"
#include "WarningEngines.h"

namespace qor {

namespace {

std::unique_ptr<DataSet> EmptyAnswer(const QList<FieldDef>& fields)
{
    auto answer = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        answer->AddFieldDef(field);
    return answer;
}

} // namespace

std::unique_ptr<DataSet> CurrentWarnings(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("MaxRows %1 is negative").arg(maxRows));
    const std::unique_ptr<DataSet> all = WarningEngine().GetDataRows(context, patientId, journalTypeId);
    // Sorted before the loop, so that maxRows cuts off the oldest warnings.
    all->SetSort(QStringLiteral("DataDate DESC"));
    auto current = EmptyAnswer(all->FieldDefs());
    for (all->First(); !all->Eof() && current->RecordCount() < maxRows; all->Next()) {
        // Skipped rows do not count towards maxRows: with a limit of 2, the rows current,
        // discontinued, current give both current ones.
        if (!all->FieldByName(WarningFacade::Fields::kCancelDataRowID).IsNull())
            continue;
        current->Append();
        for (int i = 0; i < all->FieldCount(); ++i)
            current->FieldByIndex(i).SetValue(all->FieldByIndex(i).Value());
        current->Post();
    }
    current->AcceptChanges();
    return current;
}

std::unique_ptr<DataSet> CurrentWarnings(CallContext& context, int patientId, int journalTypeId, const WarningAnswer& answer)
{
    auto rows = EmptyAnswer(answer.fields);
    const std::unique_ptr<DataSet> warnings = CurrentWarnings(context, patientId, journalTypeId);
    for (warnings->First(); !warnings->Eof(); warnings->Next()) {
        rows->Append();
        for (const FieldDef& field : answer.fields) {
            // A fixed value wins, so a field the warning rows lack is not looked up there.
            const auto fixed = answer.fixed.constFind(field.name);
            rows->FieldByName(field.name)
                .SetValue(fixed != answer.fixed.cend()
                              ? *fixed
                              : warnings->FieldByName(answer.warningFieldOf.value(field.name, field.name)).Value());
        }
        rows->Post();
    }
    rows->AcceptChanges();
    return rows;
}

} // namespace qor
