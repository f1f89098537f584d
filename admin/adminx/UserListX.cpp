/*
 * Keeps a tree with users at the top, two or three folders below a user, and the units, access
 * levels or planner users inside those. LoadUsers fetches the users into m_users and builds the
 * top nodes; ApplyFilter rebuilds them from that cache without asking the server, and a user's
 * folders are fetched when the node is first expanded. Nodes carry their kind and IDs as integers
 * in the columns, and the commands act on the tree's current item, so it must be set before one
 * runs. After a successful command the affected nodes and cache entries are brought up to date
 * instead of reloading the whole tree.
 */
#include "UserListX.h"

#include "AdminAccessLevelFacade.h"
#include "AdminTmFacades.h"
#include "AdminUnitFacade.h"
#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "EditUnit.h"
#include "EditUser.h"
#include "MessageDialogs.h"
#include "OrganisationFacades.h"
#include "QorAdminUtils.h"
#include "SelectUnits.h"
#include "SelectUsers.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qor {

namespace {

// A node sorted by its text with the locale's comparison.
class TUserListNode : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The tree calls this whenever it places or sorts nodes, so folders and their contents follow
    // the clicked column just as users do. A node outside a tree has no sort column and compares
    // by the first one.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

// Reads a number kept beside the visible text of a column. A value that was not set comes back as
// 0, so an ID is meaningful only together with the kind of node.
int IntOf(const QTreeWidgetItem& node, int column)
{
    return node.data(column, Qt::UserRole).toInt();
}

void SetInt(QTreeWidgetItem& node, int column, int value)
{
    node.setData(column, Qt::UserRole, value);
}

int KindOf(const QTreeWidgetItem& node)
{
    return IntOf(node, TZVUserList::ColType);
}

QString TextOf(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsString();
}

// Reads the row the cursor stands on, so callers position the data set and make sure that a row
// exists first.
TZVUserRec UserOf(const DataSet& row)
{
    return {.UserID = row.FieldByName(QStringLiteral("UserID")).AsInteger(),
            .Name = TextOf(row, "Name"),
            .Title = TextOf(row, "Title"),
            .Initial = TextOf(row, "Initial"),
            .Active = row.FieldByName(QStringLiteral("Active")).AsBoolean(),
            .UserName = TextOf(row, "UserName")};
}

// The pictures of the list: a person, a house, a padlock and the person crossed out in red.
QIcon Picture(int picture)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content; filling it first makes the area around the drawing
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shared by the active and the inactive picture, which differ only in the red cross drawn on
    // top.
    const auto person = [&painter] {
        painter.setPen(Qt::darkBlue);
        painter.setBrush(QColor(70, 110, 190));
        painter.drawEllipse(QRectF(5, 1, 6, 6));
        painter.drawRoundedRect(QRectF(3, 8, 10, 7), 3, 3);
    };
    switch (picture) {
    case TZVUserList::picUnit:
        painter.setPen(Qt::darkRed);
        painter.setBrush(QColor(200, 80, 60));
        painter.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 1), QPointF(15, 8)}));
        painter.setBrush(QColor(230, 210, 160));
        painter.drawRect(QRectF(3, 8, 10, 7));
        break;
    case TZVUserList::picAccessLevel:
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree: 180 * 16 spans a half circle, starting at
        // three o'clock and running over the top. It forms the shackle, and the body drawn next
        // covers its ends.
        painter.drawArc(QRectF(4, 1, 8, 9), 0, 180 * 16);
        painter.setPen(Qt::darkYellow);
        painter.setBrush(QColor(220, 180, 40));
        painter.drawRect(QRectF(2, 7, 12, 8));
        break;
    case TZVUserList::picInactiveUser:
        person();
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(QPointF(2, 2), QPointF(14, 14));
        painter.drawLine(QPointF(14, 2), QPointF(2, 14));
        break;
    default:
        person();
        break;
    }
    return QIcon(pixmap);
}

} // namespace

TZVUserList::TZVUserList(QWidget* parent)
    : TZVAdminFormX(parent), m_tree(new QTreeWidget(this)), m_hideInactive(new QCheckBox(tr("Hide inactive users"), this)),
      m_name(new QLineEdit(this)), m_panel(new QWidget(this)), m_separator(new TZVPanelSeparator(*m_panel)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("ZVUserList"));
    m_tree->setObjectName(QStringLiteral("tlUsers"));
    m_tree->setColumnCount(9);
    // Nine labels for nine columns. The five empty ones belong to the columns hidden below, which
    // hold just numbers.
    m_tree->setHeaderLabels({tr("Name"), tr("Init"), tr("Username"), {}, tr("Title"), {}, {}, {}, {}});
    for (const int hidden : {ColUserID, ColType, ColUnitID, ColAccID, ColTmAccessUserID})
        m_tree->hideColumn(hidden);
    m_tree->setColumnWidth(ColName, 264);
    m_tree->setColumnWidth(ColInit, 73);
    m_tree->setColumnWidth(ColUserName, 153);
    m_tree->setColumnWidth(ColTitle, 213);
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setTextElideMode(Qt::ElideRight);
    // With sorting on, a node is put in its sorted place when it is added, and a changed text can
    // move it. Code that walks the tree while renaming must allow for that.
    m_tree->setSortingEnabled(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->installEventFilter(this);
    // Fires for the mouse, the Right key and setExpanded alike, so this one connection covers the
    // loading of children.
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { RunCommand([this, node] { Expand(*node); }); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { RunDefault(*node); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        QTreeWidgetItem* node = m_tree->itemAt(position);
        if (node == nullptr)
            return;
        // The menu and its commands look at the current item, so the node under the pointer has to
        // become current before the menu is prepared.
        m_tree->setCurrentItem(node);
        PrepareMenu().popup(m_tree->viewport()->mapToGlobal(position));
    });

    // Two actions run ShowProperties: one for the menu of a user and one for the menu of a
    // folder's item. The second also serves as default action and for the double click.
    m_properties = NewAction(tr("Properties"), "miProperties", &TZVUserList::ShowProperties);
    m_delete = NewAction(tr("Delete"), "miDelete", &TZVUserList::DeleteUser);
    // The three add actions share one command, which tells from the kind of the current folder
    // what to add.
    m_addUnit = NewAction(tr("Add unit"), "miAddUnit", &TZVUserList::AddToFolder);
    m_addAccessLevel = NewAction(tr("Add access level"), "miAddAccessLevel", &TZVUserList::AddToFolder);
    m_addUser = NewAction(tr("Add user"), "miAddUser", &TZVUserList::AddToFolder);
    m_remove = NewAction(tr("Remove"), "miRemove", &TZVUserList::RemoveItem);
    m_itemProperties = NewAction(tr("Properties"), "miItemProperties", &TZVUserList::ShowProperties);

    auto* panel = new QGridLayout(m_panel);
    auto* update = new QPushButton(tr("Update"), m_panel);
    update->setObjectName(QStringLiteral("btnUpdate"));
    connect(update, &QPushButton::clicked, this, [this] { RunCommand([this] { ApplyFilter(); }); });
    m_hideInactive->setObjectName(QStringLiteral("chkHideInactive"));
    m_name->setObjectName(QStringLiteral("edtName"));
    auto* nameLabel = new QLabel(tr("Name:"), m_panel);
    nameLabel->setBuddy(m_name);
    panel->addWidget(update, 0, 0);
    // The check box and the name field are created as children of the form; adding them to the
    // panel's layout makes them children of the panel.
    panel->addWidget(m_hideInactive, 0, 1);
    panel->addWidget(m_separator, 1, 0, 1, 3);
    panel->addWidget(nameLabel, 2, 0);
    panel->addWidget(m_name, 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_panel);
}

QAction* TZVUserList::NewAction(const QString& caption, const char* name, void (TZVUserList::*command)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    // The command is a member pointer captured by value, so triggering the action calls it on this
    // form inside RunCommand.
    connect(action, &QAction::triggered, this, [this, command] { RunCommand([this, command] { (this->*command)(); }); });
    return action;
}

void TZVUserList::StartOnServer()
{
    // The sort column is set before loading, so the nodes go into name order as they are added.
    m_tree->sortByColumn(ColName, Qt::AscendingOrder);
    LoadUsers();
}

void TZVUserList::SetModuleIDList(const QString& commaText)
{
    // Empty parts are dropped: "3,,8" gives two IDs, and an empty text gives an empty list, which
    // ShowsPlannerAccess treats as no restriction.
    m_moduleIds = commaText.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool TZVUserList::ShowsPlannerAccess() const
{
    return m_moduleIds.isEmpty() || m_moduleIds.contains(QString::number(kPlannerModuleId));
}

void TZVUserList::LoadUsers()
{
    m_tree->clear();
    const FacadeDataSet rows = CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::GetUsers);
    // The rows are collected apart and moved into m_users after the last one is read, so a failure
    // while reading leaves the earlier cache as it was.
    QList<TZVUserRec> users;
    for (rows->First(); !rows->Eof(); rows->Next())
        users.append(UserOf(*rows));
    m_users = std::move(users);
    // Adds every user whatever the check box and the name field say; the filter takes effect
    // through ApplyFilter.
    for (const TZVUserRec& user : std::as_const(m_users))
        AddUserNode(user);
}

void TZVUserList::ApplyFilter()
{
    m_tree->clear();
    const QString start = m_name->text();
    // Works on the cache from LoadUsers. The name must begin with the text, in any case: "an"
    // finds "Anna" but not "Johan". Since the nodes are made anew, users come back collapsed and
    // fetch their folders again when opened.
    for (const TZVUserRec& user : std::as_const(m_users))
        if ((!m_hideInactive->isChecked() || user.Active) &&
            (start.isEmpty() || user.Name.startsWith(start, Qt::CaseInsensitive)))
            AddUserNode(user);
}

QTreeWidgetItem* TZVUserList::AddUserNode(const TZVUserRec& user)
{
    auto* node = new TUserListNode(m_tree);
    // A new user has no children yet, so the arrow is forced on. Without it the user could not be
    // opened by mouse, and opening is what loads the folders.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    FillUserNode(*node, user);
    return node;
}

// Serves both new nodes and refreshed ones. It marks the node as a user and overwrites its user
// ID, so it must be given a top-level node.
void TZVUserList::FillUserNode(QTreeWidgetItem& node, const TZVUserRec& user) const
{
    node.setText(ColName, user.Name);
    node.setText(ColInit, user.Initial);
    node.setText(ColUserName, user.UserName);
    node.setText(ColTitle, user.Title);
    SetInt(node, ColUserID, user.UserID);
    SetInt(node, ColType, nkUser);
    const int picture = user.Active ? picUser : picInactiveUser;
    // The number beside the name is the picture, not an ID; the IDs have columns of their own.
    SetInt(node, ColName, picture);
    node.setIcon(ColName, Picture(picture));
    // Long texts are cut off on the right in the cells, and the tooltip shows them whole.
    for (const int column : {ColName, ColInit, ColUserName, ColTitle})
        node.setToolTip(column, node.text(column));
}

// Hands the user ID down from parent to child, so a unit two levels below user 12 still carries 12
// and a command on it knows its owner without climbing the tree. A negative picture means no icon.
QTreeWidgetItem* TZVUserList::AddChild(QTreeWidgetItem& parent, int kind, const QString& name, int picture) const
{
    auto* node = new TUserListNode(&parent);
    node->setText(ColName, name);
    node->setToolTip(ColName, name);
    SetInt(*node, ColType, kind);
    SetInt(*node, ColUserID, IntOf(parent, ColUserID));
    SetInt(*node, ColName, picture);
    if (picture >= 0)
        node->setIcon(ColName, Picture(picture));
    return node;
}

void TZVUserList::Expand(QTreeWidgetItem& node)
{
    // Existing children mean the node was loaded before, so opening it again costs no server call.
    // A folder without children is queried again if it gets expanded.
    if (node.childCount() > 0)
        return;
    switch (KindOf(node)) {
    case nkUser:
        AddFolders(node);
        break;
    case nkUnits:
    case nkAccessLevels:
    case nkPlannerAccess:
        LoadFolder(node);
        break;
    default:
        break;
    }
}

// Fills the folders straight away, so opening one user makes two server calls, or three with
// planner access. That way a folder found empty shows no arrow.
void TZVUserList::AddFolders(QTreeWidgetItem& user)
{
    LoadFolder(*AddChild(user, nkUnits, tr("Units"), picUnit));
    LoadFolder(*AddChild(user, nkAccessLevels, tr("Accesslevels"), picAccessLevel));
    if (ShowsPlannerAccess())
        LoadFolder(*AddChild(user, nkPlannerAccess, tr("Planner private access"), picUser));
}

void TZVUserList::LoadFolder(QTreeWidgetItem& folder)
{
    // Also used to reload a folder after an addition. takeChildren detaches the old nodes first,
    // so the tree no longer refers to them when they are deleted.
    qDeleteAll(folder.takeChildren());
    const int userId = IntOf(folder, ColUserID);
    FacadeDataSet rows;
    // The starting values describe the units folder; the other two cases replace them as a set. A
    // new kind of folder has to set all four, including the ID field.
    int kind = nkUnit, picture = picUnit, idColumn = ColUnitID;
    const char* idField = "UnitID";
    switch (KindOf(folder)) {
    case nkUnits:
        rows = CoAdminUnit::CreateRemote(FacadeServer()).Call(Ticket(), AdminUnitFacade::GetUserUnits, userId);
        break;
    case nkAccessLevels:
        rows =
            CoAdminAccessLevel::CreateRemote(FacadeServer()).Call(Ticket(), AdminAccessLevelFacade::GetUserAccessLevels, userId);
        kind = nkAccessLevel, picture = picAccessLevel, idColumn = ColAccID, idField = "AccessLevelID";
        break;
    default:
        rows = CoAdminTmAccess::CreateRemote(FacadeServer()).Call(Ticket(), AdminTmAccessFacade::GetAccessUsers, userId);
        kind = nkPlannerUser, picture = -1, idColumn = ColTmAccessUserID, idField = "UserID";
        break;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QTreeWidgetItem* item = AddChild(folder, kind, TextOf(*rows, "Name"), picture);
        // The ID goes into the column of its kind, while ColUserID keeps the owner. If user 12 has
        // user 30 in the planner folder, that node holds 12 in ColUserID and 30 in
        // ColTmAccessUserID.
        SetInt(*item, idColumn, rows->FieldByName(QLatin1String(idField)).AsInteger());
        if (kind == nkPlannerUser) {
            item->setText(ColInit, TextOf(*rows, "Initial"));
            item->setText(ColUserName, TextOf(*rows, "UserName"));
            item->setText(ColTitle, TextOf(*rows, "Title"));
        }
    }
    folder.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QList<QAction*> TZVUserList::MenuOf(int kind) const
{
    switch (kind) {
    case nkUser:
        return {m_properties, m_delete};
    case nkUnits:
        return {m_addUnit};
    case nkAccessLevels:
        return {m_addAccessLevel};
    case nkPlannerAccess:
        return {m_addUser};
    // Covers the contents of all three folders, which share the same two actions.
    default:
        return {m_remove, m_itemProperties};
    }
}

QMenu& TZVUserList::PrepareMenu()
{
    // One menu is refilled for every use. The actions belong to the form, so clearing the menu
    // removes them without deleting them.
    m_menu->clear();
    m_menu->setDefaultAction(nullptr);
    if (const QTreeWidgetItem* node = m_tree->currentItem()) {
        const int kind = KindOf(*node);
        for (QAction* action : MenuOf(kind))
            m_menu->addAction(action);
        // Relies on the order of the kinds: those of a folder's contents must come from nkUnit on,
        // after the user and the folders. RunDefault makes the same assumption.
        if (kind >= nkUnit)
            m_menu->setDefaultAction(m_itemProperties);
    }
    return *m_menu;
}

void TZVUserList::RunDefault(QTreeWidgetItem& node)
{
    // A double click on a user or a folder does nothing here and is left to the tree, which opens
    // or closes the node.
    if (KindOf(node) >= nkUnit) {
        // ShowProperties reads the current item, so the node is made current before the action is
        // triggered.
        m_tree->setCurrentItem(&node);
        m_itemProperties->trigger();
    }
}

bool TZVUserList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return TZVAdminFormX::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QTreeWidgetItem* node = m_tree->currentItem();
    // Without a current node there is nothing to open or show, and the key goes on to the tree.
    if (node == nullptr)
        return false;
    if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        const QRect cell = m_tree->visualItemRect(node);
        // No pointer position comes with a key, so the menu opens just below the node, 10 pixels
        // in from its left edge.
        PrepareMenu().popup(m_tree->viewport()->mapToGlobal(QPoint(cell.left() + 10, cell.bottom())));
        return true;
    }
    if (key->key() == Qt::Key_Right) {
        node->setExpanded(true);
        // Consuming the key keeps the tree's own handling out, which would step into the children
        // of a node that is already open.
        return true;
    }
    if (key->key() == Qt::Key_Left) {
        // Closes the whole branch and not just the node, using a list as a stack. For a user it
        // closes the user, then the folders, then their contents, so reopening the user shows
        // closed folders.
        QList<QTreeWidgetItem*> open{node};
        while (!open.isEmpty()) {
            QTreeWidgetItem* next = open.takeLast();
            next->setExpanded(false);
            for (int child = 0; child < next->childCount(); ++child)
                open.append(next->child(child));
        }
        return true;
    }
    return false;
}

void TZVUserList::AddToFolder()
{
    QTreeWidgetItem* folder = m_tree->currentItem();
    if (folder == nullptr)
        return;
    // Folders carry the ID of the user they belong to, which is the one receiving the additions.
    const int userId = IntOf(*folder, ColUserID);
    try {
        switch (KindOf(*folder)) {
        case nkUnits: {
            FacadeDataSet current =
                CoAdminUnit::CreateRemote(FacadeServer()).Call(Ticket(), AdminUnitFacade::GetUserUnits, userId);
            // The present units go into the selection dialog, and the same list is read back
            // afterwards; every entry in it is then sent to the server. The other two cases work
            // the same way.
            TNamedIds units = NamedIdsOf(*current, QStringLiteral("Name"), QStringLiteral("UnitID"));
            if (!SelectUnits(Ticket(), FacadeServer(), units, true))
                return;
            for (const TNamedId& unit : std::as_const(units))
                CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::AddUnitUser, userId, unit.id);
            break;
        }
        case nkAccessLevels: {
            FacadeDataSet current = CoAdminAccessLevel::CreateRemote(FacadeServer())
                                        .Call(Ticket(), AdminAccessLevelFacade::GetUserAccessLevels, userId);
            TNamedIds levels = NamedIdsOf(*current, QStringLiteral("Name"), QStringLiteral("AccessLevelID"));
            if (!SelectAccessLevels(Ticket(), FacadeServer(), levels))
                return;
            // The level comes first and the user second here, the reverse of AddUnitUser above.
            // Both are integers, so the compiler would not notice a swap.
            for (const TNamedId& level : std::as_const(levels))
                CoAdminAccessLevel::CreateRemote(FacadeServer())
                    .Call(Ticket(), AdminAccessLevelFacade::AddAccessLevelUser, level.id, userId);
            break;
        }
        case nkPlannerAccess: {
            FacadeDataSet current =
                CoAdminTmAccess::CreateRemote(FacadeServer()).Call(Ticket(), AdminTmAccessFacade::GetAccessUsers, userId);
            QList<PickedUser> users;
            // SelectUsers takes a list type of its own, so the names and IDs are copied over
            // first.
            for (const TNamedId& user : NamedIdsOf(*current, QStringLiteral("Name"), QStringLiteral("UserID")))
                users.append({user.name, user.id});
            if (!SelectUsers(Ticket(), FacadeServer(), users, 0, true))
                return;
            for (const PickedUser& user : std::as_const(users))
                CoAdminTmAccess::CreateRemote(FacadeServer())
                    .Call(Ticket(), AdminTmAccessFacade::AddAccessUser, userId, user.userId);
            break;
        }
        default:
            return;
        }
        // Reached only when every addition went through; a cancelled dialog returns earlier and a
        // failure goes to the handler. Reading the folder again shows what the server now holds.
        LoadFolder(*folder);
        folder->setExpanded(true);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVUserList::RemoveItem()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (node == nullptr)
        return;
    const int kind = KindOf(*node);
    // The owner of the folder, even on a planner user node, where the person to be removed stands
    // in ColTmAccessUserID.
    const int userId = IntOf(*node, ColUserID);
    const QString question = kind == nkUnit          ? tr("Do you want to remove unit %1 ?")
                             : kind == nkAccessLevel ? tr("Do you want to remove access level %1 ?")
                             : kind == nkPlannerUser ? tr("Do you want to remove user: %1 ?")
                                                     : QString();
    // Users and folders have no question and end here, so the final else below is reached by
    // planner users alone.
    if (question.isEmpty() || ShowMessageDlg(question.arg(node->text(ColName)), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    try {
        if (kind == nkUnit)
            CoAdminUser::CreateRemote(FacadeServer())
                .Call(Ticket(), AdminUserFacade::RemoveUnitUser, userId, IntOf(*node, ColUnitID));
        else if (kind == nkAccessLevel)
            CoAdminAccessLevel::CreateRemote(FacadeServer())
                .Call(Ticket(), AdminAccessLevelFacade::RemoveAccessLevelUser, IntOf(*node, ColAccID), userId);
        else
            CoAdminTmAccess::CreateRemote(FacadeServer())
                .Call(Ticket(), AdminTmAccessFacade::RemoveAccessUser, userId, IntOf(*node, ColTmAccessUserID));
        // Deleted after the server call has returned, so a refused removal leaves the node in
        // place. Deleting the item also takes it out of the tree.
        delete node;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVUserList::DeleteUser()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (node == nullptr || KindOf(*node) != nkUser)
        return;
    if (ShowMessageDlg(tr("Do you want to delete user: %1 ?").arg(node->text(ColName)), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    const int userId = IntOf(*node, ColUserID);
    try {
        CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::DeleteUser, userId);
        // The user is read back because the server may keep the record after the delete call. If
        // it does, the node is refreshed, for example with the crossed-out picture when Active is
        // now false; otherwise it is removed.
        const FacadeDataSet kept = CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::GetUser, userId);
        if (!kept->IsEmpty()) {
            RefreshUser(userId, node);
            return;
        }
        // The cache entry must go along with the node, or the next ApplyFilter would bring the
        // user back.
        m_users.removeIf([userId](const TZVUserRec& user) { return user.UserID == userId; });
        delete node;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVUserList::ShowProperties()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (node == nullptr)
        return;
    switch (KindOf(*node)) {
    case nkUser: {
        int userId = IntOf(*node, ColUserID);
        if (EditUser(userId, Ticket(), FacadeServer()))
            RefreshUser(userId, node);
        break;
    }
    case nkPlannerUser: {
        // The person listed in the folder is edited, not the user owning it, whose ID is in
        // ColUserID.
        int userId = IntOf(*node, ColTmAccessUserID);
        if (!EditUser(userId, Ticket(), FacadeServer()))
            break;
        // The refresh needs the person's own top-level node, which is absent while the filter
        // leaves that person out.
        if (QTreeWidgetItem* root = RootNodeOf(userId))
            RefreshUser(userId, root);
        break;
    }
    case nkAccessLevel: {
        int levelId = IntOf(*node, ColAccID);
        if (!EditAccessLevel(levelId, Ticket(), FacadeServer(), false))
            break;
        const FacadeDataSet level =
            CoAdminAccessLevel::CreateRemote(FacadeServer()).Call(Ticket(), AdminAccessLevelFacade::GetAccessLevel, levelId);
        if (!level->IsEmpty()) {
            level->First();
            // The same level can stand under several users, so every loaded copy is renamed and
            // not just the current node. Units are handled likewise below.
            RenameNodes(nkAccessLevel, ColAccID, levelId, TextOf(*level, "Name"));
        }
        break;
    }
    case nkUnit: {
        int unitId = IntOf(*node, ColUnitID);
        if (!EditUnit(unitId, Ticket(), FacadeServer(), false))
            break;
        const FacadeDataSet unit = CoAdminUnit::CreateRemote(FacadeServer()).Call(Ticket(), AdminUnitFacade::GetUnit, unitId);
        if (!unit->IsEmpty()) {
            unit->First();
            RenameNodes(nkUnit, ColUnitID, unitId, TextOf(*unit, "Name"));
        }
        break;
    }
    default:
        break;
    }
}

// Updates the cache entry, the user's own node and the copies in planner folders from one fresh
// row. The node passed in must be the top-level one, because FillUserNode turns whatever it gets
// into a user node.
void TZVUserList::RefreshUser(int userId, QTreeWidgetItem* node)
{
    const FacadeDataSet row = CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::GetUser, userId);
    const auto cached = std::find_if(m_users.begin(), m_users.end(),
                                     [userId](const TZVUserRec& user) { return user.UserID == userId; });
    // Without exactly one row from the server and an entry in the cache, everything stays as it
    // was.
    if (row->RecordCount() != 1 || cached == m_users.end())
        return;
    row->First();
    *cached = UserOf(*row);
    FillUserNode(*node, *cached);
    for (QTreeWidgetItem* access : AllNodes()) {
        // Compares the listed person and not the owner: for user 30 it finds the nodes with 30 in
        // ColTmAccessUserID, whichever users they stand under.
        if (KindOf(*access) != nkPlannerUser || IntOf(*access, ColTmAccessUserID) != userId)
            continue;
        access->setText(ColName, cached->Name);
        access->setText(ColInit, cached->Initial);
        access->setText(ColUserName, cached->UserName);
        access->setText(ColTitle, cached->Title);
    }
}

// The kind is checked along with the ID, since a node of another kind has nothing set in that
// column and would read as 0. Branches not loaded yet need no renaming, as they fetch the current
// name when opened.
void TZVUserList::RenameNodes(int kind, int idColumn, int id, const QString& name)
{
    for (QTreeWidgetItem* node : AllNodes())
        if (KindOf(*node) == kind && IntOf(*node, idColumn) == id)
            node->setText(ColName, name);
}

QTreeWidgetItem* TZVUserList::RootNodeOf(int userId) const
{
    // Searches the top level only: folders and their contents carry the same user ID and would
    // match as well.
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (IntOf(*m_tree->topLevelItem(index), ColUserID) == userId)
            return m_tree->topLevelItem(index);
    return nullptr;
}

// Collects the nodes before the callers change texts. Renaming can re-sort siblings at once, and
// an iterator moving through the live tree could then skip a node or meet it twice.
QList<QTreeWidgetItem*> TZVUserList::AllNodes() const
{
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator node(m_tree); *node; ++node)
        nodes.append(*node);
    return nodes;
}

void TZVUserList::AddNewUser(int userId)
{
    const FacadeDataSet row = CoAdminUser::CreateRemote(FacadeServer()).Call(Ticket(), AdminUserFacade::GetUser, userId);
    if (row->RecordCount() != 1)
        return;
    row->First();
    // Added to the cache first, so the user survives the next ApplyFilter. The node appears at
    // once even if the current filter would leave it out.
    m_users.append(UserOf(*row));
    AddUserNode(m_users.last());
}

} // namespace qor
