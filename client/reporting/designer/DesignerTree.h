#pragma once

#include "DesignerItems.h"

#include <QTreeWidget>
#include <vector>

namespace qor {

class DesignerDocument;

// The bands of the main report with their components, a subreport with the bands of its child
// report below it, kept in step with the document's layout and selection in both directions.
class DesignerTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit DesignerTree(DesignerDocument& document, QWidget* parent = nullptr);

    QTreeWidgetItem* ItemOf(const ItemRef& ref) const;

private:
    void Rebuild();
    void AddBands(const Report& report, const ReportPath& path, QTreeWidgetItem* parent);
    QTreeWidgetItem* NewItem(const QString& text, const ItemRef& ref);
    void ShowSelection();
    void SelectCurrent();

    struct Entry {
        ItemRef ref;
        QTreeWidgetItem* item;
    };

    DesignerDocument& m_document;
    std::vector<Entry> m_entries; // by the index an item holds
};

} // namespace qor
