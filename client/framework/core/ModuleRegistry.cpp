/*
 * Keeps the data-module classes in one list sorted by a fixed start-up order and answers which of
 * them a container kind creates. Registration goes through RegisterModuleClass to Add on the
 * process-wide registry, which checks the class and inserts it at its rank. ClassesForContainer
 * later filters that list by container kind, so its result needs no sorting of its own. The list's
 * order does not depend on the order of registration, except among classes that the start-up order
 * does not name.
 */
#include "ModuleRegistry.h"

#include "Error.h"
#include "ModuleDeclarations.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qor {

namespace {

// The order in which the program's modules start, which every container keeps; the demo note
// module takes the place of the module template.
constexpr std::array kStartUpOrder = {
    "TZVYellowNoteData",
    "TZVPatientPropertyData",
    "TZVWebBrowserData",
    "TZVWarningData",
    "TZVVaccinationData",
    "TZVToDoData",
    "TZVTimeSerieData",
    "TZVSymbolData",
    "TZVSummaryData",
    "TZVStatusData",
    "TZVSickListData",
    "TZVSickLeaveLvData",
    "TZVReportPluginData",
    "TZVPrescWatchData",
    "TZVPrescriptionDkData",
    "TZVPrescriptionData",
    "TZVPrescData",
    "TZVDemoNoteData",
    "TZVplannerData",
    "TZVDocumentData",
    "TZVPatientattributes2Data",
    "TZVNutritionData",
    "TZVMSGTestData",
    "TZVMedicalAdviceData",
    "TZVMeasurementData",
    "TZVMeasureData",
    "TZVMailData",
    "TZVLabData",
    "TZVKontaktData",
    "TZVJournalAccessLogData",
    "TZVJournalData",
    "TZVInPatientData",
    "TZVHeredityData",
    "TZVHealthIssuesData",
    "TZVGrowthData",
    "TZVEconomyDkData",
    "TZVEconomyData",
    "TZVDrawData",
    "TZVDocWatchData",
    "TZVDictateData",
    "TZVDiagnoseData",
    "TZVcpsData",
    "TZVCommunicationData",
    "TZVClassAdminData",
    "TZVChildDevelopData",
    "TZVChildCareData",
    "TZVCaseData",
    "TZVCardReaderData",
    "TZVBookMemoData",
    "TZVAudiometricData",
    "TZVAttestationData",
    "TZVAttentionData",
    "TZVAidData",
    "TZVAddressData",
    "TZVAccidentData",
    "TZVAbsenceData",
    "TZVDraftData",
    "TZVTalonData",
    "TZVEconomyZAData",
    "TZVOptometryData",
    "TZVOftamologyData",
    "TZVSMSData",
    "TZVGroupsData",
};

// The class's place in the start-up order; after all of them for a class it does not name.
qsizetype StartUpRank(const QString& className)
{
    // The comparison counts case, so a class name must be spelled exactly as in the table to get
    // its place.
    const auto found = std::find_if(kStartUpOrder.begin(), kStartUpOrder.end(),
                                    [&className](const char* name) { return className == QLatin1String(name); });
    // For an unnamed class, found is the end of the table, so the rank is the table's size, higher
    // than that of any named class.
    return std::distance(kStartUpOrder.begin(), found);
}

} // namespace

// Unlike ContainerCreatesModule, this gives ctUser a bit of its own: a module without
// kContextMyWork is still created in a user container, but has no match here.
ModuleContexts KindContext(ContainerType kind)
{
    switch (kind) {
    case ContainerType::ctUser:
        return kContextMyWork;
    case ContainerType::ctCasebook:
        return kContextCasebook;
    case ContainerType::ctPatientAdm:
        return kContextPatientAdm;
    case ContainerType::ctNone:
        break;
    }
    return 0;
}

// A user container does not look at the contexts at all, so even a class with contexts 0 is
// created there. The other kinds test their single bit, and ctNone creates nothing.
bool ContainerCreatesModule(ContainerType kind, ModuleContexts contexts)
{
    switch (kind) {
    case ContainerType::ctUser:
        return true;
    case ContainerType::ctCasebook:
        return (contexts & kContextCasebook) != 0;
    case ContainerType::ctPatientAdm:
        return (contexts & kContextPatientAdm) != 0;
    case ContainerType::ctNone:
        break;
    }
    return false;
}

// Every check runs before the insertion, so a call that throws or returns false leaves the list as
// it was.
bool ModuleRegistry::Add(ModuleClass moduleClass)
{
    if (moduleClass.className.isEmpty() || !moduleClass.create)
        throw Exception(QStringLiteral("A module class needs a name and a factory"));
    // A number no module declares would read as no module in commands and settings paths.
    if (moduleClass.moduleId != TModuleID::miNone && !DeclaredModules().ById(ModuleIDToInt(moduleClass.moduleId)))
        throw Exception(QStringLiteral("The module class %1 has the module id %2, which no module declares")
                            .arg(moduleClass.className)
                            .arg(ModuleIDToInt(moduleClass.moduleId)));
    for (const ModuleClass& registered : std::as_const(m_classes)) {
        // The name is compared before the module id, so registering the same class again returns
        // false instead of failing on its own id.
        if (registered.className == moduleClass.className)
            return false;
        if (moduleClass.moduleId != TModuleID::miNone && registered.moduleId == moduleClass.moduleId)
            throw Exception(QStringLiteral("The module class %1 has the module id %2 (%3) of the registered class %4")
                                .arg(moduleClass.className)
                                .arg(ModuleIDToInt(moduleClass.moduleId))
                                .arg(ModuleIDToStr(moduleClass.moduleId), registered.className));
    }
    // Inserts before the first class of a higher rank, which keeps the list sorted after each
    // call. With TZVLabData registered, adding TZVMailData, which the table names earlier, puts it
    // in front. Classes outside the table share the highest rank, find nothing later and go to the
    // end.
    const qsizetype rank = StartUpRank(moduleClass.className);
    const auto later = std::find_if(m_classes.begin(), m_classes.end(),
                                    [rank](const ModuleClass& registered) { return StartUpRank(registered.className) > rank; });
    m_classes.insert(later, std::move(moduleClass));
    return true;
}

QList<ModuleClass> ModuleRegistry::ClassesForContainer(ContainerType kind) const
{
    QList<ModuleClass> created;
    for (const ModuleClass& moduleClass : m_classes) {
        if (ContainerCreatesModule(kind, moduleClass.contexts))
            created.append(moduleClass);
    }
    return created;
}

ModuleRegistry& GlobalModuleRegistry()
{
    // Created on the first call, so code that registers classes during static initialization finds
    // a constructed registry whatever the order of the source files.
    static ModuleRegistry registry;
    return registry;
}

bool RegisterModuleClass(ModuleClass moduleClass)
{
    return GlobalModuleRegistry().Add(std::move(moduleClass));
}

} // namespace qor
