/*
 * Pins down the text form of a macro: fields parted by #, with optional header keys in front and
 * the steps behind them. A table of cases drives the reader, single tests cover refused start
 * indexes and the writer, and a round trip checks that both agree on escaping.
 */
#include "CommandText.h"
#include "MacroText.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// One text and the fields expected from it. The label becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct ReadCase {
    const char* label;
    QString text;
    QString name;
    QString macroID;
    int startIndex;
    QStringList steps;
};

class ReadMacroTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadMacroTextTest, TakesTheHeaderFieldsAndTheSteps)
{
    const ReadCase& c = GetParam();
    const TMacroText macro = ReadMacroText(c.text);
    EXPECT_EQ(macro.name, c.name);
    EXPECT_EQ(macro.macroID, c.macroID);
    EXPECT_EQ(macro.startIndex, c.startIndex);
    EXPECT_EQ(macro.steps, c.steps);
}

// Header keys count in any order and case, but only before the first step: in HeaderOnlyAtTheFront
// the late MacroName=Late stays a step. Missing keys give empty texts and start index 0, and the
// empty fields left by ## or a closing # are dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMacroTextTest,
    ::testing::Values(
        ReadCase{"StoredMacro",
                 "MacroName=Morning#MacroID={A1}#miLab;mcOverView;-1:#miMeasure;mcNew;vsNew:-1:",
                 "Morning",
                 "{A1}",
                 0,
                 {"miLab;mcOverView;-1:", "miMeasure;mcNew;vsNew:-1:"}},
        ReadCase{"AnyOrderAndCase",
                 "macroid={B2}#MACROSTARTINDEX=1#macroname=Round#SplitH#Tab;1a",
                 "Round",
                 "{B2}",
                 1,
                 {"SplitH", "Tab;1a"}},
        ReadCase{"EscapedName",
                 "MacroName=Ward¤20round¤23¤A4#MacroID={C3}#miLab;mcOverView;-1:",
                 "Ward round#¤",
                 "{C3}",
                 0,
                 {"miLab;mcOverView;-1:"}},
        ReadCase{"NoHeader",
                 "miLab;mcOverView;-1:#miMeasure;mcOverView;-1:",
                 "",
                 "",
                 0,
                 {"miLab;mcOverView;-1:", "miMeasure;mcOverView;-1:"}},
        ReadCase{
            "HeaderOnlyAtTheFront", "miLab;mcOverView;-1:#MacroName=Late", "", "", 0, {"miLab;mcOverView;-1:", "MacroName=Late"}},
        ReadCase{
            "EmptyFieldsAreNoSteps", "MacroName=A#MacroID={D4}##miLab;mcOverView;-1:#", "A", "{D4}", 0, {"miLab;mcOverView;-1:"}},
        ReadCase{"EmptyText", "", "", "", 0, {}}),
    [](const auto& info) { return info.param.label; });

// A missing start index reads as 0, but a key that is present must hold a number from 0 up;
// negative, non-numeric and empty values raise ECommandError.
TEST(ReadMacroText, RefusesAStartIndexThatIsNoCount)
{
    for (const QString& text :
         {QStringLiteral("MacroStartIndex=-1#miLab;mcOverView;-1:"), QStringLiteral("MacroStartIndex=two#miLab;mcOverView;-1:"),
          QStringLiteral("MacroStartIndex=#miLab;mcOverView;-1:")}) {
        // Names the failing text in the message, as the three share one assertion.
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(ReadMacroText(text), ECommandError);
    }
}

TEST(WriteMacroText, WritesTheThreeKeysThenTheSteps)
{
    // The blank in the name is written as ¤20, while the steps keep their semicolons and colons as
    // they are.
    const TMacroText macro{"Ward round", "{E5}", 2, {"miLab;mcOverView;-1:", "SplitV", "miMeasure;mcNew;vsNew:-1:"}};
    EXPECT_EQ(WriteMacroText(macro), "MacroName=Ward¤20round#MacroID={E5}#MacroStartIndex=2#miLab;mcOverView;-1:#SplitV#"
                                     "miMeasure;mcNew;vsNew:-1:");
}

TEST(WriteMacroText, IsEmptyWithoutSteps)
{
    // A name and an id alone make no macro text, so the header is dropped as well.
    EXPECT_EQ(WriteMacroText(TMacroText{"Named", "{F6}", 0, {}}), QString());
}

TEST(WriteMacroText, ReadsBackWhatItWrote)
{
    // The name holds characters that need care in the text form, among them the field separator
    // and a line break. The first step contains ¤3A, which looks like an escape and must still
    // come back unchanged.
    const TMacroText macro{"A#B:C\nD", "{07}", 1, {"miLab;mcOverView;-1:Note|x¤3Ay", "Tab;0b"}};
    const TMacroText back = ReadMacroText(WriteMacroText(macro));
    EXPECT_EQ(back.name, macro.name);
    EXPECT_EQ(back.macroID, macro.macroID);
    EXPECT_EQ(back.startIndex, macro.startIndex);
    EXPECT_EQ(back.steps, macro.steps);
}

} // namespace
} // namespace qor
