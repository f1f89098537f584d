/*
 * Works on the articles around one item: switches those that hold it active or inactive, or makes
 * a new active article from it. Both functions read the item first, since its module is needed for
 * the further calls, and do nothing when no row comes back.
 */
#include "EcItemArticles.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"

namespace qor {

using namespace EcAdminFacade::Fields;

void SetItemArticlesActive(int ecItemId, const QString& serverName, const QString& ticket, bool active)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(serverName);
    const FacadeDataSet item = ec.Call(ticket, EcAdminFacade::GetEcItem, ecItemId);
    if (item->IsEmpty())
        return;
    // The references are those of the whole module and are filtered by item below. An article that
    // holds other items besides this one is switched too.
    const FacadeDataSet refs = ec.Call(ticket, EcAdminFacade::GetEcArticleItemRefs, item->FieldByName(kEcModuleID).AsInteger());
    QList<int> articleIds;
    for (refs->First(); !refs->Eof(); refs->Next()) {
        const int articleId = refs->FieldByName(kEcArticleID).AsInteger();
        // An article listed twice for the item is collected once, so it is read and saved once.
        if (refs->FieldByName(kEcItemID).AsInteger() == ecItemId && !articleIds.contains(articleId))
            articleIds.append(articleId);
    }
    for (const int articleId : articleIds) {
        const FacadeDataSet article = ec.Call(ticket, EcAdminFacade::GetEcArticle, articleId);
        for (article->First(); !article->Eof(); article->Next()) {
            article->Edit();
            article->FieldByName(kActive).SetAsBoolean(active);
            article->Post();
        }
        ec.Call(ticket, EcAdminFacade::SaveEcArticle, FacadeDelta(*article));
    }
}

void CreateArticleFromItem(int ecItemId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(serverName);
    const FacadeDataSet item = ec.Call(ticket, EcAdminFacade::GetEcItem, ecItemId);
    if (item->IsEmpty())
        return;
    const int ecModuleId = item->FieldByName(kEcModuleID).AsInteger();
    // Trimmed, so a code of blanks counts as none and is not looked up. If the code is already an
    // article's number, the new article is made with an empty one.
    QString code = item->FieldByName(kExternalCode).AsString().trimmed();
    // An article number is the module's once: an article of an earlier item may hold it.
    if (!code.isEmpty() && ec.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId)->Locate(kEcArticleCode, code))
        code.clear();
    const FacadeDataSet article = ec.Call(ticket, EcAdminFacade::GetNewEcArticle);
    article->Append();
    article->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
    article->FieldByName(kName).SetAsString(item->FieldByName(kName).AsString());
    article->FieldByName(kEcArticleCode).SetAsString(code);
    article->FieldByName(kActive).SetAsBoolean(true);
    article->Post();
    const int ecArticleId = ec.Call(ticket, EcAdminFacade::SaveEcArticle, FacadeDelta(*article));
    // The link takes the id returned by the save, so the article has to be saved first.
    ec.Call(ticket, EcAdminFacade::SaveEcArticleItems, ecArticleId, QList<int>{ecItemId});
}

} // namespace qor
