/*
 * Checks that speciality texts and article keys are written in their expected form and read back
 * to the same parts, and that malformed keys are told apart: a wrong number of parts gives the
 * default key, a bad article number throws.
 */
#include "EDkTexts.h"

#include "DataError.h"

#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

TEST(EDkTextsTest, SpecialityTextJoinsAndSplits)
{
    struct Joined {
        const char* type;
        const char* nr;
        const char* text;
    };
    // An empty type is not "SPC", so number "5" keeps its dash and becomes "-5".
    const Joined joined[] = {{"SPC", "12", "12"}, {"ABC", "12", "ABC-12"}, {"", "", ""}, {"", "5", "-5"}};
    for (const Joined& c : joined)
        EXPECT_EQ(SpecialityText(QString::fromLatin1(c.type), QString::fromLatin1(c.nr)), c.text) << c.text;

    // These cases cover a dash inside the name only, a name after a full speciality, and blanks
    // around both parts. The empty text must give an empty type, not "SPC".
    const Joined split[] = {
        {"ABC", "12", "ABC-12"},
        {"SPC", "12", "12, Ear-nose-throat"},
        {"ABC", "12", "ABC-12, Surgery"},
        {"ABC", "12", " ABC - 12 "},
        {"SPC", "7", "7"},
        {"", "", ""},
    };
    for (const Joined& c : split) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpecialityTypeOf(QString::fromLatin1(c.text)), c.type);
        EXPECT_EQ(SpecialityNrOf(QString::fromLatin1(c.text)), c.nr);
    }
}

TEST(EDkTextsTest, ArticleKeyTextRoundTrips)
{
    const ArticleKey key{4711, QStringLiteral("A"), QStringLiteral("SPC"), QStringLiteral("12")};
    const QString text = ArticleKeyText(key);
    EXPECT_EQ(text, "ArticleNr|4711:InconvenienceCode|A:SpecialityType|SPC:SpecialityNr|12");
    const ArticleKey parsed = ParseArticleKey(text);
    EXPECT_EQ(parsed.articleNr, 4711);
    EXPECT_EQ(parsed.inconvenienceCode, "A");
    EXPECT_EQ(parsed.specialityType, "SPC");
    EXPECT_EQ(parsed.specialityNr, "12");

    // One, three and five parts in turn; a valid article number in the last two must not be picked
    // up.
    for (const char* notFour : {"", "ArticleNr|1:InconvenienceCode|A:SpecialityType|SPC",
                                "ArticleNr|1:a:b:c:d"}) {
        const ArticleKey none = ParseArticleKey(QString::fromLatin1(notFour));
        EXPECT_EQ(none.articleNr, -1) << notFour;
        EXPECT_TRUE(none.inconvenienceCode.isEmpty() && none.specialityType.isEmpty() && none.specialityNr.isEmpty());
    }
    // Has the right four parts, so it passes the count and fails on the number itself.
    EXPECT_THROW(ParseArticleKey(QStringLiteral("ArticleNr|x:InconvenienceCode|:SpecialityType|:SpecialityNr|")),
                 DataError);
}

} // namespace
} // namespace qor::economydk
