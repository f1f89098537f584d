#pragma once

#include "FacadeOp.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TzvTerm;

// Where the catalogue reads from: the item terms, the templates of the casebook type, a
// template's terms (MeasurementFacade.h layouts) and the cached term of an id.
struct TMeasurementCatalogSource {
    std::function<FacadeDataSet()> itemList;
    std::function<FacadeDataSet()> templates;
    std::function<FacadeDataSet(int templateId)> templateItems;
    std::function<TzvTerm*(int termId)> term;
};

// The measurement editor's catalogue: the page "&Templates" with the casebook type's templates
// (their terms fetched on a template's first expansion) and the page "&ItemList" with every item
// term, the description of the focused entry under them, the expand-all button of the templates
// and ">>", which adds the selection.
class TMeasurementCatalog : public QWidget {
    Q_OBJECT

public:
    enum Page { TemplatesPage = 0, ItemListPage = 1 };
    // Data of the tree items.
    enum Role { IdRole = Qt::UserRole, DescriptionRole, IsTemplateRole };

    explicit TMeasurementCatalog(TMeasurementCatalogSource source, QWidget* parent = nullptr);

    // Fills both pages; with expandAll every template is expanded (its terms fetched); then
    // shows the page (any other value: the templates).
    void Load(bool expandAll, int firstPage);
    // Adds the selection of the page shown: each selected entry in selection order, a template
    // with all its terms in order; with fewer than two selected, the focused entry. Nothing
    // without a focused entry.
    void AddSelection();
    // Toggles expanding every template; the focused entry stays focused. The button shows what
    // the next click does.
    void ToggleExpandAll();
    bool AllExpanded() const { return m_allExpanded; }
    // The trimmed description of the focused entry of the page shown.
    void ShowDescription();

    QTreeWidget* Templates() const { return m_templates; }
    QTreeWidget* ItemList() const { return m_itemList; }
    QTabWidget* Pages() const { return m_pages; }
    QLabel* Description() const { return m_description; }
    QPushButton* ExpandButton() const { return m_expand; }
    QPushButton* AddButton() const { return m_add; }

signals:
    // Terms to add as items, in order, and the name a measurement without one takes.
    void AddTerms(const QList<int>& termIds, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadItemList();
    void LoadTemplates();
    void LoadTemplateItems(QTreeWidgetItem* templateItem);
    void AddEntries(const QList<QTreeWidgetItem*>& entries, const QString& name);
    void KeepSelectionApart();
    void PageChanged();
    QTreeWidget* ShownTree() const;

    TMeasurementCatalogSource m_source;
    QTabWidget* m_pages;
    QTreeWidget* m_templates;
    QTreeWidget* m_itemList;
    QLabel* m_description;
    QPushButton* m_expand;
    // "&e": the accelerator of the picture-only expand-all button.
    QPushButton* m_expandShortcut;
    QPushButton* m_add;
    QTimer* m_descriptionTimer;
    bool m_allExpanded = false;
};

} // namespace qor
