/*
 * Lists the open claims a care provider can put a diagnosis on, and writes a given diagnosis to
 * one of them. Both operations share two SQL fragments: one finds a claim's current line, the
 * other tests that this line belongs to some version of the calling user. The listing uses them as
 * filters, while the save runs them through a guard that returns the line to write and gives each
 * failed test its own error. The diagnosis is stored on the line and the confirmation on the claim
 * row.
 */
#include "EconomyClaimDiagnoses.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "EcClaimDiagnosisFacade.h"
#include "EcClientFacade.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClaimDiagnosisFacade;

namespace {

// The cancelled mark of a line's cancel and refund status.
constexpr int kCancelledLine = 4;
// The size of a line's diagnosis name; a diagnosis of the casebook may be longer.
constexpr int kDiagnoseNameSize = 100;

// The claim's current line, the claim's version being the line it points at.
const QString kClaimLine = QStringLiteral("a.tr_article_id = COALESCE(c.current_tr_article_id, c.tr_article_id)");
// The line's responsible care provider is a version of the caller (bound as :caller): the
// caller's own lines, of whichever unit.
const QString kCallerOwnsLine = QStringLiteral("a.owned_by IN (SELECT user_data_id FROM user_data WHERE user_id = :caller)");

// Two joins reach tr_articles: a is the claim's current line and gives the shown values and the
// owner, while o is the line in c.tr_article_id and is used for the cancelled mark alone. The two
// differ once the claim has a later version.
FacadeDataSet ClaimsForDiagnosis(CallContext& context, int patientId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.tr_article_claim_id AS TrArticleClaimID, a.tr_article_id AS TrArticleID, "
                                  "a.article_date AS Articledate, a.ec_article_code AS EcArticleCode, "
                                  "a.article_name AS ArticleName, k.name AS EcContractName, e.name AS EcModuleName, "
                                  "a.diagnose_code AS DiagnoseCode, a.diagnose_name AS DiagnoseName, "
                                  "c.confirmed AS Confirmed FROM tr_article_claims c JOIN tr_articles a ON ") +
                       kClaimLine +
                       QStringLiteral(" JOIN tr_articles o ON o.tr_article_id = c.tr_article_id "
                                      "JOIN ec_contracts k ON k.ec_contract_id = c.ec_contract_id "
                                      "JOIN ec_modules e ON e.ec_module_id = k.ec_module_id "
                                      "WHERE a.patient_id = :patient AND c.tr_claim_basis_id IS NULL AND "
                                      "(o.cancel_refund_status & :cancelled) = 0 AND ") +
                       kCallerOwnsLine + QStringLiteral(" ORDER BY a.article_date, c.tr_article_claim_id"));
    // The mark is tested as a bit, so a status of 6 (4 + 2) drops the claim while a status of 3
    // keeps it.
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("cancelled"), kCancelledLine)
        .Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    // The owner condition inside the query is the rights check here; no separate Require call is
    // made.
    context.NoteRightsChecked();
    return ExecToDataSet(query, ClaimForDiagnosisFields());
}

// The claim's current line; 1261 for no such claim, 2430 unless the caller is its responsible
// care provider, 2431 for a claim in a basis or of a cancelled line.
int RequireOpenOwnClaimLine(const CallContext& context, int trArticleClaimId)
{
    // Ownership and openness are selected as 1 or 0 instead of filtering the rows, so that a
    // missing claim, another provider's line and a closed claim can be told apart afterwards.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.tr_article_id, CASE WHEN ") + kCallerOwnsLine +
                                     QStringLiteral(" THEN 1 ELSE 0 END, CASE WHEN c.tr_claim_basis_id IS NULL AND "
                                                    "(o.cancel_refund_status & :cancelled) = 0 THEN 1 ELSE 0 END "
                                                    "FROM tr_article_claims c JOIN tr_articles a ON ") +
                                     kClaimLine +
                                     QStringLiteral(" JOIN tr_articles o ON o.tr_article_id = c.tr_article_id "
                                                    "WHERE c.tr_article_claim_id = :claim"));
    query.Bind(QStringLiteral("caller"), context.CurrentSession().userId)
        .Bind(QStringLiteral("cancelled"), kCancelledLine)
        .Bind(QStringLiteral("claim"), trArticleClaimId)
        .Exec();
    if (!query.Next())
        throw FacadeError(EcClientFacade::kClaimNotFoundCode);
    // Ownership is tested before openness, so another care provider gets 2430 even when the claim
    // is closed as well.
    if (query.Value(1).toInt() != 1)
        throw FacadeError(kClaimDiagnosisNotCareProviderCode);
    if (query.Value(2).toInt() != 1)
        throw FacadeError(kClaimDiagnosisClosedCode);
    context.NoteRightsChecked();
    return query.Value(0).toInt();
}

void SaveDiagnosis(CallContext& context, int trArticleClaimId, const QString& code, const QString& name, bool confirm)
{
    // The guard must run before either update. The line it returns is the current one, so after a
    // new claim version the diagnosis goes to the new line and the earlier line keeps its own.
    const int trArticleId = RequireOpenOwnClaimLine(context, trArticleClaimId);
    // The name is cut to its first 100 characters, so one of 130 loses its last 30 without an
    // error; the code is bound uncut.
    SqlQuery(context.Db(), QStringLiteral("UPDATE tr_articles SET diagnose_code = :code, diagnose_name = :name "
                                          "WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("code"), code)
        .Bind(QStringLiteral("name"), name.left(kDiagnoseNameSize))
        .Bind(QStringLiteral("line"), trArticleId)
        .Exec();
    if (!confirm)
        return;
    // The first confirmation stands: saving again with confirm changes the diagnosis but not who
    // confirmed or when, and updating no row is no error. The column takes the user version's id
    // (userDataId), unlike the owner test, which goes by userId.
    SqlQuery(context.Db(), QStringLiteral("UPDATE tr_article_claims SET confirmed_by = :by, confirmed = :at "
                                          "WHERE tr_article_claim_id = :claim AND confirmed_by IS NULL"))
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), CurrentClock().Now())
        .Bind(QStringLiteral("claim"), trArticleClaimId)
        .Exec();
}

} // namespace

void RegisterEconomyClaimDiagnosisOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetClaimsForDiagnosis, FacadeCaller::UnitData, ClaimsForDiagnosis);
    dispatcher.Register(SaveClaimDiagnosis, FacadeCaller::UnitData, SaveDiagnosis);
}

} // namespace qor
