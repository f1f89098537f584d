#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(FacadeErrorTest, CarriesTheCodeItsHresultAndTheSharedText)
{
    const std::pair<int, const char*> codes[] = {
        {kNoReadAccessCode, "You dont have read access"},
        {kWrongUserOrPasswordCode, "Wrong Username/Password"},
        {kAdminRightsRequiredCode, "Administrative rights required"},
        {kClientVersionMismatchCode, "Client version does not match the server"},
        {kNoWriteAccessCode, "You do not have write access"},
        {kNoSignAccessCode, "You do not have sign access"},
        {kNotUnitMemberCode, "You are not a member of the unit"},
    };
    for (const auto& [code, text] : codes) {
        const FacadeError error(code);
        EXPECT_EQ(error.Code(), code);
        EXPECT_EQ(error.HResult(), kFacadeErrorBase + quint32(code));
        EXPECT_EQ(FacadeErrorCode(error.HResult()), code);
        EXPECT_EQ(error.Message(), text) << code;
    }
}

TEST(FacadeErrorTest, AnOwnTextReplacesTheSharedOne)
{
    const FacadeError error(kClientVersionMismatchCode, "The client version 2.0 does not match");
    EXPECT_EQ(error.Code(), kClientVersionMismatchCode);
    EXPECT_EQ(error.Message(), "The client version 2.0 does not match");
    EXPECT_STREQ(error.what(), "The client version 2.0 does not match");
}

} // namespace
} // namespace qor
