/*
 * Drives the whole cash register view against a test database: the visit date strip with its
 * dialog, and the patient panel's list of previous registrations. Each test stores the payments it
 * needs first, then opens the view with OpenFromAction and selects the patient through a bus
 * string, as the list is filled from what is stored. The tests then read the labels, cells,
 * colours and button states that result. The last test also paints the view and counts pixels in
 * the image.
 */
#include "CashRegisterViewWorld.h"
#include "Clock.h"
#include "DateUtils.h"
#include "EcCashRegisterView.h"
#include "EcMarkingColor.h"
#include "EcPatientPanel.h"
#include "EcVisitDateDialog.h"
#include "EcVisitDateStrip.h"
#include "EconomyFunctions.h"
#include "ModalDialogs.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ThisEcSession.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna at Norrby opens Desk 1 of the module "Clinic", with the payments of Märta's each test makes.
class EcVisitDateAndRegistrationsTest : public test::CashRegisterViewWorld {
protected:
    // A receipt of Märta's at the cash register, in a session of that day, with one line of that
    // fee, reimbursed half; the line's id.
    int PaidByMarta(int ecCashRegId, const QDate& day, qint64 fee)
    {
        // The session runs from 8 to 17 on the day, so the receipt made at 9 below falls inside
        // it.
        const int trSession = AddCashSession(ecCashRegId, day.startOfDay().addSecs(8 * 3600),
                                             day.startOfDay().addSecs(17 * 3600));
        // The receipt has a single line, so the first id returned is that line's. Half the fee is
        // reimbursed: 120'0000 gives 60'0000.
        const int line = AddStoredReceipt({trSession,
                                           ecCashRegId,
                                           m_clinic,
                                           m_norrby,
                                           day.startOfDay().addSecs(9 * 3600),
                                           m_annaDataId,
                                           1,
                                           {{11, 0, fee, fee / 2}}})
                             .first();
        // The stored receipt is tied to Märta only here. The receipt is reached through its line,
        // since the line's id is the only one at hand.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET patient_id = :patient, sub_fee = :fee, sub_comp = :comp "
                                      "WHERE tr_main_id = (SELECT tr_main_id FROM tr_articles WHERE tr_article_id = :line)"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("fee"), fee)
            .Bind(QStringLiteral("comp"), fee / 2)
            .Bind(QStringLiteral("line"), line)
            .Exec();
        // The name set here is what the registration list shows, and the date decides whether a
        // line differs from the others of its receipt.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_date = :date, article_name = 'Visit' WHERE "
                                      "tr_article_id = :line"))
            .Bind(QStringLiteral("date"), day.startOfDay())
            .Bind(QStringLiteral("line"), line)
            .Exec();
        return line;
    }

    // Selects the patient as another part of the program would, by a bus string, and then turns to
    // the registrations page. The panel returned belongs to the view.
    static TEcPatientPanel& ShowRegistrations(TfrmeconomyOverView& view, int patientId)
    {
        view.ReceiveBusString(QStringLiteral("PATIENTID|%1").arg(patientId));
        view.PatientPanel().setCurrentIndex(TEcPatientPanel::pgPreviousRegistrations);
        return view.PatientPanel();
    }
};

TEST_P(EcVisitDateAndRegistrationsTest, TheVisitDateLabelSaysTodayOrShowsTheChosenDayMarked)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    TEcVisitDateStrip& strip = view->VisitDateStrip();
    const QLabel& label = strip.Label();
    const QColor windowText = strip.palette().color(QPalette::WindowText);
    // If the theme's text colour equalled the marking colour, the colour checks below could not
    // tell a marked label from a plain one.
    ASSERT_NE(windowText, MarkingColor());
    EXPECT_EQ(label.text(), QStringLiteral("Today"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), windowText);

    const QDate today = CurrentClock().Now().date();
    // The cases build on each other, as each dialog opens with the date the one before left.
    // Cancel drops the day picked, OK three days back takes it, the double click returns to today,
    // and the last OK leaves the date ten days back for the new line further down.
    const struct Case {
        const char* way;
        int daysBack;
        QDate shown; // the session's visit date afterwards
    } cases[] = {
        {"btnCancel", 3, today},
        {"btnOK", 3, today.addDays(-3)},
        {"double click", 0, today},
        {"btnOK", 10, today.addDays(-10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " " + std::to_string(c.daysBack));
        const QDate before = view->Session().GetWorkDate();
        const std::string way = c.way;
        const QDate chosen = today.addDays(-c.daysBack);
        // Has to be set up before the button is clicked: the click opens the dialog and comes back
        // only when it has been closed. The button cases use their text as the object name of the
        // button to press.
        test::OnNextModal<TFormVisitdate>([way, chosen, before](TFormVisitdate& dialog) {
            EXPECT_EQ(dialog.Date(), before) << "the session's visit date to begin with";
            dialog.Calendar().SetDate(chosen);
            // Stands in for the double click by sending the calendar's own signal; no dialog
            // button is pressed in this case.
            if (way == "double click")
                emit dialog.Calendar().activated(chosen);
            else
                dialog.findChild<QPushButton*>(QString::fromStdString(way))->click();
        });
        strip.Button().click();
        EXPECT_EQ(view->Session().GetWorkDate(), c.shown);
        // The label returns to the word and the normal colour when today is chosen again, so a
        // marking from an earlier case must not linger.
        const bool isToday = c.shown == today;
        EXPECT_EQ(label.text(), isToday ? QStringLiteral("Today") : DateToShortStr(c.shown));
        EXPECT_EQ(label.palette().color(QPalette::WindowText), isToday ? windowText : MarkingColor());
    }

    // A new line is of the visit date.
    test::ScriptedDialogs dialogs;
    // No patient is selected in this test, so adding the article asks a question that has to be
    // answered with yes.
    dialogs.AnswerMessage(mrYes); // no patient
    const QList<QTreeWidgetItem*> found = view->ArticleGrid().findItems(QStringLiteral("Doctor adult"), Qt::MatchExactly, 2);
    ASSERT_EQ(found.size(), 1);
    view->ArticleGrid().setCurrentItem(found.first());
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    ASSERT_EQ(view->NewReceiptGrid().topLevelItemCount(), 1);
    // Ten days back is what the last case above chose, which shows that the line takes the
    // session's visit date and not the clock's.
    EXPECT_EQ(view->NewReceiptGrid().topLevelItem(0)->text(3), DateToShortStr(today.addDays(-10)));
}

TEST_P(EcVisitDateAndRegistrationsTest, OnlyAPaymentOfThisCashRegisterWithoutRefundOrCancellationMayBeUndone)
{
    // The three payments lie on different days so that their rows have a known order, newest
    // first: the refunded one in row 0, Desk 2 in row 1 and the plain one of Desk 1 in row 2.
    const QDate day(2026, 11, 5);
    PaidByMarta(m_desk1, day.addDays(-3), 120'0000);
    PaidByMarta(m_desk2, day.addDays(-2), 80'0000);
    // The refunded payment is made at Desk 1, so only the refund can be the reason that its
    // buttons are disabled.
    MarkRefund(PaidByMarta(m_desk1, day.addDays(-1), 50'0000),
               AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Wrong article")));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    TEcPatientPanel& panel = ShowRegistrations(*view, m_marta);
    QTreeWidget& grid = panel.RegistrationGrid();
    ASSERT_EQ(grid.topLevelItemCount(), 3);
    const struct Case {
        const char* what;
        int row;
        bool undoable;
    } cases[] = {
        {"a refunded payment", 0, false},
        {"a payment of Desk 2", 1, false},
        {"a payment of Desk 1", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.setCurrentItem(grid.topLevelItem(c.row));
        // Both buttons stay hidden in every case, so it is their enabled state that carries the
        // rule here, not whether they can be seen.
        EXPECT_EQ(panel.RefundButton().isEnabled(), c.undoable);
        EXPECT_EQ(panel.CancellationButton().isEnabled(), c.undoable);
        EXPECT_TRUE(panel.RefundButton().isHidden());
        EXPECT_TRUE(panel.CancellationButton().isHidden());
    }
    // The cell is filled even though its column is hidden: half of the 120'0000 paid in row 2.
    EXPECT_EQ(grid.topLevelItem(2)->text(TEcPatientPanel::rcReimb), EcAmountText(60'0000));
    EXPECT_TRUE(grid.isColumnHidden(TEcPatientPanel::rcReimb)) << "\"Reimb.\" only for \"SWEPRIVATE\"";

    // The page is already showing, so a change of patient alone must empty the list and take back
    // the enabled state left by row 2.
    view->ReceiveBusString(QStringLiteral("PATIENTID|%1").arg(m_karl));
    EXPECT_EQ(grid.topLevelItemCount(), 0);
    EXPECT_FALSE(panel.RefundButton().isEnabled()) << "no registration";
}

TEST_P(EcVisitDateAndRegistrationsTest, APrivateModuleShowsTheReimbursementAndMarkedCellsTakeTheMarkingColour)
{
    // Stored before the view is opened, so that it opens with the private module's settings.
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    const QDate day(2026, 11, 5);
    const int line = PaidByMarta(m_desk1, day, 120'0000);
    // A second line dated the day before: both the date and the article are marked.
    SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, sub_tax, "
                                  "article_date, article_name) SELECT tr_main_id, 12, 0, 0, 0, :date, 'Lab' FROM "
                                  "tr_articles WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("date"), day.addDays(-1).startOfDay())
        .Bind(QStringLiteral("line"), line)
        .Exec();
    // A receipt with one line has nothing that differs, so its row is the unmarked one to compare
    // with. Being five days older, it comes second.
    PaidByMarta(m_desk1, day.addDays(-5), 80'0000);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    QTreeWidget& grid = ShowRegistrations(*view, m_marta).RegistrationGrid();
    EXPECT_FALSE(grid.isColumnHidden(TEcPatientPanel::rcReimb));
    EXPECT_EQ(grid.headerItem()->text(TEcPatientPanel::rcReimb), QStringLiteral("Reimb."));
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    const QTreeWidgetItem& marked = *grid.topLevelItem(0);
    const QTreeWidgetItem& plain = *grid.topLevelItem(1);
    // The row takes the name of one line and adds the number of lines in brackets.
    EXPECT_EQ(marked.text(TEcPatientPanel::rcArticle), QStringLiteral("Visit (2)"));
    EXPECT_EQ(marked.text(TEcPatientPanel::rcReimb), EcAmountText(60'0000));
    for (const int column : {TEcPatientPanel::rcDate, TEcPatientPanel::rcArticle}) {
        EXPECT_EQ(marked.foreground(column).color(), MarkingColor()) << column;
        // No brush means that the cell has no colour of its own and is drawn in the list's normal
        // text colour.
        EXPECT_EQ(plain.foreground(column).style(), Qt::NoBrush) << column;
    }
}

// The view with a visit date of another day and Märta's previous registrations; saved where
// QOR_VISITDATE_SCREENSHOT names.
TEST_P(EcVisitDateAndRegistrationsTest, Screenshot)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    const QDate day(2026, 11, 5);
    PaidByMarta(m_desk1, day, 120'0000);
    PaidByMarta(m_desk2, day.addDays(-2), 80'0000);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // Sets the session's date directly, without the dialog, so the strip has to be told to show it
    // by the call that follows.
    view->Session().WorkDate = day.addDays(-1).startOfDay();
    view->ShowVisitDate();
    TEcPatientPanel& panel = ShowRegistrations(*view, m_marta);
    view->resize(1200, 700);
    view->show();
    // Lets the pending show, resize and layout events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = view->grab().toImage();
    // Without the variable no picture is saved, but the pixel checks below are still made.
    if (const QByteArray path = qgetenv("QOR_VISITDATE_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    // Gives a widget's rectangle in the view's coordinates, cut to the image so that no pixel
    // outside it is read.
    const auto area = [view, &image](const QWidget& shown) {
        return QRect(shown.mapTo(view, QPoint(0, 0)), shown.size()).intersected(image.rect());
    };
    // The viewport leaves out the header, so header text cannot pass for registrations.
    const QWidget& grid = *panel.RegistrationGrid().viewport();
    EXPECT_GT(test::InkPixels(image, area(grid), grid.palette().color(QPalette::Base)), 100) << "the registrations";
    // The visit date is written in the marking colour, red here.
    int marked = 0;
    const QRect label = area(view->VisitDateStrip().Label());
    // The edges of a QRect are inclusive, hence the <=. A pixel counts when its red exceeds its
    // green by more than 80: 200 against 30 counts, while black, white and grey have equal parts
    // and do not.
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.red() > pixel.green() + 80)
                ++marked;
    EXPECT_GT(marked, 20);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcVisitDateAndRegistrationsTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
