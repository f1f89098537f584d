/*
 * Answers the administrators' calls on casebook templates and on the keyword subset of each
 * casebook type, with SQL run on the database of the call's context. Saving a template writes its
 * row first and then replaces its entries under the resulting key. One shared subquery defines
 * which terms count as keywords, and both the keyword lists and the checks before a write use it.
 * Invalid input is reported as an error with a facade code. Registration at the end ties each
 * function to its facade method: reads are open to administrators, writes to system
 * administrators.
 */
#include "AdminCBTemplateOperations.h"

#include "AdminCBTemplateFacade.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminOperations.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>

namespace qor {

namespace {

namespace facade = AdminCBTemplateFacade;

// The usage_id bound in kKeywordTerms; changing it changes which term lists supply keywords for
// the lists and the checks alike.
constexpr int kKeywordUsage = 4;
constexpr int kTemplateNameSize = 100;

// The field names here have to match the AS names in the queries that fill them. This shorter
// shape serves the list, without the casebook type.
const QList<FieldDef> kListedFields = {IntegerField("TemplateID"), TextField("TemplateName", kTemplateNameSize)};
// Used both as the shape of a fetched template and as the limits a saved record is measured
// against, so a change affects reading and saving.
const QList<FieldDef> kTemplateFields = {IntegerField("TemplateID"), TextField("TemplateName", kTemplateNameSize),
                                         IntegerField("JournalTypeID")};
const QList<FieldDef> kTermFields = {IntegerField("TTermID"), IntegerField("ParentTTermID"), IntegerField("TermID"),
                                     MemoField("Text"),       IntegerField("SortOrder"),     MemoField("TermValue")};

// The keyword terms: the active terms of the keyword usage's list.
constexpr auto kKeywordTerms = "SELECT e.term_id FROM term_usage_lists u JOIN term_list_entries e ON e.list_id = u.list_id "
                               "JOIN terms k ON k.term_id = e.term_id WHERE u.usage_id = :usage AND k.active = :active";

// Values for the two placeholders in kKeywordTerms. A statement that embeds the subquery needs
// both, and callers that add a :term condition insert that value into the returned hash.
QVariantHash KeywordBindings()
{
    return {{QStringLiteral("usage"), kKeywordUsage}, {QStringLiteral("active"), true}};
}

// Templates with the same name are ordered by their key, which keeps the list stable between
// calls. A type without templates gives an empty set.
FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT template_id AS TemplateID, template_name AS TemplateName FROM casebook_templates "
                                     "WHERE journal_type_id = :type ORDER BY template_name, template_id"),
                      kListedFields, {{QStringLiteral("type"), journalTypeId}});
}

// The template's row; no row for none (the shape of a new template).
FacadeDataSet TemplateRow(CallContext& context, int templateId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT template_id AS TemplateID, template_name AS TemplateName, "
                                     "journal_type_id AS JournalTypeID FROM casebook_templates WHERE template_id = :id"),
                      kTemplateFields, {{QStringLiteral("id"), templateId}});
}

// The tterm_id is selected twice, as the entry's key and as its SortOrder, so entries 1, 2 and 5
// come back with SortOrder 1, 2 and 5. Parents are referred to by the same numbers, which are
// meaningful only within one template.
FacadeDataSet TemplateTerms(CallContext& context, int templateId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT tterm_id AS TTermID, parent_tterm_id AS ParentTTermID, term_id AS TermID, "
                                     "term_text AS Text, tterm_id AS SortOrder, term_value AS TermValue "
                                     "FROM casebook_template_terms WHERE template_id = :id ORDER BY tterm_id"),
                      kTermFields, {{QStringLiteral("id"), templateId}});
}

// Needed ahead of an UPDATE or DELETE, since a statement that matches no row would otherwise end
// without any error.
void RequireTemplate(CallContext& context, int templateId)
{
    RequireRow(context, QStringLiteral("SELECT 1 FROM casebook_templates WHERE template_id = :id"),
               {{QStringLiteral("id"), templateId}}, facade::kTemplateUnknownCode);
}

// Inserts or renames a template and returns its key either way, which the caller needs for storing
// the entries. The key in the record decides: 0 means a new template, anything else must already
// exist.
int StoreTemplateRow(CallContext& context, const DataSet& record)
{
    // Trimming comes before the test for emptiness, so a name of spaces alone is refused; the
    // trimmed text is also what gets stored.
    const QString name = TextOf(record, QStringLiteral("TemplateName")).trimmed();
    if (name.isEmpty())
        throw FacadeError(facade::kTemplateInvalidCode);
    RequireTextsFit(record, kTemplateFields, facade::kTemplateInvalidCode);
    const int templateId = SavedKey(record, QStringLiteral("TemplateID"));
    if (templateId != 0) {
        RequireTemplate(context, templateId);
        // Only the name is written. The record's JournalTypeID is not read on this path, so an
        // existing template stays with its casebook type.
        SqlQuery(context.Db(), QStringLiteral("UPDATE casebook_templates SET template_name = :name WHERE template_id = :id"))
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("id"), templateId)
            .Exec();
        return templateId;
    }
    const int journalTypeId = SavedKey(record, QStringLiteral("JournalTypeID"));
    // The returned name is dropped; the call is made for its lookup of the casebook type ahead of
    // the insert that refers to it.
    NameOf(context, kJournalTypeRecord, journalTypeId);
    // RETURNING hands back the key the database assigned, in the same statement as the insert.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO casebook_templates (journal_type_id, template_name) "
                                                 "VALUES (:type, :name) RETURNING template_id"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// Every entry names a keyword and a parent among the entries before it, so that the rows form a tree.
void RequireSoundEntry(CallContext& context, const DataSet& terms, const QSet<int>& earlier)
{
    const int entry = terms.FieldByName(QStringLiteral("TTermID")).AsInteger();
    const Field& parent = terms.FieldByName(QStringLiteral("ParentTTermID"));
    // Entries 1 (no parent), 2 (parent 1) and 3 (parent 2) pass. An entry 2 with parent 3 fails
    // when 3 has not come yet, a second entry 2 fails as a duplicate, and an entry naming itself
    // fails because its own number is not in the set yet. With every parent earlier than its
    // child, no cycle can arise.
    if (entry <= 0 || earlier.contains(entry) || (!parent.IsNull() && !earlier.contains(parent.AsInteger())))
        throw FacadeError(facade::kTemplateEntryInvalidCode);
    QVariantHash bindings = KeywordBindings();
    bindings.insert(QStringLiteral("term"), terms.FieldByName(QStringLiteral("TermID")).AsInteger());
    // The extra condition can simply be appended because kKeywordTerms ends inside its WHERE
    // clause. An inactive term, or one outside the usage's lists, is refused here.
    RequireRow(context, QString::fromLatin1(kKeywordTerms) + QStringLiteral(" AND e.term_id = :term"), bindings,
               facade::kTemplateEntryInvalidCode);
}

// The entries replace the stored ones whole.
void StoreEntries(CallContext& context, int templateId, DataSet& terms)
{
    // The old entries go first because the new ones usually carry the same numbers under the same
    // template. An empty set of terms therefore leaves the template without entries.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM casebook_template_terms WHERE template_id = :id"))
        .Bind(QStringLiteral("id"), templateId)
        .Exec();
    // Numbers of the entries already accepted in this save; it starts empty, so the first entry
    // can have no parent.
    QSet<int> earlier;
    for (terms.First(); !terms.Eof(); terms.Next()) {
        // Checked row by row, just before each insert, so an error can come after earlier rows
        // have been written in the same call.
        RequireSoundEntry(context, terms, earlier);
        const int entry = terms.FieldByName(QStringLiteral("TTermID")).AsInteger();
        const Field& parent = terms.FieldByName(QStringLiteral("ParentTTermID"));
        // The two free texts are memo fields with no size in kTermFields, so they get their own
        // limit check here.
        RequireStoredWithinLimits({TextOf(terms, QStringLiteral("TermValue")), TextOf(terms, QStringLiteral("Text"))});
        SqlQuery(context.Db(),
                 QStringLiteral("INSERT INTO casebook_template_terms (template_id, tterm_id, parent_tterm_id, "
                                "term_id, term_value, term_text) VALUES (:id, :entry, :parent, :term, :value, :text)"))
            .Bind(QStringLiteral("id"), templateId)
            .Bind(QStringLiteral("entry"), entry)
            .Bind(QStringLiteral("parent"), parent.IsNull() ? QVariant() : QVariant(parent.AsInteger()))
            .Bind(QStringLiteral("term"), terms.FieldByName(QStringLiteral("TermID")).AsInteger())
            .Bind(QStringLiteral("value"), TextOf(terms, QStringLiteral("TermValue")))
            .Bind(QStringLiteral("text"), TextOf(terms, QStringLiteral("Text")))
            .Exec();
        // Added only after the entry has passed its check and been inserted; adding it sooner
        // would make the entry look like a duplicate of itself.
        earlier.insert(entry);
    }
}

// The order matters: a new template has no key until its row is stored, and the entries are
// written under that key. The key is returned to the caller.
int UpdateTemplate(CallContext& context, const FacadeDataSet& templateRows, const FacadeDataSet& terms)
{
    const int templateId = StoreTemplateRow(context, SavedRecord(*templateRows));
    StoreEntries(context, templateId, *terms);
    return templateId;
}

// Deleting a template that is already gone raises the unknown-template code. The entries are
// deleted before the template row that their template_id refers to.
void DeleteTemplate(CallContext& context, int templateId)
{
    RequireTemplate(context, templateId);
    for (const char* statement : {"DELETE FROM casebook_template_terms WHERE template_id = :id",
                                  "DELETE FROM casebook_templates WHERE template_id = :id"})
        SqlQuery(context.Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("id"), templateId).Exec();
}

// The subquery is used with IN instead of a join, so a term that stands in several lists of the
// usage still appears once.
FacadeDataSet Keywords(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description "
                                     "FROM terms t WHERE t.term_id IN (%1) ORDER BY t.term_name")
                          .arg(QString::fromLatin1(kKeywordTerms)),
                      {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description")}, KeywordBindings());
}

// One row for each value of each keyword, grouped by keyword and in the values' stored order. The
// terms table supplies the value's name through value_term_id, while TermID stays that of the
// keyword; a keyword without values has no row.
FacadeDataSet KeywordValues(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT v.term_id AS TermID, t.term_name AS ValueName FROM term_values v "
                                     "JOIN terms t ON t.term_id = v.value_term_id WHERE v.term_id IN (%1) "
                                     "ORDER BY v.term_id, v.sort_order")
                          .arg(QString::fromLatin1(kKeywordTerms)),
                      {IntegerField("TermID"), TextField("ValueName", 200)}, KeywordBindings());
}

// A keyword may be absent from this result although Keywords lists it: the condition on input_type
// drops rows, including those where it is null, since a comparison with null is not true in SQL.
FacadeDataSet KeywordInputTypes(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.input_type AS InputType FROM terms t "
                                     "WHERE t.term_id IN (%1) AND t.input_type <> '' ORDER BY t.term_id")
                          .arg(QString::fromLatin1(kKeywordTerms)),
                      {IntegerField("TermID"), TextField("InputType", 1)}, KeywordBindings());
}

// Reads the subset by its own table and does not apply kKeywordTerms, so a keyword that became
// inactive after it was added is still listed. Equal positions are ordered by name.
FacadeDataSet SubsetKeywords(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description "
                                     "FROM casebook_journal_type_keywords k JOIN terms t ON t.term_id = k.term_id "
                                     "WHERE k.journal_type_id = :type ORDER BY k.sort_order, t.term_name"),
                      {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description")},
                      {{QStringLiteral("type"), journalTypeId}});
}

// A keyword joins the end of the subset.
void AddSubsetKeyword(CallContext& context, int journalTypeId, int termId)
{
    namespace subset = AdminJournalTypeKeywordFacade;
    // As in StoreTemplateRow, the name is not used; the casebook type is looked up before anything
    // is written for it.
    NameOf(context, kJournalTypeRecord, journalTypeId);
    QVariantHash bindings = KeywordBindings();
    bindings.insert(QStringLiteral("term"), termId);
    // The same test as for template entries, but with the subset's own error code, so the caller
    // can tell which operation refused the term.
    RequireRow(context, QString::fromLatin1(kKeywordTerms) + QStringLiteral(" AND e.term_id = :term"), bindings,
               subset::kKeywordUnknownCode);
    const QVariantHash key = {{QStringLiteral("type"), journalTypeId}, {QStringLiteral("term"), termId}};
    // A keyword already in the subset is an error here, not a silent success, and it keeps its
    // position.
    if (!SelectRows(context,
                    QStringLiteral("SELECT term_id AS TermID FROM casebook_journal_type_keywords "
                                   "WHERE journal_type_id = :type AND term_id = :term"),
                    {IntegerField("TermID")}, key)
             ->IsEmpty())
        throw FacadeError(subset::kKeywordBoundCode);
    // MAX over no rows gives null, which is how an empty subset is told from one with positions.
    const QVariant last = SqlQuery(context.Db(), QStringLiteral("SELECT MAX(sort_order) FROM casebook_journal_type_keywords "
                                                                "WHERE journal_type_id = :type"))
                              .Bind(QStringLiteral("type"), journalTypeId)
                              .ExecScalar();
    // The first keyword gets position 1. With positions 1, 2 and 5 stored, the next one gets 6:
    // gaps left by removals are not filled, so the new keyword lands last.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO casebook_journal_type_keywords (journal_type_id, term_id, sort_order) "
                                          "VALUES (:type, :term, :position)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("position"), last.isNull() ? 1 : last.toInt() + 1)
        .Exec();
}

// No check comes first: removing a keyword that is not in the subset deletes no row and raises no
// error. The positions of the others are left alone, since only their order counts.
void RemoveSubsetKeyword(CallContext& context, int journalTypeId, int termId)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM casebook_journal_type_keywords "
                                          "WHERE journal_type_id = :type AND term_id = :term"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
}

} // namespace

// Binds the facade methods to the functions above, each with the caller level it requires. The
// functions make no check of the caller themselves, so the level given here is the one to examine
// when adding or changing a method.
void RegisterAdminCBTemplateFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetCBTemplates, FacadeCaller::Administrator, Templates);
    dispatcher.Register(facade::GetCBTemplate, FacadeCaller::Administrator, TemplateRow);
    dispatcher.Register(facade::UpdateCBTemplate, FacadeCaller::SystemAdministrator, UpdateTemplate);
    // Asks for template 0 to get an empty set with the right fields. This fits StoreTemplateRow,
    // where key 0 stands for a template not yet stored.
    dispatcher.Register(facade::NewCBTemplate, FacadeCaller::Administrator,
                        [](CallContext& context) { return TemplateRow(context, 0); });
    dispatcher.Register(facade::GetCBTemplateTerms, FacadeCaller::Administrator, TemplateTerms);
    // The same approach for entries: no template has key 0, so the client gets the fields to fill
    // and no rows.
    dispatcher.Register(facade::NewCBTemplateTerms, FacadeCaller::Administrator,
                        [](CallContext& context) { return TemplateTerms(context, 0); });
    dispatcher.Register(facade::DeleteCBTemplate, FacadeCaller::SystemAdministrator, DeleteTemplate);
    dispatcher.Register(facade::GetCBKeywords, FacadeCaller::Administrator, Keywords);
    dispatcher.Register(facade::GetCBKeywordValues, FacadeCaller::Administrator, KeywordValues);
    dispatcher.Register(facade::GetCBKeywordInputTypes, FacadeCaller::Administrator, KeywordInputTypes);
    dispatcher.Register(AdminJournalTypeKeywordFacade::GetJournalTypeKeywords, FacadeCaller::Administrator, SubsetKeywords);
    dispatcher.Register(AdminJournalTypeKeywordFacade::AddJournalTypeKeyword, FacadeCaller::SystemAdministrator,
                        AddSubsetKeyword);
    dispatcher.Register(AdminJournalTypeKeywordFacade::RemoveJournalTypeKeyword, FacadeCaller::SystemAdministrator,
                        RemoveSubsetKeyword);
}

} // namespace qor
