/*
 * Pins the texts, codes and order of the fixed laboratory code lists, and the lookups in both
 * directions. Two helpers copy out a list's names or codes, so a test can compare a whole list at
 * once.
 */
#include "ExamCodes.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

QStringList Names(const INameValue& list)
{
    QStringList names;
    list.AddNamesTo(names);
    return names;
}

QStringList Codes(const INameValue& list)
{
    QStringList codes;
    list.AddValuesTo(codes);
    return codes;
}

TEST(ExamCodesTest, ResultStatusesStartWithTheEmptyEntryOfTheBlankCode)
{
    const INameValuePtr statuses = CoExamCodes::GetResultStatusCodes();
    // Comparing complete lists makes a missing, extra or moved entry fail. Names and codes are
    // checked in the same order, which keeps the pairs together.
    EXPECT_EQ(Names(*statuses),
              QStringList({"", "Final results", "Preliminary results", "Unverified results", "Additional results",
                           "Sample in lab - results pending", "Correction of previously transmitted result"}));
    EXPECT_EQ(Codes(*statuses), QStringList({" ", "F", "P", "U", "A", "I", "C"}));
    EXPECT_EQ(statuses->FindName(QStringLiteral(" ")), QString());
    EXPECT_EQ(statuses->GetValue(QString()), QStringLiteral(" "));
    // An unknown code gives an empty name too, just like the blank code above, so an empty name
    // alone does not tell the two apart.
    EXPECT_EQ(statuses->FindName(QStringLiteral("Z")), QString());
}

TEST(ExamCodesTest, PrioritiesAreRoutineAndUrgent)
{
    const INameValuePtr priorities = CoExamCodes::GetPriorityCodes();
    EXPECT_EQ(Names(*priorities), QStringList({"Routine", "Urgent"}));
    EXPECT_EQ(priorities->FindName(QStringLiteral("S")), QStringLiteral("Urgent"));
    EXPECT_EQ(priorities->GetValue(QStringLiteral("Routine")), QStringLiteral("R"));
}

TEST(ExamCodesTest, ReplyStatusesShowTheirCodes)
{
    const INameValuePtr statuses = CoExamCodes::GetReplyStatusCodes();
    // The blank code and fourteen lettered ones.
    EXPECT_EQ(Codes(*statuses).size(), 15);
    EXPECT_EQ(statuses->FindName(QStringLiteral("CO")), QStringLiteral("CO"));
    EXPECT_EQ(statuses->GetValue(QString()), QStringLiteral(" "));
}

TEST(ExamCodesTest, EachCallGivesAListOfItsOwn)
{
    const INameValuePtr first = CoExamCodes::GetPriorityCodes();
    // Alters one list and then fetches another; a list shared between calls would carry the change
    // into the second.
    first->SetValue(QStringLiteral("Routine"), QString());
    EXPECT_EQ(Codes(*CoExamCodes::GetPriorityCodes()), QStringList({"R", "S"}));
}

} // namespace
} // namespace qor::test
