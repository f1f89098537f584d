#pragma once

#include "EconomyReportXML.h"

#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QTableWidget;

namespace qor {

class DataSet;
class TConditionGrid;

// The output types a report cell can show, by code 0..10.
QString OutputTypeName(int code); // empty outside 0..10
// The code of an output type name; 0 for any other text.
int OutputTypeOfName(const QString& name);
// "Item count", "Item fee", "Item reimb", "Item VAT" and "Item net fee" count one item.
bool OutputTypeNeedsItem(int code);

// "Report output": one line per row condition and one column per column condition, each cell
// choosing its output type, and "Item parameter:" choosing the item of a cell whose type counts
// one. The grid is the working copy; the document's output cells change only in CheckAndWrite.
class TFrameReportDefOutput final : public QWidget {
    Q_OBJECT

public:
    explicit TFrameReportDefOutput(QWidget* parent = nullptr);

    // Rebuilds the grid from the document for the conditions of the two grids, in their
    // display order; the frame is ready afterwards.
    void Setup(const TXMLEcReport& document, const DataSet& items, const TConditionGrid& rowGrid,
               const TConditionGrid& columnGrid);
    void MarkNotReady() { m_ready = false; }

    // Refuses a cell that counts an item without one (the message names it and the cell gets
    // the focus); otherwise rewrites the document's output cells, one per pair of the grids'
    // current conditions, and succeeds.
    bool CheckAndWrite();

    int FocusedColumn() const;
    int FocusedOutputType() const;

    QTableWidget& OutputGrid() const { return *m_grid; }
    QComboBox& ItemChooser() const { return *m_itemChooser; }
    // The type chooser of cell (line, column), column from 1.
    QComboBox& CellEditor(int line, int column) const;

private:
    struct TCell {
        int outputType = 0;
        int itemID = 0;
    };

    void FillItemChooser();
    void ShowCellItem();
    void ComboBoxEcItemChange();
    // The cell for the two condition IDs as the grid holds it, else as the document held it.
    TCell CellFor(int rowID, int columnID) const;

    QTableWidget* m_grid;
    QComboBox* m_itemChooser;
    std::optional<TXMLEcReport> m_document;
    const DataSet* m_items = nullptr;
    const TConditionGrid* m_rowGrid = nullptr;
    const TConditionGrid* m_columnGrid = nullptr;
    QList<int> m_lineIDs;          // row condition ID per output line
    QList<int> m_columnIDs;        // column condition ID per output column from 1
    QList<QList<int>> m_itemTable; // chosen item per line and column (column 0 unused)
    bool m_ready = false;
};

} // namespace qor
