/*
 * Checks a list of parameters kept as lines of name, bar and value. AddParam and UpdateParam take
 * plain values and escape them, while AddLine stores a line as it is and leaves it to GetText to
 * quote it. The tests cover both ways, the lookup by name and the limits of the indexes.
 */
#include "CommandText.h"
#include "ParamList.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

class ParamListTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These lines have the indexes 0 and 1, on which the tests below rely; a third line gets
        // index 2.
        list.AddParam(QStringLiteral("Name"), QStringLiteral("Anna Berg"));
        list.AddParam(QStringLiteral("Time"), QStringLiteral("12:30"));
    }

    TZVParamList list;
};

TEST_F(ParamListTest, AddParamEscapesTheValue)
{
    // The escaped values hold no blank or colon any more, so these lines need no quotes.
    EXPECT_EQ(list.GetText(), QStringLiteral("Name|Anna\u00A420Berg:Time|12\u00A43A30"));
    EXPECT_EQ(list.GetRawValue(1), QStringLiteral("12\u00A43A30"));
    EXPECT_EQ(list.GetParam(QStringLiteral("Time")), QStringLiteral("12:30"));
    EXPECT_EQ(list.GetDecodedLine(0), QStringLiteral("Name|Anna Berg"));
    EXPECT_EQ(list.GetName(1), QStringLiteral("Time"));
}

TEST_F(ParamListTest, AddParamOnAnExistingNameAddsNothing)
{
    // Names are compared without regard to case. The result is -1 and not the index of the line
    // already there.
    EXPECT_EQ(list.AddParam(QStringLiteral("name"), QStringLiteral("Other")), -1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetParam(QStringLiteral("Name")), QStringLiteral("Anna Berg"));
    EXPECT_EQ(list.AddParam(QStringLiteral("Room"), QStringLiteral("3")), 2);
}

TEST_F(ParamListTest, UpdateParamReplacesOrAdds)
{
    // Returns the index of the changed line, which keeps its name as first written.
    EXPECT_EQ(list.UpdateParam(QStringLiteral("TIME"), QStringLiteral("13:00")), 1);
    EXPECT_EQ(list.GetParam(QStringLiteral("Time")), QStringLiteral("13:00"));
    EXPECT_EQ(list.GetName(1), QStringLiteral("Time"));
    EXPECT_EQ(list.UpdateParam(QStringLiteral("Room"), QStringLiteral("3")), 2);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(ParamListTest, AbsentNamesGiveNothing)
{
    EXPECT_EQ(list.IndexOfParam(QStringLiteral("Room")), -1);
    EXPECT_TRUE(list.GetParam(QStringLiteral("Room")).isEmpty());
    // The start of a name is not enough; the whole name has to match.
    EXPECT_TRUE(list.GetParam(QStringLiteral("Nam")).isEmpty());
}

TEST_F(ParamListTest, RawLinesWithColonsOrBlanksAreQuotedAndReadBack)
{
    list.Clear();
    list.AddLine(QStringLiteral("At|12:30"));
    list.AddLine(QStringLiteral("Who|Anna Berg"));
    list.AddLine(QStringLiteral("Plain|x"));
    const QString text = list.GetText();
    // The colon and the blank were not escaped here, so the whole line is quoted, name included.
    EXPECT_EQ(text, QStringLiteral("\"At|12:30\":\"Who|Anna Berg\":Plain|x"));

    TZVParamList read;
    read.SetText(text);
    EXPECT_EQ(read.Lines(), list.Lines());
    EXPECT_EQ(read.GetParam(QStringLiteral("At")), QStringLiteral("12:30"));
}

TEST_F(ParamListTest, SetTextSkipsEmptyFields)
{
    // Splitting gives a|1, an empty field, b|2 and another empty field, of which two lines remain.
    // The lines from SetUp are replaced.
    list.SetText(QStringLiteral("a|1::b|2:"));
    EXPECT_EQ(list.Lines(), (QStringList{QStringLiteral("a|1"), QStringLiteral("b|2")}));
    list.SetText(QString());
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ParamListTest, LineWithoutBarIsANameWithoutValue)
{
    list.AddLine(QStringLiteral("Flag"));
    EXPECT_EQ(list.IndexOfParam(QStringLiteral("Flag")), 2);
    EXPECT_TRUE(list.GetRawValue(2).isEmpty());
}

TEST_F(ParamListTest, DeleteRemovesOneLine)
{
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    // The line after the deleted one moves up, so indexes held from before no longer fit.
    EXPECT_EQ(list.GetName(0), QStringLiteral("Time"));
}

TEST_F(ParamListTest, IndexesOutOfRangeThrow)
{
    // With two lines, 0 and 1 are valid; these are the nearest indexes outside.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(list.GetName(index), ECommandError);
        EXPECT_THROW(list.GetRawValue(index), ECommandError);
        EXPECT_THROW(list.GetDecodedLine(index), ECommandError);
        EXPECT_THROW(list.Delete(index), ECommandError);
    }
    // The refused Delete calls must not have removed anything.
    EXPECT_EQ(list.Count(), 2);
}

} // namespace
} // namespace qor
