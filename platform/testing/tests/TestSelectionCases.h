#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor::test {

// Runs SelectTestsOfSources on the program's own registry with `arguments` after the program
// name and the filter given, and gives back the filter it leaves; restores the filter.
class TestSelectionFixture : public ::testing::Test {
protected:
    struct Outcome {
        bool selected = false;
        std::string filter;
        std::vector<std::string> remaining;
    };

    static Outcome Select(const std::string& filter, std::vector<std::string> arguments);

    static constexpr const char* kThisFile = "platform/testing/tests/TestSelectionTest.cpp";
    static constexpr const char* kArgumentsFile = "platform/testing/tests/TestSelectionArgumentsTest.cpp";
};

} // namespace qor::test
