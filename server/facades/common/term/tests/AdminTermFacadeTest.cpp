/*
 * Checks the term lookups through the client proxy, once per backend: the fields of each answer,
 * the order of members, and the answer when nothing matches. The fixture writes a few terms and
 * their memberships straight into the tables, since the facade itself only reads. A single
 * ordinary user's ticket serves the tests, which also shows that no administrator level is needed.
 */
#include "AdminTermFacade.h"
#include "FacadeProxy.h"
#include "DataSet.h"
#include "LookupFacadeTest.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FieldShape;
using test::ShapeOf;

// The expected field names and types as the client sees them, in order. They are spelled out here
// and not taken from the server's lists, so a change there makes the tests fail.
const FieldShape kTermShape = {{"TermID", FieldType::Integer}, {"TermName", FieldType::String}, {"Description", FieldType::Memo},
                               {"RegExp", FieldType::Memo},    {"Unit", FieldType::String},     {"InputType", FieldType::String},
                               {"Active", FieldType::Boolean}};
const FieldShape kTermNameShape = {{"TermID", FieldType::Integer}, {"TermName", FieldType::String}};
const FieldShape kTermActiveShape = {{"TermID", FieldType::Integer},
                                     {"TermName", FieldType::String},
                                     {"Active", FieldType::Boolean}};

// "Smoking" with the values "Smoker", "Never" (in that order); list 36 and group 4 hold
// "Weight" before "Smoking".
class AdminTermFacadeTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        // The base class may have skipped this backend, and then there is no database to fill.
        if (IsSkipped())
            return;
        const int user = Rows().AddUser({"anna", "pw"});
        m_ticket = OpenSession(user, 0);
        m_smoking = AddTerm("Smoking", "S");
        m_weight = AddTerm("Weight", "N");
        m_smoker = AddTerm("Smoker", "V");
        m_never = AddTerm("Never", "V");
        Exec("UPDATE terms SET description = 'Tobacco use', reg_exp = '^[0-9]+$', unit = 'kg' WHERE term_id = :id",
             {{"id", m_weight}});
        AddMember("term_values", "term_id", m_smoking, m_smoker, 1, "value_term_id");
        AddMember("term_values", "term_id", m_smoking, m_never, 2, "value_term_id");
        // "Smoking" is inserted first and has the lower position in the terms table, but gets sort
        // order 2. An answer in order of insertion would therefore come out wrong and fail the
        // test; the group below is set up the same way.
        AddMember("term_list_entries", "list_id", 36, m_smoking, 2);
        AddMember("term_list_entries", "list_id", 36, m_weight, 1);
        AddMember("term_group_members", "group_id", 4, m_smoking, 2);
        AddMember("term_group_members", "group_id", 4, m_weight, 1);
    }

    // Returns the new term's id. The columns left out take their defaults, so the term starts out
    // active and without description, pattern or unit.
    int AddTerm(const QString& name, const QString& inputType)
    {
        return Exec("INSERT INTO terms (term_name, input_type) VALUES (:name, :input) RETURNING term_id",
                    {{"name", name}, {"input", inputType}})
            .toInt();
    }

    // Table and column names are constants of this test.
    void AddMember(const QString& table, const QString& owner, int ownerId, int termId, int order,
                   const QString& member = "term_id")
    {
        // Identifiers cannot be bound as values, so table and columns are put into the text while
        // ids and order are bound. The member column is "term_id" except in term_values, where
        // that name already belongs to the owner.
        Exec(QString("INSERT INTO %1 (%2, %3, sort_order) VALUES (:owner, :term, :order)").arg(table, owner, member),
             {{"owner", ownerId}, {"term", termId}, {"order", order}});
    }

    // Starts with First, so it works wherever an earlier loop left the cursor. It moves the cursor
    // itself and leaves it at the end.
    static QList<int> IdsOf(DataSet& rows)
    {
        QList<int> ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids.append(rows.FieldByName("TermID").AsInteger());
        return ids;
    }

    QString m_ticket;
    int m_smoking = 0, m_weight = 0, m_smoker = 0, m_never = 0;
};

TEST_P(AdminTermFacadeTest, TermCarriesItsDefinition)
{
    const auto term = FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTerm, m_weight);
    EXPECT_EQ(ShapeOf(*term), kTermShape);
    ASSERT_EQ(term->RecordCount(), 1);
    EXPECT_EQ(term->FieldByName("TermName").AsString(), "Weight");
    EXPECT_EQ(term->FieldByName("Description").AsString(), "Tobacco use");
    EXPECT_EQ(term->FieldByName("RegExp").AsString(), "^[0-9]+$");
    EXPECT_EQ(term->FieldByName("Unit").AsString(), "kg");
    EXPECT_EQ(term->FieldByName("InputType").AsString(), "N");
}

// Runs the four member operations through one check of shape and order. The expected ids follow
// the sort order: list 36 gives "Weight" (1) before "Smoking" (2).
TEST_P(AdminTermFacadeTest, MembersComeInTheirOrder)
{
    const struct {
        const char* operation;
        std::unique_ptr<DataSet> rows;
        FieldShape shape;
        QList<int> ids;
    } cases[] = {
        {"GetTermValues",
         FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermValues, m_smoking),
         kTermNameShape,
         {m_smoker, m_never}},
        {"GetTermList",
         FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermList, 36),
         kTermNameShape,
         {m_weight, m_smoking}},
        {"GetTermListWithActive",
         FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermListWithActive, 36),
         kTermActiveShape,
         {m_weight, m_smoking}},
        {"GetTermGroup",
         FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermGroup, 4),
         kTermShape,
         {m_weight, m_smoking}},
    };
    // The cases are const, but a const unique_ptr still points to a DataSet that can be changed,
    // which IdsOf needs to move the cursor.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(ShapeOf(*c.rows), c.shape);
        EXPECT_EQ(IdsOf(*c.rows), c.ids);
    }
}

// An inactive term stays in the list and is only marked, so the client can decide what to do with
// it. "Weight" is untouched and shows the default, true.
TEST_P(AdminTermFacadeTest, ListWithActiveMarksEachTerm)
{
    Exec("UPDATE terms SET active = FALSE WHERE term_id = :id", {{"id", m_smoking}});
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermListWithActive, 36);
    QList<bool> active;
    for (rows->First(); !rows->Eof(); rows->Next())
        active.append(rows->FieldByName("Active").AsBoolean());
    // The rows are read a second time here, after the loop above has run the cursor to the end.
    EXPECT_EQ(IdsOf(*rows), (QList<int>{m_weight, m_smoking}));
    EXPECT_EQ(active, (QList<bool>{true, false}));
}

// Weight is a stored term without values, while 9999, 37, and 5 match nothing at all. The answers
// must look the same: no rows and no error.
TEST_P(AdminTermFacadeTest, UnknownIdsGiveNoRows)
{
    const std::unique_ptr<DataSet> cases[] = {
        FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTerm, 9999),
        FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermValues, m_weight),
        FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermList, 37),
        FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermListWithActive, 37),
        FacadeProxy::Call({ServerName(), m_ticket}, AdminTermFacade::GetTermGroup, 5)};
    for (const auto& rows : cases) {
        // An empty answer still describes its fields, so a client can bind to them before there is
        // data.
        EXPECT_GT(rows->FieldCount(), 0);
        EXPECT_TRUE(rows->IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminTermFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
