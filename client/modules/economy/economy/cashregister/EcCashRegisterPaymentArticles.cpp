// The cash register view's lines that a payment adds itself: the article of the payment type and
// the adjusted fee, made of the module's articles by id.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcPaymentType.h"
#include "FieldDefBuilders.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

// Adds receipt lines for articles known only by ID and takes them away again. AddArticleByID gives
// 0 when the article is not in m_allArticles, 1 when its line was added and -1 when adding failed.
// AddPaymentExtraArticles notes the index of each line it adds, and RemoveReceiptLines takes such
// a list to undo them.
int TfrmeconomyOverView::AddArticleByID(int ecArticleId, int payingPart)
{
    if (!m_allArticles->Locate(kEcArticleID, ecArticleId))
        return 0;
    const DataSet& article = *m_allArticles;
    return AddLineOfArticle({ecArticleId, article.FieldByName(kName).AsString(), article.FieldByName(kTaxPercentage).AsFloat(),
                             payingPart, article.FieldByName(kEcArticleCode).AsString(),
                             article.FieldByName(kAccount).AsString()},
                            m_articleLists->ItemsOf(ecArticleId))
               ? 1
               : -1;
}

// Builds a one-row data set in the shape AddNewReceiptLine reads, so the line takes the same way
// as an article picked from a list. True only when the check passes and exactly the result 1 comes
// back.
bool TfrmeconomyOverView::AddLineOfArticle(const TSingleItemArticle& of, const TArrSelectedItem& items)
{
    DataSet article;
    for (const FieldDef& field :
         {Integer(kEcArticleID), Text(kName, EcClientFacade::kNameSize), Text(kEcArticleCode, EcClientFacade::kCodeSize),
          Text(kAccount, EcClientFacade::kCodeSize), Decimal(kTaxPercentage), Integer(kPayingPart), Integer(kCompLevel)})
        article.AddFieldDef(field);
    article.Append();
    // Without a given level the field is left unset, which is different from a level of 0.
    if (of.compLevel)
        article.FieldByName(kCompLevel).SetAsInteger(*of.compLevel);
    article.FieldByName(kEcArticleID).SetAsInteger(of.ecArticleId);
    article.FieldByName(kName).SetAsString(of.name);
    article.FieldByName(kEcArticleCode).SetAsString(of.code);
    article.FieldByName(kAccount).SetAsString(of.account);
    article.FieldByName(kTaxPercentage).SetAsFloat(of.taxPercentage);
    article.FieldByName(kPayingPart).SetAsInteger(of.payingPart);
    article.Post();
    return CheckBeforeAdd() && AddNewReceiptLine(article, items, of.ecContractId) == 1;
}

// On false, added may already hold the payment type's article, when the fee after it failed; the
// caller can remove those lines.
bool TfrmeconomyOverView::AddPaymentExtraArticles(const TFormPaymentType& dialog, int payingPart, QList<int>& added)
{
    const auto addedLast = [this, &added] {
        // The new line is the last one. Its ArticleIndex is noted rather than its position,
        // because positions shift when lines are removed.
        added << m_newReceipt->Line(m_newReceipt->Count() - 1).ArticleIndex;
        ExtraArticleAdded = true;
    };
    const int paymentArticle = dialog.Payment().FieldByName(kEcArticleID).AsInteger();
    if (paymentArticle > 0) {
        ResetSearch();
        const int result = AddArticleByID(paymentArticle, payingPart);
        // Only -1 stops the payment. A result of 0, an article not found, adds nothing and goes on
        // to the fee.
        if (result < 0)
            return false;
        if (result == 1)
            addedLast();
    }
    if (dialog.EditableFee() > 0) {
        if (!AddEditableFeeArticle(payingPart, dialog.EditableFee()))
            return false;
        addedLast();
    }
    return true;
}

void TfrmeconomyOverView::RemoveReceiptLines(const QList<int>& articleIndexes)
{
    if (!m_newReceipt || articleIndexes.isEmpty())
        return;
    DataSet& lines = m_newReceipt->Lines();
    // An index whose line is already gone is passed over.
    for (const int articleIndex : articleIndexes)
        if (lines.Locate(QStringLiteral("ArticleIndex"), articleIndex))
            m_newReceipt->RemoveLine(articleIndex);
    // An emptied receipt is dropped rather than shown without lines.
    if (m_newReceipt->Count() > 0)
        ShowNewReceipt();
    else
        DropNewReceipt();
}

} // namespace qor
