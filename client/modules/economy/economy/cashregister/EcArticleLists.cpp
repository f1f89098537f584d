/*
 * Keeps the article list, the favourites and the item list in memory, filled from source datasets
 * that belong to the caller. What shows is decided by filters that read this object's public and
 * private fields, so a changed criterion takes effect when the lists are refiltered. Refiltering
 * also collects the ids of the accepted rows, and the item list can use the articles' ids to
 * narrow itself. Lookups move the cursors of the shared sources, which matters to any code walking
 * them.
 */
#include "EcArticleLists.h"

#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EcClientFacade.h"
#include "EcItemFunctions.h"
#include "EcUnitArticleFilter.h"
#include "FieldDefBuilders.h"

#include <cmath>

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

namespace {

const QString kItemCount = QStringLiteral("ItemCount");
const QString kNewSortOrder = QStringLiteral("NewSortOrder");
// Added to the name of an article whose last item is not of the last level's type.
const QString kNeedsItemsMark = QStringLiteral(" ..");

// Shared by the article list and the favourites, so FillArticleRow can write to either.
QList<FieldDef> ArticleListFields()
{
    return {Integer(kEcArticleID),
            Text(kShortName, 10),
            Text(kName, 50),
            Text(kAccount, 50),
            FieldDef{kFee, FieldType::Currency},
            FieldDef{kCompensation, FieldType::Currency},
            Integer(kItemCount),
            Decimal(kTaxPercentage),
            Integer(kPayingPart),
            Text(kEcArticleCode, 15),
            Text(kExtFilterValue, 10),
            Integer(kCompLevel),
            FieldDefBuilders::Flag(kAckumulate),
            FieldDefBuilders::Flag(kNetCompensation)};
}

template <typename Data>
void AddFields(Data& data, const QList<FieldDef>& fields)
{
    for (const FieldDef& def : fields)
        data.AddFieldDef(def);
}

// A comma deletes the last character just as backspace does; on an empty text nothing happens.
void EditText(QString& text, QChar key, bool backspace)
{
    if (backspace || key == QLatin1Char(','))
        text.chop(1);
    else
        text += key;
}

} // namespace

// A preset text is replaced by the first key, whereas typed text is extended.
void TArticleSearch::PresetName(const QString& text)
{
    NameSearchText = text;
    m_namePreset = true;
}

// A digit starts a code search, and while the code has text further keys go there, letters
// included: "1" then "a" gives the code "1a". Other keys go to the name. The first key drops a
// preset name even when it is a digit.
void TArticleSearch::TypeKey(QChar key, bool backspace)
{
    if (m_namePreset) {
        NameSearchText.clear();
        m_namePreset = false;
    }
    if (!CodeSearchText.isEmpty() || (!backspace && key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        EditText(CodeSearchText, key, backspace);
    else
        EditText(NameSearchText, key, backspace);
}

void TArticleSearch::Clear()
{
    NameSearchText.clear();
    CodeSearchText.clear();
    m_namePreset = false;
}

// Code and name must both match when both are given. A null code means that no code column is
// being searched, so the typed code is then left out of account.
bool TArticleSearch::Accepts(const QString& name, const QString* code) const
{
    if (!CodeSearchText.isEmpty() && code && !code->trimmed().startsWith(CodeSearchText.toLower(), Qt::CaseSensitive))
        return false;
    return NameSearchText.isEmpty() || name.toLower().contains(NameSearchText.toLower());
}

// Copies the items so that they can be filtered without touching the source. The filters capture
// this object, so it must stay at its address while they are in use.
TEcArticleLists::TEcArticleLists(const TEcArticleSources& sources, int lastLevelItemTypeId, int moduleItemTypeId)
    : m_sources(sources), m_lastLevelItemTypeId(lastLevelItemTypeId), m_moduleItemTypeId(moduleItemTypeId),
      m_current(std::make_unique<TZVADODataset>()), m_favourites(std::make_unique<DataSet>()),
      m_itemList(std::make_unique<TZVADODataset>())
{
    AddFields(*m_itemList, EcClientFacade::EcItemFields());
    for (sources.Items.First(); !sources.Items.Eof(); sources.Items.Next()) {
        m_itemList->Append();
        for (Field* field : sources.Items.Fields())
            m_itemList->FieldByName(field->FieldName()).SetValue(field->Value());
        m_itemList->Post();
    }
    m_itemList->SetFilter([this](const Record& row) {
        if (row[kEcItemTypeID].AsInteger() != m_itemTypeId)
            return false;
        const int id = row[kEcItemID].AsInteger();
        bool accepted = row[kActive].AsBoolean();
        // Here the active flag no longer counts: an item is kept when at least one article
        // collected by the last article refilter has it. The articles must therefore be refiltered
        // first.
        if (m_filterByArticles) {
            const int marked = m_current->MarkedCount();
            accepted = false;
            for (int i = 0; i < marked && !accepted; ++i)
                accepted = HasItem(m_current->MarkedID(i), id);
        }
        // Ids are gathered only between BeginCollect and EndCollect, so other runs of the filter
        // add nothing to the marks.
        if (accepted && m_itemList->Collecting())
            m_itemList->AddMarkedID(id);
        return accepted;
    });
    AddFields(*m_current, ArticleListFields());
    AddFields(*m_favourites, ArticleListFields());
    m_favourites->AddFieldDef(Integer(kSortOrder));
    m_favourites->AddFieldDef(Integer(kNewSortOrder));
    m_favourites->SetSort(kSortOrder);
    m_current->SetFilter([this](const Record& row) {
        const int id = row[kEcArticleID].AsInteger();
        if (OnlyArticleID > 0 && id != OnlyArticleID)
            return false;
        QString code;
        // The short name wins when both kinds of code search are on.
        if (CodeSearch.ShortName)
            code = row[kShortName].AsString();
        else if (CodeSearch.ArticleCode)
            code = row[kEcArticleCode].AsString();
        const bool compareCode = CodeSearch.ShortName || CodeSearch.ArticleCode;
        if (!UnitFilter.Accepts(row) || !Search.Accepts(row[kName].AsString(), compareCode ? &code : nullptr) ||
            !HasChosenItems(id, row[kItemCount].AsInteger()))
            return false;
        if (m_current->Collecting())
            m_current->AddMarkedID(id);
        return true;
    });
    // Favourites ignore the search text and the chosen items; only the unit filter and the single
    // article apply.
    m_favourites->SetFilter([this](const Record& row) {
        return UnitFilter.Accepts(row) && (OnlyArticleID <= 0 || row[kEcArticleID].AsInteger() == OnlyArticleID);
    });
}

TEcArticleLists::~TEcArticleLists() = default;

// Leaves the cursor on the article's first item row. Callers walk on from there until the article
// id changes, which relies on an article's rows lying together.
bool TEcArticleLists::LocateItems(int ecArticleId) const
{
    return m_sources.ArticleItems.Locate(kEcArticleID, ecArticleId);
}

// Moves the same cursor as LocateItems, so it must not be called in the middle of such a walk.
bool TEcArticleLists::HasItem(int ecArticleId, int ecItemId) const
{
    return m_sources.ArticleItems.Locate(QStringList{kEcArticleID, kEcItemID}, QVariantList{ecArticleId, ecItemId});
}

bool TEcArticleLists::HasChosenItems(int ecArticleId, int itemCount) const
{
    // An article is tested on no more chosen items than it has itself. With three chosen, an
    // article of two items needs only the first two, and one without items passes.
    const int checked = std::min(int(ChosenItems.size()), itemCount);
    for (int i = 0; i < checked; ++i)
        if (!HasItem(ecArticleId, ChosenItems.at(i).ItemID))
            return false;
    return true;
}

// The caller must have the target row in append or edit mode and post it afterwards.
void TEcArticleLists::FillArticleRow(DataSet& into, DataSet& article) const
{
    const int id = article.FieldByName(kEcArticleID).AsInteger();
    for (const QString& field : {kEcArticleID, kShortName, kAccount, kTaxPercentage, kPayingPart, kEcArticleCode})
        into.FieldByName(field).SetValue(article.FieldByName(field).Value());
    qint64 fee = 0;
    qint64 compensation = 0;
    int itemCount = 0;
    int lastItemTypeId = 0;
    DataSet& items = m_sources.ArticleItems;
    for (bool found = LocateItems(id); found && !items.Eof() && items.FieldByName(kEcArticleID).AsInteger() == id; items.Next()) {
        ++itemCount;
        lastItemTypeId = items.FieldByName(kEcItemTypeID).AsInteger();
    }
    // The walk has run past the article's rows, so the cursor is set back before the fees are
    // summed.
    if (LocateItems(id))
        SumArticleFees(items, fee, compensation);
    const QString name = article.FieldByName(kName).AsString();
    into.FieldByName(kName).SetAsString(lastItemTypeId == m_lastLevelItemTypeId ? name : name.trimmed() + kNeedsItemsMark);
    into.FieldByName(kFee).SetAsCurrencyRaw(fee);
    into.FieldByName(kCompensation).SetAsCurrencyRaw(compensation);
    into.FieldByName(kItemCount).SetAsInteger(itemCount);
    ModuleItemValuesOf(items, id, m_moduleItemTypeId).WriteTo(into);
}

// False tells that something was missing: an id not found in the source, which is skipped, or an
// article without items, which is listed all the same.
bool TEcArticleLists::BuildCurrentArticles(int categoryId)
{
    TZVADODataset& current = *m_current;
    // Rows hidden by the filter must be deleted too.
    current.SetFiltered(false);
    while (!current.IsEmpty()) {
        current.First();
        current.Delete();
    }
    bool complete = true;
    // The ids are collected before any row is built, because Locate below moves the cursor of the
    // dataset that the first loop walks.
    QList<int> ids;
    if (categoryId <= 0) {
        for (m_sources.AllArticlesNotExcluded.First(); !m_sources.AllArticlesNotExcluded.Eof();
             m_sources.AllArticlesNotExcluded.Next())
            ids << m_sources.AllArticlesNotExcluded.FieldByName(kEcArticleID).AsInteger();
    } else {
        DataSet& links = m_sources.CategoryArticles;
        for (links.First(); !links.Eof(); links.Next())
            if (links.FieldByName(kEcCategoryID).AsInteger() == categoryId)
                ids << links.FieldByName(kEcArticleID).AsInteger();
    }
    DataSet& source = categoryId <= 0 ? m_sources.AllArticlesNotExcluded : m_sources.AllArticles;
    for (const int id : ids) {
        if (!source.Locate(kEcArticleID, id)) {
            complete = false;
            continue;
        }
        complete = LocateItems(id) && complete;
        current.Append();
        FillArticleRow(current, source);
        current.Post();
    }
    RefilterArticles();
    return complete;
}

void TEcArticleLists::RefilterArticles()
{
    // Switching the filter off and on again makes it run over the rows with the present criteria.
    m_current->SetFiltered(false);
    m_current->BeginCollect();
    m_current->SetFiltered(true);
    m_current->EndCollect({});
    m_current->First();
    m_favourites->SetFiltered(false);
    m_favourites->SetFiltered(true);
}

int TEcArticleLists::RefilterItemList(int itemTypeId, bool filterByArticles)
{
    m_itemTypeId = itemTypeId;
    m_filterByArticles = filterByArticles;
    m_itemList->SetFiltered(false);
    m_itemList->BeginCollect();
    m_itemList->SetFiltered(true);
    m_itemList->EndCollect({});
    m_itemList->First();
    return m_itemList->MarkedCount();
}

// Only adds to the choice; the article list follows at the next RefilterArticles.
bool TEcArticleLists::ChooseItem(int ecItemId, qint64 compUnitPrice)
{
    DataSet& items = m_sources.Items;
    if (!items.Locate(kEcItemID, ecItemId))
        return false;
    TSelectedItem item = SelectedItemOfRow(items);
    // The price per unit is added on top: 1.5 units at 10,000 raw give 15,000 more, rounded to a
    // whole raw unit.
    item.Compensation += qint64(std::llround(item.Units * double(compUnitPrice)));
    ChosenItems << item;
    return true;
}

// True only when a row was added, so an article already among the favourites gives false. The
// filter is always on again on return.
bool TEcArticleLists::AddFavourite(int ecArticleId, int sortOrder)
{
    DataSet& favourites = *m_favourites;
    favourites.SetFiltered(false);
    // With the filter off, hidden favourites count as present. The second Locate also puts
    // AllArticles on the row that FillArticleRow copies.
    const bool known = !favourites.Locate(kEcArticleID, ecArticleId) && m_sources.AllArticles.Locate(kEcArticleID, ecArticleId);
    if (known) {
        favourites.Append();
        FillArticleRow(favourites, m_sources.AllArticles);
        favourites.FieldByName(kSortOrder).SetAsInteger(sortOrder);
        favourites.FieldByName(kNewSortOrder).SetAsInteger(0);
        favourites.Post();
    }
    favourites.SetFiltered(true);
    return known;
}

// Positions follow the list from 1, and an unknown article leaves its number unused: if the second
// of three is unknown, the others get 1 and 3.
void TEcArticleLists::LoadFavourites(const QList<int>& ecArticleIds)
{
    for (int i = 0; i < ecArticleIds.size(); ++i)
        AddFavourite(ecArticleIds.at(i), i + 1);
}

void TEcArticleLists::DeleteFavourite(int ecArticleId)
{
    if (m_favourites->Locate(kEcArticleID, ecArticleId))
        m_favourites->Delete();
}

// Moves the rows in the way and gives the article the target position; a dragged order of -1 means
// it comes from outside the favourites. With A1 B2 C3 D4 and D dropped on 2, B and C are noted as
// 3 and 4, D takes 2, and the order becomes A D B C.
void TEcArticleLists::DropOnFavourite(int targetSortOrder, int ecArticleId, int draggedSortOrder)
{
    DataSet& favourites = *m_favourites;
    favourites.SetFiltered(false);
    const bool upwards = targetSortOrder < draggedSortOrder || draggedSortOrder == -1;
    for (favourites.First(); !favourites.Eof(); favourites.Next()) {
        const int sortOrder = favourites.FieldByName(kSortOrder).AsInteger();
        if (upwards ? sortOrder >= targetSortOrder : sortOrder <= targetSortOrder) {
            favourites.Edit();
            // The new position is only noted here. Changing the field the dataset is sorted by
            // could move the row during the walk.
            favourites.FieldByName(kNewSortOrder).SetAsInteger(upwards ? sortOrder + 1 : sortOrder - 1);
            favourites.Post();
        }
    }
    if (favourites.Locate(kEcArticleID, ecArticleId)) {
        favourites.Edit();
        favourites.FieldByName(kSortOrder).SetAsInteger(targetSortOrder);
        // Zero means no pending move, so the second pass leaves the dropped article where it was
        // put.
        favourites.FieldByName(kNewSortOrder).SetAsInteger(0);
        favourites.Post();
    } else {
        AddFavourite(ecArticleId, targetSortOrder);
        // AddFavourite has switched the filter on, and hidden rows must take part in the second
        // pass too.
        favourites.SetFiltered(false);
    }
    // Sorting is off while the noted positions are written to the sort field, for the same reason.
    favourites.SetSort(QString());
    for (favourites.First(); !favourites.Eof(); favourites.Next()) {
        const int newSortOrder = favourites.FieldByName(kNewSortOrder).AsInteger();
        if (newSortOrder > 0) {
            favourites.Edit();
            favourites.FieldByName(kSortOrder).SetAsInteger(newSortOrder);
            favourites.FieldByName(kNewSortOrder).SetAsInteger(0);
            favourites.Post();
        }
    }
    favourites.SetSort(kSortOrder);
    favourites.SetFiltered(true);
}

// Gives the ids in sort order, with the hidden favourites included, so that saving the result
// loses none. Although const, it moves the favourites' cursor.
QList<int> TEcArticleLists::FavouriteIds() const
{
    QList<int> ids;
    m_favourites->SetFiltered(false);
    for (m_favourites->First(); !m_favourites->Eof(); m_favourites->Next())
        ids << m_favourites->FieldByName(kEcArticleID).AsInteger();
    m_favourites->SetFiltered(true);
    return ids;
}

// Fees of 100, 50 and 20, where the second replaces the fee, become 0, 50 and 20, with running
// sums of 0, 50 and 70. Compensation is not affected by the replacement.
TArrSelectedItem TEcArticleLists::ItemsOf(int ecArticleId) const
{
    TArrSelectedItem items;
    DataSet& rows = m_sources.ArticleItems;
    for (bool found = LocateItems(ecArticleId); found && !rows.Eof() && rows.FieldByName(kEcArticleID).AsInteger() == ecArticleId;
         rows.Next()) {
        // An item that replaces the fee leaves the items before it without fee.
        if (rows.FieldByName(kReplaceFee).AsBoolean())
            for (TSelectedItem& earlier : items)
                earlier.Fee = 0;
        TSelectedItem item;
        item.ItemID = rows.FieldByName(kEcItemID).AsInteger();
        item.Name = rows.FieldByName(kEcItemName).AsString();
        item.ItemTypeID = rows.FieldByName(kEcItemTypeID).AsInteger();
        item.Fee = rows.FieldByName(kFee).AsCurrencyRaw();
        item.Compensation = rows.FieldByName(kCompensation).AsCurrencyRaw();
        // The item's secondary function (the payment type its tag names, for one) goes with it.
        if (m_sources.Items.Locate(kEcItemID, item.ItemID)) {
            item.SecondaryFunction = m_sources.Items.FieldByName(kItemSecondaryFunction).AsInteger();
            item.SecFuncPara = m_sources.Items.FieldByName(kItemSecFuncPara).AsString();
        }
        items << item;
    }
    // The sums need a pass of their own, since a later item can still clear the fees before it.
    qint64 fee = 0;
    qint64 compensation = 0;
    for (TSelectedItem& item : items) {
        item.AccumulatedFee = fee += item.Fee;
        item.AccumulatedComp = compensation += item.Compensation;
    }
    return items;
}

} // namespace qor
