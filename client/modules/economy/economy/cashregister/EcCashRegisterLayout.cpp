/*
 * Turns the user's stored settings into the sizes the cash register view applies, and works out
 * how high the article list may be on its page. Reading fills two lists in the order of TColumn, a
 * width and whether it was stored, so both can be indexed by column. A missing value is recognised
 * by -1 throughout. Nothing here touches a widget: the view passes in its current widths and
 * heights and applies what comes back.
 */
#include "EcCashRegisterLayout.h"

#include "ZVCustomSettings.h"

#include <algorithm>

namespace qor {

QString TCashRegisterLayout::ColumnKey(TColumn column)
{
    // In the order of TColumn, which is the index; a new column needs its key at the same place.
    static const char* const keys[colCount] = {"ItemListNameColWidth",         "ItemListFeeColWidth",
                                               "ArticleListShortNameColWidth", "ArticleListArticleCodeColWidth",
                                               "ArticleListNameColWidth",      "ArticleListFeeColWidth"};
    return QString::fromLatin1(keys[column]);
}

int TCashRegisterLayout::MinimumColumnWidth(TColumn column)
{
    return column == colItemName ? 30 : 20;
}

TCashRegisterLayout TCashRegisterLayout::Read(const TZVCustomSettings& settings, const QList<int>& currentWidths)
{
    TCashRegisterLayout layout;
    layout.ArticleListHeight = settings.ReadInteger(QStringLiteral("ArticleListHeight"), -1);
    layout.ItemListHeight = settings.ReadInteger(QStringLiteral("ItemListHeight"), -1);
    layout.LeftPanelWidth = settings.ReadInteger(QStringLiteral("LeftPanelWidth"), -1);
    layout.MiddlePanelWidth = settings.ReadInteger(QStringLiteral("MiddlePanelWidth"), -1);
    layout.FavoriteSlideHeight = settings.ReadInteger(QStringLiteral("FavoriteSlideHeight"), layout.FavoriteSlideHeight);
    layout.FavoriteArtSlideExpanded = settings.ReadBool(QStringLiteral("FavoriteArtSlideExpanded"), false);
    for (int column = 0; column < colCount; ++column) {
        const auto which = TColumn(column);
        const int stored = settings.ReadInteger(ColumnKey(which), -1);
        layout.ColumnStored.append(stored != -1);
        // For "Menu item", a stored 12 becomes 30, while -1 takes the current width.
        layout.ColumnWidths.append(stored == -1 ? currentWidths.value(column) : std::max(stored, MinimumColumnWidth(which)));
    }
    return layout;
}

std::optional<int> TCashRegisterLayout::FittedArticleListHeight(int pageHeight, int listHeight, int storedHeight)
{
    constexpr int kRoomBelow = 200;
    // The page is too low for the list: a page of 500 with a list of 400 gives 300.
    if (pageHeight < listHeight + kRoomBelow)
        return pageHeight - kRoomBelow;
    // The list may grow back: with a page of 700, a list of 200 and a stored height of 450, the
    // result is 450; on a page of 600 it stops at 400.
    if (listHeight < storedHeight && listHeight + kRoomBelow < pageHeight)
        return std::min(storedHeight, pageHeight - kRoomBelow);
    return std::nullopt;
}

} // namespace qor
