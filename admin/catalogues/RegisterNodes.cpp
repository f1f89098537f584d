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
    ScopeItems().Add<TZVATCCodeRootItem>();
    ScopeItems().Add<TZVZipCodeRootItem>();
    ScopeItems().Add<TZVMeasureListItem>();
    ScopeItems().Add<TZVHealthIssuesListItem>();
    ScopeItems().Add<TZVDiaRegisterItem>();
    ScopeItems().Add<TZVSymbolListItem>();
    ScopeItems().Add<TZVDocTypeRootItem>();
    ScopeItems().Add<TZVDocFormRootItem>();
    ScopeItems().Add<TZVReportDefRootItem>();
    ScopeItems().Add<TZVExternalPrintoutRootItem>();
    ScopeItems().Add<TZVDrugDosageRootItem>();
    ScopeItems().Add<TZVPrescFormRootItem>();
    ScopeItems().Add<TZVPrescRegRootItem>();
    ScopeItems().Add<TVaccineRootItem>();
    ScopeItems().Add<TZVDrawRootItem>();
    ScopeItems().Add<TZVStatusCheckRootItem>();
    ScopeItems().Add<TZVRadiologyListItem>();
    ScopeItems().Add<TZVLabCatalogRootItem>();
    ScopeItems().Add<TZVTmCodeRootItem>();
    ScopeItems().Add<TZVAidProvRegRootItem>();
    ScopeItems().Add<TZVTimeSerieRootItem>();
}

TZVTerminologyRootItem::TZVTerminologyRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Terminology"));
    BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

void TZVTerminologyRootItem::Populate()
{
    if (ScopeItems().Count() == 0)
        BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

} // namespace qor
