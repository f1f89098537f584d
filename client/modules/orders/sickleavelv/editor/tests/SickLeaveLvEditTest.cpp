/*
 * Drives the certificate editor through its own controls and checks what was stored, printed,
 * announced and asked. The fixture prepares the casebook and the date, Open creates a frame bound
 * to the module, and the tests then find controls by object name and act on them. Stored rows are
 * read back through the facade rather than from the frame. Dialogs come up while Open, Save or a
 * click is still running, so their answers and handlers have to be queued beforehand. The whole
 * suite runs once for each test backend.
 */
#include "CertificateChoiceDialogs.h"
#include "ChildControls.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "SickLeaveLvCasebookTest.h"
#include "SickLeaveLv_Edit.h"
#include "SqlQuery.h"
#include "BusMessages.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMonthCalendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;
using test::Control;

// The party's data date in these tests, and so the day on which a new certificate opens.
const QDate kMay4(2026, 5, 4);

// Adds to the casebook fixture the means to open the editor, to put certificates and employers in
// place and to read the results.
class SickLeaveLvEditTest : public test::SickLeaveLvCasebookTest {
protected:
    void SetUp() override
    {
        SickLeaveLvCasebookTest::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself
        // before it uses what the base did not prepare.
        if (IsSkipped())
            return;
        RegisterSickLeaveLvEditFrame();
        m_party.SetDataDate(kMay4.startOfDay());
        RecordReports();
    }

    // For an extension pass vsNew with the DataRowID of the certificate to extend and "Extend" as
    // params; with vsNew alone the id stays -1. The frame belongs to the caller.
    std::unique_ptr<TfrmSickLeaveLvEdit> Open(TViewState viewState, int dataRowId = -1, const QString& params = {})
    {
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(dataRowId);
        command.SetParamsText(params);
        auto frame = std::make_unique<TfrmSickLeaveLvEdit>();
        // The constructor gets neither the view state nor the row, so the binding has to come
        // before InitializeFrame. Only vsEdit is opened as mcEdit; an extension goes in as mcNew
        // like any new certificate.
        frame->BindToModule({&m_party, command.ToString(), QString(),
                             viewState == TViewState::vsEdit ? TModuleCommand::mcEdit : TModuleCommand::mcNew, m_module.get(),
                             TModuleID::miSickLeaveLv});
        frame->InitializeFrame();
        return frame;
    }

    // A stored form A certificate of Anna's from the first day for `days` days, numbered 12 on.
    int Stored(const QDate& firstDay, int days, int origin = 0)
    {
        FacadeDataSet row = Certificate(kPatient, firstDay, origin);
        row->Edit();
        row->FieldByName(kFirstDisabilityDate).SetAsDateTime(firstDay.startOfDay());
        // The first day counts as one of the days: 3 days from 4 May end on 6 May.
        row->FieldByName(kEndDate).SetAsDateTime(firstDay.addDays(days - 1).startOfDay());
        // The employer is stored with the certificate, so that tests can see an extension or an
        // edit keep it.
        row->FieldByName(kEmployerID).SetAsInteger(9);
        row->FieldByName(kEmployerName).SetAsString(QStringLiteral("Latvijas pasts"));
        row->Post();
        return FacadeProxy::Call(Anna(), SaveSickLeave, *row, origin == 0 ? 12 : 0);
    }

    // Writes the employment straight into the table. It begins in 2020 and has no end, so it is
    // current on the test day; whether it is the main one is left to the test.
    void AddEmployer(int employerId, const QString& name, bool main)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_employers (patient_id, employer_id, main_employer, hired_from, "
                                      "hired_to, name) VALUES (:patient, :employer, :main, :from, NULL, :name)"))
            .Bind(QStringLiteral("patient"), kPatient)
            .Bind(QStringLiteral("employer"), employerId)
            .Bind(QStringLiteral("main"), main)
            .Bind(QStringLiteral("from"), QDate(2020, 1, 1).startOfDay())
            .Bind(QStringLiteral("name"), name)
            .Exec();
    }

    // The patient's certificates, the newest DataRowID first.
    FacadeDataSet Certificates()
    {
        FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientSickLeaves, kPatient, m_primary);
        rows->SetSort(QStringLiteral("DataRowID DESC"));
        // Leaves the cursor on the newest certificate, so a test can read what it has just saved
        // without searching for it.
        rows->First();
        return rows;
    }

    // The reference points to a control inside the frame, so it must not be used after the frame
    // is gone.
    static TZVCustomDropDownMonthCalendar& Picker(const QWidget& frame, const char* name)
    {
        return *Control<TZVCustomDropDownMonthCalendar>(frame, name);
    }

    // The editor holds two diagnosis frames of the same class, so the code field is looked up
    // inside the second one and not in the whole editor, where the name alone might find the
    // other.
    static void SetFinalDiagnosis(const QWidget& frame, const QString& code)
    {
        Control<QLineEdit>(*Control<QWidget>(frame, "FrameDiagnosis2"), "EditDiagnosisCode")->setText(code);
    }

    // Leaves out other kinds of dialog, such as the text prompt for the first sequence number, and
    // covers the test from its beginning.
    QStringList MessagesShown() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            if (call.kind == test::DialogCall::Kind::Message)
                texts << call.text;
        return texts;
    }

    // Nine in the morning of the same day as the party's data date.
    test::ManualClock m_clock{kMay4.startOfDay().addSecs(9 * 3600)};
};

TEST_P(SickLeaveLvEditTest, ANewFormACertificateIsStoredWithWhatWasEnteredAndPrinted)
{
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->Caption(), "New SickLeave (LV)");
    EXPECT_TRUE(frame->findChild<QWidget*>("LabelRecno")->isHidden());
    EXPECT_TRUE(Control<QCheckBox>(*frame, "cbPrint")->isChecked()) << "printing on save is the default";
    // Reason 9 belongs to form B, and a new certificate opens on form A.
    EXPECT_FALSE(Control<QRadioButton>(*frame, "RadioReason9")->isEnabled());

    // On a new certificate the first day and the start are tied both ways: setting the first day
    // to 5 May moves the start there, and setting the start to 6 May moves the first day.
    Picker(*frame, "DateFirstDay").SetDate(kMay4.addDays(1));
    EXPECT_EQ(Picker(*frame, "DateStartDate").GetDate(), kMay4.addDays(1)) << "the start follows the first day";
    Picker(*frame, "DateStartDate").SetDate(kMay4.addDays(2));
    EXPECT_EQ(Picker(*frame, "DateFirstDay").GetDate(), kMay4.addDays(2)) << "and the first day the start";
    // A date past the range is pulled back to its last day: 3 June is asked for, and 6 May plus
    // nine days gives 15 May.
    Picker(*frame, "DateEndDate").SetDate(kMay4.addDays(30));
    EXPECT_EQ(Picker(*frame, "DateEndDate").GetDate(), kMay4.addDays(2 + kFormADays)) << "form A ends 9 days on";
    Picker(*frame, "DateEndDate").SetDate(kMay4.addDays(6));
    Control<QRadioButton>(*frame, "RadioReason2")->click();
    Control<QRadioButton>(*frame, "RadioGotoWork")->click();
    SetFinalDiagnosis(*frame, QStringLiteral("J06"));
    Control<QPlainTextEdit>(*frame, "cxMemoComment")->setPlainText(QStringLiteral("Gripa\nmājās"));
    // No certificate has been stored yet in this test, so Save asks which number the sequence
    // starts with.
    m_dialogs.AnswerText(QStringLiteral("40"));

    ASSERT_TRUE(frame->Save());

    const FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kFormType).AsString(), "A");
    EXPECT_EQ(rows->FieldByName(kSequence).AsInteger(), 40) << "the sequence starts at the number given";
    EXPECT_FALSE(rows->FieldByName(kExtension).AsBoolean());
    EXPECT_EQ(rows->FieldByName(kWorkStatus).AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName(kCauseOfDisability).AsInteger(), 2);
    EXPECT_EQ(rows->FieldByName(kFirstDisabilityDate).AsDateTime().date(), kMay4.addDays(2));
    EXPECT_EQ(rows->FieldByName(kStartDate).AsDateTime().date(), kMay4.addDays(2));
    EXPECT_EQ(rows->FieldByName(kEndDate).AsDateTime().date(), kMay4.addDays(6));
    EXPECT_EQ(rows->FieldByName(kSecondaryCode).AsString(), "J06");
    EXPECT_TRUE(rows->FieldByName(kExtensionSeqID).IsNull());
    EXPECT_TRUE(rows->FieldByName(kChildName).IsNull());
    // The line break of the memo is stored as a carriage return and a line feed, not as the single
    // line feed that the control works with.
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Gripa\r\nmājās"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Posted(WM_DATAROW_ADDED).size(), 1);
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kSickLeaveFormAReport);
    EXPECT_TRUE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].rows.value(0).value("Sequence"), "40");
    EXPECT_EQ(m_printed[0].rows.value(0).value("Employer"), "") << "no employer was chosen";
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(SickLeaveLvEditTest, ABadInputIsRefusedWithItsMessageAndLosesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TfrmSickLeaveLvEdit&)> enter;
        QString message;
    };
    // Each case ends in a state that only the check at saving catches, since the controls
    // themselves let it be entered.
    const Case cases[] = {
        {"continuation without its sequence id",
         [](TfrmSickLeaveLvEdit& frame) { Control<QRadioButton>(frame, "RadioContinuation")->click(); },
         "Continuation requires SequenceID and Lapa."},
        {"a form B reason back on form A",
         [](TfrmSickLeaveLvEdit& frame) {
             // Reason 9 can be clicked only while form B is chosen. Going back to form A does not
             // clear it, which is how the wrong pair comes about.
             Control<QRadioButton>(frame, "RadioLapaB")->click();
             Control<QRadioButton>(frame, "RadioReason9")->click();
             // Form B opens as a continuation. Choosing the first sick leave keeps the empty
             // continuation fields from giving a warning of their own.
             Control<QRadioButton>(frame, "RadioFirstSickLeave")->click();
             Control<QRadioButton>(frame, "RadioLapaA")->click();
         },
         "Wrong reason of disability for Lapa A - Outpatient childcare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto frame = Open(TViewState::vsNew);
        c.enter(*frame);
        SetFinalDiagnosis(*frame, QStringLiteral("M54"));
        Control<QPlainTextEdit>(*frame, "cxMemoComment")->setPlainText(QStringLiteral("kept"));
        // The list of calls grows over the whole test, so each round looks only at what came after
        // this point.
        const size_t before = m_dialogs.Calls().size();
        m_dialogs.AnswerMessage(mrOk);

        EXPECT_FALSE(frame->Save());

        // Exactly one dialog means that the refusal ends Save: no question about the diagnosis or
        // employer and no prompt for a number follows.
        ASSERT_EQ(m_dialogs.Calls().size(), before + 1);
        EXPECT_EQ(m_dialogs.Calls().back().text, c.message);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
        EXPECT_EQ(StoredCount(), 0);
        // The frame stays modified after a refusal, so the entries still count as unsaved.
        EXPECT_TRUE(frame->IsModified());
        EXPECT_EQ(Control<QPlainTextEdit>(*frame, "cxMemoComment")->toPlainText(), "kept");
    }
    EXPECT_TRUE(m_printed.isEmpty());
}

TEST_P(SickLeaveLvEditTest, TheQuestionsBeforeSavingFollowTheEmployersAndTheDiagnosis)
{
    struct Case {
        const char* what;
        QList<std::pair<QString, bool>> employers;
        bool diagnosis;
        QStringList questions;
    };
    const Case cases[] = {
        {"no current employer asks nothing about employers", {}, true, {}},
        {"a main employer is chosen by itself", {{"Latvijas pasts", true}}, true, {}},
        {"one employer that is not the main one", {{"Rīgas osta", false}}, true, {"Employer not selected. Save anyway?"}},
        {"no final diagnosis", {}, false, {"Diagnosis not stated. Save anyway?"}},
    };
    // Otherwise Save would prompt for a starting number, and no text answer is queued in this
    // test.
    Stored(kMay4.addDays(-30), 3); // Anna's sequence is started
    // Rises with each employer added, so every round has an id of its own and the last one added
    // can be told from those before.
    int employerId = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Employers of the previous round would change the questions of this one. The certificates
        // saved so far stay.
        SqlQuery(Db(), QStringLiteral("DELETE FROM patient_employers")).Exec();
        for (const auto& [name, main] : c.employers)
            AddEmployer(++employerId, name, main);
        auto frame = Open(TViewState::vsNew);
        if (c.diagnosis)
            SetFinalDiagnosis(*frame, QStringLiteral("M54"));
        const size_t before = m_dialogs.Calls().size();
        // Every question is answered with No, so Save may succeed only in the rounds that ask
        // nothing.
        for (int i = 0; i < c.questions.size(); ++i)
            m_dialogs.AnswerMessage(mrNo);

        EXPECT_EQ(frame->Save(), c.questions.isEmpty());

        QStringList asked;
        for (size_t call = before; call < m_dialogs.Calls().size(); ++call)
            if (m_dialogs.Calls()[call].kind == test::DialogCall::Kind::Message)
                asked << m_dialogs.Calls()[call].text;
        EXPECT_EQ(asked, c.questions);
        // Only the round with the main employer gets here. Its id is 101, and the newest
        // certificate must carry it although nobody was asked.
        if (c.questions.isEmpty() && !c.employers.isEmpty()) {
            EXPECT_EQ(Certificates()->FieldByName(kEmployerID).AsInteger(), employerId);
        }
    }
}

TEST_P(SickLeaveLvEditTest, TwoCheckedEmployersGetOneCertificateEachPrintedWithItsName)
{
    // The main employer is added last, yet its certificate is the first to be stored and printed.
    AddEmployer(7, QStringLiteral("Rīgas osta"), false);
    AddEmployer(9, QStringLiteral("Latvijas pasts"), true);
    auto frame = Open(TViewState::vsNew);
    SetFinalDiagnosis(*frame, QStringLiteral("J06"));
    // With two current employers Save opens a dialog to choose from. It runs modally inside Save,
    // so the handler that checks both entries has to be set before.
    test::OnNextModal<TFormSickLeaveGetEmployer>([](TFormSickLeaveGetEmployer& dialog) {
        QListWidget& list = *dialog.List();
        EXPECT_EQ(list.count(), 2);
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setCheckState(Qt::Checked);
        dialog.accept();
    });
    // One answer is enough for two certificates: the first takes 20 and the second goes on with
    // 21.
    m_dialogs.AnswerText(QStringLiteral("20"));

    ASSERT_TRUE(frame->Save());

    const FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 2);
    QStringList stored;
    for (; !rows->Eof(); rows->Next())
        stored << rows->FieldByName(kSequence).AsString() + " " + rows->FieldByName(kEmployerID).AsString() + " " +
                      rows->FieldByName(kEmployerName).AsString();
    // The rows come newest first, so the list reads in the reverse of the order in which they were
    // stored.
    EXPECT_EQ(stored, (QStringList{"21 7 Rīgas osta", "20 9 Latvijas pasts"}));
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].rows.value(0).value("Employer"), "Latvijas pasts");
    EXPECT_EQ(m_printed[1].rows.value(0).value("Employer"), "Rīgas osta");
}

TEST_P(SickLeaveLvEditTest, AnExtensionContinuesTheChainFromTheDayAfterItsEnd)
{
    // Two days from 4 May end on 5 May, so the extension has to open on 6 May, with its end on
    // that day as well.
    const int first = Stored(kMay4, 2);
    auto frame = Open(TViewState::vsNew, first, QStringLiteral("Extend"));
    EXPECT_EQ(frame->Caption(), "Extend SickLeave (LV)");
    EXPECT_TRUE(frame->IsFormA());
    EXPECT_EQ(Picker(*frame, "DateFirstDay").GetDate(), kMay4);
    EXPECT_EQ(Picker(*frame, "DateStartDate").GetDate(), kMay4.addDays(2));
    EXPECT_EQ(Picker(*frame, "DateEndDate").GetDate(), kMay4.addDays(2));
    // The first day and the link to the chain come from the extended certificate, so they cannot
    // be changed here.
    for (const char* locked : {"DateFirstDay", "RadioFirstSickLeave", "RadioContinuation", "cxMaskRegNumber"})
        EXPECT_FALSE(Control<QWidget>(*frame, locked)->isEnabled()) << locked;
    // The nine days of form A still count from the first day of the chain, 4 May, so the last
    // possible end is 13 May and 9 May is allowed.
    Picker(*frame, "DateEndDate").SetDate(kMay4.addDays(5));
    SetFinalDiagnosis(*frame, QStringLiteral("J06"));
    Control<QCheckBox>(*frame, "cbPrint")->setChecked(false);

    ASSERT_TRUE(frame->Save()) << "an extension is never asked about its employer";

    // Asking for the chain by its first certificate must return both, which shows that the new one
    // was tied to it and not stored on its own.
    const FacadeDataSet chain = FacadeProxy::Call(Anna(), GetSickLeaveChain, kPatient, m_primary, first);
    ASSERT_EQ(chain->RecordCount(), 2);
    const FacadeDataSet rows = Certificates();
    EXPECT_TRUE(rows->FieldByName(kExtension).AsBoolean());
    EXPECT_EQ(rows->FieldByName(kOriginDataRowID).AsInteger(), first);
    EXPECT_EQ(rows->FieldByName(kEmployerName).AsString(), "Latvijas pasts");
    EXPECT_EQ(rows->FieldByName(kStartDate).AsDateTime().date(), kMay4.addDays(2));
    EXPECT_EQ(rows->FieldByName(kEndDate).AsDateTime().date(), kMay4.addDays(5));
    // Read again by its own id, because extending must add a certificate and leave the dates of
    // the earlier one alone.
    const FacadeDataSet extended = FacadeProxy::Call(Anna(), GetSickLeave, first);
    EXPECT_EQ(extended->FieldByName(kEndDate).AsDateTime().date(), kMay4.addDays(1)) << "the extended one stays";
    EXPECT_TRUE(m_printed.isEmpty());
}

TEST_P(SickLeaveLvEditTest, AFormAPeriodThatReachedItsDaysIsExtendedOnFormB)
{
    // Ten days from 4 May end on 13 May, the last day form A allows. The next day, 14 May, is
    // beyond it, so only form B is left for the extension.
    const int first = Stored(kMay4, kFormADays + 1);
    // The message appears while the frame is being initialized, so the answer has to be there
    // before Open.
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew, first, QStringLiteral("Extend"));

    EXPECT_EQ(MessagesShown(), QStringList{"Only possible to make continuation as Lapa B"});
    EXPECT_FALSE(frame->IsFormA());
    EXPECT_TRUE(Control<QRadioButton>(*frame, "RadioLapaB")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(*frame, "RadioLapaA")->isEnabled());
    // Unlike in an extension that stays on form A, the number field can be filled in here.
    EXPECT_TRUE(Control<QLineEdit>(*frame, "cxMaskRegNumber")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(*frame, "RadioReason9")->isEnabled());
    EXPECT_EQ(Picker(*frame, "DateStartDate").GetDate(), kMay4.addDays(kFormADays + 1));
}

TEST_P(SickLeaveLvEditTest, AnEditedCertificateKeepsItsNumberAndIsAnnouncedAsChanged)
{
    const int stored = Stored(kMay4, 3);
    auto frame = Open(TViewState::vsEdit, stored);
    EXPECT_EQ(frame->Caption(), "Edit SickLeave (LV)");
    EXPECT_FALSE(frame->findChild<QWidget*>("LabelRecno")->isHidden());
    EXPECT_EQ(Control<QLabel>(*frame, "LabelRecnoValue")->text(), "12");
    EXPECT_EQ(Picker(*frame, "DateEndDate").GetDate(), kMay4.addDays(2));
    EXPECT_TRUE(Control<QRadioButton>(*frame, "RadioCannotDecide")->isChecked());
    EXPECT_FALSE(frame->IsModified()) << "loading marks nothing";
    Control<QRadioButton>(*frame, "RadioDisabilityCont")->click();
    SetFinalDiagnosis(*frame, QStringLiteral("M54"));
    Control<QCheckBox>(*frame, "cbPrint")->setChecked(true);
    m_dialogs.AnswerMessage(mrYes); // the employer question of every edit

    ASSERT_TRUE(frame->Save());

    // The edit goes into the same row: there is still one certificate, numbered 12, and only its
    // version goes up from 1 to 2.
    const FacadeDataSet rows = Certificates();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kWorkStatus).AsInteger(), 2);
    EXPECT_EQ(rows->FieldByName(kSequence).AsInteger(), 12);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    // An edit is announced as a change and carries the DataRowID of the certificate, so listeners
    // can tell which one to refresh.
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>{stored});
    ASSERT_EQ(m_printed.size(), 1) << "an edit prints the frame's certificate";
    EXPECT_EQ(m_printed[0].rows.value(0).value("Employer"), "Latvijas pasts");
}

TEST_P(SickLeaveLvEditTest, PregnancyRunsSeventyDaysAndADeliveryHasNoEnd)
{
    auto frame = Open(TViewState::vsNew);
    Control<QRadioButton>(*frame, "RadioLapaB")->click();
    EXPECT_TRUE(Control<QRadioButton>(*frame, "RadioContinuation")->isChecked()) << "form B starts as a continuation";
    // Takes back the continuation that form B starts with; its empty number and form would
    // otherwise stop the Save at the end.
    Control<QRadioButton>(*frame, "RadioFirstSickLeave")->click();
    Control<QRadioButton>(*frame, "RadioReason11")->click();
    // The 70 days are added to the start: 4 May gives 13 July.
    EXPECT_EQ(Picker(*frame, "DateEndDate").GetDate(), kMay4.addDays(kPregnancyDays));
    Control<QRadioButton>(*frame, "RadioReason12")->click();
    EXPECT_TRUE(Picker(*frame, "DateEndDate").IsDateEmpty());
    // Leaving the delivery brings back the end that was shown before it, here still the one set
    // for pregnancy, and does not work out a new one.
    Control<QRadioButton>(*frame, "RadioReason1")->click();
    EXPECT_EQ(Picker(*frame, "DateEndDate").GetDate(), kMay4.addDays(kPregnancyDays)) << "the date comes back";
    // The delivery is chosen again so that the certificate is saved without an end date.
    Control<QRadioButton>(*frame, "RadioReason12")->click();
    SetFinalDiagnosis(*frame, QStringLiteral("O80"));
    Control<QCheckBox>(*frame, "cbPrint")->setChecked(false);
    // Save needs a Yes to a message here and then the number at which the sequence starts.
    m_dialogs.AnswerMessage(mrYes).AnswerText(QStringLiteral("3"));

    ASSERT_TRUE(frame->Save());

    const FacadeDataSet rows = Certificates();
    EXPECT_EQ(rows->FieldByName(kFormType).AsString(), "B");
    EXPECT_EQ(rows->FieldByName(kCauseOfDisability).AsInteger(), kCauseDelivery);
    EXPECT_TRUE(rows->FieldByName(kEndDate).IsNull());
}

TEST_P(SickLeaveLvEditTest, ATypedRelativeDateOutsideTheRangeIsRefused)
{
    auto frame = Open(TViewState::vsNew);
    TZVCustomDropDownMonthCalendar& end = Picker(*frame, "DateEndDate");
    struct Case {
        QString typed;
        QDate shown;
        QStringList messages;
    };
    // The cases run in this order on one picker, and each counts from the date the previous one
    // left. From 4 May, "+30" gives 3 June, past the limit of 13 May, so the date stays; "+3" then
    // gives 7 May and "-1" goes back to 6 May.
    const Case cases[] = {
        {"+30", kMay4, {"Entered date is outside allowed range."}},
        {"+3", kMay4.addDays(3), {}},
        {"-1", kMay4.addDays(2), {}},
        {"+x", kMay4.addDays(2), {"'+x' is not a valid integer value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const size_t before = m_dialogs.Calls().size();
        for (int i = 0; i < c.messages.size(); ++i)
            m_dialogs.AnswerMessage(mrOk);
        end.setText(c.typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key is delivered at once and passes through the event filters, so the typed text has
        // been handled when the checks below run. The event lives on the stack, which a posted
        // event could not.
        QApplication::sendEvent(&end, &enter);
        QStringList shown;
        for (size_t call = before; call < m_dialogs.Calls().size(); ++call)
            shown << m_dialogs.Calls()[call].text;
        EXPECT_EQ(shown, c.messages);
        // After text that is no number only the message is compared, not the date of the picker.
        if (c.typed != "+x") {
            EXPECT_EQ(end.GetDate(), c.shown);
        }
    }
}

TEST_P(SickLeaveLvEditTest, TheChildIsTakenFromTheChosenRelative)
{
    // The relative has no relation type, so the test also covers a row where that column is NULL.
    SqlQuery(Db(), QStringLiteral("INSERT INTO patient_relatives (patient_id, relative_id, name, relative_type_id, code_number) "
                                  "VALUES (:patient, 1, 'Anna Bērziņa', NULL, '010115-12345')"))
        .Bind(QStringLiteral("patient"), kPatient)
        .Exec();
    auto frame = Open(TViewState::vsNew);
    // The child is part of form B, so the form is switched before the button is used.
    Control<QRadioButton>(*frame, "RadioLapaB")->click();
    // The dialog runs modally inside the click, so the handler that picks the only relative and
    // accepts has to be set first.
    test::OnNextModal<TFormGetRelative>([](TFormGetRelative& dialog) {
        ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
        dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
        dialog.accept();
    });
    Control<QPushButton>(*frame, "ButtonGetChild")->click();

    EXPECT_EQ(Control<QLineEdit>(*frame, "cxTextChildName")->text(), "Anna Bērziņa");
    EXPECT_EQ(Control<QLineEdit>(*frame, "cxMaskChildNumber")->text(), "010115-12345");
}

TEST_P(SickLeaveLvEditTest, TheEditorAsTheDoctorSeesIt)
{
    auto frame = Open(TViewState::vsNew);
    Control<QRadioButton>(*frame, "RadioLapaB")->click();
    frame->resize(1000, 760);
    frame->show();
    // The picture is written to the test output to be looked at; the test itself checks only that
    // it could be saved and how wide it is.
    const QImage image = frame->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("sickleavelv-editor.png"))));
    // On a screen with a higher pixel ratio the grabbed image has more pixels than the 1000 the
    // frame is wide.
    EXPECT_GE(image.width(), 1000);
}

TEST_P(SickLeaveLvEditTest, SigningAChangedCertificateSignsTheStoredVersionOnTheServer)
{
    const int stored = Stored(kMay4, 3);
    auto frame = Open(TViewState::vsEdit, stored);
    Control<QRadioButton>(*frame, "RadioGotoWork")->click();
    SetFinalDiagnosis(*frame, QStringLiteral("J06"));
    // Signing stores the changed certificate first, so the employer question of an edit comes up
    // here as well.
    m_dialogs.AnswerMessage(mrYes);

    Control<QToolButton>(*frame, "btnSign")->click();

    // Reads the row again from the facade. Version 2 with the new work status and a signer shows
    // that the changes were stored and that this state was signed.
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, stored);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kWorkStatus).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << "signed as the session's user";
}

// The TEST_P bodies run only through this line, once for each backend, and the name function makes
// the backend part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
