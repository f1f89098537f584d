#pragma once

#include "ModuleIds.h"
#include "TimeSerieSettings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace qor {

class DataSet;

// One grid row below the date row: a template's header or one of its rows.
struct TTSGroupRowRecord {
    int RowId = 0;
    QString RowDescription;
    int GroupId = 0;
    QString RowName;
    int SortOrder = 0;
    bool IsHeader = false;
    QString Sources;
};

// One value of a row.
struct TTSItemRec {
    QString Item;
    bool HasComment = false;
    bool Pathological = false;
    QString Value;
    int GroupId = 0;
    int RowId = 0;
    bool HasAttachment = false;
    QDateTime ItemDate;
    bool Several = false;
    int DataRowId = -1;
    int Type = 0;
    int Col = 0;
    int Row = 0;
    int JournalTypeId = 0;
    QString Unit;
    QString Range;
};

// The value's kind as a hint shows it: "Lab", "Measurement", "Growth" or "Keyword"; empty for another type.
QString TimeSerieTypeText(int type);
// The module of the value's own data row (miLab, miMeasurement, miGrowth, miBookMemo); miNone otherwise.
TModuleID TimeSerieTypeModule(int type);

// The values of a recordset in the value layout. The value text takes the locale's decimal
// separator; growth values are written again as numbers (BMI rounded to two decimals).
QList<TTSItemRec> ItemRecsFrom(DataSet& values, bool growth);
// The lines telling where the row's values come from ("Lab: Hb", "Growth: Weight", ...).
QString SourcesText(DataSet& rowSources, int rowId);

// The grid of a patient's values: grid row 0 holds the column dates, column 0 the row names;
// values sit at (Col, Row) from 1. Built by LayOut from the records and values in their order.
class TTimeSerieGridData {
public:
    // A record and the values that follow it, in the order the grid shows them.
    void AddRecord(TTSGroupRowRecord record) { m_records.append(std::move(record)); }
    void AddValue(TTSItemRec value) { m_values.append(std::move(value)); }
    bool HasRows() const;

    // Sorts the values by date and data row, makes the columns by the mode, gives each record a
    // grid row and each value its cell; a cell shows the latest of its values, marked Several.
    void LayOut(TZVTimeSerieSettings::TColMode mode);

    int ColCount() const { return int(m_columns.size()) + 1; }
    int RowCount() const { return int(m_records.size()) + 1; }
    // The date time of a value column (from 1).
    QDateTime ColumnDate(int col) const { return m_columns.value(col - 1); }
    // The record of a grid row (from 1); nullptr for row 0 or beyond.
    const TTSGroupRowRecord* RecordOf(int row) const;
    // The value a cell shows; nullptr for an empty cell.
    const TTSItemRec* ValueAt(int col, int row) const;
    const QList<TTSItemRec>& Values() const { return m_values; }

    // The cell's hint text; empty for row 0 and empty cells.
    QString HintOf(int col, int row) const;
    // The graph data document of a row's numeric values left to right; empty for a header or no row.
    QString GraphDataText(int row) const;
    // The printout of `columnsPerPage` value columns a block: Item, Value1..N, Date1..N,
    // Time1..N, Page (the block's first column), GroupId (a counter of the headers), GroupRowName.
    std::unique_ptr<DataSet> PrintDataSet(int columnsPerPage) const;

private:
    QList<TTSGroupRowRecord> m_records;
    QList<TTSItemRec> m_values;
    QList<QDateTime> m_columns;
    QHash<quint64, int> m_cells;
};

} // namespace qor
