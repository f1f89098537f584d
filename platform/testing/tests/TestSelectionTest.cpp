#include "TestSelectionCases.h"

#include <initializer_list>
#include <string_view>

namespace qor::test {

namespace {

struct SelectionCase {
    const char* what;
    std::string sources;
    std::string filter;
    std::string expected;
};

constexpr std::string_view kThisTest = "TestSelectionFixture.TheTestsOfTheNamedFilesThatPassTheFilterAreChosen";
constexpr std::string_view kWithoutOption = "TestSelectionFixture.WithoutTheOptionTheFilterAndTheArgumentsStayAsTheyWere";
constexpr std::string_view kOptionTaken = "TestSelectionFixture.TheOptionIsTakenOutOfTheArgumentsAndTheOthersKeepTheirOrder";
constexpr std::string_view kNoTest = "TestSelectionFixture.FilesDefiningNoTestFailTheSelection";

// The parts with `separator` between them.
std::string Joined(std::initializer_list<std::string_view> parts, char separator)
{
    std::string text;
    for (const std::string_view part : parts) {
        if (!text.empty())
            text.push_back(separator);
        text.append(part);
    }
    return text;
}

} // namespace

TEST_F(TestSelectionFixture, TheTestsOfTheNamedFilesThatPassTheFilterAreChosen)
{
    const std::string both = Joined({kThisFile, kArgumentsFile}, ',');
    const std::vector<SelectionCase> cases = {
        {"one file, every test", kThisFile, "*", std::string(kThisTest)},
        {"the other file, in registration order", kArgumentsFile, "*", Joined({kWithoutOption, kOptionTaken, kNoTest}, ':')},
        {"an empty filter is every test", kThisFile, "", std::string(kThisTest)},
        {"positive patterns", both, "*Option*:*NoTest*", Joined({kWithoutOption, kOptionTaken, kNoTest}, ':')},
        {"'?' stands for one character", kArgumentsFile, "*Fixture.WithoutTheOpti?n*", std::string(kWithoutOption)},
        {"negative patterns", both, "-*Option*", Joined({kThisTest, kNoTest}, ':')},
        {"positive and negative patterns", both, "*Option*-*Taken*", std::string(kWithoutOption)},
        {"a filter of other files' tests leaves none", kThisFile, "*Option*", "-*"},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Select(c.filter, {"--test_sources=" + c.sources});
        EXPECT_TRUE(outcome.selected);
        EXPECT_EQ(outcome.filter, c.expected);
        EXPECT_TRUE(outcome.remaining.empty());
    }
}

} // namespace qor::test
