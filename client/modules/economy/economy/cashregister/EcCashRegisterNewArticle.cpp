// A new article made at the cash register from the items the cashier chose, where no article
// has exactly these items.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClientFacade.h"
#include "EcSelectArticleItems.h"
#include "EconomySaveNewEcArt.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Turns the items the cashier chose into a stored article and puts it on the receipt.
// AddArticleFromItems first looks for an article with the same items, then CreateArticleFromItems
// builds the rows, asks for details where needed and saves them through the facade.
// ReloadArticleData loads the article data again and puts the cashier's choices back. The order
// matters, because the receipt line is made from the reloaded row, found by the new ID, and not
// from the row that was sent.
const QString kItemCount = QStringLiteral("ItemCount");

// The rows the new article dialog lists: the chosen items with their type and fee.
std::unique_ptr<DataSet> NewArticleItemList()
{
    auto list = std::make_unique<DataSet>();
    list->AddFieldDef({kEcItemID, FieldType::Integer});
    list->AddFieldDef({kEcItemName, FieldType::String, kNameSize});
    list->AddFieldDef({kEcItemTypeName, FieldType::String, kNameSize});
    list->AddFieldDef({kFee, FieldType::Currency});
    return list;
}

// The article's row as the lists have it, with the number of its items.
std::unique_ptr<DataSet> ArticleRow(DataSet& articles, int itemCount)
{
    // Copies the row that articles currently stands on, so the caller must have located the
    // article first.
    auto row = std::make_unique<DataSet>();
    for (const FieldDef& def : articles.FieldDefs())
        row->AddFieldDef(def);
    row->AddFieldDef({kItemCount, FieldType::Integer});
    row->Append();
    for (const FieldDef& def : articles.FieldDefs())
        row->FieldByName(def.name).SetValue(articles.FieldByName(def.name).Value());
    row->FieldByName(kItemCount).SetAsInteger(itemCount);
    row->Post();
    return row;
}

} // namespace

void TfrmeconomyOverView::AddArticleFromItems()
{
    const TArrSelectedItem chosen = m_articleLists->ChosenItems;
    if (chosen.isEmpty())
        return;
    DataSet& articles = *m_allArticles;
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const TArrSelectedItem items = m_articleLists->ItemsOf(articles.FieldByName(kEcArticleID).AsInteger());
        // The order of the items does not count: chosen 3 and 5 match an article with 5 and 3,
        // while an article with 3, 5 and 8 already fails on the size.
        const bool sameItems = items.size() == chosen.size() &&
                               std::all_of(chosen.begin(), chosen.end(), [&items](const TSelectedItem& item) {
                                   return std::any_of(items.begin(), items.end(), [&item](const TSelectedItem& other) {
                                       return other.ItemID == item.ItemID;
                                   });
                               });
        if (sameItems)
            return;
    }
    // A refusal of the server is told and stores nothing.
    int ecArticleId = 0;
    // ecArticleId is set only when the call returns normally, so after a failure it is still 0,
    // the same value a cancelled dialog gives.
    ReportingFailures([this, &ecArticleId] { ecArticleId = CreateArticleFromItems(); });
    // Besides testing the ID, Locate moves m_allArticles to the new article, which ArticleRow
    // relies on below. Without a located row the step ends as if Escape had been pressed.
    if (ecArticleId <= 0 || !m_allArticles->Locate(kEcArticleID, ecArticleId)) {
        bool handled = false;
        HandleEscape(handled);
        return;
    }
    m_itemDialog->CloseWithOk();
    const std::unique_ptr<DataSet> article = ArticleRow(*m_allArticles, int(chosen.size()));
    // Only a result of 1 goes on to the reset or the registration below.
    if (AddArticleToNewReceipt(*article) != 1)
        return;
    // A claim being edited is saved by the add itself; configuring registers nothing.
    if (ConfigureMode() || m_session->ClaimMode)
        ResetSearch();
    else
        RegisterReceipt(true);
}

// Returns the new article's ID, or 0 when the dialog is not accepted, in which case nothing has
// been saved. Failures of the facade calls are left to the caller, which wraps this in
// ReportingFailures.
int TfrmeconomyOverView::CreateArticleFromItems()
{
    const TArrSelectedItem& chosen = m_articleLists->ChosenItems;
    // The more items, the shorter each one's part of the proposed name, but never under 3
    // characters: 2 items give 12 each, 5 give 9, and from 11 items on it stays at 3.
    const int nameLength = std::max(14 - int(chosen.size()), 3);
    QString name;
    double taxPercentage = 0;
    const FacadeSession facade = m_session->Facade();
    auto [article, itemRows] = FacadeProxy::Call(facade, NewEcArticle);
    const std::unique_ptr<DataSet> itemList = NewArticleItemList();
    for (int index = 0; index < chosen.size(); ++index) {
        const int ecItemId = chosen.at(index).ItemID;
        // An item missing from m_items is reported and left out of both the saved rows and the
        // dialog's list; the others are still taken.
        if (!m_items->Locate(kEcItemID, ecItemId)) {
            Dialogs().ShowMessage({QString(), tr("Fel i ecitem.."), MsgDlgType::mtWarning, mbOK});
            continue;
        }
        const QString itemName = m_items->FieldByName(kEcItemName).AsString();
        name += itemName.left(nameLength) + QLatin1Char(' ');
        itemRows->Append();
        itemRows->FieldByName(kEcItemID).SetAsInteger(ecItemId);
        // Sort order counts from 1 and follows the order in which the items were chosen.
        itemRows->FieldByName(kSortOrder).SetAsInteger(index + 1);
        itemRows->Post();
        itemList->Append();
        itemList->FieldByName(kEcItemID).SetAsInteger(ecItemId);
        itemList->FieldByName(kEcItemName).SetAsString(itemName);
        itemList->FieldByName(kEcItemTypeName).SetAsString(m_items->FieldByName(kEcItemTypeName).AsString());
        itemList->FieldByName(kFee).SetAsCurrencyRaw(m_items->FieldByName(kFee).AsCurrencyRaw());
        itemList->Post();
        // Overwritten on each pass, so the rate of the last item found becomes the article's
        // proposed rate.
        taxPercentage = m_items->FieldByName(kTaxPercentage).AsFloat();
    }
    QString code;
    QString shortName;
    QString account;
    bool addToCategory = false;
    // Configure mode always names the article.
    if (!m_moduleSettings->SaveArtWithOutQ() || m_configureMode) {
        TFormNewEcArticle dialog(this);
        dialog.SetItems(*itemList);
        dialog.NameEdit().setText(name);
        // The dialog works with whole percentages, so a rate of 12.5 is shown as 13, and the
        // accepted value replaces the item's rate below.
        dialog.VatRateEdit().setValue(qRound(taxPercentage));
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        name = dialog.NameEdit().text();
        code = dialog.ArticleNoEdit().text();
        shortName = dialog.SearchCodeEdit().text();
        account = dialog.AccountEdit().text();
        taxPercentage = dialog.VatRateEdit().value();
        addToCategory = dialog.AddToCategoryCheck().isChecked();
    }
    article->Append();
    article->FieldByName(kEcModuleID).SetAsInteger(m_session->EcModuleID);
    // Each item's part of the name ends with a space; trimming removes the last one, and also what
    // the cashier may have typed around the name.
    article->FieldByName(kName).SetAsString(name.trimmed());
    article->FieldByName(kShortName).SetAsString(shortName);
    article->FieldByName(kEcArticleCode).SetAsString(code);
    article->FieldByName(kTaxPercentage).SetAsFloat(taxPercentage);
    article->FieldByName(kAccount).SetAsString(account);
    article->Post();
    // The article and its item rows go in one call, and the ID it returns is needed for the
    // category below.
    const int ecArticleId = FacadeProxy::Call(facade, SaveEcArticle, FacadeDelta(*article), FacadeDelta(*itemRows));
    const int categoryId = GetEcUnitCategoryID();
    if (addToCategory && categoryId > 0)
        FacadeProxy::Call(facade, AddEcArticleToCategory, categoryId, ecArticleId, 99999);
    ReloadArticleData();
    return ecArticleId;
}

// Loads the article data again without losing what the cashier sees: the chosen items, the unit
// filter, the category and the favourites are read before the load and put back around it.
void TfrmeconomyOverView::ReloadArticleData()
{
    const TArrSelectedItem chosen = m_articleLists->ChosenItems;
    const TUnitArticleFilter unitFilter = m_articleLists->UnitFilter;
    const int categoryId = m_category->currentData().toInt();
    // Taken from the lists before the load, since the load is what makes the stored favourites
    // count.
    m_storedFavourites = m_articleLists->FavouriteIds();
    LoadArticleData();
    m_articleLists->UnitFilter = unitFilter;
    // The article list shown is built again, now with the new article.
    m_lastCategoryID = -1;
    FillArticleListCombo();
    const int entry = m_category->findData(categoryId);
    // A category that is no longer in the refilled combo gives -1 from findData; the first entry
    // is then selected.
    m_category->setCurrentIndex(entry >= 0 ? entry : 0);
    // Put back last, after the load and the change of category, so that neither has the final say
    // over the chosen items.
    m_articleLists->ChosenItems = chosen;
}

} // namespace qor
