#include "RequestLog.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct RecordCase {
    const char* name;
    CallRecord record;
    QString line;
};

class CallRecordFormat : public ::testing::TestWithParam<RecordCase> {};

TEST_P(CallRecordFormat, ShowsNamesUserResultAndDuration)
{
    EXPECT_EQ(FormatCallRecord(GetParam().record), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    RequestLog, CallRecordFormat,
    ::testing::Values(
        RecordCase{"Success",
                   {"SessionFacade", "Login", 12, 0, std::chrono::milliseconds(85)},
                   "SessionFacade.Login user=12 result=0x00000000 ms=85"},
        RecordCase{"FacadeError",
                   {"FrameSet", "GetUnit", 3, 0x8004020Du, std::chrono::milliseconds(0)},
                   "FrameSet.GetUnit user=3 result=0x8004020D ms=0"},
        RecordCase{"NotReadYet", {"", "", 0, 0x800706C0u, std::chrono::milliseconds(1)}, "?.? user=0 result=0x800706C0 ms=1"},
        RecordCase{"NamesThatAreNotIdentifiers",
                   {"anna s3cret", "Login\nforged line", 0, 0x800706C0u, std::chrono::milliseconds(2)},
                   "?.? user=0 result=0x800706C0 ms=2"},
        RecordCase{"LongestName",
                   {QString(63, QLatin1Char('a')) + QLatin1Char('9'), "_Get_2", 7, 0x1u, std::chrono::milliseconds(3)},
                   QString(63, QLatin1Char('a')) + QStringLiteral("9._Get_2 user=7 result=0x00000001 ms=3")},
        RecordCase{"NameTooLongOrNotStartingWithALetter",
                   {QString(65, QLatin1Char('a')), "2Get", 7, 0xFFFFFFFFu, std::chrono::milliseconds(1234)},
                   "?.? user=7 result=0xFFFFFFFF ms=1234"},
        RecordCase{"TrailingLineBreak",
                   {"FrameSet", "GetUnit\n", 5, 0, std::chrono::milliseconds(0)},
                   "FrameSet.? user=5 result=0x00000000 ms=0"},
        RecordCase{"NonAsciiLetters",
                   {QStringLiteral("Fr\u00e5ga"), QStringLiteral("Get\u00a0Unit"), 1, 0, std::chrono::milliseconds(0)},
                   "?.? user=1 result=0x00000000 ms=0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
