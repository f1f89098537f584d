#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qor;
using qor::test::CaughtXmlError;

namespace {

using qor::test::PrintTo;

const QString kLetters = QStringLiteral("åäöÅÄÖæøÆØāčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ");

XmlDocument LettersDocument()
{
    XmlDocument doc = XmlDocument::Create("Patient");
    XmlNode name = doc.Root().AppendElement("Name");
    name.SetText(kLetters);
    name.SetAttribute("city", QStringLiteral("Rīga"));
    return doc;
}

struct WriteCase {
    const char* name;
    XmlWriteOptions options;
    const char* start;
};

class RoundTrip : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RoundTrip, KeepsNonAsciiTextExactlyAsUtf8)
{
    const QByteArray bytes = LettersDocument().ToBytes(GetParam().options);

    EXPECT_TRUE(bytes.startsWith(GetParam().start)) << bytes.constData();
    EXPECT_TRUE(bytes.contains(kLetters.toUtf8())) << "written as UTF-8, not as character references";
    const XmlDocument back = XmlDocument::Parse(bytes);
    EXPECT_EQ(back.Root().FirstChildElement("Name").Text(), kLetters);
    EXPECT_EQ(back.Root().FirstChildElement("Name").Attribute("city"), QStringLiteral("Rīga"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTrip,
    ::testing::Values(WriteCase{"WithDeclaration", {}, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Patient><Name city=\"R"},
                      WriteCase{"WithoutDeclaration", {.declaration = false}, "<Patient><Name city=\"R"},
                      WriteCase{"Indented", {.declaration = false, .indent = true}, "<Patient>\n  <Name city=\"R"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTripText, ToStringIsTheUtf8Bytes)
{
    const XmlDocument doc = LettersDocument();
    EXPECT_EQ(doc.ToString(), QString::fromUtf8(doc.ToBytes()));
    EXPECT_TRUE(doc.ToString({.declaration = false}).contains(kLetters));
}

TEST(RoundTripText, ParsedDocumentWritesItsContentBack)
{
    const QByteArray original = "<r a=\"&lt;&amp;&quot;\">x &amp; y<!--c--><?pi d?><e/>\r\n</r>\n";
    const XmlDocument doc = XmlDocument::Parse(original);
    EXPECT_EQ(doc.ToBytes({.declaration = false}), QByteArray("<r a=\"&lt;&amp;&quot;\">x &amp; y<!--c--><?pi d?><e/>\n</r>\n"));
}

TEST(RoundTripText, WhitespaceAndCharactersBeyondTheBmpSurvive)
{
    const QString text = QStringLiteral("tab\tline\ncarriage\r end 😀");
    XmlDocument doc = XmlDocument::Create("r");
    doc.Root().SetText(text);
    doc.Root().SetAttribute("a", text);

    const XmlDocument back = XmlDocument::Parse(doc.ToBytes());
    EXPECT_EQ(back.Root().Text(), text);
    EXPECT_EQ(back.Root().Attribute("a"), text);
}

struct ForbiddenTextCase {
    const char* name;
    QString text;
};

class ForbiddenText : public ::testing::TestWithParam<ForbiddenTextCase> {};

// libxml2 would write these as references that no parser reads back.
TEST_P(ForbiddenText, IsRefusedByEveryWriter)
{
    XmlDocument doc = XmlDocument::Create("r");
    XmlNode root = doc.Root();
    const QString text = GetParam().text;
    const std::function<void()> writers[] = {[&] { root.SetText(text); }, [&] { root.AppendText(text); },
                                             [&] { root.SetAttribute("a", text); }};
    for (const auto& write : writers)
        EXPECT_TRUE(CaughtXmlError(write).Detail().contains("a character XML does not allow"));
    EXPECT_EQ(doc.ToBytes({.declaration = false}), QByteArray("<r/>\n")) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Table, ForbiddenText,
                         ::testing::Values(ForbiddenTextCase{"ControlCharacter", QStringLiteral("a\x01z")},
                                           ForbiddenTextCase{"VerticalTab", QStringLiteral("a\x0Bz")},
                                           ForbiddenTextCase{"Nul", QString(QChar(0))},
                                           ForbiddenTextCase{"NonCharacter", QString(QChar(0xFFFE))},
                                           ForbiddenTextCase{"LoneSurrogate", QString(QChar(0xD800)) + "z"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForbiddenTextMessage, NamesTheCharacter)
{
    XmlDocument doc = XmlDocument::Create("r");
    XmlNode root = doc.Root();
    EXPECT_EQ(CaughtXmlError([&] { root.SetText(QStringLiteral("a\x1Fz")); }).Detail(),
              QStringLiteral("The text holds U+001F, a character XML does not allow"));
}

} // namespace
