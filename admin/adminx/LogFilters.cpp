/*
 * Builds the drop-down lists of a filter panel, fills them from a data set and reads back the
 * choice, with index 0 kept for the blank item.
 */
#include "LogFilters.h"

#include "DataSet.h"
#include "FieldLabel.h"

#include <QComboBox>
#include <QGridLayout>

namespace qor {

QComboBox* AddFilterList(QWidget& owner, QGridLayout& grid, int row, int column, const QString& caption, const char* name)
{
    auto* list = new QComboBox(&owner);
    list->setObjectName(QLatin1String(name));
    grid.addWidget(NewFieldLabel(caption, *list), row, column);
    grid.addWidget(list, row, column + 1);
    return list;
}

void FillFilterList(QComboBox& list, DataSet& rows, const QString& textField, const QString& idField)
{
    // Clearing first lets a list be filled again without doubling its items.
    list.clear();
    list.addItem(QStringLiteral(" "), 0);
    for (rows.First(); !rows.Eof(); rows.Next())
        list.addItem(rows.FieldByName(textField).AsString(),
                     idField.isEmpty() ? QVariant() : QVariant(rows.FieldByName(idField).AsInteger()));
    list.setCurrentIndex(0);
}

QString FilterText(const QComboBox& list)
{
    return list.currentIndex() > 0 ? list.currentText() : QString(QLatin1String(""));
}

int FilterId(const QComboBox& list)
{
    // The index is -1 in an empty list; an item filled without an idField holds no id and gives 0
    // as well.
    return list.currentIndex() > 0 ? list.currentData().toInt() : 0;
}

} // namespace qor
