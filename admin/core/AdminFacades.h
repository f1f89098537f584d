#pragma once

#include "FacadeOp.h"
#include "FacadeProxy.h"

#include <QString>
#include <type_traits>

namespace qor {

// A co-class of the server as the console creates it: its name, its class id and the facade
// its operations belong to.
struct TAdminCoClass {
    const char* name;    // "CoAdminDocSetting"
    const char* classId; // text form in braces
    FacadeCoClass facade;
};

// Raised for an operation of another interface than the object's.
inline constexpr quint32 kInterfaceNotSupported = 0x80004002u;

// One object of a co-class on a server, made for one operation or a few in a row. The machine
// name is a server name ("embedded", "embedded:PATH", "host:port"); empty is the embedded
// server. Creation fails with the channel's error when the server name cannot be reached.
class TRemoteFacade {
public:
    TRemoteFacade(const TAdminCoClass& coClass, const QString& machineName);

    const TAdminCoClass& CoClass() const { return m_coClass; }

    // Calls an operation of the object's interface with the ticket (when it takes one) and the
    // values; EOleException kInterfaceNotSupported for an operation of another interface.
    template <typename R, typename... A>
    R Call(const QString& ticket, const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values) const
    {
        RequireInterface(operation.CoClass());
        return FacadeResults<R>::Decode(m_proxy.Invoke(operation.Name(), operation.EncodeArguments(ticket, values...)));
    }

private:
    void RequireInterface(const QString& facade) const;

    const TAdminCoClass& m_coClass;
    FacadeProxy m_proxy;
};

// The creator of one co-class: CoAdminDocSetting::CreateRemote(machineName).
template <const TAdminCoClass& CoClass>
struct TAdminCoCreator {
    static TRemoteFacade CreateRemote(const QString& machineName) { return TRemoteFacade(CoClass, machineName); }
};

// The co-classes the console creates.
extern const TAdminCoClass kSessionFacadeClass;
extern const TAdminCoClass kFacadeMaintClass;
extern const TAdminCoClass kManagerMaintClass;
extern const TAdminCoClass kDataAccessMaintClass;
extern const TAdminCoClass kAdminModulesClass;
extern const TAdminCoClass kAdminDocSettingClass;
extern const TAdminCoClass kAdminFramesetSettingClass;
extern const TAdminCoClass kAdminShareClass;
extern const TAdminCoClass kAdminSignClass;
extern const TAdminCoClass kAdminCodeNumbertypeClass;
extern const TAdminCoClass kAdminTmWaitListClass;
extern const TAdminCoClass kAdminReportPluginClass;
extern const TAdminCoClass kAdminExtModuleClass;
extern const TAdminCoClass kWebBrowserClass;
extern const TAdminCoClass kAdminTermClass;
extern const TAdminCoClass kAdminCBTemplateClass;
extern const TAdminCoClass kAdminJournalTypeKeywordClass;
extern const TAdminCoClass kAdminContactTypeClass;
extern const TAdminCoClass kAdminMeasureClass;
extern const TAdminCoClass kAdminMeasurementTemplateClass;
extern const TAdminCoClass kAdminStatusCheckClass;
extern const TAdminCoClass kAdminTimeSerieClass;
extern const TAdminCoClass kAdminDocGroupClass;
extern const TAdminCoClass kAdminDocTypeClass;
extern const TAdminCoClass kAdminOccasionTemplateClass;
extern const TAdminCoClass kAdminDiaListClass;
extern const TAdminCoClass kAdminTmResourceClass;
extern const TAdminCoClass kAdminTmUnitSettingsClass;
extern const TAdminCoClass kAdminTmAccessClass;
extern const TAdminCoClass kAdminDrugDosageClass;
extern const TAdminCoClass kAdminOrvexClass;
extern const TAdminCoClass kAdminGantuClass;
extern const TAdminCoClass kAdminCPSClass;
extern const TAdminCoClass kAdminSILClass;
extern const TAdminCoClass kAdminReportClass;
extern const TAdminCoClass kExternalPrintoutClass;
extern const TAdminCoClass kAdminPrescListClass;
extern const TAdminCoClass kAdminAidProvRegClass;
extern const TAdminCoClass kAdminVaccineClass;
extern const TAdminCoClass kAdminRadiologyCatalogClass;
extern const TAdminCoClass kAdminLabListClass;
extern const TAdminCoClass kAdminHealthIssuesClass;
extern const TAdminCoClass kAdminPrescSVClass;
extern const TAdminCoClass kAdminPrescDKClass;
// The Danish billing's administration.
extern const TAdminCoClass kEDkAdminClass;

using CoSessionFacade = TAdminCoCreator<kSessionFacadeClass>;
using CoFacadeMaint = TAdminCoCreator<kFacadeMaintClass>;
using CoManagerMaint = TAdminCoCreator<kManagerMaintClass>;
using CoDataAccessMaint = TAdminCoCreator<kDataAccessMaintClass>;
using CoAdminModules = TAdminCoCreator<kAdminModulesClass>;
using CoAdminDocSetting = TAdminCoCreator<kAdminDocSettingClass>;
using CoAdminFramesetSetting = TAdminCoCreator<kAdminFramesetSettingClass>;
using CoAdminShare = TAdminCoCreator<kAdminShareClass>;
using CoAdminSign = TAdminCoCreator<kAdminSignClass>;
using CoAdminCodeNumbertype = TAdminCoCreator<kAdminCodeNumbertypeClass>;
using CoAdminTmWaitList = TAdminCoCreator<kAdminTmWaitListClass>;
using CoAdminReportPlugin = TAdminCoCreator<kAdminReportPluginClass>;
using CoAdminExtModule = TAdminCoCreator<kAdminExtModuleClass>;
using CoWebBrowser = TAdminCoCreator<kWebBrowserClass>;
using CoAdminTerm = TAdminCoCreator<kAdminTermClass>;
using CoAdminCBTemplate = TAdminCoCreator<kAdminCBTemplateClass>;
using CoAdminJournalTypeKeyword = TAdminCoCreator<kAdminJournalTypeKeywordClass>;
using CoAdminContactType = TAdminCoCreator<kAdminContactTypeClass>;
using CoAdminMeasure = TAdminCoCreator<kAdminMeasureClass>;
using CoAdminMeasurementTemplate = TAdminCoCreator<kAdminMeasurementTemplateClass>;
using CoAdminStatusCheck = TAdminCoCreator<kAdminStatusCheckClass>;
using CoAdminTimeSerie = TAdminCoCreator<kAdminTimeSerieClass>;
using CoAdminDocGroup = TAdminCoCreator<kAdminDocGroupClass>;
using CoAdminDocType = TAdminCoCreator<kAdminDocTypeClass>;
using CoAdminOccasionTemplate = TAdminCoCreator<kAdminOccasionTemplateClass>;
using CoAdminDiaList = TAdminCoCreator<kAdminDiaListClass>;
using CoAdminTmResource = TAdminCoCreator<kAdminTmResourceClass>;
using CoAdminTmUnitSettings = TAdminCoCreator<kAdminTmUnitSettingsClass>;
using CoAdminTmAccess = TAdminCoCreator<kAdminTmAccessClass>;
using CoAdminDrugDosage = TAdminCoCreator<kAdminDrugDosageClass>;
using CoAdminOrvex = TAdminCoCreator<kAdminOrvexClass>;
using CoAdminGantu = TAdminCoCreator<kAdminGantuClass>;
using CoAdminCPS = TAdminCoCreator<kAdminCPSClass>;
using CoAdminSIL = TAdminCoCreator<kAdminSILClass>;
using CoAdminReport = TAdminCoCreator<kAdminReportClass>;
using CoExternalPrintout = TAdminCoCreator<kExternalPrintoutClass>;
using CoAdminPrescList = TAdminCoCreator<kAdminPrescListClass>;
using CoAdminAidProvReg = TAdminCoCreator<kAdminAidProvRegClass>;
using CoAdminVaccine = TAdminCoCreator<kAdminVaccineClass>;
using CoAdminRadiologyCatalog = TAdminCoCreator<kAdminRadiologyCatalogClass>;
using CoAdminLabList = TAdminCoCreator<kAdminLabListClass>;
using CoAdminHealthIssues = TAdminCoCreator<kAdminHealthIssuesClass>;
using CoAdminPrescSV = TAdminCoCreator<kAdminPrescSVClass>;
using CoAdminPrescDK = TAdminCoCreator<kAdminPrescDKClass>;
using CoEDkAdmin = TAdminCoCreator<kEDkAdminClass>;

} // namespace qor
