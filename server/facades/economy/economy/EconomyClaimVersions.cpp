/*
 * Saves a changed claim as a new version while keeping the earlier ones. The newest version lives
 * in the tr_article_claims row itself, and the versions before it lie in
 * tr_article_claim_versions. A save reads the claim's head, checks the delta against it, inserts
 * the new line with its items and codes, and then archives the old state before overwriting the
 * row. The two exported SQL fragments put both tables together again for other queries. The
 * migrations build the archive table first and add its claim basis column later.
 */
#include "EconomyClaimVersions.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcClaimFacade.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClaimFacade;
using namespace EcClientFacade::Fields;

namespace {

// The version that gets a new number at merge time is kept in one place.
constexpr int kClaimVersionMigrationVersion = 19;
// This migration alters the table that version 19 creates, so its number has to stay the higher
// one.
constexpr int kClaimVersionBasisMigrationVersion = 24;

// The new column on the claims stays NULL until a claim gets its second version, which is why
// readers take COALESCE(current_tr_article_id, tr_article_id). The archive's primary key lets each
// version number of a claim be stored once.
const QStringList kClaimVersionTables = {
    QStringLiteral("ALTER TABLE tr_article_claims ADD COLUMN current_tr_article_id INTEGER REFERENCES tr_articles "
                   "(tr_article_id)"),
    QStringLiteral("CREATE TABLE tr_article_claim_versions (tr_article_claim_id INTEGER NOT NULL REFERENCES "
                   "tr_article_claims (tr_article_claim_id), version INTEGER NOT NULL, "
                   "tr_article_id INTEGER NOT NULL REFERENCES tr_articles (tr_article_id), "
                   "reimbursement_level INTEGER NOT NULL, preliminary BOOLEAN NOT NULL, ackumulate BOOLEAN NOT NULL, "
                   "net_compensation BOOLEAN NOT NULL, confirmed_by INTEGER REFERENCES user_data (user_data_id), "
                   "confirmed BIGINT, PRIMARY KEY (tr_article_claim_id, version))"),
};

// The claim as its newest version stands.
struct ClaimHead {
    int ecContractId = 0;
    QVariant trClaimBasisId;
    // The version seen at the start of the save; the final update goes through only if the row
    // still has it.
    int version = 0;
    // The line the claim row has held from the start; a new version leaves it alone, and the
    // caller's rights are checked against it.
    int originalLine = 0;
    // Equal to originalLine until the claim has a second version.
    int currentLine = 0;
};

ClaimHead ReadClaimHead(const CallContext& context, int trArticleClaimId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_contract_id, tr_claim_basis_id, version, tr_article_id, "
                                                "COALESCE(current_tr_article_id, tr_article_id) FROM tr_article_claims "
                                                "WHERE tr_article_claim_id = :claim"));
    query.Bind(QStringLiteral("claim"), trArticleClaimId).Exec();
    if (!query.Next())
        throw FacadeError(EcClientFacade::kClaimNotFoundCode);
    return {query.Value(0).toInt(), query.Value(1), query.Value(2).toInt(), query.Value(3).toInt(), query.Value(4).toInt()};
}

// The economy module of the claim's agreement.
int ModuleOfAgreement(const CallContext& context, int ecContractId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_contracts WHERE ec_contract_id = :contract"))
        .Bind(QStringLiteral("contract"), ecContractId)
        .ExecScalar()
        .toInt();
}

// The fee is kept as a 64-bit integer, so it can be compared exactly with the delta's
// AsCurrencyRaw value, with no rounding between.
qint64 FeeOfLine(const CallContext& context, int trArticleId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT sub_fee FROM tr_articles WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("line"), trArticleId)
        .ExecScalar()
        .toLongLong();
}

// Besides checking, this places both data sets on their single row. The field reads in
// SaveClaimVersion and StoreNewestVersion depend on that position.
void RequireOneLineAndClaim(DataSet& articles, DataSet& claims)
{
    if (articles.RecordCount() != 1 || claims.RecordCount() != 1)
        throw FacadeError(kClaimVersionOneLineCode);
    articles.First();
    claims.First();
    // The claim is matched to the line by the id both carry in the delta, since the stored line's
    // id is first known after the insert.
    if (claims.FieldByName(kTrArticleID).AsInteger() != articles.FieldByName(kTrArticleID).AsInteger())
        throw FacadeError(EcClientFacade::kDetailOfNoLineCode);
}

// The newest version moves into the earlier versions, with the claim basis it went into; the
// claim then stands as the claim row and the new line give it, in no basis until the next one.
void StoreNewestVersion(CallContext& context, int trArticleClaimId, const ClaimHead& head, int line, DataSet& claim)
{
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_claim_versions (tr_article_claim_id, version, "
                                          "tr_article_id, reimbursement_level, preliminary, ackumulate, "
                                          "net_compensation, confirmed_by, confirmed, tr_claim_basis_id) SELECT "
                                          "tr_article_claim_id, version, COALESCE(current_tr_article_id, tr_article_id), "
                                          "reimbursement_level, preliminary, ackumulate, net_compensation, confirmed_by, "
                                          "confirmed, tr_claim_basis_id FROM tr_article_claims WHERE "
                                          "tr_article_claim_id = :claim"))
        .Bind(QStringLiteral("claim"), trArticleClaimId)
        .Exec();
    // A preliminary version is stored unconfirmed, with both confirmation columns NULL, even if
    // the version before it was confirmed. Any other version counts as confirmed by the caller at
    // the time of the save.
    const bool preliminary = claim.FieldByName(kPreliminary).AsBoolean();
    SqlQuery update(context.Db(), QStringLiteral("UPDATE tr_article_claims SET version = version + 1, "
                                                 "current_tr_article_id = :line, reimbursement_level = :level, "
                                                 "preliminary = :preliminary, ackumulate = :ackumulate, "
                                                 "net_compensation = :net, confirmed_by = :by, confirmed = :at, "
                                                 "tr_claim_basis_id = NULL WHERE "
                                                 "tr_article_claim_id = :claim AND version = :version"));
    update.Bind(QStringLiteral("line"), line)
        .Bind(QStringLiteral("level"), claim.FieldByName(kReimbursementLevel).AsInteger())
        .Bind(QStringLiteral("preliminary"), preliminary)
        .Bind(QStringLiteral("ackumulate"), claim.FieldByName(kAckumulate).AsBoolean())
        .Bind(QStringLiteral("net"), claim.FieldByName(kNetCompensation).AsBoolean())
        .Bind(QStringLiteral("by"), preliminary ? QVariant() : QVariant(context.CurrentSession().userDataId))
        .Bind(QStringLiteral("at"), preliminary ? QVariant() : QVariant(CurrentClock().Now()))
        .Bind(QStringLiteral("claim"), trArticleClaimId)
        .Bind(QStringLiteral("version"), head.version)
        .Exec();
    // No updated row means that the claim has left the version read in ReadClaimHead, because
    // another save came in between.
    if (update.RowsAffected() != 1)
        throw FacadeError(kClaimVersionChangedMeanwhileCode);
}

// All checks are made against the stored head before the first write. The new line must keep the
// claim's agreement, economy module and fee, so a version can change things such as the
// reimbursement level but not what the line costs.
std::tuple<int, int> SaveClaimVersion(CallContext& context, DataSet& articles, DataSet& items, DataSet& itemCodes,
                                      DataSet& itemFuncs, DataSet& claims, int ecContractId, int trArticleClaimId)
{
    const ClaimHead head = ReadClaimHead(context, trArticleClaimId);
    // The claim is changed where its payment was taken.
    ArticleLines::RequireLineUser(context, head.originalLine);
    const int ecModuleId = ModuleOfAgreement(context, head.ecContractId);
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // A version is made of new rows alone; an edited or deleted row in one of the five deltas is
    // refused, so earlier lines can't be changed this way.
    for (const DataSet* delta : {&articles, &items, &itemCodes, &itemFuncs, &claims})
        EconomyDeltas::RequireOnlyNewRows(*delta);
    RequireOneLineAndClaim(articles, claims);
    // The agreement is given twice, as an argument and in the claim row, and both must equal the
    // stored one. kClaimVersionsInBases relies on this, as it reads the agreement of old versions
    // from the claim row.
    if (ecContractId != head.ecContractId || claims.FieldByName(kEcContractID).AsInteger() != head.ecContractId)
        throw FacadeError(kClaimVersionOtherAgreementCode);
    if (articles.FieldByName(kEcModuleID).AsInteger() != ecModuleId)
        throw FacadeError(kClaimVersionOtherModuleCode);
    // The comparison is with the current line, not the original one.
    if (articles.FieldByName(kSubFee).AsCurrencyRaw() != FeeOfLine(context, head.currentLine))
        throw FacadeError(kClaimVersionOtherFeeCode);

    const QHash<int, int> lines = ArticleLines::Insert(context, articles, QVariant(), ecModuleId);
    // RequireOneLineAndClaim has made sure of exactly one article row, so the first entry of the
    // map is the new line's id.
    const int line = lines.cbegin().value();
    SqlQuery(context.Db(), QStringLiteral("UPDATE tr_articles SET edited_article_claim = TRUE WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("line"), line)
        .Exec();
    ArticleLines::InsertItems(context, items, lines);
    // The claim rows are held back with an empty set, because InsertDetails would otherwise be
    // given them as claims of the new line. They go to StoreNewestVersion, which changes the
    // existing claim instead.
    const FacadeDataSet noClaims = CashSessions::Empty(EcClientFacade::TransactionClaimFields());
    ArticleLines::InsertDetails(context, {itemCodes, itemFuncs, *noClaims}, lines, ecModuleId);
    // This comes last because the claim row must point at a line that is already stored.
    StoreNewestVersion(context, trArticleClaimId, head, line, claims);
    return {line, trArticleClaimId};
}

} // namespace

// The halves don't overlap, so UNION ALL needs no removal of duplicates: a claim at version 3
// gives versions 1 and 2 from the archive and 3 from its own row. The column order must stay the
// same in both halves.
const QString kEveryClaimVersion = QStringLiteral(
    "(SELECT tr_article_claim_id, version, tr_article_id, reimbursement_level, preliminary, ackumulate, "
    "net_compensation, confirmed_by, confirmed FROM tr_article_claim_versions UNION ALL SELECT tr_article_claim_id, "
    "version, COALESCE(current_tr_article_id, tr_article_id), reimbursement_level, preliminary, ackumulate, "
    "net_compensation, confirmed_by, confirmed FROM tr_article_claims)");

// The archive has no agreement or original line, so these come from the claim row. The archived
// line is placed as current_tr_article_id, so the usual COALESCE finds the right line for each
// version. A claim with version 1 in a basis and version 2 in none gives one row, for version 1.
const QString kClaimVersionsInBases = QStringLiteral(
    "(SELECT tr_article_claim_id, ec_contract_id, tr_claim_basis_id, version, tr_article_id, current_tr_article_id, "
    "reimbursement_level, preliminary, ackumulate, net_compensation, confirmed_by FROM tr_article_claims WHERE "
    "tr_claim_basis_id IS NOT NULL UNION ALL SELECT v.tr_article_claim_id, h.ec_contract_id, v.tr_claim_basis_id, "
    "v.version, h.tr_article_id, v.tr_article_id, v.reimbursement_level, v.preliminary, v.ackumulate, "
    "v.net_compensation, v.confirmed_by FROM tr_article_claim_versions v JOIN tr_article_claims h ON "
    "h.tr_article_claim_id = v.tr_article_claim_id WHERE v.tr_claim_basis_id IS NOT NULL)");

// Versions archived before the column exists get NULL in it, and kClaimVersionsInBases leaves such
// rows out.
Migration EconomyClaimVersionBasisMigration()
{
    return {QString(kEconomySchemaArea),
            kClaimVersionBasisMigrationVersion,
            QStringLiteral("the claim basis of each earlier claim version"),
            {QStringLiteral("ALTER TABLE tr_article_claim_versions ADD COLUMN tr_claim_basis_id INTEGER REFERENCES "
                            "tr_claim_bases (tr_claim_basis_id)")},
            {}};
}

Migration EconomyClaimVersionMigration()
{
    return {QString(kEconomySchemaArea),
            kClaimVersionMigrationVersion,
            QStringLiteral("the earlier versions of claims and the line of each claim's newest version"),
            kClaimVersionTables,
            {}};
}

void RegisterEconomyClaimVersionOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(
        SaveTrArticleWithClaim, FacadeCaller::UnitData,
        [](CallContext& context, const FacadeDataSet& articles, const FacadeDataSet& items, const FacadeDataSet& itemCodes,
           const FacadeDataSet& itemFuncs, const FacadeDataSet& claims, int ecContractId, int trArticleClaimId) {
            return SaveClaimVersion(context, *articles, *items, *itemCodes, *itemFuncs, *claims, ecContractId, trArticleClaimId);
        });
}

} // namespace qor
