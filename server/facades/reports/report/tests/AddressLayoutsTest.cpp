#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The address card binds only the address and person fields the address overview hands over.
TEST_P(DemoLayoutTest, AddressCardBindsWhatTheOverviewPrints)
{
    const DemoLayoutCase card{"Address_Card1",
                              false,
                              "Address",
                              {{"Address",
                                {"Name", "Address1", "Address2", "ZipCode", "City", "Country", "State", "PhoneNumber",
                                 "FaxNumber", "Email", "HomePage", "AddressID", "Active"}},
                               {"Person",
                                {"AddressID", "PersonID", "Name", "Title", "PhoneNumber", "MobilePhone", "Email", "Pager"}},
                               {"Unit", {"Name"}}}};
    ExpectBindsWhatIsHandedOver(card);
}

} // namespace
} // namespace qor
