/*
 * Checks the way from a diagnosis message to a diagnosis stored on a patient's claimed article
 * line. PatientDiagnoses is tested alone on message texts; the remaining tests run the economy
 * module against a database that the fixture seeds with one unconfirmed claim. They hand the
 * module a message, directly or over the bus, answer the dialog it opens, and read the claim back
 * with Stored(). A dialog's answer has to be registered before the message goes out, because the
 * dialog is modal and runs inside the handling of the message.
 */
#include "DataSetField.h"
#include "EcClaimDiagnoseAndConfirm.h"
#include "EconomyClaimDiagnosis.h"
#include "Economy_Data.h"
#include "EconomyModuleHost.h"
#include "EconomySessionTest.h"
#include "ModalDialogs.h"
#include "ModuleMessage.h"
#include "SqlQuery.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The diagnosis module's message about the patient with the diagnoses (code, name).
QString DiagnosisMessage(int patientId, const QList<TMessageDiagnosis>& diagnoses)
{
    // The header, the list and its entries are views into one XML document, so what is set through
    // them is in the text taken from the owner document at the end.
    ModuleMessage::TXMLQorModuleMessage message = ModuleMessage::NewQorModuleMessage();
    message.Header().Patient().SetID(patientId);
    ModuleMessage::TXMLDiagnoseList list = message.Module().Diagnose();
    for (const TMessageDiagnosis& diagnosis : diagnoses) {
        ModuleMessage::TXMLDiagnose entry = list.Add();
        entry.SetCode(diagnosis.Code);
        entry.SetName(diagnosis.Name);
    }
    return message.OwnerDocument().ToString();
}

// The second argument is the patient asked about: a message for 8 gives nothing when 7 is asked
// for. A message without diagnoses, a root element without content and text that is not XML all
// give an empty list too, so a caller needs no separate error path.
TEST(PatientDiagnosesTest, TheDiagnosesOfAMessageAboutThePatientOnly)
{
    const QList<TMessageDiagnosis> two = {{QStringLiteral("M54.5"), QStringLiteral("Lumbago")},
                                          {QStringLiteral("J06.9"), QStringLiteral("Övre luftvägsinfektion")}};
    EXPECT_EQ(PatientDiagnoses(DiagnosisMessage(7, two), 7), two);
    EXPECT_TRUE(PatientDiagnoses(DiagnosisMessage(8, two), 7).isEmpty()) << "another patient's";
    EXPECT_TRUE(PatientDiagnoses(DiagnosisMessage(7, {}), 7).isEmpty());
    EXPECT_TRUE(PatientDiagnoses(QStringLiteral("<QorModuleDataExchange/>"), 7).isEmpty());
    EXPECT_TRUE(PatientDiagnoses(QStringLiteral("no document"), 7).isEmpty());
}

// Anna with the economy module on a party of Märta's; Märta has a claimed line of anna's under the
// agreement "Region" of the module "Clinic".
class EconomyClaimDiagnosisTest : public test::EconomySessionTest, protected test::EconomyModuleHost {
protected:
    // Seeds the rows that the dialog's grid needs: a receipt line, its owner and patient, a
    // contract and a claim joining the two. The line's id ties them together, so the receipt must
    // be stored first.
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so it has to be checked here
        // before the database is touched.
        if (IsSkipped())
            return;
        StartModule(m_frameData);
        m_party.Patient().SetID(m_marta);
        EconomyCashRegisters().ClaimDiagnosisEnabled = true;
        const int session = AddCashSession(m_desk1, At(2));
        const int line =
            AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, At(2, 9), m_annaDataId, 1, {{11, 0, 1'0000}}}).first();
        // The stored receipt line is given Märta as patient and anna as owner, and the name
        // "Besök" that the test later expects in the grid's column 2.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner, patient_id = :patient, "
                                      "article_date = :date, article_name = 'Besök' WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("owner"), m_annaDataId)
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("date"), At(2, 9))
            .Bind(QStringLiteral("line"), line)
            .Exec();
        const QVariant contract = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES "
                                                                "(:module, 'Region') RETURNING ec_contract_id"))
                                      .Bind(QStringLiteral("module"), m_clinic)
                                      .ExecScalar();
        // The insert leaves confirmed_by out, so the claim starts unconfirmed and, with no
        // diagnosis on the line, Stored() begins as "-|-|0".
        SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, reimbursement_level, "
                                      "preliminary, ackumulate, net_compensation) VALUES (:line, :contract, 1, TRUE, "
                                      "TRUE, FALSE)"))
            .Bind(QStringLiteral("line"), line)
            .Bind(QStringLiteral("contract"), contract)
            .Exec();
    }

    // EconomyCashRegisters() outlives the fixture, so it is reset here; otherwise
    // ClaimDiagnosisEnabled would still be set in the next test. The module is stopped while the
    // session it works on still exists.
    void TearDown() override
    {
        StopModule();
        EconomyCashRegisters() = {};
        EconomySessionTest::TearDown();
    }

    // The claimed line's diagnosis and whether its claim is confirmed, as "code|name|confirmed".
    QStringList Stored()
    {
        // Gives one row per claim, with "-" for a NULL code or name. A confirmed claim with the
        // first diagnosis reads "M54.5|Lumbago|1".
        return Rows(QStringLiteral("SELECT COALESCE(a.diagnose_code, '-'), COALESCE(a.diagnose_name, '-'), CASE WHEN "
                                   "c.confirmed_by IS NULL THEN 0 ELSE 1 END FROM tr_article_claims c JOIN tr_articles a "
                                   "ON a.tr_article_id = c.tr_article_id"));
    }

    // Whether the message shows a dialog; one shown is cancelled.
    bool ShowsDialog(TModuleID sender, const QString& text)
    {
        return test::ShowsModal([&] { m_module->HandleDiagnosisMessage(sender, text); });
    }

    const QList<TMessageDiagnosis> m_diagnoses = {{QStringLiteral("M54.5"), QStringLiteral("Lumbago")},
                                                  {QStringLiteral("J06.9"), QStringLiteral("Övre luftvägsinfektion")}};
};

// The cases share one claim, so their order matters. Cancelling comes first because it must leave
// "-|-|0", and the confirming case comes last because the one before it expects the claim still
// unconfirmed. The second case's J06.9 is then replaced by M54.5, which shows that an earlier
// diagnosis can be overwritten.
TEST_P(EconomyClaimDiagnosisTest, TheChosenDiagnosisGoesOnTheChosenClaimConfirmedWhenTicked)
{
    const struct Case {
        const char* what;
        int diagnosis;
        bool confirm;
        bool ok;
        const char* stored;
    } cases[] = {
        {"cancelled", 1, true, false, "-|-|0"},
        {"the second diagnosis, not confirmed", 1, false, true, "J06.9|Övre luftvägsinfektion|0"},
        {"the first diagnosis, confirmed", 0, true, true, "M54.5|Lumbago|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is captured by value, and the checks run while HandleDiagnosisMessage below is
        // waiting for the dialog to close.
        test::OnNextModal<TFormClaimDiagnoseAndConfirm>([c](TFormClaimDiagnoseAndConfirm& form) {
            EXPECT_EQ(form.Diagnoses->count(), 2);
            EXPECT_EQ(form.Diagnoses->itemText(1), QStringLiteral("J06.9 Övre luftvägsinfektion"));
            // An assertion rather than an expectation, since topLevelItem(0) is null in an empty
            // grid and the next lines dereference it.
            ASSERT_EQ(form.GridClaims->topLevelItemCount(), 1);
            EXPECT_EQ(form.GridClaims->topLevelItem(0)->text(2), QStringLiteral("Besök"));
            EXPECT_EQ(form.GridClaims->topLevelItem(0)->text(3), QStringLiteral("Region"));
            // Closes the drop-down list if the form has it open; on a closed list the call has no
            // effect.
            form.Diagnoses->hidePopup();
            form.Diagnoses->setCurrentIndex(c.diagnosis);
            if (form.CheckBoxConfirmed->isEnabled())
                form.CheckBoxConfirmed->setChecked(c.confirm);
            if (c.ok)
                form.ButtonOK->click();
            else
                form.reject();
        });
        m_module->HandleDiagnosisMessage(TModuleID::miDiagnose, DiagnosisMessage(m_marta, m_diagnoses));
        EXPECT_EQ(Stored(), QStringList({QString::fromUtf8(c.stored)}));
    }
}

// The diagnosis module's bus endpoint.
class DiagnoseModuleClient final : public TZVBusClient {
public:
    // The sender the module listens to; the test below for other senders shows that the same text
    // from miContact opens nothing.
    TModuleID BusModuleID() const override { return TModuleID::miDiagnose; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
};

// Covers the transport that the other tests bypass by calling HandleDiagnosisMessage themselves.
// The module must have started its messages before the post. The confirm box is left alone, so the
// diagnosis is stored with the claim unconfirmed.
TEST_P(EconomyClaimDiagnosisTest, TheDiagnosisModulesMessageOnTheBusReachesTheModule)
{
    m_module->StartMessages();
    DiagnoseModuleClient diagnoseModule;
    TZVApplicationEvents diagnoseEvents(diagnoseModule, m_bus);
    test::OnNextModal<TFormClaimDiagnoseAndConfirm>([](TFormClaimDiagnoseAndConfirm& form) {
        form.Diagnoses->hidePopup();
        form.Diagnoses->setCurrentIndex(0);
        form.ButtonOK->click();
    });
    diagnoseEvents.PostNewWithData(DiagnosisMessage(m_marta, m_diagnoses));
    // The posted message waits in the event queue; this call delivers it at once, dialog included,
    // so the result can be read on the next line.
    QCoreApplication::sendPostedEvents(&m_bus);
    EXPECT_EQ(Stored(), QStringList({QStringLiteral("M54.5|Lumbago|0")}));
}

// Each refusal breaks one condition while the others hold, and the last call, with everything
// restored, proves that the dialog does open from this very setup. ShowsDialog cancels it, so the
// claim ends untouched.
TEST_P(EconomyClaimDiagnosisTest, NoDialogWithoutDiagnosesOrClaimsOrForAnotherSenderOrPatient)
{
    EXPECT_FALSE(ShowsDialog(TModuleID::miContact, DiagnosisMessage(m_marta, m_diagnoses))) << "not the diagnosis module";
    EXPECT_FALSE(ShowsDialog(TModuleID::miDiagnose, DiagnosisMessage(m_karl, m_diagnoses))) << "another patient";
    EXPECT_FALSE(ShowsDialog(TModuleID::miDiagnose, DiagnosisMessage(m_marta, {}))) << "no diagnosis";
    // The party is moved to Karl as well, so that message and party agree on the patient and the
    // missing claim is the only reason left for showing nothing.
    m_party.Patient().SetID(m_karl);
    EXPECT_FALSE(ShowsDialog(TModuleID::miDiagnose, DiagnosisMessage(m_karl, m_diagnoses))) << "no claim";
    m_party.Patient().SetID(m_marta);
    EconomyCashRegisters().ClaimDiagnosisEnabled = false;
    EXPECT_FALSE(ShowsDialog(TModuleID::miDiagnose, DiagnosisMessage(m_marta, m_diagnoses)))
        << "no module puts diagnoses on its claims";
    EconomyCashRegisters().ClaimDiagnosisEnabled = true;
    EXPECT_TRUE(ShowsDialog(TModuleID::miDiagnose, DiagnosisMessage(m_marta, m_diagnoses)));
    EXPECT_EQ(Stored(), QStringList({QStringLiteral("-|-|0")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyClaimDiagnosisTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
