/*
 * Tests the building blocks of a report without a server: component names, engine language,
 * floating-point masking, expressions, pipelines and the printing of stored pages. The language,
 * the floating-point flags and the cancel flag outlive a single call, so the tests that touch them
 * set a known state first or restore it afterwards. Dialog and printer are replaced by recording
 * objects where pages are printed.
 */
#include "DataSet.h"
#include "Error.h"
#include "ExpressionEvaluator.h"
#include "RecordingPrinting.h"
#include "ZVReport.h"

#include <cfenv>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Each replaced character yields one underscore, so the length stays the same and runs are not
// merged: the space and the bracket in "Blodtryck (mmHg)" give two. Different texts can therefore
// end up with the same name.
TEST(MakeComponentNameTest, KeepsAsciiLettersAndDigitsAndReplacesEverythingElse)
{
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"Provider number", "Provider_number"},
        {"Blodtryck (mmHg)", "Blodtryck__mmHg_"},
        {QString::fromUtf8("Åtgärd 2"), QString::fromUtf8("_tg_rd_2")},
        {"AZaz09", "AZaz09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeComponentName(c.text), c.expected) << c.text.toStdString();
        EXPECT_EQ(MakeComponentName(c.text).size(), c.text.size());
    }
}

// The primary language is the low ten bits of a Windows language id. 0x0409 and 0x0809 both leave
// 0x009 and so give English; an id without a matching engine language gives lgDefault.
TEST(ReportLanguageTest, ThePrimaryLanguageOfTheIdChoosesTheEngineLanguage)
{
    struct Case {
        int langId;
        ReportLanguage expected;
    };
    const Case cases[] = {
        {0x0406, ReportLanguage::lgDanish},     {0x0407, ReportLanguage::lgGerman},  {0x0409, ReportLanguage::lgEnglish},
        {0x0809, ReportLanguage::lgEnglish},    {0x040A, ReportLanguage::lgSpanish}, {0x040C, ReportLanguage::lgFrench},
        {0x0410, ReportLanguage::lgItalian},    {0x0413, ReportLanguage::lgDutch},   {0x0414, ReportLanguage::lgNorwegian},
        {0x0416, ReportLanguage::lgPortuguese}, {0x041D, ReportLanguage::lgSwedish}, {0x040B, ReportLanguage::lgDefault},
        {0, ReportLanguage::lgDefault},
    };
    for (const Case& c : cases) {
        TZVReport::SetLanguageFromLangID(c.langId);
        EXPECT_EQ(TZVReport::Language(), c.expected) << c.langId;
    }
    // The numbers themselves are fixed here, so inserting an enumerator ahead of these two makes
    // the test fail.
    EXPECT_EQ(int(ReportLanguage::lgSwedish), 11);
    EXPECT_EQ(int(ReportLanguage::lgNorwegian), 12);
    // The language is static and would otherwise carry over into later tests.
    TZVReport::SetLanguageFromLangID(0);
}

TEST(FpuMaskTest, TheEnvironmentComesBackAlsoWhenTheCallThrows)
{
    // A flag left over from earlier code would make the final check fail for the wrong reason.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double zero = 0;
    EXPECT_THROW(CallWithFPUExceptionsMasked([&] {
                     // volatile keeps the division at run time, where it raises the divide-by-zero
                     // flag. The flag must be gone after the throw, so the environment is restored
                     // on the exception path too.
                     volatile double infinite = 1 / zero;
                     (void)infinite;
                     throw Exception(QStringLiteral("engine failed"));
                 }),
                 Exception);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO), 0);
}

TEST(ExpressionEvaluatorTest, FieldsAreAnsweredThroughTheEnginesLookup)
{
    const TExpressionEvaluator evaluator;
    // The evaluator asks for "Unit->Name" under the name "Unit.Name", while a plain name such as
    // "Page" arrives unchanged. Returning nullopt marks a name as unknown, which makes the
    // evaluation throw.
    const auto lookup = [](const QString& name) -> std::optional<QVariant> {
        if (name == QLatin1String("Unit.Name"))
            return QVariant(QStringLiteral("Norrby"));
        if (name == QLatin1String("Page"))
            return QVariant(3);
        return std::nullopt;
    };
    EXPECT_EQ(evaluator.Evaluate("Unit->Name + ' unit'", lookup).toString(), "Norrby unit");
    EXPECT_EQ(evaluator.Evaluate("Page * 2", lookup).toInt(), 6);
    EXPECT_ANY_THROW(evaluator.Evaluate("Unknown->Field", lookup));
}

TEST(ReportPipelinesTest, TheDetailIsLinkedToTheMainAndVisibilityReachesEveryPipeline)
{
    PageRequest pages;
    TZVReport report(pages);
    DataSet main;
    DataSet detail;
    report.AddPipeline(main, "MainDataSet", true, "Warning list");
    report.AddPipeline(detail, "XtraDataSet", false, "Journal");
    // Called once both pipelines are registered. They are kept in the order they were added, so
    // index 0 is the main one and index 1 the detail that gets it as master.
    report.LinkDetailDataSet("DatarowId");
    const auto& pipelines = report.Context().Pipelines();
    EXPECT_EQ(pipelines[0]->UserName(), "Warning_list");
    EXPECT_EQ(pipelines[1]->Master(), pipelines[0].get());
    EXPECT_FALSE(pipelines[1]->SkipWhenEmpty());
    report.SetPipelinesVisible(false);
    EXPECT_FALSE(pipelines[0]->Visible());
    EXPECT_FALSE(pipelines[1]->Visible());
}

PageList TwoPages()
{
    PageList pages;
    pages.Pages().push_back({QSizeF(200, 100), {TextRun{QPointF(1, 10), FontSpec{}, Qt::black, "one"}}});
    pages.Pages().push_back({QSizeF(200, 100), {TextRun{QPointF(1, 10), FontSpec{}, Qt::black, "two"}}});
    return pages;
}

TEST(PrintPagesTest, StoredPagesGoThroughTheDialogToThePrinterAndACancelPrintsNothing)
{
    test::RecordingPrinting printing;
    // The flag belongs to the process, so it is cleared here before the first print and again at
    // the end, after the cancel has set it.
    ProcessPrintDialogState().printCancelled = false;
    PageRequest request;
    const PageList pages = TwoPages();

    EXPECT_TRUE(PrintPages(pages, request));
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_EQ(printing.printer.printed.front(), pages);
    EXPECT_FALSE(ProcessPrintDialogState().printCancelled);

    printing.dialog.answerOk = false;
    EXPECT_FALSE(PrintPages(pages, request));
    // The count is still 1 from the first print, so the cancelled call sent nothing, although the
    // dialog was shown both times.
    EXPECT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_TRUE(ProcessPrintDialogState().printCancelled);
    EXPECT_EQ(printing.dialog.shown, 2);
    ProcessPrintDialogState().printCancelled = false;
}

} // namespace
} // namespace qor
