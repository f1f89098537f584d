/*
 * Exercises the date and care-provider frame against a demo server session, mostly on a bare frame
 * and, for the stored "always show" choice, inside its dialog. Tests find the controls by object
 * name, act through setters or simulated input, and read the outcome back through the getters or
 * the control states. The frame needs its frame data before the users are loaded, and the journal
 * type set by then decides which facade call supplies them. Tables of cases cover preselection,
 * typed dates and modes.
 */
#include "ChildControls.h"
#include "Error.h"
#include "RegItem.h"
#include "WorkForTestSupport.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::kOtherUser;

class WorkForFrameTest : public test::WorkForServerTest {
protected:
    template <typename T>
    T* Child(const char* name) const
    {
        return test::Control<T>(m_frame, name);
    }

    // The order matters: loading throws without frame data, and the journal type must be known by
    // then to get the casebook's users instead of the unit's.
    void LoadPrimaryCareUsers()
    {
        m_frame.SetFrameData(&m_frameData);
        m_frame.SetJournalTypeID(Ids().primaryCareJournalTypeId);
        m_frame.LoadWorkForUsers();
    }

    // Built with the fixture, after the base's clock and before SetUp starts the session, so it
    // has no frame data until a test sets it. It is destroyed before the base's frame data, to
    // which it keeps a plain pointer.
    TfrmGetDate_WokFor m_frame;
};

TEST_F(WorkForFrameTest, OffersTheCurrentUserFirstThenTheCasebooksOtherUsers)
{
    LoadPrimaryCareUsers();

    EXPECT_EQ(OfferedUsers(m_frame), (QStringList{"[Current user]", kOtherUser}));
    // The "[Current user]" entry carries the real data id of the logged-in user, not a
    // placeholder, so callers can use the selected id directly.
    EXPECT_EQ(OfferedDataId(m_frame, "[Current user]"), m_frameData.LoginUser().DataID());
    EXPECT_EQ(m_frameData.GetUserByDataID(OfferedDataId(m_frame, kOtherUser)).Name(), kOtherUser);
    EXPECT_EQ(Calls().CallsOf("GetJournalTypeUsers"), 1);
    EXPECT_EQ(m_frameData.BusyCount(), 0);
}

// The journal type stays 0 here, which sends the loading to GetUnitUsers.
TEST_F(WorkForFrameTest, WithoutJournalTypeOffersTheUnitsMembers)
{
    m_frame.SetFrameData(&m_frameData);
    m_frame.LoadWorkForUsers();

    EXPECT_EQ(OfferedUsers(m_frame), (QStringList{"[Current user]", kOtherUser}));
    EXPECT_EQ(Calls().CallsOf("GetJournalTypeUsers"), 0);
    EXPECT_EQ(Calls().CallsOf("GetUnitUsers"), 1);
}

TEST_F(WorkForFrameTest, LoadingFailsWithoutFrameDataOrReadAccess)
{
    EXPECT_THROW(m_frame.LoadWorkForUsers(), Exception);

    m_frame.SetFrameData(&m_frameData);
    m_frame.SetJournalTypeID(9999);
    EXPECT_THROW(m_frame.LoadWorkForUsers(), Exception);
    // Neither failed load filled the list, so there is still no selection. The busy count checked
    // next must return to 0 even when loading ends in an exception.
    EXPECT_EQ(m_frame.GetSelectedUserDataID(), -1);
    EXPECT_EQ(m_frameData.BusyCount(), 0);
}

struct PreselectCase {
    const char* name;
    const char* careLiable; // "login", "other", "foreign" (a user of another unit) or "none"
    bool setBeforeLoading;
    const char* selected;
};

class WorkForPreselectTest : public WorkForFrameTest, public ::testing::WithParamInterface<PreselectCase> {
protected:
    // "other" is looked up in the frame's own list, so the users must be loaded first; before that
    // the lookup would give -1.
    int CareLiableDataId(const std::string& which)
    {
        if (which == "login")
            return m_frameData.LoginUser().DataID();
        if (which == "other")
            return OfferedDataId(m_frame, kOtherUser);
        if (which == "foreign")
            return Ids().madsFirstDataId;
        return 0;
    }
};

TEST_P(WorkForPreselectTest, SelectsTheCareProviderOrTheCurrentUser)
{
    const PreselectCase& c = GetParam();
    LoadPrimaryCareUsers();
    const int careLiable = CareLiableDataId(c.careLiable);
    // The list is already filled once at this point, so this branch checks that the preselected id
    // survives a second load, while the other branch checks that setting it moves the selection in
    // a filled list.
    if (c.setBeforeLoading) {
        m_frame.SetCareLiableID(careLiable);
        m_frame.LoadWorkForUsers();
    } else {
        m_frame.SetCareLiableID(careLiable);
    }

    EXPECT_EQ(SelectedUser(m_frame), c.selected);
    EXPECT_EQ(m_frame.GetSelectedUserDataID(), OfferedDataId(m_frame, c.selected));
}

// An id that matches no offered user, such as one from another unit or 0, falls back to "[Current
// user]" rather than leaving the list without a selection.
INSTANTIATE_TEST_SUITE_P(CareProviders, WorkForPreselectTest,
                         ::testing::Values(PreselectCase{"OtherUserAfterLoading", "other", false, kOtherUser},
                                           PreselectCase{"OtherUserBeforeLoading", "other", true, kOtherUser},
                                           PreselectCase{"LoginUser", "login", false, "[Current user]"},
                                           PreselectCase{"UserOfAnotherUnit", "foreign", false, "[Current user]"},
                                           PreselectCase{"NoCareProvider", "none", true, "[Current user]"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateEntryCase {
    const char* name;
    bool useTime;
    QDate typedDate;
    QDateTime expected;
};

// Dates are typed the Swedish way (yyyy-MM-dd).
class WorkForDateEntryTest : public WorkForFrameTest, public ::testing::WithParamInterface<DateEntryCase> {
protected:
    // m_previousLocale is initialised before this body runs and so still captures the old default.
    // The destructor puts it back, because the default locale is shared by the whole process.
    WorkForDateEntryTest() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    ~WorkForDateEntryTest() override { QLocale::setDefault(m_previousLocale); }

    // Clears the old text, types the date in the current default locale, for example "2024-04-30",
    // and ends the entry with Return.
    void TypeDate(const QDate& date)
    {
        auto* edit = Child<TZVDropDownMonthCalendar>("edtDate");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QLocale().toString(date, QLocale::ShortFormat));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Selecting a section first makes the typed digits replace that section, so hours and minutes
    // are entered independently of the old time.
    void TypeTime(const QString& hours, const QString& minutes)
    {
        auto* edit = Child<QTimeEdit>("edtTime");
        edit->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(edit, hours);
        edit->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClicks(edit, minutes);
    }

    const QLocale m_previousLocale; // the default before the test
};

// The time typed is 09:45.
TEST_P(WorkForDateEntryTest, TheTypedDateCarriesTheTimeOnlyUnderUseTime)
{
    const DateEntryCase& c = GetParam();
    // Without a journal type the time controls are hidden in casebook mode, and the click on "Use
    // time" below needs them.
    m_frame.SetJournalTypeID(Ids().primaryCareJournalTypeId);
    // 08:00 differs from both expected times: the result must come from the typed 09:45 or,
    // without "Use time", fall to midnight.
    m_frame.SetDataDate(QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    if (c.useTime)
        QTest::mouseClick(Child<QCheckBox>("chkUseTime"), Qt::LeftButton);
    TypeDate(c.typedDate);
    if (Child<QTimeEdit>("edtTime")->isEnabled())
        TypeTime(QStringLiteral("09"), QStringLiteral("45"));

    EXPECT_EQ(m_frame.GetUseTime(), c.useTime);
    EXPECT_EQ(Child<QTimeEdit>("edtTime")->isEnabled(), c.useTime);
    EXPECT_EQ(m_frame.GetDataDate(), c.expected) << m_frame.GetDataDate().toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WorkForDateEntryTest,
    ::testing::Values(DateEntryCase{"WithTime", true, QDate(2024, 4, 30), QDateTime(QDate(2024, 4, 30), QTime(9, 45))},
                      DateEntryCase{"WithoutTime", false, QDate(2024, 4, 30), QDateTime(QDate(2024, 4, 30), QTime(0, 0))}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock stands at 14:37:20; 37 minutes round down to 35 and the seconds are dropped. "Use
// time" must be on, or the getter would return midnight.
TEST_F(WorkForFrameTest, StartsOnNowRoundedDownToFiveMinutes)
{
    m_frame.SetUseTime(true);
    EXPECT_EQ(m_frame.GetDataDate(), QDateTime(QDate(2024, 5, 6), QTime(14, 35)));
}

// The five-minute rounding applies to the starting time, not to a date that is set: 09:42:31 loses
// its seconds but does not become 09:40.
TEST_F(WorkForFrameTest, APresetWorkingDateKeepsItsMinute)
{
    m_frame.SetDataDate(QDateTime(QDate(2024, 3, 1), QTime(9, 42, 31)));
    m_frame.SetUseTime(true);
    EXPECT_EQ(m_frame.GetDataDate(), QDateTime(QDate(2024, 3, 1), QTime(9, 42)));
    m_frame.SetUseTime(false);
    EXPECT_EQ(m_frame.GetDataDate(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}

// The shown flags mean that a control is not itself hidden, whatever its parent does. That is why
// the hidden choice panel can go with timeShown and privateShown true.
struct ModeCase {
    const char* name;
    WorkForMode mode;
    bool withJournalType;
    ContainerType kind;
    bool choiceShown;
    bool timeShown;
    bool privateShown;
    bool defaultLocked; // checked and disabled
};

class WorkForModeTest : public WorkForFrameTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WorkForModeTest, ShowsTheChoicesOfTheMode)
{
    const ModeCase& c = GetParam();
    // The mode comes first on purpose or not, the later setters must still update the controls,
    // since visibility depends on mode, journal type and container kind together.
    m_frame.SetMode(c.mode);
    m_frame.SetJournalTypeID(c.withJournalType ? Ids().primaryCareJournalTypeId : 0);
    m_frame.SetContainerKind(c.kind);

    // isHidden() reports a widget's own hidden state, so it works although the frame is never
    // shown; isVisible() would be false throughout.
    EXPECT_EQ(!Child<QFrame>("pnlChoice")->isHidden(), c.choiceShown);
    EXPECT_EQ(!Child<QCheckBox>("chkUseTime")->isHidden(), c.timeShown);
    EXPECT_EQ(!Child<QTimeEdit>("edtTime")->isHidden(), c.timeShown);
    EXPECT_EQ(!Child<QCheckBox>("chkPatientPrivate")->isHidden(), c.privateShown);
    auto* defaultInNew = Child<QCheckBox>("chkDefaultInNew");
    EXPECT_EQ(defaultInNew->isChecked() && !defaultInNew->isEnabled(), c.defaultLocked);
    EXPECT_EQ(m_frame.GetDefaultInNew(), c.defaultLocked);
    EXPECT_FALSE(Child<QCheckBox>("chkAlwaysShow")->isHidden());
}

// The rows show the rules: the time needs a journal type in both working modes, "Patient Private"
// disappears for patient administration and for My Work without a journal type, and the default
// choice is locked in My Work alone.
INSTANTIATE_TEST_SUITE_P(
    Modes, WorkForModeTest,
    ::testing::Values(
        ModeCase{"MyWorkWithoutJournalType", WorkForMode::MyWork, false, ContainerType::ctUser, true, false, false, true},
        ModeCase{"MyWorkWithJournalType", WorkForMode::MyWork, true, ContainerType::ctUser, true, true, true, true},
        ModeCase{"Casebook", WorkForMode::Casebook, true, ContainerType::ctCasebook, true, true, true, false},
        ModeCase{"CasebookWithoutJournalType", WorkForMode::Casebook, false, ContainerType::ctCasebook, true, false, true, false},
        ModeCase{"PatientAdministration", WorkForMode::Casebook, true, ContainerType::ctPatientAdm, true, true, false, false},
        ModeCase{"ChoiceHidden", WorkForMode::ChoiceHidden, true, ContainerType::ctCasebook, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkForFrameTest, LeavingMyWorkUnlocksTheDefaultChoice)
{
    m_frame.SetMode(WorkForMode::MyWork);
    m_frame.SetMode(WorkForMode::Casebook);
    // My Work left the box checked, so one click must clear it. A box still disabled would ignore
    // the click and stay checked, and one cleared on leaving the mode would become checked.
    QTest::mouseClick(Child<QCheckBox>("chkDefaultInNew"), Qt::LeftButton);
    EXPECT_FALSE(m_frame.GetDefaultInNew());
}

TEST_F(WorkForFrameTest, AMessageIsShownOnlyWhenGiven)
{
    auto* message = Child<QLabel>("lblMessage");
    EXPECT_TRUE(message->isHidden());
    m_frame.SetMessage("Open case book Primary care for patient 19480312-2383 Öberg? ");
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text(), "Open case book Primary care for patient 19480312-2383 Öberg? ");
    m_frame.SetMessage(QString());
    EXPECT_TRUE(message->isHidden());
}

// The "always show" choice in a dialog over the session's settings tree.
class WorkForAlwaysShowTest : public test::WorkForServerTest {
protected:
    static constexpr auto kPath = "dbUser\\Module\\frmWorkFor";

    void SetUp() override
    {
        WorkForServerTest::SetUp();
        // A new empty tree for each test, so no choice stored by one test reaches the next.
        m_frameData.SetSettings(std::make_unique<TRegItem>());
    }

    // Opens a dialog, sets the check and closes it with OK or Cancel; the check it showed first.
    bool AnswerDialog(bool alwaysShow, bool ok)
    {
        TfrmFrameInterface dialog;
        dialog.Frame()->SetFrameData(&m_frameData);
        auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("chkAlwaysShow"));
        // Read before the check is changed below, so it reflects what SetFrameData took from the
        // settings tree.
        const bool shown = check->isChecked();
        check->setChecked(alwaysShow);
        (ok ? dialog.OKBtn() : dialog.CancelBtn())->click();
        return shown;
    }

    // Null until something has been stored under the path, which is how the tests tell "nothing
    // stored" from a stored 0.
    const TRegItem* Stored() const { return m_frameData.Settings()->Find(QString::fromLatin1(kPath)); }
};

// Three dialogs in a row, each showing what the one before stored: unchecked with no entry,
// checked after 1, unchecked after 0. Unchecking writes 0 and keeps the entry.
TEST_F(WorkForAlwaysShowTest, OKStoresTheChoiceAsOneOrZero)
{
    EXPECT_FALSE(AnswerDialog(true, true));
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->GetValueText(), "1");

    EXPECT_TRUE(AnswerDialog(false, true));
    EXPECT_EQ(Stored()->GetValueText(), "0");
    EXPECT_FALSE(AnswerDialog(false, true));
}

TEST_F(WorkForAlwaysShowTest, CancelStoresNothing)
{
    AnswerDialog(true, false);
    EXPECT_EQ(Stored(), nullptr);
}

TEST_F(WorkForAlwaysShowTest, AStoredOneIsShownChecked)
{
    bool create = true;
    m_frameData.Settings()->FindOrAdd(QString::fromLatin1(kPath), create)->SetValue(1);
    EXPECT_TRUE(AnswerDialog(true, false));
}

} // namespace
} // namespace qor
