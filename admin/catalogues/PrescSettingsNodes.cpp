/*
 * Shows and changes what an edition's prescription settings record holds: two pharmacy lists and,
 * for the Swedish edition, the password setting. A pharmacy list is one text field with an address
 * id per line; Populate parses it and looks up a name for each id. Adding, removing and toggling
 * fetch the record again, change the one field, post it and send the delta. TPrescEdition selects
 * the server class and operations, so both editions share the list code and differ in how
 * PharmacyName finds a name.
 */
#include "PrescSettingsNodes.h"

#include "AddressFacade.h"
#include "AdminImages.h"
#include "AdminSILFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "RegisterDialogs.h"
#include "SILInfoNodes.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QRegularExpression>

namespace qor {

namespace fields = AdminPrescFacade::Fields;

// An edition holds references, not copies, so the co-class and the operations named here must
// outlive it. The pharmacy nodes and TCodeSysFacadePresc in turn keep a reference to the edition,
// which is why these two live at namespace scope.
const TPrescEdition kPrescSVEdition{kAdminPrescSVClass, AdminPrescFacade::kSVOps};
const TPrescEdition kPrescDKEdition{kAdminPrescDKClass, AdminPrescFacade::kDKOps};

namespace {

// The address register, where the Danish lists find their pharmacies' names.
const TAdminCoClass kAddressRegister{"CoAddress", "", AddressFacade::kCoClass};

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

void MakeFolder(TScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
}

// The address ids of a list field, in stored order; a line that is no number is an error.
QList<int> PharmacyIds(const QString& list)
{
    QList<int> ids;
    // Accepts line ends with or without a carriage return and skips empty lines: "12\r\n\r\n 7"
    // gives 12 and 7. A line of blanks is not empty to split, so it reaches the number check and
    // fails there.
    for (const QString& line : list.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        bool number = false;
        const int id = line.trimmed().toInt(&number);
        // One bad line rejects the whole list; ids already parsed are not returned.
        if (!number)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(line));
        ids << id;
    }
    return ids;
}

// A list as the console writes it: in text order, each id once.
QStringList SortedPharmacyList(const QString& list)
{
    QStringList lines = list.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // The order is that of text, not of numbers: "9\r\n10\r\n9" becomes "10", "9". The lines are
    // not checked for being numbers here.
    lines.sort();
    lines.removeDuplicates();
    return lines;
}

// The one name column of a look-up; none unless it found exactly one row.
std::optional<QString> OnlyName(const FacadeDataSet& rows)
{
    // No row and several rows are treated alike, so a caller never gets the name of an arbitrary
    // match.
    if (rows->RecordCount() != 1)
        return {};
    rows->First();
    return rows->FieldByName(fields::kName).AsString();
}

} // namespace

// The remote and a copy of the ticket are made once, so later calls need no node. The edition is
// kept by reference only.
TCodeSysFacadePresc::TCodeSysFacadePresc(const TPrescEdition& edition, const QString& serverName, const QString& ticket)
    : m_edition(edition), m_remote(edition.coClass, serverName), m_ticket(ticket)
{
}

FacadeDataSet TCodeSysFacadePresc::GetSettings()
{
    return m_remote.Call(m_ticket, m_edition.ops.getSettings);
}

// Sends the delta of the caller's data set through the edition's own operation, so the code-system
// node needs no knowledge of which edition it serves.
void TCodeSysFacadePresc::UpdateSettings(DataSet& settings)
{
    m_remote.Call(m_ticket, m_edition.ops.updateSettings, FacadeDelta(settings));
}

FacadeDataSet TCodeSysFacadePresc::GetUserCodeSystems()
{
    return m_remote.Call(m_ticket, m_edition.ops.getUserCodeSystems);
}

FacadeDataSet TCodeSysFacadePresc::GetUnitCodeSystems()
{
    return m_remote.Call(m_ticket, m_edition.ops.getUnitCodeSystems);
}

TPrescPharmacyItem::TPrescPharmacyItem(TResultItems& collection, int addressId, const QString& name)
    : TZVResultItem(collection), m_addressId(addressId)
{
    SetText(name);
}

TPrescPharmacyRoot::TPrescPharmacyRoot(TScopeItems& collection, const TPrescEdition& edition, int listKind)
    : TZVScopeItem(collection), m_edition(edition), m_menu(std::make_unique<QMenu>())
{
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetListKind(listKind);
    Columns = {{Translated("TPrescSVPharmacyRoot", "Name"), 200}};
    m_addPharmacy = AddMenuAction(*m_menu, Translated("TdmPrescSV", "Add pharmacy"), "miAddPharmacy");
    // AddPharmacy lets exceptions through, so it is wrapped here. RemovePharmacy catches its own,
    // and the delete handler below calls it directly.
    QObject::connect(m_addPharmacy, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddPharmacy(); }); });
    ContextMenu = m_menu.get();
    OnResultDelete = [this](TResultItem& row) {
        if (auto* pharmacy = dynamic_cast<TPrescPharmacyItem*>(&row))
            RemovePharmacy(*pharmacy);
    };
}

TPrescPharmacyRoot::~TPrescPharmacyRoot() = default;

// Sets the caption and, through ListFieldName, the field that later reads and writes use. Rows
// already shown are not reloaded.
void TPrescPharmacyRoot::SetListKind(int kind)
{
    m_listKind = kind;
    SetText(kind == 0 ? Translated("TPrescSVPharmacyRoot", "Central mailbox")
                      : Translated("TPrescSVPharmacyRoot", "Delegate pharamacy"));
}

QString TPrescPharmacyRoot::ListFieldName() const
{
    switch (m_listKind) {
    case 0:
        return fields::kCentralPharmacyList;
    case 1:
        return fields::kDelegatePharmacyList;
    default:
        return {};
    }
}

void TPrescPharmacyRoot::Populate()
{
    const TRemoteFacade remote(m_edition.coClass, GetServerName());
    const FacadeDataSet settings = remote.Call(GetSessionTicket(), m_edition.ops.getSettings);
    // Without a settings record there is no list to read, and the node stays empty.
    if (settings->RecordCount() != 1)
        return;
    settings->First();
    for (const int addressId : PharmacyIds(settings->FieldByName(ListFieldName()).AsString())) {
        // An id without a name gets no row but stays in the stored list, because adding and
        // removing start from the stored text and not from the rows shown.
        if (const std::optional<QString> name = PharmacyName(remote, addressId))
            ResultItems().Add<TPrescPharmacyItem>(addressId, *name);
    }
}

void TPrescPharmacyRoot::AddPharmacy()
{
    TZVAddAddress picker(Snapin().MainWindow());
    picker.Load(GetServerName(), GetSessionTicket());
    if (picker.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote(m_edition.coClass, GetServerName());
    const FacadeDataSet settings = remote.Call(GetSessionTicket(), m_edition.ops.getSettings);
    // Noted before EditOrAppendFirstRow, which can add a row; afterwards the count would no longer
    // tell whether a record was stored.
    const bool stored = settings->RecordCount() == 1;
    QStringList list = stored ? SortedPharmacyList(settings->FieldByName(ListFieldName()).AsString()) : QStringList();
    EditOrAppendFirstRow(*settings);
    // The whole field is rebuilt. With "10" and "9" stored, adding 12 writes 10, 12, 9 in text
    // order; adding 9 again leaves 10, 9.
    list << QString::number(picker.AddressID());
    list.sort();
    list.removeDuplicates();
    settings->FieldByName(ListFieldName()).SetAsString(list.join(QStringLiteral("\r\n")));
    settings->Post();
    remote.Call(GetSessionTicket(), m_edition.ops.updateSettings, FacadeDelta(*settings));
    // A full reload, since the new row needs a name that only the look-up in Populate supplies.
    Refresh();
}

void TPrescPharmacyRoot::RemovePharmacy(TPrescPharmacyItem& row)
{
    if (ShowMessageDlg(Translated("TPrescSVPharmacyRoot", "Remove pharamacy %1").arg(row.Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return;
    // Any failure is shown and ends the method before the row is removed, so a row disappears only
    // after the server has taken the new list.
    try {
        const TRemoteFacade remote(m_edition.coClass, GetServerName());
        const FacadeDataSet settings = remote.Call(GetSessionTicket(), m_edition.ops.getSettings);
        if (settings->RecordCount() != 1)
            return;
        settings->First();
        QStringList list = SortedPharmacyList(settings->FieldByName(ListFieldName()).AsString());
        // Whole lines are compared, so removing 12 leaves 120 in place. Removing the last id
        // stores an empty text, which PharmacyIds reads as no ids.
        list.removeAll(QString::number(row.AddressID()));
        settings->Edit();
        settings->FieldByName(ListFieldName()).SetAsString(list.join(QStringLiteral("\r\n")));
        settings->Post();
        remote.Call(GetSessionTicket(), m_edition.ops.updateSettings, FacadeDelta(*settings));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    ResultItems().Remove(row);
}

TPrescSVPharmacyRoot::TPrescSVPharmacyRoot(TScopeItems& collection, int listKind)
    : TPrescPharmacyRoot(collection, kPrescSVEdition, listKind)
{
}

// Reuses the remote that Populate made for the settings, as the look-up belongs to the same
// co-class.
std::optional<QString> TPrescSVPharmacyRoot::PharmacyName(const TRemoteFacade& settings, int addressId) const
{
    return OnlyName(settings.Call(GetSessionTicket(), AdminPrescFacade::GetPharmacy, addressId));
}

TPrescDKPharmacyRoot::TPrescDKPharmacyRoot(TScopeItems& collection, int listKind)
    : TPrescPharmacyRoot(collection, kPrescDKEdition, listKind)
{
}

// The settings remote goes unused because addresses belong to another co-class; a remote for the
// address register is made for each id.
std::optional<QString> TPrescDKPharmacyRoot::PharmacyName(const TRemoteFacade&, int addressId) const
{
    return OnlyName(
        TRemoteFacade(kAddressRegister, GetServerName()).Call(GetSessionTicket(), AddressFacade::GetAddress, addressId));
}

TPrescSVSettingItem::TPrescSVSettingItem(TResultItems& collection, bool passwordRequired) : TZVResultItem(collection)
{
    SetText(Translated("TPrescSVSetting", "E-prescription : Password required "));
    SetSubItems({passwordRequired ? Translated("TPrescSVSetting", "Yes") : Translated("TPrescSVSetting", "No")});
}

TPrescSVSetting::TPrescSVSetting(TScopeItems& collection) : TZVScopeItem(collection), m_rowMenu(std::make_unique<QMenu>())
{
    MakeFolder(*this, Translated("TPrescSVSetting", "Settings"));
    Columns = {{Translated("TPrescSVSetting", "Name"), 300}, {Translated("TPrescSVSetting", "Value"), 100}};
    m_alternate = AddMenuAction(*m_rowMenu, Translated("TdmPrescSV", "Alternate value"), "miAlternate1");
    QObject::connect(m_alternate, &QAction::triggered, m_rowMenu.get(), [this] {
        // The rows are taken from the action's tag. Nothing happens unless there is exactly one
        // and it is the setting's row.
        const TMenuTag tag = MenuTagOf(m_alternate);
        if (tag.rows.size() == 1 && dynamic_cast<TPrescSVSettingItem*>(tag.rows.first()))
            RunShowingFailure([this] { TogglePasswordRequired(); });
    });
    // Set as the menu of the result rows and not as ContextMenu, since the action applies to a row
    // and not to the node.
    ResultItemsContextMenu = m_rowMenu.get();
}

TPrescSVSetting::~TPrescSVSetting() = default;

namespace {

bool PasswordRequired(DataSet& settings)
{
    // With no single record the setting reads as false, so Populate still adds its row and shows
    // No.
    if (settings.RecordCount() != 1)
        return false;
    settings.First();
    return settings.FieldByName(fields::kPasswordRequired).AsBoolean();
}

} // namespace

void TPrescSVSetting::Populate()
{
    const FacadeDataSet settings =
        CoAdminPrescSV::CreateRemote(GetServerName()).Call(GetSessionTicket(), kPrescSVEdition.ops.getSettings);
    ResultItems().Add<TPrescSVSettingItem>(PasswordRequired(*settings));
}

void TPrescSVSetting::TogglePasswordRequired()
{
    const TRemoteFacade remote = CoAdminPrescSV::CreateRemote(GetServerName());
    const FacadeDataSet settings = remote.Call(GetSessionTicket(), kPrescSVEdition.ops.getSettings);
    EditOrAppendFirstRow(*settings);
    Field& required = settings->FieldByName(fields::kPasswordRequired);
    // Flips the value of the row just opened for editing, not the one on screen. If the stored
    // value is Yes by now while the row still shows No, No is written.
    required.SetAsBoolean(!required.AsBoolean());
    settings->Post();
    remote.Call(GetSessionTicket(), kPrescSVEdition.ops.updateSettings, FacadeDelta(*settings));
    Refresh();
}

TPrescDKItem::TPrescDKItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    MakeFolder(*this, Translated("TdmPrescDK", "Prescription (DK)"));
    SetHasChildren(true);
}

void TPrescDKItem::Populate()
{
    // The template argument decides the class of both pharmacy nodes, and thereby the Danish name
    // look-up. Each pair gives a caption and the settings field behind it, in the order they are
    // added.
    AddCodeSysAndPharmacyNodes<TPrescDKPharmacyRoot>(*this, kPrescDKEdition,
                                                     {{Translated("TdmPrescDK", "Workplace code"), fields::kWorkplaceCodeSys},
                                                      {Translated("TdmPrescDK", "AuthorizationID"),
                                                       fields::kAuthorizationIDSys}});
    ScopeItems().Add<TSILInfoRootItem>(AdminSILFacade::kVEXType);
}

} // namespace qor
