#include "TestSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace qor::test {

namespace {

constexpr std::string_view kSourcesOption = "--test_sources=";

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// gtest's pattern matching: '*' any run of characters, '?' any one.
bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool MatchesAny(const std::vector<std::string>& patterns, std::string_view name)
{
    for (const std::string& pattern : patterns)
        if (MatchesPattern(pattern, name))
            return true;
    return false;
}

// --gtest_filter's "positive[-negative]" as the two pattern lists.
struct Filter {
    std::vector<std::string> positive;
    std::vector<std::string> negative;

    explicit Filter(std::string_view text)
    {
        const size_t dash = text.find('-');
        positive = Split(text.substr(0, dash), ':');
        if (positive.empty())
            positive.emplace_back("*");
        if (dash != std::string_view::npos)
            negative = Split(text.substr(dash + 1), ':');
    }

    bool Passes(std::string_view name) const { return MatchesAny(positive, name) && !MatchesAny(negative, name); }
};

bool DefinedIn(const std::vector<std::string>& sources, std::string_view file)
{
    for (const std::string& source : sources) {
        if (file == source)
            return true;
        if (file.size() > source.size() && file.ends_with(source) && file[file.size() - source.size() - 1] == '/')
            return true;
    }
    return false;
}

// The value of --test_sources, removed from argv; empty when it is not given.
std::string TakeSourcesOption(int& argc, char** argv)
{
    std::string value;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kSourcesOption))
            value = argument.substr(kSourcesOption.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return value;
}

} // namespace

bool SelectTestsOfSources(int& argc, char** argv)
{
    const std::string option = TakeSourcesOption(argc, argv);
    if (option.empty())
        return true;
    const std::vector<std::string> sources = Split(option, ',');
    const Filter filter(GTEST_FLAG_GET(filter));
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    bool anyDefined = false;
    std::string selected;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!DefinedIn(sources, test.file()))
                continue;
            anyDefined = true;
            const std::string name = std::string(suite.name()) + '.' + test.name();
            if (filter.Passes(name))
                selected += (selected.empty() ? "" : ":") + name;
        }
    }
    if (!anyDefined) {
        std::cerr << "--test_sources: no test is defined in " << option << '\n';
        return false;
    }
    // No name is a pattern matching none.
    GTEST_FLAG_SET(filter, selected.empty() ? std::string("-*") : selected);
    return true;
}

} // namespace qor::test
