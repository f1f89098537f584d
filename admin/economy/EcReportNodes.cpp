/*
 * Builds the tree branches for reports and file exports, whose Populate methods add child nodes or
 * turn server rows into result rows. Each result row carries its record's id, which the handlers
 * set in the constructors pass to the edit dialog or the delete, followed by a refresh. Active and
 * inactive file exports share one class: the virtual Lists decides which rows a node shows and
 * whether it gets the "Inactive" child.
 */
#include "EcReportNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcFileExportFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EditEcFileExport.h"

#include <QCoreApplication>

namespace qor {

using namespace EcFileExportFacade::Fields;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

} // namespace

TEcReportRootItem::TEcReportRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetHasChildren(true);
    SetText(Translated("Reports"));
    Columns = {{Translated("Name"), 250}};
    Update();
}

void TEcReportRootItem::Populate()
{
    ScopeItems().Add<TEcReportListItem>(TEcReportPage::Reports);
    ScopeItems().Add<TEcReportListItem>(TEcReportPage::Lists);
}

TEcReportListItem::TEcReportListItem(TScopeItems& collection, TEcReportPage page) : TEcScopeItem(collection), m_page(page)
{
    SetText(page == TEcReportPage::Lists ? Translated("Lists") : Translated("Reports"));
    // The menu belongs to the economy module; the node only borrows the pointer.
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    // The cast holds because Populate adds only TEcResultItem rows. The same goes for the file
    // export handlers.
    OnResultProperties = [this](TResultItem& row) {
        if (EditReport(static_cast<TEcResultItem&>(row).ItemID()))
            Refresh();
    };
    Update();
}

void TEcReportListItem::Populate()
{
    // The module is two levels up because the "Reports" root lies between it and this node.
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), EcFileExportFacade::GetEcReports,
                                         EcModuleAbove(*this, 2).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The request names no page, so both nodes ask for the same definitions and each keeps
        // those of its own type. The comparison is by number, so the values of TEcReportPage must
        // match the stored types.
        if (rows->FieldByName(kType).AsInteger() == int(m_page))
            ResultItems()
                .Add<TEcResultItem>(rows->FieldByName(kEcReportID).AsInteger(), kImageEcRow)
                .SetText(rows->FieldByName(kName).AsString());
    }
}

void TEcReportListItem::NewItem()
{
    // Id 0 stands for no definition. Unlike the row handler, this refreshes whatever the dialog
    // returns.
    EditReport(0);
    Refresh();
}

bool TEcReportListItem::EditReport(int ecReportId) const
{
    const TEcModuleItem& module = EcModuleAbove(*this, 2);
    return EditEcReport(ecReportId, GetServerName(), GetSessionTicket(), module.EcModuleID(), QString(), m_page,
                        module.Settings());
}

// The delegated constructor sets up what both lists share. The menu and the children are added
// only here, so "Inactive" gets neither.
TEcFileExportRootItem::TEcFileExportRootItem(TScopeItems& collection)
    : TEcFileExportRootItem(collection, Translated("File exports"))
{
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    SetHasChildren(true);
    Update();
}

TEcFileExportRootItem::TEcFileExportRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Name"), 250}, {Translated("Plugin DLL"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        int id = static_cast<TEcResultItem&>(row).ItemID();
        // The first sub-item is the second column, the plug-in name Populate put there; value(0)
        // gives an empty text if there is none.
        const QString pluginName = row.SubItems().value(0);
        // Refreshing the parent rather than this node matters when the active flag was changed:
        // the export then moves between this list and the other one.
        const bool saved = EditEcFileExport(id, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID(),
                                            pluginName);
        // The list above is built again: the application's branches below "File exports", or "File
        // exports" below "Inactive".
        if (auto* above = dynamic_cast<TZVScopeItem*>(Parent()); saved && above)
            above->Refresh();
    };
    // Only this list is read again; an export that was inactivated drops out because Lists no
    // longer accepts it.
    OnResultDelete = [this](TResultItem& row) {
        DeleteOrInactivateRow(*this, row.Text(), EcFileExportFacade::GetEcFileExport, EcFileExportFacade::SaveEcFileExport,
                              static_cast<TEcResultItem&>(row).ItemID());
    };
    Update();
}

void TEcFileExportRootItem::Populate()
{
    // Lists(true) holds only for the active list. Without this test "Inactive" would contain
    // another "Inactive", and so on.
    if (Lists(true))
        ScopeItems().Add<TInactiveEcFileExportRootItem>();
    // The nearest module is searched instead of counting levels, since "Inactive" sits one level
    // deeper than "File exports". Both lists make the same request and filter its rows below.
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), EcFileExportFacade::GetEcFileExports,
                                         NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (!Lists(rows->FieldByName(kActive).AsBoolean()))
            continue;
        TResultItem& row = ResultItems().Add<TEcResultItem>(rows->FieldByName(kEcFileExportID).AsInteger(), kImageEcRow);
        row.SetText(rows->FieldByName(kDescription).AsString());
        row.SetSubItems({rows->FieldByName(kPluginReportName).AsString()});
    }
}

void TEcFileExportRootItem::NewItem()
{
    int id = 0;
    if (EditEcFileExport(id, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID(), QString()))
        Refresh();
}

// The protected base constructor also installs the edit and delete handlers, so inactive exports
// can be opened and deleted like active ones.
TInactiveEcFileExportRootItem::TInactiveEcFileExportRootItem(TScopeItems& collection)
    : TEcFileExportRootItem(collection, Translated("Inactive"))
{
}

} // namespace qor
