#pragma once

#include "Timer.h"

#include <QString>
#include <QTreeView>

class QHelpEvent;
class QMimeData;

#include <functional>
#include <optional>

namespace qor {

class TreeListModel;

enum class TZVDragMode { dmManual, dmAutomatic };

// The grid inside a tree list: a tree view over the list's model that reports the selected row,
// at once or, with the select-row timer, 200 ms after the selection comes to rest. With a key
// column a selection counts as changed only when that column's text changed.
class TZVCustomcxTreeList final : public QTreeView {
    Q_OBJECT

public:
    static constexpr int kSelectRowDelayMs = 200;
    using SelectRowHandler = std::function<void(int absoluteIndex)>;

    explicit TZVCustomcxTreeList(TreeListModel& model, QWidget* parent = nullptr);

    bool GetSelectRowTimer() const { return m_useTimer; }
    void SetSelectRowTimer(bool on);
    // The next report fires even when the selection is the last one reported.
    void ResetLastSelection() { m_lastReported.reset(); }

    // -1: compare the row index instead of a cell text.
    int GetKeyColumn() const { return m_keyColumn; }
    void SetKeyColumn(int column) { m_keyColumn = column; }

    TZVDragMode GetDragMode() const { return m_dragMode; }
    void SetDragMode(TZVDragMode mode);
    // What a drag from the grid carries (nullptr: no drag); unset, the model's own data.
    using DragDataSource = std::function<QMimeData*()>;
    void SetOnDragData(DragDataSource source) { m_onDragData = std::move(source); }
    // A new drag's data from the source, nullptr without one; the caller owns it.
    QMimeData* MakeDragData() const { return m_onDragData ? m_onDragData() : nullptr; }

    // The absolute index of the focused row, -1 without one.
    int CurrentRowIndex() const;

    // The width the column's widest cell needs over all rows, collapsed ones included, with the
    // tree indentation in the first column; rows spanning all columns do not count.
    int ContentWidth(int column) const;

    // The height the header and every shown row need.
    int RowsHeight() const;
    // Lays the rows out again once the events run, after a row's height changed.
    void RowHeightsChanged() { scheduleDelayedItemsLayout(); }
    // A detail row's cell runs from its indentation to the right edge of the visible list, however
    // far the list is scrolled sideways.
    QRect visualRect(const QModelIndex& index) const override;

    // While paused no selection is reported; resuming reports a changed selection (after the
    // delay when the timer is on).
    void PauseSelectionReports();
    void ResumeSelectionReports();

    void SetOnSelectRow(SelectRowHandler handler) { m_onSelectRow = std::move(handler); }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A cell whose text is cut shows it whole as its tool tip, a cell with a tool tip of its own that.
    bool viewportEvent(QEvent* event) override;
    // A caption the header cuts shows whole as its tool tip.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // Widgets in cells stay where visualRect puts them when the list scrolls sideways.
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Selection {
        int index = -1;
        QString key;
    };

    int ContentWidth(int column, const QModelIndex& parent, int depth) const;
    Selection CurrentSelection() const;
    bool SameSelection(const Selection& a, const Selection& b) const;
    void SelectionMoved();
    void ReportSelection();

    TreeListModel& m_model;
    Timer m_timer;
    bool m_useTimer = false;
    bool m_paused = false;
    int m_keyColumn = -1;
    TZVDragMode m_dragMode = TZVDragMode::dmManual;
    std::optional<Selection> m_lastReported = Selection{};
    SelectRowHandler m_onSelectRow;
    DragDataSource m_onDragData;
};

} // namespace qor
