#pragma once

#include "ArticleLine.h"
#include "EconomyUtilityTypes.h"
#include "EcUnitArticleFilter.h"

#include <QChar>
#include <QList>
#include <QString>
#include <memory>

namespace qor {

// What the cashier typed into an article list: a code search, started by a digit, or a name
// search. Backspace and "," remove the last character.
class TArticleSearch {
public:
    QString NameSearchText;
    QString CodeSearchText;

    // Sets the name search from the patient's status; the first key typed clears it.
    void PresetName(const QString& text);
    // Edits the code search while it is not empty or the key is a digit, else the name search.
    void TypeKey(QChar key, bool backspace);
    void Clear();
    bool IsEmpty() const { return NameSearchText.isEmpty() && CodeSearchText.isEmpty(); }
    // A code search compares the first characters of the trimmed code as stored with the search
    // text in lower case (no code compared: every code matches); a name search finds the lower-case
    // text in the lower-case name.
    bool Accepts(const QString& name, const QString* code) const;

private:
    bool m_namePreset = false;
};

// The article sources of a cash register as the server answers them.
struct TEcArticleSources {
    DataSet& AllArticles;            // GetEcArticles
    DataSet& AllArticlesNotExcluded; // GetCashRegisterArticles
    DataSet& ArticleItems;           // GetEcArticleItemPrices
    DataSet& CategoryArticles;       // GetCashRegisterCategoryArticles
    DataSet& Items;                  // GetEcItems
};

// Which code the code search compares: ShortName, else EcArticleCode, else none.
struct TArticleCodeSearch {
    bool ShortName = true;
    bool ArticleCode = false;
};

// The article list the cashier picks from and the favourites above it, with their fees and
// reimbursements summed from the article's items. Fields of both: EcArticleID, ShortName, Name,
// Account, Fee, Compensation, ItemCount, TaxPercentage, PayingPart, EcArticleCode, and
// ExtFilterValue, CompLevel, Ackumulate and NetCompensation of the article's item of the module's
// own item type; the favourites also SortOrder and NewSortOrder, sorted by SortOrder.
class TEcArticleLists {
public:
    // lastLevelItemTypeId: the item type of the deepest level; an article whose last item is of
    // another type is shown with " .." as it needs further items. moduleItemTypeId: the module's
    // own item type (0 for none).
    TEcArticleLists(const TEcArticleSources& sources, int lastLevelItemTypeId, int moduleItemTypeId = 0);
    ~TEcArticleLists();

    TZVADODataset& CurrentArticles() const { return *m_current; }
    // The items offered on the level being chosen (fields of GetEcItems).
    TZVADODataset& ItemList() const { return *m_itemList; }
    DataSet& Favourites() const { return *m_favourites; }
    TArticleSearch Search;
    TArticleCodeSearch CodeSearch;
    int OnlyArticleID = 0;
    // The chosen economy unit's articles, in both lists.
    TUnitArticleFilter UnitFilter;
    // The item chain: one chosen item per level, from the first. An article is listed while it
    // has the chosen items of its levels.
    TArrSelectedItem ChosenItems;

    // Rebuilds the list from the articles the register may sell (categoryId 0) or from the
    // articles of that article list; false when an article had no item or is unknown.
    bool BuildCurrentArticles(int categoryId);
    // Applies the search, OnlyArticleID and the chosen items, collecting the ids shown.
    void RefilterArticles();
    // Offers the active items of the item type (filterByArticles: the items of the articles
    // listed, active or not); the number offered.
    int RefilterItemList(int itemTypeId, bool filterByArticles);
    // The item into the chain with its price, functions and its compensation (its own and its
    // units at the unit price); false for an item the module does not have.
    bool ChooseItem(int ecItemId, qint64 compUnitPrice = 0);

    // Adds a known article that is no favourite yet; whether it was added.
    bool AddFavourite(int ecArticleId, int sortOrder);
    // Favourites from the stored ids, in order from 1.
    void LoadFavourites(const QList<int>& ecArticleIds);
    void DeleteFavourite(int ecArticleId);
    // An article dragged onto the favourite with targetSortOrder; draggedSortOrder -1 when it
    // comes from the article list. The favourites are renumbered around the target.
    void DropOnFavourite(int targetSortOrder, int ecArticleId, int draggedSortOrder);
    // The favourites' ids by SortOrder.
    QList<int> FavouriteIds() const;

    // The chosen items of the article, in the order of its item rows, with the article's fee and
    // compensation accumulated up to each, and each item's secondary function.
    TArrSelectedItem ItemsOf(int ecArticleId) const;

private:
    // Fills the row being inserted or appended from the article's row and items.
    void FillArticleRow(DataSet& into, DataSet& article) const;
    bool LocateItems(int ecArticleId) const;
    bool HasItem(int ecArticleId, int ecItemId) const;
    bool HasChosenItems(int ecArticleId, int itemCount) const;

    TEcArticleSources m_sources;
    int m_lastLevelItemTypeId;
    int m_moduleItemTypeId;
    std::unique_ptr<TZVADODataset> m_current;
    std::unique_ptr<DataSet> m_favourites;
    std::unique_ptr<TZVADODataset> m_itemList;
    int m_itemTypeId = 0;
    bool m_filterByArticles = false;
};

} // namespace qor
