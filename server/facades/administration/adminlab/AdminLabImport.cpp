/*
 * Writes a whole lab catalogue from data sets in one call and replaces the content of a register
 * that already has the name. ImportLabCatalog settles the register's id first and passes it to the
 * insert helpers, which walk their rows and write them under that id. Two results link the steps:
 * the hash of info type ids by name, which the links need, and the list of new group ids, which
 * the member rows refer to by number. Missing names, invalid type letters, unknown terms and group
 * numbers out of range throw FacadeError.
 */
#include "AdminLabImport.h"

#include "AdminLabListFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <QHash>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;

// The rows' value of the field: null for an empty text.
QVariant ValueOf(DataSet& rows, const char* field)
{
    const Field& value = rows.FieldByName(QLatin1StringView(field));
    // Only a text of length zero counts as empty; one made of spaces is passed on as it is.
    if (value.IsNull() || (value.DataType() == FieldType::String && value.AsString().isEmpty()))
        return {};
    // A currency is bound as the field's raw value, while the other types go through Value().
    if (value.DataType() == FieldType::Currency)
        return value.AsCurrencyRaw();
    return value.Value();
}

// Gives a text even where ValueOf would give null; used for names and for comparisons.
QString TextOf(DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1StringView(field)).AsString();
}

// Runs the statement with the values bound in order; the first column of its row when it
// returns one.
QVariant Run(CallContext& context, const QString& statement, const QVariantList& values)
{
    SqlQuery query(context.Db(), statement);
    // Positions count from 0, so values[0] fills the first question mark and the list must follow
    // the order of the placeholders.
    for (int i = 0; i < int(values.size()); ++i)
        query.Bind(i, values[i]);
    return query.ExecScalar();
}

// Trims for the test only: a name of two spaces is refused with the code, while " Na " passes and
// is stored with its spaces.
void RequireText(const QString& text, int code)
{
    if (text.trimmed().isEmpty())
        throw FacadeError(code);
}

// The register of the name, emptied, with the description; or a new active one.
int PrepareCatalog(CallContext& context, const QString& name, const QString& description)
{
    // Checked before the first statement, so a missing name leaves the stored registers untouched.
    RequireText(name, facade::kCatalogNameMissingCode);
    const QVariant storedDescription = description.isEmpty() ? QVariant() : QVariant(description);
    // MIN gives a row even without a match, with null in it, which tells a new name from a known
    // one. If registers 4 and 9 share the name, 4 is refilled.
    const QVariant existing = Run(context, QStringLiteral("SELECT MIN(cat_id) FROM lab_catalogs WHERE name = ?"), {name});
    if (existing.isNull())
        return Run(context,
                   QStringLiteral("INSERT INTO lab_catalogs (name, description, active) VALUES (?, ?, TRUE) "
                                  "RETURNING cat_id"),
                   {name, storedDescription})
            .toInt();
    const int catId = existing.toInt();
    // These statements name their parameter :cat, so they are bound by name here and not through
    // Run, which binds by position.
    for (const QString& statement : LabCatalogContentDeletes()) {
        SqlQuery query(context.Db(), statement);
        query.Bind(QStringLiteral("cat"), catId).Exec();
    }
    // The id, the active flag and the links to laboratories stay as they were; an empty
    // description replaces the old one with null.
    Run(context, QStringLiteral("UPDATE lab_catalogs SET description = ? WHERE cat_id = ?"), {storedDescription, catId});
    return catId;
}

// Serves specimens and locations, whose tables share these three columns. The table name becomes
// SQL text, so it has to be a fixed name from the code.
void InsertNamedCodes(CallContext& context, const QString& table, int catId, DataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        RequireText(TextOf(rows, "Name"), facade::kNameMissingCode);
        Run(context, QStringLiteral("INSERT INTO %1 (cat_id, name, code) VALUES (?, ?, ?)").arg(table),
            {catId, TextOf(rows, "Name"), ValueOf(rows, "Code")});
    }
}

// The match is exact, so a small k is refused. UpdateInfoTypes checks edited rows against an equal
// list; a new letter has to go into both.
const QStringList kInfoTypeLetters = {QStringLiteral("K"), QStringLiteral("V"), QStringLiteral("B"),
                                      QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A")};

// The ids of the types by their names in lower case, the first of a name.
QHash<QString, int> InsertInfoTypes(CallContext& context, int catId, DataSet& rows)
{
    QHash<QString, int> ids;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        RequireText(TextOf(rows, "Name"), facade::kNameMissingCode);
        if (!kInfoTypeLetters.contains(TextOf(rows, "InfoType")))
            throw FacadeError(facade::kInfoTypeInvalidCode);
        const int id = Run(context,
                           QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, name, code, info_type, limit_low, "
                                          "limit_high, limit_unit, items) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                          "RETURNING info_type_id"),
                           {catId, TextOf(rows, "Name"), ValueOf(rows, "Code"), TextOf(rows, "InfoType"),
                            ValueOf(rows, "LimitLow"), ValueOf(rows, "LimitHigh"), ValueOf(rows, "LimitUnit"),
                            ValueOf(rows, "Items")})
                           .toInt();
        // value() falls back to the new id only if the name has no entry yet. With pH stored as 11
        // and PH as 12, the key ph stays at 11, though both rows are in the table.
        ids.insert(TextOf(rows, "Name").toLower(), ids.value(TextOf(rows, "Name").toLower(), id));
    }
    return ids;
}

// Numbers the analyses from 1 in row order, so the order of the data set becomes their sort_no.
void InsertAnalyses(CallContext& context, int catId, DataSet& rows)
{
    int sortNo = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        RequireText(TextOf(rows, "Analysis"), facade::kAnalysisNameMissingCode);
        // The specimen is bound as text and not through ValueOf: an analysis without one holds an
        // empty text, as it does after its specimen is deleted.
        Run(context,
            QStringLiteral("INSERT INTO lab_analyses (cat_id, analysis, sort_no, description, unit, external_code, cost, "
                           "specimen, result_only, info_url) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {catId, TextOf(rows, "Analysis"), ++sortNo, ValueOf(rows, "Description"), ValueOf(rows, "Unit"),
             ValueOf(rows, "ExternalCode"), ValueOf(rows, "Cost"), TextOf(rows, "Specimen"),
             rows.FieldByName(QStringLiteral("ResultOnly")).AsBoolean(), ValueOf(rows, "InfoURL")});
    }
}

// Kind L is a location and T a term; any other kind is looked up by name among the info types just
// inserted.
void InsertLinks(CallContext& context, int catId, DataSet& rows, const QHash<QString, int>& infoTypes)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString analysis = TextOf(rows, "Analysis");
        const QString kind = TextOf(rows, "Kind");
        if (kind == QLatin1String("L")) {
            Run(context, QStringLiteral("INSERT INTO lab_locations (cat_id, analysis, location) VALUES (?, ?, ?)"),
                {catId, analysis, TextOf(rows, "Name")});
        } else if (kind == QLatin1String("T")) {
            // One select both proves that the term exists and fetches the name kept in the link,
            // cut to 50 characters.
            const QVariant termName = Run(context, QStringLiteral("SELECT SUBSTR(term_name, 1, 50) FROM terms WHERE term_id = ?"),
                                          {rows.FieldByName(QStringLiteral("TermID")).Value()});
            if (termName.isNull())
                throw FacadeError(facade::kLinkTargetUnknownCode);
            Run(context, QStringLiteral("INSERT INTO lab_categories (cat_id, analysis, term_id, term_name) VALUES (?, ?, ?, ?)"),
                {catId, analysis, rows.FieldByName(QStringLiteral("TermID")).Value(), termName});
        } else if (const auto type = infoTypes.constFind(TextOf(rows, "Name").toLower()); type != infoTypes.cend()) {
            // Found by the name in lower case, as InsertInfoTypes built its keys; a name without
            // an entry adds no link.
            Run(context, QStringLiteral("INSERT INTO lab_addinfo_analyses (cat_id, analysis, info_type_id) VALUES (?, ?, ?)"),
                {catId, analysis, *type});
        }
    }
}

void InsertGroups(CallContext& context, int catId, DataSet& groups, DataSet& members)
{
    QList<int> ids;
    for (groups.First(); !groups.Eof(); groups.Next()) {
        RequireText(TextOf(groups, "Name"), facade::kNameMissingCode);
        // A flag that is null counts as true, so a group is left out of ordering or results only
        // by an explicit false.
        const auto flag = [&](const char* field) {
            const Field& value = groups.FieldByName(QLatin1StringView(field));
            return value.IsNull() || value.AsBoolean();
        };
        // The size is read before the new id is appended: the first group gets sort_order 1 and
        // its id lands in ids[0].
        ids << Run(context,
                   QStringLiteral("INSERT INTO lab_groups (cat_id, name, description, active, order_group, result_group, "
                                  "sort_order) VALUES (?, ?, ?, TRUE, ?, ?, ?) RETURNING group_id"),
                   {catId, TextOf(groups, "Name"), ValueOf(groups, "Description"), flag("OrderGroup"), flag("ResultGroup"),
                    int(ids.size()) + 1})
                   .toInt();
    }
    QHash<int, int> lastSortNo;
    for (members.First(); !members.Eof(); members.Next()) {
        const int groupNo = members.FieldByName(QStringLiteral("GroupNo")).AsInteger();
        // GroupNo is the position of the group's row, counted from 1. With two groups, 1 and 2 are
        // valid; 0 and 3 are refused before the list is indexed.
        if (groupNo < 1 || groupNo > ids.size())
            throw FacadeError(facade::kGroupUnknownCode);
        const int groupId = ids[groupNo - 1];
        // A group not met before starts at 0 in the hash, so each group counts its own members:
        // rows for groups 1, 2, 1 get 1, 1, 2.
        Run(context, QStringLiteral("INSERT INTO lab_group_members (group_id, cat_id, analysis, sort_no) VALUES (?, ?, ?, ?)"),
            {groupId, catId, TextOf(members, "Analysis"), ++lastSortNo[groupId]});
    }
}

} // namespace

// The register's own row and its links to laboratories are not covered: importing and clearing
// keep them, and deleting a register adds statements for them.
const QStringList& LabCatalogContentDeletes()
{
    static const QStringList deletes = {
        QStringLiteral("DELETE FROM lab_addinfo_analyses WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_addinfo_types WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_group_members WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_groups WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_categories WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_locations WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_analyses WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_catalog_locations WHERE cat_id = :cat"),
        QStringLiteral("DELETE FROM lab_specimens WHERE cat_id = :cat"),
    };
    return deletes;
}

int ImportLabCatalog(CallContext& context, const QString& name, const QString& description, const FacadeDataSet& specimens,
                     const FacadeDataSet& locations, const FacadeDataSet& infoTypes, const FacadeDataSet& analyses,
                     const FacadeDataSet& links, const FacadeDataSet& groups, const FacadeDataSet& members)
{
    const int catId = PrepareCatalog(context, name, description);
    InsertNamedCodes(context, QStringLiteral("lab_specimens"), catId, *specimens);
    InsertNamedCodes(context, QStringLiteral("lab_catalog_locations"), catId, *locations);
    // Has to run before InsertLinks, which turns type names into ids through this hash.
    const QHash<QString, int> types = InsertInfoTypes(context, catId, *infoTypes);
    InsertAnalyses(context, catId, *analyses);
    InsertLinks(context, catId, *links, types);
    InsertGroups(context, catId, *groups, *members);
    return catId;
}

} // namespace qor
