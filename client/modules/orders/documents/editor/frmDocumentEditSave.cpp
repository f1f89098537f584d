// Saving and signing in the document editor.
#include "frmDocumentEdit.h"

#include "DataSet.h"
#include "DialogService.h"
#include "DocHeader.h"
#include "DocWatch.h"
#include "DocumentCodes.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVParty.h"
#include "frDocBase.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QTreeWidget>

namespace qor {

// The part's content and its companion text (AttachmentData).
struct TAttachmentContent {
    QByteArray bytes;
    QString data;
};

namespace {

using namespace DocumentFacade::Fields;

const QString kPatientID = QStringLiteral("PatientID");
const QString kJournalTypeID = QStringLiteral("JournalTypeID");
const QString kUnitID = QStringLiteral("UnitID");
const QString kOwnedBy = QStringLiteral("OwnedBy");
const QString kDataDate = QStringLiteral("DataDate");
const QString kUseTime = QStringLiteral("UseTime");
const QString kPrivate = QStringLiteral("Private");
const QString kSignedBy = QStringLiteral("SignedBy");
const QString kDraft = QStringLiteral("Draft");

// Row IDs start at 1 here: zero and negative values become an invalid QVariant, so 7 is stored as
// 7 while 0 and -1 are both stored as null.
QVariant IdOrNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// Keeps optional text columns null instead of holding an empty string.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Serializes the frame into memory. One SaveToStreamNamed call fills both halves, so bytes and
// companion text come from the same state of the frame. The QByteArray is implicitly shared and
// stays valid after the local buffer is gone.
TAttachmentContent Content(TDocFrame& frame)
{
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    TAttachmentContent content;
    frame.SaveToStreamNamed(stream, content.data);
    content.bytes = stream.data();
    return content;
}

// Edits the first row, or appends one when there is none.
void EditOrAppend(DataSet& rows)
{
    if (rows.IsEmpty()) {
        rows.Append();
    } else {
        rows.First();
        rows.Edit();
    }
}

// Does nothing on an empty set, so callers need not know whether the row was ever stored.
void DeleteFirst(DataSet& rows)
{
    if (!rows.IsEmpty()) {
        rows.First();
        rows.Delete();
    }
}

} // namespace

// Returns true when saving must be stopped, the reverse of what the name may suggest. It walks
// tree nodes at every depth and stops at the first frame that refuses; nodes without a frame are
// passed over.
bool TfrmDocumentEdit::CheckAttachmentsBeforeSave()
{
    QString message = tr("Save not allowed, data is missing");
    bool show = true;
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it) {
        TDocFrame* frame = FrameOf(*it);
        if (!frame || frame->ConfirmSave(message, show))
            continue;
        if (show)
            ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
        // Selects the refusing node so that the user lands on the part that needs attention.
        m_cxTLDoc->setCurrentItem(*it);
        return true;
    }
    return false;
}

// The editor stays open if a frame refuses or Save returns false, so the input is not lost.
void TfrmDocumentEdit::SaveClicked()
{
    if (!CheckAttachmentsBeforeSave() && Save())
        CloseFrame();
}

// There are two ways to sign. With unsaved changes the signature travels with the save, as the
// SignedBy value of the document row; without changes the stored row is signed by a direct facade
// call.
void TfrmDocumentEdit::SignClicked()
{
    if (CheckAttachmentsBeforeSave())
        return;
    // Must be set before Save, because WriteDocumentRow reads it to decide whether SignedBy gets a
    // value.
    m_signRequested = true;
    if (IsModified()) {
        if (!Save())
            return;
    } else {
        SignDocument();
    }
    CloseFrame();
}

void TfrmDocumentEdit::SignDocument()
{
    FacadeProxy::Call(PartySession(Party()), DocumentFacade::SignDocument, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
}

// Returns false when the user backs out or the header check fails; both button handlers then leave
// the editor open.
bool TfrmDocumentEdit::Save()
{
    // Asked only when this save would also send and another version has gone out already. Any
    // answer but Yes cancels the whole save, not just the sending.
    if (IsSendChecked() && m_sentState == int(TSentState::OtherVersionSent) &&
        MessageDlgWithCaption(tr("Send"),
                              tr("Previous version has been sent") + QStringLiteral(".\n") + tr("Do You wish to continue?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes)
        return false;
    // Without a header nothing is written, yet the result counts as success, so the caller goes on
    // to close the editor.
    if (!Header())
        return true;
    return ViewState() == TViewState::vsNew ? SaveNewDocument() : SaveExistingDocument();
}

// Runs before either save path touches the data sets, so a refusal here leaves them as they were.
// A missing address is only a warning that the user may override; a negative heading ID is final.
bool TfrmDocumentEdit::CheckHeaderBeforeSave(TDocHeader& header)
{
    if (header.SelectedHeadingId() < 0) {
        ShowMessageDlg(tr("No document headers available"), MsgDlgType::mtError, mbOK);
        return false;
    }
    if (!header.IsAddressed() &&
        MessageDlgWithCaption(tr("Address"),
                              tr("This document ought to be addressed") + QStringLiteral(".\n") + tr("Save anyway?"),
                              MsgDlgType::mtConfirmation, mbYes | mbCancel, mbCancel, 0) != mrYes)
        return false;
    TZVToolFrame::Save(); // lets the party confirm its working date
    UpdateDocumentInfo(header);
    return true;
}

// Builds the four sets from fresh ones supplied by the facade, stores them in one SaveDocument
// call, and then does the work that needs the new row ID.
bool TfrmDocumentEdit::SaveNewDocument()
{
    // Holds until the function returns, by whichever path, including the early return after a
    // failed header check.
    const TZVFrameBusyScope busy(*this);
    const FacadeSession session = PartySession(Party());
    TDocHeader& header = *Header();
    if (!CheckHeaderBeforeSave(header))
        return false;
    // Replaces the member sets, dropping whatever they held. The Write methods below work on these
    // members, so this has to come before them.
    auto [document, attachments, address, person] = FacadeProxy::Call(session, DocumentFacade::GetNewDocument);
    m_documentSet = std::move(document);
    m_attachmentSet = std::move(attachments);
    m_addressSet = std::move(address);
    m_personSet = std::move(person);
    WriteDocumentRow(header, true);
    WriteReceiverRows(header, true);
    // Counts rows actually added, not nodes visited. If the second of three nodes is turned down
    // by WriteNewAttachment, the first and third get 1 and 2, with no gap.
    int sortOrder = 0;
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem& node = *root->child(i);
        // Unmodified frames are normally left out, but are written as well when m_dataRowId is
        // zero or above.
        TDocFrame* frame = FrameOf(&node);
        if (!frame || !(frame->IsModified() || m_dataRowId >= 0))
            continue;
        if (WriteNewAttachment(node, *frame, sortOrder + 1))
            ++sortOrder;
    }
    // Carried attachments are copied field by field and numbered after the parts from the tree:
    // with two rows written above, they get 3, 4 and so on. Their own sort order is not taken
    // over.
    if (m_carriedAttachments) {
        for (m_carriedAttachments->First(); !m_carriedAttachments->Eof(); m_carriedAttachments->Next()) {
            m_attachmentSet->Append();
            for (const QString& field : {kAttachmentName, kAttachmentType, kAttachment, kExtension, kAttachmentData, kDocFormId})
                m_attachmentSet->FieldByName(field).SetValue(m_carriedAttachments->FieldByName(field).Value());
            m_attachmentSet->FieldByName(kSortOrder).SetAsInteger(++sortOrder);
            m_attachmentSet->Post();
        }
    }
    const int dataRowId = FacadeProxy::Call(session, DocumentFacade::SaveDocument, *m_documentSet, *m_attachmentSet,
                                            *m_addressSet, *m_personSet);
    // The row ID exists only once SaveDocument has returned, so the watch must receive it here,
    // before SaveWatch.
    header.Watch().SetDataRowID(dataRowId);
    if (m_watchChanged)
        header.Watch().SaveWatch();
    if (m_parentDataRowId > 0) {
        MarkParent(header);
        PostModuleNotify(dataRowId);
    }
    PostDataRowAdded();
    if (IsSendChecked())
        SendDocument(dataRowId);
    // Comes last: if one of the calls above throws, the editor still counts as modified.
    ClearModified();
    return true;
}

// Edits the loaded sets in place, then calls the facade only if there is something to store or
// send.
bool TfrmDocumentEdit::SaveExistingDocument()
{
    const TZVFrameBusyScope busy(*this);
    TDocHeader& header = *Header();
    if (!CheckHeaderBeforeSave(header))
        return false;
    // WriteDocumentRow appends its own row only for a new document; here it expects the set to be
    // in edit mode already, and posts it.
    m_documentSet->First();
    m_documentSet->Edit();
    WriteDocumentRow(header, false);
    WriteReceiverRows(header, false);
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem& node = *root->child(i);
        TDocFrame* frame = FrameOf(&node);
        // A renamed part needs writing even if its content is untouched, hence the test on the
        // name-changed column.
        if (frame && (frame->IsModified() || !node.text(cxTLDocNameChanged).isEmpty()))
            WriteChangedAttachment(node, *frame);
    }
    const FacadeSession session = PartySession(Party());
    // Has to follow the attachment loop, since WriteChangedAttachment and its helpers set
    // m_documentChanged. A requested send forces the save, so that what is sent matches what is
    // stored.
    if (m_documentChanged || m_frmNotatInfo->IsChanged() || IsSendChecked()) {
        FacadeProxy::Call(session, DocumentFacade::SaveDocument, *m_documentSet, *m_attachmentSet, *m_addressSet, *m_personSet);
        if (m_parentDataRowId > 0)
            MarkParent(header);
        if (IsSendChecked())
            SendDocument(m_dataRowId);
    }
    if (m_watchChanged)
        header.Watch().SaveWatch();
    PostDataRowChanged(m_dataRowId);
    ClearModified();
    return true;
}

// Fills and posts the document row. Patient, journal type, unit, privacy and parent are set only
// at creation; later saves leave them alone.
void TfrmDocumentEdit::WriteDocumentRow(TDocHeader& header, bool isNew)
{
    DataSet& row = *m_documentSet;
    TZVParty& party = *Party();
    const int careLiable = party.CareLiable().DataID();
    if (isNew) {
        row.Append();
        row.FieldByName(kPatientID).SetAsInteger(party.Patient().ID());
        row.FieldByName(kJournalTypeID).SetAsInteger(party.JournalTypeID());
        row.FieldByName(kUnitID).SetAsInteger(PartySession(&party).unitId);
        row.FieldByName(kOwnedBy).SetValue(IdOrNull(careLiable));
        row.FieldByName(kDataDate).SetAsDateTime(party.GetDataDate());
        row.FieldByName(kUseTime).SetAsBoolean(party.UseTime());
        row.FieldByName(kPrivate).SetAsBoolean(party.NewRowsPrivate());
        row.FieldByName(kParentDataRowId).SetValue(IdOrNull(m_parentDataRowId));
    } else if (m_frmNotatInfo->IsChanged()) {
        row.FieldByName(kOwnedBy).SetValue(IdOrNull(m_frmNotatInfo->GetCareLiableID()));
        row.FieldByName(kDataDate).SetAsDateTime(m_frmNotatInfo->GetDataDate());
        row.FieldByName(kUseTime).SetAsBoolean(m_frmNotatInfo->UseTime());
    }
    row.FieldByName(kSignedBy).SetValue(m_signRequested ? IdOrNull(careLiable) : QVariant());
    row.FieldByName(kDraft).SetAsBoolean(m_cbDraft->isChecked());
    row.FieldByName(kDocName).SetAsString(header.DocName());
    row.FieldByName(kHeadingId).SetValue(IdOrNull(header.SelectedHeadingId()));
    // Incoming is tested first and wins if both tests hold; a document that is neither gets "N".
    row.FieldByName(kDirection)
        .SetAsString(header.IsIncoming()   ? QStringLiteral("I")
                     : header.IsOutgoing() ? QStringLiteral("O")
                                           : QStringLiteral("N"));
    row.FieldByName(kComment).SetAsString(header.Comment());
    row.FieldByName(kDocTypeId).SetValue(IdOrNull(header.DocTypeID()));
    row.FieldByName(kTBValidated).SetAsBoolean(header.ToBeValidated());
    row.FieldByName(kTBConfirmed).SetAsBoolean(header.ToBeConfirmed());
    row.FieldByName(kTBAnswered).SetAsBoolean(header.ToBeAnswered());
    row.FieldByName(kConfirmed).SetAsBoolean(header.Confirmed());
    row.FieldByName(kAnswered).SetAsBoolean(header.Answered());
    row.FieldByName(kType).SetValue(TextOrNull(DocTypeKindToCode(header.DocumentType())));
    row.FieldByName(kValidated).SetAsString(header.GetEvaluationCode());
    row.FieldByName(kVPrio).SetAsString(header.GetPriorityCode());
    row.FieldByName(kVComm).SetAsString(header.EvaluationText());
    row.Post();
}

// Looks only at name and address lines; person and title do not count, as they belong to the
// person row.
bool TfrmDocumentEdit::HasAddressText(const TDocHeader& header) const
{
    for (TReceiverRow row :
         {TReceiverRow::Name, TReceiverRow::Address1, TReceiverRow::Address2, TReceiverRow::ZipCode, TReceiverRow::City})
        if (!header.ReceiverText(row).isEmpty())
            return true;
    return false;
}

// Brings the person and address sets in line with the header. Each holds at most one row of
// interest, the first, which is edited, added or deleted.
void TfrmDocumentEdit::WriteReceiverRows(TDocHeader& header, bool isNew)
{
    if (!header.IsAddressed()) {
        if (!isNew) {
            DeleteFirst(*m_personSet);
            DeleteFirst(*m_addressSet);
        }
        return;
    }
    // For a stored document a known person ID keeps the row even when the name has been cleared.
    // For a new one the name must be filled in. The address below is kept by its ID in both cases.
    if (!header.ReceiverText(TReceiverRow::Person).isEmpty() || (!isNew && m_receiverPersonId > 0)) {
        EditOrAppend(*m_personSet);
        m_personSet->FieldByName(kPersonId).SetValue(IdOrNull(m_receiverPersonId));
        m_personSet->FieldByName(kName).SetAsString(header.ReceiverText(TReceiverRow::Person));
        m_personSet->FieldByName(kTitle).SetAsString(header.ReceiverText(TReceiverRow::Title));
        m_personSet->Post();
    } else if (!isNew) {
        DeleteFirst(*m_personSet);
    }
    if (HasAddressText(header) || m_receiverAddressId > 0) {
        EditOrAppend(*m_addressSet);
        m_addressSet->FieldByName(kAddressId).SetValue(IdOrNull(m_receiverAddressId));
        m_addressSet->FieldByName(kName).SetAsString(header.ReceiverText(TReceiverRow::Name));
        m_addressSet->FieldByName(kAddress1).SetAsString(header.ReceiverText(TReceiverRow::Address1));
        m_addressSet->FieldByName(kAddress2).SetAsString(header.ReceiverText(TReceiverRow::Address2));
        m_addressSet->FieldByName(kZipCode).SetAsString(header.ReceiverText(TReceiverRow::ZipCode));
        m_addressSet->FieldByName(kCity).SetAsString(header.ReceiverText(TReceiverRow::City));
        m_addressSet->Post();
    } else if (!isNew) {
        DeleteFirst(*m_addressSet);
    }
}

// Returns true only if a row was added, which tells the caller whether the sort number was used
// up.
bool TfrmDocumentEdit::WriteNewAttachment(QTreeWidgetItem& node, TDocFrame& frame, int sortOrder)
{
    const TAttachmentNodeKind kind = NodeKind(node);
    if (kind == TAttachmentNodeKind::StoredForm)
        return false;
    if (kind == TAttachmentNodeKind::Form)
        frame.FramePlaced();
    const TAttachmentContent content = Content(frame);
    if (content.bytes.isEmpty()) {
        // An empty form is reported but still gets its row; an empty part of another kind is
        // reported and left out.
        if (kind != TAttachmentNodeKind::Form) {
            ShowAttachmentError(tr("Can not save empty attachment"));
            return false;
        }
        ShowAttachmentError(tr("Stream is empty"));
    }
    m_attachmentSet->Append();
    WriteAttachmentFields(node, frame, content);
    m_attachmentSet->FieldByName(kSortOrder).SetAsInteger(sortOrder);
    m_attachmentSet->Post();
    return true;
}

// Expects the set to be in append or edit mode and leaves posting to the caller. Sort order is not
// touched, so an edited row keeps its place.
void TfrmDocumentEdit::WriteAttachmentFields(QTreeWidgetItem& node, TDocFrame& frame, const TAttachmentContent& content)
{
    const TAttachmentNodeKind kind = NodeKind(node);
    m_attachmentSet->FieldByName(kAttachmentName).SetAsString(node.text(cxTLDocName));
    m_attachmentSet->FieldByName(kAttachmentType).SetAsString(AttachmentTypeOfNode(kind));
    m_attachmentSet->FieldByName(kAttachment).SetAsBytes(content.bytes);
    m_attachmentSet->FieldByName(kExtension).SetAsString(frame.GetFileExtension());
    m_attachmentSet->FieldByName(kAttachmentData).SetValue(TextOrNull(content.data));
    if (kind == TAttachmentNodeKind::Form)
        m_attachmentSet->FieldByName(kDocFormId).SetValue(IdOrNull(frame.GetDocFormID()));
}

void TfrmDocumentEdit::WriteChangedAttachment(QTreeWidgetItem& node, TDocFrame& frame)
{
    switch (NodeKind(node)) {
    case TAttachmentNodeKind::Header:
    case TAttachmentNodeKind::StoredForm:
        return;
    case TAttachmentNodeKind::Image:
        WriteChangedImage(node, frame);
        return;
    case TAttachmentNodeKind::Form:
        WriteChangedForm(node, frame);
        return;
    case TAttachmentNodeKind::Pdf:
        // A PDF without a stored row falls through to the general path below and is added like a
        // new part.
        if (LocateAttachmentRow(node.text(cxTLDocAId).toInt())) {
            // The file itself is never rewritten.
            m_attachmentSet->Edit();
            m_attachmentSet->FieldByName(kAttachmentName).SetAsString(node.text(cxTLDocName));
            m_attachmentSet->Post();
            m_documentChanged = true;
            return;
        }
        break;
    case TAttachmentNodeKind::Text:
    case TAttachmentNodeKind::RadiologyOrder:
    case TAttachmentNodeKind::RadiologyResult:
    case TAttachmentNodeKind::Referral:
    case TAttachmentNodeKind::ReferralAnswer:
        break;
    }
    // Must be read before the row is located: LastSortOrder moves the cursor to the last row, and
    // the Edit or Delete below would then hit that row instead.
    const int sortOrder = LastSortOrder();
    const TAttachmentContent content = Content(frame);
    if (!LocateAttachmentRow(node.text(cxTLDocAId).toInt())) {
        if (WriteNewAttachment(node, frame, sortOrder + 1))
            m_documentChanged = true;
        return;
    }
    // Emptying a stored part removes its row, whereas an empty part that was never stored is
    // simply not added.
    if (content.bytes.isEmpty()) {
        ShowAttachmentError(tr("Can not save empty attachment"));
        m_attachmentSet->Delete();
        m_documentChanged = true;
        return;
    }
    m_attachmentSet->Edit();
    WriteAttachmentFields(node, frame, content);
    m_attachmentSet->Post();
    m_documentChanged = true;
}

// Handles a rename without a content change: then only the name is written. When the frame is
// modified, the companion text is always rewritten, but the image bytes only if the frame says the
// stored content differs.
void TfrmDocumentEdit::WriteChangedImage(QTreeWidgetItem& node, TDocFrame& frame)
{
    const int sortOrder = LastSortOrder();
    if (!LocateAttachmentRow(node.text(cxTLDocAId).toInt())) {
        if (frame.IsModified() && WriteNewAttachment(node, frame, sortOrder + 1))
            m_documentChanged = true;
        return;
    }
    m_attachmentSet->Edit();
    if (frame.IsModified()) {
        const TAttachmentContent content = Content(frame);
        if (content.bytes.isEmpty())
            ShowAttachmentError(tr("Stream is empty"));
        if (frame.IsStoredContentChanged())
            m_attachmentSet->FieldByName(kAttachment).SetAsBytes(content.bytes);
        m_attachmentSet->FieldByName(kAttachmentData).SetValue(TextOrNull(content.data));
    }
    m_attachmentSet->FieldByName(kAttachmentName).SetAsString(node.text(cxTLDocName));
    m_attachmentSet->Post();
    m_documentChanged = true;
}

void TfrmDocumentEdit::WriteChangedForm(QTreeWidgetItem& node, TDocFrame& frame)
{
    frame.FramePlaced();
    const int sortOrder = LastSortOrder();
    const TAttachmentContent content = Content(frame);
    if (content.bytes.isEmpty())
        ShowAttachmentError(tr("Stream is empty"));
    // A stored form keeps its sort order. A new one goes last: with 4 as the last number it gets
    // 5.
    if (LocateAttachmentRow(node.text(cxTLDocAId).toInt())) {
        m_attachmentSet->Edit();
    } else {
        m_attachmentSet->Append();
        m_attachmentSet->FieldByName(kSortOrder).SetAsInteger(sortOrder + 1);
    }
    WriteAttachmentFields(node, frame, content);
    m_attachmentSet->Post();
    m_documentChanged = true;
}

// On success the cursor stands on the found row, ready for Edit or Delete. A node without an ID
// yields 0 from toInt and is treated as not yet stored.
bool TfrmDocumentEdit::LocateAttachmentRow(int attachmentId)
{
    return attachmentId > 0 && m_attachmentSet->Locate(kDocAttachmentId, attachmentId);
}

// Gives 0 for an empty set, so the first attachment gets 1. Moves the cursor as a side effect.
int TfrmDocumentEdit::LastSortOrder()
{
    if (m_attachmentSet->IsEmpty())
        return 0;
    m_attachmentSet->Last();
    return m_attachmentSet->FieldByName(kSortOrder).AsInteger();
}

// Callers check that m_parentDataRowId is above zero. Type 2 marks the parent confirmed, type 4
// marks it answered, and other types leave it unchanged.
void TfrmDocumentEdit::MarkParent(TDocHeader& header)
{
    const FacadeSession session = PartySession(Party());
    if (header.DocumentType() == 2)
        FacadeProxy::Call(session, DocumentFacade::SetConfirmed, m_parentDataRowId, -1);
    else if (header.DocumentType() == 4)
        FacadeProxy::Call(session, DocumentFacade::SetAnswered, m_parentDataRowId, -1);
}

void TfrmDocumentEdit::ShowAttachmentError(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
}

} // namespace qor
