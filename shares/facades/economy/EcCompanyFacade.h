#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>

// The companies of the address register an economy module has articles of, operations of the
// "EcClient" co-class (docs/protocol.md, EcClient companies). A company's pending article is a line
// with the company as payer that is in no receipt yet and not cancelled.
namespace qor::EcCompanyFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

// Name (the address register's, empty for an entry it lacks), AddressID.
QList<FieldDef> CompanyFields();

// The companies with pending articles of the module dated on or before the day of upToDate, by
// name; 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime upToDate)> GetCompaniesWithPendingArticles{
    kCoClass, "GetCompaniesWithPendingArticles", Read};
// The companies with receipts or pending articles of the module dated within the days from
// fromDate to toDate, by name; 1101 as GetCompaniesWithPendingArticles.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate, QDateTime toDate)> GetInvoicedCompanies{
    kCoClass, "GetInvoicedCompanies", Read};

// A company's invoices: TrMainID, Number, TrDate, CreatedBy (user data id), SubFee, SubComp, SubTax,
// EcPaymentType and the refund and cancellation links RefundTypeID_Refunded, RefundTypeID_RefundedBy,
// CancellationTypeID_Canceled, CancellationTypeID_CanceledBy (0 for none).
QList<FieldDef> CompanyInvoiceFields();
// A company's pending articles: TrArticleID, ArticleDate, CreatedBy, SubFee, EcArticleCode,
// ArticleName, PatientID, CodeNumber, Name (the patient's), DeletedBy and DeletedDate (null while
// not removed from the list).
QList<FieldDef> PendingInvoiceArticleFields();
// The removal mark of a pending article: TrArticleID, DeletedBy, DeletedDate.
QList<FieldDef> DeletedPendingArticleFields();

inline constexpr int kNotPendingInvoiceArticleCode = 1880;
inline constexpr int kPendingArticleAlreadyDeletedCode = 1881;

// The module's receipts paid by the company, dated within the days from fromDate to toDate at the
// caller's cash registers, by date; 1101 as GetCompaniesWithPendingArticles.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int addressId, QDateTime fromDate, QDateTime toDate)> GetCompanyInvoices{
    kCoClass, "GetCompanyInvoices", Read};
// The company's pending articles of the module, removed ones included, by date; 1101 as above.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int addressId)> GetPendingInvoiceArticles{kCoClass,
                                                                                                  "GetPendingInvoiceArticles",
                                                                                                  Read};
// One blank row of the DeletedPendingArticleFields layout; 1101 unless the caller uses a cash register.
inline constexpr FacadeOp<FacadeDataSet()> NewDeletedPendingArticle{kCoClass, "NewDeletedPendingArticle", Read};
// Marks the new rows' articles removed by the caller now (the row's DeletedBy and DeletedDate are
// not taken): pending lines of a company or of a patient; 1108 for a row that is not new, 1880 for
// an article that is no pending line, 1881 for one already removed, 1101 unless the caller uses
// its module. Stored whole or not at all.
inline constexpr FacadeOp<void(FacadeDelta marks)> SaveDeletedPendingArticle{kCoClass, "SaveDeletedPendingArticle", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetCompaniesWithPendingArticles, GetInvoicedCompanies,     GetCompanyInvoices,
    GetPendingInvoiceArticles,       NewDeletedPendingArticle, SaveDeletedPendingArticle};

} // namespace qor::EcCompanyFacade
