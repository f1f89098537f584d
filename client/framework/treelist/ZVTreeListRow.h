#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace qor {

class TreeListModel;
class TZVTreeListCell;

// A row of a tree list with one cell per column and its children. Created through the list or
// through AddChildRow; owned by the list.
class TZVTreeListRow {
public:
    TZVTreeListRow(TreeListModel& model, TZVTreeListRow* parent);
    ~TZVTreeListRow();
    TZVTreeListRow(const TZVTreeListRow&) = delete;
    TZVTreeListRow& operator=(const TZVTreeListRow&) = delete;

    TreeListModel& GetModel() const { return m_model; }
    // Null for a top-level row.
    TZVTreeListRow* GetParent() const;
    // 0 for a top-level row.
    int GetLevel() const;
    int GetChildCount() const { return int(m_children.size()); }
    TZVTreeListRow* GetChild(int index) const;
    int GetIndexInParent() const { return m_indexInParent; }
    int GetAbsoluteIndex() const;

    // Null beyond the row's cells.
    TZVTreeListCell* GetCell(int column) const;
    TZVTreeListRow* AddChildRow(const QString& text);

    // Shows the expand button before any child exists; OnExpanding loads the children.
    bool GetHasChildren() const { return m_hasChildren; }
    void SetHasChildren(bool hasChildren);

    // Group rows are never checked.
    bool GetChecked() const { return m_checked; }
    void SetChecked(bool checked);

    // A bold category row in the group colours, never checked, never banded and skipped by
    // SelectFirstRow.
    bool GetIsGroup() const { return m_isGroup; }
    void SetIsGroup(bool isGroup);

    // The row under a master row that holds the master's detail list (TZVCustomTreeList::AddDetail).
    bool GetIsDetail() const { return m_isDetail; }

    // Background of the whole row; an invalid colour (-1) inherits.
    const QColor& GetColor() const { return m_color; }
    void SetColor(const QColor& color);

    // The row's font: its own copy once set, else the list's.
    QFont GetFont() const;
    bool HasOwnFont() const { return m_font.has_value(); }
    void SetFont(const QFont& font);
    // Text colour of the row; an invalid colour inherits.
    const QColor& GetFontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);

    // Disabled rows are drawn in the list's disabled font.
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // The expanded mark that ExpandMarkedRows applies.
    bool GetExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    const QVariant& GetData() const { return m_data; }
    void SetData(const QVariant& data) { m_data = data; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

private:
    friend class TreeListModel;

    void ResizeCells(int count);

    TreeListModel& m_model;
    TZVTreeListRow* m_parent;
    int m_indexInParent = 0;
    int m_absoluteIndex = -1;
    std::vector<std::unique_ptr<TZVTreeListRow>> m_children;
    std::vector<std::unique_ptr<TZVTreeListCell>> m_cells;
    bool m_hasChildren = false;
    bool m_checked = false;
    bool m_isGroup = false;
    bool m_isDetail = false;
    bool m_enabled = true;
    bool m_expanded = false;
    QColor m_color;
    std::optional<QFont> m_font;
    QColor m_fontColor;
    QVariant m_data;
    int m_tag = 0;
};

} // namespace qor
