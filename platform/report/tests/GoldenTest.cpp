/*
 * Turns report layouts into text dumps and holds them against stored expected files. A table row
 * becomes a fresh set of test data, its setup changes that data, and the generated pages are
 * dumped as one string. The row's name ties everything together: it picks the expected file and
 * labels the test in the run's output.
 */
#include "QtPrinters.h"
#include "ReportError.h"
#include "ReportTestSupport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Each case generates a layout file over the test data prepared by its setup and compares
// the page list's text dump (or the error) with golden/<name>.txt.
// QOR_UPDATE_GOLDEN=1 writes the files instead; review them before committing.
struct GoldenCase {
    // Must be unique and made of letters, digits or underscores, since GoogleTest builds the test
    // name from it.
    const char* name;
    const char* layout;
    bool printing;
    // May be empty; calling an empty std::function throws, so DumpOrError checks it first.
    std::function<void(test::ReportData&)> setup;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

QString DumpOrError(const GoldenCase& golden)
{
    test::ReportData data(golden.printing);
    // Runs outside the try block, so an exception from a setup fails the test instead of becoming
    // a dump.
    if (golden.setup)
        golden.setup(data);
    try {
        return test::GenerateLayoutFile(golden.layout, data.context).Dump();
    } catch (const Exception& error) {
        return QStringLiteral("error: %1\n").arg(error.Message());
    }
}

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, DumpMatchesTheGoldenFile)
{
    const QString path = test::TestFilePath(QStringLiteral("golden/%1.txt").arg(GetParam().name));
    const QString dump = DumpOrError(GetParam());
    // Being set is enough, whatever the value: QOR_UPDATE_GOLDEN=0 also writes. The early return
    // skips the comparison, so such a run says nothing about correctness.
    if (qEnvironmentVariableIsSet("QOR_UPDATE_GOLDEN")) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(dump.toUtf8());
        return;
    }
    EXPECT_EQ(dump, QString::fromUtf8(test::ReadTestFile(QStringLiteral("golden/%1.txt").arg(GetParam().name))));
}

void FilterCategoryB(test::ReportData& data)
{
    data.warnings->SetFilter([](const Record& r) { return r["Category"].AsString() == "B"; });
    data.warnings->SetFiltered(true);
}

// Rows may share a layout but not a name: visiblewhen runs with printing on and off, against two
// expected files. The last lambda yields test names such as
// Layouts/GoldenTest.DumpMatchesTheGoldenFile/groups.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenTest,
    ::testing::Values(GoldenCase{"groups", "groups", true, {}},
                      GoldenCase{"stretching", "stretch", true, [](test::ReportData& d) { d.SetLongComments(3); }},
                      GoldenCase{"pageSplits", "pagesplit", true, [](test::ReportData& d) { d.SetLongComments(9); }},
                      GoldenCase{"masterDetail", "masterdetail", true, [](test::ReportData& d) { d.LinkJournal(); }},
                      GoldenCase{"liveFilter", "list", true, FilterCategoryB},
                      GoldenCase{"noMainPipeline", "nomain", true, [](test::ReportData& d) { d.warnings->Last(); }},
                      GoldenCase{"aliases", "aliases", true,
                                 [](test::ReportData& d) { d.warningPipeline->AddFieldAlias("Kategori", "Category"); }},
                      GoldenCase{"ambiguousName", "list", true,
                                 [](test::ReportData& d) { d.context.AddPipeline("XData1", "Warning", *d.journal); }},
                      GoldenCase{"visibleWhenPrinting", "visiblewhen", true, {}},
                      GoldenCase{"visibleWhenOnScreen", "visiblewhen", false, {}},
                      GoldenCase{"richTextPageSplit", "richsplit", true, {}},
                      GoldenCase{"dataRichText", "dbrichtext", true,
                                 [](test::ReportData& d) {
                                     d.SetComments("<p><b>Seen</b> by <span style=\"color:#008000\">the nurse</span>, "
                                                   "<u>urgent</u></p><p style=\"font-size:16px\">Call back</p>");
                                 }},
                      GoldenCase{"richTextExternalResources", "richimages", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
