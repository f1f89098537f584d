/*
 * Seeds the demo on each backend and checks the heredity rows it leaves. SetUp runs the demo steps
 * in order and opens a session for anna at Norrby; the first test then reads through the facades
 * with that session, while the second reads the tables directly. Expected values mirror the
 * constant tables of the demo data, so a change there usually needs one here.
 */
#include "AdminTermFacade.h"
#include "AdminTermFacadeOperations.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "Heredities.h"
#include "HeredityFacade.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HeredityFacade;
using namespace HeredityFacade::Fields;

class HeredityDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               HeredityEngine().TableMigrations();
    }
    // The term facade is registered as well because the first test compares the rows with the term
    // list as GetTermList returns it.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        HeredityEngine().Register(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The order matters: AddHeredityDemoData looks up the child and the casebook and returns
        // silently without them, so the steps that create them come first.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddHeredityDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // Takes a complete statement without bindings. It is read as UTF-8 because the unit name holds
    // a non-ASCII letter.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    // Counts straight in the table, so neither the session's rights nor the facade's selection of
    // rows affects the number.
    int RowCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM heredity_rows")).ExecScalar().toInt(); }

    FacadeSession m_session;
};

TEST_P(HeredityDemoDataTest, BjornsChildHealthCasebookHoldsHeredityOfTermsOfTheHeredityList)
{
    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const int child = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, bjorn, child);
    // Stops the test here, because the loop below would pass without checking anything on an empty
    // set.
    ASSERT_GT(rows->RecordCount(), 0);

    const FacadeDataSet terms = FacadeProxy::Call(m_session, AdminTermFacade::GetTermList, kHeredityTermList);
    QHash<int, QString> listed;
    for (terms->First(); !terms->Eof(); terms->Next())
        listed.insert(terms->FieldByName(QStringLiteral("TermID")).AsInteger(),
                      terms->FieldByName(QStringLiteral("TermName")).AsString());
    bool risk = false;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString term = rows->FieldByName(kHeredityText).AsString();
        // An id that isn't in the list looks up as an empty string, so this catches an unlisted id
        // as well as a text that doesn't belong to its id.
        EXPECT_EQ(listed.value(rows->FieldByName(kHeredity).AsInteger()), term) << "the term of the list by its id";
        EXPECT_GE(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), QDate(2015, 9, 1)) << "not before his birth";
        const bool relative = rows->FieldByName(kMother).AsBoolean() || rows->FieldByName(kFather).AsBoolean() ||
                              rows->FieldByName(kSibling).AsBoolean() || rows->FieldByName(kOtherRelative).AsBoolean();
        // Two booleans that must differ: a row with relatives and a risk fails, and so does one
        // with neither. Hip dysplasia gives false and true, asthma true and false.
        EXPECT_NE(relative, rows->FieldByName(kOtherRisk).AsBoolean()) << term.toStdString() << ": a risk or relatives";
        risk |= rows->FieldByName(kOtherRisk).AsBoolean();
    }
    // The check in the loop would also hold if no row were a risk, so the flag collected there
    // proves that at least one is.
    EXPECT_TRUE(risk) << "both groups of the overview have rows";

    const int count = RowCount();
    // Runs the seeding again on the filled database. The terms fetched earlier still hold the
    // count from before, so the last line shows that no list entry was doubled.
    AddHeredityDemoData(Db());
    EXPECT_EQ(RowCount(), count) << "a second run adds nothing";
    EXPECT_EQ(FacadeProxy::Call(m_session, AdminTermFacade::GetTermList, kHeredityTermList)->RecordCount(), terms->RecordCount());
}

TEST_P(HeredityDemoDataTest, TheDanishAndTheLatvianPatientHaveHeredityOfTheListInTheirOwnCasebook)
{
    const DataRowTable table(HeredityEngine().Module());
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kHeredityText), QStringList({"Diabetes", "Heart defect"}));
    // The diabetes row names no other relative, so its text reads as empty and keeps its place in
    // the list.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kOtherRelativeText), QStringList({"", "Farbror"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, kMother), QStringList{"true"});
    // Exactly one entry is expected, so a missing term and a doubled one both fail. The checks
    // above have already established that there are two Danish rows, so the loop can't be empty.
    for (const QString& term : test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kHeredity))
        EXPECT_EQ(SqlQuery(Db(),
                           QStringLiteral("SELECT COUNT(*) FROM term_list_entries WHERE list_id = :list AND term_id = :term"))
                      .Bind(QStringLiteral("list"), kHeredityTermList)
                      .Bind(QStringLiteral("term"), term.toInt())
                      .ExecScalar()
                      .toInt(),
                  1);
}

INSTANTIATE_TEST_SUITE_P(Backends, HeredityDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
