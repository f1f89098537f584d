#pragma once

#include "ChildDevelopmentSettings.h"
#include "CheckupLayout.h"

#include <QList>
#include <optional>

class QComboBox;
class QGridLayout;
class QWidget;

namespace qor {

// Lays the rows of a check-up out on a grid, group by group: before the first row of each group
// a thin separator line and the bold heading, then per row its result combo (column 0)
// and caption (column 1). Callers put further controls of a row in the columns after them.
class TCheckupGrid {
public:
    // The grid fills parent from row firstRow on.
    TCheckupGrid(QWidget& parent, int firstRow = 0);

    // The row's named combo with its kind's items and no item selected; it stands on GridRow().
    QComboBox* AddRow(const TCheckupRow& row);
    // The grid line of the row added last.
    int GridRow() const { return m_gridRow; }
    QGridLayout& Layout() const { return *m_layout; }
    // Lets the space below the last row take what the rows leave.
    void EndRows();

private:
    void AddSectionHeading(ChildDevelop::CheckupGroup group);

    QWidget& m_parent;
    QGridLayout* m_layout;
    int m_gridRow;
    std::optional<ChildDevelop::CheckupGroup> m_group;
};

// Selects the item, or none for an index outside the combo's items.
void SelectItemOrNone(QComboBox& combo, int index);
// Entry k selects its item in combo k. Without entries, and past the end of a shorter list,
// every combo takes kBuiltInDefaultIndex.
void ApplyDefaultValues(const QList<QComboBox*>& combos, const TChildDevSettingValuesArray& values);

} // namespace qor
