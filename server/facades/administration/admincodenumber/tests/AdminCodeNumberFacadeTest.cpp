/*
 * Tests the code number type facade through FacadeProxy calls, on each backend the suite is
 * instantiated with. The fixture creates the schema, registers the facade and stores three types
 * directly by SQL. Tests then change types the way a client does, by reading a data set, editing
 * it and sending its delta, and compare the outcome with the compact lines of Listed.
 */
#include "AdminCodeNumberOperations.h"
#include "AdminCodeNumbertypeFacade.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "AdminFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;

// The types PNR, RES and SAM, in that order of name.
class AdminCodeNumberFacadeTest : public test::AdminFacadeTest {
protected:
    // The code number migrations alter code_number_types, which belongs to the patient area, so
    // they have to come after PatientMigrations.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + AdminCodeNumberMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminCodeNumberFacade(dispatcher); }

    void SetUp() override
    {
        // The base class prepares the database, so it goes first. A skip raised in there only
        // leaves the base method, hence the check before Db() is used.
        AdminFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // Inserted out of name order, so that a listing by name shows real sorting. The definition
        // has a root element that an import would refuse; plain SQL gets around that check, and
        // the tests use the text to see whether a definition was left alone.
        for (const char* name : {"SAM", "PNR", "RES"})
            SqlQuery(Db(), "INSERT INTO code_number_types (name, definition) VALUES (:name, '<definition/>')")
                .Bind("name", QString::fromLatin1(name))
                .Exec();
    }

    // "name sortOrder active searchOnly" of every type as listed, the flags as 1 or 0.
    QStringList Listed()
    {
        // Rows are taken in the order the server returns them, so comparing the list checks the
        // sorting as well as the values. An active type SAM at order 1 that is search only reads
        // "SAM 1 1 1".
        FacadeDataSet types = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberTypes);
        QStringList listed;
        for (types->First(); !types->Eof(); types->Next())
            listed << QStringLiteral("%1 %2 %3 %4")
                          .arg(types->FieldByName("Name").AsString())
                          .arg(types->FieldByName("SortOrder").AsInteger())
                          .arg(types->FieldByName("Active").AsBoolean())
                          .arg(types->FieldByName("SearchOnly").AsBoolean());
        return listed;
    }

    void Change(const QString& name, int sortOrder, bool active, bool searchOnly)
    {
        // Reads the single type, edits it and posts it, so the delta holds one modified row whose
        // original name tells SaveTypes what to update. The name must exist, since an unknown one
        // gives a data set without a row to edit.
        FacadeDataSet type = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, name);
        type->Edit();
        type->FieldByName("SortOrder").SetAsInteger(sortOrder);
        type->FieldByName("Active").SetAsBoolean(active);
        type->FieldByName("SearchOnly").SetAsBoolean(searchOnly);
        type->Post();
        FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*type));
    }
};

TEST_P(AdminCodeNumberFacadeTest, NewTypesAreActiveAndAChangeKeepsTheDefinition)
{
    // All three have order 0, so the name decides their order.
    EXPECT_EQ(Listed(), (QStringList{"PNR 0 1 0", "RES 0 1 0", "SAM 0 1 0"}));
    Change("SAM", 1, true, true);
    Change("PNR", 2, false, false);
    // RES stays at 0 and moves to the front; SAM at 1 and PNR at 2 follow, which shows that sort
    // order goes before name.
    EXPECT_EQ(Listed(), (QStringList{"RES 0 1 0", "SAM 1 1 1", "PNR 2 0 0"}));
    // The definition is read by SQL, because the data set of a type does not carry it.
    EXPECT_EQ(SqlQuery(Db(), "SELECT definition FROM code_number_types WHERE name = 'SAM'").ExecScalar().toString(),
              "<definition/>");
    // An unknown name is answered with an empty data set rather than an error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, "XYZ")->IsEmpty());
}

TEST_P(AdminCodeNumberFacadeTest, TypesAreNeitherAddedNorRemovedAndAVanishedTypeIsReported)
{
    // The row read for RES stays untouched; only the appended row is in a state that SaveTypes
    // refuses.
    FacadeDataSet added = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, "RES");
    added->Append();
    added->FieldByName("Name").SetAsString("NEW");
    added->FieldByName("SortOrder").SetAsInteger(1);
    added->FieldByName("Active").SetAsBoolean(true);
    added->FieldByName("SearchOnly").SetAsBoolean(false);
    added->Post();
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*added)); }),
              kCodeNumberTypeRowsFixedCode);

    // Read afresh, so that the refused row of the first case is not part of this delta.
    FacadeDataSet removed = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, "RES");
    removed->Delete();
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*removed)); }),
              kCodeNumberTypeRowsFixedCode);

    // The type is deleted between reading and saving, so the update finds no row with the original
    // name RES.
    FacadeDataSet vanished = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, "RES");
    SqlQuery(Db(), "DELETE FROM code_number_types WHERE name = 'RES'").Exec();
    vanished->Edit();
    vanished->FieldByName("SortOrder").SetAsInteger(5);
    vanished->Post();
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*vanished)); }),
              kCodeNumberTypeNotFoundCode);
    // Neither NEW nor the order 5 has reached the table, and RES is missing only because of the
    // DELETE above.
    EXPECT_EQ(Listed(), (QStringList{"PNR 0 1 0", "SAM 0 1 0"}));
}

TEST_P(AdminCodeNumberFacadeTest, AnImportAddsATypeOrReplacesTheDefinitionOfTheTypeOfThatName)
{
    // Gives RES values that differ from the defaults, so that a reset by the import would show.
    Change("RES", 4, false, true);
    const QString definition = QStringLiteral(
        "<CodeNumber><Name>RES</Name><RegCodeNumber>^R[0-9]+$</RegCodeNumber></CodeNumber>");
    FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::ImportCodeNumberType, QStringLiteral("RES"), definition);
    FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::ImportCodeNumberType, QStringLiteral("NEW"),
                      QStringLiteral("<CodeNumber><Name>NEW</Name></CodeNumber>"));
    // RES keeps 4 0 1 although its definition was replaced. NEW is listed last, with the highest
    // order plus one, 4 + 1 = 5, and is active.
    EXPECT_EQ(Listed(), (QStringList{"PNR 0 1 0", "SAM 0 1 0", "RES 4 0 1", "NEW 5 1 0"}));
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, QStringLiteral("RES")),
              definition);
    // Unlike GetCodeNumberType, asking for the definition of an unknown type is an error.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, QStringLiteral("XYZ"));
              }),
              kCodeNumberTypeNotFoundCode);
}

TEST_P(AdminCodeNumberFacadeTest, AnImportWithABadNameOrDefinitionStoresNothing)
{
    // Covers an empty name, a name of 11 characters where 10 are allowed, a wrong root element and
    // an element left open. The third case names a stored type, so it also shows that the check
    // comes before the update.
    const struct {
        const char* name;
        const char* definition;
        int code;
    } cases[] = {
        {"", "<CodeNumber/>", kCodeNumberTypeNameInvalidCode},
        {"ELEVENCHARS", "<CodeNumber/>", kCodeNumberTypeNameInvalidCode},
        {"SAM", "<Definition/>", kCodeNumberTypeDefinitionInvalidCode},
        {"OK", "<CodeNumber>", kCodeNumberTypeDefinitionInvalidCode},
    };
    for (const auto& c : cases) {
        // The name is added to a failure message to tell which case broke.
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::ImportCodeNumberType, QString::fromLatin1(c.name),
                                        QString::fromLatin1(c.definition));
                  }),
                  c.code)
            << c.name;
    }
    // The same three types in the same state: OK was not added and SAM still has its first
    // definition.
    EXPECT_EQ(Listed(), (QStringList{"PNR 0 1 0", "RES 0 1 0", "SAM 0 1 0"}));
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, QStringLiteral("SAM")),
              "<definition/>");
}

TEST_P(AdminCodeNumberFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    // The delta is prepared as administrator beforehand, because the sessions under test may not
    // even read the type. Its order of 9 would be visible in the final listing if a save got
    // through.
    FacadeDataSet type = FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberType, "SAM");
    type->Edit();
    type->FieldByName("SortOrder").SetAsInteger(9);
    type->Post();
    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminCodeNumbertypeFacade::GetCodeNumberTypes); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminCodeNumbertypeFacade::GetCodeNumberType, "SAM"); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*type)); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, "SAM"); },
        [](const FacadeSession& s) {
            // A valid name and definition, so the refusal can only come from the caller's rights.
            FacadeProxy::Call(s, AdminCodeNumbertypeFacade::ImportCodeNumberType, "SAM", "<CodeNumber/>");
        },
    });
    // An error code alone would not show that nothing was written, so definition and listing are
    // compared too.
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, "SAM"), "<definition/>");
    EXPECT_EQ(Listed(), (QStringList{"PNR 0 1 0", "RES 0 1 0", "SAM 0 1 0"}));
}

// The TEST_P bodies run only through this instantiation, once for each backend, so the SQL used
// here must suit them all.
INSTANTIATE_TEST_SUITE_P(Backends, AdminCodeNumberFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
