/*
 * Describes the server's facade classes as constants and connects to one of them through a proxy.
 * Each constant holds the co-class name, its class id and the facade it offers. TRemoteFacade
 * takes such a constant with a machine name and opens its proxy under the facade name, on the
 * embedded server if the machine name is blank. RequireInterface then lets code that was handed a
 * TRemoteFacade make sure it got the kind it needs.
 */
#include "AdminFacades.h"

#include "AdminOccasionTemplateFacade.h"
#include "FacadeErrors.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString ServerNameOf(const QString& machineName)
{
    // Trimming serves only the test for blank: "   " gives "embedded", while a name with spaces
    // around it is passed on with them.
    return machineName.trimmed().isEmpty() ? QStringLiteral("embedded") : machineName;
}

} // namespace

// Class ids as the server's type libraries give them; the co-classes the client shares carry
// none here.
const TAdminCoClass kSessionFacadeClass{"CoSessionFacade", "", {"SessionFacade"}};
// In this table the co-class name is the facade name with "Co" in front. The two are not
// interchangeable: the facade name selects the proxy and is what RequireInterface compares, while
// the co-class name appears in its error text.
const TAdminCoClass kFacadeMaintClass{"CoFacadeMaint", "", {"FacadeMaint"}};
const TAdminCoClass kManagerMaintClass{"CoManagerMaint", "{CFF48B67-3089-40FB-BD30-452AE9BE9BE6}", {"ManagerMaint"}};
// The server node tests look for the call "AdminModules.GetModuleList", which begins with this
// facade name, so a new spelling here has to be matched there.
const TAdminCoClass kAdminModulesClass{"CoAdminModules", "", {"AdminModules"}};
const TAdminCoClass kDataAccessMaintClass{"CoDataAccessMaint", "{AEACB69E-4D6D-4C04-A41B-B892ECD58875}", {"DataAccessMaint"}};
// A const at namespace scope is visible only in its own source file unless an extern declaration
// comes before it, so a new entry that other files use needs one in an included header.
const TAdminCoClass kAdminDocSettingClass{"CoAdminDocSetting", "{7D7E3AB3-55D3-4BAB-9590-979EA5F6DCB9}", {"AdminDocSetting"}};
const TAdminCoClass kAdminFramesetSettingClass{"CoAdminFramesetSetting",
                                               "{98EE2B29-2671-445A-B877-64BF74E9E3A0}",
                                               {"AdminFramesetSetting"}};
const TAdminCoClass kAdminShareClass{"CoAdminShare", "{E6233B65-47BC-48C5-8E37-2FB951FE41DB}", {"AdminShare"}};
const TAdminCoClass kAdminSignClass{"CoAdminSign", "{B417CD96-E0A9-44BC-90BE-255543E4EA01}", {"AdminSign"}};
const TAdminCoClass kAdminCodeNumbertypeClass{"CoAdminCodeNumbertype",
                                              "{E9A30E91-4F4D-4099-B2E3-3ACBB5474993}",
                                              {"AdminCodeNumbertype"}};
const TAdminCoClass kAdminTmWaitListClass{"CoAdminTmWaitList", "{7CC0E4AE-F1B2-41C7-A6FE-6D669D1CFDB7}", {"AdminTmWaitList"}};
const TAdminCoClass kAdminReportPluginClass{"CoAdminReportPlugin",
                                            "{2FFBBEB4-232D-46BA-B447-413E8490A507}",
                                            {"AdminReportPlugin"}};
const TAdminCoClass kWebBrowserClass{"CoWebBrowser", "", {"WebBrowser"}};
const TAdminCoClass kAdminExtModuleClass{"CoAdminExtModule", "{4E79BE70-A22C-4694-841C-C92EE6AC2BD9}", {"AdminExtModule"}};
const TAdminCoClass kAdminTermClass{"CoAdminTerm", "{AC03E5D9-0747-413A-95C0-C0B5DB44D6A6}", {"AdminTerm"}};
const TAdminCoClass kAdminCBTemplateClass{"CoAdminCBTemplate", "{9BC7C8D4-E654-4061-8594-1BFEAC370C90}", {"AdminCBTemplate"}};
const TAdminCoClass kAdminJournalTypeKeywordClass{"CoAdminJournalTypeKeyword",
                                                  "{26F83093-3AC6-4ECB-B5E2-6498B5CCDBC4}",
                                                  {"AdminJournalTypeKeyword"}};
const TAdminCoClass kAdminContactTypeClass{"CoAdminContactType", "{A0B49607-36EC-4609-B4F3-E6206D389EBE}", {"AdminContactType"}};
// The names of this entry and the next begin alike, but RequireInterface compares whole names, so
// "AdminMeasure" does not pass for "AdminMeasurementTemplate".
const TAdminCoClass kAdminMeasureClass{"CoAdminMeasure", "{5FC0633D-8928-4E3F-B8D2-F25D487942F4}", {"AdminMeasure"}};
const TAdminCoClass kAdminMeasurementTemplateClass{"CoAdminMeasurementTemplate",
                                                   "{E2CFBAF8-9653-44D2-80BF-D2652FF24397}",
                                                   {"AdminMeasurementTemplate"}};
const TAdminCoClass kAdminStatusCheckClass{"CoAdminStatusCheck", "{9413F6B1-4D06-4B70-8EB8-A927AC9691C4}", {"AdminStatusCheck"}};
const TAdminCoClass kAdminTimeSerieClass{"CoAdminTimeSerie", "{86D60D43-1B8B-4A32-84E8-7F297221DEDE}", {"AdminTimeSerie"}};
const TAdminCoClass kAdminDocGroupClass{"CoAdminDocGroup", "{86DA54F5-E544-426F-AF48-5A944F5A14AA}", {"AdminDocGroup"}};
const TAdminCoClass kAdminDocTypeClass{"CoAdminDocType", "{DFCA3020-2BAF-4DCF-876E-6D191547F8A1}", {"AdminDocType"}};
// The class id comes from AdminOccasionTemplateFacade instead of being written out again, so the
// two can't drift apart.
const TAdminCoClass kAdminOccasionTemplateClass{"CoAdminOccasionTemplate",
                                                AdminOccasionTemplateFacade::kClassId,
                                                {"AdminOccasionTemplate"}};
const TAdminCoClass kAdminDiaListClass{"CoAdminDiaList", "{C8C45FFC-AE00-4098-A2AE-09BED865A3B3}", {"AdminDiaList"}};
const TAdminCoClass kAdminTmResourceClass{"CoAdminTmResource", "{398B9E4A-CD72-4AF8-95BC-2E10EF184774}", {"AdminTmResource"}};
const TAdminCoClass kAdminTmUnitSettingsClass{"CoAdminTmUnitSettings",
                                              "{3E0AEF62-83AC-426D-A902-C13317BC818B}",
                                              {"AdminTmUnitSettings"}};
const TAdminCoClass kAdminTmAccessClass{"CoAdminTmAccess", "{9A15F578-7414-4CCA-BD52-4766FB68673F}", {"AdminTmAccess"}};
const TAdminCoClass kAdminDrugDosageClass{"CoAdminDrugDosage", "{C731E7EB-C100-4789-ACD9-C87E1FD1E5F6}", {"AdminDrugDosage"}};
const TAdminCoClass kAdminOrvexClass{"CoAdminOrvex", "{3C1F6A52-8E0B-4D7A-9B51-2E6F0C47A1D8}", {"AdminOrvex"}};
const TAdminCoClass kAdminGantuClass{"CoAdminGantu", "{7B2E9D14-5A63-4F0C-8E21-C4D9A6B3F105}", {"AdminGantu"}};
const TAdminCoClass kAdminCPSClass{"CoAdminCPS", "{6BCBCD22-1296-4978-B14F-F5A7974898DB}", {"AdminCPS"}};
const TAdminCoClass kAdminSILClass{"CoAdminSIL", "{6DB0D5D3-AEEA-46D2-85D9-2877AA4955EF}", {"AdminSIL"}};
const TAdminCoClass kAdminReportClass{"CoAdminReport", "{4A3CECA2-3E3D-4E60-8AFA-AE8F02AA1402}", {"AdminReport"}};
const TAdminCoClass kExternalPrintoutClass{"CoExternalPrintout", "{58AE9C61-E2BD-4D70-9B19-09110D6FBF32}", {"ExternalPrintout"}};
const TAdminCoClass kAdminPrescListClass{"CoAdminPrescList", "{06A3187C-22F0-421A-A74D-83F4FC2F79A6}", {"AdminPrescList"}};
const TAdminCoClass kAdminAidProvRegClass{"CoAdminAidProvReg", "{65D0E0A6-93AA-4071-9FED-6ABC96E2005F}", {"AdminAidProvReg"}};
const TAdminCoClass kAdminVaccineClass{"CoAdminVaccine", "{87BBA51F-036A-44AE-BA07-FFDFB5870097}", {"AdminVaccine"}};
const TAdminCoClass kAdminRadiologyCatalogClass{"CoAdminRadiologyCatalog",
                                                "{C272D819-21D9-4BFF-9020-B9F707751F8E}",
                                                {"AdminRadiologyCatalog"}};
const TAdminCoClass kAdminLabListClass{"CoAdminLabList", "{1B3A88F2-A2E5-49FD-80DC-054896F82796}", {"AdminLabList"}};
const TAdminCoClass kAdminHealthIssuesClass{"CoAdminHealthIssues",
                                            "{C05AB9D1-6F44-4BDB-A3F6-C15680077BBE}",
                                            {"AdminHealthIssues"}};
// This class and the next have separate ids and facade names, so a facade opened for one is
// refused where the other is required.
const TAdminCoClass kAdminPrescSVClass{"CoAdminPrescSV", "{EEFD317E-F987-487F-9D6A-6F34CDA1E908}", {"AdminPrescSV"}};
const TAdminCoClass kAdminPrescDKClass{"CoAdminPrescDK", "{2653CEF0-B281-4FDF-B070-73A977713A98}", {"AdminPrescDK"}};
const TAdminCoClass kEDkAdminClass{"CoEDkAdmin", "{730AF28F-2142-4BD5-A4EB-61DA093AA9C2}", {"EDkAdmin"}};

// The proxy gets the facade name, such as "AdminTerm", not "CoAdminTerm". fromLatin1 reads one
// character per byte, so names in the table have to stay within Latin-1.
TRemoteFacade::TRemoteFacade(const TAdminCoClass& coClass, const QString& machineName)
    : m_coClass(coClass), m_proxy(QString::fromLatin1(coClass.facade.name), ServerNameOf(machineName))
{
}

// Returns silently on a match and throws otherwise, so callers need no result check but must be
// ready for EOleException. It changes nothing in the object and can be called repeatedly.
void TRemoteFacade::RequireInterface(const QString& facade) const
{
    // The comparison is exact and case-sensitive. Asking a facade opened with kAdminTermClass for
    // "AdminShare" gives "CoAdminTerm does not support the interface of AdminShare". The names are
    // filled in after the translation, so a translated text must keep both %1 and %2, and the
    // two-argument arg() replaces them in one pass, leaving a percent sign inside a name alone.
    if (facade != m_proxy.CoClass())
        throw EOleException(kInterfaceNotSupported,
                            QCoreApplication::translate("TRemoteFacade", "%1 does not support the interface of %2")
                                .arg(QString::fromLatin1(m_coClass.name), facade));
}

} // namespace qor
