/*
 * Confirms a claim and sets the diagnosis of a line, each with a direct update once the caller's
 * access to the line has been checked. Neither makes a new claim version; the stored values are
 * overwritten in place.
 */
#include "CallContext.h"
#include "Clock.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

// Confirming again replaces the earlier confirmer and time, since the update has no condition on
// confirmed_by.
void ArticleClaims::Confirm(CallContext& context, int trArticleClaimId)
{
    // The rights check uses tr_article_id, the claim's original line, even when a later version
    // points at another one.
    const QVariant line = SqlQuery(context.Db(), QStringLiteral("SELECT tr_article_id FROM tr_article_claims "
                                                                "WHERE tr_article_claim_id = :claim"))
                              .Bind(QStringLiteral("claim"), trArticleClaimId)
                              .ExecScalar();
    if (line.isNull())
        throw FacadeError(kClaimNotFoundCode);
    ArticleLines::RequireLineUser(context, line.toInt());
    SqlQuery(context.Db(), QStringLiteral("UPDATE tr_article_claims SET confirmed_by = :by, confirmed = :at "
                                          "WHERE tr_article_claim_id = :claim"))
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), CurrentClock().Now())
        .Bind(QStringLiteral("claim"), trArticleClaimId)
        .Exec();
}

void ArticleClaims::SetDiagnosis(CallContext& context, int trArticleId, const QString& code, const QString& name)
{
    ArticleLines::RequireLineUser(context, trArticleId);
    // An empty name keeps the stored name and changes the code alone.
    SqlQuery update(context.Db(), name.isEmpty() ? QStringLiteral("UPDATE tr_articles SET diagnose_code = :code "
                                                                  "WHERE tr_article_id = :line")
                                                 : QStringLiteral("UPDATE tr_articles SET diagnose_code = :code, "
                                                                  "diagnose_name = :name WHERE tr_article_id = :line"));
    update.Bind(QStringLiteral("code"), code).Bind(QStringLiteral("line"), trArticleId);
    // The shorter statement has no :name placeholder, so the name is bound only when the longer
    // one was chosen.
    if (!name.isEmpty())
        update.Bind(QStringLiteral("name"), name);
    update.Exec();
}

} // namespace qor
