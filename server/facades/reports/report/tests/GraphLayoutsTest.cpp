#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;

// The measurement and time-series graphs print the chart's picture with the patient.
TEST_P(DemoLayoutTest, GraphLayoutsBindThePictureAndThePatient)
{
    const test::PrintedFields graph{{"Graph", {"Name", "Graph"}}, {"Patient", {"Name", "DisplayCodeNumber"}}};
    for (const char* item : {"Measurement_Graph1", "TimeSerie_Graph1"})
        ExpectBindsWhatIsHandedOver({item, true, "Graph", graph});
}

} // namespace
} // namespace qor
