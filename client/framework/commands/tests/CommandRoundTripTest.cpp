#include "CommandTestDates.h"
#include "DateUtils.h"
#include "MacroCommand.h"
#include "MacroListCommand.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"
#include "ParamName.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "QtPrinters.h"

namespace qor {
namespace {

using test::ShortDate;

// How a case's text is read: as one module command, a complete command, a macro, or a module
// command whose parameter part carries an exchange document.
enum class Reader { Module, Macro, MacroList, Exchange };

struct RoundTripCase {
    const char* name;
    Reader reader;
    const char* text; // "{date}" stands for 2024-03-05 and "{zero}" for the date 0, in short form
};

QString Expand(const char* text)
{
    return QString::fromUtf8(text)
        .replace(QStringLiteral("{date}"), ShortDate(QDate(2024, 3, 5)))
        .replace(QStringLiteral("{zero}"), ShortDate(QDate(1899, 12, 30)));
}

// A new command made from the fields of command, so that its text owes nothing to the text parsed.
QString RebuiltFromFields(const TZVOpenModuleCommand& command)
{
    TZVOpenModuleCommand copy;
    copy.SetModuleID(command.GetModuleID());
    copy.SetCommand(command.GetCommand());
    copy.ParamCommand().SetViewState(command.ParamCommand().ViewState());
    copy.ParamCommand().SetDataRowID(command.ParamCommand().DataRowID());
    copy.ParamCommand().SetParamsText(command.ParamCommand().GetParamsText());
    return copy.ToString();
}

QString RebuiltWithExchange(const TZVOpenModuleCommand& command)
{
    const auto& params = static_cast<const TZVModuleParamCmdExchange&>(command.ParamCommand());
    auto copyParams = std::make_unique<TZVModuleParamCmdExchange>();
    copyParams->SetViewState(params.ViewState());
    copyParams->SetDataRowID(params.DataRowID());
    copyParams->SetParamsText(params.GetParamsText());
    copyParams->ExchangeList().SetText(params.ExchangeList().GetText());
    TZVOpenModuleCommand copy(std::move(copyParams));
    copy.SetModuleID(command.GetModuleID());
    copy.SetCommand(command.GetCommand());
    return copy.ToString();
}

class CommandRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CommandRoundTrip, PrintsBackUnchangedAndFromItsFields)
{
    const QString text = Expand(GetParam().text);
    switch (GetParam().reader) {
    case Reader::Module: {
        TZVOpenModuleCommand command;
        command.Parse(text);
        EXPECT_EQ(command.ToString(), text);
        EXPECT_EQ(RebuiltFromFields(command), text);
        break;
    }
    case Reader::Macro: {
        TZVMacroCommand command;
        command.Parse(text);
        EXPECT_EQ(command.ToString(), text);
        const QString prefix = text.left(text.size() - command.GetModuleText().size());
        EXPECT_EQ(prefix + RebuiltFromFields(command.Module()), text);
        break;
    }
    case Reader::MacroList: {
        TZVMacroListCommand macro;
        macro.Parse(text);
        EXPECT_EQ(macro.ToString(), text);
        break;
    }
    case Reader::Exchange: {
        TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
        command.Parse(text);
        EXPECT_EQ(command.ToString(), text);
        EXPECT_EQ(RebuiltWithExchange(command), text);
        break;
    }
    }
}

const RoundTripCase kRoundTripCases[] = {
    {"MeasurementTimeSeries", Reader::Module,
     "miTimeSerie;mcOverView;-1:FromMeas|<i>12</i>\u00A413\u00A410<i>5</i>\u00A413\u00A410"},
    {"NewWithViewState", Reader::Module, "miLab;mcNew;vsNew:-1:"},
    {"EditRow", Reader::Module, "miMeasurement;mcEdit;vsEdit:1234:"},
    {"WithoutCommand", Reader::Module, "miDiagnose;-1:"},
    {"SeveralParameters", Reader::Module, "miPlanner;mcView;vsView:42:OverViewType|Reception:Day|2"},
    {"QuotedRawLines", Reader::Module, "miWebBrowser;mcOverView;-1:\"ca|a b\":\"url|x:y\":pa|-k"},
    {"CloseAndEdit", Reader::Macro, "Close#miMeasurement;mcEdit;vsEdit:1234:"},
    {"CloseOnly", Reader::Macro, "Close#"},
    {"JournalOnly", Reader::Macro, "Journal:2:1234#NoMacro#"},
    {"JournalWithDefaultMacro", Reader::Macro, "Journal:-100:77#"},
    {"JournalByCodeNumber", Reader::Macro, "Journal:2:CoNr19121212-1212#NoPopUp#NoMacro#miLab;mcOverView;-1:"},
    {"CloseThenJournal", Reader::Macro, "Close#Journal:5:9#NoMacro#miDiagnose;mcNew;vsNew:-1:"},
    {"WorkForShown", Reader::Macro, "Journal:2:1234#NoMacro#WorkFor:17:{date}:Show#miLab;mcOverView;-1:"},
    {"WorkForSilentDefaults", Reader::Macro, "Journal:2:1234#NoPopUp#NoMacro#WorkFor:-1:{zero}:Silent#"},
    {"MacroSteps", Reader::MacroList, "MkMacro#miLab;mcOverView;-1:#miDiagnose;mcNew;vsNew:-1:"},
    {"MacroHalting", Reader::MacroList,
     "MkMacro#miLab;mcOverView;-1:#Halt#miDiagnose;mcOverView;-1:#Halt#miWarning;mcOverView;-1:#"},
    {"MacroHaltingOneStep", Reader::MacroList, "MkMacro#miLab;mcOverView;-1:#"},
    {"MacroSplitHorizontal", Reader::MacroList, "MkMacro#miLab;mcOverView;-1:#SplitH#miDiagnose;mcOverView;-1:#Tab;1a"},
    {"MacroSplitVertical", Reader::MacroList,
     "MkMacro#miLab;mcOverView;-1:#SplitV#miLab;mcNew;vsNew:-1:#miWarning;mcOverView;-1:#Tab;0b"},
    {"MacroEmpty", Reader::MacroList, "MkMacro#"},
    {"MacroWithJournal", Reader::MacroList, "Journal:2:1234#NoPopUp#NoMacro#miLab;mcOverView;-1:#miDiagnose;mcOverView;-1:"},
    {"MacroWithWorkFor", Reader::MacroList, "Journal:3:CoNr4711#NoMacro#WorkFor:8:{date}:Silent#miLab;mcOverView;-1:"},
    {"ExchangeDocument", Reader::Exchange, "miCommunication;mcNew;vsNew:-1:Kind|2:\"ExcXMLStr|<m\u00A420v=\"\"1\"\"/>\u00A410\""},
    {"ExchangeWithoutParameters", Reader::Exchange, "miCommunication;mcNew;-1::ExcXMLStr|<m/>"},
};

INSTANTIATE_TEST_SUITE_P(Forms, CommandRoundTrip, testing::ValuesIn(kRoundTripCases), test::ParamName{});

TEST(MacroCommandSteps, AfterTheJournalPartAModulePartOrAStoredMacroTextAreSteps)
{
    const struct {
        const char* text;
        const char* steps;
    } cases[] = {
        {"Journal:3:4711#NoMacro#miLab;mcOverView;-1:", "miLab;mcOverView;-1:"},
        {"Journal:3:4711#NoMacro#MacroName=Morning#MacroID=M7#MacroStartIndex=1#Halt#miLab;mcOverView;-1:",
         "MacroName=Morning#MacroID=M7#MacroStartIndex=1#Halt#miLab;mcOverView;-1:"},
        {"Journal:3:4711#NoMacro#", ""},
        {"Journal:3:4711#NoMacro#Halt#miLab;mcOverView;-1:", ""},
    };
    for (const auto& test : cases) {
        TZVMacroCommand command;
        command.Parse(QString::fromUtf8(test.text));
        EXPECT_EQ(command.StepsText(), QString::fromUtf8(test.steps)) << test.text;
    }
}

} // namespace
} // namespace qor
