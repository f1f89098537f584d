/*
 * Shows the document template groups of one casebook type as nodes, with the templates of a group
 * as its rows. The root node keeps the group rows it read last in m_groups; creating, renaming and
 * deleting a group change those rows and send their delta. Group nodes hold just their id and hand
 * renaming and deleting up to the root. Membership of templates takes another path: it is changed
 * by direct server calls with a group id and a template id, without a row set.
 */
#include "DocGroupNodes.h"

#include "AdminDocGroupFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "MessageDialogs.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminDocGroupFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVDocTypeModule", text);
}

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminDocGroup::CreateRemote(serverName);
}

// No value means the dialog was cancelled. An empty string is still a value, so callers test the
// optional and not the text.
std::optional<QString> AskName(const char* caption, const QString& name)
{
    return Dialogs().AskText({Translated(caption), Translated("Name"), name, false});
}

// One kind serves the group nodes. It is built on the first call, which also fixes the translated
// column titles.
const TCatalogueKind& GroupDocTypes()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("DocTypeID");
        kind.captionField = QStringLiteral("Name");
        kind.columnFields = {QStringLiteral("Description")};
        kind.createFacade = Remote;
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int groupId) {
            return remote.Call(ticket, facade::GetGroupDocTypes, groupId);
        };
        // Takes the template out of the group by the two ids; the template itself is not deleted.
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int groupId, int docTypeId) {
            remote.Call(ticket, facade::RemoveGroupDocType, groupId, docTypeId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVDocGroupRootItem::TZVDocGroupRootItem(TScopeItems& collection) : TZVScopeItem(collection), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated("Document template groups"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}};
    m_newGroup = m_menu->addAction(Translated("New document template group"));
    m_newGroup->setObjectName(QStringLiteral("miNewDocGroup"));
    QObject::connect(m_newGroup, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewGroup(); }); });
    ContextMenu = m_menu.get();
}

// Defaulted here because deleting the menu through unique_ptr needs the complete QMenu, which the
// header does not include.
TZVDocGroupRootItem::~TZVDocGroupRootItem() = default;

void TZVDocGroupRootItem::Populate()
{
    // JournalTypeID has to be set before this runs, as it selects the groups. The rows are kept
    // after the loop, and until the first read m_groups is empty, which the commands below check
    // for.
    m_groups = Remote(GetServerName()).Call(GetSessionTicket(), facade::GetDocGroups, JournalTypeID);
    for (m_groups->First(); !m_groups->Eof(); m_groups->Next())
        ScopeItems()
            .Add<TZVDocGroupItem>(m_groups->FieldByName(QStringLiteral("DocGroupID")).AsInteger())
            .SetText(m_groups->FieldByName(QStringLiteral("Name")).AsString());
}

void TZVDocGroupRootItem::SaveGroups()
{
    // The delta must be taken before Refresh, whose Populate replaces m_groups and with it the
    // changes not yet sent. The refresh also replaces the group nodes, so a group node that called
    // in here must not be used afterwards.
    Remote(GetServerName()).Call(GetSessionTicket(), facade::UpdateDocGroups, FacadeDelta(*m_groups));
    Refresh();
}

void TZVDocGroupRootItem::NewGroup()
{
    const std::optional<QString> name = AskName("New document template group", QString());
    if (!name || !m_groups)
        return;
    // The new row carries the casebook type, since Populate asks for groups by it; a group stored
    // under another type would not show up below this node.
    m_groups->Append();
    m_groups->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(JournalTypeID);
    m_groups->FieldByName(QStringLiteral("Name")).SetAsString(*name);
    m_groups->Post();
    SaveGroups();
}

void TZVDocGroupRootItem::RenameGroup(int groupId)
{
    // Locate also moves the cursor to the group's row. The name shown in the dialog and the later
    // Edit and Post all work on that current row, so nothing may move the cursor in between.
    if (!m_groups || !m_groups->Locate(QStringLiteral("DocGroupID"), groupId))
        return;
    const std::optional<QString> name = AskName("Edit document template group",
                                                m_groups->FieldByName(QStringLiteral("Name")).AsString());
    if (!name)
        return;
    m_groups->Edit();
    m_groups->FieldByName(QStringLiteral("Name")).SetAsString(*name);
    m_groups->Post();
    SaveGroups();
}

// Runs on the root but is called by the group node that is to go. False means that the question
// was declined or the kept rows lack the group, and the node stays.
bool TZVDocGroupRootItem::DeleteGroup(int groupId, const QString& caption)
{
    if (ShowMessageDlg(Translated("Do you want to delete document template group: %1 ?").arg(caption), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    if (!m_groups || !m_groups->Locate(QStringLiteral("DocGroupID"), groupId))
        return false;
    m_groups->Delete();
    const TRemoteFacade remote = Remote(GetServerName());
    remote.Call(GetSessionTicket(), facade::UpdateDocGroups, FacadeDelta(*m_groups));
    // The rows are read again without Refresh, which would destroy the calling group node while
    // the console still has to remove it. Fresh rows also keep the delete just sent out of the
    // next delta.
    m_groups = remote.Call(GetSessionTicket(), facade::GetDocGroups, JournalTypeID);
    return true;
}

TZVDocGroupItem::TZVDocGroupItem(TScopeItems& collection, int groupId)
    : TZVCatalogueRootItem(collection, GroupDocTypes()), m_groupId(groupId), m_menu(std::make_unique<QMenu>())
{
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_addDocType = m_menu->addAction(Translated("Add document template"));
    m_addDocType->setObjectName(QStringLiteral("miAddDocType"));
    QObject::connect(m_addDocType, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddDocTypes(); }); });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] { Groups().RenameGroup(m_groupId); };
    // The node's text serves as the group's name in the question; the root finds the row by id
    // alone.
    OnScopeDelete = [this] { return Groups().DeleteGroup(m_groupId, Text()); };
}

TZVDocGroupItem::~TZVDocGroupItem() = default;

TZVDocGroupRootItem& TZVDocGroupItem::Groups() const
{
    // Group nodes must stand directly below a TZVDocGroupRootItem. The cast to a reference throws
    // std::bad_cast under a parent of another type.
    return dynamic_cast<TZVDocGroupRootItem&>(*Parent());
}

QString TZVDocGroupItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to remove document template: %1 ?").arg(caption);
}

// Every template not yet in the group, of whatever casebook type or groups, can join it.
void TZVDocGroupItem::AddDocTypes()
{
    const TRemoteFacade remote = Remote(GetServerName());
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Translated("Document templates"));
    dialog.SetLabel(Translated("Document templates"));
    dialog.SetFields(QStringLiteral("Name"), QStringLiteral("DocTypeID"));
    // The first set holds the templates to choose from, the second those already in the group,
    // which the dialog leaves out.
    dialog.SetEntries(remote.Call(GetSessionTicket(), facade::GetDocTypes),
                      remote.Call(GetSessionTicket(), facade::GetGroupDocTypes, m_groupId));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // One server call per chosen template: three templates give three calls, followed by a single
    // refresh.
    for (const TNamedId& docType : dialog.Result())
        remote.Call(GetSessionTicket(), facade::AddGroupDocType, m_groupId, docType.id);
    Refresh();
}

} // namespace qor
