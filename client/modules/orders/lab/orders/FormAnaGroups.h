#pragma once

#include "ZVStoredPosForm.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// "Groups": the caller fills the read-only tree with groups and their analyses and reads the
// selected node after OK. A double-click or Return on a node presses OK; expanding or
// collapsing a node selects it.
class TZVFormAnaGroups : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4010;

    explicit TZVFormAnaGroups(QWidget* owner = nullptr);

    QTreeWidget& Tree() const { return *m_tree; }
    // nullptr when no node is selected.
    QTreeWidgetItem* SelectedNode() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_tree;
};

} // namespace qor
