#include "InventoryNodes.h"

#include "AdminViewControl.h"
#include "InventoryFooterNodes.h"
#include "InventoryUnitNodes.h"

#include <QCoreApplication>

namespace qor {

namespace {

const TInventoryView kBrandView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory brand"),
                                "{362EABD5-7C74-4C65-81C0-16B06F134000}", QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
const TInventoryView kDepartmentView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory department"),
                                     "{763B8B09-7D33-4705-BEC4-12E81B5616FD}"};
const TInventoryView kGenericView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory generic"),
                                  "{362EABD5-7C74-4C65-81C0-16B06F134000}", QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
const TInventoryView kItemView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory item"),
                               "{838D3679-938C-4750-93FD-372C644390ED}", QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
const TInventoryView kSupplierView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory supplier"),
                                   "{7D2626E2-7A6F-4617-AD95-60F80BD3C0ED}"};
const TInventoryView kUOMView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory UOM"),
                              "{3B298503-16F0-4E7B-8EE9-82BC51822BB7}", QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};

} // namespace

TZVInventoryViewItem::TZVInventoryViewItem(TScopeItems& collection, const TInventoryView& view, bool inactive)
    : TZVScopeItem(collection), m_view(view), m_inactive(inactive)
{
    SetText(QCoreApplication::translate("TZVInventoryViewItem", inactive ? view.inactiveCaption : view.caption));
    SetHasChildren(!inactive && view.inactiveCaption != nullptr);
    ViewTypeObject = QString::fromLatin1(view.classId);
    OnInitOCX = [this](IAdminViewControl& control) { StartView(control); };
}

void TZVInventoryViewItem::Populate()
{
    if (!m_inactive && m_view.inactiveCaption != nullptr)
        ScopeItems().Add<TZVInventoryViewItem>(m_view, true);
}

void TZVInventoryViewItem::StartView(IAdminViewControl& control)
{
    try {
        control.SetAxBorderStyle(0);
        control.InitForm(GetSessionTicket(), GetServerName());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

TZVInventoryControlRootItem::TZVInventoryControlRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(QCoreApplication::translate("TZVInventoryControlRootItem", "Inventory application"));
    SetHasChildren(true);
}

void TZVInventoryControlRootItem::Populate()
{
    ScopeItems().Add<TZVInventoryViewItem>(kBrandView);
    ScopeItems().Add<TZVInventoryViewItem>(kDepartmentView);
    ScopeItems().Add<TZVInventoryViewItem>(kGenericView);
    ScopeItems().Add<TZVInventoryViewItem>(kItemView);
    ScopeItems().Add<TZVInventoryFooterRootItem>();
    ScopeItems().Add<TZVInventoryViewItem>(kSupplierView);
    ScopeItems().Add<TZVInventoryViewItem>(kUOMView);
    ScopeItems().Add<TZVInventoryUnitsRootItem>();
}

} // namespace qor
