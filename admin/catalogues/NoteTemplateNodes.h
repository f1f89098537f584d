#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class TZVEditCBTemplate;

// "Note templates" below a casebook type: the type's note templates, made with "New note
// template" or brought in by "Import", edited on double click in the note template editor and
// deleted after a question.
class TZVCBTemplateRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVCBTemplateRootItem(TScopeItems& collection);
    ~TZVCBTemplateRootItem() override;

    int JournalTypeID = 0;

    int Key() const override { return JournalTypeID; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionNewTemplate() const { return m_newTemplate; }
    QAction* ActionImport() const { return m_import; }

    // The editor on a new template, saved on OK; the keyword folders are refreshed either way.
    void NewTemplate();
    // The editor on the template, saved on OK; true when saved.
    bool EditTemplate(int templateId);

private:
    // Shows the editor and, on OK, saves both datasets; true when saved.
    bool ShowAndSave(TZVEditCBTemplate& editor);

    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_newTemplate = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
