/*
 * Runs the bill list frames against a real test database, once per backend, and checks what they
 * list, which buttons they enable and what their actions store, print or send. The fixture saves
 * two contrasting bills before each test, opens a frame on the shared module and drives it through
 * its widgets and public methods. Effects are read back from the database, from the recorded
 * module commands, from the recorded dialogs and from the posted bus messages. Edits and
 * selections made by a test are followed by an explicit refresh or action update before the result
 * is checked.
 */
#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EDkCasebookTest.h"
#include "EDkBillPrint.h"
#include "EDkBillListRules.h"
#include "ImageModules.h"
#include "ModalDialogs.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Bill_Choose.h"
#include "EconomyDk_Bills.h"
#include "ZVCustomcxTreeList.h"
#include "OpenModuleCommand.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include <gtest/gtest.h>

namespace qor {

// Declared outside the unnamed namespace on purpose: inside it the name would have internal
// linkage and would not match the definition that is linked in.
bool RegisterEconomyDkBillFrames();

namespace {

using namespace economydk;
using Bills = TfrmEconomyDkBills;

// Stands in for the validation library and passes any bill, so that New and Edit are available and
// saving does not depend on real validation rules.
class AcceptAll final : public TBillValidationHost {
public:
    bool Validate(TBillSet&, TPatientArticleSet&) override { return true; }
};

// Märta in Anna's casebook; Anna bills under Region (speciality 80). Märta has an open bill of
// 1 December with a patient fee and a closed, reimbursed one of 3 December.
class EDkBillListTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so the check is needed here
        // to keep the inserts below from running without a usable database.
        if (IsSkipped())
            return;
        // The maker is installed for the whole program, not for one module, so the earlier one is
        // kept and put back in TearDown; otherwise it would leak into later tests.
        m_previousMaker = TEconomyDk::InstallValidationHostMaker([](const TEconomyDk&) { return std::make_unique<AcceptAll>(); });
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, specialitynr) "
                                      "VALUES (:agreement, 'SPC', '80')"))
            .Bind(QStringLiteral("agreement"), m_region)
            .Exec();
        // The two bills differ in each state the list shows: this one has a patient fee to invoice
        // and is not closed, while the next has no fee, is closed and waits for collective
        // billing.
        m_open = SaveRegionBill(QDate(2026, 12, 1), 100'0000, 0, false);
        m_closed = SaveRegionBill(QDate(2026, 12, 3), 0, 80'0000, true);
    }
    void TearDown() override
    {
        TEconomyDk::InstallValidationHostMaker(m_previousMaker);
        EDkCasebookTest::TearDown();
    }

    // The caller owns the frame, which is built on the fixture's module and so has to be destroyed
    // before it. Locals of a test meet this, as they go before TearDown runs.
    template <typename Frame>
    std::unique_ptr<Frame> OpenList()
    {
        auto frame = std::make_unique<Frame>(*m_module);
        Start(*frame, TViewState::vsNone);
        return frame;
    }

    // The patient list over every date.
    std::unique_ptr<TfrmEconomyDkPatientBills> OpenPatientList()
    {
        auto list = OpenList<TfrmEconomyDkPatientBills>();
        list->DateFromEdit().setDate(QDate(2026, 1, 1));
        list->DateToEdit().setDate(QDate(2026, 12, 31));
        // The new dates are applied by this explicit refresh, so the tests need not wait for the
        // list to react to the edits.
        list->RefreshList(false);
        return list;
    }

    // Looks the button up by its object name, so renaming a button in the frame breaks these tests
    // at run time and not when they are compiled.
    static QToolButton& Button(const Bills& frame, const char* name)
    {
        auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    // Returns the ids in the order of the rows, which lets tests check sorting as well as content.
    // Caption rows have no bill id and are skipped.
    static QList<int> ListedBills(const Bills& frame)
    {
        QList<int> ids;
        for (int index = 0; index < frame.List().GetRowCount(); ++index)
            if (const QString id = frame.List().GetRow(index)->GetCell(Bills::colBillId)->GetText(); !id.isEmpty())
                ids << id.toInt();
        return ids;
    }

    // A failed assertion here leaves just this helper, and the calling test goes on. The actions
    // are updated at once, so button states can be read directly after the call.
    static void Check(Bills& frame, int billId)
    {
        const int index = frame.List().FindRow(Bills::colBillId, QString::number(billId));
        ASSERT_GE(index, 0);
        frame.List().GetRow(index)->SetChecked(true);
        frame.UpdateActions();
    }

    // Moves the selection but leaves check marks alone. Rows checked earlier therefore still
    // decide what the buttons and actions work on.
    static void Focus(Bills& frame, int billId)
    {
        const int index = frame.List().FindRow(Bills::colBillId, QString::number(billId));
        ASSERT_GE(index, 0);
        frame.List().SetSelectedIndex(index);
        frame.UpdateActions();
    }

    // Every bus message delivered since the last look, forgotten then.
    QList<std::pair<uint, qintptr>> TakePosted()
    {
        // Messages still waiting in the event queue are delivered first; without this, ones posted
        // by the last action would be missed now and turn up in a later look.
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_posted, {});
    }

    // Accepts the next modal dialog once it runs.
    static void AcceptNextDialog()
    {
        // The timer fires in the event loop of the dialog itself, so this must be called before
        // the call that opens the dialog and blocks. If no QDialog is active by then, nothing is
        // accepted.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
    }

    int m_open = 0;
    int m_closed = 0;
    TEconomyDk::ValidationHostMaker m_previousMaker;
};

TEST_P(EDkBillListTest, ThePatientListShowsTheBillsNewestFirstWithTheirStates)
{
    auto list = OpenPatientList();
    // The bill of 3 December comes before that of 1 December.
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_closed, m_open}));
    EXPECT_FALSE(list->List().GetColumn(Bills::colPatientId)->GetVisible());
    EXPECT_FALSE(list->List().GetColumn(Bills::colPatientName)->GetVisible());
    EXPECT_EQ(list->AgreementCombo().currentText(), "Region");
    EXPECT_EQ(list->SpecialityEdit().text(), "80");
    // The window is never shown in this test, so isVisible would be false for any button.
    // isVisibleTo asks whether the button would appear if the list were shown.
    EXPECT_FALSE(Button(*list, "btnComplete").isVisibleTo(list.get())) << "speciality 80 hides Complete";

    const int openRow = list->List().FindRow(Bills::colBillId, QString::number(m_open));
    const TZVTreeListRow& open = *list->List().GetRow(openRow);
    EXPECT_EQ(open.GetCell(Bills::colInvoice)->GetImageIndex(), kImageToDo);
    EXPECT_EQ(open.GetCell(Bills::colCollective)->GetImageIndex(), kImageToDo);
    EXPECT_EQ(open.GetCell(Bills::colAgreement)->GetText(), "Region");
    // colPatientID and colPatientId are separate names that differ just in the last letter's case.
    // The cell read here holds the patient's numeric id.
    EXPECT_EQ(open.GetCell(Bills::colPatientID)->GetText().toInt(), m_marta);

    list->DateFromEdit().setDate(QDate(2026, 12, 2));
    list->RefreshList(false);
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_closed})) << "the period starts on 2 December";
}

TEST_P(EDkBillListTest, ThePreviewStartsMinimisedAndShowsTheFocusedBillOnceOpened)
{
    auto list = OpenPatientList();
    auto* preview = list->findChild<TfrmPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(list->PreViewSlide()->IsMiniMized());
    Focus(*list, m_open);
    // value(0) gives an empty pair when there are no rows, so this holds for an empty preview
    // without an index check.
    EXPECT_TRUE(preview->TextRows().value(0).first.isEmpty()) << "nothing previewed while minimised";
    // The focus is not set again after this: opening the preview must by itself fetch the bill
    // that was focused while it was minimised.
    list->PreViewSlide()->Button()->SetMiniMized(false);
    const auto rows = preview->TextRows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.first == "PatientCard"; }))
        << "opening the preview shows the focused bill";
}

TEST_P(EDkBillListTest, APlannerRequestAsksWhichOfSeveralOpenBillsToOpen)
{
    // Märta's bills under Region without lines, still to be completed.
    const auto saveOpenBill = [this](const QDate& date) {
        const economydk::TEconomyDk economy = Anna();
        auto bill = economy.NewBill();
        bill->Rows().Append();
        bill->Set(economydk::TBillSet::AgreementID, m_region);
        bill->Set(economydk::TBillSet::PatientID, m_marta);
        bill->Set(economydk::TBillSet::BillDate, QDateTime(date, QTime(9, 0)));
        bill->Rows().Post();
        return economy.SaveBill(*bill, nullptr);
    };
    // Together with the open bill from SetUp this makes three open bills for the patient. The
    // closed one must not be offered.
    saveOpenBill(QDate(2026, 5, 4));
    const int newer = saveOpenBill(QDate(2026, 5, 5));
    // The frames have to be registered before CreateFrame is called with the command below.
    RegisterEconomyDkBillFrames();
    TZVOpenModuleCommand command;
    command.SetModuleID(125);
    command.SetCommand(TModuleCommand::mcOverView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("ModuleOrigin"), QStringLiteral("116"));
    params.AddParam(QStringLiteral("PatientID"), QString::number(m_marta));
    params.AddParam(QStringLiteral("AppStart"), QStringLiteral("46146.375"));
    // Runs one planner request from start to end. The answer is set up first because CreateFrame
    // opens the dialog and does not return until it is closed. Clearing m_executed keeps commands
    // of an earlier request out of the result, which is the recorded commands joined by line
    // breaks, or an empty string if there were none.
    const auto request = [&](std::function<void(TfrmEconomyDk_Choose_Bill&)> answer) {
        m_executed.clear();
        test::OnNextModal<TfrmEconomyDk_Choose_Bill>(std::move(answer));
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        return m_executed.join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(request([](TfrmEconomyDk_Choose_Bill& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Choose Bill");
                  EXPECT_EQ(dialog.TreeList().GetRowCount(), 4) << "[New Bill] and the three open bills";
                  dialog.reject();
              }),
              "")
        << "cancelled";
    EXPECT_EQ(request([newer](TfrmEconomyDk_Choose_Bill& dialog) {
                  // Row 0 is the entry for a new bill, so the search starts at 1. The bill is
                  // found by its id, which keeps the test independent of the order in which the
                  // dialog lists them.
                  for (int row = 1; row < dialog.TreeList().GetRowCount(); ++row)
                      if (dialog.TreeList().GetRow(row)->GetCell(TfrmEconomyDk_Choose_Bill::colBillID)->GetText() ==
                          QString::number(newer))
                          dialog.TreeList().SetSelectedIndex(row);
                  dialog.accept();
              }),
              QStringLiteral("miEconomyDk;mcEdit;vsEdit:%1:Module|MyWorkBill:Patient|%2").arg(newer).arg(m_marta).toStdString());
}

TEST_P(EDkBillListTest, TheButtonsOpenTheEditorForTheListsModule)
{
    auto list = OpenPatientList();
    Focus(*list, m_open);
    ASSERT_TRUE(Button(*list, "btnNew").isEnabled());
    ASSERT_TRUE(Button(*list, "btnEdit").isEnabled());
    Button(*list, "btnNew").click();
    Button(*list, "btnEdit").click();
    Button(*list, "btnView").click();
    const QString module = QStringLiteral("PatientBill");
    // Commands are compared in the order of the clicks. New has no bill yet and passes -1 with the
    // list's agreement, while Edit and View pass the id of the focused bill. All three name the
    // list's module, which is PatientBill here and MyWorkBill for the planner request above.
    EXPECT_EQ(m_executed, (QStringList{ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcNew, TViewState::vsNew, -1,
                                                         {{QStringLiteral("Module"), module},
                                                          {QStringLiteral("AgreementId"), QString::number(m_region)}}),
                                       ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcEdit, TViewState::vsEdit,
                                                         m_open, {{QStringLiteral("Module"), module}}),
                                       ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView,
                                                         m_open, {{QStringLiteral("Module"), module}})}));
}

TEST_P(EDkBillListTest, WithoutTheValidationLibraryNewAndEditStayOffAndViewWorks)
{
    // Replaces the maker from SetUp with an empty one, and does so before the list is opened, so
    // that the list starts without validation. TearDown restores the earlier maker.
    TEconomyDk::InstallValidationHostMaker({});
    m_dialogs.AnswerMessage(mrOk);
    auto list = OpenPatientList();
    Focus(*list, m_open);
    EXPECT_FALSE(Button(*list, "btnNew").isEnabled());
    EXPECT_FALSE(Button(*list, "btnEdit").isEnabled());
    EXPECT_TRUE(Button(*list, "btnView").isEnabled());
    EXPECT_TRUE(Button(*list, "btnDelete").isEnabled());
}

TEST_P(EDkBillListTest, DeleteRemovesTheCheckedBillsAfterAsking)
{
    const int third = SaveRegionBill(QDate(2026, 12, 2), 50'0000, 0, false);
    auto list = OpenPatientList();
    // The focused bill is deliberately not one of the checked ones. It must survive, which shows
    // that Delete takes the checked rows and ignores the focus when there are any.
    Focus(*list, m_closed);
    Check(*list, m_open);
    Check(*list, third);
    ASSERT_TRUE(Button(*list, "btnDelete").isEnabled());

    m_dialogs.AnswerMessage(mrCancel);
    list->DeleteBills();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete 2 registrations?");
    // Cancelling leaves the two bills from SetUp and the third one in place.
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 3);

    m_dialogs.AnswerMessage(mrOk);
    list->DeleteBills();
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 1);
    const QList<std::pair<uint, qintptr>> posted = TakePosted();
    // Other modules get one message per deleted bill, carrying its id, and also a general
    // notification.
    EXPECT_TRUE(posted.contains(std::pair<uint, qintptr>{WM_DATAROW_DELETED, third}));
    EXPECT_TRUE(posted.contains(std::pair<uint, qintptr>{WM_DATAROW_DELETED, m_open}));
    EXPECT_TRUE(posted.contains(std::pair<uint, qintptr>{WM_MODULE_NOTIFY, 1}));
    list->RefreshList(false);
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_closed}));

    // The checked bills are gone and the remaining one was never checked, so Delete now falls back
    // to the selected row and the question changes to the singular.
    m_dialogs.AnswerMessage(mrOk);
    list->DeleteBills();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete selected registration?");
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 0);
}

TEST_P(EDkBillListTest, TheDeleteKeyDeletesAsTheDeleteButtonDoes)
{
    auto list = OpenPatientList();
    Focus(*list, m_open);
    ASSERT_TRUE(Button(*list, "btnDelete").isEnabled());
    QWidget& grid = list->List().GetGrid();
    m_dialogs.AnswerMessage(mrOk);
    // The key goes to the grid inside the list, which is the widget that has the keyboard focus
    // when a user works with the rows.
    QTest::keyClick(&grid, Qt::Key_Delete);
    ASSERT_FALSE(m_dialogs.Texts().isEmpty());
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete selected registration?");
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 1);

    list->RefreshList(false);
    Focus(*list, m_closed);
    // Switched off after Focus, because Focus updates the actions and could enable the button
    // again. The key must then neither ask nor delete, so the number of recorded texts stays the
    // same.
    Button(*list, "btnDelete").setEnabled(false);
    const qsizetype asked = m_dialogs.Texts().size();
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(m_dialogs.Texts().size(), asked) << "Delete is off";
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 1);
}

TEST_P(EDkBillListTest, CompleteClosesTheBillOnTheLatestArticleDate)
{
    auto list = OpenPatientList();
    Focus(*list, m_open);
    // Queued before CompleteBills, which opens a modal dialog and would otherwise wait for an
    // answer.
    AcceptNextDialog();
    list->CompleteBills();
    auto bill = Anna().GetBill(m_open);
    bill->Rows().First();
    // The closing date comes from the bill, 1 December 2026, and not from the day the test runs.
    // The bill is read again from the database, so this checks what was stored.
    EXPECT_EQ(bill->Get(TBillSet::Closed).date(), QDate(2026, 12, 1));
    EXPECT_EQ(bill->Rows().FieldByName(QStringLiteral("ClosedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(Posted(WM_MODULE_NOTIFY).contains(1));
}

TEST_P(EDkBillListTest, TheCardStatusMenuSetsTheStatusOfTheCheckedBills)
{
    auto list = OpenPatientList();
    Check(*list, m_open);
    Check(*list, m_closed);
    ASSERT_TRUE(Button(*list, "btnPatientCard").isEnabled());
    QList<int> statuses;
    for (const QAction* item : list->PatientCardMenu().actions())
        statuses << item->data().toInt();
    // Each menu entry carries its status number as data. The numbers have a gap, as 1 is not
    // offered, so a status must not be derived from the position in the menu.
    EXPECT_EQ(statuses, (QList<int>{0, 2, 3, 4, 5}));
    list->SetSelectedCardStatus(3);
    for (const int id : {m_open, m_closed}) {
        auto bill = Anna().GetBill(id);
        bill->Rows().First();
        EXPECT_EQ(bill->PatientCardStatus(), 3);
        const int row = list->List().FindRow(Bills::colBillId, QString::number(id));
        // There was no refresh since the change, so the list has to update the text in its own
        // rows as well as the stored bills.
        EXPECT_EQ(list->List().GetRow(row)->GetCell(Bills::colCardStatus)->GetText(), PatientCardStatusText(3));
    }
    // Compares the complete list of notifications: changing two bills must send one, not one for
    // each bill.
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), (QList<qintptr>{1}));
}

TEST_P(EDkBillListTest, MyWorkListsByTheCheckedStatesUnderACaption)
{
    auto list = OpenList<TfrmEconomyDkMyWorkBills>();
    QListWidget& states = list->BillSelection();
    ASSERT_EQ(states.count(), 5);
    EXPECT_EQ(states.item(0)->text(), "To be invoiced");
    EXPECT_TRUE(list->DateSelectionBox().isHidden());
    const auto [from, to] = list->Period();
    EXPECT_FALSE(from.isValid());
    EXPECT_EQ(to, QDate::currentDate().addYears(1).addDays(20));
    // Row 0 holds the caption. Three of the five states are checked at the start, and because that
    // is not all of them the caption names them after the agreement.
    EXPECT_EQ(list->List().GetRow(0)->GetCell(0)->GetText(),
              "Region, To be invoiced, To be completed, To be collectively billed");
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_closed, m_open})) << "one to invoice, one to bill collectively";

    states.item(TfrmEconomyDkMyWorkBills::stToBeCollectivelyBilled)->setCheckState(Qt::Unchecked);
    // A changed check mark starts a timer instead of reloading at once. The test refreshes
    // directly afterwards and does not wait for it.
    EXPECT_TRUE(list->SelectionTimer().isActive());
    list->RefreshList(false);
    // The closed bill was listed just for its collective billing, so it goes away with that state,
    // while the open one still matches the others.
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_open}));

    states.item(TfrmEconomyDkMyWorkBills::stInvoiced)->setCheckState(Qt::Checked);
    EXPECT_FALSE(list->DateSelectionBox().isHidden()) << "invoiced bills are chosen by date";
}

TEST_P(EDkBillListTest, TheWeekSelectionShowsItsMondayAndSunday)
{
    auto list = OpenPatientList();
    // The cast works because the entries of the combo box stand in the order of the TDateSelection
    // values; reordering either one breaks it.
    list->DateSelectionCombo().setCurrentIndex(int(TDateSelection::Week));
    list->DateSelectionChanged();
    // The year is set before the week since the highest week number depends on it: 2025 has 52
    // weeks, 2026 has 53.
    list->YearEdit().setValue(2025);
    list->YearChanged();
    list->WeekEdit().setValue(1);
    list->UpdateDateSelection(false);
    EXPECT_TRUE(list->WeekDatesLabel().text().startsWith(DateToShortStr(QDate(2024, 12, 30))));
    EXPECT_EQ(list->WeekEdit().maximum(), 52);
    EXPECT_EQ(list->Period(), (TBillPeriod{QDate(2024, 12, 30), QDate(2025, 1, 5)}));
}

TEST_P(EDkBillListTest, PrintingPrintsTheCheckedBillsOrElseTheList)
{
    auto list = OpenPatientList();
    QList<test::TRecordedReport> printed;
    // The runner takes the place of real printing. It records each report and returns whether the
    // printout succeeded.
    list->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        printed << test::RecordReport(report, directPrint);
        return true;
    });
    list->Print();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].name, "EconomyDk_Bill_List_Patient");
    // Nothing is checked yet, so one report of the whole list is printed, with a row for each of
    // the two bills.
    EXPECT_EQ(printed[0].rows.size(), 2);

    printed.clear();
    Check(*list, m_open);
    Check(*list, m_closed);
    list->Print();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].name, kBillReport);
    EXPECT_FALSE(printed[0].directPrint) << "the first through the print dialog";
    // From the second bill on the dialog is skipped, so the user is asked once for the whole
    // batch.
    EXPECT_TRUE(printed[1].directPrint);

    printed.clear();
    list->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        printed << test::RecordReport(report, directPrint);
        return false;
    });
    list->Print();
    // Both bills are still checked, but the runner reports failure for the first, and the second
    // is never started.
    EXPECT_EQ(printed.size(), 1) << "a failed printout stops the rest";
}

TEST_P(EDkBillListTest, ACardReadOfThePatientRefreshesThePatientList)
{
    auto list = OpenPatientList();
    // Saved after the list was loaded, so it is absent until a refresh takes place. Its appearance
    // is what tells a refresh from an ignored card read.
    const int added = SaveRegionBill(QDate(2026, 12, 4), 10'0000, 0, false);
    // The card holder is the first detail's patient; Party is the card reader's own party.
    const QString cardRead = QStringLiteral(
        "<QorModuleDataExchange><Party><Patient><ID>%1</ID></Patient></Party><SourceModuleID>127</SourceModuleID>"
        "<Appointment><AppointmentDetail><Patient><ID>%2</ID></Patient></AppointmentDetail></Appointment>"
        "</QorModuleDataExchange>");
    // Three reads that must be ignored: the patient stands just under Party, the message comes
    // from another module, or the text is not XML at all.
    list->HandleCardRead(Bills::kCardReaderModule, cardRead.arg(m_marta).arg(m_marta + 1000));
    list->HandleCardRead(Bills::kCardReaderModule + 1, cardRead.arg(m_marta).arg(m_marta));
    list->HandleCardRead(Bills::kCardReaderModule, QStringLiteral("not a document"));
    EXPECT_EQ(ListedBills(*list), (QList<int>{m_closed, m_open}));
    // Now the patient is in the appointment detail and a different id is under Party, which shows
    // that the detail alone decides.
    list->HandleCardRead(Bills::kCardReaderModule, cardRead.arg(m_marta + 1000).arg(m_marta));
    EXPECT_EQ(ListedBills(*list), (QList<int>{added, m_closed, m_open}));
}

TEST_P(EDkBillListTest, SendInvoiceTakesExactlyOneBillToInvoiceAndOnlyMyWorkMakesCollectiveBills)
{
    const int another = SaveRegionBill(QDate(2026, 12, 2), 50'0000, 0, false);
    auto list = OpenPatientList();
    // Whether the tool bar shows the button (its entry, laid out or not).
    const auto shown = [](QToolButton& button) {
        auto* bar = qobject_cast<QToolBar*>(button.parentWidget());
        for (QAction* entry : bar->actions())
            if (bar->widgetForAction(entry) == &button)
                return entry->isVisible();
        return false;
    };
    EXPECT_FALSE(shown(Button(*list, "btnCollectiveBill")));
    Focus(*list, m_open);
    EXPECT_TRUE(Button(*list, "btnSendInvoice").isEnabled()) << "the focused bill to invoice";
    Focus(*list, m_closed);
    EXPECT_FALSE(Button(*list, "btnSendInvoice").isEnabled()) << "nothing to invoice";
    // The focus is still on the closed bill, which has nothing to invoice. The button comes on
    // because the checked bill now counts instead.
    Check(*list, m_open);
    EXPECT_TRUE(Button(*list, "btnSendInvoice").isEnabled());
    // Both checked bills belong to the same patient and agreement, so they can share a patient
    // invoice, but sending takes a single bill.
    Check(*list, another);
    EXPECT_TRUE(Button(*list, "btnPatientInvoice").isEnabled());
    EXPECT_FALSE(Button(*list, "btnSendInvoice").isEnabled()) << "two checked bills";

    auto myWork = OpenList<TfrmEconomyDkMyWorkBills>();
    EXPECT_TRUE(shown(Button(*myWork, "btnCollectiveBill")));
}

TEST_P(EDkBillListTest, EveryCaptionFitsItsColumn)
{
    auto list = OpenList<TfrmEconomyDkMyWorkBills>();
    const auto& header = *list->List().GetGrid().header();
    for (const int column : {Bills::colDate, Bills::colTime, Bills::colPatientId, Bills::colIncCode, Bills::colAgreement,
                             Bills::colCareProvider, Bills::colBillId})
        EXPECT_GE(list->List().GetColumn(column)->GetWidth(), header.sectionSizeHint(column)) << column;
}

TEST_P(EDkBillListTest, TheStatePicturesAreTheModulesPictures)
{
    auto list = OpenPatientList();
    const ImageList& pictures = ImageModule().EconomyDk_Images();
    ASSERT_EQ(list->List().GetImages().size(), pictures.Count());
    const auto picture = [&](int billId, int column) {
        const int index = list->List().FindRow(Bills::colBillId, QString::number(billId));
        const int image = list->List().GetRow(index)->GetCell(column)->GetImageIndex();
        // Follows the path the list uses for drawing, from the cell's index to the list's own
        // images, and returns the pixels. A right index into a wrong image list is therefore
        // caught too.
        return list->List().GetImages().value(image).pixmap(16).toImage();
    };
    const auto expected = [&](int index) { return pictures.GetPixmap(index).toImage(); };
    EXPECT_EQ(picture(m_open, Bills::colInvoice), expected(kImageToDo)) << "to be invoiced";
    EXPECT_EQ(picture(m_closed, Bills::colCollective), expected(kImageToBeCollectivelyBilled));
    // Guards the comparisons above: if two states shared a picture, a mix-up between them would go
    // unnoticed.
    EXPECT_NE(expected(kImageInvoiced), expected(kImageNone));
    EXPECT_NE(expected(kImageCollectivelyBilled), expected(kImageToBeCollectivelyBilled));
    const auto glyph = [&](int column) { return list->List().GetColumn(column)->GetGlyph().pixmap(16).toImage(); };
    EXPECT_EQ(glyph(Bills::colInvoice), expected(kImageInvoiced));
    EXPECT_EQ(glyph(Bills::colCardStatus), expected(kImagePatientCard));
}

// Repeats the whole suite for each backend and puts the backend into the test name, so a failure
// shows where it happened.
INSTANTIATE_TEST_SUITE_P(Backends, EDkBillListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
