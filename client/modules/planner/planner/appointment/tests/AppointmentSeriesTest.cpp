/*
 * Drives the appointment edit frame through its child controls and checks the grids against the
 * frame's appointment objects, its plan items and the rows in the database. A test stores what it
 * needs, opens the frame on it, usually turns on series mode with CheckBox2, and then edits, drags
 * or saves. Order matters: database changes come before the frame is opened, dialog answers are
 * queued before the action that asks, and pending events are processed before sizes are read. Rows
 * are matched to appointments by the item ID kept in a grid column, because the series grid lists
 * the latest date first. The layout tests compare pixel sizes, so they need the frame or its host
 * window shown.
 */
#include "AppointmentEditFixture.h"
#include "UZVAddressCard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kMonday;

// The frame as the only content of a window of that size, shown; the frame leaves the window
// again before the window goes.
class FrameHost {
public:
    // Adding the frame to the layout makes it a child of the host window, and with zero margins it
    // gets the window's full size. The size passed in is therefore also the room the frame has to
    // fit.
    FrameHost(QWidget& frame, QSize size) : m_frame(frame)
    {
        auto* layout = new QVBoxLayout(&m_host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&frame);
        m_host.resize(size);
        m_host.show();
    }
    // Runs before m_host is destroyed. A QWidget deletes its children, so without the detaching
    // the host would also delete the frame, which it only borrows.
    ~FrameHost() { m_frame.setParent(nullptr); }
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    QWidget& Host() { return m_host; }

private:
    QWidget m_host;
    // Borrowed, so the frame must outlive this object.
    QWidget& m_frame;
};

// Series, SMS reminders and the free-slot search of the panel, on a stored appointment of Anna
// with Karin at Norrby, where SMS reminders are available.
class AppointmentSeriesTest : public test::AppointmentEditTest {
protected:
    void SetUp() override
    {
        AppointmentEditTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        // Must be done before a test opens the frame, so that the unit is already one with
        // reminders when the frame reads it.
        SqlQuery(Db(), "UPDATE tm_planner_units SET sms_reminders = TRUE WHERE unit_id = :unit").Bind("unit", m_norrby).Exec();
    }

    // Stores the appointment first and opens the frame on the ID that Store returns, so the tests
    // edit an existing row and not a new one.
    TfrmplannerEdit& OpenStored(const QDateTime& start, int minutes = 30)
    {
        return Open(StoredAppointmentParams(Store(start, minutes)));
    }

    // Columns the tests rely on: 1 is the check box, 2 holds the date under Qt::UserRole, 3 the
    // start time, 5 the type and 7 the item ID.
    QTreeWidget* SeriesGrid() { return Child<QTreeWidget>("cxTreeList2"); }
    // Columns the tests rely on: 0 is the check box for sending, 1 the name, 2 the number, 3 the
    // reminder date and 4 the patient ID.
    QTreeWidget* SMSGrid() { return Child<QTreeWidget>("cxTreeList1"); }

    // Picks the type entry for the series row through the type column's editor, as the user does;
    // the entry the editor showed first.
    int PickRowType(int row, int entry)
    {
        // Goes through the delegate's create, load and commit steps by hand, so the grid's own
        // editing triggers are not needed. Returns -1 when the editor is no combo box.
        QTreeWidget* grid = SeriesGrid();
        const QModelIndex cell = grid->model()->index(row, 5);
        QAbstractItemDelegate* delegate = grid->itemDelegateForColumn(5);
        // The viewport is the editor's parent, but the unique_ptr deletes the editor at the end of
        // the call, which also takes it off the parent's child list.
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), {}, cell));
        auto* picker = qobject_cast<QComboBox*>(editor.get());
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void; the
        // check below does the early return.
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return -1;
        delegate->setEditorData(picker, cell);
        // Read before the new entry is set, otherwise the caller would get its own choice back.
        const int shown = picker->currentIndex();
        picker->setCurrentIndex(entry);
        // Setting the combo's index changes the editor alone; this call is what writes the choice
        // to the row.
        delegate->setModelData(picker, grid->model(), cell);
        return shown;
    }

    // Drags the splitter's handle by dy pixels, as the user does.
    static void DragHandle(QSplitterHandle& handle, int dy)
    {
        // The move is given relative to the point gripped, so dy is the distance the handle is
        // asked to travel; the splitter may stop it earlier at a least height.
        const QPoint grip = handle.rect().center();
        QTest::mousePress(&handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&handle, grip + QPoint(0, dy));
        QTest::mouseRelease(&handle, Qt::LeftButton, {}, grip + QPoint(0, dy));
        // Lets the layouts settle, so that callers can read the new heights at once.
        QApplication::processEvents();
    }

    // Writes straight to the database; the tests call it before they open the frame, so the
    // patient is loaded with the number.
    void SetMobile(int patientId, const QString& number)
    {
        SqlQuery(Db(), "UPDATE patients SET mobile_phone = :number WHERE patient_id = :id")
            .Bind("number", number)
            .Bind("id", patientId)
            .Exec();
    }
};

// Adds three dates to one appointment and checks that each copy has the same time of day,
// participant, patient, reason and phone number, but a reminder ID of its own.
TEST_P(AppointmentSeriesTest, AddedDatesCopyTheAppointmentAndItsRemindersWithNewIds)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    // The number typed on the SMS page is the reminder's.
    ASSERT_EQ(SMSGrid()->topLevelItemCount(), 1);
    // Changing the cell's text is enough to reach the reminder object; nothing else is called
    // between this and the check of PhoneNumber.
    SMSGrid()->topLevelItem(0)->setText(2, "+46 70 111");
    const TzvAppointmentSMSReminder* first = frame.Appointments().Current()->FindSMSReminder(m_karin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PhoneNumber, "+46 70 111");
    Child<QCheckBox>("CheckBox2")->click();
    ASSERT_TRUE(frame.Details().Repeats());
    // The appointment is on day 1, so days 8, 15 and 22 lie one, two and three weeks after it. The
    // loop below expects them as 1 + 7 * i, for example 1 + 7 * 2 = 15.
    frame.Details().AddSequenceDates({kMonday.addDays(8), kMonday.addDays(15), kMonday.addDays(22)});

    ASSERT_EQ(frame.Appointments().Count(), 4);
    QTreeWidget* grid = SeriesGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 4);
    // Each row must be later than the one under it, so equal dates fail as well.
    for (int row = 0; row + 1 < 4; ++row)
        EXPECT_GT(grid->topLevelItem(row)->data(2, Qt::UserRole).toDate(),
                  grid->topLevelItem(row + 1)->data(2, Qt::UserRole).toDate());
    // Starts with the original's reminder ID; the loop adds those of the copies, so a copy that
    // reused the original's ID would show up as a duplicate.
    QStringList reminderIds{first->ReminderID};
    // Index 0 is the original appointment, so the copies start at 1.
    for (int i = 1; i < 4; ++i) {
        TzvAppointment& added = *frame.Appointments().GetAppointment(i);
        // Times and the serial ID live on the plan item, while patients, reason and reminders live
        // on the appointment; the item ID joins the two.
        const TSPPlanItem* item = frame.PrivateSource().FindItemByID(added.ItemID);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(OleDateToDateTime(item->StartTime()), QDateTime(kMonday.addDays(1 + 7 * i), QTime(9, 0)));
        EXPECT_EQ(OleDateToDateTime(item->EndTime()), QDateTime(kMonday.addDays(1 + 7 * i), QTime(9, 30)));
        EXPECT_EQ(item->SerialID, frame.Appointments().SerialID());
        EXPECT_EQ(added.ResourceNames(), QStringList({frame.Details().Participant(0)->GetName()}));
        ASSERT_EQ(added.PatientCount(), 1);
        EXPECT_EQ(added.GetPatient(0)->ID(), m_karin);
        EXPECT_EQ(added.Why, "Cough");
        const TzvAppointmentSMSReminder* reminder = added.FindSMSReminder(m_karin);
        ASSERT_NE(reminder, nullptr);
        EXPECT_EQ(reminder->PhoneNumber, "+46 70 111");
        reminderIds << reminder->ReminderID;
    }
    // Four IDs went in, so four left over means that they all differ.
    reminderIds.removeDuplicates();
    EXPECT_EQ(reminderIds.size(), 4);

    // Saving stores the four as one series.
    ASSERT_TRUE(frame.Save());
    EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM tm_items WHERE tm_item_serial_id = '%1'").arg(frame.Appointments().SerialID())),
              4);
}

// Goes from timed to all-day mode on the same frame, because the switch changes the grid while it
// is shown and the widths have to be fitted again.
TEST_P(AppointmentSeriesTest, TheSeriesColumnsFitTheGridInTimedAndAllDayMode)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    frame.resize(1000, 900);
    frame.show();
    Child<QCheckBox>("CheckBox2")->click();
    QTreeWidget* grid = SeriesGrid();
    for (const bool allDay : {false, true}) {
        // Clicks only when the box is not yet in the wanted state, since a click toggles it.
        if (Child<QCheckBox>("cboxAllDay")->isChecked() != allDay)
            Child<QCheckBox>("cboxAllDay")->click();
        QCoreApplication::processEvents();
        int shown = 0;
        // Hidden columns take no room and are left out. The sum must equal the viewport exactly:
        // less would leave a gap, more would need scrolling sideways.
        for (int column = 0; column < grid->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                shown += grid->columnWidth(column);
        EXPECT_EQ(shown, grid->viewport()->width()) << "all day " << allDay;
        EXPECT_EQ(grid->columnWidth(0), 20);
        EXPECT_EQ(grid->columnWidth(1), 20);
    }
}

// The splitter below the middle panel moves only in series mode; there it starts with the middle
// panel at its least height, and a drag shares the height between the series grid and the pages,
// each keeping its least height, while the patient's card beside stays whole.
TEST_P(AppointmentSeriesTest, TheSplitterSharesTheHeightBetweenTheSeriesGridAndThePages)
{
    // Set before the frame is opened; the long name is what puts the patient card's width to the
    // test at the end.
    SqlQuery(Db(), "UPDATE patients SET name = :name WHERE patient_id = :patient")
        .Bind("name", QString::fromUtf8("Öberg-Sandström, Märta Åsa Gunhild"))
        .Bind("patient", m_karin)
        .Exec();
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    frame.resize(1000, 900);
    frame.show();
    // Heights are only meaningful once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QSplitter* splitter = test::Control<QSplitter>(frame.Details(), "cxSplitter1");
    QWidget* middle = Child<QWidget>("Panel4");
    QWidget* pages = Child<QWidget>("PageControl1");
    ASSERT_EQ(splitter->orientation(), Qt::Vertical);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), middle);
    EXPECT_EQ(splitter->widget(1), pages);
    QSplitterHandle* handle = splitter->handle(1);
    const auto drag = [&](int dy) { DragHandle(*handle, dy); };

    // The height in single mode, against which the drag that must have no effect is compared.
    const int single = middle->height();
    drag(60);
    EXPECT_EQ(middle->height(), single) << "no series: the splitter does not move";
    // QRect::bottom() is the last row inside the rectangle, so the next free row is bottom() + 1.
    // Pages starting right there leave no room for a handle.
    EXPECT_EQ(pages->y(), middle->geometry().bottom() + 1) << "no series: the splitter takes no room";

    Child<QCheckBox>("CheckBox2")->click();
    ASSERT_TRUE(frame.Details().Repeats());
    QApplication::processEvents();
    ASSERT_TRUE(handle->isVisible());
    EXPECT_GT(handle->height(), 0);
    EXPECT_EQ(middle->height(), 148) << "series mode starts at the middle panel's least height";
    QTreeWidget* grid = SeriesGrid();
    // Both heights are taken after series mode is on, because switching it on lays the panels out
    // anew.
    const int gridHeight = grid->height();
    const int pagesHeight = pages->height();
    drag(60);
    // 148 + 60 = 208. The same 60 pixels must appear in the grid and be gone from the pages, so
    // the total stays the same.
    EXPECT_EQ(middle->height(), 208);
    EXPECT_EQ(grid->height(), gridHeight + 60);
    EXPECT_EQ(pages->height(), pagesHeight - 60);
    // In series mode the handle has a height, so the pages start that much further down than in
    // single mode.
    EXPECT_EQ(pages->y(), middle->geometry().bottom() + 1 + handle->height());

    // Asks for far more than there is: 208 - 500 is below zero, so the splitter has to stop at the
    // least height.
    drag(-500);
    EXPECT_EQ(middle->height(), 148) << "not above the middle panel's least height";
    // The opposite end: the drag goes past the bottom, and the pages must stop shrinking at their
    // minimum size hint.
    drag(2000);
    EXPECT_EQ(pages->height(), pages->minimumSizeHint().height()) << "not below the pages' least height";
    // The info page still shows both texts under their labels.
    for (const char* memo : {"MemoWhy", "MemoTodo"}) {
        const QWidget* text = Child<QWidget>(memo);
        EXPECT_GE(text->height(), 40) << memo;
        EXPECT_LE(text->geometry().bottom(), text->parentWidget()->height()) << memo;
    }

    const TZVPatientAddressCard& card = Child<TfrmPatientCards>("frmPatientCards1")->PatientCard();
    ASSERT_EQ(card.GetPatientName(), QString::fromUtf8("Öberg-Sandström, Märta Åsa Gunhild"));
    // The name is measured in the card's own font and must fit on one line between the padding on
    // both sides.
    EXPECT_LE(QFontMetrics(card.font()).horizontalAdvance(card.GetPatientName()), card.CardRect().width() - 2 * card.Padding());
    EXPECT_LE(card.ContentWidth(), card.width());
}

// On a 1024 x 768 screen, as a module page below the window's bars (560), the details in series
// mode are taller than their pane: a drag of the splitter still gives the series grid the room, the
// pages keep theirs and the details scroll the further; dragging back gives the room back.
TEST_P(AppointmentSeriesTest, OnASmallScreenTheSplitterGivesTheSeriesGridRoomAndTheDetailsScroll)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    // Declared after the frame reference and destroyed when the test ends, which hands the frame
    // back without a parent.
    FrameHost shown(frame, {1024, 560});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Host()));
    Child<QCheckBox>("CheckBox2")->click();
    ASSERT_TRUE(frame.Details().Repeats());
    QApplication::processEvents();
    const QScrollBar& scroll = *Child<QScrollArea>("sbDetails")->verticalScrollBar();
    // A precondition: without something to scroll, the rest would test the same case as the larger
    // window.
    ASSERT_GT(scroll.maximum(), 0) << "the details are taller than their pane";
    QWidget* middle = Child<QWidget>("Panel4");
    QWidget* pages = Child<QWidget>("PageControl1");
    QTreeWidget* grid = SeriesGrid();
    QSplitterHandle& handle = *test::Control<QSplitter>(frame.Details(), "cxSplitter1")->handle(1);
    const int middleHeight = middle->height();
    const int gridHeight = grid->height();
    const int pagesHeight = pages->height();
    // The scroll range is the height of the details that does not fit in the pane, so it must grow
    // and shrink by exactly what the drag adds or takes.
    const int range = scroll.maximum();

    DragHandle(handle, 60);
    EXPECT_EQ(middle->height(), middleHeight + 60);
    EXPECT_EQ(grid->height(), gridHeight + 60);
    // Here the room comes from a taller scrolled widget and not from the pages, unlike in a pane
    // where all the details fit.
    EXPECT_EQ(pages->height(), pagesHeight) << "the pages keep their room";
    EXPECT_EQ(scroll.maximum(), range + 60) << "the details scroll the further";

    // The same distance back must restore all four values, so no height may be left over from the
    // first drag.
    DragHandle(handle, -60);
    EXPECT_EQ(middle->height(), middleHeight);
    EXPECT_EQ(grid->height(), gridHeight);
    EXPECT_EQ(pages->height(), pagesHeight);
    EXPECT_EQ(scroll.maximum(), range);
}

// Whether the whole of the widget lies inside each of its parents up to the viewport.
bool ShownWhole(const QWidget& widget, const QWidget& viewport)
{
    // Each parent is checked, not just the viewport, because any of them clips its children. In a
    // parent 100 high, a widget at y 80 with height 30 ends at 109 and is cut off, even if the
    // viewport is larger.
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->rect().contains(QRect(widget.mapTo(parent, QPoint(0, 0)), widget.size())))
            return false;
        if (parent == &viewport)
            return true;
    }
    // Reached when the parents run out before the viewport is met: the widget is not inside it, so
    // it does not count as shown.
    return false;
}

// Scrolls as little as brings the whole widget into view (a text's cursor alone is not enough).
void ScrollIntoView(QScrollArea& scroll, const QWidget& widget)
{
    // In the coordinates of the scrolled widget, which is what ensureVisible expects, however
    // deeply the control is nested.
    const QRect area(widget.mapTo(scroll.widget(), QPoint(0, 0)), widget.size());
    // Centre plus margins cover the whole area. Integer halving drops a pixel on odd sizes, which
    // the + 1 makes up for: a width of 25 gives a margin of 13 on each side.
    scroll.ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
}

// On a 1024 x 768 screen the frame needs no more height than it gets, as the main window's only
// content (740) or as a module page below the window's bars (560). The details scroll, never
// sideways, so that each button and field of each page, single and in series, comes whole into
// view; a long patient name keeps the left pane at its least width, the scroll bar's room added.
TEST_P(AppointmentSeriesTest, TheFrameFitsTheScreenAndEveryControlOfThePagesScrollsIntoView)
{
    SqlQuery(Db(), "UPDATE patients SET name = :name WHERE patient_id = :patient")
        .Bind("name", QString::fromUtf8("Öberg-Sandström, Märta Åsa Gunhild"))
        .Bind("patient", m_karin)
        .Exec();
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    FrameHost shown(frame, {1024, 740});
    QWidget& host = shown.Host();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* scroll = Child<QScrollArea>("sbDetails");
    QTabWidget* pages = Child<QTabWidget>("PageControl1");
    // Both heights are tried on the same open frame, so the test also covers shrinking the window
    // while series mode is on.
    for (const int height : {740, 560}) {
        host.resize(1024, height);
        for (const bool series : {false, true}) {
            const std::string where = std::to_string(height) + (series ? " series" : " single");
            // The first height ends in series mode, so the second begins with a click back to
            // single. That is allowed because the series still has just one row.
            if (frame.Details().Repeats() != series)
                Child<QCheckBox>("CheckBox2")->click();
            QApplication::processEvents();
            // A layout does not let a window get smaller than its minimum, so a frame that needed
            // more would also show up as a host taller than asked for in the next check.
            EXPECT_LE(host.minimumSizeHint().height(), height) << where;
            EXPECT_EQ(host.height(), height) << where;
            if (height == 560) {
                EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << where << ": the details scroll";
            }
            // Equal widths mean there is nothing to scroll sideways; the check after it makes sure
            // this was not reached by squeezing the content below its least width.
            EXPECT_EQ(scroll->widget()->width(), scroll->viewport()->width()) << where;
            EXPECT_GE(scroll->widget()->width(), scroll->widget()->minimumSizeHint().width()) << where;
            for (int page = 0; page < pages->count(); ++page) {
                if (!pages->isTabVisible(page))
                    continue;
                // Only the current page is laid out and visible, so each page has to be brought up
                // before its controls are looked at.
                pages->setCurrentIndex(page);
                QApplication::processEvents();
                // Counts the controls checked, so that a page on which none was found fails and
                // does not pass unnoticed.
                int checked = 0;
                for (QWidget* control : pages->currentWidget()->findChildren<QWidget*>()) {
                    const bool field = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                                       qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QAbstractItemView*>(control);
                    // Labels and containers are passed over, and so are controls hidden in the
                    // current mode, since they cannot be scrolled into view.
                    if (!field || !control->isVisible())
                        continue;
                    ScrollIntoView(*scroll, *control);
                    EXPECT_TRUE(ShownWhole(*control, *scroll->viewport()))
                        << control->objectName().toStdString() << " on " << pages->tabText(page).toStdString() << ", " << where;
                    ++checked;
                }
                EXPECT_GT(checked, 0) << pages->tabText(page).toStdString();
            }
        }
        // Series mode keeps the series grid's least height above the pages.
        EXPECT_GE(Child<QWidget>("Panel4")->height(), 148) << height;
    }
}

// A wheel turned over the type combo while scrolling the details leaves the type alone and goes on
// to the scroll area; with the focus in the combo the wheel picks the type.
TEST_P(AppointmentSeriesTest, TheWheelPicksATypeOnlyWhileTheTypeComboHasTheFocus)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    frame.show();
    frame.activateWindow();
    // A widget has the keyboard focus only in an active window, so hasFocus() below would
    // otherwise be false in both passes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QComboBox* types = frame.Details().TypeCombo();
    // The wheel goes from entry 1 to entry 2, so at least three entries are needed.
    ASSERT_GT(types->count(), 2);
    const auto turn = [&] {
        const QPointF at = QRectF(types->rect()).center();
        // An angle of -120 is one notch towards the user, which moves a combo box one entry down.
        QWheelEvent wheel(at, types->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(types, &wheel);
        // An ignored event is what lets the wheel go on to the scroll area, so the flag tells who
        // gets it.
        return wheel.isAccepted();
    };
    for (const bool focused : {false, true}) {
        if (focused)
            types->setFocus();
        else
            Child<QWidget>("MemoWhy")->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(types->hasFocus(), focused);
        // Both passes start from the same entry, so the index afterwards shows the wheel's effect
        // alone.
        types->setCurrentIndex(1);
        // Read after the entry is set, because setting it may itself change the plan item's type.
        const int code = frame.CurrentPlanItem()->CodeID;
        EXPECT_EQ(turn(), focused) << "focused " << focused;
        EXPECT_EQ(types->currentIndex(), focused ? 2 : 1) << "focused " << focused;
        // The plan item must change exactly when the combo had the focus; a change of the shown
        // entry alone would not be enough.
        EXPECT_EQ(frame.CurrentPlanItem()->CodeID != code, focused) << "focused " << focused;
    }
}

// First tries to leave series mode with two rows, which is refused with a message, then removes
// one row and follows the deletion to the database.
TEST_P(AppointmentSeriesTest, RepeatsCannotBeLeftWithSeveralRowsAndARemovedRowIsDeletedOnSave)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    Child<QCheckBox>("CheckBox2")->click();
    frame.Details().AddSequenceDates({kMonday.addDays(8)});
    // Saved so that the removed row is one the database already has; a row that was never stored
    // would need no deleting.
    ASSERT_TRUE(frame.Save());
    ASSERT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE deleted = FALSE"), 2);

    // Queued before the click, because the message is asked for during it.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Child<QCheckBox>("CheckBox2")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith("You Can not revert from a repetive appointment sequence"));
    EXPECT_TRUE(Child<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(frame.Details().Repeats());

    QTreeWidget* grid = SeriesGrid();
    grid->setCurrentItem(grid->topLevelItem(0));
    // Copied before the removal, since the ID is read from a row that is about to go.
    const QString removed = grid->topLevelItem(0)->text(7);
    frame.Details().RemoveClick();
    EXPECT_EQ(grid->topLevelItemCount(), 1);
    EXPECT_EQ(frame.PrivateSource().FindItemByID(removed), nullptr);
    ASSERT_TRUE(frame.Save());
    // The removed appointment stays in the table with its deleted flag set: of the two rows one is
    // live and one is marked.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE deleted = FALSE"), 1);
    EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM tm_items WHERE deleted = TRUE AND tm_item_id = '%1'").arg(removed)), 1);
}

// Changes the type of the older of two rows through the grid's editor and checks code and colour
// on it, and that the other row keeps its type.
TEST_P(AppointmentSeriesTest, ARowsTypeIsTheTypeOfItsColour)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    Child<QCheckBox>("CheckBox2")->click();
    frame.Details().AddSequenceDates({kMonday.addDays(8)});
    QTreeWidget* grid = SeriesGrid();
    QTreeWidgetItem* row = grid->topLevelItem(1);
    // The row is made current first, because the checks after the pick read CurrentPlanItem().
    grid->setCurrentItem(row);
    ASSERT_EQ(frame.Appointments().Current()->ItemID, row->text(7));
    QComboBox* types = frame.Details().TypeCombo();
    const int phone = types->findData(m_phone);
    // Entry 0 is the one for no type, so a real type must have a higher index; -1 would mean it is
    // not listed.
    ASSERT_GT(phone, 0);
    const QVariant colour = types->itemData(phone, kTypeColorRole);
    // The editor must open on the row's present type, Visit, before it takes the new one.
    EXPECT_EQ(PickRowType(1, phone), types->findData(m_visit));
    EXPECT_EQ(frame.CurrentPlanItem()->CodeID, m_phone);
    EXPECT_EQ(frame.CurrentPlanItem()->Color(), colour.value<QColor>());
    EXPECT_EQ(frame.PrivateSource().FindItemByID(grid->topLevelItem(0)->text(7))->CodeID, m_visit);
}

TEST_P(AppointmentSeriesTest, EachPickedRowTypeIsTakenAlsoNoType)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    Child<QCheckBox>("CheckBox2")->click();
    frame.Details().AddSequenceDates({kMonday.addDays(8)});
    QTreeWidget* grid = SeriesGrid();
    grid->setCurrentItem(grid->topLevelItem(0));
    QComboBox* types = frame.Details().TypeCombo();
    // The appointment starts as Visit, so with the order Phone, none, Visit each pick is a real
    // change and none can pass on the value left by the one before.
    const struct {
        int entry;
        int codeId;
        const char* caption; // empty: the type's own
    } picks[] = {{types->findData(m_phone), m_phone, ""}, {0, -1, "<No type>"}, {types->findData(m_visit), m_visit, ""}};
    for (const auto& pick : picks) {
        // findData gives -1 for a type that is not listed.
        ASSERT_GE(pick.entry, 0);
        PickRowType(0, pick.entry);
        const TSPPlanItem* item = frame.CurrentPlanItem();
        EXPECT_EQ(item->CodeID, pick.codeId) << pick.entry;
        EXPECT_EQ(item->Color(), types->itemData(pick.entry, kTypeColorRole).value<QColor>()) << pick.entry;
        // The caption is compared for the no-type entry alone; for the other two the code and the
        // colour are the check.
        if (*pick.caption) {
            EXPECT_EQ(item->Caption(), pick.caption);
        }
    }
}

// The two appointments list the same participants in opposite order, so keeping the list's row
// number instead of the person would select the wrong name.
TEST_P(AppointmentSeriesTest, AnotherRowKeepsTheSelectedParticipantWhereverItIsListed)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(1), QTime(9, 0)));
    TzvPlannerResource* anna = m_data->UnitsCache().FindResource(m_norrby, m_anna);
    TzvPlannerResource* berit = m_data->UnitsCache().FindResource(m_norrby, m_berit);
    ASSERT_TRUE(anna && berit);
    // Added before the series is made, so that the new date is created with both participants.
    frame.Details().AddParticipant(berit);
    Child<QCheckBox>("CheckBox2")->click();
    frame.Details().AddSequenceDates({kMonday.addDays(8)});
    QTreeWidget* grid = SeriesGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 2);
    // The later appointment lists Berit first.
    TzvAppointment* later = frame.Appointments().FindByItemID(grid->topLevelItem(0)->text(7));
    ASSERT_NE(later, nullptr);
    later->ClearResources();
    later->AddResource(berit);
    later->AddResource(anna);
    // Starts on the other appointment, so that going to row 0 in the loop is a real change of row.
    grid->setCurrentItem(grid->topLevelItem(1));
    auto* participants = Child<QListWidget>("lstbResources");
    ASSERT_EQ(participants->count(), 2);
    const auto selectedName = [participants] {
        // With nothing selected the name is empty, which differs from a participant's name and
        // makes the comparison fail instead of reading a null item.
        return participants->currentItem() ? participants->currentItem()->text().toStdString() : std::string();
    };
    for (int row = 0; row < participants->count(); ++row) {
        participants->setCurrentRow(row);
        // setCurrentRow does not emit itemClicked, so the signal is sent by hand to stand in for
        // the user's click.
        emit participants->itemClicked(participants->item(row));
        const std::string chosen = selectedName();
        // Goes to the appointment with the other order and back, checking the name after each
        // step.
        grid->setCurrentItem(grid->topLevelItem(0));
        EXPECT_EQ(selectedName(), chosen) << row;
        grid->setCurrentItem(grid->topLevelItem(1));
        EXPECT_EQ(selectedName(), chosen) << row;
    }
}

TEST_P(AppointmentSeriesTest, AFocusedRowIsCheckedAndAClickOnAnotherRowsCheckBoxKeepsTheRowShown)
{
    // The shared serial ID is what makes the three stored appointments one series.
    const QString serial = NewGUIDText();
    const QString first = Store(QDateTime(kMonday, QTime(9, 0)), 30, serial);
    const QString second = Store(QDateTime(kMonday.addDays(7), QTime(9, 0)), 30, serial);
    const QString third = Store(QDateTime(kMonday.addDays(14), QTime(9, 0)), 30, serial);
    // Set before opening, as the rows' first check marks depend on it: the first appointment lies
    // before 08:00 on day 7, while the second, at 09:00 that day, does not.
    m_party.SetDataDate(QDateTime(kMonday.addDays(7), QTime(8, 0)));
    TfrmplannerEdit& frame = Open(SeriesAppointmentParams(serial, second));
    frame.show();
    QTreeWidget* grid = SeriesGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 3);
    // The latest date is on top, so the earliest of three is in row 2.
    QTreeWidgetItem* past = grid->topLevelItem(2);
    ASSERT_EQ(past->text(7), first);
    ASSERT_EQ(past->checkState(1), Qt::Unchecked) << "before the working date";

    grid->setCurrentItem(past);
    EXPECT_EQ(past->checkState(1), Qt::Checked) << "the row the user goes to takes part in the edits";
    EXPECT_EQ(frame.Appointments().Current()->ItemID, first);
    // Typing in the memo has to reach the appointment of the row just made current, which also
    // shows that the details have followed it.
    Child<QPlainTextEdit>("MemoWhy")->setPlainText("Fever");
    EXPECT_EQ(frame.Appointments().FindByItemID(first)->Why, "Fever");

    QTreeWidgetItem* latest = grid->topLevelItem(0);
    ASSERT_EQ(latest->text(7), third);
    ASSERT_EQ(latest->checkState(1), Qt::Checked);
    const QRect cell = grid->visualItemRect(latest);
    // The middle of the check box column in that row, in viewport coordinates: the column's left
    // edge plus half its width.
    const QPoint box(grid->columnViewportPosition(1) + grid->columnWidth(1) / 2, cell.center().y());
    // A real click and not setCheckState, because the point is that pressing in another row's
    // check box must not move the current row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    QCoreApplication::processEvents();
    EXPECT_EQ(latest->checkState(1), Qt::Unchecked) << "the click unchecks that row";
    EXPECT_EQ(grid->currentItem(), past) << "and leaves the row shown";
    EXPECT_EQ(frame.Appointments().Current()->ItemID, first);
}

// Opens an appointment at 10:00 under four locales and compares the start column with how each
// writes the time, for example a dot in Danish and AM in American English.
TEST_P(AppointmentSeriesTest, ARowsStartTimeShowsHoursAndMinutesInEveryLocale)
{
    struct Case {
        const char* locale;
        const char* start;
    };
    const Case cases[] = {{"C", "10:00"}, {"sv_SE", "10:00"}, {"da_DK", "10.00"}, {"en_US", "10:00\u202fAM"}};
    for (const Case& c : cases) {
        // Set before opening, so that the grid is filled under this locale.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        OpenStored(QDateTime(kMonday, QTime(10, 0)));
        Child<QCheckBox>("CheckBox2")->click();
        ASSERT_EQ(SeriesGrid()->topLevelItemCount(), 1) << c.locale;
        // Qt writes a narrow no-break space before AM; it reads as a blank.
        const auto blanked = [](QString text) { return text.replace(QChar(0x202f), u' ').toStdString(); };
        // Both sides are blanked, so the comparison holds with either kind of space before AM.
        EXPECT_EQ(blanked(SeriesGrid()->topLevelItem(0)->text(3)), blanked(QString::fromUtf8(c.start))) << c.locale;
    }
    // The default locale belongs to the whole process, so later tests would otherwise format with
    // the last case's.
    QLocale::setDefault(QLocale::system());
}

TEST_P(AppointmentSeriesTest, TheSMSPageSendsOnlyToPatientsWithAMobileNumber)
{
    // Only Olle gets a number; Karin is left without one and serves as the counterpart.
    SetMobile(m_olle, "+46 70 999");
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(3), QTime(14, 0)));
    auto* pages = Child<QTabWidget>("PageControl1");
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(Child<QWidget>("tsSMSReminder"))));
    TzvAppointment& appointment = *frame.Appointments().Current();
    // Adds the patient to the appointment object directly, past the frame's controls, so the grid
    // has to be rebuilt by the call after it.
    appointment.AddPatient(*frame.CachedPatient(m_olle));
    frame.Details().RebuildSMSGrid(appointment);
    QTreeWidget* grid = SMSGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        // Tells the patients apart by the ID in column 4, so the test does not depend on the order
        // of the rows.
        const bool olle = grid->topLevelItem(row)->text(4).toInt() == m_olle;
        EXPECT_EQ(grid->topLevelItem(row)->checkState(0), olle ? Qt::Checked : Qt::Unchecked) << row;
        EXPECT_EQ(grid->topLevelItem(row)->text(2), olle ? "+46 70 999" : "");
    }
}

TEST_P(AppointmentSeriesTest, TheSMSGridsNameAndNumberShareTheWidthTheOtherColumnsLeave)
{
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday.addDays(3), QTime(14, 0)));
    // The page must be the current one, otherwise the grid is not laid out and its viewport has no
    // real width.
    Child<QTabWidget>("PageControl1")->setCurrentWidget(Child<QWidget>("tsSMSReminder"));
    QTreeWidget* grid = SMSGrid();
    // A width set beforehand, so that the test can tell whether fitting the other columns leaves
    // this one as it is.
    grid->setColumnWidth(3, 90);
    frame.show();
    QList<int> widths;
    for (const int panel : {340, 420}) {
        // Narrows and then widens the whole pane, which the grid has to follow while it is shown.
        Child<QWidget>("pnlLeft")->setFixedWidth(panel);
        QApplication::processEvents();
        const int left = grid->viewport()->width() - grid->columnWidth(0) - grid->columnWidth(3);
        widths << left;
        EXPECT_EQ(grid->columnWidth(3), 90) << "the reminder date keeps its width";
        EXPECT_EQ(grid->columnWidth(1), left / 2) << panel;
        // The number column takes the rest less 2 pixels, so an odd width is not lost: with 301
        // left the name gets 150 and the number 301 - 150 - 2 = 149.
        EXPECT_EQ(grid->columnWidth(2), left - left / 2 - 2) << panel;
    }
    EXPECT_GT(widths[1], widths[0]) << "the columns follow the grid's width";
}

// Starting at 09:30 with a lead of three hours, the reminder had to go by 06:30, so at 07:00
// saving must ask. With the answer OK the save goes through.
TEST_P(AppointmentSeriesTest, AReminderTooLateToSendIsQuestionedOnSaving)
{
    SetMobile(m_karin, "+46 70 111");
    // At 07:00 the last time to send for 09:30 (three hours before) has passed.
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday, QTime(9, 30)));
    QTreeWidget* grid = SMSGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 1);
    grid->topLevelItem(0)->setText(2, "+46 70 111");
    grid->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Ticking the row must have made the reminder active, as the question on saving is about a
    // reminder that is to be sent.
    ASSERT_TRUE(frame.Appointments().Current()->FindSMSReminder(m_karin)->Active);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    ASSERT_TRUE(frame.Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.contains("You can not send an SMS-message to"));
    // The reminder is stored with the patient even though its time has passed.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_item_patients WHERE sms_reminder_id IS NOT NULL"), 1);
}

TEST_P(AppointmentSeriesTest, AReminderDateEditedInTheGridSetsTheDaysBefore)
{
    SetMobile(m_karin, "+46 70 111");
    // The dates lie on both sides of a month's end: from 30 March to 2 April is three days, which
    // subtracting the day numbers alone would get wrong.
    TfrmplannerEdit& frame = OpenStored(QDateTime(QDate(2026, 4, 2), QTime(14, 0)));
    QTreeWidget* grid = SMSGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 1);
    // Written in the default locale's short format, as a user would type it in the cell.
    grid->topLevelItem(0)->setText(3, QLocale().toString(QDate(2026, 3, 30), QLocale::ShortFormat));
    EXPECT_EQ(frame.Appointments().Current()->FindSMSReminder(m_karin)->DaysBefore, 3);
}

// Checks the layout of the empty result list: the length column is fixed at 60 pixels and the date
// column takes the rest.
TEST_P(AppointmentSeriesTest, TheSearchListShowsTheLengthAndTheDateAndTimeOverItsWholeWidth)
{
    OpenStored(QDateTime(kMonday, QTime(10, 0))).show();
    auto* pages = Child<QTabWidget>("PageControl1");
    pages->setCurrentWidget(Child<QWidget>("tsSearch"));
    QCoreApplication::processEvents();
    QTreeWidget* results = Child<QTreeWidget>("ListView1");
    EXPECT_EQ(results->columnWidth(0), 60);
    EXPECT_EQ(results->columnWidth(0) + results->columnWidth(1), results->viewport()->width());
    EXPECT_TRUE(results->isColumnHidden(2)) << "the stamp column is read back, never shown";
}

// At four slots a day, fifteen results reach into a fourth day: 4 + 4 + 4 + 3. That leaves free
// slots for the second page and puts its last row on another day than the appointment.
TEST_P(AppointmentSeriesTest, TheSearchListsFifteenFreeSlotsPagesOnAndMovesTheAppointment)
{
    // Four 30-minute Visit slots from 08:00 on each working day.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(60), 7, 1,
              {{m_visit, 0, 480, 30, 4},
               {m_visit, 1, 480, 30, 4},
               {m_visit, 2, 480, 30, 4},
               {m_visit, 3, 480, 30, 4},
               {m_visit, 4, 480, 30, 4}});
    TfrmplannerEdit& frame = OpenStored(QDateTime(kMonday, QTime(10, 0)));
    frame.resize(1000, 1400);
    frame.show();
    QCoreApplication::processEvents();
    auto* pages = Child<QTabWidget>("PageControl1");
    pages->setCurrentWidget(Child<QWidget>("tsSearch"));
    QCoreApplication::processEvents();
    // click() does nothing on a disabled button, so this check keeps a later failure from looking
    // like an empty search.
    ASSERT_TRUE(Child<QPushButton>("btnSearch")->isEnabled());
    Child<QPushButton>("btnSearch")->click();
    QTreeWidget* results = Child<QTreeWidget>("ListView1");
    ASSERT_EQ(results->topLevelItemCount(), 15);
    EXPECT_TRUE(Child<QPushButton>("btnFindAvalibleTimeSlots")->isEnabled());
    // Reads the slot from the hidden stamp column, where it is kept as an OLE date number, so no
    // localised text has to be parsed.
    auto startOf = [&](int row) { return OleDateToDateTime(results->topLevelItem(row)->data(2, Qt::UserRole).toDouble()); };
    EXPECT_EQ(startOf(0), QDateTime(kMonday.addDays(1), QTime(8, 0)));
    EXPECT_EQ(results->topLevelItem(0)->text(0), "00:30");
    // Taken before the next page is asked for, because the rows are replaced then.
    const QDateTime lastShown = startOf(14);

    Child<QPushButton>("btnFindAvalibleTimeSlots")->click();
    ASSERT_GT(results->topLevelItemCount(), 0);
    // Equal is allowed, so the second page may begin with the start time the first one ended on,
    // but not earlier.
    EXPECT_GE(startOf(0), lastShown);

    // Choosing a slot on another day moves the appointment there with its duration.
    const QDateTime chosen = startOf(results->topLevelItemCount() - 1);
    // Making the row current is enough to move the appointment; no button is pressed.
    results->setCurrentItem(results->topLevelItem(results->topLevelItemCount() - 1));
    EXPECT_EQ(Start(), chosen);
    // 1800 seconds are the appointment's own 30 minutes.
    EXPECT_EQ(End(), chosen.addSecs(1800));
    // Moving the appointment must not empty the list, so the user can still choose another slot.
    EXPECT_GT(results->topLevelItemCount(), 0);
}

// Runs each test once for every backend, with the backend's name as part of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AppointmentSeriesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
