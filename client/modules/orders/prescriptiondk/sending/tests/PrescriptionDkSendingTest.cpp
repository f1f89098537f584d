/*
 * Exercises the sending code against a served database: the prescriber check, the forbidden
 * characters, the XML body and the full send. The fixture gives the unit an address and EID, and
 * the tests add a prescriber record and type only when they need them, so that the failing state
 * can be checked before the passing one. BodyOf builds the XML without sending, while the last two
 * tests go through SendPrescriptionFormDk and the module and then read back what was stored.
 */
#include "AddressFacadeOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescriptionDkSending.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDkSettings.h"
#include "QorMessage.h"
#include "RegItem.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// Anna at Norrby; Norrby has its address and EID.
class PrescriptionDkSendingTest : public PrescriptionDkServerCasebookTest {
protected:
    // The base facades stay registered; the address facade is added to them, so an override that
    // left out the base call would lose the prescription operations.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionDkServerCasebookTest::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
                                      "VALUES (:unit, 'Østerbyvej 30', '8000', 'Aarhus C', '86 12 34 56', '5790000000100')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        // The address row was written straight to the database, so the casebook is started again
        // with the row in place.
        RestartCasebook();
    }

    // Writes into the session's own settings tree. The check sees the value because Anna is the
    // logged-in user, whose settings are copied from that tree.
    void SetPrescriberType(const QString& type)
    {
        TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(*m_session.Settings())).SetPrescriberType(type);
    }
    // Inserts a new row at each call and stores it under Anna's user id, not the data id that
    // CheckPrescriberDk is given. Empty codes are allowed, which makes a record that exists but
    // lacks its codes.
    void AddPrescriber(const QString& authorizationId, const QString& workplaceCode)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id, "
                                      "workplace_code) VALUES (:user, :unit, :auth, :code)"))
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("auth"), authorizationId)
            .Bind(QStringLiteral("code"), workplaceCode)
            .Exec();
    }

    // The body of the message built from the form's stored records.
    QString BodyOf(int form, const QString& deliveryType, const QString& locationType)
    {
        auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
        head->First();
        // The changes are posted to the local data set only and are not saved, so one stored form
        // can serve several calls with different delivery values.
        head->Edit();
        head->FieldByName(kDeliveryType).SetAsString(deliveryType);
        head->FieldByName(kDeliveryLocationType).SetAsString(locationType);
        // An address is set whatever the delivery type, so a body without "Skagen" shows that the
        // writer left it out and not that it was missing.
        head->FieldByName(kDeliveryLocation).SetAsString(QStringLiteral("Skagen"));
        head->Post();
        FacadeDataSet prescribers = FacadeProxy::Call(Anna(), dk::GetPrescriptionSettings, m_annaUserId, m_norrby);
        // Mode 2 must not read prescription rows; the throwing reader turns such a read into a
        // test failure.
        const QorMessage::PrescriptionDkMessage message = BuildPrescriptionDkMessage(
            *head, *drugs, *packages, *prescribers, QStringLiteral("LAEGE"), 2,
            [](int) -> std::unique_ptr<DataSet> { throw std::logic_error("date mode 2 reads no prescription row"); });
        QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
        QorMessage::FillQorPrescriptionDk(envelope.Body().QorPrescriptionDk(), message);
        return envelope.XML();
    }
};

// Goes through three states: no record, one record with empty codes, and a complete one. In the
// first, the two codes are not named separately, because they are examined only when a record
// exists.
TEST_P(PrescriptionDkSendingTest, ThePrescriberCheckNamesWhatIsMissing)
{
    EXPECT_EQ(CheckPrescriberDk(m_session, m_annaDataId, m_norrby),
              QStringLiteral("Settings for prescriber code / workplace code missing.\r\n"
                             "Setting for prescriber type missing.\r\n"));
    AddPrescriber(QString(), QString());
    SetPrescriberType(QStringLiteral("LAEGE"));
    EXPECT_EQ(CheckPrescriberDk(m_session, m_annaDataId, m_norrby),
              QStringLiteral("AuthorizationId missing.\r\nWorkplace code missing.\r\n"));
    // No WHERE clause is needed, as the row added above is the only one in the table.
    SqlQuery(Db(), QStringLiteral("UPDATE prescdk_prescribers SET authorization_id = 'C4T21', workplace_code = '0815'")).Exec();
    EXPECT_EQ(CheckPrescriberDk(m_session, m_annaDataId, m_norrby), QString());
}

TEST(PrescriptionDkForbiddenCharsTest, EachForbiddenCharacterOnceInTheTablesOrder)
{
    // The cases cover repeats, a clean text, characters beyond ASCII and an escaped backslash. In
    // "a\\b|c@" the @ stands last in the text but first in the result, because it precedes the
    // backslash in the table. The strings are read as UTF-8, since characters such as ½ take more
    // than one byte.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"{a$b{", "${"}, {"1 tablet", ""}, {"½ tablet ¼", "½¼"}, {"a\\b|c@", "@\\|"}, {"£¤[]}", "[]}£¤"}};
    for (const auto& c : cases)
        EXPECT_EQ(FindForbiddenCharsDk(QString::fromUtf8(c.text)), QString::fromUtf8(c.found)) << c.text;
}

// One stored form is rendered with different delivery values, first without a prescriber record
// and then with one. The order matters: once AddPrescriber has run, the body carries the two codes
// as well.
TEST_P(PrescriptionDkSendingTest, TheBodyFollowsTheDeliveryAndTheDrugRecords)
{
    const int form = SaveForm({{QStringLiteral("Metformin"), 1, 0, {"2x100 stk."}}});
    const QString collected = BodyOf(form, QStringLiteral("C"), QStringLiteral("P"));
    // Type C drops the whole element, even though BodyOf supplied a location type and an address.
    EXPECT_FALSE(collected.contains(QStringLiteral("<DeliveryLocation>")));
    EXPECT_TRUE(collected.contains(QStringLiteral("<DeliveryType>C</DeliveryType><PrescriberDk><Type>LAEGE</Type>")))
        << "without a prescriber record PrescriberDk follows DeliveryType: " << collected.toStdString();
    EXPECT_TRUE(collected.contains(QStringLiteral("<Substitution>false</Substitution>"))) << "Substitute 2";
    EXPECT_TRUE(collected.contains(QStringLiteral("<IterationDk><DispensingRepeat>1</DispensingRepeat></IterationDk>")));
    // An empty element may be written in either of two equivalent XML forms, so both are accepted.
    // The quantity 2 comes from "2x100 stk.".
    EXPECT_TRUE(collected.contains(QStringLiteral("<PackageDk><ProductID/><Quantity>2</Quantity>")) ||
                collected.contains(QStringLiteral("<PackageDk><ProductID></ProductID><Quantity>2</Quantity>")))
        << collected.toStdString();
    EXPECT_FALSE(collected.contains(QStringLiteral("StartDate")));

    // With location type P the element is written with its type alone; the address follows only
    // for type O below.
    const QString toPatient = BodyOf(form, QStringLiteral("E"), QStringLiteral("P"));
    EXPECT_TRUE(toPatient.contains(QStringLiteral("<DeliveryLocation><Type>P</Type></DeliveryLocation>")));
    const QString elsewhere = BodyOf(form, QStringLiteral("P"), QStringLiteral("O"));
    EXPECT_TRUE(elsewhere.contains(QStringLiteral("<DeliveryLocation><Type>O</Type><Address>Skagen</Address>")));

    AddPrescriber(QStringLiteral("C4T21"), QStringLiteral("0815"));
    const QString withPrescriber = BodyOf(form, QStringLiteral("C"), QStringLiteral("P"));
    // The workplace code becomes ID and the authorization id AuthorizationID, so swapped fields
    // would fail here.
    EXPECT_TRUE(withPrescriber.contains(
        QStringLiteral("<PrescriberDk><ID>0815</ID><AuthorizationID>C4T21</AuthorizationID><Type>LAEGE</Type>")))
        << withPrescriber.toStdString();
}

// Sends the same form twice: the first attempt is stopped by the check, the second passes after
// the record and the type are added.
TEST_P(PrescriptionDkSendingTest, AStoredFormIsSentOnceItsPrescriberPasses)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Aarhus Løve Apotek"));
    const int form = SaveForm({{QStringLiteral("Metformin"), 1}});
    auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    head->First();
    head->Edit();
    // The send routine takes its receiver from the stored head, so the pharmacy must be saved with
    // the form and not just set locally.
    head->FieldByName(kAddressID).SetAsInteger(pharmacy);
    head->Post();
    // This is the form's second save, and the sent message is expected to carry version 2.
    FacadeProxy::Call(Anna(), dk::SavePrescriptionForm, *head, *drugs, *packages);

    EXPECT_FALSE(SendPrescriptionFormDk(m_session, form, true).isEmpty());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), dk::GetRowMessages, form)->IsEmpty()) << "a failed check sends nothing";

    AddPrescriber(QStringLiteral("C4T21"), QStringLiteral("0815"));
    SetPrescriberType(QStringLiteral("LAEGE"));
    EXPECT_EQ(SendPrescriptionFormDk(m_session, form, true), QString());
    FacadeDataSet sent = FacadeProxy::Call(Anna(), dk::GetRowMessages, form);
    EXPECT_EQ(Column(*sent, kVersion), QStringList{QStringLiteral("2")});
    // Reading a single value is enough, because the refused attempt left no message behind. OurRef
    // holds the form's data row id.
    const QString xml = SqlQuery(Db(), QStringLiteral("SELECT message_xml FROM out_messages")).ExecScalar().toString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<OurRef>%1</OurRef>").arg(form))) << xml.toStdString();
}

TEST_P(PrescriptionDkSendingTest, TheModuleShowsWhatKeepsAStoredFormFromBeingSent)
{
    const int form = SaveForm({{QStringLiteral("Metformin"), 1}});
    // The answer has to be queued before the call, because SendDataRow opens the message box while
    // it runs.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module->SendDataRow(form));
    // An ASSERT and not an EXPECT, since front() on an empty list would be undefined.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("Settings for prescriber code")));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), dk::GetRowMessages, form)->IsEmpty());
}

// Runs the TEST_P cases once per backend; the forbidden character test is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
