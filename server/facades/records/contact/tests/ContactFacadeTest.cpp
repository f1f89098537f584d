/*
 * Runs the contact operations through the client proxy against an embedded server, once per
 * database backend. Each test adds the types and contacts it needs with the helpers of
 * ContactWorld and then asks as Anna or Bo, whose different rights decide what is answered or
 * refused. The forced reminder is set up by direct SQL instead.
 */
#include "ContactFacade.h"
#include "ContactServer.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ContactFacade;
using test::FacadeErrorCodeOf;

class ContactFacadeTest : public test::ContactWorld {
protected:
    // Patient and casebook type are fixed, so the cases differ only in session, date and user. The
    // closing false fills the argument that the server ignores.
    int Count(const FacadeSession& session, const QDateTime& date, int userId)
    {
        const FacadeDataSet answer = FacadeProxy::Call(session, GetContactCount, date, userId, kPatient, m_primary, false);
        EXPECT_EQ(answer->RecordCount(), 1);
        return answer->FieldByName(QStringLiteral("ContactCount")).AsInteger();
    }

    // A fixed morning hour lets the tests add an hour or two without crossing midnight.
    const QDateTime m_day{QDate(2024, 5, 6), QTime(9, 0)};
};

TEST_P(ContactFacadeTest, TheTypesOfTheCasebookTypeComeInTheirOrderWithTheirFavourites)
{
    AddContactType(m_primary, QStringLiteral("Visit"), true, QStringLiteral("At the unit"));
    AddContactType(m_primary, QStringLiteral("Letter"));
    AddContactType(m_school, QStringLiteral("School visit"));
    const FacadeDataSet types = FacadeProxy::Call(Anna(), GetContactTypes, m_primary);
    // The helper uses the term id as sort order, so the types are expected in the order they were
    // added. "School visit" belongs to another casebook type and must not show up.
    EXPECT_EQ(test::ColumnTexts(*types, TypeFields::kTermName), QStringList({"Visit", "Letter"}));
    EXPECT_EQ(test::ColumnTexts(*types, TypeFields::kDescription), QStringList({"At the unit", ""}));
    EXPECT_EQ(test::ColumnTexts(*types, TypeFields::kFavorite), QStringList({"True", "False"}));
    // A casebook type that offers nothing gets an empty set, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetContactTypes, m_child)->RecordCount(), 0);
}

TEST_P(ContactFacadeTest, ACareProvidersContactsOfTheDayAreCounted)
{
    const int visit = AddContactType(m_primary, QStringLiteral("Visit"));
    EXPECT_EQ(Count(Anna(), m_day, m_annaUserId), 0);
    AddContact(Anna(), {visit, QStringLiteral("Visit"), m_day.addSecs(3600)});
    AddContact(Anna(), {visit, QStringLiteral("Visit"), m_day.addDays(-1)});
    const std::unique_ptr<DataSet> deleted = AddContact(Anna(), {visit, QStringLiteral("Visit"), m_day});
    // The row is deleted in the client's set first, and the save then carries the deletion to the
    // server. It lies on the counted day, so a count that included deleted rows would give 2.
    deleted->Delete();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *deleted);
    // Left to count are 6 May at 10:00 and 5 May at 09:00. The first case asks for 6 May at 11:00
    // and still expects 1, because only the dates are compared.
    const struct {
        const char* name;
        QDateTime date;
        int user;
        int count;
    } cases[] = {
        {"the day, another hour", m_day.addSecs(7200), m_annaUserId, 1},
        {"the day before", m_day.addDays(-1), m_annaUserId, 1},
        {"another day", m_day.addDays(1), m_annaUserId, 0},
        {"another care provider", m_day, m_boUserId, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Count(Anna(), c.date, c.user), c.count);
    }
}

TEST_P(ContactFacadeTest, TheLatestContactsAreTheNewestTheCallerMayRead)
{
    const int visit = AddContactType(m_primary, QStringLiteral("Visit"));
    for (int day = 1; day <= 4; ++day)
        AddContact(Anna(), {visit, QStringLiteral("Visit %1").arg(day), QDateTime(QDate(2024, 4, day), QTime(8, 0))});
    // Four contacts from 1 to 4 April with a limit of three: the newest come first and "Visit 1"
    // drops out.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetLatestContacts, kPatient, m_primary, 3), Fields::kName),
              QStringList({"Visit 4", "Visit 3", "Visit 2"}));
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetLatestContacts, kPatient, m_primary, 10)->RecordCount(), 4) << "Söderby reads";
    // Söderby has no right to "School health" in this world, so reading fails with 15. The write
    // below fails with 242 although the same session may read "Primary care".
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetLatestContacts, kPatient, m_school, 10); }), 15);
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  AddContact(Bo(), {visit, QStringLiteral("Visit"), m_day});
              }),
              242)
        << "Söderby may not write";
}

TEST_P(ContactFacadeTest, OnlyTheListedCasebookTypesForceTheReminder)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO contact_reminder_forced (journal_type_id) VALUES (:type)"))
        .Bind(QStringLiteral("type"), m_school)
        .Exec();
    // Only m_school has a row in the table; a casebook type without one answers false.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetContactReminderForced, m_school));
    EXPECT_FALSE(FacadeProxy::Call(Anna(), GetContactReminderForced, m_primary));
}

INSTANTIATE_TEST_SUITE_P(Backends, ContactFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
