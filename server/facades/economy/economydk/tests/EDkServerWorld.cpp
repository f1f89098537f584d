/*
 * Builds the database rows that tests of the Danish economy facade start from and gives them
 * helpers for adding more. SetUp lays down a fixed base and keeps the generated ids in members,
 * which later calls pass back as foreign keys. The helpers write straight to the tables with SQL
 * and do not go through the facade, so a test can compare what the facade returns with rows it did
 * not create itself. Helpers that return an int give the new row's generated key. They all work on
 * the connection from Db(), so they belong after SetUp.
 */
#include "EDkServerWorld.h"

#include "AddressSchema.h"
#include "CardReadSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "EDkStore.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

// The + of QList keeps the order of its operands, so the core migrations stand first and the EDk
// ones follow those for terms, patients and card reads.
QList<Migration> EDkServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + CardReadMigrations() + EDkMigrations() +
           DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
}

void EDkServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterEDkClientFacade(dispatcher);
}

void EDkServerWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here.
    // Without this check the inserts below would run in a test that has already been skipped.
    if (IsSkipped())
        return;
    m_region = AddAgreement(m_norrby, QStringLiteral("Region"));
    m_insurer = AddAgreement(m_norrby, QStringLiteral("Insurer"));
    m_south = AddAgreement(m_soderby, QStringLiteral("South"));
    // The agreement ids must exist by now. The default code "B" matches no article of this base,
    // since AddArticle stores its rows under inconvenience code "A".
    AddAgreementUser(m_region, m_annaUserId, true, QStringLiteral("B"));
    AddAgreementUser(m_south, m_annaUserId, false, QString());
    AddAgreementUser(m_south, m_boUserId, false, QString());
    // Article 101 exists under two specialities with different fees, so a lookup by number alone
    // is ambiguous: 125'5000 is the integer 1255000 and 80'0000 is 800000. Article 102 covers the
    // case of a zero fee.
    AddArticle(101, QStringLiteral("SPC"), QStringLiteral("80"), 125'5000);
    AddArticle(102, QStringLiteral("SPC"), QStringLiteral("80"), 0);
    AddArticle(101, QStringLiteral("ABC"), QStringLiteral("12"), 80'0000);
    // The code number begins with 120348, matching the birth date 12 March 1948. Change the two
    // together.
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Jensen, Marta"),
                                    .codeNumber = QStringLiteral("1203481234"),
                                    .codeNumberType = QStringLiteral("C"),
                                    .birthDate = QDate(1948, 3, 12)});
}

// The other texts are derived from the short name: "Region" gives the name "Region agreement" and
// the number "REG". Short names that share their first three letters get the same number.
int EDkServerWorld::AddAgreement(int unitId, const QString& shortName)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreements (unitid, shortname, name, agreementnr) VALUES "
                                         "(:unit, :short, :name, :nr) RETURNING agreementid"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("short"), shortName)
        .Bind(QStringLiteral("name"), shortName + QStringLiteral(" agreement"))
        .Bind(QStringLiteral("nr"), shortName.left(3).toUpper())
        .ExecScalar()
        .toInt();
}

void EDkServerWorld::AddGroups()
{
    // The sort order runs against the codes: "A" has 2 and "C" has 1. A list sorted by code
    // therefore differs from one sorted by sortorder, and a test can tell them apart.
    const struct {
        const char* code;
        const char* description;
        int sortOrder;
    } patientGroups[] = {{"A", "Adult", 2}, {"C", "Child", 1}};
    for (const auto& group : patientGroups)
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_groups (patientgroup, description, sortorder) "
                                      "VALUES (:code, :description, :sort)"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(group.code))
            .Bind(QStringLiteral("description"), QString::fromLatin1(group.description))
            .Bind(QStringLiteral("sort"), group.sortOrder)
            .Exec();
    for (const char* code : {"1", "2"})
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_health_insurance_groups (healthinsurancegroup, description) "
                                      "VALUES (:code, :description)"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Bind(QStringLiteral("description"), QStringLiteral("Group ") + QString::fromLatin1(code))
            .Exec();
}

// The result is the generated referraltypeid, not the referralType number passed in.
// Referral::referralTypeId takes this id.
int EDkServerWorld::AddReferralType(int referralType, const QString& description)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO edk_referral_types (referraltype, description, specialitytype, "
                                         "specialitynr) VALUES (:type, :description, 'SPC', '80') "
                                         "RETURNING referraltypeid"))
        .Bind(QStringLiteral("type"), referralType)
        .Bind(QStringLiteral("description"), description)
        .ExecScalar()
        .toInt();
}

// The stored agreement number is always '4711', whatever number the agreement itself has. Both
// times are the start of a day: a referral dated 1 March is received on 2 March at the start of
// the day.
int EDkServerWorld::AddReferral(const Referral& referral)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO edk_referrals (agreementid, patientid, agreementnr, careliable, "
                                         "received, referraldate, referraltypeid, referraltypetext, summary, "
                                         "specialitytype, specialitynr) VALUES (:agreement, :patient, '4711', "
                                         ":careliable, :received, :date, :type, :text, :summary, 'SPC', '80') "
                                         "RETURNING referralid"))
        .Bind(QStringLiteral("agreement"), referral.agreementId)
        .Bind(QStringLiteral("patient"), referral.patientId)
        .Bind(QStringLiteral("careliable"), referral.careliable)
        .Bind(QStringLiteral("received"), referral.referralDate.addDays(1).startOfDay())
        .Bind(QStringLiteral("date"), referral.referralDate.startOfDay())
        .Bind(QStringLiteral("type"), referral.referralTypeId)
        .Bind(QStringLiteral("text"), referral.typeText)
        .Bind(QStringLiteral("summary"), QStringLiteral("Referred by ") + referral.careliable)
        .ExecScalar()
        .toInt();
}

// The patient is always m_marta, so SetUp must have stored her first. The type is looked up by its
// description, and a text that matches no payment type makes the subselect NULL. The single :date
// value fills both paymentdate and created, so the two are always equal.
int EDkServerWorld::AddPayment(const Payment& payment)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO edk_payments (agreementid, patientid, edkbillid, edkinvoiceid, "
                                         "paymentdate, paymenttypeid, amount, created, createdby) VALUES (:agreement, "
                                         ":patient, :bill, :invoice, :date, (SELECT paymenttypeid FROM "
                                         "edk_payment_types WHERE description = :type), :amount, :date, :user) "
                                         "RETURNING paymentid"))
        .Bind(QStringLiteral("agreement"), payment.agreementId)
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("bill"), payment.billId)
        .Bind(QStringLiteral("invoice"), payment.invoiceId)
        .Bind(QStringLiteral("date"), QDateTime(payment.date, QTime(11, 30)))
        .Bind(QStringLiteral("type"), payment.type)
        .Bind(QStringLiteral("amount"), payment.amount)
        .Bind(QStringLiteral("user"), payment.createdBy)
        .ExecScalar()
        .toInt();
}

void EDkServerWorld::AddAgreementUser(int agreementId, int userId, bool autoComplete, const QString& inconvenienceCode)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_users (agreementid, userid, autocomplete, "
                                  "defaultinconvieniencecode) VALUES (:agreement, :user, :auto, :code)"))
        .Bind(QStringLiteral("agreement"), agreementId)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("auto"), autoComplete)
        .Bind(QStringLiteral("code"), inconvenienceCode)
        .Exec();
}

// Inconvenience code 'A', 25 percent tax and main article 'J' are the same for each article added
// here. AddArticleCode writes the same 'A', so its rows match an article only when number and
// speciality agree as well.
void EDkServerWorld::AddArticle(int articleNr, const QString& specialityType, const QString& specialityNr, qint64 patientFee)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, "
                                  "specialitynr, patientfee, taxpercentage, mainarticle) VALUES (:nr, 'A', :type, "
                                  ":snr, :fee, 25, 'J')"))
        .Bind(QStringLiteral("nr"), articleNr)
        .Bind(QStringLiteral("type"), specialityType)
        .Bind(QStringLiteral("snr"), specialityNr)
        .Bind(QStringLiteral("fee"), patientFee)
        .Exec();
}

void EDkServerWorld::AddArticleCode(int articleNr, const QString& specialityType, const QString& specialityNr,
                                    const QString& code, const QString& text)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_article_codes (articlenr, inconveniencecode, specialitytype, "
                                  "specialitynr, articlecode, articletext) VALUES (:nr, 'A', :type, :snr, :code, :text)"))
        .Bind(QStringLiteral("nr"), articleNr)
        .Bind(QStringLiteral("type"), specialityType)
        .Bind(QStringLiteral("snr"), specialityNr)
        .Bind(QStringLiteral("code"), code)
        .Bind(QStringLiteral("text"), text)
        .Exec();
}

// The caller gives the creation time, so a test can place reads before or after one another
// without waiting.
void EDkServerWorld::AddCardRead(int unitId, int patientId, const QDateTime& created)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO card_reads (created, unit_id, patient_id) VALUES (:created, :unit, "
                                  ":patient)"))
        .Bind(QStringLiteral("created"), created)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

int EDkServerWorld::RowCount(const QString& table)
{
    // A table name cannot be a bound value in SQL, so it is joined to the text. The argument may
    // therefore also carry a condition, as in "edk_payments WHERE amount = 0".
    return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ") + table).ExecScalar().toInt();
}

} // namespace qor::test
