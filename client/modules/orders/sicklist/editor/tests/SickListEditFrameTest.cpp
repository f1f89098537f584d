/*
 * Drives the certificate editor as a user would, from opening it through filling, checking,
 * storing, sending, signing and printing, against each storage backend. Open builds the editor
 * bound to a module that records sends, Fill puts a whole certificate into the form, and
 * Certificates() shows what was stored. Message boxes and the extend dialog are answered from a
 * script, so a test has to queue its answers before the step that brings the dialog up. The order
 * of the queued answers is the order in which the dialogs appear.
 */
#include "ChildControls.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "RecordingPrinting.h"
#include "SickListFrameTest.h"
#include "ExtendSettings.h"
#include "ModalDialogs.h"
#include "SickListEdit2007.h"
#include "SickListEditForm.h"
#include "SickListTestCertificates.h"
#include "SickListCertificateXml.h"
#include "SickList_Data.h"
#include "SickListSettings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTextCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::Day;

// The module as the editor sees it: the sends it was asked for, failing when told to.
class SendingModule final : public TZVSickListData {
public:
    SendingModule() : TZVSickListData(nullptr) {}
    // Replaces the real sending. The row is noted before the failure is thrown, so a failed
    // attempt is counted in sent as well.
    bool SendDataRow(int dataRowID) override
    {
        sent << dataRowID;
        if (failSend)
            throw Exception(QStringLiteral("The receiver is not reachable"));
        return true;
    }
    // Row IDs in the order of the attempts; the same ID appears twice when a row is sent twice.
    QList<int> sent;
    bool failSend = false;
};

class SickListEditFrameTest : public test::SickListFrameTest {
protected:
    void SetUp() override
    {
        SickListFrameTest::SetUp();
        // A skip in the base SetUp ends just that function, and control comes back here. The party
        // is handed on only when the fixture has really been set up.
        if (!IsSkipped())
            m_sending.SetParty(&m_party);
    }

    // The extend dialog, when it comes, is answered with the flags given (or as it stands).
    void AnswerExtendDialog(bool ok, std::optional<TSickListFlags> flags = std::nullopt)
    {
        // This only arms the answer; the dialog comes up while Open initialises the frame, so the
        // call has to stand before Open. Without flags the dialog's own proposal is kept.
        test::OnNextModal<TfrmExtendSettings>([this, ok, flags](TfrmExtendSettings& dialog) {
            ++m_extendAsked;
            if (flags)
                dialog.SetCopyFlags(*flags);
            ok ? dialog.accept() : dialog.reject();
        });
    }

    // The editor as the module opens it for the view state, row and parameters.
    std::unique_ptr<TfrmSickListEdit2007> Open(TViewState viewState, int dataRowId = -1, const QString& params = {})
    {
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(dataRowId);
        command.SetParamsText(params);
        auto frame = std::make_unique<TfrmSickListEdit2007>();
        // The command travels as text, as ToString gives it. Only vsEdit becomes mcEdit, so an
        // extension is opened as a new certificate that carries the row ID of the earlier one and
        // the parameter Extend. Binding to m_sending instead of m_module is what lets a test see
        // the sends.
        frame->BindToModule({&m_party, command.ToString(), QString(),
                             viewState == TViewState::vsEdit ? TModuleCommand::mcEdit : TModuleCommand::mcNew, &m_sending,
                             TModuleID::miSickList});
        // Must be set before InitializeFrame, because a cancelled extension closes the editor
        // during initialisation and that close would otherwise not be counted.
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    static void Fill(TfrmSickListEdit2007& frame, const TSickListCertificateFields& fields)
    {
        // SetFields alone is not enough: the date controls have to be brought in line with the
        // ticked degrees, and the editor has to be marked as modified. An unmodified editor is
        // treated differently, for instance SignClicked then signs the stored row without saving.
        frame.Form().SetFields(fields);
        frame.Form().EnableDateControls();
        frame.MarkModified();
    }

    // Counts the closes of every editor a test opens, so a test with two editors can reach 2.
    int m_closed = 0;
    int m_extendAsked = 0;
    SendingModule m_sending;
};

TEST_P(SickListEditFrameTest, TheModuleOpensTheEditorForNewAndEditedCertificates)
{
    // The module can create the editor only once its frame class is registered, so this comes
    // before the commands.
    ASSERT_TRUE(RegisterSickListEditFrames());
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    // Goes through the real module instead of Open, to check that both commands lead to the same
    // editor class and that the row ID arrives: -1 for a new certificate, the stored ID for an
    // edited one.
    for (const auto& [kind, viewState, row] :
         {std::tuple{TModuleCommand::mcNew, TViewState::vsNew, -1}, std::tuple{TModuleCommand::mcEdit, TViewState::vsEdit, id}}) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miSickList));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(row);
        QWidget owner;
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&owner, frame, command);
        auto* editor = qobject_cast<TfrmSickListEdit2007*>(frame);
        ASSERT_NE(editor, nullptr) << int(kind);
        editor->InitializeFrame();
        EXPECT_EQ(editor->DataRowID(), row);
        const QPixmap head = Control<QLabel>(*editor, "imgHead")->pixmap();
        EXPECT_FALSE(head.isNull()) << "the form's head shows the module's picture";
        // QPixmap has no equality operator, so both pictures are compared as QImage. The module is
        // asked for its picture in the head's own size, as pictures of different sizes would never
        // be equal.
        EXPECT_EQ(head.toImage(), m_module->GetCommandBitmap(QString(), head.size()).toImage());
    }
}

TEST_P(SickListEditFrameTest, ANewCertificateIsStoredAsTheRowAndItsDocument)
{
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->Caption(), QStringLiteral("New Sickleave (SV)"));
    EXPECT_TRUE(frame->NoteInfo().isHidden());
    EXPECT_FALSE(Control<QCheckBox>(*frame, "cbSend")->isEnabled()) << "no address takes certificates";
    TSickListCertificateFields fields = test::Complete();
    Fill(*frame, fields);
    Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Ring först"));
    ASSERT_TRUE(frame->Save());

    FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Type")).AsString(), QStringLiteral("I"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Diagnosis")).AsString(), QStringLiteral("Lumbago"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("Ring först"));
    // A plain save sets the owner but no signer; only signing fills SignedBy.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    TSickListCertificateFields stored;
    ASSERT_EQ(ReadCertificateXml(rows->FieldByName(QStringLiteral("XMLData")).AsString(), stored, std::nullopt), std::nullopt);
    // The row's columns repeat just a part of the certificate, so the stored document is read back
    // to show that nothing of it was lost.
    EXPECT_EQ(stored, fields);
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(SickListEditFrameTest, TheUsersSettingsDecideWhatIsMandatoryAndWhetherToSend)
{
    // The settings are written before the editor is opened, since the Send box already has to show
    // the stored choice after Open.
    TZVSickListSettings settings(SickListSettingsRoot(*m_session.Settings()));
    // A single 1 among the thirteen flags: only that point is mandatory, so a certificate with
    // nothing but a period passes the check.
    settings.SetMandatory(PointFlagsOfText(QStringLiteral("0000000010000")));
    settings.SetSendToOutBox(true);
    AcceptCertificates();
    auto frame = Open(TViewState::vsNew);
    auto* send = Control<QCheckBox>(*frame, "cbSend");
    EXPECT_TRUE(send->isChecked());
    send->setChecked(false);
    TSickListCertificateFields onlyPeriod;
    onlyPeriod.periods[0] = {true, Day(2026, 3, 1), Day(2026, 3, 2)};
    Fill(*frame, onlyPeriod);
    EXPECT_TRUE(frame->Save()) << "only the degree of reduction is mandatory";
    EXPECT_TRUE(m_sending.sent.isEmpty());
    // Save stores the certificate, while the state of the Send box goes back to the settings only
    // through SaveSettings.
    frame->SaveSettings();
    EXPECT_FALSE(settings.GetSendToOutBox()) << "the Send box is kept for the next certificate";
}

TEST_P(SickListEditFrameTest, ARefusedCertificateIsNotStoredAndItsFieldIsShown)
{
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    TSickListCertificateFields fields = test::Complete();
    // Point 13 is mandatory under the default settings. Its field stands on the second page, so
    // the refusal also has to turn the form to that page.
    fields.otherInfo.clear();
    Fill(*frame, fields);
    EXPECT_FALSE(frame->Save());
    EXPECT_TRUE(Certificates()->IsEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // Compares the end of the message alone, because the list of missing points follows an
    // introduction.
    EXPECT_TRUE(m_dialogs.Calls()[0].text.endsWith(QStringLiteral("13. Alternativ för \"Övrigt\".")));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtWarning);
    EXPECT_EQ(frame->Form().currentIndex(), TSickListEditForm::kPage2);
}

TEST_P(SickListEditFrameTest, EditingAStoredCertificateMakesItsNextVersion)
{
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    auto frame = Open(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit Sickleave (SV)"));
    EXPECT_FALSE(frame->NoteInfo().isHidden());
    EXPECT_EQ(Control<QPlainTextEdit>(*frame, "memDiagnos")->toPlainText(), QStringLiteral("Lumbago"));
    // Filling the controls from the stored document fires their change signals, and these must not
    // count as an edit by the user.
    EXPECT_FALSE(frame->IsModified()) << "loading marks nothing";
    // The stored certificate has just the 100 degree ticked, so its end date is open for editing
    // and the one for 25 is not.
    EXPECT_TRUE(Control<TZVDropDownMonthCalendar>(*frame, "ddCalTom100")->isEnabled());
    EXPECT_FALSE(Control<TZVDropDownMonthCalendar>(*frame, "ddCalTom25")->isEnabled());
    Control<QLineEdit>(*frame, "edDiagnos")->setText(QStringLiteral("M54.4"));
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    FacadeDataSet rows = Certificates();
    // Still one record: the edit raises the row's version from 1 to 2 instead of adding a row.
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DiagnosisCode")).AsString(), QStringLiteral("M54.4"));
}

TEST_P(SickListEditFrameTest, ARowThatIsNoCertificateIsReportedAndLeavesTheFormEmpty)
{
    const int notes = StoreCertificate({{QStringLiteral("XMLData"), QStringLiteral("<note>Ingen</note>")}});
    // One answer for each pass of the loop: a row whose document is no certificate, and an ID for
    // which the test has stored no row. Both give the same error.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    for (const int id : {notes, 999}) {
        auto frame = Open(TViewState::vsEdit, id);
        EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Sjukintyget är inte giltigt. Avbryter...")) << id;
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(frame->Form().Fields(), TSickListCertificateFields{});
    }
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
}

TEST_P(SickListEditFrameTest, AnExtensionBecomesANewRowContinuingTheLastPeriod)
{
    TSickListCertificateFields earlier = test::Complete();
    earlier.periods[1] = {true, Day(2026, 3, 1), Day(2026, 3, 10)};
    earlier.periods[3] = {true, Day(2026, 3, 11), Day(2026, 3, 20)};
    const int id = StoreCertificate(
        {{QStringLiteral("XMLData"), BuildCertificateXml(earlier)}, {QStringLiteral("Comment"), QStringLiteral("Första")}});
    // The single 0 switches off the copying of travel; all other points are taken over.
    AnswerExtendDialog(true, PointFlagsOfText(QStringLiteral("1111111111011")));
    auto frame = Open(TViewState::vsNew, id, QStringLiteral("Extend"));
    EXPECT_EQ(m_extendAsked, 1);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Extend Sickleave (SV)"));
    const TSickListCertificateFields shown = frame->Form().Fields();
    // The last period ran to 20 March, so the new one starts on 21 March in the same degree and
    // waits for its end date.
    EXPECT_EQ(shown.periods[3], (TSickListPeriod{true, Day(2026, 3, 21), {}}));
    EXPECT_FALSE(shown.periods[1].checked);
    EXPECT_EQ(shown.travel, 0) << "travel was not chosen for copying";
    EXPECT_EQ(shown.contactFK, earlier.contactFK);
    EXPECT_EQ(Control<QPlainTextEdit>(*frame, "memComment")->toPlainText(), QStringLiteral("Första"));
    EXPECT_TRUE(Control<TZVDropDownMonthCalendar>(*frame, "ddCalTom100")->isEnabled());

    // The two points that the copy left open, the end of the period and travel, are filled in
    // before saving.
    Control<TZVDropDownMonthCalendar>(*frame, "ddCalTom100")->SetDate(QDate(2026, 3, 31));
    Control<QRadioButton>(*frame, "rbtnTravelNo")->setChecked(true);
    ASSERT_TRUE(frame->Save());
    FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 2) << "the earlier certificate stays as it was";
    // Each Locate moves the cursor, so the checks after it belong to that record: first the new
    // row of type F, then the earlier one, still in version 1.
    ASSERT_TRUE(rows->Locate(QStringLiteral("Type"), QStringLiteral("F")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("StartDate100")).AsDateTime().date(), QDate(2026, 3, 21));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("EndDate100")).AsDateTime().date(), QDate(2026, 3, 31));
    ASSERT_TRUE(rows->Locate(QStringLiteral("DataRowID"), id));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
}

TEST_P(SickListEditFrameTest, ACancelledExtensionClosesTheEditorWithoutAQuestion)
{
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    AnswerExtendDialog(false);
    auto frame = Open(TViewState::vsNew, id, QStringLiteral("Extend"));
    // The close has already happened when Open returns. An empty dialog list shows that nobody was
    // asked about saving.
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(SickListEditFrameTest, AFailedSendLeavesTheStoredCertificateToBeUpdatedNotCopied)
{
    AcceptCertificates();
    m_sending.failSend = true;
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    auto* send = Control<QCheckBox>(*frame, "cbSend");
    ASSERT_TRUE(send->isEnabled());
    send->setChecked(true);
    Fill(*frame, test::Complete());
    // Storing comes first and sending second, so a failed send cannot undo the save. Save reports
    // success, and the error reaches the user as a message.
    EXPECT_TRUE(frame->Save()) << "the certificate was stored";
    ASSERT_EQ(m_sending.sent.size(), 1);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The receiver is not reachable"));
    EXPECT_FALSE(frame->IsModified());

    // The editor was opened for a new certificate, but after the first save it has to remember the
    // row it created. Otherwise this second save would add a copy.
    Control<QLineEdit>(*frame, "edDiagnos")->setText(QStringLiteral("M54.4"));
    m_sending.failSend = false;
    ASSERT_TRUE(frame->Save());
    FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1) << "saving again updated the stored certificate";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    // The test does not know the ID of the new row, so the first recorded send serves as the
    // expected value for both: the retry must name the same row.
    EXPECT_EQ(m_sending.sent, (QList<int>{m_sending.sent[0], m_sending.sent[0]}));
}

TEST_P(SickListEditFrameTest, ACertificateSentBeforeAsksBeforeItIsSentAgain)
{
    AcceptCertificates();
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    MarkSent(id, 1);
    // The first answer is for the notice shown on opening, the second for the question asked on
    // saving.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrNo);
    auto frame = Open(TViewState::vsEdit, id);
    ASSERT_GE(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("This sickleave has been sent."));
    Control<QCheckBox>(*frame, "cbSend")->setChecked(true);
    Control<QLineEdit>(*frame, "edDiagnos")->setText(QStringLiteral("M54.4"));
    ASSERT_TRUE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Would you like to send modified sickleave?"));
    // The No concerns the sending alone; version 2 is stored all the same.
    EXPECT_TRUE(m_sending.sent.isEmpty()) << "No keeps the new version unsent";
    EXPECT_EQ(Certificates()->FieldByName(QStringLiteral("Version")).AsInteger(), 2) << "stored either way";
}

TEST_P(SickListEditFrameTest, SignStoresTheSignerOrSignsTheShownVersion)
{
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    auto unchanged = Open(TViewState::vsEdit, id);
    // Nothing was changed, so the signature goes onto version 1 as it stands. A changed editor
    // takes the other way, further down: it saves first and stores the signer along with the row.
    unchanged->SignClicked();
    FacadeDataSet rows = Certificates();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "signed without saving";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_closed, 1);

    auto changed = Open(TViewState::vsNew);
    Fill(*changed, test::Complete());
    changed->SignClicked();
    // The rows are fetched anew, because the earlier result was read before the second certificate
    // existed.
    rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->Last();
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "saved with the signer";
    EXPECT_EQ(m_closed, 2);
}

TEST_P(SickListEditFrameTest, PeriodDatesNeitherRunBackwardsNorOverlap)
{
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    Control<QCheckBox>(*frame, "chkMedBed100")->click();
    auto* from = Control<TZVDropDownMonthCalendar>(*frame, "ddCalFrom100");
    auto* to = Control<TZVDropDownMonthCalendar>(*frame, "ddCalTom100");
    ASSERT_TRUE(from->isEnabled()) << "checking a degree opens its dates";
    from->SetDate(QDate(2026, 3, 5));
    // Start and end on the same day are accepted; only an end before the start is refused.
    to->SetDate(QDate(2026, 3, 5));
    EXPECT_FALSE(to->IsDateEmpty()) << "one day is a period";
    // One day before the start, 4 March against 5 March: the control is emptied and a single error
    // is shown, so the clearing itself must not raise another message.
    to->SetDate(QDate(2026, 3, 4));
    EXPECT_TRUE(to->IsDateEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("T.o.m-datum måste vara större än Fr.o.m-datum"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    to->SetDate(QDate(2026, 3, 10));

    Control<QCheckBox>(*frame, "chkMedBed50")->click();
    // The end date belongs to its period. The 100 degree runs from 5 to 10 March, so a start on 10
    // March in another degree already overlaps by one day.
    Control<TZVDropDownMonthCalendar>(*frame, "ddCalFrom50")->SetDate(QDate(2026, 3, 10));
    EXPECT_TRUE(Control<TZVDropDownMonthCalendar>(*frame, "ddCalFrom50")->IsDateEmpty());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Felaktigt datum. Perioder överlappar varandra."));

    // click() toggles, so this second click takes the tick away again.
    Control<QCheckBox>(*frame, "chkMedBed100")->click();
    EXPECT_FALSE(from->isEnabled());
    EXPECT_TRUE(from->IsDateEmpty()) << "unchecking a degree clears its dates";
}

TEST_P(SickListEditFrameTest, AnEmptyDateOpensOnTheWorkingDate)
{
    // Set before the editor opens. It differs from any date set below, so the calendar's selection
    // shows where its date came from.
    m_party.SetDataDate(QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    auto frame = Open(TViewState::vsNew);
    frame->show();
    Control<QCheckBox>(*frame, "chkStatus2")->click();
    auto* date = Control<TZVDropDownMonthCalendar>(*frame, "ddCalStatus2");
    date->DropDown();
    EXPECT_EQ(date->Calendar()->selectedDate(), QDate(2026, 2, 3));
    date->CloseUp();
    date->SetDate(QDate(2026, 1, 5));
    date->DropDown();
    EXPECT_EQ(date->Calendar()->selectedDate(), QDate(2026, 1, 5)) << "a set date opens on itself";
    date->CloseUp();
    // The control held 5 January just before. An unreadable text must not fall back to that date
    // but to the working date.
    date->setText(QStringLiteral("31.31.2026"));
    date->DropDown();
    EXPECT_EQ(date->Calendar()->selectedDate(), QDate(2026, 2, 3)) << "a text that is no date opens on the working date";
}

TEST_P(SickListEditFrameTest, EveryMemoOverItsLimitIsCutOnAChange)
{
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    auto* diagnos = Control<QPlainTextEdit>(*frame, "memDiagnos");
    auto* anamnes = Control<QPlainTextEdit>(*frame, "memAnamnes");
    // Text that came in without a change event, as from a stored certificate.
    diagnos->blockSignals(true);
    // Four lines where three are allowed. With the signals blocked no check runs, and the surplus
    // line stays until some other memo changes.
    diagnos->setPlainText(QStringLiteral("ett\ntvå\ntre\nfyra"));
    diagnos->blockSignals(false);
    // This change runs the check over all memos, so both texts are cut to three lines. That gives
    // two messages, the one for the diagnosis first.
    anamnes->setPlainText(QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(diagnos->toPlainText(), QStringLiteral("ett\ntvå\ntre"));
    EXPECT_EQ(anamnes->toPlainText(), QStringLiteral("a\nb\nc"));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith(QStringLiteral("Diagnos kan vara högst 3 rader")));
}

TEST_P(SickListEditFrameTest, AMemoKeepsItsLineLimit)
{
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    auto* memo = Control<QPlainTextEdit>(*frame, "memDiagnos");
    memo->setPlainText(QStringLiteral("ett\ntvå\ntre\nfyra"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ett\ntvå\ntre"));
    // Cutting the text is itself a change of the memo. A single message shows that the cut text
    // does not report again.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Diagnos kan vara högst 3 rader eller 180 tecken."));
}

// The edits carry no hint, so their message starts with the blank after it; one character less
// than the edit holds says nothing.
TEST_P(SickListEditFrameTest, AFullEditSaysSo)
{
    const struct {
        const char* edit;
        const char* box;
        int length;
    } cases[] = {{"edDiagnos", nullptr, 10}, {"edForeskrift1", "chkForeskrift1", 54}};
    // The dialog list grows over both passes, so the expected list grows with it. Comparing the
    // whole list also catches a message that came too early.
    QStringList expected;
    for (const auto& c : cases) {
        m_dialogs.AnswerMessage(mrOk);
        auto frame = Open(TViewState::vsNew);
        if (c.box)
            Control<QCheckBox>(*frame, c.box)->setChecked(true);
        auto* edit = Control<QLineEdit>(*frame, c.edit);
        // For edDiagnos this is nine characters, which must stay silent, and the next line sets
        // ten, which brings the message.
        edit->setText(QString(c.length - 1, u'A'));
        edit->setText(QString(c.length, u'A'));
        expected << QStringLiteral(" kan innehålla högst %1 tecken.").arg(c.length);
        EXPECT_EQ(m_dialogs.Texts(), expected) << c.edit;
    }
}

TEST_P(SickListEditFrameTest, PointSixTextsFollowTheirBoxesAndWorkTasksTheCurrentWork)
{
    auto frame = Open(TViewState::vsNew);
    auto* edit = Control<QLineEdit>(*frame, "edForeskrift3");
    EXPECT_FALSE(edit->isEnabled());
    // The edit is open only while its box is ticked. Unticking closes it but leaves the text,
    // which is also written to the document in that state.
    Control<QCheckBox>(*frame, "chkForeskrift3")->setChecked(true);
    EXPECT_TRUE(edit->isEnabled());
    edit->setText(QStringLiteral("Lyft"));
    Control<QCheckBox>(*frame, "chkForeskrift3")->setChecked(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QStringLiteral("Lyft")) << "the text is kept";

    auto* tasks = Control<QPlainTextEdit>(*frame, "memWorkingWith");
    EXPECT_FALSE(tasks->isEnabled());
    // The work tasks can be described only for someone who is working, so the memo opens with this
    // choice and closes with the other one.
    Control<QRadioButton>(*frame, "rbtnMedbedWorking")->setChecked(true);
    EXPECT_TRUE(tasks->isEnabled());
    Control<QRadioButton>(*frame, "rbtnMedbedNowork")->setChecked(true);
    EXPECT_FALSE(tasks->isEnabled());
}

TEST_P(SickListEditFrameTest, TabAndShiftTabCrossThePages)
{
    auto frame = Open(TViewState::vsNew);
    frame->show();
    const struct {
        const char* from;
        Qt::Key key;
        int page;
    } steps[] = {
        {"chkForeskrift7", Qt::Key_Tab, TSickListEditForm::kPage2},
        {"memOtherInfo", Qt::Key_Tab, TSickListEditForm::kCommentPage},
        {"memComment", Qt::Key_Backtab, TSickListEditForm::kPage2},
        {"rbtnRehab1", Qt::Key_Backtab, TSickListEditForm::kPage1},
    };
    for (const auto& step : steps) {
        auto* control = Control<QWidget>(*frame, step.from);
        // Brings up the page the control stands on and focuses it, which makes each step
        // independent of the page the step before ended on.
        frame->Form().ShowAndFocus(QString::fromLatin1(step.from));
        QTest::keyClick(control, step.key);
        EXPECT_EQ(frame->Form().currentIndex(), step.page) << step.from;
    }
    // With the box ticked, its text edit opens and comes next in the tab order, so Tab from the
    // box no longer leaves the page.
    Control<QCheckBox>(*frame, "chkForeskrift7")->setChecked(true);
    frame->Form().setCurrentIndex(TSickListEditForm::kPage1);
    QTest::keyClick(Control<QWidget>(*frame, "chkForeskrift7"), Qt::Key_Tab);
    EXPECT_EQ(frame->Form().currentIndex(), TSickListEditForm::kPage1) << "its open text is the page's last field";
}

TEST_P(SickListEditFrameTest, AClickBesideTheFormFocusesTheFrame)
{
    auto frame = Open(TViewState::vsNew);
    frame->show();
    // A widget reports focus only while its window is the active one, so without this the hasFocus
    // checks could fail.
    QApplication::setActiveWindow(frame.get());
    auto* memo = Control<QPlainTextEdit>(*frame, "memDiagnos");
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    // One pixel inside the corner of the back panel, which lies outside the form.
    QTest::mouseClick(frame->BackPanel(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(frame->hasFocus());
}

TEST_P(SickListEditFrameTest, EscapeClosesAllButAnExtension)
{
    const int id = StoreCertificate({{QStringLiteral("XMLData"), BuildCertificateXml(test::Complete())}});
    for (const bool extend : {false, true}) {
        if (extend)
            AnswerExtendDialog(true);
        auto frame = extend ? Open(TViewState::vsNew, id, QStringLiteral("Extend")) : Open(TViewState::vsNew);
        bool handled = false;
        frame->HandleEscape(handled);
        // For an extension the key is reported as handled, which keeps it from closing the editor.
        // Otherwise handled stays false and the key is left to the caller.
        EXPECT_EQ(handled, extend);
    }
}

TEST_P(SickListEditFrameTest, AFullMemoTakesNoFurtherLine)
{
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    frame->show();
    auto* memo = Control<QPlainTextEdit>(*frame, "memWorkingWith");
    // The memo is closed until this choice is made, and a disabled widget would not take the key
    // press.
    Control<QRadioButton>(*frame, "rbtnMedbedWorking")->setChecked(true);
    memo->setPlainText(QStringLiteral("ett\ntvå"));
    memo->moveCursor(QTextCursor::End);
    // The memo holds two lines, its limit. Return at the end would open a third, so the key is
    // refused with a message and the text stays as it is.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ett\ntvå"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Arbetsuppgifter kan vara högst 2 rader eller 93 tecken."));
}

TEST_P(SickListEditFrameTest, PrintingPrintsTheCheckedCertificateOnItsForm)
{
    // Declared before the frame, so it is still there when the frame is destroyed. Prints go into
    // its list and not to a printer.
    test::RecordingPrinting printing;
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    TSickListCertificateFields fields = test::Complete();
    // Ten characters fill the code edit, so Fill already brings up the first message. The second
    // is the refusal caused by the missing point 13.
    fields.diagnosisCode = QStringLiteral("M54.5A1234");
    fields.otherInfo.clear();
    Fill(*frame, fields);
    frame->Print();
    EXPECT_TRUE(printing.printer.printed.empty()) << "a refused certificate is not printed";
    ASSERT_EQ(m_dialogs.Calls().size(), 2u) << "the full code, then the refusal";
    EXPECT_TRUE(m_dialogs.Calls()[1].text.startsWith(QStringLiteral("Kontroll sjukintyg.")));

    Control<QPlainTextEdit>(*frame, "memOtherInfo")->setPlainText(QStringLiteral("Åter om en vecka"));
    // Now that the point is filled in, the check passes without a dialog; no further answer is
    // queued. The full ten characters of the code must appear on the paper too.
    frame->Print();
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    const QString printed = printing.printer.printed.front().Dump();
    for (const QString& text : {QStringLiteral("MEDICINSKT UNDERLAG"), QStringLiteral("Öberg"), QStringLiteral("M54.5A1234"),
                                QStringLiteral("Åter om en vecka"), QStringLiteral("Anna Berg"), QStringLiteral("Norrby")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
    EXPECT_TRUE(Certificates()->IsEmpty()) << "printing stores nothing";
}

TEST_P(SickListEditFrameTest, TheFormAsTheDoctorSeesIt)
{
    auto frame = Open(TViewState::vsNew);
    Fill(*frame, test::Complete());
    for (int page : {TSickListEditForm::kPage1, TSickListEditForm::kPage2}) {
        frame->Form().setCurrentIndex(page);
        frame->resize(1100, 900);
        frame->show();
        // Lets the pending layout and paint events run, so that grab() shows the page at its new
        // size.
        QCoreApplication::processEvents();
        const QImage image = frame->grab().toImage();
        ASSERT_TRUE(
            image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("sicklist-edit-%1.png").arg(page + 1))));
        // At least and not exactly, as a grab on a scaled display has more pixels than the
        // widget's logical width.
        EXPECT_GE(image.width(), 1100);
    }
    // The loop ends on the second page, so this box is checked on the page still being shown.
    EXPECT_TRUE(Control<QWidget>(*frame, "chkRehabCompHC")->isVisible());
}

// Runs every test above once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, SickListEditFrameTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
