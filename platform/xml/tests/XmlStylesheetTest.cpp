/*
 * Compiles XSLT stylesheets, runs them over a small shared document and checks results,
 * parameters, error texts and the limits on what a stylesheet may touch. A helper wraps template
 * bodies into a text-output stylesheet so that results compare as plain strings. Imports and
 * document() calls go through a resolver callback; the sandbox fixture supplies one that declines
 * the names in its tables, plus a real file, folder and socket to show that reads and writes are
 * refused. The last test runs one stylesheet from several threads.
 */
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlStylesheet.h"
#include "XmlTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace qor;
using qor::test::CaughtXmlError;
using qor::test::ListeningSocket;

namespace {

using qor::test::PrintTo;

// The body goes in front of xsl:output because an xsl:import must precede the stylesheet's other
// children. All three values are passed in one arg() call, so a "%1" occurring inside the body is
// left alone.
QByteArray Stylesheet(const QString& body, const QString& extraNamespaces = {}, const QString& version = "1.0")
{
    return QStringLiteral("<xsl:stylesheet version='%1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform' %2>"
                          "%3<xsl:output method='text'/></xsl:stylesheet>")
        .arg(version, extraNamespaces, body)
        .toUtf8();
}

const XmlDocument& Records()
{
    // Parsed once, on first use, and then handed out as const to the tests that need a source
    // document.
    static const XmlDocument doc = XmlDocument::Parse(
        "<Records><Record id='1'><Name>Åsa</Name></Record><Record id='2'><Name>Jānis</Name></Record></Records>");
    return doc;
}

class StylesheetParameter : public ::testing::TestWithParam<const char*> {};

// XSLT parameters given to libxslt as expressions would be evaluated, so the value must travel as
// a string. With "count(//Record)" the expected output is "Name: count(//Record) / 2", whereas
// evaluation would put 2 in place of the name.
TEST_P(StylesheetParameter, IsPassedAsAStringWhateverItHolds)
{
    const XmlStylesheet stylesheet(
        Stylesheet("<xsl:param name='who'/><xsl:template match='/'>"
                   "<xsl:value-of select=\"concat('Name: ', $who, ' / ', count(//Record))\"/></xsl:template>"));
    const QString value = QString::fromUtf8(GetParam());

    EXPECT_EQ(stylesheet.TransformToString(Records(), {{"who", value}}), "Name: " + value + " / 2");
}

// The row with both kinds of quote matters most: an XPath 1.0 literal cannot hold both, so simply
// wrapping the value in quotes would fail. The row with "or true()" would close such a literal
// early and turn the rest into an expression.
INSTANTIATE_TEST_SUITE_P(Table, StylesheetParameter,
                         ::testing::Values("O'Brien", "say \"hi\"", "both ' and \"", "') or true() or ('", "count(//Record)",
                                           "åäö ķļņ", ""));

TEST(StylesheetTransform, ProducesADocument)
{
    const XmlStylesheet stylesheet(
        QByteArray("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                   "<xsl:template match='/Records'><Summary count='{count(Record)}'>"
                   "<xsl:for-each select='Record'><Entry><xsl:value-of select='Name'/></Entry></xsl:for-each>"
                   "</Summary></xsl:template></xsl:stylesheet>"));

    const XmlDocument result = stylesheet.Transform(Records());
    EXPECT_EQ(result.Root().Name(), QStringLiteral("Summary"));
    EXPECT_EQ(result.Root().Attribute("count"), QStringLiteral("2"));
    EXPECT_EQ(result.Root().FirstChildElement("Entry").Text(), QStringLiteral("Åsa"));
    // The result is returned by value, and its elements must refer to the object the caller now
    // holds, not to a temporary.
    EXPECT_EQ(result.Root().OwnerDocument(), &result);
}

// The string form obeys the stylesheet's own xsl:output: the declaration is left out as requested,
// and the XML text ends with a newline.
TEST(StylesheetTransform, TextFollowsTheOutputDescription)
{
    const XmlStylesheet stylesheet(
        QByteArray("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                   "<xsl:output method='xml' omit-xml-declaration='yes'/>"
                   "<xsl:template match='/'><Names><xsl:copy-of select='//Name'/></Names></xsl:template></xsl:stylesheet>"));

    EXPECT_EQ(stylesheet.TransformToString(Records()), QStringLiteral("<Names><Name>Åsa</Name><Name>Jānis</Name></Names>\n"));
}

TEST(StylesheetErrors, CompileAndRuntimeErrorsCarryLibxsltText)
{
    // The expression is malformed, and the error must quote it.
    EXPECT_TRUE(
        CaughtXmlError([] { XmlStylesheet s(Stylesheet("<xsl:template match='/'><xsl:value-of select='(('/></xsl:template>")); })
            .Detail()
            .contains("(("));
    // value-of lacks its required select attribute, which the error must mention.
    EXPECT_TRUE(CaughtXmlError([] { XmlStylesheet s(Stylesheet("<xsl:template match='/'><xsl:value-of/></xsl:template>")); })
                    .Detail()
                    .contains("select"));
    EXPECT_EQ(CaughtXmlError([] { XmlStylesheet s("<!DOCTYPE x><x/>"); }).Detail(), QStringLiteral("DOCTYPE is not allowed"));

    // Compiles without error and is therefore built outside the checked call; the terminating
    // message can only be raised while transforming.
    const XmlStylesheet stopping(Stylesheet("<xsl:template match='/'>"
                                            "<xsl:message terminate='yes'>Record list is empty</xsl:message>"
                                            "</xsl:template>"));
    EXPECT_TRUE(CaughtXmlError([&] { stopping.TransformToString(Records()); }).Detail().contains("Record list is empty"));
}

// Follows one resolver through both phases: base.xsl is needed to compile, while codes.xml is
// requested by document() during the transformation. The resolver must therefore stay usable after
// the constructor returns.
TEST(StylesheetResolver, ServesImportsAndDocuments)
{
    QStringList asked;
    const XmlResolver resolver = [&](const QString& name) -> std::optional<QByteArray> {
        asked.append(name);
        if (name == "base.xsl")
            return Stylesheet("<xsl:template name='label'>Code </xsl:template>");
        if (name == "codes.xml")
            return QByteArray("<Codes><Code key='J45'>Astma</Code></Codes>");
        return std::nullopt;
    };
    const XmlStylesheet stylesheet(Stylesheet(
                                       "<xsl:import href='base.xsl'/><xsl:template match='/'><xsl:call-template name='label'/>"
                                       "<xsl:value-of select=\"document('codes.xml')/Codes/Code[@key='J45']\"/></xsl:template>"),
                                   resolver);

    EXPECT_EQ(stylesheet.TransformToString(Records()), QStringLiteral("Code Astma"));
    // Each name is asked for once and as written, in the order import first, document second.
    EXPECT_EQ(asked, QStringList({"base.xsl", "codes.xml"}));
}

TEST(StylesheetResolver, WithoutItImportsAreRefused)
{
    const XmlError error = CaughtXmlError([] { XmlStylesheet s(Stylesheet("<xsl:import href='base.xsl'/>")); });
    EXPECT_EQ(error.Detail(), QStringLiteral("Loading \"base.xsl\" is not allowed"));
}

// %FILE%: a local file with a secret; %DIR%: a scratch folder; %URL%: a local port that never answers.
class StylesheetSandbox : public ::testing::Test {
protected:
    // The file is well-formed XML, so document() would load it and output its text if the read
    // were let through.
    void SetUp() override
    {
        QFile file(m_folder.filePath("secret.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<secret>TOP-SECRET-4711</secret>");
    }

    // Used for the stylesheet text and also for the expected paths and addresses, so both sides of
    // a check name the same target.
    QString Expand(const char* text) const
    {
        return QString::fromUtf8(text)
            .replace("%FILE%", m_folder.filePath("secret.xml"))
            .replace("%DIR%", m_folder.path())
            .replace("%URL%", m_server.Url("x"));
    }

    // Compiles and runs; returns the error.
    XmlError Refusal(const QByteArray& stylesheet) const
    {
        // Construction and transformation share one checked call, because a refusal may come from
        // either step.
        return CaughtXmlError([&] {
            // Names other than allowed.xml get no answer, so the tests see a resolver that is
            // present but declines.
            const XmlStylesheet compiled(stylesheet, [](const QString& name) -> std::optional<QByteArray> {
                if (name == "allowed.xml")
                    return QByteArray("<ok/>");
                return std::nullopt;
            });
            compiled.TransformToString(Records());
        });
    }

    QTemporaryDir m_folder;
    ListeningSocket m_server;
};

struct ReadCase {
    const char* name;
    const char* uri;
};

// The parameter interface is mixed in separately because the shared fixture is a plain Test
// without parameters.
class StylesheetRead : public StylesheetSandbox, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StylesheetRead, DocumentFunctionReadsNothingButTheResolver)
{
    const QString uri = Expand(GetParam().uri);
    // The address sits in a single-quoted XPath string inside a double-quoted attribute, so it
    // must contain neither quote.
    const XmlError error = Refusal(
        Stylesheet(QStringLiteral("<xsl:template match='/'><xsl:value-of select=\"document('%1')\"/></xsl:template>").arg(uri)));

    EXPECT_TRUE(error.Detail().contains("is not allowed")) << error.Detail().toStdString();
    EXPECT_TRUE(error.Detail().contains(uri)) << error.Detail().toStdString();
    EXPECT_FALSE(error.Message().contains("TOP-SECRET-4711"));
    EXPECT_FALSE(m_server.WasContacted());
}

INSTANTIATE_TEST_SUITE_P(Table, StylesheetRead,
                         ::testing::Values(ReadCase{"FileUrl", "file://%FILE%"}, ReadCase{"AbsolutePath", "%FILE%"},
                                           ReadCase{"Http", "%URL%"}, ReadCase{"UnknownName", "other.xml"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    const char* body; // the instruction that writes
    const char* namespaces;
    // Null when the row writes nothing to disk, which skips the file check.
    const char* target; // what must not appear, if anything
};

class StylesheetWrite : public StylesheetSandbox, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(StylesheetWrite, WritingFilesOrTheNetworkIsRefused)
{
    const WriteCase& c = GetParam();
    const QString body = QStringLiteral("<xsl:template match='/'>%1</xsl:template>").arg(Expand(c.body));
    // Version 1.1 is passed because xsl:document comes from the XSLT 1.1 draft, not from 1.0.
    const XmlError error = Refusal(Stylesheet(body, QString::fromUtf8(c.namespaces), "1.1"));

    EXPECT_TRUE(error.Detail().contains("is not allowed")) << error.Detail().toStdString();
    if (c.target != nullptr) {
        // exists() is also true for folders, so the XslDocumentNewFolder row can check that not
        // even the parent folder was created.
        EXPECT_FALSE(QFile::exists(Expand(c.target)));
    }
    EXPECT_FALSE(m_server.WasContacted());
}

// The saxon and redirect rows declare their prefix as an extension prefix; otherwise the element
// would count as literal output and no write would be attempted. The Network row has no target and
// relies on the socket check.
INSTANTIATE_TEST_SUITE_P(
    Table, StylesheetWrite,
    ::testing::Values(
        WriteCase{"XslDocument", "<xsl:document href='%DIR%/out.txt' method='text'>x</xsl:document>", "", "%DIR%/out.txt"},
        WriteCase{"XslDocumentNewFolder", "<xsl:document href='%DIR%/new/out.txt' method='text'>x</xsl:document>", "",
                  "%DIR%/new"},
        WriteCase{"SaxonOutput", "<saxon:output href='file://%DIR%/out.txt' method='text'>x</saxon:output>",
                  "xmlns:saxon='http://icl.com/saxon' extension-element-prefixes='saxon'", "%DIR%/out.txt"},
        WriteCase{"XalanWrite", "<redirect:write file='%DIR%/out.txt'>x</redirect:write>",
                  "xmlns:redirect='org.apache.xalan.xslt.extensions.Redirect' extension-element-prefixes='redirect'",
                  "%DIR%/out.txt"},
        WriteCase{"Network", "<xsl:document href='%URL%' method='text'>x</xsl:document>", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Each caller gets its own parameters and results from one shared stylesheet.
TEST(StylesheetThreads, OneStylesheetTransformsFromSeveralThreads)
{
    const XmlStylesheet stylesheet(
        Stylesheet("<xsl:param name='n'/><xsl:template match='/'><xsl:value-of select='concat($n, count(//Record))'/>"
                   "</xsl:template>"));
    constexpr int kThreads = 4;
    constexpr int kRounds = 30;
    std::vector<int> wrongResults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread parses its own source, so the stylesheet is the only XML object they
            // share.
            const XmlDocument source = XmlDocument::Parse("<Records><Record/><Record/></Records>");
            for (int round = 0; round < kRounds; ++round) {
                // The value is unique to thread and round: thread 1 in round 7 expects "t1r7:2",
                // so a parameter or result crossing between calls gives a mismatch.
                const QString n = QStringLiteral("t%1r%2:").arg(t).arg(round);
                if (stylesheet.TransformToString(source, {{"n", n}}) != n + "2")
                    ++wrongResults[t];
            }
        });
    }
    // The counters may be read only once all threads have finished.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrongResults, std::vector<int>(kThreads, 0));
}

} // namespace
