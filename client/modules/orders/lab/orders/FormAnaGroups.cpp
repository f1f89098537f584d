/*
 * Lets the user pick one node of a tree that the caller fills before showing the dialog. The OK
 * button, a double-click and Return all end in accept, after which the caller reads the tree's
 * current node.
 */
#include "FormAnaGroups.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

TZVFormAnaGroups::TZVFormAnaGroups(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormAnaGroups")), m_tree(new QTreeWidget(this))
{
    setWindowTitle(tr("Groups"));
    SetHelpContext(kHelpContext);
    setMinimumSize(265, 135);
    m_tree->setObjectName(QStringLiteral("twAnaGroups"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double-click accepts the dialog, so it must not also fold or unfold the group.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->installEventFilter(this);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // Folding a node by its arrow does not by itself make it current in Qt, so both signals do
    // that here.
    for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
        connect(m_tree, signal, this, [this](QTreeWidgetItem* node) { m_tree->setCurrentItem(node); });
    AfterConstruction();
}

QTreeWidgetItem* TZVFormAnaGroups::SelectedNode() const
{
    return m_tree->currentItem();
}

bool TZVFormAnaGroups::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt. Handling them here keeps the tree
        // from using them up.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
