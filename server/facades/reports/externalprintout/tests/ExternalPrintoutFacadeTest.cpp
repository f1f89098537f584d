/*
 * Tests the printout facade through FacadeProxy, from the client's data set to the stored row. The
 * first suite reads as an ordinary user; the second adds two administrators and tries out listing,
 * deleting and installing. Refusals are checked by error code and then by listing the printouts
 * again, to show that nothing was written. Both suites rely on the three demo printouts that the
 * shared fixture installs, and run once for each backend.
 */
#include "ExternalPrintoutFacade.h"
#include "ExternalPrintoutWorld.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SignedLibrary.h"
#include "SqlQuery.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = ExternalPrintoutFacade;
namespace fields = ExternalPrintoutFacade::Fields;

// The key file holds hexadecimal text, and its path is fixed at build time. An unreadable file
// gives an empty key instead of an error.
QByteArray DemoPublicKey()
{
    QFile key(QStringLiteral(QOR_DEMO_PUBLIC_KEY));
    return key.open(QIODevice::ReadOnly) ? QByteArray::fromHex(key.readAll().trimmed()) : QByteArray();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, which TEST_P and
// the instantiation below need.
class ExternalPrintoutFacadeTest : public test::ExternalPrintoutWorld {};

TEST_P(ExternalPrintoutFacadeTest, TheDemoPrintoutIsInstalledOncePerTypeWithItsLibrarySignedByTheDemoKey)
{
    // Demo data added twice installs each printout once.
    EXPECT_EQ(AddExternalPrintoutDemoData(Db()), 0);
    const FacadeDataSet printouts = FacadeProxy::Call(m_nurse, facade::GetPrintouts);
    QList<int> types;
    for (printouts->First(); !printouts->Eof(); printouts->Next()) {
        types << printouts->FieldByName(fields::kTypeOfPrintout).AsInteger();
        const QByteArray library = printouts->FieldByName(fields::kExe).AsBytes();
        // The literal is split because E is a hexadecimal digit: written in one piece, the escape
        // would run on into "\x7fE". These four bytes open every ELF file.
        EXPECT_TRUE(library.startsWith("\x7f"
                                       "ELF"));
        EXPECT_TRUE(VerifyDetachedSignature(PluginRole::Printout, library, printouts->FieldByName(fields::kSignature).AsBytes(),
                                            DemoPublicKey()));
    }
    // The list proves both the order by type and that the second run in this test left one
    // printout of each type.
    EXPECT_EQ(types, (QList<int>{facade::kSchoolCasebook, facade::kChildCareCasebook, facade::kCasebookExport}));
}

TEST_P(ExternalPrintoutFacadeTest, EveryInstalledPrintoutIsListedByType)
{
    // Written straight to the table to get a second printout of a type that the demo has already:
    // type 1 is the child care casebook, which is therefore expected twice below. One per type is
    // a rule of the demo data, not of the table.
    SqlQuery(Db(), QStringLiteral("INSERT INTO external_printouts (type_of_printout, description, library, signature) "
                                  "VALUES (1, 'Child care', :library, :signature)"))
        .Bind(QStringLiteral("library"), QByteArray("child care library"))
        .Bind(QStringLiteral("signature"), QByteArray(64, 'x'))
        .Exec();
    const FacadeDataSet printouts = FacadeProxy::Call(m_nurse, facade::GetPrintouts);
    QList<int> types;
    QByteArray added;
    for (printouts->First(); !printouts->Eof(); printouts->Next()) {
        types << printouts->FieldByName(fields::kTypeOfPrintout).AsInteger();
        if (printouts->FieldByName(fields::kDescription).AsString() == QLatin1String("Child care"))
            added = printouts->FieldByName(fields::kExe).AsBytes();
    }
    EXPECT_EQ(types, (QList<int>{facade::kSchoolCasebook, facade::kChildCareCasebook, facade::kChildCareCasebook,
                                 facade::kCasebookExport}));
    // Shows that the added row comes back with its own library and not that of the demo printout
    // of the same type.
    EXPECT_EQ(added, QByteArray("child care library"));
}

TEST_P(ExternalPrintoutFacadeTest, GetPrintoutsRefusesATicketWithoutSession)
{
    // No session was opened under this ticket, so even an operation open to any user has to refuse
    // it.
    const FacadeSession stranger{kEmbeddedServerName, QStringLiteral("00000000000000000000000000000000")};
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(stranger, facade::GetPrintouts); }), kSessionNotFoundCode);
}

// The console's upkeep: eva administers the system, the nurse nothing.
class ExternalPrintoutUpkeepTest : public test::ExternalPrintoutWorld {
protected:
    void SetUp() override
    {
        ExternalPrintoutWorld::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        // Both administrators belong to the nurse's unit and differ only in level, so a different
        // answer to the same call comes from the level alone.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), m_norrby, kUnitAdminLevel)};
    }

    // Lists as eva whatever caller a test is about, so a refused caller does not disturb the
    // check. Each entry reads "name|version", for example "School cover sheet|1.0".
    QStringList Listed()
    {
        QStringList names;
        const FacadeDataSet printouts = FacadeProxy::Call(m_eva, facade::GetExternalPrintouts);
        for (printouts->First(); !printouts->Eof(); printouts->Next())
            names << printouts->FieldByName(fields::kName).AsString() + "|" + printouts->FieldByName(fields::kVer).AsString();
        return names;
    }

    int IdOf(const QString& name)
    {
        const FacadeDataSet printouts = FacadeProxy::Call(m_eva, facade::GetExternalPrintouts);
        for (printouts->First(); !printouts->Eof(); printouts->Next())
            if (printouts->FieldByName(fields::kName).AsString() == name)
                return printouts->FieldByName(fields::kExternalPrintoutId).AsInteger();
        // Zero stands for not found; reading that id gives no row, so a misspelt name shows up as
        // a failed record count.
        return 0;
    }

    FacadeSession m_eva;
    FacadeSession m_dora; // the unit's administrator
};

TEST_P(ExternalPrintoutUpkeepTest, PrintoutsAreListedByNameAndReadWithTheirLibrary)
{
    // Ordered by name, not by type: the school sheet comes last here, although its type is the
    // first that GetPrintouts returns.
    EXPECT_EQ(Listed(), (QStringList{"Casebook cover sheet|1.0", "Child care cover sheet|1.0", "School cover sheet|1.0"}));
    const FacadeDataSet one = FacadeProxy::Call(m_eva, facade::GetExternalPrintout, IdOf("School cover sheet"));
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_EQ(one->FieldByName(fields::kTypeOfPrintout).AsInteger(), facade::kSchoolCasebook);
    EXPECT_EQ(one->FieldByName(fields::kGuid).AsString(), "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E11}");
    EXPECT_TRUE(one->FieldByName(fields::kAdminExe)
                    .AsBytes()
                    .startsWith("\x7f"
                                "ELF"));
    // An unknown id is answered with an empty set instead of an error.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetExternalPrintout, 999999)->RecordCount(), 0);
}

TEST_P(ExternalPrintoutUpkeepTest, ADeletedPrintoutIsRemovedAndAnyOtherChangeIsRefusedWithNothingWritten)
{
    FacadeDataSet one = FacadeProxy::Call(m_eva, facade::GetExternalPrintout, IdOf("School cover sheet"));
    one->First();
    one->Delete();
    // Only the changes travel to the server; here that is the one deleted row.
    FacadeProxy::Call(m_eva, facade::UpdateExternalPrintouts, FacadeDelta(*one));
    EXPECT_EQ(Listed(), (QStringList{"Casebook cover sheet|1.0", "Child care cover sheet|1.0"}));

    // A changed library next to a delete: neither is written.
    FacadeDataSet all = FacadeProxy::Call(m_eva, facade::GetExternalPrintouts);
    // With the school sheet gone, the first row is the casebook sheet, which is deleted. The child
    // care sheet then becomes the first row and is renamed, so the delta holds one permitted
    // change and one refused change.
    all->First();
    all->Delete();
    all->First();
    all->Edit();
    all->FieldByName(fields::kName).SetAsString("Renamed");
    all->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::UpdateExternalPrintouts, FacadeDelta(*all)); }),
              facade::kPrintoutChangeRefusedCode);
    // Both names are unchanged, so neither the rename nor the deletion beside it has taken effect.
    EXPECT_EQ(Listed(), (QStringList{"Casebook cover sheet|1.0", "Child care cover sheet|1.0"}));
}

TEST_P(ExternalPrintoutUpkeepTest, TheUpkeepNeedsAnAdministrator)
{
    constexpr int kAdminRightsRequired = 197;
    // Each call is kept as a function so that it runs inside FacadeErrorCodeOf. IdOf asks as eva,
    // which leaves the nurse's own call as the one that can be refused.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_nurse, facade::GetExternalPrintouts); },
        [&] { FacadeProxy::Call(m_nurse, facade::GetExternalPrintout, IdOf("School cover sheet")); },
        [&] {
            // Eva reads the row and marks it deleted because the nurse may not read it; only the
            // sending is done as the nurse.
            FacadeDataSet one = FacadeProxy::Call(m_eva, facade::GetExternalPrintout, IdOf("School cover sheet"));
            one->First();
            one->Delete();
            FacadeProxy::Call(m_nurse, facade::UpdateExternalPrintouts, FacadeDelta(*one));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequired);
    // The count shows that the nurse's deletion was refused before it had any effect.
    EXPECT_EQ(Listed().size(), 3);
}

// The printouts are every unit's: a unit's administrator reads them, only the system's removes one.
TEST_P(ExternalPrintoutUpkeepTest, AUnitAdministratorReadsThePrintoutsButRemovesNone)
{
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::GetExternalPrintouts)->RecordCount(), 3);
    // Dora reads the row herself, which shows that her level is enough for reading, and then sends
    // the deletion that only the system's administrator may make.
    FacadeDataSet one = FacadeProxy::Call(m_dora, facade::GetExternalPrintout, IdOf("School cover sheet"));
    ASSERT_EQ(one->RecordCount(), 1);
    one->First();
    one->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_dora, facade::UpdateExternalPrintouts, FacadeDelta(*one)); }), 197);
    EXPECT_EQ(Listed().size(), 3);
}

// A printout of a register file is installed with its library and signature by a system
// administrator; without either, as a change of a stored one or by anyone else it is refused.
TEST_P(ExternalPrintoutUpkeepTest, ANewPrintoutIsInstalledOnlyWithItsLibraryAndSignature)
{
    // Builds an unsaved printout with the given library and signature, so each case below differs
    // only in the part it tests. Eva always makes the row; the caller who saves it is chosen
    // separately.
    const auto fresh = [&](const QByteArray& library, const QByteArray& signature) {
        FacadeDataSet row = FacadeProxy::Call(m_eva, facade::GetNewExternalPrintout);
        // The server sends the fields without a row, and the printout is appended to that empty
        // set.
        EXPECT_EQ(row->RecordCount(), 0);
        row->Append();
        row->FieldByName(fields::kName).SetAsString("Imported sheet");
        row->FieldByName(fields::kVer).SetAsString("2.0");
        row->FieldByName(fields::kTypeOfPrintout).SetAsInteger(facade::kCasebookExport);
        row->FieldByName(fields::kGuid).SetAsString("{0D1E}");
        row->FieldByName(fields::kAdminExe).SetAsBytes(library);
        row->FieldByName(fields::kSignature).SetAsBytes(signature);
        row->Post();
        return row;
    };
    // Has the 64 bytes the server asks for; the case with 63 is one short of it.
    const QByteArray signature(64, 's');
    // Each case breaks a single rule. The oversized library has a full-length signature, and the
    // nurse sends a complete printout, so the expected code can come only from the size or from
    // the missing rights.
    const struct Refusal {
        const char* name;
        const FacadeSession* caller;
        FacadeDataSet rows;
        int code;
    } refusals[] = {
        {"no library", &m_eva, fresh({}, signature), facade::kPrintoutUnsignedCode},
        {"no signature", &m_eva, fresh("library", {}), facade::kPrintoutUnsignedCode},
        {"short signature", &m_eva, fresh("library", QByteArray(63, 's')), facade::kPrintoutUnsignedCode},
        {"a library too large", &m_eva, fresh(QByteArray(facade::kMaxPrintoutLibraryBytes + 1, 'l'), signature),
         facade::kPrintoutTooLargeCode},
        {"a nurse", &m_nurse, fresh("library", signature), 197},
    };
    // The case's name is added to the failure message, because all cases share this one
    // expectation.
    for (const Refusal& refusal : refusals)
        EXPECT_EQ(FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(*refusal.caller, facade::SaveExternalPrintout, FacadeDelta(*refusal.rows)); }),
                  refusal.code)
            << refusal.name;
    // The row is read with its library and signature and sent by eva, so it is refused for being a
    // change to a stored printout and not for missing content or rights.
    FacadeDataSet changed = FacadeProxy::Call(m_eva, facade::GetExternalPrintout, IdOf("School cover sheet"));
    changed->First();
    changed->Edit();
    changed->FieldByName(fields::kName).SetAsString("Renamed");
    changed->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::SaveExternalPrintout, FacadeDelta(*changed)); }),
              facade::kPrintoutChangeRefusedCode);
    // After all six refusals only the three demo printouts remain.
    EXPECT_EQ(Listed().size(), 3);

    // The data set from fresh is a temporary that lives until the end of this statement, long
    // enough for the delta to be taken and sent.
    const int id = FacadeProxy::Call(m_eva, facade::SaveExternalPrintout, FacadeDelta(*fresh("library", signature)));
    // The returned id has to be the one under which the console lists the new printout, so a
    // client can read it back at once.
    EXPECT_EQ(id, IdOf("Imported sheet"));
    const FacadeDataSet installed = FacadeProxy::Call(m_eva, facade::GetExternalPrintout, id);
    ASSERT_EQ(installed->RecordCount(), 1);
    EXPECT_EQ(installed->FieldByName(fields::kVer).AsString(), "2.0");
    EXPECT_EQ(installed->FieldByName(fields::kTypeOfPrintout).AsInteger(), facade::kCasebookExport);
    EXPECT_EQ(installed->FieldByName(fields::kGuid).AsString(), "{0D1E}");
    EXPECT_EQ(installed->FieldByName(fields::kAdminExe).AsBytes(), "library");
    EXPECT_EQ(installed->FieldByName(fields::kSignature).AsBytes(), signature);
}

// Each suite needs its own instantiation: without it, its TEST_P cases have no backend to run on,
// even though both suites share a base fixture.
INSTANTIATE_TEST_SUITE_P(Backends, ExternalPrintoutUpkeepTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, ExternalPrintoutFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
