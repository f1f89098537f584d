/*
 * Checks that the certificate facade passes on the casebook's diagnoses, split into contact and
 * chronic ones. One diagnosis of each kind is saved in the same casebook, then each kind is asked
 * for separately, so a mix-up would show in the codes. The refusals come last: an unknown kind,
 * and a user without access to the casebook.
 */
#include "CasebookWorld.h"
#include "ClinicalServer.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SickLeaveLvFacade.h"
#include "SickLeavesLv.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;

// The certificates beside the casebook's diagnoses.
class SickLeaveLvClinicalServer : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The clinical tables are added to the certificates' own, because the diagnoses are stored
        // there.
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + test::ClinicalTables() +
               SickLeaveLvEngine().TableMigrations() + SickLeaveLvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        test::RegisterClinicalReads(dispatcher);
        SickLeaveLvEngine().Register(dispatcher);
        RegisterSickLeaveLvFacade(dispatcher);
    }
};

// Norrby writes in "Primary care"; Söderby has no access to it.
class SickLeaveLvDiagnosesTest : public test::CasebookWorld<SickLeaveLvClinicalServer> {
protected:
    // Only the first unit's user is given rights in the primary casebook; the other gets rights in
    // a different one, so that the refusal at the end concerns this casebook alone.
    SickLeaveLvDiagnosesTest() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.school = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    static constexpr int kPatient = 4711;
};

TEST_P(SickLeaveLvDiagnosesTest, TheCertificateOffersTheCasebooksContactAndChronicDiagnoses)
{
    // Saves one diagnosis for the shared patient. Each complement code gets the same placeholder
    // text, so both lists have equal length.
    const auto save = [&](const QString& code, bool chronic, const QStringList& complementCodes) {
        test::SaveNewDiagnose(Anna(), {.patientId = kPatient,
                                       .journalTypeId = m_primary,
                                       .code = code,
                                       .name = code + QStringLiteral(" name"),
                                       .chronic = chronic,
                                       .complements = QStringList(complementCodes.size(), QStringLiteral("Unspecified")),
                                       .dataDate = QDateTime(QDate(2026, 4, 1), QTime(9, 0)),
                                       .complementCodes = complementCodes});
    };
    // The chronic diagnosis has no complement and the other has one, so the second result set
    // differs between the kinds as well.
    save(QStringLiteral("I10"), true, {});
    save(QStringLiteral("J06"), false, {QStringLiteral("J06.9")});

    struct Case {
        int kind;
        QStringList codes;
        QStringList furtherCodes;
    };
    // Kind 0 must give only the contact diagnosis and -1 only the chronic one. The kind is printed
    // on failure to tell the two passes apart.
    for (const Case& c : {Case{0, {"J06"}, {"J06.9"}}, Case{-1, {"I10"}, {}}}) {
        // The call returns two sets: the diagnoses and their complement codes.
        auto [diagnoses, codes] = FacadeProxy::Call(Anna(), GetDiagnoses, kPatient, m_primary, 100, c.kind);
        EXPECT_EQ(test::ColumnTexts(*diagnoses, QStringLiteral("Code")), c.codes) << c.kind;
        EXPECT_EQ(test::ColumnTexts(*codes, QStringLiteral("Code")), c.furtherCodes) << c.kind;
    }
    // A kind outside the known ones is refused, not answered with an empty list.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetDiagnoses, kPatient, m_primary, 100, 5); }),
              DocumentClinicalFacade::kDiagnosisModeRefusedCode);
    // Kind 0 was accepted above, so this refusal can only come from the missing access.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetDiagnoses, kPatient, m_primary, 100, 0); }), 15);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvDiagnosesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
