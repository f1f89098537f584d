/*
 * Shows status check templates, the items of each template and the templates bound to a journal
 * type. Two descriptions, TemplateItems and JournalTemplates, give generic base nodes their
 * columns and server calls, so the node classes here add little beyond menus and dialogs. The root
 * node creates one child per template, and that child passes its template id to each call. Changes
 * go straight to the server, and the item list is then reread with Refresh instead of being
 * adjusted locally.
 */
#include "StatusCheckNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRoutines.h"
#include "AdminStatusCheckFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EditStatusCheckItem.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminStatusCheckFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVStatusCheckModule", text);
}

// Also stored as createFacade in both descriptions, so its signature has to keep fitting that
// member.
TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminStatusCheck::CreateRemote(serverName);
}

// Reads the record the data set currently stands on, so the caller has to position it first. The
// same holds for Description.
QString ActiveName(DataSet& row)
{
    return FormatActiveName(row.FieldByName(QStringLiteral("Active")).AsBoolean(),
                            row.FieldByName(QStringLiteral("TermName")).AsString());
}

QString Description(DataSet& row)
{
    return ReplaceLineBreaks(row.FieldByName(QStringLiteral("Description")).AsString());
}

// Only active entries are offered.
FacadeDataSet ActiveOnly(FacadeDataSet rows)
{
    // The filter hides inactive records in this data set without deleting them, and it needs
    // SetFiltered(true) to be switched on.
    rows->SetFilter([](const Record& row) { return row[QStringLiteral("Active")].AsBoolean(); });
    rows->SetFiltered(true);
    return rows;
}

// Built on the first call and kept until the program ends, so nodes can hold the reference.
// Building it this late, not during static initialisation, lets the captions be translated once
// the translations are installed.
const TCatalogueKind& TemplateItems()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Sort order"), 100}, {Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("TermID");
        // The texts must stand in the order of the columns. The sort order comes first and becomes
        // the row's own text, which is why RowName looks for the name among the sub-items.
        kind.textsOf = [](DataSet& row) {
            return QStringList{SortOrderText(row.FieldByName(QStringLiteral("SortOrder")).AsInteger()), ActiveName(row),
                               Description(row)};
        };
        kind.createFacade = Remote;
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int templateId) {
            return remote.Call(ticket, facade::GetTemplateItems, templateId);
        };
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int templateId, int itemId) {
            remote.Call(ticket, facade::RemoveTemplateItem, templateId, itemId);
        };
        // The static_cast is valid because this description is passed to the base class by
        // TZVStatusCheckTemplteItem alone; another node class using it would break this. The
        // returned false does not depend on how the dialog was closed.
        kind.edit = [](TZVCatalogueRootItem& node, int itemId) {
            static_cast<TZVStatusCheckTemplteItem&>(node).EditItem(itemId);
            return false;
        };
        return kind;
    }();
    return kind;
}

// Here the parent id in the calls is a journal type and the row id a template. As in
// TemplateItems, the description is built once, on first use.
const TJournalBindingKind& JournalTemplates()
{
    static const TJournalBindingKind kind = [] {
        TJournalBindingKind kind;
        kind.caption = Translated("Status check templates");
        kind.rows.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rows.rowImage = kImageTerm;
        kind.rows.keyField = QStringLiteral("TermID");
        kind.rows.captionField = QStringLiteral("TermName");
        kind.rows.textsOf = [](DataSet& row) { return QStringList{ActiveName(row), Description(row)}; };
        kind.rows.createFacade = Remote;
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetJournalTypeTemplates, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int templateId) {
            remote.Call(ticket, facade::RemoveJournalTypeTemplate, journalTypeId, templateId);
        };
        kind.newItemName = QStringLiteral("miAddToJournal");
        kind.newItemCaption = Translated("Add");
        kind.addCaption = Translated("Add Staus check template");
        kind.addLabel = Translated("Templates");
        kind.removeQuestion = Translated("Do you want to remove template %1 ?");
        // The choice for adding is limited to active templates, while readRows above does not
        // filter, so a bound template that has become inactive is still listed and can be removed.
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return ActiveOnly(remote.Call(ticket, facade::GetStatusCheckTemplates));
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int templateId) {
            remote.Call(ticket, facade::AddJournalTypeTemplate, journalTypeId, templateId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVStatusCheckRootItem::TZVStatusCheckRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated("Status check templates"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    m_import = m_menu->addAction(Translated("Import"));
    m_import->setObjectName(QStringLiteral("miImport"));
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

TZVStatusCheckRootItem::~TZVStatusCheckRootItem() = default;

// Sorts by name on the client and adds one child node per record. Inactive templates are included;
// ActiveName forms their text from the Active flag.
void TZVStatusCheckRootItem::Populate()
{
    const FacadeDataSet templates = Remote(GetServerName()).Call(GetSessionTicket(), facade::GetStatusCheckTemplates);
    templates->SetSort(QStringLiteral("TermName ASC"));
    for (templates->First(); !templates->Eof(); templates->Next()) {
        // The node gets the template id on construction and needs it for its own calls; name and
        // description are set for display.
        auto& node = ScopeItems().Add<TZVStatusCheckTemplteItem>(templates->FieldByName(QStringLiteral("TermID")).AsInteger());
        node.SetText(ActiveName(*templates));
        node.SetSubItems({Description(*templates)});
    }
}

// Two menus are built: m_menu belongs to the node itself, m_rowMenu to the rows in the result
// pane. Each connection uses its menu as context object, so it ends with that menu.
TZVStatusCheckTemplteItem::TZVStatusCheckTemplteItem(TScopeItems& collection, int templateId)
    : TZVCatalogueRootItem(collection, TemplateItems()), m_templateId(templateId), m_menu(std::make_unique<QMenu>()),
      m_rowMenu(std::make_unique<QMenu>())
{
    SetImageIndex(kImageTerm);
    SetOpenImageIndex(kImageTerm);
    m_newItem = m_menu->addAction(Translated("New item"));
    m_newItem->setObjectName(QStringLiteral("miNewTemplteItem"));
    QObject::connect(m_newItem, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddItems(); }); });
    m_export = m_menu->addAction(Translated("Export"));
    m_export->setObjectName(QStringLiteral("miExport"));
    // The export receives a copy of the template id, so the inner lambda does not depend on the
    // node.
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        ExportFromNode(*this, [id = m_templateId](TFormRegExport& form) { form.ExportStatusCheckTemplate(id); });
    });
    ContextMenu = m_menu.get();

    m_moveUp = m_rowMenu->addAction(Translated("Sort order - Sooner"));
    m_moveUp->setObjectName(QStringLiteral("miMoveUp"));
    m_moveDown = m_rowMenu->addAction(Translated("Sort order - Later"));
    m_moveDown->setObjectName(QStringLiteral("miMoveDown"));
    // One handler serves both actions, with step -1 for sooner and 1 for later. Both values are
    // captured by copy because the list of pairs is gone after the loop.
    for (const auto& [action, step] : {std::pair{m_moveUp, -1}, std::pair{m_moveDown, 1}})
        QObject::connect(action, &QAction::triggered, m_rowMenu.get(), [this, action, step] {
            RunShowingFailure([this, action, step] {
                const TMenuTag tag = MenuTagOf(action);
                // Moves nothing unless exactly one row is concerned. The cast to a reference
                // throws std::bad_cast for a row of another class, and this happens inside
                // RunShowingFailure.
                if (tag.rows.size() == 1)
                    MoveItem(dynamic_cast<const TZVCatalogueItem&>(*tag.rows.first()), step);
            });
        });
    ResultItemsContextMenu = m_rowMenu.get();
}

TZVStatusCheckTemplteItem::~TZVStatusCheckTemplteItem() = default;

QString TZVStatusCheckTemplteItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to remove item %1 ?").arg(caption);
}

// The first column shows the sort order, so the name is sub-item 0. value(0) returns an empty
// string when there are no sub-items.
QString TZVStatusCheckTemplteItem::RowName(const TZVCatalogueItem& row) const
{
    return row.SubItems().value(0);
}

// The dialog gets two lists, the active items to choose from and those already in the template.
// Each chosen item is stored by a call of its own.
void TZVStatusCheckTemplteItem::AddItems()
{
    const TRemoteFacade remote = Remote(GetServerName());
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Translated("Add status check item"));
    dialog.SetLabel(Translated("Status check items"));
    dialog.SetFields(QStringLiteral("TermName"), QStringLiteral("TermID"));
    dialog.SetEntries(ActiveOnly(remote.Call(GetSessionTicket(), facade::GetStatusCheckItems)),
                      remote.Call(GetSessionTicket(), facade::GetTemplateItems, m_templateId));
    if (dialog.exec() == QDialog::Accepted)
        for (const TNamedId& item : dialog.Result())
            remote.Call(GetSessionTicket(), facade::AddTemplateItem, m_templateId, item.id);
    // Reached after Cancel as well, so the node is reread in either case.
    Refresh();
}

// The server does the reordering from the item id and the step. The rows are then reread because
// the move can change the sort order shown on other rows too. The row's id is taken before
// Refresh, and row is not used afterwards.
void TZVStatusCheckTemplteItem::MoveItem(const TZVCatalogueItem& row, int step)
{
    Remote(GetServerName()).Call(GetSessionTicket(), facade::MoveTemplateItem, m_templateId, row.ID(), step);
    Refresh();
}

// The dialog receives server, session and both ids, and must be prepared before it is run. Its
// result is not evaluated here.
void TZVStatusCheckTemplteItem::EditItem(int itemId)
{
    TZVEditStatusCheckItem dialog(GetServerName(), GetSessionTicket(), m_templateId, itemId, Snapin().MainWindow());
    dialog.Prepare();
    dialog.exec();
}

// The whole behaviour comes from the JournalTemplates description; just the picture indexes are
// set here.
TZVJournalStatusCheckRootItem::TZVJournalStatusCheckRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, JournalTemplates())
{
    SetImageIndex(-1);
    SetOpenImageIndex(-1);
}

} // namespace qor
