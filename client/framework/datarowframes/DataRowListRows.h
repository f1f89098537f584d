#pragma once

namespace qor {

class TZVTreeList;

// What a list overview remembers of its selection across a reload.
struct TListSelection {
    int dataRowID = -1;
    int index = -1;

    // The focused row and its data row id in that column.
    static TListSelection Of(const TZVTreeList& list, int idColumn);
    // Selects the row with the data row id again; else the remembered index, or the last row
    // when the list became shorter; nothing in an empty list or without a remembered row.
    void Restore(TZVTreeList& list, int idColumn) const;
};

} // namespace qor
