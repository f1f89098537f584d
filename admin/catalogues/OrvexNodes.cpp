/*
 * Fills and edits four settings nodes of the administration tree through remote facade calls.
 * Populate turns a fetched dataset into result rows, and a row keeps the key that its commands
 * need later. The editing commands fetch the data again, change it in the local dataset, post it
 * and send the delta back to the server. Those that alter what a list shows end with Refresh, so
 * the rows and the keys in them are read anew. Menu commands other than the imports run inside
 * RunShowingFailure.
 */
#include "OrvexNodes.h"

#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "CPSFacade.h"
#include "CatalogueNodes.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "OrvexDialogs.h"
#include "SelectUnits.h"
#include "SnapinData.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace qor {

namespace facade = AdminOrvexFacade;

namespace {

// The node classes have no tr() context of their own, so all texts are looked up under this one
// fixed context. A text without a translation comes back unchanged.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TdmOrvex", text);
}

// Connects to the server the node belongs to. Methods that make several calls keep the returned
// object and reuse it.
TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminOrvex::CreateRemote(node.GetServerName());
}

void ShowPlain(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtCustom, mbOK);
}

QString YesNo(bool value)
{
    return value ? Translated("Yes") : Translated("No");
}

QString FieldText(DataSet& rows, const char* name)
{
    return rows.FieldByName(QLatin1String(name)).AsString();
}

// A null field gives an empty cell, as an invalid time does in FormatSessionTime.
QString SessionCell(DataSet& rows, const char* name)
{
    const Field& field = rows.FieldByName(QLatin1String(name));
    return field.IsNull() ? QString() : FormatSessionTime(field.AsDateTime());
}

void ShowAsSettingsNode(TZVScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
}

} // namespace

// Only the first character counts, so "I" and "I " both give "Installed". The empty check must
// come first because front() needs a character; '\0' then falls to the default. The match is
// case-sensitive: "i" gives the empty text.
QString PubKeyStatusText(const QString& status)
{
    switch (status.isEmpty() ? '\0' : status.front().toLatin1()) {
    case 'F':
        return Translated("Failed");
    case 'I':
        return Translated("Installed");
    case 'N':
        return Translated("Not installed");
    default:
        return {};
    }
}

// Works like PubKeyStatusText but with its own letters: 'N' means "Failed" here and "Not
// installed" there, so the two functions cannot stand in for each other.
QString LastResponseText(const QString& response)
{
    switch (response.isEmpty() ? '\0' : response.front().toLatin1()) {
    case 'B':
        return Translated("Bad serial");
    case 'N':
        return Translated("Failed");
    case 'R':
        return Translated("Redirect");
    case 'Y':
        return Translated("Ok");
    default:
        return {};
    }
}

// A session at 14:30 today is shown as the time alone, one at 14:30 tomorrow with its date. The
// text is made when the list is filled, so it does not follow a change of day until the next
// Refresh.
QString FormatSessionTime(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    if (time.date() == Now().date())
        return TimeToLongStr(time.time());
    return DateTimeToStr(time);
}

// The row holds its own copy of the EAN, as the dataset it was read from ends with Populate.
TOrvexClientItem::TOrvexClientItem(TResultItems& collection, const QString& ean, int unitId)
    : TZVResultItem(collection), m_ean(ean), m_unitId(unitId)
{
}

TOrvexRootItem::TOrvexRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsSettingsNode(*this, Translated("Orvex"));
    // The order is shared with Populate: the first column takes the row's text and the other seven
    // take the sub-items in sequence. A column added or moved here needs the same change there.
    Columns = {{Translated("EAN"), 120},         {Translated("Status"), 60},       {Translated("Unit name"), 120},
               {Translated("Next session"), 80}, {Translated("Last session"), 80}, {Translated("Last response"), 80},
               {Translated("In process"), 50},   {Translated("Processed by"), 200}};
    // The EAN, a state, a unit's name, a session on another day and some captions are wider than
    // their columns.
    for (TResultColumn& column : Columns)
        column.WidensToContent = true;
    m_menu = std::make_unique<QMenu>();
    m_import = AddMenuAction(*m_menu, Translated("Import"), "Import1");
    m_editServerInfo = AddMenuAction(*m_menu, Translated("Edit Orvex Server info"), "EditOrvexServerinfo1");
    // The menu is the context object of the connection, so the captured node is no longer called
    // once the menu is destroyed along with it.
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    QObject::connect(m_editServerInfo, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { EditServerInfo(); }); });
    // ContextMenu is a plain pointer to the menu; m_menu keeps the ownership.
    ContextMenu = m_menu.get();

    // Must exist before the AddClientCommand calls below, which add their actions to it.
    m_clientMenu = std::make_unique<QMenu>();
    m_addUnit = AddClientCommand(Translated("Add Unit"), "AddUnit1", &TOrvexRootItem::ConnectUnit);
    m_removeUnit = AddClientCommand(Translated("Remove Unit"), "RemoveUnit1", &TOrvexRootItem::DisconnectUnit);
    m_viewServerList = AddClientCommand(Translated("View server list"), "Viewserverlist1", &TOrvexRootItem::ViewServerList);
    m_clearServerList = AddClientCommand(Translated("Clear server list"), "Clearserverlist1", &TOrvexRootItem::ClearServerList);
    m_resetInProcess = AddClientCommand(Translated("Reset inprocess"), "Resetinprocess1", &TOrvexRootItem::ResetInProcess);
    ResultItemsContextMenu = m_clientMenu.get();
    OnResultDelete = [this](TResultItem& row) { DeleteClientRow(row); };
}

// Defined here, where QMenu is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete the menu.
TOrvexRootItem::~TOrvexRootItem() = default;

// Ties a menu entry to a member function. The rows are read from the action's tag when it is
// triggered, not when it is created, so one action serves whichever row the menu was opened on.
// With no row, several rows or a row of another type nothing happens. The command receives a
// reference to the row itself, not a copy, and must finish reading it before it refreshes the
// list.
QAction* TOrvexRootItem::AddClientCommand(const QString& caption, const char* objectName,
                                          void (TOrvexRootItem::*command)(const TOrvexClientItem&))
{
    QAction* action = AddMenuAction(*m_clientMenu, caption, objectName);
    QObject::connect(action, &QAction::triggered, m_clientMenu.get(), [this, action, command] {
        RunShowingFailure([&] {
            const TMenuTag tag = MenuTagOf(action);
            if (tag.rows.size() == 1)
                if (const auto* client = dynamic_cast<const TOrvexClientItem*>(tag.rows.first()))
                    (this->*command)(*client);
        });
    });
    return action;
}

// Adds a row for each client in the order the server returns them. The unit ID is not shown but
// kept in the row, where ConnectUnit and DisconnectUnit test it.
void TOrvexRootItem::Populate()
{
    const FacadeDataSet clients = Remote(*this).Call(GetSessionTicket(), facade::GetClients);
    for (clients->First(); !clients->Eof(); clients->Next()) {
        const Field& unit = clients->FieldByName(QStringLiteral("UnitID"));
        auto& row = ResultItems().Add<TOrvexClientItem>(FieldText(*clients, "EAN"), unit.AsInteger());
        row.SetText(row.EAN());
        // Seven cells, matching the columns from "Status" to "Processed by".
        row.SetSubItems({PubKeyStatusText(FieldText(*clients, "PubKeyStatus")), FieldText(*clients, "UnitName"),
                         SessionCell(*clients, "NextSession"), SessionCell(*clients, "LastSession"),
                         LastResponseText(FieldText(*clients, "LastResponse")),
                         YesNo(clients->FieldByName(QStringLiteral("InProcess")).AsBoolean()),
                         FieldText(*clients, "ProcessedBy")});
    }
}

// Edits the server record through a local dataset. Without a record the dialog opens empty and OK
// appends one; a cancelled dialog sends nothing. No list column shows these values, so no Refresh
// follows.
void TOrvexRootItem::EditServerInfo()
{
    const TRemoteFacade remote = Remote(*this);
    const FacadeDataSet info = remote.Call(GetSessionTicket(), facade::GetServerInfo);
    const bool exists = info->RecordCount() == 1;
    TFormOrvexInfo dialog(Snapin().MainWindow());
    if (exists) {
        info->First();
        dialog.EditEAN->setText(FieldText(*info, "ServerEAN"));
        // The stored list separates its lines with carriage return and line feed, the editor with
        // a line feed alone: "a\r\nb" is shown as "a\nb".
        dialog.MemoRootServer->setPlainText(
            FieldText(*info, "RootServerList").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (exists) {
        info->Edit();
    } else {
        info->Append();
        // Set on a new record alone, so editing an existing one leaves its key untouched.
        info->FieldByName(QStringLiteral("ServerPubKey")).SetAsString(QStringLiteral("N/A"));
    }
    info->FieldByName(QStringLiteral("ServerEAN")).SetAsString(dialog.EditEAN->text());
    // Turns the line ends back, so that a list nobody touched is stored exactly as it was read.
    info->FieldByName(QStringLiteral("RootServerList"))
        .SetAsString(dialog.MemoRootServer->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n")));
    // Ends the edit before FacadeDelta collects the changes for the server.
    info->Post();
    remote.Call(GetSessionTicket(), facade::UpdateServerInfo, FacadeDelta(*info));
}

// The connection is kept in the unit's record, not in the client's: the client's EAN is written
// into the unit's EID field. A client that already has a unit is refused, so its unit must be
// removed first.
void TOrvexRootItem::ConnectUnit(const TOrvexClientItem& client)
{
    // This is the unit ID from the last time the list was filled, with 0 meaning none.
    if (client.UnitID() != 0) {
        ShowPlain(Translated("Unit already connected"));
        return;
    }
    const TRemoteFacade remote = Remote(*this);
    const FacadeDataSet clients = remote.Call(GetSessionTicket(), facade::GetClients);
    // The list serves both ways: it goes into SelectUnits holding the units of the current
    // clients, fetched anew, and is read afterwards as the selection.
    TNamedIds units;
    for (clients->First(); !clients->Eof(); clients->Next()) {
        const Field& unit = clients->FieldByName(QStringLiteral("UnitID"));
        units.append({FieldText(*clients, "UnitName"), unit.AsInteger()});
    }
    // A cancelled or empty selection changes nothing. The empty check also protects the first()
    // below.
    if (!SelectUnits(GetSessionTicket(), GetServerName(), units, false) || units.isEmpty())
        return;
    // Just the first selected unit is used, and of its record only the EID is changed.
    const FacadeDataSet unit = remote.Call(GetSessionTicket(), facade::GetUnit, units.first().id);
    unit->First();
    unit->Edit();
    unit->FieldByName(QStringLiteral("EID")).SetAsString(client.EAN());
    unit->Post();
    remote.Call(GetSessionTicket(), facade::UpdateUnit, FacadeDelta(*unit));
    // Brings in the unit's name and the row's new unit ID; with the old ID of 0 the row would
    // still pass for unconnected.
    Refresh();
}

// The counterpart of ConnectUnit: it fetches the unit by the ID kept in the row and clears the
// same EID field. The unit and the client themselves both remain.
void TOrvexRootItem::DisconnectUnit(const TOrvexClientItem& client)
{
    if (client.UnitID() == 0) {
        ShowPlain(Translated("No unit connected"));
        return;
    }
    // The EAN is trimmed for the question only; the facade calls of this node send it as stored.
    // Any answer but Yes leaves the connection alone.
    if (ShowMessageDlg(Translated("Remove unit from %1 ?").arg(client.EAN().trimmed()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    const TRemoteFacade remote = Remote(*this);
    const FacadeDataSet unit = remote.Call(GetSessionTicket(), facade::GetUnit, client.UnitID());
    unit->First();
    unit->Edit();
    unit->FieldByName(QStringLiteral("EID")).Clear();
    unit->Post();
    remote.Call(GetSessionTicket(), facade::UpdateUnit, FacadeDelta(*unit));
    Refresh();
}

// Shows the server's answer as it comes, without parsing it.
void TOrvexRootItem::ViewServerList(const TOrvexClientItem& client)
{
    ShowPlain(Remote(*this).Call(GetSessionTicket(), facade::GetClientServerList, client.EAN()));
}

// The server list has no column in this node, so the rows stay valid without a Refresh.
void TOrvexRootItem::ClearServerList(const TOrvexClientItem& client)
{
    Remote(*this).Call(GetSessionTicket(), facade::ClearClientServerList, client.EAN());
}

// Refresh reads "In process" and "Processed by" again from the server.
void TOrvexRootItem::ResetInProcess(const TOrvexClientItem& client)
{
    Remote(*this).Call(GetSessionTicket(), facade::ResetClientInProcess, client.EAN());
    Refresh();
}

// The delete handler passes a row of the base type, so the cast finds out whether it is a client;
// another row is ignored. The EAN is read for the question and the call before Refresh replaces
// the list.
void TOrvexRootItem::DeleteClientRow(TResultItem& row)
{
    const auto* client = dynamic_cast<const TOrvexClientItem*>(&row);
    if (!client)
        return;
    if (ShowMessageDlg(Translated("Delete %1 ?").arg(client->EAN().trimmed()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Remote(*this).Call(GetSessionTicket(), facade::DeleteClient, client->EAN());
    Refresh();
}

TMsgTypeResultItem::TMsgTypeResultItem(TResultItems& collection, const QString& msgType)
    : TZVResultItem(collection), m_msgType(msgType)
{
}

// Sets up the list and its properties handler. The node has no menu, as message types can be
// edited here but not added or deleted.
TMsgTypeRootItem::TMsgTypeRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsSettingsNode(*this, Translated("Qor Message types"));
    Columns = {{Translated("Message type"), 200},
               {Translated("Active"), 100},
               {Translated("Instant send"), 100},
               {Translated("Owner send"), 100}};
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* type = dynamic_cast<const TMsgTypeResultItem*>(&row))
            EditMessageType(*type);
    };
}

// The message type's name is both the first cell and the key that EditMessageType looks up later.
// The sub-items follow the order of the three switch columns.
void TMsgTypeRootItem::Populate()
{
    const FacadeDataSet types = Remote(*this).Call(GetSessionTicket(), facade::GetMessageTypes);
    for (types->First(); !types->Eof(); types->Next()) {
        auto& row = ResultItems().Add<TMsgTypeResultItem>(FieldText(*types, "MsgType"));
        row.SetText(row.MsgType());
        row.SetSubItems({YesNo(types->FieldByName(QStringLiteral("Active")).AsBoolean()),
                         YesNo(types->FieldByName(QStringLiteral("InstantSend")).AsBoolean()),
                         YesNo(types->FieldByName(QStringLiteral("OwnerSend")).AsBoolean())});
    }
}

// Fetches all types and moves to the row's one by name. Locate leaves the cursor on that record,
// and the Edit after the dialog relies on it still being there, so nothing in between may move it.
void TMsgTypeRootItem::EditMessageType(const TMsgTypeResultItem& row)
{
    const TRemoteFacade remote = Remote(*this);
    const FacadeDataSet types = remote.Call(GetSessionTicket(), facade::GetMessageTypes);
    if (!types->Locate(QStringLiteral("MsgType"), row.MsgType()))
        return;
    TFormMsgType dialog(Snapin().MainWindow());
    dialog.LabelMessageType->setText(row.MsgType());
    dialog.CheckBoxActive->setChecked(types->FieldByName(QStringLiteral("Active")).AsBoolean());
    dialog.CheckBoxInstantSend->setChecked(types->FieldByName(QStringLiteral("InstantSend")).AsBoolean());
    dialog.CheckBoxOwnerSend->setChecked(types->FieldByName(QStringLiteral("OwnerSend")).AsBoolean());
    if (dialog.exec() != QDialog::Accepted)
        return;
    types->Edit();
    types->FieldByName(QStringLiteral("Active")).SetAsBoolean(dialog.CheckBoxActive->isChecked());
    types->FieldByName(QStringLiteral("InstantSend")).SetAsBoolean(dialog.CheckBoxInstantSend->isChecked());
    types->FieldByName(QStringLiteral("OwnerSend")).SetAsBoolean(dialog.CheckBoxOwnerSend->isChecked());
    types->Post();
    remote.Call(GetSessionTicket(), facade::UpdateMessageTypes, FacadeDelta(*types));
    Refresh();
}

namespace {

// The CPS settings have a facade of their own, reached on the same server as the node's.
TRemoteFacade CpsRemote(const TZVScopeItem& node)
{
    return CoAdminCPS::CreateRemote(node.GetServerName());
}

TRemoteFacade GantuRemote(const TZVScopeItem& node)
{
    return CoAdminGantu::CreateRemote(node.GetServerName());
}

// The edit's text, or null for an empty one.
QVariant TextOrNull(const QLineEdit& edit)
{
    return edit.text().isEmpty() ? QVariant() : QVariant(edit.text());
}

// Puts the cursor on the one row of the service; false when there is not exactly one.
bool LocateOnlyService(DataSet& services, const QString& name)
{
    // Counts the matches because Locate alone could not tell a single row from a duplicate. Two
    // rows of the same name give 2 and thus false, as does none with 0.
    int matches = 0;
    for (services.First(); !services.Eof(); services.Next())
        matches += FieldText(services, "GantuService") == name ? 1 : 0;
    // The count has run the cursor to the end, so Locate has to put it on the row again.
    return matches == 1 && services.Locate(QStringLiteral("GantuService"), name);
}

// The trusted sender of the address download as typed; the other service has none.
void StoreSender(DataSet& services, const TFormGantuInfo& dialog)
{
    // Asks HasSender and not the edit, since a disabled edit keeps its text. For the other service
    // an empty text therefore replaces whatever the field held.
    services.FieldByName(QStringLiteral("SenderEID"))
        .SetAsString(dialog.HasSender() ? dialog.txtSenderEID->text().trimmed() : QString());
}

} // namespace

// Sets up three columns, the import menu and the properties handler. The handler ignores which row
// it gets, because the list holds at most one and EditCPSInfo fetches the record itself.
TCPSRootItem::TCPSRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsSettingsNode(*this, Translated("CPS"));
    Columns = {{Translated("HCOID"), 100}, {Translated("URL"), 250}, {Translated("CPSID"), 100}};
    // An organisation id with its country and county prefix is wider than its column.
    Columns[0].WidensToContent = Columns[2].WidensToContent = true;
    m_menu = std::make_unique<QMenu>();
    m_import = AddMenuAction(*m_menu, Translated("Import"), "Import2");
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem&) { EditCPSInfo(); };
}

TCPSRootItem::~TCPSRootItem() = default;

// Shows a row only when there is exactly one record, otherwise the list stays empty. The two
// tickets and the patient administration URL are left out and appear in the dialog alone.
void TCPSRootItem::Populate()
{
    const FacadeDataSet info = CpsRemote(*this).Call(GetSessionTicket(), AdminCPSFacade::GetCPSInfo);
    if (info->RecordCount() != 1)
        return;
    info->First();
    auto& row = ResultItems().Add<TZVResultItem>();
    row.SetText(FieldText(*info, "HCOID"));
    row.SetSubItems({FieldText(*info, "URL"), FieldText(*info, "CPSID")});
}

// Loads the settings into the dialog and writes all six fields back on OK. It edits the record
// when there is one and appends it otherwise.
void TCPSRootItem::EditCPSInfo()
{
    const TRemoteFacade remote = CpsRemote(*this);
    const FacadeDataSet info = remote.Call(GetSessionTicket(), AdminCPSFacade::GetCPSInfo);
    const bool exists = info->RecordCount() == 1;
    TFormCPSInfo dialog(Snapin().MainWindow());
    // Pairs each field with its edit, and both the loading and the storing loop run over this
    // table. A further setting needs one entry here besides its widget in the dialog.
    const std::pair<const char*, QLineEdit*> edits[] = {
        {"HCOID", dialog.EditHCOID}, {"CPSTicket", dialog.EditCPSTicket},         {"URL", dialog.EditURL},
        {"CPSID", dialog.EditCPSID}, {"PatientAdmURL", dialog.EditPatientAdmURL}, {"HCOTicket", dialog.EditHCOTicket},
    };
    if (exists) {
        info->First();
        for (const auto& [field, edit] : edits)
            edit->setText(FieldText(*info, field));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (exists)
        info->Edit();
    else
        info->Append();
    // An emptied URL is stored as null, but an emptied HCOID as empty text. The exception is found
    // by comparing the edit pointers.
    for (const auto& [field, edit] : edits)
        info->FieldByName(QLatin1String(field)).SetValue(edit == dialog.EditHCOID ? QVariant(edit->text()) : TextOrNull(*edit));
    info->Post();
    remote.Call(GetSessionTicket(), AdminCPSFacade::UpdateCPSInfo, FacadeDelta(*info));
    Refresh();
}

TGantuResultItem::TGantuResultItem(TResultItems& collection, const QString& gantuService)
    : TZVResultItem(collection), m_gantuService(gantuService)
{
}

TGantuRootItem::TGantuRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsSettingsNode(*this, Translated("Gantu"));
    Columns = {{Translated("Gantu service"), 150}, {Translated("URL"), 300}, {Translated("Sender EID"), 120}};
    m_menu = std::make_unique<QMenu>();
    m_addService = AddMenuAction(*m_menu, Translated("Add Gantu Service"), "AddeService1");
    // A failure in AddService, such as one from a remote call, is caught and shown by
    // RunShowingFailure.
    QObject::connect(m_addService, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddService(); }); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* service = dynamic_cast<const TGantuResultItem*>(&row))
            EditService(*service);
    };
    // Deleting goes straight to DeleteService, which asks nothing; the cast lets only service rows
    // through.
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* service = dynamic_cast<const TGantuResultItem*>(&row))
            DeleteService(*service);
    };
}

TGantuRootItem::~TGantuRootItem() = default;

// The service name becomes the row's text and its key for editing and deleting.
void TGantuRootItem::Populate()
{
    const FacadeDataSet services = GantuRemote(*this).Call(GetSessionTicket(), AdminGantuFacade::GetServices);
    for (services->First(); !services->Eof(); services->Next()) {
        auto& row = ResultItems().Add<TGantuResultItem>(FieldText(*services, "GantuService"));
        row.SetText(row.GantuService());
        row.SetSubItems({FieldText(*services, "URL"), FieldText(*services, "SenderEID")});
    }
}

// Offers just the services not yet configured by taking the others out of the box. With
// "EServicePortal" configured only "EANDownload" is left; with both configured the box is empty
// and the dialog refuses OK.
void TGantuRootItem::AddService()
{
    const TRemoteFacade remote = GantuRemote(*this);
    TFormGantuInfo dialog(Snapin().MainWindow());
    const FacadeDataSet configured = remote.Call(GetSessionTicket(), AdminGantuFacade::GetServices);
    for (configured->First(); !configured->Eof(); configured->Next()) {
        // MatchFixedString ignores case, so a stored "eserviceportal" also removes
        // "EServicePortal". A name the box does not know gives -1 and removes nothing.
        const int item = dialog.cboGantuService->findText(FieldText(*configured, "GantuService"), Qt::MatchFixedString);
        if (item >= 0)
            dialog.cboGantuService->removeItem(item);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Fetched again after the dialog, which may have been open for long, so the new record is
    // added to the current list.
    const FacadeDataSet services = remote.Call(GetSessionTicket(), AdminGantuFacade::GetServices);
    services->Append();
    services->FieldByName(QStringLiteral("URL")).SetAsString(dialog.txtURL->text());
    services->FieldByName(QStringLiteral("GantuService")).SetAsString(dialog.cboGantuService->currentText());
    StoreSender(*services, dialog);
    services->Post();
    remote.Call(GetSessionTicket(), AdminGantuFacade::UpdateServices, FacadeDelta(*services));
    Refresh();
}

// Changes the URL and the sender of one service. The service name is the key and is never written
// here.
void TGantuRootItem::EditService(const TGantuResultItem& row)
{
    const TRemoteFacade remote = GantuRemote(*this);
    TFormGantuInfo dialog(Snapin().MainWindow());
    const FacadeDataSet services = remote.Call(GetSessionTicket(), AdminGantuFacade::GetServices);
    const bool found = LocateOnlyService(*services, row.GantuService());
    // Selecting the service also enables or disables the sender edit through the dialog's signal.
    // When the service is missing or duplicated, -1 leaves the box without a text, so the dialog
    // does not accept OK.
    dialog.cboGantuService->setCurrentIndex(found ? dialog.cboGantuService->findText(row.GantuService()) : -1);
    if (found) {
        dialog.txtURL->setText(FieldText(*services, "URL"));
        dialog.txtSenderEID->setText(FieldText(*services, "SenderEID"));
    }
    // Locks the key. A disabled box still returns its current text, which HasSender and the check
    // on OK need.
    dialog.cboGantuService->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted || !found)
        return;
    // The cursor is still on the record that LocateOnlyService found.
    services->Edit();
    services->FieldByName(QStringLiteral("URL")).SetAsString(dialog.txtURL->text());
    StoreSender(*services, dialog);
    services->Post();
    remote.Call(GetSessionTicket(), AdminGantuFacade::UpdateServices, FacadeDelta(*services));
    Refresh();
}

// Deletes from the local dataset and sends the delta. A name that is missing or duplicated deletes
// nothing, yet the update and the Refresh run all the same, so the list then shows what the server
// holds.
void TGantuRootItem::DeleteService(const TGantuResultItem& row)
{
    const TRemoteFacade remote = GantuRemote(*this);
    const FacadeDataSet services = remote.Call(GetSessionTicket(), AdminGantuFacade::GetServices);
    if (LocateOnlyService(*services, row.GantuService()))
        services->Delete();
    remote.Call(GetSessionTicket(), AdminGantuFacade::UpdateServices, FacadeDelta(*services));
    Refresh();
}

} // namespace qor
