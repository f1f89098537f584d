#include "ItemTypeNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "EditEcItemType.h"

#include <QCoreApplication>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

const QString kSwePrivate = QStringLiteral("SWEPRIVATE");

} // namespace

TEcItemTypeRootItem::TEcItemTypeRootItem(TScopeItems& collection)
    : TEcItemTypeRootItem(collection, Translated("Itemtypes and items"), true)
{
    SetHasChildren(dynamic_cast<const TEcModuleItem*>(Parent()) != nullptr);
    Update();
}

TEcItemTypeRootItem::TEcItemTypeRootItem(TScopeItems& collection, const QString& caption, bool withNewMenu)
    : TEcScopeItem(collection)
{
    SetText(caption);
    if (withNewMenu)
        ContextMenu = EconomyModuleOf(*this).PMEcItemType.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

bool TEcItemTypeRootItem::Lists(bool active, int type) const
{
    return active && type <= 0;
}

void TEcItemTypeRootItem::Populate()
{
    if (IsTopList()) {
        ScopeItems().Add<TInactiveEcItemTypeRootItem>();
        ScopeItems().Add<TSubEcItemTypeRootItem>();
    }
    const TEcModuleItem& module = NearestEcModule(*this);
    const FacadeDataSet types =
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::GetEcItemTypes, module.EcModuleID());
    for (types->First(); !types->Eof(); types->Next()) {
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
    EditEcItemType(ecItemTypeId, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID(),
                   !IsTopList());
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
    return !active;
}

TEcItemTypeItem::TEcItemTypeItem(TScopeItems& collection, int ecItemTypeId, const QString& name)
    : TZVScopeItem(collection), m_ecItemTypeId(ecItemTypeId)
{
    SetText(name);
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] {
        return DeleteOrInactivateNode(*this, EcAdminFacade::GetEcItemType, EcAdminFacade::SaveEcItemType, m_ecItemTypeId);
    };
    Columns = {{Translated("Order"), 65},
               {Translated("ID"), 80},
               {Translated("Item"), 250},
               {Translated("Fee"), 100},
               {Translated("Reimbursement"), 100}};
    SetImageIndex(kImageEcRow);
    SetOpenImageIndex(kImageEcRow);
    Update();
}

void TEcItemTypeItem::AddMainItemColumns(const TEcModuleItem& module)
{
    if (m_ecItemTypeId != module.MainEcItemTypeID() || module.ApplicationType() != kSwePrivate)
        return;
    SetText(Text() + QStringLiteral(" (") + Translated("Main") + QLatin1Char(')'));
    Columns.append({{Translated("Ext code"), 60},
                    {Translated("Level"), 40},
                    {Translated("Ack"), 30},
                    {module.Settings()->ExtFilterCaption(), 50}});
    Update();
}

void TEcItemTypeItem::EditProperties()
{
    auto* list = dynamic_cast<TZVScopeItem*>(Parent());
    int ecItemTypeId = m_ecItemTypeId;
    EditEcItemType(ecItemTypeId, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID(),
                   dynamic_cast<const TSubEcItemTypeRootItem*>(list) != nullptr);
    if (list)
        list->Refresh();
}

} // namespace qor
