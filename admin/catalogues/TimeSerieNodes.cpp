/*
 * Shows time series in the console as two folders, templates and row types, and also lists the
 * templates bound to a casebook type. Each template is a node whose result rows are the row types
 * it holds, so a row type can be taken out of a template without going through the row type
 * update. Static kind objects give the catalogue and binding base classes their columns and server
 * calls. Changes go to the server first, and the node concerned is then read again, so the nodes
 * keep no list of their own to hold in step.
 */
#include "TimeSerieNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRoutines.h"
#include "AdminTimeSerieFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditTimeSerie.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminTimeSerieFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTimeSerieModule", text);
}

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminTimeSerie::CreateRemote(serverName);
}

QString Description(DataSet& row, const char* field)
{
    return ReplaceLineBreaks(row.FieldByName(QLatin1String(field)).AsString());
}

QList<TResultColumn> NameColumns()
{
    return {{Translated("Name"), 250}, {Translated("Description"), 250}};
}

// Describes the rows inside one template. The keys are pairs: the template's GroupID comes in as
// groupId, and RowID names the row within it. No edit callback is set, unlike in RowTypes, where a
// row type itself can be edited.
const TCatalogueKind& TemplateRows()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Sort order"), 100}, {Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = -1;
        kind.keyField = QStringLiteral("RowID");
        // The texts must follow the order of the columns above. The sort order is the row's main
        // text, which makes the name sub-item 0; RowName depends on that.
        kind.textsOf = [](DataSet& row) {
            return QStringList{SortOrderText(row.FieldByName(QStringLiteral("SortOrder")).AsInteger()),
                               row.FieldByName(QStringLiteral("RowName")).AsString(), Description(row, "RowDescription")};
        };
        kind.createFacade = Remote;
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int groupId) {
            FacadeDataSet rows = remote.Call(ticket, facade::GetGroupRows, groupId);
            // Sorting here makes the list follow SortOrder whatever order the server returns, so a
            // move shows up after the next Refresh.
            rows->SetSort(QStringLiteral("SortOrder ASC"));
            return rows;
        };
        // Reads the one membership record and deletes it through UpdateGroupRows, the update call
        // for memberships; UpdateTimeSerieRows, which serves the row types, is not involved.
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int groupId, int rowId) {
            DeleteOnlyRow(remote, ticket, remote.Call(ticket, facade::GetGroupRow, groupId, rowId), facade::UpdateGroupRows);
        };
        return kind;
    }();
    return kind;
}

const TCatalogueKind& RowTypes()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = NameColumns();
        kind.rowImage = -1;
        kind.keyField = QStringLiteral("RowID");
        kind.captionField = QStringLiteral("Name");
        kind.textsOf = [](DataSet& row) {
            return QStringList{row.FieldByName(QStringLiteral("Name")).AsString(), Description(row, "Description")};
        };
        kind.createFacade = Remote;
        // The parent key is ignored because row types belong to no template; the call returns the
        // same list that AddRows offers in its dialog.
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int) {
            return remote.Call(ticket, facade::GetTimeSerieRows);
        };
        kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int rowId) {
            return remote.Call(ticket, facade::GetTimeSerieRow, rowId);
        };
        kind.update = [](const TRemoteFacade& remote, const QString& ticket, DataSet& row) {
            remote.Call(ticket, facade::UpdateTimeSerieRows, FacadeDelta(row));
        };
        kind.edit = [](TZVCatalogueRootItem& node, int rowId) {
            return TimeSerieEditRow(rowId, node.GetServerName(), node.GetSessionTicket());
        };
        return kind;
    }();
    return kind;
}

// The nested rows part lists and removes the templates of one casebook type, while readAll and add
// serve the dialog that binds further ones. In both, journalTypeId comes before groupId, the order
// in which the server calls take them.
const TJournalBindingKind& JournalTemplates()
{
    static const TJournalBindingKind kind = [] {
        TJournalBindingKind kind;
        kind.caption = Translated("Time serie templates");
        kind.rows.columns = NameColumns();
        kind.rows.rowImage = -1;
        kind.rows.keyField = QStringLiteral("GroupID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.textsOf = [](DataSet& row) {
            return QStringList{row.FieldByName(QStringLiteral("Name")).AsString(), Description(row, "Description")};
        };
        kind.rows.createFacade = Remote;
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetJournalTypeGroups, journalTypeId);
        };
        // Passes just the two ids, so it is the link between type and template that is removed,
        // not the template.
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int groupId) {
            remote.Call(ticket, facade::RemoveJournalTypeGroup, journalTypeId, groupId);
        };
        kind.newItemName = QStringLiteral("miAddToJournal");
        kind.newItemCaption = Translated("New");
        kind.addCaption = Translated("Add Time Serie template");
        kind.addLabel = Translated("Templates");
        kind.removeQuestion = Translated("Do you want to remove template %1 ?");
        // The same call that fills the "Templates" folder. It is not filtered by Active, so
        // inactive templates are offered too.
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, facade::GetTimeSerieGroups);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int groupId) {
            remote.Call(ticket, facade::AddJournalTypeGroup, journalTypeId, groupId);
        };
        return kind;
    }();
    return kind;
}

// The template's rows as Name and RowID, as the add-items dialog compares them with every row.
FacadeDataSet HeldRows(DataSet& members)
{
    auto rows = std::make_unique<DataSet>();
    // The field names must match those given to SetFields in AddRows. Template rows carry their
    // name in RowName, whereas the full list of row types uses Name, hence the copy into a dataset
    // of its own.
    rows->AddFieldDef({QStringLiteral("Name"), FieldType::String, facade::kRowNameSize});
    rows->AddFieldDef({QStringLiteral("RowID"), FieldType::Integer});
    for (members.First(); !members.Eof(); members.Next()) {
        rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(members.FieldByName(QStringLiteral("RowName")).AsString());
        rows->FieldByName(QStringLiteral("RowID")).SetAsInteger(members.FieldByName(QStringLiteral("RowID")).AsInteger());
        rows->Post();
    }
    return rows;
}

void ShowAsFolder(TZVScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
}

} // namespace

TZVTimeSerieRootItem::TZVTimeSerieRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Time Series"));
    SetHasChildren(true);
}

void TZVTimeSerieRootItem::Populate()
{
    ScopeItems().Add<TZVTSTemplateRootItem>();
    ScopeItems().Add<TZVTSRowRootItem>();
}

// Templates are child nodes and not result rows, so this class derives from the plain scope item
// and sets its columns itself, where the row type folder gets them from its kind.
TZVTSTemplateRootItem::TZVTSTemplateRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_menu(std::make_unique<QMenu>())
{
    ShowAsFolder(*this, Translated("Templates"));
    SetHasChildren(true);
    Columns = NameColumns();
    m_new = AddMenuAction(*m_menu, Translated("New"), "miNewGroup");
    // Qt does not support exceptions that leave a slot, so the server and dialog work is run
    // through RunShowingFailure.
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewTemplate(); }); });
    m_import = AddMenuAction(*m_menu, Translated("Import"), "miImport");
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

TZVTSTemplateRootItem::~TZVTSTemplateRootItem() = default;

// Each node gets its GroupID at construction; later reads and changes of the template use that id.
// The image tells active from inactive templates, which share this one list.
void TZVTSTemplateRootItem::Populate()
{
    const FacadeDataSet groups = Remote(GetServerName()).Call(GetSessionTicket(), facade::GetTimeSerieGroups);
    for (groups->First(); !groups->Eof(); groups->Next()) {
        auto& node = ScopeItems().Add<TZVTSTemplateItem>(groups->FieldByName(QStringLiteral("GroupID")).AsInteger());
        node.SetText(groups->FieldByName(QStringLiteral("Name")).AsString());
        node.SetSubItems({Description(*groups, "Description")});
        const int image = groups->FieldByName(QStringLiteral("Active")).AsBoolean() ? kImageActiveRegister
                                                                                    : kImageInactiveRegister;
        node.SetImageIndex(image);
        node.SetOpenImageIndex(image);
    }
}

void TZVTSTemplateRootItem::NewTemplate()
{
    // Here -1 asks for a new template, while the term and vaccine editors use 0 for a new record.
    // A cancelled dialog skips the Refresh.
    if (TimeSerieEditGroup(-1, GetServerName(), GetSessionTicket()))
        Refresh();
}

// Two menus are owned by the node: one for the template itself and one for its rows. Their actions
// are children of the menus, so the raw action pointers stay valid as long as the node lives.
TZVTSTemplateItem::TZVTSTemplateItem(TScopeItems& collection, int groupId)
    : TZVCatalogueRootItem(collection, TemplateRows()), m_groupId(groupId), m_menu(std::make_unique<QMenu>()),
      m_rowMenu(std::make_unique<QMenu>())
{
    m_addRow = AddMenuAction(*m_menu, Translated("Add row"), "miAddRow");
    QObject::connect(m_addRow, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddRows(); }); });
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        // Captures a copy of the id instead of this, so the export callback needs nothing from the
        // node.
        ExportFromNode(*this, [id = m_groupId](TFormRegExport& form) { form.ExportTimeSerieTemplate(id); });
    });
    ContextMenu = m_menu.get();

    m_moveUp = AddMenuAction(*m_rowMenu, Translated("Sort order - Sooner"), "miMoveUp");
    m_moveDown = AddMenuAction(*m_rowMenu, Translated("Sort order - Later"), "miMoveDown");
    // Both actions share one handler and differ in the step. The lambdas copy action and step,
    // since the list being looped over is gone by the time a menu entry is clicked.
    for (const auto& [action, step] : {std::pair{m_moveUp, -1}, std::pair{m_moveDown, 1}})
        QObject::connect(action, &QAction::triggered, m_rowMenu.get(), [this, action, step] {
            RunShowingFailure([this, action, step] {
                const TMenuTag tag = MenuTagOf(action);
                // With no row or several rows in the tag the click does nothing. The cast to a
                // reference throws std::bad_cast for a row of another class, where a pointer cast
                // would give null.
                if (tag.rows.size() == 1)
                    MoveRow(dynamic_cast<const TZVCatalogueItem&>(*tag.rows.first()), step);
            });
        });
    ResultItemsContextMenu = m_rowMenu.get();

    OnScopeProperties = [this] {
        if (TimeSerieEditGroup(m_groupId, GetServerName(), GetSessionTicket()))
            ParentNode(*this).Refresh(); // frees this node: nothing may follow
    };
    OnScopeDelete = [this] { return DeleteTemplate(); };
}

TZVTSTemplateItem::~TZVTSTemplateItem() = default;

// Asks about removing, since the row leaves this template; the "Row types" folder asks about
// deleting the row type itself.
QString TZVTSTemplateItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to remove row: %1 ?").arg(caption);
}

// Sub-item 0 is the second column, the name. The row's own text is its sort order and would make
// no sense in a question to the user.
QString TZVTSTemplateItem::RowName(const TZVCatalogueItem& row) const
{
    return row.SubItems().value(0);
}

void TZVTSTemplateItem::AddRows()
{
    const TRemoteFacade remote = Remote(GetServerName());
    const FacadeDataSet members = remote.Call(GetSessionTicket(), facade::GetGroupRows, m_groupId);
    // The number of rows already held is the first sort order for the added ones. With 3 held rows
    // numbered 0 to 2, two chosen rows get 3 and 4 and so land at the end.
    const int held = members->RecordCount();
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Translated("Add row types"));
    dialog.SetLabel(Translated("Row types"));
    dialog.SetFields(QStringLiteral("Name"), QStringLiteral("RowID"));
    // The dialog gets all row types together with the held ones, both as Name and RowID, so that
    // it can leave out what the template already has.
    dialog.SetEntries(remote.Call(GetSessionTicket(), facade::GetTimeSerieRows), HeldRows(*members));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FacadeDataSet added = remote.Call(GetSessionTicket(), facade::NewGroupRows);
    int index = 0;
    for (const TNamedId& row : dialog.Result()) {
        added->Append();
        added->FieldByName(QStringLiteral("GroupID")).SetAsInteger(m_groupId);
        added->FieldByName(QStringLiteral("RowID")).SetAsInteger(row.id);
        added->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(index++ + held);
        added->Post();
    }
    // All appended rows travel in one delta and one call. The Refresh after it is not reached when
    // the call throws.
    remote.Call(GetSessionTicket(), facade::UpdateGroupRows, FacadeDelta(*added));
    Refresh();
}

// The server works out the new order; the client sends the ids and the direction and does not
// check for the first or last row. Refresh then reads the rows sorted by their new SortOrder.
void TZVTSTemplateItem::MoveRow(const TZVCatalogueItem& row, int step)
{
    Remote(GetServerName()).Call(GetSessionTicket(), facade::MoveGroupRow, m_groupId, row.ID(), step);
    Refresh();
}

// The server call comes before the return of true, so if it throws, the caller gets no true and is
// not told to free a node whose template still exists.
bool TZVTSTemplateItem::DeleteTemplate()
{
    if (ShowMessageDlg(Translated("Do you want to delete template: %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    Remote(GetServerName()).Call(GetSessionTicket(), facade::DeleteTimeSerieGroup, m_groupId);
    return true;
}

TZVTSRowRootItem::TZVTSRowRootItem(TScopeItems& collection)
    : TZVCatalogueRootItem(collection, RowTypes()), m_menu(std::make_unique<QMenu>())
{
    ShowAsFolder(*this, Translated("Row types"));
    m_new = AddMenuAction(*m_menu, Translated("New"), "miNewRow");
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewRow(); }); });
    ContextMenu = m_menu.get();
}

TZVTSRowRootItem::~TZVTSRowRootItem() = default;

// The row type is what gets deleted here, so the wording differs from the template's question
// about removing a row.
QString TZVTSRowRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to delete row: %1 ?").arg(caption);
}

void TZVTSRowRootItem::NewRow()
{
    // As with templates, -1 opens the dialog on a new record, and the list is read again after OK.
    if (TimeSerieEditRow(-1, GetServerName(), GetSessionTicket()))
        Refresh();
}

TZVJournalTimeSerieRootItem::TZVJournalTimeSerieRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, JournalTemplates())
{
    // Set after the base constructor has run, so these values replace any image it chose.
    SetImageIndex(-1);
    SetOpenImageIndex(-1);
}

} // namespace qor
