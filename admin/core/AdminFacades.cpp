#include "AdminFacades.h"

#include "FacadeErrors.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString ServerNameOf(const QString& machineName)
{
    return machineName.trimmed().isEmpty() ? QStringLiteral("embedded") : machineName;
}

} // namespace

// Class ids as the server's type libraries give them; the co-classes the client shares carry
// none here.
const TAdminCoClass kSessionFacadeClass{"CoSessionFacade", "", {"SessionFacade"}};
const TAdminCoClass kFacadeMaintClass{"CoFacadeMaint", "", {"FacadeMaint"}};
const TAdminCoClass kManagerMaintClass{"CoManagerMaint", "{CFF48B67-3089-40FB-BD30-452AE9BE9BE6}", {"ManagerMaint"}};
const TAdminCoClass kAdminModulesClass{"CoAdminModules", "", {"AdminModules"}};
const TAdminCoClass kDataAccessMaintClass{"CoDataAccessMaint", "{AEACB69E-4D6D-4C04-A41B-B892ECD58875}",
                                          {"DataAccessMaint"}};
const TAdminCoClass kAdminDocSettingClass{"CoAdminDocSetting", "{7D7E3AB3-55D3-4BAB-9590-979EA5F6DCB9}",
                                          {"AdminDocSetting"}};
const TAdminCoClass kAdminFramesetSettingClass{"CoAdminFramesetSetting", "{98EE2B29-2671-445A-B877-64BF74E9E3A0}",
                                               {"AdminFramesetSetting"}};
const TAdminCoClass kAdminShareClass{"CoAdminShare", "{E6233B65-47BC-48C5-8E37-2FB951FE41DB}", {"AdminShare"}};
const TAdminCoClass kAdminSignClass{"CoAdminSign", "{B417CD96-E0A9-44BC-90BE-255543E4EA01}", {"AdminSign"}};
const TAdminCoClass kAdminCodeNumbertypeClass{"CoAdminCodeNumbertype", "{E9A30E91-4F4D-4099-B2E3-3ACBB5474993}",
                                              {"AdminCodeNumbertype"}};
const TAdminCoClass kAdminTmWaitListClass{"CoAdminTmWaitList", "{7CC0E4AE-F1B2-41C7-A6FE-6D669D1CFDB7}",
                                          {"AdminTmWaitList"}};
const TAdminCoClass kAdminReportPluginClass{"CoAdminReportPlugin", "{2FFBBEB4-232D-46BA-B447-413E8490A507}",
                                            {"AdminReportPlugin"}};
const TAdminCoClass kWebBrowserClass{"CoWebBrowser", "", {"WebBrowser"}};
const TAdminCoClass kAdminExtModuleClass{"CoAdminExtModule", "{4E79BE70-A22C-4694-841C-C92EE6AC2BD9}",
                                         {"AdminExtModule"}};
const TAdminCoClass kAdminTermClass{"CoAdminTerm", "{AC03E5D9-0747-413A-95C0-C0B5DB44D6A6}", {"AdminTerm"}};
const TAdminCoClass kAdminCBTemplateClass{"CoAdminCBTemplate", "{5B0D6F2E-8C41-4E7A-9A3D-2F6C1B7E4D90}",
                                          {"AdminCBTemplate"}};
const TAdminCoClass kAdminJournalTypeKeywordClass{"CoAdminJournalTypeKeyword", "{9E3A7C12-6B5D-4F08-B1E4-7A2C9D05F3B6}",
                                                  {"AdminJournalTypeKeyword"}};
const TAdminCoClass kAdminContactTypeClass{"CoAdminContactType", "{F85ACA83-6416-4B6C-BC2D-E88EA8937135}", {"AdminContactType"}};
const TAdminCoClass kAdminMeasureClass{"CoAdminMeasure", "{A0AC942E-4CFD-4F44-A8FD-0AA879994054}", {"AdminMeasure"}};
const TAdminCoClass kAdminMeasurementTemplateClass{"CoAdminMeasurementTemplate", "{19174015-94E9-4F8D-A055-87076B720848}",
                                                     {"AdminMeasurementTemplate"}};
const TAdminCoClass kAdminStatusCheckClass{"CoAdminStatusCheck", "{81D3C995-A633-4B05-9435-9407A50ECC81}", {"AdminStatusCheck"}};
const TAdminCoClass kAdminTimeSerieClass{"CoAdminTimeSerie", "{AA17E7D9-355F-4E16-B5D8-1F8486A3B863}", {"AdminTimeSerie"}};
const TAdminCoClass kAdminDocGroupClass{"CoAdminDocGroup", "{E0DA4FCF-7592-4D00-9975-E67FD1197682}", {"AdminDocGroup"}};
const TAdminCoClass kAdminDocTypeClass{"CoAdminDocType", "{DCCEA9BA-41D3-4A38-BC45-F8E4BC717A7C}", {"AdminDocType"}};
const TAdminCoClass kOccasionTemplateClass{"CoOccasionTemplate", "", {"OccasionTemplate"}};
const TAdminCoClass kAdminDiaListClass{"CoAdminDiaList", "{3C1F6B52-8E0A-4C59-9D57-2B8A61E4F0D3}", {"AdminDiaList"}};
const TAdminCoClass kAdminTmResourceClass{"CoAdminTmResource", "{398B9E4A-CD72-4AF8-95BC-2E10EF184774}",
                                          {"AdminTmResource"}};
const TAdminCoClass kAdminTmUnitSettingsClass{"CoAdminTmUnitSettings", "{3E0AEF62-83AC-426D-A902-C13317BC818B}",
                                              {"AdminTmUnitSettings"}};
const TAdminCoClass kAdminTmAccessClass{"CoAdminTmAccess", "{9A15F578-7414-4CCA-BD52-4766FB68673F}", {"AdminTmAccess"}};
const TAdminCoClass kAdminDrugDosageClass{"CoAdminDrugDosage", "{5BF7DC8E-5904-4F43-8AC6-9A6F671FC2AF}",
                                          {"AdminDrugDosage"}};
const TAdminCoClass kAdminOrvexClass{"CoAdminOrvex", "{3C1F6A52-8E0B-4D7A-9B51-2E6F0C47A1D8}", {"AdminOrvex"}};
const TAdminCoClass kAdminGantuClass{"CoAdminGantu", "{7B2E9D14-5A63-4F0C-8E21-C4D9A6B3F105}", {"AdminGantu"}};
const TAdminCoClass kAdminCPSClass{"CoAdminCPS", "{A8D4C3E7-19F2-4B6A-9C05-3E7F1D2B8A64}", {"AdminCPS"}};
const TAdminCoClass kAdminSILClass{"CoAdminSIL", "{5E91B7C2-0D48-4A3F-B6E2-9F14C8A07D53}", {"AdminSIL"}};
const TAdminCoClass kAdminReportClass{"CoAdminReport", "{0E9B7D1C-2F4A-4E58-9C3B-7A61D2E84F05}", {"AdminReport"}};
const TAdminCoClass kExternalPrintoutClass{"CoExternalPrintout", "{58AE9C61-E2BD-4D70-9B19-09110D6FBF32}",
                                           {"ExternalPrintout"}};
const TAdminCoClass kAdminPrescListClass{"CoAdminPrescList", "{A3F26C0E-5B7D-4C19-8E42-9D0B6F1A7C33}",
                                         {"AdminPrescList"}};
const TAdminCoClass kAdminAidProvRegClass{"CoAdminAidProvReg", "{6D84E1B2-0C3F-4A75-B916-2E5F8C7D9A41}",
                                          {"AdminAidProvReg"}};
const TAdminCoClass kAdminVaccineClass{"CoAdminVaccine", "{2B9E47A1-6F0C-4D38-A5E2-7C1D93F04B6E}", {"AdminVaccine"}};
const TAdminCoClass kAdminRadiologyCatalogClass{"CoAdminRadiologyCatalog", "{C272D819-21D9-4BFF-9020-B9F707751F8E}",
                                                {"AdminRadiologyCatalog"}};
const TAdminCoClass kAdminLabListClass{"CoAdminLabList", "{9722C4D1-09EE-485D-9F47-7C2DC1D86D40}", {"AdminLabList"}};
const TAdminCoClass kAdminHealthIssuesClass{"CoAdminHealthIssues", "{C05AB9D1-6F44-4BDB-A3F6-C15680077BBE}",
                                            {"AdminHealthIssues"}};
const TAdminCoClass kAdminPrescSVClass{"CoAdminPrescSV", "{C4A1E0B7-3D52-4F86-9B0A-61E7D2C5F348}", {"AdminPrescSV"}};
const TAdminCoClass kAdminPrescDKClass{"CoAdminPrescDK", "{7F3B92D4-A6E1-4C05-8D7B-2E94C1A06F5B}", {"AdminPrescDK"}};
const TAdminCoClass kEDkAdminClass{"CoEDkAdmin", "{BDC7E876-D0B0-4D1F-9324-9DDD59FC655A}", {"EDkAdmin"}};

TRemoteFacade::TRemoteFacade(const TAdminCoClass& coClass, const QString& machineName)
    : m_coClass(coClass), m_proxy(QString::fromLatin1(coClass.facade.name), ServerNameOf(machineName))
{
}

void TRemoteFacade::RequireInterface(const QString& facade) const
{
    if (facade != m_proxy.CoClass())
        throw EOleException(kInterfaceNotSupported,
                            QCoreApplication::translate("TRemoteFacade", "%1 does not support the interface of %2")
                                .arg(QString::fromLatin1(m_coClass.name), facade));
}

} // namespace qor
