/*
 * Runs the term administration through FacadeProxy against an embedded server, once for each
 * backend. The fixture sets up the schema, registers the client's term operations beside the
 * administration ones, and opens one session for a system administrator and one for a plain user.
 * The helpers fetch a data set, edit it and send it back as a client would, so the tests see the
 * same deltas and error codes. Some tests also count the rows in terms to show that a refused call
 * stored nothing.
 */
#include "AdminTermFacade.h"
#include "AdminTermFacadeOperations.h"
#include "AdminTermOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminTermFacade;

// This usage has no entry in kUsageLists, so its list id is 37 as well and the first test can pass
// it where a list id is expected.
constexpr int kHeredityUsage = 37;
constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;

// Leaves the cursor past the last row, so a caller that reads on has to move it first, as the
// first test does with Locate.
QStringList Names(const FacadeDataSet& rows)
{
    QStringList names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names.append(rows->FieldByName("TermName").AsString());
    return names;
}

// eva administers the system, anna is a plain user of Norrby.
class AdminTermAdministrationTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + TermMigrations() + AdminTermMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // GetTerm, GetTermList and GetTermListWithActive are not among the administration
        // operations, so the tests need this registration too.
        RegisterAdminTermFacade(dispatcher);
        RegisterAdminTermAdministration(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp does not end this one, so it has to stop here before it touches
        // the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        m_anna = OpenSession(rows.AddUser({"anna", "pw"}), norrby);
        m_eva = OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel);
    }

    FacadeSession Session(const QString& ticket) const { return {kEmbeddedServerName, ticket}; }
    FacadeSession Admin() const { return Session(m_eva); }

    // NewTerm supplies an empty set with the right fields, including TermUsageID, and the update
    // returns the id of the stored term.
    int AddTerm(int usageId, const QString& name, bool active = true)
    {
        FacadeDataSet term = FacadeProxy::Call(Admin(), facade::NewTerm);
        term->Append();
        term->FieldByName("TermUsageID").SetAsInteger(usageId);
        term->FieldByName("TermName").SetAsString(name);
        term->FieldByName("Active").SetAsBoolean(active);
        term->Post();
        return FacadeProxy::Call(Admin(), facade::UpdateTerms, FacadeDelta(*term));
    }

    void DeleteTerm(int termId)
    {
        FacadeDataSet term = FacadeProxy::Call(Admin(), facade::GetTerm, termId);
        term->Delete();
        FacadeProxy::Call(Admin(), facade::UpdateTerms, FacadeDelta(*term));
    }

    // The keyword with the values, in order, and the input type.
    void SetKeyword(int keywordId, const QString& inputType, const QList<int>& valueIds)
    {
        FacadeDataSet term = FacadeProxy::Call(Admin(), facade::GetTerm, keywordId);
        FacadeDataSet definition = FacadeProxy::Call(Admin(), facade::GetTermKeyValid, keywordId);
        FacadeDataSet values = FacadeProxy::Call(Admin(), facade::GetTermKeyValues, keywordId);
        // Old rows are deleted and the wanted ones appended, so a value that stays is also sent as
        // a deletion and a new row. This relies on SaveValues deleting before it inserts.
        while (definition->RecordCount() > 0)
            definition->Delete();
        while (values->RecordCount() > 0)
            values->Delete();
        if (!inputType.isEmpty()) {
            definition->Append();
            definition->FieldByName("InputType").SetAsString(inputType);
            definition->Post();
        }
        for (int valueId : valueIds) {
            values->Append();
            values->FieldByName("ValueID").SetAsInteger(valueId);
            // The count grows with the rows, so the values get rising sort orders in the order of
            // valueIds.
            values->FieldByName("SortOrder").SetAsInteger(values->RecordCount());
            values->Post();
        }
        // The term is sent as plain rows without a change, so the server has to take its id from
        // that single row instead of from a delta.
        FacadeProxy::Call(Admin(), facade::UpdateTermWithValues, FacadeRows(*term), FacadeDelta(*definition),
                          FacadeDelta(*values));
    }

    QString m_anna;
    QString m_eva;
};

TEST_P(AdminTermAdministrationTest, ATermAddedToAUsageIsOfferedByTheClientsListOfThatUsage)
{
    const int stroke = AddTerm(kHeredityUsage, "Stroke");
    AddTerm(kHeredityUsage, "Asthma", false);

    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTerms, kHeredityUsage)), QStringList{"Stroke"});
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetInactiveTerms, kHeredityUsage)), QStringList{"Asthma"});
    // Many usages are mapped, but just one has entries, and its two terms still give a single row.
    const FacadeDataSet usages = FacadeProxy::Call(Admin(), facade::GetTermUsages);
    ASSERT_EQ(usages->RecordCount(), 1);
    EXPECT_EQ(usages->FieldByName("TermUsageID").AsInteger(), kHeredityUsage);

    // The client's list holds active and inactive terms alike, in the order they were added,
    // whereas GetTerms sorts by name.
    const FacadeDataSet clientList = FacadeProxy::Call(Session(m_anna), facade::GetTermListWithActive, kHeredityUsage);
    EXPECT_EQ(Names(clientList), (QStringList{"Stroke", "Asthma"}));
    ASSERT_TRUE(clientList->Locate("TermID", stroke));
    EXPECT_TRUE(clientList->FieldByName("Active").AsBoolean());
}

TEST_P(AdminTermAdministrationTest, AUsageKeepsItsTermsInTheListTheClientReadsForIt)
{
    // Languages are read by the patient dialog from list 10404.
    AddTerm(2, "Finnish");
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTermList, 10404)), QStringList{"Finnish"});
    EXPECT_TRUE(FacadeProxy::Call(Admin(), facade::GetTermList, 2)->RecordCount() == 0);
}

TEST_P(AdminTermAdministrationTest, AnUnusedTermIsDeletedAndAUsedOneRefusedUntilInactivated)
{
    const int smoking = AddTerm(kKeywordUsage, "Smoking");
    const int never = AddTerm(kKeywordValueUsage, "Never smoked");
    const int once = AddTerm(kKeywordValueUsage, "Former smoker");
    SetKeyword(smoking, "S", {never});

    DeleteTerm(once);
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTerms, kKeywordValueUsage)), QStringList{"Never smoked"});
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetTerm, once)->RecordCount(), 0);

    // The term is still a value of the smoking keyword, and that link blocks the delete.
    EXPECT_EQ(FacadeErrorCodeOf([&] { DeleteTerm(never); }), facade::kTermInUseCode);
    FacadeDataSet term = FacadeProxy::Call(Admin(), facade::GetTerm, never);
    ASSERT_EQ(term->RecordCount(), 1);
    term->Edit();
    term->FieldByName("Active").SetAsBoolean(false);
    term->Post();
    // For a changed row the update returns the id of that same term.
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::UpdateTerms, FacadeDelta(*term)), never);
    // The refused delete had already taken the term off its usage list within the call. Finding it
    // here shows that the failed call was undone as a whole.
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetInactiveTerms, kKeywordValueUsage)), QStringList{"Never smoked"});
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTermKeyValues, smoking)), QStringList{"Never smoked"});

    // A keyword with values deletes with them.
    DeleteTerm(smoking);
    // This now succeeds because deleting the keyword removed the term_values row that named the
    // value.
    DeleteTerm(never);
    EXPECT_EQ(CoreRows(Db()).Count("terms"), 0);
}

TEST_P(AdminTermAdministrationTest, AKeywordKeepsItsInputTypeAndValuesInOrderAndLosesThemWithNoEditing)
{
    const int allergy = AddTerm(kKeywordUsage, "Allergy");
    const int pollen = AddTerm(kKeywordValueUsage, "Pollen");
    const int nuts = AddTerm(kKeywordValueUsage, "Nuts");

    // Nuts was added after Pollen but is placed first, so the result follows the sort order and
    // not the term ids.
    SetKeyword(allergy, "M", {nuts, pollen});
    FacadeDataSet definition = FacadeProxy::Call(Admin(), facade::GetTermKeyValid, allergy);
    ASSERT_EQ(definition->RecordCount(), 1);
    EXPECT_EQ(definition->FieldByName("InputType").AsString(), "M");
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTermKeyValues, allergy)), (QStringList{"Nuts", "Pollen"}));

    // With no input type and no values, the helper sends deletions alone.
    SetKeyword(allergy, "", {});
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetTermKeyValid, allergy)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::GetTermKeyValues, allergy)->RecordCount(), 0);
}

TEST_P(AdminTermAdministrationTest, AValueListNamingNoTermItselfOrATermTwiceIsRefused)
{
    const int allergy = AddTerm(kKeywordUsage, "Allergy");
    const int nuts = AddTerm(kKeywordValueUsage, "Nuts");
    SetKeyword(allergy, "S", {nuts});
    // The three lists name an id that no term has, the keyword itself, and one value twice.
    const QList<int> refused[] = {{9999}, {allergy}, {nuts, nuts}};
    for (const QList<int>& values : refused)
        EXPECT_EQ(FacadeErrorCodeOf([&] { SetKeyword(allergy, "S", values); }), facade::kTermValueInvalidCode);
    // SaveValues removes the old value before it checks the new ones, so its presence here shows
    // that the refused calls left nothing behind.
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTermKeyValues, allergy)), QStringList{"Nuts"});
}

TEST_P(AdminTermAdministrationTest, ATermOfNoUsageIsRefused)
{
    // 0 and 64 lie just outside the numbered usages 1 to 63, and 1003 follows the last named one.
    for (int usage : {0, 64, 1003})
        EXPECT_EQ(FacadeErrorCodeOf([&] { AddTerm(usage, "Stray"); }), facade::kTermUsageUnknownCode);
    EXPECT_EQ(CoreRows(Db()).Count("terms"), 0);
}

TEST_P(AdminTermAdministrationTest, EveryTerminologyOperationNeedsAnAdministrator)
{
    const int stroke = AddTerm(kHeredityUsage, "Stroke");
    const FacadeSession anna = Session(m_anna);
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(anna, facade::GetTermUsages); },
        [&] { FacadeProxy::Call(anna, facade::GetTerms, kHeredityUsage); },
        [&] { FacadeProxy::Call(anna, facade::GetInactiveTerms, kHeredityUsage); },
        [&] { FacadeProxy::Call(anna, facade::NewTerm); },
        [&] { FacadeProxy::Call(anna, facade::GetTermKeyValid, stroke); },
        [&] { FacadeProxy::Call(anna, facade::GetTermKeyValues, stroke); },
        [&] { FacadeProxy::Call(anna, facade::NewTermKeyValid); },
        [&] { FacadeProxy::Call(anna, facade::NewTermKeyValues); },
        [&] {
            FacadeDataSet term = FacadeProxy::Call(anna, facade::GetTerm, stroke);
            term->Delete();
            FacadeProxy::Call(anna, facade::UpdateTerms, FacadeDelta(*term));
        },
        [&] {
            FacadeDataSet term = FacadeProxy::Call(anna, facade::GetTerm, stroke);
            term->Edit();
            term->FieldByName("TermName").SetAsString("Renamed");
            term->Post();
            // The administrator fetches this empty set, because anna would be refused here and the
            // call would end before it reached UpdateTermWithValues.
            FacadeDataSet none = FacadeProxy::Call(Admin(), facade::NewTermKeyValid);
            FacadeProxy::Call(anna, facade::UpdateTermWithValues, FacadeRows(*term), FacadeDelta(*none), FacadeDelta(*none));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // Neither the delete nor the rename tried above may have had an effect.
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetTerms, kHeredityUsage)), QStringList{"Stroke"});
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminTermAdministrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
