/*
 * Drives the modal patient selection dialog through TGetPatientInterfaceImplementor and the
 * installed patient finder. A test chooses the visible parts and presets, adds search modules that
 * supply the pages, and queues a callback with OnNextModal that operates the dialog while Execute
 * waits. A page reports its choice to the dialog, which enables OK accordingly; after a confirmed
 * Execute, ReadSelection makes the patients and the casebook type available. The callback has to
 * close the dialog, as Execute returns only then. Page state is saved when the implementor is
 * destroyed, not when the dialog closes.
 */
#include "ChildControls.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "FindPatientTestSupport.h"
#include "FramesetSettings.h"
#include "ParamName.h"
#include "PatientFinder.h"
#include "PatientAttributesXML.h"
#include "SettingsPaths.h"
#include "uFormDoubbleRegDia.h"
#include "ufrmSelectPatient.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

using test::TTestSearchModule;
using test::TTestSearchPage;
using test::OnNextModal;

bool OkEnabled(const TfrmSelectPatient& dialog)
{
    return Control<QPushButton>(dialog, "btnOK")->isEnabled();
}

// Qt ignores click() on a disabled button, so this confirms only when the dialog has really
// enabled OK.
void ClickOk(TfrmSelectPatient& dialog)
{
    Control<QPushButton>(dialog, "btnOK")->click();
}

// The page the test module made, as the dialog shows it.
TTestSearchPage& PageOf(const TTestSearchModule& module)
{
    // The module has a page only once the dialog has asked for one, so call this from the modal
    // callback or after Execute. The expectation reports a missing page but does not stop the
    // test.
    EXPECT_NE(module.page, nullptr);
    return *module.page;
}

class SelectPatientTest : public test::FindPatientTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since AddPatient depends on it.
        FindPatientTest::SetUp();
        m_patient = AddPatient(test::SearchedPatient(QStringLiteral("Berg, Eva"), QStringLiteral("F")));
    }

    // The patient part only, with one search page.
    TTestSearchModule& PatientsOnly()
    {
        m_find.SetPatientListVisible(true);
        m_find.SetJournalSelectVisible(false);
        return AddSearchModule(TModuleID::miPatAttributes, QStringLiteral("Patients"));
    }

    static QStringList ListEntries(const TfrmSelectPatient& dialog)
    {
        QStringList entries;
        const auto* list = Control<QListWidget>(dialog, "lstCaseBook");
        for (int row = 0; row < list->count(); ++row)
            entries.append(list->item(row)->text());
        return entries;
    }

    static void ChooseEntry(TfrmSelectPatient& dialog, const QString& text)
    {
        auto* list = Control<QListWidget>(dialog, "lstCaseBook");
        // value(0) gives a null item when no entry has this text, which leaves the list without a
        // current entry instead of failing on the index.
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
    }

    int m_patient = 0;
    // Declared in the derived fixture, so it and its dialog go before the frame data and modules
    // of the base fixture.
    TGetPatientInterfaceImplementor m_find;
};

TEST_F(SelectPatientTest, WithNeitherPartNothingIsShownAndNothingChosen)
{
    AddSearchModule(TModuleID::miPatAttributes, QStringLiteral("Patients"));
    // Neither part has been switched on, so Execute gives up before a dialog exists and the module
    // is not even asked for a page.
    EXPECT_FALSE(m_find.Execute());
    EXPECT_EQ(m_find.Dialog(), nullptr);
    EXPECT_EQ(m_modules.front()->commands.size(), 0);
}

TEST_F(SelectPatientTest, CasebookOnlyEnablesOkOnAChoiceAndConfirmsByADoubleClick)
{
    m_find.SetJournalSelectVisible(true);
    // With the patient part hidden, the patient has to be given beforehand.
    m_find.SetPatientID(m_patient);
    const QString primaryCare = QStringLiteral("Primary care");
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("getPatient2"));
        EXPECT_EQ(ListEntries(dialog), QStringList({QStringLiteral("[Patient administration]"), QStringLiteral("Child health"),
                                                    primaryCare, QStringLiteral("School health")}));
        EXPECT_TRUE(Control<QTabWidget>(dialog, "PageControl")->isHidden());
        EXPECT_TRUE(Control<QGroupBox>(dialog, "grpCaseBook")->isHidden());
        EXPECT_TRUE(Control<QGroupBox>(dialog, "grpMacro")->isVisible());
        // The patient alone is not enough; a casebook entry must be current before OK is
        // available.
        EXPECT_FALSE(OkEnabled(dialog));

        ChooseEntry(dialog, primaryCare);
        EXPECT_TRUE(OkEnabled(dialog));
        auto* list = Control<QListWidget>(dialog, "lstCaseBook");
        // Emits the list's signal directly, with the entry chosen above, in place of a simulated
        // mouse double click.
        emit list->itemDoubleClicked(list->currentItem());
        // If the dialog is still open the test reports it and closes it, because Execute would
        // otherwise wait forever.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the double click did not confirm";
            dialog.reject();
        }
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({m_patient}));
    EXPECT_EQ(m_find.GetJournalTypeID(), Ids().primaryCareJournalTypeId);
    // Confirming also puts the patient at the front of the recent ones.
    EXPECT_EQ(RecentPatients().value(0), m_patient);
}

TEST_F(SelectPatientTest, CasebookOnlyPresetToPatientAdministrationSelectsItsEntry)
{
    m_find.SetJournalSelectVisible(true);
    m_find.SetPatientID(m_patient);
    // -100 is the journal type of "[Patient administration]", entry 0 of the list, so the preset
    // makes OK available without a click.
    m_find.SetJournalTypeID(-100);
    OnNextModal<TfrmSelectPatient>([](TfrmSelectPatient& dialog) {
        EXPECT_EQ(Control<QListWidget>(dialog, "lstCaseBook")->currentRow(), 0);
        EXPECT_TRUE(OkEnabled(dialog));
        ClickOk(dialog);
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetJournalTypeID(), -100);
}

TEST_F(SelectPatientTest, PatientsOnlyEnablesOkByTheCurrentPagesSelection)
{
    TTestSearchModule& first = PatientsOnly();
    TTestSearchModule& second = AddSearchModule(TModuleID::miInPatient, QStringLiteral("Ward"));
    const int other = AddPatient(test::SearchedPatient(QStringLiteral("Dahl, Kim")));
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("getPatient3"));
        EXPECT_TRUE(Control<QWidget>(dialog, "pnlCaseBook")->isHidden());
        // No patient is chosen yet on the page in front.
        EXPECT_FALSE(OkEnabled(dialog));
        PageOf(first).Choose({m_patient});
        EXPECT_TRUE(OkEnabled(dialog));

        Control<QTabWidget>(dialog, "PageControl")->setCurrentIndex(1);
        // OK follows the page in front: the patient chosen on the first page no longer counts once
        // the second is shown.
        EXPECT_FALSE(OkEnabled(dialog));
        // The second page is activated by the switch, not when the dialog opens.
        EXPECT_EQ(PageOf(second).activationCount, 1);
        PageOf(second).Choose({other});
        EXPECT_TRUE(OkEnabled(dialog));
        ClickOk(dialog);
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({other}));
    // The module of the page confirmed on is remembered as the tab to open next time.
    EXPECT_EQ(Settings().GetDefaultModuleTab(), int(TModuleID::miInPatient));
}

TEST_F(SelectPatientTest, ADoubleClickOnAPatientRowConfirmsTheDialog)
{
    TTestSearchModule& module = PatientsOnly();
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        // The page asks for acceptance together with its choice, and the dialog answers as if OK
        // had been pressed.
        PageOf(module).ChooseAndAccept(m_patient);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the page's acceptance did not press OK";
            dialog.reject();
        }
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({m_patient}));
}

TEST_F(SelectPatientTest, APageThatKeepsNoPatientYieldsNothing)
{
    TTestSearchModule& module = PatientsOnly();
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        // Makes the page claim a selection while its patient list is untouched. OK becomes
        // available, but confirming finds no patient, so Execute returns false.
        PageOf(module).hasSelection = true;
        PageOf(module).NotifySelectionChanged();
        ClickOk(dialog);
    });
    EXPECT_FALSE(m_find.Execute());
}

TEST_F(SelectPatientTest, CancelYieldsNothing)
{
    TTestSearchModule& module = PatientsOnly();
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        PageOf(module).Choose({m_patient});
        Control<QPushButton>(dialog, "btnCancel")->click();
    });
    EXPECT_FALSE(m_find.Execute());
    // A cancelled choice must not reach the recent patients; value(0) gives 0 when that list is
    // empty.
    EXPECT_NE(RecentPatients().value(0), m_patient);
}

TEST_F(SelectPatientTest, PagesComeFromTheSearchModulesOfMyWorkWithTheFirstPageInFront)
{
    m_find.SetPatientListVisible(true);
    TTestSearchModule& register_ = AddSearchModule(TModuleID::miPatAttributes, QStringLiteral("Register"));
    // Registered with kContextMyWork in place of the helper's usual context, so the dialog must
    // pass it over.
    TTestSearchModule& noSearch = AddSearchModule(TModuleID::miLab, QStringLiteral("Lab"), kContextMyWork);
    TTestSearchModule& noPage = AddSearchModule(TModuleID::miClassAdmin, QStringLiteral("Classes"));
    // This module is asked but supplies no page, so it gets no tab.
    noPage.offersPage = false;
    TTestSearchModule& withoutId = AddSearchModule(TModuleID::miNone, QStringLiteral("Nameless"));
    TTestSearchModule& ward = AddSearchModule(TModuleID::miInPatient, QStringLiteral("Ward"));
    // Ward is added last, yet its page claims the front and must come before Register.
    ward.preparePage = [](TTestSearchPage& page) { page.firstPage = true; };
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        const auto* tabs = Control<QTabWidget>(dialog, "PageControl");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ward"));
        EXPECT_EQ(tabs->tabText(1), QStringLiteral("Register"));
        EXPECT_EQ(dialog.Pages(), (QList<TZVGetPatientFrame*>{ward.page, register_.page}));
        dialog.reject();
    });
    EXPECT_FALSE(m_find.Execute());
    EXPECT_EQ(register_.commands, QStringList({QStringLiteral("miPatAttributes;mcGetPatient;-1:")}));
    EXPECT_TRUE(noSearch.commands.isEmpty());
    EXPECT_TRUE(withoutId.commands.isEmpty());
    // Having no page differs from not being asked: this module did receive the command, while the
    // Lab and Nameless modules received none.
    EXPECT_EQ(noPage.commands.size(), 1);
}

TEST_F(SelectPatientTest, OnlyPagesThatWereShownSaveTheirStateWithTheDialog)
{
    PatientsOnly();
    AddSearchModule(TModuleID::miInPatient, QStringLiteral("Ward"));
    {
        // A local implementor, so that its destruction falls inside the test.
        TGetPatientInterfaceImplementor find;
        find.SetPatientListVisible(true);
        OnNextModal<TfrmSelectPatient>([](TfrmSelectPatient& dialog) { dialog.reject(); });
        find.Execute();
        // Closing the dialog has not saved anything yet; that happens when the implementor goes at
        // the end of this block.
        EXPECT_TRUE(m_log.savedStates.isEmpty());
    }
    // Ward's tab was never in front, so only Patients has state to save.
    EXPECT_EQ(m_log.savedStates, QStringList({QStringLiteral("Patients")}));
}

// storedAfterwards is the module id expected in the settings after confirming on the other page.
struct AutoTabCase {
    const char* name;
    bool useAutoTab;
    int storedAfterwards;
};

class AutoTabTest : public SelectPatientTest, public ::testing::WithParamInterface<AutoTabCase> {};

// The stored page opens first; confirming on another page stores that one only with UseAutoTab.
TEST_P(AutoTabTest, TheStoredPageOpensFirst)
{
    TTestSearchModule& first = PatientsOnly();
    TTestSearchModule& second = AddSearchModule(TModuleID::miInPatient, QStringLiteral("Ward"));
    Settings().WriteBool(QStringLiteral("UseAutoTab"), GetParam().useAutoTab);
    Settings().SetDefaultModuleTab(int(TModuleID::miInPatient));
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        auto* tabs = Control<QTabWidget>(dialog, "PageControl");
        EXPECT_EQ(tabs->currentIndex(), 1);
        // Opening on the stored tab must not activate the first page on the way.
        EXPECT_EQ(PageOf(first).activationCount, 0);
        EXPECT_EQ(PageOf(second).activationCount, 1);
        EXPECT_EQ(dialog.UseAutoTab(), GetParam().useAutoTab);
        // Confirms on the page that was not stored. With UseAutoTab the setting moves to
        // miPatAttributes, without it miInPatient stays.
        tabs->setCurrentIndex(0);
        PageOf(first).Choose({m_patient});
        ClickOk(dialog);
    });
    ASSERT_TRUE(m_find.Execute());
    EXPECT_EQ(Settings().GetDefaultModuleTab(), GetParam().storedAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Settings, AutoTabTest,
                         ::testing::Values(AutoTabCase{"On", true, int(TModuleID::miPatAttributes)},
                                           AutoTabCase{"Off", false, int(TModuleID::miInPatient)}),
                         test::ParamName{});

TEST_F(SelectPatientTest, APresetSearchAcceptedWhileShowingConfirmsOnTheTimersTick)
{
    TTestSearchModule& module = PatientsOnly();
    // Makes the preset search find the patient and accept at once, while the dialog is still being
    // shown.
    module.preparePage = [this](TTestSearchPage& page) { page.presetMatch = m_patient; };
    m_find.SetSearchText(QStringLiteral("19700102"));
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(PageOf(module).searchedTexts, QStringList({QStringLiteral("19700102")}));
        // The acceptance is carried out by a timer 100 ms later: after 99 the dialog is still
        // there, one more closes it. The test clock makes this exact.
        m_timers.Advance(99);
        EXPECT_TRUE(dialog.isVisible());
        m_timers.Advance(1);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the timer did not confirm";
            dialog.reject();
        }
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({m_patient}));
}

TEST_F(SelectPatientTest, OutsidePatientDataIsHandedToThePagesAndSearchedByItsCodeNumber)
{
    TTestSearchModule& module = PatientsOnly();
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    // No search text is set; the code number in the document serves as one.
    document.Patient().SetCodeNumber(QStringLiteral("19121212-1212"));
    m_find.SetPatientAttributes(document);
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(PageOf(module).searchedTexts, QStringList({QStringLiteral("19121212-1212")}));
        // The page receives the whole document besides the text to search for.
        EXPECT_TRUE(PageOf(module).PatientAttributes().has_value());
        dialog.reject();
    });
    m_find.Execute();
}

TEST_F(SelectPatientTest, TheInstalledFinderPresetFromAPatientSearchesItsCodeNumber)
{
    TTestSearchModule& module = PatientsOnly();
    // Installs the finder that RequirePatientFinder returns below.
    RegisterPatientFinder();
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetCodeNumber(QStringLiteral("19121212-1212"));
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(PageOf(module).searchedTexts, QStringList({QStringLiteral("19121212-1212")}));
        ASSERT_TRUE(PageOf(module).PatientAttributes().has_value());
        EXPECT_EQ(PageOf(module).PatientAttributes()->Patient().CodeNumber(), QStringLiteral("19121212-1212"));
        dialog.reject();
    });
    // A cancelled dialog gives no value at all, not an empty list.
    EXPECT_EQ(RequirePatientFinder().ChoosePatientsFor(document), std::nullopt) << "cancelled";
}

TEST_F(SelectPatientTest, TheInstalledFinderShowsThePartsItsOptionsAskFor)
{
    PatientsOnly();
    RegisterPatientFinder();
    // Options left out keep their defaults: the patient list is shown and the casebook part is
    // not, which gives getPatient3.
    const struct {
        PatientFinderOptions options;
        QString dialogName;
    } cases[] = {
        {{}, QStringLiteral("getPatient3")},
        {{.journalSelectVisible = true}, QStringLiteral("getPatient1")},
        {{.patientListVisible = false, .journalSelectVisible = true}, QStringLiteral("getPatient2")},
    };
    for (const auto& [options, dialogName] : cases) {
        SCOPED_TRACE(dialogName.toStdString());
        // Without this flag a dialog that never opened would pass unnoticed, since the finder
        // returns no value in that case as well.
        bool shown = false;
        OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
            shown = true;
            EXPECT_EQ(dialog.objectName(), dialogName);
            dialog.reject();
        });
        EXPECT_EQ(RequirePatientFinder().ChoosePatientsWith(options), std::nullopt) << "cancelled";
        EXPECT_TRUE(shown);
    }
}

TEST_F(SelectPatientTest, WithoutPresetTextOrDocumentNoSearchRuns)
{
    TTestSearchModule& module = PatientsOnly();
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        // The search must not run with an empty text either, so the list of searched texts has to
        // be empty.
        EXPECT_TRUE(PageOf(module).searchedTexts.isEmpty());
        EXPECT_FALSE(PageOf(module).PatientAttributes().has_value());
        dialog.reject();
    });
    m_find.Execute();
}

struct QuestionCase {
    const char* name;
    bool confirm;
};

class DoubleRegisteredWithoutMasterTest : public SelectPatientTest, public ::testing::WithParamInterface<QuestionCase> {};

// A patient marked double registered without a master record: confirming keeps the patient,
// cancelling gives nothing.
TEST_P(DoubleRegisteredWithoutMasterTest, AsksWithoutMaster)
{
    TTestSearchModule& module = PatientsOnly();
    module.preparePage = [this](TTestSearchPage& page) {
        // A mark of 3 makes the dialog ask about double registration when this patient is
        // confirmed.
        page.marks[m_patient] = 3;
        page.names[m_patient] = QStringLiteral("Berg, Eva");
    };
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        PageOf(module).Choose({m_patient});
        // Queued before OK is clicked, because the question opens modally inside that click and
        // has to be answered there.
        OnNextModal<TFormDoubbleRegDia>([](TFormDoubbleRegDia& question) {
            EXPECT_TRUE(question.QuestionText().startsWith(QStringLiteral("The patient Berg, Eva id double registered")));
            // The choice between two records is hidden, as there is no master to offer.
            EXPECT_TRUE(Control<QWidget>(question, "Panel1")->isHidden());
            Control<QPushButton>(question, GetParam().confirm ? "btnOK" : "btnCancel")->click();
        });
        ClickOk(dialog);
    });
    // The answer decides both results: a cancelled question makes Execute return false and leaves
    // the recent patients alone.
    EXPECT_EQ(m_find.Execute(), GetParam().confirm);
    EXPECT_EQ(RecentPatients().value(0) == m_patient, GetParam().confirm);
}

INSTANTIATE_TEST_SUITE_P(Answers, DoubleRegisteredWithoutMasterTest,
                         ::testing::Values(QuestionCase{"Confirmed", true}, QuestionCase{"Cancelled", false}), test::ParamName{});

struct MasterCase {
    const char* name;
    bool takeMaster;
};

class DoubleRegisteredWithMasterTest : public SelectPatientTest, public ::testing::WithParamInterface<MasterCase> {};

// The chosen record is the one returned and the one recorded as opened.
TEST_P(DoubleRegisteredWithMasterTest, OffersTheMaster)
{
    test::TestPatient masterRecord = test::SearchedPatient(QStringLiteral("Berg, Eva Maria"));
    // The blanks around the code number must be gone from the question's text below.
    masterRecord.codeNumber = QStringLiteral(" 19700102-1234 ");
    const int master = AddPatient(masterRecord);
    // The master goes first and the double registered patient second; swapping them would reverse
    // the relation.
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SetDoubleReg, master, m_patient);
    TTestSearchModule& module = PatientsOnly();
    module.preparePage = [this](TTestSearchPage& page) {
        page.marks[m_patient] = 3;
        page.names[m_patient] = QStringLiteral("Berg, Eva");
    };
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        PageOf(module).Choose({m_patient});
        OnNextModal<TFormDoubbleRegDia>([](TFormDoubbleRegDia& question) {
            EXPECT_EQ(question.MasterText(), QStringLiteral("Berg, Eva Maria 19700102-1234"));
            // The master is preselected, so only the other case has to switch the radio button.
            EXPECT_TRUE(question.IsMasterChosen());
            if (!GetParam().takeMaster)
                Control<QRadioButton>(question, "rbutChild")->setChecked(true);
            Control<QPushButton>(question, "btnOK")->click();
        });
        ClickOk(dialog);
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    // The recent patients must follow the record finally taken, not the row first chosen on the
    // page.
    const int expected = GetParam().takeMaster ? master : m_patient;
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({expected}));
    EXPECT_EQ(RecentPatients().value(0), expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, DoubleRegisteredWithMasterTest,
                         ::testing::Values(MasterCase{"Master", true}, MasterCase{"Patient", false}), test::ParamName{});

TEST_F(SelectPatientTest, PreviewActionHelpAndFocusGoToTheCurrentPage)
{
    TTestSearchModule& module = PatientsOnly();
    module.preparePage = [](TTestSearchPage& page) { SetHelpContext(&page, 5501); };
    m_find.SetPreviewShortCut(QKeySequence(Qt::Key_F7));
    test::RecordedHelp help;
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        // Qt gives keyboard focus only inside the active window, so the focus steps depend on
        // this.
        QApplication::setActiveWindow(&dialog);
        // Puts the focus elsewhere first, so that moving it to the page is a real change and is
        // counted once.
        Control<QPushButton>(dialog, "btnCancel")->setFocus();
        PageOf(module).setFocus();
        EXPECT_EQ(PageOf(module).enteredCount, 1);
        // The dialog answers with the context of the current page, and the Help button opens the
        // same one.
        EXPECT_EQ(dialog.HelpContext(), 5501);
        auto* preview = Control<QAction>(dialog, "act01Preview");
        EXPECT_EQ(preview->shortcut(), QKeySequence(Qt::Key_F7));
        preview->trigger();
        Control<QPushButton>(dialog, "btnHelp")->click();
        dialog.reject();
    });
    m_find.Execute();
    // The page can still be read after Execute because m_find keeps the dialog.
    EXPECT_EQ(PageOf(module).previewToggles, 1);
    EXPECT_EQ(help.contexts, QList<int>({5501}));
}

TEST_F(SelectPatientTest, WithoutPagesHelpOpensTheDialogsContext)
{
    // Only the casebook part is shown, so there is no page to ask and the dialog's own context is
    // used.
    m_find.SetJournalSelectVisible(true);
    m_find.SetPatientID(m_patient);
    test::RecordedHelp help;
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        dialog.SetHelpContext(5600);
        Control<QPushButton>(dialog, "btnHelp")->click();
        dialog.reject();
    });
    m_find.Execute();
    EXPECT_EQ(help.contexts, QList<int>({5600}));
}

// The name is the dialog's object name, which is also the key of its stored position; the size is
// the one used when nothing is stored.
struct ViewModeCase {
    bool patients;
    bool casebook;
    const char* name;
    QSize size;
};

class ViewModeTest : public SelectPatientTest, public ::testing::WithParamInterface<ViewModeCase> {};

TEST_P(ViewModeTest, EachModeHasItsStoredPositionKeyAndSize)
{
    const ViewModeCase& given = GetParam();
    m_find.SetPatientListVisible(given.patients);
    m_find.SetJournalSelectVisible(given.casebook);
    m_find.SetPatientID(m_patient);
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1(given.name));
        EXPECT_EQ(dialog.size(), given.size);
        dialog.reject();
    });
    m_find.Execute();
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewModeTest,
                         ::testing::Values(ViewModeCase{true, true, "getPatient1", {550, 528}},
                                           ViewModeCase{false, true, "getPatient2", {458, 422}},
                                           ViewModeCase{true, false, "getPatient3", {550, 464}}));

TEST_F(SelectPatientTest, AStoredPositionKeepsItsSize)
{
    // Has to be written before the dialog opens. The last two numbers are the width and height
    // expected below.
    TZVCustomSettings(m_frameData.Settings())
        .WriteString(FormSettingsPath(QStringLiteral("getPatient3")), QStringLiteral("20;30;610;480"));
    PatientsOnly();
    OnNextModal<TfrmSelectPatient>([](TfrmSelectPatient& dialog) {
        EXPECT_EQ(dialog.size(), QSize(610, 480));
        dialog.reject();
    });
    m_find.Execute();
}

// A page whose controls need more room than the dialog's usual size widens the dialog, with a
// stored place too, so that nothing on it is cut off.
TEST_F(SelectPatientTest, TheDialogIsNeverNarrowerThanItsPagesNeed)
{
    TTestSearchModule& module = PatientsOnly();
    module.preparePage = [](TTestSearchPage& page) { page.setMinimumWidth(720); };
    // Both rounds use the same module and implementor; preparePage gives each new page its minimum
    // width.
    for (const char* place : {"usual size", "stored place"}) {
        // The stored width, 480, is less than the page's 720, so the page's need must win over the
        // stored place.
        if (QLatin1String(place) == QLatin1String("stored place"))
            TZVCustomSettings(m_frameData.Settings())
                .WriteString(FormSettingsPath(QStringLiteral("getPatient3")), QStringLiteral("20;30;480;440"));
        OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
            // Measures the page, not the dialog, since the frame around the page takes room of its
            // own.
            EXPECT_GE(PageOf(module).width(), 720) << place;
            dialog.reject();
        });
        m_find.Execute();
    }
}

// The text is expected even when the line is hidden.
struct OpenCasebooksCase {
    int casebooks;
    bool shown;
    const char* text;
};

class OpenCasebooksTest : public SelectPatientTest, public ::testing::WithParamInterface<OpenCasebooksCase> {};

TEST_P(OpenCasebooksTest, TellsHowManyCasebooksAreOpen)
{
    // All casebooks belong to one patient, so the line counts casebooks and not patients.
    for (int casebook = 0; casebook < GetParam().casebooks; ++casebook)
        OpenCasebook(m_patient, Ids().primaryCareJournalTypeId);
    m_find.SetPatientListVisible(true);
    m_find.SetJournalSelectVisible(true);
    OnNextModal<TfrmSelectPatient>([](TfrmSelectPatient& dialog) {
        const auto* line = Control<QLabel>(dialog, "pnlOpenCasebook");
        EXPECT_EQ(line->isVisible(), GetParam().shown);
        EXPECT_EQ(line->text(), QString::fromLatin1(GetParam().text));
        dialog.reject();
    });
    m_find.Execute();
}

// With none open the line is hidden although its text is filled in; exactly one takes the singular
// form.
INSTANTIATE_TEST_SUITE_P(Counts, OpenCasebooksTest,
                         ::testing::Values(OpenCasebooksCase{0, false, "There are 0 open casebooks"},
                                           OpenCasebooksCase{1, true, "There is 1 open casebook"},
                                           OpenCasebooksCase{2, true, "There are 2 open casebooks"}));

} // namespace
} // namespace qor
