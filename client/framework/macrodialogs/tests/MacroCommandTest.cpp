#include "MacroDialogTestSupport.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmMacroCommand.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class MacroCommandTest : public ::testing::Test, protected MacroSessionFixture {
protected:
    MacroCommandTest() { dialog.show(); }

    TZVTreeList& Commands() { return *dialog.findChild<TZVTreeList*>("tlCommands"); }
    // The module rows' captions, each followed by its command rows' captions indented.
    QStringList Outline()
    {
        QStringList lines;
        for (int row = 0; row < Commands().GetRowCount(); ++row) {
            const TZVTreeListRow* r = Commands().GetRow(row);
            lines << QString(r->GetLevel() * 2, u' ') + r->GetCell(0)->GetText();
        }
        return lines;
    }

    TfrmMacroCommand dialog{modules};
};

struct ModeCase {
    const char* label;
    ContainerType mode;
    QStringList outline;
};

class MacroCommandModeTest : public MacroCommandTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MacroCommandModeTest, ListsTheModulesWithTheModesFlag)
{
    dialog.SetMode(GetParam().mode);
    dialog.SetJournalTypeID(12);
    EXPECT_EQ(Outline(), GetParam().outline);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MacroCommandModeTest,
    ::testing::Values(
        ModeCase{"MyWork", ContainerType::ctUser, {"miLab", "  Overview", "  New", "  Casebook 12"}},
        ModeCase{"Casebook",
                 ContainerType::ctCasebook,
                 {"miLab", "  Overview", "  New", "  Casebook 12", "miMeasure", "  Overview", "  New", "  Casebook 12"}},
        ModeCase{"PatientAdministration", ContainerType::ctPatientAdm, {"miContact", "  Overview", "  New", "  Casebook 12"}},
        ModeCase{"None", ContainerType::ctNone, {}}),
    [](const auto& info) { return info.param.label; });

TEST_F(MacroCommandTest, TheChosenCommandGivesItsTextKindAndModule)
{
    dialog.SetMode(ContainerType::ctCasebook);
    EXPECT_EQ(dialog.windowTitle(), "Module Command");
    struct Expected {
        int row;
        QString text;
        QString kind;
    };
    for (const Expected& e :
         {Expected{5, "miMeasure;mcOverView;-1:", "OverView"}, Expected{6, "miMeasure;mcNew;vsNew:-1:", "New"}}) {
        SCOPED_TRACE(e.row);
        Commands().SetSelectedIndex(e.row);
        EXPECT_TRUE(dialog.OKBtn()->isEnabled());
        EXPECT_EQ(dialog.GetCommandText(), e.text);
        EXPECT_EQ(dialog.GetCommandKind(), e.kind);
        EXPECT_EQ(dialog.GetModuleCaption(), "miMeasure");
    }
    dialog.OKBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MacroCommandTest, AModuleRowIsNoCommand)
{
    dialog.SetMode(ContainerType::ctCasebook);
    Commands().SetSelectedIndex(4);
    EXPECT_FALSE(dialog.OKBtn()->isEnabled());
    EXPECT_EQ(dialog.GetCommandText(), QString());
    EXPECT_EQ(dialog.GetCommandKind(), QString());
    EXPECT_EQ(dialog.GetModuleCaption(), QString());
}

TEST_F(MacroCommandTest, ANewJournalTypeRebuildsTheCommands)
{
    dialog.SetMode(ContainerType::ctUser);
    dialog.SetJournalTypeID(12);
    Commands().SetSelectedIndex(3);
    EXPECT_EQ(dialog.GetCommandText(), "miLab;mcView;-1:");
    dialog.SetJournalTypeID(30);
    EXPECT_EQ(Commands().GetCell(0, 3)->GetText(), "Casebook 30");
    EXPECT_EQ(dialog.GetCommandText(), QString());
}

} // namespace
} // namespace qor::test
