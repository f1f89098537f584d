/*
 * Writes demo templates and status checks from the constant tables below. AddStatusCheckDemoData
 * first ensures the templates for the demo casebook and for each edition casebook it finds
 * complete, then adds the checks if the table of checks is still empty. The template part goes
 * through DemoWriter with a lookup beside each insert and can be repeated; the checks are plain
 * inserts, and only the empty table keeps them from doubling. Checks refer to templates, and
 * values to items, by position in the tables.
 */
#include "StatusCheckDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "SqlQuery.h"
#include "StatusCheckRows.h"

#include <QList>

namespace qor {

namespace {

struct DemoItem {
    const char* name;
    const char* inputType; // "T", "R", "M", "S", "N" or "D"
    const char* unit;
    // Empty for none, but not nullptr: EnsureItemTerm reads its first character.
    const char* regExp;
    // The values to choose from, in the order they are offered; empty where the input is free.
    QList<const char*> values;
    const char* defaultValue; // nullptr for none
    const char* remarkValue;  // nullptr for none
};

struct DemoTemplate {
    const char* name;
    QList<DemoItem> items;
};

// Positions in this list are used as references: DemoCheck::templateIndex 1 means "Heart status",
// and the third value of such a check belongs to "Heart rate". Moving a template or an item here
// means changing kDemoChecks and kEditionChecks as well.
const QList<DemoTemplate> kDemoTemplates = {
    {"Lung status",
     {{"Breath sounds", "S", "", "", {"Normal", "Reduced", "Absent"}, "Normal", "Absent"},
      {"Wheezing", "S", "", "", {"No", "Yes"}, "No", "Yes"},
      {"Respiratory rate", "N", "/min", "", {}, nullptr, nullptr},
      {"Auscultation note", "T", "", "", {}, nullptr, nullptr}}},
    {"Heart status",
     {{"Heart rhythm", "S", "", "", {"Regular", "Irregular"}, "Regular", "Irregular"},
      {"Murmur", "M", "", "", {"Systolic", "Diastolic", "Continuous"}, nullptr, nullptr},
      {"Heart rate", "N", "/min", "", {}, nullptr, nullptr},
      {"Resting blood pressure", "R", "mmHg", "[0-9]{2,3}/[0-9]{2,3}", {}, nullptr, nullptr}}},
    {"Diabetic foot status",
     {{"Sensation", "S", "", "", {"Normal", "Reduced"}, "Normal", "Reduced"},
      {"Skin", "M", "", "", {"Dry", "Callus", "Ulcer"}, nullptr, nullptr},
      {"Pulses", "S", "", "", {"Palpable", "Weak", "Absent"}, "Palpable", "Absent"},
      {"Last podiatry visit", "D", "", "", {}, nullptr, nullptr}}},
};

struct DemoValue {
    const char* value;
    const char* comment;
    // Set by hand, not derived from the template's remark value: the first check marks "Reduced"
    // breath sounds although the template names "Absent".
    bool remark;
};

struct DemoCheck {
    // Index into kDemoTemplates; it is used without a range check.
    int templateIndex;
    // Counted back from the day the data is written, so the checks keep their age relative to the
    // installation.
    int daysAgo;
    const char* comment;
    QList<DemoValue> values; // one per template item
};

const QList<DemoCheck> kDemoChecks = {
    {0,
     60,
     "Cough for two weeks.",
     {{"Reduced", "Right base", true}, {"No", "", false}, {"18", "", false}, {"Fine crackles right base", "", false}}},
    {0,
     20,
     "Follow-up after antibiotics.",
     {{"Normal", "", false}, {"No", "", false}, {"14", "", false}, {"Clear on both sides", "", false}}},
    {1, 35, "", {{"Regular", "", false}, {"Systolic", "Grade 2/6 at the apex", true}, {"72", "", false}, {"142/88", "", false}}},
};

constexpr int kDemoPatients = 3;

// Søren's and Līga's checks in their own casebooks, the comments in their edition's language.
struct DemoEditionCheck {
    DemoEdition edition;
    DemoCheck check;
};

// An item without a finding still needs its entry, like the empty one for "Murmur" in the Danish
// check. Left out, it would move "68" from "Heart rate" to "Murmur".
const QList<DemoEditionCheck> kEditionChecks = {
    {DemoEdition::Danish,
     {1,
      45,
      "Kontrol af forhøjet blodtryk.",
      {{"Regular", "", false}, {"", "", false}, {"68", "", false}, {"136/86", "Målt efter fem minutters hvile", false}}}},
    {DemoEdition::Latvian,
     {0,
      5,
      "Klepus un iesnas četras dienas, temperatūra 37,6.",
      {{"Normal", "", false}, {"No", "", false}, {"16", "", false}, {"Vezikulāra elpošana abās pusēs", "", false}}}},
};

// A null QVariant stands for no value and ends up as NULL in the default and remark columns, which
// allow it.
QVariant OptionalValueTerm(DemoWriter& writer, const char* name)
{
    return name ? writer.EnsureTerm(QString::fromUtf8(name), {}, QStringLiteral("V")) : QVariant();
}

QVariant EnsureItemTerm(DemoWriter& writer, Database& database, const DemoItem& item)
{
    const QVariant termId = writer.EnsureTerm(QString::fromUtf8(item.name), {}, QString::fromUtf8(item.inputType),
                                              QString::fromUtf8(item.unit));
    // Runs for a term that was already there too, so each run sets the pattern back to the one in
    // the table above.
    if (*item.regExp)
        SqlQuery(database, QStringLiteral("UPDATE terms SET reg_exp = :exp WHERE term_id = :term"))
            .Bind(QStringLiteral("exp"), QString::fromUtf8(item.regExp))
            .Bind(QStringLiteral("term"), termId)
            .Exec();
    // Counts from 1 and goes up for values already linked as well, so a value added later gets its
    // place in the list: "Normal", "Reduced", "Absent" are 1, 2, 3.
    int position = 0;
    for (const char* value : item.values)
        writer.Ensure(QStringLiteral("SELECT value_term_id FROM term_values WHERE term_id = :term AND value_term_id = :value"),
                      QStringLiteral(
                          "INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (:term, :value, :position)"),
                      {{QStringLiteral("term"), termId},
                       {QStringLiteral("value"), OptionalValueTerm(writer, value)},
                       {QStringLiteral("position"), ++position}});
    return termId;
}

// The template's term id.
QVariant EnsureTemplate(DemoWriter& writer, Database& database, const DemoTemplate& demo, const QVariant& journalType,
                        int position)
{
    // The template is itself a term, shared by the casebook types; only the status_templates row
    // belongs to one type. The items hang on the term alone, so a call for a second casebook type
    // finds them in place and adds just the offer.
    const QVariant templateId = writer.EnsureTerm(QString::fromUtf8(demo.name));
    writer.Ensure(QStringLiteral("SELECT template_term_id FROM status_templates WHERE template_term_id = :template "
                                 "AND journal_type_id = :type"),
                  QStringLiteral("INSERT INTO status_templates (template_term_id, journal_type_id, sort_order) "
                                 "VALUES (:template, :type, :position)"),
                  {{QStringLiteral("template"), templateId},
                   {QStringLiteral("type"), journalType},
                   {QStringLiteral("position"), position}});
    int sortOrder = 0;
    for (const DemoItem& item : demo.items) {
        // The lookup goes by position, not by item: a position already filled keeps its item even
        // if the table above names another. The arguments are evaluated before Ensure runs, so the
        // item's term and its values are ensured in either case.
        writer.Ensure(QStringLiteral("SELECT item_term_id FROM status_template_items WHERE template_term_id = :template "
                                     "AND sort_order = :position"),
                      QStringLiteral(
                          "INSERT INTO status_template_items (template_term_id, sort_order, item_term_id, "
                          "default_value_id, remark_value_id) VALUES (:template, :position, :item, :default, :remark)"),
                      {{QStringLiteral("template"), templateId},
                       {QStringLiteral("position"), sortOrder++},
                       {QStringLiteral("item"), EnsureItemTerm(writer, database, item)},
                       {QStringLiteral("default"), OptionalValueTerm(writer, item.defaultValue)},
                       {QStringLiteral("remark"), OptionalValueTerm(writer, item.remarkValue)}});
    }
    return templateId;
}

void AddCheck(Database& database, const DataRowTable& table, const DemoCasebook& author, int patientId, const DemoCheck& check,
              const QList<QVariant>& templateIds, DemoWriter& writer)
{
    // Writes the check as one data row in version 1 and one item row per value. With daysAgo 60
    // the check is dated 60 days before today at 09:30.
    const DemoTemplate& demo = kDemoTemplates[check.templateIndex];
    DataRowValues values = DemoFirstVersion(database, table, author, patientId,
                                            QDateTime(Now().date().addDays(-check.daysAgo), QTime(9, 30)));
    // The module's own columns follow the kDataRowColumnCount shared ones: template id, template
    // name, comment. This order has to agree with the fields of the status-check module.
    values[kDataRowColumnCount] = templateIds[check.templateIndex];
    values[kDataRowColumnCount + 1] = QString::fromUtf8(demo.name);
    values[kDataRowColumnCount + 2] = QString::fromUtf8(check.comment);
    table.InsertVersion(database, values);
    // Value i takes its term and name from item i of the template, so a check must not have more
    // values than its template has items. For the first check, i = 0 stores "Breath sounds" with
    // "Reduced", "Right base" and the remark set.
    for (int i = 0; i < check.values.size(); ++i) {
        const DemoValue& value = check.values[i];
        SqlQuery(database, QStringLiteral("INSERT INTO status_check_items (data_row_id, version, sort_order, item_id, "
                                          "item_name, item_value, comment, remark) VALUES (:row, 1, :sort, :item, :name, "
                                          ":value, :comment, :remark)"))
            .Bind(QStringLiteral("row"), values[int(DataRowColumn::DataRowID)])
            .Bind(QStringLiteral("sort"), i)
            .Bind(QStringLiteral("item"), writer.EnsureTerm(QString::fromUtf8(demo.items[i].name)))
            .Bind(QStringLiteral("name"), QString::fromUtf8(demo.items[i].name))
            .Bind(QStringLiteral("value"), QString::fromUtf8(value.value))
            .Bind(QStringLiteral("comment"), QString::fromUtf8(value.comment))
            .Bind(QStringLiteral("remark"), value.remark)
            .Exec();
    }
}

QList<int> DemoPatients(Database& database)
{
    // Ordering by id makes the limit pick the lowest ids rather than arbitrary rows; with fewer
    // living patients the list is just shorter.
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    return patientIds;
}

// The templates offered in the journal type; their term ids, in the order of kDemoTemplates.
QList<QVariant> EnsureTemplates(DemoWriter& writer, Database& database, const QVariant& journalType)
{
    QList<QVariant> templateIds;
    // The size is taken before the new id is appended, which gives the sort orders 0, 1, 2.
    for (const DemoTemplate& demo : kDemoTemplates)
        templateIds << EnsureTemplate(writer, database, demo, journalType, int(templateIds.size()));
    return templateIds;
}

} // namespace

void AddStatusCheckDemoData(Database& database)
{
    const DemoCasebook author = FindDemoCasebook(database);
    // Without a complete demo casebook there is neither an author nor a casebook type, so not even
    // the templates are added.
    if (!author.IsComplete())
        return;
    DemoWriter writer(database);
    const QList<QVariant> templateIds = EnsureTemplates(writer, database, author.journalTypeId);
    QList<DemoEditionCasebook> editionCasebooks;
    for (const DemoEditionCheck& edition : kEditionChecks) {
        // Appended whether complete or not, so that index i means the same edition here and in
        // kEditionChecks in the last loop.
        editionCasebooks << FindEditionCasebook(database, edition.edition);
        // Templates need only the casebook. The checks further down ask the whole edition
        // casebook, which also holds the patient.
        if (editionCasebooks.last().casebook.IsComplete())
            EnsureTemplates(writer, database, editionCasebooks.last().casebook.journalTypeId);
    }
    // Stands after the templates, so that missing ones are filled in on each run. A single
    // existing check, demo or not, stops both loops below.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM status_check_rows")).ExecScalar().toInt() > 0)
        return;
    const DataRowTable table(StatusCheckEngine().Module());
    // Each patient gets each check: three patients and three checks make nine rows.
    for (int patientId : DemoPatients(database))
        for (const DemoCheck& check : kDemoChecks)
            AddCheck(database, table, author, patientId, check, templateIds, writer);
    for (int i = 0; i < kEditionChecks.size(); ++i)
        if (editionCasebooks[i].IsComplete())
            AddCheck(database, table, editionCasebooks[i].casebook, editionCasebooks[i].patientId.toInt(),
                     kEditionChecks[i].check, templateIds, writer);
}

} // namespace qor
