/*
 * Lists the units that have web booking settings and adds, edits or removes those settings through
 * the server facade. Populate makes an item for each unit that keeps just its id and name, and the
 * commands use the id to fetch the settings row afresh. An appended, edited or deleted row goes
 * back through the same save call as the delta of the fetched data set. The code counts on one
 * settings row per unit: adding skips a unit that has one, and editing and removing act only on
 * exactly one.
 */
#include "TmUnitSettingsNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminTermFacade.h"
#include "AdminTmFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "SelectUnits.h"
#include "SnapinData.h"
#include "TmUnitSettingsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

namespace settings = AdminTmUnitSettingsFacade;

// "Planner, reasons for cancellation".
constexpr int kCancellationReasonUsage = 20;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTmUnitSettingsRootItem", text);
}

// Null for a row of another class, which the callbacks then ignore.
const TZVTmUnitSettingsItem* SettingsRow(const TResultItem& row)
{
    return dynamic_cast<const TZVTmUnitSettingsItem*>(&row);
}

} // namespace

TZVTmUnitSettingsRootItem::TZVTmUnitSettingsRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated("eBooking settings"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 250}};
    m_menu->setObjectName(QStringLiteral("pmUnitSettings"));
    m_addUnit = m_menu->addAction(Translated("Add Unit"));
    m_addUnit->setObjectName(QStringLiteral("miAddUnit"));
    // The menu is the context object and is owned by this node, so the connection cannot outlive
    // the node the lambda points to.
    QObject::connect(m_addUnit, &QAction::triggered, m_menu.get(), [this] { AddUnits(); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* unit = SettingsRow(row))
            EditSettings(*unit);
    };
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* unit = SettingsRow(row))
            RemoveSettings(*unit);
    };
}

// Needs the complete QMenu type for the unique_ptr, which the header only declares.
TZVTmUnitSettingsRootItem::~TZVTmUnitSettingsRootItem() = default;

void TZVTmUnitSettingsRootItem::Populate()
{
    const FacadeDataSet units =
        CoAdminTmUnitSettings::CreateRemote(GetServerName()).Call(GetSessionTicket(), settings::GetSettingsUnits);
    for (units->First(); !units->Eof(); units->Next()) {
        auto& row = ResultItems().Add<TZVTmUnitSettingsItem>(units->FieldByName(QStringLiteral("UnitID")).AsInteger());
        row.SetText(units->FieldByName(QStringLiteral("Name")).AsString());
    }
}

void TZVTmUnitSettingsRootItem::AddUnits()
{
    try {
        const QString server = GetServerName();
        const QString ticket = GetSessionTicket();
        const FacadeDataSet present = CoAdminTmUnitSettings::CreateRemote(server).Call(ticket, settings::GetSettingsUnits);
        // Goes in as the units that already have settings and comes back as the chosen ones. The
        // names stay empty on the way in, as the ids are enough to tell units apart.
        TNamedIds units;
        for (present->First(); !present->Eof(); present->Next())
            units.append({QString(), present->FieldByName(QStringLiteral("UnitID")).AsInteger()});
        if (!SelectUnits(ticket, server, units, true))
            return;
        for (const TNamedId& unit : units) {
            const TRemoteFacade facade = CoAdminTmUnitSettings::CreateRemote(server);
            const FacadeDataSet row = facade.Call(ticket, settings::GetUnitSettings, unit.id);
            // Checked again for each unit, since settings may have been added while the picker was
            // open; a second row would make EditSettings refuse the unit.
            if (!row->IsEmpty())
                continue;
            row->Append();
            // Only the key is set here; the other fields are left to the server.
            row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(unit.id);
            row->Post();
            // Each unit is saved on its own. If the second of three fails, the first keeps its new
            // settings and the third is not tried.
            facade.Call(ticket, settings::SaveUnitSettings, FacadeDelta(*row));
        }
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVTmUnitSettingsRootItem::EditSettings(const TZVTmUnitSettingsItem& row)
{
    try {
        const QString server = GetServerName();
        const QString ticket = GetSessionTicket();
        const FacadeDataSet unitSettings = CoAdminTmUnitSettings::CreateRemote(server).Call(ticket, settings::GetUnitSettings,
                                                                                            row.UnitID());
        // No row means that the settings were removed after the list was filled; the dialog can
        // handle only a single one.
        if (unitSettings->RecordCount() != 1)
            return;
        unitSettings->First();
        TFormTmUnitSettings dialog(Snapin().MainWindow());
        // Fetched anew for each dialog, so the choice shows the reasons as they are on the server
        // now.
        const FacadeDataSet reasons = CoAdminTerm::CreateRemote(server).Call(ticket, AdminTermFacade::GetTerms,
                                                                             kCancellationReasonUsage);
        dialog.LoadSettings(*reasons, *unitSettings);
        if (dialog.exec() == QDialog::Accepted) {
            // Also posts the row, so the delta can be taken right after it.
            dialog.StoreSettings(*unitSettings);
            CoAdminTmUnitSettings::CreateRemote(server).Call(ticket, settings::SaveUnitSettings, FacadeDelta(*unitSettings));
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    // Reached after OK, after Cancel and after a failure that was shown. The row must not be used
    // from here on, as the refresh can replace the items.
    Refresh();
}

void TZVTmUnitSettingsRootItem::RemoveSettings(const TZVTmUnitSettingsItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to remove unit: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    try {
        // One facade serves both the fetch and the save of the deletion.
        const TRemoteFacade facade = CoAdminTmUnitSettings::CreateRemote(GetServerName());
        const FacadeDataSet unitSettings = facade.Call(GetSessionTicket(), settings::GetUnitSettings, row.UnitID());
        // Settings removed meanwhile need no save; their row leaves the list all the same.
        if (unitSettings->RecordCount() == 1) {
            unitSettings->First();
            unitSettings->Delete();
            facade.Call(GetSessionTicket(), settings::SaveUnitSettings, FacadeDelta(*unitSettings));
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // Skips the refresh, so after a failure the unit stays listed.
        return;
    }
    Refresh();
}

} // namespace qor
