/*
 * Connects the document module to the rest of the client: its actions and menus, its edit frame,
 * its navigator entry and the sending of documents. Data is fetched afresh through facade calls
 * made with the session of the current party. Sending starts in SendDataRow, which fetches five
 * datasets and decides whether the document goes out; SendQorDocument then copies them into a
 * message, builds the envelope and hands over its XML. Linked documents are opened by command text
 * that the calling module executes.
 */
#include "Document_Data.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "DocumentSession.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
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

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// One answer submenu belongs to each kind. The menu code uses kind - 2 as the index, so kind 3
// lands in submenu 1; the values must stay consecutive and start at 2.
constexpr int kTypedKinds[] = {2, 3, 4};

} // namespace

TZVDocumentData::TZVDocumentData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newDocument(AddModuleAction(QStringLiteral("act07NewDocument"), tr("Document"), kDocumentImageIndex,
                                    [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewDocument(AddModuleAction(QStringLiteral("act07ViewDocument"), tr("Documents"), kDocumentImageIndex,
                                     [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Document"));
    SetOrgImageIndex(kDocumentImageIndex);
    m_newDocument->setToolTip(tr("New document"));
    m_viewDocument->setToolTip(tr("Documents overview"));
    MenuCreate().addAction(m_newDocument);
    MenuVisa().addAction(m_viewDocument);
    // New and edit share one frame class, so a change to that form affects both commands.
    Frames().AddFrame<TfrmDocumentEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmDocumentEdit>(TModuleCommand::mcEdit);
}

FacadeSession TZVDocumentData::Session() const
{
    return DocumentSession(Party());
}

TSentState TZVDocumentData::GetSentState(int dataRowId, int version, QDateTime& sentAt) const
{
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(Session(), DocumentFacade::GetSentMessages, dataRowId);
    return SentStateOf(*sent, version, sentAt);
}

QString TZVDocumentData::GetMsgOurRef(int dataRowId) const
{
    auto [document, attachments, address, person, watch] =
        FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
    // An empty dataset has no row to read the field from, so an unknown document gives an empty
    // reference.
    return document->IsEmpty() ? QString() : document->FieldByName(kMsgOurRef).AsString();
}

// Describes the new document as an open command and lets the sender execute its text, so this
// module does not create the frame itself. TemplateId is written even when it is 0, unlike in
// LinkedDocumentCommand, which then leaves it out.
void TZVDocumentData::OpenNewLinkedDocument(TZVdaModule& sender, int parentDataRowId, TModuleID moduleId,
                                            int templateId, const QString& xmlData)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("PId"), QString());
    params.AddParam(QStringLiteral("DId"), QString::number(parentDataRowId));
    params.AddParam(QStringLiteral("TemplateId"), QString::number(templateId));
    params.AddParam(QStringLiteral("XMLData"), xmlData);
    sender.ExecuteCommand(&sender, command.ToString());
}

// Expects the first three actions of the popup to own the answer submenus, in the order of the
// kinds. Each document type with a kind becomes an entry in its submenu. An empty plain function
// means that no "Document" entry is wanted.
void TZVDocumentData::FillNewDocumentMenu(DataSet& documentTypes, QMenu& popup, const std::function<void()>& plain,
                                          const std::function<void(int docTypeId)>& typed)
{
    const QList<QAction*> items = popup.actions();
    QList<QMenu*> submenus;
    // All submenus are checked before anything is added, so a popup of the wrong shape raises the
    // exception and stays unchanged.
    for (int i = 0; i < int(std::size(kTypedKinds)); ++i) {
        QMenu* submenu = i < items.size() ? items[i]->menu() : nullptr;
        if (!submenu)
            throw Exception(QStringLiteral("The New menu lacks its answer submenus"));
        submenus << submenu;
    }
    for (documentTypes.First(); !documentTypes.Eof(); documentTypes.Next()) {
        const int kind = DocTypeCodeToKind(documentTypes.FieldByName(kType).AsString());
        // Types whose code maps to kind 0 have no answer submenu and are left out.
        if (kind == 0)
            continue;
        const int docTypeId = documentTypes.FieldByName(kDocTypeId).AsInteger();
        QAction* item = submenus[kind - 2]->addAction(documentTypes.FieldByName(kName).AsString());
        item->setData(docTypeId);
        // The callback and the ID are captured by value because the entry is clicked long after
        // this function has returned. The entry is also the context object, so the connection ends
        // with it.
        QObject::connect(item, &QAction::triggered, item, [typed, docTypeId] { typed(docTypeId); });
    }
    for (QMenu* submenu : submenus) {
        // Entries present before the call count too; only a submenu with nothing in it is greyed
        // out.
        if (submenu->actions().isEmpty()) {
            submenu->menuAction()->setData(1);
            submenu->menuAction()->setEnabled(false);
        }
    }
    if (!plain)
        return;
    // The old first action is fetched before inserting, as both insertions go in front of it: the
    // result is "Document", a separator, then the submenus. These move from positions 0 to 2 to
    // positions 2 to 4, so the same popup cannot be filled a second time.
    QAction* first = popup.actions().constFirst();
    auto* item = new QAction(tr("Document"), &popup);
    QObject::connect(item, &QAction::triggered, item, [plain] { plain(); });
    popup.insertAction(first, item);
    popup.insertSeparator(first);
}

// False means only that the document was not found. True does not prove that a message went out,
// since a document whose first attachment is of type "E" is skipped.
bool TZVDocumentData::SendDataRow(int dataRowId)
{
    auto [document, attachments, address, person, watch] =
        FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit, dataRowId);
    if (document->IsEmpty())
        return false;
    attachments->First();
    // Only the first attachment decides, and a document without attachments is sent. The emptiness
    // test comes first so that no field is read without a row.
    if (attachments->IsEmpty() || attachments->FieldByName(kAttachmentType).AsString() != QLatin1String("E"))
        SendQorDocument(*document, *attachments, *address, *person, *watch);
    return true;
}

void TZVDocumentData::SendQorDocument(DataSet& document, DataSet& attachments, DataSet& address, DataSet& person,
                                      DataSet& watch)
{
    QorMessage::DocumentMessage message;
    message.yourRef = m_yourRef;
    message.dataRowId = document.FieldByName(QStringLiteral("DataRowID")).AsInteger();
    message.version = document.FieldByName(QStringLiteral("Version")).AsInteger();
    message.docName = document.FieldByName(kDocName).AsString();
    message.comment = document.FieldByName(kComment).AsString();
    message.type = document.FieldByName(kType).AsString();
    message.tbConfirmed = document.FieldByName(kTBConfirmed).AsBoolean();
    message.tbAnswered = document.FieldByName(kTBAnswered).AsBoolean();
    // Without a watch, or with an empty date in it, answerBefore keeps its initial value.
    if (!watch.IsEmpty() && !watch.FieldByName(kDoneBefore).IsNull())
        message.answerBefore = watch.FieldByName(kDoneBefore).AsDateTime();
    for (attachments.First(); !attachments.Eof(); attachments.Next())
        message.attachments.append({attachments.FieldByName(kAttachmentName).AsString(),
                                    attachments.FieldByName(kAttachmentType).AsString(),
                                    attachments.FieldByName(kAttachment).AsBytes(),
                                    attachments.FieldByName(kExtension).AsString(),
                                    attachments.FieldByName(kAttachmentData).AsString()});
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    QorMessage::FillQorDocument(envelope.Body().QorDocument(), message);

    // Fetched once, so that the server name and the ticket used below belong to the same session.
    const FacadeSession session = Session();
    // An ID of 0 stands for no address, whether the dataset is empty or the field is null.
    const int addressId = address.IsEmpty() || address.FieldByName(kAddressId).IsNull()
                              ? 0
                              : address.FieldByName(kAddressId).AsInteger();
    // Negative IDs are also reduced to 0, so -5 becomes 0 while 17 stays 17.
    const int personId = person.IsEmpty() || person.FieldByName(kPersonId).IsNull()
                             ? 0
                             : std::max(0, person.FieldByName(kPersonId).AsInteger());
    // OwnedBy holds a data ID, which is looked up among the session's users to get the user ID
    // that the message needs.
    const int ownerId = SessionFrameData().GetUserByDataID(document.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).ID();
    const QString title =
        tr("Document to") + QLatin1Char(' ') + (address.IsEmpty() ? QString() : address.FieldByName(kName).AsString());
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(DocumentFacade::DocumentModule(), session.serverName);
    SendModuleMessage(*msgOut, session.ticket, message.dataRowId, message.version, envelope.XML(), addressId,
                      document.FieldByName(QStringLiteral("UnitID")).AsInteger(), document.FieldByName(QStringLiteral("PatientID")).AsInteger(),
                      ownerId, personId, title);
}

QMenu* TZVDocumentData::GetMainMenu()
{
    return &MainMenu();
}

TZVNavigatorItem* TZVDocumentData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    // The container type is ignored, so the entry is the same in each container. It reuses the
    // actions made in the constructor.
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), QString(), m_viewDocument, 0, m_newDocument);
}

TModuleImage TZVDocumentData::GetModuleImage(const QString&) const
{
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

TZVDocumentData& DocumentModuleOf(const TZVModuleFrame& frame)
{
    // The cast gives nullptr both for a frame without a module and for one of another class;
    // throwing for either lets callers use the reference without a check.
    auto* module = qobject_cast<TZVDocumentData*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The frame belongs to no document module"));
    return *module;
}

bool RegisterDocumentModule()
{
    return RegisterModuleClass<TZVDocumentData>();
}

} // namespace qor
