/*
 * Drives the referral editor, list and view against stored referrals and checks both what they
 * show and what they store. SetUp adds agreements, specialities, types and referrals of different
 * ages; OpenEditor and OpenList start a frame, and Choose, Check and Focus act in the user's
 * place. What a frame does outwardly is read from recordings: m_dialogs for questions, m_executed
 * for commands, m_printed for reports and Posted for bus messages. Answers to questions have to be
 * queued before the call that asks them.
 */
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "EDkCasebookTest.h"
#include "EDkDataSetCombo.h"
#include "EDkReferralColumns.h"
#include "EconomyDk_Bill_Referrals.h"
#include "EconomyDk.h"
#include "EconomyDk_Referral_Edit.h"
#include "EconomyDk_Referral_View.h"
#include "EconomyDk_Referrals_MyWork.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {

// Declared in qor and not in the unnamed namespace below: there it would be a different function,
// local to this file, and the call would not link.
bool RegisterEconomyDkReferralFrames();

namespace {

using namespace economydk;
using Edit = TfrmEconomyDkEditReferral;

// Märta in Anna's casebook. Anna works under Region and Insurer, both of speciality 80, and
// under Dental of speciality ABC-12. Speciality 80 has the referral types 1 "General practice"
// and 9 "Other", ABC-12 the type 3 "Dentist". Märta and Ole have referrals under Region.
class EDkReferralFramesTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped test has to be left
        // here before the database is used.
        if (IsSkipped())
            return;
        // Region is not linked to Anna here, as the inherited fixture has done so; the other two
        // agreements are.
        m_dental = AddAgreement(m_norrby, QStringLiteral("Dental"));
        AddAgreementUser(m_insurer, m_annaUserId, false, QString());
        AddAgreementUser(m_dental, m_annaUserId, false, QString());
        // A speciality is stored as a type and a number. The frames show SPC and 80 as "80", but
        // ABC and 12 as "ABC-12".
        for (const auto& [agreement, type, nr] :
             {std::tuple{m_region, "SPC", "80"}, std::tuple{m_insurer, "SPC", "80"}, std::tuple{m_dental, "ABC", "12"}})
            SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, "
                                          "specialitynr) VALUES (:agreement, :type, :nr)"))
                .Bind(QStringLiteral("agreement"), agreement)
                .Bind(QStringLiteral("type"), QString::fromLatin1(type))
                .Bind(QStringLiteral("nr"), QString::fromLatin1(nr))
                .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES "
                                      "('SPC', '80', 'General practice'), ('ABC', '12', 'Dentistry')"))
            .Exec();
        m_general = AddReferralType(1, QStringLiteral("General practice"));
        m_otherType = AddReferralType(9, QStringLiteral("Other"));
        // Inserted by hand because this type belongs to ABC-12, and AddReferralType is given only
        // a number and a description. RETURNING hands back the new id, which ExecScalar reads.
        m_dentist = SqlQuery(Db(), QStringLiteral("INSERT INTO edk_referral_types (referraltype, description, "
                                                  "specialitytype, specialitynr) VALUES (3, 'Dentist', 'ABC', '12') "
                                                  "RETURNING referraltypeid"))
                        .ExecScalar()
                        .toInt();
        // A second patient, to show that the list is not bound to the casebook's patient.
        m_ole = test::AddTestPatient(Db(), {.name = QStringLiteral("Hansen, Ole"),
                                            .codeNumber = QStringLiteral("0101801111"),
                                            .codeNumberType = QStringLiteral("C"),
                                            .birthDate = QDate(1980, 1, 1)});
        // The dates count from today because the list's period does too: 10 and 20 days ago lie
        // within its two months, three months ago lies before them.
        const QDate today = QDate::currentDate();
        m_recent = AddReferral({m_region, m_marta, today.addDays(-10), m_general, QString(), QStringLiteral("Dr. Holm")});
        m_olesReferral = AddReferral({m_region, m_ole, today.addDays(-20), m_general, QString(), QString()});
        m_old = AddReferral({m_region, m_marta, today.addMonths(-3), m_general, QString(), QString()});
    }

    // Makes the editor and starts it in the given state; the default id -1 goes with a new
    // referral.
    std::unique_ptr<Edit> OpenEditor(TViewState viewState, int referralId = -1)
    {
        auto editor = std::make_unique<Edit>(*m_module);
        Start(*editor, viewState, referralId);
        return editor;
    }

    std::unique_ptr<TfrmEconomyDkMyWorkReferrals> OpenList()
    {
        auto list = std::make_unique<TfrmEconomyDkMyWorkReferrals>(*m_module);
        // Records the report in the place of a real print run. The lambda holds the fixture's
        // this, so the list must not outlive the test.
        list->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << test::RecordReport(report, directPrint);
            return true;
        });
        Start(*list, TViewState::vsNone);
        return list;
    }

    // The ids in row order, so the tests can check the sorting as well.
    static QList<int> Listed(const TfrmEconomyDkMyWorkReferrals& list)
    {
        QList<int> ids;
        for (int index = 0; index < list.List().GetRowCount(); ++index)
            ids << list.List().GetRow(index)->GetCell(kReferralIdColumn)->GetText().toInt();
        return ids;
    }

    // A failed ASSERT returns from this helper only: the test is marked as failed but runs on. The
    // same holds for Focus and Choose.
    static void Check(TfrmEconomyDkMyWorkReferrals& list, int referralId)
    {
        const int index = list.List().FindRow(kReferralIdColumn, QString::number(referralId));
        ASSERT_GE(index, 0);
        list.List().GetRow(index)->SetChecked(true);
    }

    // Moves the focus that editing, viewing and, with nothing checked, deleting go by.
    static void Focus(TfrmEconomyDkMyWorkReferrals& list, int referralId)
    {
        const int index = list.List().FindRow(kReferralIdColumn, QString::number(referralId));
        ASSERT_GE(index, 0);
        list.List().SetSelectedIndex(index);
    }

    // Finds the entry by its full text and sets the index. The tests then call AgreementChanged,
    // ReferralTypeChanged or RefreshList themselves, so they do not depend on what a changed index
    // sets off.
    static void Choose(TDataSetCombo& combo, const QString& text)
    {
        const int index = combo.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo.setCurrentIndex(index);
    }

    // A new referral's input that may be saved: Region, type 1, received today, referred
    // yesterday by the id "0815".
    void FillValidInput(Edit& editor)
    {
        // The agreement has to come first: changing it refills the types, and only then is the
        // type below sure to be among the entries.
        Choose(editor.AgreementCombo(), QStringLiteral("Region"));
        editor.AgreementChanged();
        Choose(editor.ReferralTypeCombo(), QStringLiteral("1, General practice"));
        editor.ReferralTypeChanged();
        // Both dates are the latest that still fit comfortably: received today is not in the
        // future, and referred yesterday is before that.
        editor.ReceivedEdit().SetDate(QDate::currentDate());
        editor.ReferralDateEdit().SetDate(QDate::currentDate().addDays(-1));
        editor.AgreementNrEdit().setText(QStringLiteral("0815"));
    }

    int m_dental = 0;
    int m_general = 0;
    int m_otherType = 0;
    int m_dentist = 0;
    int m_ole = 0;
    int m_recent = 0;
    int m_olesReferral = 0;
    int m_old = 0;
    QList<test::TRecordedReport> m_printed;
};

TEST_P(EDkReferralFramesTest, SaveIsOfferedOnlyWhileTheInputHolds)
{
    const QDate today = QDate::currentDate();
    // Each case starts from a new editor with valid input and departs from it in one respect, so a
    // wrong result points at one rule.
    const struct {
        const char* what;
        std::function<void(Edit&)> change;
        bool enabled;
    } cases[] = {
        {"valid input", [](Edit&) {}, true},
        {"received tomorrow", [&](Edit& e) { e.ReceivedEdit().SetDate(today.addDays(1)); }, false},
        {"referred after it was received",
         [&](Edit& e) {
             // Both dates lie in the past, so only their order can be what disables Save: received
             // two days ago, referred one day ago.
             e.ReceivedEdit().SetDate(today.addDays(-2));
             e.ReferralDateEdit().SetDate(today.addDays(-1));
         },
         false},
        {"referred on the day received", [&](Edit& e) { e.ReferralDateEdit().SetDate(today); }, true},
        {"empty dates",
         [](Edit& e) {
             // Neither date is required: two empty ones break neither the limit of today nor the
             // order.
             e.ReceivedEdit().SetDate(QDate());
             e.ReferralDateEdit().SetDate(QDate());
         },
         true},
        {"blank id", [](Edit& e) { e.AgreementNrEdit().setText(QStringLiteral("  ")); }, false},
        {"no type",
         [](Edit& e) {
             // Index -1 takes the selection away while the entries stay.
             e.ReferralTypeCombo().setCurrentIndex(-1);
             e.ReferralTypeChanged();
         },
         false},
        {"type 9 without its description",
         [](Edit& e) {
             // The text field is still empty here. Type 1 may be saved like that, type 9 may not.
             Choose(e.ReferralTypeCombo(), QStringLiteral("9, Other"));
             e.ReferralTypeChanged();
         },
         false},
        {"type 9 with its description",
         [](Edit& e) {
             Choose(e.ReferralTypeCombo(), QStringLiteral("9, Other"));
             e.ReferralTypeChanged();
             e.ReferralTypeTextEdit().setPlainText(QStringLiteral("Physiotherapy"));
         },
         true},
    };
    for (const auto& c : cases) {
        auto editor = OpenEditor(TViewState::vsNew);
        // A closing editor has no input to judge, so the case would prove nothing.
        ASSERT_FALSE(editor->Closing());
        FillValidInput(*editor);
        c.change(*editor);
        // Called outright, so the result does not depend on which controls report their changes by
        // themselves.
        editor->UpdateSaveButton();
        EXPECT_EQ(editor->SaveButton().isEnabled(), c.enabled) << c.what;
    }
}

TEST_P(EDkReferralFramesTest, TheShortDescriptionShowsForType9Only)
{
    auto editor = OpenEditor(TViewState::vsNew);
    FillValidInput(*editor);
    // isHidden() tells the widget's own state, whether or not the editor's window is on the
    // screen; isVisible() would depend on the window too.
    EXPECT_TRUE(editor->ReferralTypeTextEdit().isHidden());
    Choose(editor->ReferralTypeCombo(), QStringLiteral("9, Other"));
    editor->ReferralTypeChanged();
    EXPECT_FALSE(editor->ReferralTypeTextEdit().isHidden());
    // The limit holds for text set by code as well as for typed text: of 400 characters 350
    // remain.
    editor->ReferralTypeTextEdit().setPlainText(QString(400, QLatin1Char('x')));
    EXPECT_EQ(editor->ReferralTypeTextEdit().toPlainText().size(), Edit::kTypeTextLength);
}

TEST_P(EDkReferralFramesTest, ChangingTheAgreementRefillsTheTypesOfItsSpeciality)
{
    // Every case starts with Region and type 1 chosen. Insurer has the same speciality, so type 1
    // stays selected after the refill. Dental's types do not include it, and the selection is left
    // empty instead of moving to the only entry, "3, Dentist".
    const struct {
        const char* agreement;
        QString speciality;
        QStringList types;
        QString selected;
    } cases[] = {
        {"Insurer", "80", {"1, General practice", "9, Other"}, "1, General practice"},
        {"Dental", "ABC-12", {"3, Dentist"}, ""},
    };
    for (const auto& c : cases) {
        auto editor = OpenEditor(TViewState::vsNew);
        FillValidInput(*editor);
        Choose(editor->AgreementCombo(), QString::fromLatin1(c.agreement));
        editor->AgreementChanged();
        EXPECT_EQ(editor->SpecialityToEdit().text(), c.speciality) << c.agreement;
        QStringList types;
        for (int index = 0; index < editor->ReferralTypeCombo().count(); ++index)
            types << editor->ReferralTypeCombo().itemText(index);
        EXPECT_EQ(types, c.types) << c.agreement;
        // No selection is compared as an empty text.
        EXPECT_EQ(editor->ReferralTypeCombo().currentIndex() < 0 ? QString() : editor->ReferralTypeCombo().currentText(),
                  c.selected)
            << c.agreement;
    }
}

TEST_P(EDkReferralFramesTest, ANewReferralIsStoredForTheCasebooksPatientAndTheListsAreTold)
{
    auto editor = OpenEditor(TViewState::vsNew);
    FillValidInput(*editor);
    editor->CareliableEdit().setText(QStringLiteral("Dr. Berg"));
    editor->SummaryEdit().setPlainText(QStringLiteral("Knee"));
    // The entries begin with the speciality and go on with further text, so the search is by
    // prefix.
    editor->SpecialityFromCombo().setCurrentIndex(
        editor->SpecialityFromCombo().findText(QStringLiteral("ABC-12"), Qt::MatchStartsWith));
    // Takes the notifications recorded so far, so that the check after Save sees only what the
    // save posted.
    Posted(WM_MODULE_NOTIFY);
    ASSERT_TRUE(editor->SaveButton().isEnabled());
    ASSERT_TRUE(editor->Save());
    // Exactly one message, with the value on which the list of referrals refills itself.
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), QList<qintptr>{3});

    // Read back through the economy object and not from the editor's controls, so what counts is
    // what was stored.
    auto stored = Anna().GetReferral(editor->ReferralID());
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    EXPECT_EQ(stored->Get(TReferrals::PatientID), m_marta);
    EXPECT_EQ(stored->Get(TReferrals::AgreementID), m_region);
    EXPECT_EQ(stored->Get(TReferrals::ReferralTypeID), m_general);
    EXPECT_EQ(stored->Get(TReferrals::AgreementNr), "0815");
    EXPECT_EQ(stored->Get(TReferrals::Careliable), "Dr. Berg");
    EXPECT_EQ(stored->Get(TReferrals::Summary), "Knee");
    // Type 1 carries no description of its own, so none is stored.
    EXPECT_EQ(stored->Get(TReferrals::ReferralTypeText), "");
    // This is the speciality the referral comes from, as chosen in the combo. It is independent of
    // the agreement's speciality, which is 80.
    EXPECT_EQ(stored->SpecialityText(), "ABC-12");
    // Only the day is compared; a time of day in the stored value does not matter.
    EXPECT_EQ(QDateTime(stored->Get(TReferrals::Received)).date(), QDate::currentDate());
    EXPECT_EQ(QDateTime(stored->Get(TReferrals::ReferralDate)).date(), QDate::currentDate().addDays(-1));
}

TEST_P(EDkReferralFramesTest, TheReferrersIdTakesTwentyFiveCharactersOnTheReferralAndOnItsBill)
{
    // Exactly 25 characters: ten letters, ten digits and five more letters.
    const QString id = QStringLiteral("ABCDEFGHIJ1234567890abcde");
    auto editor = OpenEditor(TViewState::vsNew);
    FillValidInput(*editor);
    // 28 characters go in, and the edit drops the last three.
    editor->AgreementNrEdit().setText(id + QStringLiteral("XYZ"));
    EXPECT_EQ(editor->AgreementNrEdit().text(), id) << "the edit takes 25 characters";
    ASSERT_TRUE(editor->Save());
    const TEconomyDk economy = Anna();
    const std::unique_ptr<TReferrals> stored = economy.GetReferral(editor->ReferralID());
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    EXPECT_EQ(stored->Get(TReferrals::AgreementNr), id);

    const int billId = SaveRegionBill(QDate(2026, 12, 2), 100'0000, 0, false);
    const std::unique_ptr<TBillSet> bill = economy.GetBill(billId);
    // TakeReferral changes the current row, which therefore has to be in edit mode; Post completes
    // the change before SaveBill stores it.
    bill->Rows().Edit();
    TakeReferral(*bill, *stored);
    bill->Rows().Post();
    economy.SaveBill(*bill, nullptr);
    // The bill is loaded again, so its stored field is shown to hold all 25 characters too.
    EXPECT_EQ(economy.GetBill(billId)->Get(TBillSet::ReferralAgreementNr), id);
}

TEST_P(EDkReferralFramesTest, AnEditedReferralKeepsItsPatientAndStoresTheChange)
{
    auto editor = OpenEditor(TViewState::vsEdit, m_recent);
    ASSERT_FALSE(editor->Closing());
    EXPECT_EQ(editor->AgreementCombo().currentText(), "Region");
    EXPECT_EQ(editor->ReferralTypeCombo().currentText(), "1, General practice");
    EXPECT_EQ(editor->CareliableEdit().text(), "Dr. Holm");
    EXPECT_EQ(editor->SpecialityFromCombo().currentText().left(2), "80");
    // Loading fills the same controls that a user edits, but must not count as a change.
    EXPECT_FALSE(editor->SaveButton().isEnabled()) << "nothing changed yet";

    // No call of UpdateSaveButton follows: the edit's own change has to reach the button.
    editor->AgreementNrEdit().setText(QStringLiteral("4712"));
    EXPECT_TRUE(editor->SaveButton().isEnabled());
    ASSERT_TRUE(editor->Save());
    auto stored = Anna().GetReferral(m_recent);
    EXPECT_EQ(stored->Get(TReferrals::AgreementNr), "4712");
    // Patient and care provider were not touched in the editor and have to come through the save
    // unchanged.
    EXPECT_EQ(stored->Get(TReferrals::PatientID), m_marta);
    EXPECT_EQ(stored->Get(TReferrals::Careliable), "Dr. Holm");
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), QList<qintptr>{3});
}

TEST_P(EDkReferralFramesTest, AnEditorWithoutItsReferralCloses)
{
    // m_old is the last referral SetUp stores, so an id 100 above it belongs to none. The editor
    // has nothing to load and marks itself as closing.
    auto missing = OpenEditor(TViewState::vsEdit, m_old + 100);
    EXPECT_TRUE(missing->Closing());
}

TEST_P(EDkReferralFramesTest, TheListShowsEveryPatientsReferralsOfTheLastTwoMonths)
{
    auto list = OpenList();
    const auto* caption = list->findChild<QLabel*>(QStringLiteral("lblSelection"));
    ASSERT_NE(caption, nullptr) << "the selection panel names itself";
    EXPECT_EQ(caption->text(), QStringLiteral("Selection"));
    EXPECT_EQ(list->AgreementCombo().currentText(), "Dental") << "the first agreement without a default";
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    // Choosing the agreement is followed by an explicit refresh, since Choose sets only the combo.
    list->RefreshList();
    EXPECT_EQ(list->DateFromEdit().GetDate(), QDate::currentDate().addMonths(-2));
    // Oldest first: Ole's is 20 days old, Märta's 10. m_old is three months old and falls before
    // the start date.
    EXPECT_EQ(Listed(*list), (QList<int>{m_olesReferral, m_recent}));
    // An empty start opens the period downwards, so m_old joins as the first row.
    list->DateFromEdit().SetDate(QDate());
    list->RefreshList();
    EXPECT_EQ(Listed(*list), (QList<int>{m_old, m_olesReferral, m_recent}));

    Focus(*list, m_recent);
    list->EditReferral();
    list->ViewReferral();
    // The commands are compared as whole texts, so the state, the id and this parameter all have
    // to match.
    const QList<std::pair<QString, QString>> module{{QStringLiteral("Module"), QStringLiteral("Referrals")}};
    EXPECT_EQ(
        m_executed,
        (QStringList{ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcEdit, TViewState::vsEdit, m_recent, module),
                     ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, m_recent, module)}));
}

TEST_P(EDkReferralFramesTest, TheReferralDateColumnWidensToItsDates)
{
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    // Too narrow for a date, so the check below can only pass if the refresh widens the column.
    list->List().GetColumn(kReferralDateColumn)->SetWidth(20);
    list->RefreshList();
    // Delivers the events still queued, so that work put off to the event loop is done before the
    // width is measured.
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(list->List().GetRowCount(), 0);
    const QString date = list->List().GetRow(0)->GetCell(kReferralDateColumn)->GetText();
    ASSERT_FALSE(date.isEmpty());
    // The width is measured on the header's section against the text in the grid's own font, so
    // the check holds whatever font the machine uses.
    EXPECT_GE(list->List().GetGrid().header()->sectionSize(kReferralDateColumn),
              QFontMetrics(list->List().GetGrid().font()).horizontalAdvance(date));
}

TEST_P(EDkReferralFramesTest, AReferralThatABillUsesIsNotDeleted)
{
    // Makes a bill that refers to m_recent, which is what blocks its deletion.
    SaveReferredBill(m_region, m_marta, m_recent);
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    list->RefreshList();
    Focus(*list, m_recent);
    // Two answers are queued, the first for the question and the second for the error message that
    // follows the refusal.
    m_dialogs.AnswerMessage(mrOk);
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteReferrals();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete selected registration?",
                                              "Can not delete referral because it is referenced by one or more bills"}));
    EXPECT_EQ(Anna().GetReferral(m_recent)->Rows().RecordCount(), 1);
    // A refused deletion must not be announced, or other frames would drop a referral that still
    // exists.
    EXPECT_TRUE(Posted(WM_DATAROW_DELETED).isEmpty());

    // No bill uses Ole's referral: the same steps now delete it, post its id once and leave
    // m_recent as the only row.
    Focus(*list, m_olesReferral);
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteReferrals();
    EXPECT_EQ(Posted(WM_DATAROW_DELETED), QList<qintptr>{m_olesReferral});
    EXPECT_EQ(Listed(*list), QList<int>{m_recent});
}

TEST_P(EDkReferralFramesTest, TheCheckedReferralsAreDeletedTogetherAfterAsking)
{
    // A third referral in the period, so that one row is left unchecked and must survive.
    const int another = AddReferral({m_region, m_marta, QDate::currentDate().addDays(-5), m_general, QString(), QString()});
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    list->RefreshList();
    Check(*list, m_olesReferral);
    Check(*list, another);
    // First a refusal: the question counts two rows, and all three stay listed.
    m_dialogs.AnswerMessage(mrCancel);
    list->DeleteReferrals();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete 2 registrations?");
    EXPECT_EQ(Listed(*list).size(), 3);

    // The check marks outlast the cancelled question, so this call acts on the same two rows.
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteReferrals();
    const QList<qintptr> deleted = Posted(WM_DATAROW_DELETED);
    // The ids are posted in the order of the rows, the referral of 20 days ago before the one of 5
    // days ago.
    EXPECT_EQ(deleted, (QList<qintptr>{m_olesReferral, another}));
    EXPECT_EQ(Listed(*list), QList<int>{m_recent});
}

TEST_P(EDkReferralFramesTest, ACheckedReferralThatABillUsesKeepsAllCheckedOnesAndTellsNoDeletion)
{
    SaveReferredBill(m_region, m_marta, m_recent);
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    list->RefreshList();
    // This one could be deleted alone. Checked together with a referral in use it has to stay as
    // well, because the batch is stored as a whole or not at all.
    Check(*list, m_olesReferral);
    Check(*list, m_recent);
    // Takes any deletions posted earlier, so the check below speaks for this attempt only.
    Posted(WM_DATAROW_DELETED);
    m_dialogs.AnswerMessage(mrOk);
    // Unlike with a single referral, the refusal comes out of DeleteReferrals as an error and not
    // as a message, so one queued answer is enough.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { list->DeleteReferrals(); }), EDkClientFacade::kRecordInUseCode);
    EXPECT_TRUE(Posted(WM_DATAROW_DELETED).isEmpty());
    EXPECT_EQ(Anna().GetReferral(m_olesReferral)->Rows().RecordCount(), 1);
}

TEST_P(EDkReferralFramesTest, PrintingPrintsTheCheckedReferralsOrTheList)
{
    // The referrer's id as long as the editor lets it be.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_referrals SET agreementnr = '1234567890123456789012345' WHERE referralid = :id"))
        .Bind(QStringLiteral("id"), m_recent)
        .Exec();
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    list->RefreshList();
    // Printed twice: with nothing checked the whole list goes out, Region's two referrals of the
    // period, and after the check only the one.
    list->Print();
    Check(*list, m_recent);
    list->Print();
    ASSERT_EQ(m_printed.size(), 2);
    for (const test::TRecordedReport& report : m_printed) {
        EXPECT_EQ(report.name, "EconomyDk_Referral_List_MyWork");
        EXPECT_EQ(report.mainName, "Referrals");
    }
    EXPECT_EQ(m_printed.at(0).rows.size(), 2);
    ASSERT_EQ(m_printed.at(1).rows.size(), 1);
    EXPECT_EQ(m_printed.at(1).rows.first().value(QStringLiteral("Careliable")), "Dr. Holm") << "the checked one";
    // All 25 characters of the id have to reach the report.
    EXPECT_EQ(m_printed.at(1).rows.first().value(QStringLiteral("AgreementNr")), "1234567890123456789012345");
}

TEST_P(EDkReferralFramesTest, TheListRefreshesWhenReferralsChange)
{
    auto list = OpenList();
    Choose(list->AgreementCombo(), QStringLiteral("Region"));
    list->RefreshList();
    const int added = AddReferral({m_region, m_ole, QDate::currentDate(), m_general, QString(), QString()});
    // DoModuleNotify is protected in the list's class but can be called through the base
    // TZVBusClient, which is how a message from the bus arrives.
    TZVBusClient& client = *list;
    // A value the list does not act on: the added referral must stay out until the next call tells
    // of changed referrals.
    client.DoModuleNotify(1);
    EXPECT_FALSE(Listed(*list).contains(added)) << "bills changed";
    client.DoModuleNotify(3);
    EXPECT_TRUE(Listed(*list).contains(added));
}

TEST_P(EDkReferralFramesTest, TheViewShowsTheReferralAndEditsItInItsPlace)
{
    TfrmEconomyDkViewReferral view(*m_module);
    Start(view, TViewState::vsView, m_recent);
    const QList<QPair<QString, QString>> rows = test::PreviewTableRows(view.Preview());
    // Looks for the care provider's name in the second column of any row, so the preview's layout
    // may change without breaking the test.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.second.contains("Dr. Holm"); }));
    TZVMacroCommand macro;
    // Parsed back instead of compared as text, so the test checks what the command means and not
    // how it is written.
    macro.Parse(view.EditCommandText());
    // The macro closes the view, so the editor takes its place instead of opening beside it.
    EXPECT_TRUE(macro.Close());
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(macro.Module().ParamCommand().DataRowID(), m_recent);
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("Module")), "Referrals");
}

TEST_P(EDkReferralFramesTest, TheModuleMakesTheReferralFramesByCommand)
{
    // Comes before the first CreateFrame, so that the module knows the frames asked for below.
    RegisterEconomyDkReferralFrames();
    // Asks the module for a frame as an open command would. The frame gets no parent, so the
    // unique_ptr owns it; if the module makes none, the pointer stays null and the casts below
    // fail their checks.
    const auto make = [this](TModuleCommand kind, TViewState viewState, int referralId) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(referralId);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), QStringLiteral("Referrals"));
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        return std::unique_ptr<QWidget>(frame);
    };
    // The frame is a temporary that lives until the comparison is done, which is long enough to
    // check its type.
    EXPECT_NE(qobject_cast<TfrmEconomyDkMyWorkReferrals*>(make(TModuleCommand::mcOverView, TViewState::vsNone, -1).get()),
              nullptr);
    EXPECT_NE(qobject_cast<Edit*>(make(TModuleCommand::mcNew, TViewState::vsNew, -1).get()), nullptr);
    EXPECT_NE(qobject_cast<Edit*>(make(TModuleCommand::mcEdit, TViewState::vsEdit, m_recent).get()), nullptr);
    EXPECT_NE(qobject_cast<TfrmEconomyDkViewReferral*>(make(TModuleCommand::mcView, TViewState::vsView, m_recent).get()),
              nullptr);
    // The preview is made by id and needs no Start call: its rows are there as soon as CreateFrame
    // returns.
    const std::unique_ptr<QWidget> preview = make(TModuleCommand::mcPreView, TViewState::vsNone, m_recent);
    auto* rich = qobject_cast<TfrmPreViewRich*>(preview.get());
    // An ASSERT and not an EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(rich, nullptr);
    EXPECT_FALSE(test::PreviewTableRows(*rich).isEmpty());
}

// Every test above runs once for each backend, with the backend in the name of the run.
INSTANTIATE_TEST_SUITE_P(Backends, EDkReferralFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
