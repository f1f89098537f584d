#include "PrescriptionNodeImage.h"

#include "ImageModules.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

void SetNodeImage(TZVTreeList& list, TZVTreeListRow& node, int column, int imageIndex)
{
    list.GetColumn(column)->SetImages(ImageModule2().Prescription_EditImages16().Icons());
    node.GetCell(column)->SetImageIndex(imageIndex);
}

} // namespace qor
