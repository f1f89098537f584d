/*
 * Checks how a paid receipt is undone, either by a refund, whole or for chosen lines, or by a
 * cancellation. A test adds the types a user can choose from, makes and reloads a receipt with
 * PaidVisit, and queues the user's reply to the type dialog with Answer. Save then opens that
 * dialog, stores the result and prints a card unless told not to. The tests compare the object,
 * the count of stored receipts, the printouts and the error code for lines or receipts already
 * undone. The last test drives the dialog without a database action.
 */
#include "CancelAndRefundType.h"
#include "Cancellation.h"
#include "ModalDialogs.h"
#include "ReceiptFixture.h"
#include "Refund.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// The refund card: its number and the refunded receipt's, the type, comment and payer, and its lines.
const char* const kRefundLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Payment_Articles">
    <band kind="title" height="88">
      <label name="Title" left="0" top="0" width="100" height="20">Refund</label>
      <dbText name="Number" left="100" top="0" width="60" height="20" pipeline="Payment_Main" field="Nummber"/>
      <label name="Of" left="160" top="0" width="40" height="20">of</label>
      <dbText name="Original" left="200" top="0" width="60" height="20" pipeline="Payment_Main" field="OriginalNummber"/>
      <dbText name="Type" left="0" top="22" width="200" height="20" pipeline="Payment_Main" field="RefundTypeName"/>
      <dbText name="Comment" left="200" top="22" width="200" height="20" pipeline="Payment_Main" field="Comment"/>
      <dbText name="Payer" left="0" top="44" width="300" height="20" pipeline="Liable_for_payment" field="Name"/>
      <dbText name="Way" left="0" top="66" width="300" height="20" pipeline="Payment_Main" field="EcPaymentType"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="150" height="18" pipeline="Payment_Articles" field="ArticleName"/>
      <dbText name="Fee" left="150" top="0" width="100" height="18" pipeline="Payment_Articles" field="Subfee"/>
    </band>
  </report>
</qor-layout>
)";

// The cancellation card: its number, the cancelled receipt's number, total, articles and visit date.
const char* const kCancellationLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report>
    <band kind="title" height="110">
      <label name="Title" left="0" top="0" width="100" height="20">Cancellation</label>
      <dbText name="Number" left="100" top="0" width="60" height="20" pipeline="Payment_Main" field="Nummber"/>
      <label name="Of" left="160" top="0" width="40" height="20">of</label>
      <dbText name="Original" left="200" top="0" width="60" height="20" pipeline="Payment_Main" field="OriginalNummber"/>
      <dbText name="Copy" left="260" top="0" width="60" height="20" pipeline="Payment_Main" field="Copy"/>
      <dbText name="Articles" left="0" top="22" width="400" height="20" pipeline="Payment_Main" field="Articles"/>
      <dbText name="Fee" left="0" top="44" width="200" height="20" pipeline="Payment_Main" field="SubFee"/>
      <dbText name="Visit" left="0" top="66" width="300" height="20" pipeline="Payment_Main" field="VisitDateStr"/>
      <dbText name="Comment" left="0" top="88" width="300" height="20" pipeline="Payment_Main" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// Adds the two cards and the helpers for undoing a receipt to the receipt fixture, whose patient,
// desk and cash session are used unchanged.
class RefundTest : public test::ReceiptFixture {
protected:
    void SetUp() override
    {
        ReceiptFixture::SetUp();
        // The skip has to be asked for again at this level: the return in ReceiptFixture::SetUp
        // leaves only that function, and AddReportItem would go on to write.
        if (IsSkipped())
            return;
        AddReportItem(QStringLiteral("Economy_RefundCard"), kRefundLayout);
        AddReportItem(QStringLiteral("Economy_CancellationCard"), kCancellationLayout);
    }

    // A paid cash receipt of Märta's visit on two days, 200.00 and 100.00, loaded back.
    std::unique_ptr<TTrMain> PaidVisit()
    {
        // Kept in a member since the receipt below is given only a raw pointer to the lines. A
        // second call replaces them, which the returned receipt does not notice, as it loads lines
        // of its own.
        m_visitLines = Visit({{QDate(2026, 11, 4), 200'0000}, {QDate(2026, 11, 5), 100'0000}});
        // Saved with print option -1, so the first recorded printout in a test is the card of the
        // refund or cancellation.
        TTrMain made(*m_session, Paid(1, -1), m_visitLines.get(), &m_party);
        auto loaded = std::make_unique<TTrMain>(m_frameData, &m_party);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported here and the test goes on.
        EXPECT_TRUE(loaded->Load(made.Save(0), nullptr));
        return loaded;
    }

    // The type dialog shown next: checks its purpose, picks the type by name and closes it by
    // the button.
    static void Answer(const QString& purpose, const QString& type, const QString& comment, const QString& button)
    {
        // Must be called before Save, which does not return until the dialog is closed. The
        // strings are captured by value because the function has returned long before the dialog
        // opens.
        test::OnNextModal<TFormCancelAndRefundType>([=](TFormCancelAndRefundType& form) {
            EXPECT_EQ(form.windowTitle(), purpose);
            auto* types = form.findChild<QTreeWidget*>(QStringLiteral("cxGridCancelAndRefundType"));
            const QList<QTreeWidgetItem*> found = types->findItems(type, Qt::MatchExactly);
            // A type that is not in the list leaves the dialog's own selection in place, so a
            // misspelt name shows up in later checks and not here.
            if (!found.isEmpty())
                types->setCurrentItem(found.first());
            form.findChild<QPlainTextEdit*>(QStringLiteral("cxMemoComment"))->setPlainText(comment);
            // The click comes last because it closes the dialog; type and comment must be in place
            // by then.
            form.findChild<QPushButton*>(button)->click();
        });
    }

    // An empty list of line ids means the whole receipt. The payment type is how the money is paid
    // back and need not be the one the receipt was paid with.
    TTrRefund NewRefund(const TTrMain& original, const QList<int>& lines, int paymentType = 1)
    {
        return TTrRefund(*m_session, original, {.createdBy = m_annaDataId, .ecPaymentType = paymentType, .trArticleIds = lines},
                         &m_party);
    }

    // Only the id is taken from the original receipt. The desk, the user and the cash session are
    // those of the cancellation itself, which happen to be the same ones in these tests.
    TTrCancellation::NewCancellation CancellationOf(const TTrMain& original) const
    {
        return {.ecModuleId = m_clinic,
                .ecCashRegId = m_desk1,
                .ecCashRegName = QStringLiteral("Desk 1"),
                .createdBy = m_annaDataId,
                .trSessionId = m_trSession,
                .orgTrMainId = original.TrMainID};
    }

    // The PDF text comes without blanks, so they are removed from each expected text as well; a
    // test can write "Consultation 1" as a reader sees it.
    void ExpectPrinted(size_t index, const QStringList& texts)
    {
        const QString printed = PrintedPdfText(index);
        for (const QString& text : texts)
            EXPECT_TRUE(printed.contains(QString(text).remove(QLatin1Char(' '))))
                << text.toStdString() << " in " << printed.toStdString();
    }

    std::unique_ptr<TArticleArray> m_visitLines;
};

// The refund repeats both lines with the sign turned: -200.00 and -100.00 give -300.00, with
// -60.00 of tax in it. It is stored as a record of its own that points to the original.
TEST_P(RefundTest, ARefundOfAPaidReceiptIsStoredWholeAndPrintsItsRefundCard)
{
    // Two types are offered so that the choice by name matters; with one alone the stored type
    // would prove nothing.
    AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint"));
    AddUndoType(kRefundTypeTermList, QStringLiteral("Wrong article"));
    const auto original = PaidVisit();
    // The receipt was paid in cash and is refunded by card, so "Card" on the printout shows that
    // the refund's own payment type is printed.
    TTrRefund refund = NewRefund(*original, {}, 3);
    Answer(QStringLiteral("Select refund type"), QStringLiteral("Complaint"), QStringLiteral("Paid twice"),
           QStringLiteral("ButtonOK"));
    ASSERT_TRUE(refund.Save());

    // Refunds take their number from the same series as receipts: the receipt was 1, so the refund
    // is 2 and the card reads "Refund 2 of 1".
    EXPECT_EQ(refund.Number, 2);
    EXPECT_EQ(refund.SubFee, -300'0000);
    EXPECT_EQ(refund.SubTax, -60'0000);
    EXPECT_EQ(refund.RefundTypeName, QStringLiteral("Complaint"));
    // Saving does not turn the object into a loaded one; only Load sets the flag.
    EXPECT_FALSE(refund.IsLoaded);
    ASSERT_EQ(refund.Articles()->Count(), 2);
    EXPECT_EQ(refund.Articles()->Line(1).Fee, -100'0000);
    EXPECT_EQ(refund.GetOriginalNumber(), 1);
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    ExpectPrinted(0, {QStringLiteral("Refund2of1"), QStringLiteral("Complaint"), QStringLiteral("Paid twice"),
                      QStringLiteral("Öberg, Märta"), QStringLiteral("Card"), QStringLiteral("Consultation 1"),
                      QStringLiteral("-200")});

    // A fresh object reads everything from the database, so type, comment and payer are shown to
    // be stored and not just remembered.
    TTrRefund loaded(m_frameData, &m_party);
    ASSERT_TRUE(loaded.Load(refund.TrMainID, nullptr));
    EXPECT_EQ(loaded.OrgTrMainID, original->TrMainID);
    EXPECT_EQ(loaded.RefundTypeName, QStringLiteral("Complaint"));
    EXPECT_EQ(loaded.Comment, QStringLiteral("Paid twice"));
    EXPECT_EQ(loaded.RefundPayer.Name, QStringLiteral("Öberg, Märta"));
    // An ordinary receipt's id exists but is not a refund, so Load must answer false for it.
    TTrRefund notARefund(m_frameData, &m_party);
    EXPECT_FALSE(notARefund.Load(original->TrMainID, nullptr));
}

// A line can be paid back once. This holds for a second refund of the same line and also for a
// whole refund that would include it.
TEST_P(RefundTest, APartialRefundPaysBackItsLinesOnceAndNoPrintOutPrintsNothing)
{
    AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint"));
    const auto original = PaidVisit();
    // The line of 100.00, named by its stored id and not by its position in the receipt.
    const int second = original->Articles()->Line(1).TrArticleID;
    TTrRefund partial = NewRefund(*original, {second});
    // This button still confirms the choice: the refund is stored, and only the card is left out.
    Answer(QStringLiteral("Select refund type"), QStringLiteral("Complaint"), QString(), QStringLiteral("ButtonNoPrintOut"));
    ASSERT_TRUE(partial.Save());
    EXPECT_EQ(partial.SubFee, -100'0000);
    EXPECT_TRUE(m_printing.printer.printed.empty());

    // Counted after the partial refund, so the comparison at the end covers just the two refused
    // attempts.
    const int stored = StoredReceipts();
    TTrRefund again = NewRefund(*original, {second});
    Answer(QStringLiteral("Select refund type"), QStringLiteral("Complaint"), QString(), QStringLiteral("ButtonOK"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { again.Save(); }), kLineRefundedCode);
    // The 200.00 line has not been refunded, yet the request fails as a whole. The server does not
    // cut it down to what is left.
    TTrRefund everything = NewRefund(*original, {});
    Answer(QStringLiteral("Select refund type"), QStringLiteral("Complaint"), QString(), QStringLiteral("ButtonOK"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { everything.Save(); }), kLineRefundedCode);
    EXPECT_EQ(StoredReceipts(), stored);
    EXPECT_TRUE(m_printing.printer.printed.empty());
}

// When a company paid, the money goes back to the company and not to the patient, so its address
// id has to follow the refund and each copied line.
TEST_P(RefundTest, ARefundOfACompanyPaidReceiptPaysTheCompanyBackForItsLines)
{
    AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint"));
    const int acme = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, city) VALUES ('Acme AB', "
                                                   "'Industrivägen 4', 'Solna') RETURNING address_id"))
                         .ExecScalar()
                         .toInt();
    // The company is set on the session before the invoice is built, and its address id is also
    // passed in the invoice's own settings below.
    m_session->SetCompany(acme, false);
    auto lines = Visit({{QDate(2026, 11, 5), 200'0000}});
    // Moves the line to paying part 1, the same number that is handed to Save below; the other
    // tests leave it at 0 and save with 0.
    lines->Line(0).PayingPart = 1;
    TTrMain::NewReceipt invoice = Paid(2, -1);
    invoice.addressId = acme;
    TTrMain made(*m_session, invoice, lines.get(), &m_party);
    TTrMain original(m_frameData, &m_party);
    ASSERT_TRUE(original.Load(made.Save(1), nullptr));

    TTrRefund refund = NewRefund(original, {});
    Answer(QStringLiteral("Select refund type"), QStringLiteral("Complaint"), QString(), QStringLiteral("ButtonNoPrintOut"));
    ASSERT_TRUE(refund.Save());
    EXPECT_EQ(refund.AddressID, acme);
    EXPECT_EQ(refund.RefundPayer.Name, QStringLiteral("Acme AB"));
    ASSERT_EQ(refund.Articles()->Count(), 1);
    EXPECT_EQ(refund.Articles()->Line(0).AddressID, acme);
    EXPECT_EQ(refund.Articles()->Line(0).PayingPart, 1) << "the copy is the company's";
    // Asks the server as well, since the checks above see only the client's copy of the line.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, refund.TrMainID), kAddressID),
              QStringList{QString::number(acme)});
}

// There are two ways to end without a record: no types to choose from, which shows a message and
// no dialog, and a dialog that the user rejects. Save answers false in both and throws nothing.
TEST_P(RefundTest, WithoutTypesOrWhenTheUserCancelsNothingIsStored)
{
    const auto original = PaidVisit();
    const int stored = StoredReceipts();
    // One answer for the refund's message and one for the cancellation's, queued in the order in
    // which the two saves run.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    TTrRefund refund = NewRefund(*original, {});
    EXPECT_FALSE(refund.Save());
    TTrCancellation cancellation(m_frameData, CancellationOf(*original), &m_party);
    FacadeDataSet levels;
    EXPECT_FALSE(cancellation.Save(levels));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Refund"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No refund types were found. Refund can not be executed."));
    EXPECT_EQ(m_dialogs.Calls()[1].caption, QStringLiteral("Cancellation"));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("No cancellation types were found. Cancellation could not be executed."));

    // The types are added only now, and the same two objects are saved again. A failed Save
    // therefore leaves them usable, and the types are looked up anew at each attempt.
    AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint"));
    AddUndoType(kCancellationTypeTermList, QStringLiteral("Twice"));
    test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) { form.reject(); });
    EXPECT_FALSE(refund.Save());
    test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) { form.reject(); });
    EXPECT_FALSE(cancellation.Save(levels));
    // Compared with the count taken after PaidVisit, so four failed saves are covered by one
    // check.
    EXPECT_EQ(StoredReceipts(), stored);
    EXPECT_TRUE(m_printing.printer.printed.empty());
}

// A receipt can be cancelled once. The second attempt gets as far as the dialog and is then turned
// down by the server.
TEST_P(RefundTest, AReceiptIsCancelledOnceWithItsCancellationCard)
{
    AddUndoType(kCancellationTypeTermList, QStringLiteral("Registered twice"));
    const auto original = PaidVisit();
    TTrCancellation cancellation(m_frameData, CancellationOf(*original), &m_party);
    // The constructor has already read the original by its id: total, number, patient and joined
    // article names are there before Save and need no dialog.
    EXPECT_EQ(cancellation.OrgSubFee, 300'0000);
    EXPECT_EQ(cancellation.OrgNumber, 1);
    EXPECT_EQ(cancellation.PatientID, m_marta);
    EXPECT_EQ(cancellation.ArticleNames, QStringLiteral("Consultation 1, Consultation 2"));
    // The visits were on 4 and 5 November, so the card prints a fixed sentence about differing
    // dates instead of one date.
    EXPECT_TRUE(cancellation.VisitDatesDiffer);

    Answer(QStringLiteral("Select cancellation type"), QStringLiteral("Registered twice"), QStringLiteral("By mistake"),
           QStringLiteral("ButtonOK"));
    // Filled by Save on success. Here it must be a data set without rows, which is not the same as
    // none, hence the pointer check first.
    FacadeDataSet levels;
    ASSERT_TRUE(cancellation.Save(levels));
    ASSERT_TRUE(levels);
    EXPECT_TRUE(levels->IsEmpty());
    EXPECT_EQ(cancellation.Number, 2);
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    ExpectPrinted(0, {QStringLiteral("Cancellation2of1"), QStringLiteral("Consultation 1, Consultation 2"), QStringLiteral("300"),
                      QStringLiteral("Visit date differs between articles"), QStringLiteral("By mistake")});

    // Building a cancellation for a cancelled receipt succeeds. The refusal comes only at Save, so
    // an answer for the dialog has to be queued here too.
    TTrCancellation again(m_frameData, CancellationOf(*original), &m_party);
    Answer(QStringLiteral("Select cancellation type"), QStringLiteral("Registered twice"), QString(), QStringLiteral("ButtonOK"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { again.Save(levels); }), kReceiptCancelledCode);
    // Still the card of the first cancellation: a refused one must not print.
    EXPECT_EQ(m_printing.printer.printed.size(), 1u);

    TTrCancellation loaded(m_frameData, &m_party);
    // The desk's name is handed in by the caller and not looked up from the stored cancellation's
    // id alone.
    ASSERT_TRUE(loaded.Load(cancellation.TrMainID, QStringLiteral("Desk 1")));
    EXPECT_TRUE(loaded.IsLoaded);
    EXPECT_EQ(loaded.OrgTrMainID, original->TrMainID);
    EXPECT_EQ(loaded.CancellationTypeName, QStringLiteral("Registered twice"));
    EXPECT_EQ(loaded.Comment, QStringLiteral("By mistake"));
    loaded.Print();
    ASSERT_EQ(m_printing.printer.printed.size(), 2u);
    // The reprint is the second printout, at index 1. Its Copy field prints as True, which tells
    // it from the card printed at Save.
    EXPECT_TRUE(Printed(1).contains(QStringLiteral("True"))) << "the copy mark";
    // A receipt's id must not load as a cancellation, even though a cancellation refers to it.
    TTrCancellation notACancellation(m_frameData, &m_party);
    EXPECT_FALSE(notACancellation.Load(original->TrMainID, QStringLiteral("Desk 1")));
}

// Runs the dialog directly with a hand-made list. With several types the last by name is
// preselected and the focus stays off the comment; with one there is nothing to choose, so typing
// can start at once.
TEST_P(RefundTest, TheTypeDialogShowsTheTypesLastNameFirstAndFocusesTheCommentForOneType)
{
    DataSet types;
    for (const FieldDef& def : UndoTypeFields())
        types.AddFieldDef(def);
    // Added in the order Complaint, Wrong article, so the preselected id 7 is not simply the first
    // row handed in.
    for (const auto& [id, name] : {std::pair{4, "Complaint"}, std::pair{7, "Wrong article"}}) {
        types.Append();
        types.FieldByName(kTermID).SetAsInteger(id);
        types.FieldByName(kTermName).SetAsString(QString::fromLatin1(name));
        types.Post();
    }
    TFormCancelAndRefundType form;
    form.SetPurpose(QStringLiteral("Select refund type"));
    form.SetTypes(types);
    EXPECT_EQ(form.Choice().typeId, 7);
    EXPECT_EQ(form.Choice().typeName, QStringLiteral("Wrong article"));
    EXPECT_FALSE(form.Choice().noPrintOut);
    form.show();
    // Showing the form only queues its events. They are handled here so that the focus has settled
    // before it is checked.
    QCoreApplication::processEvents();
    auto* comment = form.findChild<QPlainTextEdit*>(QStringLiteral("cxMemoComment"));
    EXPECT_NE(form.focusWidget(), comment);
    // Leaves a picture of the dialog in the test output folder; the test stops if the file cannot
    // be written.
    ASSERT_TRUE(
        form.grab().toImage().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("refund-type.png"))));
    form.hide();

    // Removes the Complaint row, which leaves Wrong article with id 7. The first form keeps its
    // result; a new form is made because focus is decided for a fresh one.
    types.First();
    types.Delete();
    TFormCancelAndRefundType single;
    single.SetTypes(types);
    single.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(single.focusWidget(), single.findChild<QPlainTextEdit*>(QStringLiteral("cxMemoComment")));
    EXPECT_EQ(single.Choice().typeId, 7);
}

// Runs the tests above on each backend in the list, the dialog test included, although its data is
// built in memory.
INSTANTIATE_TEST_SUITE_P(Backends, RefundTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
