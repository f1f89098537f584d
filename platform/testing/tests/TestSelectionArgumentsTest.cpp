#include "TestSelectionCases.h"

#include "TestSelection.h"

namespace qor::test {

TestSelectionFixture::Outcome TestSelectionFixture::Select(const std::string& filter, std::vector<std::string> arguments)
{
    const std::string saved = GTEST_FLAG_GET(filter);
    GTEST_FLAG_SET(filter, filter);
    arguments.insert(arguments.begin(), "program");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    Outcome outcome;
    outcome.selected = SelectTestsOfSources(argc, argv.data());
    outcome.filter = GTEST_FLAG_GET(filter);
    outcome.remaining.assign(argv.begin() + 1, argv.begin() + argc);
    GTEST_FLAG_SET(filter, saved);
    return outcome;
}

TEST_F(TestSelectionFixture, WithoutTheOptionTheFilterAndTheArgumentsStayAsTheyWere)
{
    const Outcome outcome = Select("Some.*", {"--other", "value"});
    EXPECT_TRUE(outcome.selected);
    EXPECT_EQ(outcome.filter, "Some.*");
    EXPECT_EQ(outcome.remaining, (std::vector<std::string>{"--other", "value"}));
}

TEST_F(TestSelectionFixture, TheOptionIsTakenOutOfTheArgumentsAndTheOthersKeepTheirOrder)
{
    std::string option = "--test_sources=";
    option.append(kArgumentsFile);
    const Outcome outcome = Select("*", {"--first", option, "--last"});
    EXPECT_TRUE(outcome.selected);
    EXPECT_EQ(outcome.remaining, (std::vector<std::string>{"--first", "--last"}));
}

TEST_F(TestSelectionFixture, FilesDefiningNoTestFailTheSelection)
{
    // A file name's tail is not the file; the header defines no test.
    for (const char* sources : {"--test_sources=platform/testing/tests/NoSuchTest.cpp", "--test_sources=SelectionTest.cpp",
                                "--test_sources=platform/testing/tests/TestSelectionCases.h"}) {
        SCOPED_TRACE(sources);
        EXPECT_FALSE(Select("*", {sources}).selected);
    }
}

} // namespace qor::test
