// Creating, loading and changing documents in the editor.
#include "DateUtils.h"
#include "frmDocumentEdit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DialogService.h"
#include "DocHeader.h"
#include "DocWatch.h"
#include "DocumentCodes.h"
#include "DocumentDataItems.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "SystemSettingDocument.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmAttaCh.h"
#include "frmDocChoose.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// The chooser kind of a template's first attachment by its InputType; -1 for none.
int PickerKindOfInputType(int inputType)
{
    // Any InputType outside 2 to 11 gives -1, which ApplyTemplate's pickerKind >= 0 test reads as
    // no first attachment. InputType 3 gives pkPdfFromFile, while 1 gives -1.
    static const QHash<int, int> kinds = {
        {2, pkText},           {3, pkPdfFromFile},   {4, pkImageFromFile},   {5, pkScanDocument}, {6, pkScanUserInterface},
        {7, pkRadiologyOrder}, {8, pkMultipleFiles}, {9, pkRadiologyResult}, {10, pkReferral},    {11, pkReferralAnswer},
    };
    return kinds.value(inputType, -1);
}

// The electronic documents are named by their kind.
bool IsElectronicPickerKind(int pickerKind)
{
    return pickerKind == pkRadiologyOrder || pickerKind == pkRadiologyResult || pickerKind == pkReferral ||
           pickerKind == pkReferralAnswer;
}

QString Trimmed(const TZVParamList& params, const char* name)
{
    return params.GetParam(QString::fromLatin1(name)).trimmed();
}

// Empty or non-numeric text becomes 0, so 0 stands for "not given" in each numeric parameter of
// the command.
int IntParam(const TZVParamList& params, const char* name)
{
    return Trimmed(params, name).toInt();
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Matches one refusal by its exact code, the facade base plus the linked-documents code, so that
// DeleteDocument can tell it from every other server error.
bool IsLinkedDocumentsRefusal(const EOleException& error)
{
    return error.ErrorCode() == kFacadeErrorBase + DocumentFacade::kLinkedDocumentsExistCode;
}

} // namespace

// All parameters go into members before a branch is taken, because LoadDocument, ApplyXMLData and
// ChooseTemplate read them from there. The first match wins: edit, copy of a row, template, blank
// on request, chooser, blank.
void TfrmDocumentEdit::ApplyCommand(const QString& text)
{
    TZVModuleParamCommand command(text);
    const TZVParamList& params = command.ParamList();
    m_focusAttachmentId = IntParam(params, "AId");
    m_pickerParentId = IntParam(params, "PId");
    m_parentDataRowId = IntParam(params, "DId");
    const int templateId = IntParam(params, "TemplateId");
    m_xmlData = Trimmed(params, "XMLData");
    // Any non-blank value switches the chooser off, even "0".
    m_noChooser = !Trimmed(params, "DisChooseBox").isEmpty();
    m_parentName = Trimmed(params, "DName");
    const int dataRowId = command.DataRowID();
    if (command.ViewState() == TViewState::vsEdit) {
        // The state must be set before loading: AddAttachmentPart keeps the stored attachment ids
        // in the tree nodes only when the state is not vsNew.
        SetViewState(TViewState::vsEdit);
        ShowOnToolBar(m_btnNewTemplate, false);
        SetCaption(tr("Edit document"));
        m_frmNotatInfo->show();
        LoadDocument(dataRowId, true);
        m_frmNotatInfo->SetEditMode(true);
        UpdateToolBar();
        UpdateSendState();
        return;
    }
    SetViewState(TViewState::vsNew);
    if (dataRowId >= 0) {
        // A copy is loaded in the edit state, so its nodes keep the stored ids, FocusAttachment
        // can find the "AId" node, and the loaded content is not flagged as changed. Only
        // afterwards does the editor become a new document, marked modified because nothing of it
        // is stored yet.
        SetViewState(TViewState::vsEdit);
        ShowOnToolBar(m_btnNewTemplate, false);
        LoadDocument(dataRowId, false);
        SetViewState(TViewState::vsNew);
        MarkModified();
    } else if (templateId > 0) {
        ShowOnToolBar(m_btnNewTemplate, false);
        NewDocument(templateId);
    } else if (m_noChooser) {
        NewDocument(0);
    } else if (m_startWithChooser) {
        ChooseTemplate(m_pickerParentId, m_parentName);
    } else {
        // Without the chooser there is no link box to confirm the parent, so the "DId" link is
        // dropped here. The "DisChooseBox" branch above keeps it.
        m_parentDataRowId = 0;
        NewDocument(0);
    }
    m_frmNotatInfo->hide();
    UpdateToolBar();
}

// Makes the header part, hands it to the back panel as its Qt parent and leaves it hidden. The
// caller still has to put it in the tree with AddRoot. The callbacks are connected before any data
// is loaded, so changes during loading reach the editor too.
TDocHeader* TfrmDocumentEdit::CreateHeader()
{
    auto* header = new TDocHeader(this);
    header->setParent(BackPanel());
    BackPanel()->layout()->addWidget(header);
    header->hide();
    header->SetParty(Party());
    header->SetOnChooseAddress([this] { ChooseReceiver(); });
    header->SetOnReceiverNodeChanged([this](TDocFrame&, int) { UpdateReceiverLabels(); });
    header->Watch().SetOnChange([this](QObject*, int) { WatchChanged(); });
    return header;
}

// Fills the header's headline list and m_headingList from the server. When there are no headings
// it returns false and leaves both as they were.
bool TfrmDocumentEdit::LoadHeadings(TDocHeader& header)
{
    const std::unique_ptr<DataSet> headings = FacadeProxy::Call(PartySession(Party()), DocumentFacade::GetHeadings);
    if (headings->IsEmpty())
        return false;
    header.ClearHeadlines();
    for (headings->First(); !headings->Eof(); headings->Next()) {
        const int termId = headings->FieldByName(kTermId).AsInteger();
        const QString name = Text(*headings, kTermName);
        // Inactive terms are kept here as well, though they are not offered for choice.
        // SelectHeadline needs them to tell an inactive headline from an unknown one: an inactive
        // term "Notes" is stored as "[Notes]" but not added to the header.
        m_headingList.insert(termId, QLatin1Char('[') + name + QLatin1Char(']'));
        if (headings->FieldByName(kActive).AsBoolean())
            header.AddHeadline(name, termId);
    }
    header.SelectHeadline(0);
    return true;
}

// Selects the headline by term id, falling back to entry 0. A template that names an inactive or
// unknown headline loses it with a message; a stored document keeps an inactive one, and an
// unknown id falls back silently.
void TfrmDocumentEdit::SelectHeadline(TDocHeader& header, int headingId, bool fromTemplate)
{
    if (headingId == 0) {
        header.SelectHeadline(0);
        return;
    }
    const int index = header.HeadlineIndexOf(headingId);
    if (index >= 0) {
        header.SelectHeadline(index);
        return;
    }
    if (fromTemplate) {
        ShowMessageDlg(m_headingList.contains(headingId)
                           ? tr("Template contains inactive header.") + QLatin1Char('\n') + tr("Header will not be used.")
                           : tr("Header not found"),
                       MsgDlgType::mtError, mbOK);
    } else if (m_headingList.contains(headingId)) {
        // The inactive headline was left out of the list by LoadHeadings. Put at the top in its
        // bracketed form, it is what the SelectHeadline(0) below picks.
        header.InsertHeadlineAtTop(m_headingList.value(headingId), headingId);
    }
    header.SelectHeadline(0);
}

// Builds either a blank document (0) or one from a template row, which ApplyTemplate completes.
// The blank path does not set m_documentChanged, so NewTemplate can replace an untouched blank
// document without asking.
void TfrmDocumentEdit::NewDocument(int templateId)
{
    const FacadeSession session = PartySession(Party());
    if (templateId == 0) {
        TDocHeader* header = CreateHeader();
        LoadHeadings(*header);
        AddRoot(header, tr("Document"));
        header->SetDocName(tr("Document"));
        header->Watch().SetJournalTypeID(Party()->JournalTypeID());
        header->Watch().LoadWatch();
        UpdateDocumentInfo(*header);
        // The document type can be chosen only when the document is linked to a parent row;
        // ApplyTemplate and LoadDocument keep the same rule.
        header->SetTypeEnabled(m_parentDataRowId >= 1);
        FocusAttachment(0);
        ShowFocusedAttachment(true);
        UpdateNewAttachmentButton();
        return;
    }
    const std::unique_ptr<DataSet> docType = FacadeProxy::Call(session, DocumentFacade::GetDocType, templateId);
    if (docType->IsEmpty())
        return;
    // The form is checked before any part is created, so an inactive one closes the frame with
    // nothing half built. FormIsActive has already told the user.
    if (const int formId = docType->FieldByName(kDocFormId).AsInteger(); formId != 0 && !FormIsActive(formId)) {
        CloseFrame();
        return;
    }
    ApplyTemplate(*docType);
}

// Fills a new document from a template row in a fixed order: template values, reply data over
// them, receiver, watch, then the first attachment. Later steps read what earlier ones set, so
// they cannot be moved freely.
void TfrmDocumentEdit::ApplyTemplate(DataSet& docType)
{
    TDocHeader* header = CreateHeader();
    LoadHeadings(*header);
    // The template's own name is used only when its document name is blank or just spaces.
    const QString name = Text(docType, kDocName).trimmed().isEmpty() ? Text(docType, kName) : Text(docType, kDocName);
    header->SetDocName(name);
    header->SetDocTypeID(docType.FieldByName(kDocTypeId).AsInteger());
    header->TickDirection(Text(docType, kDirection));
    if (const int headingId = docType.FieldByName(kHeadingId).AsInteger(); headingId != 0)
        SelectHeadline(*header, headingId, true);
    // Reply data comes after the template's direction and headline, so its headline wins while its
    // direction counts only if the template ticked none. It must also come before LoadReceiver and
    // SetTypeEnabled, because it can set the receiver and the parent row.
    ApplyXMLData(*header);
    m_noElectronicAddress = header->LoadReceiver(nullptr);
    AddRoot(header, name);
    UpdateReceiverLabels();
    header->SetDocumentType(DocTypeCodeToKind(Text(docType, kType)));
    header->SetTypeEnabled(m_parentDataRowId >= 1);
    header->SetToBe(docType.FieldByName(kTBValidated).AsBoolean(), docType.FieldByName(kTBConfirmed).AsBoolean(),
                    docType.FieldByName(kTBAnswered).AsBoolean());
    header->SetToBeAddressed(docType.FieldByName(kTBAddressed).AsBoolean());
    TDocWatch& watch = header->Watch();
    watch.SetJournalTypeID(Party()->JournalTypeID());
    watch.LoadWatch();
    const bool watched = docType.FieldByName(kDocWatch).AsBoolean();
    if (watched) {
        watch.SetWatched(true);
        // The due date counts from today: 14 gives the date two weeks ahead. With 0 or less the
        // template sets no date.
        if (const int days = docType.FieldByName(kDoneBefore).AsInteger(); days > 0)
            watch.SetDueDate(Today().addDays(days));
    }
    // Assigned after the watch has been loaded and set, so the flag follows the template whatever
    // the watch callback did in between.
    m_watchChanged = watched;
    UpdateDocumentInfo(*header);
    // One source at most supplies the first attachment. A form goes before InputType: a template
    // with DocFormId 5 and InputType 2 gets the form and no text. Only when neither applies does
    // document type 2 get the confirmation text.
    const int pickerKind = PickerKindOfInputType(docType.FieldByName(kInputType).AsInteger());
    if (const int formId = docType.FieldByName(kDocFormId).AsInteger(); formId >= 1) {
        AddNewAttachment(pkForm, nullptr, formId);
    } else if (pickerKind == pkMultipleFiles) {
        AddFilesAsAttachments();
    } else if (pickerKind >= 0) {
        AddNewAttachment(pickerKind);
    } else if (header->DocumentType() == 2) {
        const QByteArray confirmation = BuildConfirmationText(*header).toUtf8();
        QBuffer stream;
        // The three bytes are the UTF-8 byte order mark, which identifies the encoding to whoever
        // reads the stream. Emptiness is tested on the text without the mark, so an empty
        // confirmation gives a blank part instead of one holding only the mark.
        stream.setData(QByteArrayLiteral("\xEF\xBB\xBF") + confirmation);
        stream.open(QIODevice::ReadOnly);
        AddNewAttachment(pkText, confirmation.isEmpty() ? nullptr : &stream);
    }
    // The last node is the attachment just added, or the root when none was made.
    FocusAttachment(-1);
    m_documentChanged = true;
    ShowFocusedAttachment(true);
    // The receiver is asked for only if none is set yet; reply data with an address id above 0 has
    // already answered the question.
    if (docType.FieldByName(kShowAddressDlg).AsBoolean() && m_receiverAddressId < 0) {
        ChooseReceiver();
        setFocus();
    }
    UpdateSendState();
    UpdateNewAttachmentButton();
}

// Takes over what the reply data supplies for the new document. Without such data nothing is
// touched and the document is not marked modified.
void TfrmDocumentEdit::ApplyXMLData(TDocHeader& header)
{
    const std::optional<Referrals::DocumentContext> source = ReadReplyData(m_xmlData);
    if (!source)
        return;
    // An absent key leaves what the command gave.
    if (source->ourRef != 0)
        m_parentDataRowId = source->ourRef;
    if (source->addressId > 0)
        m_receiverAddressId = source->addressId;
    if (source->personId > 0)
        m_receiverPersonId = source->personId;
    if (!source->yourRef.isEmpty()) {
        m_yourRef = source->yourRef;
        header.SetReferenceText(source->yourRef);
    }
    // The new document goes the other way.
    if (!source->direction.isEmpty() && !header.IsOutgoing() && !header.IsIncoming())
        header.TickDirection(source->direction == QLatin1String("O") ? QStringLiteral("I") : QStringLiteral("O"));
    // A headline that is not in the active list has a negative index, which becomes entry 0 here.
    // Unlike SelectHeadline, this shows no message.
    if (source->headId != 0)
        header.SelectHeadline(std::max(0, header.HeadlineIndexOf(source->headId)));
    MarkModified();
}

// The label's caption ends in a colon of its own: one ": " follows the caption without it.
QString TfrmDocumentEdit::BuildConfirmationText(TDocHeader& header) const
{
    const auto caption = [](QString text) {
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text + QStringLiteral(": ");
    };
    const std::optional<Referrals::DocumentContext> source = ReadReplyData(m_xmlData);
    if (!source)
        return QString();
    QString text;
    // "U" writes no evaluation line. "A" gives item 1 and "N" item 2; any other value writes the
    // caption with nothing after it.
    if (source->validated != QLatin1String("U")) {
        const int index = source->validated == QLatin1String("A") ? 1 : source->validated == QLatin1String("N") ? 2 : -1;
        text += caption(header.EvaluationCaption()) + (index < 0 ? QString() : header.EvaluationItem(index)) + QLatin1Char('\n');
    }
    // An empty priority writes no line; "L" gives item 0, "H" item 2 and every other value the
    // middle item 1.
    if (!source->vPrio.isEmpty()) {
        const int index = source->vPrio == QLatin1String("L") ? 0 : source->vPrio == QLatin1String("H") ? 2 : 1;
        text += caption(header.PriorityCaption()) + header.PriorityItem(index) + QLatin1Char('\n');
    }
    return text + source->vComm;
}

// Runs the chooser and starts the document from its answer. The chosen group is kept in
// m_docGroupId, so the next chooser opens with it.
void TfrmDocumentEdit::ChooseTemplate(int pickerParentId, const QString& parentName)
{
    TDocChoose chooser(this);
    chooser.SetSession(PartySession(Party()));
    chooser.SetJournalTypeID(Party()->JournalTypeID());
    chooser.SetGroupID(m_docGroupId);
    // Linking is offered only when the command gave a parent document but no "PId". With PId 0 and
    // DId 42 the box is enabled; with PId 7 it is not.
    const bool mayLink = pickerParentId == 0 && m_parentDataRowId > 0;
    chooser.LinkBox().setEnabled(mayLink);
    if (mayLink)
        chooser.DocNameLabel().setText(parentName);
    chooser.exec();
    m_docGroupId = chooser.GroupID();
    // This must precede NewDocument, which reads the parent row to decide whether the type can be
    // chosen.
    if (!chooser.LinkBox().isChecked())
        m_parentDataRowId = 0;
    NewDocument(chooser.ChosenTemplateID());
}

// Reads the stored document once, keeps its recordsets for saving and deleting, and fills the
// header and the parts from them. With editing false, the sent state, draft mark and stored parent
// are left out, so a copy keeps the "DId" parent of the command.
void TfrmDocumentEdit::LoadDocument(int dataRowId, bool editing)
{
    if (dataRowId == -1)
        return;
    TDocHeader* header = nullptr;
    {
        const TZVFrameBusyScope busy(*this);
        const FacadeSession session = PartySession(Party());
        auto [document, attachments, address, person, watch] = FacadeProxy::Call(session, DocumentFacade::GetDocumentForEdit,
                                                                                 dataRowId);
        // Returning before the members are assigned leaves the editor's recordsets as they were
        // when the row does not exist.
        if (document->IsEmpty())
            return;
        m_documentSet = std::move(document);
        m_attachmentSet = std::move(attachments);
        m_addressSet = std::move(address);
        m_personSet = std::move(person);
        m_dataRowId = dataRowId;
        DataSet& row = *m_documentSet;
        m_frmNotatInfo->LoadFromRow(row);
        m_version = row.FieldByName(QStringLiteral("Version")).AsInteger();
        header = CreateHeader();
        if (editing) {
            const std::unique_ptr<DataSet> sent = FacadeProxy::Call(session, DocumentFacade::GetSentMessages, dataRowId);
            QDateTime sentAt;
            // The sent state is judged against m_version, so the version has to be read from the
            // row first.
            m_sentState = int(SentStateOf(*sent, m_version, sentAt));
            if (m_sentState == int(TSentState::ThisVersionSent))
                ShowMessageDlg(tr("This document has been sent"), MsgDlgType::mtWarning, mbOK);
            m_cbDraft->setChecked(row.FieldByName(QStringLiteral("Draft")).AsBoolean());
            header->ShowSentState(m_sentState, DateTimeToShortStr(sentAt));
            header->Watch().SetDataRowID(dataRowId);
            // When editing, the stored parent replaces the one from the command, and anything
            // below 1 means no parent. The reference comes from the parent's row, or from the
            // document's own row when there is none.
            const int parent = row.FieldByName(kParentDataRowId).AsInteger();
            m_parentDataRowId = parent < 1 ? 0 : parent;
            if (parent < 1) {
                m_yourRef = Text(row, kMsgOurRef);
            } else {
                auto [parentRow, a, ad, p, w] = FacadeProxy::Call(session, DocumentFacade::GetDocument, parent);
                m_yourRef = parentRow->IsEmpty() ? QString() : Text(*parentRow, kMsgOurRef);
            }
        }
        header->SetTypeEnabled(m_parentDataRowId >= 1);
        header->Watch().SetJournalTypeID(row.FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
        header->Watch().LoadWatch();
        LoadHeadings(*header);
        const QString name = Text(row, kDocName);
        AddRoot(header, name);
        header->SetDocName(name);
        const int docTypeId = row.FieldByName(kDocTypeId).AsInteger();
        header->SetDocTypeID(docTypeId);
        const std::unique_ptr<DataSet> docType = FacadeProxy::Call(session, DocumentFacade::GetDocType, docTypeId);
        // Whether the document must be addressed is taken from its template, not from the stored
        // row; if the template is gone, the header keeps its own setting.
        if (!docType->IsEmpty())
            header->SetToBeAddressed(docType->FieldByName(kTBAddressed).AsBoolean());
        header->TickDirection(Text(row, kDirection));
        SelectHeadline(*header, row.FieldByName(kHeadingId).AsInteger(), false);
        header->SetComment(Text(row, kComment));
        header->SetDocumentType(DocTypeCodeToKind(Text(row, kType)));
        header->SetToBe(row.FieldByName(kTBValidated).AsBoolean(), row.FieldByName(kTBConfirmed).AsBoolean(),
                        row.FieldByName(kTBAnswered).AsBoolean());
        header->SetEvaluationCode(Text(row, kValidated));
        header->SetPriorityCode(Text(row, kVPrio));
        header->SetEvaluationText(Text(row, kVComm));
        header->SetConfirmed(row.FieldByName(kConfirmed).AsBoolean());
        header->SetAnswered(row.FieldByName(kAnswered).AsBoolean());
        header->SetReferenceText(Text(row, kMsgOurRef));
        const Field& messageCreated = row.FieldByName(kMsgCreatedDate);
        header->SetDocumentDateText(messageCreated.IsNull() ? QString() : DateTimeToShortStr(messageCreated.AsDateTime()));
        // Once a message date is stored, the direction can no longer be changed.
        if (!messageCreated.IsNull())
            header->SetDirectionEnabled(false);
        // Only ids above 0 refer to the register. The person is looked at only under a registered
        // address, so a person id alone never becomes the receiver.
        if (!m_addressSet->IsEmpty() && m_addressSet->FieldByName(kAddressId).AsInteger() > 0) {
            m_receiverAddressId = m_addressSet->FieldByName(kAddressId).AsInteger();
            if (!m_personSet->IsEmpty() && m_personSet->FieldByName(kPersonId).AsInteger() > 0)
                m_receiverPersonId = m_personSet->FieldByName(kPersonId).AsInteger();
        }
        header->FillAddressTree(m_personSet.get(), m_addressSet.get());
        // The stored person row is passed only when it gave no receiver person above, so that its
        // details still reach the header. This test therefore has to follow the id assignments.
        m_noElectronicAddress = header->LoadReceiver(m_receiverPersonId < 0 && !m_personSet->IsEmpty() ? m_personSet.get()
                                                                                                       : nullptr);
        UpdateReceiverLabels();
        UpdateDocumentInfo(*header);
        header->RefreshReceiverState();
        // The attachments come after AddRoot, since their nodes hang under the header's node, and
        // before UpdateSendState, so that the parts exist when it runs.
        LoadAttachments(editing);
        if (editing) {
            UpdateSendState();
            CheckToSendList(dataRowId);
        }
    }
    // Focusing happens after the busy scope has ended. An attachment id of 0 selects the header.
    FocusAttachment(m_focusAttachmentId);
    ShowFocusedAttachment(true);
    UpdateNewAttachmentButton();
}

// Makes one part per stored row where a kind is registered for it. A copy also gets a separate set
// of the rows no part can show, so that they are not lost when the copy is saved.
void TfrmDocumentEdit::LoadAttachments(bool editing)
{
    DataSet& rows = *m_attachmentSet;
    m_carriedAttachments.reset();
    if (!editing) {
        m_carriedAttachments = rows.Clone();
        // The filter repeats the test at the start of AddAttachmentPart. The two must stay alike,
        // or a row could be both carried and shown as a part, or neither.
        m_carriedAttachments->SetFilter([](const Record& row) {
            const TAttachmentPartKind* kind = AttachmentParts().ForStored(row[kAttachmentType].AsString(),
                                                                          row[kExtension].AsString().trimmed());
            return !kind || !kind->create;
        });
        m_carriedAttachments->SetFiltered(true);
    }
    // Parts learn through PartContext that they are loading a copy, so the flag must be set before
    // the first part is made and cleared after the last.
    m_loadingCopy = !editing;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ++m_attachmentCount;
        // The buffer lives for one pass of the loop only, so a part must read the stream while it
        // is being created and may not keep the pointer.
        QBuffer stream;
        stream.setData(rows.FieldByName(kAttachment).AsBytes());
        stream.open(QIODevice::ReadOnly);
        TAttachmentSource source;
        source.stream = &stream;
        source.name = Text(rows, kAttachmentName);
        source.extension = Text(rows, kExtension).trimmed();
        source.data = Text(rows, kAttachmentData);
        source.attachmentId = rows.FieldByName(kDocAttachmentId).AsInteger();
        source.docFormId = rows.FieldByName(kDocFormId).AsInteger();
        const QString letter = Text(rows, kAttachmentType);
        // A copy leaves out a form that is no longer active, after telling the user; when editing,
        // the stored form is still shown. A form row with DocFormId 0 is not checked.
        if (!editing && letter == QLatin1String("F") && source.docFormId != 0 && !FormIsActive(source.docFormId))
            continue;
        AddStoredAttachment(letter, source);
    }
    m_loadingCopy = false;
}

// A form the server does not return counts as inactive, with the same message.
bool TfrmDocumentEdit::FormIsActive(int docFormId)
{
    const std::unique_ptr<DataSet> form = FacadeProxy::Call(PartySession(Party()), DocumentFacade::GetForm, docFormId);
    if (!form->IsEmpty() && form->FieldByName(kActive).AsBoolean())
        return true;
    ShowMessageDlg(tr("The form is not active"), MsgDlgType::mtInformation, mbOK);
    return false;
}

TDocFrame* TfrmDocumentEdit::AddStoredAttachment(const QString& letter, const TAttachmentSource& source)
{
    return AddAttachmentPart(AttachmentParts().ForStored(letter, source.extension), source);
}

// Electronic kinds take the caption of their kind as the name; the others get the next free name
// from NextAttachmentName.
TDocFrame* TfrmDocumentEdit::AddNewAttachment(int pickerKind, QIODevice* stream, int docFormId)
{
    TAttachmentSource source;
    source.stream = stream;
    source.name = IsElectronicPickerKind(pickerKind) ? TAttaCh::KindCaption(pickerKind) : NextAttachmentName();
    source.docFormId = docFormId;
    source.pickerKind = pickerKind;
    return AddAttachmentPart(AttachmentParts().ForPickerKind(pickerKind), source);
}

// Every attachment, whether stored, new or from a file, enters the editor here. It returns nullptr
// when no kind is registered, the kind has no create function or the function makes no frame; the
// tree is then unchanged.
TDocFrame* TfrmDocumentEdit::AddAttachmentPart(const TAttachmentPartKind* kind, const TAttachmentSource& source)
{
    if (!kind || !kind->create)
        return nullptr;
    const TAttachmentPart part = kind->create(PartContext(), source);
    if (!part.frame)
        return nullptr;
    TDocFrame& frame = *part.frame;
    frame.setParent(BackPanel());
    BackPanel()->layout()->addWidget(&frame);
    frame.hide();
    frame.SetOnLayoutChanged([this] { AttachmentLayoutChanged(); });
    frame.SetOnInfoChanged([this] { ShowImageInfo(); });
    // A sendable attachment takes over sending from the header; DeleteFocused gives it back when
    // that attachment is removed.
    if (frame.Sendable())
        SetHeaderSendable(false);
    const bool isNew = ViewState() == TViewState::vsNew;
    // Content given to a new document, or marked changed by the caller, has to be written on save.
    // Stored rows are loaded in the edit state without that mark, so opening a document does not
    // flag its attachments.
    if (source.stream && (isNew || source.changed))
        frame.ContentChanged();
    // Id 0 marks a node without a stored row, which DeleteFocused relies on to leave the recordset
    // alone.
    AddNode(&frame, source.name, part.nodeKind, isNew ? 0 : source.attachmentId);
    if (frame.IsModified())
        MarkModified(); // a part made with new content (a new picture) changes the document
    return &frame;
}

void TfrmDocumentEdit::SetHeaderSendable(bool value)
{
    if (TDocHeader* header = Header())
        header->SetSendable(value);
}

void TfrmDocumentEdit::AttachmentLayoutChanged()
{
    ShowFocusedAttachment(false);
}

void TfrmDocumentEdit::AddAttachment()
{
    const TAttachmentPartRegistry& registry = AttachmentParts();
    TAttaCh chooser(this);
    int kinds = TAttaCh::kAllKinds;
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        // One attachment of any kind is enough to hide the order kinds.
        chooser.SetHideOrderKinds(true);
        // A sendable part decides which kinds may stand beside it; without one, all kinds stay
        // allowed.
        if (TDocFrame* frame = FrameOf(root->child(i)); frame && frame->Sendable())
            kinds = frame->GetAllowedAttachmentKinds();
    }
    // Only kinds that are both allowed and registered are offered, so a choice from this list has
    // a part kind behind it.
    chooser.SetKinds(kinds & registry.PickerKindMask());
    if (const TAttachmentPartKind* forms = registry.ForPickerKind(pkForm); forms && forms->listForms) {
        const TAttachmentPartContext context = PartContext();
        // The context is captured by value, so the reader can run whenever the chooser asks for
        // the forms.
        chooser.SetFormsReader([forms, context] { return forms->listForms(context); });
    }
    if (chooser.exec() != QDialog::Accepted) {
        UpdateNewAttachmentButton();
        return;
    }
    if (m_cxTLDoc->isEnabled())
        m_cxTLDoc->setFocus();
    if (chooser.AttType() == pkMultipleFiles)
        AddFilesAsAttachments();
    else
        AddNewAttachment(chooser.AttType(), nullptr, chooser.FormID());
    FocusAttachment(-1);
    ShowFocusedAttachment(true);
    UpdateSendState();
    UpdateNewAttachmentButton();
}

void TfrmDocumentEdit::AddFilesAsAttachments()
{
    FileRequest request;
    request.kind = FileRequest::Kind::OpenMany;
    request.directory = m_multiFileDir;
    request.filter = tr("All") + QStringLiteral(" (*.txt *.pdf *.jpg *.jpeg *.jpe *.gif *.tif *.tiff *.bmp);;") +
                     tr("TEXT File") + QStringLiteral(" (*.txt);;") + tr("PDF File") + QStringLiteral(" (*.pdf);;") +
                     tr("JPEG File") + QStringLiteral(" (*.jpg *.jpeg *.jpe);;") + tr("TIF File") +
                     QStringLiteral(" (*.tif *.tiff);;") + tr("GIF File") + QStringLiteral(" (*.gif);;") + tr("Bitmaps") +
                     QStringLiteral(" (*.bmp)");
    const QStringList paths = Dialogs().ChooseFiles(request);
    if (paths.isEmpty())
        return;
    m_multiFileDir = QFileInfo(paths.first()).absolutePath();
    for (const QString& path : paths) {
        QFile file(path);
        // Files that cannot be opened or are empty are skipped without a message, and the rest are
        // still added.
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
            continue;
        m_documentChanged = true;
        const QFileInfo info(path);
        TAttachmentSource source;
        source.stream = &file;
        // Only the last suffix is cut off: "Scan.v2.PDF" is named "Scan.v2" and looked up as
        // "pdf".
        source.name = info.completeBaseName();
        source.extension = info.suffix().toLower();
        // Marks the content as new even when a stored document is being edited, where
        // AddAttachmentPart would otherwise not flag it.
        source.changed = true;
        AddAttachmentPart(AttachmentParts().ForFileSuffix(source.extension), source);
    }
    MarkModified();
}

// Built anew for each part, since the view state and the copy flag change during loading. Each
// call also asks the server for the size limits.
TAttachmentPartContext TfrmDocumentEdit::PartContext()
{
    TAttachmentPartContext context{this, Party(), m_documentInfo.get(), ViewState(), m_loadingCopy};
    GetSizeLimits(context.warningSize, context.maxSize);
    context.ink = m_inkSettings;
    return context;
}

void TfrmDocumentEdit::GetSizeLimits(qint64& warningSize, qint64& maxSize)
{
    TSystemSettingDocument setting;
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(PartySession(Party()), FrameSetFacade::GetSystemSetting,
                                                            QStringLiteral("Document"));
    // The stored setting is used only when exactly one row comes back; otherwise the defaults of a
    // fresh setting object apply.
    if (rows->RecordCount() == 1)
        setting.LoadFromBlob(rows->FieldByName(QStringLiteral("Setting")).AsBytes());
    warningSize = setting.GetSizeWarningThreshold();
    maxSize = setting.GetSizeMaxLimit();
}

// Starts from enabled and switches off when a sendable attachment allows no kind beside it. It
// must be called again whenever attachments come or go.
void TfrmDocumentEdit::UpdateNewAttachmentButton()
{
    m_btnNewAtta->setEnabled(true);
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        TDocFrame* frame = FrameOf(root->child(i));
        if (frame && frame->Sendable() && frame->GetAllowedAttachmentKinds() == 0)
            m_btnNewAtta->setEnabled(false);
    }
}

void TfrmDocumentEdit::NewTemplate()
{
    // An unchanged document is replaced without a question. The preselected answer is No, and
    // anything but Yes keeps the document.
    if (m_documentChanged && MessageDlgWithCaption(tr("New Template"),
                                                   tr("Existing document and attachments will be deleted") +
                                                       QStringLiteral(".\n") + tr("Do You wish to continue?"),
                                                   MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes)
        return;
    // The old parts, count and receiver must be gone before the chooser runs, because
    // ApplyTemplate tests m_receiverAddressId to decide whether to ask for a receiver.
    ClearTree();
    m_attachmentCount = 0;
    m_receiverAddressId = -1;
    m_receiverPersonId = -1;
    ClearModified();
    ChooseTemplate(m_pickerParentId, m_parentName);
}

void TfrmDocumentEdit::DeleteFocused()
{
    QTreeWidgetItem* node = m_cxTLDoc->currentItem();
    QTreeWidgetItem* root = m_cxTLDoc->topLevelItem(0);
    if (!node || !root)
        return;
    const bool isRoot = node == root;
    const QString question = (isRoot ? tr("Do you want to delete the document") : tr("Do you want to delete attachment")) +
                             QLatin1Char(' ') + node->text(cxTLDocName) + QStringLiteral(" ?");
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes) {
        UpdateNewAttachmentButton();
        return;
    }
    if (isRoot) {
        DeleteDocument();
        UpdateNewAttachmentButton();
        return;
    }
    const int attachmentId = node->text(cxTLDocAId).toInt();
    // Only an edited document with a stored id has a row to delete; a copy also carries ids, but
    // its source must stay intact. LocateAttachmentRow puts the recordset on the row that Delete
    // then removes, and the server hears of it on save.
    if (ViewState() == TViewState::vsEdit && attachmentId > 0 && LocateAttachmentRow(attachmentId)) {
        m_attachmentSet->Delete();
        MarkModified();
        m_documentChanged = true;
    }
    {
        const TZVFrameBusyScope busy(*this);
        --m_attachmentCount;
        // The frame has to be asked before RemoveNode takes the node and its part out of the
        // editor.
        if (TDocFrame* frame = FrameOf(node); frame && frame->Sendable())
            SetHeaderSendable(true);
        // The position is read before the node goes, and focus moves to the attachment before it.
        // Deleting the third (index 2) selects index 1; deleting the first selects the header.
        const int index = root->indexOfChild(node);
        RemoveNode(node);
        m_cxTLDoc->setCurrentItem(index > 0 ? root->child(index - 1) : root);
        UpdateSendState();
    }
    UpdateNewAttachmentButton();
    ShowFocusedAttachment(false);
}

void TfrmDocumentEdit::DeleteDocument()
{
    // A new document has no stored row, so dropping the changes and closing is enough.
    if (ViewState() == TViewState::vsNew) {
        ClearModified();
        CloseFrame();
        return;
    }
    // The id is read while the row still exists; the notice after the save needs it.
    const int dataRowId = m_documentSet->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    m_documentSet->First();
    m_documentSet->Delete();
    try {
        // Delete above changed only the local recordset; this call carries the deletion to the
        // server. On any EOleException the row is restored first, so the editor can go on with the
        // document. Linked documents get a message, other errors pass to the caller.
        FacadeProxy::Call(PartySession(Party()), DocumentFacade::SaveDocument, *m_documentSet, *m_attachmentSet, *m_addressSet,
                          *m_personSet);
    } catch (const EOleException& error) {
        if (!IsLinkedDocumentsRefusal(error)) {
            UndoDocumentDelete();
            throw;
        }
        UndoDocumentDelete();
        ShowMessageDlg(tr("Cannot delete document ,") + QLatin1Char('\n') + tr("there are linked documents."),
                       MsgDlgType::mtError, mbOK);
        return;
    }
    // Others are told only once the server has accepted the deletion. The modified state is
    // cleared before closing, as there is nothing left to save.
    PostDataRowChanged(dataRowId);
    ClearModified();
    CloseFrame();
}

// Fetches the document row again to replace the recordset it was deleted from. The other returned
// sets are ignored, so unsaved changes in the attachment, address and person sets survive.
void TfrmDocumentEdit::UndoDocumentDelete()
{
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(PartySession(Party()),
                                                                             DocumentFacade::GetDocumentForEdit, m_dataRowId);
    m_documentSet = std::move(document);
}

} // namespace qor
