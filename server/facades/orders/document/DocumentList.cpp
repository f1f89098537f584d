/*
 * Builds two flat lists of a patient's casebook by matching recordsets in memory. The engine's
 * rows decide which documents and versions appear; the SQL here filters on patient and casebook
 * type alone, so its rows must not reach a caller unless matched to an engine row. DocumentList
 * widens the engine's rows with receiver names and follow-up, and MultiList takes that list and
 * repeats a row for each attachment. Matching uses document id and version together, because
 * receivers and attachments are stored per version.
 */
#include "DocumentList.h"

#include "CallContext.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DocumentFacade.h"
#include "FieldDefBuilders.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentFacade::Fields;
using namespace FieldDefBuilders;

const QString kAddressName = QStringLiteral("AddressName");
const QString kPersonName = QStringLiteral("PersonName");
constexpr int kReceiverNameSize = 100;

// The fields that follow the engine's own. Document id and version are left out because the list
// already has them from the engine; ReadExtras puts them in front for its own result, where they
// serve as the key.
QList<FieldDef> ExtraFields()
{
    return {Text(kAddressName, kReceiverNameSize), Text(kPersonName, kReceiverNameSize), Moment(kWatchFrom), Moment(kDoneBefore)};
}

// The receiver names of every version and the follow-up of every document of the casebook.
std::unique_ptr<DataSet> ReadExtras(Database& database, int patientId, int journalTypeId)
{
    // The outer joins keep a version that has no receiver or follow-up, with nulls in those
    // columns. Receivers are matched on version too, the follow-up on the document alone: if
    // document 7 has versions 1 and 2, both carry the same WatchFrom. Joining the receivers once
    // per kind puts address and person side by side in one row.
    SqlQuery query(database, QStringLiteral("SELECT v.data_row_id AS DataRowID, v.version AS Version, a.name AS AddressName, "
                                            "p.name AS PersonName, w.watch_from AS WatchFrom, w.done_before AS DoneBefore "
                                            "FROM document_rows v JOIN data_rows d ON d.data_row_id = v.data_row_id "
                                            "LEFT JOIN document_receivers a ON a.data_row_id = v.data_row_id "
                                            "AND a.version = v.version AND a.kind = 'A' "
                                            "LEFT JOIN document_receivers p ON p.data_row_id = v.data_row_id "
                                            "AND p.version = v.version AND p.kind = 'P' "
                                            "LEFT JOIN document_watch w ON w.data_row_id = v.data_row_id "
                                            "WHERE d.patient_id = :patient AND d.journal_type_id = :type"));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, QList<FieldDef>{Integer(kDataRowId), Integer(kVersion)} + ExtraFields());
}

// Leaves out document id and version, as ExtraFields does: MultiList takes them from the
// document's row, and naming them here would define them twice in its list.
QList<FieldDef> AttachmentFields()
{
    return {Text(kAttachmentName, DocumentFacade::kAttachmentNameSize), Text(kAttachmentType, 1), Integer(kDocAttachmentId),
            Integer(kSortOrder)};
}

// The attachments of every version of the casebook's documents, in their order.
std::unique_ptr<DataSet> ReadAttachments(Database& database, int patientId, int journalTypeId)
{
    // This ORDER BY also settles the order of MultiList's result, which walks these rows one by
    // one.
    SqlQuery query(database, QStringLiteral("SELECT a.data_row_id AS DataRowID, a.version AS Version, "
                                            "a.attachment_name AS AttachmentName, a.attachment_type AS AttachmentType, "
                                            "a.doc_attachment_id AS DocAttachmentId, a.sort_order AS SortOrder "
                                            "FROM document_attachments a JOIN data_rows d ON d.data_row_id = a.data_row_id "
                                            "WHERE d.patient_id = :patient AND d.journal_type_id = :type "
                                            "ORDER BY a.data_row_id, a.version, a.sort_order"));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, QList<FieldDef>{Integer(kDataRowId), Integer(kVersion)} + AttachmentFields());
}

QStringList NamesOf(const QList<FieldDef>& fields)
{
    QStringList names;
    for (const FieldDef& def : fields)
        names << def.name;
    return names;
}

} // namespace

// Gives one row per engine row, in the engine's order; a missing extra never drops a document.
FacadeDataSet DocumentList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId)
{
    const std::unique_ptr<DataSet> rows = documents.GetDataRows(context, patientId, journalTypeId);
    const std::unique_ptr<DataSet> extras = ReadExtras(context.Db(), patientId, journalTypeId);
    auto list = std::make_unique<DataSet>();
    for (const FieldDef& def : rows->FieldDefs())
        list->AddFieldDef(def);
    for (const FieldDef& def : ExtraFields())
        list->AddFieldDef(def);
    QStringList rowFields;
    for (const FieldDef& def : rows->FieldDefs())
        rowFields << def.name;
    QStringList extraFields;
    for (const FieldDef& def : ExtraFields())
        extraFields << def.name;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        list->Append();
        CopyFieldValues(*list, *rows, rowFields);
        // Without a match the extra fields are simply not filled. Locate moves the cursor of the
        // extras only, so the loop over the engine's rows isn't disturbed.
        if (extras->Locate({kDataRowId, kVersion}, {rows->FieldByName(kDataRowId).Value(), rows->FieldByName(kVersion).Value()}))
            CopyFieldValues(*list, *extras, extraFields);
        list->Post();
    }
    // Appending leaves the list at its end, so it is put back on the first row for the caller.
    list->First();
    return list;
}

// The attachments drive the loop, so the result follows their order and not DocumentList's. If the
// engine gives only version 2 of document 7, with three attachments, the result has three rows for
// it, and the attachments of version 1 are passed over.
FacadeDataSet MultiList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId)
{
    const FacadeDataSet rows = DocumentList(context, documents, patientId, journalTypeId);
    const std::unique_ptr<DataSet> attachments = ReadAttachments(context.Db(), patientId, journalTypeId);
    auto list = std::make_unique<DataSet>();
    for (const FieldDef& def : rows->FieldDefs() + AttachmentFields())
        list->AddFieldDef(def);
    const QStringList rowFields = NamesOf(rows->FieldDefs());
    const QStringList attachmentFields = NamesOf(AttachmentFields());
    for (attachments->First(); !attachments->Eof(); attachments->Next()) {
        // ReadAttachments returns attachments of the whole casebook, including versions the engine
        // did not give this caller. This test keeps those out.
        if (!rows->Locate({kDataRowId, kVersion},
                          {attachments->FieldByName(kDataRowId).Value(), attachments->FieldByName(kVersion).Value()}))
            continue;
        list->Append();
        // Locate has left the cursor on the matching document row, which is what this copy reads;
        // nothing may move it in between.
        CopyFieldValues(*list, *rows, rowFields);
        CopyFieldValues(*list, *attachments, attachmentFields);
        list->Post();
    }
    list->First();
    return list;
}

} // namespace qor
