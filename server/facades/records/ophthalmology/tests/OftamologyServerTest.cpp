/*
 * Checks the ophthalmology lists, the stored examinations and the demo data through the facade, on
 * each backend. The first fixture starts with empty lists and adds the terms and rows a test
 * needs. The second builds the demo in its set-up and then reads it as a signed-in user. Terms are
 * compared as "id=name" strings, so one comparison covers the id, the name and, for whole lists,
 * the order.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseFacade.h"
#include "DiagnoseServer.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "Oftamologies.h"
#include "OftamologyFacade.h"
#include "OftamologyServer.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace OftamologyFacade;
using namespace OftamologyFacade::Fields;

// Gives each term as "id=name", for example "7=1.0", in the order of the data set.
QStringList TermNames(DataSet& terms)
{
    QStringList names;
    for (terms.First(); !terms.Eof(); terms.Next())
        names << QString::number(terms.FieldByName(kTermId).AsInteger()) + QLatin1Char('=') +
                     terms.FieldByName(kTermName).AsString();
    return names;
}

class OftamologyFacadeTest : public test::OftamologyWorld {
protected:
    // The lists are read from the term tables, which the base world does not create.
    QList<Migration> Migrations() const override { return OftamologyWorld::Migrations() + TermMigrations(); }
};

TEST_P(OftamologyFacadeTest, EachTermListAnswersItsOwnTermsInListOrder)
{
    // The better acuity is added first, so the expected order differs from both the numeric and
    // the alphabetical one. A query that sorted by name would fail here.
    const int good = AddListTerm(kVisualAcuityTermList, QStringLiteral("1.0"));
    const int poor = AddListTerm(kVisualAcuityTermList, QStringLiteral("0.1"));
    const int addition = AddListTerm(kAdditionSphTermList, QStringLiteral("+1.50"));
    EXPECT_EQ(TermNames(*FacadeProxy::Call(Anna(), GetVisualAcuityTerms)),
              (QStringList{QStringLiteral("%1=1.0").arg(good), QStringLiteral("%1=0.1").arg(poor)}));
    // The term of the other list must not show up, which proves that each operation keeps to its
    // own list.
    EXPECT_EQ(TermNames(*FacadeProxy::Call(Anna(), GetAdditionSphTerms)), QStringList{QStringLiteral("%1=+1.50").arg(addition)});
    // The operations are open to any user, but a ticket that belongs to no session must still be
    // refused.
    EXPECT_EQ(test::FacadeErrorCodeOf([] {
                  FacadeProxy::Call(FacadeSession{kEmbeddedServerName, QStringLiteral("no-ticket"), 1}, GetVisualAcuityTerms);
              }),
              13)
        << "not without a session";
}

TEST_P(OftamologyFacadeTest, ARowKeepsBothEyesDiagnosisAndComment)
{
    // The fields are spread over both eyes with different values, so a mix-up of right and left
    // shows. The negative number, the decimals and the line break must come back unchanged.
    const int id = AddOftamology({.values = {{Right(kSPH), -2.25},
                                             {Left(kCYL), 0.5},
                                             {Right(kIOP), 18},
                                             {Left(kVisualWithGlassesText), QStringLiteral("0.8")},
                                             {kDiagnose, 77},
                                             {kComment, QStringLiteral("line 1\nline 2")}}});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_DOUBLE_EQ(row->FieldByName(Right(kSPH)).AsFloat(), -2.25);
    EXPECT_DOUBLE_EQ(row->FieldByName(Left(kCYL)).AsFloat(), 0.5);
    EXPECT_EQ(row->FieldByName(Right(kIOP)).AsInteger(), 18);
    // The right eye's pressure is set and the left one's is not: a field that was not given stays
    // null and does not become 0.
    EXPECT_TRUE(row->FieldByName(Left(kIOP)).IsNull());
    EXPECT_EQ(row->FieldByName(Left(kVisualWithGlassesText)).AsString(), QStringLiteral("0.8"));
    EXPECT_EQ(row->FieldByName(kDiagnose).AsInteger(), 77);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("line 1\nline 2"));
}

INSTANTIATE_TEST_SUITE_P(Backends, OftamologyFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

class OftamologyDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Wider than the other fixture: the demo steps in the set-up also write users, units,
        // patients, casebooks and diagnoses.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               test::DiagnoseTables() + OftamologyEngine().TableMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        OftamologyEngine().Register(dispatcher);
        RegisterOftamologyFacade(dispatcher);
        test::RegisterDiagnoses(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The skip must be checked again here, as the base set-up can only return from itself.
        if (IsSkipped())
            return;
        // The order matters. The examination looks up the author, the patient and the diagnosis,
        // and writes no row if the patient or author is missing, or a row without a diagnosis if
        // that is not there yet.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddDiagnoseDemoData(Db());
        AddOftamologyDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // A real session is opened for the demo user at the unit, so the calls below go through
        // the usual rights.
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // Gives the first column of the first row as a number; a query that finds nothing gives 0.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int RowCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM oftamology_rows")).ExecScalar().toInt(); }

    FacadeSession m_session;
};

TEST_P(OftamologyDemoDataTest, MartasExaminationNamesListedTermsAndHerDiagnosis)
{
    const int marta = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    const int primary = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    // The row alone is not enough: without this link between casebook type and module the
    // examination would exist but could not be opened.
    SqlQuery offered(Db(), QStringLiteral("SELECT COUNT(*) FROM journal_type_modules WHERE journal_type_id = :type "
                                          "AND module_id = :module"));
    offered.Bind(QStringLiteral("type"), primary).Bind(QStringLiteral("module"), kOftamologyModuleID);
    EXPECT_EQ(offered.ExecScalar().toInt(), 1) << "her casebook offers the module, so a user can open the examination";
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, marta, primary);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    const QStringList acuities = TermNames(*FacadeProxy::Call(m_session, GetVisualAcuityTerms));
    const QStringList additions = TermNames(*FacadeProxy::Call(m_session, GetAdditionSphTerms));
    // Right and Left are functions that turn a field name into that eye's field name, so the same
    // checks run for both eyes.
    for (const auto side : {&Right, &Left}) {
        // Pairs each id field with its text field. Looking up "id=text" in the list fails if the
        // id is unlisted or if the stored text belongs to another term.
        for (const auto& [id, text] :
             {std::pair{kVisualWithoutGlasses, kVisualWithoutGlassesText}, std::pair{kVisualWithGlasses, kVisualWithGlassesText}})
            EXPECT_TRUE(acuities.contains(QString::number(rows->FieldByName(side(id)).AsInteger()) + QLatin1Char('=') +
                                          rows->FieldByName(side(text)).AsString()));
        EXPECT_TRUE(additions.contains(QString::number(rows->FieldByName(side(kAdditionSPH)).AsInteger()) + QLatin1Char('=') +
                                       rows->FieldByName(side(kAdditionSPHText)).AsString()));
    }
    // The call answers several values; the diagnosis itself is the first.
    const FacadeDataSet diagnose = std::get<0>(
        FacadeProxy::Call(m_session, DiagnoseFacade::GetDiagnose, rows->FieldByName(kDiagnose).AsInteger()));
    ASSERT_EQ(diagnose->RecordCount(), 1);
    diagnose->First();
    EXPECT_EQ(diagnose->FieldByName(QStringLiteral("Code")).AsString(), QStringLiteral("I10"));

    // The set-up has already run this once, so this is the second run on the same database.
    AddOftamologyDemoData(Db());
    EXPECT_EQ(RowCount(), 3) << "a second run adds nothing to Märta's and one each of the Danish and the Latvian patient";
    // Compared with the count taken before the second run, which would be higher if the terms had
    // been listed twice.
    EXPECT_EQ(FacadeProxy::Call(m_session, GetVisualAcuityTerms)->RecordCount(), acuities.size());
}

TEST_P(OftamologyDemoDataTest, TheDanishAndTheLatvianPatientHaveAnExaminationInTheirOwnCasebook)
{
    const DataRowTable table(OftamologyEngine().Module());
    // Read from the table directly, as the session above belongs to another unit and user.
    const QStringList danish = test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kComment);
    ASSERT_EQ(danish.size(), 1);
    EXPECT_TRUE(danish[0].startsWith(QStringLiteral("Begyndende presbyopi"))) << danish[0].toStdString();
    // The list must hold exactly one entry, so this also proves that the Latvian examination was
    // written.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kDiagnose), QStringList{""})
        << "no diagnosis linked";
}

INSTANTIATE_TEST_SUITE_P(Backends, OftamologyDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
