#include "ImageModules.h"
#include "PrescriptionNodeImage.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescriptionNodeImageTest, TheCellShowsThePrescriptionPictureOfItsColumn)
{
    TZVTreeList list;
    list.SetColCount(3);
    TZVTreeListRow* first = list.AddRow(0, true, QStringLiteral("Alvedon"));
    TZVTreeListRow* second = list.AddRow(0, true, QStringLiteral("Ipren"));
    SetNodeImage(list, *first, 2, 5);
    SetNodeImage(list, *second, 2, 1);
    const QList<QIcon>& pictures = ImageModule2().Prescription_EditImages16().Icons();
    ASSERT_GT(pictures.size(), 5);
    EXPECT_EQ(list.GetColumn(2)->GetImages().size(), pictures.size());
    EXPECT_EQ(first->GetCell(2)->GetImageIndex(), 5);
    EXPECT_EQ(second->GetCell(2)->GetImageIndex(), 1);
    EXPECT_EQ(first->GetCell(1)->GetImageIndex(), -1);
    EXPECT_TRUE(list.GetColumn(1)->GetImages().isEmpty());
}

} // namespace
} // namespace qor::test
