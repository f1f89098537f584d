/*
 * Checks how system administrators store the bill validation library and the address code-system
 * settings, and that everybody else is refused. Both follow the same path: read the stored rows,
 * change them locally, send the delta, then read again to see what the server kept. The client
 * facade is registered as well, because a library saved through the admin facade must reach the
 * client with the same bytes. Each refusal is followed by a check that the stored rows are
 * unchanged.
 */
#include "AdminFacadeFixture.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "EDkClientFacade.h"
#include "EDkStore.h"
#include "FacadeError.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

// The server accepts a signature of exactly 64 bytes; the refusal test tries 63 and 65.
const QByteArray kSignature(64, '\x5a');

// Every byte value, twice, with a zero in the middle.
QByteArray AnyBytes()
{
    QByteArray bytes;
    // The values wrap after 255, so zero bytes stand at positions 0 and 256. Storage that ended at
    // a zero byte would fail the comparison.
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    return bytes;
}

// The stored validation libraries as the console administers them; eva administers the system,
// dora a unit, anna nothing.
class EDkAdminTest : public test::AdminFacadeTest {
protected:
    // The report migrations are needed for report_code_terms, where CodeSystem registers its
    // terms.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + EDkMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterEDkClientFacade(dispatcher);
        RegisterEDkAdminFacade(dispatcher);
    }

    // Serves two purposes: reading what is stored, and giving tests a dataset with the right
    // fields to append to.
    FacadeDataSet Stored() const { return FacadeProxy::Call(Admin(), facade::GetValidationDlls); }

    // Changes the local dataset only; nothing reaches the server before Save.
    void Append(DataSet& rows, const QByteArray& library, const QByteArray& signature) const
    {
        rows.Append();
        rows.FieldByName(fields::kDescription).SetAsString(facade::kValidationLibraryDescription);
        rows.FieldByName(fields::kDLL).SetAsBytes(library);
        rows.FieldByName(fields::kSignature).SetAsBytes(signature);
        rows.Post();
    }

    int Save(DataSet& rows) const { return FacadeProxy::Call(Admin(), facade::SaveValidationDlls, FacadeDelta(rows)); }

    // A term of the scope's code systems in the report area.
    int CodeSystem(const QString& name, const QString& scope = QStringLiteral("address")) const
    {
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (?) RETURNING term_id"))
                               .Bind(0, name)
                               .ExecScalar()
                               .toInt();
        // The scope in this row decides whether the settings may use the term. A term without such
        // a row, or with another scope, isn't offered as an address code system.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (?, ?)"))
            .Bind(0, scope)
            .Bind(1, termId)
            .Exec();
        return termId;
    }

    FacadeDataSet Settings() const { return FacadeProxy::Call(Admin(), facade::GetAddressCodeSysSettings); }
    void SaveSettings(DataSet& settings) const
    {
        FacadeProxy::Call(Admin(), facade::SaveAddressCodeSysSettings, FacadeDelta(settings));
    }
};

TEST_P(EDkAdminTest, OnlySystemAdministratorsReadAndStoreLibraries)
{
    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetValidationDlls); },
        [this](const FacadeSession& session) {
            // The rows are read as the system administrator, so a refusal can come only from the
            // save made with the other session.
            const FacadeDataSet rows = Stored();
            Append(*rows, AnyBytes(), kSignature);
            FacadeProxy::Call(session, facade::SaveValidationDlls, FacadeDelta(*rows));
        },
    });
    EXPECT_TRUE(Stored()->RecordCount() == 0);
}

TEST_P(EDkAdminTest, ALibraryIsStoredByteForByteAndHandedToTheClientWithItsSignature)
{
    const FacadeDataSet rows = Stored();
    Append(*rows, AnyBytes(), kSignature);
    EXPECT_EQ(Save(*rows), 1);

    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    const int firstKey = stored->FieldByName(fields::kValidationDllID).AsInteger();
    EXPECT_GT(firstKey, 0);
    EXPECT_EQ(stored->FieldByName(fields::kDescription).AsString(), "Danish validation Dll Version 1.0");
    EXPECT_EQ(stored->FieldByName(fields::kDLL).AsBytes(), AnyBytes());
    EXPECT_EQ(stored->FieldByName(fields::kSignature).AsBytes(), kSignature);

    // Replaced by a new row: deleted, then inserted anew.
    stored->Delete();
    // This delta holds just the deletion, which leaves the table empty before the second library
    // is added.
    Save(*stored);
    const FacadeDataSet again = Stored();
    EXPECT_TRUE(again->RecordCount() == 0);
    Append(*again, QByteArray("second"), QByteArray(64, '\x01'));
    Save(*again);

    const FacadeDataSet replaced = Stored();
    ASSERT_EQ(replaced->RecordCount(), 1);
    // The replacement gets a key of its own even though the table was empty in between.
    EXPECT_NE(replaced->FieldByName(fields::kValidationDllID).AsInteger(), firstKey);
    const FacadeDataSet client = FacadeProxy::Call(Admin(), EDkClientFacade::GetValidationDll);
    ASSERT_EQ(client->RecordCount(), 1);
    EXPECT_EQ(client->FieldByName("DLL").AsBytes(), QByteArray("second"));
    EXPECT_EQ(client->FieldByName("Signature").AsBytes(), QByteArray(64, '\x01'));
}

TEST_P(EDkAdminTest, ALibraryWithoutContentOrAWholeSignatureIsRefused)
{
    const struct {
        QByteArray library;
        QByteArray signature;
    } cases[] = {{QByteArray(), kSignature},
                 {AnyBytes(), QByteArray()},
                 {AnyBytes(), QByteArray(63, 'x')},
                 {AnyBytes(), QByteArray(65, 'x')}};
    for (const auto& incomplete : cases) {
        const FacadeDataSet rows = Stored();
        Append(*rows, incomplete.library, incomplete.signature);
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*rows); }), facade::kValidationLibraryIncompleteCode)
            << incomplete.library.size() << " " << incomplete.signature.size();
    }
    EXPECT_TRUE(Stored()->RecordCount() == 0);

    // An edit that empties a stored library is refused as well.
    const FacadeDataSet rows = Stored();
    Append(*rows, AnyBytes(), kSignature);
    Save(*rows);
    const FacadeDataSet stored = Stored();
    stored->Edit();
    stored->FieldByName(fields::kDLL).SetAsBytes(QByteArray());
    stored->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*stored); }), facade::kValidationLibraryIncompleteCode);
    // The refused edit leaves the earlier content in place.
    EXPECT_EQ(Stored()->FieldByName(fields::kDLL).AsBytes(), AnyBytes());
}

TEST_P(EDkAdminTest, TheAddressCodeSystemSettingsKeepOneRowOfAddressCodeSystems)
{
    const int workplace = CodeSystem(QStringLiteral("Workplace code"));
    const int organisation = CodeSystem(QStringLiteral("Organisation number"));
    // Registered under the scope unit, so it must be missing from the list below and be refused as
    // a setting.
    const int unitCode = CodeSystem(QStringLiteral("Unit code"), QStringLiteral("unit"));
    const FacadeDataSet systems = FacadeProxy::Call(Admin(), facade::GetCodeSystems);
    QStringList names;
    for (systems->First(); !systems->Eof(); systems->Next())
        names << QStringLiteral("%1 %2")
                     .arg(systems->FieldByName(fields::kTermID).AsInteger())
                     .arg(systems->FieldByName(fields::kTermName).AsString());
    // Sorted by name: Workplace code was added first but comes last.
    EXPECT_EQ(names, (QStringList{QStringLiteral("%1 Organisation number").arg(organisation),
                                  QStringLiteral("%1 Workplace code").arg(workplace)}));

    const FacadeDataSet settings = Settings();
    // Before the first save there is no settings row at all, not one with empty fields.
    EXPECT_EQ(settings->RecordCount(), 0);
    settings->Append();
    settings->FieldByName(fields::kOrganizationTypeAddressCodeSys).SetAsInteger(workplace);
    settings->Post();
    SaveSettings(*settings);
    const FacadeDataSet stored = Settings();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(fields::kOrganizationTypeAddressCodeSys).AsInteger(), workplace);
    EXPECT_TRUE(stored->FieldByName(fields::kOrganizationNrAddressCodeSys).IsNull());

    // A code system of other codes than the addresses', and a second row, are refused.
    stored->Edit();
    stored->FieldByName(fields::kOrganizationNrAddressCodeSys).SetAsInteger(unitCode);
    stored->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveSettings(*stored); }), facade::kAddressCodeSysSettingsCode);
    const FacadeDataSet second = Settings();
    second->Append();
    // The organisation term is a valid address code system, so this save can be refused only for
    // being a second row.
    second->FieldByName(fields::kOrganizationNrAddressCodeSys).SetAsInteger(organisation);
    second->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveSettings(*second); }), facade::kAddressCodeSysSettingsCode);
    EXPECT_EQ(Settings()->RecordCount(), 1);

    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetCodeSystems); },
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetAddressCodeSysSettings); },
        [this](const FacadeSession& session) {
            const FacadeDataSet rows = Settings();
            rows->Edit();
            rows->FieldByName(fields::kOrganizationTypeAddressCodeSys).Clear();
            rows->Post();
            FacadeProxy::Call(session, facade::SaveAddressCodeSysSettings, FacadeDelta(*rows));
        },
    });
    // The cleared field never arrived: the value is still the one saved by the system
    // administrator.
    EXPECT_EQ(Settings()->FieldByName(fields::kOrganizationTypeAddressCodeSys).AsInteger(), workplace);
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkAdminTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
