/*
 * Runs the short dosage facade through the proxy against each test backend, from the client's call
 * down to the table. The fixture stores two expressions by way of the facade itself, so every test
 * already relies on fetching an empty set, appending to it and sending the delta. The tests then
 * cover order and exact lookup, the uniqueness rules with the swaps they must still allow, and the
 * refusal of callers without admin rights.
 */
#include "AdminDrugDosageFacade.h"
#include "AdminDrugDosageOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "PrescriptionWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminDrugDosageFacade;

// Flattens a set to "short=mask" texts in row order, so one comparison checks the content and the
// sorting. It moves the cursor of the set it is given.
QStringList Rows(const FacadeDataSet& rows)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName("ShortDosage").AsString() + "=" + rows->FieldByName("MaskText").AsString();
    return texts;
}

// "1x3" and "1+1+1" are stored; eva administers the system, anna nothing.
class AdminDrugDosageFacadeTest : public test::PrescriptionServer {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The base class registers its own facades first; leaving the call out would drop them
        // from the dispatcher.
        PrescriptionServer::RegisterFacades(dispatcher);
        RegisterAdminDrugDosageFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionServer::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        // The two sessions differ only in the level: eva gets the system level, which updates
        // require, and anna is opened without one.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        Add("1x3", "# <form> # times a day");
        Add("1+1+1", "# <form> morning, # noon, # evening");
    }

    // Takes the client's whole path: fetch the empty set, append, post, send the delta. A refused
    // short dosage therefore surfaces as an exception from the last call.
    void Add(const QString& shortDosage, const QString& mask)
    {
        FacadeDataSet dosage = FacadeProxy::Call(m_eva, facade::NewDosage);
        dosage->Append();
        dosage->FieldByName("ShortDosage").SetAsString(shortDosage);
        dosage->FieldByName("MaskText").SetAsString(mask);
        dosage->Post();
        FacadeProxy::Call(m_eva, facade::UpdateDosages, FacadeDelta(*dosage));
    }

    // Edits the stored expression and sends it.
    void Change(const QString& shortDosage, const QString& newShortDosage)
    {
        // Fetching the stored row first makes the delta carry a modified row with its id, not a
        // new one.
        FacadeDataSet dosage = FacadeProxy::Call(m_eva, facade::GetDosage, shortDosage);
        dosage->First();
        dosage->Edit();
        dosage->FieldByName("ShortDosage").SetAsString(newShortDosage);
        dosage->Post();
        FacadeProxy::Call(m_eva, facade::UpdateDosages, FacadeDelta(*dosage));
    }

    FacadeSession m_eva;
    FacadeSession m_anna;
};

// "1+1+1" comes before "1x3" because "+" sorts before "x", although the fixture stored them the
// other way round.
TEST_P(AdminDrugDosageFacadeTest, ExpressionsAreListedByShortDosageAndFoundByItExactly)
{
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetDosages)),
              (QStringList{"1+1+1=# <form> morning, # noon, # evening", "1x3=# <form> # times a day"}));
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1x3"))),
              QStringList{"1x3=# <form> # times a day"});
    // The lookup is case-sensitive and takes no wildcards: "1X3" finds nothing, and neither does
    // "1%", which as a pattern would match both rows.
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1X3"))->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1%"))->IsEmpty());
}

TEST_P(AdminDrugDosageFacadeTest, AShortDosageStaysUniqueAndTwoMayChangePlaces)
{
    // Each case must be refused with its code and leave the table as it was, since they all run
    // one after another on the same two rows.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a new one taken", [&] { Add("1x3", "other"); }, facade::kShortDosageTakenCode},
        {"a new one taken once trimmed", [&] { Add(" 1x3 ", "other"); }, facade::kShortDosageTakenCode},
        {"a stored one renamed to a taken one", [&] { Change("1x3", "1+1+1"); }, facade::kShortDosageTakenCode},
        {"an empty one", [&] { Add("  ", "mask"); }, facade::kShortDosageMissingCode},
        {"twice in one delta",
         [&] {
             // "2x2" is not stored, so this refusal can only come from comparing the rows of the
             // delta with each other.
             FacadeDataSet dosages = FacadeProxy::Call(m_eva, facade::NewDosage);
             for (int i = 0; i < 2; ++i) {
                 dosages->Append();
                 dosages->FieldByName("ShortDosage").SetAsString("2x2");
                 dosages->FieldByName("MaskText").SetAsString("mask");
                 dosages->Post();
             }
             FacadeProxy::Call(m_eva, facade::UpdateDosages, FacadeDelta(*dosages));
         },
         facade::kShortDosageTakenCode},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    // Still the two rows of the fixture: no refused delta was written even in part.
    EXPECT_EQ(test::CoreRows(Db()).Count("presc_dosage_codes"), 2);

    // Both rows are edited in one set and sent as one delta. Sent one at a time, the first rename
    // would be refused, because the other row still holds the name.
    FacadeDataSet both = FacadeProxy::Call(m_eva, facade::GetDosages);
    for (both->First(); !both->Eof(); both->Next()) {
        both->Edit();
        both->FieldByName("ShortDosage").SetAsString(both->FieldByName("ShortDosage").AsString() == "1x3" ? "1+1+1" : "1x3");
        both->Post();
    }
    FacadeProxy::Call(m_eva, facade::UpdateDosages, FacadeDelta(*both));
    // The masks stay with their rows while the short dosages change places, so each mask now
    // appears under the other expression.
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetDosages)),
              (QStringList{"1+1+1=# <form> # times a day", "1x3=# <form> morning, # noon, # evening"}));

    // A deleted expression frees its short dosage in the same delta.
    FacadeDataSet dosage = FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1x3"));
    // The delta holds a deletion and a new row with the same short dosage. The stored "1x3" is
    // left out of the comparison because its id is among the deleted ones.
    dosage->First();
    dosage->Delete();
    dosage->Append();
    dosage->FieldByName("ShortDosage").SetAsString("1x3");
    dosage->FieldByName("MaskText").SetAsString("# <form> thrice");
    dosage->Post();
    FacadeProxy::Call(m_eva, facade::UpdateDosages, FacadeDelta(*dosage));
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1x3"))), QStringList{"1x3=# <form> thrice"});
}

// Code 197 is expected for reads and updates alike when the caller has no admin level.
TEST_P(AdminDrugDosageFacadeTest, EveryOperationNeedsAnAdministrator)
{
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetDosages); },
        [&] { FacadeProxy::Call(m_anna, facade::GetDosage, QStringLiteral("1x3")); },
        [&] {
            // Eva fetches the row because anna may not. The delta itself is valid, so the refusal
            // depends on who sends it.
            FacadeDataSet dosage = FacadeProxy::Call(m_eva, facade::GetDosage, QStringLiteral("1x3"));
            dosage->First();
            dosage->Delete();
            FacadeProxy::Call(m_anna, facade::UpdateDosages, FacadeDelta(*dosage));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), 197);
    // The deletion anna sent must not have reached the table.
    EXPECT_EQ(test::CoreRows(Db()).Count("presc_dosage_codes"), 2);
}

// Each test runs once per backend, so sorting and case sensitivity are checked on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDrugDosageFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
