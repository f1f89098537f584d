// The receiver and sending in the document editor.
#include "frmDocumentEdit.h"

#include "DataSet.h"
#include "DefinedMacroCommands.h"
#include "DocumentEditorHost.h"
#include "DocHeader.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ZVAddressFormList.h"
#include "ZVdaModule.h"
#include "frDocBase.h"

#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>
#include <QUrl>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// The tooltip repeats the text, so a name wider than its label can still be read in full; an empty
// string clears both.
void SetLabel(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setToolTip(text);
}

// Runs the address list modally and returns nothing when it is not accepted, which leaves
// ChooseReceiver without any change to make.
std::optional<TfrmDocumentEdit::TChosenReceiver> ChooseFromAddressList(QWidget* owner, const QList<int>& filter)
{
    TZVAddressFormList list(owner);
    list.SetFilterAddressIDs(filter);
    if (list.exec() != QDialog::Accepted)
        return std::nullopt;
    return TfrmDocumentEdit::TChosenReceiver{list.SelectedAddressID(), list.SelectedPersonID()};
}

} // namespace

void TfrmDocumentEdit::ChooseReceiver()
{
    // The comparison further down is with the id that SetReceiver leaves behind, not with the
    // chosen one: SetReceiver may refuse the change or reset the id to -1.
    const int remembered = m_receiverAddressId;
    QList<int> filter;
    // The first sendable frame in tree order supplies the address filter; without one the filter
    // stays empty.
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it) {
        if (TDocFrame* frame = FrameOf(*it); frame && frame->Sendable()) {
            filter = frame->GetReceiverAddressFilter();
            break;
        }
    }
    const std::optional<TChosenReceiver> chosen = m_receiverChooser ? m_receiverChooser(filter)
                                                                    : ChooseFromAddressList(this, filter);
    if (!chosen)
        return;
    // SetReceiver loads the person by this member, so it must be set before the call.
    m_receiverPersonId = chosen->personId;
    SetReceiver(chosen->addressId);
    if (m_receiverAddressId == remembered)
        return;
    const std::unique_ptr<DataSet> address = FacadeProxy::Call(PartySession(Party()), DocumentFacade::GetAddress,
                                                               m_receiverAddressId);
    // A missing address row counts like a blank EID. UpdateSendState reads this flag, so it must
    // be set before that call.
    m_noElectronicAddress = address->IsEmpty() || address->FieldByName(kEID).AsString().trimmed().isEmpty();
    if (TDocHeader* header = Header())
        UpdateDocumentInfo(*header);
    MarkModified();
    UpdateSendState();
}

void TfrmDocumentEdit::SetReceiver(int addressId)
{
    // A sendable frame that refuses the change stops it here, before a label, an id or another
    // frame has been touched.
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it) {
        TDocFrame* frame = FrameOf(*it);
        if (frame && frame->Sendable() && !frame->CanChangeReceiver())
            return;
    }
    SetLabel(*m_lblPersonName, QString());
    SetLabel(*m_lblAddressName, QString());
    const FacadeSession session = PartySession(Party());
    const std::unique_ptr<DataSet> address = FacadeProxy::Call(session, DocumentFacade::GetAddress, addressId);
    const std::unique_ptr<DataSet> person = FacadeProxy::Call(session, DocumentFacade::GetPerson, m_receiverPersonId);
    // The id is taken over first and falls back to -1 below when the register has no such row,
    // just as the person's id does.
    m_receiverAddressId = addressId;
    if (person->IsEmpty())
        m_receiverPersonId = -1;
    else
        SetLabel(*m_lblPersonName, person->FieldByName(kName).AsString());
    // Without a person the address moves up to the first label. For Clinic with no person,
    // m_lblPersonName shows Clinic and m_lblAddressName stays empty.
    if (address->IsEmpty())
        m_receiverAddressId = -1;
    else
        SetLabel(m_lblPersonName->text().isEmpty() ? *m_lblPersonName : *m_lblAddressName,
                 address->FieldByName(kName).AsString());
    // The caption is built from the two labels, so they must be filled by now.
    UpdateCaption();
    // The frames get the id as passed, even when no row was found, and data sets that live only
    // until this method returns.
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
        if (TDocFrame* frame = FrameOf(*it))
            frame->ReceiverChanged(addressId, address.get(), person.get());
}

// Fills the labels from the header's own receiver rows instead of from the register, so a receiver
// typed there is shown too.
void TfrmDocumentEdit::UpdateReceiverLabels()
{
    TDocHeader* header = Header();
    if (!header)
        return;
    SetLabel(*m_lblPersonName, header->ReceiverText(TReceiverRow::Person));
    SetLabel(*m_lblAddressName, QString());
    SetLabel(m_lblPersonName->text().isEmpty() ? *m_lblPersonName : *m_lblAddressName, header->ReceiverText(TReceiverRow::Name));
    UpdateCaption();
}

void TfrmDocumentEdit::UpdateCaption()
{
    QString caption = QStringLiteral("  ") + (ViewState() == TViewState::vsEdit ? tr("Edit document") : tr("New document"));
    QString suffix;
    if (TDocHeader* header = Header()) {
        QString word = tr("address");
        m_lblAddrTitle->setText(tr("Address:"));
        if (header->IsOutgoing()) {
            m_lblAddrTitle->setText(tr("To:"));
            word = tr("to");
        } else if (header->IsIncoming()) {
            m_lblAddrTitle->setText(tr("From:"));
            word = tr("from");
        }
        // The second label is preferred, as it holds the address whenever a person fills the
        // first. An outgoing document called Document to Clinic gives "  New document - Document
        // to Clinic".
        const QString receiver = !m_lblAddressName->text().isEmpty() ? m_lblAddressName->text() : m_lblPersonName->text();
        if (!receiver.isEmpty())
            suffix = word + QLatin1Char(' ') + receiver;
        if (!suffix.isEmpty())
            caption += QStringLiteral(" - ") + header->DocName() + QLatin1Char(' ') + suffix;
    }
    ShowCaption(caption);
    // The suffix is passed on even when it is empty, which takes an earlier receiver off the
    // frames' titles.
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
        if (TDocFrame* frame = FrameOf(*it))
            frame->SetTitleSuffix(suffix);
}

void TfrmDocumentEdit::UpdateSendState()
{
    UpdateCaption();
    // While the draft box is ticked, cbDraftClick has unticked and disabled Send; returning here
    // keeps it so.
    if (m_cbDraft->isChecked())
        return;
    bool canSend = false;
    TDocHeader* header = Header();
    if (header && header->IsOutgoing()) {
        // Each sendable frame overwrites the answer of the one before, so the last in tree order
        // counts. With no such frame sending stays impossible.
        for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
            if (TDocFrame* frame = FrameOf(*it); frame && frame->Sendable())
                canSend = frame->CanSend();
    }
    if (m_noElectronicAddress)
        canSend = false;
    // Going through SetSendChecked also makes the receiver editable again in the frames, which
    // clearing the box alone would not do.
    if (!canSend && m_cbSend->isChecked())
        SetSendChecked(false);
    m_cbSend->setEnabled(canSend);
    // The pending flag is cleared with the first automatic tick, so this branch does not tick the
    // box again after the user has cleared it.
    if (ViewState() == TViewState::vsNew && canSend && m_sendByDefault && m_autoSendPending) {
        SetSendChecked(true);
        m_autoSendPending = false;
    }
}

// setChecked does not emit clicked, so the handler is called directly to update the modified mark
// and the frames.
void TfrmDocumentEdit::SetSendChecked(bool checked)
{
    m_cbSend->setChecked(checked);
    cbSendClick();
}

void TfrmDocumentEdit::cbSendClick()
{
    // Unticking takes the modified mark back only when nothing else in the document has changed.
    if (m_cbSend->isChecked())
        MarkModified();
    else if (!m_documentChanged)
        ClearModified();
    QList<TDocFrame*> frames;
    // Prepending reverses the tree order, so the root's frame is handled last. The list is
    // complete before any frame is changed.
    for (QTreeWidgetItemIterator it(m_cxTLDoc); *it; ++it)
        if (TDocFrame* frame = FrameOf(*it))
            frames.prepend(frame);
    for (TDocFrame* frame : frames)
        frame->SetReceiverEditable(!m_cbSend->isChecked());
}

void TfrmDocumentEdit::cbDraftClick()
{
    // This must be set before Send is unticked below, because cbSendClick would otherwise clear
    // the modified mark again.
    m_documentChanged = true;
    MarkModified();
    if (m_cbDraft->isChecked()) {
        if (m_cbSend->isChecked())
            SetSendChecked(false);
        m_cbSend->setEnabled(false);
    } else {
        UpdateSendState();
    }
}

// The result tells whether the document has an entry on the list, even when Send is disabled and
// therefore stays unticked.
bool TfrmDocumentEdit::CheckToSendList(int dataRowId)
{
    const std::unique_ptr<DataSet> entries = FacadeProxy::Call(PartySession(Party()), DocumentFacade::GetToSendEntries,
                                                               dataRowId);
    if (entries->IsEmpty())
        return false;
    if (m_cbSend->isEnabled())
        SetSendChecked(true);
    return true;
}

void TfrmDocumentEdit::SendDocument(int dataRowId)
{
    // Sending is left to the data module that owns the editor; a module without the sending
    // interface raises an exception instead of dropping the request.
    auto* sending = dynamic_cast<IDocumentSending*>(DataModule());
    if (!sending)
        throw Exception(QStringLiteral("The document editor belongs to no document module"));
    sending->SetYourRef(m_yourRef);
    sending->SendDocumentRow(dataRowId);
}

// Only https links are opened: the link comes with stored or received content.
void TfrmDocumentEdit::OpenLink(const QString& url, const QString& caption)
{
    // A link without a scheme, an empty one included, compares unequal and is dropped without a
    // message.
    if (QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return;
    TZVURLMacroCommand command;
    command.SetURL(url);
    command.SetCaption(caption);
    ExecuteCommand(this, command.GetCommandText());
}

} // namespace qor
