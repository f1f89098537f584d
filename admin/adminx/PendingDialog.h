#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QDialog;
class QPushButton;
class QTableWidget;
class QWidget;

namespace qor {

// A pending grid whose rows are deleted through its own delete after a confirmation; remove runs
// as a command, its failure shown while the dialog stays open.
QTableWidget* PendingGrid(const QStringList& captions, QWidget* owner, std::function<void(int row)> remove);

// The dialog's fields (label, field) above its "Add" button, its pending rows and OK, Cancel and
// Help; "Add" runs add as a command. The button, to hide when editing.
QPushButton* PlacePendingDialog(QDialog& dialog, const QList<std::pair<QString, QWidget*>>& fields, QTableWidget& pending,
                                std::function<void()> add);

void AppendPendingRow(QTableWidget& grid, const QStringList& texts);

} // namespace qor
