/*
 * Drives the appointment edit frame through its widgets and methods and checks the plan item, the
 * controls, the database rows and the messages it sends. A typical test stores rows or builds an
 * exchange document, turns it into command parameters, passes them to Open and works on the frame
 * that comes back. The fixture holds the shared state: the open frame, the planner data, the
 * recorded dialogs and the closed flag. What opening depends on, such as stored rows, settings,
 * copied links and dialog answers, has to be in place before Open is called. The last statement
 * runs the suite once per database backend.
 */
#include "SqlQuery.h"
#include "UZVAddressCard.h"
#include "ufrmPatientCards.h"
#include "AppointmentEditFixture.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "HelpService.h"
#include "ModuleParamCmdExchange.h"
#include "XmlDocument.h"
#include "DataRowLinks.h"
#include "ModalDialogs.h"
#include "UFrmZvResourceSelect.h"
#include "frmVersionInfo.h"
#include "uframeAttatchment.h"
#include "ZVAttatchmentTree.h"
#include "PlannerPatientOverView.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "ZVCustomSettings.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "ZVTreeListColors.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AppointmentEditTest;
using test::kMonday;
using namespace ModuleDataExchange;

// Follows one booking from reservation to stored row. The 600 wanted minutes from 20:00 would run
// to 06:00 the next day, but the item has to stop at midnight, so the duration field reads 04:00,
// which is 240 minutes.
TEST_P(AppointmentEditTest, ANewBookingReservesItsTimeKeepsThePreferredDurationAndIsStoredOnSave)
{
    TfrmplannerEdit& frame = Open(NewAppointmentParams(Wanted(QDateTime(kMonday, QTime(20, 0)), "600")));
    EXPECT_EQ(frame.CaptionLabel()->text(), "New appointment");
    EXPECT_EQ(frame.Caption(), "New appointment") << "the tab's name";
    EXPECT_TRUE(frame.VersionInfo().isHidden());
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(20, 0)));
    EXPECT_EQ(End(), QDateTime(kMonday.addDays(1), QTime(0, 0)));
    EXPECT_EQ(Child<QLineEdit>("cxMeDuration")->text(), "04:00");
    EXPECT_EQ(frame.Details().ParticipantCount(), 1);
    EXPECT_EQ(frame.Details().PatientCount(), 1);
    // The reservation is a real row in tm_items with pending set, written while the frame opens.
    // Nothing has been saved yet, and the frame must still count as unmodified.
    EXPECT_TRUE(IsPlannerIdentifier(frame.ReservationID()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE pending = TRUE"), 1);
    EXPECT_TRUE(Child<QPushButton>("btnSave")->isEnabled());
    EXPECT_FALSE(frame.IsModified());

    // Setting the text from code goes through the memo's change signal, so it marks the frame as
    // modified just as typing would.
    Child<QPlainTextEdit>("MemoWhy")->setPlainText("Cough");
    EXPECT_TRUE(frame.IsModified());
    frame.btnSaveClick();
    EXPECT_TRUE(m_closed);
    const QStringList heard = Heard();
    // The size and the prefix are asserted, not merely expected, because the lines below index
    // into the list and cut the text. "New:" is four characters, so mid(4) leaves the bare XML
    // document.
    ASSERT_EQ(heard.size(), 1);
    ASSERT_TRUE(heard[0].startsWith("New:"));
    TXMLQorModuleDataExchange booked = GetQorModuleDataExchange(XmlDocument::ParseText(heard[0].mid(4)));
    // The message sent out must name the same appointment that the frame holds, so that a listener
    // can find the stored row by its ID.
    EXPECT_EQ(booked.Appointment().PrimaryAppointmentID(), frame.Appointments().Current()->ItemID);
    EXPECT_EQ(booked.Appointment().AppointmentDetail().Items(0).Cause(), "Cough");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE pending = FALSE AND why = 'Cough'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_item_patients"), 1);
    // Destroying the frame comes before the last count, so the check covers what remains after the
    // frame is gone: no pending row may be left behind by its reservation.
    m_frame.reset();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE pending = TRUE"), 0);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// A wanted start at midnight with the all-day flag set becomes a pair of marker times, 00:00:05 to
// 00:00:10, instead of a span of 24 hours. The seconds are what identifies such an item later.
TEST_P(AppointmentEditTest, AWantedAllDayAppointmentAndItsFlagsAreRead)
{
    TXMLQorModuleDataExchange wanted = Wanted(QDateTime(kMonday.addDays(2), QTime(0, 0)));
    TXMLQorAppointmentDetailType detail = wanted.Appointment().AppointmentDetail().Items(0);
    detail.SetAllDayEvent(true);
    detail.SetPrivate(true);
    // Has to be set before Open, since the item takes this default while the document is being
    // read. The document leaves the element out, so a true value can come from here alone.
    m_data->patNotifyByDefault = true;
    TfrmplannerEdit& frame = Open(NewAppointmentParams(wanted));
    const TSPPlanItem& item = *frame.CurrentPlanItem();
    EXPECT_TRUE(item.AllDay());
    EXPECT_EQ(Start(), QDateTime(kMonday.addDays(2), QTime(0, 0, 5)));
    EXPECT_EQ(End(), QDateTime(kMonday.addDays(2), QTime(0, 0, 10)));
    EXPECT_TRUE(item.Private());
    EXPECT_TRUE(item.Notified()) << "no Notified element: the setting";
    EXPECT_TRUE(Child<QCheckBox>("cboxNotified")->isChecked());
}

// The booking is on Monday at 09:00 in all three cases and the due window moves around it. A
// window opening a week later makes it too early, one that closed the day before makes it too
// late, and one from a week before to a week after contains it and must stay silent.
TEST_P(AppointmentEditTest, ABookingOutsideThePatientsDueDatesWarnsAndOKKeepsTheFrame)
{
    struct Case {
        // Zero doubles as "no limit", so a due date on the Monday itself can't be written in this
        // table.
        int afterDays;  // from Monday; 0 for none
        int beforeDays; // from Monday; 0 for none
        const char* warning;
    };
    const Case cases[] = {
        {7, 0, "This patient is not set up to be called/booked until "},
        {-7, -1, "This patient is set up to have an appointment before "},
        {-7, 7, nullptr},
    };
    for (const Case& c : cases) {
        TXMLQorModuleDataExchange wanted = Wanted(QDateTime(kMonday, QTime(9, 0)));
        TXMLQorAppointmentDetailType detail = wanted.Appointment().AppointmentDetail().Items(0);
        if (c.afterDays)
            detail.SetDueAfterTime(DateTimeToXMLDateTime(QDateTime(kMonday.addDays(c.afterDays), QTime(0, 0))));
        if (c.beforeDays)
            detail.SetDueBeforeTime(DateTimeToXMLDateTime(QDateTime(kMonday.addDays(c.beforeDays), QTime(0, 0))));
        // The recorded calls pile up over the passes of the loop, so each case compares with the
        // number found before its own Open rather than with zero or one.
        const std::size_t asked = m_dialogs.Calls().size();
        if (c.warning)
            m_dialogs.AnswerMessage(ModalResult::mrOk);
        // The warning comes up while the frame opens, which is why the answer is queued above and
        // not afterwards.
        Open(NewAppointmentParams(wanted));
        SCOPED_TRACE(testing::Message() << "due after " << c.afterDays << ", before " << c.beforeDays);
        if (!c.warning) {
            EXPECT_EQ(m_dialogs.Calls().size(), asked);
            continue;
        }
        // Asserted because the next line takes the last call, which needs a non-empty list and
        // would otherwise belong to an earlier case.
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1);
        const QString& text = m_dialogs.Calls().back().text;
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.warning))) << text.toStdString();
        EXPECT_TRUE(text.contains("Perhaps you should consider making the")) << text.toStdString();
        // OK accepts the unusual date, so the frame stays open. Cancel on a warning is covered by
        // the overlap test further down.
        EXPECT_FALSE(m_closed);
    }
}

TEST_P(AppointmentEditTest, ADurationThatIsNoPositiveNumberLeavesTheEndTimeInCharge)
{
    // Zero, a negative number and a text that is no number must all be ignored in the same way.
    // Were "-15" applied, the end would fall at 08:45, before the start.
    for (const char* minutes : {"0", "-15", "soon"}) {
        Open(NewAppointmentParams(Wanted(QDateTime(kMonday, QTime(9, 0)), QString::fromLatin1(minutes))));
        EXPECT_EQ(End(), QDateTime(kMonday, QTime(9, 30))) << minutes;
    }
}

// Starts from a stored booking with one participant and swaps that one for two others, checking on
// the way how the unit list is locked and released.
TEST_P(AppointmentEditTest, TheParticipantDialogReplacesTheParticipants)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    // The handler is registered before the click, because the click opens the dialog modally and
    // does not return until it is closed. The handler therefore runs inside the click and has to
    // end the dialog itself.
    test::OnNextModal<TfrmSelectResources>([this](TfrmSelectResources& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Appointment participants");
        EXPECT_EQ(dialog.GetSelected().size(), 1);
        auto* units = dialog.findChild<QComboBox*>("cmbUnits");
        // A failed assertion leaves just this lambda, not the test, so the lines after it,
        // including the accept, would be skipped.
        ASSERT_NE(units, nullptr);
        EXPECT_FALSE(units->isEnabled()) << "the participants' unit is locked";
        // Clearing the selection is the step that releases the unit: participants of one booking
        // share a unit, so the choice is free only while nobody is selected.
        dialog.Frame()->UnselectAll();
        EXPECT_TRUE(units->isEnabled()) << "no participant left: any unit";
        // The order of these two calls matters to the checks below. Berit becomes participant 0
        // and the room participant 1, and the room, being last, is the one whose week is shown.
        dialog.AddSelected(m_data->UnitsCache().FindResource(m_norrby, m_berit));
        dialog.AddSelected(m_data->UnitsCache().FindResource(m_norrby, PlannerIdOfResource(m_room)));
        dialog.accept();
    });
    Child<QPushButton>("btnAddResource")->click();
    ASSERT_EQ(frame.Details().ParticipantCount(), 2);
    // The details and the plan item keep separate lists. Comparing the names in order shows that
    // the dialog's result reached both.
    EXPECT_EQ(frame.Appointments().Current()->ResourceNames(),
              QStringList({frame.Details().Participant(0)->GetName(), frame.Details().Participant(1)->GetName()}));
    EXPECT_EQ(frame.Details().Participant(1)->GetID(), PlannerIdOfResource(m_room));
    EXPECT_EQ(frame.WeekPlanner().ResourceCount(), 1) << "the last participant's week is shown";
}

TEST_P(AppointmentEditTest, ANewBookingWithPasteLinkTakesTheCopiedRowsAndTheirPatient)
{
    // The row has to be copied before the frame opens, because the paste is part of opening with
    // these parameters. 77 is just an ID to recognise the row by.
    CopyKarinsRow(77);
    TfrmplannerEdit& frame = Open(PasteLinkParams());
    const TzvAppointment& appointment = *frame.Appointments().Current();
    ASSERT_EQ(appointment.DataRowLinkCount(), 1);
    EXPECT_EQ(appointment.GetDataRowLink(0)->DataRowID, 77);
    EXPECT_EQ(appointment.GetDataRowLink(0)->ModuleID, TModuleID::miJournal);
    // The patient was not named in the command but comes along with the copied row, and it must
    // reach both the appointment and the details' list.
    ASSERT_EQ(appointment.PatientCount(), 1);
    EXPECT_EQ(appointment.GetPatient(0)->ID(), m_karin);
    EXPECT_EQ(frame.Details().PatientCount(), 1);
}

// After the last link is deleted the focus goes to Paste when it can paste; else it stays on the
// details.
TEST_P(AppointmentEditTest, DeletingTheLastLinkFocusesPasteWhenItCanPaste)
{
    // Both passes start from the same state, one pasted link in a fresh frame, and differ only in
    // whether the clipboard lists are emptied before the deletion.
    for (const bool canPaste : {true, false}) {
        SCOPED_TRACE(canPaste ? "links on the clipboard" : "nothing to paste");
        CopyKarinsRow(77);
        TfrmplannerEdit& frame = Open(PasteLinkParams());
        frame.show();
        frame.activateWindow();
        // Focus is given to a widget only in an active window. Without this wait focusWidget()
        // could return null and the test would fail for a reason of its own.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        // A widget on a hidden tab page can't take the focus, so the attachment page is brought
        // forward first.
        Child<QTabWidget>("PageControl1")->setCurrentWidget(Child<QWidget>("tsAttachment"));
        TfrmAttatchments& attachments = frame.Details().AttachmentFrame();
        if (!canPaste)
            m_frameData.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
        // The buttons were last set while links were still on the clipboard. They are refreshed by
        // hand so that Paste reflects the lists as they are now.
        attachments.UpdateButtons();
        ASSERT_EQ(attachments.PasteButton()->isEnabled(), canPaste);
        ASSERT_GT(attachments.Tree().NodeCount(), 0);
        attachments.Tree().SelectIndex(attachments.Tree().NodeCount() - 1);
        // The focus starts on the button that is used, so finding it elsewhere afterwards proves
        // that the deletion moved it.
        Child<QPushButton>("btnDelete")->setFocus();
        attachments.btnDeleteClick();
        ASSERT_EQ(attachments.Tree().NodeCount(), 0);
        EXPECT_EQ(frame.Appointments().Current()->DataRowLinkCount(), 0);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName().toStdString(), canPaste ? "btnPaste" : "frmEditApointment");
        // Ends this frame before the next pass copies a row and opens another one.
        m_frame.reset();
    }
}

// The planner beside the details gives up the room the patient's card needs: a long name and
// the personal id are shown whole.
TEST_P(AppointmentEditTest, ThePatientCardShowsALongNameAndTheIdWhole)
{
    // The name is changed in the table before the frame opens, so the card loads it as it would
    // for a real patient. It goes in as a bound UTF-8 text because of its accented letters.
    SqlQuery(Db(), "UPDATE patients SET name = :name WHERE patient_id = :patient")
        .Bind("name", QString::fromUtf8("Öberg-Sandström, Märta Åsa Gunhild"))
        .Bind("patient", m_karin)
        .Exec();
    CopyKarinsRow(77);
    TfrmplannerEdit& frame = Open(PasteLinkParams());
    frame.show();
    // Lets the pending layout and resize events run, since the widths measured below are
    // meaningless until the card has its final size.
    QApplication::processEvents();
    auto* cards = frame.findChild<TfrmPatientCards*>(QStringLiteral("frmPatientCards1"));
    ASSERT_NE(cards, nullptr);
    const TZVPatientAddressCard& card = cards->PatientCard();
    ASSERT_FALSE(card.GetPatientName().isEmpty());
    // The padding counts twice, once for each side. What is left is the width a single line of
    // text may use.
    const int room = card.CardRect().width() - 2 * card.Padding();
    // The width is measured with the card's own font, so the check holds for whatever font the
    // platform gives it.
    EXPECT_LE(QFontMetrics(card.font()).horizontalAdvance(card.GetPatientName()), room) << card.GetPatientName().toStdString();
    EXPECT_LE(card.ContentWidth(), card.width());
}

TEST_P(AppointmentEditTest, ABookingFromThePartyAloneTakesTheLoggedInUserAndNoPatient)
{
    // The document goes in as it was created, with no time, participant or patient added, so the
    // values below are all defaults: Anna as participant, an empty patient list, and 07:00 to
    // 08:00.
    TfrmplannerEdit& frame = Open(NewAppointmentParams(NewQorModuleDataExchange()));
    ASSERT_EQ(frame.Appointments().Count(), 1);
    EXPECT_EQ(frame.Details().ParticipantCount(), 1);
    EXPECT_EQ(frame.Details().Participant(0)->GetID(), m_anna);
    EXPECT_EQ(frame.Details().PatientCount(), 0);
    EXPECT_EQ(HelpContextOf(&frame), TfrmplannerEdit::kHelpContext);
    // The start is the current 20-minute slot of the overview's default scale, an hour long.
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(7, 0)));
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(8, 0)));
}

// The stored booking runs from 09:00 to 09:30 and the wanted one starts at 09:10, inside it.
// Cancel is queued first because the question is asked while the frame opens.
TEST_P(AppointmentEditTest, AnOverlappingNewBookingWarnsAndCancelClosesTheFrame)
{
    Store(QDateTime(kMonday, QTime(9, 0)), 30);
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    Open(NewAppointmentParams(Wanted(QDateTime(kMonday, QTime(9, 10)))));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith("The selected time is overlapping with another appointment"));
    // Cancelling gives the booking up, so the frame asks to be closed without a click on its
    // buttons.
    EXPECT_TRUE(m_closed);
}

// Three weekly rows share one serial number, and the command names the second of them. All three
// must be loaded, while the named one is the one being edited.
TEST_P(AppointmentEditTest, AStoredSeriesOpensEveryAppointmentWithTheNamedOneCurrent)
{
    const QString serial = NewGUIDText();
    Store(QDateTime(kMonday, QTime(9, 0)), 30, serial);
    const QString second = Store(QDateTime(kMonday.addDays(7), QTime(9, 0)), 30, serial);
    Store(QDateTime(kMonday.addDays(14), QTime(9, 0)), 30, serial);
    // The working date is a week after the first row, an hour before the second. It splits the
    // series into one past row and two that are still to come.
    m_party.SetDataDate(QDateTime(kMonday.addDays(7), QTime(8, 0)));
    TfrmplannerEdit& frame = Open(SeriesAppointmentParams(serial, second));
    EXPECT_EQ(frame.CaptionLabel()->text(), "Edit appointment");
    EXPECT_EQ(frame.Caption(), "Edit appointment") << "the tab's name, not the module's New command";
    EXPECT_FALSE(frame.VersionInfo().isHidden());
    EXPECT_TRUE(frame.VersionInfo().CanEdit());
    ASSERT_EQ(frame.Appointments().Count(), 3);
    EXPECT_EQ(frame.Appointments().Current()->ItemID, second);
    EXPECT_TRUE(frame.Details().Repeats());
    auto* grid = Child<QTreeWidget>("cxTreeList2");
    // With the latest first, row 0 is two weeks on, row 1 is the named appointment and row 2 is
    // the Monday that has passed. Column 1 carries the check box and column 7 the item's ID.
    ASSERT_EQ(grid->topLevelItemCount(), 3);
    // Latest first; the one before the working date unchecked.
    EXPECT_EQ(grid->topLevelItem(0)->checkState(1), Qt::Checked);
    EXPECT_EQ(grid->topLevelItem(1)->text(7), second);
    EXPECT_EQ(grid->topLevelItem(2)->checkState(1), Qt::Unchecked);
    EXPECT_EQ(frame.Appointments().Current()->Why, "Cough");
}

// The odd length of 32 minutes tells moving from resizing. Picker steps shift both ends and keep
// the 32 minutes, while a duration step goes to the next multiple of five.
TEST_P(AppointmentEditTest, PickerAndDurationEditsMoveTheItemInFiveMinuteSteps)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 32)));
    auto* picker = Child<TZVTimePicker>("DateTimePicker1");
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(10, 5)));
    // Two steps down from 10:05 give 09:55, and the end follows to 10:27.
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(9, 55)));
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(10, 27)));

    // One step up turns 32 minutes into 35, not 37, so from 09:55 the end becomes 10:30.
    frame.Details().UpDwnDurationChangingEx(true);
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(10, 30)));
    auto* duration = Child<QLineEdit>("cxMeDuration");
    EXPECT_EQ(duration->text(), "00:35");
    duration->setText("00:02");
    // Setting the text from code does not count as finishing an edit, so the signal is emitted by
    // hand. The 2 minutes are then raised to 5, which puts the end at 10:00.
    emit duration->editingFinished();
    EXPECT_EQ(duration->text(), "00:05");
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(10, 0)));
    EXPECT_TRUE(frame.IsModified());
}

// A time chosen in the picker's drop-down moves the appointment at once, not only when the
// picker is left.
TEST_P(AppointmentEditTest, ATimePickedFromTheDropDownMovesTheItemAtOnce)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 32)));
    auto* picker = Child<TZVTimePicker>("DateTimePicker1");
    picker->DropDown();
    TZVMainPanel& scale = *picker->MainPanel();
    // The scale's entries are searched by their minute of the day, 660 for eleven o'clock, so the
    // test does not depend on where the list begins or how fine it is. -1 stays if there is no
    // such entry.
    int eleven = -1;
    for (int i = 0; i < scale.TimeList().Count(); ++i)
        if (scale.TimeList().Item(i).Minute == 11 * 60)
            eleven = i;
    ASSERT_GE(eleven, 0);
    scale.SelectIndex(eleven);
    // Return on the drop-down itself both chooses the entry and closes it. The picker never loses
    // or finishes its own edit here, which is the point of the checks that follow.
    QTest::keyClick(&scale, Qt::Key_Return);
    EXPECT_FALSE(picker->IsDroppedDown());
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(11, 0)));
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(11, 32)));
    EXPECT_TRUE(frame.IsModified());
}

// A click in the patient list or in the participant list takes the selection from the other;
// the patient's card stays.
TEST_P(AppointmentEditTest, OnlyThePatientOrTheParticipantClickedLastIsSelected)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    frame.show();
    QApplication::processEvents();
    auto* patients = Child<QListWidget>("lstPatients");
    auto* participants = Child<QListWidget>("lstbResources");
    const auto* cards = frame.findChild<TfrmPatientCards*>(QStringLiteral("frmPatientCards1"));
    // Sends a real mouse click to the centre of the first line, so selection and click signals
    // come as they would from a user. It goes to the viewport, whose coordinates visualItemRect
    // uses, and needs the list to be laid out.
    const auto click = [](QListWidget* list) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    };
    ASSERT_EQ(patients->count(), 1);
    ASSERT_EQ(participants->count(), 1);
    EXPECT_EQ(participants->selectedItems().size(), 1) << "opened on its participant";
    EXPECT_TRUE(patients->selectedItems().isEmpty());
    EXPECT_EQ(cards->ShownPatientID(), m_karin);

    click(patients);
    EXPECT_EQ(patients->selectedItems().size(), 1);
    EXPECT_TRUE(participants->selectedItems().isEmpty());
    click(participants);
    EXPECT_EQ(participants->selectedItems().size(), 1);
    EXPECT_TRUE(patients->selectedItems().isEmpty());
    // The selection has left the patient, yet the card still shows her. Removing is tied to the
    // selection and not to the card, so that button must be off.
    EXPECT_EQ(cards->ShownPatientID(), m_karin);
    EXPECT_FALSE(cards->findChild<QPushButton*>(QStringLiteral("btnRemove"))->isEnabled()) << "no patient selected to remove";
}

// The first column of a participant line's name as drawn, and whether something is drawn in the
// conflict mark's room before it.
struct DrawnParticipantLine {
    // Stays -1 when no column with ink is found, which fails the lower bound in the test.
    int nameLeft = -1;
    bool markDrawn = false;
};

// Finds out what was painted by grabbing the list and looking for columns that differ from the
// background. List coordinates are used directly as image coordinates, which holds at a device
// pixel ratio of 1.
DrawnParticipantLine DrawParticipantLine(QListWidget& participants)
{
    const QRect line = participants.visualItemRect(participants.item(0));
    const QImage image = participants.viewport()->grab().toImage();
    // The background is taken near the right edge of the line, past the end of the name, so that
    // the line's own colour is compared with, selected or not.
    const QColor background = image.pixelColor(line.right() - 1, line.center().y());
    const auto inked = [&](int x) {
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The differences of the three channels are added up and must exceed 120. Black on
            // white gives 765, while a faint tint of 40 per channel gives exactly 120 and is
            // passed over.
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                    std::abs(pixel.blue() - background.blue()) >
                120)
                return true;
        }
        return false;
    };
    DrawnParticipantLine drawn;
    // The mark's room is the first 17 columns, 0 to 16. One inked column there is enough.
    for (int x = line.left(); x < line.left() + 17; ++x)
        drawn.markDrawn = drawn.markDrawn || inked(x);
    // The search for the name begins behind that room, so a mark is never taken for the first
    // letter, and it stops at the first inked column.
    for (int x = line.left() + 17; x < line.right() && drawn.nameLeft < 0; ++x)
        if (inked(x))
            drawn.nameLeft = x - line.left();
    return drawn;
}

// The name of a participant stands 20 pixels in, with and without the conflict mark before it.
TEST_P(AppointmentEditTest, AParticipantsNameStandsAfterTheRoomOfTheConflictMark)
{
    // This booking runs from 11:15 to 11:45. The one at 11:00 ends at 11:30 and overlaps it by 15
    // minutes, while the one at 09:00 is over long before.
    Store(QDateTime(kMonday, QTime(11, 15)), 30);
    const std::pair<QTime, bool> cases[] = {{QTime(9, 0), false}, {QTime(11, 0), true}};
    for (const auto& [start, conflict] : cases) {
        SCOPED_TRACE(conflict ? "overlapping" : "free");
        TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, start), 30)));
        frame.show();
        QApplication::processEvents();
        auto* participants = Child<QListWidget>("lstbResources");
        ASSERT_EQ(participants->count(), 1);
        const DrawnParticipantLine drawn = DrawParticipantLine(*participants);
        EXPECT_EQ(drawn.markDrawn, conflict);
        // Two pixels of tolerance are allowed, as the first letter's ink need not begin exactly
        // where the text is placed.
        EXPECT_GE(drawn.nameLeft, 20);
        EXPECT_LE(drawn.nameLeft, 22);
        m_frame.reset();
    }
}

// Switching all-day on replaces the times by marker times on the same day, here 00:00:05 to
// 00:00:15. Switching it off again must restore the former times and not leave the markers behind.
TEST_P(AppointmentEditTest, AllDayUsesTheMarkerTimesAndHidesTheSearch)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    auto* pages = Child<QTabWidget>("PageControl1");
    // A hidden tab keeps its index, so the one found here can be used for both visibility checks.
    const int search = pages->indexOf(Child<QWidget>("tsSearch"));
    Child<QCheckBox>("cboxAllDay")->click();
    EXPECT_TRUE(frame.CurrentPlanItem()->AllDay());
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(0, 0, 5)));
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(0, 0, 15)));
    EXPECT_FALSE(pages->isTabVisible(search));
    // Back to the times of its row.
    Child<QCheckBox>("cboxAllDay")->click();
    EXPECT_FALSE(frame.CurrentPlanItem()->AllDay());
    EXPECT_EQ(Start(), QDateTime(kMonday, QTime(10, 0)));
    EXPECT_EQ(End(), QDateTime(kMonday, QTime(10, 30)));
    EXPECT_TRUE(pages->isTabVisible(search));
}

// Unlike in the test before, this row has never had ordinary times to go back to, so switching
// all-day off has to make some up: 12:00 to 13:00 on the same day.
TEST_P(AppointmentEditTest, AStoredAllDayAppointmentSwitchedOffGetsNoonToOne)
{
    const QString id = Store(QDateTime(kMonday.addDays(1), QTime(0, 0, 5)), 0);
    // Store works in minutes and can't express an end 10 seconds after the start, so the row is
    // given its end marker directly. It is the only row in the table, hence no condition.
    SqlQuery(Db(), "UPDATE tm_items SET app_stop = :stop")
        .Bind("stop", WallClockMs(QDateTime(kMonday.addDays(1), QTime(0, 0, 15))))
        .Exec();
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(id));
    ASSERT_TRUE(frame.CurrentPlanItem()->AllDay());
    EXPECT_TRUE(Child<QCheckBox>("cboxAllDay")->isChecked());
    Child<QCheckBox>("cboxAllDay")->click();
    EXPECT_EQ(Start(), QDateTime(kMonday.addDays(1), QTime(12, 0)));
    EXPECT_EQ(End(), QDateTime(kMonday.addDays(1), QTime(13, 0)));
}

// A booking with two participants is stored as two rows joined by a link ID. While one of them is
// edited, the other must not turn up in the week as if it were a separate booking.
TEST_P(AppointmentEditTest, AnotherParticipantsWeekLeavesOutTheEditedBookingsOwnRow)
{
    const QDateTime start(kMonday.addDays(1), QTime(10, 0));
    const QString linkId = NewGUIDText();
    const QString annas = Store(start, 30, {}, m_anna, linkId);
    const QString berits = Store(start, 30, {}, m_berit, linkId);
    // Two further bookings an hour later share a time but no link. They show that rows are left
    // out because of the link and not because of their participant or a common time.
    const QStringList unlinked{Store(start.addSecs(3600), 30, {}, m_anna), Store(start.addSecs(3600), 30, {}, m_berit)};
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(annas, linkId));
    // The booking is edited as the appointment of its first linked row.
    const QString edited = frame.Appointments().Current()->ItemID;
    // Which of the two rows comes first is not fixed, so the test accepts either and derives the
    // partner from it.
    ASSERT_TRUE(edited == annas || edited == berits);
    auto* participants = Child<QListWidget>("lstbResources");
    ASSERT_EQ(participants->count(), 2);
    // Selecting a row from code does not emit itemClicked, so the signal is sent by hand. Both
    // participants are visited, as the checks below expect bookings from both of their weeks.
    for (int row = 0; row < participants->count(); ++row) {
        participants->setCurrentRow(row);
        emit participants->itemClicked(participants->item(row));
    }
    QStringList shown;
    for (const TSPPlanItem* item : frame.PrivateSource().Items())
        shown << item->ItemID;
    const std::string listed = shown.join(' ').toStdString();
    // Counted rather than merely looked up: the edited booking must appear once, not a second time
    // from its stored row.
    EXPECT_EQ(shown.count(edited), 1) << listed;
    EXPECT_FALSE(shown.contains(edited == annas ? berits : annas)) << listed;
    for (const QString& other : unlinked)
        EXPECT_TRUE(shown.contains(other)) << listed;
}

// The document lists two linked bookings and the primary one comes second. A frame that simply
// took the link of the first detail would open the wrong pair.
TEST_P(AppointmentEditTest, TheLinkOfThePrimaryAppointmentsOwnDetailIsOpened)
{
    const QDateTime start(kMonday.addDays(1), QTime(10, 0));
    const QString firstLink = NewGUIDText();
    const QString first = Store(start, 30, {}, m_anna, firstLink);
    Store(start, 30, {}, m_berit, firstLink);
    const QString primaryLink = NewGUIDText();
    const QString primary = Store(start.addSecs(3600), 30, {}, m_anna, primaryLink);
    const QString partner = Store(start.addSecs(3600), 30, {}, m_berit, primaryLink);
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.Appointment().SetPrimaryAppointmentID(primary);
    // The order of this list is the test's point, with the details added in turn and the primary's
    // last.
    for (const auto& [id, link] : {std::pair{first, firstLink}, std::pair{primary, primaryLink}}) {
        TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
        detail.SetID(id);
        detail.SetLinkID(link);
    }
    TZVModuleParamCmdExchange params;
    params.SetViewState(TViewState::vsEdit);
    params.ParamList().AddParam("EditType", "ePlannerItem");
    params.SetExchangeDocument(document);
    TfrmplannerEdit& frame = Open(params.ToString());
    ASSERT_NE(frame.Appointments().Current(), nullptr);
    const QString opened = frame.Appointments().Current()->ItemID;
    // Either row of the primary's pair will do, since both stand for the same booking. The two
    // participants below confirm that the whole pair was loaded.
    EXPECT_TRUE(opened == primary || opened == partner) << opened.toStdString();
    EXPECT_EQ(frame.Details().ParticipantCount(), 2);
}

// The stranger comes from the cache of a different unit and must leave the list at one. Adding the
// room from the booking's own unit then succeeds, which shows that the unit made the difference
// and not adding as such.
TEST_P(AppointmentEditTest, ParticipantsOfAnotherUnitAreRefused)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    TzvUnitCache otherUnit(m_data->UnitsCache(), m_soderby, "Söderby");
    TzvPlannerResource* stranger = otherUnit.AddResource(TzvPlannerResource::kUser);
    stranger->SetID(m_bo);
    frame.Details().AddParticipant(stranger);
    EXPECT_EQ(frame.Details().ParticipantCount(), 1);
    frame.Details().AddParticipant(m_data->UnitsCache().FindResource(m_norrby, PlannerIdOfResource(m_room)));
    EXPECT_EQ(frame.Details().ParticipantCount(), 2);
    EXPECT_EQ(frame.Appointments().Current()->ResourceCount(), 2);
}

// A deleted booking can still be looked at: its item is loaded and its version line says that it
// is deleted, but it can't be stored again.
TEST_P(AppointmentEditTest, ADeletedAppointmentOpensWithoutSave)
{
    const QString id = Store(QDateTime(kMonday, QTime(10, 0)), 30);
    SqlQuery(Db(), "UPDATE tm_items SET deleted = TRUE").Exec();
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(id));
    ASSERT_NE(frame.CurrentPlanItem(), nullptr);
    EXPECT_TRUE(frame.VersionInfo().IsDeleted());
    EXPECT_FALSE(Child<QPushButton>("btnSave")->isEnabled());
}

// The frame's local settings, opened for the test.
class SettingsOfFrame : public TfrmplannerEdit {
public:
    using TfrmplannerEdit::LoadLocalSettings;
    using TfrmplannerEdit::SaveLocalSettings;
    using TfrmplannerEdit::TfrmplannerEdit;
};

// The overview's questions to the planner module, answered without names, codes or previews.
class QuietOverviewHost final : public IPlannerPatientOverViewHost {
public:
    // Keeps a reference to the planner data, so the data has to outlive the host.
    explicit QuietOverviewHost(IAppointmentPlannerData& data) : m_data(data) {}
    // The session and the units cache are passed on from the real data, so the overview loads
    // actual rows. Names, codes and texts come back empty, since no test here looks at them.
    FacadeSession Session() const override { return m_data.Session(); }
    const TzvSlotCode* FindCode(int) override { return nullptr; }
    TzvUnitsCache& UnitsCache() override { return m_data.UnitsCache(); }
    QString UserName(int) override { return {}; }
    QString UnitName(int) override { return {}; }
    QString TermText(int) override { return {}; }
    void RenderAppointmentPreview(TfrmPreViewRich&, const QString&, int, int) override {}
    void RenderWaitingPreview(TfrmPreViewRich&, const QString&, bool) override {}

private:
    IAppointmentPlannerData& m_data;
};

// The edit frame's patient overview, loaded for the patient through the host.
TPlannerPatientOverViewFrame& LoadedOverview(TfrmplannerEdit& frame, QuietOverviewHost& host, int patientId)
{
    // The host and the patient are set before Load, which needs both: one to ask through and the
    // other to know whose appointments to fetch.
    TPlannerPatientOverViewFrame& overview = *frame.PatientOverview();
    overview.SetHost(&host);
    overview.SetPatientID(patientId);
    overview.Load();
    return overview;
}

TEST_P(AppointmentEditTest, ThePatientsOverviewAlsoListsPreviousAndDeletedAppointments)
{
    TfrmplannerEdit& frame = Open(NewAppointmentParams(Wanted(QDateTime(kMonday.addDays(1), QTime(10, 0)))));
    QuietOverviewHost host(*m_data);
    TPlannerPatientOverViewFrame& overview = LoadedOverview(frame, host, m_karin);
    QStringList groups;
    // Rows without a parent are the group headings. The appointments below them are skipped, so
    // the list holds the headings in display order.
    for (int i = 0; i < overview.TreeList()->GetRowCount(); ++i)
        if (TZVTreeListRow* row = overview.TreeList()->GetRow(i); !row->GetParent())
            groups << row->GetCell(0)->GetText();
    // Asserted because the next lines read positions 1 and 2.
    ASSERT_EQ(groups.size(), 3) << groups.join('|').toStdString();
    EXPECT_EQ(groups[1], "Previous");
    EXPECT_EQ(groups[2], "Deleted");
}

TEST_P(AppointmentEditTest, ThePatientsOverviewShowsItsPreviewPane)
{
    TfrmplannerEdit& frame = Open(NewAppointmentParams(Wanted(QDateTime(kMonday.addDays(1), QTime(10, 0)))));
    const auto* slide = frame.PatientOverview()->findChild<TZVPreViewSlide*>(QStringLiteral("ZVPreViewSlide1"));
    ASSERT_NE(slide, nullptr);
    // isHidden() asks about the pane's own state. isVisible() would also be false whenever the
    // frame around it is not shown.
    EXPECT_FALSE(slide->isHidden());
}

TEST_P(AppointmentEditTest, ThePatientsOverviewTakesTheSessionsColours)
{
    TfrmplannerEdit& frame = Open(NewAppointmentParams(Wanted(QDateTime(kMonday.addDays(1), QTime(10, 0)))));
    QuietOverviewHost host(*m_data);
    TPlannerPatientOverViewFrame& overview = LoadedOverview(frame, host, m_karin);
    // The expected colours are read from the session's settings and not written out here, so the
    // test checks that they are handed on, whatever they are.
    const TZVDivWorkSpaceColor& colors = m_frameData.FramesetColor().GetDivWorkSpaceColor();
    // The first row is a group heading, which is why it is compared with the group colours.
    const TZVTreeListRow* current = overview.TreeList()->GetRow(0);
    EXPECT_EQ(current->GetColor(), colors.GetGroupRowColor());
    EXPECT_EQ(current->GetFontColor(), colors.GetGroupRowTextColor());
    EXPECT_EQ(overview.TreeList()->GetColors().gridLine, colors.GetGridLineColor());
}

TEST_P(AppointmentEditTest, ThePatientPreviewStateIsALocalSetting)
{
    // Built directly and not through Open, because it is the derived class that makes the two
    // settings methods callable from here.
    SettingsOfFrame frame(*m_data);
    TRegItem item("IniUser");
    // The stored value says whether the preview is closed, so "0" means open and "-1" means
    // closed. "True" is read as closed as well, but is written back in the numeric form "-1".
    for (const auto& [stored, open] : {std::pair{"-1", false}, {"0", true}, {"True", false}}) {
        TZVCustomSettings(&item).WriteString("PreViewPatFrameEdit", stored);
        frame.LoadLocalSettings(item);
        EXPECT_EQ(frame.PatientOverview()->IsPreviewOpen(), open) << stored;
        // Saving goes to a second, empty item, so the value read below must have been written by
        // this save and is not left over from the load.
        TRegItem written("IniUser");
        frame.SaveLocalSettings(written);
        EXPECT_EQ(TZVCustomSettings(&written).ReadString("PreViewPatFrameEdit", {}), open ? "0" : "-1") << stored;
    }
}

// One duration step makes 30 minutes into 35. The saved end must be 10:35, and the row count of 1
// shows that the existing row was changed and no second one added.
TEST_P(AppointmentEditTest, SavingAnEditedAppointmentWritesTheChangedTimes)
{
    const QString id = Store(QDateTime(kMonday, QTime(10, 0)), 30);
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(id));
    frame.Details().UpDwnDurationChangingEx(true);
    ASSERT_TRUE(frame.Save());
    // An edited booking is announced as an update with its ID, where a new one is announced with
    // its whole document.
    EXPECT_EQ(Heard(), QStringList({"Str:Update;APPOINTMENT_GUID;" + id}));
    SqlQuery query(Db(), QString("SELECT app_stop FROM tm_items WHERE tm_item_id = '%1'").arg(id));
    EXPECT_EQ(query.ExecScalar().toLongLong(), WallClockMs(QDateTime(kMonday, QTime(10, 35))));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items"), 1);
}

// A stored type that has since been withdrawn must survive opening, editing and saving, even
// though new bookings can't choose it.
TEST_P(AppointmentEditTest, AStoredAppointmentKeepsATypeThatIsNoLongerOffered)
{
    const int retired = AddCode("Retired", 0x123456, false);
    const QString id = Store(QDateTime(kMonday, QTime(10, 0)), 30);
    SqlQuery(Db(), "UPDATE tm_items SET tm_code_id = :code WHERE tm_item_id = :id").Bind("code", retired).Bind("id", id).Exec();
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(id));
    auto* types = Child<QComboBox>("cxColorComboBox1");
    EXPECT_EQ(types->currentData().toInt(), retired) << types->currentText().toStdString();
    // Ticking an unrelated box writes all the controls back into the item. If the list lacked the
    // retired type, its current entry would replace the stored one at this step.
    Child<QCheckBox>("cboxIsPrivate")->click();
    EXPECT_EQ(frame.CurrentPlanItem()->CodeID, retired) << "applying the controls keeps the type";
    ASSERT_TRUE(frame.Save());
    SqlQuery query(Db(), QString("SELECT tm_code_id FROM tm_items WHERE tm_item_id = '%1'").arg(id));
    EXPECT_EQ(query.ExecScalar().toInt(), retired);
    // findData returns the first match. If that is the last entry, the type can't occur twice and
    // stands behind the others.
    EXPECT_EQ(types->findData(retired), types->count() - 1) << "offered once, after the active types";
}

// Decides whether a command can be served by a frame that is already open. A stored booking is
// matched by edit type and ID, a new one by being new and still untouched.
TEST_P(AppointmentEditTest, AnOpenFrameServesOnlyTheCommandsThatAreItsOwn)
{
    const QString id = Store(QDateTime(kMonday, QTime(10, 0)), 30);
    TfrmplannerEdit& stored = Open(StoredAppointmentParams(id));
    const auto command = [](TViewState viewState, const QString& editType, const QString& itemId) {
        TZVModuleParamCmdExchange params;
        params.SetViewState(viewState);
        params.ParamList().AddParam("EditType", editType);
        params.ParamList().AddParam("TmAppointmentID", itemId);
        return params.ToString();
    };
    EXPECT_TRUE(stored.IsSameCommand(command(TViewState::vsEdit, "ePlannerItem", id)));
    EXPECT_FALSE(stored.IsSameCommand(command(TViewState::vsEdit, "ePlannerItem", NewGUIDText())));
    EXPECT_FALSE(stored.IsSameCommand(command(TViewState::vsEdit, "eOther", id)));

    TfrmplannerEdit& fresh = Open(NewAppointmentParams(Wanted(QDateTime(kMonday, QTime(14, 0)))));
    const QString another = command(TViewState::vsNew, "ePlannerItem", {});
    EXPECT_TRUE(fresh.IsSameCommand(another));
    // Once something has been entered, the frame no longer accepts another new booking, as taking
    // it over would mix it with the user's unsaved input.
    fresh.MarkModified();
    EXPECT_FALSE(fresh.IsSameCommand(another));
}

// Asking and taking are separate steps. The question may be put to a frame that is not chosen in
// the end, so it must not change anything.
TEST_P(AppointmentEditTest, APasteLinkCommandIsANewFramesOwnAndPastesOnlyWhenTheFrameTakesIt)
{
    TfrmplannerEdit& fresh = Open(NewAppointmentParams(NewQorModuleDataExchange()));
    // Copied after the frame was opened, so the reason text can't have arrived while opening.
    CopyKarinsRow(78, QStringLiteral("Raised blood pressure"));
    EXPECT_TRUE(fresh.IsSameCommand(PasteLinkParams()));
    EXPECT_TRUE(fresh.Details().WhyText().isEmpty()) << "the question alone pastes nothing";
    ASSERT_TRUE(fresh.TakeSameCommand(PasteLinkParams()));
    EXPECT_EQ(fresh.Details().WhyText(), QStringLiteral("Raised blood pressure"));
}

// Shift with a digit sets the planner's time scale, but in a text field the same keys must produce
// their character.
TEST_P(AppointmentEditTest, TimeScaleShortcutsWorkInThePlannerButNotWhileTypingTheReason)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.WeekPlanner().setFocus();
    QTest::keyClick(&frame.WeekPlanner(), Qt::Key_1, Qt::ShiftModifier);
    EXPECT_EQ(frame.WeekPlanner().TimeScale(), TSPTimeScale::ts5Minutes);

    auto* why = Child<QPlainTextEdit>("MemoWhy");
    why->setFocus();
    QCoreApplication::processEvents();
    // The text "!" is sent along explicitly, because the character that Shift+1 gives depends on
    // the keyboard layout.
    QTest::sendKeyEvent(QTest::Click, why, Qt::Key_1, QStringLiteral("!"), Qt::ShiftModifier);
    EXPECT_TRUE(why->toPlainText().contains("!"));
    EXPECT_EQ(frame.WeekPlanner().TimeScale(), TSPTimeScale::ts5Minutes);
    // Going back to the planner shows that the shortcuts work again after the memo had the focus.
    // Shift+6 is used because it leads to a different scale than the first one.
    frame.WeekPlanner().setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(&frame.WeekPlanner(), Qt::Key_6, Qt::ShiftModifier);
    EXPECT_EQ(frame.WeekPlanner().TimeScale(), TSPTimeScale::ts1Hour);
}

TEST_P(AppointmentEditTest, TheReasonAndProceduresRunTheUsersAutoCorrections)
{
    // The correction is stored for Anna, the logged-in user, before the frame opens, so it is
    // there when the memos get their corrections.
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(m_data->Session(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName("UserID").SetAsInteger(m_anna);
    corrections->FieldByName("KeySequence").SetAsString("bt");
    corrections->FieldByName("Substitute").SetAsString("blodtryck");
    corrections->Post();
    ASSERT_EQ(FacadeProxy::Call(m_data->Session(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    Open(NewAppointmentParams(Wanted(QDateTime(kMonday.addDays(1), QTime(10, 0)))));
    for (const char* name : {"MemoWhy", "MemoTodo"}) {
        auto* memo = Child<QPlainTextEdit>(name);
        // Cleared first, as the memo may already hold text from the wanted appointment and the
        // comparison is with the whole content.
        memo->clear();
        QTest::keyClicks(memo, "hogt bt");
        // The space ends the word and sets off the replacement. It must remain in the text, so the
        // expected result ends with one.
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), "hogt blodtryck ") << name;
    }
    // The item already has the corrected text although the memo was not left and nothing was
    // saved.
    EXPECT_EQ(m_frame->Appointments().Current()->Todo, "hogt blodtryck ");
}

TEST_P(AppointmentEditTest, ACellRangeOverTwoDaysIsRefused)
{
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(Store(QDateTime(kMonday, QTime(10, 0)), 30)));
    // Kept as a copy, so that the time after the refusal can be compared with the one before.
    const QDateTime start = Start();
    // The selected cells reach from one day's column into the next, which no single appointment
    // can cover.
    frame.WeekPlanner().SetSelection(1, 10, 2, 12);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    frame.PlannerClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith("An appointment can't span more than one day"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(Start(), start);
}

// Without participants the details start at adding a patient, or select the first patient.
TEST_P(AppointmentEditTest, WithoutParticipantsTheDetailsFocusAddOrSelectTheFirstPatient)
{
    // Both passes remove the participant, and the first one removes the patient too. That leaves
    // the two situations that FinishSetup has to tell apart.
    for (const bool keepPatient : {false, true}) {
        SCOPED_TRACE(keepPatient ? "with a patient" : "without a patient");
        TfrmplannerEdit& frame = Open(NewAppointmentParams(Wanted(QDateTime(kMonday, QTime(9, 0)))));
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        auto* patients = Child<QListWidget>("lstPatients");
        // Removing works on the selected line, so the line is selected before the button's method
        // is called. The same goes for the patient below.
        Child<QListWidget>("lstbResources")->setCurrentRow(0);
        frame.Details().btnRemoveResourceClick();
        ASSERT_EQ(frame.Details().ParticipantCount(), 0);
        if (!keepPatient) {
            patients->setCurrentRow(0);
            m_frame->findChild<TfrmPatientCards*>()->btnRemoveClick();
            ASSERT_EQ(frame.Details().PatientCount(), 0);
        }
        // Takes the selection away again, so that a selected first patient afterwards can only be
        // the work of FinishSetup.
        patients->setCurrentRow(-1);

        frame.Details().FinishSetup();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // With a patient left, the focus goes to the participant list, where something is still
        // missing, and the patient is selected. With neither, it goes to the button that adds a
        // patient.
        if (keepPatient) {
            EXPECT_EQ(focused->objectName().toStdString(), "lstbResources");
            EXPECT_EQ(patients->currentRow(), 0);
        } else {
            EXPECT_EQ(focused->objectName().toStdString(), "btnAddPatient");
        }
        m_frame.reset();
    }
}

// Parameterised tests run only through an instantiation such as this. Each test is repeated for
// every backend in the list, and the name function makes the backend visible in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AppointmentEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
