#include "OverviewRows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qor {
namespace {

// A save that fails partway leaves the rows deleted before it announced; a row no longer stored
// is passed over.
TEST(DeleteRowByRowTest, EveryRowDeletedBeforeAFailingSaveIsAnnounced)
{
    std::vector<int> tried;
    std::vector<int> announced;
    const auto deleteOne = [&tried](int id) {
        tried.push_back(id);
        if (id == 30)
            throw std::runtime_error("save refused");
        return id != 20;
    };
    EXPECT_THROW(DeleteRowByRow({40, 10, 30, 20}, deleteOne, [&announced](int id) { announced.push_back(id); }),
                 std::runtime_error);
    EXPECT_EQ(tried, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(announced, std::vector<int>{10});
}

} // namespace
} // namespace qor
