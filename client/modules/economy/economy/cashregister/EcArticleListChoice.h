#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// One numbered entry of the article list box: "1.All Ctrl+1", "2.<name> Ctrl+2", ...
struct TArticleListEntry {
    QString Text;
    int EcCategoryID = 0;
    // The caption of the "Article list" menu item with the same number (entries 1 to 9).
    QString MenuCaption;
};

// The entries of the article list box from the register's article lists (EcCategoryID, Name,
// Active) in dataset order, led by "All". An inactive list is taken only when it is the unit's
// list (unitCategoryId), its name in square brackets.
QList<TArticleListEntry> ArticleListEntries(DataSet& categories, int unitCategoryId, const QString& allCaption);

// The index of the entry Ctrl+number selects among the entry texts: the first entry whose first
// character is the digit; -1 when none is selected, the selected one already has that digit or no
// entry has it.
int ArticleListEntryByNumber(const QList<QString>& texts, int selectedIndex, int number);

} // namespace qor
