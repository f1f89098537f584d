/*
 * Checks how import programs for the class administration are stored, listed and refused. An
 * administrator fetches the list, appends or deletes a row and saves the whole set; the nurse
 * fetches the result through a separate operation. A stored program is replaced by deleting its
 * row and adding another, as editing it in place is refused.
 */
#include "AdminSchoolImportPluginFacade.h"
#include "ClassAdminServerTest.h"
#include "DataSetField.h"
#include "FacadeError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminSchoolImportPluginFacade;
using test::FacadeErrorCodeOf;

// Has the length that a save accepts: 64 bytes pass, while the cases below show that 63 bytes or
// none are refused.
const QByteArray kSignature(64, 's');

class ClassAdminImportProgramsTest : public test::ClassAdminServerTest {
protected:
    // Appends a program to the console's list as its "Import" does and saves it.
    int AddProgram(const FacadeSession& session, const QString& description, const QByteArray& program,
                   const QByteArray& signature)
    {
        // The list is fetched as administrator whatever the session, because a nurse may not read
        // it. The session under test is used only for the save, so a refusal comes from there.
        FacadeDataSet rows = FacadeProxy::Call(Admin(), GetImportPlugins);
        rows->Append();
        rows->FieldByName(QStringLiteral("Description")).SetAsString(description);
        rows->FieldByName(QStringLiteral("Exe")).SetAsBytes(program);
        rows->FieldByName(QStringLiteral("Signature")).SetAsBytes(signature);
        rows->Post();
        return FacadeProxy::Call(session, SaveImportPlugins, *rows);
    }

    // "description:program" of what the client's class administration fetches.
    QStringList Fetched()
    {
        QStringList programs;
        const FacadeDataSet rows = FacadeProxy::Call(Nurse(), GetImportPrograms);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Every program in these tests is saved with this signature, so each row must bring it
            // back unchanged.
            EXPECT_EQ(rows->FieldByName(QStringLiteral("Signature")).AsBytes(), kSignature);
            programs << rows->FieldByName(QStringLiteral("Description")).AsString() + u':' +
                            QString::fromLatin1(rows->FieldByName(QStringLiteral("EXE")).AsBytes());
        }
        return programs;
    }
};

TEST_P(ClassAdminImportProgramsTest, AProgramIsStoredWithItsSignatureAndReplacedByDeletingIt)
{
    EXPECT_EQ(AddProgram(Admin(), "Extens", "program 1", kSignature), 1);
    AddProgram(Admin(), "Procapita", "program 2", kSignature);
    EXPECT_EQ(Fetched(), (QStringList{"Extens:program 1", "Procapita:program 2"}));

    // Replaces a program in two saves: the first sends the list with the row deleted, the second
    // adds a row with the same description.
    FacadeDataSet rows = FacadeProxy::Call(Admin(), GetImportPlugins);
    ASSERT_TRUE(rows->Locate(QStringLiteral("Description"), QStringLiteral("Extens")));
    const int oldId = rows->FieldByName(QStringLiteral("SchoolImportPluginID")).AsInteger();
    rows->Delete();
    FacadeProxy::Call(Admin(), SaveImportPlugins, *rows);
    AddProgram(Admin(), "Extens", "program 3", kSignature);
    // "Extens" still comes first although it was added last, so the list follows the description
    // and not the order of saving.
    EXPECT_EQ(Fetched(), (QStringList{"Extens:program 3", "Procapita:program 2"}));
    rows = FacadeProxy::Call(Admin(), GetImportPlugins);
    ASSERT_TRUE(rows->Locate(QStringLiteral("Description"), QStringLiteral("Extens")));
    EXPECT_NE(rows->FieldByName(QStringLiteral("SchoolImportPluginID")).AsInteger(), oldId) << "a new row";
}

TEST_P(ClassAdminImportProgramsTest, AProgramWithoutItsSignatureOrFromAnotherThanTheSystemAdministratorIsRefused)
{
    // Each case spoils one thing in an otherwise valid save, so its code has one cause. The large
    // program is a single byte over kMaxImportProgramBytes, and a description of spaces counts as
    // missing.
    const struct {
        const char* what;
        FacadeSession session;
        QString description;
        QByteArray program;
        QByteArray signature;
        int code;
    } cases[] = {
        {"no signature", Admin(), "Extens", "program", QByteArray(), kProgramSignatureInvalidCode},
        {"a signature of another length", Admin(), "Extens", "program", QByteArray(63, 's'), kProgramSignatureInvalidCode},
        {"no program", Admin(), "Extens", QByteArray(), kSignature, kProgramMissingCode},
        {"a program too large", Admin(), "Extens", QByteArray(kMaxImportProgramBytes + 1, 'p'), kSignature, kProgramTooLargeCode},
        {"a blank description", Admin(), "  ", "program", kSignature, kProgramDescriptionMissingCode},
        {"a user without admin level", Nurse(), "Extens", "program", kSignature, kAdminRightsRequiredCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf([&] { AddProgram(c.session, c.description, c.program, c.signature); }), c.code) << c.what;
    // None of the refused saves may leave a row behind. That also makes the program added below
    // the only one in the list.
    EXPECT_TRUE(Fetched().isEmpty());
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), GetImportPlugins); }), kAdminRightsRequiredCode);

    AddProgram(Admin(), "Extens", "program", kSignature);
    FacadeDataSet rows = FacadeProxy::Call(Admin(), GetImportPlugins);
    // The list holds one row and the cursor stands on it, so no search is needed before the edit.
    rows->Edit();
    rows->FieldByName(QStringLiteral("Exe")).SetAsBytes("another program");
    rows->Post();
    // This refusal is compared by the whole error code, not by a facade code as above.
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Admin(), SaveImportPlugins, *rows); }).ErrorCode(),
              kFacadeProtocolViolation)
        << "a stored program is not changed in place";
    // The refused edit left the stored bytes as they were.
    EXPECT_EQ(Fetched(), QStringList{"Extens:program"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminImportProgramsTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
