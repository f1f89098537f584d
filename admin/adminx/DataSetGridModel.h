#pragma once

#include "FacadeOp.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

class QTableView;

namespace qor {

class DataSet;

// A column of a register grid: the field it edits, its width in pixels (0: the grid's default),
// and whether it shows an amount of money with two decimals in the user's locale.
struct TRegisterColumn {
    const char* field;
    int width = 0;
    bool money = false;
};

// A register edited in place: one row per record of the dataset, one column per field given;
// every change of a cell, every new and every removed row is posted to the dataset at once and
// reported through OnChanged.
class TDataSetGridModel : public QAbstractTableModel {
public:
    TDataSetGridModel(QList<TRegisterColumn> columns, QObject* parent);

    // Replaces the rows with those of the register.
    void Attach(FacadeDataSet rows);
    DataSet* Rows() const { return m_rows.get(); }
    // The captions of the columns, in their order; a column without one shows its field's name.
    void SetCaptions(const QStringList& captions);
    // Shows another field in the column.
    void SetColumnField(int column, const char* field);
    // The widths of the columns that have one; no column narrower than its caption, also after
    // SetCaptions.
    void SetUpGrid(QTableView& grid) const;
    // A new empty record before the row given (rowCount(): after the last).
    void InsertRecord(int row);
    void DeleteRecord(int row);

    std::function<void()> OnChanged;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Texts longer than the field's size are cut to it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Makes the record of the row current.
    void MoveTo(int row) const;
    void Changed();

    QList<TRegisterColumn> m_columns;
    QStringList m_captions;
    FacadeDataSet m_rows;
};

} // namespace qor
