/*
 * Builds the "Inventory application" branch, whose registers are each described by a constant
 * TInventoryView and shown by one node class. A node is made with its start arguments; when its
 * control is created, StartView checks the interface, keeps the pointer and passes session and
 * arguments on. The menu command then reaches the control by method name through AddRecord, so it
 * works only after StartView has run. Registers with an inactive caption get one child that shows
 * the same view with the active flag off.
 */
#include "InventoryNodes.h"

#include "Error.h"
#include "InventoryFooterNodes.h"
#include "InventoryUnitNodes.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

// Brand and generic use the same control class and the same add method; only the module type,
// "BRAND" or "GENERIC", tells the control which register it shows.
const TInventoryView kBrandView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory brand"),
                                "{362EABD5-7C74-4C65-81C0-16B06F134000}",
                                "pmBrand",
                                "miNewBrand",
                                QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New brand"),
                                "AddBrand",
                                "BRAND",
                                true,
                                QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
// Takes the active flag but has no inactive caption, so it is started with true and gets no child
// node.
const TInventoryView kDepartmentView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory department"),
                                     "{763B8B09-7D33-4705-BEC4-12E81B5616FD}",
                                     "pmDepartment",
                                     "miNewInvDept",
                                     QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New Department"),
                                     "AddDepartment",
                                     nullptr,
                                     true};
const TInventoryView kGenericView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory generic"),
                                  "{362EABD5-7C74-4C65-81C0-16B06F134000}",
                                  "pmGeneric",
                                  "miNewGeneric",
                                  QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New generic"),
                                  "AddBrand",
                                  "GENERIC",
                                  true,
                                  QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
const TInventoryView kItemView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory item"),
                               "{838D3679-938C-4750-93FD-372C644390ED}",
                               "pmInventory",
                               "miNewInventory",
                               QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New Inventory"),
                               "AddItem",
                               nullptr,
                               true,
                               QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};
// Neither module type nor active flag is set, so this control is started with an empty argument
// list.
const TInventoryView kSupplierView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory supplier"),
                                   "{7D2626E2-7A6F-4617-AD95-60F80BD3C0ED}",
                                   "pmSupplier",
                                   "miNewSupplier",
                                   QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New supplier"),
                                   "AddSupplier"};
const TInventoryView kUOMView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory UOM"),
                              "{3B298503-16F0-4E7B-8EE9-82BC51822BB7}",
                              "pmUOM",
                              "miNewUOM",
                              QT_TRANSLATE_NOOP("TZVInventoryViewItem", "New UOM"),
                              "AddUOM",
                              nullptr,
                              true,
                              QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inactive")};

// All captions and commands of the views are marked with this context, including those of views
// declared for the unit nodes, so the text is looked up here and not where the view is defined.
QString ViewText(const char* text)
{
    return QCoreApplication::translate("TZVInventoryViewItem", text);
}

} // namespace

// The order is fixed, module type before flag, and a part the view does not take is left out
// rather than sent empty. With active true, brand gives ("BRAND", true), department gives (true)
// and supplier gives an empty list.
QVariantList ViewArguments(const TInventoryView& view, bool active)
{
    QVariantList arguments;
    if (view.moduleType != nullptr)
        arguments << QString::fromLatin1(view.moduleType);
    if (view.takesActiveFlag)
        arguments << active;
    return arguments;
}

// The view is kept by reference, so it must outlive the node; the views in use are constants at
// namespace scope. The arguments are taken as given, which lets other nodes pass ids instead of
// the result of ViewArguments.
TZVInventoryViewItem::TZVInventoryViewItem(TScopeItems& collection, const TInventoryView& view, QVariantList arguments,
                                           bool inactive)
    : TZVScopeItem(collection), m_view(view), m_arguments(std::move(arguments)), m_inactive(inactive),
      m_module(std::make_unique<TZVInventoryCommand>(QString::fromLatin1(view.menuName), QString::fromLatin1(view.actionName),
                                                     ViewText(view.command)))
{
    // An inactive node reads inactiveCaption, so inactive may be true only for a view that has
    // one.
    SetText(ViewText(inactive ? view.inactiveCaption : view.caption));
    // Must agree with the condition in Populate, or the tree offers an expansion that yields
    // nothing.
    SetHasChildren(!inactive && view.inactiveCaption != nullptr);
    ViewTypeObject = QString::fromLatin1(view.classId);
    ContextMenu = m_module->PopupMenu();
    OnInitOCX = [this](IAdminViewControl& control) { StartView(control); };
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddRecord(); });
}

// Defined here because the header only declares TZVInventoryCommand, and unique_ptr needs the
// complete type to destroy it.
TZVInventoryViewItem::~TZVInventoryViewItem() = default;

void TZVInventoryViewItem::Populate()
{
    // The child gets the same view with the flag false, so for brand it is started with ("BRAND",
    // false). Being inactive itself, it adds no further child and the nesting stops at one level.
    if (!m_inactive && m_view.inactiveCaption != nullptr)
        ScopeItems().Add<TZVInventoryViewItem>(m_view, ViewArguments(m_view, false), true);
}

void TZVInventoryViewItem::StartView(IAdminViewControl& control)
{
    try {
        // The pointer form of the cast gives null for a control without the needed interface,
        // which becomes an error naming the node.
        auto* view = dynamic_cast<IZVInventoryView*>(&control);
        if (view == nullptr)
            throw Exception(QStringLiteral("The view is not the one of %1").arg(Text()));
        // Kept for AddRecord; the node does not own the control.
        m_control = view;
        view->SetAxBorderStyle(0);
        view->InitForm(GetSessionTicket(), GetServerName(), m_arguments);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // Thrown on after being shown, so that the code creating the control also learns that the
        // start failed.
        throw;
    }
}

void TZVInventoryViewItem::AddRecord()
{
    try {
        // The menu belongs to the node and can be used before its view was ever started, hence the
        // check.
        if (m_control == nullptr)
            throw Exception(QStringLiteral("The view of %1 is not open").arg(Text()));
        // A false result is turned into an exception so that it is shown in the same way as one
        // thrown by the control. Nothing leaves this method, as it runs from a Qt signal, where
        // exceptions must not escape.
        if (!m_control->Invoke(QString::fromLatin1(m_view.method)))
            throw Exception(QStringLiteral("%1 failed").arg(QString::fromLatin1(m_view.method)));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVInventoryControlRootItem::TZVInventoryControlRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(QCoreApplication::translate("TZVInventoryControlRootItem", "Inventory application"));
    SetHasChildren(true);
}

void TZVInventoryControlRootItem::Populate()
{
    // Two loops are needed because the footer root, which is not a view, stands between the item
    // and supplier registers; the order of the calls is the order of adding. The true passed for
    // the flag is dropped by ViewArguments for a view that does not take it.
    for (const TInventoryView* view : {&kBrandView, &kDepartmentView, &kGenericView, &kItemView})
        ScopeItems().Add<TZVInventoryViewItem>(*view, ViewArguments(*view, true));
    ScopeItems().Add<TZVInventoryFooterRootItem>();
    for (const TInventoryView* view : {&kSupplierView, &kUOMView})
        ScopeItems().Add<TZVInventoryViewItem>(*view, ViewArguments(*view, true));
    ScopeItems().Add<TZVInventoryUnitsRootItem>();
}

} // namespace qor
