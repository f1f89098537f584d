/*
 * Builds the tree nodes for cash registers and economy units, where a node fills its children in
 * Populate from rows read through the EcAdmin facade. List nodes create records in NewItem, while
 * record nodes hang their edit and delete work on OnScopeProperties and OnScopeDelete. Record
 * nodes keep little more than an id and find their application by climbing the tree, so the depth
 * at which a node is added is part of the contract. After a change the list is read again from the
 * server rather than patched in place.
 */
#include "CashRegisterNodes.h"
#include "CodeSystemNodes.h"

#include "CashRegisterUnits.h"
#include "CashRegisterUsers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EditCashRegister.h"
#include "EditEcUnit.h"
#include "SnapinItems.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// Looks the text up in the TZVEconomyModule translation context. A text that is missing there
// comes back unchanged, so a new caption has to be added under that context to be translated.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// Levels from a node to its application node.
constexpr int kRootToModule = 1;
constexpr int kRecordToModule = 2;
// Counted upwards from TEcUnitByCashRegRootItem: 1 is the cash register, 2 the list of cash
// registers, 3 the application. Putting another level between them means raising this number.
constexpr int kUnitsOfRegisterToModule = 3;

// Sets up what the nodes here have in common. The menu is borrowed: callers pass the raw pointer
// from get(), so the economy module stays its owner, and null stands for no menu. Children are
// announced before Populate has added any.
void ListNode(TZVScopeItem& node, const QString& text, QMenu* menu, int image)
{
    node.SetHasChildren(true);
    node.SetText(text);
    node.ContextMenu = menu;
    node.Columns = {{Translated("Name"), 250}};
    // Image 0 counts as a picture; callers pass -1 to leave both image indexes as they are.
    if (image >= 0) {
        node.SetImageIndex(image);
        node.SetOpenImageIndex(image);
    }
    node.Update();
}

// The unit caption of the application: its word, explained when it is its own.
QString UnitCaption(const TEcModuleItem& module)
{
    return CashRegisterUnitCaption(module.Settings()->EcUnitCaption(), true);
}

} // namespace

// --- cash registers

TEcCashRegisterRootItem::TEcCashRegisterRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    ListNode(*this, Translated("Cashregister"), EconomyModuleOf(*this).PMEcGeneral.get(), kImageCashRegister);
}

void TEcCashRegisterRootItem::Populate()
{
    const FacadeDataSet registers = CoEcAdmin::CreateRemote(GetServerName())
                                        .Call(GetSessionTicket(), EcAdminFacade::GetCashRegisters,
                                              EcModuleAbove(*this, kRootToModule).EcModuleID());
    for (registers->First(); !registers->Eof(); registers->Next())
        ScopeItems().Add<TEcCashRegisterItem>(registers->FieldByName(kEcCashRegID).AsInteger(),
                                              registers->FieldByName(kName).AsString());
}

// Id 0 goes together with the flag true for a new record. The dialog's result is not looked at, so
// the list is read again after a cancel too.
void TEcCashRegisterRootItem::NewItem()
{
    EditCashRegister(0, GetSessionTicket(), GetServerName(), true, EcModuleAbove(*this, kRootToModule).EcModuleID());
    Refresh();
}

TEcCashRegisterItem::TEcCashRegisterItem(TScopeItems& collection, int ecCashRegId, const QString& name)
    : TZVScopeItem(collection), m_ecCashRegId(ecCashRegId)
{
    ListNode(*this, name, nullptr, kImageCashRegister);
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] { return DeleteRegister(); };
}

// The unit list finds its register through Parent() and therefore has to be a direct child of this
// node; the other two lists are handed the id instead.
void TEcCashRegisterItem::Populate()
{
    ScopeItems().Add<TEcUnitByCashRegRootItem>();
    ScopeItems().Add<TZVUnitRootInEcCashRegItem>(m_ecCashRegId);
    ScopeItems().Add<TZVUserRootInEcCashRegItem>(m_ecCashRegId);
}

void TEcCashRegisterItem::EditProperties()
{
    const bool saved = Shown([this] {
        return EditCashRegister(m_ecCashRegId, GetSessionTicket(), GetServerName(), false,
                                EcModuleAbove(*this, kRecordToModule).EcModuleID());
    });
    if (!saved)
        return;
    // Reached after a successful save. Refreshing the parent list comes last, so nothing of this
    // node is used once its list is being filled again.
    Update();
    if (auto* list = dynamic_cast<TZVScopeItem*>(Parent()))
        list->Refresh();
}

bool TEcCashRegisterItem::Stored() const
{
    return CoEcAdmin::CreateRemote(GetServerName())
               .Call(GetSessionTicket(), EcAdminFacade::GetCashRegister, m_ecCashRegId)
               ->RecordCount() == 1;
}

// A refused question ends here without touching the list. When DeleteRecord gives false, Stored
// tells the two cases apart: a register still on the server is reported as in use, one that is
// gone needs no message. Both return false, and the refresh then brings the list in line with the
// server. After a successful delete no refresh is made here; the caller of OnScopeDelete gets
// true.
bool TEcCashRegisterItem::DeleteRegister()
{
    if (!Confirmed(Translated("Do you want to delete %1 ?"), Text()))
        return false;
    const bool deleted = Shown([this] {
        if (DeleteRecord(*this, EcAdminFacade::GetCashRegister, EcAdminFacade::SaveCashRegister, m_ecCashRegId))
            return true;
        // A cash register that is gone already is not in use.
        if (Stored())
            ShowInUse(Text());
        return false;
    });
    if (!deleted)
        Refresh();
    return deleted;
}

// --- economy units

TEcUnitRootItem::TEcUnitRootItem(TScopeItems& collection) : TEcUnitRootItem(collection, QString())
{
    const auto* module = dynamic_cast<const TEcModuleItem*>(Parent());
    // Replaces the placeholder caption handed to the other constructor and adds the menu.
    // TInactiveEcUnitRootItem goes through that other constructor alone and so gets no menu.
    ListNode(*this, module ? UnitCaption(*module) : QString(), EconomyModuleOf(*this).PMNewEcUnit.get(), -1);
}

TEcUnitRootItem::TEcUnitRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Name"), 250}};
    Update();
}

// Serves both lists through the virtual Lists. Lists(true) also tells which list this is: it is
// true for the active one, which gets the "Inactive" child, and false for the inactive one, which
// therefore does not nest another. A unit with active false fails Lists in the main list and
// passes it under "Inactive".
void TEcUnitRootItem::Populate()
{
    if (Lists(true))
        ScopeItems().Add<TInactiveEcUnitRootItem>();
    const FacadeDataSet units = CoEcAdmin::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), EcAdminFacade::GetEcUnits, NearestEcModule(*this).EcModuleID());
    for (units->First(); !units->Eof(); units->Next()) {
        if (Lists(units->FieldByName(kActive).AsBoolean()))
            ScopeItems().Add<TEcUnitItem>(units->FieldByName(kEcUnitID).AsInteger(), units->FieldByName(kName).AsString(),
                                          units->FieldByName(kExtFilterValue).AsString());
    }
}

void TEcUnitRootItem::NewItem()
{
    // The nearest application is searched for instead of counting levels, because unit nodes sit
    // at two depths: directly in the main list or one level deeper under "Inactive".
    const TEcModuleItem& module = NearestEcModule(*this);
    int ecUnitId = 0;
    EditEcUnit(ecUnitId, GetSessionTicket(), GetServerName(), true, module.EcModuleID(), module.Settings());
    Refresh();
}

TInactiveEcUnitRootItem::TInactiveEcUnitRootItem(TScopeItems& collection) : TEcUnitRootItem(collection, Translated("Inactive")) {}

TEcUnitItem::TEcUnitItem(TScopeItems& collection, int ecUnitId, const QString& name, const QString& extFilterValue)
    : TZVScopeItem(collection), m_ecUnitId(ecUnitId), m_extFilterValue(extFilterValue)
{
    ListNode(*this, name, nullptr, -1);
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] { return DeleteUnit(); };
}

// The item list added last climbs its parents to the first TEcUnitItem and reads ExtFilterValue
// from it, so it depends on standing below this node.
void TEcUnitItem::Populate()
{
    ScopeItems().Add<TEcUnitLinkRootItem>(EcUnitQorUnitsKind());
    ScopeItems().Add<TEcUnitLinkRootItem>(EcUnitOwnersKind());
    ScopeItems().Add<TEcItemByEcUnitFilterRootItem>();
}

void TEcUnitItem::EditProperties()
{
    const TEcModuleItem& module = NearestEcModule(*this);
    // The dialog gets a local copy, so m_ecUnitId keeps its value whatever happens to the
    // argument. Unlike with a cash register, the parent list is refreshed after a cancel as well.
    int ecUnitId = m_ecUnitId;
    if (EditEcUnit(ecUnitId, GetSessionTicket(), GetServerName(), false, module.EcModuleID(), module.Settings()))
        Update();
    if (auto* list = dynamic_cast<TZVScopeItem*>(Parent()))
        list->Refresh();
}

bool TEcUnitItem::DeleteUnit()
{
    return DeleteOrInactivateNode(*this, EcAdminFacade::GetEcUnit, EcAdminFacade::SaveEcUnit, m_ecUnitId);
}

// --- the units of a cash register

TEcUnitByCashRegRootItem::TEcUnitByCashRegRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    ListNode(*this, UnitCaption(EcModuleAbove(*this, kUnitsOfRegisterToModule)), EconomyModuleOf(*this).PMEcGeneral.get(), -1);
}

// Gives 0 when the parent is not a cash register node.
int TEcUnitByCashRegRootItem::CashRegisterID() const
{
    const auto* cashRegister = dynamic_cast<const TEcCashRegisterItem*>(Parent());
    return cashRegister ? cashRegister->EcCashRegID() : 0;
}

void TEcUnitByCashRegRootItem::Populate()
{
    const FacadeDataSet units = CoEcAdmin::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), EcAdminFacade::GetCashRegisterEcUnits, CashRegisterID());
    for (units->First(); !units->Eof(); units->Next())
        ScopeItems().Add<TEcUnitByCashRegItem>(units->FieldByName(kEcUnitID).AsInteger(), units->FieldByName(kName).AsString());
}

// Offers the active units of the application together with those the register already has, then
// links what was picked. The lambda's result is not used: the list is refreshed after OK and
// cancel alike.
void TEcUnitByCashRegRootItem::NewItem()
{
    Shown([this] {
        const QString ticket = GetSessionTicket();
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(GetServerName());
        const FacadeDataSet units = facade.Call(ticket, EcAdminFacade::GetEcUnits,
                                                EcModuleAbove(*this, kUnitsOfRegisterToModule).EcModuleID());
        const FacadeDataSet linked = facade.Call(ticket, EcAdminFacade::GetCashRegisterEcUnits, CashRegisterID());
        TZVAddItems picker(QStringLiteral("ZVAddItemList"), Translated("Add cash register unit"),
                           Translated("Cash register units"), QApplication::activeWindow());
        // GetEcUnits returns inactive units too, which is why TEcUnitRootItem can fill both its
        // lists from it; here they have to be filtered out before the offer.
        TNamedIds active;
        for (units->First(); !units->Eof(); units->Next()) {
            if (units->FieldByName(kActive).AsBoolean())
                active.append({units->FieldByName(kName).AsString(), units->FieldByName(kEcUnitID).AsInteger()});
        }
        picker.Offer(active, NamedIdsOf(*linked, kName, kEcUnitID));
        if (picker.exec() != QDialog::Accepted)
            return false;
        for (const TNamedId& unit : picker.Selected())
            facade.Call(ticket, EcAdminFacade::AddEcUnitToCashRegister, CashRegisterID(), unit.id);
        return true;
    });
    Refresh();
}

TEcUnitByCashRegItem::TEcUnitByCashRegItem(TScopeItems& collection, int ecUnitId, const QString& name)
    : TZVScopeItem(collection), m_ecUnitId(ecUnitId)
{
    ListNode(*this, name, nullptr, -1);
    OnScopeDelete = [this] { return Unlink(); };
}

// Has the same two link lists as TEcUnitItem but no item list, which would find no TEcUnitItem
// above it here and so no filter.
void TEcUnitByCashRegItem::Populate()
{
    ScopeItems().Add<TEcUnitLinkRootItem>(EcUnitQorUnitsKind());
    ScopeItems().Add<TEcUnitLinkRootItem>(EcUnitOwnersKind());
}

// The register is two levels up: the parent is the unit list, and its parent the
// TEcCashRegisterItem. If either is something else, false is returned and the server is not
// called. Just the link is removed through this call, which names both the register and the unit.
bool TEcUnitByCashRegItem::Unlink()
{
    return Shown([this] {
        const auto* list = dynamic_cast<const TZVScopeItem*>(Parent());
        const auto* cashRegister = list ? dynamic_cast<const TEcCashRegisterItem*>(list->Parent()) : nullptr;
        if (!cashRegister)
            return false;
        CoEcAdmin::CreateRemote(GetServerName())
            .Call(GetSessionTicket(), EcAdminFacade::RemoveEcUnitFromCashRegister, cashRegister->EcCashRegID(), m_ecUnitId);
        return true;
    });
}

} // namespace qor
