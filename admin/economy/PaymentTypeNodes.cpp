/*
 * Fills the tree node of an application's payment items and its "Inactive" child, which run the
 * same code and differ in what Lists() accepts. Populate reads the payment types from the server
 * and shows the rows that pass Lists(). The dialog handlers keep no data of their own: they pass
 * the application's id on and call Refresh, so the list is read again.
 */
#include "PaymentTypeNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EditEcPaymentType.h"

#include <QCoreApplication>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

} // namespace

TEcPaymentTypeRootItem::TEcPaymentTypeRootItem(TScopeItems& collection)
    : TEcPaymentTypeRootItem(collection, Translated("Payment items"))
{
    // Menu and child flag are set here, not in the constructor delegated to, so "Inactive" gets
    // neither. The flag is true only directly below a TEcModuleItem.
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    SetHasChildren(dynamic_cast<const TEcModuleItem*>(Parent()) != nullptr);
    Update();
}

TEcPaymentTypeRootItem::TEcPaymentTypeRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Name"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        int id = static_cast<TEcResultItem&>(row).ItemID();
        EditEcPaymentType(id, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID());
        Refresh();
    };
    OnResultDelete = [this](TResultItem& row) {
        DeleteOrInactivateRow(*this, row.Text(), EcAdminFacade::GetPaymentType, EcAdminFacade::SavePaymentType,
                              static_cast<TEcResultItem&>(row).ItemID());
    };
    Update();
}

void TEcPaymentTypeRootItem::Populate()
{
    // Lists(true) is false in "Inactive", which keeps it from adding another "Inactive" below
    // itself.
    if (Lists(true))
        ScopeItems().Add<TEcInactivePaymentTypeRootItem>();
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), EcAdminFacade::GetPaymentTypes, NearestEcModule(*this).EcModuleID(),
                                         0);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // An inactive row gives Lists(false): false here, true in "Inactive", so a row shows in
        // one of the two lists.
        if (Lists(rows->FieldByName(kActive).AsBoolean()))
            ResultItems()
                .Add<TEcResultItem>(rows->FieldByName(kEcPaymentTypeID).AsInteger(), kImageEcRow)
                .SetText(rows->FieldByName(kName).AsString());
    }
}

void TEcPaymentTypeRootItem::NewItem()
{
    int id = 0;
    EditEcPaymentType(id, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

TEcInactivePaymentTypeRootItem::TEcInactivePaymentTypeRootItem(TScopeItems& collection)
    : TEcPaymentTypeRootItem(collection, Translated("Inactive"))
{
}

} // namespace qor
