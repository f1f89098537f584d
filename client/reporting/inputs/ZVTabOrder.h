#pragma once

#include "InputTabOrder.h"
#include "ZVStoredPosForm.h"

#include <vector>

class QListWidget;

namespace qor {

// The tab-order dialog of the designer: one line per component in tab order. Lines move by
// dragging them inside the list or with Up and Down; clicking a line names its component.
class TZVTabOrder : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVTabOrder(const std::vector<TabOrderEntry>& entries, QWidget* owner = nullptr);

    // The components in the order the list shows them.
    std::vector<ItemRef> Order() const;

signals:
    void componentClicked(const qor::ItemRef& component);

private:
    void MoveSelected(int step);

    QListWidget* m_list;
    std::vector<ItemRef> m_items; // by the index each line carries
};

} // namespace qor
