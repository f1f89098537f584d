/*
 * Tests what a logged-on nurse gets from GetPrintouts, and that a ticket without a session gets
 * nothing. The fixture has already installed the demo printouts, so the tests start from one
 * library for each of three types. Rows are expected in order of type, which is why whole lists of
 * types are compared.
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

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = ExternalPrintoutFacade;
namespace fields = ExternalPrintoutFacade::Fields;

// The key file holds hexadecimal text. The trim drops white space such as a final line break, and
// a file that cannot be opened gives an empty key.
QByteArray DemoPublicKey()
{
    QFile key(QStringLiteral(QOR_DEMO_PUBLIC_KEY));
    return key.open(QIODevice::ReadOnly) ? QByteArray::fromHex(key.readAll().trimmed()) : QByteArray();
}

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
        // A Linux library starts with these four bytes. The literal is split because E is a
        // hexadecimal digit, which the compiler would otherwise read as part of the \x escape.
        EXPECT_TRUE(library.startsWith("\x7f" "ELF"));
        EXPECT_TRUE(
            VerifyDetachedSignature(library, printouts->FieldByName(fields::kSignature).AsBytes(), DemoPublicKey()));
    }
    EXPECT_EQ(types, (QList<int>{facade::kSchoolCasebook, facade::kChildCareCasebook, facade::kCasebookExport}));
}

TEST_P(ExternalPrintoutFacadeTest, EveryInstalledPrintoutIsListedByType)
{
    // Written straight to the table, since the facade offers no way to add a printout. Type 1 is
    // the child care type, which a demo printout already has, so that type must then be listed
    // twice.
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
        // The type cannot single out the new row, as two rows share it, so the description does.
        if (printouts->FieldByName(fields::kDescription).AsString() == QLatin1String("Child care"))
            added = printouts->FieldByName(fields::kExe).AsBytes();
    }
    EXPECT_EQ(types, (QList<int>{facade::kSchoolCasebook, facade::kChildCareCasebook, facade::kChildCareCasebook,
                                 facade::kCasebookExport}));
    EXPECT_EQ(added, QByteArray("child care library"));
}

TEST_P(ExternalPrintoutFacadeTest, GetPrintoutsRefusesATicketWithoutSession)
{
    // The ticket belongs to no session, so the call must fail at the session lookup.
    const FacadeSession stranger{kEmbeddedServerName, QStringLiteral("00000000000000000000000000000000")};
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(stranger, facade::GetPrintouts); }), kSessionNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, ExternalPrintoutFacadeTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
