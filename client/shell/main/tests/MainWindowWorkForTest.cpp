/*
 * Checks how a command's work-for part sets the working date and the care provider of a casebook.
 * A silent work-for is confirmed in a message box and a shown one in the working-date dialog, and
 * both use one question for opening and another for switching to an open casebook. The tests
 * prepare the answer, run the command, then compare the question with the values the casebook's
 * party took. The last group covers a new casebook that takes its defaults from "My work".
 */
#include "Clock.h"
#include "DateUtils.h"
#include "MainWindowFixture.h"
#include "ParamName.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

#include <QLabel>
#include <QLocale>

namespace qor::test {
namespace {

const QDate kWorkDate(2024, 3, 5);
// Stands for "no date" in these tests; it is also day 0 of OLE automation dates.
const QDate kNoDate(1899, 12, 30);

// For user 7 and kWorkDate this gives "WorkFor:7:2024-03-05:Silent#". A missing user or date is
// still written out, as -1 and 1899-12-30.
QString SilentWorkFor(int userDataId, const QDate& date)
{
    return QStringLiteral("WorkFor:%1:%2:Silent#").arg(userDataId).arg(date.toString(Qt::ISODate));
}

QString ShownWorkFor(int userDataId, const QDate& date)
{
    return QStringLiteral("WorkFor:%1:%2:Show#").arg(userDataId).arg(date.toString(Qt::ISODate));
}

QString ShortDate(const QDate& date)
{
    return DateToShortStr(date);
}

// The demo patient's classified code number, as the code-number handler shows it.
const QString kMaertaCodeNumber = QStringLiteral("19480312-2383");

class WorkForTest : public ModalDialogTest {
protected:
    // The text is compared exactly, including the space after the question mark. The three values
    // go in with a single arg() call, so a percent sign in one of them is not taken for a
    // placeholder.
    QString OpenQuestion(const QDate& date, const QString& userName) const
    {
        return QStringLiteral("Open case book Primary care for patient %1 Öberg, Märta Åsa with working date %2 and "
                              "document for %3? ")
            .arg(kMaertaCodeNumber, ShortDate(date), userName);
    }

    QString SwitchQuestion(const QDate& date, const QString& userName) const
    {
        return QStringLiteral("This Casebook is already open!\n\nDo you want to switch to Casebook type Primary care "
                              "for patient %1 Öberg, Märta Åsa and set working date to %2 and document for to %3?")
            .arg(kMaertaCodeNumber, ShortDate(date), userName);
    }

    // Calls() keeps growing through a test, so this fits only after the first question. The size
    // is asserted because the lines below index the first call.
    void ExpectOneQuestion(const QString& text)
    {
        ASSERT_EQ(m_dialogs.Calls().size(), 1u);
        EXPECT_EQ(m_dialogs.Calls()[0].caption, "Open casebook");
        EXPECT_EQ(m_dialogs.Calls()[0].text, text);
        EXPECT_EQ(m_dialogs.Calls()[0].buttons, mbOKCancel);
    }

    // What the working-date dialog showed; it is answered with OK.
    struct ShownDialog {
        QString message;
        WorkForMode mode = WorkForMode::Casebook;
        QDate date;
        // The starting values match no real answer, so a dialog that never came up shows as an
        // empty message and user -1.
        int userDataId = -1;
    };
    // Returns a reference to m_shown, which is filled only when the dialog opens. Callers keep the
    // reference and read it after running the command; a second call resets and refills the same
    // object.
    ShownDialog& AcceptWorkingDate()
    {
        m_shown = {};
        OnNextModal<TfrmFrameInterface>([this](TfrmFrameInterface& dialog) {
            const TfrmGetDate_WokFor& frame = *dialog.Frame();
            // The values are read before accept(), so they are the ones the dialog was preset
            // with.
            m_shown = {Control<QLabel>(dialog, "lblMessage")->text(), frame.Mode(), frame.GetDataDate().date(),
                       frame.GetSelectedUserDataID()};
            dialog.accept();
        });
        return m_shown;
    }

    ShownDialog m_shown;
    // These are looked up when the fixture object is built, before SetUp runs, so UserDataId has
    // to work by then.
    const int m_admin = UserDataId("admin");
    const int m_anna = UserDataId("anna");
};

struct OpenCase {
    const char* name;
    const char* user;   // nullptr: the work-for names no user
    QDate date;         // kNoDate: the work-for names no date
    ModalResult answer; // mrNone: no question
    // True when the casebook is expected to be open afterwards; false both for a cancelled
    // question and for a refusal without one.
    bool opens;
};

class SilentOpenTest : public WorkForTest, public ::testing::WithParamInterface<OpenCase> {};

// What the question shows is what the new casebook takes: a missing user or date is "My work"'s.
TEST_P(SilentOpenTest, ASilentWorkForIsConfirmedBeforeTheCasebookOpens)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TZVParty& myWork = Window().MyWorkContainer()->Party();
    const int user = GetParam().user ? UserDataId(GetParam().user) : -1;
    // With no user in the case, the id sent is -1 and the expected one is the care provider of "My
    // work"; the date is replaced in the same way.
    const int expectedUser = GetParam().user ? user : myWork.CareLiable().DataID();
    const QDate expectedDate = GetParam().date == kNoDate ? myWork.DataDate().date() : GetParam().date;
    // An answer is prepared only where a question is due; in the refused case the list of calls
    // must stay empty.
    if (GetParam().answer != mrNone)
        m_dialogs.AnswerMessage(GetParam().answer);

    // The edit step at the end shows whether the rest of the command ran: it leaves one page in
    // the opened casebook, or none anywhere if the opening was turned down.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + SilentWorkFor(user, GetParam().date) + ShellEditCommand(1));

    if (GetParam().answer == mrNone)
        EXPECT_TRUE(m_dialogs.Calls().empty());
    else
        ExpectOneQuestion(OpenQuestion(expectedDate, FrameData()->GetUserByDataID(expectedUser).Name()));
    if (!GetParam().opens) {
        EXPECT_EQ(Window().ContainerCount(), 1);
        EXPECT_EQ(Window().ActiveIndex(), 0);
        EXPECT_EQ(Window().MyWorkContainer()->PageCount(), 0) << "the command's steps were dropped";
        return;
    }
    ASSERT_EQ(Window().ContainerCount(), 2);
    const TZVFramesetContainer& casebook = *Window().ActiveContainer();
    EXPECT_EQ(casebook.Party().Patient().ID(), m_maerta);
    EXPECT_EQ(casebook.Party().CareLiable().DataID(), expectedUser);
    EXPECT_EQ(casebook.Party().DataDate().date(), expectedDate);
    EXPECT_EQ(casebook.PageCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SilentOpenTest,
                         ::testing::Values(OpenCase{"Confirmed", "admin", kWorkDate, mrOk, true},
                                           OpenCase{"Cancelled", "admin", kWorkDate, mrCancel, false},
                                           OpenCase{"MissingUserAndDateFromMyWork", nullptr, kNoDate, mrOk, true},
                                           OpenCase{"UserNotOfTheUnitRefusedSilently", "mads", kWorkDate, mrNone, false}),
                         test::ParamName{});

// A shown work-for asks in the dialog, preset with its date and user, with its question and
// without the choice panel: on opening for the new casebook, on switching for the shown one.
TEST_F(WorkForTest, AShownWorkForAsksItsQuestionInTheDialogAndTheAnswerGoesToTheCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // The two dates used here differ from each other and from today, so a value taken from the
    // wrong place would show.
    const QDate opening = Today().addDays(-2);
    const ShownDialog& shown = AcceptWorkingDate();
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShownWorkFor(m_admin, opening));

    EXPECT_EQ(shown.message, OpenQuestion(opening, QStringLiteral("System Administrator")));
    EXPECT_EQ(shown.mode, WorkForMode::ChoiceHidden);
    EXPECT_EQ(shown.date, opening);
    EXPECT_EQ(shown.userDataId, m_admin);
    ASSERT_EQ(Window().ContainerCount(), 2);
    // This reference is read again after the switch, so the new date has to arrive in the same
    // casebook and not in a newly opened one.
    const TZVParty& party = Window().ContainerAt(1)->Party();
    EXPECT_EQ(party.DataDate().date(), opening);
    EXPECT_EQ(party.CareLiable().DataID(), m_admin);
    EXPECT_TRUE(party.WorkingDateConfirmed());

    const QDate switching = Today().addDays(-4);
    AcceptWorkingDate();
    // User -1 names nobody. The question still shows the administrator, because the first half
    // made that user the casebook's care provider, although anna is logged in.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShownWorkFor(-1, switching));
    EXPECT_EQ(shown.message, SwitchQuestion(switching, QStringLiteral("System Administrator")))
        << "no user named: the casebook's own";
    EXPECT_EQ(shown.mode, WorkForMode::ChoiceHidden);
    EXPECT_EQ(party.DataDate().date(), switching);
    EXPECT_EQ(party.CareLiable().DataID(), m_admin);
    EXPECT_EQ(Window().MyWorkContainer()->Party().DataDate().date(), Today()) << "My work keeps its own";
}

TEST_F(WorkForTest, ASilentWorkForForAnOpenCasebookAsksToSwitchAndSetsItsDateAndCareProvider)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Leaving the casebook first lets the active index tell a cancelled switch, 0, from a
    // confirmed one, 1.
    Window().ExecuteCommand(OpenCommand(0, 0));
    const QString command = OpenCommand(m_primaryCare, m_maerta) + SilentWorkFor(m_admin, kWorkDate);

    m_dialogs.AnswerMessage(mrCancel);
    Window().ExecuteCommand(command);
    ExpectOneQuestion(SwitchQuestion(kWorkDate, QStringLiteral("System Administrator")));
    EXPECT_EQ(Window().ActiveIndex(), 0);
    const TZVParty& party = Window().ContainerAt(1)->Party();
    // Cancelling changes nothing: the casebook was opened without a work-for and still has anna.
    EXPECT_EQ(party.CareLiable().DataID(), m_anna);

    m_dialogs.AnswerMessage(mrOk);
    Window().ExecuteCommand(command);
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_EQ(party.CareLiable().DataID(), m_admin);
    EXPECT_EQ(party.DataDate().date(), kWorkDate);

    // The casebook already works for that user on that date: nothing is asked.
    Window().ExecuteCommand(OpenCommand(0, 0));
    // No answer is prepared for this third run; the count staying at 2 shows that no question
    // came.
    Window().ExecuteCommand(command);
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(Window().ActiveIndex(), 1);
}

} // namespace
} // namespace qor::test

namespace qor::test {
namespace {

// These dates differ from each other and from the current day, so the date found in the casebook
// tells which source won.
const QDate kMyWorkDate(2024, 2, 7);
const QDate kOwnWorkForDate(2024, 4, 1);

struct DefaultInNewCase {
    const char* name;
    bool defaultInNew;
    bool withWorkFor;
    QDate date; // invalid: the day the casebook opens
    const char* careProvider;
};

// GoogleTest finds this by argument lookup and prints the case name on a failure; without it the
// struct would be printed as raw bytes.
void PrintTo(const DefaultInNewCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// "My work" with admin as care provider and its own working date; anna is logged in.
class DefaultInNewTest : public ContainerTest, public ::testing::WithParamInterface<DefaultInNewCase> {
protected:
    // The date and the care provider are set after the login, so they are what "My work" holds
    // when the test opens its casebook.
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        TZVParty& myWork = Window().MyWorkContainer()->GetParty();
        myWork.SetDataDate(kMyWorkDate.startOfDay());
        myWork.CareLiable().Assign(FrameData()->GetUserByDataID(UserDataId("admin")));
    }
};

// The setting decides only about the date. With it off the casebook gets today and admin, with it
// on 2024-02-07 and admin; a work-for of its own gives 2024-04-01 and anna.
TEST_P(DefaultInNewTest, ANewCasebookTakesMyWorksDefaultsUnlessItBringsItsOwn)
{
    const DefaultInNewCase& test = GetParam();
    Window().SetDefaultInNew(test.defaultInNew);
    QString command = OpenCommand(m_primaryCare, m_maerta);
    if (test.withWorkFor) {
        command += SilentWorkFor(UserDataId("anna"), kOwnWorkForDate);
        // A silent work-for asks before the casebook opens, so the answer has to be ready before
        // the command runs.
        m_dialogs.AnswerMessage(mrOk);
    }

    Window().ExecuteCommand(command);

    ASSERT_EQ(Window().ActiveIndex(), 1);
    const TZVParty& casebook = Window().ActiveContainer()->Party();
    // Today() is called here because the table's rows are built before any test runs; an invalid
    // date in a row stands for it.
    EXPECT_EQ(casebook.DataDate().date(), test.date.isValid() ? test.date : Today());
    EXPECT_EQ(casebook.CareLiable().ID(), FrameData()->GetUserByDataID(UserDataId(test.careProvider)).ID());
}

INSTANTIATE_TEST_SUITE_P(WorkFor, DefaultInNewTest,
                         ::testing::Values(DefaultInNewCase{"OffKeepsTheDateOfToday", false, false, QDate(), "admin"},
                                           DefaultInNewCase{"OnTakesMyWorksDate", true, false, kMyWorkDate, "admin"},
                                           DefaultInNewCase{"AWorkForKeepsItsOwn", true, true, kOwnWorkForDate, "anna"}),
                         test::ParamName{});

} // namespace
} // namespace qor::test
