#pragma once

#include "PrescTemplateManager.h"
#include "PrescriptionSvTemplate.h"
#include "ZVStoredPosForm.h"

#include <QList>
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

// "Manage drug templates": the user's template lists and subgroups beside the templates of the
// focused folder; lists, subgroups and templates are created, renamed, deleted and moved, the
// given template is saved into a folder, and lists are exported to and imported from register
// exchange files. Facade errors are shown by the caller's framework; what was stored stays.
class TZVFormManageTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVFormManageTemplate(QWidget* owner, TTemplateUser user);

    void SetTemplate(IZVPrescTemplate prescTemplate) { m_template = std::move(prescTemplate); }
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
    IZVPrescTemplate m_template;
    QList<TTemplateFolder> m_folders;
    bool m_changed = false;
    bool m_loaded = false;
};

} // namespace qor
