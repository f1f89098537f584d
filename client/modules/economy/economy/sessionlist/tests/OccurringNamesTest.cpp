/*
 * Checks a cache of names for the ids occurring in a column, filled over several loads through a
 * lookup callback. The callback records its calls, so the test can tell an id that was kept from
 * one that was fetched again. Both policies for ids below 1 run through the same two loads.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "OccurringNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// One row is made per entry, and std::nullopt leaves the owner null.
std::unique_ptr<DataSet> Lines(const QList<std::optional<int>>& ownedBy)
{
    auto lines = std::make_unique<DataSet>();
    for (const FieldDef& def : TransactionListArticleFields())
        lines->AddFieldDef(def);
    for (const std::optional<int>& id : ownedBy) {
        lines->Append();
        if (id)
            lines->FieldByName(kOwnedBy).SetAsInteger(*id);
        lines->Post();
    }
    return lines;
}

TEST(OccurringNamesTest, EachIdIsLookedUpOnceOverLoadsAndIdsBelowOneFollowThePolicy)
{
    const struct {
        TOccurringNames::Below1 below1;
        QList<int> kept;
    } cases[] = {
        {TOccurringNames::Below1::EmptyName, {0, 5, 7, 9}},
        {TOccurringNames::Below1::LeftOut, {5, 7, 9}},
    };
    for (const auto& c : cases) {
        QList<int> looked;
        TOccurringNames names(
            [&looked](int id) {
                looked << id;
                return QStringLiteral("Name %1").arg(id);
            },
            c.below1);
        // The first load asks for 5 and 7, since the repeated 5 is already kept, and the second
        // asks for 9 only.
        names.AddFrom(*Lines({5, 0, std::nullopt, 7, 5}), kOwnedBy);
        names.AddFrom(*Lines({7, 9}), kOwnedBy);

        EXPECT_EQ(looked, QList<int>({5, 7, 9})) << "a kept id and an id below 1 are not looked up";
        QList<int> kept;
        for (int id : {0, 5, 7, 9})
            if (names.Contains(id))
                kept << id;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(names.Count(), c.kept.size());
        EXPECT_EQ(names.Name(9), QStringLiteral("Name 9")) << "the second load's id is added";
        // Both policies answer with an empty name here, so Contains and Count are what tell a kept
        // 0 from one left out.
        EXPECT_EQ(names.Name(0), QString());
    }
}

} // namespace
} // namespace qor
