/*
 * Fills the part of the economy tree that holds item types and their items, and starts their
 * dialogs from it. TEcItemTypeRootItem reads the application's item types, and its two subclasses
 * reuse that Populate, differing in which types Lists lets through. An item type node then reads
 * its own items when it is populated, while the inactive items of all types share one list.
 * Changes go through a dialog and are followed by a refresh that rereads the rows, so the nodes
 * keep little more than an id.
 */
#include "ItemTypeNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EconomyFunctions.h"
#include "EditEcItem.h"
#include "EditEcItemType.h"

#include <QCoreApplication>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

QString Translated(const char* text)
{
    // Free functions and several classes share these texts, so they are looked up under one fixed
    // context, which the translation files must use as well.
    return QCoreApplication::translate("TZVEconomyModule", text);
}

const QString kSwePrivate = QStringLiteral("SWEPRIVATE");

QString Money(DataSet& rows, const QString& field)
{
    return EcCurrencyText(rows.FieldByName(field).AsCurrencyRaw());
}

} // namespace

QStringList EcItemRowTexts(DataSet& items, bool withOrder, bool mainType)
{
    // The texts must come in the order of the list's Columns. With order and main item type that
    // is order, id, name, fee and reimbursement, followed by the four columns that
    // AddMainItemColumns appends.
    QStringList texts;
    const QString id = QString::number(items.FieldByName(kEcItemID).AsInteger());
    if (withOrder)
        texts << QString::number(items.FieldByName(kSortOrder).AsInteger());
    texts << id << items.FieldByName(kName).AsString() << Money(items, kFee) << Money(items, kCompensation);
    if (mainType)
        texts << items.FieldByName(kExternalCode).AsString() << QString::number(items.FieldByName(kCompLevel).AsInteger())
              << (items.FieldByName(kAckumulate).AsBoolean() ? Translated("Yes") : Translated("No"))
              << items.FieldByName(kExtFilterValue).AsString();
    return texts;
}

void BindEcItemRowHandlers(TZVScopeItem& list)
{
    // The handlers are stored in the list itself, so the pointer they capture is valid as long as
    // they are. They cast rows to TEcResultItem without a check; AddItemRows adds rows of that
    // type, and a list using these handlers must not hold others.
    TZVScopeItem* node = &list;
    list.OnResultProperties = [node](TResultItem& row) {
        const TEcModuleItem& module = NearestEcModule(*node);
        int itemId = static_cast<TEcResultItem&>(row).ItemID();
        int activeChange = 0;
        // The item type is passed as 0 for an existing item; NewItem passes its own type's id in
        // this place.
        EditEcItem(itemId, node->GetSessionTicket(), node->GetServerName(), false, module.EcModuleID(), activeChange,
                   module.Settings(), 0, QString());
        // Runs whatever the dialog's outcome, so a cancel rereads the list too.
        node->Refresh();
    };
    list.OnResultDelete = [node](TResultItem& row) {
        DeleteOrInactivateRow(*node, row.Text(), EcAdminFacade::GetEcItem, EcAdminFacade::SaveEcItem,
                              static_cast<TEcResultItem&>(row).ItemID());
    };
}

// Rows of the items the list keeps.
template <typename Keeps>
void AddItemRows(TZVScopeItem& list, DataSet& items, bool withOrder, bool mainType, Keeps keeps)
{
    for (items.First(); !items.Eof(); items.Next()) {
        if (!keeps(items))
            continue;
        QStringList texts = EcItemRowTexts(items, withOrder, mainType);
        auto& row = list.ResultItems().Add<TEcResultItem>(items.FieldByName(kEcItemID).AsInteger(), kImageEcRow);
        // The first text becomes the row's own and the rest its sub items. Without the order
        // column, the id is the row text and name, fee and reimbursement follow. EcItemRowTexts
        // returns at least four texts, so takeFirst has one to take.
        row.SetText(texts.takeFirst());
        row.SetSubItems(texts);
    }
}

TEcItemTypeRootItem::TEcItemTypeRootItem(TScopeItems& collection)
    : TEcItemTypeRootItem(collection, Translated("Itemtypes and items"), true)
{
    // The node can be opened only when it hangs directly under an application. The delegated
    // constructor has already called Update, so it is called again for this change.
    SetHasChildren(dynamic_cast<const TEcModuleItem*>(Parent()) != nullptr);
    Update();
}

TEcItemTypeRootItem::TEcItemTypeRootItem(TScopeItems& collection, const QString& caption, bool withNewMenu)
    : TEcScopeItem(collection)
{
    SetText(caption);
    // Without the menu, ContextMenu keeps its initial value; the inactive list is built this way.
    if (withNewMenu)
        ContextMenu = EconomyModuleOf(*this).PMNewItemType.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

bool TEcItemTypeRootItem::Lists(bool active, int type) const
{
    return active && type <= 0;
}

void TEcItemTypeRootItem::Populate()
{
    // The subclasses inherit this method; without the test, the sub lists would add the same three
    // lists below themselves again and again.
    if (IsTopList()) {
        ScopeItems().Add<TInactiveEcItemRootItem>();
        ScopeItems().Add<TInactiveEcItemTypeRootItem>();
        ScopeItems().Add<TSubEcItemTypeRootItem>();
    }
    const TEcModuleItem& module = NearestEcModule(*this);
    const FacadeDataSet types =
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::GetEcItemTypes, module.EcModuleID());
    for (types->First(); !types->Eof(); types->Next()) {
        // The three lists read the same item types and split them without overlap: an active one
        // of Type 0 goes to the top list, an active one of Type 2 to the sub item types, and an
        // inactive one of Type 2 to the inactive list alone.
        if (!Lists(types->FieldByName(kActive).AsBoolean(), types->FieldByName(kType).AsInteger()))
            continue;
        auto& node = ScopeItems().Add<TEcItemTypeItem>(types->FieldByName(kEcItemTypeID).AsInteger(),
                                                       types->FieldByName(kName).AsString());
        if (IsTopList())
            node.AddMainItemColumns(module);
    }
}

void TEcItemTypeRootItem::NewItem()
{
    int ecItemTypeId = 0;
    // The last argument is true for a sub item type, as in EditProperties. It follows from the
    // list on which the command was given.
    EditEcItemType(ecItemTypeId, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID(), !IsTopList());
    Refresh();
}

TSubEcItemTypeRootItem::TSubEcItemTypeRootItem(TScopeItems& collection)
    : TEcItemTypeRootItem(collection, Translated("Sub item types"), true)
{
}

bool TSubEcItemTypeRootItem::Lists(bool active, int type) const
{
    return active && type > 0;
}

TInactiveEcItemTypeRootItem::TInactiveEcItemTypeRootItem(TScopeItems& collection)
    : TEcItemTypeRootItem(collection, Translated("Inactive item types"), false)
{
}

bool TInactiveEcItemTypeRootItem::Lists(bool active, int) const
{
    // Type plays no part here, so inactive main and sub item types end up in one list.
    return !active;
}

TEcItemTypeItem::TEcItemTypeItem(TScopeItems& collection, int ecItemTypeId, const QString& name)
    : TEcScopeItem(collection), m_ecItemTypeId(ecItemTypeId)
{
    SetText(name);
    ContextMenu = EconomyModuleOf(*this).PMNewItem.get();
    BindEcItemRowHandlers(*this);
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] {
        return DeleteOrInactivateNode(*this, EcAdminFacade::GetEcItemType, EcAdminFacade::SaveEcItemType, m_ecItemTypeId);
    };
    Columns = {{Translated("Order"), 65},
               {Translated("ID"), 80},
               {Translated("Item"), 250},
               {Translated("Fee"), 100, Qt::AlignRight},
               {Translated("Reimbursement"), 100, Qt::AlignRight}};
    SetImageIndex(kImageEcRow);
    SetOpenImageIndex(kImageEcRow);
    Update();
}

void TEcItemTypeItem::AddMainItemColumns(const TEcModuleItem& module)
{
    // Both must hold: the type is the application's main item type and the application is of the
    // SWEPRIVATE kind. Otherwise the node keeps the plain caption, menu and columns from the
    // constructor.
    if (m_ecItemTypeId != module.MainEcItemTypeID() || module.ApplicationType() != kSwePrivate)
        return;
    // Appends to the present caption, so the method may run just once per node; a second call
    // would give "Name (Main) (Main)" and double the columns. Populate calls it right after
    // creating the node.
    SetText(Text() + QStringLiteral(" (") + Translated("Main") + QLatin1Char(')'));
    ContextMenu = EconomyModuleOf(*this).PMNewMainItem.get();
    Columns.append({{Translated("Ext code"), 60},
                    {Translated("Level"), 40},
                    {Translated("Ack"), 30},
                    {module.Settings()->ExtFilterCaption(), 50}});
    Update();
}

void TEcItemTypeItem::Populate()
{
    const TEcModuleItem& module = NearestEcModule(*this);
    const FacadeDataSet items =
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::GetEcItemsOfType, m_ecItemTypeId);
    // Inactive items are left out here; they appear under TInactiveEcItemRootItem.
    AddItemRows(*this, *items, true, m_ecItemTypeId == module.MainEcItemTypeID(),
                [](DataSet& rows) { return rows.FieldByName(kActive).AsBoolean(); });
}

void TEcItemTypeItem::NewItem()
{
    const TEcModuleItem& module = NearestEcModule(*this);
    int itemId = 0;
    int activeChange = 0;
    EditEcItem(itemId, GetSessionTicket(), GetServerName(), true, module.EcModuleID(), activeChange, module.Settings(),
               m_ecItemTypeId, QString());
    Refresh();
}

TInactiveEcItemRootItem::TInactiveEcItemRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Inactive items"));
    Columns = {{Translated("ID"), 80},
               {Translated("Item"), 250},
               {Translated("Fee"), 100, Qt::AlignRight},
               {Translated("Reimbursement"), 100, Qt::AlignRight}};
    BindEcItemRowHandlers(*this);
    Update();
}

void TInactiveEcItemRootItem::Populate()
{
    const FacadeDataSet items = CoEcAdmin::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), EcAdminFacade::GetEcItems, NearestEcModule(*this).EcModuleID());
    // This list spans all item types of the application, so it has neither the order column nor
    // the main item columns, even for items of the main item type.
    AddItemRows(*this, *items, false, false, [](DataSet& rows) { return !rows.FieldByName(kActive).AsBoolean(); });
}

void TEcItemTypeItem::EditProperties()
{
    auto* list = dynamic_cast<TZVScopeItem*>(Parent());
    // The dialog gets a copy, so the node's own id can not be changed through it.
    int ecItemTypeId = m_ecItemTypeId;
    EditEcItemType(ecItemTypeId, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID(),
                   dynamic_cast<const TSubEcItemTypeRootItem*>(list) != nullptr);
    // The parent is refreshed and not this node, because the dialog may change the name, or the
    // activity or Type that decide whether the parent lists it at all.
    if (list)
        list->Refresh();
}

} // namespace qor
