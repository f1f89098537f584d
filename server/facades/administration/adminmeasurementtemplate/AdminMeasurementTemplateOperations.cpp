/*
 * Answers the administrators' calls on measurement templates, on the terms a template lists and on
 * the pool of terms that may be listed. The registration function at the end binds the facade
 * operations to the functions above it. Reads return record sets; the two saves take the delta of
 * a record set the client edited and apply it row by row. Both saves depend on order: item rows go
 * before their template, and old term rows go before new ones are checked and written. Nothing is
 * kept in memory between calls, so the tables are the only shared state.
 */
#include "AdminMeasurementTemplateOperations.h"

#include "AdminEvents.h"
#include "AdminMeasurementTemplateFacade.h"
#include "AdminOperations.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "MeasurementFacade.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace {

namespace facade = AdminMeasurementTemplateFacade;

// One column list gives TemplateRow its select list and fields and tells ApplyEditedRows what to
// write, so reading and saving cannot drift apart.
const EditableTable kTemplates = {QStringLiteral("measurement_templates"),
                                  {
                                      {QStringLiteral("template_id"), IntegerField("MeasurementTemplateID")},
                                      {QStringLiteral("journal_type_id"), IntegerField("JournalTypeID")},
                                      {QStringLiteral("name"), TextField("Name", MeasurementFacade::kTemplateNameSize),
                                       QString()},
                                      {QStringLiteral("description"), MemoField("Description"), QString()},
                                  }};

// These stand in the order of the select list in TemplateTerms. UpdateTerms looks up the template,
// the term and the sort order by name in the delta that comes back; TermName and Active are for
// display and are not written.
const QList<FieldDef> kTermFields = {IntegerField("MeasurementTemplateID"), IntegerField("TermID"), TextField("TermName", 200),
                                     BooleanField("Active"), IntegerField("Sortorder")};

// Pairs the name lookup with the error code for a missing template. It serves to fetch a name for
// the event log and, in UpdateTerms, purely as an existence check.
const TNamedRecord kTemplateRecord{QStringLiteral("SELECT name FROM measurement_templates WHERE template_id = :id"),
                                   facade::kTemplateUnknownCode};

// A delta row holds bare values by column index, so the field name is resolved to its index first
// and the column's type then guides the conversion. Pass original for the value before the edit:
// deleted rows and the stored keys of changed rows must be read that way.
QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field, bool original = false)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), (original ? row.originals : row.values)[column.Index()]);
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    // A template without a journal type matches whatever type is asked for. The id breaks ties
    // between equal names, which keeps the order steady.
    return SelectRows(context,
                      QStringLiteral("SELECT template_id AS MeasurementTemplateID, name AS Name, description AS Description "
                                     "FROM measurement_templates WHERE journal_type_id = :type OR journal_type_id IS NULL "
                                     "ORDER BY name, template_id"),
                      {IntegerField("MeasurementTemplateID"), TextField("Name", MeasurementFacade::kTemplateNameSize),
                       MemoField("Description")},
                      {{QStringLiteral("type"), journalTypeId}});
}

// No row for none: the shape of a new template.
FacadeDataSet TemplateRow(CallContext& context, int templateId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM measurement_templates WHERE template_id = :id").arg(kTemplates.SelectList()),
                      kTemplates.Fields(), {{QStringLiteral("id"), templateId}});
}

FacadeDataSet TemplateTerms(CallContext& context, int templateId)
{
    // Items that share a sort order fall back on the term name.
    return SelectRows(context,
                      QStringLiteral("SELECT i.template_id AS MeasurementTemplateID, i.term_id AS TermID, "
                                     "t.term_name AS TermName, t.active AS Active, i.sort_order AS Sortorder "
                                     "FROM measurement_template_items i JOIN terms t ON t.term_id = i.term_id "
                                     "WHERE i.template_id = :id ORDER BY i.sort_order, t.term_name"),
                      kTermFields, {{QStringLiteral("id"), templateId}});
}

FacadeDataSet MeasurementTerms(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM measurement_item_terms m "
                                     "JOIN terms t ON t.term_id = m.term_id ORDER BY t.term_name, t.term_id"),
                      {IntegerField("TermID"), TextField("TermName", 200)});
}

// The name of the casebook type of a template row; empty for a template of every type.
QString JournalTypeName(CallContext& context, const QVariant& journalTypeId)
{
    // The null test has to come before toInt, which turns null into 0 and would look up a type 0.
    return journalTypeId.isNull() ? QString() : NameOf(context, kJournalTypeRecord, journalTypeId.toInt());
}

// Applies the delta and returns the id of the last row in it that was not deleted, or 0 when there
// is none. With a delta of template 7 modified, a new one stored as 12 and template 3 deleted, the
// answer is 12.
int UpdateTemplates(CallContext& context, const DataSet& templates)
{
    struct Event {
        AdminEventAction action;
        QString name;
        QString journalType;
    };
    // Events are gathered before the write, while the names of templates about to be deleted can
    // still be read, and recorded after it, so a write that throws leaves no event behind.
    QList<Event> events;
    for (const DeltaRow& row : templates.DeltaRows()) {
        if (row.status == RowStatus::Deleted) {
            // The key comes from the original values, and the name in the event is the stored one,
            // whatever the client had typed before deleting.
            const int templateId = DeltaValue(templates, row, QStringLiteral("MeasurementTemplateID"), true).toInt();
            const QString name = NameOf(context, kTemplateRecord, templateId);
            // The items are removed while their template still exists; ApplyEditedRows below deals
            // only with the template table.
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM measurement_template_items WHERE template_id = :id"))
                .Bind(QStringLiteral("id"), templateId)
                .Exec();
            events.append({AdminEventAction::Delete, name,
                           JournalTypeName(context, DeltaValue(templates, row, QStringLiteral("JournalTypeID"), true))});
        } else if (DeltaRowChangesStore(row)) {
            // A row that changes nothing in the store gets no event, though its id may still be
            // the one returned.
            events.append({row.status == RowStatus::New ? AdminEventAction::Insert : AdminEventAction::Modify,
                           DeltaValue(templates, row, QStringLiteral("Name")).toString(),
                           JournalTypeName(context, DeltaValue(templates, row, QStringLiteral("JournalTypeID")))});
        }
    }
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kTemplates, templates);
    for (const Event& event : events)
        RecordAdminEvent(context, QStringLiteral("MTpl"), event.action, event.name, event.journalType);
    // New ids are matched to new rows by position: the first new row takes newIds[0], the second
    // newIds[1]. The counter therefore moves only on new rows.
    int savedId = 0;
    int inserted = 0;
    for (const DeltaRow& row : templates.DeltaRows()) {
        if (row.status == RowStatus::New)
            savedId = int(newIds.value(inserted++));
        else if (row.status != RowStatus::Deleted)
            savedId = DeltaValue(templates, row, QStringLiteral("MeasurementTemplateID")).toInt();
    }
    return savedId;
}

// Refuses a term outside the measurement pool, even if it exists in the terms table. A null id is
// looked up as 0.
void RequireMeasurementTerm(CallContext& context, const QVariant& termId)
{
    RequireRow(context, QStringLiteral("SELECT 1 FROM measurement_item_terms WHERE term_id = :term"),
               {{QStringLiteral("term"), termId.isNull() ? 0 : termId.toInt()}}, facade::kTermUnknownCode);
}

// The deleted terms leave first, so that a term may be put in another place.
void UpdateTerms(CallContext& context, const DataSet& terms)
{
    const QList<DeltaRow> rows = terms.DeltaRows();
    for (const DeltaRow& row : rows) {
        // A new row has nothing stored to remove. A modified row is deleted here under its
        // original key and inserted again below, so a changed term or position needs no separate
        // update.
        if (row.status == RowStatus::New)
            continue;
        SqlQuery(context.Db(),
                 QStringLiteral("DELETE FROM measurement_template_items WHERE template_id = :id AND term_id = :term"))
            .Bind(QStringLiteral("id"), DeltaValue(terms, row, QStringLiteral("MeasurementTemplateID"), true))
            .Bind(QStringLiteral("term"), DeltaValue(terms, row, QStringLiteral("TermID"), true))
            .Exec();
    }
    // Holds the template and term pairs this call has written so far.
    QSet<QString> written;
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        const QVariant templateId = DeltaValue(terms, row, QStringLiteral("MeasurementTemplateID"));
        const QVariant termId = DeltaValue(terms, row, QStringLiteral("TermID"));
        // Called only for its refusal of an unknown template; the name is dropped.
        NameOf(context, kTemplateRecord, templateId.toInt());
        RequireMeasurementTerm(context, termId);
        // The separator keeps pairs apart: template 1 with term 23 gives "1:23" and template 12
        // with term 3 gives "12:3".
        const QString pair = templateId.toString() + QLatin1Char(':') + termId.toString();
        // This has to run after the deletes. Otherwise moving a term from position 2 to 0 would
        // find its own old row and be refused as a repeat.
        const bool stored = !SelectRows(context,
                                        QStringLiteral("SELECT term_id AS TermID FROM measurement_template_items "
                                                       "WHERE template_id = :id AND term_id = :term"),
                                        {IntegerField("TermID")},
                                        {{QStringLiteral("id"), templateId}, {QStringLiteral("term"), termId}})
                                 ->IsEmpty();
        if (stored || written.contains(pair))
            throw FacadeError(facade::kTermRepeatedCode);
        written.insert(pair);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO measurement_template_items (template_id, term_id, sort_order) "
                                              "VALUES (:id, :term, :position)"))
            .Bind(QStringLiteral("id"), templateId)
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("position"), DeltaValue(terms, row, QStringLiteral("Sortorder")).toInt())
            .Exec();
    }
}

// The measurement editor and the template dialog offer exactly the measurement terms.
void AddMeasurementTerm(CallContext& context, int termId)
{
    // The term must exist before it can join the pool; a missing one has its own error code,
    // distinct from that of a term outside the pool.
    RequireRow(context, QStringLiteral("SELECT 1 FROM terms WHERE term_id = :term"), {{QStringLiteral("term"), termId}},
               facade::kTermMissingCode);
    // Adding a term that is already in the pool inserts nothing and raises no error, so the call
    // can be repeated.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO measurement_item_terms (term_id) SELECT :term WHERE NOT EXISTS "
                                          "(SELECT 1 FROM measurement_item_terms WHERE term_id = :term)"))
        .Bind(QStringLiteral("term"), termId)
        .Exec();
}

} // namespace

// Reads are open to administrators, while the three operations that write ask for a system
// administrator. The required level is set here alone; the functions themselves do not check it.
void RegisterAdminMeasurementTemplateFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetMeasurementTemplates, FacadeCaller::Administrator, Templates);
    dispatcher.Register(facade::GetMeasurementTemplate, FacadeCaller::Administrator, TemplateRow);
    // Id 0 yields the fields without a row, and the caller appends its new template to that.
    dispatcher.Register(facade::NewMeasurementTemplate, FacadeCaller::Administrator,
                        [](CallContext& context) { return TemplateRow(context, 0); });
    dispatcher.Register(facade::GetTemplateTerms, FacadeCaller::Administrator, TemplateTerms);
    dispatcher.Register(facade::GetMeasurementTerms, FacadeCaller::Administrator, MeasurementTerms);
    dispatcher.Register(facade::UpdateMeasurementTemplates, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& templates) {
                            // The id returned here is the call's answer, which is how a client
                            // learns the id of a template it has just added.
                            return UpdateTemplates(context, *templates);
                        });
    dispatcher.Register(facade::UpdateTemplateTerms, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& terms) { UpdateTerms(context, *terms); });
    dispatcher.Register(facade::AddMeasurementTerm, FacadeCaller::SystemAdministrator, AddMeasurementTerm);
}

} // namespace qor
