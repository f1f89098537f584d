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

inline constexpr FacadeOperationInfo kOperations[] = {GetCompaniesWithPendingArticles, GetInvoicedCompanies};

} // namespace qor::EcCompanyFacade
