/*
 * Loads, saves, deletes and links documents by joining the general data row engine with the tables
 * for attachments, receivers and follow-ups. The engine writes the versioned row first, and the
 * companions are then stored under the id and version it produced. ReadableDocument and
 * ChangeableDocument are the gates for rights: they load the newest version and throw if the
 * caller may not read or change it. Links, headings and the confirmed and answered marks are
 * written into the newest version in place, without a new version. DocumentTable and
 * DocumentEngine each hold one shared instance for the document module.
 */
#include "Documents.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "DataRowTable.h"
#include "DocumentAttachments.h"
#include "DocumentCatalogues.h"
#include "DocumentReceivers.h"
#include "DocumentWatch.h"
#include "Error.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Rights.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentFacade;

// DataRowValues is a plain list in the order of the module's field definitions, so the position
// found here serves as index into it. The comparison is case-sensitive, and an unknown name throws
// instead of giving an index that would read another field.
int ModuleFieldIndex(const QString& name)
{
    static const QList<FieldDef> defs = DataRowFieldDefs(DocumentModule());
    for (int i = 0; i < int(defs.size()); ++i)
        if (defs[i].name == name)
            return i;
    throw Exception(QStringLiteral("The document row has no field %1").arg(name));
}

// A null value comes out as 0, which the callers treat as no link.
int IntValue(const DataRowValues& values, const QString& name)
{
    return values[ModuleFieldIndex(name)].toInt();
}

int IntField(const DataSet& rows, const QString& name)
{
    return rows.FieldByName(name).AsInteger();
}

FacadeError DocumentNotFound(int dataRowId)
{
    return FacadeError(kDocumentNotFoundCode, QStringLiteral("Document %1 not found").arg(dataRowId));
}

FacadeError LinkRefused(const QString& why)
{
    return FacadeError(kDocumentLinkRefusedCode, why);
}

// Adds the companions of exactly the version held in the document recordset. Id and version are
// taken out first, because the recordset is moved into the result.
DocumentWithWatch WithCompanions(Database& database, std::unique_ptr<DataSet> document, bool withContents)
{
    QList<LayoutValues> attachments;
    int dataRowId = 0;
    int version = 0;
    // For an empty document both numbers stay 0 and no attachments are read. The other companions
    // are still read, for id 0, so that the result has its full set of recordsets.
    if (!document->IsEmpty()) {
        dataRowId = IntField(*document, QStringLiteral("DataRowID"));
        version = IntField(*document, QStringLiteral("Version"));
        attachments = DocumentAttachments::Read(database, dataRowId, version, withContents);
    }
    return {std::move(document), LayoutRowsToDataSet(AttachmentFields(), attachments),
            DocumentReceivers::ReadAddress(database, dataRowId, version),
            DocumentReceivers::ReadPerson(database, dataRowId, version), DocumentWatch::Read(database, dataRowId)};
}

// The common and own fields of the one document row of a SaveDocument delta.
struct DocumentDeltaRow {
    RowStatus status;
    DataRowValues values;
    // Empty if the delta row brings no originals, as for a new document; test the status before
    // indexing it.
    DataRowValues originals;
};

// Insists on exactly one row, because the attachments and receivers of a save have nothing that
// would tell which of several documents they belong to.
DocumentDeltaRow TheDocumentRow(const DataSet& document)
{
    const QList<DeltaRow> rows = document.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("SaveDocument takes one document row, not %1").arg(rows.size()));
    const DeltaLayout layout(DataRowFieldDefs(DocumentModule()), document);
    const DeltaRow& row = rows.first();
    return {row.status, layout.Values(row.values), row.originals.isEmpty() ? DataRowValues() : layout.Values(row.originals)};
}

// The version the caller had loaded, taken from the originals because the save produces the new
// one. The row must have originals, so this is not for a New row.
int BasedOnVersion(const DocumentDeltaRow& row)
{
    const QVariant& version = row.originals[Col(DataRowColumn::Version)];
    if (version.isNull())
        throw FacadeProtocolError(QStringLiteral("The document row has no Version"));
    return version.toInt();
}

// Ids of 0 or less mean a receiver without a register entry and pass unchecked. A person needs the
// address he belongs to: person 5 of address 12 is accepted with address 12, but refused with
// address 8 or with none.
void CheckReceiver(Database& database, int addressId, int personId)
{
    if (addressId > 0 && DocumentCatalogues::AddressRows(database, addressId)->IsEmpty())
        throw FacadeProtocolError(QStringLiteral("Address %1 does not exist").arg(addressId));
    if (personId <= 0)
        return;
    const QVariant ofAddress = SqlQuery(database, QStringLiteral("SELECT address_id FROM address_persons WHERE person_id = :id"))
                                   .Bind(QStringLiteral("id"), personId)
                                   .ExecScalar();
    // Null covers both an unknown person and one without an address.
    if (ofAddress.isNull() || ofAddress.toInt() != addressId)
        throw FacadeProtocolError(QStringLiteral("Person %1 is not a person of the receiver address").arg(personId));
}

// Writes a column of the document's newest version in place: marks and links that are no
// content of the version. The column is one of the code's.
void SetNewestColumn(Database& database, const DataRowValues& newest, const QString& column, const QVariant& value)
{
    // A column name cannot be a bound parameter, so it is put into the text and must not come from
    // the caller's input; the value is bound. The version in the WHERE leaves older versions as
    // they were.
    SqlQuery(database,
             QStringLiteral("UPDATE document_rows SET %1 = :value WHERE data_row_id = :id AND version = :version").arg(column))
        .Bind(QStringLiteral("value"), value)
        .Bind(QStringLiteral("id"), IntOf(newest, DataRowColumn::DataRowID))
        .Bind(QStringLiteral("version"), IntOf(newest, DataRowColumn::Version))
        .Exec();
}

// Counts linked documents even if the caller may not read them, since LinkedDocuments applies no
// rights.
bool HasLinkedDocuments(CallContext& context, int dataRowId)
{
    return !Documents::LinkedDocuments(context, dataRowId).isEmpty();
}

// The one-level hierarchy: the parent is another readable, undeleted document of the patient
// without a parent of its own, and the child has no linked documents.
void CheckParent(CallContext& context, int dataRowId, int patientId, int parentDataRowId)
{
    // No parent is fine, so the callers can pass 0 to unlink.
    if (parentDataRowId <= 0)
        return;
    if (parentDataRowId == dataRowId)
        throw LinkRefused(QStringLiteral("A document cannot be linked to itself"));
    const DataRowValues parent = Documents::ReadableDocument(context, parentDataRowId);
    if (IntOf(parent, DataRowColumn::PatientID) != patientId)
        throw LinkRefused(QStringLiteral("The parent document belongs to another patient"));
    // This test and the last one together keep the hierarchy at one level. If 7 is linked under 5,
    // then 9 cannot go under 7, because 7 has a parent, and 5 cannot go under 8, because 5 has a
    // linked document.
    if (IntValue(parent, Fields::kParentDataRowId) > 0)
        throw LinkRefused(QStringLiteral("The parent document is linked under another document"));
    // An id of 0 or less belongs to a document not saved yet, which nothing can be linked to.
    if (dataRowId > 0 && HasLinkedDocuments(context, dataRowId))
        throw LinkRefused(QStringLiteral("A document with linked documents cannot be linked under another"));
}

// Deletes in one of two ways: the engine removes the document with its rows, or, if it reports
// that it did not, a deleted version is saved and gets its own copy of attachments and receivers.
void DeleteDocument(CallContext& context, const DataSet& document, const DocumentDeltaRow& row)
{
    const int dataRowId = row.originals[Col(DataRowColumn::DataRowID)].toInt();
    const int basedOn = BasedOnVersion(row);
    Documents::ChangeableDocument(context, dataRowId);
    // Refused while other documents name this one as parent, as their links would otherwise point
    // to a deleted document.
    if (HasLinkedDocuments(context, dataRowId))
        throw FacadeError(kLinkedDocumentsExistCode);
    // The callback clears the tables whose foreign keys point at the document: attachments and
    // receivers at its versions, the follow-up at the data row.
    const bool removed = DocumentEngine().RemoveUnsigned(context, dataRowId, basedOn, [dataRowId](Database& database) {
        DocumentAttachments::RemoveAll(database, dataRowId);
        DocumentReceivers::RemoveAll(database, dataRowId);
        DocumentWatch::Remove(database, dataRowId);
    });
    if (removed)
        return;
    const std::unique_ptr<DataSet> saved = DocumentEngine().SaveRecordset(context, document);
    Database& database = context.Db();
    const int deletedVersion = IntField(*saved, QStringLiteral("Version"));
    // Carries the attachments over with their contents, so the deleted version is complete in
    // itself. With basedOn 3 and a saved Version of 4, the rows of version 3 are inserted again
    // under 4.
    DocumentAttachments::Insert(database, dataRowId, deletedVersion,
                                DocumentAttachments::Read(database, dataRowId, basedOn, true));
    DocumentReceivers::Copy(database, dataRowId, basedOn, deletedVersion);
}

} // namespace

// Built at the first call and then shared; initialisation of a local static is thread-safe in C++.
const DataRowTable& DocumentTable()
{
    static const DataRowTable table(DocumentModule());
    return table;
}

const DataRowEngine& DocumentEngine()
{
    static const DataRowEngine engine(DocumentModule());
    return engine;
}

namespace Documents {

// Needs no context, as no stored data is read: the three companions are empty recordsets that
// carry their layouts' fields.
DocumentRecordsets NewDocument()
{
    return {DocumentEngine().NewRecordset(), LayoutRowsToDataSet(AttachmentFields(), {}),
            LayoutRowsToDataSet(AddressFields(), {}), LayoutRowsToDataSet(PersonFields(), {})};
}

DocumentWithWatch GetDocument(CallContext& context, int dataRowId, bool withContents)
{
    return WithCompanions(context.Db(), DocumentEngine().GetDataRow(context, dataRowId), withContents);
}

// Reads contents in every case and leaves out the follow-up, which belongs to the document and not
// to a version.
DocumentRecordsets GetDocumentVersion(CallContext& context, int dataRowId, int version)
{
    auto [document, attachments, address, person,
          watch] = WithCompanions(context.Db(), DocumentEngine().GetDataRowVersion(context, dataRowId, version), true);
    return {std::move(document), std::move(attachments), std::move(address), std::move(person)};
}

// Stores the document, its receiver and its attachments as one version and returns the document's
// id. The receiver is checked before the first write; the row is saved before the companions,
// because their tables refer to its id and version. A Deleted row takes the separate path and
// ignores the other recordsets.
int SaveDocument(CallContext& context, const DataSet& document, DataSet& attachments, const DataSet& address,
                 const DataSet& person)
{
    const DocumentDeltaRow row = TheDocumentRow(document);
    if (row.status == RowStatus::Deleted) {
        DeleteDocument(context, document, row);
        return row.originals[Col(DataRowColumn::DataRowID)].toInt();
    }
    Database& database = context.Db();
    const DocumentReceivers::Receiver receiver = DocumentReceivers::FromRecordsets(address, person);
    const int addressId = receiver.AddressId();
    const int personId = receiver.PersonId();
    CheckReceiver(database, addressId, personId);
    // The attachments of the version the caller had loaded, with contents, on which NextVersion
    // builds the list for the new version. A new document starts from none.
    const QList<LayoutValues> previous = row.status == RowStatus::New
                                             ? QList<LayoutValues>()
                                             : DocumentAttachments::Read(database,
                                                                         row.originals[Col(DataRowColumn::DataRowID)].toInt(),
                                                                         BasedOnVersion(row), true);
    const std::unique_ptr<DataSet> saved = DocumentEngine().SaveRecordset(context, document);
    // Read back after the save, so that id, version, patient and parent below are the stored ones.
    // The dereference relies on the row having just been saved.
    const DataRowValues newest = *DocumentTable().Newest(context.Db(), IntField(*saved, QStringLiteral("DataRowID")));
    const int dataRowId = IntOf(newest, DataRowColumn::DataRowID);
    const int version = IntOf(newest, DataRowColumn::Version);
    // Runs after the save because a new document has its id from then on, and the patient is taken
    // from the stored row.
    CheckParent(context, dataRowId, IntOf(newest, DataRowColumn::PatientID), IntValue(newest, Fields::kParentDataRowId));
    // These two columns link to the register, and null stands for no entry. The names and address
    // lines as written go to document_receivers in the next step, also for a receiver without ids.
    SetNewestColumn(database, newest, QStringLiteral("m_addressid"), addressId > 0 ? QVariant(addressId) : QVariant());
    SetNewestColumn(database, newest, QStringLiteral("m_personid"), personId > 0 ? QVariant(personId) : QVariant());
    DocumentReceivers::Store(database, dataRowId, version, receiver);
    DocumentAttachments::Insert(database, dataRowId, version,
                                DocumentAttachments::NextVersion(database, dataRowId, previous, attachments));
    // A SignedBy in the delta asks for signing. It comes last, so that receiver, links and
    // attachments are in place when the version is signed.
    if (!row.values[Col(DataRowColumn::SignedBy)].isNull())
        DocumentEngine().SignDataRow(context, dataRowId, version);
    return dataRowId;
}

// Gives the newest version or throws. A deleted document is reported exactly like one that does
// not exist.
DataRowValues ReadableDocument(CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = DocumentTable().Newest(context.Db(), dataRowId);
    if (!newest || FlagOf(*newest, DataRowColumn::Deleted))
        throw DocumentNotFound(dataRowId);
    RequireReadable(context, *newest);
    return *newest;
}

DataRowValues ChangeableDocument(CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = DocumentTable().Newest(context.Db(), dataRowId);
    // A document the caller may not view gets the same error as a missing one, so the answer does
    // not reveal that it exists. Lacking the write right for the journal type is reported
    // separately, after this.
    if (!newest || !MayView(context.CurrentSession(), *newest))
        throw DocumentNotFound(dataRowId);
    RequireJournalTypeAccess(context, IntOf(*newest, DataRowColumn::JournalTypeID), JournalAccess::Write);
    return *newest;
}

// The join on newest_version matters: a link that stood in an older version and was since removed
// does not count. Rights are not applied, so a caller that shows the ids has to check them.
QList<int> LinkedDocuments(CallContext& context, int dataRowId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT v.data_row_id FROM document_rows v "
                                                "JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                                "AND h.newest_version = v.version "
                                                "WHERE v.m_parentdatarowid = :id AND v.deleted = :no "
                                                "ORDER BY v.data_row_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("no"), false).Exec();
    QList<int> linked;
    while (query.Next())
        linked << query.Value(0).toInt();
    return linked;
}

int ParentDocument(CallContext& context, int dataRowId)
{
    // A null or negative stored value becomes 0, meaning no parent.
    return std::max(0, IntValue(ReadableDocument(context, dataRowId), Fields::kParentDataRowId));
}

// Demands the right to change the child, but just to read the parent. A parent of 0 or less
// removes the link, since CheckParent then returns at once and null is stored.
void SetParentDocument(CallContext& context, int dataRowId, int parentDataRowId)
{
    const DataRowValues child = ChangeableDocument(context, dataRowId);
    CheckParent(context, dataRowId, IntOf(child, DataRowColumn::PatientID), parentDataRowId);
    SetNewestColumn(context.Db(), child, QStringLiteral("m_parentdatarowid"),
                    parentDataRowId > 0 ? QVariant(parentDataRowId) : QVariant());
}

// A headingId of 0 or less clears the heading by storing null.
void SetHeading(CallContext& context, int dataRowId, int headingId)
{
    const DataRowValues document = ChangeableDocument(context, dataRowId);
    SetNewestColumn(context.Db(), document, QStringLiteral("m_headingid"), headingId > 0 ? QVariant(headingId) : QVariant());
}

// Any value other than 0 sets the mark, and 0 takes it back; SetAnswered does the same for its own
// column.
void SetConfirmed(CallContext& context, int dataRowId, int value)
{
    SetNewestColumn(context.Db(), ChangeableDocument(context, dataRowId), QStringLiteral("m_confirmed"), value != 0);
}

void SetAnswered(CallContext& context, int dataRowId, int value)
{
    SetNewestColumn(context.Db(), ChangeableDocument(context, dataRowId), QStringLiteral("m_answered"), value != 0);
}

// Finds incoming documents of the patient that carry the reference and came from the given
// register address. A receiver stored without a register id has a null receiver_id and so matches
// no address. The caller gets the matches he may read; the others are left out without an error.
FacadeDataSet FindDocumentsByReference(CallContext& context, const QString& ourRef, int addressId, int patientId)
{
    auto found = std::make_unique<DataSet>();
    // The order of these names is the order of the indexes 0 to 3 used when the rows are filled.
    for (const char* name : {"DataRowId", "JournalTypeId", "OwnedBy", "ParentDataRowId"})
        found->AddFieldDef({QLatin1String(name), FieldType::Integer});
    if (ourRef.isEmpty()) {
        context.NoteRightsChecked(); // no reference: nothing found
        found->AcceptChanges();
        return found;
    }
    SqlQuery query(context.Db(), QStringLiteral("SELECT v.data_row_id FROM document_rows v "
                                                "JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                                "AND h.newest_version = v.version "
                                                "JOIN document_receivers a ON a.data_row_id = v.data_row_id "
                                                "AND a.version = v.version AND a.kind = 'A' "
                                                "WHERE v.m_msgourref = :ref AND a.receiver_id = :address "
                                                "AND h.patient_id = :patient AND v.m_direction = 'I' "
                                                "ORDER BY v.data_row_id"));
    query.Bind(QStringLiteral("ref"), ourRef)
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    // Collects the ids first, so that the query has been read to its end before ReadableDocument
    // sends queries of its own.
    QList<int> ids;
    while (query.Next())
        ids << query.Value(0).toInt();
    for (const int id : ids) {
        DataRowValues document;
        try {
            document = ReadableDocument(context, id);
        } catch (const FacadeError&) {
            // Deleted and unreadable documents end up here. Without the catch, one such match
            // would fail the whole search.
            continue;
        }
        const int parent = IntValue(document, Fields::kParentDataRowId);
        found->Append();
        found->FieldByIndex(0).SetValue(id);
        found->FieldByIndex(1).SetValue(IntOf(document, DataRowColumn::JournalTypeID));
        found->FieldByIndex(2).SetValue(IntOf(document, DataRowColumn::OwnedBy));
        found->FieldByIndex(3).SetValue(parent > 0 ? QVariant(parent) : QVariant());
        found->Post();
    }
    // With no match at all, no rights function has run, so the check is noted here. A row in the
    // result means that ReadableDocument has passed for it.
    if (found->IsEmpty())
        context.NoteRightsChecked(); // no document the caller reads: nothing shown
    found->AcceptChanges();
    return found;
}

} // namespace Documents

} // namespace qor
