#pragma once

#include "FacadeErrors.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor::test {

// The HRESULT of a facade call that has to fail; the test fails when it succeeds.
inline quint32 HResultOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error.ErrorCode();
    }
    ADD_FAILURE() << "the call succeeded";
    return 0;
}

// The HRESULT of a server code.
constexpr quint32 ServerCode(int code)
{
    return kFacadeErrorBase + quint32(code);
}

} // namespace qor::test
