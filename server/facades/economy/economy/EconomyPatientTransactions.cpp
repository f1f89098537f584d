/*
 * Reads a patient's receipts in a module and the article lines on them, as two separate data sets
 * that share TrMainID. Both go through ReadPatientRows, which checks the module right and adds one
 * common condition to the select. The lines therefore cover the same receipts as the list, and a
 * change to who may see what is made in one place.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

namespace {

// The select has to hold %1 where the condition goes and call tr_mains m. Being a user of the
// module is not enough: the condition also limits the receipts to cash registers the caller uses,
// and :caller is bound for that part.
FacadeDataSet ReadPatientRows(CallContext& context, const QString& select, const QList<FieldDef>& fields, int ecModuleId,
                              int patientId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), select.arg(QStringLiteral("m.ec_module_id = :module AND m.patient_id = :patient AND ") +
                                            EconomyRights::CallerUsesCashRegisterOfMain(context)));
    query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet PatientTransactions::Transactions(CallContext& context, int ecModuleId, int patientId)
{
    // Joins on tr_main_id tell that the receipt is itself a refund or cancellation, and those on
    // org_tr_main_id that another receipt refunded or cancelled it; 0 stands for neither. Refunds
    // of a receipt are read with MAX in a subquery so that several do not repeat it: refunds of
    // types 2 and 5 give one row with 5.
    return ReadPatientRows(
        context,
        QStringLiteral("SELECT m.tr_main_id AS TrMainID, m.tr_date AS TrDate, m.ec_cash_reg_id AS EcCashRegID, m.sub_fee "
                       "AS SubFee, m.sub_comp AS SubComp, m.sub_tax AS SubTax, m.ec_payment_type AS EcPaymentType, "
                       "COALESCE(m.address_id, 0) AS AddressID, COALESCE(r.refund_type_id, 0) AS RefundTypeID_Refunded, "
                       "COALESCE((SELECT MAX(b.refund_type_id) FROM tr_refunds b WHERE b.org_tr_main_id = m.tr_main_id), "
                       "0) AS RefundTypeID_RefundedBy, COALESCE(c.cancellation_type_id, 0) AS "
                       "CancellationTypeID_Canceled, COALESCE(d.cancellation_type_id, 0) AS CancellationTypeID_CanceledBy "
                       "FROM tr_mains m LEFT JOIN tr_refunds r ON r.tr_main_id = m.tr_main_id LEFT JOIN tr_cancellations c "
                       "ON c.tr_main_id = m.tr_main_id LEFT JOIN tr_cancellations d ON d.org_tr_main_id = m.tr_main_id "
                       "WHERE %1 ORDER BY m.tr_date, m.tr_main_id"),
        PatientTransactionFields(), ecModuleId, patientId);
}

FacadeDataSet PatientTransactions::Articles(CallContext& context, int ecModuleId, int patientId)
{
    // The join to tr_mains is there for the condition, which tests the receipt and not the line.
    // AddressID is the line's own and may differ from the receipt's.
    return ReadPatientRows(context,
                           QStringLiteral("SELECT a.tr_main_id AS TrMainID, a.article_name AS ArticleName, a.article_date AS "
                                          "ArticleDate, COALESCE(a.address_id, 0) AS AddressID, a.sub_fee AS SubFee FROM "
                                          "tr_articles a JOIN tr_mains m ON m.tr_main_id = a.tr_main_id WHERE %1 ORDER BY "
                                          "a.tr_main_id, a.tr_article_id"),
                           PatientTransactionArticleFields(), ecModuleId, patientId);
}

} // namespace qor
