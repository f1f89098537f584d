#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace qor {

class TZVCustomSettings;

// The sizes the cash register view keeps in the user's settings of the economy module: the
// panels' heights and widths (-1 when none is stored) and the widths of the item list's and
// the article list's columns.
struct TCashRegisterLayout {
    // The widths of the item list's "Menu item" and "Fee" columns and of the article list's
    // "ID", "Article no", "Article" and "Fee" columns, in that order.
    enum TColumn { colItemName, colItemFee, colShortName, colArticleCode, colArticleName, colArticleFee, colCount };

    int ArticleListHeight = -1;
    int ItemListHeight = -1;
    int LeftPanelWidth = -1;
    int MiddlePanelWidth = -1;
    QList<int> ColumnWidths;
    // Whether the column's width was stored; one that was not is fitted to its contents.
    QList<bool> ColumnStored;
    // The favourites slide: its height when opened and whether the user left it open.
    int FavoriteSlideHeight = 30;
    bool FavoriteArtSlideExpanded = false;

    static QString ColumnKey(TColumn column);
    // A column's narrowest width: 30 for "Menu item", 20 for the others.
    static int MinimumColumnWidth(TColumn column);

    // The stored sizes; a column not stored keeps its current width, one stored narrower than
    // its minimum gets the minimum. The keys are those SaveLocalSettings of the view writes.
    static TCashRegisterLayout Read(const TZVCustomSettings& settings, const QList<int>& currentWidths);

    // A stored height above 100 or width above 80 is applied; none stored (-1) or one at or
    // below the threshold is not.
    static bool AppliedHeight(int height) { return height > 100; }
    static bool AppliedWidth(int width) { return width > 80; }

    // The article list's height on a "New payment" page of that height: at least 200 pixels are
    // left below the list, and a list lower than its stored height grows back towards it while
    // there is room. None when the list keeps its height.
    static std::optional<int> FittedArticleListHeight(int pageHeight, int listHeight, int storedHeight);
};

} // namespace qor
