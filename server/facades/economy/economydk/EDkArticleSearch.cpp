/*
 * Searches the article price list by number, by code or by the text of a code. ByNr, ByCode and
 * ByText differ in the column they have Search match, and get the articles and their codes back as
 * two data sets; Find matches number or code and returns articles alone. The SQL is put together
 * from shared fragments in which a is the article and c the code, and BindFilters then supplies
 * the values.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// An article and a code of it share the four key columns; an empty key text matches a null one.
const QString kSameArticle = QStringLiteral(
    "a.articlenr = c.articlenr AND COALESCE(a.inconveniencecode, '') = COALESCE(c.inconveniencecode, '') AND "
    "COALESCE(a.specialitytype, '') = COALESCE(c.specialitytype, '') AND "
    "COALESCE(a.specialitynr, '') = COALESCE(c.specialitynr, '')");

// Which column of which side the pattern is matched against.
enum class SearchOn { ArticleNr, Code, CodeText };

// Each condition holds the :pattern placeholder. No wildcard is added here, so a pattern without
// one has to match the whole value.
QString PatternCondition(SearchOn on)
{
    switch (on) {
    // The number is cast because LIKE compares text: the pattern 12% finds 12, 120 and 1234.
    case SearchOn::ArticleNr:
        return QStringLiteral("CAST(a.articlenr AS VARCHAR(20)) LIKE :pattern");
    case SearchOn::Code:
        return QStringLiteral("LOWER(c.articlecode) LIKE LOWER(:pattern)");
    case SearchOn::CodeText:
        return QStringLiteral("LOWER(c.articletext) LIKE LOWER(:pattern)");
    }
    return {};
}

// The article conditions of the given filters, on the alias a.
QString ArticleFilters(const QString& inconvenienceCode, const QString& specialityNr, const QString& specialityType)
{
    // Each part starts with AND so that the result can follow another condition directly. With
    // only specialityNr given it is " AND a.specialitynr = :nr"; with no filter it is empty.
    QString conditions;
    if (!inconvenienceCode.isEmpty())
        conditions += QStringLiteral(" AND a.inconveniencecode = :code");
    if (!specialityNr.isEmpty())
        conditions += QStringLiteral(" AND a.specialitynr = :nr");
    if (!specialityType.isEmpty())
        conditions += QStringLiteral(" AND a.specialitytype = :type");
    return conditions;
}

// Tests the same values for emptiness as ArticleFilters, so that a placeholder is bound exactly
// when the SQL contains it. A filter added in one must be added in the other.
void BindFilters(SqlQuery& query, const QString& pattern, const QString& inconvenienceCode, const QString& specialityNr,
                 const QString& specialityType)
{
    query.Bind(QStringLiteral("pattern"), pattern);
    if (!inconvenienceCode.isEmpty())
        query.Bind(QStringLiteral("code"), inconvenienceCode);
    if (!specialityNr.isEmpty())
        query.Bind(QStringLiteral("nr"), specialityNr);
    if (!specialityType.isEmpty())
        query.Bind(QStringLiteral("type"), specialityType);
}

// Articles with a code that matches, and those codes; the pattern and filters are bound.
EDkClientFacade::ArticleSearchAnswer Search(CallContext& context, SearchOn on, const QString& pattern,
                                            const QString& inconvenienceCode, const QString& specialityNr,
                                            const QString& specialityType)
{
    // One condition serves both queries, so they agree on which pairs of article and code match.
    const QString match = QStringLiteral("%1 AND %2%3")
                              .arg(kSameArticle, PatternCondition(on),
                                   ArticleFilters(inconvenienceCode, specialityNr, specialityType));
    const EditableTable& articles = EDkTables::Articles();
    // EXISTS gives an article once even if three of its codes match. An article without codes is
    // not found here, not even by its number.
    SqlQuery articleQuery(context.Db(),
                          QStringLiteral("SELECT %1 FROM edk_articles a WHERE EXISTS (SELECT 1 FROM edk_article_codes "
                                         "c WHERE %2) ORDER BY articlenr, edkarticleid")
                              .arg(articles.SelectList(), match));
    BindFilters(articleQuery, pattern, inconvenienceCode, specialityNr, specialityType);
    const EditableTable& codes = EDkTables::ArticleCodes();
    // The same test from the other side: a search by code or text returns just the matching codes,
    // a search by number the codes of each article found.
    SqlQuery codeQuery(context.Db(),
                       QStringLiteral("SELECT %1 FROM edk_article_codes c WHERE EXISTS (SELECT 1 FROM edk_articles a "
                                      "WHERE %2) ORDER BY articlenr, articlecode, edkarticlecodeid")
                           .arg(codes.SelectList(), match));
    BindFilters(codeQuery, pattern, inconvenienceCode, specialityNr, specialityType);
    return {ExecToDataSet(articleQuery, articles.Fields()), ExecToDataSet(codeQuery, codes.Fields())};
}

} // namespace

namespace EDkArticleSearch {

EDkClientFacade::ArticleSearchAnswer ByNr(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                          const QString& specialityNr, const QString& specialityType)
{
    return Search(context, SearchOn::ArticleNr, pattern, inconvenienceCode, specialityNr, specialityType);
}

EDkClientFacade::ArticleSearchAnswer ByCode(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                            const QString& specialityNr, const QString& specialityType)
{
    return Search(context, SearchOn::Code, pattern, inconvenienceCode, specialityNr, specialityType);
}

EDkClientFacade::ArticleSearchAnswer ByText(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                            const QString& specialityNr, const QString& specialityType)
{
    return Search(context, SearchOn::CodeText, pattern, inconvenienceCode, specialityNr, specialityType);
}

FacadeDataSet Find(CallContext& context, const QString& specialityType, const QString& specialityNr, const QString& pattern)
{
    const EditableTable& articles = EDkTables::Articles();
    // The number is tested outside the EXISTS, so an article without codes can be found too. The
    // parentheses around the OR matter: AND binds tighter, so without them a match on the number
    // would bypass the speciality filters.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM edk_articles a WHERE (%2 OR EXISTS (SELECT 1 FROM edk_article_codes c "
                                  "WHERE %3 AND %4))%5 ORDER BY articlenr, edkarticleid")
                       .arg(articles.SelectList(), PatternCondition(SearchOn::ArticleNr), kSameArticle,
                            PatternCondition(SearchOn::Code), ArticleFilters(QString(), specialityNr, specialityType)));
    BindFilters(query, pattern, QString(), specialityNr, specialityType);
    return ExecToDataSet(query, articles.Fields());
}

} // namespace EDkArticleSearch

} // namespace qor
