#pragma once

#include <QModelIndex>
#include <QObject>

class QTableView;

namespace qor {

// Keeps a grid's row 0 and column 0 in place while the grid scrolls: views of the same model
// over the grid's edges (named after the grid with "FixedRow", "FixedColumn" and "FixedCorner")
// that follow its section sizes, the spans of its edge cells and its scrolling in the other
// direction. Shown only while frozen; the grid's current cell is scrolled out from under them,
// and the wheel over them scrolls the grid.
class TFrozenEdges : public QObject {
public:
    explicit TFrozenEdges(QTableView& grid);

    // Freezes or releases the edges; the grid's sizes and edge spans are taken again when freezing.
    void SetFrozen(bool frozen);
    bool IsFrozen() const { return m_frozen; }

    QTableView& FixedRow() const { return *m_row; }
    QTableView& FixedColumn() const { return *m_column; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* MakeEdge(const QString& suffix);
    void TakeSizes();
    void TakeSpans();
    void Place();
    void ClearOfEdges(const QModelIndex& current);

    QTableView& m_grid;
    QTableView* m_row;
    QTableView* m_column;
    QTableView* m_corner;
    bool m_frozen = false;
};

} // namespace qor
