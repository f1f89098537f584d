/*
 * Describes three catalogue nodes, for printout definitions, forms and external printouts, mainly
 * as data. A TCatalogueKind gives the facade, the read operation and the fields to show, and a
 * TPrintoutExportKind gives the picker texts and the export method. TZVPrintoutRootItem combines
 * the two, adds Export and Import to the menu and clears the handlers for editing and deleting.
 * The external printouts node then sets a delete handler of its own.
 */
#include "PrintoutNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExternalPrintoutFacade.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVReportModule", text);
}

QList<TResultColumn> DefinitionColumns()
{
    return {{Translated("Name"), 250}, {Translated("Modified"), 150}, {Translated("Active"), 70}};
}

// The co-class is a template argument and not a parameter, so each instance is a plain function of
// the server name and can be assigned to createFacade as it stands.
template <const TAdminCoClass& CoClass>
TRemoteFacade Create(const QString& serverName)
{
    return TRemoteFacade(CoClass, serverName);
}

// The three columns are matched by captionField and the two columnFields, in that order, so a
// change to the columns has to be made in both places. The last parameter of readRows goes unnamed
// because GetReportDefs takes no id.
const TCatalogueKind kReportDefs{
    .columns = DefinitionColumns(),
    .rowImage = kImageActiveRegister,
    .keyField = QStringLiteral("ReportDefID"),
    .captionField = QStringLiteral("Name"),
    .columnFields = {QStringLiteral("Modified"), QStringLiteral("Active")},
    .readRows = [](const TRemoteFacade& facade, const QString& ticket,
                   int) { return facade.Call(ticket, AdminReportFacade::GetReportDefs); },
    .createFacade = Create<kAdminReportClass>,
};

// Uses the same co-class as the report definitions but its own read operation. The "Name" column
// is fed from FormName here.
const TCatalogueKind kDocForms{
    .columns = DefinitionColumns(),
    .rowImage = kImageActiveRegister,
    .keyField = QStringLiteral("DocFormID"),
    .captionField = QStringLiteral("FormName"),
    .columnFields = {QStringLiteral("Modified"), QStringLiteral("Active")},
    .readRows = [](const TRemoteFacade& facade, const QString& ticket,
                   int) { return facade.Call(ticket, AdminReportFacade::GetDocForms); },
    .createFacade = Create<kAdminReportClass>,
};

// Has its own column set and co-class. The field behind the "Version" column is called Ver.
const TCatalogueKind kExternalPrintouts{
    .columns = {{Translated("Name"), 150}, {Translated("Description"), 250}, {Translated("Version"), 100}},
    .rowImage = kImageActiveRegister,
    .keyField = QStringLiteral("ExternalPrintoutID"),
    .captionField = QStringLiteral("Name"),
    .columnFields = {QStringLiteral("Description"), QStringLiteral("Ver")},
    .readRows = [](const TRemoteFacade& facade, const QString& ticket,
                   int) { return facade.Call(ticket, ExternalPrintoutFacade::GetExternalPrintouts); },
    .createFacade = Create<kExternalPrintoutClass>,
};

// The last entry is a pointer to a member function of TFormRegExport. It lets ExportChosen serve
// the three kinds without a branch on the kind.
const TPrintoutExportKind kReportDefExport{Translated("Select report definition"), Translated("Printout definitions"),
                                           &TFormRegExport::ExportReportDefs};
const TPrintoutExportKind kDocFormExport{Translated("Select form(s)"), Translated("Forms"), &TFormRegExport::ExportDocForms};
const TPrintoutExportKind kExternalPrintoutExport{Translated("Select external printout definition"),
                                                  Translated("External printout definitions"),
                                                  &TFormRegExport::ExportExternalPrintouts};

} // namespace

TZVPrintoutRootItem::TZVPrintoutRootItem(TScopeItems& collection, const QString& caption, const TCatalogueKind& kind,
                                         const TPrintoutExportKind& exportKind)
    : TZVCatalogueRootItem(collection, kind), m_exportKind(exportKind)
{
    SetText(caption);
    SetImageIndex(kImageActiveRegister);
    SetOpenImageIndex(kImageActiveRegister);
    m_menu = std::make_unique<QMenu>();
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "miImport");
    // The connections use the menu as context, so they end with it, and the node that the lambdas
    // capture owns the menu.
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { ExportChosen(); }); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
    // None is edited or deleted unless a node says so.
    OnResultProperties = nullptr;
    OnResultDelete = nullptr;
}

TZVPrintoutRootItem::~TZVPrintoutRootItem() = default;

void TZVPrintoutRootItem::ExportChosen()
{
    // Hands over texts and method from the export kind, so a derived node only has to pass the
    // right kind to the constructor.
    ExportChosenRows(*this, m_exportKind.pickerCaption, m_exportKind.pickerLabel, m_exportKind.exportIds);
}

TZVReportDefRootItem::TZVReportDefRootItem(TScopeItems& collection)
    : TZVPrintoutRootItem(collection, Translated("Printout definitions"), kReportDefs, kReportDefExport)
{
}

TZVDocFormRootItem::TZVDocFormRootItem(TScopeItems& collection)
    : TZVPrintoutRootItem(collection, Translated("Forms"), kDocForms, kDocFormExport)
{
}

TZVExternalPrintoutRootItem::TZVExternalPrintoutRootItem(TScopeItems& collection)
    : TZVPrintoutRootItem(collection, Translated("External Printouts"), kExternalPrintouts, kExternalPrintoutExport)
{
    // The base constructor clears this handler and has finished by now, so the assignment lasts.
    // Properties stay off for this node.
    OnResultDelete = [this](TResultItem& row) { RemovePrintout(row); };
}

void TZVExternalPrintoutRootItem::RemovePrintout(TResultItem& row)
{
    auto* printout = dynamic_cast<TZVCatalogueItem*>(&row);
    if (!printout || ShowMessageDlg(Translated("Do you want to remove external printout: %1?").arg(row.Text()),
                                    MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Set as the last step inside the lambda, so it stays false if the read, the delete or the
    // update throws. Once RunShowingFailure has returned, the flag is what tells success from
    // failure.
    bool removed = false;
    RunShowingFailure([&] {
        const TRemoteFacade facade = CoExternalPrintout::CreateRemote(GetServerName());
        FacadeDataSet record = facade.Call(GetSessionTicket(), ExternalPrintoutFacade::GetExternalPrintout, printout->ID());
        record->First();
        // Deletes the row in the local data set only; the server learns of it through the delta
        // sent next.
        record->Delete();
        facade.Call(GetSessionTicket(), ExternalPrintoutFacade::UpdateExternalPrintouts, FacadeDelta(*record));
        removed = true;
    });
    // After a failure the row stays, as the printout may still be stored.
    if (removed)
        ResultItems().Remove(row);
}

} // namespace qor
