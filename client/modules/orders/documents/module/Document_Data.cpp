/*
 * Sets up the document module and sends its rows as messages. The constructor registers the
 * actions, menus, the mini panel and the frame for each command. Sending loads the document with
 * its attachments, address, person and watch, turns them into a DocumentMessage, fills an XML
 * envelope from it and hands that to the module's outgoing message store. The facade calls run
 * under the session of the current party, so a party must be set before them.
 */
#include "Document_Data.h"

#include "AttachmentPartKinds.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "DocumentSettingsFrame.h"
#include "ElectronicMessages.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "DataRowFacadeProxy.h"
#include "QorMessage.h"
#include "SendModuleMessage.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "frmDocumentEdit.h"
#include "Document_Mini.h"
#include "Document_OverView.h"
#include "frmDocMulti.h"
#include "Document_View.h"
#include "DataRowPreViewRich.h"
#include "DocumentPreview.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr QSize kMiniDefaultSize{300, 100};

} // namespace

// Both actions are created in the initializer list because the menus and the navigator node in the
// body use them. Their lambdas hold this and run only when the action is triggered.
TZVDocumentData::TZVDocumentData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newDocument(AddModuleAction(QStringLiteral("act07NewDocument"), tr("Document"), kDocumentImageIndex, TActionCategory::New,
                                    [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewDocument(AddModuleAction(QStringLiteral("act07ViewDocument"), tr("Documents"), kDocumentImageIndex,
                                     TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Document"));
    SetOrgImageIndex(kDocumentImageIndex);
    m_newDocument->setToolTip(tr("New document"));
    m_viewDocument->setToolTip(tr("Documents overview"));
    MenuCreate().addAction(m_newDocument);
    MenuVisa().addAction(m_viewDocument);
    Frames().AddMiniPanel<TfrmDocumentMini>(QStringLiteral("0"), tr("Documents"), kMiniDefaultSize);
    Frames().AddFrame(TModuleCommand::mcOverView, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        auto* overview = new TfrmDocumentOverView(owner);
        // The overview gets the multi-view dialog as a callback. exec blocks until the dialog
        // closes, so the party reference and the dialog on the stack stay valid throughout.
        overview->SetMultiViewOpener([](TZVParty& party, const QStringList& dataRowIds, QWidget* dialogOwner) {
            TZVDocMulti dialog(party, dialogOwner);
            dialog.SetPreselected(dataRowIds);
            dialog.exec();
        });
        return overview;
    });
    // One editor class serves both new and existing documents; the command tells it which is
    // meant.
    Frames().AddFrame<TfrmDocumentEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmDocumentEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmDocumentView>(TModuleCommand::mcView);
    Frames().AddFrame<TZVDocumentSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame(TModuleCommand::mcPreView,
                      [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
                          return CreateDocumentPreviewFrame(owner, Session(), command.ParamCommand().DataRowID());
                      });
    SetNavigatorNode({ngCasebook, {}, m_viewDocument, 0, m_newDocument});
}

void TZVDocumentData::RenderDataRowPreview(IDataRow& target)
{
    RenderDocumentRowPreview(Session(), target);
}

FacadeSession TZVDocumentData::Session() const
{
    return PartySession(Party());
}

TSentState TZVDocumentData::GetSentState(int dataRowId, int version, QDateTime& sentAt) const
{
    // Fetches the sent messages of the whole row; SentStateOf then works out the state for the one
    // version and takes sentAt by reference.
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(Session(), DocumentFacade::GetSentMessages, dataRowId);
    return SentStateOf(*sent, version, sentAt);
}

QString TZVDocumentData::GetMsgOurRef(int dataRowId) const
{
    // Loads the complete document for a single field, which matters if this is called for many
    // rows.
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
    return document->IsEmpty() ? QString() : document->FieldByName(kMsgOurRef).AsString();
}

bool TZVDocumentData::SendDataRow(int dataRowId)
{
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit,
                                                                             dataRowId);
    if (document->IsEmpty())
        return false;
    // FieldByName reads the current row, so the cursor must stand on the first attachment before
    // its type decides the kind of message.
    attachments->First();
    // The empty check comes first, so no field is read without a row. A document without
    // attachments goes out as a plain QorDocument.
    const bool electronic = !attachments->IsEmpty() && attachments->FieldByName(kAttachmentType).AsString() == QLatin1String("E");
    const QorMessage::DocumentMessage message = DocumentMessageOf(*document, *attachments, *watch, electronic);
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    if (!electronic) {
        QorMessage::FillQorDocument(envelope.Body().QorDocument(), message);
    } else {
        // DocumentMessageOf has moved the cursor past the last attachment, so it must go back
        // before the electronic content is read.
        attachments->First();
        if (!FillElectronicMessage(envelope, attachments->FieldByName(kExtension).AsString(),
                                   attachments->FieldByName(kAttachment).AsBytes(), message))
            return false; // an electronic kind without a message: the row is not taken as sent
    }
    SendMessage(envelope, message, *document, *address, *person);
    return true;
}

// Every attachment; for an electronic document only those that are no electronic document.
QorMessage::DocumentMessage TZVDocumentData::DocumentMessageOf(DataSet& document, DataSet& attachments, DataSet& watch,
                                                               bool electronic) const
{
    // Collects the document's fields and attachments for either kind of message. It leaves the
    // attachment cursor at the end, which a caller that reads on has to allow for.
    QorMessage::DocumentMessage message;
    message.yourRef = m_yourRef;
    message.dataRowId = document.FieldByName(QStringLiteral("DataRowID")).AsInteger();
    message.version = document.FieldByName(QStringLiteral("Version")).AsInteger();
    message.docName = document.FieldByName(kDocName).AsString();
    message.comment = document.FieldByName(kComment).AsString();
    message.type = document.FieldByName(kType).AsString();
    message.tbConfirmed = document.FieldByName(kTBConfirmed).AsBoolean();
    message.tbAnswered = document.FieldByName(kTBAnswered).AsBoolean();
    // Without a watch row or a date in it, answerBefore keeps its initial value.
    if (!watch.IsEmpty() && !watch.FieldByName(kDoneBefore).IsNull())
        message.answerBefore = watch.FieldByName(kDoneBefore).AsDateTime();
    for (attachments.First(); !attachments.Eof(); attachments.Next()) {
        // With attachments E, I, E the message is electronic and carries only I, since the first E
        // becomes the message content itself. With I, E it is not electronic and both go along.
        if (electronic && attachments.FieldByName(kAttachmentType).AsString() == QLatin1String("E"))
            continue;
        message.attachments.append(
            {attachments.FieldByName(kAttachmentName).AsString(), attachments.FieldByName(kAttachmentType).AsString(),
             attachments.FieldByName(kAttachment).AsBytes(), attachments.FieldByName(kExtension).AsString(),
             attachments.FieldByName(kAttachmentData).AsString()});
    }
    return message;
}

void TZVDocumentData::SendMessage(const QorMessage::TXMLQorMessage& envelope, const QorMessage::DocumentMessage& message,
                                  DataSet& document, DataSet& address, DataSet& person)
{
    const FacadeSession session = Session();
    // A missing address row and an empty id both become 0.
    const int addressId = address.IsEmpty() || address.FieldByName(kAddressId).IsNull()
                              ? 0
                              : address.FieldByName(kAddressId).AsInteger();
    // Negative ids also become 0: -5 is sent as 0, 12 stays 12.
    const int personId = person.IsEmpty() || person.FieldByName(kPersonId).IsNull()
                             ? 0
                             : std::max(0, person.FieldByName(kPersonId).AsInteger());
    // OwnedBy holds the user's data id, while the outgoing message takes the user's own ID, so it
    // is translated through the frame data.
    const int ownerId = SessionFrameData().GetUserByDataID(document.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).ID();
    const QString title = tr("Document to") + QLatin1Char(' ') +
                          (address.IsEmpty() ? QString() : address.FieldByName(kName).AsString());
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(DocumentFacade::DocumentModule(), session.serverName);
    // Row id and version come from the loaded document, so the message is recorded for exactly the
    // version whose content it carries.
    SendModuleMessage(*msgOut, session.ticket, message.dataRowId, message.version, envelope.XML(), addressId,
                      document.FieldByName(QStringLiteral("UnitID")).AsInteger(),
                      document.FieldByName(QStringLiteral("PatientID")).AsInteger(), ownerId, personId, title);
}

QMenu* TZVDocumentData::GetMainMenu()
{
    return &MainMenu();
}

TZVDocumentData& DocumentModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVDocumentData>(frame);
}

bool RegisterDocumentModule()
{
    // Runs on each call, ahead of the module class; the returned value speaks only for the class.
    RegisterAttachmentPartKinds();
    return RegisterModule<TZVDocumentData>();
}

} // namespace qor
