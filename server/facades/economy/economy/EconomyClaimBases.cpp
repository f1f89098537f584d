/*
 * Serves the claim side of the economy facade: it lists the reimbursement claims of an agreement,
 * records who confirmed them, and gathers them into claim bases whose contents can be read back
 * later. RegisterEconomyClaimOperations ties operation names to the functions here, and each of
 * them checks the caller's rights before it touches the data it returns or changes. Those checks
 * lead from a claim or a basis to its agreement, and from there to the agreement's module. A claim
 * is open while its tr_claim_basis_id is null; CreateBasis fills that column, after which the
 * claim drops out of the new and unconfirmed lists and can no longer be confirmed. The claim lists
 * share SQL fragments that depend on fixed table aliases, so a change to one fragment reaches
 * several operations.
 */
#include "EconomyClaimBases.h"
#include "EconomyClaimVersions.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "EcClaimFacade.h"
#include "EconomyAgreements.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClaimFacade;

namespace {

// The version that gets a new number at migration time is kept in one place.
constexpr int kClaimBasisMigrationVersion = 10;
// A bit in tr_articles.cancel_refund_status, tested with & and not by equality: a status of 6
// counts as cancelled (6 & 4 = 4), a status of 3 does not (3 & 4 = 0).
constexpr int kCancelledLine = 4;

// The order matters: tr_claim_bases must exist before tr_article_claims gets a column that
// references it, and that column before the index over it. The NOT NULL columns carry defaults so
// that they can be added to tables that already hold rows. tr_claim_basis_id is left nullable on
// purpose, since null is what marks a claim as being in no basis.
const QStringList kClaimBasisTables = {
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN agreement_id INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN agreement_code VARCHAR(20) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN current_reimb_level INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN ack_reimbursement BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN initial_reimbursement BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN manual_level_shift BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN reimbursement_limit1 BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_contracts ADD COLUMN reimbursement_limit2 BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("CREATE TABLE tr_claim_bases (tr_claim_basis_id {id}, "
                   "ec_contract_id INTEGER NOT NULL REFERENCES ec_contracts (ec_contract_id), created BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES user_data (user_data_id), to_date BIGINT NOT NULL, "
                   "comment TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX tr_claim_bases_by_date ON tr_claim_bases (created)"),
    QStringLiteral("ALTER TABLE tr_article_claims ADD COLUMN version INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE tr_article_claims ADD COLUMN tr_claim_basis_id INTEGER REFERENCES tr_claim_bases "
                   "(tr_claim_basis_id)"),
    QStringLiteral("CREATE INDEX tr_article_claims_by_basis ON tr_article_claims (ec_contract_id, tr_claim_basis_id)"),
    QStringLiteral("CREATE TABLE ec_module_plugin_reports (ec_module_id INTEGER NOT NULL REFERENCES ec_modules "
                   "(ec_module_id), plugin_report_id VARCHAR(38) NOT NULL, sort_order INTEGER NOT NULL DEFAULT 0, "
                   "PRIMARY KEY (ec_module_id, plugin_report_id))"),
};

// The reimbursement a claim asks for on line a under claim (or version) alias %1: the line's
// compensation when it is net, else the compensation less the patient's fee.
QString ClaimedCompOf(const QString& claim)
{
    // With a compensation of 500 and a fee of 100, a net claim asks for 500 and any other for 400.
    // The net flag is taken from the claim or version alias, the amounts from the line, so the
    // surrounding query must join tr_articles as a.
    return QStringLiteral("CASE WHEN %1.net_compensation THEN a.sub_comp ELSE a.sub_comp - a.sub_fee END").arg(claim);
}

// The claim rows of the claims table expression %3 (columns as tr_article_claims), under alias c.
const QString kSelectClaimsFrom =
    QStringLiteral(
        "SELECT c.tr_article_claim_id AS TrArticleClaimID, c.version AS Version, "
        "CASE WHEN (o.cancel_refund_status & %1) <> 0 THEN 1 ELSE 0 END AS Cancelled, c.preliminary AS Preliminary, "
        "COALESCE(c.confirmed_by, 0) AS ConfirmedBy, COALESCE(a.owned_by, 0) AS OwnedBy, "
        "COALESCE(a.ec_unit_id, 0) AS EcUnitID, COALESCE(a.ec_unit_name, '') AS EcUnitName, a.ec_article_id AS EcArticleID, "
        "COALESCE(a.ec_article_code, '') AS EcArticleCode, COALESCE(a.article_name, '') AS ArticleName, "
        "c.reimbursement_level AS ReimbursementLevel, c.ackumulate AS Ackumulate, a.sub_comp AS SubComp, "
        "a.sub_fee AS SubFee, %2 AS ClaimedComp, "
        "COALESCE((SELECT SUM(i.units) FROM tr_article_items i WHERE i.tr_article_id = a.tr_article_id), 0) AS SubUnits, "
        "c.net_compensation AS NetCompensation, m.tr_date AS TrDate, m.number AS Number, "
        "COALESCE(a.patient_id, 0) AS PatientID, COALESCE(p.name, '') AS PatientName, "
        "COALESCE(p.code_number, '') AS CodeNumber, a.created AS Created, a.article_date AS ArticleDate, "
        "a.tr_article_id AS TrArticleID, a.diagnose_code AS DiagnoseCode "
        "FROM %3 c JOIN tr_articles a ON a.tr_article_id = COALESCE(c.current_tr_article_id, "
        "c.tr_article_id) JOIN tr_articles o ON o.tr_article_id = c.tr_article_id "
        "JOIN tr_mains m ON m.tr_main_id = o.tr_main_id LEFT JOIN patients p ON p.patient_id = a.patient_id ")
        .arg(kCancelledLine)
        .arg(ClaimedCompOf(QStringLiteral("c")));
// Filling the lowest remaining marker, %3, with the table itself gives the claims as they stand
// now; BasisClaims fills the same marker with stored versions instead. Constants in one source
// file are initialised in the order they are defined, so this must stay below kSelectClaimsFrom.
const QString kSelectClaims = kSelectClaimsFrom.arg(QStringLiteral("tr_article_claims"));
// The claim id breaks ties between claims of the same tr_date, which keeps the order the same from
// one call to the next. A query that uses this must have the aliases m and c.
const QString kClaimOrder = QStringLiteral(" ORDER BY m.tr_date, c.tr_article_claim_id");

// The claims of an agreement in no basis, paid before :until.
const QString kNewClaimsOf = QStringLiteral("WHERE c.ec_contract_id = :contract AND c.tr_claim_basis_id IS NULL AND "
                                            "m.tr_date < :until");

// The start of the day after the day of date: "on or before that day" is "before this".
QDateTime DayAfter(const QDateTime& date)
{
    // Any time on 5 March, say 14:30, gives 6 March 00:00. Compared with <, that takes in the
    // whole of 5 March without relying on a last second or millisecond of the day.
    return QDateTime(date.date().addDays(1), QTime(0, 0));
}

// The matching lower bound, used with >=: the time part is dropped, so 5 March 14:30 becomes 5
// March 00:00 and claims from that morning are not lost.
QDateTime DayStart(const QDateTime& date)
{
    return QDateTime(date.date(), QTime(0, 0));
}

// 1600 for no such agreement; 1101 unless the caller uses its module.
void RequireAgreementUser(const CallContext& context, int ecContractId)
{
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_contracts WHERE "
                                                                  "ec_contract_id = :contract"))
                                .Bind(QStringLiteral("contract"), ecContractId)
                                .ExecScalar();
    // Tested before toInt(), which would turn a null into 0 and have the rights checked against
    // module 0 instead of reporting the agreement as not found.
    if (module.isNull())
        throw FacadeError(kAgreementNotFoundCode);
    EconomyRights::RequireEcModuleUser(context, module.toInt());
}

// The claim's agreement and basis (null when in none); 1261 for no such claim, the agreement's rights.
struct StoredClaim {
    int ecContractId = 0;
    // Kept as a QVariant because the difference between null and a number is what callers need; as
    // an int, "in no basis" would turn into 0.
    QVariant trClaimBasisId;
};
// Looks up the claim first, since its agreement is needed to know whose rights apply. ClaimHead,
// ClaimVersions and ClaimVersion call this only as a guard and drop the result;
// SaveClaimConfirmations also uses the basis it returns.
StoredClaim RequireClaimUser(const CallContext& context, int trArticleClaimId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_contract_id, tr_claim_basis_id FROM tr_article_claims "
                                                "WHERE tr_article_claim_id = :claim"));
    query.Bind(QStringLiteral("claim"), trArticleClaimId).Exec();
    if (!query.Next())
        throw FacadeError(EcClientFacade::kClaimNotFoundCode);
    const StoredClaim claim{query.Value(0).toInt(), query.Value(1)};
    RequireAgreementUser(context, claim.ecContractId);
    return claim;
}

// The rights check has already thrown for an unknown agreement, so an unknown id ends in an error
// and not in an empty data set.
FacadeDataSet Agreement(CallContext& context, int ecContractId)
{
    RequireAgreementUser(context, ecContractId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT ec_contract_id AS EcContractID, agreement_id AS AgreementID, name AS Name, "
                                  "agreement_code AS AgreementCode, COALESCE(address_id, 0) AS AddressID, "
                                  "current_reimb_level AS CurrentReimbLevel, ack_reimbursement AS AckReimbursement, "
                                  "initial_reimbursement AS InitialReimbursement, manual_level_shift AS ManualLevelShift, "
                                  "reimbursement_limit1 AS ReimbursementLimit1, reimbursement_limit2 AS "
                                  "ReimbursementLimit2 FROM ec_contracts WHERE ec_contract_id = :contract"));
    query.Bind(QStringLiteral("contract"), ecContractId);
    return ExecToDataSet(query, AgreementFields());
}

// Applies the same three conditions as CreateBasis: the agreement, no basis yet, and a tr_date up
// to and including the day of toDate. The two must be changed together, or the list shown
// beforehand will differ from what a basis takes.
FacadeDataSet NewClaims(CallContext& context, int ecContractId, const QDateTime& toDate)
{
    RequireAgreementUser(context, ecContractId);
    SqlQuery query(context.Db(), kSelectClaims + kNewClaimsOf + kClaimOrder);
    query.Bind(QStringLiteral("contract"), ecContractId).Bind(QStringLiteral("until"), DayAfter(toDate));
    return ExecToDataSet(query, ClaimFields());
}

// Lists claims whether or not they are in a basis. Both days are included: 1 to 31 March becomes
// tr_date >= 1 March 00:00 and < 1 April 00:00. The same day given twice covers that one day, and
// a fromDate on a later day than toDate gives no rows.
FacadeDataSet PeriodClaims(CallContext& context, int ecContractId, const QDateTime& fromDate, const QDateTime& toDate)
{
    RequireAgreementUser(context, ecContractId);
    SqlQuery query(context.Db(), kSelectClaims +
                                     QStringLiteral("WHERE c.ec_contract_id = :contract AND m.tr_date >= :from AND "
                                                    "m.tr_date < :until") +
                                     kClaimOrder);
    query.Bind(QStringLiteral("contract"), ecContractId)
        .Bind(QStringLiteral("from"), DayStart(fromDate))
        .Bind(QStringLiteral("until"), DayAfter(toDate));
    return ExecToDataSet(query, ClaimFields());
}

// Has its own short column list but reuses the condition and order of the full list, so the
// aliases c and m, and the join to tr_mains through the claim's original line, must stay as they
// are. ConfirmedBy comes back as null here, not as the 0 that the full claim list gives.
FacadeDataSet UnconfirmedClaims(CallContext& context, int ecContractId, const QDateTime& toDate)
{
    RequireAgreementUser(context, ecContractId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT c.tr_article_claim_id AS TrArticleClaimID, c.version AS Version, "
                                                "c.confirmed_by AS ConfirmedBy, c.confirmed AS Confirmed "
                                                "FROM tr_article_claims c JOIN tr_articles o ON o.tr_article_id = "
                                                "c.tr_article_id JOIN tr_mains m ON m.tr_main_id = o.tr_main_id ") +
                                     kNewClaimsOf + QStringLiteral(" AND c.confirmed_by IS NULL") + kClaimOrder);
    query.Bind(QStringLiteral("contract"), ecContractId).Bind(QStringLiteral("until"), DayAfter(toDate));
    return ExecToDataSet(query, UnconfirmedClaimFields());
}

// Takes only the claim id and the row status from the data set. Who confirmed and when come from
// the session and the clock, so values the caller put in those columns have no effect. The first
// loop looks through the whole delta for new rows before the second one writes anything, so a new
// row at the end also stops the call before the first update.
void SaveClaimConfirmations(CallContext& context, DataSet& claims)
{
    // A general check that also covers a data set without modified rows; rights to each claim's
    // own agreement are checked in the loop through RequireClaimUser.
    EconomyRights::RequireEconomyUser(context);
    for (const DeltaRow& row : claims.DeltaRows())
        if (row.status == RowStatus::New)
            throw FacadeError(kNewClaimRowCode);
    for (claims.First(); !claims.Eof(); claims.Next()) {
        // Rows the caller left unchanged cause neither a lookup nor a write.
        if (claims.UpdateStatus() != RowStatus::Modified)
            continue;
        const int claimId = claims.FieldByName(QStringLiteral("TrArticleClaimID")).AsInteger();
        // A claim that has been taken into a basis is closed for confirmation, whichever basis it
        // is.
        if (!RequireClaimUser(context, claimId).trClaimBasisId.isNull())
            throw FacadeError(kClaimOfAnotherBasisCode);
        // The confirmed_by IS NULL condition keeps the first confirmation. Confirming a claim
        // again matches no row and passes without an error, leaving the earlier name and time in
        // place.
        SqlQuery(context.Db(), QStringLiteral("UPDATE tr_article_claims SET confirmed_by = :by, confirmed = :at "
                                              "WHERE tr_article_claim_id = :claim AND confirmed_by IS NULL"))
            .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
            .Bind(QStringLiteral("at"), CurrentClock().Now())
            .Bind(QStringLiteral("claim"), claimId)
            .Exec();
    }
}

// Returns the new basis id, or 0 when there was nothing to gather. The basis row has to be
// inserted first because the claims are marked with its id. For a toDate of 31 March 15:00 the row
// stores 31 March 00:00, while the gathering takes claims with a tr_date before 1 April 00:00, so
// the stored day is the last one included.
int CreateBasis(CallContext& context, int ecContractId, const QDateTime& toDate, int /*reserved*/)
{
    RequireAgreementUser(context, ecContractId);
    EconomyArguments::RequireDate(toDate, QStringLiteral("ToDate"));
    const int basis = SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_claim_bases (ec_contract_id, created, "
                                                            "created_by, to_date) VALUES (:contract, :now, :by, :to) "
                                                            "RETURNING tr_claim_basis_id"))
                          .Bind(QStringLiteral("contract"), ecContractId)
                          .Bind(QStringLiteral("now"), CurrentClock().Now())
                          .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
                          .Bind(QStringLiteral("to"), DayStart(toDate))
                          .ExecScalar()
                          .toInt();
    // Each claim goes into one basis, also when two callers create bases at once.
    SqlQuery gather(context.Db(), QStringLiteral("UPDATE tr_article_claims SET tr_claim_basis_id = :basis WHERE "
                                                 "ec_contract_id = :contract AND tr_claim_basis_id IS NULL AND "
                                                 "tr_article_id IN (SELECT a.tr_article_id FROM tr_articles a JOIN "
                                                 "tr_mains m ON m.tr_main_id = a.tr_main_id WHERE m.tr_date < :until)"));
    // The date is that of the tr_mains row behind the claim's tr_article_id, the original line,
    // and not behind current_tr_article_id. The claim lists take their m.tr_date the same way.
    gather.Bind(QStringLiteral("basis"), basis)
        .Bind(QStringLiteral("contract"), ecContractId)
        .Bind(QStringLiteral("until"), DayAfter(toDate))
        .Exec();
    // The row count of the update decides, not a count made beforehand, which could be out of date
    // by the time the claims are marked.
    if (gather.RowsAffected() > 0)
        return basis;
    // No claim took this id, so the row can go without leaving a reference behind, and the log of
    // bases gets no empty entry.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tr_claim_bases WHERE tr_claim_basis_id = :basis"))
        .Bind(QStringLiteral("basis"), basis)
        .Exec();
    return 0;
}

// 1601 for no such basis; the agreement's rights.
void RequireBasisUser(const CallContext& context, int trClaimBasisId)
{
    // A basis has no module of its own; its agreement leads to the module whose rights count. A
    // null here means no such basis, and has to be caught before toInt() turns it into agreement
    // 0.
    const QVariant contract = SqlQuery(context.Db(), QStringLiteral("SELECT ec_contract_id FROM tr_claim_bases WHERE "
                                                                    "tr_claim_basis_id = :basis"))
                                  .Bind(QStringLiteral("basis"), trClaimBasisId)
                                  .ExecScalar();
    if (contract.isNull())
        throw FacadeError(kClaimBasisNotFoundCode);
    RequireAgreementUser(context, contract.toInt());
}

FacadeDataSet Basis(CallContext& context, int trClaimBasisId)
{
    RequireBasisUser(context, trClaimBasisId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_claim_basis_id AS TrClaimBasisID, ec_contract_id AS "
                                                "EcContractID, created AS Created, created_by AS CreatedBy, comment AS "
                                                "Comment FROM tr_claim_bases WHERE tr_claim_basis_id = :basis"));
    query.Bind(QStringLiteral("basis"), trClaimBasisId);
    return ExecToDataSet(query, ClaimBasisFields());
}

// Reuses the full claim select with another source in place of tr_article_claims. That source must
// offer under alias c every column the select reads, as well as tr_claim_basis_id for the
// condition here.
FacadeDataSet BasisClaims(CallContext& context, int trClaimBasisId)
{
    RequireBasisUser(context, trClaimBasisId);
    // The basis keeps the version of each claim it took, also after the claim got a newer one.
    SqlQuery query(context.Db(), kSelectClaimsFrom.arg(kClaimVersionsInBases) +
                                     QStringLiteral("WHERE c.tr_claim_basis_id = :basis") + kClaimOrder);
    query.Bind(QStringLiteral("basis"), trClaimBasisId);
    return ExecToDataSet(query, ClaimFields());
}

// Covers all agreements of one module, so the module's rights are checked directly. The period
// goes by when a basis was created, not by its to_date, and has no upper end. The newest comes
// first, with the higher id first when two were created at the same time.
FacadeDataSet BasisLog(CallContext& context, int ecModuleId, const QDateTime& fromDate)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT b.tr_claim_basis_id AS TrClaimBasisID, b.created AS Created, "
                                                "c.name AS Name, b.created_by AS CreatedBy, b.comment AS Comment "
                                                "FROM tr_claim_bases b JOIN ec_contracts c ON c.ec_contract_id = "
                                                "b.ec_contract_id WHERE c.ec_module_id = :module AND b.created >= :from "
                                                "ORDER BY b.created DESC, b.tr_claim_basis_id DESC"));
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("from"), DayStart(fromDate));
    return ExecToDataSet(query, ClaimBasisLogFields());
}

// The claim's own row carries its latest version number, which is why version is returned as
// LastVersion. ClaimVersions lists the versions one by one.
FacadeDataSet ClaimHead(CallContext& context, int trArticleClaimId)
{
    RequireClaimUser(context, trArticleClaimId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_article_claim_id AS TrArticleClaimID, version AS LastVersion, "
                                                "ec_contract_id AS EcContractID FROM tr_article_claims WHERE "
                                                "tr_article_claim_id = :claim"));
    query.Bind(QStringLiteral("claim"), trArticleClaimId);
    return ExecToDataSet(query, ClaimHeadFields());
}

FacadeDataSet ClaimArticle(CallContext& context, int trArticleId)
{
    ArticleLines::RequireLineUser(context, trArticleId);
    // A given diagnosis is read only by the line's responsible care provider, when it has one.
    const int owner = SqlQuery(context.Db(), QStringLiteral("SELECT COALESCE(owned_by, 0) FROM tr_articles WHERE "
                                                            "tr_article_id = :line AND diagnose_code IS NOT NULL"))
                          .Bind(QStringLiteral("line"), trArticleId)
                          .ExecScalar()
                          .toInt();
    // Owner is 0 in three cases, and all of them pass: the line has no diagnosis code (the query
    // finds no row), it has one but no owned_by, or owned_by is 0. With a diagnosis on a line
    // owned by user 7, user 7 goes on and user 9 gets the error.
    if (owner != 0 && owner != context.CurrentSession().userDataId)
        throw FacadeError(kClaimDiagnosisNotOwnCode);
    SqlQuery query(context.Db(), QStringLiteral("SELECT diagnose_code AS DiagnoseCode, diagnose_name AS DiagnoseName "
                                                "FROM tr_articles WHERE tr_article_id = :line"));
    query.Bind(QStringLiteral("line"), trArticleId);
    return ExecToDataSet(query, ClaimArticleFields());
}

// sort_order defaults to 0, so reports that were never given a place tie; the report id then
// settles their order.
FacadeDataSet PluginReports(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT plugin_report_id AS PluginReportID FROM ec_module_plugin_reports "
                                                "WHERE ec_module_id = :module ORDER BY sort_order, plugin_report_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, ModulePluginReportFields());
}

// Each version points to an article line of its own, and Created and CreatedBy are read from that
// line. They therefore tell when and by whom the version's line was made, not the original
// claim's.
FacadeDataSet ClaimVersions(CallContext& context, int trArticleClaimId)
{
    RequireClaimUser(context, trArticleClaimId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT v.tr_article_claim_id AS TrArticleClaimID, v.version AS Version, "
                                                "a.created AS Created, a.created_by AS CreatedBy FROM ") +
                                     kEveryClaimVersion +
                                     QStringLiteral(" v JOIN tr_articles a ON a.tr_article_id = v.tr_article_id WHERE "
                                                    "v.tr_article_claim_id = :claim ORDER BY v.version"));
    query.Bind(QStringLiteral("claim"), trArticleClaimId);
    return ExecToDataSet(query, ClaimVersionListFields());
}

// Joins three sources: v for the figures of the requested version, a for the line that version
// used, and c only for the line the claim started from, returned as OriginalTrArticleID. An
// unknown claim throws, but an unknown version of a known claim gives an empty data set. The
// claimed amount uses the same formula as the lists, here with the version's net flag.
FacadeDataSet ClaimVersion(CallContext& context, int trArticleClaimId, int version)
{
    RequireClaimUser(context, trArticleClaimId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.tr_article_id AS TrArticleID, c.tr_article_id AS OriginalTrArticleID, "
                                  "a.created AS Created, a.created_by AS CreatedBy, a.article_date AS ArticleDate, "
                                  "COALESCE(a.owned_by, 0) AS OwnedBy, COALESCE(a.patient_id, 0) AS PatientID, "
                                  "v.preliminary AS Preliminary, COALESCE(v.confirmed_by, 0) AS ConfirmedBy, "
                                  "v.confirmed AS confirmed, COALESCE(a.article_name, '') AS ArticleName, "
                                  "COALESCE(a.ec_article_code, '') AS EcArticleCode, a.ec_article_id AS EcArticleid, "
                                  "a.sub_comp AS SubComp, COALESCE((SELECT SUM(i.units) FROM tr_article_items i WHERE "
                                  "i.tr_article_id = a.tr_article_id), 0) AS SubUnits, %1 AS ClaimedComp, a.sub_fee AS SubFee, "
                                  "v.reimbursement_level AS ReimbursementLevel, COALESCE(a.ec_unit_id, 0) AS EcUnitID, "
                                  "v.version AS Version FROM ")
                           .arg(ClaimedCompOf(QStringLiteral("v"))) +
                       kEveryClaimVersion +
                       QStringLiteral(" v JOIN tr_article_claims c ON c.tr_article_claim_id = v.tr_article_claim_id "
                                      "JOIN tr_articles a ON a.tr_article_id = v.tr_article_id WHERE "
                                      "v.tr_article_claim_id = :claim AND v.version = :version"));
    query.Bind(QStringLiteral("claim"), trArticleClaimId).Bind(QStringLiteral("version"), version);
    return ExecToDataSet(query, ClaimVersionFields());
}

// A cash register belongs to no claim or agreement in this query, so it has a rights check of its
// own.
FacadeDataSet CashRegisterName(CallContext& context, int ecCashRegId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_cash_reg_id AS EcCashRegID, name AS Name FROM "
                                                "ec_cash_registers WHERE ec_cash_reg_id = :register"));
    query.Bind(QStringLiteral("register"), ecCashRegId);
    return ExecToDataSet(query, CashRegisterNameFields());
}

constexpr auto kDemoAgreement = "Region Norr";

} // namespace

// Module and name identify the agreement in the lookup and are also written by the insert, so one
// set of bindings serves both statements. Columns added by the claim basis migration and not named
// here get their defaults, such as reimbursement level 1 and limits of 0.
void AddDemoAgreement(DemoWriter& writer, const QVariant& ecModuleId)
{
    writer.Ensure(QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE ec_module_id = :module AND name = :name"),
                  QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, agreement_code) VALUES (:module, "
                                 ":name, 1001, 'RN')"),
                  {{QStringLiteral("module"), ecModuleId}, {QStringLiteral("name"), QString::fromUtf8(kDemoAgreement)}});
}

// The operations above read columns and tables that these statements create, so the economy schema
// must have reached this version before they are called.
Migration EconomyClaimBasisMigration()
{
    return {QString(kEconomySchemaArea),
            kClaimBasisMigrationVersion,
            QStringLiteral("reimbursement figures of agreements, claim versions, claim bases, plug-in reports of modules"),
            kClaimBasisTables,
            {}};
}

// All operations are registered for the same kind of caller, FacadeCaller::UnitData. The finer
// rights, to a module, agreement, line or cash register, are left to the functions, so a newly
// added one has to make its own check.
void RegisterEconomyClaimOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetEcContract, FacadeCaller::UnitData, Agreement);
    dispatcher.Register(GetNewClaims, FacadeCaller::UnitData, NewClaims);
    dispatcher.Register(GetClaims, FacadeCaller::UnitData, PeriodClaims);
    dispatcher.Register(GetUnconfirmedClaims, FacadeCaller::UnitData, UnconfirmedClaims);
    // The handle arrives const, but SaveClaimConfirmations moves the data set's cursor while it
    // walks the rows, so it is handed the data set itself.
    dispatcher.Register(SaveClaims, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& claims) { SaveClaimConfirmations(context, *claims); });
    dispatcher.Register(CreateClaimBasis, FacadeCaller::UnitData, CreateBasis);
    dispatcher.Register(GetClaimBasis, FacadeCaller::UnitData, Basis);
    dispatcher.Register(GetClaimBasisClaims, FacadeCaller::UnitData, BasisClaims);
    dispatcher.Register(GetClaimBases, FacadeCaller::UnitData, BasisLog);
    dispatcher.Register(GetClaim, FacadeCaller::UnitData, ClaimHead);
    dispatcher.Register(GetClaimArticle, FacadeCaller::UnitData, ClaimArticle);
    dispatcher.Register(GetPluginReports, FacadeCaller::UnitData, PluginReports);
    dispatcher.Register(GetClaimVersions, FacadeCaller::UnitData, ClaimVersions);
    dispatcher.Register(GetClaimVersion, FacadeCaller::UnitData, ClaimVersion);
    dispatcher.Register(GetCashRegister, FacadeCaller::UnitData, CashRegisterName);
    // Checks the agreement before AgreementUnits is reached, so an unknown agreement or a caller
    // without rights gets the same errors as in the other agreement operations.
    dispatcher.Register(GetEcContractUnits, FacadeCaller::UnitData, [](CallContext& context, int ecContractId) {
        RequireAgreementUser(context, ecContractId);
        return AgreementUnits(context, ecContractId);
    });
}

} // namespace qor
