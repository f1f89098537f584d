/*
 * Tests which modules a user may open per journal type and how values are looked up in the
 * customer information text. The fixture creates the units, journal types and user in the backend,
 * opens a session, and lets each test build its own TZVUserRights on that session's ticket.
 * Permissions are written straight to the database, which lets a test change them behind an object
 * that has already fetched its list.
 */
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "LookupFacadeTest.h"
#include "UserRights.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A session of anna at Norrby against the frameset facade; "Child health" permits diagnosis and
// vaccination, "School health" nothing.
class UserRightsTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the backend is used.
        if (IsSkipped())
            return;
        test::CoreRows rows = Rows();
        const int norrby = rows.AddUnit("Vårdcentralen Norrby");
        m_childHealth = rows.AddJournalType("Child health");
        m_schoolHealth = rows.AddJournalType("School health");
        const int anna = rows.AddUser({"anna", "pw"});
        rows.AddUserData(anna, "Anna Lindqvist");
        rows.AddMembership(anna, norrby);
        m_ticket = OpenSession(anna, norrby);
        Permit(m_childHealth, TModuleID::miDiagnose);
        Permit(m_childHealth, TModuleID::miVaccination);
    }

    void Permit(int journalTypeId, TModuleID moduleId)
    {
        Exec("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)",
             {{"type", journalTypeId}, {"module", ModuleIDToInt(moduleId)}});
    }

    // Gives a new object on each call, which has not yet fetched any list.
    TZVUserRights Rights(const QString& customerInfo = {}) const { return TZVUserRights({ServerName(), m_ticket}, customerInfo); }

    int m_childHealth = 0, m_schoolHealth = 0;
    QString m_ticket;
};

TEST_P(UserRightsTest, ModulesAllowedByJournalTypeAndId)
{
    TZVUserRights rights = Rights();
    // Journal type 0 is not limited by a list, and ids from 100 upwards are allowed whatever the
    // list holds. Other modules must be listed for the type; an unknown type behaves like one with
    // an empty list, and miNone is refused.
    const struct {
        const char* name;
        int journalType;
        TModuleID module;
        bool allowed;
    } cases[] = {
        {"journal type 0 allows journal modules", 0, TModuleID::miLab, true},
        {"listed module", m_childHealth, TModuleID::miVaccination, true},
        {"unlisted module", m_childHealth, TModuleID::miLab, false},
        {"no module", m_childHealth, TModuleID::miNone, false},
        {"id 100 and above in any type", m_childHealth, TModuleID::miJournal, true},
        {"empty list permits no journal module", m_schoolHealth, TModuleID::miDiagnose, false},
        {"empty list still allows id 100 and above", m_schoolHealth, TModuleID::miAttestation, true},
        {"unknown journal type", 9999, TModuleID::miDiagnose, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rights.IsModuleAllowed(c.journalType, c.module), c.allowed) << c.name;
}

TEST_P(UserRightsTest, EachTypesListIsFetchedOnce)
{
    TZVUserRights rights = Rights();
    // This question makes the object fetch the list of "Child health", before the two permissions
    // below are added.
    ASSERT_FALSE(rights.IsModuleAllowed(m_childHealth, TModuleID::miLab));
    Permit(m_childHealth, TModuleID::miLab);
    Permit(m_schoolHealth, TModuleID::miLab);

    // The first type still answers from the list fetched earlier. The second had not been asked
    // about, so its list is fetched now and includes the new permission, and a new object sees
    // both.
    EXPECT_FALSE(rights.IsModuleAllowed(m_childHealth, TModuleID::miLab));
    EXPECT_TRUE(rights.IsModuleAllowed(m_schoolHealth, TModuleID::miLab));
    EXPECT_TRUE(Rights().IsModuleAllowed(m_childHealth, TModuleID::miLab));
}

TEST_P(UserRightsTest, FetchFailuresPassOutAndAreNotRemembered)
{
    // The ticket belongs to no open session, so fetching a list fails with the server's session
    // error.
    TZVUserRights expired({ServerName(), "0123456789abcdef0123456789abcdef"}, {});
    const auto ask = [&] { expired.IsModuleAllowed(m_childHealth, TModuleID::miDiagnose); };
    EXPECT_EQ(test::FailureOf(ask), test::ServerCode(kSessionNotFoundCode));
    // Asked twice on purpose: had the failure been stored as an empty list, the second question
    // would return false instead of failing again.
    EXPECT_EQ(test::FailureOf(ask), test::ServerCode(kSessionNotFoundCode));
    // Succeeds in spite of the unusable ticket, so journal type 0 is answered without fetching a
    // list.
    EXPECT_TRUE(expired.IsModuleAllowed(0, TModuleID::miDiagnose));
}

TEST_P(UserRightsTest, CustomerInfoValueOfTheLineStartingWithTheKey)
{
    // The text mixes CR LF with LF line ends and "=" with ":" as separators. The Contact line
    // holds the wanted key further in, and CustomerNameShort begins with it; neither may be taken
    // for CustomerName.
    const TZVUserRights rights = Rights("Region=Norrby\r\nCustomerID=4711\r\n"
                                        "Contact=CustomerName: not this\nCustomerName=Vårdcentralen Norrby\n"
                                        "CustomerNameShort=VCN\nEmpty=\nLast:end");
    const struct {
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"CustomerName", true, "Vårdcentralen Norrby"},
        {"CustomerID", true, "4711"},
        {"Region", true, "Norrby"},
        {"Last", true, "end"},
        {"Empty", true, ""},
        {"Name", false, ""},
        {"CustomerNameShor", false, ""},
        {"Missing", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // Starts with a leftover text, so the cases that are not found also prove that the value
        // is emptied.
        QString value = "stale";
        EXPECT_EQ(rights.GetCustomerInfo(c.key, value), c.found) << c.key;
        EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.key;
    }
}

TEST_P(UserRightsTest, CustomerInfoKeyOnlyInsideALineIsAbsent)
{
    // A key counts only at the very start of a line; neither text nor blanks may come before it.
    const TZVUserRights rights = Rights("Contact: CustomerName=Wrong\n  CustomerName=Indented");
    QString value;
    EXPECT_FALSE(rights.GetCustomerInfo("CustomerName", value));
    EXPECT_TRUE(value.isEmpty());
}

TEST_P(UserRightsTest, CustomerInfoKeyIsTakenLiterally)
{
    const TZVUserRights rights = Rights("A.B=dotted\nAxB=other");
    QString value;
    ASSERT_TRUE(rights.GetCustomerInfo("A.B", value));
    EXPECT_EQ(value, "dotted");
}

// Runs each test of the fixture once for every available backend.
INSTANTIATE_TEST_SUITE_P(Backends, UserRightsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
