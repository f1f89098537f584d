/*
 * Checks and stores edits to the article price list and to the codes of its articles. Both saves
 * first require a price list user, then judge the rows of the delta against the stored articles,
 * and write through ApplyEditedRows once the rows have passed. Local articles can be added,
 * changed and deleted under the local rules, while other stored articles allow at most a change of
 * fee and tax. Articles and codes are tied by the four key fields and not by an id, which is why
 * the key lookups recur here.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace EDkClientFacade;

const QString kArticleId = QStringLiteral("EDkArticleID");
const QString kLocal = QStringLiteral("Local");
const QString kPatientFee = QStringLiteral("PatientFee");
const QString kTaxPercentage = QStringLiteral("TaxPercentage");
// The order is fixed: the lookups below take number, inconvenience code, speciality type and
// speciality number by index 0 to 3.
const QStringList kKeyFields{QStringLiteral("ArticleNr"), QStringLiteral("InconvenienceCode"), QStringLiteral("SpecialityType"),
                             QStringLiteral("SpecialityNr")};

QVariant ValueOf(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    return row.values.value(delta.FieldByName(field).Index());
}

QVariant OriginalOf(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    return row.originals.value(delta.FieldByName(field).Index());
}

// The caller must be listed as a user of at least one agreement whose unit is also one of the
// caller's own. The condition from OfCallersUnits uses :caller as well, so the name occurs twice
// in the SQL and is bound once.
void RequirePriceListUser(CallContext& context)
{
    const bool bills = !SqlQuery(context.Db(), QStringLiteral("SELECT w.userid FROM edk_agreement_users w JOIN "
                                                              "edk_agreements a ON a.agreementid = w.agreementid "
                                                              "WHERE w.userid = :caller AND %1")
                                                   .arg(OfCallersUnits(context, QStringLiteral("a.unitid"))))
                            .Bind(QStringLiteral("caller"), context.CurrentSession().userId)
                            .ExecScalar()
                            .isNull();
    if (!bills)
        throw FacadeError(kPriceListUserCode);
}

// Accepts 4000 to 4999, 10000 to 49999, and 51000 upwards. So 4999 and 51000 pass, while 5000,
// 50000 and 50999 do not. Text that is no number leaves ok false and is refused.
bool IsLocalNumber(const QVariant& articleNr)
{
    bool ok = false;
    const int nr = articleNr.toInt(&ok);
    return ok && ((nr >= 4000 && nr <= 4999) || (nr >= 10000 && nr <= 49999) || nr >= 51000);
}

// Whether another article than the one with the id holds the key of the row.
bool KeyTaken(CallContext& context, const DataSet& delta, const DeltaRow& row, const QVariant& ownId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT edkarticleid FROM edk_articles WHERE articlenr = :nr AND "
                                                "COALESCE(inconveniencecode, '') = :code AND COALESCE(specialitytype, "
                                                "'') = :type AND COALESCE(specialitynr, '') = :snr AND edkarticleid "
                                                "<> :own"));
    // A new article has no id yet, and -1 takes its place. Comparing with null would be true for
    // no row, so a key already in use would look free.
    query.Bind(QStringLiteral("nr"), ValueOf(delta, row, kKeyFields[0]))
        .Bind(QStringLiteral("code"), ValueOf(delta, row, kKeyFields[1]).toString())
        .Bind(QStringLiteral("type"), ValueOf(delta, row, kKeyFields[2]).toString())
        .Bind(QStringLiteral("snr"), ValueOf(delta, row, kKeyFields[3]).toString())
        .Bind(QStringLiteral("own"), ownId.isNull() ? QVariant(-1) : ownId);
    return !query.ExecScalar().isNull();
}

// What the database says of an article, as opposed to what the delta claims. The defaults describe
// an article that is not there.
struct StoredArticle {
    bool found = false;
    bool local = false;
    bool hasPatientFee = false;
};

StoredArticle Stored(CallContext& context, const QVariant& articleId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT local, patientfee FROM edk_articles WHERE edkarticleid = :id"));
    query.Bind(QStringLiteral("id"), articleId).Exec();
    if (!query.Next())
        return {};
    // The values follow the order of the members in StoredArticle; reordering the members would
    // silently swap the flags.
    return {true, query.Value(0).toString() == u"J", !query.Value(1).isNull()};
}

// Applies to new articles and to changed local ones. It looks at the new values, so an edit can
// neither take the J off a local article nor move its number out of the local ranges.
void RequireLocalRules(CallContext& context, const DataSet& delta, const DeltaRow& row, const QVariant& ownId)
{
    if (ValueOf(delta, row, kLocal).toString() != u"J")
        throw FacadeError(kArticleNotLocalCode);
    if (!IsLocalNumber(ValueOf(delta, row, kKeyFields[0])))
        throw FacadeError(kLocalArticleNrCode);
    if (KeyTaken(context, delta, row, ownId))
        throw FacadeError(kArticleKeyTakenCode);
}

// A stored article that is not local changes nothing but its fee and tax, and those only with a fee.
void RequireFeeChangeOnly(const DataSet& delta, const DeltaRow& row, const StoredArticle& stored)
{
    for (const FieldDef& field : EDkTables::Articles().Fields()) {
        // The id and unchanged fields are passed over, so a row that changes nothing is accepted.
        // With a stored fee of 100, a new tax percentage passes; with no stored fee, even setting
        // a first fee is refused.
        if (field.name == kArticleId || ValueOf(delta, row, field.name) == OriginalOf(delta, row, field.name))
            continue;
        const bool feeField = field.name == kPatientFee || field.name == kTaxPercentage;
        if (!feeField || !stored.hasPatientFee)
            throw FacadeError(kArticleNotLocalCode);
    }
}

// Finds the codes through the key of the stored article, so it has to run while that article still
// exists and still has its key.
void DeleteCodesOf(CallContext& context, const QVariant& articleId)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM edk_article_codes WHERE EXISTS (SELECT 1 FROM edk_articles a "
                                          "WHERE a.edkarticleid = :id AND a.articlenr = edk_article_codes.articlenr "
                                          "AND COALESCE(a.inconveniencecode, '') = COALESCE(edk_article_codes."
                                          "inconveniencecode, '') AND COALESCE(a.specialitytype, '') = COALESCE("
                                          "edk_article_codes.specialitytype, '') AND COALESCE(a.specialitynr, '') = "
                                          "COALESCE(edk_article_codes.specialitynr, ''))"))
        .Bind(QStringLiteral("id"), articleId)
        .Exec();
}

// The row comes from the codes' delta, whose key fields have the same names as those of an
// article.
bool ArticleExists(CallContext& context, const DataSet& delta, const DeltaRow& row)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT edkarticleid FROM edk_articles WHERE articlenr = :nr AND "
                                                "COALESCE(inconveniencecode, '') = :code AND COALESCE(specialitytype, "
                                                "'') = :type AND COALESCE(specialitynr, '') = :snr"));
    query.Bind(QStringLiteral("nr"), ValueOf(delta, row, kKeyFields[0]))
        .Bind(QStringLiteral("code"), ValueOf(delta, row, kKeyFields[1]).toString())
        .Bind(QStringLiteral("type"), ValueOf(delta, row, kKeyFields[2]).toString())
        .Bind(QStringLiteral("snr"), ValueOf(delta, row, kKeyFields[3]).toString());
    return !query.ExecScalar().isNull();
}

} // namespace

namespace EDkArticles {

void SaveArticles(CallContext& context, DataSet& articles)
{
    RequirePriceListUser(context);
    QList<QVariant> deleted;
    for (const DeltaRow& row : articles.DeltaRows()) {
        if (row.status == RowStatus::New) {
            RequireLocalRules(context, articles, row, QVariant());
            continue;
        }
        // The id is taken from the originals, so the rules are chosen by the stored article the
        // row started from.
        const QVariant id = OriginalOf(articles, row, kArticleId);
        const StoredArticle stored = Stored(context, id);
        if (stored.found && !stored.local) {
            if (row.status == RowStatus::Deleted)
                throw FacadeError(kArticleNotLocalCode);
            RequireFeeChangeOnly(articles, row, stored);
        } else if (row.status == RowStatus::Modified) {
            RequireLocalRules(context, articles, row, id);
        } else if (row.status == RowStatus::Deleted) {
            deleted << id;
        }
    }
    // Codes are deleted in a second pass, after each row has passed its checks, and before the
    // articles go, since DeleteCodesOf needs the article row to find them.
    for (const QVariant& id : deleted)
        DeleteCodesOf(context, id);
    ApplyEditedRows(context.Db(), EDkTables::Articles(), articles);
}

void SaveArticleCodes(CallContext& context, DataSet& codes)
{
    RequirePriceListUser(context);
    // Deleted codes are not checked, so a code can still be removed when its article is gone.
    for (const DeltaRow& row : codes.DeltaRows())
        if (row.status != RowStatus::Deleted && !ArticleExists(context, codes, row))
            throw FacadeError(kCodeWithoutArticleCode);
    ApplyEditedRows(context.Db(), EDkTables::ArticleCodes(), codes);
    // Counting after the write lets the test see the new rows together, including two added in the
    // same delta. It covers the whole table and ignores case and outer spaces, so " ab1" and "AB1"
    // under one article clash.
    const bool duplicates = !SqlQuery(context.Db(),
                                      QStringLiteral("SELECT articlenr FROM edk_article_codes GROUP BY articlenr, "
                                                     "COALESCE(inconveniencecode, ''), COALESCE(specialitytype, ''), "
                                                     "COALESCE(specialitynr, ''), LOWER(TRIM(articlecode)) HAVING COUNT(*) > 1"))
                                 .ExecScalar()
                                 .isNull();
    if (duplicates)
        throw FacadeError(kArticleCodeTakenCode);
}

} // namespace EDkArticles

} // namespace qor
