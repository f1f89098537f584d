/*
 * Defines the tables of the diagnosis registers and answers the facade's reads from them. Most
 * reads hand a fixed statement and one id to Select, which turns the rows into a data set with the
 * given fields; Search builds its own query because it binds a pattern too. The tree is read level
 * by level: registers, top folders, sub-folders, then the items of a folder. The functions keep no
 * state between calls, and an id that matches nothing selects no rows.
 */
#include "DiagnoseRegisters.h"

#include "DiagnoseFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor::DiagnoseRegisters {

namespace {

using namespace DiagnoseFacade;

// Replaces %1 in the folder statements. The columns carry no table prefix, so this fits only
// queries on diagnose_folders alone; LinkFolders joins two tables and spells out its own columns.
const QString kFolderColumns = QStringLiteral(
    "dia_folder_id AS DiaFolderId, dia_list_id AS DiaListId, parent_folder_id AS ParentFolderId, code AS Code, "
    "name AS Name, description AS Description");
// The prefix "i." obliges a statement using this to name diagnose_items as i.
const QString kItemColumns = QStringLiteral(
    "i.dia_item_id AS DiaItemId, i.dia_list_id AS DiaListId, i.dia_folder_id AS DiaFolderId, i.code AS Code, "
    "i.name AS Name, i.sex AS Sex, i.description AS Description, i.force_link AS ForceLink");

// Here name is the placeholder without its colon, "id" for ":id", and has to match the one in the
// statement. The id is the only value bound, so a statement with a second placeholder doesn't fit.
std::unique_ptr<DataSet> Select(Database& database, const QString& statement, const QList<FieldDef>& fields, const QString& name,
                                int id)
{
    SqlQuery query(database, statement);
    query.Bind(name, id);
    return ExecToDataSet(query, fields);
}

// The casebook types a register is offered to, as pairs; the lead renumbers it here alone.
constexpr int kRegisterPairsVersion = 2;

// Each register's casebook type becomes its first pair. The register's id carries no reference:
// the console's rebuild of the registers on SQLite drops and renames their table, which a
// referencing row would stop; a register's pairs go with it (AdminDiaList).
const QStringList kRegisterPairs = {
    QStringLiteral("CREATE TABLE diagnose_list_journal_types (dia_list_id INTEGER NOT NULL, journal_type_id INTEGER "
                   "NOT NULL REFERENCES journal_types (journal_type_id), PRIMARY KEY (dia_list_id, journal_type_id))"),
    QStringLiteral("CREATE INDEX diagnose_list_journal_types_by_type ON diagnose_list_journal_types (journal_type_id)"),
    QStringLiteral("INSERT INTO diagnose_list_journal_types (dia_list_id, journal_type_id) "
                   "SELECT dia_list_id, journal_type_id FROM diagnose_lists WHERE journal_type_id IS NOT NULL"),
};

} // namespace

// Version 1 creates tables in the order of their references: registers, folders, items, links. The
// CHECK on links compares two null tests, so one target passes (false <> true) while both or
// neither fail. The mark {id} is not SQL and has to be replaced before a statement runs. Version 2
// adds the pairs and copies existing ones: register 5 of type 2 gets the pair (5, 2).
QList<Migration> Migrations()
{
    return {{QStringLiteral("diagnose_registers"),
             1,
             QStringLiteral("diagnosis registers, folders, items and links"),
             {QStringLiteral("CREATE TABLE diagnose_lists (dia_list_id {id}, journal_type_id INTEGER NOT NULL "
                             "REFERENCES journal_types (journal_type_id), name VARCHAR(500) NOT NULL, "
                             "active BOOLEAN NOT NULL)"),
              QStringLiteral("CREATE TABLE diagnose_folders (dia_folder_id {id}, dia_list_id INTEGER NOT NULL "
                             "REFERENCES diagnose_lists (dia_list_id), parent_folder_id INTEGER "
                             "REFERENCES diagnose_folders (dia_folder_id), code VARCHAR(10) NOT NULL, "
                             "name VARCHAR(500) NOT NULL, description TEXT)"),
              QStringLiteral("CREATE INDEX diagnose_folders_by_parent ON diagnose_folders (dia_list_id, parent_folder_id)"),
              QStringLiteral("CREATE TABLE diagnose_items (dia_item_id {id}, dia_list_id INTEGER NOT NULL "
                             "REFERENCES diagnose_lists (dia_list_id), dia_folder_id INTEGER NOT NULL "
                             "REFERENCES diagnose_folders (dia_folder_id), code VARCHAR(10) NOT NULL, "
                             "name VARCHAR(500) NOT NULL, sex VARCHAR(1) NOT NULL DEFAULT '', description TEXT, "
                             "force_link VARCHAR(1) NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE INDEX diagnose_items_by_folder ON diagnose_items (dia_folder_id)"),
              QStringLiteral("CREATE INDEX diagnose_items_by_list ON diagnose_items (dia_list_id)"),
              QStringLiteral("CREATE TABLE diagnose_item_links (dia_item_id INTEGER NOT NULL "
                             "REFERENCES diagnose_items (dia_item_id), link_dia_item_id INTEGER "
                             "REFERENCES diagnose_items (dia_item_id), link_dia_folder_id INTEGER "
                             "REFERENCES diagnose_folders (dia_folder_id), "
                             "CHECK ((link_dia_item_id IS NULL) <> (link_dia_folder_id IS NULL)))"),
              QStringLiteral("CREATE INDEX diagnose_item_links_by_item ON diagnose_item_links (dia_item_id)")},
             {}},
            {QStringLiteral("diagnose_registers"),
             kRegisterPairsVersion,
             QStringLiteral("diagnosis registers offered to casebook types by pairs"),
             kRegisterPairs,
             {}}};
}

// Returns an inactive register as well; the Active column tells the caller.
std::unique_ptr<DataSet> List(Database& database, int diaListId)
{
    return Select(database,
                  QStringLiteral("SELECT dia_list_id AS dialistid, name, active AS Active FROM diagnose_lists "
                                 "WHERE dia_list_id = :id"),
                  ListFields(), QStringLiteral("id"), diaListId);
}

// Goes by the pairs and not by the register's own journal_type_id, so a register offered to
// several casebook types appears under each of them. The pairs' primary key keeps it from
// appearing twice for one type. Inactive registers are included, and the id settles the order of
// equal names.
std::unique_ptr<DataSet> Lists(Database& database, int journalTypeId)
{
    return Select(database,
                  QStringLiteral("SELECT l.dia_list_id AS dialistid, l.name, l.active AS Active FROM diagnose_lists l "
                                 "JOIN diagnose_list_journal_types p ON p.dia_list_id = l.dia_list_id "
                                 "WHERE p.journal_type_id = :type ORDER BY l.name, l.dia_list_id"),
                  ListFields(), QStringLiteral("type"), journalTypeId);
}

// Gives top-level folders only. For the demo primary-care register these are A, C, E, G, K and R,
// while C1 is reached through SubFolders of C.
std::unique_ptr<DataSet> ListFolders(Database& database, int diaListId)
{
    return Select(database,
                  QStringLiteral("SELECT %1 FROM diagnose_folders WHERE dia_list_id = :id AND parent_folder_id IS NULL "
                                 "ORDER BY code, dia_folder_id")
                      .arg(kFolderColumns),
                  FolderFields(), QStringLiteral("id"), diaListId);
}

// Goes down one level per call. The folder id is unique across registers, so no register id is
// needed.
std::unique_ptr<DataSet> SubFolders(Database& database, int diaFolderId)
{
    return Select(database,
                  QStringLiteral("SELECT %1 FROM diagnose_folders WHERE parent_folder_id = :id ORDER BY code, dia_folder_id")
                      .arg(kFolderColumns),
                  FolderFields(), QStringLiteral("id"), diaFolderId);
}

// Covers items lying directly in the folder: the demo folder C gives I10 and I48, but not I50 from
// its sub-folder C1.
std::unique_ptr<DataSet> FolderItems(Database& database, int diaFolderId)
{
    return Select(database,
                  QStringLiteral("SELECT %1 FROM diagnose_items i WHERE i.dia_folder_id = :id ORDER BY i.code, i.dia_item_id")
                      .arg(kItemColumns),
                  ItemFields(), QStringLiteral("id"), diaFolderId);
}

// The id is the table's key, so there is at most one row and no order is needed.
std::unique_ptr<DataSet> Item(Database& database, int diaItemId)
{
    return Select(database, QStringLiteral("SELECT %1 FROM diagnose_items i WHERE i.dia_item_id = :id").arg(kItemColumns),
                  ItemFields(), QStringLiteral("id"), diaItemId);
}

// Only text is escaped; prefix and suffix keep their wildcards. The text 50%_a with suffix %
// becomes 50\%\_a%, which finds values beginning with exactly 50%_a. The query using the pattern
// must declare the backslash as its ESCAPE character.
QString LiteralLikePattern(const QString& text, const QString& prefix, const QString& suffix)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The backslash itself is included, since a typed one would otherwise escape the character
        // after it.
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return prefix + escaped + suffix;
}

// A code takes precedence, and then name and fullText have no effect. Code "E11" gives the pattern
// e11%, which finds E11 and E11.2; name "heart" gives heart%, or %heart% with fullText. When code
// and name are both empty, the pattern matches the whole register.
std::unique_ptr<DataSet> Search(Database& database, int diaListId, const QString& code, const QString& name, bool fullText)
{
    const bool byCode = !code.isEmpty();
    const QString column = byCode ? QStringLiteral("i.code") : QStringLiteral("i.name");
    // The pattern is lowered here because the query compares it with LOWER of the column.
    const QString pattern = byCode ? LiteralLikePattern(code.toLower(), QString(), QStringLiteral("%"))
                                   : LiteralLikePattern(name.toLower(), fullText ? QStringLiteral("%") : QString(),
                                                        QStringLiteral("%"));
    // Only the fixed column texts are put into the statement; the caller's text is bound as a
    // value. Passing both texts in one arg call replaces %1 and %2 together. The doubled backslash
    // is a single one in the SQL.
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM diagnose_items i WHERE i.dia_list_id = :list "
                                            "AND LOWER(%2) LIKE :pattern ESCAPE '\\' ORDER BY i.code, i.dia_item_id")
                                 .arg(kItemColumns, column));
    query.Bind(QStringLiteral("list"), diaListId).Bind(QStringLiteral("pattern"), pattern);
    return ExecToDataSet(query, ItemFields());
}

// The inner join drops links that point to an item, as their folder id is null. The demo item I10
// gives folder R. The items inside a linked folder are not listed here; FolderItems reads them.
std::unique_ptr<DataSet> LinkFolders(Database& database, int diaItemId)
{
    return Select(database,
                  QStringLiteral("SELECT f.name AS Name, f.code AS Code, f.dia_folder_id AS DiaFolderId, "
                                 "f.description AS Description FROM diagnose_item_links l JOIN diagnose_folders f "
                                 "ON f.dia_folder_id = l.link_dia_folder_id WHERE l.dia_item_id = :id "
                                 "ORDER BY f.code, f.dia_folder_id"),
                  LinkFolderFields(), QStringLiteral("id"), diaItemId);
}

// The counterpart of LinkFolders for links to single items. In the query l.dia_item_id is the item
// asked about and i is the linked one, so I50 gives R06 and R60. Links are followed in this
// direction only: asking for R06 doesn't give I50.
std::unique_ptr<DataSet> LinkItems(Database& database, int diaItemId)
{
    return Select(database,
                  QStringLiteral("SELECT i.name AS Name, i.dia_item_id AS LinkDiaItemId, i.code AS Code, "
                                 "i.description AS Description, i.sex AS Sex FROM diagnose_item_links l "
                                 "JOIN diagnose_items i ON i.dia_item_id = l.link_dia_item_id WHERE l.dia_item_id = :id "
                                 "ORDER BY i.code, i.dia_item_id"),
                  LinkItemFields(), QStringLiteral("id"), diaItemId);
}

} // namespace qor::DiagnoseRegisters
