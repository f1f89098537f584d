/*
 * Shows the entries as a list that can be reordered and gives the resulting order back. Each line
 * carries an index into m_items, which stays as built while the lines move; both Order and the
 * click signal go through that index, so they hold after any number of moves. The dialog itself
 * does not touch the layout.
 */
#include "ZVTabOrder.h"

#include "DialogButtonRow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVTabOrder::TZVTabOrder(const std::vector<TabOrderEntry>& entries, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVTabOrder")), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Tab order"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    SetHelpContext(105);
    m_list->setObjectName(QStringLiteral("ListBoxObjects"));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    // Makes a drop move the line rather than copy it, so each component keeps exactly one line.
    m_list->setDefaultDropAction(Qt::MoveAction);
    for (const TabOrderEntry& entry : entries) {
        // Passing the list as parent appends the line and gives the list ownership of it.
        auto* line = new QListWidgetItem(entry.caption, m_list);
        line->setData(Qt::UserRole, int(m_items.size()));
        m_items.push_back(entry.item);
    }

    auto* up = NewNamedButton(QStringLiteral("&Up"), QStringLiteral("btnUp"), this);
    auto* down = NewNamedButton(QStringLiteral("&Down"), QStringLiteral("btnDown"), this);
    auto* help = NewNamedButton(QStringLiteral("Help"), QStringLiteral("btnHelp"), this);

    auto* side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    body->addLayout(side);
    QHBoxLayout* buttons = NewOkCancelRow(*this).layout;
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);

    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // The index comes from the line and not from its row, which may have changed since the list
    // was filled.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* line) { emit componentClicked(m_items.at(line->data(Qt::UserRole).toInt())); });
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    AfterConstruction();
}

std::vector<ItemRef> TZVTabOrder::Order() const
{
    std::vector<ItemRef> order;
    for (int row = 0; row < m_list->count(); ++row)
        order.push_back(m_items.at(m_list->item(row)->data(Qt::UserRole).toInt()));
    return order;
}

void TZVTabOrder::MoveSelected(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // With no current line the row is -1; at either end the target falls outside the list. Both
    // leave the order alone.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // The line is taken out before it is inserted, so the target is its final row in both
    // directions: moving row 1 down takes it out, the next line slides to 1, and it goes in at 2.
    m_list->insertItem(target, m_list->takeItem(row));
    m_list->setCurrentRow(target);
}

} // namespace qor
