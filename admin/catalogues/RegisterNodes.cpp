/*
 * Builds two folder nodes of the server, one for the registers and one for terminology, each with
 * an import into itself. The registers node adds its children in Populate, depending on the
 * modules present. The terminology node fills itself during construction, and its Populate only
 * steps in when the folders are gone.
 */
#include "RegisterNodes.h"

#include "AdminImages.h"
#include "DiaRegisterNodes.h"
#include "MeasureRegisterNodes.h"
#include "NodeExchange.h"
#include "RegisterViewNodes.h"
#include "DocTypeNodes.h"
#include "DrugDosageNodes.h"
#include "HealthIssueNodes.h"
#include "PrintoutNodes.h"
#include "PrescNodes.h"
#include "LabCatalogNodes.h"
#include "RadiologyNodes.h"
#include "AidProvNodes.h"
#include "VaccineNodes.h"
#include "StatusCheckNodes.h"
#include "TimeSerieNodes.h"
#include "TermModule.h"
#include "TmCodeNodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVRegisterModule", text);
}

// Announces children before any exist, as the registers node gets its own only in Populate.
void ShowAsFolder(TZVScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
    node.SetHasChildren(true);
}

} // namespace

TZVRegisterRootItem::TZVRegisterRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Registers"));
    m_menu = std::make_unique<QMenu>();
    QAction* import = m_menu->addAction(Translated("Import register"));
    import->setObjectName(QStringLiteral("miImportRegister"));
    QObject::connect(import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

TZVRegisterRootItem::~TZVRegisterRootItem() = default;

// The catalogue nodes in their order, each for the modules it needs, once they exist.
void TZVRegisterRootItem::Populate()
{
    using enum TModuleID;
    TScopeItems& children = ScopeItems();
    // The ATC and zip code nodes depend on no module, and neither do the printout definitions and
    // external printouts further down.
    children.Add<TZVATCCodeRootItem>();
    children.Add<TZVZipCodeRootItem>();
    if (HasModule({miMeasure}))
        children.Add<TZVMeasureListItem>();
    if (HasModule({miHealthIssue}))
        children.Add<TZVHealthIssuesListItem>();
    if (HasModule({miDiagnose}))
        children.Add<TZVDiaRegisterItem>();
    if (HasModule({miSymbol}))
        children.Add<TZVSymbolListItem>();
    if (HasModule({miDocument})) {
        children.Add<TZVDocTypeRootItem>();
        children.Add<TZVDocFormRootItem>();
    }
    if (HasModule({miPlanner}))
        children.Add<TZVTmCodeRootItem>();
    children.Add<TZVReportDefRootItem>();
    children.Add<TZVExternalPrintoutRootItem>();
    if (HasModule({miLab}))
        children.Add<TZVLabCatalogRootItem>();
    if (HasModule({miPresc, miPrescription}))
        children.Add<TZVDrugDosageRootItem>();
    // Asked apart from the dosages above, whose condition also names miPrescription; these are two
    // different modules.
    if (HasModule({miPresc})) {
        children.Add<TZVPrescFormRootItem>();
        children.Add<TZVPrescRegRootItem>();
    }
    if (HasModule({miVaccination}))
        children.Add<TVaccineRootItem>();
    if (HasModule({miDraw}))
        children.Add<TZVDrawRootItem>();
    if (HasModule({miStatus}))
        children.Add<TZVStatusCheckRootItem>();
    if (HasModule({miTimeSerie}))
        children.Add<TZVTimeSerieRootItem>();
    // The second question for miDocument keeps the radiology node at its place near the end;
    // merged with the first one it would move up beside the document types.
    if (HasModule({miDocument}))
        children.Add<TZVRadiologyListItem>();
    // Tied to miPrescription alone; miPresc does not bring this node.
    if (HasModule({miPrescription}))
        children.Add<TZVAidProvRegRootItem>();
}

TZVTerminologyRootItem::TZVTerminologyRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Terminology"));
    m_menu = std::make_unique<QMenu>();
    QAction* import = m_menu->addAction(Translated("Import terminology"));
    import->setObjectName(QStringLiteral("miImportTerm"));
    QObject::connect(import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
    // Runs in the constructor, so the server name and session ticket must already be reachable
    // through the collection the node is created in.
    BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

TZVTerminologyRootItem::~TZVTerminologyRootItem() = default;

void TZVTerminologyRootItem::Populate()
{
    // Keeps the folders from being doubled: with five built by the constructor, the first Populate
    // leaves five and not ten. After a refresh the count is 0 and they are built anew. A server
    // without term usages leaves it at 0, so there each Populate asks again.
    if (ScopeItems().Count() == 0)
        BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

} // namespace qor
