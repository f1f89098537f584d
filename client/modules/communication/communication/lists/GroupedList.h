#pragma once

#include <QString>
#include <QVariant>

#include <span>

namespace qor {

class TZVCustomTreeList;
class TZVTreeListRow;

// What the lists of received and written items share: a column table, the colour schema's
// grid, banding and group-row colours, group rows at level 0 with their items below, and a
// selection that survives a reload.

struct TListColumnSpec {
    QString caption;
    int width = 0;
    bool visible = true;
    // Takes the free width, on a single line.
    bool autoWidth = false;
};

void SetUpListColumns(TZVCustomTreeList& list, std::span<const TListColumnSpec> columns);
// The colour schema of the session's frame data; nothing without one.
void ApplyListSchemaColors(TZVCustomTreeList& list);
// A group row at level 0 with the expanded mark and data value.
TZVTreeListRow* AddGroupRow(TZVCustomTreeList& list, const QString& caption, bool expanded, const QVariant& data = {});
// An item row below the group with one text per column.
TZVTreeListRow* AddItemRow(TZVTreeListRow& group, const QStringList& cells);
// The selected row unless it is a group row; nullptr without one.
TZVTreeListRow* SelectedItemRow(const TZVCustomTreeList& list);

// The selected row's key (its text in the key column) and index.
struct TKeyedListSelection {
    QString key;
    int index = -1;
};

TKeyedListSelection RememberSelection(const TZVCustomTreeList& list, int keyColumn);
// Selects the row with the remembered key; without one the row at the remembered index, or the
// last row; nothing when nothing was selected.
void RestoreSelection(TZVCustomTreeList& list, int keyColumn, const TKeyedListSelection& selection);

} // namespace qor
