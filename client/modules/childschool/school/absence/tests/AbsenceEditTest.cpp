/*
 * Drives the absence edit frame the way a user does: it opens the frame with a module command,
 * fills its named child controls, saves, and reads the row back through the absence facade. The
 * inherited set-up opens a pupil's casebook, so a test for the other container calls InMyWork
 * before it opens the frame. Answers to message boxes are queued in m_dialogs before the step that
 * raises them. Posted hands over the row messages collected so far and empties them, so tests call
 * it once before the step they measure.
 */
#include "AbsenceClientTest.h"
#include "AbsenceFacade.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PatientFinder.h"
#include "PupilAbsence_Edit.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AbsenceFacade;
using namespace AbsenceFacade::Fields;
using Edit = TfrmPupilAbsenceEdit;

// Posted is asked for one of these numbers at a time, so a save that adds a row and one that
// changes a row are told apart by the message they send.
constexpr uint kDataRowChanged = 1038;
constexpr uint kDataRowAdded = 1042;

// Replaces the pupil search with a fixed answer: whatever the flag says, the result is the one id
// given to the constructor. It is installed by address, so it has to outlive its installation.
class ChosenPupil final : public PatientFinder {
public:
    explicit ChosenPupil(int patientId) : m_patientId(patientId) {}
    std::optional<TDynIntegerArray> ChoosePatients(bool) override { return TDynIntegerArray{m_patientId}; }

private:
    int m_patientId;
};

class AbsenceEditTest : public test::AbsenceClientTest {
protected:
    // Looks a control up by class and object name together, so a control of another class under
    // that name counts as missing too. The exception names the control and ends the test before a
    // null pointer is used.
    template <typename Control>
    static Control& Find(Edit& edit, const char* name)
    {
        auto* control = edit.findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw Exception(QStringLiteral("no %1").arg(QLatin1String(name)));
        return *control;
    }
    // An invalid end date clears the end control, which is how the tests enter an open absence:
    // passing {} as the second date is enough.
    static void SetDates(Edit& edit, const QDate& from, const QDate& to)
    {
        Find<TZVDropDownMonthCalendar>(edit, "cboDatumFom").SetDate(from);
        if (to.isValid())
            Find<TZVDropDownMonthCalendar>(edit, "cboDatumTom").SetDate(to);
        else
            Find<TZVDropDownMonthCalendar>(edit, "cboDatumTom").Clear();
    }
    static bool SaveEnabled(Edit& edit) { return Find<QToolButton>(edit, "btnSave").isEnabled(); }

    // For a new absence the command's data row id is the patient, while for a stored one, as in
    // EditStored, it is the absence itself.
    Edit* NewInCasebook() { return OpenCommand<Edit>(TModuleCommand::mcNew, TViewState::vsNew, m_bjorn); }
    // The start day travels beside the id as a short date text in the parameter list, formatted by
    // the same DateToShortStr that the other absence tests use.
    Edit* EditStored(int absenceId, const QDate& starts)
    {
        return OpenCommand<Edit>(TModuleCommand::mcEdit, TViewState::vsEdit, absenceId,
                                 DateToShortStr(false, starts.startOfDay()));
    }

    // Reads through the facade rather than from the frame, so the assertions see what was stored
    // and not what the controls still hold.
    FacadeDataSet BjornsAbsences() { return FacadeProxy::Call(Anna(), GetPatientAbsences, m_bjorn); }
};

TEST_P(AbsenceEditTest, ANewAbsenceInTheCasebookTakesTodaysAttendanceAndIsStoredAsEntered)
{
    Edit* edit = NewInCasebook();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->ChosenAttendance(), m_bjornIn3B);
    EXPECT_TRUE(SaveEnabled(*edit));
    // The casebook already settles whose absence it is, so the search button is off here. It is on
    // only when the frame has to find the pupil itself.
    EXPECT_FALSE(Find<QPushButton>(*edit, "btnSearch").isEnabled());
    SetDates(*edit, QDate(2025, 3, 3), QDate(2025, 3, 4));
    QComboBox& causes = Find<QComboBox>(*edit, "cboOrsak");
    // The cause is picked by its term id, so the test does not depend on the order of the items.
    causes.setCurrentIndex(causes.findData(m_dentist));
    Find<QLineEdit>(*edit, "txtHours").setText(QStringLiteral("12"));
    // The blanks in front and the blank and line break behind must be gone after the save, which
    // leaves "Tooth ache".
    Find<QPlainTextEdit>(*edit, "memComment").setPlainText(QStringLiteral("  Tooth ache \n"));
    // Empties the messages collected so far, so the count of 1 at the end belongs to this save
    // alone.
    Posted(kDataRowAdded);

    ASSERT_TRUE(edit->Save());
    const FacadeDataSet stored = BjornsAbsences();
    ASSERT_EQ(stored->RecordCount(), 1);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kSaid).AsInteger(), m_bjornIn3B);
    EXPECT_EQ(stored->FieldByName(kStartDate).AsDateTime().date(), QDate(2025, 3, 3));
    EXPECT_EQ(stored->FieldByName(kEndDate).AsDateTime().date(), QDate(2025, 3, 4));
    EXPECT_EQ(stored->FieldByName(kCauseText).AsString(), "Dentist");
    EXPECT_TRUE(stored->FieldByName(kReportedBy).IsNull()) << "the empty first item";
    EXPECT_EQ(stored->FieldByName(kHours).AsInteger(), 12);
    EXPECT_EQ(stored->FieldByName(kComment).AsString(), "Tooth ache");
    EXPECT_EQ(Posted(kDataRowAdded).size(), 1);
}

TEST_P(AbsenceEditTest, DatesOutsideTheAttendanceOrATakenStartDayAreRefusedWithTheirMessage)
{
    // Takes 10 February as a start day for the last case. It is also the one row the count below
    // must keep finding after each refusal.
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 10}});
    struct Case {
        QDate from;
        QDate to;
        const char* message;
    };
    // The first case has the dates in the wrong order, 5 March to 4 March. The next two miss the
    // attendance by one day at either end, and the last reuses the stored start day with a
    // different end.
    const Case cases[] = {
        {{2025, 3, 5}, {2025, 3, 4}, "Start date can not be greater then end date"},
        {kYearStarts.addDays(-1), {}, "Start date is not within school attendance"},
        {{2025, 6, 10}, kYearEnds.addDays(1), "End date is not within school attendance"},
        {{2025, 2, 10}, {2025, 2, 11}, "Absence already entered with this start date"},
    };
    for (const Case& refused : cases) {
        Edit* edit = NewInCasebook();
        ASSERT_NE(edit, nullptr);
        SetDates(*edit, refused.from, refused.to);
        // Save raises the message box itself, so the answer must be waiting before the call.
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(edit->Save()) << refused.message;
        // Stops here when no box came up, because back() on an empty list is undefined.
        ASSERT_FALSE(m_dialogs.Calls().empty());
        EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(refused.message));
        EXPECT_EQ(BjornsAbsences()->RecordCount(), 1) << refused.message;
    }

    Edit* edit = NewInCasebook();
    // The counterpart to the second case: one day later the start is accepted, so the attendance's
    // first day is included.
    SetDates(*edit, kYearStarts, {});
    EXPECT_TRUE(edit->Save()) << "the attendance's first day, open";
}

TEST_P(AbsenceEditTest, InMyWorkThePupilIsFoundFirst)
{
    // Must come before OpenCommand, since the frame is made for the container that is set at that
    // moment.
    InMyWork();
    Edit* edit = OpenCommand<Edit>(TModuleCommand::mcNew, TViewState::vsNew, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Find<QComboBox>(*edit, "cboAttendances").count(), 0);
    EXPECT_FALSE(SaveEnabled(*edit));
    ChosenPupil finder(m_bjorn);
    // The finder is a local object, so it is taken out again right after the click, before it goes
    // out of scope.
    InstallPatientFinder(&finder);
    Find<QPushButton>(*edit, "btnSearch").click();
    InstallPatientFinder(nullptr);
    EXPECT_EQ(Find<QComboBox>(*edit, "cboAttendances").count(), 1);
    EXPECT_EQ(edit->ChosenAttendance(), m_bjornIn3B);
    EXPECT_TRUE(SaveEnabled(*edit));
}

TEST_P(AbsenceEditTest, APupilWithoutAttendanceIsToldSoAndCannotSave)
{
    const int pupil = test::AddTestPatient(Db(), {.name = QStringLiteral("Dag Ny"),
                                                  .codeNumber = QStringLiteral("201601012385"),
                                                  .codeNumberType = QStringLiteral("C"),
                                                  .created = QDateTime(kToday, QTime(8, 0))});
    // Queued before the frame is opened, because the message about the missing attendance comes up
    // during opening and not at a save.
    m_dialogs.AnswerMessage(mrOk);
    Edit* edit = OpenCommand<Edit>(TModuleCommand::mcNew, TViewState::vsNew, pupil);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "This pupil has no school attendance");
    EXPECT_FALSE(SaveEnabled(*edit));
}

TEST_P(AbsenceEditTest, EditingKeepsAnUnlistedCauseClearsAChosenEmptyOneAndMayKeepItsStartDay)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 10}, .hours = 3, .cause = m_illness});
    // Removes the term while the absence still refers to it, so the cause is no longer among those
    // offered when the frame opens.
    SqlQuery(Db(), QStringLiteral("DELETE FROM absence_terms WHERE term_id = :term"))
        .Bind(QStringLiteral("term"), m_illness)
        .Exec();

    Edit* edit = EditStored(id, QDate(2025, 2, 10));
    ASSERT_NE(edit, nullptr);
    QComboBox& causes = Find<QComboBox>(*edit, "cboOrsak");
    EXPECT_EQ(causes.currentData().toInt(), m_illness);
    EXPECT_EQ(causes.currentIndex(), causes.count() - 1) << "added at the end";
    EXPECT_EQ(causes.currentText(), "Illness");
    EXPECT_EQ(Find<QComboBox>(*edit, "cboAnmalt").currentIndex(), -1);
    EXPECT_EQ(Find<QLineEdit>(*edit, "txtHours").text(), "3");
    EXPECT_FALSE(Find<QPushButton>(*edit, "btnSearch").isEnabled());

    // Index 0 is the empty item. Choosing it must store null, even though the frame opened with a
    // cause.
    causes.setCurrentIndex(0);
    Posted(kDataRowChanged);
    // The start day is still 10 February, so the check for a taken day must not count the absence
    // being edited.
    ASSERT_TRUE(edit->Save()) << "its own start day";
    const auto stored = Absence(id);
    EXPECT_TRUE(stored->FieldByName(kCause).IsNull());
    EXPECT_EQ(stored->FieldByName(kCauseText).AsString(), "");
    EXPECT_EQ(Posted(kDataRowChanged), (QList<qintptr>{id}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AbsenceEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
