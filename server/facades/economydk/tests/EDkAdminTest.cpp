/*
 * Tests the storing of validation libraries through the admin facade: who may do it, that content
 * and signature survive unchanged, and that incomplete rows are refused. A test reads the stored
 * rows as a data set, changes that set locally and sends its delta back with Save, then reads
 * again to see what was really stored. The client facade is registered as well, so that one test
 * can check what a client receives.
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
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

// 64 bytes is the length that is accepted; the cases below show 63 and 65 being refused.
const QByteArray kSignature(64, '\x5a');

// Every byte value, twice, with a zero in the middle.
QByteArray AnyBytes()
{
    // The char at index 256 is zero again, so code that treated the content as a C string or as
    // text would cut or alter it.
    QByteArray bytes;
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    return bytes;
}

// The stored validation libraries as the console administers them; eva administers the system,
// dora a unit, anna nothing.
class EDkAdminTest : public test::AdminFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + EDkMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterEDkClientFacade(dispatcher);
        RegisterEDkAdminFacade(dispatcher);
    }

    // Also serves as the starting point for an insert: an empty answer still has the fields that
    // Append fills.
    FacadeDataSet Stored() const { return FacadeProxy::Call(Admin(), facade::GetValidationDlls); }

    // Changes the local set alone; nothing reaches the server until the delta is saved.
    void Append(DataSet& rows, const QByteArray& library, const QByteArray& signature) const
    {
        rows.Append();
        rows.FieldByName(fields::kDescription).SetAsString(facade::kValidationLibraryDescription);
        rows.FieldByName(fields::kDLL).SetAsBytes(library);
        rows.FieldByName(fields::kSignature).SetAsBytes(signature);
        rows.Post();
    }

    int Save(DataSet& rows) const { return FacadeProxy::Call(Admin(), facade::SaveValidationDlls, FacadeDelta(rows)); }
};

TEST_P(EDkAdminTest, OnlySystemAdministratorsReadAndStoreLibraries)
{
    // The rows are fetched as the administrator, since the session under test may not read them.
    // Just the save itself runs with that session, so the refusal tested is that of the save.
    ExpectRefusedToAllButSystemAdmins({
        [](const FacadeSession& session) { FacadeProxy::Call(session, facade::GetValidationDlls); },
        [this](const FacadeSession& session) {
            const FacadeDataSet rows = Stored();
            Append(*rows, AnyBytes(), kSignature);
            FacadeProxy::Call(session, facade::SaveValidationDlls, FacadeDelta(*rows));
        },
    });
    // An error alone would not show that nothing was written, so the stored rows are counted too.
    EXPECT_TRUE(Stored()->RecordCount() == 0);
}

TEST_P(EDkAdminTest, ALibraryIsStoredByteForByteAndHandedToTheClientWithItsSignature)
{
    const FacadeDataSet rows = Stored();
    Append(*rows, AnyBytes(), kSignature);
    EXPECT_EQ(Save(*rows), 1);

    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    // Kept to show further down that the replacement is a new row with its own key and not the old
    // row changed.
    const int firstKey = stored->FieldByName(fields::kValidationDllID).AsInteger();
    EXPECT_GT(firstKey, 0);
    EXPECT_EQ(stored->FieldByName(fields::kDescription).AsString(), "Danish validation Dll Version 1.0");
    EXPECT_EQ(stored->FieldByName(fields::kDLL).AsBytes(), AnyBytes());
    EXPECT_EQ(stored->FieldByName(fields::kSignature).AsBytes(), kSignature);

    // Replaced by a new row: deleted, then inserted anew.
    stored->Delete();
    // The deletion is saved by itself, and the new row is then added to a freshly read set, so the
    // two changes travel in separate deltas.
    Save(*stored);
    const FacadeDataSet again = Stored();
    EXPECT_TRUE(again->RecordCount() == 0);
    Append(*again, QByteArray("second"), QByteArray(64, '\x01'));
    Save(*again);

    const FacadeDataSet replaced = Stored();
    ASSERT_EQ(replaced->RecordCount(), 1);
    EXPECT_NE(replaced->FieldByName(fields::kValidationDllID).AsInteger(), firstKey);
    // The client must get the new library with the new signature, with nothing left of the deleted
    // pair.
    const FacadeDataSet client = FacadeProxy::Call(Admin(), EDkClientFacade::GetValidationDll);
    ASSERT_EQ(client->RecordCount(), 1);
    EXPECT_EQ(client->FieldByName("DLL").AsBytes(), QByteArray("second"));
    EXPECT_EQ(client->FieldByName("Signature").AsBytes(), QByteArray(64, '\x01'));
}

TEST_P(EDkAdminTest, ALibraryWithoutContentOrAWholeSignatureIsRefused)
{
    // Each case breaks one rule: no library, no signature, a signature one byte short, and one
    // that is a byte too long.
    const struct {
        QByteArray library;
        QByteArray signature;
    } cases[] = {{QByteArray(), kSignature}, {AnyBytes(), QByteArray()}, {AnyBytes(), QByteArray(63, 'x')},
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
    // This delta holds a changed row instead of an inserted one, so it tests the check on the
    // other path. The last line shows that the refused edit left the old content in place.
    stored->Edit();
    stored->FieldByName(fields::kDLL).SetAsBytes(QByteArray());
    stored->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*stored); }), facade::kValidationLibraryIncompleteCode);
    EXPECT_EQ(Stored()->FieldByName(fields::kDLL).AsBytes(), AnyBytes());
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkAdminTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
