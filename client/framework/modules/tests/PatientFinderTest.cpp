/*
 * Checks that ChooseOnePatientID asks the installed finder and reduces its answer to one id, with
 * 0 for no patient.
 */
#include "PatientFinder.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Answers with the set choice and keeps what it was asked.
class RecordingFinder final : public PatientFinder {
public:
    std::optional<TDynIntegerArray> ChoosePatients(bool offerNewPatient) override
    {
        asked << offerNewPatient;
        return chosen;
    }
    std::optional<TDynIntegerArray> chosen;
    QList<bool> asked;
};

TEST(PatientFinderTest, ChooseOnePatientGivesTheFirstChosenPatientOrNone)
{
    // From 17 and 4 the first, 17, is picked; an empty list and no answer both give 0.
    const struct {
        std::optional<TDynIntegerArray> chosen;
        int picked;
    } cases[] = {{TDynIntegerArray{17, 4}, 17}, {TDynIntegerArray{}, 0}, {std::nullopt, 0}};
    for (const auto& example : cases) {
        RecordingFinder finder;
        finder.chosen = example.chosen;
        PatientFinder* const previous = InstallPatientFinder(&finder);
        const int picked = ChooseOnePatientID(true);
        // Put back before finder goes out of scope, or the installed pointer would dangle.
        InstallPatientFinder(previous);
        EXPECT_EQ(picked, example.picked);
        EXPECT_EQ(finder.asked, QList<bool>{true});
    }
}

} // namespace
} // namespace qor
