/*
 * Returns a company's receipts and pending article lines, and records which pending lines have
 * been taken off the company's list. Removal leaves the line in tr_articles untouched: a row in
 * ec_deleted_pending_articles marks it, and the pending list returns the mark along with the line.
 * A client gets a blank mark from NewDeletionMark, fills in the article id and sends it to
 * SaveDeletionMarks, which has the marks checked and stored one by one.
 */
#include "EconomyCompanies.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EcCompanyFacade.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcCompanyFacade;

namespace {

// The economy area's version that lets a pending company article be removed from its company's list.
constexpr int kDeletedPendingArticlesVersion = 16;

// The article id is the primary key, so a line can carry one mark at most. deleted_by refers to
// user_data, not to the login user.
const QStringList kDeletedPendingArticleTables = {
    QStringLiteral("CREATE TABLE ec_deleted_pending_articles (tr_article_id INTEGER PRIMARY KEY REFERENCES "
                   "tr_articles (tr_article_id), deleted_by INTEGER NOT NULL REFERENCES user_data (user_data_id), "
                   "deleted_date BIGINT NOT NULL)"),
};

// A pending company article: an article line with a company as payer, in no receipt and not cancelled.
const QString kPendingCompanyArticle = QStringLiteral("a.tr_main_id IS NULL AND a.address_id > 0 AND a.cancel_refund_status = 0");

QDateTime DayStart(const QDateTime& date)
{
    return QDateTime(date.date(), QTime(0, 0));
}

// The two refund columns look in opposite directions: RefundTypeID_Refunded is set when this
// receipt is itself a refund, RefundTypeID_RefundedBy when another receipt refunds it. The
// cancellation pair works likewise, and 0 stands for none. MAX folds several refunds of one
// receipt into a single value, so they don't multiply its row.
FacadeDataSet Invoices(CallContext& context, int ecModuleId, int addressId, const QDateTime& fromDate, const QDateTime& toDate)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT m.tr_main_id AS TrMainID, m.number AS Number, m.tr_date AS TrDate, m.created_by AS "
                       "CreatedBy, m.sub_fee AS SubFee, m.sub_comp AS SubComp, m.sub_tax AS SubTax, m.ec_payment_type "
                       "AS EcPaymentType, COALESCE(r.refund_type_id, 0) AS RefundTypeID_Refunded, COALESCE((SELECT "
                       "MAX(b.refund_type_id) FROM tr_refunds b WHERE b.org_tr_main_id = m.tr_main_id), 0) AS "
                       "RefundTypeID_RefundedBy, COALESCE(c.cancellation_type_id, 0) AS CancellationTypeID_Canceled, "
                       "COALESCE(d.cancellation_type_id, 0) AS CancellationTypeID_CanceledBy FROM tr_mains m LEFT JOIN "
                       "tr_refunds r ON r.tr_main_id = m.tr_main_id LEFT JOIN tr_cancellations c ON c.tr_main_id = "
                       "m.tr_main_id LEFT JOIN tr_cancellations d ON d.org_tr_main_id = m.tr_main_id WHERE "
                       "m.ec_module_id = :module AND m.address_id = :address AND m.tr_date >= :from AND m.tr_date < "
                       ":until AND ") +
            EconomyRights::CallerUsesCashRegisterOfMain(context) + QStringLiteral(" ORDER BY m.tr_date, m.tr_main_id"));
    // The until bound is the start of the day after toDate, which keeps receipts from late on that
    // day. The caller placeholder serves the cash register condition appended to the query and
    // takes userId, whereas a deletion mark stores userDataId.
    query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("from"), DayStart(fromDate))
        .Bind(QStringLiteral("until"), DayStart(toDate).addDays(1))
        .Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, CompanyInvoiceFields());
}

// Marked lines stay in the result: the LEFT JOIN fills DeletedBy and DeletedDate for them and
// leaves both null for the rest, so the receiver can tell them apart. A line without a patient
// gets 0 and empty texts.
FacadeDataSet CompanyPendingArticles(CallContext& context, int ecModuleId, int addressId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.tr_article_id AS TrArticleID, a.article_date AS ArticleDate, a.created_by "
                                  "AS CreatedBy, a.sub_fee AS SubFee, a.ec_article_code AS EcArticleCode, a.article_name "
                                  "AS ArticleName, COALESCE(a.patient_id, 0) AS PatientID, COALESCE(p.code_number, '') AS "
                                  "CodeNumber, COALESCE(p.name, '') AS Name, d.deleted_by AS DeletedBy, d.deleted_date AS "
                                  "DeletedDate FROM tr_articles a LEFT JOIN patients p ON p.patient_id = a.patient_id "
                                  "LEFT JOIN ec_deleted_pending_articles d ON d.tr_article_id = a.tr_article_id WHERE "
                                  "a.ec_module_id = :module AND a.address_id = :address AND ") +
                       kPendingCompanyArticle + QStringLiteral(" ORDER BY a.article_date, a.tr_article_id"));
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("address"), addressId);
    return ExecToDataSet(query, PendingInvoiceArticleFields());
}

// Stores nothing in the database; it hands out a data set with one blank posted row for the client
// to fill in.
FacadeDataSet NewDeletionMark(CallContext& context)
{
    EconomyRights::RequireEconomyUser(context);
    FacadeDataSet mark = CashSessions::Empty(DeletedPendingArticleFields());
    mark->Append();
    mark->Post();
    return mark;
}

// A pending line of a company or a patient, to be paid yet.
const QString kPendingLine = QStringLiteral("a.tr_main_id IS NULL AND NOT a.edited_article_claim AND a.cancel_refund_status = 0");

// Marks the pending article removed by the caller now; the mark's own user and time are not taken.
void MarkDeleted(CallContext& context, int trArticleId)
{
    // The module is read from the line and not taken from the client, so the rights check below
    // applies to the module that owns the line. The result is null for an unknown id as well as
    // for a line that is on a receipt, cancelled or an edited claim, and all of these end in the
    // same error.
    const QVariant ecModuleId = SqlQuery(context.Db(),
                                         QStringLiteral("SELECT a.ec_module_id FROM tr_articles a WHERE a.tr_article_id = :line "
                                                        "AND ") +
                                             kPendingLine)
                                    .Bind(QStringLiteral("line"), trArticleId)
                                    .ExecScalar();
    if (ecModuleId.isNull())
        throw FacadeError(kNotPendingInvoiceArticleCode);
    EconomyRights::RequireEcModuleUser(context, ecModuleId.toInt());
    // Looked up first, so that a second removal gives its own error code instead of a primary key
    // violation from the insert.
    if (!SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_deleted_pending_articles WHERE tr_article_id = :line"))
             .Bind(QStringLiteral("line"), trArticleId)
             .ExecScalar()
             .isNull())
        throw FacadeError(kPendingArticleAlreadyDeletedCode);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_deleted_pending_articles (tr_article_id, deleted_by, "
                                          "deleted_date) VALUES (:line, :user, :at)"))
        .Bind(QStringLiteral("line"), trArticleId)
        .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), CurrentClock().Now())
        .Exec();
}

// RequireOnlyNewRows runs before the loop, so a data set it refuses leaves no marks behind. The
// economy user check here is general; the right to the line's own module is checked in
// MarkDeleted.
void SaveDeletionMarks(CallContext& context, const FacadeDataSet& marks)
{
    EconomyRights::RequireEconomyUser(context);
    EconomyDeltas::RequireOnlyNewRows(*marks);
    for (marks->First(); !marks->Eof(); marks->Next())
        if (marks->UpdateStatus() == RowStatus::New)
            MarkDeleted(context, marks->FieldByName(QStringLiteral("TrArticleID")).AsInteger());
}

} // namespace

Migration EconomyDeletedPendingArticleMigration()
{
    return {QString(kEconomySchemaArea),
            kDeletedPendingArticlesVersion,
            QStringLiteral("pending company articles removed from their company's list, by whom and when"),
            kDeletedPendingArticleTables,
            {}};
}

void RegisterEconomyCompanyInvoiceOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetCompanyInvoices, FacadeCaller::UnitData, Invoices);
    dispatcher.Register(GetPendingInvoiceArticles, FacadeCaller::UnitData, CompanyPendingArticles);
    dispatcher.Register(NewDeletedPendingArticle, FacadeCaller::UnitData, NewDeletionMark);
    dispatcher.Register(SaveDeletedPendingArticle, FacadeCaller::UnitData, SaveDeletionMarks);
}

} // namespace qor
