/*
 * Ties the document operations' keys to the code that answers them, along with the kind of caller
 * each is open to. Handlers whose signature already fits are registered as they stand; lambdas
 * supply the others with a fixed flag, the row engine, the bare database or dereferenced
 * recordsets. The dispatcher later calls a handler with the call's context and arguments, and the
 * handlers written here keep no state between calls. Registration ends by passing the same
 * dispatcher on for the outgoing-message and watch operations.
 */
#include "DocumentFacadeOperations.h"

#include "CallContext.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "DocumentCatalogues.h"
#include "DocumentList.h"
#include "DocumentTracking.h"
#include "DocumentWatch.h"
#include "Documents.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"

namespace qor {

namespace {

using namespace DocumentFacade;

// Answers with a single value per linked document, so the layout of LinkedDocumentFields has to
// match rows of one field. Links to documents 12 and 15 give two rows, {12} and {15}.
FacadeDataSet LinkedDocumentRows(CallContext& context, int dataRowId)
{
    // The result is dropped: the call stands here as the read check on the document and must stay
    // ahead of the query for its links.
    Documents::ReadableDocument(context, dataRowId);
    QList<LayoutValues> rows;
    for (const int linked : Documents::LinkedDocuments(context, dataRowId))
        rows << LayoutValues{linked};
    return LayoutRowsToDataSet(LinkedDocumentFields(), rows);
}

} // namespace

// An unqualified name such as SaveDocument is the operation's key from DocumentFacade, while
// Documents::SaveDocument is the function that does the work.
void RegisterDocumentFacade(Dispatcher& dispatcher)
{
    // The lambdas below capture this reference by reference, which binds them to the engine itself
    // and not to the local name, so they stay usable after this function returns. The engine must
    // outlive the dispatcher that holds them.
    const DataRowEngine& documents = DocumentEngine();
    dispatcher.Register(GetTemplateGroups, FacadeCaller::UnitData, DocumentCatalogues::TemplateGroups);
    dispatcher.Register(GetGroupTemplates, FacadeCaller::UnitData, DocumentCatalogues::GroupTemplates);
    dispatcher.Register(GetDocType, FacadeCaller::UnitData, DocumentCatalogues::DocType);
    dispatcher.Register(GetHeadings, FacadeCaller::AnyUser, DocumentCatalogues::Headings);
    dispatcher.Register(GetForm, FacadeCaller::AnyUser, DocumentCatalogues::FormState);
    dispatcher.Register(GetDocumentList, FacadeCaller::UnitData,
                        [&documents](CallContext& context, int patientId, int journalTypeId) {
                            return DocumentList(context, documents, patientId, journalTypeId);
                        });
    dispatcher.Register(GetNewDocument, FacadeCaller::AnyUser, [](CallContext&) { return Documents::NewDocument(); });
    // True asks for the document for editing; GetDocument further down calls the same function
    // with false.
    dispatcher.Register(GetDocumentForEdit, FacadeCaller::UnitData,
                        [](CallContext& context, int dataRowId) { return Documents::GetDocument(context, dataRowId, true); });
    // The recordsets arrive as handles and go on as plain references. All four have the same type,
    // so two swapped in the parameter list would still compile; keep the order document,
    // attachments, address, person.
    dispatcher.Register(SaveDocument, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& document, const FacadeDataSet& attachments,
                           const FacadeDataSet& address, const FacadeDataSet& person) {
                            return Documents::SaveDocument(context, *document, *attachments, *address, *person);
                        });
    dispatcher.Register(SignDocument, FacadeCaller::UnitData, [&documents](CallContext& context, int dataRowId, int version) {
        documents.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetDocumentVersion, FacadeCaller::UnitData, Documents::GetDocumentVersion);
    // AddressRows and PersonRows take a database and not the call's context, so these lambdas
    // unwrap it.
    dispatcher.Register(GetAddress, FacadeCaller::AnyUser, [](CallContext& context, int addressId) {
        return DocumentCatalogues::AddressRows(context.Db(), addressId);
    });
    dispatcher.Register(GetPerson, FacadeCaller::AnyUser, [](CallContext& context, int personId) {
        return DocumentCatalogues::PersonRows(context.Db(), personId);
    });
    dispatcher.Register(GetDocument, FacadeCaller::UnitData,
                        [](CallContext& context, int dataRowId) { return Documents::GetDocument(context, dataRowId, false); });
    dispatcher.Register(SetHeading, FacadeCaller::UnitData, Documents::SetHeading);
    dispatcher.Register(GetLinkedDocuments, FacadeCaller::UnitData, LinkedDocumentRows);
    dispatcher.Register(SetParentDocument, FacadeCaller::UnitData, Documents::SetParentDocument);
    dispatcher.Register(GetDocWatch, FacadeCaller::UnitData, DocumentWatch::GetDocWatch);
    dispatcher.Register(SaveDocWatch, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& watch) { DocumentWatch::SaveDocWatch(context, *watch); });
    dispatcher.Register(GetWatchUsers, FacadeCaller::UnitData, DocumentWatch::GetWatchUsers);
    dispatcher.Register(GetParentDocumentID, FacadeCaller::UnitData, Documents::ParentDocument);
    // Goes straight to the engine, so these rows lack the receiver names and follow-up that
    // GetDocumentList adds.
    dispatcher.Register(GetMiniList, FacadeCaller::UnitData,
                        [&documents](CallContext& context, int patientId, int journalTypeId, int maxRows) {
                            return documents.GetMiniDataRows(context, patientId, journalTypeId, maxRows);
                        });
    dispatcher.Register(GetAttachmentList, FacadeCaller::UnitData, DocumentCatalogues::AttachmentList);
    dispatcher.Register(GetDocumentTypes, FacadeCaller::UnitData, DocumentCatalogues::DocumentTypes);
    dispatcher.Register(SetConfirmed, FacadeCaller::UnitData, Documents::SetConfirmed);
    dispatcher.Register(SetAnswered, FacadeCaller::UnitData, Documents::SetAnswered);
    dispatcher.Register(FindDocumentsByReference, FacadeCaller::UnitData, Documents::FindDocumentsByReference);
    dispatcher.Register(GetAddressMessageTypes, FacadeCaller::AnyUser, DocumentCatalogues::AddressMessageTypes);
    dispatcher.Register(GetSentMessages, FacadeCaller::UnitData, DocumentCatalogues::SentMessages);
    dispatcher.Register(GetToSendEntries, FacadeCaller::UnitData, DocumentCatalogues::ToSendEntries);
    dispatcher.Register(GetMultiList, FacadeCaller::UnitData,
                        [&documents](CallContext& context, int patientId, int journalTypeId) {
                            return MultiList(context, documents, patientId, journalTypeId);
                        });
    // The DataRowMsgOut object is a temporary, gone at the end of this statement, so nothing it
    // registers may refer back to it. Shared ownership allows the table to live on.
    DataRowMsgOut(std::make_shared<const DataRowTable>(DocumentModule())).Register(dispatcher);
    RegisterDocWatchFacade(dispatcher);
}

} // namespace qor
