#pragma once

#include "AtcSearchFilter.h"

#include <QAbstractTableModel>
#include <QList>

namespace qor {

class DataSet;

// One code of the ATC register with its description, as the register holds them.
struct TAtcEntry {
    QString atcCode;
    QString description;
};

// The search grid of the ATC code dialog: the whole register in the order read, narrowed by a
// filter. Columns "ATC-code" (AtcCode) and "Description" (Description).
class TAtcGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CodeColumn = 0, DescriptionColumn = 1, ColumnCount = 2 };

    explicit TAtcGridModel(QObject* parent = nullptr);

    // Takes the rows of a register dataset (fields AtcCode and Description, any case), narrowed
    // by the filter set.
    void SetRegister(DataSet& rows);
    void SetFilter(const TAtcSearchFilter& filter);

    // The shown row; row must be below rowCount().
    const TAtcEntry& Entry(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void ApplyFilter();

    QList<TAtcEntry> m_register;
    QList<qsizetype> m_shown;
    TAtcSearchFilter m_filter;
};

} // namespace qor
