/*
 * Looks up which keywords notes of a journal type may use. The restriction and the catalogue
 * itself are read from separate tables, so a caller combines the two answers.
 */
#include "CaseBookCatalogues.h"

#include "SqlQuery.h"

namespace qor {

bool TakesOnlyPredefinedKeywords(Database& database, int journalTypeId)
{
    return SqlQuery(database, QStringLiteral("SELECT only_predefined FROM casebook_keyword_rules "
                                             "WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar()
        .toBool();
}

// An empty set means no catalogue rows; it does not tell whether the type is restricted.
QSet<int> JournalTypeKeywordIds(Database& database, int journalTypeId)
{
    SqlQuery query(database, QStringLiteral("SELECT term_id FROM casebook_journal_type_keywords "
                                            "WHERE journal_type_id = :type"));
    query.Bind(QStringLiteral("type"), journalTypeId).Exec();
    QSet<int> ids;
    while (query.Next())
        ids.insert(query.Value(0).toInt());
    return ids;
}

} // namespace qor
