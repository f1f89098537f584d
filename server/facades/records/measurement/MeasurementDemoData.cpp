/*
 * Writes the demo's measurement terms, templates and signed measurements. MeasurementDemo first
 * makes sure of the catalogue and remembers the ids of its terms and values, then uses those ids
 * to write measurements for up to three patients and for the Danish and Latvian casebooks.
 * Catalogue rows are looked up before they are inserted, and measurements are written only while
 * there are none, so the data can be added again without doubling.
 */
#include "MeasurementDemoData.h"

#include "Clock.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "MeasurementRows.h"
#include "PrescriptionRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// A term to offer as a measurement item. In the table below only terms of input type "S" have
// values to choose from.
struct DemoItemTerm {
    const char* name;
    const char* description;
    const char* inputType;
    const char* unit;
    // Their order here becomes their sort order, starting at 1.
    QList<const char*> values;
};

// Terms the foundation's demo has already keep their definition there.
const DemoItemTerm kItemTerms[] = {
    {"Blood pressure", "Systolic over diastolic", "T", "mmHg", {}},
    {"Pulse", "Heart rate at rest", "N", "/min", {}},
    {"Body position", "Position during the measurement", "S", "", {"Sitting", "Lying", "Standing"}},
    {"Body weight", "Weight without shoes", "N", "kg", {}},
    {"Body height", "Height without shoes", "N", "cm", {}},
    {"Temperature", "Body temperature", "N", "°C", {}},
    {"Smoking", "Tobacco use", "S", "", {"Never smoked", "Former smoker", "Smoker"}},
    {"Creatinine", "Creatinine in plasma", "N", "µmol/l", {}},
};

struct DemoTemplate {
    const char* name;
    const char* description;
    // Each name must also stand in kItemTerms. An unknown one would be looked up as a null id,
    // which the NOT NULL term_id column refuses.
    QList<const char*> terms;
};

const DemoTemplate kTemplates[] = {
    {"Blood pressure", "Blood pressure and pulse after five minutes' rest", {"Blood pressure", "Pulse", "Body position"}},
    {"Weight and height", "Weight and height without shoes", {"Body weight", "Body height"}},
};

// One item: the term, its value (a value term's name for a choice) and its time of day.
struct DemoItem {
    const char* term;
    // Must equal one of the term's listed values to be stored as a choice, such as "Sitting" for
    // "Body position"; anything else, such as "146/92", is stored as text.
    QString value;
};

struct DemoMeasurement {
    const char* name;
    // Counted back from the day the demo data is written, so the curves always end near the
    // present.
    int daysAgo;
    QList<DemoItem> items;
};

// One patient's history, eleven measurements in all: six of blood pressure, four of weight and
// height and one of creatinine.
QList<DemoMeasurement> DemoMeasurements()
{
    QList<DemoMeasurement> measurements;
    const char* pressures[] = {"146/92", "142/90", "138/86", "135/85", "131/82", "128/80"};
    const int pulses[] = {84, 80, 78, 76, 72, 70};
    // Runs from the oldest to the newest: month 0 lies 180 days back with 146/92, month 5 lies 30
    // days back with 128/80.
    for (int month = 0; month < 6; ++month)
        measurements.append({"Blood pressure",
                             180 - month * 30,
                             {{"Blood pressure", QString::fromUtf8(pressures[month])},
                              {"Pulse", QString::number(pulses[month])},
                              {"Body position", QStringLiteral("Sitting")}}});
    const char* weights[] = {"86.4", "84.9", "83.1", "81.8"};
    // The visits lie 170, 120, 70 and 20 days back, with the weight falling from 86.4 to 81.8.
    for (int visit = 0; visit < 4; ++visit)
        measurements.append({"Weight and height",
                             170 - visit * 50,
                             {{"Body weight", QString::fromUtf8(weights[visit])}, {"Body height", QStringLiteral("178")}}});
    measurements.append({"Creatinine", 12, {{"Creatinine", QStringLiteral("84")}}});
    return measurements;
}

// Søren's and Līga's measurements in their own casebooks.
QList<std::pair<DemoEdition, DemoMeasurement>> EditionMeasurements()
{
    QList<std::pair<DemoEdition, DemoMeasurement>> measurements;
    const char* pressures[] = {"148/94", "141/90", "134/84"};
    const int pulses[] = {78, 74, 70};
    // These three lie 150, 90 and 30 days back; the last falls on the same day as the weight
    // below.
    for (int visit = 0; visit < 3; ++visit)
        measurements.append({DemoEdition::Danish,
                             {"Blood pressure",
                              150 - visit * 60,
                              {{"Blood pressure", QString::fromUtf8(pressures[visit])},
                               {"Pulse", QString::number(pulses[visit])},
                               {"Body position", QStringLiteral("Sitting")}}}});
    measurements.append(
        {DemoEdition::Danish,
         {"Weight and height", 30, {{"Body weight", QStringLiteral("91.2")}, {"Body height", QStringLiteral("183")}}}});
    measurements.append(
        {DemoEdition::Latvian,
         {"Weight and height", 40, {{"Body weight", QStringLiteral("63.5")}, {"Body height", QStringLiteral("168")}}}});
    measurements.append({DemoEdition::Latvian,
                         {"Blood pressure",
                          4,
                          {{"Blood pressure", QStringLiteral("118/76")},
                           {"Pulse", QStringLiteral("68")},
                           {"Body position", QStringLiteral("Sitting")}}}});
    return measurements;
}

// Call AddCatalogue before AddMeasurements: it fills m_terms and m_values, and without them the
// items would have null term ids and no value would be recognised as a choice.
class MeasurementDemo {
public:
    explicit MeasurementDemo(Database& database) : m_database(database), m_rows(database) {}

    void AddCatalogue()
    {
        for (const DemoItemTerm& term : kItemTerms) {
            // Gives the term's id whether it was there already or is new, so the rows below can
            // refer to it either way.
            const QVariant termId = m_rows.EnsureTerm(Text(term.name), Text(term.description), Text(term.inputType),
                                                      Text(term.unit));
            m_terms.insert(Text(term.name), termId);
            m_rows.Ensure(QStringLiteral("SELECT term_id FROM measurement_item_terms WHERE term_id = :term"),
                          QStringLiteral("INSERT INTO measurement_item_terms (term_id) VALUES (:term)"),
                          {{QStringLiteral("term"), termId}});
            EnsureListed(kItemTermList, termId);
            int position = 0;
            for (const char* value : term.values) {
                const QVariant valueId = EnsureValue(termId, Text(value), ++position);
                EnsureListed(kValueTermList, valueId);
                // The key pairs the term with the value, so a value name counts as a choice only
                // for the term that lists it.
                m_values.insert({Text(term.name), Text(value)}, valueId);
            }
        }
        // Runs after all terms are known, because a template finds its terms in m_terms.
        for (const DemoTemplate& demo : kTemplates)
            AddTemplate(demo);
    }

    void AddMeasurements()
    {
        // A single existing row, from the demo or not, stops all of this, the edition casebooks
        // included.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM measurement_rows")).ExecScalar().toInt() > 0)
            return;
        const std::optional<PrescriptionRows::DemoCasebook> first = PrescriptionRows::FindDemoCasebook(m_rows);
        // Without a demo casebook there is no type, unit or author to write under.
        if (!first)
            return;
        SqlQuery patients(m_database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT 3"));
        patients.Exec();
        while (patients.Next()) {
            // Each patient gets a copy in which only the patient differs; casebook type, unit and
            // author stay those of the first.
            PrescriptionRows::DemoCasebook casebook = *first;
            casebook.patient = patients.Value(0);
            for (const DemoMeasurement& demo : DemoMeasurements())
                AddMeasurement(casebook, demo);
        }
        for (const auto& [edition, demo] : EditionMeasurements()) {
            const DemoEditionCasebook author = FindEditionCasebook(m_database, edition);
            // An edition whose casebook is not fully there is passed over, and the other is still
            // written.
            if (author.IsComplete())
                AddMeasurement(
                    {author.patientId, author.casebook.journalTypeId, author.casebook.unitId, author.casebook.userDataId}, demo);
        }
    }

    // Adds the writer's own count to the measurements, which go past it through the data-row
    // tables. A measurement counts as one, however many items it has.
    int Added() const { return m_rows.Added() + m_added; }

private:
    static QString Text(const char* text) { return QString::fromUtf8(text); }

    // The term lists of the usages "Measurements" and "Measurement values", where the console's
    // terminology and register exchange find the item terms and their values.
    static constexpr int kItemTermList = 15;
    static constexpr int kValueTermList = 16;

    void EnsureListed(int listId, const QVariant& termId)
    {
        // The term's id doubles as its sort_order, so entries added here follow the order of their
        // ids.
        m_rows.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :term)"),
                      {{QStringLiteral("list"), listId}, {QStringLiteral("term"), termId}});
    }

    QVariant EnsureValue(const QVariant& termId, const QString& value, int position)
    {
        // A value is a term as well, with the input type "V"; the row in term_values then ties it
        // to the term it can be chosen for.
        const QVariant valueId = m_rows.EnsureTerm(value, {}, QStringLiteral("V"));
        m_rows.Ensure(
            QStringLiteral("SELECT value_term_id FROM term_values WHERE term_id = :term AND value_term_id = :value"),
            QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) "
                           "VALUES (:term, :value, :position)"),
            {{QStringLiteral("term"), termId}, {QStringLiteral("value"), valueId}, {QStringLiteral("position"), position}});
        return valueId;
    }

    void AddTemplate(const DemoTemplate& demo)
    {
        // One set of values serves both statements: the lookup goes by name alone, the insert also
        // needs the description.
        const QVariantHash key = {{QStringLiteral("name"), Text(demo.name)},
                                  {QStringLiteral("description"), Text(demo.description)}};
        const QString select = QStringLiteral("SELECT template_id FROM measurement_templates WHERE name = :name");
        // A template of that name is left alone with its items, so changes made to it are kept.
        if (!m_rows.Find(select, key).isNull())
            return;
        // No casebook type is given, so the column stays null and the template is offered for
        // every type.
        const QVariant templateId = m_rows.Ensure(
            select, QStringLiteral("INSERT INTO measurement_templates (name, description) VALUES (:name, :description)"), key);
        int position = 0;
        for (const char* term : demo.terms)
            m_rows.Ensure(QStringLiteral("SELECT term_id FROM measurement_template_items WHERE template_id = :template "
                                         "AND term_id = :term"),
                          QStringLiteral("INSERT INTO measurement_template_items (template_id, term_id, sort_order) "
                                         "VALUES (:template, :term, :position)"),
                          {{QStringLiteral("template"), templateId},
                           {QStringLiteral("term"), m_terms.value(Text(term))},
                           {QStringLiteral("position"), ++position}});
    }

    // Writes one measurement as version 1 of a new data row: first the row's head, then the signed
    // version, then its items and chosen values, which all carry the new row's id and the version.
    void AddMeasurement(const PrescriptionRows::DemoCasebook& casebook, const DemoMeasurement& demo)
    {
        const DataRowTable& table = MeasurementTable();
        // Every demo measurement is taken at 9:30 on its day, and the items get the same time.
        const QDateTime at(Now().date().addDays(-demo.daysAgo), QTime(9, 30));
        const int dataRowId = table.AddRow(m_database);
        DataRowValues values = PrescriptionRows::SignedDemoVersion(table, casebook, dataRowId, 1, WallClockMs(at));
        // The shared data-row columns fill the places before this index, so this is the first of
        // the table's own columns.
        values[kDataRowColumnCount] = Text(demo.name);
        table.InsertVersion(m_database, values);
        QList<LayoutValues> items;
        QList<LayoutValues> chosen;
        for (const DemoItem& item : demo.items) {
            // Numbers the items from 1: the list is still empty for the first one, so 0 + 1.
            const int itemId = int(items.size()) + 1;
            // Null when the pair is not a listed choice, which is how free values are told apart.
            const QVariant choice = m_values.value({Text(item.term), item.value});
            const QVariant unit = UnitOf(item.term);
            // The values stand in the order of the table's columns. A choice leaves the text value
            // empty here and goes into chosen under the same item number: "Sitting", as third item
            // of a blood pressure, is stored there with itemId 3.
            items.append({dataRowId, 1, itemId, m_terms.value(Text(item.term)), Text(item.term), unit, false, WallClockMs(at),
                          itemId, choice.isNull() ? item.value : QString(), QVariant()});
            if (!choice.isNull())
                chosen.append({dataRowId, 1, itemId, choice, item.value});
        }
        MeasurementItems().Write(m_database, dataRowId, 1, items);
        MeasurementValues().Write(m_database, dataRowId, 1, chosen);
        ++m_added;
    }

    // Read from the database and not from kItemTerms, since a term that existed before keeps its
    // own unit.
    QVariant UnitOf(const char* term)
    {
        return m_rows.Find(QStringLiteral("SELECT unit FROM terms WHERE term_id = :term"),
                           {{QStringLiteral("term"), m_terms.value(Text(term))}});
    }

    Database& m_database;
    DemoWriter m_rows;
    // Term ids by name. A name that is missing gives a null value and no error.
    QHash<QString, QVariant> m_terms;
    QHash<std::pair<QString, QString>, QVariant> m_values;
    int m_added = 0;
};

} // namespace

// The order of the two calls is required, as the measurements use the ids which the catalogue step
// collects in the same object.
int AddMeasurementDemoData(Database& database)
{
    MeasurementDemo demo(database);
    demo.AddCatalogue();
    demo.AddMeasurements();
    return demo.Added();
}

} // namespace qor
