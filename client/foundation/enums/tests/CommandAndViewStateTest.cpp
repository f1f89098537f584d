#include "ModuleCommands.h"
#include "ViewStates.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

TEST(ModuleCommands, EveryCommandConvertsToItsNameAndBack)
{
    const struct {
        int number;
        const char* text;
    } commands[] = {
        {1, "mcMini"},           {2, "mcSettings"},
        {3, "mcOverView"},       {4, "mcNew"},
        {5, "mcEdit"},           {6, "mcView"},
        {7, "mcPopUp"},          {8, "mcPreView"},
        {9, "mcGetPatient"},     {10, "mcPatientPreView"},
        {11, "mcPatAttributes"}, {12, "mcPatAttribPrint"},
        {13, "mcMessageInput"},  {14, "mcPatientCard"},
        {15, "mcCustom1"},       {16, "mcCustom2"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.text);
        const TModuleCommand command = StrToModuleCommand(QString::fromLatin1(c.text));
        EXPECT_EQ(static_cast<int>(command), c.number);
        EXPECT_EQ(ModuleCommandToStr(command), QString::fromLatin1(c.text));
        EXPECT_EQ(StrToModuleCommand(QString::fromLatin1(c.text).toUpper()), command);
    }
}

TEST(ModuleCommands, UnknownTextsAndValuesGiveNone)
{
    for (const char* text : {"", "mcNone", "mc", "Mini", "mcCustom3", " mcMini"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToModuleCommand(QString::fromLatin1(text)), TModuleCommand::mcNone);
    }
    EXPECT_EQ(ModuleCommandToStr(TModuleCommand::mcNone), QStringLiteral("mcNone"));
    EXPECT_EQ(ModuleCommandToStr(static_cast<TModuleCommand>(17)), QStringLiteral("mcNone"));
}

TEST(ViewStates, NamesConvertBothWaysWithoutRegardToCase)
{
    const struct {
        const char* text;
        int number;
    } states[] = {
        {"vsView", 2}, {"vsEdit", 3}, {"vsNew", 4}, {"vsCustom1", 5}, {"vsCustom2", 6},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.text);
        const QString text = QString::fromLatin1(s.text);
        const TViewState state = StrToViewState(text);
        EXPECT_EQ(static_cast<int>(state), s.number);
        EXPECT_EQ(ViewStateToStr(state), text);
        EXPECT_EQ(StrToViewState(text.toLower()), state);
        EXPECT_EQ(StrToViewState(text.toUpper()), state);
    }
}

TEST(ViewStates, AnythingElseIsNone)
{
    for (const char* text : {"", "vsNone", "vs", "View", "vsCustom3", "2", "vsView "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToViewState(QString::fromLatin1(text)), TViewState::vsNone);
    }
    EXPECT_EQ(ViewStateToStr(TViewState::vsNone), QStringLiteral("vsNone"));
    EXPECT_EQ(ViewStateToStr(static_cast<TViewState>(1)), QStringLiteral("vsNone"));
}

} // namespace
} // namespace qor
