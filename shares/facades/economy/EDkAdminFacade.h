#pragma once

#include "FacadeOp.h"

#include <QString>
#include <optional>

// The console's administration of the Danish billing: the bill validation library the server
// keeps (docs/protocol.md, EDkAdmin).
namespace qor::EDkAdminFacade {

inline constexpr FacadeCoClass kCoClass{"EDkAdmin"};
inline constexpr auto kClassId = "{730AF28F-2142-4BD5-A4EB-61DA093AA9C2}";
using enum FacadeAccess;

// A stored validation library without content, or without a detached signature of 64 bytes.
inline constexpr int kValidationLibraryIncompleteCode = 1860;
// A second row of the address code-system settings, or a setting that is no address code system.
inline constexpr int kAddressCodeSysSettingsCode = 1861;
// A new code of a register that holds it already.
inline constexpr int kCodeTakenCode = 2040;
// A code, referral type or agreement that stored rows use is not deleted.
inline constexpr int kInUseCode = 2041;
// An agreement or a referral type list is saved one row at a time.
inline constexpr int kOneRowAtATimeCode = 2042;
// An agreement's unit, invoice type, organization type, address, user or speciality that does
// not exist.
inline constexpr int kAgreementReferenceCode = 2043;
// A referral type list's referral type or speciality that does not exist.
inline constexpr int kListMemberCode = 2044;

namespace Fields {
inline const QString kValidationDllID = QStringLiteral("ValidationDllID");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kDLL = QStringLiteral("DLL");
inline const QString kSignature = QStringLiteral("Signature");
inline const QString kAddressCodeSysSettingsID = QStringLiteral("AddressCodeSysSettingsID");
inline const QString kOrganizationTypeAddressCodeSys = QStringLiteral("OrganizationTypeAddressCodeSys");
inline const QString kOrganizationNrAddressCodeSys = QStringLiteral("OrganizationNrAddressCodeSys");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kArticleGroup = QStringLiteral("ArticleGroup");
inline const QString kPatientGroup = QStringLiteral("PatientGroup");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kHealthInsuranceGroup = QStringLiteral("HealthInsuranceGroup");
inline const QString kInvoiceType = QStringLiteral("InvoiceType");
inline const QString kOrganizationType = QStringLiteral("OrganizationType");
inline const QString kAgreementID = QStringLiteral("AgreementID");
inline const QString kName = QStringLiteral("Name");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kSpecialityType = QStringLiteral("SpecialityType");
inline const QString kSpecialityNr = QStringLiteral("SpecialityNr");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kReferralTypeID = QStringLiteral("ReferralTypeID");
inline const QString kReferralType = QStringLiteral("ReferralType");
inline const QString kListID = QStringLiteral("ListID");
inline const QString kListName = QStringLiteral("ListName");
inline const QString kArticleNr = QStringLiteral("ArticleNr");
inline const QString kArticleCode = QStringLiteral("ArticleCode");
inline const QString kArticleText = QStringLiteral("ArticleText");
inline const QString kInconvenienceCode = QStringLiteral("InconvenienceCode");
} // namespace Fields

// The message type of the insurers an agreement's collective bills go to.
inline const QString kCollectiveBillMessageType = QStringLiteral("QorEconomyDkCollectiveBill");
// The numbers of the local articles, which an import replaces one by one.
inline constexpr int kFirstLocalArticleNr = 4000;
inline constexpr int kLastLocalArticleNr = 4999;

// The five code registers: each read whole, one code, an empty set for a new row, and the
// changed rows saved (a new code the register holds already 2040, one that stored rows use is
// not deleted 2041). Reads need an admin level, saves a system administrator (197).
inline constexpr FacadeOp<FacadeDataSet()> GetArticleGroups{kCoClass, "GetArticleGroups", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewArticleGroup{kCoClass, "NewArticleGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(QString code)> GetArticleGroup{kCoClass, "GetArticleGroup", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveArticleGroups{kCoClass, "SaveArticleGroups", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetPatientGroups{kCoClass, "GetPatientGroups", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewPatientGroup{kCoClass, "NewPatientGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(QString code)> GetPatientGroup{kCoClass, "GetPatientGroup", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SavePatientGroups{kCoClass, "SavePatientGroups", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetHealthInsuranceGroups{kCoClass, "GetHealthInsuranceGroups", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewHealthInsuranceGroup{kCoClass, "NewHealthInsuranceGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(QString code)> GetHealthInsuranceGroup{kCoClass, "GetHealthInsuranceGroup", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveHealthInsuranceGroups{kCoClass, "SaveHealthInsuranceGroups", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetInvoiceTypes{kCoClass, "GetInvoiceTypes", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewInvoiceType{kCoClass, "NewInvoiceType", Read};
inline constexpr FacadeOp<FacadeDataSet(QString code)> GetInvoiceType{kCoClass, "GetInvoiceType", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveInvoiceTypes{kCoClass, "SaveInvoiceTypes", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetOrganizationTypes{kCoClass, "GetOrganizationTypes", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewOrganizationType{kCoClass, "NewOrganizationType", Read};
inline constexpr FacadeOp<FacadeDataSet(QString code)> GetOrganizationType{kCoClass, "GetOrganizationType", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveOrganizationTypes{kCoClass, "SaveOrganizationTypes", Write};

// The operations of one code register.
struct CodeRegisterOps {
    const FacadeOp<FacadeDataSet()>& list;
    const FacadeOp<FacadeDataSet()>& create;
    const FacadeOp<FacadeDataSet(QString code)>& one;
    const FacadeOp<void(FacadeDelta rows)>& save;
};
inline constexpr CodeRegisterOps kArticleGroupOps{GetArticleGroups, NewArticleGroup, GetArticleGroup, SaveArticleGroups};
inline constexpr CodeRegisterOps kPatientGroupOps{GetPatientGroups, NewPatientGroup, GetPatientGroup, SavePatientGroups};
inline constexpr CodeRegisterOps kHealthInsuranceGroupOps{GetHealthInsuranceGroups, NewHealthInsuranceGroup,
                                                          GetHealthInsuranceGroup, SaveHealthInsuranceGroups};
inline constexpr CodeRegisterOps kInvoiceTypeOps{GetInvoiceTypes, NewInvoiceType, GetInvoiceType, SaveInvoiceTypes};
inline constexpr CodeRegisterOps kOrganizationTypeOps{GetOrganizationTypes, NewOrganizationType, GetOrganizationType,
                                                      SaveOrganizationTypes};

// The price list's articles and article codes, whole.
inline constexpr FacadeOp<FacadeDataSet()> GetArticles{kCoClass, "GetArticles", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetArticleCodes{kCoClass, "GetArticleCodes", Read};

// Agreements: AgreementID and Name of all; one agreement; an empty agreement; its users (UserID)
// and its speciality (SpecialityType, SpecialityNr), and empty sets of them.
inline constexpr FacadeOp<FacadeDataSet()> GetAgreements{kCoClass, "GetAgreements", Read};
inline constexpr FacadeOp<FacadeDataSet(int agreementId)> GetAgreement{kCoClass, "GetAgreement", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewAgreement{kCoClass, "NewAgreement", Read};
inline constexpr FacadeOp<FacadeDataSet(int agreementId)> GetAgreementUsers{kCoClass, "GetAgreementUsers", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewAgreementUsers{kCoClass, "NewAgreementUsers", Read};
inline constexpr FacadeOp<FacadeDataSet(int agreementId)> GetAgreementSpeciality{kCoClass, "GetAgreementSpeciality", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewAgreementSpeciality{kCoClass, "NewAgreementSpeciality", Read};
// One changed agreement; the users and the speciality, when given, become its links. Answers the
// agreement's id.
inline constexpr FacadeOp<int(FacadeDelta agreement, std::optional<FacadeDelta> users, std::optional<FacadeDelta> speciality)>
    SaveAgreement{kCoClass, "SaveAgreement", Write};
// Every speciality (SpecialityType, SpecialityNr, Name), whatever the selection argument.
inline constexpr FacadeOp<FacadeDataSet(int selection)> GetSpecialities{kCoClass, "GetSpecialities", Read};
// The addresses (AddressID, Name) that take the message type.
inline constexpr FacadeOp<FacadeDataSet(QString messageType)> GetAddressesByMessageType{kCoClass, "GetAddressesByMessageType",
                                                                                        Read};
// The active units (UnitID, Name).
inline constexpr FacadeOp<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};

// Referral types (ReferralTypeID, ReferralType, Description): all, one, an empty set, and the
// changed rows saved (answers the number of rows written; one that referrals or lists use is
// not deleted, 2041).
inline constexpr FacadeOp<FacadeDataSet()> GetReferralTypes{kCoClass, "GetReferralTypes", Read};
inline constexpr FacadeOp<FacadeDataSet(int referralTypeId)> GetReferralType{kCoClass, "GetReferralType", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewReferralType{kCoClass, "NewReferralType", Read};
inline constexpr FacadeOp<int(FacadeDelta referralTypes)> SaveReferralTypes{kCoClass, "SaveReferralTypes", Write};

// Referral type lists (ListID, ListName) with their referral types (ReferralTypeID, read with
// ReferralType and Description) and specialities (SpecialityType, SpecialityNr).
inline constexpr FacadeOp<FacadeDataSet()> GetLists{kCoClass, "GetLists", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetList{kCoClass, "GetList", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewList{kCoClass, "NewList", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetListReferralTypes{kCoClass, "GetListReferralTypes", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewListReferralTypes{kCoClass, "NewListReferralTypes", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetListSpecialities{kCoClass, "GetListSpecialities", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewListSpecialities{kCoClass, "NewListSpecialities", Read};
// One changed list; the member rows given become its members (a deleted list takes its members
// along). Answers the list's id.
inline constexpr FacadeOp<int(FacadeDelta list, FacadeDelta referralTypes, FacadeDelta specialities)> SaveList{kCoClass,
                                                                                                               "SaveList", Write};

// The register import of the price list: every article but the local ones removed; an empty
// article set; the articles of one key; the changed articles saved. Article codes: the codes of
// articles that are not local (for the import to replace), the codes of one key, the changed
// codes saved.
inline constexpr FacadeOp<void()> ResetArticles{kCoClass, "ResetArticles", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewArticles{kCoClass, "NewArticles", Read};
inline constexpr FacadeOp<FacadeDataSet(int articleNr, QString inconvenienceCode, QString specialityNr, QString specialityType)>
    GetArticle{kCoClass, "GetArticle", Read};
inline constexpr FacadeOp<void(FacadeDelta articles)> SaveArticles{kCoClass, "SaveArticles", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewArticleCodes{kCoClass, "NewArticleCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(QString articleCode, int articleNr, QString inconvenienceCode, QString specialityNr,
                                        QString specialityType)>
    GetArticleCode{kCoClass, "GetArticleCode", Read};
inline constexpr FacadeOp<void(FacadeDelta articleCodes)> SaveArticleCodes{kCoClass, "SaveArticleCodes", Write};

// The description the console gives every library it stores.
inline const QString kValidationLibraryDescription = QStringLiteral("Danish validation Dll Version 1.0");

// Every stored validation library (ValidationDllID, Description, DLL, Signature), by key.
inline constexpr FacadeOp<FacadeDataSet()> GetValidationDlls{kCoClass, "GetValidationDlls", Read};
// The inserted, changed and deleted libraries; answers the number of rows written.
inline constexpr FacadeOp<int(FacadeDelta libraries)> SaveValidationDlls{kCoClass, "SaveValidationDlls", Write};

// The address code-system settings: none or one row of AddressCodeSysSettingsID and per setting
// the TermID of an address code system (OrganizationTypeAddressCodeSys,
// OrganizationNrAddressCodeSys), null for none.
inline constexpr FacadeOp<FacadeDataSet()> GetAddressCodeSysSettings{kCoClass, "GetAddressCodeSysSettings", Read};
// The changed settings row; at most one row is kept.
inline constexpr FacadeOp<void(FacadeDelta settings)> SaveAddressCodeSysSettings{kCoClass, "SaveAddressCodeSysSettings", Write};
// The code systems the addresses' codes are of (TermID, TermName), by name.
inline constexpr FacadeOp<FacadeDataSet()> GetCodeSystems{kCoClass, "GetCodeSystems", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetValidationDlls,
                                                      SaveValidationDlls,
                                                      GetAddressCodeSysSettings,
                                                      SaveAddressCodeSysSettings,
                                                      GetCodeSystems,
                                                      GetArticleGroups,
                                                      NewArticleGroup,
                                                      GetArticleGroup,
                                                      SaveArticleGroups,
                                                      GetPatientGroups,
                                                      NewPatientGroup,
                                                      GetPatientGroup,
                                                      SavePatientGroups,
                                                      GetHealthInsuranceGroups,
                                                      NewHealthInsuranceGroup,
                                                      GetHealthInsuranceGroup,
                                                      SaveHealthInsuranceGroups,
                                                      GetInvoiceTypes,
                                                      NewInvoiceType,
                                                      GetInvoiceType,
                                                      SaveInvoiceTypes,
                                                      GetOrganizationTypes,
                                                      NewOrganizationType,
                                                      GetOrganizationType,
                                                      SaveOrganizationTypes,
                                                      GetArticles,
                                                      GetArticleCodes,
                                                      GetAgreements,
                                                      GetAgreement,
                                                      NewAgreement,
                                                      GetAgreementUsers,
                                                      NewAgreementUsers,
                                                      GetAgreementSpeciality,
                                                      NewAgreementSpeciality,
                                                      SaveAgreement,
                                                      GetSpecialities,
                                                      GetAddressesByMessageType,
                                                      GetUnits,
                                                      GetReferralTypes,
                                                      GetReferralType,
                                                      NewReferralType,
                                                      SaveReferralTypes,
                                                      GetLists,
                                                      GetList,
                                                      NewList,
                                                      GetListReferralTypes,
                                                      NewListReferralTypes,
                                                      GetListSpecialities,
                                                      NewListSpecialities,
                                                      SaveList,
                                                      ResetArticles,
                                                      NewArticles,
                                                      GetArticle,
                                                      SaveArticles,
                                                      NewArticleCodes,
                                                      GetArticleCode,
                                                      SaveArticleCodes};

} // namespace qor::EDkAdminFacade
