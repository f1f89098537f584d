#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// The Danish economy: agreements of the units, the price list's articles, and bills with their
// article lines (docs/protocol.md, EDkClient). Money travels as Currency (ten-thousandths).
namespace qor::EDkClientFacade {

inline constexpr FacadeCoClass kCoClass{"EDkClient"};
using enum FacadeAccess;

// Server codes of the Danish economy.
inline constexpr int kBillNotFoundCode = 1220;
inline constexpr int kAgreementNotFoundCode = 1221;
inline constexpr int kOneBillAtATimeCode = 1222;
inline constexpr int kLineOfAnotherBillCode = 1223;
inline constexpr int kBillWithoutPatientCode = 1224;
inline constexpr int kReferralNotFoundCode = 1225;
inline constexpr int kPatientDataWithoutPatientCode = 1226;
inline constexpr int kStatisticValueSizeCode = 1227;
inline constexpr int kPatientGroupNotFoundCode = 1228;
inline constexpr int kOnePatientAtATimeCode = 1229;
inline constexpr int kArticleNotLocalCode = 1580;
inline constexpr int kLocalArticleNrCode = 1581;
inline constexpr int kArticleKeyTakenCode = 1582;
inline constexpr int kCodeWithoutArticleCode = 1583;
inline constexpr int kArticleCodeTakenCode = 1584;
inline constexpr int kPriceListUserCode = 1585;
inline constexpr int kInvoiceNotFoundCode = 1740;
inline constexpr int kOneInvoiceAtATimeCode = 1741;
inline constexpr int kBillNotInvoiceableCode = 1742;
inline constexpr int kInvoiceKeptCode = 1743;
inline constexpr int kReferralWithoutPatientCode = 1760;
inline constexpr int kReferralTypeNotFoundCode = 1761;
inline constexpr int kPaymentNotFoundCode = 1762;
inline constexpr int kCollectiveBillNotFoundCode = 1763;
// A referral that bills refer to is not deleted.
inline constexpr int kRecordInUseCode = 183;
inline constexpr int kStatisticValueSize = 6;

// AgreementID, UnitID, AgreementNr, AccountNr, PaymentNr, Name, ShortName, AddressID,
// CollectiveBillMonthly, CreditorNumber, InvoiceType, OrganizationNumber, OrganizationType,
// ShowBenefit, ShowDate, ShowReferral, Respite (days), Vat, ShowBillStatistics.
QList<FieldDef> AgreementFields();
// The agreement fields, then the user's AutoComplete (Boolean) and DefaultInconvienienceCode.
QList<FieldDef> UserAgreementFields();
// EDkArticleID, ArticleNr, InconvenienceCode, SpecialityType, SpecialityNr, ArticleGroup,
// ArticleCategory, PatientCardCategory, Local and MainArticle ("J"/"N"), PatientFee and
// ReimbursementBase (Currency), ReimbursementFactor and TaxPercentage (percent),
// SpecialityTypeCollectiveBill, SpecialityNrCollectiveBill.
QList<FieldDef> ArticleFields();
// EDkBillID, AgreementID, PatientID, BillDate, Closed, ClosedBy, Created, CreatedBy,
// InconvenienceCode, PatientCardStatus (0 to 6, null for unknown), Printed, ReferralAgreementNr,
// ReferralDate, ReferralID, ReferralType, StatisticValue, Responsible, SpecialityType, SpecialityNr.
QList<FieldDef> BillFields();
// EDkPatientArticleID, EDkBillID, AlternativeFee, ArticleCode, ArticleText, ArticleGroup,
// ArticleNr, ArticleCategory, BenefitValue, Created, CreatedBy, DataDate, InconvenienceCode,
// MainArticle, PatientCardCategory, PatientFee, Quantity, Reimbursement, TaxPercentage,
// Responsible, SortOrder, SpecialityTypeCollectiveBill, SpecialityNrCollectiveBill.
QList<FieldDef> PatientArticleFields();
// ReferralTypeID, ReferralType (Integer), Description, SpecialityType, SpecialityNr.
QList<FieldDef> ReferralTypeFields();
// The stored referral: ReferralID, AgreementID, PatientID, AgreementNr, Careliable, Received,
// ReferralDate, ReferralTypeID, ReferralTypeText, Summary, Created, CreatedBy, SpecialityType,
// SpecialityNr.
QList<FieldDef> ReferralFields();
// The stored fields, then the type's ReferralType (Integer) and ReferralTypeDescription, and the
// ReferralBillCount of the bills that refer to it.
QList<FieldDef> ReferralAnswerFields();
// The answer fields, then the patient's BirthDate, CodeNumber, CodeNumberType, Name, NMark, Sex
// and Title.
QList<FieldDef> ReferralListFields();
// PatientGroup (String(1)), Description, SortOrder.
QList<FieldDef> PatientGroupFields();
// HealthInsuranceGroup (String(1)), Description.
QList<FieldDef> HealthInsuranceGroupFields();
// PatientID, AgreementID (null for none), ShortName and Name of the agreement, BillStatisticValue,
// HealthInsuranceGroup with its Description as HealthInsuranceGroupDescription, PatientGroup with
// PatientGroupDescription.
QList<FieldDef> PatientDataFields();
// InconvenienceCode, InconvenienceText.
QList<FieldDef> InconvenienceCodeFields();
// EDkArticleCodeID, ArticleNr, InconvenienceCode, SpecialityType, SpecialityNr, ArticleCode,
// ArticleText: the codes and texts an article is billed under.
QList<FieldDef> ArticleCodeFields();
// SpecialityType, SpecialityNr, Name.
QList<FieldDef> SpecialityFields();
// Name, Initial, UserDataID, UserID.
QList<FieldDef> UserDataFields();
// ArticleGroup (String(1)), Description.
QList<FieldDef> ArticleGroupFields();

// The agreements of the session's unit (244 for a unit the caller is no member of).
inline constexpr FacadeOp<FacadeDataSet()> GetAgreements{kCoClass, "GetAgreements", Read};
// The agreements the user (user id) works under, of the units of which the caller is a member,
// by ShortName, with the user's options.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserAgreements{kCoClass, "GetUserAgreements", Read};
// The price list's articles by ArticleNr: of the number (0 any), inconvenience code, speciality
// number and type (empty: any).
inline constexpr FacadeOp<FacadeDataSet(int articleNr, QString inconvenienceCode, QString specialityNr, QString specialityType)>
    GetArticles{kCoClass, "GetArticles", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewBill{kCoClass, "NewBill", Read};
// The bill; 1220 for no such bill, 244 unless the caller is a member of its agreement's unit.
inline constexpr FacadeOp<FacadeDataSet(int billId)> GetBill{kCoClass, "GetBill", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewPatientArticles{kCoClass, "NewPatientArticles", Read};
// The bill's article lines by SortOrder; 1220 and 244 as GetBill.
inline constexpr FacadeOp<FacadeDataSet(int billId)> GetPatientArticles{kCoClass, "GetPatientArticles", Read};
// Stores one bill row (1222 otherwise) with its changed article lines whole, and answers the
// bill's id. The bill names an agreement (1221) of a unit of which the caller is a member (244,
// also for the stored bill's agreement) and a patient (1224); a stored line belongs to the bill
// (1223). A new line takes the bill's id. Created and CreatedBy are the server's: the caller and
// now for new rows, the stored values for changed ones. A deleted bill takes its lines with it.
inline constexpr FacadeOp<int(FacadeDelta bill, FacadeDelta patientArticles)> SaveBill{kCoClass, "SaveBill", Write};

// The referral; 1225 for no such referral, 244 unless the caller is a member of its agreement's unit.
inline constexpr FacadeOp<FacadeDataSet(int referralId)> GetReferral{kCoClass, "GetReferral", Read};
// The patient's (0: every patient's) referrals under the agreement, of a unit of which the
// caller is a member (244), whose ReferralDate lies on the days from fromDate (none: any
// earlier) to toDate (none: any later), by ReferralDate and ReferralID.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int agreementId, QDate fromDate, QDate toDate)> GetReferralList{
    kCoClass, "GetReferralList", Read};
// An empty referral set with the fields of GetReferral.
inline constexpr FacadeOp<FacadeDataSet()> NewReferral{kCoClass, "NewReferral", Read};
// The referral types of the speciality (empty number or type: any), by ReferralType.
inline constexpr FacadeOp<FacadeDataSet(QString specialityNr, QString specialityType)> GetReferralTypes{kCoClass,
                                                                                                        "GetReferralTypes", Read};
// Stores the changed referrals whole and answers the id of the last one stored (0 when it only
// deleted). Each names an agreement (1221) of a unit of which the caller is a member (244, also
// for the stored referral's agreement), a patient (1760) and a referral type that exists or none
// (1761); a referral that bills refer to is not deleted (183). Created and CreatedBy are the
// server's.
inline constexpr FacadeOp<int(FacadeDelta referrals)> SaveReferrals{kCoClass, "SaveReferrals", Write};
// The patient groups by SortOrder, and the health insurance groups by their code.
inline constexpr FacadeOp<FacadeDataSet()> GetPatientGroups{kCoClass, "GetPatientGroups", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetHealthInsuranceGroups{kCoClass, "GetHealthInsuranceGroups", Read};
// The patient's one row of economy data, its values null while none are stored; 1226 for no
// such patient.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientData{kCoClass, "GetPatientData", Read};
// Stores one changed row (1229 otherwise) whole: of a patient (1226), with groups that exist or
// none (1228), a statistic value empty or of six characters (1227), and no agreement or one of a
// unit of which the caller is a member (1221, 244).
inline constexpr FacadeOp<void(FacadeDelta patientData)> SavePatientData{kCoClass, "SavePatientData", Write};

// The inconvenience codes by code.
inline constexpr FacadeOp<FacadeDataSet()> GetInconvenienceCodes{kCoClass, "GetInconvenienceCodes", Read};
// The agreement's specialities by type and number; 1221 and 244 as RequireAgreementMember.
inline constexpr FacadeOp<FacadeDataSet(int agreementId)> GetAgreementSpecialities{kCoClass, "GetAgreementSpecialities", Read};
// The users who work under the agreement (latest user data of each), by Initial; 1221, 244.
inline constexpr FacadeOp<FacadeDataSet(int agreementId)> GetAgreementUsers{kCoClass, "GetAgreementUsers", Read};
// The price list's articles of the inconvenience code and speciality (empty: any) with their
// article codes, for a search pattern (SQL LIKE: "%" and "_" are wildcards; case is ignored) on
// the article number text, on the article code, or on the code's text. Only articles with a
// matching code and codes of an answered article are answered, each by ArticleNr.
using ArticleSearchAnswer = std::tuple<FacadeDataSet, FacadeDataSet>;
inline constexpr FacadeOp<ArticleSearchAnswer(QString articleNr, QString inconvenienceCode, QString specialityNr,
                                              QString specialityType)>
    FindPatientArticlesByNr{kCoClass, "FindPatientArticlesByNr", Read};
inline constexpr FacadeOp<ArticleSearchAnswer(QString code, QString inconvenienceCode, QString specialityNr,
                                              QString specialityType)>
    FindPatientArticlesByCode{kCoClass, "FindPatientArticlesByCode", Read};
inline constexpr FacadeOp<ArticleSearchAnswer(QString text, QString inconvenienceCode, QString specialityNr,
                                              QString specialityType)>
    FindPatientArticlesByText{kCoClass, "FindPatientArticlesByText", Read};
// Whether the card-read log of the caller's units holds a read of the patient on the moment's day.
inline constexpr FacadeOp<bool(int patientId, QDateTime date)> IsPatientCardRegistered{kCoClass, "IsPatientCardRegistered", Read};
// The article groups by group.
inline constexpr FacadeOp<FacadeDataSet()> GetArticleGroups{kCoClass, "GetArticleGroups", Read};
// The specialities by type and number; withArticles: only those the price list has articles of.
inline constexpr FacadeOp<FacadeDataSet(bool withArticles)> GetSpecialities{kCoClass, "GetSpecialities", Read};
// The codes of the articles of the number (0 any), inconvenience code, speciality number and type
// (empty: any), by ArticleNr and code.
inline constexpr FacadeOp<FacadeDataSet(int articleNr, QString inconvenienceCode, QString specialityNr, QString specialityType)>
    GetArticleCodes{kCoClass, "GetArticleCodes", Read};
// The price list's articles of the speciality (empty type or number: any) whose number text, or
// one of whose codes (without regard to case), matches the pattern (SQL LIKE), by ArticleNr.
inline constexpr FacadeOp<FacadeDataSet(QString specialityType, QString specialityNr, QString code)> FindArticles{kCoClass,
                                                                                                                  "FindArticles",
                                                                                                                  Read};
inline constexpr FacadeOp<FacadeDataSet()> NewArticles{kCoClass, "NewArticles", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewArticleCodes{kCoClass, "NewArticleCodes", Read};
// Stores the changed articles, for a user who works under an agreement (1585). A new article is
// local (1580) with a local number, 4000 to 4999, 10000 to 49999 or from 51000 (1581), and a key
// no other article has (1582); a local article keeps those rules; an article that is not local
// changes only its patient fee and tax, and only when it has a fee (1580), and is never deleted
// (1580). A deleted article takes its codes along.
inline constexpr FacadeOp<void(FacadeDelta articles)> SaveArticles{kCoClass, "SaveArticles", Write};
// Stores the changed codes, for the same users (1585): each of a stored article (1583), no two
// of one article equal, trimmed and without regard to case (1584).
inline constexpr FacadeOp<void(FacadeDelta articleCodes)> SaveArticleCodes{kCoClass, "SaveArticleCodes", Write};
// The bill fields, then the patient's BirthDate, CodeNumber, CodeNumberType, Name, NMark, Sex and
// Title, the bill's states CollectivelyBilled, ToBeCollectivelyBilled, ToBeCompleted,
// ToBeInvoiced (Boolean) and InvoiceID.
QList<FieldDef> BillListFields();
// The bills of the agreement (0: every agreement of the caller's units; otherwise 1221, 244) and
// patient (0: every patient) dated on the days from fromDate (null: any earlier) to before toDate,
// that are in one of the states whose flag is 1: [0] to be completed (not closed), [1] to be
// invoiced (a charged patient fee and no invoice), [2] to be collectively billed (closed, with a
// reimbursement, not collectively billed), [3] invoiced, [4] collectively billed. By BillDate
// descending.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, int patientId, QDate fromDate, QDate toDate, QList<int> statusFlags)>
    GetBillList{kCoClass, "GetBillList", Read};
// ArticleCategory (String(1)), ArticleCount (int32).
QList<FieldDef> ArticleCategoryCountFields();
// The article lines per category (none for lines without) of the other bills that refer to the
// referral (none for a referral id of 0 or less), of agreements of units of which the caller is a
// member; by category.
inline constexpr FacadeOp<FacadeDataSet(int referralId, int billId)> GetArticleCategoryCount{kCoClass, "GetArticleCategoryCount",
                                                                                             Read};

// EDkInvoiceID, AgreementID, AddressID (the receiver), PatientID (the debtor), Created, CreatedBy,
// InvoiceDate, InvoiceNr (the server's, per agreement), Respite (days, the server's), Responsible
// (user data id), PrintDate, SentDate.
QList<FieldDef> InvoiceFields();
// The invoice fields, then the debtor patient's columns (none for an address).
QList<FieldDef> InvoiceListFields();
// The bills of an invoice: EDkInvoiceID, EDkBillID.
QList<FieldDef> InvoiceBillFields();
inline constexpr FacadeOp<FacadeDataSet()> NewInvoice{kCoClass, "NewInvoice", Read};
// The invoice, for a member of its agreement's unit; none for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(int invoiceId)> GetInvoice{kCoClass, "GetInvoice", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewInvoiceBills{kCoClass, "NewInvoiceBills", Read};
// Stores one invoice row and links the new bill rows to it; the invoice's id. A new invoice takes
// the next InvoiceNr of its agreement, a respite of kInvoiceRespiteDays, Created and CreatedBy;
// a changed one keeps them and its agreement and patient. 1741 for other than one invoice row,
// 1743 for a deleted one, 1740 for an unknown one, 1742 for a bill of another agreement or
// patient, unknown or on an invoice already, and for bill rows other than new ones; the
// agreement's member rights as for bills.
inline constexpr FacadeOp<int(FacadeDelta invoice, FacadeDelta invoiceBills)> SaveInvoice{kCoClass, "SaveInvoice", Write};
inline constexpr int kInvoiceRespiteDays = 30;
// The invoices of the agreement dated from fromDate (null: any earlier) up to toDate (not
// included; null: any later), of the patient and the address (0: any), of patients of group "2" (group2Filter 1), of
// others (-1) or of any (0), in one of the states flagged (MakeInvoiceStatusFlags: to be handled,
// printed, sent); by InvoiceDate and InvoiceNr descending.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, int patientId, int addressId, int group2Filter, QDate fromDate,
                                        QDate toDate, QList<int> statusFlags)>
    GetInvoiceList{kCoClass, "GetInvoiceList", Read};
// The agreement's invoices that hold the bill, or of the number.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, int billNr)> GetInvoicesByBillNr{kCoClass, "GetInvoicesByBillNr", Read};
inline constexpr FacadeOp<FacadeDataSet(int agreementId, int invoiceNr)> GetInvoicesByInvoiceNr{kCoClass,
                                                                                                "GetInvoicesByInvoiceNr", Read};
// One new invoice per patient of the agreement's bills to be invoiced dated from fromDate through
// toDate, dated invoiceDate with the responsible (user data id); the invoices made, as
// GetInvoiceList gives them. 1744 when toDate is before fromDate or after invoiceDate; the
// agreement's member rights as for bills.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, int responsible, QDate invoiceDate, QDate fromDate, QDate toDate)>
    CreateInvoiceBatch{kCoClass, "CreateInvoiceBatch", Write};
inline constexpr int kInvoiceBatchPeriodCode = 1744;
// The bill fields, the patient's columns and the EDkInvoiceID of the bill's invoice.
QList<FieldDef> InvoiceDataBillFields();
// The article line fields and the EDkInvoiceID of the line's invoice.
QList<FieldDef> InvoiceDataLineFields();
// The bills of the invoices with their patients, by invoice and BillDate, and their article lines,
// by invoice, bill and SortOrder; 1740 for an invoice that is not stored, 244 for one of an
// agreement of another unit.
using InvoiceData = std::tuple<FacadeDataSet, FacadeDataSet>;
inline constexpr FacadeOp<InvoiceData(QList<int> invoiceIds)> GetInvoiceData{kCoClass, "GetInvoiceData", Read};

// DLL (the bill validation library's bytes) and Signature (its detached Ed25519 signature, 64
// bytes).
QList<FieldDef> ValidationLibraryFields();
// The bill validation library the server keeps: one row, the one stored last; none when there
// is none.
inline constexpr FacadeOp<FacadeDataSet()> GetValidationDll{kCoClass, "GetValidationDll", Read};
// PaymentTypeID, Description.
QList<FieldDef> PaymentTypeFields();
// The stored payment: PaymentID, AgreementID, PatientID, EDkBillID and EDkInvoiceID (null for
// none), PaymentDate, PaymentTypeID, Amount (Currency), Created, CreatedBy.
QList<FieldDef> PaymentFields();
// The payment fields, then its type's PaymentTypeDescription and the patient's BirthDate,
// CodeNumber, CodeNumberType, Name, NMark, Sex and Title.
QList<FieldDef> PaymentListFields();
// The payments of the agreement (1221, 244) dated on the days from fromDate (null: any
// earlier) to toDate (null: any later) that settle an invoice (invoices set) or a bill (bills
// set), by PaymentDate and PaymentID.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, bool invoices, QDate fromDate, QDate toDate, bool bills)> GetPaymentList{
    kCoClass, "GetPaymentList", Read};
// One payment as a list row; 1762 for no such payment, 244 unless the caller is a member of its
// agreement's unit.
inline constexpr FacadeOp<FacadeDataSet(int paymentId)> GetPayment{kCoClass, "GetPayment", Read};

// EDkCollectiveBillID, AgreementID, FromDate, ToDate, Created, CreatedBy.
QList<FieldDef> CollectiveBillFields();
// The bill fields, the patient's BirthDate, CodeNumber, CodeNumberType, Name, NMark, Sex and
// Title, and the patient's PatientGroup and HealthInsuranceGroup (String(1)).
QList<FieldDef> CollectiveBillBillFields();
// EDkBillID, ArticleCategory, ArticleCount.
QList<FieldDef> BillCategoryCountFields();
// Gathers the agreement's bills (1221, 244) dated on the days from fromDate to toDate that are
// to be collectively billed into a new collective bill, the caller its creator; its id.
inline constexpr FacadeOp<int(QDate fromDate, QDate toDate, int agreementId)> CreateCollectiveBill{kCoClass,
                                                                                                   "CreateCollectiveBill", Write};
// The agreement's collective bills (1221, 244) created on the days from fromDate (null: any
// earlier) to toDate (null: any later), by FromDate descending.
inline constexpr FacadeOp<FacadeDataSet(int agreementId, QDate fromDate, QDate toDate)> GetCollectiveBills{kCoClass,
                                                                                                           "GetCollectiveBills",
                                                                                                           Read};
// The collective bill; 1763 for no such collective bill, 244 unless the caller is a member of
// its agreement's unit.
inline constexpr FacadeOp<FacadeDataSet(int collectiveBillId)> GetCollectiveBill{kCoClass, "GetCollectiveBill", Read};
// Its bills by BillDate, their article lines by bill and SortOrder, and their article counts per
// bill and category (lines without a category left out); 1763 and 244 as GetCollectiveBill.
using CollectiveBillData = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
inline constexpr FacadeOp<CollectiveBillData(int collectiveBillId)> GetCollectiveBillData{kCoClass, "GetCollectiveBillData",
                                                                                          Read};

// Sending invoices and collective bills to the billing service (server settings
// "EDkBillingServiceURL", "EDkBillingServiceAllowPlainHttp").
inline constexpr int kBillingServiceOffCode = 1980;
inline constexpr int kBillingServiceRefusedCode = 1981;
inline constexpr int kMessageReceiverCode = 1982;
inline constexpr auto kInvoiceMessageType = QLatin1StringView("QorEconomyDkInvoice");
inline constexpr auto kCollectiveBillMessageType = QLatin1StringView("QorEconomyDkCollectiveBill");
// OrganizationTypeCodeSys, OrganizationNrCodeSys.
QList<FieldDef> OrganizationCodeSystemFields();
// One row: the address's codes under the code systems the address code-system settings name for
// the organisation type and number, each empty while unset.
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetOrganizationCodeSystems{kCoClass, "GetOrganizationCodeSystems", Read};
// The active addresses that receive the message type, by name: AddressID, Name, EID.
inline constexpr FacadeOp<FacadeDataSet(QString messageType)> GetMessageReceivers{kCoClass, "GetMessageReceivers", Read};
// Sends an invoice or collective bill message (a QorMessage with only its Body) from the
// caller's unit (unitId, 244 otherwise) to an address that receives its type and has an EID
// (1982; the person, when not 0, one of the address's), about the patient (0: none): it is put
// into the outbox and handed to the billing service; its outbox id. 1980 while no service is
// set, 1981 when the service does not take it, and then nothing is kept.
inline constexpr FacadeOp<int(QString messageXml, int addressId, int unitId, int patientId, int receiverPersonId)> SendMessage{
    kCoClass, "SendMessage", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAgreements,
    GetUserAgreements,
    GetArticles,
    NewBill,
    GetBill,
    NewPatientArticles,
    GetPatientArticles,
    SaveBill,
    GetReferral,
    GetReferralList,
    GetPatientGroups,
    GetHealthInsuranceGroups,
    GetPatientData,
    SavePatientData,
    GetInconvenienceCodes,
    GetAgreementSpecialities,
    GetAgreementUsers,
    FindPatientArticlesByNr,
    FindPatientArticlesByCode,
    FindPatientArticlesByText,
    IsPatientCardRegistered,
    GetArticleGroups,
    GetSpecialities,
    GetArticleCodes,
    NewArticles,
    NewArticleCodes,
    SaveArticles,
    SaveArticleCodes,
    GetBillList,
    GetArticleCategoryCount,
    GetValidationDll,
    NewInvoice,
    GetInvoice,
    NewInvoiceBills,
    SaveInvoice,
    GetInvoiceList,
    GetInvoicesByBillNr,
    GetInvoicesByInvoiceNr,
    NewReferral,
    GetReferralTypes,
    SaveReferrals,
    FindArticles,
    GetPaymentList,
    GetPayment,
    CreateCollectiveBill,
    GetCollectiveBills,
    GetCollectiveBill,
    GetCollectiveBillData,
    CreateInvoiceBatch,
    GetOrganizationCodeSystems,
    GetInvoiceData,
    GetMessageReceivers,
    SendMessage,
};

} // namespace qor::EDkClientFacade
