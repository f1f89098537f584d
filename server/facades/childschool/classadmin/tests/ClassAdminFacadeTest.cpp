/*
 * Checks how the class contact operations answer when contacts are stored as users. Setup writes
 * units, users, classes and contacts straight into the tables and opens a session for a nurse who
 * belongs to one of the two units. The tests then read through the proxy and compare field names,
 * row contents and error codes. Class names in the test tables are turned into ids through a map
 * that setup fills.
 */
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminFacade.h"
#include "FacadeProxy.h"
#include "AddressSchema.h"
#include "ClassAdminSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "TermSchema.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <QHash>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// Has to stay above any id that the few classes added in SetUp can get.
constexpr int kUnknownClassId = 99999;
// Means that the call raised nothing, and so doubles as the expected code of the cases that
// succeed.
constexpr int kNoError = -1;

// A nurse of Norrby; classes of Norrby and of a unit she does not belong to, with contacts as the
// first release kept them: users.
class ClassAdminFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + ClassAdminMigrations() +
               DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() + SchoolMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterClassAdminFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // Returns when the base class skipped the test, since its skip ends only its own SetUp.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        const int elsewhere = rows.AddUnit(QStringLiteral("Elsewhere"));
        const int nurse = rows.AddUser({"nurse", "pw"});
        rows.AddMembership(nurse, norrby);
        m_ticket = OpenSession(nurse, norrby);

        // Eva gets two user_data rows, and the later one carries the name and title that the
        // contact list must show. Swapping these two inserts would change the expected result.
        const int eva = rows.AddUser({"eva", "pw"});
        AddUserData(eva, "Eva Andersson", "");
        AddUserData(eva, "Eva Åström", "Lärare");
        const int olof = rows.AddUser({"olof", "pw"});
        AddUserData(olof, "Olof Berg", "");

        // The map must be filled before the contacts are added, because AddContact looks up its
        // class id there; a name not yet in the map would give kUnknownClassId.
        m_classIds = {{"3B", AddClass(norrby, "3B")}, {"4C", AddClass(norrby, "4C")}, {"1A", AddClass(elsewhere, "1A")}};
        // Olof is added before Eva, so the expected order, Eva first, can only come from sorting
        // by name.
        AddContact("3B", olof, "Form teacher", "Mondays only");
        AddContact("3B", eva, "Mentor", "");
        AddContact("1A", eva, "Form teacher", "");
    }

    void AddUserData(int userId, const char* name, const char* title)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO user_data (user_id, name, title) VALUES (:user, :name, :title)"))
            .Bind(QStringLiteral("user"), userId)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Bind(QStringLiteral("title"), QString::fromUtf8(title))
            .Exec();
    }

    int AddClass(int unitId, const char* name)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO school_classes (unit_id, name) VALUES (:unit, :name)"))
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Exec();
        // Takes the highest id as that of the row just inserted, which holds as long as ids grow
        // and nothing else inserts classes meanwhile.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(class_id) FROM school_classes")).ExecScalar().toInt();
    }

    // Fills user_id and no person id, yet the answers are expected to carry a PersonId above 0 for
    // these rows.
    void AddContact(const char* className, int userId, const char* description, const char* comment)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO class_contacts (class_id, user_id, description, comment) "
                                      "VALUES (:class, :user, :description, :comment)"))
            .Bind(QStringLiteral("class"), ClassId(className))
            .Bind(QStringLiteral("user"), userId)
            .Bind(QStringLiteral("description"), QString::fromLatin1(description))
            .Bind(QStringLiteral("comment"), QString::fromLatin1(comment))
            .Exec();
    }

    // A name outside the map gives kUnknownClassId, which is how the test table asks for a class
    // that does not exist, as with "9Z".
    int ClassId(const QString& name) const { return m_classIds.value(name, kUnknownClassId); }

    // Runs the call and reduces the outcome to one number: the facade code taken from the error,
    // or kNoError. Another kind of exception is not caught and fails the test.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return kNoError;
    }

    QString m_ticket;
    QHash<QString, int> m_classIds;
};

// Keeps the order of the field definitions, so comparing with kContactFields checks the order of
// the columns as well as their names.
QStringList FieldNames(const DataSet& rows)
{
    QStringList names;
    for (const FieldDef& def : rows.FieldDefs())
        names << def.name;
    return names;
}

// "Name|Title|Description|Comment" of each row, and whether each row is of the class.
QStringList ContactsOf(DataSet& rows, int classId)
{
    // The ids are checked here rather than put in the text, because their values depend on the
    // database. An expectation that fails here still shows the caller's SCOPED_TRACE.
    QStringList contacts;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        EXPECT_EQ(rows.FieldByName(QStringLiteral("ClassId")).AsInteger(), classId);
        EXPECT_GT(rows.FieldByName(QStringLiteral("PersonId")).AsInteger(), 0);
        QStringList cells;
        for (const char* field : {"Name", "Title", "Description", "Comment"})
            cells << rows.FieldByName(QString::fromLatin1(field)).AsString();
        contacts << cells.join(QLatin1Char('|'));
    }
    return contacts;
}

// Shared by the filled and the new, empty data set: both must have the same fields, so a client
// can append to one what it reads from the other.
const QStringList kContactFields = {"ClassId", "PersonId", "Name", "Title", "Description", "Comment"};

TEST_P(ClassAdminFacadeTest, GetClassContactsAnswersTheClassesContactPersonsByName)
{
    struct Case {
        const char* name;
        const char* className;
        QStringList contacts;
        int errorCode;
    };
    // Empty parts stay visible between the bars: Eva has no comment, so her text ends with one,
    // and Olof has no title, so his has two in a row. An unknown class gives an empty list, while
    // an existing class of another unit is refused.
    const Case cases[] = {
        {"TwoContactsWithTheNewestNames",
         "3B",
         {QString::fromUtf8("Eva Åström|Lärare|Mentor|"), "Olof Berg||Form teacher|Mondays only"},
         kNoError},
        {"NoContacts", "4C", {}, kNoError},
        {"UnknownClass", "9Z", {}, kNoError},
        {"ClassOfAnotherUnit", "1A", {}, kNotUnitMemberCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the lambda so that the answer outlives the call. It stays null when the
        // call is refused, hence the jump to the next case before it is read.
        std::unique_ptr<DataSet> rows;
        EXPECT_EQ(ErrorCodeOf([&] {
                      rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ClassAdminFacade::GetClassContacts,
                                               ClassId(c.className));
                  }),
                  c.errorCode);
        if (c.errorCode != kNoError)
            continue;
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(FieldNames(*rows), kContactFields);
        EXPECT_EQ(ContactsOf(*rows, ClassId(c.className)), c.contacts);
    }
}

TEST_P(ClassAdminFacadeTest, NewClassContactIsEmptyWithTheContactFields)
{
    const auto rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ClassAdminFacade::NewClassContact);
    EXPECT_TRUE(rows->IsEmpty());
    EXPECT_EQ(FieldNames(*rows), kContactFields);
}

TEST_P(ClassAdminFacadeTest, EveryOperationRefusesATicketWithoutSession)
{
    const QString ticket = QStringLiteral("00000000000000000000000000000000");
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"NewClassContact",
         [&] {
             FacadeProxy::Call({kEmbeddedServerName, ticket}, ClassAdminFacade::NewClassContact);
         }},
        {"GetClassContacts",
         [&] {
             FacadeProxy::Call({kEmbeddedServerName, ticket}, ClassAdminFacade::GetClassContacts, ClassId("3B"));
         }},
    };
    // GetClassContacts is given a class that the nurse's own session may read, so the ticket is
    // the only reason left for a refusal.
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorCodeOf(call), kSessionNotFoundCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
