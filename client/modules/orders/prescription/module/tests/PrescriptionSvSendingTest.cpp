#include "AddressFacadeOperations.h"
#include "AidProvFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescriptionServerFixture.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvSending.h"
#include "RegItem.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
namespace presc = PrescSVFacade;

// Anna at Norrby prescribes with her codes and Bankgiro; Norrby has its address and EID unless
// a test takes them away.
class PrescriptionSvSendingTest : public PrescriptionServerCasebookTest {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionServerCasebookTest::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionServerCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_pharmacy = AddPharmacy(QStringLiteral("Apoteket Norrby"), QStringLiteral("7350000000001"));
        m_delegate = AddPharmacy(QStringLiteral("Apoteket Hemma"), QStringLiteral("7350000000002"));
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_prescriber_settings (user_id, unit_id, prescriber_code, "
                                      "workplace_code, bankgiro_code, delegate_pharmacy_list) "
                                      "VALUES (:user, :unit, '1234567', '4000001', '5050-1055', :delegate)"))
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("delegate"), QStringLiteral("%1\r\n").arg(m_delegate))
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
                                      "VALUES (:unit, 'Vårdvägen 2', '12345', 'Norrby', '08-123456', '7350000000100')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        RestartSession(1);
    }

    // The session reads the unit when it starts; Anna's account setting is set anew.
    void RestartSession(int accountType)
    {
        RestartCasebook();
        TZVPrescriptionSettings settings(PrescriptionSettingsRoot(*m_session.Settings()));
        settings.SetAccountType(accountType);
        settings.SetPrescriberType(QStringLiteral("LK"));
    }

    // A prescription of two drugs to the pharmacy: the first with two packages, the second none.
    int StoredPrescription(int pharmacy, int fee, const QString& comment)
    {
        const int id = SavePrescription(
            {.lines = {{QStringLiteral("Alvedon"), 1, 0, {QStringLiteral("0x20 st")}}, {QStringLiteral("Ipren"), 2, 0, {}}},
             .pharmacy = pharmacy});
        auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, id);
        prescription->First();
        prescription->Edit();
        prescription->FieldByName(kFee).SetAsInteger(fee);
        prescription->FieldByName(kPrescribersComment).SetAsString(comment);
        prescription->Post();
        drugs->First();
        drugs->Edit();
        drugs->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet\r\nat night"));
        drugs->FieldByName(kSubstitute).SetAsBoolean(true);
        drugs->FieldByName(kIterationInterval).SetAsInteger(2);
        drugs->FieldByName(kIterationIntervalPeriod).SetAsString(QStringLiteral("W"));
        drugs->Post();
        articles->First();
        articles->Edit();
        articles->FieldByName(kArticleNo).SetAsString(QStringLiteral("012345"));
        articles->Post();
        FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
        return id;
    }

    QStringList SentVersions(int dataRowId)
    {
        FacadeDataSet versions = FacadeProxy::Call(Anna(), presc::GetSentVersions, dataRowId);
        return Column(*versions, kVersion);
    }

    QString StagedMessage()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT message_xml FROM out_messages ORDER BY message_id DESC"))
            .ExecScalar()
            .toString();
    }

    TPrescriptionSendFacts FactsOf(int dataRowId)
    {
        TPrescriptionSendFacts facts;
        facts.dataRowId = dataRowId;
        facts.patientId = m_marta;
        facts.unitId = m_norrby;
        facts.ownedBy = m_annaDataId;
        facts.fee = 100;
        facts.addressId = m_pharmacy;
        return facts;
    }

    TPrescriptionSvSending m_sending{m_session};
    int m_pharmacy = 0;
    int m_delegate = 0;
};

TEST_P(PrescriptionSvSendingTest, AStoredPrescriptionIsSentAsItsMessage)
{
    const int id = StoredPrescription(m_delegate, 120, QString(35, u'c'));
    EXPECT_TRUE(m_sending.SendPrescriptionSv(id));

    EXPECT_EQ(SentVersions(id), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(m_dialogs.Calls().empty());
    const QString xml = StagedMessage();
    for (const QString& part :
         {QStringLiteral("<OurRef>%1</OurRef>").arg(id), QStringLiteral("<OurRefVer>2</OurRefVer>"),
          QStringLiteral("<PrescribersComment>%1</PrescribersComment>").arg(QString(35, u'c')),
          QStringLiteral("<DeliveryLocationType>MAI</DeliveryLocationType>"), QStringLiteral("<Type>BGI</Type>"),
          QStringLiteral("<Value>5050-1055</Value>"), QStringLiteral("<Amount>120</Amount>"),
          QStringLiteral("<WorkPlaceCode>4000001</WorkPlaceCode>"), QStringLiteral("<Code>1234567</Code>"),
          QStringLiteral("<Type>LK</Type>"), QStringLiteral("<InstructionForUse>1 tablet at night</InstructionForUse>"),
          QStringLiteral("<ProductID>012345</ProductID>"), QStringLiteral("<Quantity>1</Quantity>"),
          QStringLiteral("<TimeInterval>2</TimeInterval>"), QStringLiteral("<TimeUnit>V</TimeUnit>"),
          QStringLiteral("<SubstitutionType>EBY</SubstitutionType>")})
        EXPECT_TRUE(xml.contains(part)) << part.toStdString() << " in " << xml.toStdString();
    EXPECT_EQ(xml.count(QStringLiteral("<Item>")), 2) << "the drug without articles is an item without a package";
    EXPECT_EQ(xml.count(QStringLiteral("<Package>")), 1);
}

TEST_P(PrescriptionSvSendingTest, WhatCannotBeSentIsShownAndNotSent)
{
    const int noArticles = SavePrescription({.lines = {{QStringLiteral("Ipren"), 1, 0, {}}}, .pharmacy = m_pharmacy});
    const int longComment = StoredPrescription(m_pharmacy, 0, QString(50, u'c'));
    for (const int id : {noArticles, longComment}) {
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(m_sending.SendPrescriptionSv(id)) << "the caller learns it was not sent";
        EXPECT_TRUE(SentVersions(id).isEmpty());
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 2U);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No article found"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(m_dialogs.Calls()[1].text.contains(QStringLiteral("at most 35"))) << m_dialogs.Calls()[1].text.toStdString();
    EXPECT_TRUE(StagedMessage().isEmpty());
}

TEST_P(PrescriptionSvSendingTest, AFailedSendIsNotTakenAsSent)
{
    SqlQuery(Db(), QStringLiteral("UPDATE unit_addresses SET eid = '' WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    const int id = StoredPrescription(m_pharmacy, 0, QString());
    EXPECT_THROW(m_sending.SendPrescriptionSv(id), Exception);
    EXPECT_TRUE(SentVersions(id).isEmpty());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PrescriptionSvSendingTest, ChecksReadTheSessionAndJoinInOrder)
{
    const int id = StoredPrescription(m_pharmacy, 100, QString());
    EXPECT_EQ(m_sending.Check(FactsOf(id)), QString());

    TPrescriptionSendFacts central = FactsOf(id);
    central.centralPharmacy = true;
    SqlQuery(Db(), QStringLiteral("UPDATE unit_addresses SET city = '' WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    SqlQuery(Db(), QStringLiteral("UPDATE addresses SET eid = :eid WHERE address_id = :id"))
        .Bind(QStringLiteral("eid"), QString(14, u'7'))
        .Bind(QStringLiteral("id"), m_pharmacy)
        .Exec();
    RestartSession(0);
    EXPECT_EQ(m_sending.Check(central).toStdString(),
              std::string("Patient: Codenumber is missing.\r\n"
                          "Unit address: Field City missing or exceeds maximum length(28).\r\n"
                          "Setting for PlusGiro or Bankgiro missing.\r\n"
                          "Field EID missing or exceeds maximum length(13).\r\n"));
}

TEST_P(PrescriptionSvSendingTest, APrescriptionFailingItsChecksIsNotSentByTheModule)
{
    const int id = StoredPrescription(m_pharmacy, 100, QString());
    SetPrescriptionSending(&m_sending);
    TZVPrescriptionSettings(PrescriptionSettingsRoot(*m_session.Settings())).SetPrescriberType(QString());
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module->SendDataRow(id));
    ASSERT_EQ(m_dialogs.Calls().size(), 1U);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Setting for prescriber type missing.\r\n"));
    EXPECT_TRUE(SentVersions(id).isEmpty());

    TZVPrescriptionSettings(PrescriptionSettingsRoot(*m_session.Settings())).SetPrescriberType(QStringLiteral("LK"));
    EXPECT_TRUE(m_module->SendDataRow(id));
    EXPECT_EQ(SentVersions(id), QStringList{QStringLiteral("2")});
    SetPrescriptionSending(nullptr);
}

TEST_P(PrescriptionSvSendingTest, TheSendDialogCheckFollowsTheChosenReceiver)
{
    const int id = StoredPrescription(m_pharmacy, 100, QString());
    SqlQuery(Db(), QStringLiteral("UPDATE presc_prescriber_settings SET central_pharmacy_list = :central"))
        .Bind(QStringLiteral("central"), QString::number(m_delegate))
        .Exec();
    const auto errors = m_sending.SendDialogErrors(FactsOf(id));
    EXPECT_EQ(errors(m_pharmacy), QString());
    EXPECT_EQ(errors(m_delegate), QStringLiteral("Patient: Codenumber is missing.\r\n"));
}

TEST_P(PrescriptionSvSendingTest, AnAidFormIsSentWithOneItemPerArticle)
{
    struct Case {
        const char* what;
        bool sil;
        QSet<QString> classified26;
        QString instruction;
        QDate dispenseBefore;
        QDate validPeriod;
    };
    const Case cases[] = {
        {"articles of our own", false, {}, QStringLiteral("."), QDate(2026, 4, 1), QDate(2027, 3, 1)},
        {"a drug-database article of assortment 26",
         true,
         {QStringLiteral("771234")},
         QStringLiteral("Two a day"),
         {},
         QDate(2026, 12, 31)},
        {"another drug-database article", true, {QStringLiteral("999999")}, QStringLiteral("."), {}, {}},
    };
    for (const Case& c : cases) {
        const int id = AddAidForm({.pharmacy = m_pharmacy,
                                   .sil = c.sil,
                                   .instruction = QStringLiteral("Two a day"),
                                   .dispenseBefore = c.dispenseBefore,
                                   .validPeriod = c.validPeriod});
        QStringList asked;
        TPrescriptionSvSending sending(m_session, [&](const QStringList& numbers) {
            asked = numbers;
            return c.classified26;
        });
        EXPECT_TRUE(sending.SendAidProvisionSv(id)) << c.what;
        FacadeDataSet sent = FacadeProxy::Call(Anna(), AidProvFacade::GetSentVersions, id);
        EXPECT_EQ(Column(*sent, kVersion), QStringList{QStringLiteral("1")}) << c.what;
        EXPECT_EQ(asked, c.sil ? QStringList{QStringLiteral("771234")} : QStringList()) << c.what;
        const QString xml = StagedMessage();
        EXPECT_TRUE(xml.contains(QStringLiteral("<InstructionForUse>%1</InstructionForUse>").arg(c.instruction)))
            << c.what << ": " << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<Quantity>2</Quantity>"))) << c.what;
        EXPECT_TRUE(xml.contains(QStringLiteral("<PrescribersComment>Call before noon</PrescribersComment>"))) << c.what;
        const auto dateElement = [](const char* name, const QDate& date) {
            return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), date.toString(Qt::ISODate));
        };
        EXPECT_EQ(xml.contains(QStringLiteral("<DispenseBefore>")), c.dispenseBefore.isValid()) << c.what;
        EXPECT_EQ(xml.contains(QStringLiteral("<ValidPeriod>")), c.validPeriod.isValid()) << c.what;
        if (c.dispenseBefore.isValid()) {
            EXPECT_TRUE(xml.contains(dateElement("DispenseBefore", c.dispenseBefore))) << c.what;
        }
        if (c.validPeriod.isValid()) {
            EXPECT_TRUE(xml.contains(dateElement("ValidPeriod", c.validPeriod))) << c.what;
        }
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PrescriptionSvSendingTest, AnAidFormThatCannotBeSentIsShownAndNotSent)
{
    const int fromDatabase = AddAidForm({.pharmacy = m_pharmacy, .sil = true});
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(m_sending.SendAidProvisionSv(fromDatabase));
    EXPECT_FALSE(m_sending.SendAidProvisionSv(fromDatabase + 100));
    ASSERT_EQ(m_dialogs.Calls().size(), 2U);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The drug database is not available."));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("No article found"));
    TPrescriptionSvSending unanswered(m_session, [](const QStringList&) { return std::nullopt; });
    EXPECT_FALSE(unanswered.SendAidProvisionSv(fromDatabase));
    EXPECT_EQ(m_dialogs.Calls().size(), 2U) << "the connection has shown why already";
    EXPECT_TRUE(StagedMessage().isEmpty());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), AidProvFacade::GetSentVersions, fromDatabase)->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionSvSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
