/*
 * Feeds malformed, hostile, oversized and oddly encoded input to the XML parser and checks the
 * line, detail and message of the error it raises, or the text it yields. Most suites are tables:
 * a row struct supplies the input and the expected outcome, and one test body runs once per row
 * through GetParam. The hostile-input fixture first writes a file and opens a listening socket,
 * then splices their addresses into the row's document, so a forbidden read would have something
 * real to hit. The size suite sends the same bytes either from memory or through a temporary file
 * to compare both entry points at the cap.
 */
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor;
using qor::test::CaughtXmlError;
using qor::test::ListeningSocket;

namespace {

using qor::test::PrintTo;

struct ParseErrorCase {
    const char* name;
    // Read as a C string, so a row's input ends at its first zero byte.
    const char* input;
    int line;
    // Only a fragment of the parser's wording, because the test matches it with contains.
    const char* text;
};

class ParseErrors : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(ParseErrors, CarryLineAndParserText)
{
    const ParseErrorCase& c = GetParam();
    const XmlError error = CaughtXmlError([&] { XmlDocument::Parse(QByteArray(c.input)); });

    EXPECT_EQ(error.Line(), c.line);
    EXPECT_TRUE(error.Detail().contains(QLatin1String(c.text))) << error.Detail().toStdString();
    EXPECT_TRUE(error.Message().startsWith(QStringLiteral("XML error at line %1: ").arg(c.line)))
        << error.Message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseErrors,
    ::testing::Values(ParseErrorCase{"MismatchedTag", "<a>\n<b>\n</a>", 3, "Opening and ending tag mismatch"},
                      ParseErrorCase{"UndeclaredEntity", "<a>\n\n<b>&unknown;</b></a>", 3, "Entity 'unknown' not defined"},
                      ParseErrorCase{"SecondRoot", "<a/>\n<b/>", 2, "Extra content at the end of the document"},
                      ParseErrorCase{"RepeatedAttribute", "<a x='1' x='2'/>", 1, "Attribute x redefined"},
                      ParseErrorCase{"UnboundPrefix", "<a>\n<p:b/></a>", 2, "Namespace prefix p on b is not defined"},
                      ParseErrorCase{"BrokenUtf8", "<a>\n\xC3\x28</a>", 2, "not proper UTF-8"},
                      ParseErrorCase{"Truncated", "<a><b>text", 1, "Premature end of data"}),
    [](const auto& info) { return std::string(info.param.name); });

// The unquoted attribute value is the fault. Only a positive column is demanded, which leaves the
// exact position to the parser.
TEST(ParseErrorColumn, IsKnownForParserErrors)
{
    const XmlError error = CaughtXmlError([] { XmlDocument::Parse("<a>\n  <b x=1/></a>"); });
    EXPECT_EQ(error.Line(), 2);
    EXPECT_GT(error.Column(), 0);
}

// Every way of making the parser read or expand something beyond the bytes given.
struct HostileCase {
    const char* name;
    const char* document; // %FILE%: a local file with a secret; %URL%: a local port that never answers
    const char* reason;
    // Defaults to false, so rows may leave it out; a true value makes Document() encode the text
    // as UTF-16.
    bool utf16 = false;
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {
protected:
    // The file has to exist with known content: if it were missing, a parser that did try to read
    // it would fail anyway and the checks would prove nothing. Leaving the function destroys the
    // QFile, which flushes and closes it before the test body runs.
    void SetUp() override
    {
        QFile file(m_folder.filePath("secret.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSecret);
    }

    // Placeholders are filled in while the document is still a QString, so the UTF-16 row gets
    // real paths too.
    QByteArray Document() const
    {
        QString text = QString::fromUtf8(GetParam().document);
        text.replace("%FILE%", m_folder.filePath("secret.txt")).replace("%URL%", m_server.Url("secret.txt"));
        if (!GetParam().utf16)
            return text.toUtf8();
        // FF FE is the little-endian byte order mark and fits the units utf16() returns on a
        // little-endian host.
        QByteArray bytes("\xFF\xFE");
        // size() counts 16-bit units, hence the doubling: "<r/>" has 4 units and adds 8 bytes
        // after the 2-byte mark.
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes;
    }

    static constexpr const char* kSecret = "TOP-SECRET-4711";
    QTemporaryDir m_folder;
    ListeningSocket m_server;
};

TEST_P(HostileInput, IsRefusedBeforeAnythingIsExpandedOrFetched)
{
    const XmlError error = CaughtXmlError([&] { XmlDocument::Parse(Document()); });

    EXPECT_TRUE(error.Detail().contains(QLatin1String(GetParam().reason))) << error.Message().toStdString();
    EXPECT_FALSE(error.Message().contains(QLatin1String(kSecret)));
    // A run of three "lol" would show that entity text had been expanded into the message.
    EXPECT_FALSE(error.Message().contains(QLatin1String("lollollol")));
    EXPECT_FALSE(m_server.WasContacted());
}

// In BillionLaughs each level repeats the one below ten times, so lol9 stands for 10^8 copies of
// "lol", about 300 million characters; the refusal must come before expansion starts.
// DoctypeInUtf16 defeats a plain byte search, since a zero byte follows each ASCII character. The
// XInclude rows carry no DOCTYPE and need a check of their own, for a prefixed element and for a
// nested one using a default namespace.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileInput,
    ::testing::Values(
        HostileCase{"BareDoctype", "<!DOCTYPE r>\n<r/>", "DOCTYPE is not allowed"},
        HostileCase{"InternalEntity", "<!DOCTYPE r [<!ENTITY e 'expanded'>]><r>&e;</r>", "DOCTYPE is not allowed"},
        HostileCase{"BillionLaughs",
                    "<?xml version='1.0'?>\n<!DOCTYPE lolz [\n <!ENTITY lol 'lol'>\n"
                    " <!ENTITY lol2 '&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;'>\n"
                    " <!ENTITY lol3 '&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;'>\n"
                    " <!ENTITY lol4 '&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;'>\n"
                    " <!ENTITY lol5 '&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;'>\n"
                    " <!ENTITY lol6 '&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;'>\n"
                    " <!ENTITY lol7 '&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;'>\n"
                    " <!ENTITY lol8 '&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;'>\n"
                    " <!ENTITY lol9 '&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;'>\n"
                    "]>\n<lolz>&lol9;</lolz>",
                    "DOCTYPE is not allowed"},
        HostileCase{"ExternalEntityFile", "<!DOCTYPE r [<!ENTITY e SYSTEM 'file://%FILE%'>]><r>&e;</r>",
                    "DOCTYPE is not allowed"},
        HostileCase{"ExternalEntityPath", "<!DOCTYPE r [<!ENTITY e SYSTEM '%FILE%'>]><r>&e;</r>", "DOCTYPE is not allowed"},
        HostileCase{"ExternalEntityHttp", "<!DOCTYPE r [<!ENTITY e SYSTEM '%URL%'>]><r>&e;</r>", "DOCTYPE is not allowed"},
        HostileCase{"ParameterEntity", "<!DOCTYPE r [<!ENTITY % p SYSTEM '%URL%'> %p;]><r/>", "DOCTYPE is not allowed"},
        HostileCase{"ExternalDtdHttp", "<!DOCTYPE r SYSTEM '%URL%'><r/>", "DOCTYPE is not allowed"},
        HostileCase{"ExternalDtdFile", "<!DOCTYPE r PUBLIC '-//Q//X' 'file://%FILE%'><r/>", "DOCTYPE is not allowed"},
        HostileCase{"DoctypeInUtf16", "<!DOCTYPE r [<!ENTITY e SYSTEM 'file://%FILE%'>]><r>&e;</r>", "DOCTYPE is not allowed",
                    true},
        HostileCase{"XInclude",
                    "<r xmlns:xi='http://www.w3.org/2001/XInclude'>\n<xi:include href='file://%FILE%' parse='text'/></r>",
                    "XInclude is not allowed"},
        HostileCase{"XIncludeOldNamespace", "<r><a><include xmlns='http://www.w3.org/2003/XInclude' href='%URL%'/></a></r>",
                    "XInclude is not allowed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileInputPosition, RefusalCarriesTheLineOfTheDoctype)
{
    const XmlError error = CaughtXmlError([] { XmlDocument::Parse("<?xml version='1.0'?>\n\n<!DOCTYPE r>\n<r/>"); });
    EXPECT_EQ(error.Line(), 3);
}

// The two tags take 7 bytes, so size 100 gives 93 letters between them. The size must be at least
// 7 for the result to match it.
QByteArray DocumentOfSize(qsizetype size)
{
    QByteArray bytes = "<r>" + QByteArray(size - 7, 'x') + "</r>";
    return bytes;
}

struct SizeCapCase {
    const char* name;
    qsizetype size;
    bool fromFile;
    bool accepted;
};

class SizeCap : public ::testing::TestWithParam<SizeCapCase> {
protected:
    // Runs the row's bytes through the entry point it selects, with the same cap for both.
    XmlDocument Parse(const QByteArray& bytes) const
    {
        if (!GetParam().fromFile)
            return XmlDocument::Parse(bytes, kCap);
        QFile file(m_folder.filePath("doc.xml"));
        // A short write counts as failure too. It throws a plain runtime_error, which keeps a
        // set-up problem distinct from a refused document.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the test file");
        // Closing flushes the buffered bytes; ParseFile opens the file by name and could otherwise
        // find it empty.
        file.close();
        return XmlDocument::ParseFile(file.fileName(), kCap);
    }

    // The refusal text expected in the test spells out 100, so both must change together.
    static constexpr qint64 kCap = 100;
    QTemporaryDir m_folder;
};

TEST_P(SizeCap, AcceptsUpToTheCapAndRefusesMore)
{
    const QByteArray bytes = DocumentOfSize(GetParam().size);
    // The cases sit one byte apart, so a wrong length from the helper would make the result
    // meaningless.
    ASSERT_EQ(bytes.size(), GetParam().size);
    if (GetParam().accepted) {
        // The cap is inclusive: the 100-byte document parses and its root holds 93 characters.
        EXPECT_EQ(Parse(bytes).Root().Text().size(), GetParam().size - 7);
    } else {
        const XmlError error = CaughtXmlError([&] { Parse(bytes); });
        EXPECT_EQ(error.Detail(), QStringLiteral("The XML document is larger than 100 bytes"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SizeCap,
                         ::testing::Values(SizeCapCase{"BytesBelow", 99, false, true},
                                           SizeCapCase{"BytesAtCap", 100, false, true},
                                           SizeCapCase{"BytesAbove", 101, false, false},
                                           SizeCapCase{"FileAtCap", 100, true, true}, SizeCapCase{"FileAbove", 101, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeCapDefault, RefusesMoreThan64MiB)
{
    // No cap is passed to Parse, so the default applies; one byte over it is enough. The number in
    // the expected text is 64 * 1024 * 1024.
    const QByteArray bytes = DocumentOfSize(kXmlDefaultMaxBytes + 1);
    const XmlError error = CaughtXmlError([&] { XmlDocument::Parse(bytes); });
    EXPECT_EQ(error.Detail(), QStringLiteral("The XML document is larger than 67108864 bytes"));
}

TEST(ParseSources, EmptyInputAndMissingFileAreErrors)
{
    EXPECT_EQ(CaughtXmlError([] { XmlDocument::Parse(QByteArray()); }).Detail(), QStringLiteral("The XML document is empty"));
    // Only the beginning is compared, which leaves open what follows the path.
    EXPECT_TRUE(CaughtXmlError([] { XmlDocument::ParseFile("/nonexistent/doc.xml"); })
                    .Detail()
                    .startsWith(QStringLiteral("Cannot open file /nonexistent/doc.xml")));
}

TEST(ParseSources, DeclaredEncodingIsHonouredForBytesAndIgnoredForText)
{
    // E5 E4 F6 spell åäö in ISO-8859-1 but are malformed as UTF-8, so the text can only come out
    // right if the declared encoding is used.
    const QByteArray latin1 = QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r>") + "\xE5\xE4\xF6" + "</r>";
    EXPECT_EQ(XmlDocument::Parse(latin1).Root().Text(), QStringLiteral("åäö"));

    // A QString is already decoded, so its encoding declaration no longer describes the data and
    // must not be applied a second time.
    const QString text = QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?><r>åäö</r>");
    EXPECT_EQ(XmlDocument::ParseText(text).Root().Text(), QStringLiteral("åäö"));
}

TEST(ParseSources, CdataReadsAsText)
{
    const XmlDocument doc = XmlDocument::Parse("<r>a<![CDATA[<b> & c]]>d</r>");
    EXPECT_EQ(doc.Root().Text(), QStringLiteral("a<b> & cd"));
    // The CDATA form is not kept on output: its content is written as ordinary escaped text, and
    // the output ends with a newline.
    EXPECT_EQ(doc.ToBytes({.declaration = false}), QByteArray("<r>a&lt;b&gt; &amp; cd</r>\n"));
}

} // namespace
