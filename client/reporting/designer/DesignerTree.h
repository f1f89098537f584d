#pragma once

#include <QTreeWidget>

namespace qor {

class DesignerDocument;
struct ItemRef;

// The bands of the main report with their components, kept in step with the document's
// layout and selection in both directions.
class DesignerTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit DesignerTree(DesignerDocument& document, QWidget* parent = nullptr);

    QTreeWidgetItem* ItemOf(const ItemRef& ref) const;

private:
    void Rebuild();
    void ShowSelection();
    void SelectCurrent();

    DesignerDocument& m_document;
};

} // namespace qor
