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
    FitDropDownToWidth(box, widest);
}

void FitDropDownToWidth(QComboBox& box, int widestEntry)
{
    box.view()->setMinimumWidth(std::max(box.width(), widestEntry + kEntryMargin));
}

} // namespace qor
