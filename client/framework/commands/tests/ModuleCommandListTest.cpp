/*
 * Builds a list of commands for one module, checks the text of each entry and then checks how a
 * command text is turned into a caption. Add returns the index under which GetItem finds the
 * command, and that command can still be changed in place.
 */
#include "CommandText.h"
#include "ModuleCommandList.h"
#include "ModuleIds.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

TEST(OpenModuleCommandList, AddMakesCommandsOfTheModule)
{
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miGrowth));
    // Without a view state given, mcOverView gets none and mcNew gets vsNew. A state that is given
    // wins, as the last entry shows with vsEdit.
    EXPECT_EQ(list.Add(QStringLiteral("Overview"), TModuleCommand::mcOverView), 0);
    EXPECT_EQ(list.Add(QStringLiteral("New"), TModuleCommand::mcNew), 1);
    EXPECT_EQ(list.Add(QStringLiteral("Chart"), TModuleCommand::mcCustom1, TViewState::vsCustom1), 2);
    EXPECT_EQ(list.Add(QStringLiteral("Edit"), TModuleCommand::mcNew, TViewState::vsEdit), 3);
    EXPECT_EQ(list.Count(), 4);

    // Without a view state, that part and its colon are left out, so -1 follows the semicolon
    // directly.
    const char* expected[] = {"miGrowth;mcOverView;-1:", "miGrowth;mcNew;vsNew:-1:", "miGrowth;mcCustom1;vsCustom1:-1:",
                              "miGrowth;mcNew;vsEdit:-1:"};
    for (int index = 0; index < list.Count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list.GetItem(index).command->ToString(), QString::fromLatin1(expected[index]));
    }
    EXPECT_EQ(list.GetItem(2).caption, QStringLiteral("Chart"));
}

TEST(OpenModuleCommandList, ItemsTakeFurtherParameters)
{
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miPlanner));
    const int index = list.Add(QStringLiteral("Reception"), TModuleCommand::mcOverView);
    list.GetItem(index).command->ParamCommand().SetParamsText(QStringLiteral("OverViewType|Reception"));
    EXPECT_EQ(list.GetItem(index).command->ToString(), QStringLiteral("miPlanner;mcOverView;-1:OverViewType|Reception"));
    // The list holds one item, so 1 is the first index past its end.
    EXPECT_THROW(list.GetItem(1), ECommandError);
    EXPECT_THROW(list.GetItem(-1), ECommandError);
}

TEST(GetCommandCaption, GivesTheModulesCaptionAndTheKindWord)
{
    // Returns the module's name and the second semicolon field, which shows that the callback got
    // both the parsed command and its text: miLab;mcNew;vsNew:-1: gives miLab/mcNew.
    const auto moduleCaption = [](const TZVOpenModuleCommand& command, const QString& text) {
        return ModuleIntToStr(command.GetModuleID()) + u'/' + text.section(u';', 1, 1);
    };
    // An edit command has a caption but no kind word. A text that names no module, or an empty
    // one, gives neither.
    const struct {
        const char* text;
        const char* caption;
        const char* kind;
    } cases[] = {
        {"miLab;mcOverView;-1:", "miLab/mcOverView", "OverView"},
        {"miLab;mcNew;vsNew:-1:", "miLab/mcNew", "New"},
        {"miLab;mcEdit;vsEdit:5:", "miLab/mcEdit", ""},
        {"SplitH", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TCmdCaptionRec caption = GetCommandCaption(QString::fromLatin1(c.text), moduleCaption);
        EXPECT_EQ(caption.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(caption.kind, QString::fromLatin1(c.kind));
    }
}

} // namespace
} // namespace qor
