/*
 * Reads the keyword rules of a journal type straight from the database, with no caching, so a
 * change shows at the next call.
 */
#include "CaseBookCatalogues.h"

#include "SqlQuery.h"

namespace qor {

// A null result turns into false, which leaves the journal type open to other keywords.
bool TakesOnlyPredefinedKeywords(Database& database, int journalTypeId)
{
    return SqlQuery(database, QStringLiteral("SELECT only_predefined FROM casebook_keyword_rules "
                                             "WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar()
        .toBool();
}

QHash<int, QString> JournalTypeKeywordNames(Database& database, int journalTypeId)
{
    // The inner join leaves out catalogue entries without a matching term; the hash keeps no sort
    // order.
    SqlQuery query(database, QStringLiteral("SELECT k.term_id, t.term_name FROM casebook_journal_type_keywords k "
                                            "JOIN terms t ON t.term_id = k.term_id WHERE k.journal_type_id = :type"));
    query.Bind(QStringLiteral("type"), journalTypeId).Exec();
    QHash<int, QString> names;
    while (query.Next())
        names.insert(query.Value(0).toInt(), query.Value(1).toString());
    return names;
}

} // namespace qor
