/*
 * Drives the patient card's tab host through building, showing, saving and ending, with test
 * modules in place of real ones. A test first adds modules to a container, then calls Build, then
 * acts on the host or on a module's frame. Results are read from three places: the tabs
 * themselves, the call log shared by the frames, and the messages recorded from the bus. Log and
 * recorder both accumulate, so a test with two saves either clears the log or expects the earlier
 * entries too.
 */
#include "CardTestSupport.h"
#include "FacadeErrors.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "ScriptedDialogs.h"
#include "ZVFrameData.h"
#include "frmPatientPropertyTab.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qor::test {
namespace {

// The fields are page count, whether the frame creates the patient, and the id it gives out. The
// three-page frame fills tabs 0 to 2 when it comes first, which puts the next frame at tab 3 in
// the tests below.
const TFrameRecipe kOnePage{1, false, 0};
const TFrameRecipe kThreePagesCreating{3, true, 501};

// A tab host over "My work" and an active casebook whose test modules the test adds.
class PatientPropertyTabTest : public ::testing::Test {
protected:
    // Modules have to be added before this call, because BuildPages collects their frames. Id and
    // start command are set ahead of it since they decide the container and the first page, and
    // the host is shown so that isVisible and mouse clicks mean something.
    TfrmPatientPropertyTab& Build(int patientId, const QString& startCommand = QString())
    {
        host->SetPatientID(patientId);
        host->SetStartCommand(startCommand);
        host->resize(600, 400);
        host->show();
        host->BuildPages();
        return *host;
    }

    QStringList TabTexts() const
    {
        QStringList texts;
        const QTabBar* tabs = host->findChild<QTabBar*>();
        for (int index = 0; index < tabs->count(); ++index)
            texts.append(tabs->tabText(index));
        return texts;
    }

    // The logged calls naming call, in order.
    QStringList Logged(const QString& call) const { return modules.log.filter(call); }

    // The card's announcements on the bus.
    QStringList Announced() { return recorder.Drain().filter(QStringLiteral(":126:")); }

    // Members are destroyed in reverse order, so the host and its frames go first. The frames may
    // still log CancelPage then, which needs the log in modules, and the bus and the frame data
    // outlive everything that was given a reference to them.
    TZVFrameData frameData;
    TZVBusDispatcher bus;
    BusRecorder recorder{bus};
    PatientCardModules modules{frameData, bus};
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmPatientPropertyTab> host = std::make_unique<TfrmPatientPropertyTab>(nullptr, bus);
};

// --- Building the tabs ---

TEST_F(PatientPropertyTabTest, WithoutPatientAttributeFramesTheHostHasNoTabsAndStillSavesAndAnnounces)
{
    // The module has a recipe but only the casebook context, so its frame is not asked for.
    modules.Add(modules.casebook, TModuleID::miLab, kOnePage, kContextCasebook);
    Build(17);

    EXPECT_EQ(host->TabCount(), 0);
    EXPECT_FALSE(host->IsModified());
    EXPECT_FALSE(host->ShowHelp());
    host->RefreshCurrentPage();
    EXPECT_TRUE(modules.log.isEmpty()) << "no frame was made, so none was called";
    // With no frame to refuse or to fail, the save succeeds and the patient is still announced,
    // here as "1038:126:17".
    EXPECT_TRUE(host->Save());
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, 17)});
}

TEST_F(PatientPropertyTabTest, OnlyNamedModulesWithTheCapabilityAndARealFrameContribute)
{
    // Each of the first three modules is left out for a different reason: the wrong context, the
    // id miNone, and a frame that is a plain widget. The last one meets all conditions and gives
    // the single tab.
    modules.Add(modules.casebook, TModuleID::miLab, kOnePage, kContextCasebook);
    modules.Add(modules.casebook, TModuleID::miNone, kOnePage);
    TCardTestModule& plainWidget = modules.Add(modules.casebook, TModuleID::miTalon, std::nullopt);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    Build(17);

    ASSERT_EQ(host->TabCount(), 1);
    EXPECT_EQ(host->TabFrame(0)->ModuleId(), TModuleID::miPrescriptionDk);
    EXPECT_EQ(host->TabFrame(0)->DataModule(), modules.casebook.modules.last());
    EXPECT_EQ(host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1)
        << "the widget that is no patient-attribute frame was freed, the tab control alone is left";
    // Without a recipe CreateFrame hands out a plain widget and returns before it remembers a
    // frame.
    EXPECT_EQ(plainWidget.Frame(), nullptr);
}

struct ContainerCase {
    const char* name;
    int patientId;
    // The module whose frame is expected behind tab 0.
    TModuleID expected;
};

class PatientPropertyTabContainerTest : public PatientPropertyTabTest, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(PatientPropertyTabContainerTest, ANewPatientTakesTheFramesOfMyWorkAnExistingOneThoseOfTheActiveContainer)
{
    // Both containers hold a usable module, so taking the wrong one shows up as a wrong module id
    // and not as an empty host.
    modules.Add(modules.myWork, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    Build(GetParam().patientId);

    ASSERT_GT(host->TabCount(), 0);
    EXPECT_EQ(host->TabFrame(0)->ModuleId(), GetParam().expected);
    // For the new patient this is one frame behind three tabs, since Frames does not repeat a
    // frame for its pages.
    EXPECT_EQ(host->Frames().size(), 1);
    EXPECT_EQ(host->TabFrame(0)->PatientID(), GetParam().patientId);
    EXPECT_EQ(host->TabFrame(0)->NewPatient(), GetParam().patientId == 0);
}

INSTANTIATE_TEST_SUITE_P(Containers, PatientPropertyTabContainerTest,
                         ::testing::Values(ContainerCase{"NewPatient", 0, TModuleID::miPatAttributes},
                                           ContainerCase{"ExistingPatient", 17, TModuleID::miPrescriptionDk}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyTabTest, AThreePageFrameShowsThreeAdjacentTabsAfterTheCreatingFrameComesFirst)
{
    // The creating frame is added second on purpose: it has to move to the front for an existing
    // patient as well, not just during registration.
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    TCardTestModule& attributes = modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    Build(17);

    EXPECT_EQ(TabTexts(), QStringList({QStringLiteral("miPatAttributes 0"), QStringLiteral("miPatAttributes 1"),
                                       QStringLiteral("miPatAttributes 2"), QStringLiteral("miPrescriptionDk 0")}));
    // Page numbers count within a frame, so tab 3 starts again at page 0.
    EXPECT_EQ(QList<int>({host->TabPage(0), host->TabPage(1), host->TabPage(2), host->TabPage(3)}), QList<int>({0, 1, 2, 0}));
    EXPECT_EQ(host->TabFrame(2), attributes.Frame());
    EXPECT_EQ(host->Frames().size(), 2) << "each frame once, in tab order";
    // Loading goes by frame and not by page: three tabs of one frame give one LoadPage.
    EXPECT_EQ(Logged(QStringLiteral("LoadPage")),
              QStringList({QStringLiteral("miPatAttributes.LoadPage"), QStringLiteral("miPrescriptionDk.LoadPage")}));

    QTabBar* tabs = host->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    // Tab 2 is page 2 of the first frame, so the click must reach the frame as SelectSubPage(2)
    // and leave the same frame visible.
    EXPECT_EQ(host->CurrentTab(), 2);
    EXPECT_EQ(attributes.Frame()->PageIndex(), 2);
    EXPECT_EQ(Logged(QStringLiteral("SelectSubPage")).last(), QStringLiteral("miPatAttributes.SelectSubPage(2)"));
    EXPECT_TRUE(attributes.Frame()->isVisible());
    EXPECT_TRUE(attributes.Frame()->Loaded());

    // Tab 3 belongs to the other frame, so this click has to swap the visible frame and not merely
    // the page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    EXPECT_FALSE(attributes.Frame()->isVisible());
    EXPECT_TRUE(host->TabFrame(3)->isVisible());
}

struct StartCase {
    const char* name;
    const char* startCommand;
    int shownTab; // -1: none
};

class PatientPropertyTabStartTest : public PatientPropertyTabTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PatientPropertyTabStartTest, TheStartCommandChoosesTheFirstPageShown)
{
    // The tabs are 0 to 2 for miPatAttributes and 3 for miPrescriptionDk; the shownTab values of
    // the cases count on this order.
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    const QString startCommand = QString::fromLatin1(GetParam().startCommand);
    Build(17, startCommand);

    // Taken before the click below, which would add an activation of its own.
    const QStringList activated = Logged(QStringLiteral("ActivatePage"));
    QList<TZVPatientPropertyFrame*> shown;
    for (TZVPatientPropertyFrame* frame : host->Frames()) {
        EXPECT_EQ(frame->StartCommand(), nullptr) << "withdrawn once the page is shown";
        if (frame->isVisible())
            shown.append(frame);
    }
    if (GetParam().shownTab < 0) {
        EXPECT_TRUE(activated.isEmpty());
        EXPECT_TRUE(shown.isEmpty());
        QTabBar* tabs = host->findChild<QTabBar*>();
        // QTabBar sends no currentChanged for a click on the tab that is already current, so the
        // host has to react to the click itself or the page could not be opened this way.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->currentIndex()).center());
        EXPECT_TRUE(host->TabFrame(tabs->currentIndex())->isVisible()) << "a click still opens the current tab";
        return;
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), host->TabFrame(GetParam().shownTab));
    EXPECT_EQ(host->CurrentTab(), GetParam().shownTab);
    EXPECT_EQ(activated.size(), 1);
    // The cast holds because the frames here come from modules with a recipe, which create
    // TTestPropertyFrame.
    auto* frame = static_cast<TTestPropertyFrame*>(shown.first());
    TZVModuleParamCommand parsed(startCommand);
    // The frame keeps the text it saw inside ActivatePage, because its StartCommand is null again
    // by the time Build returns.
    EXPECT_EQ(frame->startCommandAtActivation, parsed.ParamList().GetParam(QStringLiteral("ModuleID")))
        << "the frame had the command while its start page was shown";
}

// An empty command and a module name that is not known both fall back to tab 0. A known module
// without a frame in the container, miLab, leaves every page hidden instead.
INSTANTIATE_TEST_SUITE_P(StartCommands, PatientPropertyTabStartTest,
                         ::testing::Values(StartCase{"Empty", "", 0},
                                           StartCase{"ModuleWithFrame", "-1:ModuleID|miPrescriptionDk", 3},
                                           StartCase{"ModuleWithoutFrame", "vsEdit:-1:ModuleID|miLab", -1},
                                           StartCase{"UnknownModule", "-1:ModuleID|miNoSuchModule", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- While shown ---

TEST_F(PatientPropertyTabTest, AModifiedPageShowsTheMarkUntilItIsReloaded)
{
    TCardTestModule& attributes = modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    QList<TZVPatientPropertyFrame*> changed;
    // The handler is bound before Build, as owners do; building and showing the start page must
    // not report a change, or the list checked below would hold more than one frame.
    host->SetOnChange([&](TZVPatientPropertyFrame& frame) { changed.append(&frame); });
    Build(17);
    EXPECT_FALSE(host->IsModified());

    // The mark belongs to the page and not to the frame: page 1 changes, so only the second of the
    // frame's three tabs gets the star.
    attributes.Frame()->ChangePage(1);
    EXPECT_EQ(TabTexts(), QStringList({QStringLiteral("miPatAttributes 0"), QStringLiteral("*miPatAttributes 1"),
                                       QStringLiteral("miPatAttributes 2"), QStringLiteral("miPrescriptionDk 0")}));
    EXPECT_EQ(changed, QList<TZVPatientPropertyFrame*>{attributes.Frame()});
    EXPECT_TRUE(host->IsModified());

    // ReloadPages runs LoadPage on the frames, which empties their sets of changed pages; the
    // captions have to be written again afterwards for the star to go.
    host->ReloadPages();
    EXPECT_FALSE(TabTexts().join(QString()).contains(QLatin1Char('*')));
    EXPECT_FALSE(host->IsModified());
}

TEST_F(PatientPropertyTabTest, RefreshingReloadsTheFrameOfTheCurrentTabOnly)
{
    TCardTestModule& attributes = modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    TCardTestModule& prescriptions = modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    Build(17);
    // Both frames are changed while tab 0 is in front. The refresh may clear the star of tab 0
    // only, and the star left on tab 3 proves that the other frame kept its edits.
    attributes.Frame()->ChangePage(0);
    prescriptions.Frame()->ChangePage(0);

    host->RefreshCurrentPage();
    EXPECT_EQ(Logged(QStringLiteral("RefreshPage")), QStringList{QStringLiteral("miPatAttributes.RefreshPage")});
    EXPECT_EQ(TabTexts().first(), QStringLiteral("miPatAttributes 0"));
    EXPECT_EQ(TabTexts().last(), QStringLiteral("*miPrescriptionDk 0"));
}

TEST_F(PatientPropertyTabTest, TheHostTakesTheShownFramesHelpAndTellsItsOwner)
{
    RecordedHelp help;
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    QList<TZVPatientPropertyFrame*> shown;
    host->SetOnPageShown([&](TZVPatientPropertyFrame& frame) { shown.append(&frame); });
    Build(17);
    // The context is set after building and before ShowPage, so the host can have it only by
    // taking it over when the page is shown.
    SetHelpContext(host->TabFrame(3), 4711);

    host->ShowPage(3);
    EXPECT_EQ(HelpContextOf(host.get()), 4711);
    // The last entry is compared because Build has already reported the start page.
    EXPECT_EQ(shown.last(), host->TabFrame(3));
    EXPECT_EQ(host->findChild<QTabBar*>()->currentIndex(), 3);
    EXPECT_TRUE(host->ShowHelp());
    EXPECT_EQ(help.contexts, QList<int>{4711});
}

TEST_F(PatientPropertyTabTest, AFramePageBroughtToFrontSelectsItsTab)
{
    TCardTestModule& attributes = modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    Build(17);

    // The request starts at the frame here and not at the tab bar, as it does when a frame refuses
    // validation and shows the page at fault. The host has to translate the frame's page into a
    // tab number.
    attributes.Frame()->ShowPage(2);
    EXPECT_EQ(host->CurrentTab(), 2);
    attributes.Frame()->ShowPage(-1);
    EXPECT_EQ(host->CurrentTab(), 0) << "a negative page is the frame's first";
}

TEST_F(PatientPropertyTabTest, AKeyHandedUpByAFrameReachesTheOwnerWithTheHostAsSender)
{
    TCardTestModule& prescriptions = modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    QObject* sender = nullptr;
    int seenKey = 0;
    // The key comes by reference, so setting it to 0 must travel back through the host and the
    // frame to the variable of the caller.
    host->SetOnPageKeyDown([&](QObject& from, int& key) {
        sender = &from;
        seenKey = key;
        key = 0;
    });
    Build(17);

    // The control is a child of the frame but lives on the stack. It is destroyed at the end of
    // the test, before the frame, and so takes itself off its parent in time.
    QWidget control(prescriptions.Frame());
    int key = Qt::Key_Escape;
    prescriptions.Frame()->DoPageKeyDown(&control, key);
    EXPECT_EQ(sender, host.get());
    EXPECT_EQ(seenKey, Qt::Key_Escape);
    EXPECT_EQ(key, 0) << "the owner's handler may clear the key";
}

// --- Saving ---

TEST_F(PatientPropertyTabTest, ANewPatientIsCreatedByTheFirstCreatingFrameAndAnnouncedWithItsId)
{
    // The creating frame miPatAttributes is added between the others and must still be saved
    // first. A second creating frame with id 777 is there to show that its id is not used.
    modules.Add(modules.myWork, TModuleID::miPrescriptionDk, kOnePage);
    modules.Add(modules.myWork, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.myWork, TModuleID::miTalon, TFrameRecipe{1, true, 777});
    Build(0);
    ASSERT_EQ(host->TabFrame(0)->ModuleId(), TModuleID::miPatAttributes);

    EXPECT_TRUE(host->Save());
    // Each entry shows the id the frame had when its save began: 0 for the first, then 501 for the
    // rest. As miTalon already has a patient by then, it gives out no id, and 777 appears nowhere.
    EXPECT_EQ(Logged(QStringLiteral("SavePage")),
              QStringList({QStringLiteral("miPatAttributes.SavePage(0)"), QStringLiteral("miPrescriptionDk.SavePage(501)"),
                           QStringLiteral("miTalon.SavePage(501)")}))
        << "the second creating frame is saved with the first one's patient";
    EXPECT_EQ(host->PatientID(), 501);
    EXPECT_TRUE(host->Saved());
    // The message carries the new id 501 and not the 0 the host was built with.
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_ADDED, TModuleID::miPatAttribContainer, 501)});
}

TEST_F(PatientPropertyTabTest, AnExistingPatientIsSavedFrameByFrameAndAnnouncedAsChanged)
{
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    Build(17);

    EXPECT_TRUE(host->Save());
    // The creating frame goes first again although it was added last, and it keeps 17, since a
    // frame gives out an id only when it has none.
    EXPECT_EQ(Logged(QStringLiteral("SavePage")),
              QStringList({QStringLiteral("miPatAttributes.SavePage(17)"), QStringLiteral("miPrescriptionDk.SavePage(17)")}));
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, 17)});
}

TEST_F(PatientPropertyTabTest, AValidationRefusalAsksEveryFrameThenStopsBeforeAnythingIsStored)
{
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    TCardTestModule& prescriptions = modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    modules.Add(modules.casebook, TModuleID::miTalon, kOnePage);
    Build(17);
    // The middle one of three frames refuses, so the three ValidatePage entries below show that
    // the frame after it was asked too.
    prescriptions.Frame()->refuses = true;

    EXPECT_FALSE(host->Save());
    EXPECT_EQ(Logged(QStringLiteral("ValidatePage")).size(), 3);
    EXPECT_TRUE(Logged(QStringLiteral("SavePage")).isEmpty());
    EXPECT_TRUE(Announced().isEmpty()) << "nothing is announced for a save that stored nothing";
    EXPECT_FALSE(host->Saved());
    // The refusing frame shows its page 0, which is tab 3 behind the three tabs of
    // miPatAttributes.
    EXPECT_EQ(host->CurrentTab(), 3) << "the refusing frame's page is in front";

    prescriptions.Frame()->refuses = false;
    EXPECT_TRUE(host->Save()) << "the host stays editable";
    // The recorder still holds whatever came earlier, so a single entry also proves that the
    // refused attempt announced nothing.
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, 17)});
}

TEST_F(PatientPropertyTabTest, RegisteringWithoutACreatingFrameIsRefusedAndSavesNothing)
{
    modules.Add(modules.myWork, TModuleID::miPrescriptionDk, kOnePage);
    Build(0);
    // The answer is prepared before Save, because the message is shown while Save is still
    // running.
    dialogs.AnswerMessage(mrOk);

    EXPECT_FALSE(host->Save());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QString::fromUtf8(kNoPatientCreatingFrame));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    // The refusal has to come before the first frame is saved; otherwise a frame would store data
    // for patient 0.
    EXPECT_TRUE(Logged(QStringLiteral("SavePage")).isEmpty());
    EXPECT_TRUE(Announced().isEmpty());
    EXPECT_EQ(host->PatientID(), 0);
}

TEST_F(PatientPropertyTabTest, ACreatingFrameThatGivesNoIdStopsTheRegistration)
{
    // The frame counts as creating but gives out id 0, so after its save the host still has no
    // patient.
    modules.Add(modules.myWork, TModuleID::miPatAttributes, TFrameRecipe{1, true, 0});
    modules.Add(modules.myWork, TModuleID::miPrescriptionDk, kOnePage);
    Build(0);
    dialogs.AnswerMessage(mrOk);

    EXPECT_FALSE(host->Save());
    EXPECT_EQ(dialogs.Calls().at(0).text, QString::fromUtf8(kNewPatientNotStored));
    // miPrescriptionDk is missing from the list: the registration stops before a frame is saved
    // without a patient.
    EXPECT_EQ(Logged(QStringLiteral("SavePage")), QStringList{QStringLiteral("miPatAttributes.SavePage(0)")});
    EXPECT_TRUE(Announced().isEmpty());
}

TEST_F(PatientPropertyTabTest, AConcurrentChangeIsToldAndTheSaveFails)
{
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    TCardTestModule& prescriptions = modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    modules.Add(modules.casebook, TModuleID::miTalon, kOnePage);
    Build(17);
    // The error is thrown inside SavePage of the second of three frames. By then miPatAttributes
    // has been saved, while miTalon must not be reached.
    prescriptions.Frame()->onSave = [] { throw EOleException(kConcurrencyViolation, QStringLiteral("row changed")); };
    dialogs.AnswerMessage(mrOk);

    EXPECT_FALSE(host->Save());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Patient data has been changed by an other user, data cant be saved."));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtInformation);
    EXPECT_EQ(dialogs.Calls()[0].buttons, MsgDlgButtons(mbOK));
    EXPECT_FALSE(Logged(QStringLiteral("SavePage")).contains(QStringLiteral("miTalon.SavePage(17)")));
    EXPECT_FALSE(host->Saved());
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, 17)})
        << "the views refresh to what the frames before the failing one stored";
}

TEST_F(PatientPropertyTabTest, OtherSaveErrorsReachTheCallerUnannounced)
{
    TCardTestModule& prescriptions = modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    Build(17);
    // The exception type is the same as for a concurrent change, so only the error code decides
    // whether the host tells the user or lets the error pass.
    prescriptions.Frame()->onSave = [] { throw EOleException(kFacadeErrorBase + 5, QStringLiteral("refused")); };

    // No dialog answer is prepared here, as the host is to leave this error to its caller.
    EXPECT_THROW(host->Save(), EOleException);
    EXPECT_FALSE(host->Saved());
    EXPECT_TRUE(Announced().isEmpty());
}

TEST_F(PatientPropertyTabTest, ARegistrationThatFailedAfterTheCreationKeepsThePatientForTheNextSave)
{
    modules.Add(modules.myWork, TModuleID::miPatAttributes, kThreePagesCreating);
    TCardTestModule& prescriptions = modules.Add(modules.myWork, TModuleID::miPrescriptionDk, kOnePage);
    Build(0);
    // The creating frame comes first and gives out 501 before this error is thrown, so the attempt
    // fails with the patient already registered.
    prescriptions.Frame()->onSave = [] { throw EOleException(kConcurrencyViolation, QStringLiteral("row changed")); };
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(host->Save());
    // The host keeps the new id despite the failure. PatientID is no longer 0, so the next Save
    // treats the patient as an existing one.
    EXPECT_EQ(host->PatientID(), 501);
    EXPECT_EQ(Announced(), QStringList{BusText(WM_DATAROW_ADDED, TModuleID::miPatAttribContainer, 501)});

    prescriptions.Frame()->onSave = nullptr;
    // Cleared so that the list below holds the saves of the retry alone.
    modules.log.clear();
    EXPECT_TRUE(host->Save());
    // SavePage(501) for the creating frame is the proof: SavePage(0) would mean a second
    // registration.
    EXPECT_EQ(Logged(QStringLiteral("SavePage")),
              QStringList({QStringLiteral("miPatAttributes.SavePage(501)"), QStringLiteral("miPrescriptionDk.SavePage(501)")}))
        << "the patient is not registered a second time";
    // The recorder was not emptied, so the list begins with the message of the failed attempt.
    EXPECT_EQ(Announced(), QStringList({BusText(WM_DATAROW_ADDED, TModuleID::miPatAttribContainer, 501),
                                        BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, 501)}))
        << "the retry changes the patient the failed attempt added";
}

// --- Cancelling and destruction ---

struct EndCase {
    const char* name;
    std::function<void(TfrmPatientPropertyTab&)> before;
    // How often each frame is cancelled, counting both the step before and the destruction of the
    // host.
    int cancels;
};

class PatientPropertyTabEndTest : public PatientPropertyTabTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PatientPropertyTabEndTest, TheHostCancelsItsFramesOnceUnlessSaved)
{
    modules.Add(modules.casebook, TModuleID::miPatAttributes, kThreePagesCreating);
    modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    Build(17);
    // The untouched case has an empty function, and calling that would throw.
    if (GetParam().before)
        GetParam().before(*host);
    // The host is destroyed here and not with the fixture, so that the log can still be read after
    // its destructor has run.
    host.reset();
    // Two frames log each cancelling, so one round gives 2 entries. In the cancelled case a
    // destructor that cancelled again would give 4, and after a save the count has to be 0.
    EXPECT_EQ(Logged(QStringLiteral("CancelPage")).size(), GetParam().cancels * 2);
}

INSTANTIATE_TEST_SUITE_P(Ends, PatientPropertyTabEndTest,
                         ::testing::Values(EndCase{"Untouched", nullptr, 1},
                                           EndCase{"Cancelled", [](auto& tab) { tab.CancelPages(); }, 1},
                                           EndCase{"Saved", [](auto& tab) { tab.Save(); }, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor::test
