/*
 * Checks how ReadTextBuffer gets a text out of a library function that fills a caller's buffer,
 * and how NameValueLines cuts such a text into pairs. The fakes play the library's side: they fill
 * the buffer or refuse and report the size they need, and FakeExport records each call.
 */
#include "TextBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qor {
namespace {

// A library answer: the text when the buffer holds it and its zero, else false and the
// length it needs; calls counts the calls and sizes the sizes offered.
struct FakeExport {
    std::string text;
    int calls = 0;
    std::vector<std::int32_t> sizes;
    bool failAlways = false;

    // size goes both ways: the room offered comes in, the room needed goes out. For 250 characters
    // and an offer of 200 it becomes 251, counting the zero.
    QorBool operator()(char* buffer, std::int32_t* size)
    {
        ++calls;
        sizes.push_back(*size);
        if (failAlways || std::int32_t(text.size()) + 1 > *size) {
            *size = std::int32_t(text.size()) + 1;
            return 0;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return 1;
    }
};

TEST(TextBufferTest, ATextThatFitsIsReadOnceUpToItsZero)
{
    FakeExport library{"FromYear=1930\r\nToYear=2020", 0, {}, false};
    // Passed by std::ref, so that calls and sizes are counted in this object and not in a copy.
    EXPECT_EQ(ReadTextBuffer<char>(200, true, std::ref(library)), QStringLiteral("FromYear=1930\r\nToYear=2020"));
    EXPECT_EQ(library.calls, 1);
    EXPECT_EQ(library.sizes, std::vector<std::int32_t>{200});
}

TEST(TextBufferTest, ALongerTextIsAskedForOnceMoreWithTheSizeNeededPlusTwo)
{
    FakeExport library{std::string(250, 'x'), 0, {}, false};
    EXPECT_EQ(ReadTextBuffer<char>(200, true, std::ref(library)).size(), 250);
    // The fake asks for 251, and two more are added: 251 + 2 = 253.
    EXPECT_EQ(library.sizes, (std::vector<std::int32_t>{200, 253}));
}

TEST(TextBufferTest, FailuresGiveAnEmptyText)
{
    struct Case {
        const char* name;
        bool retry;
        bool failAlways;
        int calls;
    };
    // Both texts are too long for 200. With retry there is a second and last call; without it the
    // first refusal ends the reading.
    for (const Case& test : {Case{"fails twice", true, true, 2}, Case{"not retried", false, false, 1}}) {
        FakeExport library{std::string(250, 'x'), 0, {}, test.failAlways};
        EXPECT_TRUE(ReadTextBuffer<char>(200, test.retry, std::ref(library)).isEmpty()) << test.name;
        EXPECT_EQ(library.calls, test.calls) << test.name;
    }
}

TEST(TextBufferTest, ReadBySizeTakesTheFirstSizeCharacters)
{
    const auto library = [](char* buffer, std::int32_t* size) -> QorBool {
        // 17 is the 16 letters and the zero. The size of 9 set next cuts the text after QueryName,
        // although the zero comes later.
        std::memcpy(buffer, "QueryNameAndMore", 17);
        *size = 9;
        return 1;
    };
    EXPECT_EQ(ReadTextBuffer<char>(100, false, library, BufferRead::BySize), QStringLiteral("QueryName"));
}

TEST(TextBufferTest, Utf16TextsKeepTheirLetters)
{
    const auto library = [](char16_t* buffer, std::int32_t*) -> QorBool {
        const std::u16string text = u"Född=1930";
        std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
        return 1;
    };
    EXPECT_EQ(ReadTextBuffer<char16_t>(100, true, library), QStringLiteral("Född=1930"));
}

TEST(TextBufferTest, NameValueLinesSplitAtTheFirstEqualsSign)
{
    const auto lines = NameValueLines(QStringLiteral("Reset=1\r\nFormula=a=b\r\n\r\nAlone"));
    // The blank line gives no pair. A line without an equals sign is kept, with an empty value.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], std::pair(QStringLiteral("Reset"), QStringLiteral("1")));
    EXPECT_EQ(lines[1], std::pair(QStringLiteral("Formula"), QStringLiteral("a=b")));
    EXPECT_EQ(lines[2], std::pair(QStringLiteral("Alone"), QString()));
}

} // namespace
} // namespace qor
