#pragma once

#include <string>

#include <gtest/gtest.h>

namespace qor::test {

// The name generator of a parameterised suite whose cases carry a `name` member:
// INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(kCases), ParamName{}).
struct ParamName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace qor::test
