/*
 * Connects the CaseBookMemo operations to the code that carries them out. Templates and keyword
 * catalogues are read by small SQL queries here, and those that concern one journal type or
 * template check access to the journal type before they read rows. Whole notes are read and saved
 * through CaseBookNotes, while listing and signing go straight to the shared data row engine. No
 * state of its own is kept here between calls.
 */
#include "CaseBookMemoFacadeOperations.h"

#include "CallContext.h"
#include "CaseBookCatalogues.h"
#include "CaseBookNotes.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace CaseBookMemoFacade;

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Template names may repeat within a journal type, as the table has no unique key on them, so
    // template_id settles the order of equal names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT template_id AS TemplateID, template_name AS TemplateName "
                                                "FROM casebook_templates WHERE journal_type_id = :type "
                                                "ORDER BY template_name, template_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

// A template is read as its journal type is; an unknown one has no rows.
FacadeDataSet TemplateTerms(CallContext& context, int templateId)
{
    // journal_type_id is NOT NULL in the table, so a null here can only mean that no template has
    // this id.
    const QVariant journalTypeId =
        SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM casebook_templates WHERE template_id = :id"))
            .Bind(QStringLiteral("id"), templateId)
            .ExecScalar();
    if (journalTypeId.isNull())
        context.NoteRightsChecked(); // no such template: no rows to check
    else
        RequireJournalTypeAccess(context, journalTypeId.toInt(), JournalAccess::Read);
    // Runs for an unknown template too: it finds nothing, and the caller still gets a recordset
    // with the TemplateTermFields layout instead of an error.
    SqlQuery query(context.Db(), QStringLiteral("SELECT tterm_id AS TTermID, parent_tterm_id AS ParentTTermID, "
                                                "term_id AS TermID, term_value AS TermValue, term_text AS Text "
                                                "FROM casebook_template_terms WHERE template_id = :id ORDER BY tterm_id"));
    query.Bind(QStringLiteral("id"), templateId);
    return ExecToDataSet(query, TemplateTermFields());
}

// This catalogue belongs to no journal type, so there is none to check access to; it is the one
// catalogue read registered for AnyUser.
FacadeDataSet AvailableKeywords(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT k.term_id AS TermID, t.term_name AS TermName "
                                                "FROM casebook_keywords k JOIN terms t ON t.term_id = k.term_id "
                                                "ORDER BY k.sort_order, t.term_name"));
    return ExecToDataSet(query, KeywordCatalogueFields());
}

FacadeDataSet JournalTypeKeywords(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Yields the same two columns as AvailableKeywords, so both share KeywordCatalogueFields; a
    // column added to one select has to be added to the other as well.
    SqlQuery query(context.Db(), QStringLiteral("SELECT k.term_id AS TermID, t.term_name AS TermName "
                                                "FROM casebook_journal_type_keywords k "
                                                "JOIN terms t ON t.term_id = k.term_id "
                                                "WHERE k.journal_type_id = :type ORDER BY k.sort_order, t.term_name"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, KeywordCatalogueFields());
}

bool OnlyPredefined(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // CheckPredefinedKeywords asks the same function when a note is saved, so the answer given
    // here and the rule applied at saving cannot drift apart.
    return TakesOnlyPredefinedKeywords(context.Db(), journalTypeId);
}

} // namespace

void RegisterCaseBookMemoFacade(Dispatcher& dispatcher)
{
    // The lambdas keep a reference to this engine after the function has returned; that holds
    // because CaseBookNoteEngine hands out a function-local static.
    const DataRowEngine& notes = CaseBookNoteEngine();
    dispatcher.Register(GetTemplates, FacadeCaller::UnitData, Templates);
    dispatcher.Register(GetTemplateTerms, FacadeCaller::UnitData, TemplateTerms);
    dispatcher.Register(GetAvailableKeywords, FacadeCaller::AnyUser, AvailableKeywords);
    dispatcher.Register(GetNote, FacadeCaller::UnitData, CaseBookNotes::GetNote);
    dispatcher.Register(GetNoteBatch, FacadeCaller::UnitData, CaseBookNotes::GetNoteBatch);
    dispatcher.Register(NewNote, FacadeCaller::AnyUser, [](CallContext&) { return CaseBookNotes::NewNote(); });
    // Goes to the engine alone, so it returns note rows without keywords or key values; those come
    // from GetNote, GetNoteBatch or GetNoteVersion.
    dispatcher.Register(GetNotes, FacadeCaller::UnitData, [&notes](CallContext& context, int patientId, int journalTypeId) {
        return notes.GetDataRows(context, patientId, journalTypeId);
    });
    dispatcher.Register(SaveNote, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& note, const FacadeDataSet& keywords,
                           const FacadeDataSet& keyValues) { CaseBookNotes::SaveNote(context, *note, *keywords, *keyValues); });
    dispatcher.Register(SignNote, FacadeCaller::UnitData, [&notes](CallContext& context, int dataRowId, int version) {
        notes.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetNoteVersion, FacadeCaller::UnitData, CaseBookNotes::GetNoteVersion);
    dispatcher.Register(OnlyPredefinedKeywords, FacadeCaller::UnitData, OnlyPredefined);
    dispatcher.Register(GetMiniNotes, FacadeCaller::UnitData,
                        [&notes](CallContext& context, int patientId, int journalTypeId, int maxRows) {
                            return notes.GetMiniDataRows(context, patientId, journalTypeId, maxRows);
                        });
    dispatcher.Register(GetJournalTypeKeywords, FacadeCaller::UnitData, JournalTypeKeywords);
}

} // namespace qor
