#pragma once

namespace qor {

class TZVTreeList;
class TZVTreeListRow;

// Shows picture imageIndex of the 16-pixel prescription images in the node's cell of the
// column: the column takes those images.
void SetNodeImage(TZVTreeList& list, TZVTreeListRow& node, int column, int imageIndex);

} // namespace qor
