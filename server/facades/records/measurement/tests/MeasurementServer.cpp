/*
 * Provides the server and the test data for the measurement tests. MeasurementTables and
 * RegisterMeasurements put the engine and the co-class together for different fixtures. Terms and
 * templates are written to the database directly, while measurements are built and saved through
 * the facade, so the tests' own data passes the same checks as a client's.
 */
#include "MeasurementServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "FacadeProxy.h"
#include "MeasurementFacadeOperations.h"
#include "MeasurementRows.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;

QList<Migration> MeasurementTables()
{
    // The engine's tables come first; the line tables and the catalogue build on them.
    return MeasurementEngine().TableMigrations() + MeasurementMigrations();
}

void RegisterMeasurements(Dispatcher& dispatcher)
{
    // Two registrations are needed: the engine brings the data-row operations, the second call the
    // co-class's own.
    MeasurementEngine().Register(dispatcher);
    RegisterMeasurementFacade(dispatcher);
}

QList<Migration> MeasurementServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + MeasurementTables();
}

void MeasurementServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterMeasurements(dispatcher);
}

// Makes a term and, for each name in values, a term of its own that is linked as an allowed value.
// The result maps value names to their ids, which is how the tests pick choices.
TestTerm AddTestTerm(Database& database, const QString& name, const QString& inputType, const QString& unit,
                     const QStringList& values)
{
    DemoWriter writer(database);
    TestTerm term{writer.EnsureTerm(name, name + QStringLiteral(" description"), inputType, unit).toInt(), {}};
    for (const QString& value : values) {
        const int valueId = writer.EnsureTerm(value, {}, QStringLiteral("V")).toInt();
        // The link is what makes a value acceptable in a save. Its position is the number of
        // values so far plus one, so two values get 1 and 2; the insert into the map must
        // therefore come after it.
        SqlQuery(database, QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) "
                                          "VALUES (:term, :value, :position)"))
            .Bind(QStringLiteral("term"), term.id)
            .Bind(QStringLiteral("value"), valueId)
            .Bind(QStringLiteral("position"), int(term.values.size()) + 1)
            .Exec();
        term.values.insert(value, valueId);
    }
    return term;
}

// A null journalTypeId leaves the template untied to a casebook type. Returns the new template's
// id.
int AddTestTemplate(Database& database, const QString& name, const QList<int>& termIds, const QVariant& journalTypeId)
{
    SqlQuery(database, QStringLiteral("INSERT INTO measurement_templates (journal_type_id, name, description) "
                                      "VALUES (:type, :name, :description)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("description"), name + QStringLiteral(" description"))
        .Exec();
    // The highest id is the row just inserted as long as ids grow and nobody else writes to the
    // test database.
    const int id = SqlQuery(database, QStringLiteral("SELECT MAX(template_id) FROM measurement_templates")).ExecScalar().toInt();
    // Raised before it is bound, so the items are placed from 1 in the order of termIds.
    int position = 0;
    for (const int termId : termIds)
        SqlQuery(database, QStringLiteral("INSERT INTO measurement_template_items (template_id, term_id, sort_order) "
                                          "VALUES (:template, :term, :position)"))
            .Bind(QStringLiteral("template"), id)
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("position"), ++position)
            .Exec();
    return id;
}

void AddTestItemTerms(Database& database, const QList<int>& termIds)
{
    for (const int termId : termIds)
        SqlQuery(database, QStringLiteral("INSERT INTO measurement_item_terms (term_id) VALUES (:term)"))
            .Bind(QStringLiteral("term"), termId)
            .Exec();
}

// Builds an unsaved measurement that the caller can still change, which the refusal tests use to
// spoil single fields.
MeasurementSet NewTestMeasurement(const FacadeSession& session, int patientId, int journalTypeId, const QString& name,
                                  const QList<TestItem>& items, const QDateTime& dataDate)
{
    MeasurementSet set = FacadeProxy::Call(session, NewMeasurement);
    // Bound by reference, so the rows appended below end up in the set that is returned.
    auto& [measurement, itemRows, values] = set;
    measurement->Append();
    measurement->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    measurement->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
    // Without a valid date the field is not touched, leaving the request as a client that gives
    // none would send it.
    if (dataDate.isValid())
        measurement->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(dataDate);
    measurement->FieldByName(kName).SetAsString(name);
    measurement->Post();
    // Counts up before use, so the items are numbered 1, 2 and so on; the same number serves as
    // ItemID and sort order, and the tests rely on it.
    int itemId = 0;
    for (const TestItem& item : items) {
        ++itemId;
        itemRows->Append();
        itemRows->FieldByName(kItemID).SetAsInteger(itemId);
        itemRows->FieldByName(kTermID).SetAsInteger(item.termId);
        itemRows->FieldByName(kTermName).SetAsString(item.termName);
        itemRows->FieldByName(kSortOrder).SetAsInteger(itemId);
        itemRows->FieldByName(kDeviation).SetAsBoolean(item.deviation);
        // An item without a date gets the start of 1 March 2024: Qt takes midnight when the date
        // is valid and the time is not. A fixed day keeps the results independent of the clock.
        itemRows->FieldByName(kItemDate).SetAsDateTime(item.itemDate.isValid() ? item.itemDate
                                                                               : QDateTime(QDate(2024, 3, 1), QTime()));
        itemRows->FieldByName(kTermValue).SetAsString(item.value);
        itemRows->FieldByName(kUnit).SetAsString(item.unit);
        // An empty comment stays unset instead of being sent as an empty text.
        if (!item.comment.isEmpty())
            itemRows->FieldByName(kComment).SetAsString(item.comment);
        itemRows->Post();
        // Each choice becomes a row of the values set with its item's number, the link that the
        // save checks.
        for (const TestChoice& choice : item.choices) {
            values->Append();
            values->FieldByName(kItemID).SetAsInteger(itemId);
            values->FieldByName(kTermID).SetAsInteger(choice.termId);
            values->FieldByName(kTermName).SetAsString(choice.termName);
            values->Post();
        }
    }
    return set;
}

// Sends the set as it stands and returns the row id. The set is not read again afterwards, so a
// further change should start from a fresh read.
int SaveTestMeasurement(const FacadeSession& session, MeasurementSet& set)
{
    auto& [measurement, items, values] = set;
    return FacadeProxy::Call(session, SaveMeasurement, *measurement, *items, *values);
}

void MeasurementWorld::SetUp()
{
    CasebookWorld::SetUp();
    // The terms need a database, which a skipped backend does not have.
    if (IsSkipped())
        return;
    // One term with a unit and no value list, and two with lists of different lengths; the lists
    // share no value, so a choice of one is wrong for the other.
    m_pulse = AddTestTerm(Db(), QStringLiteral("Pulse"), QStringLiteral("N"), QStringLiteral("/min"));
    m_position = AddTestTerm(Db(), QStringLiteral("Body position"), QStringLiteral("S"), {},
                             {QStringLiteral("Sitting"), QStringLiteral("Lying")});
    m_allergy = AddTestTerm(Db(), QStringLiteral("Allergy"), QStringLiteral("M"), {},
                            {QStringLiteral("Pollen"), QStringLiteral("Nuts"), QStringLiteral("Penicillin")});
}

// Saves for the fixture's patient in the primary casebook as the user who may write there.
int MeasurementWorld::AddMeasurement(const QString& name, const QList<TestItem>& items, const QDateTime& dataDate)
{
    MeasurementSet set = NewTestMeasurement(Anna(), kPatient, m_primary, name, items, dataDate);
    return SaveTestMeasurement(Anna(), set);
}

} // namespace qor::test
