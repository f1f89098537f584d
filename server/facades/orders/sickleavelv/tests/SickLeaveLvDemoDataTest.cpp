/*
 * Runs the demo data against a complete demo installation and reads it back through the facade, as
 * the demo user would. SetUp builds the installation, adds the certificates twice and opens a
 * session with the same user data that the demo rows were written under. The tests then check the
 * chain, the open certificate and the continued numbering, followed by the employer and relative
 * lists, for which they insert their own rows. The repeated run is deliberate: each test starts
 * from data that has already survived it.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SickLeaveLvDemoData.h"
#include "SickLeaveLvFacade.h"
#include "SickLeavesLv.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// The demo installation as anna meets it at the Latvian unit, in its casebook "Ģimenes ārsta prakse".
class SickLeaveLvDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The data-row heads come before the certificate tables, and the sequences follow last.
        // The patient tables are needed as well, for the employers and relatives.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               SickLeaveLvEngine().TableMigrations() + SickLeaveLvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Two registrations: the engine's own and the operations this module adds. The tests call
        // the latter.
        SickLeaveLvEngine().Register(dispatcher);
        RegisterSickLeaveLvFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base may skip the test for a backend; a skip does not leave this function by itself,
        // so the database must not be touched after it.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // The second run must find the rows of the first and stop, or the counts and numbers below
        // would be off.
        for (int run = 0; run < 2; ++run)
            AddSickLeaveLvDemoData(Db());
        const int riga = IdOf("SELECT unit_id FROM units WHERE name = 'Rīgas ģimenes ārstu prakse'");
        // The session takes the user's highest user_data_id. It has to be the one the demo
        // sequence is stored under, otherwise the save below would find no number to continue
        // from.
        m_session = {kEmbeddedServerName,
                     OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), riga, kNoAdminLevel,
                                 IdOf("SELECT MAX(user_data_id) FROM user_data d JOIN users u "
                                      "ON u.user_id = d.user_id WHERE u.login_name = 'anna'"))};
        m_primary = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Ģimenes ārsta prakse'");
        m_patient = IdOf("SELECT patient_id FROM patients WHERE code_number = '11089012757'");
    }

    // Returns the first value of the query as a number. No match gives 0 instead of a failure, so
    // a misspelt name shows up only later, as an empty result or a refusal.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_primary = 0;
    int m_patient = 0;
};

TEST_P(SickLeaveLvDemoDataTest, AnnaFindsAClosedChainOfThreeAnOpenCertificateAndHerSequenceGoesOn)
{
    FacadeDataSet rows = FacadeProxy::Call(m_session, GetPatientSickLeaves, m_patient, m_primary);
    ASSERT_EQ(rows->RecordCount(), 4) << "a second run adds nothing";
    // The rows come in the order they were added: the chain's first certificate at the top, the
    // open one at the bottom.
    rows->First();
    const int origin = rows->FieldByName(kOriginDataRowID).AsInteger();
    // The first certificate of a chain names itself as origin.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), origin);
    rows->Last();
    const int open = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    EXPECT_EQ(rows->FieldByName(kOriginDataRowID).AsInteger(), open) << "a chain of its own";
    EXPECT_EQ(rows->FieldByName(kWorkStatus).AsInteger(), 3) << "open";
    EXPECT_FALSE(rows->FieldByName(kExtension).AsBoolean());
    // The open certificate shares the counter with the chain, so it takes 4 although it starts a
    // chain of its own.
    EXPECT_EQ(rows->FieldByName(kSequence).AsInteger(), 4);

    FacadeDataSet chain = FacadeProxy::Call(m_session, GetSickLeaveChain, m_patient, m_primary, origin);
    // Asking for the chain leaves out the open certificate, which has a different origin.
    EXPECT_EQ(test::ColumnTexts(*chain, kSequence), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(test::ColumnTexts(*chain, kExtension), (QStringList{"False", "True", "True"}));
    EXPECT_EQ(test::ColumnTexts(*chain, kWorkStatus), (QStringList{"2", "2", "1"}));
    // Each period starts the day after the one before ends.
    QList<QDate> starts, ends;
    for (chain->First(); !chain->Eof(); chain->Next()) {
        starts << chain->FieldByName(kStartDate).AsDateTime().date();
        ends << chain->FieldByName(kEndDate).AsDateTime().date();
        // The demo rows are stored as signed from the start, without a call to SignSickLeave.
        EXPECT_FALSE(chain->FieldByName(QStringLiteral("SignedBy")).IsNull());
    }
    // The end date is the last day covered, so a gap or an overlap of a single day would fail
    // here.
    EXPECT_EQ(starts.at(1), ends.at(0).addDays(1));
    EXPECT_EQ(starts.at(2), ends.at(1).addDays(1));

    // A new certificate continues anna's numbering without asking for a number.
    FacadeDataSet row = FacadeProxy::Call(m_session, NewSickLeave);
    // Only the fields needed for a save are filled in; number, year and origin are left to the
    // server.
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(ends.at(2).startOfDay());
    row->FieldByName(kFormType).SetAsString(QStringLiteral("B"));
    row->Post();
    // Zero means "continue the stored sequence". The demo data used 1 to 4 and stored 5 as the
    // next number.
    const int saved = FacadeProxy::Call(m_session, SaveSickLeave, *row, 0);
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(m_session, GetSickLeave, saved), kSequence), QStringList{"5"});
}

TEST_P(SickLeaveLvDemoDataTest, TheLatvianCasebookOffersTheModuleOnce)
{
    // A count of 0 would mean the casebook lacks the module, and 2 that it was linked twice.
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM journal_type_modules m JOIN journal_types t ON t.journal_type_id = "
                   "m.journal_type_id WHERE t.name = 'Ģimenes ārsta prakse' AND m.module_id = 29"),
              1);
    EXPECT_EQ(IdOf("SELECT COUNT(DISTINCT patient_id) FROM sickleavelv_rows"), 1) << "the Latvian patient's only";
}

TEST_P(SickLeaveLvDemoDataTest, TheEmployersComeMainFirstWithTheirPeriods)
{
    struct Employment {
        bool main;
        const char* name;
        int employerId;
        QDate from;
        QDate to;
    };
    // The main employer is inserted last, so it can come first only through the sorting, not
    // through the order of insertion. Its missing end date stands for an employment that still
    // goes on.
    const Employment employments[] = {{false, "Rīgas osta", 7, QDate(2019, 1, 1), QDate(2024, 6, 30)},
                                      {true, "Latvijas pasts", 9, QDate(2024, 7, 1), {}}};
    for (const Employment& e : employments)
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_employers (patient_id, employer_id, main_employer, hired_from, "
                                      "hired_to, name) VALUES (:patient, :employer, :main, :from, :to, :name)"))
            .Bind(QStringLiteral("patient"), m_patient)
            .Bind(QStringLiteral("employer"), e.employerId)
            .Bind(QStringLiteral("main"), e.main)
            .Bind(QStringLiteral("from"), e.from.startOfDay())
            .Bind(QStringLiteral("to"), e.to.isValid() ? QVariant(e.to.startOfDay()) : QVariant())
            .Bind(QStringLiteral("name"), QString::fromUtf8(e.name))
            .Exec();

    FacadeDataSet employers = FacadeProxy::Call(m_session, GetEmployers, m_patient);
    // Names and employer ids are compared separately, to show that the values of a row stay
    // together after sorting.
    EXPECT_EQ(test::ColumnTexts(*employers, kName), (QStringList{"Latvijas pasts", "Rīgas osta"}));
    EXPECT_EQ(test::ColumnTexts(*employers, kEmployerID), (QStringList{"9", "7"}));
    employers->First();
    EXPECT_TRUE(employers->FieldByName(kMainEmployer).AsBoolean());
    EXPECT_EQ(employers->FieldByName(kHiredFrom).AsDateTime().date(), QDate(2024, 7, 1));
    // The open end must arrive as null and not as some default date.
    EXPECT_TRUE(employers->FieldByName(kHiredTo).IsNull());
    employers->Next();
    EXPECT_EQ(employers->FieldByName(kHiredTo).AsDateTime().date(), QDate(2024, 6, 30));
    // An id without employers gives an empty set, not an error.
    EXPECT_TRUE(FacadeProxy::Call(m_session, GetEmployers, m_patient + 1000)->IsEmpty());
}

TEST_P(SickLeaveLvDemoDataTest, TheRelativesComeWithTheirCodeNumbers)
{
    // The second relative has no type, which the table allows and the facade has to pass on.
    const std::tuple<const char*, QVariant, const char*> relatives[] = {{"Anna Bērziņa", 3, "150317-12345"},
                                                                        {"Jānis Bērziņš", QVariant(), "010180-11111"}};
    for (const auto& [name, type, code] : relatives)
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_relatives (patient_id, relative_type_id, code_number, name) "
                                      "VALUES (:patient, :type, :code, :name)"))
            .Bind(QStringLiteral("patient"), m_patient)
            .Bind(QStringLiteral("type"), type)
            .Bind(QStringLiteral("code"), QString::fromUtf8(code))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Exec();

    FacadeDataSet rows = FacadeProxy::Call(m_session, GetRelatives, m_patient);
    // Relatives come in the order of their ids, here the order of insertion.
    EXPECT_EQ(test::ColumnTexts(*rows, kName), (QStringList{"Anna Bērziņa", "Jānis Bērziņš"}));
    EXPECT_EQ(test::ColumnTexts(*rows, kCodeNumber), (QStringList{"150317-12345", "010180-11111"}));
    rows->Last();
    // The missing type stays null; turned into 0, it would look like a stated type.
    EXPECT_TRUE(rows->FieldByName(kRelativeTypeID).IsNull());
}

// Runs every test above once for each database backend, as the SQL has to work on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
