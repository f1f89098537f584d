#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class TZVEditMeasurementTemplate;

// "Measurement templates" below a casebook type: the templates it offers, edited on a double
// click in the template dialog; "New measurement template" and "Import" on the node.
class TMesasurementTemplateRootItem : public TZVCatalogueRootItem {
public:
    explicit TMesasurementTemplateRootItem(TScopeItems& collection);
    ~TMesasurementTemplateRootItem() override;

    void SetJournalTypeID(int journalTypeId) { m_journalTypeId = journalTypeId; }
    int Key() const override { return m_journalTypeId; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionNew() const { return m_new; }
    QAction* ActionImport() const { return m_import; }

    // The dialog on a new template of the casebook type; with OK the template and its terms are
    // written and the node read again.
    void NewTemplate();
    // The dialog on the template; true when it ended with OK and the template was written.
    bool EditTemplate(int templateId);

private:
    // Writes the dialog's name, description and chosen terms into the template row and its terms.
    void Save(const TZVEditMeasurementTemplate& dialog, DataSet& templateRow, bool isNew);

    int m_journalTypeId = 0;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_new = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
