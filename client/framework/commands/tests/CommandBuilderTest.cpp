#include "CommandTestDates.h"
#include "CommandText.h"
#include "DateUtils.h"
#include "MacroCommand.h"
#include "MacroListCommand.h"
#include "ModuleIds.h"
#include "OpenModuleCommand.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "QtPrinters.h"

namespace qor {
namespace {

using test::ShortDate;

int Id(TModuleID module)
{
    return ModuleIDToInt(module);
}

TEST(OpenModuleCommandText, IsBuiltFromModuleCommandAndParameterPart)
{
    TZVOpenModuleCommand command;
    EXPECT_TRUE(command.ToString().isEmpty());
    command.SetModuleID(Id(TModuleID::miTimeSerie));
    EXPECT_EQ(command.ToString(), QStringLiteral("miTimeSerie;-1:"));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("FromMeas"), QStringLiteral("<i>12</i>\r\n<i>5</i>\r\n"));
    EXPECT_EQ(command.ToString(),
              QStringLiteral("miTimeSerie;mcOverView;-1:FromMeas|<i>12</i>\u00A413\u00A410<i>5</i>\u00A413\u00A410"));
    command.ParamCommand().SetViewState(TViewState::vsEdit);
    command.ParamCommand().SetDataRowID(1234);
    EXPECT_EQ(command.ToString().section(u':', 0, 1), QStringLiteral("miTimeSerie;mcOverView;vsEdit:1234"));
}

TEST(OpenModuleCommandText, IsWrittenInOneCallWithItsParametersEscaped)
{
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {ModuleCommandText(TModuleID::miMeasurement, TModuleCommand::mcNew, TViewState::vsNew), "miMeasurement;mcNew;vsNew:-1:"},
        {ModuleCommandText(TModuleID::miMeasurement, TModuleCommand::mcOverView), "miMeasurement;mcOverView;-1:"},
        {ModuleCommandText(TModuleID::miMeasurement, TModuleCommand::mcCustom2, TViewState::vsView, 7,
                           {{QStringLiteral("TermId"), QString()}}),
         "miMeasurement;mcCustom2;vsView:7:TermId|"},
        {ModuleCommandText(TModuleID::miMeasurement, TModuleCommand::mcCustom2, TViewState::vsView, 7,
                           {{QStringLiteral("TermId"), QStringLiteral("1 2")}}),
         "miMeasurement;mcCustom2;vsView:7:TermId|1\u00A420"
         "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
}

TEST(OpenModuleCommandText, ModuleIdsWithoutAModuleGiveNoText)
{
    for (const int moduleID : {-1, 0, 32}) {
        SCOPED_TRACE(moduleID);
        TZVOpenModuleCommand command;
        command.SetModuleID(moduleID);
        command.SetCommand(TModuleCommand::mcOverView);
        EXPECT_FALSE(command.HasModule());
        EXPECT_TRUE(command.ToString().isEmpty());
    }
}

TEST(OpenModuleCommandParse, ReadsItsFields)
{
    const struct {
        const char* text;
        TModuleID module;
        TModuleCommand command;
        TViewState viewState;
        int dataRowID;
        const char* paramsText;
    } cases[] = {
        {"miMeasurement;mcEdit;vsEdit:1234:", TModuleID::miMeasurement, TModuleCommand::mcEdit, TViewState::vsEdit, 1234, ""},
        {"MILAB;MCNEW;VSNEW:-1:a|1", TModuleID::miLab, TModuleCommand::mcNew, TViewState::vsNew, -1, "a|1"},
        {"miLab;-1:a|1", TModuleID::miLab, TModuleCommand::mcNone, TViewState::vsNone, -1, "a|1"},
        {"miLab;mcOverView;graph", TModuleID::miLab, TModuleCommand::mcOverView, TViewState::vsNone, -1, "graph"},
        {"miLab;mcOverView;vsView:x|1:y|2", TModuleID::miLab, TModuleCommand::mcOverView, TViewState::vsView, -1, "x|1:y|2"},
        {"miLab;mcOverView", TModuleID::miLab, TModuleCommand::mcOverView, TViewState::vsNone, -1, ""},
        {"Tab;1a", TModuleID::miNone, TModuleCommand::mcNone, TViewState::vsNone, -1, "1a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TZVOpenModuleCommand command;
        command.Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(IntToModuleID(command.GetModuleID()), c.module);
        EXPECT_EQ(command.GetCommand(), c.command);
        EXPECT_EQ(command.ParamCommand().ViewState(), c.viewState);
        EXPECT_EQ(command.ParamCommand().DataRowID(), c.dataRowID);
        EXPECT_EQ(command.ParamCommand().GetParamsText(), QString::fromLatin1(c.paramsText));
    }
}

TEST(ModuleParamCommandText, AChangeAfterParsingRewritesTheText)
{
    TZVModuleParamCommand params(QStringLiteral("VSEDIT:+12:a|1"));
    EXPECT_EQ(params.ToString(), QStringLiteral("VSEDIT:+12:a|1"));
    params.SetDataRowID(12);
    EXPECT_EQ(params.ToString(), QStringLiteral("VSEDIT:+12:a|1"));
    params.ParamList().AddParam(QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(params.ToString(), QStringLiteral("vsEdit:12:a|1:b|2"));
    params.Clear();
    EXPECT_EQ(params.ToString(), QStringLiteral("-1:"));
}

TEST(ModuleParamCommandText, ValueWithEveryEscapedCharacterSurvivesTheCommand)
{
    const QString value = QStringLiteral("line 1\r\nline#2;a:b|c \u00A43A");
    TZVOpenModuleCommand command;
    command.SetModuleID(Id(TModuleID::miLab));
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Text"), value);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Next"), QStringLiteral("1"));

    TZVMacroListCommand macro;
    macro.AddStep(command.ToString());
    macro.AddStep(command.ToString());
    TZVMacroListCommand readMacro;
    readMacro.Parse(macro.ToString());
    ASSERT_EQ(readMacro.StepCount(), 2);
    TZVOpenModuleCommand read;
    read.Parse(readMacro.GetStep(1));
    EXPECT_EQ(read.ParamCommand().ParamList().GetParam(QStringLiteral("Text")), value);
    EXPECT_EQ(read.ParamCommand().ParamList().GetParam(QStringLiteral("Next")), QStringLiteral("1"));
}

TEST(JournalCommandText, DefaultsAndFlags)
{
    TZVOpenJournalCommand journal;
    EXPECT_TRUE(journal.ToString().isEmpty());
    journal.SetJournalTypeID(-1);
    EXPECT_EQ(journal.ToString(), QStringLiteral("Journal:-1:-1#NoMacro#"));
    journal.SetJournalTypeID(2);
    journal.SetCodeNumber(QStringLiteral("19121212-1212"));
    EXPECT_EQ(journal.ToString(), QStringLiteral("Journal:2:CoNr19121212-1212#NoMacro#"));
    journal.SetPatientID(1234);
    journal.SetShowPopUps(false);
    EXPECT_EQ(journal.ToString(), QStringLiteral("Journal:2:1234#NoPopUp#NoMacro#"));
    journal.SetShowPopUps(true);
    journal.SetRunDefaultMacro(true);
    EXPECT_EQ(journal.ToString(), QStringLiteral("Journal:2:1234#"));
}

TEST(JournalCommandText, WorkForPartFollowsTheFlags)
{
    TZVOpenJournalCommand journal;
    journal.SetPatientID(7);
    journal.WorkFor().SetShow(true);
    EXPECT_EQ(journal.ToString(), QStringLiteral("Journal:-1:7#NoMacro#"));
    journal.WorkFor().SetUserID(-1);
    EXPECT_EQ(journal.ToString(),
              QStringLiteral("Journal:-1:7#NoMacro#WorkFor:-1:") + ShortDate(QDate(1899, 12, 30)) + QStringLiteral(":Show#"));
    journal.WorkFor().SetUserID(17);
    journal.WorkFor().SetDate(QDate(2024, 3, 5));
    journal.WorkFor().SetShow(false);
    EXPECT_EQ(journal.WorkFor().ToString(),
              QStringLiteral("WorkFor:17:") + ShortDate(QDate(2024, 3, 5)) + QStringLiteral(":Silent#"));
}

TEST(JournalCommandParse, ReadsFieldsInAnyOrderAndIsoDates)
{
    TZVMacroCommand command;
    command.Parse(QStringLiteral("journal:3:CoNr4711#WorkFor:8:2024-03-05:show#nopopup#miLab;mcOverView;-1:"));
    const TZVOpenJournalCommand& journal = command.Journal();
    EXPECT_TRUE(journal.Assigned());
    EXPECT_EQ(journal.JournalTypeID(), 3);
    EXPECT_EQ(journal.CodeNumber(), QStringLiteral("4711"));
    EXPECT_FALSE(journal.ShowPopUps());
    EXPECT_TRUE(journal.RunDefaultMacro());
    EXPECT_TRUE(journal.WorkFor().Assigned());
    EXPECT_EQ(journal.WorkFor().UserID(), 8);
    EXPECT_EQ(journal.WorkFor().Date(), QDate(2024, 3, 5));
    EXPECT_TRUE(journal.WorkFor().Show());
    EXPECT_EQ(command.GetModuleText(), QStringLiteral("miLab;mcOverView;-1:"));
}

TEST(JournalCommandParse, FieldsThatDoNotReadThrow)
{
    for (const char* text :
         {"Journal:x:1#", "Journal:2:abc#", "Journal:2:CoNr#", "Journal:2#", "Journal:2:1#WorkFor:x:2024-03-05:Show#",
          "Journal:2:1#WorkFor:1:someday:Show#", "Journal:2:1#WorkFor:1:2024-03-05:Loud#", "Journal:2:1#WorkFor:1:2024-03-05#"}) {
        SCOPED_TRACE(text);
        TZVMacroCommand command;
        EXPECT_THROW(command.Parse(QString::fromLatin1(text)), ECommandError);
    }
}

TEST(MacroCommandText, ClosePutsCloseFirst)
{
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(Id(TModuleID::miMeasurement));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    command.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    command.Module().ParamCommand().SetDataRowID(1234);
    EXPECT_EQ(command.ToString(), QStringLiteral("Close#miMeasurement;mcEdit;vsEdit:1234:"));
    command.Journal().SetJournalTypeID(2);
    command.Journal().SetPatientID(5);
    EXPECT_EQ(command.ToString(), QStringLiteral("Close#Journal:2:5#NoMacro#miMeasurement;mcEdit;vsEdit:1234:"));
    command.Module().SetModuleID(-1);
    command.SetClose(false);
    EXPECT_EQ(command.ToString(), QStringLiteral("Journal:2:5#NoMacro#"));
}

TEST(MacroCommandParse, ReplacesEverythingParsedBefore)
{
    TZVMacroCommand command;
    command.Parse(QStringLiteral("Close#Journal:2:5#miLab;mcOverView;-1:"));
    command.Parse(QStringLiteral("miDiagnose;mcNew;vsNew:-1:"));
    EXPECT_FALSE(command.Close());
    EXPECT_FALSE(command.Journal().Assigned());
    EXPECT_EQ(command.ToString(), QStringLiteral("miDiagnose;mcNew;vsNew:-1:"));
}

class MacroListTest : public testing::Test {
protected:
    void SetUp() override
    {
        macro.AddStep(QStringLiteral("miLab;mcOverView;-1:"));
        macro.AddStep(QStringLiteral("SplitH"));
        macro.AddStep(QStringLiteral("miDiagnose;mcOverView;-1:"));
    }

    TZVMacroListCommand macro;
};

TEST_F(MacroListTest, StepsAreJoinedAfterMkMacro)
{
    EXPECT_EQ(macro.ToString(), QStringLiteral("MkMacro#miLab;mcOverView;-1:#SplitH#miDiagnose;mcOverView;-1:"));
}

TEST_F(MacroListTest, HaltingSeparatesEveryStepAndEndsWithSeparator)
{
    macro.SetHaltBetweenSteps(true);
    EXPECT_EQ(macro.ToString(), QStringLiteral("MkMacro#miLab;mcOverView;-1:#Halt#SplitH#Halt#miDiagnose;mcOverView;-1:#"));
    TZVMacroListCommand read;
    read.Parse(macro.ToString());
    EXPECT_TRUE(read.HaltBetweenSteps());
    EXPECT_EQ(read.StepCount(), 3);
    EXPECT_EQ(read.GetStep(1), QStringLiteral("SplitH"));
}

TEST_F(MacroListTest, JournalPartReplacesMkMacro)
{
    macro.SetJournalTypeID(2);
    macro.SetPatientID(1234);
    macro.Journal().SetShowPopUps(false);
    EXPECT_EQ(macro.ToString(),
              QStringLiteral("Journal:2:1234#NoPopUp#NoMacro#miLab;mcOverView;-1:#SplitH#miDiagnose;mcOverView;-1:"));
}

TEST_F(MacroListTest, StepsCanBeDeletedAndBadIndexesThrow)
{
    macro.DeleteStep(1);
    EXPECT_EQ(macro.StepCount(), 2);
    EXPECT_EQ(macro.GetStep(1), QStringLiteral("miDiagnose;mcOverView;-1:"));
    EXPECT_THROW(macro.GetStep(2), ECommandError);
    EXPECT_THROW(macro.DeleteStep(-1), ECommandError);
}

TEST_F(MacroListTest, ParseReplacesStepsAndJournal)
{
    macro.SetPatientID(4);
    macro.Parse(QStringLiteral("MkMacro#miWarning;mcOverView;-1:"));
    EXPECT_FALSE(macro.Journal().Assigned());
    EXPECT_FALSE(macro.HaltBetweenSteps());
    EXPECT_EQ(macro.StepCount(), 1);
    EXPECT_EQ(macro.GetStep(0), QStringLiteral("miWarning;mcOverView;-1:"));
}

} // namespace
} // namespace qor
