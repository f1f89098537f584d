/*
 * Drives the prescription settings facade of both editions through FacadeProxy, on the backends
 * the suite is given. The fixture applies the schema areas, registers the facades and opens
 * sessions below the system administrator: one for a unit administrator, one for an ordinary user.
 * Most tests loop over kEditions, so one body checks each edition with its own operations and code
 * system fields. Settings reads the kept row, and Save sends a change to it back as a delta and
 * turns the outcome into a code that a test can compare.
 */
#include "AddressSchema.h"
#include "AdminFacadeFixture.h"
#include "AdminPrescFacade.h"
#include "AdminPrescOperations.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminPrescFacade;
namespace fields = AdminPrescFacade::Fields;

constexpr int kSaved = test::kNoFacadeError;

// One edition as the tests see it. ops is a reference, so it must name an object that outlives the
// table.
struct TEditionCase {
    const char* name;
    const facade::TPrescSettingsOps& ops;
    QStringList codeSystemFields;
};

// The tests take the first and the last name of each list as two different settings, so a list
// needs at least two entries.
const TEditionCase kEditions[] = {
    {"Swedish",
     facade::kSVOps,
     {fields::kWorkPlaceCodeSys, fields::kPrescriberCodeCodeSys, fields::kPlusGiroCodeSys, fields::kBankGiroCodeSys}},
    {"Danish", facade::kDKOps, {fields::kWorkplaceCodeSys, fields::kAuthorizationIDSys}},
};

// The installation's prescription settings as the console keeps them; eva administers the
// system, ulla the unit Norrby, anna nothing.
class AdminPrescFacadeTest : public test::AdminFacadeTest {
protected:
    // AdminPrescMigrations comes last, after the areas whose terms, report codes and addresses the
    // tests fill.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               ReportMigrations() + AddressMigrations() + AdminPrescMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminPrescFacades(dispatcher); }
    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it is tested again here before
        // any row is written.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Söderby");
        m_unitAdmin = OpenSession(rows.AddUser({"ulla", "pw"}), unit, kUnitAdminLevel);
        m_plain = OpenSession(rows.AddUser({"per", "pw"}), unit);
    }

    // A term of the scope's code systems in the report area.
    int CodeSystem(const QString& name, const QString& scope) const
    {
        // The term is stored first because its generated id links it to the scope; that id is also
        // what a setting holds.
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (?) RETURNING term_id"))
                               .Bind(0, name)
                               .ExecScalar()
                               .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (?, ?)"))
            .Bind(0, scope)
            .Bind(1, termId)
            .Exec();
        return termId;
    }

    FacadeDataSet Settings(const TEditionCase& edition) const { return FacadeProxy::Call(Admin(), edition.ops.getSettings); }

    // The server code of storing the field's value in the settings row (appended when none is
    // kept, or always with append); kSaved on success.
    int Save(const TEditionCase& edition, const QString& field, const QVariant& value, bool append = false) const
    {
        // Reading the row anew for each save builds the delta on what the server keeps now, so a
        // refused value does not linger into the next save.
        const FacadeDataSet settings = Settings(edition);
        if (append || settings->IsEmpty())
            settings->Append();
        else
            settings->Edit();
        settings->FieldByName(field).SetValue(value);
        settings->Post();
        return FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), edition.ops.updateSettings, FacadeDelta(*settings)); });
    }

    QString m_unitAdmin;
    QString m_plain;
};

// Three saves per edition: the first appends the row, the second edits it, and the third forces an
// append that must be refused and leave no trace.
TEST_P(AdminPrescFacadeTest, EachEditionKeepsOneRowThatTheFirstSaveCreates)
{
    const int unitSystem = CodeSystem(QStringLiteral("Workplace"), QStringLiteral("unit"));
    for (const TEditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.name);
        EXPECT_TRUE(Settings(edition)->IsEmpty());
        ASSERT_EQ(Save(edition, edition.codeSystemFields.first(), unitSystem), kSaved);
        ASSERT_EQ(Save(edition, fields::kCentralPharmacyList, QStringLiteral("10\r\n9")), kSaved);
        EXPECT_EQ(Save(edition, fields::kDelegatePharmacyList, QStringLiteral("3"), true), facade::kPrescSettingsOneRowCode);
        const FacadeDataSet settings = Settings(edition);
        ASSERT_EQ(settings->RecordCount(), 1);
        EXPECT_EQ(settings->FieldByName(edition.codeSystemFields.first()).AsInteger(), unitSystem);
        // The last code system field was in no save, so it must still be null after the first one
        // was set.
        EXPECT_TRUE(settings->FieldByName(edition.codeSystemFields.last()).IsNull());
        EXPECT_EQ(settings->FieldByName(fields::kCentralPharmacyList).AsString(), "10\r\n9");
        // The refused row carried "3" for this list; an empty text shows that it was not merged
        // into the kept row.
        EXPECT_EQ(settings->FieldByName(fields::kDelegatePharmacyList).AsString(), "");
    }
    // The row exists by now but no save has touched the flag, so this checks the value it has from
    // the start.
    EXPECT_FALSE(Settings(kEditions[0])->FieldByName(fields::kPasswordRequired).AsBoolean());
    EXPECT_EQ(Save(kEditions[0], fields::kPasswordRequired, true), kSaved);
    EXPECT_TRUE(Settings(kEditions[0])->FieldByName(fields::kPasswordRequired).AsBoolean());
}

// The field goes from the user system to the unit system, then two refused saves must leave the
// unit system in place, and a null at last clears it.
TEST_P(AdminPrescFacadeTest, ASettingNamesAUserOrUnitCodeSystemOrNone)
{
    const int user = CodeSystem(QStringLiteral("Prescriber"), QStringLiteral("person"));
    const int unit = CodeSystem(QStringLiteral("Giro"), QStringLiteral("unit"));
    const int address = CodeSystem(QStringLiteral("Org number"), QStringLiteral("address"));
    for (const TEditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.name);
        const QString field = edition.codeSystemFields.last();
        EXPECT_EQ(Save(edition, field, user), kSaved);
        EXPECT_EQ(Save(edition, field, unit), kSaved);
        EXPECT_EQ(Save(edition, field, address), facade::kPrescCodeSystemUnknownCode);
        EXPECT_EQ(Save(edition, field, 99999), facade::kPrescCodeSystemUnknownCode);
        EXPECT_EQ(Settings(edition)->FieldByName(field).AsInteger(), unit);
        EXPECT_EQ(Save(edition, field, QVariant()), kSaved);
        EXPECT_TRUE(Settings(edition)->FieldByName(field).IsNull());

        // One code system of each scope exists, so a single row in each list shows that the other
        // scopes, address included, are kept out.
        const FacadeDataSet users = FacadeProxy::Call(Admin(), edition.ops.getUserCodeSystems);
        ASSERT_EQ(users->RecordCount(), 1);
        EXPECT_EQ(users->FieldByName(fields::kTermID).AsInteger(), user);
        EXPECT_EQ(users->FieldByName(fields::kTermName).AsString(), "Prescriber");
        const FacadeDataSet units = FacadeProxy::Call(Admin(), edition.ops.getUnitCodeSystems);
        ASSERT_EQ(units->RecordCount(), 1);
        EXPECT_EQ(units->FieldByName(fields::kTermID).AsInteger(), unit);
    }
}

TEST_P(AdminPrescFacadeTest, APharmacyListHoldsOneAddressIdALine)
{
    // An empty list and a closing line break are accepted. One bad line refuses the whole text, as
    // "x" does after the good 12; so do a sign and anything that follows the number.
    const struct {
        const char* list;
        int code;
    } cases[] = {{"", kSaved},
                 {"12", kSaved},
                 {"12\r\n7\r\n", kSaved},
                 {"12\nx", facade::kPharmacyListLineCode},
                 {"-3", facade::kPharmacyListLineCode},
                 {"4 OR 1=1", facade::kPharmacyListLineCode}};
    // Six texts, two fields and two editions make 24 saves. The first one of an edition creates
    // its row and the later ones edit it.
    for (const TEditionCase& edition : kEditions)
        for (const auto& entry : cases)
            for (const QString& field : {fields::kCentralPharmacyList, fields::kDelegatePharmacyList})
                EXPECT_EQ(Save(edition, field, QString::fromLatin1(entry.list)), entry.code)
                    << edition.name << " " << qPrintable(field) << " " << entry.list;
}

TEST_P(AdminPrescFacadeTest, APharmacyIsNamedByItsAddress)
{
    const int address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, active) VALUES ('Apoteket Norrby', "
                                                      "TRUE) RETURNING address_id"))
                            .ExecScalar()
                            .toInt();
    const FacadeDataSet found = FacadeProxy::Call(Admin(), facade::GetPharmacy, address);
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->FieldByName(fields::kName).AsString(), "Apoteket Norrby");
    // The id after the one just inserted has no address: an unknown pharmacy gives an empty set,
    // not an error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), facade::GetPharmacy, address + 1)->IsEmpty());
}

TEST_P(AdminPrescFacadeTest, AdministratorsReadAndSystemAdministratorsChange)
{
    // This row is only posted locally, as a change for the refused callers below to offer to both
    // editions.
    const FacadeDataSet settings = Settings(kEditions[0]);
    settings->Append();
    settings->FieldByName(fields::kPasswordRequired).SetAsBoolean(true);
    settings->Post();
    for (const TEditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.name);
        const FacadeSession unitAdmin{kEmbeddedServerName, m_unitAdmin};
        const FacadeSession plain{kEmbeddedServerName, m_plain};
        // The reads stand in one braced list, which works only while the three operations have the
        // same type.
        for (const auto& read : {edition.ops.getSettings, edition.ops.getUserCodeSystems, edition.ops.getUnitCodeSystems}) {
            EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(unitAdmin, read); }), kSaved);
            EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(plain, read); }), kAdminRightsRequiredCode);
        }
        // The unit administrator, who passed the reads above, must fail here just like the
        // ordinary user.
        for (const FacadeSession& session : {unitAdmin, plain})
            EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(session, edition.ops.updateSettings, FacadeDelta(*settings)); }),
                      kAdminRightsRequiredCode);
        // An error code alone would not prove that nothing was written, so the row is looked for
        // as well.
        EXPECT_TRUE(Settings(edition)->IsEmpty());
    }
    // GetPharmacy belongs to no edition and is tried once, outside the loop. Address 1 need not
    // exist, since the refusal is for the caller's rights.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_plain}, facade::GetPharmacy, 1);
              }),
              kAdminRightsRequiredCode);
}

// TEST_P bodies run only through an instantiation; this one repeats each test for every backend
// that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, AdminPrescFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
