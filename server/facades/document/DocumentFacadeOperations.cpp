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

FacadeDataSet LinkedDocumentRows(CallContext& context, int dataRowId)
{
    Documents::ReadableDocument(context, dataRowId);
    QList<LayoutValues> rows;
    for (const int linked : Documents::LinkedDocuments(context, dataRowId))
        rows << LayoutValues{linked};
    return LayoutRowsToDataSet(LinkedDocumentFields(), rows);
}

} // namespace

void RegisterDocumentFacade(Dispatcher& dispatcher)
{
    const DataRowEngine& documents = DocumentEngine();
    dispatcher.Register(GetTemplateGroups, DocumentCatalogues::TemplateGroups);
    dispatcher.Register(GetGroupTemplates, DocumentCatalogues::GroupTemplates);
    dispatcher.Register(GetDocType, DocumentCatalogues::DocType);
    dispatcher.Register(GetHeadings, DocumentCatalogues::Headings);
    dispatcher.Register(GetForm, DocumentCatalogues::FormState);
    dispatcher.Register(GetDocumentList, [&documents](CallContext& context, int patientId, int journalTypeId) {
        return DocumentList(context, documents, patientId, journalTypeId);
    });
    dispatcher.Register(GetNewDocument, [](CallContext&) { return Documents::NewDocument(); });
    dispatcher.Register(GetDocumentForEdit, [](CallContext& context, int dataRowId) {
        return Documents::GetDocument(context, dataRowId, true);
    });
    dispatcher.Register(SaveDocument, [](CallContext& context, const FacadeDataSet& document, const FacadeDataSet& attachments,
                                         const FacadeDataSet& address, const FacadeDataSet& person) {
        return Documents::SaveDocument(context, *document, *attachments, *address, *person);
    });
    dispatcher.Register(SignDocument, [&documents](CallContext& context, int dataRowId, int version) {
        documents.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetDocumentVersion, Documents::GetDocumentVersion);
    dispatcher.Register(GetAddress, [](CallContext& context, int addressId) {
        return DocumentCatalogues::AddressRows(context.Db(), addressId);
    });
    dispatcher.Register(GetPerson, [](CallContext& context, int personId) {
        return DocumentCatalogues::PersonRows(context.Db(), personId);
    });
    dispatcher.Register(GetDocument, [](CallContext& context, int dataRowId) {
        return Documents::GetDocument(context, dataRowId, false);
    });
    dispatcher.Register(SetHeading, Documents::SetHeading);
    dispatcher.Register(GetLinkedDocuments, LinkedDocumentRows);
    dispatcher.Register(SetParentDocument, Documents::SetParentDocument);
    dispatcher.Register(GetDocWatch, DocumentWatch::GetDocWatch);
    dispatcher.Register(SaveDocWatch, [](CallContext& context, const FacadeDataSet& watch) {
        DocumentWatch::SaveDocWatch(context, *watch);
    });
    dispatcher.Register(GetWatchUsers, DocumentWatch::GetWatchUsers);
    dispatcher.Register(GetParentDocumentID, Documents::ParentDocument);
    dispatcher.Register(GetMiniList, [&documents](CallContext& context, int patientId, int journalTypeId, int maxRows) {
        return documents.GetMiniDataRows(context, patientId, journalTypeId, maxRows);
    });
    dispatcher.Register(GetAttachmentList, DocumentCatalogues::AttachmentList);
    dispatcher.Register(GetDocumentTypes, DocumentCatalogues::DocumentTypes);
    dispatcher.Register(SetConfirmed, Documents::SetConfirmed);
    dispatcher.Register(SetAnswered, Documents::SetAnswered);
    dispatcher.Register(FindDocumentsByReference, Documents::FindDocumentsByReference);
    dispatcher.Register(GetAddressMessageTypes, DocumentCatalogues::AddressMessageTypes);
    dispatcher.Register(GetSentMessages, DocumentCatalogues::SentMessages);
    dispatcher.Register(GetToSendEntries, DocumentCatalogues::ToSendEntries);
    dispatcher.Register(GetMultiList, [&documents](CallContext& context, int patientId, int journalTypeId) {
        return MultiList(context, documents, patientId, journalTypeId);
    });
    DataRowMsgOut(std::make_shared<const DataRowTable>(DocumentModule())).Register(dispatcher);
    RegisterDocWatchFacade(dispatcher);
}

} // namespace qor
