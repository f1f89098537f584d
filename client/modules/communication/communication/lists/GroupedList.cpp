#include "GroupedList.h"

#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

void SetUpListColumns(TZVCustomTreeList& list, std::span<const TListColumnSpec> columns)
{
    list.SetColCount(int(columns.size()));
    for (int index = 0; index < int(columns.size()); ++index) {
        const TListColumnSpec& spec = columns[index];
        TZVTreeListColumn& column = *list.GetColumn(index);
        column.SetCaption(spec.caption);
        column.SetWidth(spec.width);
        column.SetVisible(spec.visible);
        column.SetAutoWidth(spec.autoWidth);
        column.SetSingleLine(spec.autoWidth);
    }
}

void ApplyListSchemaColors(TZVCustomTreeList& list)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    const TZVDivWorkSpaceColor& schema = frameData->FramesetColor().GetDivWorkSpaceColor();
    TZVTreeListColors colors = list.GetColors();
    colors.gridLine = schema.GetGridLineColor();
    colors.highlight = schema.GetHighlightTextColor();
    colors.bandRow = schema.GetTabulatorColor();
    colors.bandedRows = schema.GetUseTableColor();
    colors.groupRow = schema.GetGroupRowColor();
    colors.groupRowText = schema.GetGroupRowTextColor();
    list.SetColors(colors);
}

TZVTreeListRow* AddGroupRow(TZVCustomTreeList& list, const QString& caption, bool expanded, const QVariant& data)
{
    TZVTreeListRow* row = list.AddRow(0, expanded, caption);
    row->SetIsGroup(true);
    row->SetData(data);
    return row;
}

TZVTreeListRow* AddItemRow(TZVTreeListRow& group, const QStringList& cells)
{
    TZVTreeListRow* row = group.AddChildRow(cells.value(0));
    for (int column = 1; column < cells.size(); ++column)
        if (TZVTreeListCell* cell = row->GetCell(column))
            cell->SetText(cells[column]);
    return row;
}

TZVTreeListRow* SelectedItemRow(const TZVCustomTreeList& list)
{
    TZVTreeListRow* row = list.GetRow(list.GetSelectedIndex());
    return row && !row->GetIsGroup() ? row : nullptr;
}

TKeyedListSelection RememberSelection(const TZVCustomTreeList& list, int keyColumn)
{
    const int index = list.GetSelectedIndex();
    const TZVTreeListRow* row = SelectedItemRow(list);
    return {row && row->GetCell(keyColumn) ? row->GetCell(keyColumn)->GetText() : QString(), index};
}

void RestoreSelection(TZVCustomTreeList& list, int keyColumn, const TKeyedListSelection& selection)
{
    const int found = selection.key.isEmpty() ? -1 : list.FindRow(keyColumn, selection.key);
    if (found >= 0)
        list.SetSelectedIndex(found);
    else if (selection.index >= 0 && list.GetRowCount() > 0)
        list.SetSelectedIndex(std::min(selection.index, list.GetRowCount() - 1));
}

} // namespace qor
