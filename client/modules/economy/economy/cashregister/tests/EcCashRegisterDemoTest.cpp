/*
 * Runs whole payments through the cash register view on the demo data: a fee calculated from the
 * treatment, a claim changed into a new version, and a combined article paid as its parts. The
 * fixture logs Anna in, starts the economy module, and opens a register by the name it has in the
 * loaded list. Modal dialogs block the call that opens them, so each test queues its answers
 * before the action that needs them. The results are read back from the database or through the
 * facade, as well as from the view.
 */
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "CashRegisterModuleHost.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "Clock.h"
#include "EcArticlePreview.h"
#include "EcCashRegisterView.h"
#include "EcClaimFacade.h"
#include "EcClaimRows.h"
#include "EcFeeCalculate.h"
#include "EcPaymentType.h"
#include "EcSelectDiagnose.h"
#include "EconomyDemoWorld.h"
#include "EditPatientFacadeOperations.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna opens "Kassa Fotvård" of the demo's fee calculation module from the economy module's
// "Cash register" menu.
class EcCashRegisterDemoTest : public test::EconomyDemoWorld, protected test::CashRegisterModuleHost {
protected:
    QList<Migration> Migrations() const override
    {
        // The world's own migrations come first; those of the data rows, the outbox and the
        // addresses are appended to them.
        return EconomyDemoWorld::Migrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomyDemoWorld::RegisterFacades(dispatcher);
        RegisterEditPatientFacade(dispatcher);
        RegisterAddressFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }
    void SetUp() override
    {
        EconomyDemoWorld::SetUp();
        if (IsSkipped())
            return;
        // A user can have several rows of user data; the highest id is taken. The same id goes
        // into the session and into the frame data's user, so that client and server agree on who
        // registers.
        const int dataId = SqlQuery(Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
                               .Bind(QStringLiteral("user"), m_anna)
                               .ExecScalar()
                               .toInt();
        m_frameData.serverName = kEmbeddedServerName;
        // The receipts she stores are made by her user data.
        m_frameData.ticket = OpenSession(m_anna, m_norrby, kNoAdminLevel, dataId);
        m_frameData.unitId = m_norrby;
        m_frameData.user.SetID(m_anna);
        m_frameData.user.SetDataID(dataId);
        // Comes last because starting the module also loads the list of cash registers, which
        // needs the server name, ticket and user filled in above.
        StartModule(m_frameData);
    }
    void TearDown() override
    {
        // The module is stopped while the world still exists; this also empties the shared list of
        // registers and the view's maker, so nothing is carried into the next test.
        StopModule();
        EconomyDemoWorld::TearDown();
    }

    // The view of the register's entry in the "Cash register" menu, initialized as the container
    // does.
    TfrmeconomyOverView* OpenRegister(const QString& name)
    {
        // The entry's distance from the start of this list is the index that OpenCashRegisterAt
        // takes, so the list must not be reloaded between the search and the call.
        const QList<TModuleAndCashRegItem>& registers = EconomyCashRegisters().CashRegisterList;
        const auto entry = std::find_if(registers.begin(), registers.end(),
                                        [&name](const TModuleAndCashRegItem& item) { return item.EcCashRegName == name; });
        EXPECT_NE(entry, registers.end()) << name.toStdString();
        // EXPECT_NE records the failure but lets the method run on, so the end iterator has to be
        // caught here before an index is made of it.
        if (entry == registers.end())
            return nullptr;
        m_module->OpenCashRegisterAt(int(entry - registers.begin()), false);
        // Opening the register only produces a command; the view is made from that command here
        // and is null when there is none.
        TfrmeconomyOverView* view = OpenRunCommand();
        if (view)
            view->SetParty(&m_party);
        return view;
    }

    test::FakeFrameDataServices m_frameData;
};

TEST_P(EcCashRegisterDemoTest, TheFootCareRegisterCalculatesThePatientsFeeFromTheTreatment)
{
    EXPECT_EQ(EconomyCashRegisters().CashRegisterList.size(), 3);
    TfrmeconomyOverView* view = OpenRegister(QStringLiteral("Kassa Fotvård"));
    ASSERT_NE(view, nullptr);
    // A count of 0 shows that the view did not close itself while it was being initialized.
    ASSERT_EQ(m_closed, 0);
    EXPECT_GT(view->FeeCalcArticleID(), 0);
    EXPECT_EQ(view->FeeCalculations().RecordCount(), 3);
    // Column 2 holds the article's name, and the exact match keeps out articles that merely
    // contain the word.
    const QList<QTreeWidgetItem*> found = view->ArticleGrid().findItems(QStringLiteral("Fotvård"), Qt::MatchExactly, 2);
    ASSERT_EQ(found.size(), 1);
    view->ArticleGrid().setCurrentItem(found.first());
    test::ScriptedDialogs dialogs;
    // The answer is queued before the article is added, since the question about the missing
    // patient appears during that call.
    dialogs.AnswerMessage(mrYes); // no patient
    ASSERT_EQ(view->AddCurrentArticle(false), 1);

    QStringList offered;
    // Handles the fee dialog that RegisterReceipt opens. The handler for the payment dialog is set
    // inside it, just before OK is clicked, so that it meets the dialog that follows and not this
    // one.
    test::OnNextModal<TFormFeeCalculate>([&offered](TFormFeeCalculate& fees) {
        for (int row = 0; row < fees.Grid().topLevelItemCount(); ++row)
            offered << fees.Grid().topLevelItem(row)->text(0) + QLatin1Char(' ') + fees.Grid().topLevelItem(row)->text(1);
        fees.Grid().setCurrentItem(fees.Grid().findItems(QStringLiteral("Pensionär"), Qt::MatchExactly, 0).value(0));
        test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
            payment.Grid().setCurrentItem(payment.Grid().findItems(QStringLiteral("Kort"), Qt::MatchContains, 0).value(0));
            payment.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
        });
        fees.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    view->RegisterReceipt(false);
    // The treatment is reimbursed with 600: a quarter is 150.00 and a tenth is 60.00, while
    // Frikort costs nothing.
    EXPECT_EQ(offered, QStringList({"Frikort 0.00", "Ordinarie avgift 150.00", "Pensionär 60.00"}))
        << "a quarter and a tenth of the reimbursement";
    // The stored 600000 is 60.00 in ten-thousandths, the Pensionär fee picked in the dialog. The
    // register's name is part of the condition because the number 3 alone need not be unique among
    // registers.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT sub_fee FROM tr_mains WHERE number = 3 AND ec_cash_reg_id = (SELECT "
                                            "ec_cash_reg_id FROM ec_cash_registers WHERE name = 'Kassa Fotvård')"))
                  .ExecScalar()
                  .toLongLong(),
              600000)
        << "the day's third registration";
    // Once the payment is registered, the view no longer holds a receipt in progress.
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

// The claim list's "Edit" of the private care module's claim opens the cash register view on it;
// the longer visit at the same fee becomes the claim's second version.
TEST_P(EcCashRegisterDemoTest, ThePrivateCareClaimIsChangedAsANewVersionAtTheCashRegister)
{
    const int agreement = SqlQuery(Db(), QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE name = 'Region Norr "
                                                        "vårdval'"))
                              .ExecScalar()
                              .toInt();
    const int module = SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Privatvård Norrby'"))
                           .ExecScalar()
                           .toInt();
    // The claim is taken from the agreement's list of new claims, and the count of 1 checked next
    // makes the first row the right one.
    const FacadeDataSet claims = FacadeProxy::Call(m_frameData.Facade(), EcClaimFacade::GetNewClaims, agreement,
                                                   CurrentClock().Now());
    ASSERT_EQ(claims->RecordCount(), 1);
    claims->First();
    const int claim = claims->FieldByName(QStringLiteral("TrArticleClaimID")).AsInteger();
    TZVOpenModuleCommand command;
    // The command is built from the claim's row and parsed back, so the test also covers the text
    // form in which the claim reaches the view.
    command.Parse(BuildClaimEditCommand(claim, *claims, {module, QString(), agreement, nullptr}));
    auto* view = new TfrmeconomyOverView(m_frameData, command, &m_owner);
    m_frame = view;
    // The close counter is attached before InitializeFrame; attached later, it would miss a view
    // that closes during initialization.
    view->SetOnClose([this](TZVFrame&) { ++m_closed; });
    view->SetParty(&m_party);
    view->InitializeFrame();
    ASSERT_EQ(m_closed, 0);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Privatvård Norrby - Edit of claim"));
    EXPECT_EQ(view->GetEcUnitText(), QStringLiteral("Privatmottagning Norrby - Region Norr vårdval"));
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().contains(QStringLiteral("Article: Läkarbesök\n")));
    view->resize(1000, 620);
    view->show();
    // An image is saved only when the environment variable names a file; otherwise the test leaves
    // none behind.
    if (const QByteArray path = qgetenv("QOR_CLAIMEDIT_SCREENSHOT"); !path.isEmpty())
        view->grab().toImage().save(QString::fromLocal8Bit(path));

    const QList<QTreeWidgetItem*> found = view->ArticleGrid().findItems(QStringLiteral("Läkarbesök, långt"), Qt::MatchExactly, 2);
    ASSERT_EQ(found.size(), 1);
    view->ArticleGrid().setCurrentItem(found.first());
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The private care module takes one diagnosis per payment.
    int asked = 0;
    // The counter proves that the diagnosis dialog really opened: the checks inside a handler that
    // never runs could not fail.
    test::OnNextModal<TFormEcSelectDiagnose>([&asked](TFormEcSelectDiagnose& dialog) {
        ++asked;
        dialog.CodeEdit().setText(QStringLiteral("M54.5"));
        dialog.TextEdit().setText(QStringLiteral("Lumbago"));
        dialog.OkButton().click();
    });
    // When a claim is being edited, adding the article is what saves it: no receipt is registered
    // here, and version 2 can be read straight afterwards.
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    EXPECT_EQ(asked, 1);
    const FacadeDataSet version = FacadeProxy::Call(m_frameData.Facade(), EcClaimFacade::GetClaimVersion, claim, 2);
    ASSERT_EQ(version->RecordCount(), 1);
    version->First();
    EXPECT_EQ(version->FieldByName(QStringLiteral("ArticleName")).AsString(), QStringLiteral("Läkarbesök, långt"));
    // The digit separator stands at the decimal point of the ten-thousandths: 1400'0000 is 1400.
    EXPECT_EQ(version->FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw(), 1400'0000);
    EXPECT_TRUE(view->OriginalClaimView().toPlainText().startsWith(QStringLiteral("New version saved")));
}

TEST_P(EcCashRegisterDemoTest, TheCombinedArticleOfTheVisitsListIsPaidAsItsTwoLines)
{
    TfrmeconomyOverView* view = OpenRegister(QStringLiteral("Kassa 1"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_closed, 0);
    QTreeWidget& combined = view->StructureArticleGrid();
    ASSERT_EQ(combined.topLevelItemCount(), 1);
    EXPECT_EQ(combined.topLevelItem(0)->text(1), QStringLiteral("Besök med provtagning"));
    combined.setCurrentItem(combined.topLevelItem(0));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    // The key event goes straight to the grid and is handled before sendEvent returns, so the
    // receipt can be checked on the next line.
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(&combined, &insert);
    ASSERT_NE(view->NewReceipt(), nullptr);
    // The payment page and its second tab are brought to the front and the window is sized and
    // shown, so that both the grid and the preview are painted in the image.
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgNewPayment);
    view->findChild<QTabWidget*>(QStringLiteral("PageControlArticleType"))->setCurrentIndex(1);
    view->resize(1000, 620);
    view->show();
    // The combined article's parts with their items below it.
    view->StructureArticlePreview().SetOpen(true);
    EXPECT_TRUE(view->StructureArticlePreview().View().toPlainText().contains(QStringLiteral("Provtagning")));
    const QImage image = view->grab().toImage();
    if (const QByteArray path = qgetenv("QOR_CASHREGISTER_COMBINED_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QTextBrowser& preview = view->StructureArticlePreview().View();
    // Each widget's area is translated into the view's coordinates and cut to the image. More than
    // 100 pixels must differ from the widget's base colour, which an empty grid or preview would
    // not reach.
    for (const QWidget* painted : {static_cast<const QWidget*>(&combined), static_cast<const QWidget*>(&preview)}) {
        const QRect area(painted->mapTo(view, QPoint(0, 0)), painted->size());
        EXPECT_GT(test::InkPixels(image, area.intersected(image.rect()), painted->palette().color(QPalette::Base)), 100)
            << painted->objectName().toStdString();
    }

    // Queued before the click on ButtonRegister, which opens the payment dialog.
    test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
        payment.Grid().setCurrentItem(payment.Grid().findItems(QStringLiteral("Kontant"), Qt::MatchContains, 0).value(0));
        payment.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
    });
    view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();
    // The highest id among Kassa 1's receipts is the one just registered; the subquery is reused
    // for the total and for the lines.
    const QString lastReceipt = QStringLiteral("(SELECT MAX(tr_main_id) FROM tr_mains WHERE ec_cash_reg_id = (SELECT "
                                               "ec_cash_reg_id FROM ec_cash_registers WHERE name = 'Kassa 1'))");
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT sub_fee FROM tr_mains WHERE tr_main_id = ") + lastReceipt)
                  .ExecScalar()
                  .toLongLong(),
              300'0000);
    QStringList lines;
    SqlQuery query(Db(), QStringLiteral("SELECT article_name FROM tr_articles WHERE tr_main_id = ") + lastReceipt +
                             QStringLiteral(" ORDER BY tr_article_id"));
    query.Exec();
    while (query.Next())
        lines << query.Value(0).toString();
    // The receipt names the two parts in the order they were stored, with no line for the combined
    // article itself; together they make the total of 300.
    EXPECT_EQ(lines, QStringList({"Läkarbesök", "Provtagning"}));
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcCashRegisterDemoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
