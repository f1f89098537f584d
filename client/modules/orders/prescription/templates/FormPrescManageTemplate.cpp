/*
 * Runs a dialog that shows a tree of template lists and subgroups beside the templates of the
 * focused folder. Tree nodes carry an index into m_folders, and the focused node decides which
 * menu entries are enabled, which templates are listed and where a new one is saved. An action
 * such as renaming reads the focused folder or row, asks for a name, calls the manager, marks the
 * change and refills the part of the view it affected. The lists must be loaded before the trees
 * show anything; the first show does this if nobody did it earlier.
 */
#include "FormPrescManageTemplate.h"

#include "CommonIcons.h"
#include "DialogService.h"
#include "FormPrescEditTemplate.h"
#include "MessageDialogs.h"
#include "FormRegSave.h"
#include "RegisterCodes.h"
#include "ZVRegImport.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpTopic = 1015;
// Column 0 of a folder node holds under this role its index in m_folders, so nodes and m_folders
// have to be replaced together.
constexpr int kFolderIndexRole = Qt::UserRole;
constexpr int kItemIdColumn = 1;
constexpr int kListIdColumn = 2;
// Hidden last column of the template list; its text is the only place where a row keeps its
// template id.
constexpr int kTemplateIdColumn = 5;
// Indexes of the common images.
constexpr int kSaveImage = 3;
constexpr int kGroupImage = 4;
constexpr int kCommonListImage = 16;
constexpr int kPrivateListImage = 18;
constexpr int kSelectedGroupImage = 19;

// An index beyond the list gives an empty icon instead of an out-of-range access: with 17 images,
// index 16 is the last one and 18 yields QIcon(). Lists return at once, while a group goes on to
// combine two images.
QIcon FolderIcon(const QList<QIcon>& images, TTemplateFolder::Kind kind)
{
    const auto image = [&](int index) { return index < images.size() ? images[index] : QIcon(); };
    switch (kind) {
    case TTemplateFolder::Kind::PrivateList:
        return image(kPrivateListImage);
    case TTemplateFolder::Kind::CommonList:
        return image(kCommonListImage);
    case TTemplateFolder::Kind::Group:
        break;
    }
    QIcon group = image(kGroupImage);
    const QIcon selected = image(kSelectedGroupImage);
    // Adds the second image for the Selected mode only, size by size, so that the view itself
    // switches pictures when a group is selected. An empty icon has no sizes and adds nothing.
    for (const QSize& size : selected.availableSizes())
        group.addPixmap(selected.pixmap(size), QIcon::Selected);
    return group;
}

// Callers treat an empty optional as a cancelled action and return before the manager is called.
std::optional<QString> AskName(const QString& caption, const QString& proposal)
{
    return Dialogs().AskText({caption, QStringLiteral("Name:"), proposal});
}

// Every result other than mrYes counts as a refusal.
bool Confirmed(const QString& text)
{
    return ShowMessageDlg(text, MsgDlgType::mtWarning, mbYesNo) == mrYes;
}

} // namespace

TZVTemplateFolderTree::TZVTemplateFolderTree(QWidget* parent, QTreeWidget* templates)
    : QTreeWidget(parent), m_templates(templates)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

// Takes drags that start in the template list only, and only while it has a current row;
// MoveSelectedTemplatesTo needs that row too.
bool TZVTemplateFolderTree::Accepts(const QDropEvent* event) const
{
    return event->source() == m_templates && m_templates->currentItem() != nullptr;
}

void TZVTemplateFolderTree::dragEnterEvent(QDragEnterEvent* event)
{
    Accepts(event) ? event->acceptProposedAction() : event->ignore();
}

void TZVTemplateFolderTree::dragMoveEvent(QDragMoveEvent* event)
{
    // Over the empty area below the nodes itemAt gives null, so the drop is refused there while
    // the drag goes on.
    Accepts(event) && itemAt(event->position().toPoint()) ? event->acceptProposedAction() : event->ignore();
}

// Does not call the base class, which would insert the dragged rows as nodes of this tree. The
// move is left to the receiver of TemplatesDropped, which refills the template list afterwards.
void TZVTemplateFolderTree::dropEvent(QDropEvent* event)
{
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (!Accepts(event) || !target) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit TemplatesDropped(target);
}

namespace {

// The Swedish edition's template.
class TPrescSvTemplateSource final : public ITemplateSource {
public:
    // Expects a template that is not null, since the methods dereference it unchecked; SetTemplate
    // creates the source only for such a template.
    explicit TPrescSvTemplateSource(IZVPrescTemplate prescTemplate) : m_template(std::move(prescTemplate)) {}

    int ItemID() const override { return m_template->ItemID; }
    int ParentItemID() const override { return m_template->ParentItemID; }
    QString Name() const override { return m_template->Name; }
    void SetName(const QString& name) override { m_template->Name = name; }
    int Save(TPrescTemplateManager& manager, int itemId, const TTemplateFolder* folder) override
    {
        return manager.SaveTemplate(*m_template, itemId, folder);
    }

private:
    IZVPrescTemplate m_template;
};

} // namespace

// Delegates with exchange switched on, so the export and import entries can become enabled.
TZVFormManageTemplate::TZVFormManageTemplate(QWidget* owner, TTemplateUser user)
    : TZVFormManageTemplate(owner, TPrescTemplateManager(std::move(user)), true)
{
}

// A null template removes the source, and saving then does nothing. Set the template before the
// lists are loaded, because LoadTemplates uses it to enable the save button and to focus the
// template's folder.
void TZVFormManageTemplate::SetTemplate(IZVPrescTemplate prescTemplate)
{
    m_template = prescTemplate ? std::make_unique<TPrescSvTemplateSource>(std::move(prescTemplate)) : nullptr;
}

TZVFormManageTemplate::TZVFormManageTemplate(QWidget* owner, TPrescTemplateManager manager, bool exchange)
    : TZVStoredPosForm(owner, QStringLiteral("ZVFormManageTemplate")), m_manager(std::move(manager)), m_exchange(exchange)
{
    setWindowTitle(tr("Manage drug templates"));
    SetHelpContext(kHelpTopic);
    resize(832, 455);
    // The controls come first: BuildMenus connects the context menu signals of both trees and
    // needs them to exist.
    BuildControls();
    BuildMenus();
}

void TZVFormManageTemplate::BuildControls()
{
    tbSaveItem = new QToolButton(this);
    tbSaveItem->setObjectName(QStringLiteral("tbSaveItem"));
    tbSaveItem->setText(tr("Save new template as..."));
    if (const QList<QIcon> images = CommonImageIcons(); kSaveImage < images.size())
        tbSaveItem->setIcon(images[kSaveImage]);
    tbSaveItem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Stays disabled until there is both a template to save and a folder to take it; LoadTemplates
    // and NewList enable it.
    tbSaveItem->setEnabled(false);
    connect(tbSaveItem, &QToolButton::clicked, this, &TZVFormManageTemplate::SaveNewTemplate);

    TreeListItem = new QTreeWidget(this);
    TreeListItem->setObjectName(QStringLiteral("TreeListItem"));
    TreeListItem->setRootIsDecorated(false);
    // Several rows can be dragged to a folder at once, whereas editing and deleting work on the
    // current row alone.
    TreeListItem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeListItem->setDragEnabled(true);
    TreeListItem->setDragDropMode(QAbstractItemView::DragOnly);
    TreeListItem->setHeaderLabels({tr("Name"), tr("Drug"), tr("Strength"), tr("Form"), tr("Dosage"), QStringLiteral("ItemID")});
    for (const auto& [column, width] : {std::pair{0, 208}, {1, 123}, {2, 82}, {3, 77}, {4, 268}})
        TreeListItem->setColumnWidth(column, width);
    TreeListItem->hideColumn(kTemplateIdColumn);
    TreeListItem->setContextMenuPolicy(Qt::CustomContextMenu);

    // Created after TreeListItem, which it receives as the one source it accepts drags from.
    TreeListFolder = new TZVTemplateFolderTree(this, TreeListItem);
    TreeListFolder->setObjectName(QStringLiteral("TreeListFolder"));
    TreeListFolder->setHeaderLabels({tr("Groups"), QStringLiteral("ItemID"), QStringLiteral("ListID")});
    TreeListFolder->hideColumn(kItemIdColumn);
    TreeListFolder->hideColumn(kListIdColumn);
    TreeListFolder->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal also passes the previous node; the lambda takes just the new one, which is null
    // when the focus is lost.
    connect(TreeListFolder, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { FocusFolder(node); });
    connect(TreeListFolder, &TZVTemplateFolderTree::TemplatesDropped, this, &TZVFormManageTemplate::MoveSelectedTemplatesTo);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setShortcut(Qt::Key_Escape);
    // Closing accepts the dialog, by Escape as well. Each action has already stored its result, so
    // nothing is left to confirm or roll back.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* trees = new QHBoxLayout;
    trees->addWidget(TreeListFolder, 1);
    trees->addWidget(TreeListItem, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbSaveItem, 0, Qt::AlignLeft);
    layout->addLayout(trees);
    layout->addLayout(buttons);
}

void TZVFormManageTemplate::BuildMenus()
{
    // Helper for entries whose slot takes no argument. The list and import entries have to pass a
    // flag for common or private and are therefore connected by lambdas.
    const auto action = [this](QMenu* menu, const char* name, const QString& text, void (TZVFormManageTemplate::*slot)()) {
        QAction* made = menu->addAction(text);
        made->setObjectName(QString::fromLatin1(name));
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* newMenu = PopupMenu1->addMenu(tr("New"));
    miNewCommonList = newMenu->addAction(tr("Common template list..."));
    miNewCommonList->setObjectName(QStringLiteral("miNewCommonList"));
    connect(miNewCommonList, &QAction::triggered, this, [this] { NewList(true); });
    miNewPrivateList = newMenu->addAction(tr("Private template list..."));
    miNewPrivateList->setObjectName(QStringLiteral("miNewPrivateList"));
    connect(miNewPrivateList, &QAction::triggered, this, [this] { NewList(false); });
    miNewGroup = action(newMenu, "miNewGroup", tr("Subgroup..."), &TZVFormManageTemplate::NewGroup);
    miEdit = action(PopupMenu1, "miEdit", tr("Edit..."), &TZVFormManageTemplate::EditFolder);
    miDelete = action(PopupMenu1, "miDelete", tr("Delete..."), &TZVFormManageTemplate::DeleteFolder);
    PopupMenu1->addSeparator();
    miExport = action(PopupMenu1, "miExport", tr("Export..."), &TZVFormManageTemplate::ExportList);
    miImportPrivate = PopupMenu1->addAction(tr("Import as private..."));
    miImportPrivate->setObjectName(QStringLiteral("miImportPrivate"));
    // Depends on the exchange flag alone and is settled here. The common entries also need the
    // administrator right, which LoadTemplates checks after loading the lists.
    miImportPrivate->setEnabled(m_exchange);
    connect(miImportPrivate, &QAction::triggered, this, [this] { ImportLists(false); });
    miImportCommon = PopupMenu1->addAction(tr("Import as common..."));
    miImportCommon->setObjectName(QStringLiteral("miImportCommon"));
    connect(miImportCommon, &QAction::triggered, this, [this] { ImportLists(true); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    miEditTemplate = action(PopupMenu2, "miEditTemplate", tr("Edit..."), &TZVFormManageTemplate::EditTemplate);
    miDeleteTemplate = action(PopupMenu2, "miDeleteTemplate", tr("Delete..."), &TZVFormManageTemplate::DeleteTemplate);

    connect(TreeListFolder, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(TreeListFolder->viewport()->mapToGlobal(at)); });
    connect(TreeListItem, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(TreeListItem->viewport()->mapToGlobal(at)); });
}

void TZVFormManageTemplate::showEvent(QShowEvent* event)
{
    // Loading happens before the base class handles the event, and showing the dialog again does
    // not reset the trees.
    if (!m_loaded)
        LoadTemplates();
    TZVStoredPosForm::showEvent(event);
}

void TZVFormManageTemplate::LoadTemplates()
{
    // Set ahead of the loading, so a later show does not load again even if LoadLists throws.
    m_loaded = true;
    m_manager.LoadLists();
    miNewCommonList->setEnabled(m_manager.IsAdministrator());
    miImportCommon->setEnabled(m_exchange && m_manager.IsAdministrator());
    FillFolderTree();
    if (!m_template)
        return;
    // Without a single list there is no folder to save into.
    tbSaveItem->setEnabled(TreeListFolder->topLevelItemCount() > 0);
    // Only a stored template has a folder to return to. An ItemID of 0 or less leaves the tree
    // without a focus set here.
    if (m_template->ItemID() >= 1) {
        const auto found = std::find_if(m_folders.begin(), m_folders.end(), [this](const TTemplateFolder& folder) {
            return folder.itemId == m_template->ParentItemID();
        });
        // Changing the current node runs FocusFolder through the signal, which also fills the
        // template list.
        if (found != m_folders.end())
            TreeListFolder->setCurrentItem(NodeOf(found->listId, found->itemId));
    }
}

// Rebuilds all nodes from the manager's folders. Every pointer to a node or into m_folders is
// invalid afterwards, and the earlier focus is gone; RefillKeeping restores one.
void TZVFormManageTemplate::FillFolderTree()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TreeListItem->clear();
    // Cleared before m_folders is replaced, so that no node is left whose index refers to the old
    // list.
    TreeListFolder->clear();
    m_folders = m_manager.FolderTree();
    QList<QTreeWidgetItem*> nodes;
    const QList<QIcon> images = CommonImageIcons();
    for (int index = 0; index < m_folders.size(); ++index) {
        const TTemplateFolder& folder = m_folders[index];
        // A parent of -1 makes a top-level node; otherwise it is the index of a folder that must
        // come earlier in m_folders. With parents -1, 0, 0 the second and third nodes hang below
        // the first.
        auto* node = folder.parent < 0 ? new QTreeWidgetItem(TreeListFolder) : new QTreeWidgetItem(nodes[folder.parent]);
        node->setText(0, folder.name);
        node->setIcon(0, FolderIcon(images, folder.kind));
        node->setText(kItemIdColumn, QString::number(folder.itemId));
        node->setText(kListIdColumn, QString::number(folder.listId));
        node->setData(0, kFolderIndexRole, index);
        nodes << node;
    }
    QGuiApplication::restoreOverrideCursor();
    // Called directly because a refilled tree need not emit currentItemChanged. With no current
    // node this disables the folder actions and empties the template list.
    FocusFolder(TreeListFolder->currentItem());
}

// Returns a pointer into m_folders, or null without a current node. It is valid until the next
// FillFolderTree, so callers copy what they need beyond that.
const TTemplateFolder* TZVFormManageTemplate::FocusedFolder() const
{
    const QTreeWidgetItem* node = TreeListFolder->currentItem();
    return node ? &m_folders[node->data(0, kFolderIndexRole).toInt()] : nullptr;
}

// Both ids are needed, because a list's own node is looked up with item id 0. NodeOf(7, 0) finds
// list 7 itself, and NodeOf(7, 12) finds subgroup 12 within it.
QTreeWidgetItem* TZVFormManageTemplate::NodeOf(int listId, int itemId) const
{
    for (QTreeWidgetItemIterator it(TreeListFolder); *it; ++it) {
        const TTemplateFolder& folder = m_folders[(*it)->data(0, kFolderIndexRole).toInt()];
        if (folder.listId == listId && folder.itemId == itemId)
            return *it;
    }
    return nullptr;
}

void TZVFormManageTemplate::FocusFolder(QTreeWidgetItem* node)
{
    const TTemplateFolder* folder = node ? &m_folders[node->data(0, kFolderIndexRole).toInt()] : nullptr;
    // Only a whole list can be exported, not a subgroup.
    miExport->setEnabled(m_exchange && folder && folder->IsList());
    miEdit->setEnabled(folder && m_manager.MayEdit(*folder));
    miDelete->setEnabled(miEdit->isEnabled());
    // Reads the folder again through the tree's current node, which is already the new one when
    // the signal arrives.
    FillTemplateList();
}

void TZVFormManageTemplate::FillTemplateList()
{
    // Cleared before the folder is checked, so losing the focus leaves an empty list and not the
    // rows of the former folder.
    TreeListItem->clear();
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder)
        return;
    for (const TTemplateRow& row : m_manager.TemplatesOf(*folder)) {
        // The texts follow the header order; the id comes last, at kTemplateIdColumn.
        auto* item = new QTreeWidgetItem(TreeListItem, {row.name, row.drugName, row.strength, row.form, row.dosage,
                                                        QString::number(row.itemId)});
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    }
}

// Gives 0 without a current row, which the callers reject together with negative ids.
int TZVFormManageTemplate::FocusedTemplateId() const
{
    const QTreeWidgetItem* row = TreeListItem->currentItem();
    return row ? row->text(kTemplateIdColumn).toInt() : 0;
}

QString TZVFormManageTemplate::FocusedTemplateName() const
{
    const QTreeWidgetItem* row = TreeListItem->currentItem();
    return row ? row->text(0) : QString();
}

// Fills the folder tree again and focuses the node of the list and item when it is there.
void TZVFormManageTemplate::RefillKeeping(int listId, int itemId)
{
    // The refill deletes all nodes, so the wanted one is found by its ids and not kept as a
    // pointer. If it is missing, no folder is focused and the template list stays empty.
    FillFolderTree();
    if (QTreeWidgetItem* node = NodeOf(listId, itemId)) {
        TreeListFolder->scrollToItem(node);
        TreeListFolder->setCurrentItem(node);
    }
}

void TZVFormManageTemplate::NewList(bool common)
{
    // Checked here as well as through the disabled menu entry, so the rule holds however the
    // method is called.
    if (common && !m_manager.IsAdministrator())
        return;
    const std::optional<QString> name = AskName(tr("New List"), tr("New template list"));
    if (!name)
        return;
    const int listId = m_manager.NewList(*name, common);
    MarkChanged();
    RefillKeeping(listId, 0);
    // The first list created in an empty tree makes saving possible, which LoadTemplates had ruled
    // out.
    if (m_template)
        tbSaveItem->setEnabled(true);
}

void TZVFormManageTemplate::NewGroup()
{
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder)
        return;
    const std::optional<QString> name = AskName(tr("New group"), tr("New template group"));
    if (!name)
        return;
    // Copied now because folder points into m_folders, which RefillKeeping replaces.
    const int listId = folder->listId;
    const int itemId = m_manager.NewGroup(*name, *folder);
    MarkChanged();
    RefillKeeping(listId, itemId);
}

void TZVFormManageTemplate::EditFolder()
{
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder || !m_manager.MayEdit(*folder))
        return;
    const std::optional<QString> name = AskName(folder->IsList() ? tr("Edit template list") : tr("Edit template group"),
                                                folder->name);
    if (!name)
        return;
    // A copy, since its ids are still needed while the refill replaces m_folders.
    const TTemplateFolder renamed = *folder;
    m_manager.RenameFolder(renamed, *name);
    MarkChanged();
    RefillKeeping(renamed.listId, renamed.itemId);
}

void TZVFormManageTemplate::DeleteFolder()
{
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder || !m_manager.MayEdit(*folder))
        return;
    const QString text = folder->IsList() ? tr("Would you like to delete template list: %1 and all of it's childnodes ?")
                                          : tr("Would you like to delete group: %1 and all of it's childnodes ?");
    if (!Confirmed(text.arg(folder->name)))
        return;
    // The pointer still holds here; m_folders changes only with the refill below. The deleted node
    // is not sought again, so no folder is focused afterwards.
    m_manager.DeleteFolder(*folder);
    MarkChanged();
    FillFolderTree();
}

void TZVFormManageTemplate::EditTemplate()
{
    const int itemId = FocusedTemplateId();
    if (itemId <= 0)
        return;
    const std::optional<QString> name = TZVFormPrescEditTemplate::AskName(this, tr("Template name:"), FocusedTemplateName());
    if (!name)
        return;
    m_manager.RenameTemplate(itemId, *name);
    MarkChanged();
    // Folders are untouched by a template's new name, so refilling the template list is enough and
    // the focused folder stays.
    FillTemplateList();
}

void TZVFormManageTemplate::DeleteTemplate()
{
    const int itemId = FocusedTemplateId();
    // The id is tested first, so the question does not appear without a current row.
    if (itemId <= 0 || !Confirmed(tr("Would you like to delete template: %1 ?").arg(FocusedTemplateName())))
        return;
    m_manager.DeleteTemplate(itemId);
    MarkChanged();
    FillTemplateList();
}

void TZVFormManageTemplate::SaveNewTemplate()
{
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder || !m_template)
        return;
    const std::optional<QString> name =
        TZVFormPrescEditTemplate::AskName(this, tr("Save new template in group: %1").arg(folder->name), m_template->Name());
    if (!name)
        return;
    m_template->SetName(*name);
    // An id of -1 stores a new template in the focused folder and leaves the one it came from as
    // it is.
    SaveTemplate(-1);
    FillTemplateList();
}

int TZVFormManageTemplate::SaveTemplate(int itemId)
{
    if (!m_template)
        return -1;
    // The focused folder may be null here and is passed on as it is. A result such as 42 marks the
    // dialog as changed, while -1 does not; both go back to the caller.
    const int saved = m_template->Save(m_manager, itemId, FocusedFolder());
    if (saved > 0)
        MarkChanged();
    return saved;
}

void TZVFormManageTemplate::MoveSelectedTemplatesTo(QTreeWidgetItem* folderNode)
{
    if (!folderNode || !TreeListItem->currentItem())
        return;
    // The ids are collected before the move, as the refill afterwards deletes the rows.
    QList<int> dragged;
    for (const QTreeWidgetItem* row : TreeListItem->selectedItems())
        dragged << row->text(kTemplateIdColumn).toInt();
    const TTemplateFolder target = m_folders[folderNode->data(0, kFolderIndexRole).toInt()];
    // A result of 0 means nothing was moved, so neither the changed mark nor the list is touched.
    if (m_manager.MoveTemplates(dragged, target) == 0)
        return;
    MarkChanged();
    FillTemplateList();
}

void TZVFormManageTemplate::ExportList()
{
    const TTemplateFolder* folder = FocusedFolder();
    if (!folder || !folder->IsList())
        return;
    SaveQorDataToFile(m_manager.ExportList(*folder), folder->name);
}

void TZVFormManageTemplate::ImportLists(bool common)
{
    if (common && !m_manager.IsAdministrator())
        return;
    // Owner 0 stands for common lists, otherwise it is the user's id. Caption and import use the
    // same owner, so the description fits what will be stored.
    const int owner = common ? 0 : m_manager.User().userId;
    bool imported = false;
    TZVRegImport importDialog(this);
    // Limits the dialog to the register that WriteTemplateListEntry writes for a list.
    importDialog.SetAllowedRegisters(RegisterCodeSet({GetRegisterCode(QStringLiteral("RegPrSvTemplate"))}));
    importDialog.SetOnRegisterCaption(
        [this, owner](const TRegisterItem& item, QString& caption) { caption = m_manager.DescribeImport(item.Node, owner); });
    // May run several times, once for each imported register. Capturing imported by reference
    // works because exec returns before the variable goes out of scope.
    importDialog.SetOnImportRegister([this, owner, &imported](const TRegisterItem& item) {
        m_manager.ImportList(item.Node, owner);
        imported = true;
    });
    importDialog.exec();
    if (!imported)
        return;
    // The manager has to load its lists again first; FillFolderTree only shows what the manager
    // holds. The former focus is not restored.
    m_manager.LoadLists();
    FillFolderTree();
}

} // namespace qor
