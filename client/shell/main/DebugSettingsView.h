#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TRegItem;

// A support aid: the whole settings tree, read only, one row per item with its value.
class TfrmDebugSettingsView : public QDialog {
    Q_OBJECT

public:
    TfrmDebugSettingsView(const TRegItem& tree, QWidget* parent = nullptr);

private:
    void AddChildren(const TRegItem& item, QTreeWidgetItem* row);

    QTreeWidget* m_tree;
};

} // namespace qor
