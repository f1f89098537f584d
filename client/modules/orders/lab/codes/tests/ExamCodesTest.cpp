/*
 * Checks the laboratory code lists through their lookups: the exact order of names and codes, the
 * search in both directions, and the independence of lists from separate calls. Two helpers copy a
 * list's names or codes into a string list, so that a whole list is compared at once. The names
 * expected of the result and priority lists are the English source texts, so these tests need to
 * run without a translation installed.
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
    EXPECT_EQ(Names(*statuses),
              QStringList({"", "Final results", "Preliminary results", "Unverified results", "Additional results",
                           "Sample in lab - results pending", "Correction of previously transmitted result"}));
    EXPECT_EQ(Codes(*statuses), QStringList({" ", "F", "P", "U", "A", "I", "C"}));
    EXPECT_EQ(statuses->FindName(QStringLiteral(" ")), QString());
    EXPECT_EQ(statuses->GetValue(QString()), QStringLiteral(" "));
    // An unknown code gives the same empty name as the blank code above, so an empty answer from
    // FindName does not tell whether the code is in the list.
    EXPECT_EQ(statuses->FindName(QStringLiteral("Z")), QString());
}

TEST(ExamCodesTest, PrioritiesAreRoutineAndUrgent)
{
    const INameValuePtr priorities = CoExamCodes::GetPriorityCodes();
    EXPECT_EQ(Names(*priorities), QStringList({"Routine", "Urgent"}));
    EXPECT_EQ(priorities->FindName(QStringLiteral("S")), QStringLiteral("Urgent"));
    EXPECT_EQ(priorities->GetValue(QStringLiteral("Routine")), QStringLiteral("R"));
}

TEST(ExamCodesTest, ReplyStatusesShowTheirTexts)
{
    const INameValuePtr statuses = CoExamCodes::GetReplyStatusCodes();
    EXPECT_EQ(Codes(*statuses),
              QStringList({" ", "ACO", "CO", "PCO", "NA", "PA", "PPA", "O", "I", "U", "P", "A", "X", "C", "D"}));
    EXPECT_EQ(Names(*statuses).first(), QString());
    EXPECT_EQ(statuses->FindName(QStringLiteral("CO")), QStringLiteral("Order results completed"));
    EXPECT_EQ(statuses->FindName(QStringLiteral("X")), QStringLiteral("Order cancelled / cannot be done"));
    EXPECT_EQ(statuses->GetValue(QStringLiteral("Partial results")), QStringLiteral("PA"));
    EXPECT_EQ(statuses->GetValue(QString()), QStringLiteral(" "));
}

TEST(ExamCodesTest, EachCallGivesAListOfItsOwn)
{
    const INameValuePtr first = CoExamCodes::GetPriorityCodes();
    first->SetValue(QStringLiteral("Routine"), QString());
    // A list shared between calls would show the change made through first; a fresh one still
    // holds "R" for Routine.
    EXPECT_EQ(Codes(*CoExamCodes::GetPriorityCodes()), QStringList({"R", "S"}));
}

} // namespace
} // namespace qor::test
