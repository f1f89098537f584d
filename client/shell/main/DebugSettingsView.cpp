/*
 * Fills a tree widget with a copy of the settings' names and values when the dialog is built.
 * AddChildren walks the TRegItem tree depth first and makes one row per item; later changes to the
 * settings do not reach the rows.
 */
#include "DebugSettingsView.h"

#include "RegItem.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

TfrmDebugSettingsView::TfrmDebugSettingsView(const TRegItem& tree, QWidget* parent)
    : QDialog(parent), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmDebugSettingsView"));
    setWindowTitle(QStringLiteral("Settings"));
    m_tree->setObjectName(QStringLiteral("tvSettings"));
    m_tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    m_tree->header()->setStretchLastSection(true);
    // The item passed in gets no row of its own; its children become the top-level rows.
    AddChildren(tree, m_tree->invisibleRootItem());
    m_tree->expandAll();
    // Comes after filling and expanding so that the width can take nested names into account.
    m_tree->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(600, 500);
}

void TfrmDebugSettingsView::AddChildren(const TRegItem& item, QTreeWidgetItem* row)
{
    for (int index = 0; index < item.Count(); ++index) {
        const TRegItem& child = *item.GetChild(index);
        // The new row is owned by its parent row, and the recursion ends at items with a Count of
        // zero.
        AddChildren(child, new QTreeWidgetItem(row, {child.Name(), child.GetValueText()}));
    }
}

} // namespace qor
