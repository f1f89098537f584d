#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTableView>

namespace qor {

class Timer;

// A table whose first row and first column stay in place while the rest scrolls (three views
// over its viewport share its model, delegate and selection). A cell's hint (its tool-tip text)
// shows HintDelay after the mouse comes to rest on it and hides after HintShown.
class TTimeSerieGridView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kHintDelay = 500;
    static constexpr int kHintShown = 10000;

    explicit TTimeSerieGridView(QWidget* parent = nullptr);
    ~TTimeSerieGridView() override;

    void setModel(QAbstractItemModel* model) override;
    // The delegate of the table and its fixed lines.
    void SetCellDelegate(QAbstractItemDelegate* delegate);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    QTableView& FixedColumn() const { return *m_fixedColumn; }
    QTableView& FixedRow() const { return *m_fixedRow; }
    QTableView& FixedCorner() const { return *m_fixedCorner; }
    Timer& HintTimer() const { return *m_hintTimer; }
    // The cell whose hint the timer shows next; invalid for none.
    QModelIndex HintCell() const { return m_hintCell; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* AddFixedView(const QString& name);
    void ShowFixedLinesOnly();
    void PlaceFixedViews();
    void FollowSectionSize(Qt::Orientation orientation, int section, int size);
    void AimHint(QTableView& view, const QPoint& at);
    void ShowHint();

    QTableView* m_fixedColumn;
    QTableView* m_fixedRow;
    QTableView* m_fixedCorner;
    Timer* m_hintTimer;
    QPersistentModelIndex m_hintCell;
    QTableView* m_hintView = nullptr;
    QPoint m_hintAt;
};

} // namespace qor
