/*
 * Lists the server's code number types as rows of one console node and lets the user edit, import
 * and export them. Populate fetches the types and makes one row for each, and the type's name kept
 * in the row is the key for both Edit and the export. Edit fetches the type again, puts its values
 * through a dialog, sends the changes back and refreshes the node. The constructor connects the
 * row and menu events to these steps.
 */
#include "CodeNumberTypeNodes.h"

#include "AdminCodeNumbertypeFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRoutines.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditCodeNumberType.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSpinBox>

namespace qor {

namespace {

// Free functions have no class context for translation, so the node's class name is given here and
// its texts stay under one context.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TCodeNumberTypeRootItem", text);
}

QString YesNo(bool value)
{
    return value ? Translated("Yes") : Translated("No");
}

} // namespace

TCodeNumberTypeRootItem::TCodeNumberTypeRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_nodeMenu(std::make_unique<QMenu>()), m_rowMenu(std::make_unique<QMenu>())
{
    SetText(Translated("Codenumber types"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    // The first column shows the row's text and the other three its sub items, so their order must
    // match the one in Populate.
    Columns = {
        {Translated("Sort order"), 100}, {Translated("Name"), 250}, {Translated("Active"), 70}, {Translated("Search only"), 70}};
    // The cast to a reference throws std::bad_cast for a row of another class instead of going on
    // with a wrong one.
    OnResultProperties = [this](TResultItem& row) { Edit(dynamic_cast<TCodeNumberTypeItem&>(row)); };

    QAction* import = m_nodeMenu->addAction(Translated("Import"));
    import->setObjectName(QStringLiteral("ActionImport"));
    // The menu is the connection's context object and is owned by this node, so the connection
    // ends with the menu and the captured pointer is not used after the node is gone.
    QObject::connect(import, &QAction::triggered, m_nodeMenu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_nodeMenu.get();

    QAction* exportType = m_rowMenu->addAction(Translated("Export"));
    exportType->setObjectName(QStringLiteral("ActionExport"));
    QObject::connect(exportType, &QAction::triggered, m_rowMenu.get(), [this, exportType] {
        const TMenuTag tag = MenuTagOf(exportType);
        // The export form takes a single name, so nothing happens with no row or with several
        // selected.
        if (tag.rows.size() != 1)
            return;
        // The name is copied into the function, so the export does not depend on the row still
        // existing when the form runs it.
        if (const auto* row = dynamic_cast<const TCodeNumberTypeItem*>(tag.rows.first()))
            ExportFromNode(*this, [name = row->Name()](TFormRegExport& form) { form.ExportCodeNumberType(name); });
    });
    ResultItemsContextMenu = m_rowMenu.get();
}

// Defined here because the header only declares QMenu, and unique_ptr needs the complete type to
// delete it.
TCodeNumberTypeRootItem::~TCodeNumberTypeRootItem() = default;

void TCodeNumberTypeRootItem::Populate()
{
    const FacadeDataSet types = CoAdminCodeNumbertype::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::GetCodeNumberTypes);
    for (types->First(); !types->Eof(); types->Next()) {
        const QString name = types->FieldByName(QString(kCodeNumberTypeNameField)).AsString();
        auto& row = ResultItems().Add<TCodeNumberTypeItem>(name);
        row.SetText(SortOrderText(types->FieldByName(QString(kCodeNumberTypeSortOrderField)).AsInteger()));
        row.SetSubItems({name, YesNo(types->FieldByName(QString(kCodeNumberTypeActiveField)).AsBoolean()),
                         YesNo(types->FieldByName(QString(kCodeNumberTypeSearchOnlyField)).AsBoolean())});
    }
}

// Failures go on to the console, which shows them.
void TCodeNumberTypeRootItem::Edit(const TCodeNumberTypeItem& row)
{
    // The type is read from the server by name rather than from the row, so the dialog starts with
    // the values stored now and not with those of the last refresh.
    const FacadeDataSet type = CoAdminCodeNumbertype::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::GetCodeNumberType, row.Name());
    // These references point into the data set held by type, and they serve both to fill the
    // dialog and to take its values back.
    Field& sortOrder = type->FieldByName(QString(kCodeNumberTypeSortOrderField));
    Field& active = type->FieldByName(QString(kCodeNumberTypeActiveField));
    Field& searchOnly = type->FieldByName(QString(kCodeNumberTypeSearchOnlyField));
    TFormEditCodeNumberType dialog(Snapin().MainWindow());
    dialog.cxSpinEditSortOrder->setValue(sortOrder.AsInteger());
    dialog.cbActive->setChecked(active.AsBoolean());
    dialog.cbSearhOnly->setChecked(searchOnly.AsBoolean());
    // Cancelling leaves before the data set is put into edit mode, so nothing is changed or sent.
    if (dialog.exec() != QDialog::Accepted)
        return;
    type->Edit();
    sortOrder.SetAsInteger(dialog.cxSpinEditSortOrder->value());
    active.SetAsBoolean(dialog.cbActive->isChecked());
    searchOnly.SetAsBoolean(dialog.cbSearhOnly->isChecked());
    // The changes are posted before FacadeDelta reads them from the data set.
    type->Post();
    CoAdminCodeNumbertype::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*type));
    // Reached only if the save did not throw. The row passed in is not used after this point,
    // since the refresh renews the node's rows.
    Refresh();
}

} // namespace qor
