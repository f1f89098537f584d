/*
 * Drives the modal patient card through its buttons and keys, with test frames in place of real
 * pages. Show builds the dialog on a document for a patient id, where 0 registers a new patient;
 * ChangePage then simulates an edit. Outcomes are read from the dialog's result and patient id,
 * the module log, the scripted message answers and the bus recorder. The last two tests reach the
 * same dialog through the dialogs interface that the rest of the client uses.
 */
#include "HelpService.h"
#include "PatientCardDialogsRegistration.h"
#include "PatientContainerFixture.h"
#include "frmPatSetContainer_EditModal.h"
#include "frmPatientPropertyTab.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qor::test {
namespace {

// The modal card registering a patient from "My work"'s frames, or updating one from the
// casebook's.
class PatSetContainerEditModalTest : public PatientContainerTest {
protected:
    // "My work" gets a frame of three pages and one of a single page, so a registration has tabs 0
    // to 2 from the attributes module and tab 3 from the prescription module. The casebook gets
    // the one-page module alone, so tests that run on both containers may use tab 0 but not tab 3.
    void SetUp() override
    {
        PatientContainerTest::SetUp();
        attributes = &modules.Add(modules.myWork, TModuleID::miPatAttributes, kAttributes);
        modules.Add(modules.myWork, TModuleID::miPrescriptionDk, kOnePage);
        modules.Add(modules.casebook, TModuleID::miPrescriptionDk, kOnePage);
    }

    // Assigning to the pointer builds the new dialog before the old one is destroyed. A test that
    // shows a second dialog therefore resets the pointer first.
    TfrmPatSetContainer_EditModal& Show(int patientId)
    {
        dialog = std::make_unique<TfrmPatSetContainer_EditModal>(DocumentOf(QStringLiteral("Lindqvist, Astrid")), nullptr, bus);
        dialog->SetPatientID(patientId);
        dialog->Prepare();
        dialog->show();
        return *dialog;
    }

    QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(QLatin1String(name)); }
    // The cast is unchecked and holds because the tabs are filled from test modules. Tabs of the
    // same module share one frame, so tabs 0 to 2 lead to the same object.
    TTestPropertyFrame* CardFrame(int tab) const { return static_cast<TTestPropertyFrame*>(dialog->PropertyTab().TabFrame(tab)); }
    QStringList Logged(const QString& call) const { return modules.log.filter(call); }

    TCardTestModule* attributes = nullptr;
    std::unique_ptr<TfrmPatSetContainer_EditModal> dialog;
};

TEST_F(PatSetContainerEditModalTest, TheRegistrationFormHasItsCaptionAndButtons)
{
    Show(0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Register new patient"));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPatSetContainer_EditModal"));
    EXPECT_EQ(Button("btnOk")->text(), QStringLiteral("OK"));
    EXPECT_EQ(Button("brnCancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Button("btnHelp")->text(), QStringLiteral("Help"));
    EXPECT_EQ(Button("btnOk")->size(), QSize(77, 25));
}

TEST_F(PatSetContainerEditModalTest, TheCardIsBuiltOnTheDocumentFromTheFramesOfMyWork)
{
    Show(0);
    // Three pages plus one page make four tabs.
    ASSERT_EQ(dialog->PropertyTab().TabCount(), 4);
    EXPECT_EQ(CardFrame(0), attributes->Frame());
    ASSERT_TRUE(attributes->Frame()->PatientDocument().has_value());
    EXPECT_EQ(attributes->Frame()->PatientDocument()->Patient().Name(), QStringLiteral("Lindqvist, Astrid"));
    EXPECT_TRUE(attributes->Frame()->NewPatient());
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetFamilyDoctorUser")), 0) << "the document names no family doctor";
}

TEST_F(PatSetContainerEditModalTest, OkStaysDisabledUntilAPageIsChanged)
{
    Show(0);
    EXPECT_FALSE(Button("btnOk")->isEnabled());
    // Tab 3 is the one-page frame, whose page index is 0: tab numbers run across the card, page
    // numbers within a frame.
    CardFrame(3)->ChangePage(0);
    EXPECT_TRUE(Button("btnOk")->isEnabled());
}

TEST_F(PatSetContainerEditModalTest, ASavedRegistrationClosesWithTheNewPatientsId)
{
    Show(0);
    CardFrame(0)->ChangePage(2);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_FALSE(dialog->isVisible());
    // 501 is the id that the kAttributes recipe gives the patient it creates.
    EXPECT_EQ(dialog->GetPatientID(), 501);
    // The filter drops unrelated traffic, so exactly one message of this kind may remain, and it
    // must carry the new id.
    EXPECT_EQ(recorder.Drain().filter(QStringLiteral(":126:")),
              QStringList{BusText(WM_DATAROW_ADDED, TModuleID::miPatAttribContainer, 501)});
}

TEST_F(PatSetContainerEditModalTest, AFailedRegistrationKeepsTheDialogOpenWithoutAPatient)
{
    Show(0);
    CardFrame(3)->ChangePage(0);
    // The frame accepts the change and then refuses the save, so OK is enabled and the click gets
    // as far as saving.
    CardFrame(3)->refuses = true;
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);

    EXPECT_TRUE(dialog->isVisible());
    // A result of 0 means the dialog was neither accepted nor cancelled.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(dialog->GetPatientID(), 0);
}

struct CancelCase {
    const char* name;
    int patientId;
    const char* question;
};

class PatSetContainerCancelTest : public PatSetContainerEditModalTest, public ::testing::WithParamInterface<CancelCase> {};

// Walks both ways out of one changed card: the Cancel button is answered with No and must leave
// everything as it was, then Escape is answered with Yes and must cancel the pages and close.
TEST_P(PatSetContainerCancelTest, CancellingAChangedCardAsksAndNoKeepsEditing)
{
    Show(GetParam().patientId);
    CardFrame(0)->ChangePage(0);
    // The answers are used up in this order, one for each question.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);

    QTest::mouseClick(Button("brnCancel"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Logged(QStringLiteral("CancelPage")).isEmpty());
    EXPECT_TRUE(dialog->PropertyTab().IsModified()) << "the change is kept";

    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(mrCancel));
    EXPECT_FALSE(Logged(QStringLiteral("CancelPage")).isEmpty());
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    // Both ways out must ask the same question with No as the default button.
    for (const DialogCall& call : dialogs.Calls()) {
        EXPECT_EQ(call.text, QString::fromUtf8(GetParam().question));
        EXPECT_EQ(call.type, MsgDlgType::mtWarning);
        EXPECT_EQ(call.buttons, MsgDlgButtons(mbYesNo));
        EXPECT_EQ(call.defaultButton, unsigned(mbNo)) << "Enter keeps the work";
    }
}

// The patient id decides the wording: 0 asks about a new registration, 17 about an update.
INSTANTIATE_TEST_SUITE_P(Cards, PatSetContainerCancelTest,
                         ::testing::Values(CancelCase{"Registration", 0, kCloseNewRegistrationQuestion},
                                           CancelCase{"Update", 17, kCloseUpdateQuestion}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatSetContainerEditModalTest, AnUnchangedCardClosesWithoutAQuestion)
{
    Show(0);
    int key = Qt::Key_Escape;
    // Escape is reported from inside a page here, not sent to the dialog as in the cancel test,
    // and must close it just the same.
    CardFrame(0)->DoPageKeyDown(CardFrame(0), key);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(mrCancel));
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(PatSetContainerEditModalTest, HelpShowsThePagesHelpOrTheDialogsOwn)
{
    RecordedHelp help;
    Show(0);
    SetHelpContext(CardFrame(3), 104500);
    dialog->PropertyTab().ShowPage(3);
    QTest::mouseClick(Button("btnHelp"), Qt::LeftButton);

    // Without modules the next card has no pages, so Help has to fall back to the dialog's own
    // context, 104000 instead of the page's 104500.
    modules.myWork.modules.clear();
    dialog.reset();
    Show(0);
    dialog->SetHelpContext(104000);
    QTest::mouseClick(Button("btnHelp"), Qt::LeftButton);
    EXPECT_EQ(help.contexts, QList<int>({104500, 104000}));
}

// --- The dialogs the rest of the client reaches ---

TEST_F(PatSetContainerEditModalTest, TheRegistrationInstallsTheCardsDialogsWhileItLives)
{
    // Compared with what was installed before, null or not, because the registration must put that
    // back.
    PatientCardDialogs* before = InstalledPatientCardDialogs();
    {
        PatientCardDialogsRegistration registration;
        EXPECT_NE(dynamic_cast<TContainerPatientCardDialogs*>(InstalledPatientCardDialogs()), nullptr);
    }
    EXPECT_EQ(InstalledPatientCardDialogs(), before);
}

TEST_F(PatSetContainerEditModalTest, RegisteringThroughTheDialogsAnswersTheNewPatientOrNone)
{
    TContainerPatientCardDialogs cardDialogs;
    const auto actInDialog = [](bool save) {
        // RegisterNewPatient does not return until its dialog is closed, so the action is queued
        // beforehand and run by the dialog's own event loop. A direct call would find no modal
        // widget yet.
        QMetaObject::invokeMethod(
            qApp,
            [save] {
                auto* modal = qobject_cast<TfrmPatSetContainer_EditModal*>(QApplication::activeModalWidget());
                ASSERT_NE(modal, nullptr);
                if (!save) {
                    // Nothing was changed, so rejecting closes the dialog without a question and
                    // the caller gets no id.
                    modal->reject();
                    return;
                }
                static_cast<TTestPropertyFrame*>(modal->PropertyTab().TabFrame(0))->ChangePage(0);
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            },
            Qt::QueuedConnection);
    };

    actInDialog(true);
    EXPECT_EQ(cardDialogs.RegisterNewPatient(DocumentOf(QStringLiteral("Lindqvist, Astrid"))), 501);
    actInDialog(false);
    EXPECT_EQ(cardDialogs.RegisterNewPatient(DocumentOf(QStringLiteral("Lindqvist, Astrid"))), std::nullopt);
}

} // namespace
} // namespace qor::test
