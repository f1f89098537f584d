/*
 * Connects the Danish economy's client operations to the code that answers them.
 * RegisterEDkClientFacade gives the dispatcher each operation's name, the kind of caller it is for
 * and a handler: a function from here, one from a group such as EDkBills, or a small lambda. The
 * query functions here run one SQL statement and, except for a yes-or-no check on patient cards,
 * return the rows in a data set described by a field list. Queries on a unit's data are narrowed
 * by the unit in the call's context, by the caller's units or by a membership check made first.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Builds a data set with columns but no rows, which is the whole answer of several New operations.
// They need no query, so their lambdas leave the context unused.
FacadeDataSet EmptyOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// Takes the columns from the same table description that the reading queries use, so NewArticles,
// for example, has the columns that GetArticles returns.
FacadeDataSet Empty(const EditableTable& table)
{
    return EmptyOf(table.Fields());
}

FacadeDataSet AgreementsOfUnit(CallContext& context)
{
    // The unit comes from the call's context and is not an argument of the operation.
    const int unitId = context.ScopeUnitId();
    const EditableTable& table = EDkTables::Agreements();
    // The select list and the field list come from the same table description, so a column added
    // there reaches both. The id settles the order of agreements with equal short names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_agreements WHERE unitid = :unit "
                                                "ORDER BY shortname, agreementid")
                                     .arg(table.SelectList()));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, table.Fields());
}

FacadeDataSet AgreementsOfUser(CallContext& context, int userId)
{
    // Two columns of edk_agreement_users follow the agreement's own, which is why the result is
    // described by UserAgreementFields and not by the table's fields.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, autocomplete AS AutoComplete, defaultinconvieniencecode AS "
                                  "DefaultInconvienienceCode FROM edk_agreements JOIN edk_agreement_users "
                                  "USING (agreementid) WHERE userid = :user AND %2 ORDER BY shortname, agreementid")
                       .arg(EDkTables::Agreements().SelectList(), OfCallersUnits(context, QStringLiteral("unitid"))));
    // Two users are involved: :user is the one whose agreements are listed, :caller is the one
    // asking and belongs to the condition from OfCallersUnits. A query that uses that condition
    // has to bind :caller as well.
    query.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, EDkClientFacade::UserAgreementFields());
}

// The table's rows of an article key's values: each given value (0 or empty: any) adds its fixed
// condition; the values are bound.
FacadeDataSet RowsOfArticleKey(CallContext& context, const EditableTable& table, const QString& order, int articleNr,
                               const QString& inconvenienceCode, const QString& specialityNr, const QString& specialityType)
{
    // An invalid QVariant marks a value that was not given. Article number 0 and an empty code
    // therefore cannot be searched for; they widen the result.
    const std::pair<QString, QVariant> filters[] = {
        {QStringLiteral("articlenr"), articleNr == 0 ? QVariant() : QVariant(articleNr)},
        {QStringLiteral("inconveniencecode"), inconvenienceCode.isEmpty() ? QVariant() : QVariant(inconvenienceCode)},
        {QStringLiteral("specialitynr"), specialityNr.isEmpty() ? QVariant() : QVariant(specialityNr)},
        {QStringLiteral("specialitytype"), specialityType.isEmpty() ? QVariant() : QVariant(specialityType)},
    };
    // Keeps the WHERE clause valid when no value is given, in which case the whole table is
    // returned.
    QStringList conditions{QStringLiteral("1 = 1")};
    for (const auto& [column, value] : filters)
        if (value.isValid())
            conditions << QStringLiteral("%1 = :%1").arg(column);
    // Article 101 with code "A" and no speciality gives WHERE 1 = 1 AND articlenr = :articlenr AND
    // inconveniencecode = :inconveniencecode. Table, columns and order go in as text, so they have
    // to come from the code, as they do in both callers.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                     .arg(table.SelectList(), table.table, conditions.join(QStringLiteral(" AND ")), order));
    // Repeats the test of the first loop, so that exactly the placeholders written into the text
    // are bound.
    for (const auto& [column, value] : filters)
        if (value.isValid())
            query.Bind(column, value);
    return ExecToDataSet(query, table.Fields());
}

FacadeDataSet PriceListArticles(CallContext& context, int articleNr, const QString& inconvenienceCode,
                                const QString& specialityNr, const QString& specialityType)
{
    // An article number can occur with several inconvenience codes or specialities, so the row id
    // is added to keep the order of such rows fixed.
    return RowsOfArticleKey(context, EDkTables::Articles(), QStringLiteral("articlenr, edkarticleid"), articleNr,
                            inconvenienceCode, specialityNr, specialityType);
}

FacadeDataSet AgreementSpecialities(CallContext& context, int agreementId)
{
    // The query below filters by the agreement id alone, so whether the caller may see this
    // agreement is settled here, before it runs.
    RequireAgreementMember(context, agreementId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT specialitytype AS SpecialityType, specialitynr AS SpecialityNr, "
                                                "name AS Name FROM edk_agreement_specialities WHERE agreementid = "
                                                ":agreement ORDER BY specialitytype, specialitynr"));
    query.Bind(QStringLiteral("agreement"), agreementId);
    return ExecToDataSet(query, EDkClientFacade::SpecialityFields());
}

FacadeDataSet AgreementUsers(CallContext& context, int agreementId)
{
    // As in AgreementSpecialities, the membership check has to come first, since the query itself
    // knows nothing of the caller.
    RequireAgreementMember(context, agreementId);
    // A user can have several user_data rows, and the subselect keeps the one with the highest id:
    // of the ids 12 and 40 only 40 is returned. A member without such a row is left out by the
    // join.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT d.name AS Name, d.initial AS Initial, d.user_data_id AS UserDataID, "
                                  "d.user_id AS UserID FROM edk_agreement_users w JOIN user_data d ON d.user_id = "
                                  "w.userid AND d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n WHERE "
                                  "n.user_id = w.userid) WHERE w.agreementid = :agreement ORDER BY d.initial, d.user_id"));
    query.Bind(QStringLiteral("agreement"), agreementId);
    return ExecToDataSet(query, EDkClientFacade::UserDataFields());
}

bool PatientCardRegistered(CallContext& context, int patientId, const QDateTime& moment)
{
    // Built before the moment is checked, so OfCallersUnits runs for an invalid moment too.
    const QString ofCallersUnits = OfCallersUnits(context, QStringLiteral("unit_id"));
    if (!moment.isValid())
        return false;
    // Only the date counts. A moment of 14 May at 16:20 covers reads from 14 May 00:00 up to but
    // not including 15 May 00:00, so a read in the last second of the day is found and one at the
    // next midnight is not.
    const QDate day = moment.date();
    SqlQuery query(context.Db(), QStringLiteral("SELECT COUNT(*) FROM card_reads WHERE patient_id = :patient AND "
                                                "created >= :from AND created < :to AND %1")
                                     .arg(ofCallersUnits));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("from"), QDateTime(day, QTime(0, 0)))
        .Bind(QStringLiteral("to"), QDateTime(day.addDays(1), QTime(0, 0)))
        .Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return query.ExecScalar().toInt() > 0;
}

FacadeDataSet Specialities(CallContext& context, bool withArticles)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT specialitytype AS SpecialityType, specialitynr AS SpecialityNr, name AS Name "
                                  "FROM edk_specialities s WHERE :all OR EXISTS (SELECT 1 FROM edk_articles a WHERE "
                                  "a.specialitytype = s.specialitytype AND a.specialitynr = s.specialitynr) "
                                  "ORDER BY specialitytype, specialitynr"));
    // The flag is inverted: withArticles false makes :all true, which lets every speciality
    // through, while true leaves the decision to EXISTS, so only specialities with at least one
    // article remain.
    query.Bind(QStringLiteral("all"), !withArticles);
    return ExecToDataSet(query, EDkClientFacade::SpecialityFields());
}

FacadeDataSet ArticleCodesOf(CallContext& context, int articleNr, const QString& inconvenienceCode, const QString& specialityNr,
                             const QString& specialityType)
{
    // The same search as PriceListArticles on the table of article codes. The code comes second in
    // the order, so the several codes of one article are listed together.
    return RowsOfArticleKey(context, EDkTables::ArticleCodes(), QStringLiteral("articlenr, articlecode, edkarticlecodeid"),
                            articleNr, inconvenienceCode, specialityNr, specialityType);
}

FacadeDataSet ArticleCategoryCounts(CallContext& context, int referralId, int billId)
{
    // Counts lines, not quantities, on the referral's other bills. If referral 7 has the bills 30
    // and 31 and billId is 31, only the lines of bill 30 count. Lines without a category are left
    // out, and a category with no lines gets no row instead of a zero.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT l.articlecategory AS ArticleCategory, COUNT(*) AS ArticleCount FROM "
                                  "edk_patient_articles l JOIN edk_bills b ON b.edkbillid = l.edkbillid JOIN "
                                  "edk_agreements a ON a.agreementid = b.agreementid WHERE b.referralid = :referral "
                                  "AND :referral2 > 0 AND b.edkbillid <> :bill AND l.articlecategory IS NOT NULL AND "
                                  "l.articlecategory <> '' AND %1 GROUP BY l.articlecategory ORDER BY "
                                  "l.articlecategory")
                       .arg(OfCallersUnits(context, QStringLiteral("a.unitid"))));
    // The referral id is bound under two names, one for each place in the statement. The second
    // one makes a referral id of 0 or less return no rows.
    query.Bind(QStringLiteral("referral"), referralId)
        .Bind(QStringLiteral("referral2"), referralId)
        .Bind(QStringLiteral("bill"), billId)
        .Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, EDkClientFacade::ArticleCategoryCountFields());
}

FacadeDataSet ValidationLibrary(CallContext& context)
{
    // The highest id is taken as the current library. With an empty table MAX is NULL, the
    // comparison matches nothing, and the answer is a set without rows.
    SqlQuery query(context.Db(), QStringLiteral("SELECT library AS DLL, signature AS Signature FROM "
                                                "edk_validation_libraries WHERE libraryid = (SELECT MAX(libraryid) "
                                                "FROM edk_validation_libraries)"));
    return ExecToDataSet(query, EDkClientFacade::ValidationLibraryFields());
}

} // namespace

// Sets the caller kind for each operation. The functions above that check membership or narrow by
// unit are registered as UnitData, and the queries without such a condition as AnyUser. A new
// handler that reads a unit's data has to bring its own condition, as these do.
void RegisterEDkClientFacade(Dispatcher& dispatcher)
{
    using namespace EDkClientFacade;
    dispatcher.Register(GetAgreements, FacadeCaller::UnitData, AgreementsOfUnit);
    dispatcher.Register(GetUserAgreements, FacadeCaller::UnitData, AgreementsOfUser);
    dispatcher.Register(GetArticles, FacadeCaller::AnyUser, PriceListArticles);
    dispatcher.Register(NewBill, FacadeCaller::AnyUser, [](CallContext&) { return Empty(EDkTables::Bills()); });
    dispatcher.Register(GetBill, FacadeCaller::UnitData, EDkBills::Get);
    dispatcher.Register(GetBillList, FacadeCaller::UnitData, EDkBills::List);
    dispatcher.Register(GetArticleCategoryCount, FacadeCaller::UnitData, ArticleCategoryCounts);
    dispatcher.Register(GetValidationDll, FacadeCaller::AnyUser, ValidationLibrary);
    dispatcher.Register(NewInvoice, FacadeCaller::AnyUser, [](CallContext&) { return Empty(EDkTables::Invoices()); });
    dispatcher.Register(GetInvoice, FacadeCaller::UnitData, EDkInvoices::Get);
    // Built from a plain field list, where the other empty sets made here come from an editable
    // table.
    dispatcher.Register(NewInvoiceBills, FacadeCaller::AnyUser, [](CallContext&) { return EmptyOf(InvoiceBillFields()); });
    // The operation delivers its data sets through FacadeDataSet, while EDkInvoices::Save takes
    // the sets themselves, so the lambda unwraps both and passes the result on. SaveBill below
    // does the same for a bill and its lines.
    dispatcher.Register(SaveInvoice, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& invoice, const FacadeDataSet& invoiceBills) {
                            return EDkInvoices::Save(context, *invoice, *invoiceBills);
                        });
    dispatcher.Register(GetInvoiceList, FacadeCaller::UnitData, EDkInvoices::List);
    dispatcher.Register(GetInvoicesByBillNr, FacadeCaller::UnitData, EDkInvoices::ByBillNr);
    dispatcher.Register(GetInvoicesByInvoiceNr, FacadeCaller::UnitData, EDkInvoices::ByInvoiceNr);
    dispatcher.Register(CreateInvoiceBatch, FacadeCaller::UnitData, EDkInvoices::CreateBatch);
    dispatcher.Register(GetInvoiceData, FacadeCaller::UnitData, EDkInvoices::Data);
    dispatcher.Register(NewPatientArticles, FacadeCaller::AnyUser,
                        [](CallContext&) { return Empty(EDkTables::PatientArticles()); });
    dispatcher.Register(GetPatientArticles, FacadeCaller::UnitData, EDkBills::PatientArticles);
    dispatcher.Register(SaveBill, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& bill, const FacadeDataSet& patientArticles) {
                            return EDkBills::Save(context, *bill, *patientArticles);
                        });
    dispatcher.Register(GetReferral, FacadeCaller::UnitData, EDkReferrals::Get);
    dispatcher.Register(GetReferralList, FacadeCaller::UnitData, EDkReferrals::List);
    dispatcher.Register(NewReferral, FacadeCaller::AnyUser, [](CallContext&) { return EDkReferrals::New(); });
    dispatcher.Register(GetReferralTypes, FacadeCaller::AnyUser, EDkReferrals::Types);
    dispatcher.Register(SaveReferrals, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& rows) { return EDkReferrals::Save(context, *rows); });
    // Sorted by the stored sort order first, so the groups appear in their intended sequence and
    // not by code; the code decides between equal numbers.
    dispatcher.Register(GetPatientGroups, FacadeCaller::AnyUser, [](CallContext& context) {
        SqlQuery query(context.Db(), QStringLiteral("SELECT patientgroup AS PatientGroup, description AS Description, "
                                                    "sortorder AS SortOrder FROM edk_patient_groups "
                                                    "ORDER BY sortorder, patientgroup"));
        return ExecToDataSet(query, PatientGroupFields());
    });
    dispatcher.Register(GetHealthInsuranceGroups, FacadeCaller::AnyUser, [](CallContext& context) {
        SqlQuery query(context.Db(), QStringLiteral("SELECT healthinsurancegroup AS HealthInsuranceGroup, description "
                                                    "AS Description FROM edk_health_insurance_groups "
                                                    "ORDER BY healthinsurancegroup"));
        return ExecToDataSet(query, HealthInsuranceGroupFields());
    });
    dispatcher.Register(GetPatientData, FacadeCaller::UnitData, EDkPatientData::Get);
    // Returned in the order of the code, as this table has no sort column in use here.
    dispatcher.Register(GetInconvenienceCodes, FacadeCaller::AnyUser, [](CallContext& context) {
        SqlQuery query(context.Db(), QStringLiteral("SELECT inconveniencecode AS InconvenienceCode, inconveniencetext "
                                                    "AS InconvenienceText FROM edk_inconvenience_codes "
                                                    "ORDER BY inconveniencecode"));
        return ExecToDataSet(query, InconvenienceCodeFields());
    });
    dispatcher.Register(GetAgreementSpecialities, FacadeCaller::UnitData, AgreementSpecialities);
    dispatcher.Register(GetAgreementUsers, FacadeCaller::UnitData, AgreementUsers);
    dispatcher.Register(FindPatientArticlesByNr, FacadeCaller::AnyUser, EDkArticleSearch::ByNr);
    dispatcher.Register(FindPatientArticlesByCode, FacadeCaller::AnyUser, EDkArticleSearch::ByCode);
    dispatcher.Register(FindPatientArticlesByText, FacadeCaller::AnyUser, EDkArticleSearch::ByText);
    dispatcher.Register(FindArticles, FacadeCaller::AnyUser, EDkArticleSearch::Find);
    dispatcher.Register(GetPaymentList, FacadeCaller::UnitData, EDkPayments::List);
    dispatcher.Register(GetPayment, FacadeCaller::UnitData, EDkPayments::Get);
    dispatcher.Register(CreateCollectiveBill, FacadeCaller::UnitData, EDkCollectiveBills::Create);
    dispatcher.Register(GetCollectiveBills, FacadeCaller::UnitData, EDkCollectiveBills::List);
    dispatcher.Register(GetCollectiveBill, FacadeCaller::UnitData, EDkCollectiveBills::Get);
    dispatcher.Register(GetCollectiveBillData, FacadeCaller::UnitData, EDkCollectiveBills::Data);
    // Adds the message sending operations to the same dispatcher, so one call of this function
    // registers them too.
    RegisterEDkMessageSending(dispatcher);
    dispatcher.Register(IsPatientCardRegistered, FacadeCaller::UnitData, PatientCardRegistered);
    dispatcher.Register(GetArticleGroups, FacadeCaller::AnyUser, [](CallContext& context) {
        SqlQuery query(context.Db(), QStringLiteral("SELECT articlegroup AS ArticleGroup, description AS Description "
                                                    "FROM edk_article_groups ORDER BY articlegroup"));
        return ExecToDataSet(query, ArticleGroupFields());
    });
    dispatcher.Register(GetSpecialities, FacadeCaller::AnyUser, Specialities);
    dispatcher.Register(GetArticleCodes, FacadeCaller::AnyUser, ArticleCodesOf);
    dispatcher.Register(NewArticles, FacadeCaller::AnyUser, [](CallContext&) { return Empty(EDkTables::Articles()); });
    dispatcher.Register(NewArticleCodes, FacadeCaller::AnyUser, [](CallContext&) { return Empty(EDkTables::ArticleCodes()); });
    // Unlike the lambdas for bills, invoices and referrals, this one and the two below have no
    // return statement, so these operations answer without a value.
    dispatcher.Register(SaveArticles, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& rows) { EDkArticles::SaveArticles(context, *rows); });
    dispatcher.Register(SaveArticleCodes, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& rows) { EDkArticles::SaveArticleCodes(context, *rows); });
    dispatcher.Register(SavePatientData, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& data) { EDkPatientData::Save(context, *data); });
}

} // namespace qor
