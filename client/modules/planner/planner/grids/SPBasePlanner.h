#pragma once

#include "SPCustomSource.h"
#include "SPDisplayItems.h"
#include "SPPlannerResource.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QVector>

#include <functional>

class QPainter;

namespace qor {

enum class TSPGroupBy { grNone, grDate, grResource };
enum class TSPSelectionFlow { sfHorizontal, sfVertical };
enum class TSPWeekStart { wsSunday, wsMonday };
enum class TSPTimeScale { ts5Minutes, ts10Minutes, ts15Minutes, ts20Minutes, ts30Minutes, ts1Hour };
enum TSPFilterKind { flNormal = 1, flAllDay = 2, flPrivate = 4 };
Q_DECLARE_FLAGS(TSPFilter, TSPFilterKind)

// Item hit zones.
enum TSPHitZone : quint8 {
    hzNone = 0,
    hzLeftEdge = 1,
    hzTopEdge = 2,
    hzRightEdge = 3,
    hzBottomEdge = 4,
    hzMoveHandle = 5,
    hzBody = 6
};
enum TSPSizingEdge : quint8 { seNone = 0, seStart = 1, seEnd = 2 };
enum class TSPMoveDirection { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// One column of a planner grid; Left and Right are set by the layout (both inclusive).
struct TSPPlannerColumn {
    QString Header;
    int ImageIndex = -1;
    QColor BackColor; // invalid: none
    int Left = 0;
    int Right = 0;
};

// Each of n parts takes the rounded share of what the earlier ones left (halves to even).
QVector<int> ShareOut(int total, int parts);

// A hint's lines (CR LF apart) wrapped at word boundaries to the width, joined by line feeds.
QString WrapHint(const QString& text, const QFontMetrics& metrics, int maxWidth);

// Name, or the short name when the name does not fit the width.
QString ResourceHeaderTitle(const TSPPlannerResource& resource, const QFontMetrics& metrics, int width);

// The common grid of the planner views: the items of one source in columns and rows, in six
// areas (header, sub-header band, corner, side column, cells, footer) painted in that order
// through virtual operations; a cell selection in reading order of the selection flow, selected
// items, row scrolling and keyboard focus moves. Descendants decide what columns and rows mean.
class TSPBasePlanner : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Custom item drawing: set drawn to skip the planner's own drawing.
    using TSPDrawItemEvent =
        std::function<void(TSPBasePlanner*, TSPPlanItem*, QPainter&, const QRect& itemRect, bool extendsBefore, bool extendsAfter,
                           bool selected, bool highlighted, const QRect& clipRect, bool& drawn)>;

    explicit TSPBasePlanner(QWidget* parent = nullptr);
    ~TSPBasePlanner() override;

    TSPCustomSource* Source() const { return m_source; }
    void SetSource(TSPCustomSource* source);

    // Columns: set by the descendants; the layout fills Left and Right.
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const TSPPlannerColumn& Column(int index) const { return m_columns.at(index); }
    void SetColumns(QVector<TSPPlannerColumn> columns);

    // Resources are assigned by copying; changing a resource's colour, name or image through
    // Resource() runs ResourcesChanged.
    int ResourceCount() const { return static_cast<int>(m_resources.size()); }
    TSPPlannerResource& Resource(int index) { return m_resources[index]; }
    const TSPPlannerResource& Resource(int index) const { return m_resources.at(index); }
    void SetResources(const QList<TSPPlannerResource>& resources);
    void AddResource(const TSPPlannerResource& resource);

    int HeaderRows() const { return m_headerRows; }
    int SubHeaderRows() const { return m_subHeaderRows; }
    int SideChars() const { return m_sideChars; }
    int FooterRows() const { return m_footerRows; }
    // Each throws qor::Exception "Value must be 0 or larger" for a negative value.
    void SetHeaderRows(int value);
    void SetSubHeaderRows(int value);
    void SetSideChars(int value);
    void SetFooterRows(int value);

    bool FitRows() const { return m_fitRows; }
    void SetFitRows(bool value);
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int value);
    int RowHeight(int row) const { return m_rowHeights.value(row); }
    int RowTop(int row) const { return m_rowTops.value(row); }
    int TopRow() const { return m_topRow; }
    void ScrollTo(int row);
    // Rows that fit the cell area.
    int PageRows() const;

    TSPGroupBy GroupBy() const { return m_groupBy; }
    void SetGroupBy(TSPGroupBy value);
    TSPFilter Filter() const { return m_filter; }
    void SetFilter(TSPFilter value);
    TSPSelectionFlow SelectionFlow() const { return m_selectionFlow; }
    void SetSelectionFlow(TSPSelectionFlow value);
    TSPWeekStart WeekStart() const { return m_weekStart; }
    void SetWeekStart(TSPWeekStart value);
    const QColor& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor& value);
    bool Active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    bool HatchOtherUnits() const { return m_hatchOtherUnits; }
    void SetHatchOtherUnits(bool value) { m_hatchOtherUnits = value; }
    bool AllowItemChanges() const { return m_allowItemChanges; }
    void SetAllowItemChanges(bool value) { m_allowItemChanges = value; }
    bool AllowCellSelect() const { return m_allowCellSelect; }
    void SetAllowCellSelect(bool value) { m_allowCellSelect = value; }
    bool CopyOnDrop() const { return m_copyOnDrop; }
    void SetCopyOnDrop(bool value) { m_copyOnDrop = value; }

    // Areas and metrics.
    int LineHeight() const { return m_lineHeight; }
    int CharWidth() const { return m_charWidth; }
    int SideWidth() const { return m_sideWidth; }
    const QRect& HeaderRect() const { return m_headerRect; }
    const QRect& SubHeaderRect() const { return m_subHeaderRect; }
    const QRect& CornerRect() const { return m_cornerRect; }
    const QRect& RowHeaderRect() const { return m_rowHeaderRect; }
    const QRect& CellsRect() const { return m_cellsRect; }
    const QRect& FooterRect() const { return m_footerRect; }

    // Cell selection.
    void SetSelection(int col1, int row1, int col2, int row2);
    int SelStartCol() const { return m_selStartCol; }
    int SelStartRow() const { return m_selStartRow; }
    int SelEndCol() const { return m_selEndCol; }
    int SelEndRow() const { return m_selEndRow; }
    int FocusCol() const { return m_focusCol; }
    int FocusRow() const { return m_focusRow; }
    int AnchorCol() const { return m_anchorCol; }
    int AnchorRow() const { return m_anchorRow; }
    bool CellInSelection(int col, int row) const;
    // Focus and anchor to the cell, the selection on it.
    void SetFocusCell(int col, int row);
    void SelectFirstCell() { SetFocusCell(0, m_topRow); }
    bool SelectionChanged() const { return m_selectionDirty; }
    void ClearSelectionChanged() { m_selectionDirty = false; }
    // The selected run as a resource name and times; false when it gives no time span.
    bool GetSelectionRange(QString& resourceName, TDateTime& startDate, TDateTime& endDate);
    void MoveFocus(TSPMoveDirection direction, bool extend);

    // Selected items (not owned).
    int SelectedCount() const { return static_cast<int>(m_selectedItems.size()); }
    TSPPlanItem* SelectedItem(int index) const { return m_selectedItems.at(index); }
    bool IsItemSelected(const TSPPlanItem* item) const;
    void ClearSelectedItems();
    bool SelectItemInCell(int col, int row, TSPPlanItem* item);
    bool SelectItemByID(const QString& itemID);
    TSPPlanItem* HotItem() const { return m_hotItem; }

    void CellAtPoint(int x, int y, int& row, int& col) const;
    // 0 in a visible item's cell; see ResourceItemState of the descendants.
    int ResourceItemState(const TSPPlanItem* item, int resourceIndex) const;
    bool IsItemVisibleByName(const TSPPlanItem* item) const;
    // Asks the source for a resource's day range, announced once.
    void RequestRange(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate);

    // Geometry and model questions the descendants answer.
    virtual TSPPlanItem* ItemAt(int x, int y) const;
    virtual bool IsValidCell(int col, int row) const;
    virtual const TSPDisplayItem* FindDisplayItem(const TSPPlanItem* item, int col, int row) const;
    virtual void GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter,
                                    QRect& rect, int row) const;
    void GetItemRect(const TSPPlanItem* item, int col, bool& extendsBefore, bool& extendsAfter, QRect& rect, int row) const;
    virtual quint8 HitTestItem(const TSPPlanItem* item, QPoint point) const;
    virtual bool IsItemVisible(const TSPPlanItem* item) const;
    virtual bool CanDblClick(QPoint point) const;
    virtual TDateTime DateAtPoint(QPoint point) const;
    virtual const TSPPlannerResource* ResourceAtPoint(QPoint point) const;
    virtual void CellAt(int x, int y, QRect& rect, int& row, int& col) const;
    virtual bool CanModify() const;
    virtual const TSPPlannerResource* GetCellResource(int col, int row) const;
    virtual void GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const;

    // Item changes by the user: after a resize and after a drop. Unassigned, the planner posts
    // the item itself.
    std::function<void(TSPBasePlanner*, TSPPlanItem*)> OnItemChange;
    std::function<void(TSPPlanItem*, QString&)> OnItemHint;
    std::function<void(const TSPPlannerResource&, QString&, TDateTime)> OnHeaderHint;
    std::function<void(TSPBasePlanner*)> OnCopy;
    std::function<void(TSPBasePlanner*)> OnPaste;
    std::function<void(TSPBasePlanner*)> OnCut;
    std::function<void(TSPBasePlanner*)> OnDblClick;
    // The frame's part in drag and drop of other sources; accept comes preset to true.
    std::function<void(TSPBasePlanner*, QObject* source, QPoint, bool& accept)> OnDragOver;
    std::function<void(TSPBasePlanner*, QObject* source, QPoint)> OnDragDrop;
    TSPDrawItemEvent OnDrawItem;
    // The control events of the grid: a left click (press and release on the grid), the mouse
    // buttons, a key after the grid's own handling, the focus entering, and the wheel before the
    // grid scrolls (handled stops the scrolling).
    std::function<void(TSPBasePlanner*)> OnClick;
    std::function<void(TSPBasePlanner*, QMouseEvent*)> OnMouseDown;
    std::function<void(TSPBasePlanner*, QMouseEvent*)> OnMouseUp;
    std::function<void(TSPBasePlanner*, int key, Qt::KeyboardModifiers)> OnKeyDown;
    std::function<void(TSPBasePlanner*)> OnEnter;
    std::function<void(TSPBasePlanner*, QWheelEvent*, bool& handled)> OnMouseWheel;

    // Drag and drop between planners; source is the dragging planner or another object.
    void DragOver(QObject* source, QPoint point, bool& accept);
    void DragDrop(QObject* source, QPoint point);
    TSPBasePlanner* DragSource() const { return m_dragSource; }
    TDateTime DragOffset() const { return m_dragOffset; }
    bool DragAccepted() const { return m_dragAccepted; }
    int DragResourceID() const { return m_dragResourceID; }
    int DragUnitID() const { return m_dragUnitID; }
    quint8 SizingEdge() const { return m_sizingEdge; }
    // Starts dragging the selected items; a test or an embedding view may take it over.
    std::function<void(TSPBasePlanner*)> OnStartDrag;
    // After an item drag of this planner ended: dropped on a target, or cancelled.
    std::function<void(TSPBasePlanner*, bool dropped)> OnEndDrag;

    static constexpr int kHintMaxWidth = 400;
    // The hint text of the point and the rectangle it belongs to; empty for no hint.
    QString HintAt(QPoint point, QRect& hintRect);
    int HintKey() const { return m_hintKey; }

    // Clipboard commands of the frame.
    void Copy();
    void Cut();
    void Paste();

protected:
    virtual void UpdateRowMetrics();
    virtual void UpdateLayout();
    virtual void UpdateMetrics();
    virtual void UpdateScrollBar();
    virtual void PaintHeader(QPainter& painter, const QRect& rect);
    virtual void PaintSubHeader(QPainter& painter, const QRect& rect);
    virtual void PaintCorner(QPainter& painter, const QRect& rect);
    virtual void PaintRowHeader(QPainter& painter, const QRect& rect);
    virtual void PaintCells(QPainter& painter, const QRect& rect);
    virtual void PaintFooter(QPainter& painter, const QRect& rect);
    virtual void AfterLayout() {}
    // Pixels at the leading edge of the cells that no column takes (the month's week numbers).
    virtual int ColumnsInset() const { return 0; }
    virtual void SourceChanged();
    virtual void FilterChanged();
    virtual void ResourcesChanged();
    virtual void InvalidateCells();
    virtual void WeekStartChanged();
    virtual void BuildDisplay() = 0;
    // Runs OnDrawItem; answers whether it drew the item.
    bool DoDrawItem(TSPPlanItem* item, QPainter& painter, const QRect& itemRect, bool extendsBefore, bool extendsAfter,
                    bool selected, bool highlighted, const QRect& clipRect);
    // Whether column and row answers of the cell under the mouse are exchanged (a horizontal strip).
    virtual bool SwapsCellAxes() const { return false; }
    // Whether an empty cell has a hint (asked of OnItemHint through a passing item of the cell's
    // resource and day) and the header none (the month grid).
    virtual bool HintsEmptyCells() const { return false; }
    // The start of an item drag; QDrag unless OnStartDrag takes it.
    virtual void BeginItemDrag();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // With a key handler the frame has Tab and Shift+Tab (it moves between the items).
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QList<TSPPlanItem*>& SelectedItems() { return m_selectedItems; }
    // The part of the viewport the running paint renews.
    const QRegion& DirtyRegion() const { return m_dirtyRegion; }
    void SetHotItem(TSPPlanItem* item) { m_hotItem = item; }
    void FillAreaBackground(QPainter& painter, const QRect& rect) const;
    // The corner's and side column's background with their raised edges.
    void PaintSideBackground(QPainter& painter, const QRect& rect) const;
    int ResourceIndexOf(const TSPPlannerResource* resource) const;

private:
    // The filter's kinds and privacy, without the resource match.
    bool PassesFilter(const TSPPlanItem* item) const;
    // The hint of an empty cell, through a passing item of its resource and day.
    QString EmptyCellHint(QPoint point) const;
    void AttachResources();
    void SetCount(int& field, int value);
    void DistributeColumns();
    void UpdateCursor(QPoint point);
    void MouseDownOnItem(QMouseEvent* event, QPoint point, int col, int row);
    void MouseDownOnCell(QMouseEvent* event, int col, int row);
    void DragItemEdge(QPoint point);
    bool TakeDragTarget(TSPBasePlanner* from, QPoint point, int& resourceID, int& unitID, TDateTime& delta);
    int HeaderKeyAt(QPoint point) const;
    // OnItemChange, or without one the item posted through its source.
    void AnnounceItemChange(TSPBasePlanner* owner, TSPPlanItem* item);

    QPointer<TSPCustomSource> m_source;
    TSPPlannerLink m_link;
    int m_hintKey = -1;
    int m_footerHeight = 0;
    int m_headerHeight = 0;
    int m_sideWidth = 0;
    int m_subHeaderHeight = 0;
    int m_lineHeight = 0;
    int m_charWidth = 0;
    QRect m_headerRect, m_subHeaderRect, m_cornerRect, m_rowHeaderRect, m_cellsRect, m_footerRect;
    QVector<int> m_rowHeights{0};
    QVector<int> m_rowTops{0};
    QVector<TSPPlannerColumn> m_columns;
    QList<TSPPlannerResource> m_resources;
    bool m_fitRows = false;
    int m_rowCount = 1;
    int m_headerRows = 0;
    int m_subHeaderRows = 0;
    int m_sideChars = 0;
    int m_footerRows = 0;
    int m_selStartCol = 0, m_selStartRow = 0, m_selEndCol = 0, m_selEndRow = 0;
    TSPSelectionFlow m_selectionFlow = TSPSelectionFlow::sfVertical;
    bool m_allowCellSelect = true;
    TSPPlanItem* m_hotItem = nullptr;
    int m_anchorCol = 0, m_anchorRow = 0, m_focusCol = 0, m_focusRow = 0;
    QList<TSPPlanItem*> m_selectedItems;
    bool m_allowItemChanges = true;
    quint8 m_sizingEdge = seNone;
    quint8 m_downZone = hzNone;
    bool m_readOnly = false;
    int m_downCol = 0, m_downRow = 0;
    TSPWeekStart m_weekStart = TSPWeekStart::wsMonday;
    TSPGroupBy m_groupBy = TSPGroupBy::grResource;
    int m_topRow = 0;
    QColor m_backgroundColor = QColor(0xff, 0xff, 0x00);
    QPointer<TSPBasePlanner> m_dragSource;
    TDateTime m_dragOffset = 0;
    bool m_dragAccepted = false;
    int m_dragResourceID = -1;
    int m_dragUnitID = -1;
    bool m_copyOnDrop = false;
    TSPFilter m_filter = TSPFilter(flNormal | flAllDay | flPrivate);
    bool m_selectionDirty = false;
    QPoint m_downPoint;
    QRegion m_dirtyRegion;
    bool m_leftButtonDown = false;
    bool m_active = false;
    bool m_hatchOtherUnits = false;
};

} // namespace qor

Q_DECLARE_OPERATORS_FOR_FLAGS(qor::TSPFilter)
