/*
 * Creates, reads, saves, lists and signs lab results, and ties a result to the order it answers. A
 * result row has versions, and its groups, lines, medication and copy-to receivers are stored per
 * version, so whatever makes a new version must also give it those lines. Save does this by
 * passing all of them to SaveSet; LinkToOrder changes the row alone and copies them from the
 * version before. Both send the order id through CheckedOrder, which keeps a result and its order
 * in one casebook.
 */
#include "LabResults.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LabRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor::LabResults {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using PrescriptionRows::FieldIndex;

// The tables whose lines LinkToOrder has to carry over to a new version. The laboratory address is
// not among them: List joins it by row id without a version, so it still matches after the version
// rises. A further line table kept per version belongs in this list.
const QList<const LabRows::LineTable*>& LineTables()
{
    static const QList<const LabRows::LineTable*> tables = {&LabRows::ResultGroups(), &LabRows::ResultLines(),
                                                            &LabRows::Medications(), &LabRows::CopyTo()};
    return tables;
}

// Null for no order; 546 unless an order of the result's casebook.
QVariant CheckedOrder(CallContext& context, const QVariant& orderDataRowId, const DataRowValues& result)
{
    // Zero means no order just as null does, and both come back as null, so the column never
    // receives a 0 from here.
    if (orderDataRowId.isNull() || orderDataRowId.toInt() == 0)
        return {};
    // An order that cannot be read and one from another casebook both end as false, so the caller
    // gets the same error and does not learn which it was. Exceptions of other types pass through.
    const bool sameCasebook = [&] {
        try {
            const DataRowValues order = LabRows::ReadableOrder(context, orderDataRowId.toInt());
            // A casebook is the pair of patient and journal type, so an order of the same patient
            // under another journal type is refused as well.
            return IntOf(order, DataRowColumn::PatientID) == IntOf(result, DataRowColumn::PatientID) &&
                   IntOf(order, DataRowColumn::JournalTypeID) == IntOf(result, DataRowColumn::JournalTypeID);
        } catch (const FacadeError&) {
            return false;
        }
    }();
    if (!sameCasebook)
        throw FacadeError(kOrderOfOtherPatientCode, QStringLiteral("The order belongs to another casebook"));
    return orderDataRowId.toInt();
}

// Ties the two line lists together before anything is stored. With groups 1 and 2, a line of group
// 2 passes and a line of group 3 refuses the whole result. A group without lines is accepted.
void CheckLines(const QList<LayoutValues>& groups, const QList<LayoutValues>& lines)
{
    QSet<int> groupIds;
    for (const LayoutValues& group : groups)
        groupIds.insert(group[FieldIndex(ResultGroupFields(), kGroupID)].toInt());
    for (const LayoutValues& line : lines) {
        if (line[FieldIndex(ResultLineFields(), kAnalysis)].toString().trimmed().isEmpty() ||
            !groupIds.contains(line[FieldIndex(ResultLineFields(), kGroupID)].toInt()))
            throw FacadeError(kLineRefusedCode, QStringLiteral("A result line needs its analysis and its group"));
    }
}

// Lines with an attachment keep their id or get a new one; the others have none.
QList<LayoutValues> WithAttachmentIds(Database& database, QList<LayoutValues> lines)
{
    const int extId = FieldIndex(ResultLineFields(), kResultExtID);
    const int text = FieldIndex(ResultLineFields(), kResultText);
    const int image = FieldIndex(ResultLineFields(), kResultImage);
    // The highest id is taken over the lines of all results, not just this one, and an empty table
    // gives 0. If it is 41, two new attachments get 42 and 43.
    int next =
        SqlQuery(database, QStringLiteral("SELECT COALESCE(MAX(c_resultextid), 0) FROM lab_result_lines")).ExecScalar().toInt();
    for (LayoutValues& line : lines) {
        // Text or image alone is enough to count as an attachment. A line with neither loses an id
        // it came with, and an id of zero or below counts as not yet given.
        if (line[text].isNull() && line[image].isNull())
            line[extId] = QVariant();
        else if (line[extId].toInt() <= 0)
            line[extId] = ++next;
    }
    return lines;
}

} // namespace

ResultSet New()
{
    return LabRows::NewSet(LabResultEngine(), LabRows::ResultGroups(), LabRows::ResultLines());
}

ResultSet Get(CallContext& context, int dataRowId)
{
    return LabRows::SetWithLines(context.Db(), LabResultEngine().GetDataRow(context, dataRowId), LabRows::ResultGroups(),
                                 LabRows::ResultLines());
}

ResultSet GetVersion(CallContext& context, int dataRowId, int version)
{
    return LabRows::SetWithLines(context.Db(), LabResultEngine().GetDataRowVersion(context, dataRowId, version),
                                 LabRows::ResultGroups(), LabRows::ResultLines());
}

int Save(CallContext& context, const DataSet& result, DataSet& groups, DataSet& lines, DataSet& labAddress, DataSet& medication,
         DataSet& copyTo)
{
    // The groups and lines are turned into rows up front because the check and the storing both
    // need them, and the stored lines must be the ones checked.
    const QList<LayoutValues> groupRows = LabRows::ResultGroups().RowsOf(groups);
    const QList<LayoutValues> lineRows = WithAttachmentIds(context.Db(), LabRows::ResultLines().RowsOf(lines));
    // Carries the checked order id from the check step to the completed step. Both lambdas hold it
    // by reference, which works because SaveSet uses them while this function is still running.
    QVariant order;
    const LabRows::SetSave save{
        .engine = LabResultEngine(),
        .check =
            [&](const PrescriptionRows::DeltaRowValues& row) {
                CheckLines(groupRows, lineRows);
                // The patient and journal type come from the row being saved, so a new result can
                // be compared with its order before it has an id.
                order = CheckedOrder(context, row.values[FieldIndex(LabResultTable().FieldDefs(), kOrderDataRowID)], row.values);
            },
        .completed =
            [&order](Database& database, int dataRowId, int version, RowStatus) {
                // Writes the checked value over the saved one, so an order id sent as 0 ends up as
                // null.
                PrescriptionRows::SetVersionColumn(database, LabResultTable(), dataRowId, version, kOrderDataRowID, order);
            },
        .laboratoryRequired = false};
    return LabRows::SaveSet(context, save, result, labAddress,
                            {{&LabRows::ResultGroups(), groupRows},
                             {&LabRows::ResultLines(), lineRows},
                             {&LabRows::Medications(), LabRows::Medications().RowsOf(medication)},
                             {&LabRows::CopyTo(), LabRows::CopyTo().RowsOf(copyTo)}});
}

FacadeDataSet List(CallContext& context, int patientId, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Gives one row per group, not per result: a result with three groups appears three times with
    // the same DataRowID, and one without groups appears once with null group columns. The groups
    // are joined on the version as well, or those of older versions would show up too. The last
    // sort key keeps the groups of a result in their stored order.
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT %1, a.name AS AddressName, g.c_groupid AS GroupId, g.c_specimen AS Specimen, "
                       "g.c_location AS Location, g.c_groupcomment AS GroupComment, g.c_sampletime AS SampleTime "
                       "FROM data_rows d JOIN lab_results v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                       "LEFT JOIN lab_addresses a ON a.data_row_id = v.data_row_id "
                       "LEFT JOIN lab_result_groups g ON g.data_row_id = v.data_row_id AND g.version = v.version "
                       "WHERE v.patient_id = :patient AND v.journal_type_id = :type AND NOT v.deleted "
                       "AND (NOT v.is_private OR v.unit_id = :viewer) "
                       "ORDER BY v.data_date DESC, v.data_row_id DESC, g.c_lineno")
                       .arg(LabResultTable().NamedSelectList()));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    // The call to mid takes five neighbouring fields starting at GroupId, which must be the five
    // group columns of the SELECT. A field inserted among them in ResultGroupFields would break
    // the match.
    const QList<FieldDef> groupFields = ResultGroupFields();
    return ExecToDataSet(query, LabResultTable().FieldDefs() + QList<FieldDef>{{kAddressName, FieldType::String, kNameSize}} +
                                    groupFields.mid(FieldIndex(groupFields, kGroupID), 5));
}

FacadeDataSet Order(CallContext& context, int resultDataRowId)
{
    const DataRowValues result = LabRows::ReadableResult(context, resultDataRowId);
    // A result without an order still gives one row, with a null in it.
    return LayoutRowsToDataSet({{kOrderDataRowID, FieldType::Integer}},
                               {{result[FieldIndex(LabResultTable().FieldDefs(), kOrderDataRowID)]}});
}

// Sets, changes or, with an order id of 0, removes the link, and makes a new version of the result
// in doing so.
void LinkToOrder(CallContext& context, int orderDataRowId, int resultDataRowId)
{
    const DataRowValues result = LabRows::ReadableResult(context, resultDataRowId);
    // Comes before the row is edited, so a refused order leaves no new version behind.
    const QVariant order = CheckedOrder(context, orderDataRowId, result);
    const FacadeDataSet row = LabResultEngine().GetDataRow(context, resultDataRowId);
    row->First();
    row->Edit();
    row->FieldByName(kOrderDataRowID).SetValue(order);
    row->Post();
    // The engine is to treat the row as a changed one, so the mark is set after Post and before
    // SaveRecordset.
    row->MarkModified();
    const int version = LabResultEngine().SaveRecordset(context, *row)->FieldByName(kVersion).AsInteger();
    // SaveRecordset stored the result row alone. If it went from version 4 to 5, the lines of 4
    // are copied to 5 here; without that, List and Analyses, which read by version, would find
    // none.
    for (const LabRows::LineTable* table : LineTables())
        table->Copy(context.Db(), resultDataRowId, version - 1, version);
}

FacadeDataSet Analyses(CallContext& context, int resultDataRowId)
{
    const DataRowValues result = LabRows::ReadableResult(context, resultDataRowId);
    // Uses the version of the row just read, so the lines match that row and not an older state.
    return LabRows::ResultLines().Read(context.Db(), resultDataRowId, IntOf(result, DataRowColumn::Version));
}

void Sign(CallContext& context, int dataRowId, int version)
{
    // Refuses a row that is no readable result before the engine is asked to sign; the returned
    // values are not needed.
    LabRows::ReadableResult(context, dataRowId);
    LabResultEngine().SignDataRow(context, dataRowId, version);
}

} // namespace qor::LabResults
