/*
 * Checks a patient's list of previous registrations in two steps. The first fixture fills two data
 * sets in memory with transactions and their lines and compares what PreviousRegistrations makes
 * of them, written out as text rows. The second works on a database, stores receipts for two
 * patients and reads the labels and the grid of TEcPatientPanel. The panel follows the session: a
 * test changes the patient there and then calls ShowPatient to have the panel show it.
 */
#include "DataSetField.h"
#include "EcPatientPanel.h"
#include "EconomyFunctions.h"
#include "EconomySessionTest.h"
#include "SqlQuery.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// The rows a patient's transactions and lines give, as the server reads them.
class PreviousRegistrationsTest : public ::testing::Test {
protected:
    // Both data sets take the shared field lists, and the fields have to be there before the first
    // Append and FieldByName.
    PreviousRegistrationsTest()
    {
        for (const FieldDef& def : PatientTransactionFields())
            m_transactions.AddFieldDef(def);
        for (const FieldDef& def : PatientTransactionArticleFields())
            m_articles.AddFieldDef(def);
    }

    // Zero means no link. The By fields mark a receipt that was itself refunded or cancelled, the
    // others the transaction that did it; named initialisers let a test set just the one it needs.
    struct Links {
        int refunded = 0; // the transaction refunds a receipt
        int refundedBy = 0;
        int canceled = 0; // the transaction cancels a receipt
        int canceledBy = 0;
    };
    void AddTransaction(int trMainId, const QDate& date, int paymentType, qint64 fee, int addressId, const Links& links)
    {
        m_transactions.Append();
        m_transactions.FieldByName(kTrMainID).SetAsInteger(trMainId);
        m_transactions.FieldByName(kTrDate).SetAsDateTime(date.startOfDay().addSecs(9 * 3600));
        m_transactions.FieldByName(kEcCashRegID).SetAsInteger(3);
        m_transactions.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        m_transactions.FieldByName(kSubComp).SetAsCurrencyRaw(fee / 2);
        m_transactions.FieldByName(kEcPaymentType).SetAsInteger(paymentType);
        m_transactions.FieldByName(kAddressID).SetAsInteger(addressId);
        m_transactions.FieldByName(kRefundTypeIDRefunded).SetAsInteger(links.refunded);
        m_transactions.FieldByName(kRefundTypeIDRefundedBy).SetAsInteger(links.refundedBy);
        m_transactions.FieldByName(kCancellationTypeIDCanceled).SetAsInteger(links.canceled);
        m_transactions.FieldByName(kCancellationTypeIDCanceledBy).SetAsInteger(links.canceledBy);
        m_transactions.Post();
    }
    void AddLine(int trMainId, const QString& name, const QDate& date, qint64 fee, int addressId = 0)
    {
        m_articles.Append();
        m_articles.FieldByName(kTrMainID).SetAsInteger(trMainId);
        m_articles.FieldByName(kArticleName).SetAsString(name);
        m_articles.FieldByName(kArticleDate).SetAsDateTime(date.startOfDay());
        m_articles.FieldByName(kAddressID).SetAsInteger(addressId);
        m_articles.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        m_articles.Post();
    }
    // Id|date|status|type|company|article|fee|date marked|article marked, newest first.
    QStringList Rows()
    {
        QStringList rows;
        for (const TPreviousRegistration& row : PreviousRegistrations(m_transactions, m_articles))
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                        .arg(row.TrMainID)
                        .arg(row.VisitDate.toString(Qt::ISODate), row.Status, row.PaymentType, row.PayingParty, row.ArticleName)
                        .arg(row.SubFee / 10000)
                        .arg(row.HighLiteDate ? "D" : "-", row.HighLiteArticle ? "A" : "-");
        return rows;
    }

    DataSet m_transactions;
    DataSet m_articles;
    const QDate m_day{2026, 11, 5};
};

TEST_F(PreviousRegistrationsTest, RowsTellTheirStatusLinesAndCompanyAndSkipCancelledCompanyPayments)
{
    // Paid on 2 November with lines of the 1st and the 2nd: the row shows the 1st and marks the
    // date, and the two lines become the trimmed first name with their number, Doctor (2), marked
    // too.
    AddTransaction(1, m_day.addDays(-3), 1, 300'0000, 0, {.refundedBy = 5});
    AddLine(1, QStringLiteral(" Doctor "), m_day.addDays(-4), 200'0000);
    AddLine(1, QStringLiteral("Lab"), m_day.addDays(-3), 100'0000);
    // A payment by company 77 gives two rows, the first with status and payment type, the second
    // without.
    AddTransaction(2, m_day.addDays(-2), 2, 80'0000, 77, {.canceledBy = 6});
    AddLine(2, QStringLiteral("Certificate"), m_day.addDays(-2), 80'0000, 77);
    AddTransaction(3, m_day.addDays(-1), 1, -200'0000, 0, {.refunded = 5});
    AddLine(3, QStringLiteral("Doctor"), m_day.addDays(-4), -200'0000);
    // Cancels a receipt as transaction 5 does, but for a company, and so is left out.
    AddTransaction(4, m_day, 1, -80'0000, 77, {.canceled = 6});
    AddLine(4, QStringLiteral("Certificate"), m_day.addDays(-2), -80'0000, 77);
    AddTransaction(5, m_day, 3, 0, 0, {.canceled = 6});

    // The order goes by the date shown, not by the payment: 3 was paid on 4 November but stands
    // below 2 because its line is of the 1st. 3 and 1 share that date, and 3 comes first.
    EXPECT_EQ(Rows(), QStringList({"5|2026-11-05|CT|||Cancellation|0|-|-", "2|2026-11-03|C|Inv|C|Certificate|80|-|-",
                                   "2|2026-11-03|||C|Certificate|80|-|-", "3|2026-11-01|RT|Cash||Refunding|-200|D|-",
                                   "1|2026-11-01|R|Cash||Doctor (2)|300|D|A"}))
        << "the cancellation of the company payment (4) is not listed; the cancelling one shows no sums";
}

// The patient panel of Anna's session at Desk 1 with Märta's receipts.
class EcPatientPanelTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A skip in the base class only ends its own SetUp, so without this return the code below
        // would run all the same.
        if (IsSkipped())
            return;
        m_trSession = AddCashSession(m_desk1, {QDate(2026, 11, 5), QTime(8, 0)});
        m_session->EcModuleID = qint16(m_clinic);
        m_session->EcCashRegID = m_desk1;
        m_session->EcCashRegName = QStringLiteral("Desk 1");
        m_session->TrSessionID = m_trSession;
        m_panel = std::make_unique<TEcPatientPanel>(*m_session);
    }

    void PaidBy(int patientId, const QDate& day, qint64 fee)
    {
        // The helper is given no patient and returns the line IDs, so the transaction is found
        // through its first line and then given the patient and the fee.
        const QList<int> lines = AddStoredReceipt(
            {m_trSession, m_desk1, m_clinic, m_norrby, day.startOfDay(), m_annaDataId, 1, {{11, 0, fee}}});
        SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET patient_id = :patient, sub_fee = :fee WHERE tr_main_id = "
                                      "(SELECT tr_main_id FROM tr_articles WHERE tr_article_id = :line)"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("fee"), fee)
            .Bind(QStringLiteral("line"), lines.first())
            .Exec();
    }

    // The name must be that of a label in the panel: findChild gives null for any other, and the
    // result is used at once.
    QString Label(const char* name) const { return m_panel->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    int m_trSession = 0;
    std::unique_ptr<TEcPatientPanel> m_panel;
};

TEST_P(EcPatientPanelTest, ThePanelShowsTheChosenPatientAndItsPreviousRegistrationsOnTheirPage)
{
    // The second receipt is another patient's, so a list not limited to the chosen patient would
    // have three rows instead of two.
    PaidBy(m_marta, QDate(2026, 11, 3), 120'0000);
    PaidBy(m_karl, QDate(2026, 11, 4), 99'0000);
    PaidBy(m_marta, QDate(2026, 11, 4), 300'0000);
    m_panel->ShowPatient();
    EXPECT_EQ(Label("LabelPatientName"), QStringLiteral("Patient not selected"));

    m_session->LoadPatient(m_marta, 18, 85, 0, false);
    m_panel->ShowPatient();
    EXPECT_EQ(Label("LabelPatientName"), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(Label("LabelPersonalId"), m_session->Patient.Identity);
    EXPECT_FALSE(m_session->Patient.Identity.isEmpty());
    EXPECT_EQ(Label("PatientTel"), m_session->Patient.PhoneNumber);
    EXPECT_TRUE(m_panel->Registrations().isEmpty()) << "filled only while its page is shown";

    // Switching to the page fills the grid; the rows come newest first, 300 before 120.
    m_panel->setCurrentIndex(TEcPatientPanel::pgPreviousRegistrations);
    QTreeWidget& grid = m_panel->RegistrationGrid();
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    EXPECT_EQ(grid.topLevelItem(0)->text(2), EcAmountText(300'0000));
    EXPECT_EQ(grid.topLevelItem(1)->text(2), EcAmountText(120'0000));
    // A registration's date and payment type read whole.
    for (const int column : {int(TEcPatientPanel::rcDate), int(TEcPatientPanel::rcType)})
        EXPECT_GE(grid.columnWidth(column), static_cast<QAbstractItemView&>(grid).sizeHintForColumn(column))
            << grid.topLevelItem(0)->text(column).toStdString();

    // The page stays open from here on, so each ShowPatient has to refill the grid that the
    // reference above points to.
    m_session->LoadPatient(m_karl, 18, 85, 0, false);
    m_panel->ShowPatient();
    EXPECT_EQ(Label("LabelPatientName"), QStringLiteral("Ek, Karl"));
    ASSERT_EQ(grid.topLevelItemCount(), 1) << "a patient change fills the active page again";
    EXPECT_EQ(grid.topLevelItem(0)->text(2), EcAmountText(99'0000));

    m_session->ClearPatient();
    m_panel->ShowPatient();
    EXPECT_EQ(Label("LabelPatientName"), QStringLiteral("Patient not selected"));
    EXPECT_EQ(grid.topLevelItemCount(), 0);
}

TEST_P(EcPatientPanelTest, ThePatientInformationGroupHoldsThePatientCompanyAndTheirButtons)
{
    // Kept in a variable so that begin and end belong to the same list; found is compared with
    // that end before it is used.
    const auto groups = m_panel->findChildren<QGroupBox*>();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [](const QGroupBox* box) { return box->title() == QStringLiteral("Patient information"); });
    ASSERT_NE(found, groups.end());
    // findChild searches at any depth, so the labels and buttons may sit in nested widgets but
    // must be inside this group.
    for (const char* name : {"LabelPatientName", "LabelPersonalId", "LabelCareOf", "Patientaddress", "PatientZip", "PatientCity",
                             "PatientTel", "LabelCompanyName"})
        EXPECT_NE((*found)->findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name :
         {"ButtonOpenPatient", "ButtonClosePatient", "ButtonGroupRegistration", "ButtonOpenCompany", "ButtonCloseCompany"})
        EXPECT_NE((*found)->findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
}

// Runs each test of the panel once for each backend, named after it.
INSTANTIATE_TEST_SUITE_P(Backends, EcPatientPanelTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
