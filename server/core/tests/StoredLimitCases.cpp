/*
 * Tries each save one past the limit and then at it, comparing what is stored before and after the
 * refusal.
 */
#include "StoredLimitCases.h"

#include "EmbeddedFacadeFixture.h"

#include <gtest/gtest.h>

namespace qor::test {

void ExpectStoredUpToLimit(const StoredSizeLimit& limit, std::initializer_list<LimitedSave> saves,
                           const std::function<QString()>& stored)
{
    for (const LimitedSave& save : saves) {
        // Read anew for each save, since the accepted one before it may have changed the value.
        const QString before = stored();
        EXPECT_EQ(FacadeErrorCodeOf([&] { save.save(limit.maxSize + 1); }), limit.code) << save.operation;
        EXPECT_EQ(stored(), before) << save.operation << ": nothing of a refused save is stored";
        EXPECT_EQ(FacadeErrorCodeOf([&] { save.save(limit.maxSize); }), kNoFacadeError) << save.operation << " at the limit";
    }
}

} // namespace qor::test
