#pragma once

#include "PrescTemplateManager.h"
#include "PrescriptionSvTemplate.h"
#include "ZVStoredPosForm.h"

#include <QList>

#include <memory>
#include <QTreeWidget>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

namespace qor {

// The folder tree: takes templates dragged from the template list.
class TZVTemplateFolderTree : public QTreeWidget {
    Q_OBJECT

public:
    TZVTemplateFolderTree(QWidget* parent, QTreeWidget* templates);

signals:
    void TemplatesDropped(QTreeWidgetItem* target);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QDropEvent* event) const;

    QTreeWidget* m_templates;
};

// The template a management dialog saves, of whichever edition.
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    virtual int ItemID() const = 0;
    virtual int ParentItemID() const = 0;
    virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;
    // New into the folder (itemId 0 or less) or over the stored template; its id, -1 when not saved.
    virtual int Save(TPrescTemplateManager& manager, int itemId, const TTemplateFolder* folder) = 0;
};

// "Manage drug templates": the user's template lists and subgroups beside the templates of the
// focused folder; lists, subgroups and templates are created, renamed, deleted and moved, the
// given template is saved into a folder, and lists are exported to and imported from register
// exchange files. Facade errors are shown by the caller's framework; what was stored stays.
class TZVFormManageTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVFormManageTemplate(QWidget* owner, TTemplateUser user);
    // Over the manager of another edition's store; without exchange the export and import entries
    // stay disabled.
    TZVFormManageTemplate(QWidget* owner, TPrescTemplateManager manager, bool exchange);

    void SetTemplate(IZVPrescTemplate prescTemplate);
    void SetTemplateSource(std::unique_ptr<ITemplateSource> source) { m_template = std::move(source); }
    // Set by every action that stored something but an import.
    bool Changed() const { return m_changed; }
    const QString& EditableListIDs() const { return m_manager.EditableListIDs(); }

    // Loads the lists and fills the trees; the first show does it when it was not done before.
    void LoadTemplates();
    // Stores the template as new into the focused folder (itemId 0 or less) or over the stored
    // template; its id, -1 without a template.
    int SaveTemplate(int itemId);
    // Moves the selected templates of the template list into the folder node.
    void MoveSelectedTemplatesTo(QTreeWidgetItem* folderNode);

    QToolButton* tbSaveItem = nullptr;
    TZVTemplateFolderTree* TreeListFolder = nullptr;
    QTreeWidget* TreeListItem = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* miNewCommonList = nullptr;
    QAction* miNewPrivateList = nullptr;
    QAction* miNewGroup = nullptr;
    QAction* miEdit = nullptr;
    QAction* miDelete = nullptr;
    QAction* miExport = nullptr;
    QAction* miImportPrivate = nullptr;
    QAction* miImportCommon = nullptr;
    QAction* miEditTemplate = nullptr;
    QAction* miDeleteTemplate = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillFolderTree();
    void FocusFolder(QTreeWidgetItem* node);
    void FillTemplateList();
    const TTemplateFolder* FocusedFolder() const;
    QTreeWidgetItem* NodeOf(int listId, int itemId) const;
    int FocusedTemplateId() const;
    QString FocusedTemplateName() const;
    void MarkChanged() { m_changed = true; }

    void NewList(bool common);
    void NewGroup();
    void EditFolder();
    void DeleteFolder();
    void EditTemplate();
    void DeleteTemplate();
    void SaveNewTemplate();
    void ExportList();
    void ImportLists(bool common);
    void RefillKeeping(int listId, int itemId);

    TPrescTemplateManager m_manager;
    bool m_exchange = true;
    std::unique_ptr<ITemplateSource> m_template;
    QList<TTemplateFolder> m_folders;
    bool m_changed = false;
    bool m_loaded = false;
};

} // namespace qor
