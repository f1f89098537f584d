#include "DataSetValue.h"
#include "DeltaApply.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

const QList<FieldDef> kPatientFields = {
    {"id", FieldType::LargeInt},   {"name", FieldType::String, 40},  {"city", FieldType::String, 40},
    {"born", FieldType::DateTime}, {"balance", FieldType::Currency},
};

TableSpec PatientsTable()
{
    return {"patients",
            {"id"},
            {{"id", FieldType::LargeInt},
             {"name", FieldType::String},
             {"city", FieldType::String},
             {"born", FieldType::DateTime},
             {"balance", FieldType::Currency}},
            "id"};
}

class DeltaApplyTest : public test::StoreBackendTest {
protected:
    void SetUp() override
    {
        StoreBackendTest::SetUp();
        if (IsSkipped())
            return;
        // note is no column of the TableSpec: deltas leave it alone.
        Exec("CREATE TABLE patients (id {id}, name VARCHAR(40) NOT NULL, city VARCHAR(40), born BIGINT, "
             "balance BIGINT, note TEXT)");
        Seed();
    }

    // Anna, Bert and Cleo, loaded into m_patients.
    void Seed()
    {
        Exec("DELETE FROM patients");
        SqlQuery insert(Db(), "INSERT INTO patients (name, city, born, balance) VALUES (:name, :city, :born, :balance)");
        insert.Bind("name", "Anna").Bind("city", "Oslo").Bind("born", QDate(1980, 5, 1)).Bind("balance", 10000).Exec();
        insert.Bind("name", "Bert").Bind("city", QVariant()).Bind("born", QVariant()).Bind("balance", 20000).Exec();
        insert.Bind("name", "Cleo").Bind("city", "Bergen").Bind("born", QDate(1975, 1, 1)).Bind("balance", QVariant()).Exec();
        m_patients = Load();
    }

    std::unique_ptr<DataSet> Load()
    {
        SqlQuery query(Db(), "SELECT id, name, city, born, balance FROM patients ORDER BY id");
        query.Exec();
        return QueryToDataSet(query, kPatientFields);
    }

    DeltaResult Apply(const DataSet& delta, const TableSpec& table = PatientsTable())
    {
        Transaction transaction(Db());
        DeltaResult result = ApplyDelta(Db(), table, delta);
        transaction.Commit();
        return result;
    }

    // A committed change through a connection of its own, as another user makes it.
    void AsAnotherUser(const QString& statement)
    {
        test::OnAnotherThread([&] {
            Transaction transaction(Db());
            SqlQuery(Db(), statement).Exec();
            transaction.Commit();
        });
    }

    // "name|city|born|balance|note" by id; born as a date, "-" for null.
    QStringList Rows()
    {
        SqlQuery query(Db(), "SELECT name, city, born, balance, note FROM patients ORDER BY id");
        query.Exec();
        QStringList rows;
        while (query.Next()) {
            QStringList cells;
            for (int column = 0; column < 5; ++column) {
                const QVariant value = query.Value(column);
                if (value.isNull())
                    cells.append(QStringLiteral("-"));
                else if (column == 2)
                    cells.append(FromWallClockMs(value.toLongLong()).date().toString(Qt::ISODate));
                else
                    cells.append(value.toString());
            }
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    void Edit(const char* name, const char* field, const QVariant& value)
    {
        ASSERT_TRUE(m_patients->Locate("name", name));
        m_patients->Edit();
        m_patients->FieldByName(field).SetValue(value);
        m_patients->Post();
    }

    void Remove(const char* name)
    {
        ASSERT_TRUE(m_patients->Locate("name", name));
        m_patients->Delete();
    }

    void AddPatient(const char* name, const QVariant& id = QVariant())
    {
        m_patients->Append();
        m_patients->FieldByName("id").SetValue(id);
        m_patients->FieldByName("name").SetValue(name);
        m_patients->Post();
    }

    std::unique_ptr<DataSet> m_patients;
};

// ---- writing

TEST_P(DeltaApplyTest, InsertsNewRowsAndReportsTheKeysTheDatabaseGave)
{
    AddPatient("Dora");
    AddPatient("Emil", -7); // a client's stand-in key
    const DeltaResult result = Apply(*m_patients);

    ASSERT_EQ(result.rows.size(), 2);
    QList<qint64> keys;
    for (const AppliedRow& row : result.rows) {
        EXPECT_EQ(row.status, RowStatus::New);
        keys.append(row.generatedKey.toLongLong());
    }
    EXPECT_EQ(keys, QList<qint64>({4, 5}));
    const char* names[] = {"Dora", "Emil"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(SqlQuery(Db(), "SELECT name FROM patients WHERE id = :id").Bind("id", keys[i]).ExecScalar().toString(),
                  names[i]);
    }
}

TEST_P(DeltaApplyTest, ATableWithNaturalKeysTakesTheKeysGiven)
{
    Exec("CREATE TABLE codes (code_system VARCHAR(10), code VARCHAR(10), label VARCHAR(40), "
         "PRIMARY KEY (code_system, code))");
    const TableSpec codes{"codes",
                          {"code_system", "code"},
                          {{"code_system", FieldType::String}, {"code", FieldType::String}, {"label", FieldType::String}},
                          {}};
    DataSet delta;
    for (const char* field : {"code_system", "code", "label"})
        delta.AddFieldDef({field, FieldType::String, 40});
    delta.Append();
    delta.FieldByName("code_system").SetValue("icd");
    delta.FieldByName("code").SetValue("J45");
    delta.FieldByName("label").SetValue("Asthma");
    delta.Post();

    const DeltaResult result = Apply(delta, codes);
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_TRUE(result.rows[0].generatedKey.isNull());
    EXPECT_EQ(Scalar("SELECT label FROM codes WHERE code_system = 'icd' AND code = 'J45'").toString(), "Asthma");
}

TEST_P(DeltaApplyTest, UpdatesTheChangedColumnsAndLeavesOtherColumnsAlone)
{
    Edit("Anna", "city", "Tromsø");
    AsAnotherUser("UPDATE patients SET note = 'called' WHERE name = 'Anna'");
    Apply(*m_patients);
    EXPECT_EQ(Rows(), QStringList({QString::fromUtf8("Anna|Tromsø|1980-05-01|10000|called"), "Bert|-|-|20000|-",
                                   "Cleo|Bergen|1975-01-01|-|-"}));
}

TEST_P(DeltaApplyTest, AppliesAMixedDeltaInItsOrder)
{
    Edit("Anna", "balance", -2.5);
    Remove("Bert");
    AddPatient("Dora");
    const DeltaResult result = Apply(*m_patients);

    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows[0].status, RowStatus::Modified);
    EXPECT_EQ(result.rows[1].status, RowStatus::Deleted);
    EXPECT_EQ(result.rows[2].status, RowStatus::New);
    EXPECT_EQ(Rows(), QStringList({"Anna|Oslo|1980-05-01|-25000|-", "Cleo|Bergen|1975-01-01|-|-", "Dora|-|-|-|-"}));
}

// With '=' instead of a null-safe comparison, rows holding nulls never match their originals.
TEST_P(DeltaApplyTest, NullOriginalsMatchNull)
{
    Edit("Bert", "name", "Bertram"); // city and born stay null
    Edit("Cleo", "balance", 1);      // balance was null
    Apply(*m_patients);
    EXPECT_EQ(Rows(), QStringList({"Anna|Oslo|1980-05-01|10000|-", "Bertram|-|-|20000|-", "Cleo|Bergen|1975-01-01|10000|-"}));

    auto reloaded = Load();
    ASSERT_TRUE(reloaded->Locate("name", "Bertram"));
    reloaded->Delete();
    Apply(*reloaded);
    EXPECT_EQ(Count("FROM patients"), 2);
}

TEST_P(DeltaApplyTest, AModifiedRowWithoutChangesWritesNothingButIsChecked)
{
    Edit("Anna", "name", "Anja");
    Edit("Anja", "name", "Anna"); // Modified, with its original values again
    const DeltaResult result = Apply(*m_patients);
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0].status, RowStatus::Modified);
    EXPECT_EQ(Rows().first(), "Anna|Oslo|1980-05-01|10000|-");

    AsAnotherUser("UPDATE patients SET city = 'Bodø' WHERE name = 'Anna'");
    EXPECT_THROW(Apply(*m_patients), ConcurrencyError);
    EXPECT_EQ(Scalar("SELECT city FROM patients WHERE name = 'Anna'").toString(), QString::fromUtf8("Bodø"));
}

TEST_P(DeltaApplyTest, AnUnchangedModifiedRowOfNoStoredRowIsAConcurrencyError)
{
    DataSet ghost;
    for (const FieldDef& field : kPatientFields)
        ghost.AddFieldDef(field);
    ghost.Append();
    ghost.FieldByName("id").SetValue(99999);
    ghost.FieldByName("name").SetValue("Nobody");
    ghost.Post();
    ghost.AcceptChanges();
    for (const char* name : {"Nobody else", "Nobody"}) {
        ghost.Edit();
        ghost.FieldByName("name").SetValue(name);
        ghost.Post();
    }
    EXPECT_THROW(Apply(ghost), ConcurrencyError);
}

TEST_P(DeltaApplyTest, AStoredRowKeepsItsKeyAndFixedColumnsAndTextsFitTheirColumns)
{
    TableSpec table = PatientsTable();
    table.fixedColumns = {"city"};
    table.columns[1].size = 4;
    const struct {
        const char* label;
        const char* field;
        QVariant value;
        const char* problem;
    } cases[] = {
        {"key", "id", 4711, "changes its column 'id'"},
        {"fixed column", "city", "Tromsø", "changes its column 'city'"},
        {"text too long", "name", "Annabel", "longer than 4 characters in column 'name'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_patients = Load();
        Edit("Anna", c.field, c.value);
        try {
            Apply(*m_patients, table);
            ADD_FAILURE() << "applied";
        } catch (const FacadeProtocolError& error) {
            EXPECT_TRUE(error.Message().contains(c.problem)) << error.what();
        }
        EXPECT_EQ(Rows().first(), "Anna|Oslo|1980-05-01|10000|-");
    }
    m_patients = Load();
    Edit("Anna", "balance", 5);
    Apply(*m_patients, table);
    EXPECT_EQ(Rows().first(), "Anna|Oslo|1980-05-01|50000|-");
}

// ---- the optimistic check

struct ConflictCase {
    const char* name;
    const char* otherUser; // runs after the delta was made
};

TEST_P(DeltaApplyTest, AChangeByAnotherUserFailsTheDeltaAndNothingOfItIsStored)
{
    const ConflictCase cases[] = {
        {"edited row renamed", "UPDATE patients SET name = 'Cleopatra' WHERE name = 'Cleo'"},
        {"edited row: a value set", "UPDATE patients SET balance = 5 WHERE name = 'Cleo'"},
        {"edited row: a value cleared", "UPDATE patients SET city = NULL WHERE name = 'Cleo'"},
        {"edited row deleted", "DELETE FROM patients WHERE name = 'Cleo'"},
        {"deleted row changed", "UPDATE patients SET city = 'Bodø' WHERE name = 'Bert'"},
    };
    for (const ConflictCase& conflict : cases) {
        SCOPED_TRACE(conflict.name);
        Seed();
        AddPatient("Dora");
        Edit("Anna", "city", "Molde");
        Remove("Bert");
        Edit("Cleo", "born", QDate(1990, 1, 1));
        AsAnotherUser(conflict.otherUser);
        const QStringList before = Rows();
        try {
            Apply(*m_patients);
            ADD_FAILURE() << "the delta was applied";
        } catch (const ConcurrencyError& error) {
            EXPECT_EQ(error.Kind(), StoreErrorKind::Concurrency);
        }
        EXPECT_EQ(Rows(), before);
    }
}

TEST_P(DeltaApplyTest, CommittingAfterAConcurrencyErrorStoresNothing)
{
    AddPatient("Dora");
    Edit("Cleo", "born", QDate(1990, 1, 1));
    AsAnotherUser("UPDATE patients SET born = NULL WHERE name = 'Cleo'");
    const QStringList before = Rows();
    {
        Transaction transaction(Db());
        EXPECT_THROW(ApplyDelta(Db(), PatientsTable(), *m_patients), ConcurrencyError);
        EXPECT_THROW(transaction.Commit(), StoreError);
    }
    EXPECT_EQ(Rows(), before);
}

// ---- refusals

struct UnfitTableCase {
    const char* name;
    std::function<void(TableSpec&)> spoil;
    bool deltaUnfit = false; // the rows sent lack what the table takes: the caller's error
};

TEST_P(DeltaApplyTest, ATableTheDeltaDoesNotFitIsRefusedBeforeWriting)
{
    const UnfitTableCase cases[] = {
        {"table name with SQL", [](TableSpec& t) { t.table = "patients; DROP TABLE patients"; }},
        {"column name with SQL", [](TableSpec& t) { t.columns[1].name = "name--"; }},
        {"column without a field",
         [](TableSpec& t) {
             t.columns.append({"note", FieldType::Memo});
         },
         true},
        {"field of another type", [](TableSpec& t) { t.columns[4].type = FieldType::Float; }, true},
        {"column listed twice",
         [](TableSpec& t) {
             t.columns.append({"NAME", FieldType::String});
         }},
        {"no key", [](TableSpec& t) { t.keyColumns.clear(); }},
        {"key not a column", [](TableSpec& t) { t.keyColumns = {"note"}; }},
        {"generated key not a key", [](TableSpec& t) { t.generatedKey = "name"; }},
    };
    AddPatient("Dora");
    for (const UnfitTableCase& unfit : cases) {
        SCOPED_TRACE(unfit.name);
        TableSpec table = PatientsTable();
        unfit.spoil(table);
        if (unfit.deltaUnfit)
            EXPECT_THROW(Apply(*m_patients, table), FacadeProtocolError);
        else
            EXPECT_THROW(Apply(*m_patients, table), StoreError);
        EXPECT_EQ(Count("FROM patients"), 3);
    }
}

TEST_P(DeltaApplyTest, NeedsAnOpenTransaction)
{
    AddPatient("Dora");
    EXPECT_THROW(ApplyDelta(Db(), PatientsTable(), *m_patients), StoreError);
    EXPECT_EQ(Count("FROM patients"), 3);
}

TEST_P(DeltaApplyTest, ARowWithoutAnOriginalKeyIsRefused)
{
    DataSet delta;
    for (const FieldDef& def : kPatientFields)
        delta.AddFieldDef(def);
    delta.Append();
    delta.FieldByName("name").SetValue("Anna");
    delta.Post();
    delta.AcceptChanges(); // loaded without its key
    delta.Edit();
    delta.FieldByName("city").SetValue("Molde");
    delta.Post();
    EXPECT_THROW(Apply(delta), StoreError);
    EXPECT_EQ(Scalar("SELECT city FROM patients WHERE name = 'Anna'").toString(), "Oslo");
}

TEST_P(DeltaApplyTest, AKeyMatchingSeveralRowsIsRefused)
{
    Exec("CREATE TABLE tallies (code INTEGER, amount INTEGER)");
    Exec("INSERT INTO tallies (code, amount) VALUES (1, 5)");
    Exec("INSERT INTO tallies (code, amount) VALUES (1, 5)");
    SqlQuery query(Db(), "SELECT code, amount FROM tallies");
    query.Exec();
    auto tallies = QueryToDataSet(query, {{"code", FieldType::Integer}, {"amount", FieldType::Integer}});
    tallies->Edit();
    tallies->FieldByName("amount").SetValue(6);
    tallies->Post();
    const TableSpec table{"tallies", {"code"}, {{"code", FieldType::Integer}, {"amount", FieldType::Integer}}, {}};
    EXPECT_THROW(Apply(*tallies, table), StoreError);
    EXPECT_EQ(Count("FROM tallies WHERE amount = 5"), 2);
}

QOR_ALL_BACKENDS(DeltaApplyTest);

} // namespace
} // namespace qor
