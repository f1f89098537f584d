#pragma once

#include "ZVTreeListColors.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QModelIndex>

#include <functional>
#include <initializer_list>

namespace qor {

class TreeListCellDelegate;
class TreeListModel;
class TZVCustomcxTreeList;
class TZVTreeListCell;
class TZVTreeListColumn;
class TZVTreeList;
class TZVTreeListRow;

// Options of a tree list.
enum TZVTreeListOption : unsigned {
    // Rows carry check boxes (group rows never).
    tgoChecked = 0x01,
};

// The tree list of the overviews: rows addressed by absolute index in display order over all
// levels (collapsed ones included), columns, check marks, group rows and the row events. A group
// row whose shown cells beyond the first hold no text and no picture is a heading: its caption
// runs across the row, whenever rows are added, reset or changed and columns shown or hidden.
// The first column, which also holds the indentation and the check boxes, widens to its caption
// and widest cell when its cells change (once at the end of an update, else once the events run);
// an auto-width first column keeps the width it is given.
class TZVCustomTreeList : public QFrame {
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using RowHandler = std::function<void(TZVTreeListRow& row)>;
    using RowQuery = std::function<void(TZVTreeListRow& row, bool& allow)>;
    // Setting key to 0 swallows the key.
    using KeyHandler = std::function<void(int& key, Qt::KeyboardModifiers modifiers)>;
    using SelectRowHandler = std::function<void(int absoluteIndex)>;

    explicit TZVCustomTreeList(QWidget* parent = nullptr);
    ~TZVCustomTreeList() override;

    TZVCustomcxTreeList& GetGrid() const { return *m_grid; }
    TreeListModel& GetModel() const { return *m_model; }

    void SetColCount(int count);
    // One column as SetColumns sets it up.
    struct ColumnDef {
        QString caption;
        int width = 0;
        bool visible = true;
    };
    // As many columns as given, each with its caption, width and visibility.
    void SetColumns(const QList<ColumnDef>& columns);
    // Grid line, check mark, banded row and group row colours from the frame data's workspace colours;
    // nothing without frame data.
    void ApplyWorkspaceColors();
    int GetColCount() const;
    // Null outside the columns.
    TZVTreeListColumn* GetColumn(int index) const;
    void SetImages(const QList<QIcon>& images);
    const QList<QIcon>& GetImages() const;

    unsigned GetOptions() const { return m_options; }
    void SetOptions(unsigned options);

    const TZVTreeListColors& GetColors() const;
    void SetColors(const TZVTreeListColors& colors);
    // The font of disabled rows.
    void SetDisabledFont(const QFont& font);
    // Every row is at least this high; a row whose cells need more keeps their height.
    void SetMinimumRowHeight(int height);

    // Level 0 appends a top-level row, level n a child of the last row of level n-1 (throws
    // qor::Exception without one). The text goes into the first cell; Expanded sets the mark
    // ExpandMarkedRows applies.
    TZVTreeListRow* AddRow(int level, bool expanded, const QString& text);
    TZVTreeListRow* AddRowGetNode(int level, bool expanded, const QString& text, QModelIndex& node);
    TZVTreeListRow* AddRowAtLevel(int level, const QString& text);
    // Gives the row a detail level: a list of its own, with its own columns and captions, in a row
    // of its own under it, shown while the row is expanded, as wide as the visible list and as high
    // as the detail's header and rows. A row with a detail keeps it; the detail goes with the row.
    // Rows of a list with details are each as high as they need.
    TZVTreeList& AddDetail(TZVTreeListRow& master);
    // The row's detail list, null without one.
    TZVTreeList* GetDetail(const TZVTreeListRow& master) const;
    // The list is as high as its header and shown rows and never scrolls up or down.
    void SetHeightFitsRows(bool fits);
    QSize sizeHint() const override;

    // Removes the row and its children; nothing outside the rows.
    void DeleteRow(int index);
    void Clear();

    int GetRowCount() const;
    // Null outside the rows.
    TZVTreeListRow* GetRow(int index) const;
    // Null for negative indexes and outside the rows and columns.
    TZVTreeListCell* GetCell(int col, int row) const;
    int GetCheckedCount() const;

    // The focused row, -1 without one.
    int GetSelectedIndex() const;
    // Focuses the row and makes it visible; nothing for negative or unknown indexes.
    void SetSelectedIndex(int index);
    // The first row whose text in Col equals Text, -1 when none.
    int FindRow(int col, const QString& text) const;
    // Focuses the first row that is not a group row (else the first row), makes it visible and
    // gives the grid the focus.
    void SelectFirstRow();

    // Expands every row whose expanded mark is set; their children keep their own state.
    void ExpandMarkedRows();
    void ExpandAll();
    // Sizes the column to its caption and its widest cell (see TZVCustomcxTreeList::ContentWidth).
    void FitColumnToContent(int column);
    // Widens each column that its caption or widest cell does not fit; none gets narrower.
    void WidenColumnsToContent(std::initializer_list<int> columns);
    // The visible auto-width columns share what the other visible columns leave of the width.
    void FitColumns();

    // Counted; while updating the grid does not repaint and the select-row timer pauses.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_updateCount > 0; }

    void SetOnCopy(Handler handler) { m_onCopy = std::move(handler); }
    void SetOnPaste(Handler handler) { m_onPaste = std::move(handler); }
    void SetOnClick(Handler handler) { m_onClick = std::move(handler); }
    // Before the list's context menu opens (right click or the menu key).
    void SetOnContextPopup(Handler handler) { m_onContextPopup = std::move(handler); }
    void SetOnDblClick(Handler handler) { m_onDblClick = std::move(handler); }
    void SetOnRowDblClick(RowHandler handler) { m_onRowDblClick = std::move(handler); }
    // Asked after the user expands a row; refusing collapses it again.
    void SetOnExpanding(RowQuery handler) { m_onExpanding = std::move(handler); }
    void SetOnKeyDown(KeyHandler handler) { m_onKeyDown = std::move(handler); }
    void SetOnKeyUp(KeyHandler handler) { m_onKeyUp = std::move(handler); }
    // Asked before the user checks or unchecks a row.
    void SetOnCanCheck(RowQuery handler);
    // After the user checked or unchecked a row, by mouse or key.
    void SetOnChecked(RowHandler handler);
    void SetOnSelectRow(SelectRowHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Rows without a font of their own follow the list's font.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnLayout(int column);
    void ApplyColors();
    bool HandleKey(QEvent* event);
    bool HandleMouse(QEvent* event);
    void RowExpanded(const QModelIndex& index);
    // Spans the headings and detail rows among the rows first .. last under parent, with their
    // children when asked.
    void SpanHeadings(const QModelIndex& parent, int first, int last, bool withChildren);
    void SpanAllHeadings();
    // Deletes the detail lists of the row and the rows below it.
    void DropDetails(const QModelIndex& node);
    bool HasAutoWidthColumn() const;
    // The first shown column and those that widen to their content.
    QList<int> ColumnsFollowingContent() const;
    void ContentChanged(int firstColumn, int lastColumn);
    void WidenColumnsFollowingContent();

    TreeListModel* m_model;
    TZVCustomcxTreeList* m_grid;
    TreeListCellDelegate* m_cells;
    unsigned m_options = 0;
    int m_updateCount = 0;
    bool m_contentToFollow = false;
    bool m_heightFitsRows = false;
    Handler m_onCopy;
    Handler m_onPaste;
    Handler m_onClick;
    Handler m_onContextPopup;
    Handler m_onDblClick;
    RowHandler m_onRowDblClick;
    RowQuery m_onExpanding;
    KeyHandler m_onKeyDown;
    KeyHandler m_onKeyUp;
};

// The tree list as forms place it.
class TZVTreeList final : public TZVCustomTreeList {
    Q_OBJECT

public:
    using TZVCustomTreeList::TZVCustomTreeList;
};

// Holds a tree list's update for a scope; the update ends on every way out, a throw included.
class TZVTreeListUpdate {
public:
    explicit TZVTreeListUpdate(TZVCustomTreeList& list) : m_list(list) { m_list.BeginUpdate(); }
    ~TZVTreeListUpdate() { m_list.EndUpdate(); }
    TZVTreeListUpdate(const TZVTreeListUpdate&) = delete;
    TZVTreeListUpdate& operator=(const TZVTreeListUpdate&) = delete;

private:
    TZVCustomTreeList& m_list;
};

} // namespace qor
