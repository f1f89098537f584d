#include "DialogService.h"
#include "MacroDialogTestSupport.h"
#include "MacroStorage.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "frmMacroEdit.h"
#include "frmMacroSimpleCreate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

const QString kCommand = QStringLiteral("miLab;mcOverView;-1:#miMeasure;mcNew;vsNew:-1:");

class MacroSimpleCreateTest : public ::testing::Test, protected MacroSessionFixture {
protected:
    MacroSimpleCreateTest() { dialog.show(); }

    void TypeName(const QString& name) { QTest::keyClicks(Edit("edtName"), name); }
    QLineEdit* Edit(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    QCheckBox* StartMacroCheck() { return dialog.findChild<QCheckBox*>("chkStartMacro"); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    TMactoListCommand Lists() { return TMactoListCommand(settings); }

    TfrmMacroSimpleCreate dialog{session};
};

TEST_F(MacroSimpleCreateTest, OkStoresTheNamedMacroInTheUserListOfTheCasebook)
{
    dialog.SetMacro(kCommand, ContainerType::ctCasebook, kDiabetes, false);
    EXPECT_EQ(dialog.windowTitle(), "Create module macro");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblCaseBook")->text(), "Diabetes");
    TypeName("Ward round");
    Button("OKBtn")->click();

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QString macroID = dialog.GetMacroID();
    EXPECT_TRUE(macroID.startsWith(u'{'));
    EXPECT_EQ(Lists().GetCasebookMacroIDs(true, kDiabetes), QStringList{macroID});
    EXPECT_TRUE(Lists().GetCasebookMacroIDs(false, kDiabetes).isEmpty());
    EXPECT_EQ(Lists().GetMacroName(true, kCasebookKind, macroID), "Ward round");
    EXPECT_EQ(GetMacroCommandString(settings, true, kCasebookKind, macroID),
              "MacroName=Ward¤20round#MacroID=" + macroID + "#" + kCommand);
    EXPECT_EQ(Lists().GetDefaultMacroID(true, kCasebookKind, kDiabetes), QString());
}

struct StartMacroCase {
    const char* label;
    ContainerType kind;
    int journalTypeID;
    bool preset;
    bool userChecks;
    int ownerID;
    QString caption;
};

class MacroStartChoiceTest : public MacroSimpleCreateTest, public ::testing::WithParamInterface<StartMacroCase> {};

TEST_P(MacroStartChoiceTest, StartMacroBecomesTheDefaultOfTheContextOwner)
{
    const StartMacroCase& c = GetParam();
    dialog.SetMacro(kCommand, c.kind, c.journalTypeID, c.preset);
    EXPECT_EQ(StartMacroCheck()->isEnabled(), !c.preset);
    EXPECT_EQ(StartMacroCheck()->isChecked(), c.preset);
    if (c.userChecks)
        StartMacroCheck()->click();
    TypeName("Start");
    Button("OKBtn")->click();

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetUseAsStartMacro());
    EXPECT_EQ(dialog.findChild<QLabel*>("lblCaseBook")->text(), c.caption);
    EXPECT_EQ(Lists().GetCasebookMacroIDs(true, c.ownerID), QStringList{dialog.GetMacroID()});
    EXPECT_EQ(Lists().GetDefaultMacroID(true, int(c.kind), c.ownerID), dialog.GetMacroID());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MacroStartChoiceTest,
    ::testing::Values(StartMacroCase{"LockedPreset", ContainerType::ctCasebook, kDiabetes, true, false, kDiabetes, "Diabetes"},
                      StartMacroCase{"UserChoice", ContainerType::ctCasebook, kDiabetes, false, true, kDiabetes, "Diabetes"},
                      StartMacroCase{"MyWorkGoesToTheUnit", ContainerType::ctUser, 0, true, false, 7, "Ward 7"},
                      StartMacroCase{"PatientAdministration", ContainerType::ctPatientAdm, -100, false, true, -100,
                                     "Patientadministration"}),
    [](const auto& info) { return info.param.label; });

TEST_F(MacroSimpleCreateTest, LockedPresetCannotBeUnchecked)
{
    dialog.SetMacro(kCommand, ContainerType::ctCasebook, kDiabetes, true);
    StartMacroCheck()->click();
    EXPECT_TRUE(dialog.GetUseAsStartMacro());
}

TEST_F(MacroSimpleCreateTest, WithoutANameOkIsDisabledAndNothingIsStored)
{
    dialog.SetMacro(kCommand, ContainerType::ctCasebook, kDiabetes, false);
    EXPECT_FALSE(Button("OKBtn")->isEnabled());
    TypeName("   ");
    EXPECT_FALSE(Button("OKBtn")->isEnabled());
    dialog.accept();

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Lists().GetCasebookMacroFolder(true, kDiabetes), nullptr);
    TypeName("x");
    EXPECT_TRUE(Button("OKBtn")->isEnabled());
}

TEST_F(MacroSimpleCreateTest, AdvancedEndsWithRetryAndStoresNothing)
{
    dialog.SetMacro(kCommand, ContainerType::ctCasebook, kDiabetes, false);
    TypeName("Later");
    StartMacroCheck()->click();
    QPushButton* advanced = Button("btnAdvanced");
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->text(), "Adva&nced >>");
    advanced->click();

    EXPECT_EQ(dialog.result(), mrRetry);
    EXPECT_EQ(dialog.GetMacroName(), "Later");
    EXPECT_TRUE(dialog.GetUseAsStartMacro());
    EXPECT_TRUE(dialog.GetMacroID().isEmpty());
    EXPECT_EQ(settings.Count(), 0);
}

class MacroEditTest : public ::testing::Test, protected MacroSessionFixture {
protected:
    MacroEditTest()
    {
        TMactoListCommand lists(settings);
        lists.StoreMacro(true, kCasebookKind, kMacroID, "Ward round", kCommand + "#SplitH#Tab;1a");
        lists.AddCasebookMacro(true, kDiabetes, kMacroID);
        lists.SetDefaultMacroID(true, kCasebookKind, kDiabetes, kMacroID);
        dialog.show();
    }

    QString StepText(int row) { return dialog.findChild<TZVTreeList*>("tlSteps")->GetCell(0, row)->GetText(); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    TZVTreeList* Steps() { return dialog.findChild<TZVTreeList*>("tlSteps"); }
    QCheckBox* StartMacroCheck() { return dialog.findChild<QCheckBox*>("chkStartMacro"); }

    const QString kMacroID = QStringLiteral("{0F1E2D3C-0000-4000-8000-000000000001}");
    TfrmMacroEdit dialog{session};
};

TEST_F(MacroEditTest, LoadsTheStoredMacro)
{
    ASSERT_TRUE(dialog.EditMacro(kMacroID, ContainerType::ctCasebook, kDiabetes));
    EXPECT_EQ(dialog.windowTitle(), "Macro Edit");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edtName")->text(), "Ward round");
    EXPECT_EQ(dialog.GetSteps(), (QStringList{"miLab;mcOverView;-1:", "miMeasure;mcNew;vsNew:-1:", "SplitH", "Tab;1a"}));
    EXPECT_EQ(Steps()->GetRowCount(), 4);
    EXPECT_EQ(StepText(2), "SplitH");
    EXPECT_TRUE(StartMacroCheck()->isChecked());
}

TEST_F(MacroEditTest, UnknownMacroLoadsNothing)
{
    EXPECT_FALSE(dialog.EditMacro("{NOT-STORED}", ContainerType::ctCasebook, kDiabetes));
    EXPECT_FALSE(dialog.EditMacro(kMacroID, ContainerType::ctPatientAdm, -100));
    EXPECT_TRUE(dialog.GetSteps().isEmpty());
    EXPECT_FALSE(Button("OKBtn")->isEnabled());
}

TEST_F(MacroEditTest, OkStoresTheChangesUnderTheSameGuid)
{
    ASSERT_TRUE(dialog.EditMacro(kMacroID, ContainerType::ctCasebook, kDiabetes));
    QLineEdit* name = dialog.findChild<QLineEdit*>("edtName");
    name->clear();
    QTest::keyClicks(name, "Evening");
    Steps()->SetSelectedIndex(3);
    Button("btnDeleteStep")->click();
    Steps()->SetSelectedIndex(0);
    Button("btnStepDown")->click();
    StartMacroCheck()->click();
    Button("OKBtn")->click();

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetMacroID(), kMacroID);
    TMactoListCommand lists(settings);
    EXPECT_EQ(lists.GetCasebookMacroIDs(true, kDiabetes), QStringList{kMacroID});
    EXPECT_EQ(GetMacroCommandString(settings, true, kCasebookKind, kMacroID),
              "MacroName=Evening#MacroID=" + kMacroID + "#miMeasure;mcNew;vsNew:-1:#miLab;mcOverView;-1:#SplitH");
    EXPECT_EQ(lists.GetDefaultMacroID(true, kCasebookKind, kDiabetes), QString());
}

TEST_F(MacroEditTest, StepButtonsFollowTheSelection)
{
    ASSERT_TRUE(dialog.EditMacro(kMacroID, ContainerType::ctCasebook, kDiabetes));
    struct Expected {
        int row;
        bool up;
        bool down;
    };
    for (const Expected& e : {Expected{0, false, true}, Expected{2, true, true}, Expected{3, true, false}}) {
        SCOPED_TRACE(e.row);
        Steps()->SetSelectedIndex(e.row);
        EXPECT_TRUE(Button("btnDeleteStep")->isEnabled());
        EXPECT_EQ(Button("btnStepUp")->isEnabled(), e.up);
        EXPECT_EQ(Button("btnStepDown")->isEnabled(), e.down);
    }
    dialog.MoveSelectedStep(1);
    EXPECT_EQ(dialog.GetSteps().last(), "Tab;1a");
    EXPECT_EQ(Steps()->GetSelectedIndex(), 3);
}

TEST_F(MacroEditTest, DeletingEveryStepDisablesOk)
{
    ASSERT_TRUE(dialog.EditMacro(kMacroID, ContainerType::ctCasebook, kDiabetes));
    Steps()->SetSelectedIndex(3);
    for (int i = 0; i < 4; ++i)
        Button("btnDeleteStep")->click();
    EXPECT_TRUE(dialog.GetSteps().isEmpty());
    EXPECT_FALSE(Button("btnDeleteStep")->isEnabled());
    EXPECT_FALSE(Button("OKBtn")->isEnabled());
}

TEST_F(MacroEditTest, AddedStepFollowsTheSelectedOne)
{
    dialog.NewMacro("Fresh", "miLab;mcOverView;-1:#SplitV", ContainerType::ctCasebook, kDiabetes, false);
    dialog.AddStep("miMeasure;mcOverView;-1:");
    EXPECT_EQ(dialog.GetSteps(), (QStringList{"miLab;mcOverView;-1:", "miMeasure;mcOverView;-1:", "SplitV"}));
    EXPECT_EQ(Steps()->GetSelectedIndex(), 1);
}

TEST_F(MacroEditTest, NewMacroIsStoredUnderANewGuidAsStartMacro)
{
    dialog.NewMacro("From advanced", kCommand, ContainerType::ctCasebook, kDiabetes, true);
    EXPECT_TRUE(dialog.GetMacroID().isEmpty());
    Button("OKBtn")->click();

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QString newID = dialog.GetMacroID();
    EXPECT_NE(newID, kMacroID);
    TMactoListCommand lists(settings);
    EXPECT_EQ(lists.GetCasebookMacroIDs(true, kDiabetes), (QStringList{kMacroID, newID}));
    EXPECT_EQ(lists.GetMacroName(true, kCasebookKind, newID), "From advanced");
    EXPECT_EQ(lists.GetDefaultMacroID(true, kCasebookKind, kDiabetes), newID);
}

} // namespace
} // namespace qor::test
