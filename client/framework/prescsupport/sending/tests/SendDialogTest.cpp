/*
 * Drives the send dialog and its password dialog through their widgets, against an embedded server
 * whose prescription facade is replaced by handlers that answer from one global record. SetUp
 * resets that record and opens a session; a test may then change the record, but must do so before
 * its dialog loads the settings or the receivers. Results are read from the widgets, the dialog's
 * result code and the receiver passed to the remember callback.
 */
#include "FormCheckPassword.h"
#include "FormPrescSend.h"

#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "ModalDialogs.h"
#include "PrescSVFacade.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace ops = PrescSVFacade;

// What the stand-in of the prescription facade answers: the prescriber's settings row, the
// message receivers and the one password it accepts.
struct PrescriberStandIn {
    QString centralPharmacies;
    QString delegatePharmacies;
    bool passwordRequired = false;
    bool hasSettings = true;
    QList<std::tuple<int, QString, QString>> receivers; // AddressID, Name, EID
    QList<QString> checkedPasswords;
};

// Global because the facade handlers below capture nothing. It outlives a single test, so SetUp
// has to reset it.
PrescriberStandIn g_standIn;

// Builds an empty dataset from the facade's own field definitions, which keeps the columns in the
// answers in step with the ones the client reads.
std::unique_ptr<DataSet> DataSetOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

class SendDialogTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        dispatcher.Register(ops::GetPrescriberSettings, FacadeCaller::AnyUser, [](CallContext&, int, int) {
            auto rows = DataSetOf(ops::PrescriberSettingsFields());
            // Without settings the answer still has its columns but no row.
            if (g_standIn.hasSettings) {
                rows->Append();
                rows->FieldByName(ops::Fields::kCentralPharmacyList).SetValue(g_standIn.centralPharmacies);
                rows->FieldByName(ops::Fields::kDelegatePharmacyList).SetValue(g_standIn.delegatePharmacies);
                rows->FieldByName(ops::Fields::kPasswordRequired).SetValue(g_standIn.passwordRequired);
                rows->Post();
            }
            return rows;
        });
        dispatcher.Register(ops::GetMessageReceivers, FacadeCaller::AnyUser, [](CallContext&, const QString& messageType) {
            // The check sits in the handler, so it holds for any dialog in these tests that asks
            // for receivers.
            EXPECT_EQ(messageType, QStringLiteral("QorPrescriptionSv"));
            auto rows = DataSetOf(ops::ReceiverFields());
            for (const auto& [addressId, name, eid] : g_standIn.receivers) {
                rows->Append();
                rows->FieldByName(ops::Fields::kAddressID).SetValue(addressId);
                rows->FieldByName(QStringLiteral("Name")).SetValue(name);
                rows->FieldByName(ops::Fields::kEID).SetValue(eid);
                rows->Post();
            }
            return rows;
        });
        dispatcher.Register(ops::CheckUserPassword, FacadeCaller::AnyUser,
                            [](CallContext&, const QString& userName, const QString& password) {
                                // Recorded before it is compared, so refused passwords count as
                                // well and an empty list proves that no check was made.
                                g_standIn.checkedPasswords << password;
                                return userName == QLatin1StringView("anna") && password == QLatin1StringView("correct horse");
                            });
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base set-up only returns from that function; without this test the
        // code below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        const int annaId = rows.AddUser({"anna", "pw"});
        m_context = {
            {kEmbeddedServerName, OpenSession(annaId, unitId), unitId}, annaId, QStringLiteral("C"), QStringLiteral("anna")};
        // Clears what an earlier test left behind, such as passwordRequired or recorded passwords.
        g_standIn = {};
        // The trailing line break checks that a list kept as lines still yields just the id 2. The
        // delegate list holds its id without one.
        g_standIn.centralPharmacies = QStringLiteral("2\r\n");
        g_standIn.delegatePharmacies = QStringLiteral("3");
        // Covers the cases of the receiver filter: 1 and 5 are in neither list and so ordinary, 2
        // is central, 3 delivers elsewhere, and 4 has no EID and is never offered.
        g_standIn.receivers = {{1, "Apoteket Norrby", "7350000000011"},
                               {2, "Central pharmacy", "7350000000022"},
                               {3, "Delivering pharmacy", "7350000000033"},
                               {4, "Without EID", ""},
                               {5, "Apoteket Söderby", "7350000000055"}};
    }

    static QStringList Offered(TZVPrescSvSend& dialog)
    {
        QStringList names;
        for (int index = 0; index < dialog.cmbReceiver->count(); ++index)
            names << dialog.cmbReceiver->itemText(index);
        return names;
    }

    TPrescSendContext m_context;
    int m_remembered = 0;
    // The callback writes to the fixture, so m_remembered stays 0 until a dialog closes with OK.
    TPrescSendDefaults Defaults(int receiver = -1)
    {
        return {120, receiver, false, [this](int receiverId) { m_remembered = receiverId; }};
    }
};

// Unticked, the delivery box gives the ordinary and central pharmacies: 1, 2 and 5. Ticked, it
// gives only the delegate, 3. Changing it refills the list and selects the first entry, so
// ReceiverID moves from 1 to 3 and the index ends at 0 after the second click.
TEST_P(SendDialogTest, TheReceiversFollowThePharmacyListsAndTheDeliveryChoice)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    dialog.show();
    EXPECT_EQ(Offered(dialog), (QStringList{"Apoteket Norrby", "Central pharmacy", "Apoteket Söderby"}));
    ASSERT_EQ(dialog.Receivers().size(), 3);
    // Receivers() runs parallel to the combo box, so index 1 is the central pharmacy in both.
    EXPECT_EQ(dialog.Receivers()[1].Kind, 2);
    EXPECT_EQ(dialog.ReceiverID, 1);
    EXPECT_EQ(dialog.edtFee->text(), QStringLiteral("120"));

    dialog.chkDeliveryLocation->click();
    EXPECT_EQ(Offered(dialog), QStringList{"Delivering pharmacy"});
    EXPECT_EQ(dialog.Receivers()[0].Kind, 4);
    EXPECT_EQ(dialog.ReceiverID, 3);
    EXPECT_FALSE(dialog.btnOK->isEnabled()) << "a delivery location is needed";
    dialog.edtDeliveryLocation->setText(QStringLiteral("Storgatan 1"));
    EXPECT_TRUE(dialog.btnOK->isEnabled());

    dialog.chkDeliveryLocation->click();
    EXPECT_EQ(Offered(dialog).size(), 3);
    EXPECT_EQ(dialog.cmbReceiver->currentIndex(), 0);
}

// With type "B" the central pharmacy 2 drops out as well, and since the delivery box is disabled,
// the delegate 3 cannot be reached either.
TEST_P(SendDialogTest, APatientWithCodeNumberTypeBGetsOnlyUnlistedPharmaciesAndNoOtherDelivery)
{
    m_context.patientCodeNumberType = QStringLiteral("B");
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    dialog.show();
    EXPECT_EQ(Offered(dialog), (QStringList{"Apoteket Norrby", "Apoteket Söderby"}));
    EXPECT_FALSE(dialog.chkDeliveryLocation->isEnabled());
}

TEST_P(SendDialogTest, ARememberedReceiverIsSelectedOnlyWhileItIsOffered)
{
    // 5 is offered and kept. 3 exists but is a delegate, hidden while the delivery box is
    // unticked, and 99 is unknown; both fall back to the first receiver, 1.
    for (const auto& [remembered, selected] : {std::pair{5, 5}, {3, 1}, {99, 1}}) {
        TZVPrescSvSend dialog(nullptr, m_context, Defaults(remembered));
        dialog.show();
        EXPECT_EQ(dialog.ReceiverID, selected) << remembered;
    }
}

TEST_P(SendDialogTest, ACentralPharmacyTakesNoDeliveryLocationAndOkRemembersTheReceiver)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    dialog.show();
    dialog.edtDeliveryLocation->setText(QStringLiteral("Storgatan 1"));
    // Index 1 is the receiver with address id 2; the id, not the index, is what gets remembered.
    dialog.cmbReceiver->setCurrentIndex(1);
    EXPECT_EQ(dialog.ReceiverID, 2);
    EXPECT_FALSE(dialog.edtDeliveryLocation->isEnabled());
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The typed text is still ignored after OK, so a caller can rely on DeliveryLocation() without
    // looking at the kind of receiver.
    EXPECT_TRUE(dialog.DeliveryLocation().isEmpty());
    EXPECT_EQ(m_remembered, 2);
}

TEST_P(SendDialogTest, ErrorsOfTheSelectedReceiverShowAndBlockSending)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    // Set before show(), so that the receiver selected on opening is already asked about.
    dialog.OnGetErrors = [](int receiverId) {
        return receiverId == 1 ? QStringLiteral("The pharmacy takes no e-prescriptions") : QString();
    };
    dialog.show();
    EXPECT_TRUE(dialog.pnlError->isVisible());
    EXPECT_EQ(dialog.memError->toPlainText(), QStringLiteral("The pharmacy takes no e-prescriptions"));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    // Index 2 is receiver 5, which has no errors. Changing the selection must both hide the panel
    // and release OK.
    dialog.cmbReceiver->setCurrentIndex(2);
    EXPECT_FALSE(dialog.pnlError->isVisible());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
}

struct RefusedOk {
    const char* name;
    const char* comment;
    bool alternative;
    const char* location;
    const char* warning;
};

// Both texts are 36 characters long, one over the limit, and each row fills only one field so that
// the warning can be traced to it.
const RefusedOk kRefusedOks[] = {
    {"CommentOfThirtySixCharacters", "123456789012345678901234567890123456", false, "",
     "Prescribers comment excedds 35 character."},
    {"DeliveryLocationTooLong", "", false, "123456789012345678901234567890123456", "Delivery location excedds 35 character."},
};

TEST_P(SendDialogTest, OkRefusesTextsOverThirtyFiveCharacters)
{
    for (const RefusedOk& refused : kRefusedOks) {
        SCOPED_TRACE(refused.name);
        // Created anew for each row, so the count of calls starts at zero and one answer is
        // enough.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        TZVPrescSvSend dialog(nullptr, m_context, Defaults());
        dialog.edtComment->setText(QString::fromLatin1(refused.comment));
        // setText puts in all 36 characters, past the limit that applies to typing, so the check
        // made on OK is what is tested. The delivery text is checked although its box is not
        // ticked.
        dialog.edtDeliveryLocation->setText(QString::fromLatin1(refused.location));
        dialog.show();
        dialog.btnOK->click();
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, QString::fromLatin1(refused.warning));
        EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
        EXPECT_EQ(m_remembered, 0);
    }
}

TEST_P(SendDialogTest, TypingStopsAtThirtyFiveCharacters)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    dialog.show();
    const QString typed(40, u'x');
    for (QLineEdit* edit : {dialog.edtComment, dialog.edtDeliveryLocation}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // A disabled widget takes no key input, so the field is enabled by hand whatever state the
        // dialog gave it.
        edit->setEnabled(true);
        QTest::keyClicks(edit, typed);
        // Of 40 typed characters the first 35 remain; the rest are dropped without a message.
        EXPECT_EQ(edit->text(), typed.left(35));
    }
}

TEST_P(SendDialogTest, AFailingReminderPrintoutKeepsTheDialogOpen)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    int printed = 0;
    // Fails on the first call (1 > 1 is false) and succeeds on the second (2 > 1), so the reminder
    // is printed anew on each OK.
    dialog.SetOnPrintReminder([&] { return ++printed > 1; });
    dialog.show();
    dialog.chkPrintReminder->setChecked(true);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), 0);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printed, 2);
}

TEST_P(SendDialogTest, TheFeeIsReportedWhateverTheBoxAndRefusedOver999)
{
    TZVPrescSvSend dialog(nullptr, m_context, Defaults());
    QList<int> reported;
    dialog.SetOnFeeChanged([&](int fee) { reported << fee; });
    dialog.show();
    dialog.chkFee->click();
    EXPECT_TRUE(dialog.edtFee->isEnabled());
    dialog.chkFee->click();
    EXPECT_FALSE(dialog.edtFee->isEnabled());
    // Ticking and unticking each report the fee itself. The box's state has to be read separately
    // through FeeChecked().
    EXPECT_EQ(reported, (QList<int>{120, 120}));

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    dialog.chkFee->click();
    dialog.edtFee->setText(QStringLiteral("1500"));
    // setText does not emit editingFinished, so the signal that starts the range check is sent by
    // hand.
    emit dialog.edtFee->editingFinished();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Max prescription fee is 999 kr."));
    // The refused 1500 is replaced by the last accepted fee, and that value is what the callback
    // hears last.
    EXPECT_EQ(dialog.Fee(), 120);
    EXPECT_EQ(reported.last(), 120);
}

TEST_P(SendDialogTest, WithoutReceiversOkStaysDisabled)
{
    g_standIn.receivers = {{4, "Without EID", ""}};
    // The remembered receiver is the one without an EID, so remembering it must not bring it back
    // into the list.
    TZVPrescSvSend dialog(nullptr, m_context, Defaults(4));
    dialog.show();
    EXPECT_EQ(dialog.cmbReceiver->count(), 0);
    EXPECT_EQ(dialog.ReceiverID, -1);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
}

TEST_P(SendDialogTest, PreparingAsksForThePasswordOnlyWhenTheSettingsWantIt)
{
    TZVPrescSvSend relaxed(nullptr, m_context, Defaults());
    EXPECT_TRUE(relaxed.PrepareSend());
    EXPECT_TRUE(g_standIn.checkedPasswords.isEmpty());

    // Affects the dialogs created from here on; the first one has already loaded its settings.
    g_standIn.passwordRequired = true;
    TZVPrescSvSend strict(nullptr, m_context, Defaults());
    // Cancelling the password dialog is what makes PrepareSend() return false.
    test::OnNextModal<TZVCheckPassword>([](TZVCheckPassword& check) { check.reject(); });
    EXPECT_FALSE(strict.PrepareSend());

    TZVPrescSvSend confirmed(nullptr, m_context, Defaults());
    test::OnNextModal<TZVCheckPassword>([](TZVCheckPassword& check) {
        EXPECT_EQ(check.edtUserName->text(), QStringLiteral("anna"));
        EXPECT_FALSE(check.edtUserName->isEnabled());
        EXPECT_FALSE(check.btnOK->isEnabled()) << "an empty password is never checked";
        check.edtPassword->setText(QStringLiteral("correct horse"));
        check.btnOK->click();
    });
    EXPECT_TRUE(confirmed.PrepareSend());
    // One entry in all: the cancelled dialog sent no password to the server.
    EXPECT_EQ(g_standIn.checkedPasswords, QList<QString>{"correct horse"});
}

TEST_P(SendDialogTest, AWrongPasswordIsClearedAndTheDialogStaysOpen)
{
    test::ScriptedDialogs dialogs;
    // One answer suffices, because the second, correct attempt brings up no message.
    dialogs.AnswerMessage(mrOk);
    TZVCheckPassword check(nullptr, m_context.session, QStringLiteral("anna"));
    check.show();
    check.edtPassword->setText(QStringLiteral("wrong"));
    check.btnOK->click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("The password is incorrect. Please retype your password."));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(check.edtPassword->text().isEmpty());
    // Clearing the field disables OK again, so the same wrong password cannot be sent by a second
    // click.
    EXPECT_FALSE(check.btnOK->isEnabled());
    EXPECT_EQ(check.result(), 0);
    check.edtPassword->setText(QStringLiteral("correct horse"));
    check.btnOK->click();
    EXPECT_EQ(check.result(), QDialog::Accepted);
}

// TEST_P bodies run only through an instantiation. Adding a backend to Values repeats the whole
// suite on it.
INSTANTIATE_TEST_SUITE_P(Backends, SendDialogTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
