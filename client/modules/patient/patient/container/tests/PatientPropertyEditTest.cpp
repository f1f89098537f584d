/*
 * Tests the patient card's edit frame as the container module creates it in a casebook. Open turns
 * parameter text into an mcEdit command, lets the module make the frame and initializes it; the
 * tests then change pages and click the frame's buttons. What happened is read from the module
 * log, the recorded state changes, the close counter and the messages on the application's bus.
 * Tabs 0 to 2 belong to the attributes module and tab 3 to the prescription module. Suites with
 * parameters cover the captions, the paper's size and the update from the person register.
 */
#include "HelpService.h"
#include "OpenModuleCommand.h"
#include "PatientCardDialogs.h"
#include "PatientContainerFixture.h"
#include "ZVFrame.h"
#include "ZVPatientPropertyData.h"
#include "ZVShadowPanel.h"
#include "frmPatientPropertyEdit.h"
#include "frmPatientPropertyTab.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace qor::test {
namespace {

// The edit frame of the container module in the casebook of the demo patient Öberg.
class PatientPropertyEditTest : public PatientContainerTest {
protected:
    // The patient's id and code number type are set before a frame is opened. "C" is the type for
    // which Update can be enabled; the update suite overwrites it for each case.
    void SetUp() override
    {
        PatientContainerTest::SetUp();
        attributes = &modules.Add(modules.casebook, TModuleID::miPatAttributes, kAttributes);
        prescriptions = &modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
        modules.AddOwn(modules.casebook, container);
        container.SetOnStateChange([this](TZVdaModule&, int kind, int value) { moduleStates.append({kind, value}); });
        TZVPatient& patient = modules.casebook.party.Patient();
        patient.SetID(Ids().obergPatientId);
        patient.SetCodeNumberType(QStringLiteral("C"));
    }

    // The parameters follow the module and the command in the text, as in
    // "vsEdit:-1:ModuleID|miPrescriptionDk": the view state first and named values last.
    TfrmPatientPropertyEdit& Open(const QString& params)
    {
        TZVOpenModuleCommand command;
        command.Parse(QStringLiteral("miPatAttribContainer;mcEdit;") + params);
        QWidget* created = nullptr;
        // The frame gets no parent, so the unique_ptr below is its owner.
        container.CreateFrameForCommand(nullptr, created, command);
        frame.reset(qobject_cast<TfrmPatientPropertyEdit*>(created));
        // Closing is merely counted. The frame stays alive, and tests can still ask it about its
        // state after a save or a cancel.
        frame->SetOnClose([this](TZVFrame&) { ++closed; });
        frame->resize(900, 700);
        frame->InitializeFrame();
        return *frame;
    }

    QToolButton* Button(const char* name) const { return frame->findChild<QToolButton*>(QLatin1String(name)); }
    QStringList Logged(const QString& call) const { return modules.log.filter(call); }

    // The module makes its frames on the application's bus.
    BusRecorder applicationBus{ApplicationBus()};
    // Declared before the frame so that it outlives it: the frame works through this module.
    TZVPatientPropertyData container{nullptr, bus};
    TCardTestModule* attributes = nullptr;
    TCardTestModule* prescriptions = nullptr;
    QList<std::pair<int, int>> moduleStates;
    int closed = 0;
    // Declared last and so destroyed first, which matters because freeing a changed card still
    // cancels its pages.
    std::unique_ptr<TfrmPatientPropertyEdit> frame;
};

struct CaptionCase {
    const char* name;
    const char* params;
    const char* caption;
};

class PatientPropertyEditCaptionTest : public PatientPropertyEditTest, public ::testing::WithParamInterface<CaptionCase> {};

// Both cases send mcEdit, so the difference in caption comes from the view state alone.
TEST_P(PatientPropertyEditCaptionTest, TheViewStateNamesTheFrame)
{
    Open(QString::fromLatin1(GetParam().params));
    EXPECT_EQ(frame->Caption(), QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QString::fromLatin1(GetParam().caption));
    EXPECT_FALSE(Button("btnSave")->isEnabled()) << "nothing to save yet";
    EXPECT_EQ(Button("btnSave")->property("tag").toInt(), 7);
    EXPECT_EQ(frame->PropertyTab().PatientID(), Ids().obergPatientId);
}

INSTANTIATE_TEST_SUITE_P(ViewStates, PatientPropertyEditCaptionTest,
                         ::testing::Values(CaptionCase{"New", "vsNew:-1:", "New Patient attributes"},
                                           CaptionCase{"Edit", "vsEdit:-1:", "Edit Patient attributes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyEditTest, TheFramesParametersChooseTheStartPage)
{
    Open(QStringLiteral("vsEdit:-1:ModuleID|miPrescriptionDk"));
    // The attributes module fills tabs 0 to 2, so the named module's page is tab 3.
    EXPECT_EQ(frame->PropertyTab().CurrentTab(), 3);
    EXPECT_TRUE(prescriptions->Frame()->isVisible());
}

TEST_F(PatientPropertyEditTest, ThePagesLabelsAndTabsAreDrawnInTheWindowTextColour)
{
    Open(QStringLiteral("vsEdit:-1:"));
    // The label sets no colour of its own and takes its palette from the page, as a real page's
    // labels would. The page also frees it.
    const auto* label = new QLabel(QStringLiteral("Patient ID:"), attributes->Frame());
    const QTabBar* tabs = frame->PropertyTab().findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const QColor windowText = frame->palette().color(QPalette::WindowText);
    // If the two colours were equal, the checks below would pass even for text drawn in the wrong
    // one.
    ASSERT_NE(windowText, frame->palette().color(QPalette::Light)) << "the fixture's palette tells them apart";
    EXPECT_EQ(label->palette().color(label->foregroundRole()), windowText);
    EXPECT_EQ(tabs->palette().color(tabs->foregroundRole()), windowText);
}

struct PaperCase {
    const char* name;
    QSize pageMinimum;
    QSize paperMinimum;
};

class PatientPropertyEditPaperTest : public PatientPropertyEditTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PatientPropertyEditPaperTest, ThePaperKeepsWhatThePageNeedsAndTheWorkspaceScrolls)
{
    Open(QStringLiteral("vsEdit:-1:"));
    // The minimum is raised after the frame was built, so the paper has to follow a later change
    // in what a page needs.
    attributes->Frame()->setMinimumSize(GetParam().pageMinimum);
    // Smaller than the paper in each of the cases, which forces the workspace to scroll.
    frame->resize(600, 400);
    frame->show();
    // Layout requests are posted events. Without this call the sizes below would be read before
    // they were handled.
    QCoreApplication::processEvents();

    const QWidget* paper = frame->BackPanel();
    EXPECT_GE(paper->width(), GetParam().paperMinimum.width());
    EXPECT_GE(paper->height(), GetParam().paperMinimum.height());
    EXPECT_GE(attributes->Frame()->height(), GetParam().pageMinimum.height()) << "the page is not squeezed";
    EXPECT_GT(frame->WorkSpace()->verticalScrollBar()->maximum(), 0) << "the workspace scrolls to the rest";
}

// Width and height are settled separately, each the larger of the page's need and a floor of 770
// by 530. The tall page, 700 by 900, gives 770 by 900; the wide one, 1000 by 300, gives 1000 by
// 530.
INSTANTIATE_TEST_SUITE_P(Pages, PatientPropertyEditPaperTest,
                         ::testing::Values(PaperCase{"SmallPage", QSize(100, 100), QSize(770, 530)},
                                           PaperCase{"TallPage", QSize(700, 900), QSize(770, 900)},
                                           PaperCase{"WidePage", QSize(1000, 300), QSize(1000, 530)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UpdateCase {
    const char* name;
    const char* codeNumberType;
    bool registerConfigured;
    bool updateEnabled;
};

class PatientPropertyEditUpdateTest : public PatientPropertyEditTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(PatientPropertyEditUpdateTest, UpdateNeedsAClassifiedPatientAndTheServersOffer)
{
    // The register and the code number type are both in place before Open, so the frame finds them
    // when it is initialized.
    if (GetParam().registerConfigured)
        ConfigureRegister(QStringLiteral("https://register.example.org/api"));
    modules.casebook.party.Patient().SetCodeNumberType(QString::fromLatin1(GetParam().codeNumberType));
    Open(QStringLiteral("vsEdit:-1:"));
    // A modified card alone must not enable Update: the cases that expect it disabled are changed
    // as well.
    attributes->Frame()->ChangePage(0);

    // The offer depends on the server alone, the button on the patient too. With type "B" and a
    // register the offer is true while the button stays disabled.
    EXPECT_EQ(frame->RegisterUpdateOffered(), GetParam().registerConfigured) << "the server's answer";
    EXPECT_EQ(Button("btnUpdate")->isEnabled(), GetParam().updateEnabled);
}

INSTANTIATE_TEST_SUITE_P(Patients, PatientPropertyEditUpdateTest,
                         ::testing::Values(UpdateCase{"BirthDateOnlyWithRegister", "B", true, false},
                                           UpdateCase{"ClassifiedWithRegister", "C", true, true},
                                           UpdateCase{"ClassifiedWithoutRegister", "C", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers the update dialog with a scripted document (none: the user cancelled).
class ScriptedUpdateDialog final : public PatientUpdateDialog {
public:
    std::optional<PatientAttributes::TXMLPatientAttributes> TakeOverValues(const PatientAttributes::TXMLPatientAttributes&,
                                                                           int) override
    {
        ADD_FAILURE() << "the edit frame asks the register, it has no document of its own";
        return std::nullopt;
    }
    // Records what was asked and returns the prepared answer, so a test can check both the
    // question and its effect.
    std::optional<PatientAttributes::TXMLPatientAttributes> TakeOverRegisterValues(int patientId,
                                                                                   const QString& codeNumber) override
    {
        asked.append({patientId, codeNumber});
        return answer;
    }

    std::optional<PatientAttributes::TXMLPatientAttributes> answer;
    QList<std::pair<int, QString>> asked;
};

struct UpdateClickCase {
    const char* name;
    bool confirmed;
};

class PatientPropertyEditUpdateClickTest : public PatientPropertyEditTest, public ::testing::WithParamInterface<UpdateClickCase> {
protected:
    ScriptedUpdateDialog updateDialog;
    // Runs while the fixture is constructed, before SetUp, and keeps the dialog that was installed
    // so far. The scripted dialog is declared above it and thus already exists.
    PatientUpdateDialog* previous = InstallPatientUpdateDialog(&updateDialog);
    void TearDown() override
    {
        // Put back before the scripted dialog is destroyed, so the global pointer does not outlive
        // its target.
        InstallPatientUpdateDialog(previous);
        PatientPropertyEditTest::TearDown();
    }
};

TEST_P(PatientPropertyEditUpdateClickTest, UpdateReloadsEveryPageFromTheTakenOverValues)
{
    ConfigureRegister(QStringLiteral("https://register.example.org/api"));
    modules.casebook.party.Patient().SetCodeNumber(QStringLiteral("19121212-1212"));
    if (GetParam().confirmed)
        updateDialog.answer = DocumentOf(QStringLiteral("Register, Name"));
    Open(QStringLiteral("vsEdit:-1:"));
    // Drops what opening the frame logged, so that the count below covers the click alone.
    modules.log.clear();

    QTest::mouseClick(Button("btnUpdate"), Qt::LeftButton);

    ASSERT_EQ(updateDialog.asked.size(), 1);
    // The id comes from SetUp and the code number from the casebook's patient, not from anything
    // typed on a page.
    EXPECT_EQ(updateDialog.asked.first(), std::make_pair(Ids().obergPatientId, QStringLiteral("19121212-1212")));
    const QStringList reloads = Logged(QStringLiteral("LoadPage"));
    const auto& document = attributes->Frame()->PatientDocument();
    if (GetParam().confirmed) {
        // One load for each frame, not for each page: the attributes frame has three pages and
        // still loads once.
        EXPECT_EQ(reloads.size(), 2) << "every frame reloads: " << modules.log.join(u' ').toStdString();
        ASSERT_TRUE(document.has_value());
        EXPECT_EQ(document->Patient().Name(), QStringLiteral("Register, Name"));
        EXPECT_EQ(prescriptions->Frame()->PatientDocument()->Patient().Name(), QStringLiteral("Register, Name"));
    } else {
        EXPECT_TRUE(reloads.isEmpty()) << "a cancelled update leaves the pages as they are";
        // No document means the pages keep what they loaded when the frame was opened.
        EXPECT_FALSE(document.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PatientPropertyEditUpdateClickTest,
                         ::testing::Values(UpdateClickCase{"Confirmed", true}, UpdateClickCase{"Cancelled", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyEditTest, AChangeEnablesSaveWhichStoresReloadsThePatientAndCloses)
{
    Open(QStringLiteral("vsEdit:-1:"));
    // A wrong name held in memory only. That it is replaced by the stored one shows the patient
    // was read again after the save.
    modules.casebook.party.Patient().SetName(QStringLiteral("stale"));
    prescriptions->Frame()->ChangePage(0);
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(Button("btnSave")->isEnabled());

    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    EXPECT_TRUE(frame->Saved());
    // One page was changed, yet both frames take part in the save.
    EXPECT_EQ(Logged(QStringLiteral("SavePage")).size(), 2);
    EXPECT_EQ(modules.casebook.party.Patient().Name(), QStringLiteral("Öberg, Märta Åsa"));
    // Exactly one state change may be reported for the whole save.
    EXPECT_EQ(moduleStates, (QList<std::pair<int, int>>{{4, 4}}));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(Button("btnSave")->isEnabled());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(applicationBus.Drain().filter(QStringLiteral(":126:")),
              QStringList{BusText(WM_DATAROW_CHANGED, TModuleID::miPatAttribContainer, Ids().obergPatientId)});
}

TEST_F(PatientPropertyEditTest, ARefusedSaveKeepsTheFrameOpenWithItsChanges)
{
    Open(QStringLiteral("vsEdit:-1:"));
    modules.casebook.party.Patient().SetName(QStringLiteral("stale"));
    prescriptions->Frame()->ChangePage(0);
    // Refusing starts after the change, so Save is enabled and the click reaches the refusal.
    prescriptions->Frame()->refuses = true;

    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    EXPECT_FALSE(frame->Saved());
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(Button("btnSave")->isEnabled());
    EXPECT_EQ(closed, 0);
    // The stale name doubles as a probe: a reload would have replaced it.
    EXPECT_EQ(modules.casebook.party.Patient().Name(), QStringLiteral("stale")) << "nothing stored, nothing reloaded";
    EXPECT_TRUE(moduleStates.isEmpty());
}

TEST_F(PatientPropertyEditTest, ReloadingTheCurrentTabClearsTheMarkWhenNothingElseIsModified)
{
    Open(QStringLiteral("vsEdit:-1:"));
    attributes->Frame()->ChangePage(0);
    // Both frames are modified, so reloading one of them must leave the card marked as changed.
    prescriptions->Frame()->ChangePage(0);

    QTest::mouseClick(Button("btnRefrech"), Qt::LeftButton);
    EXPECT_TRUE(frame->IsModified()) << "the other frame is still modified";
    // Reload works on the frame of the current tab, so the other frame has to be brought up first.
    frame->PropertyTab().ShowPage(3);
    QTest::mouseClick(Button("btnRefrech"), Qt::LeftButton);
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(Button("btnSave")->isEnabled());
    // One refresh for each click.
    EXPECT_EQ(Logged(QStringLiteral("RefreshPage")).size(), 2);
}

TEST_F(PatientPropertyEditTest, CancelAndAPagesEscapeAskBeforeDroppingChanges)
{
    Open(QStringLiteral("vsEdit:-1:"));
    attributes->Frame()->ChangePage(1);
    // No answers the page's Escape and keeps the frame open; Yes answers the Cancel button and
    // closes it. The count of closes goes from 0 to 1.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);

    int key = Qt::Key_Escape;
    attributes->Frame()->DoPageKeyDown(attributes->Frame(), key);
    EXPECT_EQ(closed, 0);
    QTest::mouseClick(Button("btnAvbryt"), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].text, QString::fromUtf8(kCloseUnsavedQuestion));
}

TEST_F(PatientPropertyEditTest, AChangedCardThatWasNotSavedIsCancelledOnceWhenFreed)
{
    Open(QStringLiteral("vsEdit:-1:"));
    attributes->Frame()->ChangePage(1);
    // Deletes the frame without a save or a cancel, which leaves the clean-up to its destructor.
    frame.reset();
    // One call for each frame. The unchanged one is cancelled as well, and neither is cancelled
    // twice.
    EXPECT_EQ(Logged(QStringLiteral("CancelPage")).size(), 2);
}

TEST_F(PatientPropertyEditTest, TheFrameTakesTheHelpOfThePageShown)
{
    Open(QStringLiteral("vsEdit:-1:"));
    // Set before the page is shown, because the frame takes over the page's context when the tab
    // changes.
    SetHelpContext(prescriptions->Frame(), 104321);
    frame->PropertyTab().ShowPage(3);
    EXPECT_EQ(HelpContextOf(frame.get()), 104321);
}

} // namespace
} // namespace qor::test
