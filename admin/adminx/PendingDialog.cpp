/*
 * Builds the common parts of dialogs that collect rows in a grid before they are accepted. The
 * grid holds only texts: adding and deleting are callbacks of the owner, run through RunCommand,
 * and the owner's add can show its row with AppendPendingRow.
 */
#include "PendingDialog.h"

#include "AdminFormX.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

QTableWidget* PendingGrid(const QStringList& captions, QWidget* owner, std::function<void(int row)> remove)
{
    auto* grid = new QTableWidget(0, int(captions.size()), owner);
    grid->setObjectName(QStringLiteral("grdPending"));
    grid->setHorizontalHeaderLabels(captions);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // The grid's actions form its context menu. The shortcut has Qt's default window context, so
    // it also works from the dialog's other fields.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* action = new QAction(QObject::tr("Delete"), grid);
    action->setObjectName(QStringLiteral("miDeletePending"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QObject::connect(action, &QAction::triggered, grid, [grid, remove = std::move(remove)] {
        const int row = grid->currentRow();
        // The callback has to remove the row from the grid itself, as nothing here does. It is
        // captured by reference, so it must run before this handler returns.
        if (row >= 0 && ShowMessageDlg(QObject::tr("Delete record?"), MsgDlgType::mtConfirmation, mbOKCancel) == mrOk)
            TZVAdminFormX::RunCommand([&remove, row] { remove(row); });
    });
    grid->addAction(action);
    return grid;
}

QPushButton* PlacePendingDialog(QDialog& dialog, const QList<std::pair<QString, QWidget*>>& fields, QTableWidget& pending,
                                std::function<void()> add)
{
    auto* form = new QFormLayout;
    for (const auto& [label, field] : fields)
        form->addRow(label, field);
    auto* addButton = new QPushButton(QObject::tr("Add"), &dialog);
    addButton->setObjectName(QStringLiteral("btnAdd"));
    QObject::connect(addButton, &QPushButton::clicked, &dialog, [add = std::move(add)] { TZVAdminFormX::RunCommand(add); });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(addButton);
    // The stretch gives the grid all spare height; adding it to the layout also makes it a child
    // of the dialog.
    layout->addWidget(&pending, 1);
    const TDialogButtons buttons = AddOkCancelHelp(dialog);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons.box);
    return addButton;
}

void AppendPendingRow(QTableWidget& grid, const QStringList& texts)
{
    const int row = grid.rowCount();
    // The row must exist before its items are set; the grid then owns them.
    grid.insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        grid.setItem(row, column, new QTableWidgetItem(texts[column]));
}

} // namespace qor
