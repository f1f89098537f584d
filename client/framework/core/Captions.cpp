#include "Captions.h"

#include "Error.h"
#include "ModuleDeclarations.h"

#include <array>
#include <utility>

namespace qor {

namespace {

// Every body type a message envelope can carry.
constexpr std::pair<const char*, const char*> kMessageTypeCaptions[] = {
    {"QorCasebook", "eCaseBook"},
    {"QorReceipt", "Receipt"},
    {"QorDocument", "Document"},
    {"QorLabOrder", "Lab order"},
    {"QorLabResult", "Lab result"},
    {"CPSAddPatient", "CPS patients"},
    {"QorAppointmentReminder", "Appointment reminder"},
    {"QorPrescriptionSv", "Prescription (SV)"},
    {"QorSickLeaveSv", "Sick leave (SV)"},
    {"QorPrescriptionDk", "Prescription (DK)"},
    {"QorAddress", "Address register"},
    {"QorEconomyDkCollectiveBill", "Collective bill (DK)"},
    {"QorEconomyDkInvoice", "Invoice (DK)"},
    {"QorRadiologyOrder", "Radiology order"},
    {"QorRadiologyResult", "Radiology result"},
    {"QorAuthentTicket", "Authentication ticket"},
    {"QorGeneralReferral", "Referral"},
    {"QorGeneralReferralAnswer", "Referral answer"},
    {"QorTalonLvReport", "Talon report (LV)"},
    {"QorPrescriptionInt", "Prescription"},
    {"QorWebPlanner", "Web planner"},
    {"QorSMS", "SMS"},
    {"QorReport", "Report"},
    {"QorPatientOverview", "Patient overview"},
};

constexpr std::array<const char*, 8> kAddressUsageCaptions = {
    "Laboratory", "Pharmacy", "School", "Child care central", "Child care", "Radiology lab", "Debtor", "Creditor",
};

constexpr std::pair<const char*, const char*> kAttentionTypeTexts[] = {
    {"A", "Hypersensitivity"}, {"B", "Contagious blood"}, {"I", "Contamination"},
    {"L", "Breast-feeding"},   {"N", "Unspecified"},      {"P", "Pregnancy"},
};

// The caption at index, or the exception with the index in the text.
template <size_t N>
QString CaptionAt(const std::array<const char*, N>& captions, int index, int firstIndex, const char* notFound)
{
    const int position = index - firstIndex;
    if (position < 0 || position >= int(N))
        throw Exception(QString::fromLatin1(notFound).arg(index));
    return QString::fromUtf8(captions[size_t(position)]);
}

} // namespace

bool HasJournalCaption(int moduleId)
{
    const ModuleDeclaration* declaration = DeclaredModules().ById(moduleId);
    return declaration && declaration->caption;
}

QString JournalModuleCaption(int moduleId)
{
    if (!HasJournalCaption(moduleId))
        throw Exception(QStringLiteral("ModuleID %1 not found").arg(moduleId));
    return QString::fromUtf8(DeclaredModules().ById(moduleId)->caption);
}

void GetModuleName(int moduleId, QString& name)
{
    name = JournalModuleCaption(moduleId);
}

QString GetMessageTypeCaption(const QString& typeName)
{
    for (const auto& [name, caption] : kMessageTypeCaptions) {
        if (typeName == QLatin1String(name))
            return QString::fromUtf8(caption);
    }
    return QLatin1Char('[') + typeName + QLatin1Char(']');
}

QString GetAddressUsageCaption(int usageId)
{
    return CaptionAt(kAddressUsageCaptions, usageId, 0, "AddressUsageID %1 not found");
}

QString GetAttentionTypeText(const QString& code)
{
    for (const auto& [letter, text] : kAttentionTypeTexts) {
        if (code == QLatin1String(letter))
            return QString::fromUtf8(text);
    }
    return {};
}

} // namespace qor
