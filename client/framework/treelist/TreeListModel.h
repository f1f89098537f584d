#pragma once

#include "ZVTreeListColors.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qor {

class TZVTreeListColumn;
class TZVTreeListRow;

// The model behind a tree list: owns the columns and the rows, numbers the rows by absolute
// index (display order over all levels, collapsed ones included) and presents them to a view.
class TreeListModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    using CanCheckHandler = std::function<void(TZVTreeListRow& row, bool& allow)>;
    using CheckedHandler = std::function<void(TZVTreeListRow& row)>;

    explicit TreeListModel(QObject* parent = nullptr);
    ~TreeListModel() override;

    // At least one column; changing the count resets the view.
    void SetColCount(int count);
    int GetColCount() const { return int(m_columns.size()); }
    TZVTreeListColumn* GetColumn(int index) const;

    // parent null appends a top-level row; the text goes into the first cell.
    TZVTreeListRow* AppendRow(TZVTreeListRow* parent, const QString& text);
    // Appends the row that holds the master's detail list.
    TZVTreeListRow* AppendDetailRow(TZVTreeListRow& master);
    // Level 0 appends a top-level row, level n a child of the last row of level n-1; throws
    // qor::Exception when that row does not exist.
    TZVTreeListRow* AppendRowAtLevel(int level, const QString& text);
    // Removes the row with its children.
    void DeleteRow(TZVTreeListRow& row);
    void Clear();

    int GetRowCount() const;
    // Null outside 0 .. GetRowCount() - 1.
    TZVTreeListRow* GetRow(int absoluteIndex) const;
    int AbsoluteIndexOf(const TZVTreeListRow& row) const;
    QModelIndex IndexOf(const TZVTreeListRow& row, int column = 0) const;
    TZVTreeListRow* RowOf(const QModelIndex& index) const;

    bool GetChecksShown() const { return m_checksShown; }
    void SetChecksShown(bool shown);
    // The first column shown (0 when none is): the one whose cells carry the rows' check boxes.
    int FirstShownColumn() const;
    const QList<QIcon>& GetImages() const { return m_images; }
    void SetImages(const QList<QIcon>& images);
    // The largest size, within bound, at which a cell shows one of the list's or its columns' images.
    QSize LargestImageSize(const QSize& bound) const;
    QFont GetFont() const { return m_font; }
    void SetFont(const QFont& font);
    QFont GetDisabledFont() const { return m_disabledFont; }
    void SetDisabledFont(const QFont& font);
    const TZVTreeListColors& GetColors() const { return m_colors; }
    void SetColors(const TZVTreeListColors& colors);
    // Asked before the user checks or unchecks a row.
    void SetOnCanCheck(CanCheckHandler handler) { m_onCanCheck = std::move(handler); }
    // After the user checked or unchecked a row.
    void SetOnChecked(CheckedHandler handler) { m_onChecked = std::move(handler); }

    // Called by rows, cells and columns after a change.
    void RowChanged(const TZVTreeListRow& row);
    void CellChanged(const TZVTreeListRow& row, int column);
    void ColumnChanged(int column);
    void ColumnLayoutChanged(int column);
    void ColumnShownChanged(int column);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Width, visibility or auto width of a column changed.
    void columnLayoutChanged(int column);

private:
    TZVTreeListRow& RowOrRoot(const QModelIndex& index) const;
    // Rows carry their check box in the first column shown; group and detail rows never.
    bool HasCheckBox(const TZVTreeListRow& row, int column) const;
    const std::vector<TZVTreeListRow*>& Flat() const;
    void AllRowsChanged();
    QVariant CellData(const TZVTreeListRow& row, int column, int role) const;
    QVariant FontFor(const TZVTreeListRow& row, int column) const;
    QVariant ForegroundFor(const TZVTreeListRow& row, int column) const;
    QVariant BackgroundFor(const TZVTreeListRow& row, int column) const;
    QVariant ImageFor(const TZVTreeListRow& row, int column) const;

    std::unique_ptr<TZVTreeListRow> m_root;
    std::vector<std::unique_ptr<TZVTreeListColumn>> m_columns;
    mutable std::vector<TZVTreeListRow*> m_flat;
    mutable bool m_flatValid = true;
    bool m_checksShown = false;
    QList<QIcon> m_images;
    struct ImageSize {
        QSize bound;
        QSize largest;
    };
    mutable std::optional<ImageSize> m_largestImage;
    QFont m_font;
    QFont m_disabledFont;
    TZVTreeListColors m_colors;
    CanCheckHandler m_onCanCheck;
    CheckedHandler m_onChecked;
};

} // namespace qor
