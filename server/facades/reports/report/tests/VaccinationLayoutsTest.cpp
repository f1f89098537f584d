/*
 * Checks the vaccination card and list against one shared field set, so a name added for one is
 * accepted for the other too.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The vaccination printouts bind the journal-row fields and the vaccination's print texts.
TEST_P(DemoLayoutTest, VaccinationLayoutsBindTheJournalRowAndThePrintTexts)
{
    // Names match by exact string, including spaces and case: "Dose no" and "against" are written
    // as the dataset's fields, while "NotTaken" has no space.
    const test::PrintedFields vaccinations = test::WithCasebookPipes(
        "Vaccination",
        test::JournalRowPrintFields() + QSet<QString>{"Vaccine", "against", "Quantity", "Dose no", "Administration", "Location",
                                                      "Manufacturer", "Lot number", "Contraindication", "Comment", "NotTaken",
                                                      "Adverse reaction date", "Adverse reaction comment"});
    const DemoLayoutCase cases[] = {
        {"Vaccination_Card1", true, "Vaccination", vaccinations},
        {"Vaccination_List1", true, "Vaccination", vaccinations},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
