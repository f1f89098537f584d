#include "DropDownWidth.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

namespace qor {

namespace {

// Room beside the text for the list's frame and scroll bar.
constexpr int kEntryMargin = 14;

} // namespace

void FitDropDownToEntries(QComboBox& box)
{
    const QFontMetrics metrics = box.fontMetrics();
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)));
    box.view()->setMinimumWidth(std::max(box.width(), widest + kEntryMargin));
}

} // namespace qor
