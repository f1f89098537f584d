// Finding, opening and registering patients from the main window, through the patient attributes
// module's search page and the patient card, on the embedded demo server.

#include "ChildControls.h"
#include "Database.h"
#include "DemoWorkflowTest.h"
#include "DimmerForm.h"
#include "ImageComboBox.h"
#include "WorkflowUser.h"
#include "PatientCardDialogsRegistration.h"
#include "RefreshUserData.h"
#include "Patientattributes2_Data.h"
#include "Patientattributes2_GetPatient.h"
#include "SqlQuery.h"
#include "ZVCustomcxTreeList.h"
#include "OpenModuleCommand.h"
#include "PatientCardView.h"
#include "ZVPatientPropertyData.h"
#include "frmPatientPropertyOverView.h"
#include "ZVFramesetContainer.h"
#include "ZVMiniFrame.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeNavigator.h"
#include "frmPatSetContainer_EditModal.h"
#include "uFormDoubbleRegDia.h"
#include "ufrmSelectPatient.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>

namespace qor::test {
namespace {

// The program's registrations (the patient attributes module, the patient-attribute container
// and the patient card's dialogs) on one embedded demo server for the suite; per test a fresh
// user folder, manual timers, scripted messages and the Swedish locale (short dates "yyyy-MM-dd").
class PatientWorkflowTest : public DemoWorkflowTest {
protected:
    // Runs once per suite, so its tests share one database copy. A test should not rely on the
    // register being untouched, since the registration test below adds a patient to it.
    static void SetUpTestSuite()
    {
        RegisterPatientAttributesModule();
        RegisterPatientPropertyData();
        OpenDemoCopy("workflow.db");
    }

    // The default locale is global to the process, so it is set before any window is built, and
    // TearDown has to put the earlier one back.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    // googletest calls this even when SetUp skipped the test. The saved locale is then still the
    // current one, and restoring it changes nothing.
    void TearDown() override
    {
        DemoWorkflowTest::TearDown();
        QLocale::setDefault(m_savedLocale);
    }

    // prepare runs on the login dialog before anna logs in.
    void ShowAndLogIn(const std::function<void(TfrmLogin&)>& prepare = {})
    {
        // The window keeps the login script, so prepare is captured by value. A reference to the
        // parameter would dangle if the script ran after this method had returned.
        m_window = std::make_unique<TfrmMain>([prepare](TfrmLogin& dialog) {
            if (prepare)
                prepare(dialog);
            return LogInAs(dialog, QStringLiteral("anna"));
        });
        m_window->show();
        // Delivers what showing the window has queued, so that the login is through before
        // IsLoggedIn is asked.
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(m_window->IsLoggedIn());
    }

    // Runs find on the find-patient dialog the "&File" menu's entry opens.
    void FindPatientFromFileMenu(std::function<void(PatientFinder&)> find)
    {
        // The script has to be in place before the entry is triggered, because it answers the
        // dialog that the entry opens. Callers pass lambdas that write to their locals by
        // reference and read those right after this call, so the dialog must be finished when the
        // method returns.
        WhenShown<TfrmSelectPatient>([this, find = std::move(find)](TfrmSelectPatient& dialog) {
            PatientFinder finder(dialog, m_timers);
            find(finder);
        });
        FileMenuEntry(kOpenFindPatientEntry).trigger();
        QCoreApplication::sendPostedEvents();
    }

    QAction& Action(const char* name) { return *Control<QAction>(Window(), name); }

    // Closes the active casebook as the user would, once the queued events are through.
    void CloseCasebook()
    {
        Action("act03ClosePatient").trigger();
        QCoreApplication::sendPostedEvents();
    }

    // The statement must name its parameter :value. A null result is recorded as a failure but
    // does not stop the test: the caller goes on with the null variant, whose toInt() is 0.
    static QVariant Scalar(const char* statement, const QVariant& value)
    {
        const QVariant result =
            SqlQuery(DemoDatabase(), QString::fromLatin1(statement)).Bind(QStringLiteral("value"), value).ExecScalar();
        EXPECT_FALSE(result.isNull()) << statement << " " << value.toString().toStdString();
        return result;
    }
    static int JournalType(const char* name)
    {
        return Scalar("SELECT journal_type_id FROM journal_types WHERE name = :value", QString::fromUtf8(name)).toInt();
    }
    // By the code number as shown; the register stores it without the separator.
    static int PatientByCode(const char* codeNumber)
    {
        // For example, 19480312-2383 is looked up as 194803122383, and 050372-1961 as 0503721961.
        return Scalar("SELECT patient_id FROM patients WHERE code_number = :value",
                      QString::fromUtf8(codeNumber).remove(QLatin1Char('-')))
            .toInt();
    }

    ManualTimers m_timers;
    ScriptedDialogs m_dialogs;

private:
    PatientCardDialogsRegistration m_patientCard;
    // Default-constructed together with the fixture, before SetUp runs, so it holds the locale
    // that was in force until then.
    QLocale m_savedLocale;
};

// Container 0 is My work and container 1 the casebook opened. The count therefore goes from 1 to 2
// and, after closing, back to 1 with index 0 active.
TEST_F(PatientWorkflowTest, APatientFoundByIDOpensInTheChosenCasebookAndClosingShowsMyWorkAgain)
{
    const int maerta = PatientByCode("19480312-2383");
    const int childHealth = JournalType("Child health");
    ShowAndLogIn();
    // Filled by the dialog script while the search page exists and checked once the dialog is
    // done. If the script never ran, the list stays empty and the comparison below fails.
    QList<int> listed;
    FindPatientFromFileMenu([&](PatientFinder& user) {
        user.SearchByID(QStringLiteral("19480312-2383"));
        listed = user.ListedPatients();
        user.ClickPatient(maerta);
        user.ChooseCasebook(childHealth);
        user.PressOk();
    });

    // Comparing whole lists demands exactly one hit, not merely that the patient is among the
    // hits.
    EXPECT_EQ(listed, QList<int>{maerta});
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_EQ(Window().FindContainer(maerta, childHealth), 1);
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    EXPECT_TRUE(Action("act03ClosePatient").isEnabled());

    CloseCasebook();
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());
    EXPECT_FALSE(Action("act03ClosePatient").isEnabled());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(PatientWorkflowTest, TheCasebooksPatientOverviewShowsThePatientsSummary)
{
    const int maerta = PatientByCode("19480312-2383");
    ShowAndLogIn();
    FindPatientFromFileMenu([&](PatientFinder& user) {
        user.SearchByID(QStringLiteral("19480312-2383"));
        user.ClickPatient(maerta);
        user.ChooseCasebook(JournalType("Child health"));
        user.PressOk();
    });
    ASSERT_EQ(Window().ContainerCount(), 2);

    // The overview is requested as the container takes it, as a command string: module and command
    // are set on the object, and ToString turns them into the text that ExecuteCommand runs.
    TZVOpenModuleCommand overview;
    overview.SetModuleID(ModuleIDToInt(TModuleID::miPatAttribContainer));
    overview.SetCommand(TModuleCommand::mcOverView);
    Window().ActiveContainer()->ExecuteCommand(overview.ToString());
    QCoreApplication::sendPostedEvents();

    auto* frame = Window().ActiveContainer()->findChild<TfrmPatientPropertyOverView*>();
    ASSERT_NE(frame, nullptr);
    const QString card = frame->RichView1().toPlainText();
    EXPECT_TRUE(card.contains(QLatin1String("Demographics"))) << card.toStdString();
    // The Ö takes two bytes in UTF-8, which QLatin1String would read as two characters, so this
    // text is a QStringLiteral, unlike the plain ASCII one above.
    EXPECT_TRUE(card.contains(QStringLiteral("Öberg"))) << card.toStdString();
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The steps depend on each other: the search without hits enables the register button, the card
// opened from it stores the patient, and the second search finds that patient again.
TEST_F(PatientWorkflowTest, APatientRegisteredByBirthDateOnlyIsStoredAsTypeBAndFoundByNameAndBirthDate)
{
    ShowAndLogIn();
    struct Seen {
        // The first three fields start with the opposite of what is expected, and the two lists
        // below them start empty where one id is expected. A script that never ran therefore
        // cannot pass.
        bool registerEnabledBefore = true;
        bool registerEnabledAfterSearch = false;
        QList<int> searchHits{-1};
        QList<int> registeredRow;
        QList<int> foundAgain;
    } seen;
    FindPatientFromFileMenu([&](PatientFinder& user) {
        seen.registerEnabledBefore = user.RegisterNewButton().isEnabled();
        // The card is later given only the two names. The birth date comes from this search, which
        // is why the new patient can be found again by 580612.
        user.SearchByNameAndBirthDate(QString(), QStringLiteral("580612"));
        seen.searchHits = user.ListedPatients();
        seen.registerEnabledAfterSearch = user.RegisterNewButton().isEnabled();

        // Registered before the click on the register button, because the card must find its
        // script waiting when it appears.
        WhenShown<TfrmPatSetContainer_EditModal>([](TfrmPatSetContainer_EditModal& card) {
            // Qt gives keyboard focus only to widgets of the active window, so the card is made
            // active before text goes into its fields.
            QApplication::setActiveWindow(&card);
            TypeInto(*Control<QLineEdit>(card, "edtPatLastName"), QStringLiteral("Vinterkvist"));
            TypeInto(*Control<QLineEdit>(card, "edtPatFirstName"), QStringLiteral("Elsa"));
            Click(*Control<QPushButton>(card, "btnOk"));
        });
        Click(user.RegisterNewButton());
        // Hands the activation back to the dialog of the search page, where the next search types
        // its text.
        QApplication::setActiveWindow(user.Page().window());
        // Read before any new search: the page must list the patient just registered on its own.
        seen.registeredRow = user.ListedPatients();

        user.SearchByNameAndBirthDate(QStringLiteral("Vinterkvist"), QStringLiteral("580612"));
        seen.foundAgain = user.ListedPatients();
        // Leaves without opening a casebook, which is why only My work is counted at the end.
        user.Cancel();
    });

    EXPECT_FALSE(seen.registerEnabledBefore);
    EXPECT_TRUE(seen.searchHits.isEmpty());
    EXPECT_TRUE(seen.registerEnabledAfterSearch);
    // The register keeps the name in one column as last name, comma, first name, so the two fields
    // of the card are looked up joined.
    const int registered = Scalar("SELECT patient_id FROM patients WHERE name = :value", "Vinterkvist, Elsa").toInt();
    EXPECT_EQ(Scalar("SELECT code_number_type FROM patients WHERE patient_id = :value", registered).toString(), "B");
    EXPECT_EQ(seen.registeredRow, QList<int>{registered});
    EXPECT_EQ(seen.foundAgain, QList<int>{registered});
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(PatientWorkflowTest, OpeningTheDoubleRegisteredPatientAsksAndTheMasterChosenOpensTheMastersCasebook)
{
    const int master = PatientByCode("050372-1961");
    // The double registration is found through its link to the master, so the test needs no code
    // number for it.
    const int twice = Scalar("SELECT patient_id FROM patients WHERE double_reg_master_id = :value", master).toInt();
    const int primaryCare = JournalType("Primary care");
    ShowAndLogIn();
    QString question;
    FindPatientFromFileMenu([&](PatientFinder& user) {
        // The double registration is spelled with ae and the master with æ. The row is then
        // clicked by patient id, so the right one is taken even if the search lists both.
        user.SearchByNameAndBirthDate(QStringLiteral("Kjaergaard"), QStringLiteral("720305"));
        user.ClickPatient(twice);
        user.ChooseCasebook(primaryCare);
        // Registered only now because the question comes in answer to OK. The script has to be
        // waiting before PressOk runs.
        WhenShown<TFormDoubbleRegDia>([&question](TFormDoubbleRegDia& dialog) {
            question = dialog.QuestionText();
            // The script checks the proposal and does not select the button itself, so OK proves
            // that the master is the dialog's own default.
            if (!Control<QRadioButton>(dialog, "rbutMaster")->isChecked())
                throw Exception(QStringLiteral("the master is not proposed"));
            Click(*Control<QPushButton>(dialog, "btnOK"));
        });
        user.PressOk();
    });

    // The master is named with its code number as stored.
    EXPECT_EQ(question, QStringLiteral("The patient Kjaergaard, Soren is a double registration of Kjærgaard, Søren "
                                       "0503721961.\r\n In normal circumstanses one should use the casebook for "
                                       "Kjærgaard, Søren 0503721961"));
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().FindContainer(master, primaryCare), 1);
    // FindContainer gives -1 for a patient and casebook type that are not open, so this shows that
    // the double registration got no casebook beside the master's.
    EXPECT_EQ(Window().FindContainer(twice, primaryCare), -1);
    EXPECT_EQ(Window().ActiveIndex(), 1);
}

// What a user who opened a casebook sees of it: its navigator, beside My work's hidden one, and
// its overview page with the patient's mini panels, no frame opened.
struct CasebookSeen {
    // The defaults are the reverse of what the tests expect, so a value that was never read shows
    // up as a failure. Likewise framePages starts at -1, since 0 is the expected count.
    bool myWorkNavigatorShown = true;
    bool navigatorShown = false;
    int navigatorWidth = 0;
    bool entriesReadInFull = false;
    bool overviewShown = false;
    int framePages = -1;
};

// Needs an active container, which it dereferences unchecked, so the tests assert the container
// count before they call it.
CasebookSeen SeenOfActiveCasebook(TfrmMain& window)
{
    CasebookSeen seen;
    TZVFramesetContainer& casebook = *window.ActiveContainer();
    seen.myWorkNavigatorShown = window.MyWorkContainer()->Navigator().isVisible();
    seen.navigatorShown = casebook.Navigator().isVisible();
    seen.navigatorWidth = casebook.Navigator().width();
    // With a navigator 170 wide, entries needing 165 read in full and entries needing 180 do not.
    seen.entriesReadInFull = casebook.Navigator().FullEntriesWidth() <= casebook.Navigator().width();
    const auto* page = casebook.findChild<QWidget*>(QStringLiteral("OverviewPage"));
    const auto* mini = page ? page->findChild<TZVMiniFrame*>() : nullptr;
    // A missing page or mini panel gives false instead of a crash. isVisible also requires every
    // parent to be visible, so a page hidden behind another does not count.
    seen.overviewShown = page && page->isVisible() && mini && mini->isVisible();
    seen.framePages = casebook.PageCount();
    return seen;
}

// The navigator's stored width when the user has none.
constexpr int kDefaultNavigatorWidth = 170;

// A new user, with no default casebook yet, picks a patient and a casebook and presses OK: the
// casebook opens on its overview page with a navigator wide enough to read.
TEST_F(PatientWorkflowTest, APatientAndACasebookOpenTheCasebookShowingItsOverviewPage)
{
    const int maerta = PatientByCode("19480312-2383");
    ShowAndLogIn();
    FindPatientFromFileMenu([&](PatientFinder& user) {
        user.SearchByID(QStringLiteral("19480312-2383"));
        user.ClickPatient(maerta);
        user.ChooseCasebook(JournalType("Child health"));
        user.PressOk();
    });

    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().FindContainer(maerta, JournalType("Child health")), 1);
    const CasebookSeen seen = SeenOfActiveCasebook(Window());
    EXPECT_FALSE(seen.myWorkNavigatorShown);
    EXPECT_TRUE(seen.navigatorShown);
    // Allows two pixels less than the stored width: 168 passes, 167 fails.
    EXPECT_GE(seen.navigatorWidth, kDefaultNavigatorWidth - 2);
    EXPECT_TRUE(seen.entriesReadInFull);
    EXPECT_TRUE(seen.overviewShown);
    // The overview page is visible and yet the count is 0, so PageCount does not include it.
    EXPECT_EQ(seen.framePages, 0);

    // Switches back to My work without closing the casebook: container 1 must still exist, with
    // only its navigator hidden.
    Control<QAction>(Window(), "act03ToggleStart_patient")->trigger();
    EXPECT_TRUE(Window().MyWorkContainer()->Navigator().isVisible());
    EXPECT_FALSE(Window().ContainerAt(1)->Navigator().isVisible()) << "the tabs switch what is shown";
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The same on a plain X server without window manager (run-on-xvfb); skipped on other platforms.
class PatientDesktopTest : public PatientWorkflowTest {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so neither the locale is set nor the test body
        // run on another platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server; ctest runs these under run-on-xvfb";
        PatientWorkflowTest::SetUp();
    }

    // Without a window manager a window gets the input focus only when it asks for it.
    static void Activate(QWidget& window)
    {
        // The order matters: the window must be on the screen before it can take the focus, hence
        // the wait for exposure ahead of activateWindow. The method returns void because
        // ASSERT_TRUE can only be used in such a function.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // What the X server shows once the window has painted; saved beside the test for a look.
    static QImage Screen(QWidget& window, const QString& fileName)
    {
        window.repaint();
        QCoreApplication::processEvents();
        // Window 0 stands for the whole screen, so the image holds the windows as they overlap and
        // is read with global coordinates. QWidget::grab, used by the test below, renders one
        // widget without whatever lies above it.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        screen.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(fileName), "PNG");
        return screen;
    }

    // A point of the main window that the dialog does not cover, in global coordinates.
    static QPoint UncoveredPoint(const QWidget& window, const QRect& dialog)
    {
        // Stays 20 pixels inside the edges. A window of 1200 by 850 gives corners from (20, 20) to
        // (1179, 829), and the first one outside the dialog is taken, starting at the bottom left.
        const QRect inner = window.rect().adjusted(20, 20, -20, -20);
        for (const QPoint& corner : {inner.bottomLeft(), inner.bottomRight(), inner.topLeft(), inner.topRight()}) {
            const QPoint global = window.mapToGlobal(corner);
            if (!dialog.contains(global))
                return global;
        }
        // Without a free corner there is nothing to compare, so the step fails instead of sampling
        // the dialog by mistake.
        throw Exception(QStringLiteral("the dialog covers the whole window"));
    }
};

TEST_F(PatientDesktopTest, TheFindPatientDialogIsAboveTheDimmedWindowAndTheCasebookOpenedIsReadable)
{
    const int maerta = PatientByCode("19480312-2383");
    // The login dialog has to be activated as well, since there is no window manager to give it
    // the focus.
    ShowAndLogIn([](TfrmLogin& dialog) { Activate(dialog); });
    TDimmerForm dimmer;
    Window().SetDimmerForm(&dimmer);
    Activate(Window());

    struct DialogSeen {
        bool dimmed = false;
        QColor dialogOnScreen, dialogItself;
        QColor windowOnScreen, windowDimmed, windowPlain;
    } seen;
    FindPatientFromFileMenu([&](PatientFinder& user) {
        QWidget& dialog = *user.Page().window();
        if (!QTest::qWaitForWindowExposed(&dialog))
            throw Exception(QStringLiteral("the dialog is not on the screen"));
        seen.dimmed = dimmer.isVisible();
        const QImage screen = Screen(Window(), QStringLiteral("find-patient-over-dimmed-window.png"));
        // A point 12 pixels in from the lower left corner, in the dialog's own coordinates: for a
        // height of 600 it is (12, 588).
        const QPoint inDialog(12, dialog.height() - 12);
        // The same point is read twice, from the screen and from the dialog rendered alone. The
        // colours agree only when nothing darkens or covers the dialog there.
        seen.dialogOnScreen = screen.pixelColor(dialog.mapToGlobal(inDialog));
        seen.dialogItself = dialog.grab().toImage().pixelColor(inDialog);
        // frameGeometry of a top-level window is in global coordinates, as UncoveredPoint expects.
        const QPoint inWindow = UncoveredPoint(Window(), dialog.frameGeometry());
        seen.windowOnScreen = screen.pixelColor(inWindow);
        seen.windowDimmed = Window().grab().toImage().pixelColor(Window().mapFromGlobal(inWindow));
        // Hidden just long enough to render the window undimmed for comparison. It must be shown
        // again before OK, or the later check that opening the casebook hides it would prove
        // nothing.
        dimmer.hide();
        seen.windowPlain = Window().grab().toImage().pixelColor(Window().mapFromGlobal(inWindow));
        dimmer.show();

        user.SearchByID(QStringLiteral("19480312-2383"));
        user.ClickPatient(maerta);
        user.ChooseCasebook(JournalType("Child health"));
        user.PressOk();
    });

    EXPECT_TRUE(seen.dimmed);
    EXPECT_EQ(seen.dialogOnScreen, seen.dialogItself) << "the dialog is on top, not dimmed";
    EXPECT_EQ(seen.windowOnScreen, seen.windowDimmed);
    // Lightness runs from 0 to 255 and must drop by more than 30: from a plain 240, a dimmed 209
    // passes and 210 does not.
    EXPECT_LT(seen.windowDimmed.lightness(), seen.windowPlain.lightness() - 30) << "the window behind is dimmed";

    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_FALSE(dimmer.isVisible());
    // The image returned is not used here. The call saves the picture and lets the window paint
    // and handle its events before the casebook is read.
    Screen(Window(), QStringLiteral("casebook-opened.png"));
    const CasebookSeen casebook = SeenOfActiveCasebook(Window());
    EXPECT_FALSE(casebook.myWorkNavigatorShown);
    EXPECT_TRUE(casebook.navigatorShown);
    EXPECT_GE(casebook.navigatorWidth, kDefaultNavigatorWidth - 2);
    EXPECT_TRUE(casebook.entriesReadInFull);
    EXPECT_TRUE(casebook.overviewShown);
}

} // namespace
} // namespace qor::test
