// The cash register view's editable fee: the fee the cashier adjusts in the payment dialog kept
// on a line of the editable fee article.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClientFacade.h"

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// The primary function that leads FindEditableFeeArticle, through ArticleOfItemFunction, from an
// item to its article.
constexpr int kEditableFeeFunction = 102;

} // namespace

// True means the view can go on, which covers two cases: the editable fee is switched off and the
// ID stays 0, or the article was found and its ID and name are kept. False comes only after the
// user has been told.
bool TfrmeconomyOverView::FindEditableFeeArticle()
{
    // Cleared first, so that a lookup that fails or is switched off leaves no article behind from
    // an earlier call.
    m_editableFeeArticleID = 0;
    m_editableFeeArticleName.clear();
    if (!m_moduleSettings->EnableEditableFee())
        return true;
    const int ecArticleId = ArticleOfItemFunction(kEditableFeeFunction);
    if (ecArticleId > 0 && m_allArticles->Locate(kEcArticleID, ecArticleId)) {
        m_editableFeeArticleID = ecArticleId;
        m_editableFeeArticleName = m_allArticles->FieldByName(kName).AsString();
        return true;
    }
    Dialogs().ShowMessage({tr("Cash register"), tr("Article for editable fee not found."), MsgDlgType::mtError, mbOK});
    return false;
}

// The amount is the total the paying part shall end up with, not the line's own fee. Both lookups
// must succeed before anything is added, since the line takes its item from one table and its tax
// from the other.
bool TfrmeconomyOverView::AddEditableFeeArticle(int payingPart, qint64 amount)
{
    ResetSearch();
    if (!m_articleItems->Locate(kEcArticleID, m_editableFeeArticleID) ||
        !m_allArticles->Locate(kEcArticleID, m_editableFeeArticleID))
        return false;
    TSelectedItem item;
    item.ItemID = m_articleItems->FieldByName(kEcItemID).AsInteger();
    item.ItemTypeID = m_articleItems->FieldByName(kEcItemTypeID).AsInteger();
    if (m_items->Locate(kEcItemID, item.ItemID))
        item.Name = m_items->FieldByName(kEcItemName).AsString();
    // The line carries only the difference to what the receipt already holds: with fees of 300 and
    // an amount of 250 the line gets -50, which brings the sum to 250.
    item.Fee = amount - m_newReceipt->FeeSum(payingPart);
    item.AccumulatedFee = item.Fee;
    return AddSingleItemLine({m_editableFeeArticleID, m_editableFeeArticleName,
                              m_allArticles->FieldByName(kTaxPercentage).AsFloat(), payingPart},
                             item);
}

} // namespace qor
