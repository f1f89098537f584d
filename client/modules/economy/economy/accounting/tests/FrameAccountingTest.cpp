/*
 * Drives the accounting frame as a user would, by typing into its edits and clicking its buttons,
 * and compares what it shows with what the facade has stored. Setup stores a session opened today
 * with an incoming balance of 500 and two cash receipts, then loads it into a new frame. Child
 * widgets are found by object name, so renaming one in the frame breaks these tests. Tests that
 * depend on number formats change the default locale and put it back through a scope guard.
 */
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "FrameAccounting.h"
#include "HelpService.h"
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

using test::kCrown;

// Keeps one open session on desk 1 and a frame showing it. The report callback collects the
// balances handed over, so a test can tell whether, and with what, a report was asked for.
class FrameAccountingTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base class only leaves the base SetUp, so without this test the code below
        // would go on in a world that was not set up.
        if (IsSkipped())
            return;
        const QDateTime start(QDate::currentDate(), QTime(8, 0));
        m_session = AddCashSession(m_desk1, start);
        // Type 1 opens the session and type 2, a minute later, is the incoming balance.
        AddCashEvent(m_session, 1, 0, start);
        AddCashEvent(m_session, 2, 500 * kCrown, start.addSecs(60));
        // Anna takes 600 and Bo 400, both in cash, so own and other registrations can be told
        // apart.
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          start.addSecs(3600),
                          m_annaDataId,
                          1,
                          {{11, 0, 600 * kCrown, 0, 120 * kCrown}}});
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          start.addSecs(7200),
                          m_boDataId,
                          1,
                          {{11, 0, 400 * kCrown, 0, 80 * kCrown}}});
        m_frame = std::make_unique<TFrameAccounting>(TFrameAccounting::TSetup{
            Anna(), m_annaUserId, [this](int id) { return id == m_annaUserId ? QStringLiteral("Anna") : QString(); }, m_desk1,
            QStringLiteral("Desk 1"), m_session, m_clinic, QStringLiteral("Clinic"), true, true});
        // Set before the session is loaded and stores a copy, so later changes in the frame do not
        // alter what was reported.
        m_frame->SetSessionReport([this](const TCurrentAccounting& accounting, DataSet&, const TSessionReportOptions&) {
            m_reported.append(accounting);
        });
        m_frame->LoadSession(m_session, m_desk1);
    }

    // Reads from the facade and not from the frame's list, which proves that a change was really
    // saved. Types 1 and 2 come from SetUp and are left out.
    QList<std::pair<int, qint64>> StoredChanges()
    {
        QList<std::pair<int, qint64>> changes;
        const FacadeDataSet events = FacadeProxy::Call(Anna(), GetSessionEvents, m_session);
        for (events->First(); !events->Eof(); events->Next())
            if (events->FieldByName(kEventType).AsInteger() > 2)
                changes.append({events->FieldByName(kEventType).AsInteger(), events->FieldByName(kAmount).AsCurrencyRaw()});
        return changes;
    }

    // The group's lines as "caption=amount", a line without an amount as its caption alone.
    QStringList ShownLines(const char* group)
    {
        // The static casts here and below rely on the group having a form layout and on two-column
        // rows holding labels; a row built otherwise must be handled before the cast.
        const auto& form = *static_cast<QFormLayout*>(Child<QGroupBox>(group).layout());
        QStringList shown;
        for (int row = 0; row < form.rowCount(); ++row) {
            const QLayoutItem* caption = form.itemAt(row, QFormLayout::LabelRole);
            const QLayoutItem* amount = form.itemAt(row, QFormLayout::FieldRole);
            // A heading spans both columns and so has no amount. Spanning widgets that are not
            // labels, such as buttons, are passed over by the qobject_cast.
            const QLayoutItem* spanning = form.itemAt(row, QFormLayout::SpanningRole);
            if (caption && amount)
                shown << static_cast<QLabel*>(caption->widget())->text() + QLatin1Char('=') +
                             static_cast<QLabel*>(amount->widget())->text();
            else if (spanning && qobject_cast<QLabel*>(spanning->widget()))
                shown << static_cast<QLabel*>(spanning->widget())->text();
        }
        return shown;
    }

    // Throws with the object name when nothing matches, so the test fails with the missing name in
    // its message and no null pointer is followed. The frame keeps ownership of the widget.
    template <typename T>
    T& Child(const char* name)
    {
        T* child = m_frame->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            throw std::runtime_error(name);
        return *child;
    }

    // Id of the session stored in SetUp; it is valid for the backend the test runs on.
    int m_session = 0;
    std::unique_ptr<TFrameAccounting> m_frame;
    QList<TCurrentAccounting> m_reported;
};

// The register total is the incoming 500 plus 600 and 400 in cash. Bo has a receipt but no event,
// so the users, which come from the events, hold Anna alone.
TEST_P(FrameAccountingTest, TheBalanceIsTheEventsAndTheSessionsPayments)
{
    const TCurrentAccounting& accounting = m_frame->Accounting();
    EXPECT_EQ(accounting.CashTotal, 1'000 * kCrown);
    EXPECT_EQ(accounting.MyCash, 600 * kCrown);
    EXPECT_EQ(accounting.IncomingBalance, 500 * kCrown);
    EXPECT_EQ(accounting.CashRegTotal, 1'500 * kCrown);
    EXPECT_EQ(accounting.CashVAT, 200 * kCrown);
    EXPECT_EQ(accounting.Users, QList<int>({m_annaUserId}));
    EXPECT_EQ(m_frame->Events().RecordCount(), 2);
    EXPECT_EQ(accounting.FirstPaymentDate, QDate::currentDate());
    // The two receipts have consecutive numbers, so last minus first is 1.
    EXPECT_EQ(accounting.LastNumber - accounting.FirstNumber, 1);
    EXPECT_GE(accounting.FirstNumber, 1);
    EXPECT_EQ(HelpContextOf(m_frame.get()), 113015);
}

// The balances are in the locale's currency format with two decimals; the event list keeps plain amounts.
TEST_P(FrameAccountingTest, AmountsAreInTheLocalesCurrencyFormat)
{
    // A default-constructed QLocale is the current default, which makes it the value to restore.
    // The guard also runs when an assertion leaves the test early.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    // SetUp filled the labels under the former locale, so the session is loaded again to format
    // them as Swedish.
    m_frame->LoadSession(m_session, m_desk1);
    const QStringList shown = ShownLines("Cash register balance");
    // Swedish puts a no-break space between the thousands and before the currency sign, so an
    // ordinary space would not match.
    EXPECT_TRUE(shown.contains(QStringLiteral("Cash total:=1\u00a0500,00\u00a0kr")))
        << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Incoming balance:=500,00\u00a0kr"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Child<QTreeWidget>("cxGridEventList").topLevelItem(1)->text(2), QStringLiteral("500,00"));
}

// "New cash payments" and "Card registrations" head their "- My registrations:" and "- Others:" lines
// and show no total of their own.
TEST_P(FrameAccountingTest, TheCashAndCardHeadingsCarryNoAmount)
{
    // Stored after SetUp has loaded the frame, so it shows only after the load below. It is a card
    // payment by Bo: Anna's card line stays at 0,00 and the others' line becomes 250,00.
    AddStoredReceipt({m_session,
                      m_desk1,
                      m_clinic,
                      m_norrby,
                      QDateTime(QDate::currentDate(), QTime(11, 0)),
                      m_boDataId,
                      3,
                      {{11, 0, 250 * kCrown, 0, 50 * kCrown}}});
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    m_frame->LoadSession(m_session, m_desk1);
    // Compares the whole list, so a line that is added, dropped or moved fails the test too.
    // Headings appear without an equals sign.
    EXPECT_EQ(ShownLines("Cash register balance"),
              (QStringList{QStringLiteral("Incoming balance:=500,00\u00a0kr"), QStringLiteral("New cash payments"),
                           QStringLiteral("- My registrations:=600,00\u00a0kr"), QStringLiteral("- Others:=400,00\u00a0kr"),
                           QStringLiteral("Deposits and corrections:=0,00\u00a0kr"),
                           QStringLiteral("Current change amount:=0,00\u00a0kr"),
                           QStringLiteral("Cash total:=1\u00a0500,00\u00a0kr"), QStringLiteral("Refunded:=0,00\u00a0kr"),
                           QStringLiteral("No of cancellations:=0")}));
    EXPECT_EQ(ShownLines("Non cash registration"),
              (QStringList{QStringLiteral("Card registrations"), QStringLiteral("- My registrations:=0,00\u00a0kr"),
                           QStringLiteral("- Others:=250,00\u00a0kr"), QStringLiteral("Invoice total:=0,00\u00a0kr"),
                           QStringLiteral("Invoice basis total:=0,00\u00a0kr")}));
    EXPECT_TRUE(ShownLines("short").contains(QStringLiteral("Card registrations:=250,00\u00a0kr")))
        << "the short view keeps the card total";
}

// One click saves one change: the first edit with an amount above zero. With 150 as deficit and 50
// as surplus, the first click stores type 4 as -150 and clears that edit alone; the second stores
// type 5 as 50.
TEST_P(FrameAccountingTest, RegisterTakesTheFirstChangeAboveZeroAndEnterTakesAPlainNumberOnly)
{
    Child<QLineEdit>("EditDeficit").setText(QStringLiteral("150"));
    Child<QLineEdit>("EditSurplus").setText(QStringLiteral("50"));
    Child<QPushButton>("ButtonRegister").click();
    EXPECT_EQ(StoredChanges(), (QList<std::pair<int, qint64>>{{4, -150 * kCrown}}));
    EXPECT_TRUE(Child<QLineEdit>("EditDeficit").text().isEmpty());
    EXPECT_EQ(Child<QLineEdit>("EditSurplus").text(), QStringLiteral("50"));
    Child<QPushButton>("ButtonRegister").click();

    const struct Case {
        const char* edit;
        const char* text;
    } enters[] = {{"EditDeposit", "1,5"},
                  {"EditIncreaseChange", "2.5e2"},
                  {"EditDecreaseChange", "kr 10"},
                  {"EditDecreaseChange", "-.5"},
                  {"EditDeposit", "1 000"}};
    for (const Case& c : enters) {
        QLineEdit& edit = Child<QLineEdit>(c.edit);
        edit.setText(QString::fromLatin1(c.text));
        QTest::keyClick(&edit, Qt::Key_Return);
        // The edit is emptied whether or not its text was accepted.
        EXPECT_TRUE(edit.text().isEmpty()) << c.text;
    }
    EXPECT_EQ(StoredChanges(),
              (QList<std::pair<int, qint64>>{{4, -150 * kCrown}, {5, 50 * kCrown}, {103, 250 * kCrown}, {104, 5'000}}));
    // The corrections are -150 + 50. The refused deposits left no trace, and the change is 250
    // plus the half crown.
    EXPECT_EQ(m_frame->Accounting().DepositsAndCorrections, -100 * kCrown);
    EXPECT_EQ(m_frame->Accounting().ChangeAmount, 250 * kCrown + 5'000);
}

// The session is not loaded again here, since the locale matters when the button reads the edits.
// "12,50" becomes 125,000 raw, and the passed-over zero stays in its edit.
TEST_P(FrameAccountingTest, RegisterReadsTheChangeAsAnAmountOfTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    Child<QLineEdit>("EditDeficit").setText(QStringLiteral("0,00"));
    Child<QLineEdit>("EditSurplus").setText(QStringLiteral("12,50"));
    Child<QPushButton>("ButtonRegister").click();
    EXPECT_EQ(StoredChanges(), (QList<std::pair<int, qint64>>{{5, 12 * kCrown + 5'000}}))
        << "a zero is passed over, the comma is the decimal separator";
    EXPECT_TRUE(Child<QLineEdit>("EditSurplus").text().isEmpty());
    EXPECT_EQ(Child<QLineEdit>("EditDeficit").text(), QStringLiteral("0,00"));
}

// The longest event text, "Alter cash register change amount", is not cut in its column.
TEST_P(FrameAccountingTest, AnEventsDescriptionIsShownWhole)
{
    // Columns get real widths only in a shown widget, so the frame is sized and shown before
    // anything is measured.
    m_frame->resize(1000, 800);
    m_frame->show();
    Child<QLineEdit>("EditIncreaseChange").setText(QStringLiteral("300"));
    Child<QPushButton>("ButtonRegister").click();
    const QTreeWidget& grid = Child<QTreeWidget>("cxGridEventList");
    const QList<QTreeWidgetItem*> changes = grid.findItems(QStringLiteral("Alter cash register change amount"), Qt::MatchExactly,
                                                           1);
    // Has to stop the test when it fails, because first() below needs an item.
    ASSERT_EQ(changes.size(), 1);
    const QModelIndex description = grid.indexFromItem(changes.first(), 1);
    // The cell must be at least as wide as its text asks for, and the right edge of column 3 must
    // still lie within the viewport. Widening the description at the cost of the user column would
    // fail the second check.
    EXPECT_GE(grid.visualRect(description).width(), grid.sizeHintForIndex(description).width());
    EXPECT_GE(grid.viewport()->width(), grid.header()->sectionPosition(3) + grid.columnWidth(3))
        << "the user name stays in sight";
}

// The cases run in this order on the same frame and session. The first two must leave it open, or
// the third would have nothing to close.
TEST_P(FrameAccountingTest, ClosingAsksTakesTheOptionsClosesOnceAndHandsTheBalanceToTheReport)
{
    const struct Case {
        const char* what;
        // In the first case the chooser would give options, so the No alone has to stop the
        // closing. In the second the question is confirmed and the missing options stop it.
        ModalResult answer;
        bool optionsGiven;
        bool closed;
    } cases[] = {{"No to the question", mrNo, true, false},
                 {"the options cancelled", mrYes, false, false},
                 {"confirmed", mrYes, true, true}};
    int closedSignals = 0;
    QObject::connect(m_frame.get(), &TFrameAccounting::SessionClosed, [&closedSignals] { ++closedSignals; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so the call count below covers one click.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(c.answer);
        m_frame->SetOptionsChooser([&c](const QString& caption) -> std::optional<TSessionReportOptions> {
            EXPECT_EQ(caption, QStringLiteral("Closing session"));
            return c.optionsGiven ? std::optional(TSessionReportOptions{true, true}) : std::nullopt;
        });
        Child<QPushButton>("ButtonCloseSession").click();
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Close session"));
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Do you want to close current session?"));
        EXPECT_EQ(m_frame->SessionOpen(), !c.closed);
        // Asks the store as well as the frame: the desk's open session id is 0 once the closing
        // has been saved.
        EXPECT_EQ(std::get<0>(FacadeProxy::Call(Anna(), GetOpenCashSession, m_desk1)), c.closed ? 0 : m_session);
        EXPECT_EQ(m_reported.size(), c.closed ? 1 : 0);
    }
    // Counted over the three clicks, so the two abandoned ones must not have sent the signal.
    EXPECT_EQ(closedSignals, 1);
    EXPECT_EQ(m_reported[0].CashTotal, 1'000 * kCrown);
    EXPECT_EQ(m_reported[0].TrSessionID, m_session);
    EXPECT_EQ(m_frame->Events().RecordCount(), 4) << "the closing events 6 and 7 are listed";
    EXPECT_TRUE(Child<QPushButton>("ButtonCloseSession").isHidden());
    EXPECT_TRUE(Child<QWidget>("GroupBoxCashChanges").isHidden());
    // The facade itself refuses a second closing, apart from the hidden button.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), CloseCashSession, m_session); }),
              kCashSessionAlreadyClosedCode);
}

TEST_P(FrameAccountingTest, ASessionOfAnotherCashRegisterIsRefusedAndTheFrameKeepsItsSession)
{
    // This session exists and is open, so the different desk is the only reason for the refusal.
    const int other = AddCashSession(m_desk2, QDateTime(QDate::currentDate(), QTime(7, 0)));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    m_frame->LoadSession(other, m_desk2);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Wrong cashregid!"));
    // The refusal must come before the frame takes over any of the new session's values.
    EXPECT_EQ(m_frame->Accounting().TrSessionID, m_session);
}

TEST_P(FrameAccountingTest, TheCashCountingScreenshot)
{
    m_frame->resize(900, 720);
    m_frame->show();
    // Lets the pending layout and paint events run, so the picture is of the finished frame.
    QCoreApplication::processEvents();
    QImage image = m_frame->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("cash-counting.png"))));
    m_frame->ToggleBalanceView();
    QCoreApplication::processEvents();
    image = m_frame->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("cash-counting-extended.png"))));
    // An image is measured in device pixels, so 900 holds at a pixel ratio of 1. It also shows
    // that switching the view does not widen the frame.
    EXPECT_EQ(image.width(), 900);
}

INSTANTIATE_TEST_SUITE_P(Backends, FrameAccountingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
