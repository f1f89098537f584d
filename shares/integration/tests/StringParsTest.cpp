/*
 * Pins down the field functions and the tag parser with small literal texts. The field tests run
 * tables of text, number and expected result. The tag tests pass handlers to ParseTags that
 * record, nest, stop or grow, and compare the resulting text, the calls made or the exception.
 */
#include "StringPars.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct FieldCase {
    const char* text;
    int number;
    const char* expected;
};

TEST(FieldFunctions, GetFieldSkipsOuterSeparatorsAndDefaultsEmptyFields)
{
    // "dflt" stands for both a missing and an empty field. "a..b" wraps to ".a..b.", where field 2
    // has no characters; the empty text wraps to ".", where field 1 has no closing separator.
    const FieldCase cases[] = {
        {"a.b.c", 1, "a"}, {"a.b.c", 2, "b"},   {"a.b.c", 3, "c"}, {"a.b.c", 4, "dflt"}, {".a", 1, "a"},
        {"a.", 1, "a"},    {"a..b", 2, "dflt"}, {"a..b", 3, "b"},  {"a", 0, "dflt"},     {"", 1, "dflt"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(GetField(QString::fromLatin1(c.text), c.number, u'.', QStringLiteral("dflt")), QString::fromLatin1(c.expected))
            << c.text << " field " << c.number;
}

TEST(FieldFunctions, DeleteFieldRemovesTheFieldWithItsSeparator)
{
    // Number 4 has no closing separator in ".a.b.c.", so the text comes back as it was.
    const FieldCase cases[] = {{"a.b.c", 1, "b.c"}, {"a.b.c", 2, "a.c"}, {"a.b.c", 3, "a.b"}, {"a.b.c", 4, "a.b.c"}};
    for (const FieldCase& c : cases)
        EXPECT_EQ(DeleteField(QString::fromLatin1(c.text), c.number, u'.'), QString::fromLatin1(c.expected)) << c.number;
}

// Records each handler call and answers "[name|param]".
struct RecordingHandler {
    QStringList calls;
    TZVStringPars::TagHandler Handler()
    {
        // The function keeps a pointer to this recorder, which must therefore outlive the parse.
        return [this](const QString& name, const QString& param, QString& replace, bool&) {
            calls << name + u'|' + param;
            replace = u'[' + name + u'|' + param + u']';
        };
    }
};

TEST(TagParser, ReplacesEveryOccurrenceOnceAndSplitsNameAndParameter)
{
    RecordingHandler handler;
    const QString result = ParseTags(QStringLiteral("x<#A>y<#A>z<#PATIENT_CODESYS.ICD10><#A>"), QStringLiteral("<#"),
                                     QStringLiteral(">"), u'.', handler.Handler());
    EXPECT_EQ(result, QStringLiteral("x[A|]y[A|]z[PATIENT_CODESYS|ICD10][A|]"));
    // Three occurrences of the first tag cost one call, since the first round replaces them all.
    EXPECT_EQ(handler.calls, QStringList({QStringLiteral("A|"), QStringLiteral("PATIENT_CODESYS|ICD10")}));
}

TEST(TagParser, TextWithoutTagsIsUntouchedAndTheHandlerNotCalled)
{
    RecordingHandler handler;
    EXPECT_EQ(ParseTags(QStringLiteral("plain text > here"), QStringLiteral("<#"), QStringLiteral(">"), u'.', handler.Handler()),
              QStringLiteral("plain text > here"));
    EXPECT_TRUE(handler.calls.isEmpty());
}

TEST(TagParser, ATagWhosePatternCannotBeReplacedEndsTheScan)
{
    // In the first two cases the rebuilt patterns are "<#A.B>" and "<#A>", which the text does not
    // contain. The start mark stays at 0 and the scan ends there, so the later "<#X>" is not
    // filled. In the third the tag before the obstacle is.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<#A.B.C> <#X>", "<#A.B.C> <#X>"}, // parameter holding the separator
        {"<#A.> <#X>", "<#A.> <#X>"},       // empty parameter after the separator
        {"<#X> <#A.B.C>", "[X|] <#A.B.C>"},
    };
    for (const auto& c : cases) {
        RecordingHandler handler;
        EXPECT_EQ(ParseTags(QString::fromLatin1(c.text), QStringLiteral("<#"), QStringLiteral(">"), u'.', handler.Handler()),
                  QString::fromLatin1(c.expected))
            << c.text;
    }
}

TEST(TagParser, InsertedTagsAreResolvedInTurnAndAStopGivesNoResult)
{
    const auto nesting = [](const QString& name, const QString&, QString& replace, bool&) {
        // The parenthesis moves the inner mark from position 1 to 2. At position 1 it would look
        // like a tag that was not replaced, and the scan would end.
        replace = name == QLatin1String("OUTER") ? QStringLiteral("(<#INNER>)") : QStringLiteral("in");
    };
    EXPECT_EQ(ParseTags(QStringLiteral("a<#OUTER>b"), QStringLiteral("<#"), QStringLiteral(">"), QChar(), nesting),
              QStringLiteral("a(in)b"));

    bool stopped = false;
    const auto stopping = [](const QString&, const QString&, QString&, bool& stop) { stop = true; };
    ParseTags(QStringLiteral("<#A>"), QStringLiteral("<#"), QStringLiteral(">"), QChar(), stopping, {}, &stopped);
    EXPECT_TRUE(stopped);
}

TEST(TagParser, AValueThatBringsItsTagBackIsRefusedInsteadOfGrowingForEver)
{
    // Each round moves the tag one place to the right, so the check for an unmoved mark does not
    // end the scan and the replacement bound has to.
    const auto growing = [](const QString&, const QString&, QString& replace, bool&) { replace = QStringLiteral("x<#A>"); };
    EXPECT_THROW(ParseTags(QStringLiteral("<#A>"), QStringLiteral("<#"), QStringLiteral(">"), QChar(), growing),
                 EStringParsError);
}

} // namespace
} // namespace qor
