#pragma once

#include "MeasurementEditLinks.h"

#include <QColor>
#include <QTableWidget>

#include <memory>
#include <vector>

namespace qor {

class TMeasurementGridDelegate;

// The measurement editor's item grid: one row object per data row (MeasurementEditLinks.h),
// painted from the object (the cells hold no text) and edited through the edit links of its
// column and value type. It keeps at least one row: a grid whose only row holds no object is in
// its initial state. Rows are moved by dragging the row header, which stands for the fixed
// column.
class TMeasurementItemGrid : public QTableWidget {
    Q_OBJECT

public:
    // term: the cached term of an id (none when unknown).
    TMeasurementItemGrid(std::function<TzvTerm*(int termId)> term, QWidget* parent = nullptr);
    ~TMeasurementItemGrid() override;

    // The only row holds no object.
    bool IsInitial() const;
    // The object of the row at that position of the shown order; none for an empty row.
    TZVMeasurementItemRow* ItemAt(int position) const;
    // The objects in the shown order.
    QList<TZVMeasurementItemRow*> Items() const;
    // Puts the object into a new last row, or into the row of the initial state; its position.
    int AddItem(std::unique_ptr<TZVMeasurementItemRow> item);
    // Removes the current row when it holds an object; an empty grid gets its empty row back.
    // False when there was nothing to remove.
    bool DeleteCurrentItem();
    // Back to the initial state.
    void Clear();

    // What the cell shows and its hint, by the position of its row in the shown order.
    QString CellText(int position, int column) const;
    QString HintText(int position, int column) const;
    // The colour a deviating row is drawn in; black by default.
    void SetHighlightColor(const QColor& color) { m_highlight = color; }
    QColor HighlightColor() const { return m_highlight; }

    TMeasurementEditLinks& Links() { return m_links; }
    // Ends an open cell edit, storing its value.
    void CloseEditor();

signals:
    // A link stored a value; changed when its text differs from the start of the edit.
    void ItemEdited(bool changed);
    // A row was dragged to another position.
    void RowsMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int PositionOf(int logicalRow) const;
    TZVMeasurementItemRow* ItemOfLogical(int logicalRow) const;
    TZVMeasurementItemRow* CurrentItem() const;
    void AddEmptyRow();

    std::vector<std::unique_ptr<TZVMeasurementItemRow>> m_items; // by logical row
    TMeasurementEditLinks m_links;
    TMeasurementGridDelegate* m_delegate;
    QColor m_highlight = Qt::black;
};

} // namespace qor
