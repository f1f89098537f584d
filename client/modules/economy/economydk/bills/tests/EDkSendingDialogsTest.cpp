/*
 * Drives the dialogs that send an invoice, make a collective bill and complete a bill as a user
 * would, and checks their messages, their stored rows and what reaches the billing service. The
 * fixture prepares one saved bill, an economy and a running service; the tests then fill a
 * dialog's fields, call its OK handler directly and read the database back. Refusals are provoked
 * one at a time, each step mending just the fault before it, so the order of the steps follows the
 * order of the dialog's checks. The completion dialog needs none of this and is tested without the
 * fixture.
 */
#include "DataSet.h"
#include "EDkBillingReceivers.h"
#include "EDkCasebookTest.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Bill_Collective_Bill.h"
#include "EconomyDk_Bill_Complete.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Märta's bill of 1 December under Region with a patient fee; the billing receivers of
// EDkBillingReceivers with a running billing service.
class EDkSendingDialogsTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the setup would go on in a skipped test.
        if (IsSkipped())
            return;
        m_economy = std::make_unique<TEconomyDk>(Anna());
        m_billing.Add(Db(), m_norrby, m_region);
        m_billing.StartService();
        m_bill = SaveRegionBill(QDate(2026, 12, 1), 100'0000, 0, true);
    }

    // An unsaved set whose single row carries just the bill's ID. Tests that pass it to a dialog
    // by reference keep it in a local declared before the dialog, so that it is destroyed after
    // it.
    std::unique_ptr<TInvoiceBills> BillsOf(int billId) const
    {
        auto bills = Anna().NewInvoiceBills();
        bills->Rows().Append();
        bills->Set(TInvoiceBills::EDkBillID, billId);
        bills->Rows().Post();
        return bills;
    }

    // findText gives -1 for an unknown text, which also clears the selection. The assertion then
    // ends this helper but not the calling test, which runs on with nothing selected.
    static void SelectByText(QComboBox& combo, const QString& text)
    {
        combo.setCurrentIndex(combo.findText(text));
        ASSERT_GE(combo.currentIndex(), 0) << text.toStdString();
    }

    // The receiver, person and requisition of a send dialog, as a user fills them.
    static void Fill(TfrmEconomyDk_Send_Invoice& dialog, const QString& receiver, const QDate& requisitionDate)
    {
        SelectByText(dialog.ReceiverAddressCombo(), receiver);
        // In Qt, setCurrentIndex does not emit the activated signal of a user's choice, so the
        // handler for a chosen receiver is called by hand.
        dialog.cbxReceiverAdressSelect();
        dialog.RequisitionNumberEdit().setText(QStringLiteral("RQ-1"));
        dialog.RequisitionDateEdit().SetDate(requisitionDate);
    }

    // The error the OK of the dialog shows, with the dialog left open.
    template <typename Dialog>
    QString ErrorOfOK(Dialog& dialog)
    {
        // The answer is queued before the click because the message comes up while btnOKClick is
        // still running.
        m_dialogs.AnswerMessage(mrOk);
        dialog.btnOKClick();
        // A non-fatal check is needed here: the ASSERT macros work only in functions that return
        // void.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        return m_dialogs.Texts().isEmpty() ? QString() : m_dialogs.Texts().last();
    }

    // Loads the invoice anew, so the answer comes from what was stored and not from the dialog's
    // own state.
    bool IsSent(int invoiceId) const
    {
        auto invoice = Anna().GetInvoice(invoiceId);
        invoice->Rows().First();
        return invoice->IsSent();
    }

    int Count(const char* table)
    {
        // A table name cannot be a bound parameter, so it is put into the SQL text; callers pass
        // literals.
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1StringView(table))).ExecScalar().toInt();
    }

    // The dialogs keep the economy they are given.
    std::unique_ptr<TEconomyDk> m_economy;
    // Tests set status to choose how the service answers and read posted to see which messages
    // reached it.
    test::EDkBillingReceivers m_billing;
    int m_bill = 0;
};

TEST_P(EDkSendingDialogsTest, SendingANewInvoiceChecksTheReceiverResponsibleAndRequisitionDate)
{
    auto bills = BillsOf(m_bill);
    TfrmEconomyDk_Send_Invoice dialog(*m_economy, &m_party, *bills, m_region, m_marta);
    // isVisibleTo tells whether the panel would show if the dialog did, so it works although the
    // test never shows the dialog.
    EXPECT_TRUE(dialog.NewInvoicePanel().isVisibleTo(&dialog));
    QStringList receivers;
    for (int index = 0; index < dialog.ReceiverAddressCombo().count(); ++index)
        receivers << dialog.ReceiverAddressCombo().itemText(index);
    EXPECT_EQ(receivers, (QStringList{"Forsikring", "Kommune"})) << "the receivers of invoice messages";

    EXPECT_EQ(ErrorOfOK(dialog), "You must choose a receiver!");
    Fill(dialog, QStringLiteral("Forsikring"), QDate::currentDate());
    EXPECT_EQ(ErrorOfOK(dialog), "There is no EID specified for the selected address!");
    // Tomorrow's date is already wrong here, yet the next refusal concerns the responsible: that
    // check comes before the one on the date.
    Fill(dialog, QStringLiteral("Kommune"), QDate::currentDate().addDays(1));
    EXPECT_EQ(dialog.ReceiverPersonCombo().count(), 1);
    dialog.ResponsibleCombo().setCurrentIndex(-1);
    EXPECT_EQ(ErrorOfOK(dialog), "Responsible is missing!");
    SelectAgreementUser(dialog.ResponsibleCombo(), m_annaUserId);
    EXPECT_EQ(ErrorOfOK(dialog), "A valid requisitiondate is missing!") << "tomorrow";
    dialog.RequisitionDateEdit().Clear();
    EXPECT_EQ(ErrorOfOK(dialog), "A valid requisitiondate is missing!") << "none";
    // After five refused clicks nothing has been posted, and the ID of 0 shows that the dialog has
    // no stored invoice yet.
    EXPECT_TRUE(m_billing.posted.isEmpty());
    EXPECT_EQ(dialog.InvoiceID(), 0);

    dialog.RequisitionDateEdit().SetDate(QDate::currentDate());
    dialog.ReceiverPersonCombo().setCurrentIndex(0);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_GT(dialog.InvoiceID(), 0);
    EXPECT_TRUE(IsSent(dialog.InvoiceID()));
    // Fatal, because first() below needs a list that is not empty.
    ASSERT_EQ(m_billing.posted.size(), 1);
    EXPECT_TRUE(m_billing.posted.first().contains(QStringLiteral("<BillNo>%1</BillNo>").arg(m_bill)));
    EXPECT_TRUE(m_billing.posted.first().contains(QStringLiteral("<Receiver><Name>Karen Holm</Name></Receiver>")))
        << m_billing.posted.first().toStdString();
}

TEST_P(EDkSendingDialogsTest, AnInvoiceWhoseSendingFailedIsSentAgainNotStoredTwice)
{
    auto bills = BillsOf(m_bill);
    TfrmEconomyDk_Send_Invoice dialog(*m_economy, &m_party, *bills, m_region, m_marta);
    Fill(dialog, QStringLiteral("Kommune"), QDate::currentDate());
    m_billing.status = 500;
    // A failed send leaves btnOKClick as an exception and not as a message, so ErrorOfOK would not
    // fit here.
    EXPECT_THROW(dialog.btnOKClick(), std::exception);
    const int invoiceId = dialog.InvoiceID();
    ASSERT_GT(invoiceId, 0) << "stored before the send";
    EXPECT_FALSE(IsSent(invoiceId));

    m_billing.status = 200;
    // The second click is on the same dialog, which still holds the ID from the first. It must
    // send that invoice: a new ID or a second row in edk_invoices would mean the bill was invoiced
    // twice.
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.InvoiceID(), invoiceId);
    EXPECT_TRUE(IsSent(invoiceId));
    EXPECT_EQ(Count("edk_invoices"), 1);
}

TEST_P(EDkSendingDialogsTest, AStoredInvoiceIsSentWithoutResponsibleOrInvoiceDate)
{
    auto invoice = Anna().NewInvoice();
    invoice->Rows().Append();
    invoice->Set(TInvoiceSet::AgreementID, m_region);
    invoice->Set(TInvoiceSet::PatientID, m_marta);
    invoice->Set(TInvoiceSet::InvoiceDate, QDate(2026, 12, 2).startOfDay());
    invoice->Rows().Post();
    // The temporary set lives until the end of this statement, long enough for the call but not
    // for a pointer kept after it.
    const int invoiceId = Anna().SaveInvoice(*invoice, BillsOf(m_bill).get());

    TfrmEconomyDk_Send_Invoice dialog(*m_economy, &m_party, invoiceId, m_region, m_marta);
    EXPECT_FALSE(dialog.NewInvoicePanel().isVisibleTo(&dialog));
    Fill(dialog, QStringLiteral("Kommune"), QDate::currentDate());
    // With a new invoice an empty responsible is refused; for a stored one the same OK must go
    // through.
    dialog.ResponsibleCombo().setCurrentIndex(-1);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(IsSent(invoiceId));
    auto stored = Anna().GetInvoice(invoiceId);
    stored->Rows().First();
    // The invoice was saved without an address, so this value can only have come from the receiver
    // chosen in the dialog.
    EXPECT_EQ(stored->Get(TInvoiceSet::AddressID), m_billing.municipality);
    EXPECT_EQ(m_billing.posted.size(), 1);
}

TEST_P(EDkSendingDialogsTest, ACollectiveBillNeedsAnAgreementWhoseAddressTakesCollectiveBillsWithAnEID)
{
    {
        TfrmEconomyDkModal_Collective_Bill dialog(*m_economy, &m_party, m_insurer);
        EXPECT_EQ(AgreementIDOf(dialog.AgreementCombo()), 0) << "anna does not bill under Insurer";
        EXPECT_EQ(ErrorOfOK(dialog), "An agreement must be selected!");
    }
    // Changes the agreement's address first and then opens a fresh dialog, so that each call meets
    // the address under test. An empty QVariant stands for no address.
    const auto errorWithAddress = [&](const QVariant& addressId) {
        SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET addressid = :address WHERE agreementid = :region"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("region"), m_region)
            .Exec();
        TfrmEconomyDkModal_Collective_Bill dialog(*m_economy, &m_party, m_region);
        return ErrorOfOK(dialog);
    };
    EXPECT_EQ(errorWithAddress(QVariant()), "Selected agreement requires a selected adress!");
    EXPECT_EQ(errorWithAddress(m_billing.municipality),
              "Messagetype QorEconomyDKCollectiveBill not activated for selected agreements adress!");
    // This receiver does take the collective message type, so the check that stopped the previous
    // case passes and the one on the EID is reached.
    const int withoutEid = m_billing.AddReceiver("Region Syd", "", EDkClientFacade::kCollectiveBillMessageType);
    EXPECT_EQ(errorWithAddress(withoutEid), "Selected agreements adress requires a EID");
    EXPECT_EQ(Count("edk_collective_bills"), 0);

    // The agreement now has an address that passes all three checks, and its collectivebillmonthly
    // flag puts the dialog into month mode with the week fields disabled.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET addressid = :address, collectivebillmonthly = :yes "
                                  "WHERE agreementid = :region"))
        .Bind(QStringLiteral("address"), m_billing.region)
        .Bind(QStringLiteral("yes"), true)
        .Bind(QStringLiteral("region"), m_region)
        .Exec();
    TfrmEconomyDkModal_Collective_Bill dialog(*m_economy, &m_party, m_region);
    EXPECT_TRUE(dialog.Monthly());
    EXPECT_TRUE(dialog.MonthLabel().isEnabled());
    EXPECT_FALSE(dialog.WeekLabel().isEnabled());
    EXPECT_FALSE(dialog.WeekEdit().isEnabled());
    EXPECT_TRUE(dialog.DatesLabel().text().isEmpty());
    // The index counts from 0, so 1 is February. As 2028 is a leap year, the period must end on
    // the 29th, which a fixed length of 28 days would miss.
    dialog.MonthCombo().setCurrentIndex(1);
    dialog.YearEdit().setValue(2028);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    auto made = m_economy->GetCollectiveBill(dialog.CollectiveBillID());
    made->Rows().First();
    EXPECT_EQ(made->Get(TCollectiveBillSet::FromDate).date(), QDate(2028, 2, 1));
    EXPECT_EQ(made->Get(TCollectiveBillSet::ToDate).date(), QDate(2028, 2, 29));
}

TEST_P(EDkSendingDialogsTest, AWeeklyAgreementsCollectiveBillCoversTheIsoWeek)
{
    SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET collectivebillmonthly = :no WHERE agreementid = :region"))
        .Bind(QStringLiteral("no"), false)
        .Bind(QStringLiteral("region"), m_region)
        .Exec();
    TfrmEconomyDkModal_Collective_Bill dialog(*m_economy, &m_party, m_region);
    EXPECT_FALSE(dialog.Monthly());
    EXPECT_FALSE(dialog.MonthCombo().isEnabled());
    EXPECT_FALSE(dialog.MonthLabel().isEnabled()) << "the caption goes with its field";
    EXPECT_TRUE(dialog.WeekLabel().isEnabled());
    // The year is set before the week because it decides the highest week: 53 is accepted under
    // 2026, and the change to 2025 then lowers it to 52.
    dialog.YearEdit().setValue(2026);
    dialog.WeekEdit().setValue(53);
    EXPECT_EQ(dialog.WeekEdit().value(), 53) << "2026 has 53 ISO weeks";
    dialog.YearEdit().setValue(2025);
    EXPECT_EQ(dialog.WeekEdit().value(), 52) << "kept within the year's weeks";
    dialog.WeekEdit().setValue(1);
    // An ISO week belongs to the year of its Thursday. Week 1 of 2025 has Thursday 2 January, so
    // it starts on Monday 30 December 2024, in the year before.
    EXPECT_EQ(dialog.GetSelectedDates(), std::make_pair(QDate(2024, 12, 30), QDate(2025, 1, 5)));
    EXPECT_FALSE(dialog.DatesLabel().text().isEmpty());
}

// A plain TEST, since the dialog is built without an economy or a database; it runs once and not
// per backend.
TEST(BillCompleteDialogTest, ACompletionDateTypedAsDigitsIsTakenAndOneBeforeTheEarliestRefused)
{
    const test::ScopedDefaultLocale danish("da_DK");
    test::ScriptedDialogs dialogs;
    TfrmEconomyDk_Bill_Complete dialog;
    dialog.SetMinDate(QDate(2024, 1, 1));
    // Six digits without separators are read as day, month and two-digit year: 15, 04, 24 gives 15
    // April 2024.
    dialog.DateEdit().setText(QStringLiteral("150424"));
    EXPECT_TRUE(dialog.edtDatePropertiesValidate());
    EXPECT_EQ(dialog.GetCompletionDate(), QDate(2024, 4, 15));
    EXPECT_TRUE(dialogs.Calls().empty());

    dialogs.AnswerMessage(mrOk);
    // One day before the earliest date, the closest value that must be refused. The dialog then
    // falls back to the earliest date itself, 1 January 2024.
    dialog.DateEdit().setText(QStringLiteral("31.12.2023"));
    EXPECT_FALSE(dialog.edtDatePropertiesValidate());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls().front().text.startsWith(QStringLiteral("Date of completion may not be before")));
    EXPECT_EQ(dialog.GetCompletionDate(), QDate(2024, 1, 1));
}

// Repeats each TEST_P above for every backend that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, EDkSendingDialogsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
