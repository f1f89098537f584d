/*
 * Builds the context menus of the economy tree, carries out their commands and fills the tree's
 * top two levels. TZVEcRootItem owns the one TZVEconomyModule, and TEcModuleItem borrows its menu
 * from there by walking up its parents. A click passes its action to a static handler, which takes
 * the node from the menu's tag, casts it to the type the command needs and returns quietly when
 * the cast fails. The root reads the applications through the facade and adds one TEcModuleItem
 * per row, which in turn adds the catalogue branches. NearestEcModule and EcModuleAbove lead from
 * a node below back to its application.
 */
#include "EconomyNodes.h"

#include "ActionImage.h"
#include "CashRegisterNodes.h"
#include "CodeSystemNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcReportNodes.h"
#include "EcUpdateExport.h"
#include "EcUpdateImport.h"
#include "EditEcModule.h"
#include "ArticleNodes.h"
#include "ItemTypeNodes.h"
#include "NodeExchange.h"
#include "MainItemImport.h"
#include "PaymentTypeNodes.h"
#include "ProfileNodes.h"
#include "RegExport.h"
#include "SnapinItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <functional>
#include <stdexcept>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// A free function has no tr() of its own, so the module's class name is given as the translation
// context; the node captions below are looked up in that context too.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// Makes a menu with one action that leads to miNewClick. The caller owns the menu and the menu
// owns the action; owner is the context of the connection, which ends when owner is destroyed. A
// negative image, the default, leaves the action without an icon.
std::unique_ptr<QMenu> NewMenu(const QString& name, QAction*& item, const QString& itemName, QObject* owner,
                               const char* caption = "New", int image = -1)
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(name);
    item = menu->addAction(Translated(caption));
    item->setObjectName(itemName);
    item->setToolTip(Translated(caption));
    if (image >= 0)
        SetActionImageIndex(*item, image);
    // The capture copies the pointer that item refers to at this moment, so a later click does not
    // read the caller's variable again.
    QObject::connect(item, &QAction::triggered, owner, [item] { TZVEconomyModule::miNewClick(item); });
    return menu;
}

} // namespace

// The QObject base is complete before the members are initialised, so this can already serve as
// the connection context inside NewMenu. PMEcModule starts empty because an application node has
// no New command; its actions are added in the body.
TZVEconomyModule::TZVEconomyModule()
    : PMEconomy(NewMenu(QStringLiteral("PMEconomy"), miNew, QStringLiteral("miNew"), this, "New", kImageEcNew)),
      PMEcGeneral(NewMenu(QStringLiteral("PMEcGeneral"), NewGeneral, QStringLiteral("NewGeneral"), this)),
      PMNewEcUnit(NewMenu(QStringLiteral("PMNewEcUnit"), NewEcUnit, QStringLiteral("NewEcUnit"), this)),
      PMNewItemType(NewMenu(QStringLiteral("PMNewItemType"), newitemtype, QStringLiteral("newitemtype"), this, "New item type")),
      PMNewItem(NewMenu(QStringLiteral("PMNewItem"), newitem, QStringLiteral("newitem"), this, "New item")),
      PMNewMainItem(NewMenu(QStringLiteral("PMNewMainItem"), MenuItem1, QStringLiteral("MenuItem1"), this, "New main item")),
      PMArticle(NewMenu(QStringLiteral("PMArticle"), newarticle, QStringLiteral("newarticle"), this, "New article")),
      PMEcModule(std::make_unique<QMenu>())
{
    miImport = PMEconomy->addAction(Translated("Import"));
    miImport->setObjectName(QStringLiteral("miImport"));
    connect(miImport, &QAction::triggered, this, [this] { miImportClick(miImport); });
    PMEcModule->setObjectName(QStringLiteral("PMEcModule"));
    miExport = PMEcModule->addAction(Translated("Export complete application"));
    miExport->setObjectName(QStringLiteral("miExport"));
    connect(miExport, &QAction::triggered, this, [this] { miExportClick(miExport); });

    miImpOverview = PMNewMainItem->addAction(Translated("Import / Overview"));
    miImpOverview->setObjectName(QStringLiteral("miImpOverview"));
    connect(miImpOverview, &QAction::triggered, this, [this] { miImpOverviewClick(miImpOverview); });
    UpdateOneItemArticles = PMArticle->addAction(Translated("Update name of articles with one item"));
    UpdateOneItemArticles->setObjectName(QStringLiteral("UpdateOneItemArticles"));
    connect(UpdateOneItemArticles, &QAction::triggered, this, [this] { miUpdateOneItemArticlesClick(UpdateOneItemArticles); });
    // The handlers are static functions of one signature, so a plain function pointer is enough.
    // Both captures are by value because item and handler are parameters that are gone when a
    // click arrives.
    const auto addUpdateCommand = [this](QAction*& item, const char* name, const char* caption, void (*handler)(const QAction*)) {
        item = PMEcModule->addAction(Translated(caption));
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, [item, handler] { handler(item); });
    };
    addUpdateCommand(miExportUpdate, "miExportUpdate", "Export update", miExportUpdateClick);
    addUpdateCommand(miEditExistingUpdate, "miEditExistingUpdate", "Edit existing update", miEditExistingUpdateClick);
    addUpdateCommand(miImportUpdate, "miImportUpdate", "Import update", miImportUpdateClick);
}

TZVEconomyModule::~TZVEconomyModule() = default;

// NewItem is virtual, so this one handler serves the New action of seven menus, and the cast to
// TEcScopeItem decides which nodes take part. The failure is caught here because Qt does not
// support exceptions that leave a slot.
void TZVEconomyModule::miNewClick(const QAction* sender)
{
    auto* node = dynamic_cast<TEcScopeItem*>(MenuTagOf(sender).node);
    if (!node)
        return;
    try {
        node->NewItem();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVEconomyModule::miImpOverviewClick(const QAction* sender)
{
    auto* node = dynamic_cast<TZVScopeItem*>(MenuTagOf(sender).node);
    if (!node)
        return;
    try {
        ShowEcMainItemOverview(*node);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVEconomyModule::miUpdateOneItemArticlesClick(const QAction* sender)
{
    auto* node = dynamic_cast<TZVScopeItem*>(MenuTagOf(sender).node);
    if (!node)
        return;
    try {
        // The articles node is a direct child of its application, hence one level up. On a node at
        // another depth EcModuleAbove throws, and the catch below shows that as a failure.
        UpdateOneItemArticleNames(EcModuleAbove(*node, 1).EcModuleID(), node->GetServerName(), node->GetSessionTicket());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVEconomyModule::miImportClick(const QAction* sender)
{
    if (auto* node = dynamic_cast<TZVScopeItem*>(MenuTagOf(sender).node))
        ImportIntoNode(*node);
}

void TZVEconomyModule::miExportClick(const QAction* sender)
{
    auto* node = dynamic_cast<TEcModuleItem*>(MenuTagOf(sender).node);
    if (!node)
        return;
    // The id is copied out first so that the export callback captures a number and not the node.
    const int ecModuleId = node->EcModuleID();
    ExportFromNode(*node, [ecModuleId](TFormRegExport& form) { form.ExportEcModule(ecModuleId); });
}

namespace {

// The command on the application node of the menu's tag; a failure is shown.
void OnEcModule(const QAction* sender, const std::function<void(const TEcModuleItem&)>& command)
{
    // The cast, the quiet return and the failure message are the same for the three update
    // commands, so the handlers below supply just the call to make on the application.
    const auto* node = dynamic_cast<const TEcModuleItem*>(MenuTagOf(sender).node);
    if (!node)
        return;
    try {
        command(*node);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace

void TZVEconomyModule::miExportUpdateClick(const QAction* sender)
{
    // The flag is what separates the two wizard commands: true starts a new update, false opens an
    // existing one.
    OnEcModule(sender, [](const TEcModuleItem& node) { ExportEcUpdate(node, true); });
}

void TZVEconomyModule::miEditExistingUpdateClick(const QAction* sender)
{
    OnEcModule(sender, [](const TEcModuleItem& node) { ExportEcUpdate(node, false); });
}

void TZVEconomyModule::miImportUpdateClick(const QAction* sender)
{
    OnEcModule(sender, [](const TEcModuleItem& node) { ImportEcUpdate(node); });
}

// The module is created in the initialiser list because the body already takes a menu from it.
// ContextMenu is a borrowed pointer; ownership stays with m_module.
TZVEcRootItem::TZVEcRootItem(TScopeItems& collection) : TEcScopeItem(collection), m_module(std::make_unique<TZVEconomyModule>())
{
    SetHasChildren(true);
    SetText(Translated("Economy applications"));
    ContextMenu = m_module->PMEconomy.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

// Members are destroyed before the base class destructor runs, so m_module and its menus would be
// gone while child nodes still pointed at them. Deleting the children in the body keeps the order
// right.
TZVEcRootItem::~TZVEcRootItem()
{
    // The nodes below use the menus until they go.
    DeleteChildren();
}

void TZVEcRootItem::Populate()
{
    // The stored settings travel as text with the row, and the node's constructor parses them, so
    // an application node needs no further call for them. An empty result simply leaves the root
    // without children.
    const FacadeDataSet modules = CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::GetEcModules);
    for (modules->First(); !modules->Eof(); modules->Next())
        ScopeItems().Add<TEcModuleItem>(modules->FieldByName(kEcModuleID).AsInteger(), modules->FieldByName(kName).AsString(),
                                        modules->FieldByName(kMainEcItemTypeID).AsInteger(),
                                        modules->FieldByName(kSettings).AsString());
}

void TZVEcRootItem::NewItem()
{
    // The id is 0 because no application exists yet. The dialog's result is not examined, so the
    // list is read again after a cancel as well.
    int ecModuleId = 0;
    EditEcModule(ecModuleId, GetSessionTicket(), GetServerName(), true);
    Refresh();
}

TZVEconomyModule& EconomyModuleOf(const TScopeItem& node)
{
    // The walk begins at the node itself, so the root finds its own module. A node's constructor
    // may call this as long as its base class has already linked it to its parent, as
    // TEcModuleItem does.
    for (const TScopeItem* above = &node; above; above = above->Parent()) {
        if (const auto* root = dynamic_cast<const TZVEcRootItem*>(above))
            return root->Module();
    }
    throw std::logic_error("an economy node outside the economy tree");
}

TEcModuleItem::TEcModuleItem(TScopeItems& collection, int ecModuleId, const QString& name, int mainEcItemTypeId,
                             const QString& storedSettings)
    : TZVScopeItem(collection), m_ecModuleId(ecModuleId), m_mainEcItemTypeId(mainEcItemTypeId),
      m_settings(EcModuleSettingsOf(storedSettings))
{
    SetHasChildren(true);
    SetText(name);
    OnScopeProperties = [this] { EditProperties(); };
    ContextMenu = EconomyModuleOf(*this).PMEcModule.get();
    Columns = {{Translated("Name"), 250}};
    // The defaults are applied before the application type is read, so that m_applicationType
    // reflects the completed settings. It is a copy, and Populate decides on the contract branch
    // by it.
    DefaultEcModuleSettings(*m_settings);
    m_applicationType = m_settings->ApplicationType();
    Update();
}

// The children of the application in their order; agreements only for a SWEPRIVATE application.
void TEcModuleItem::Populate()
{
    ScopeItems().Add<TEcUnitRootItem>();
    ScopeItems().Add<TEcCashRegisterRootItem>();
    ScopeItems().Add<TEcCodeSysRootItem>();
    ScopeItems().Add<TEcPatCodeSysRootItem>();
    ScopeItems().Add<TEcItemTypeRootItem>();
    ScopeItems().Add<TEcArticleRootItem>();
    ScopeItems().Add<TEcStructArticleRootItem>();
    ScopeItems().Add<TEcCategoryRootItem>();
    ScopeItems().Add<TEcPaymentTypeRootItem>();
    ScopeItems().Add<TEcReportRootItem>();
    ScopeItems().Add<TEcFileExportRootItem>();
    if (m_applicationType == QLatin1String(kSwePrivateApplication))
        ScopeItems().Add<TEcContractRootItem>();
    ScopeItems().Add<TEcModuleProfileRootItem>();
    // Price levels and fee calculations share one node class; the kind passed in tells the two
    // branches apart.
    ScopeItems().Add<TEcRecordListRootItem>(EcPriceLevelsKind());
    ScopeItems().Add<TEcRecordListRootItem>(EcFeeCalculatesKind());
    ScopeItems().Add<TEcSummationTypeRootItem>();
}

void TEcModuleItem::EditProperties()
{
    // EditEcModule takes the id by reference, so it gets a local copy and m_ecModuleId stays as it
    // was. A cancelled dialog returns before anything is read again.
    int ecModuleId = m_ecModuleId;
    if (!EditEcModule(ecModuleId, GetSessionTicket(), GetServerName(), false))
        return;
    Update();
    if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
        root->Refresh();
}

const TEcModuleItem& NearestEcModule(const TScopeItem& node)
{
    // The search starts at the parent, so an application node is not its own result, unlike the
    // walk in EconomyModuleOf. Use this when the depth below the application varies.
    for (const TScopeItem* above = node.Parent(); above; above = above->Parent()) {
        if (const auto* module = dynamic_cast<const TEcModuleItem*>(above))
            return *module;
    }
    throw std::logic_error("no economy application above the node");
}

const TEcModuleItem& EcModuleAbove(const TScopeItem& node, int levels)
{
    // The application must stand at exactly the given level: 0 tests the node itself, 1 its
    // parent, 2 the parent above that. Running past the top leaves above null, the cast then
    // yields null too, and the call ends in the same exception as a node of another type.
    const TScopeItem* above = &node;
    for (int level = 0; level < levels && above; ++level)
        above = above->Parent();
    auto* module = dynamic_cast<const TEcModuleItem*>(above);
    if (!module)
        throw std::logic_error("no economy application above the node");
    return *module;
}

} // namespace qor
