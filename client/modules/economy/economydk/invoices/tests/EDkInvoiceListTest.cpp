/*
 * Exercises the My work invoice list and the dialogs around it through their widgets: state
 * pictures, filters, viewing, sending, choosing a bill, and invoicing one patient or a batch. The
 * database tests start from three stored invoices and run once for each backend. A modal dialog
 * blocks its caller, so its steps are queued with a zero-delay timer before the call that opens
 * it. Answers to message boxes are likewise queued before the step that shows them. Expectations
 * on order and numbers rest on the sequence in which SetUp saves the bills and invoices.
 */
#include "EDkBillingReceivers.h"
#include "EDkInvoiceListFixture.h"
#include "EDkDataSetCombo.h"
#include "EDkPreviewImages.h"
#include "EconomyDk.h"
#include "BusMessages.h"
#include "EconomyDk_Bill_Batch_Invoicing.h"
#include "EconomyDk_Bill_Choose.h"
#include "EconomyDk_Bill_Patient_Invoice.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "EconomyDk_Bills.h"
#include "EconomyDk_Invoices_MyWork.h"
#include "ModuleFrameTesting.h"
#include "OpenModuleCommand.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVPerson.h"
#include "ZVReportManager.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QHeaderView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Invoices = TfrmEconomyDkMyWorkInvoices;

// A plain TEST, since the function takes two moments and needs no database; it runs once, not once
// for each backend.
TEST(EDkInvoiceStateImage, TheLaterOfPrintAndSendDecides)
{
    const QDateTime may1(QDate(2026, 5, 1), QTime(10, 0));
    const QDateTime may2(QDate(2026, 5, 2), QTime(10, 0));
    // A null moment means the step has not happened. With both set the later one wins: printed 2
    // May and sent 1 May gives the printed picture. Equal moments count as sent.
    const struct {
        QDateTime printed;
        QDateTime sent;
        int image;
    } cases[] = {
        {QDateTime(), QDateTime(), kImageInvoiceToBeHandled},
        {may1, QDateTime(), kImageInvoicePrinted},
        {QDateTime(), may1, kImageInvoiceSent},
        {may1, may1, kImageInvoiceSent},
        {may2, may1, kImageInvoicePrinted},
        {may1, may2, kImageInvoiceSent},
    };
    // The moments are written out on failure because the loop shares one line number; a null
    // moment prints as empty text.
    for (const auto& c : cases)
        EXPECT_EQ(InvoiceStateImage(c.printed, c.sent), c.image)
            << c.printed.toString().toStdString() << " / " << c.sent.toString().toStdString();
}

// Märta's invoices under Region: one to be handled of 2 December, one printed of 3 December and
// one sent of 4 December, each with a bill of its own.
class EDkInvoiceListTest : public test::EDkInvoiceListFixture {
protected:
    void SetUp() override
    {
        EDkInvoiceListFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so without this return the saves
        // below would run on a fixture that is not ready.
        if (IsSkipped())
            return;
        // Indexes follow the days: m_bills[0] is of 2 December and m_bills[2] of 4 December.
        for (int day = 2; day <= 4; ++day)
            m_bills << SaveRegionBill(QDate(2026, 12, day), 100'0000, 0, true);
        // The saving order matters: the tests expect this first invoice to have number 1 and the
        // one saved third to have number 3.
        m_toBeHandled = SaveRegionInvoice({m_bills[0]}, QDate(2026, 12, 2));
        m_printed = SaveRegionInvoice({m_bills[1]}, QDate(2026, 12, 3));
        m_sent = SaveRegionInvoice({m_bills[2]}, QDate(2026, 12, 4));
        // Only these two get a moment. The first invoice keeps both null and so stays to be
        // handled.
        Stamp(m_printed, TInvoiceSet::PrintDate, QDateTime(QDate(2026, 12, 3), QTime(12, 0)));
        Stamp(m_sent, TInvoiceSet::SentDate, QDateTime(QDate(2026, 12, 4), QTime(12, 0)));
    }

    // Loads the stored invoice afresh, sets one moment on its first row and saves it again. The
    // row must be in edit mode before Set and posted before the save. No bills are passed, and the
    // invoice keeps the ones it has: the printed invoice is later still found by its bill.
    template <typename Field>
    void Stamp(int invoiceId, Field field, const QDateTime& moment)
    {
        auto invoice = Anna().GetInvoice(invoiceId);
        invoice->Rows().First();
        invoice->Rows().Edit();
        invoice->Set(field, moment);
        invoice->Rows().Post();
        Anna().SaveInvoice(*invoice, nullptr);
    }

    // The picture index in the invoice's state cell, or -1 when the invoice is not listed, so that
    // a missing row fails the comparison and is not dereferenced.
    static int StateImage(const Invoices& frame, int invoiceId)
    {
        const int index = frame.List().FindRow(Invoices::colInvoiceID, QString::number(invoiceId));
        return index < 0 ? -1 : frame.List().GetRow(index)->GetCell(Invoices::colState)->GetImageIndex();
    }

    // Checks the states as the user would; the list follows when the selection timer fires.
    static void CheckStates(Invoices& frame, bool toBeHandled, bool printed, bool sent)
    {
        // The order must match the items of the selection, which follow TSelection: to be handled
        // 0, printed 1, sent 2.
        const bool states[] = {toBeHandled, printed, sent};
        for (int item = 0; item < 3; ++item)
            frame.InvoiceSelection().item(item)->setCheckState(states[item] ? Qt::Checked : Qt::Unchecked);
        // Expects the change to have started the delay, so a call should alter at least one state,
        // as the calls in these tests do.
        EXPECT_TRUE(frame.SelectionTimer().isActive());
        // Stopping the timer and refreshing directly spares the test the 600 ms delay and keeps a
        // late timeout from filling the list a second time.
        frame.SelectionTimer().stop();
        frame.RefreshList(true);
    }

    // Finds a tool button by its object name, as the frame has no accessor for these. EXPECT is
    // used because ASSERT only works in functions that return void.
    static QToolButton& Button(const Invoices& frame, const char* name)
    {
        auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    // The three bills in day order; each index belongs to the invoice saved from that bill.
    QList<int> m_bills;
    // Invoice ids, named after the state SetUp leaves them in; zero until saved.
    int m_toBeHandled = 0;
    int m_printed = 0;
    int m_sent = 0;
};

TEST_P(EDkInvoiceListTest, TheListShowsTheCheckedStatesNewestFirst)
{
    auto list = OpenList();
    // No agreement has been chosen here, so this pins the one preselected when the frame starts.
    EXPECT_EQ(list->AgreementCombo().currentText(), "Region");
    EXPECT_EQ(Listed(*list), (QList<int>{m_toBeHandled})) << "only to be handled at start";
    const TZVTreeListRow& row = *list->List().GetRow(0);
    EXPECT_EQ(row.GetCell(Invoices::colAgreement)->GetText(), "Region");
    EXPECT_EQ(row.GetCell(Invoices::colPatientID)->GetText().toInt(), m_marta);
    EXPECT_EQ(row.GetCell(Invoices::colInvoiceNr)->GetText(), "1");

    // The header's size hint is the room a caption needs; a narrower column would cut it off.
    const auto& header = *list->List().GetGrid().header();
    for (const int column : {Invoices::colInvoiceNr, Invoices::colRespite})
        EXPECT_GE(list->List().GetColumn(column)->GetWidth(), header.sectionSizeHint(column)) << "caption " << column;

    CheckStates(*list, true, true, true);
    // Dates 4, 3 and 2 December, which is the reverse of the saving order.
    EXPECT_EQ(Listed(*list), (QList<int>{m_sent, m_printed, m_toBeHandled}));
    EXPECT_EQ(StateImage(*list, m_toBeHandled), kImageInvoiceToBeHandled);
    EXPECT_EQ(StateImage(*list, m_printed), kImageInvoicePrinted);
    EXPECT_EQ(StateImage(*list, m_sent), kImageInvoiceSent);

    CheckStates(*list, false, true, false);
    EXPECT_EQ(Listed(*list), (QList<int>{m_printed}));
    // An empty selection must give an empty list and not be taken as "no filter".
    CheckStates(*list, false, false, false);
    EXPECT_TRUE(Listed(*list).isEmpty()) << "no state checked, no invoice";
}

TEST_P(EDkInvoiceListTest, ABillOrInvoiceNumberFindsItsInvoiceAndLocksTheOtherChoices)
{
    auto list = OpenList();
    // Setting the text is enough to lock the other choices; the list itself is only filled by the
    // refresh below.
    list->BillNrEdit().setText(QString::number(m_bills[1]));
    EXPECT_FALSE(list->InvoiceNrEdit().isEnabled());
    EXPECT_FALSE(list->DebitorBox().isEnabled());
    EXPECT_FALSE(list->InvoiceSelection().isEnabled());
    list->RefreshList(true);
    // Only "to be handled" is checked at this point, yet the printed invoice appears: a number
    // overrides the state filter.
    EXPECT_EQ(Listed(*list), (QList<int>{m_printed})) << "found whatever its state";

    // Emptying the number must give every locked choice back, or the user could not return to
    // filtering by state.
    list->BillNrEdit().clear();
    EXPECT_TRUE(list->InvoiceNrEdit().isEnabled());
    EXPECT_TRUE(list->DebitorBox().isEnabled());
    EXPECT_TRUE(list->InvoiceSelection().isEnabled());
    // The third invoice saved has number 3. It is a sent one, so the state filter is passed over
    // here too.
    list->InvoiceNrEdit().setText(QStringLiteral("3"));
    EXPECT_FALSE(list->BillNrEdit().isEnabled());
    list->RefreshList(true);
    EXPECT_EQ(Listed(*list), (QList<int>{m_sent}));

    // Text that is no whole number is not ignored or rounded; the refresh throws and leaves the
    // handling to its caller.
    list->InvoiceNrEdit().setText(QStringLiteral("1.2"));
    EXPECT_THROW(list->RefreshList(true), std::exception) << "no integer";

    // With the number gone the checked states count again, so only the invoice to be handled comes
    // back.
    list->ClearSelection(true);
    EXPECT_TRUE(list->InvoiceNrEdit().text().isEmpty());
    EXPECT_TRUE(list->BillNrEdit().isEnabled());
    EXPECT_EQ(Listed(*list), (QList<int>{m_toBeHandled}));
}

TEST_P(EDkInvoiceListTest, TheDebitorChoiceFiltersByPatientGroup)
{
    // The group is inserted first, while the patient has no group row yet; that lets the same
    // choice be tried before and after she joins.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_groups (patientgroup, description) VALUES ('2', 'Two')")).Exec();
    auto list = OpenList();
    list->DebitorCombo().setCurrentIndex(Invoices::dbGroup2);
    // Setting the index only moves the combo. This call stands for the user closing it on that
    // choice, which is what applies the filter.
    list->DebitorChosen(Invoices::dbGroup2);
    EXPECT_EQ(list->PatientGroupChoice(), 1);
    EXPECT_TRUE(Listed(*list).isEmpty()) << "Märta is in no group";

    // A patient without any group row counts as outside group 2. The choice maps to 1 for in the
    // group, -1 for outside it and 0 for no group filter.
    list->DebitorChosen(Invoices::dbNotGroup2);
    EXPECT_EQ(list->PatientGroupChoice(), -1);
    EXPECT_EQ(Listed(*list), (QList<int>{m_toBeHandled}));

    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_data (patientid, patientgroup) VALUES (:patient, '2')"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Exec();
    // Choosing the same entry again reads the database anew, so the group row added while the list
    // was open now takes effect.
    list->DebitorChosen(Invoices::dbGroup2);
    EXPECT_EQ(Listed(*list), (QList<int>{m_toBeHandled}));

    list->ClearSelection(true);
    EXPECT_EQ(list->DebitorCombo().currentIndex(), Invoices::dbNone);
    EXPECT_EQ(list->PatientGroupChoice(), 0);
}

// Each debtor choice but the empty one shows its picture of the module's menu pictures.
TEST_P(EDkInvoiceListTest, TheDebitorChoicesShowTheirPictures)
{
    auto list = OpenList();
    const QComboBox& debitors = list->DebitorCombo();
    // An image of -1 marks the choice without a picture; the same value is expected as that item's
    // data.
    const struct {
        int choice;
        int image;
    } cases[] = {
        {Invoices::dbNone, -1},
        {Invoices::dbPatient, Invoices::kDebitorPatientImage},
        {Invoices::dbGroup2, Invoices::kDebitorGroupImage},
        {Invoices::dbNotGroup2, Invoices::kDebitorGroupImage},
        {Invoices::dbAddress, Invoices::kDebitorAddressImage},
    };
    // A debtor choice added to the combo without a case here fails at once and does not go
    // untested.
    ASSERT_EQ(debitors.count(), int(std::size(cases)));
    const ImageList& pictures = EconomyDkMenuImages();
    for (const auto& c : cases) {
        EXPECT_EQ(debitors.itemData(c.choice).toInt(), c.image) << c.choice;
        const QIcon icon = debitors.itemIcon(c.choice);
        if (c.image < 0) {
            EXPECT_TRUE(icon.isNull()) << c.choice;
            continue;
        }
        ASSERT_FALSE(icon.isNull()) << c.choice;
        // The icon is asked for at the picture's own size and brought to its pixel format, since
        // images that differ in either would not compare equal.
        const QImage expected = pictures.GetPixmap(c.image).toImage();
        EXPECT_EQ(icon.pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected) << c.choice;
    }
    // If the pictures were all alike, a wrong index would pass the loop above; this shows that at
    // least patient and address differ.
    EXPECT_NE(pictures.GetPixmap(Invoices::kDebitorPatientImage).toImage(),
              pictures.GetPixmap(Invoices::kDebitorAddressImage).toImage());
}

TEST_P(EDkInvoiceListTest, ViewOpensTheFocusedInvoiceAndSendWantsOneRowAtMost)
{
    auto list = OpenList();
    CheckStates(*list, true, true, true);
    // View works on the focused row, so the printed invoice is focused while no row is checked.
    list->List().SetSelectedIndex(list->List().FindRow(Invoices::colInvoiceID, QString::number(m_printed)));
    list->UpdateButtons();
    ASSERT_TRUE(Button(*list, "btnView").isEnabled());
    Button(*list, "btnView").click();
    // The fixture records the command text, so the test checks which invoice would be opened
    // without opening it.
    EXPECT_EQ(m_executed, (QStringList{ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView,
                                                         m_printed, {{QStringLiteral("Module"), QStringLiteral("Invoices")}})}));

    // One checked row leaves sending possible; the second one below makes the choice ambiguous and
    // turns the button off.
    list->List().GetRow(0)->SetChecked(true);
    list->UpdateButtons();
    EXPECT_TRUE(Button(*list, "btnSendInvoice").isEnabled());
    list->List().GetRow(1)->SetChecked(true);
    list->UpdateButtons();
    EXPECT_FALSE(Button(*list, "btnSendInvoice").isEnabled());
}

TEST_P(EDkInvoiceListTest, SendInvoiceSendsTheCheckedInvoiceAndTheListShowsItSent)
{
    test::EDkBillingReceivers billing;
    // The receiver is added for the region before the service starts; the dialog step below picks
    // it by its name.
    billing.Add(Db(), m_norrby, m_region);
    billing.StartService();
    auto list = OpenList();
    CheckStates(*list, true, true, true);
    // Focus goes to one invoice and the check mark to another, so the posted text can tell which
    // of the two is sent.
    list->List().SetSelectedIndex(list->List().FindRow(Invoices::colInvoiceID, QString::number(m_sent)));
    list->List().GetRow(list->List().FindRow(Invoices::colInvoiceID, QString::number(m_toBeHandled)))->SetChecked(true);
    list->UpdateButtons();
    // Must be queued before the click, which does not return until the dialog closes. The dialog
    // is then found as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmEconomyDk_Send_Invoice*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->NewInvoicePanel().isVisible()) << "a stored invoice";
        dialog->ReceiverAddressCombo().setCurrentIndex(dialog->ReceiverAddressCombo().findText("Kommune"));
        dialog->RequisitionDateEdit().SetDate(QDate::currentDate());
        dialog->btnOKClick();
        // If OK was refused the dialog is closed anyway; otherwise its event loop would go on and
        // the test would hang, not fail.
        if (dialog->result() != QDialog::Accepted)
            dialog->reject();
    });
    Button(*list, "btnSendInvoice").click();
    ASSERT_EQ(billing.posted.size(), 1);
    // Each invoice has a bill of its own, so the bill number in the posted text identifies the
    // invoice.
    EXPECT_TRUE(billing.posted.first().contains(QStringLiteral("<BillNo>%1</BillNo>").arg(m_bills[0])))
        << "the checked invoice, not the focused one";
    // Delivers events still waiting in the queue before the row's picture is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(StateImage(*list, m_toBeHandled), kImageInvoiceSent);
}

TEST_P(EDkInvoiceListTest, TheBillChoiceGivesTheChosenBillOrNone)
{
    const TEconomyDk economy = Anna();
    // The start is null and the end lies after the last bill, so all three bills of SetUp come
    // along.
    auto bills = economy.GetBillList(m_region, m_marta, QDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)),
                                     MakeBillStatusFlags(true, true, true, true, true));
    // Runs the dialog once, closes it with OK or Cancel and returns its choice. A negative row
    // keeps the preselected one. Rows are [New Bill] at 0, then the bills newest first, so row 1
    // is m_bills[2] and row 3 is m_bills[0].
    const auto choose = [&](int row, bool ok) {
        TfrmEconomyDk_Choose_Bill dialog(economy, {}, m_marta, *bills);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(dialog.TreeList().GetSelectedIndex(), 1) << "the newest bill is selected";
            if (row >= 0)
                dialog.TreeList().SetSelectedIndex(row);
            ok ? dialog.accept() : dialog.reject();
        });
        dialog.exec();
        return dialog.ChosenBillID();
    };
    EXPECT_EQ(choose(-1, true), m_bills[2]);
    EXPECT_EQ(choose(3, true), m_bills[0]);
    // A new bill has no id yet, so OK on row 0 gives the same -1 as Cancel; ChosenBillID alone
    // does not tell the two apart.
    EXPECT_EQ(choose(0, true), -1) << "[New Bill]";
    EXPECT_EQ(choose(2, false), -1) << "cancelled";

    TfrmEconomyDk_Choose_Bill dialog(economy, {}, m_marta, *bills);
    QTimer::singleShot(0, [&] { dialog.reject(); });
    dialog.exec();
    ASSERT_EQ(dialog.TreeList().GetRowCount(), 4);
    EXPECT_EQ(dialog.TreeList().GetRow(0)->GetCell(TfrmEconomyDk_Choose_Bill::colDate)->GetText(), "[New Bill]");
    EXPECT_EQ(dialog.TreeList().GetRow(1)->GetCell(TfrmEconomyDk_Choose_Bill::colAgreement)->GetText(), "Region");

    // This session cannot load agreements. The bills were read earlier with a valid one and are
    // handed in, so they are still listed, only with an empty agreement text.
    const TEconomyDk loggedOut(FacadeSession{economy.Session().serverName, QStringLiteral("no ticket"), 0});
    TfrmEconomyDk_Choose_Bill withoutAgreements(loggedOut, {}, m_marta, *bills);
    m_dialogs.AnswerMessage(mrOk);
    QTimer::singleShot(0, [&] { withoutAgreements.reject(); });
    withoutAgreements.exec();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Error while loading Agreements!"}));
    ASSERT_EQ(withoutAgreements.TreeList().GetRowCount(), 4) << "the bills all the same";
    EXPECT_TRUE(withoutAgreements.TreeList().GetRow(1)->GetCell(TfrmEconomyDk_Choose_Bill::colAgreement)->GetText().isEmpty());
}

TEST_P(EDkInvoiceListTest, PatientInvoiceFromTheBillListInvoicesTheCheckedBills)
{
    const int fifth = SaveRegionBill(QDate(2026, 12, 5), 50'0000, 0, false);
    const int sixth = SaveRegionBill(QDate(2026, 12, 6), 60'0000, 0, false);
    m_dialogs.AnswerMessage(mrOk); // no validation library: the list says so
    TfrmEconomyDkPatientBills bills(*m_module);
    QStringList printed;
    // Takes the place of the real printing: it notes the report's name and returns true for
    // "printed", which is what leads to the stamp checked at the end.
    bills.SetReportRunner([&](TZVReportManager& report, bool) {
        printed << report.ReportName;
        return true;
    });
    Start(bills, TViewState::vsNone);
    bills.DateFromEdit().setDate(QDate(2026, 1, 1));
    bills.DateToEdit().setDate(QDate(2026, 12, 31));
    bills.RefreshList(false);
    const auto rowOf = [&](int billId) {
        return bills.List().GetRow(bills.List().FindRow(TfrmEconomyDkBills::colBillId, QString::number(billId)));
    };
    auto& invoiceButton = *bills.findChild<QToolButton*>(QStringLiteral("btnPatientInvoice"));
    bills.List().SetSelectedIndex(bills.List().FindRow(TfrmEconomyDkBills::colBillId, QString::number(m_bills[0])));
    bills.UpdateActions();
    // The focused bill already has an invoice from SetUp and no row is checked, so there is
    // nothing to invoice.
    EXPECT_FALSE(invoiceButton.isEnabled()) << "an invoiced bill";
    rowOf(fifth)->SetChecked(true);
    bills.UpdateActions();
    ASSERT_TRUE(invoiceButton.isEnabled());
    // Drops the notifications posted so far, so that the check after the click sees only those
    // caused by the invoicing.
    Posted(WM_MODULE_NOTIFY);

    QList<int> listed;
    bool checked = false;
    // The dialog is gone once the click returns, so its rows and check mark are copied into locals
    // here and compared afterwards.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmEconomyDk_Bill_Patient_Invoice*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (int index = 0; index < dialog->TreeList().GetRowCount(); ++index)
            listed << dialog->TreeList().GetRow(index)->GetCell(TfrmEconomyDk_Bill_Patient_Invoice::colBillID)->GetText().toInt();
        // indexOf gives -1 when the bill is not listed; the test on the next line keeps that from
        // being used as a row.
        const int fifthRow = listed.indexOf(fifth);
        checked = fifthRow >= 0 && dialog->TreeList().GetRow(fifthRow)->GetChecked();
        dialog->ResponsibleCombo().setCurrentIndex(0);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    invoiceButton.click();
    EXPECT_EQ(listed, (QList<int>{sixth, fifth})) << "the patient's bills to invoice, newest first";
    EXPECT_TRUE(checked) << "the checked bill";
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), (QList<qintptr>{2}));
    const TEconomyDk economy = Anna();
    auto invoices = economy.GetInvoicesByBillNr(m_region, fifth);
    ASSERT_EQ(invoices->Rows().RecordCount(), 1);
    EXPECT_EQ(invoices->Get(TInvoiceSet::PatientID), m_marta);
    EXPECT_EQ(invoices->Get(TInvoiceSet::Responsible), m_annaDataId);
    EXPECT_EQ(printed, (QStringList{"EconomyDk_Invoice"})) << "the new invoice is printed";
    EXPECT_TRUE(invoices->IsPrinted()) << "and stamped";
    // The sixth bill was offered in the dialog but not checked, so it must remain without an
    // invoice.
    EXPECT_EQ(economy.GetInvoicesByBillNr(m_region, sixth)->Rows().RecordCount(), 0);
}

TEST_P(EDkInvoiceListTest, ThePatientInvoicesBillColumnsShowTheirCaptionsAndTexts)
{
    // The three bills of SetUp are invoiced already, so this one is the only row the dialog can
    // list.
    SaveRegionBill(QDate(2026, 12, 5), 50'0000, 0, false);
    const TEconomyDk economy = Anna();
    auto handedIn = economy.NewInvoiceBills();
    TfrmEconomyDk_Bill_Patient_Invoice dialog(
        economy, nullptr, [this](int dataId) { return m_session.GetUserByDataID(dataId); }, *handedIn, m_region, m_marta);
    // show() suffices, as only the layout is measured; nothing has to be answered and no event
    // loop is entered.
    dialog.show();
    TZVTreeList& list = dialog.TreeList();
    ASSERT_EQ(list.GetRowCount(), 1);
    const auto& header = *list.GetGrid().header();
    for (const int column : {0, 1, 2}) {
        const int width = list.GetColumn(column)->GetWidth();
        // Both bounds are needed: a column can fit its caption and still cut the cell texts, or
        // the other way round.
        EXPECT_GE(width, header.sectionSizeHint(column)) << column;
        EXPECT_GE(width, list.GetGrid().ContentWidth(column)) << column;
    }
}

TEST_P(EDkInvoiceListTest, PatientInvoiceWantsAResponsibleAndTakesTheFocusedBillWhenNoneIsChecked)
{
    const int fifth = SaveRegionBill(QDate(2026, 12, 5), 50'0000, 0, false);
    const int sixth = SaveRegionBill(QDate(2026, 12, 6), 60'0000, 0, false);
    const TEconomyDk economy = Anna();
    auto handedIn = economy.NewInvoiceBills();
    TfrmEconomyDk_Bill_Patient_Invoice dialog(
        economy, nullptr, [this](int dataId) { return m_session.GetUserByDataID(dataId); }, *handedIn, m_region, m_marta);
    int printed = 0;
    // Returning false stands for a cancelled print. The invoice must be saved all the same, but
    // without a print date.
    dialog.SetReportRunner([&](TZVReportManager&, bool) {
        ++printed;
        return false;
    });
    QTimer::singleShot(0, [&] {
        dialog.ResponsibleCombo().setCurrentIndex(-1);
        // The first OK runs without a responsible and shows a message, so the answer has to be
        // queued before it.
        m_dialogs.AnswerMessage(mrOk);
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        dialog.ResponsibleCombo().setCurrentIndex(0);
        // Newest first, row 0 is the sixth bill and row 1 the fifth. No row is checked, so the
        // focused fifth bill alone is invoiced.
        dialog.TreeList().SetSelectedIndex(1);
        dialog.btnOKClick();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Responsible is missing"}));
    ASSERT_GT(dialog.InvoiceID(), 0);
    auto invoices = economy.GetInvoicesByBillNr(m_region, fifth);
    ASSERT_EQ(invoices->Rows().RecordCount(), 1);
    EXPECT_EQ(invoices->InvoiceID(), dialog.InvoiceID());
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(invoices->IsPrinted()) << "the print was cancelled";
    EXPECT_EQ(economy.GetInvoicesByBillNr(m_region, sixth)->Rows().RecordCount(), 0);
}

TEST_P(EDkInvoiceListTest, BatchInvoicingChecksItsInputInOrderThenInvoicesEachPatient)
{
    const QDate today = QDate::currentDate();
    // Dates are counted from today because the dialog compares its input with the current date;
    // fixed ones would pass or fail depending on the day.
    const int fifth = SaveRegionBill(today.addDays(-3), 50'0000, 0, false);
    const int sixth = SaveRegionBill(today.addDays(-1), 60'0000, 0, false);
    const TEconomyDk economy = Anna();
    TfrmEconomyDkBatchInvoicing dialog(economy, &m_party, m_region, today.addDays(-3), today);
    ASSERT_EQ(dialog.AgreementCombo().currentText(), "Region");
    // Each case breaks one rule and keeps the others. In the second, "to" is tomorrow and so is
    // the invoice date, so only the rule about today fails. For agreement and responsible, 0 picks
    // the first entry and -1 none.
    const struct {
        QDate from;
        QDate to;
        QDate invoiceDate;
        int agreement;
        int responsible;
        QString error;
    } cases[] = {
        {today, today.addDays(-1), today, 0, 0, "From must be before or on same date as to"},
        {today.addDays(-3), today.addDays(1), today.addDays(1), 0, 0, "To must be before or same date as today"},
        {today.addDays(-3), today, today.addDays(-1), 0, 0, "Invoicedate must be after or on same date as to"},
        {today.addDays(-3), today, today, -1, 0, "Agreement is missing"},
        {today.addDays(-3), today, today, 0, -1, "Responsible is missing"},
    };
    for (const auto& c : cases) {
        dialog.DateFromEdit().setDate(c.from);
        dialog.DateToEdit().setDate(c.to);
        dialog.InvoiceDateEdit().setDate(c.invoiceDate);
        dialog.AgreementCombo().setCurrentIndex(c.agreement < 0 ? -1 : 0);
        dialog.AgreementChanged();
        dialog.ResponsibleCombo().setCurrentIndex(c.responsible);
        m_dialogs.AnswerMessage(mrOk);
        dialog.btnOKClick();
        // value() gives an empty text when there is no message at all, so a missing one fails the
        // comparison and does not read out of range.
        EXPECT_EQ(m_dialogs.Texts().value(m_dialogs.Texts().size() - 1), c.error);
        // A refused OK must not have produced any invoices.
        EXPECT_EQ(dialog.TakeInvoices(), nullptr);
    }
    EXPECT_EQ(m_dialogs.Texts().size(), std::size(cases));

    // The bills lie exactly on the first and last day of this range, so both ends must be
    // inclusive. The agreement is still the one set by the last case.
    dialog.DateFromEdit().setDate(today.addDays(-3));
    dialog.DateToEdit().setDate(today.addDays(-1));
    dialog.InvoiceDateEdit().setDate(today);
    dialog.ResponsibleCombo().setCurrentIndex(0);
    dialog.btnOKClick();
    std::unique_ptr<TInvoiceList> made = dialog.TakeInvoices();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Rows().RecordCount(), 1) << "one invoice for Märta";
    // Both bills lead to the same invoice id, so they were gathered on one invoice for the
    // patient.
    EXPECT_EQ(economy.GetInvoicesByBillNr(m_region, fifth)->InvoiceID(), made->InvoiceID());
    EXPECT_EQ(economy.GetInvoicesByBillNr(m_region, sixth)->InvoiceID(), made->InvoiceID());
    EXPECT_EQ(m_dialogs.Texts().size(), std::size(cases)) << "no further message";
}

TEST_P(EDkInvoiceListTest, TheBatchOpensTheInvoiceListOnItsInvoicesAllChecked)
{
    const QDate today = QDate::currentDate();
    SaveRegionBill(today.addDays(-2), 50'0000, 0, false);
    m_dialogs.AnswerMessage(mrOk); // no validation library: the list says so
    TfrmEconomyDkMyWorkBills bills(*m_module);
    Start(bills, TViewState::vsNone);
    bills.DateFromEdit().setDate(today.addDays(-2));
    bills.DateToEdit().setDate(today);
    // Empties the recorded notifications, so that the single one expected below can only come from
    // the batch.
    Posted(WM_MODULE_NOTIFY);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmEconomyDkBatchInvoicing*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ResponsibleCombo().setCurrentIndex(0);
        dialog->btnOKClick();
        if (dialog->isVisible())
            dialog->reject();
    });
    bills.findChild<QToolButton*>(QStringLiteral("btnBatchInvoicing"))->click();
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), (QList<qintptr>{2}));
    // The bill list does not build the invoice list itself; it issues a command, which the fixture
    // records and the test takes apart.
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("Module")), "Invoices");
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("NewInvoiceBatch")), "-1");

    // From here the test does what the recorded command asks for: the maker must be registered
    // before a frame can be opened by the name "Invoices", and the same two parameters are passed
    // on.
    RegisterEconomyDkInvoiceFrames();
    QWidget owner;
    auto* list = test::OpenModuleFrame<Invoices>(*m_module, owner, TModuleCommand::mcOverView, TViewState::vsNone, -1,
                                                 {{QStringLiteral("Module"), QStringLiteral("Invoices")},
                                                  {QStringLiteral("NewInvoiceBatch"), QStringLiteral("-1")}});
    ASSERT_NE(list, nullptr);
    Start(*list, TViewState::vsNone);
    EXPECT_TRUE(list->NewBatchMode());
    EXPECT_EQ(list->Caption(), "New invoices");
    ASSERT_EQ(list->List().GetRowCount(), 1);
    EXPECT_TRUE(list->List().GetRow(0)->GetChecked());
    const int batchInvoice = list->List().GetRow(0)->GetCell(Invoices::colInvoiceID)->GetText().toInt();
    // The row is a newly made invoice and none of those from SetUp, which a normal list under the
    // same agreement could show.
    EXPECT_FALSE(QList<int>({m_toBeHandled, m_printed, m_sent}).contains(batchInvoice));
    // A normal refresh would bring the invoice from SetUp that is still to be handled; the batch
    // must stay as it was handed over.
    list->RefreshList(true);
    EXPECT_EQ(Listed(*list), (QList<int>{batchInvoice})) << "a batch is never refreshed";
    // Taking the batch hands over its ownership, so it can be had once; a list opened later must
    // not find it again.
    EXPECT_EQ(m_module->TakeInvoiceBatch(), nullptr) << "the module forgot it";
}

// Supplies the backend parameter; without it the TEST_P tests above would have no value to run
// with.
INSTANTIATE_TEST_SUITE_P(Backends, EDkInvoiceListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
