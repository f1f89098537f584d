/*
 * Turns text of "key=value" lines into rows of a two-column table and back. SetKeyValueLines
 * replaces the content by way of AddKeyValueRow, so loaded rows and rows the user adds are built
 * alike. KeyValueLines and RepeatedKey read the cells through the same trimming helper, so both
 * see the same keys.
 */
#include "EcKeyValueGrid.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace qor {

namespace {

QString CellText(const QTableWidget& grid, int row, int column)
{
    // QTableWidget returns null for a cell that never got an item; it counts as empty text.
    const QTableWidgetItem* cell = grid.item(row, column);
    return cell ? cell->text().trimmed() : QString();
}

} // namespace

QTableWidget* NewKeyValueGrid(QWidget* parent, const QString& objectName)
{
    auto* grid = new QTableWidget(0, 2, parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels({QTableWidget::tr("Key"), QTableWidget::tr("Value")});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    return grid;
}

void AddKeyValueRow(QTableWidget& grid)
{
    const int row = grid.rowCount();
    grid.insertRow(row);
    grid.setItem(row, 0, new QTableWidgetItem());
    grid.setItem(row, 1, new QTableWidgetItem());
    grid.setCurrentCell(row, 0);
}

void DeleteCurrentKeyValueRow(QTableWidget& grid)
{
    if (grid.currentRow() >= 0)
        grid.removeRow(grid.currentRow());
}

void SetKeyValueLines(QTableWidget& grid, const QString& lines)
{
    grid.setRowCount(0);
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        AddKeyValueRow(grid);
        // Only the first "=" splits: "a=b=c" gives the key "a" and the value "b=c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const int at = grid.rowCount() - 1;
        grid.item(at, 0)->setText(equals < 0 ? line.trimmed() : line.left(equals));
        grid.item(at, 1)->setText(equals < 0 ? QString() : line.mid(equals + 1).trimmed());
    }
}

QString KeyValueLines(const QTableWidget& grid)
{
    QStringList lines;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString key = CellText(grid, row, 0);
        // A key without a value comes back with the sign: the line "a" is written as "a=".
        if (!key.isEmpty())
            lines.append(key + QLatin1Char('=') + CellText(grid, row, 1));
    }
    return lines.join(QLatin1Char('\n'));
}

QString RepeatedKey(const QTableWidget& grid)
{
    QStringList keys;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString key = CellText(grid, row, 0);
        if (key.isEmpty())
            continue;
        // The later spelling is returned: "Abc" followed by "abc" gives "abc".
        if (keys.contains(key, Qt::CaseInsensitive))
            return key;
        keys.append(key);
    }
    return {};
}

} // namespace qor
