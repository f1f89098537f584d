/*
 * Saves a user's choice of casebook units through the facade proxy and checks, by direct SQL, what
 * was stored and what was logged. The fixture fills a database with units, journal types, users
 * and a patient, then opens a session for anna at Norrby whose ticket the calls pass on. Saving
 * touches two tables: the chosen units, with a flag for private entries, and the log of openings.
 * Refused calls are checked by their failure code and by both tables staying empty. The whole
 * suite runs once per backend.
 */
#include "FacadeErrors.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "LookupFacadeTest.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FailureOf;
using test::ServerCode;

// Anna works at Norrby, which reads "Primary care" and not "School health"; Riga and Kungsbacka
// are other units holding entries.
class CasebookUnitsTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        test::CoreRows rows = Rows();
        m_norrby = rows.AddUnit("Vårdcentralen Norrby");
        m_riga = rows.AddUnit("Rīgas prakse");
        m_kungsbacka = rows.AddUnit("Kungsbacka BVC");
        m_primaryCare = rows.AddJournalType("Primary care");
        m_schoolHealth = rows.AddJournalType("School health");
        rows.SetAccess(m_norrby, m_primaryCare, 2);
        // An entry with level 0, which the refusal test needs: a save for this type must fail for
        // lack of read access.
        rows.SetAccess(m_norrby, m_schoolHealth, 0);
        rows.SetAccess(m_riga, m_primaryCare, 3);
        m_anna = rows.AddUser({"anna", "pw"});
        rows.AddUserData(m_anna, "Anna Lindqvist");
        rows.AddMembership(m_anna, m_norrby);
        m_mads = rows.AddUser({"mads", "pw"});
        rows.AddUserData(m_mads, "Mads Kjærgaard");
        rows.AddMembership(m_mads, m_riga);
        m_patient = AddPatient("Öberg, Märta", "19480312-2383");
        // The session carries both user and unit. SaveCasebookUnits takes neither as an argument,
        // so the rows it writes get anna and Norrby from this ticket.
        m_ticket = OpenSession(m_anna, m_norrby);
    }

    // The units stored for the user's choice in the patient's primary care casebook.
    QList<int> StoredUnits(int userId, bool privateEntries)
    {
        // Sorted by unit id, so the expected lists name the units in the order SetUp added them,
        // whatever order a call passed.
        SqlQuery query(Db(), "SELECT unit_id FROM casebook_unit_filters WHERE user_id = :user AND patient_id = :patient "
                             "AND journal_type_id = :type AND private_entries = :private ORDER BY unit_id");
        query.Bind("user", userId).Bind("patient", m_patient).Bind("type", m_primaryCare).Bind("private", privateEntries);
        query.Exec();
        QList<int> units;
        while (query.Next())
            units.append(query.Value(0).toInt());
        return units;
    }

    int m_norrby = 0, m_riga = 0, m_kungsbacka = 0;
    int m_primaryCare = 0, m_schoolHealth = 0;
    int m_anna = 0, m_mads = 0, m_patient = 0;
    QString m_ticket;
};

TEST_P(CasebookUnitsTest, ChoiceIsStoredOncePerUnitAndReplacedBySaving)
{
    // Riga is passed twice and Norrby once between them, and two rows are expected: a repeated
    // unit is stored once rather than failing the save.
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare,
                      {m_riga, m_norrby, m_riga}, {}, "", "");
    EXPECT_EQ(StoredUnits(m_anna, false), (QList<int>{m_norrby, m_riga}));
    EXPECT_EQ(StoredUnits(m_anna, true), QList<int>());

    // The second save leaves out both earlier units. Kungsbacka alone remains in the open list and
    // Riga moves to the private one, so a save replaces the whole choice and does not add to it.
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {m_kungsbacka},
                      {m_riga}, "C", "Samtycke");
    EXPECT_EQ(StoredUnits(m_anna, false), (QList<int>{m_kungsbacka}));
    EXPECT_EQ(StoredUnits(m_anna, true), (QList<int>{m_riga}));
}

TEST_P(CasebookUnitsTest, ChoicesOfOtherUsersAreKeptApart)
{
    // Both users choose for the same patient and journal type, so the user id is all that
    // separates their rows. Anna saves last, and a replacement that ignored the user would wipe
    // the row of mads.
    const QString madsTicket = OpenSession(m_mads, m_riga);
    FacadeProxy::Call({ServerName(), madsTicket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {m_norrby}, {}, "",
                      "");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {m_kungsbacka}, {},
                      "", "");
    EXPECT_EQ(StoredUnits(m_mads, false), (QList<int>{m_norrby}));
    EXPECT_EQ(StoredUnits(m_anna, false), (QList<int>{m_kungsbacka}));
}

TEST_P(CasebookUnitsTest, NewPrivateUnitsAreLoggedAsAnOpeningWithTheReason)
{
    // Four saves, two expected openings. The first adds Riga as private and is logged with E. The
    // second keeps Riga private and changes the open units, so nothing is logged. The third adds
    // Kungsbacka and is logged with C. The fourth clears the list and logs nothing, though it
    // gives a reason.
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {}, {m_riga}, "E",
                      "Akut läge");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {m_kungsbacka},
                      {m_riga}, "E", "Akut läge");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {},
                      {m_riga, m_kungsbacka}, "C", "Samtycke");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, m_primaryCare, {}, {}, "C",
                      "Samtycke");

    SqlQuery query(Db(), "SELECT patient_id, journal_type_id, unit_id, user_id, reason_code, comment "
                         "FROM private_openings ORDER BY opening_id");
    query.Exec();
    const struct {
        const char* reason;
        const char* comment;
    } expected[] = {{"E", "Akut läge"}, {"C", "Samtycke"}};
    for (const auto& opening : expected) {
        SCOPED_TRACE(opening.reason);
        ASSERT_TRUE(query.Next());
        EXPECT_EQ(query.Value(0).toInt(), m_patient);
        EXPECT_EQ(query.Value(1).toInt(), m_primaryCare);
        // The logged unit is the session's, Norrby, and not the unit whose private entries were
        // chosen.
        EXPECT_EQ(query.Value(2).toInt(), m_norrby);
        EXPECT_EQ(query.Value(3).toInt(), m_anna);
        EXPECT_EQ(query.Value(4).toString(), opening.reason);
        EXPECT_EQ(query.Value(5).toString(), opening.comment);
    }
    // A third row would mean that the second or the fourth save was logged too.
    EXPECT_FALSE(query.Next());
}

TEST_P(CasebookUnitsTest, RefusalsStoreNothing)
{
    // Kungsbacka is the last unit added, so an id 100 higher belongs to no unit.
    const int unknownUnit = m_kungsbacka + 100;
    const struct {
        const char* name;
        int journalTypeId;
        QList<int> units;
        QList<int> privateUnits;
        const char* reasonCode;
        quint32 failure;
    } cases[] = {
        {"unit without read access", m_schoolHealth, {m_riga}, {m_riga}, "C", ServerCode(kNoReadAccessCode)},
        {"unknown reason", m_primaryCare, {m_riga}, {m_riga}, "X", kFacadeProtocolViolation},
        {"unknown reason without private units", m_primaryCare, {m_riga}, {}, "X", kFacadeProtocolViolation},
        {"private units without a reason", m_primaryCare, {}, {m_riga}, "", kFacadeProtocolViolation},
        {"unknown unit", m_primaryCare, {m_riga, unknownUnit}, {}, "", kFacadeProtocolViolation},
        {"unknown private unit", m_primaryCare, {}, {unknownUnit}, "E", kFacadeProtocolViolation},
    };
    // The cases share one database, and the counts after the loop cover them all. In the unknown
    // unit case Riga is valid and comes first in the list, so the zero count also shows that no
    // part of a refused choice is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveCasebookUnits, m_patient, c.journalTypeId,
                                        c.units, c.privateUnits, c.reasonCode, "");
                  }),
                  c.failure);
    }
    EXPECT_EQ(Rows().Count("casebook_unit_filters"), 0);
    EXPECT_EQ(Rows().Count("private_openings"), 0);
}

TEST_P(CasebookUnitsTest, NeedsASession)
{
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), "0123456789abcdef0123456789abcdef"}, FrameSetFacade::SaveCasebookUnits,
                                    m_patient, m_primaryCare, {m_riga}, {}, "", "");
              }),
              ServerCode(kSessionNotFoundCode));
    EXPECT_EQ(Rows().Count("casebook_unit_filters"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CasebookUnitsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
