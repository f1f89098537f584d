/*
 * Calls SendCaseBook through the embedded server on each backend and checks both the returned code
 * and the rows left behind. SetUp builds a nurse with a session at one unit and a set of
 * receivers. The tests describe a call as a Send, and ErrorOf makes the call and reduces its
 * outcome to one integer. The refusal test also compares the log and outbox counts after each
 * call, so a refusal that still wrote something would show.
 */
#include "JournalExportOperations.h"

#include "DataRowMsgOut.h"
#include "DataSetValue.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "JournalExportFacade.h"
#include "ServerAssembly.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

constexpr int kNoError = -1;
// Two numbers followed by the empty pair. The refusal cases show that the empty pair is required
// and that it is accepted on its own.
const QString kModules = QStringLiteral("<i>8</i><i>12</i><i></i>");

// A nurse of Norrby, which may read the primary care casebooks; receivers with and without the
// casebook message type.
class JournalExportFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // The fixture writes to units, users, patients, addresses and journal types, so it takes the
    // migrations of the whole server and not those of one area.
    QList<Migration> Migrations() const override { return ServerMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterJournalExportFacade(dispatcher, ServerCasebookEngines());
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends only that function, so this check is needed to keep the
        // inserts below from running in a skipped test.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unit = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        // The end of the refusal test deletes this row to get kUnitEidMissingCode.
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '7350000000008')"))
            .Bind(QStringLiteral("unit"), m_unit)
            .Exec();
        // The nurse gets no membership here, which the AnotherUnit case relies on.
        m_otherUnit = rows.AddUnit(QStringLiteral("Elsewhere"));
        m_primaryCare = rows.AddJournalType(QStringLiteral("Primary care"));
        // No SetAccess call follows for this type, so it is the one the nurse may not read.
        m_closed = rows.AddJournalType(QStringLiteral("Closed"));
        rows.SetAccess(m_unit, m_primaryCare, 1);
        m_nurse = rows.AddUser({"nurse", "pw"});
        rows.AddMembership(m_nurse, m_unit);
        m_ticket = OpenSession(m_nurse, m_unit, kNoAdminLevel, rows.AddUserData(m_nurse, QStringLiteral("Eva Nord")));
        m_patient = test::AddTestPatient(Db(),
                                         {.name = QStringLiteral("Berg, Märta"), .codeNumber = QStringLiteral("194803122383")});
        // Has both an EID and the casebook type. Of the receivers below, m_noEid lacks the first
        // and m_documentsOnly the second, so each condition is tested alone.
        m_clinic = AddAddress("Medicinkliniken", "7350000000022", {"QorDocument", "QorCasebook"});
        m_doctor = AddPerson(m_clinic, "Johan Ek");
        m_noEid = AddAddress("Apoteket", nullptr, {"QorCasebook"});
        m_documentsOnly = AddAddress("Röntgen", "7350000000039", {"QorDocument"});
        m_otherPerson = AddPerson(m_documentsOnly, "Lena Ström");
    }

    // A null eid is stored as SQL NULL. The address row goes in first because its id is needed for
    // the message type rows.
    int AddAddress(const char* name, const char* eid, const QStringList& messageTypes)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid)"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Bind(QStringLiteral("eid"), eid ? QVariant(QString::fromLatin1(eid)) : QVariant())
            .Exec();
        const int id = MaxId("addresses", "address_id");
        for (const QString& type : messageTypes)
            SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"))
                .Bind(QStringLiteral("address"), id)
                .Bind(QStringLiteral("type"), type)
                .Exec();
        return id;
    }

    int AddPerson(int addressId, const char* name)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_persons (address_id, name) VALUES (:address, :name)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Exec();
        return MaxId("address_persons", "person_id");
    }

    // Gives the id of the row just inserted, provided that ids grow and nothing else is inserted
    // into the table in between. Names of tables and columns cannot be bound as parameters, so
    // they are put into the SQL text; pass literals only.
    int MaxId(const char* table, const char* column)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(column), QLatin1String(table)))
            .ExecScalar()
            .toInt();
    }

    // The defaults make up an accepted call, so a case gives the receiver and what it wants to
    // change. Fields are filled by position: to set unitId, a case must also give modules and
    // comment, as AnotherUnit does.
    struct Send {
        int journalTypeId;
        int addressId;
        int personId;
        QString modules = kModules;
        QString comment = QStringLiteral("Moving to Lund");
        // 0 stands for m_unit, which a default here cannot name because it belongs to the fixture
        // object.
        int unitId = 0;
    };

    // The server code of the call, kNoError when it succeeded (with result 1).
    int ErrorOf(const Send& send)
    {
        // A refusal arrives as an exception, which leaves the try block before the result is
        // compared. A call that returns something other than 1 fails the expectation but still
        // gives kNoError.
        try {
            EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, JournalExportFacade::SendCaseBook, send.journalTypeId,
                                        m_patientOverride.value_or(m_patient), send.modules, send.addressId, send.personId,
                                        send.unitId ? send.unitId : m_unit, send.comment),
                      1);
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return kNoError;
    }

    int LogRows() { return CoreRows(Db()).Count(QStringLiteral("journal_export_log")); }
    int OutboxRows() { return CoreRows(Db()).Count(QStringLiteral("out_messages")); }

    QString m_ticket;
    int m_unit = 0;
    int m_otherUnit = 0;
    int m_primaryCare = 0;
    int m_closed = 0;
    int m_nurse = 0;
    int m_patient = 0;
    // Replaces m_patient in each call from ErrorOf until it is reset.
    std::optional<int> m_patientOverride;
    int m_clinic = 0;
    int m_doctor = 0;
    int m_noEid = 0;
    int m_documentsOnly = 0;
    int m_otherPerson = 0;
};

TEST_P(JournalExportFacadeTest, ASendingIsLoggedWithTheReceiverAndTheComment)
{
    ASSERT_EQ(ErrorOf({m_primaryCare, m_clinic, m_doctor}), kNoError);

    SqlQuery log(Db(), QStringLiteral("SELECT patient_id, journal_type_id, user_id, unit_id, exported_to, comment "
                                      "FROM journal_export_log"));
    log.Exec();
    // Stops the test when there is no row, as the reads below need a current one. The values are
    // read by their position in the SELECT, and exported_to holds the address and person names
    // joined by a comma.
    ASSERT_TRUE(log.Next());
    EXPECT_EQ(log.Value(0).toInt(), m_patient);
    EXPECT_EQ(log.Value(1).toInt(), m_primaryCare);
    EXPECT_EQ(log.Value(2).toInt(), m_nurse);
    EXPECT_EQ(log.Value(3).toInt(), m_unit);
    EXPECT_EQ(log.Value(4).toString(), QStringLiteral("Medicinkliniken, Johan Ek"));
    EXPECT_EQ(log.Value(5).toString(), QStringLiteral("Moving to Lund"));
    EXPECT_FALSE(log.Next());
}

TEST_P(JournalExportFacadeTest, WhatMayNotBeSentIsRefusedAndNotLogged)
{
    struct Case {
        const char* name;
        Send send;
        int errorCode;
    };
    // The first two cases succeed, with -1 meaning no person. AddressWithoutCasebooks names a
    // person who does belong to that address, so only the address can be the reason;
    // PersonOfAnotherAddress then uses the same person at the clinic.
    const Case cases[] = {
        {"NoPerson", {m_primaryCare, m_clinic, -1}, kNoError},
        {"EveryModule", {m_primaryCare, m_clinic, -1, QStringLiteral("<i></i>")}, kNoError},
        {"NoReadAccess", {m_closed, m_clinic, -1}, kNoReadAccessCode},
        {"AnotherUnit", {m_primaryCare, m_clinic, -1, kModules, QString(), m_otherUnit}, kNotUnitMemberCode},
        {"UnknownAddress", {m_primaryCare, 99999, -1}, kExportAddressUnknownCode},
        {"AddressWithoutEid", {m_primaryCare, m_noEid, -1}, kExportAddressRefusesCode},
        {"AddressWithoutCasebooks", {m_primaryCare, m_documentsOnly, m_otherPerson}, kExportAddressRefusesCode},
        {"PersonOfAnotherAddress", {m_primaryCare, m_clinic, m_otherPerson}, kExportPersonNotAtAddressCode},
        {"ListWithoutTheEmptyPair", {m_primaryCare, m_clinic, -1, QStringLiteral("<i>8</i>")}, kExportModuleListInvalidCode},
        {"ListWithText", {m_primaryCare, m_clinic, -1, QStringLiteral("<i>8;x</i><i></i>")}, kExportModuleListInvalidCode},
        {"CommentTooLong", {m_primaryCare, m_clinic, -1, kModules, QString(2001, u'x')}, kExportCommentTooLongCode},
    };
    // The cases share one database, so the expected count runs on: 1 after NoPerson, 2 after
    // EveryModule, and 2 from there to the end of the test.
    int logged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.send), c.errorCode);
        if (c.errorCode == kNoError)
            ++logged;
        EXPECT_EQ(LogRows(), logged);
        EXPECT_EQ(OutboxRows(), logged);
    }
    m_patientOverride = 99999;
    EXPECT_EQ(ErrorOf({m_primaryCare, m_clinic, -1}), kExportPatientUnknownCode);
    EXPECT_EQ(LogRows(), logged);
    EXPECT_EQ(OutboxRows(), logged);

    // A unit without an EID sends nothing, so nothing is logged either.
    m_patientOverride.reset();
    SqlQuery(Db(), QStringLiteral("DELETE FROM unit_addresses")).Exec();
    EXPECT_EQ(ErrorOf({m_primaryCare, m_clinic, -1}), kUnitEidMissingCode);
    EXPECT_EQ(LogRows(), logged);
    EXPECT_EQ(OutboxRows(), logged);
}

// The TEST_P bodies above run only through this line, once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, JournalExportFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
