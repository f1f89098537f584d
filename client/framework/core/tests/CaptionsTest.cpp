/*
 * Pins the caption lookups for journal modules, address usages, message types and attention types.
 * The groups differ in how they treat unknown input, and the tests fix that difference: module and
 * usage ids raise an exception naming the id, message types come back in brackets, and attention
 * codes give an empty text.
 */
#include "Captions.h"
#include "Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// Every journal module caption, at the number the journal modules had before they declared them.
TEST(CaptionsTest, JournalModuleCaptionsOfKnownIds)
{
    // The ids run from 1 to 31 without a gap, which makes 0 and 32 in the next test the nearest
    // unknown ids on either side.
    const std::pair<int, const char*> cases[] = {
        {1, "Prescription (SV)"},
        {2, "Diagnosis"},
        {3, "Warning"},
        {4, "Lab"},
        {5, "Casebook note"},
        {6, "Contact"},
        {7, "Procedure"},
        {8, "Document"},
        {9, "Attention"},
        {10, "Summary"},
        {11, "Symbol"},
        {12, "Dictation"},
        {13, "Measurement"},
        {14, "Sickleave"},
        {15, "Growth"},
        {16, "Prescription"},
        {17, "Drawing"},
        {18, "Vaccination"},
        {19, "Audiometry"},
        {20, "Status check"},
        {21, "Accident"},
        {22, "Health issue"},
        {23, "Optometry"},
        {24, "Medical advice"},
        {25, "Child development"},
        {26, "Heredity"},
        {27, "Prescription (DK)"},
        {28, "Aid/Provisions (SV)"},
        {29, "SickLeave (LV)"},
        {30, "Nutrition"},
        {31, "Ophthalmology"},
    };
    for (const auto& [id, caption] : cases) {
        EXPECT_TRUE(HasJournalCaption(id)) << id;
        EXPECT_EQ(JournalModuleCaption(id), caption) << id;
        // GetModuleName hands its result back through the parameter and must agree with
        // JournalModuleCaption for these ids.
        QString name;
        GetModuleName(id, name);
        EXPECT_EQ(name, caption) << id;
    }
}

// The message of the exception the call raises; empty when it raises none.
QString FailureMessage(const std::function<void()>& call)
{
    // Only qor::Exception is caught; any other exception leaves the helper and fails the test that
    // called it. A call that raises nothing yields an empty text, which matches none of the
    // expected messages.
    try {
        call();
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

TEST(CaptionsTest, UnknownIdsRaiseWithTheId)
{
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"module 0", [] { JournalModuleCaption(0); }, "ModuleID 0 not found"},
        {"module 32", [] { JournalModuleCaption(32); }, "ModuleID 32 not found"},
        {"module 109",
         [] {
             QString name;
             GetModuleName(109, name);
         },
         "ModuleID 109 not found"},
        {"usage -1", [] { GetAddressUsageCaption(-1); }, "AddressUsageID -1 not found"},
        {"usage 8", [] { GetAddressUsageCaption(8); }, "AddressUsageID 8 not found"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage(c.call), c.message) << c.name;
    // HasJournalCaption must answer false for unknown ids instead of raising, so callers can ask
    // before they fetch a caption.
    for (int id : {0, 32, 99, 109, 200})
        EXPECT_FALSE(HasJournalCaption(id)) << id;
}

TEST(CaptionsTest, AddressUsageCaptions)
{
    // The position in the list is the usage id, so the order matters. The ids 0 to 7 end right
    // beside the failing -1 and 8 above.
    const QStringList captions = {"Laboratory", "Pharmacy",      "School", "Child care central",
                                  "Child care", "Radiology lab", "Debtor", "Creditor"};
    for (int usage = 0; usage < captions.size(); ++usage)
        EXPECT_EQ(GetAddressUsageCaption(usage), captions[usage]) << usage;
}

TEST(CaptionsTest, MessageTypeCaptions)
{
    // Case counts: "QorCasebook" has a caption, while "qorcasebook" is unknown and returns in
    // brackets as given. An empty type gives "[]", not an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"QorCasebook", "eCaseBook"},
        {"QorReceipt", "Receipt"},
        {"QorDocument", "Document"},
        {"QorGeneralReferralAnswer", "Referral answer"},
        {"qorcasebook", "[qorcasebook]"},
        {"QorUnheardOf", "[QorUnheardOf]"},
        {"", "[]"},
    };
    for (const auto& [type, caption] : cases)
        EXPECT_EQ(GetMessageTypeCaption(type), caption) << type;
}

TEST(CaptionsTest, AttentionTypeTexts)
{
    // The whole code must match, with case: "a" and "AB" give nothing although "A" and "B" are
    // known.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "Hypersensitivity"},
        {"B", "Contagious blood"},
        {"I", "Contamination"},
        {"L", "Breast-feeding"},
        {"N", "Unspecified"},
        {"P", "Pregnancy"},
        {"a", ""},
        {"X", ""},
        {"AB", ""},
        {"", ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(GetAttentionTypeText(code), text) << code;
}

} // namespace
} // namespace qor
