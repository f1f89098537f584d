/*
 * Turns the numbers of a certificate into translated names through one range-checked lookup shared
 * by both tables.
 */
#include "SickLeaveLvTexts.h"

#include <QCoreApplication>
#include <array>

namespace qor {

namespace {

constexpr std::array<const char*, 3> kWorkStatusNames = {"Go to work", "Disability continues", "Cannot decide"};

// The position is the meaning: cause 12 reads index 11, "Delivery", so new names may only be added
// at the end.
constexpr std::array<const char*, 12> kCauseNames = {
    "Tuberculosis",    "Accident at work",        "Car accident",         "Quarantine",
    "Prosthetic care", "Rehabilitation",          "Professional disability", "Other",
    "Outpatient childcare", "Inpatient childcare", "Pregnancy",           "Delivery",
};

template <std::size_t N>
QString NameOf(const std::array<const char*, N>& names, int value)
{
    // Zero, as in a certificate without a work status, gives an empty text here.
    if (value < 1 || value > int(N))
        return {};
    return QCoreApplication::translate("SickLeaveLv", names[std::size_t(value - 1)]);
}

} // namespace

QString WorkStatusName(int workStatus)
{
    return NameOf(kWorkStatusNames, workStatus);
}

QString SickLeaveCauseName(int cause)
{
    return NameOf(kCauseNames, cause);
}

} // namespace qor
