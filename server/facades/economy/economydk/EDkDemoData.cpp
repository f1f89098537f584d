/*
 * Fills a database with one connected example of Danish billing, from lookup tables and an
 * agreement to a patient's bills, payment, invoice and collective bill. AddEDkDemoData drives it:
 * it looks up the unit, user and patient, then passes their ids and those of new rows from helper
 * to helper. Rows are given to the writer as a select that looks for the row and a statement that
 * adds it, so a repeated run fills gaps. Dates count from Today(), so some helpers need a check of
 * their own against adding bills again. The call order matters, since later statements read
 * earlier rows.
 */
#include "EDkDemoPlugins.h"

#include "Clock.h"
#include "DemoWriter.h"
#include "EDkAdminFacade.h"
#include "EDkStore.h"

#include <QDateTime>
#include <QList>
#include <algorithm>

namespace qor {

namespace {

// Holds letters outside ASCII, so it is read with fromUtf8, unlike the three constants below. With
// fromLatin1 each such letter would become two characters, the unit would not be found, and
// AddEDkDemoData would stop after the first lookup tables.
constexpr auto kDemoUnit = "Lægehuset Østerby";
constexpr auto kDemoUser = "mads";
constexpr auto kDemoPatient = "0503721961";
// The agreement is found by this number alone. A changed number makes the next run add a second
// agreement with bills of its own; it does not rename the first.
constexpr auto kDemoAgreementNr = "RH-1084";

// One price list entry, the source for edk_article_codes, edk_articles and, through AddBill, the
// bill lines in edk_patient_articles. The strings are read with fromLatin1, so plain ASCII is
// expected in them.
struct DemoArticle {
    int articleNr;
    const char* inconvenienceCode;
    const char* code;
    const char* text;
    // The digit separator stands before the four decimals: 250'0000 is the integer 2500000 and
    // means 250.00.
    qint64 patientFee;        // ten-thousandths
    qint64 reimbursementBase; // ten-thousandths
    // Holds "J" or "N". The price list stores the letter itself, while AddBill turns it into a
    // boolean that is true for "J".
    const char* mainArticle;
};

// Article numbers have to be unique here. The price list rows are looked up by number alone and
// AddBill takes the first match, so a second entry with the same number and another inconvenience
// code would be skipped.
const DemoArticle kDemoArticles[] = {
    {101, "A", "0101", "Consultation", 0, 145'5000, "J"},
    {201, "A", "0201", "Telephone consultation", 0, 25'0000, "J"},
    {2101, "A", "2101", "Blood sample", 0, 48'7500, "N"},
    {8001, "A", "8001", "Travel vaccination", 250'0000, 0, "N"},
};

// Patient fees carry VAT; reimbursements do not.
double TaxPercentage(const DemoArticle& article)
{
    // Article 8001 with its fee of 250.00 gives 25.0, article 101 with fee 0 gives 0.0. The price
    // list and the bill lines both take their rate from here, which keeps them equal.
    return article.patientFee > 0 ? 25.0 : 0.0;
}

// A code with its text, shared by the lookup arrays below. Codes are strings, which keeps the
// zeros of "01" and "000". AddReferrals turns its codes into numbers, and AddPayment uses the
// descriptions alone.
struct DemoGroup {
    const char* code;
    const char* description;
};

// Patient groups in their order, and the health insurance groups.
const DemoGroup kDemoPatientGroups[] = {{"1", "Adult"}, {"2", "Child"}, {"3", "Pensioner"}};
// AddPatientData writes '1' for both kinds of group as a literal in its SQL, so code 1 has to stay
// in this array and in the one above.
const DemoGroup kDemoInsuranceGroups[] = {{"1", "Group 1"}, {"2", "Group 2"}};

// The demo bill on the agreement's first invoice, dated the day after the visit, to be handled.
void AddInvoice(DemoWriter& writer, QVariantHash row, const QVariant& bill)
{
    // The row is a copy, so what is added here does not reach the caller's billRow, which goes on
    // to further helpers.
    row.insert(QStringLiteral("bill"), bill);
    row.insert(QStringLiteral("respite"), EDkClientFacade::kInvoiceRespiteDays);
    // A visit on 12 March at 10:15 gives 13 March at 00:00, as the time of day is dropped before
    // the day is added. The created column still takes the visit itself.
    row.insert(QStringLiteral("invoicedate"), row.value(QStringLiteral("visit")).toDateTime().date().addDays(1).startOfDay());
    // The agreement and invoice number 1 identify the invoice, not its dates. A run on a later day
    // carries a later visit in the row and still finds the same invoice.
    const QVariant invoice = writer.Ensure(
        QStringLiteral("SELECT edkinvoiceid FROM edk_invoices WHERE agreementid = :agreement AND invoicenr = 1"),
        QStringLiteral("INSERT INTO edk_invoices (agreementid, patientid, created, createdby, invoicedate, invoicenr, "
                       "respite, responsible) VALUES (:agreement, :patient, :visit, :user, :invoicedate, 1, :respite, "
                       ":user)"),
        row);
    row.insert(QStringLiteral("invoice"), invoice);
    // The link is looked up by the bill alone, so a bill that already stands on another invoice
    // stays there.
    writer.Ensure(QStringLiteral("SELECT edkbillid FROM edk_invoice_bills WHERE edkbillid = :bill"),
                  QStringLiteral("INSERT INTO edk_invoice_bills (edkbillid, edkinvoiceid) VALUES (:bill, :invoice)"), row);
}

void AddGroups(DemoWriter& writer)
{
    // Counts every entry, also one whose row exists, so the number follows the position in the
    // array: Adult 1, Child 2, Pensioner 3. The GetPatientGroups operation sorts by this column.
    int sortOrder = 0;
    for (const DemoGroup& group : kDemoPatientGroups)
        writer.Ensure(QStringLiteral("SELECT patientgroup FROM edk_patient_groups WHERE patientgroup = :code"),
                      QStringLiteral("INSERT INTO edk_patient_groups (patientgroup, description, sortorder) "
                                     "VALUES (:code, :description, :sort)"),
                      {{QStringLiteral("code"), QString::fromLatin1(group.code)},
                       {QStringLiteral("description"), QString::fromLatin1(group.description)},
                       {QStringLiteral("sort"), ++sortOrder}});
    for (const DemoGroup& group : kDemoInsuranceGroups)
        writer.Ensure(QStringLiteral("SELECT healthinsurancegroup FROM edk_health_insurance_groups "
                                     "WHERE healthinsurancegroup = :code"),
                      QStringLiteral("INSERT INTO edk_health_insurance_groups (healthinsurancegroup, description) "
                                     "VALUES (:code, :description)"),
                      {{QStringLiteral("code"), QString::fromLatin1(group.code)},
                       {QStringLiteral("description"), QString::fromLatin1(group.description)}});
}

// Code A is the one that the articles, the bills and the agreement's user refer to, so it cannot
// be dropped or renamed here alone.
const DemoGroup kDemoInconvenienceCodes[] = {{"000", "Local"}, {"A", "Daytime"}, {"B", "Evening and night"}};
// The demo articles all go into group 1, which is a literal in the insert into edk_articles.
const DemoGroup kDemoArticleGroups[] = {{"1", "Services"}, {"P", "Local services"}};

void AddPriceListTables(DemoWriter& writer)
{
    for (const DemoGroup& group : kDemoArticleGroups)
        writer.Ensure(QStringLiteral("SELECT articlegroup FROM edk_article_groups WHERE articlegroup = :code"),
                      QStringLiteral("INSERT INTO edk_article_groups (articlegroup, description) VALUES (:code, :text)"),
                      {{QStringLiteral("code"), QString::fromLatin1(group.code)},
                       {QStringLiteral("text"), QString::fromLatin1(group.description)}});
    // The pair 'SPC' and '80' is also written out in the SQL for the agreement, the referrals, the
    // referral type list, the articles and the bills. These literals have to change together, or
    // rows that belong to each other no longer match.
    writer.Ensure(QStringLiteral("SELECT specialitynr FROM edk_specialities WHERE specialitytype = 'SPC' AND "
                                 "specialitynr = '80'"),
                  QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES ('SPC', "
                                 "'80', 'General practice')"),
                  {});
    for (const DemoGroup& code : kDemoInconvenienceCodes)
        writer.Ensure(QStringLiteral("SELECT inconveniencecode FROM edk_inconvenience_codes WHERE inconveniencecode = "
                                     ":code"),
                      QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode, inconveniencetext) "
                                     "VALUES (:code, :text)"),
                      {{QStringLiteral("code"), QString::fromLatin1(code.code)},
                       {QStringLiteral("text"), QString::fromLatin1(code.description)}});
}

// The bills' lines: article numbers in order, one each. A consultation with a blood sample is paid by
// the region; a travel vaccination carries a patient fee.
const QList<int> kDemoBillLines = {101, 2101};
// By the price list above, a bill with these lines has a patient fee of 250.00 at 25 percent tax
// and a reimbursement of 145.50.
const QList<int> kDemoVaccinationLines = {101, 8001};
// Has to be one of the numbers in the list above. AddFeeBills recognises its own bills by this
// article, and without such a line it would add two more bills on every new day.
constexpr int kDemoVaccinationArticle = 8001;

// The codes are not stored; a type's id comes from the database. AddPayment picks its type by the
// text 'Card', so that entry cannot be renamed here alone.
const DemoGroup kDemoPaymentTypes[] = {{"1", "Cash"}, {"2", "Card"}, {"3", "Transfer"}};

// The payment types and the patient's card payment of the bill on its day.
void AddPayment(DemoWriter& writer, const QVariantHash& billRow, const QVariant& bill)
{
    for (const DemoGroup& type : kDemoPaymentTypes)
        writer.Ensure(QStringLiteral("SELECT paymenttypeid FROM edk_payment_types WHERE description = :description"),
                      QStringLiteral("INSERT INTO edk_payment_types (description) VALUES (:description)"),
                      {{QStringLiteral("description"), QString::fromLatin1(type.description)}});
    // Copied because the caller's row is const and serves the invoice and the other bills
    // afterwards.
    QVariantHash payment = billRow;
    payment.insert(QStringLiteral("bill"), bill);
    // Any payment of the bill stops the insert. The payment type is resolved inside the insert, so
    // the types have to be in place first; without a 'Card' row the subselect would yield NULL.
    writer.Ensure(QStringLiteral("SELECT paymentid FROM edk_payments WHERE edkbillid = :bill"),
                  QStringLiteral("INSERT INTO edk_payments (agreementid, patientid, edkbillid, paymentdate, "
                                 "paymenttypeid, amount, created, createdby) VALUES (:agreement, :patient, :bill, "
                                 ":visit, (SELECT paymenttypeid FROM edk_payment_types WHERE description = 'Card'), "
                                 "1250000, :visit, :user)"),
                  payment);
}

// AddReferrals converts these codes with toInt, so each has to be numeric: "9" becomes 9, while a
// letter would become 0. Types 1 and 2 are picked out by number in later SQL.
const DemoGroup kDemoReferralTypes[] = {{"1", "General practitioner"}, {"2", "Specialist"}, {"9", "Other"}};

// The referral types of speciality 80 and a referral of the patient received a week ago.
void AddReferrals(DemoWriter& writer, const QVariant& agreement, const QVariant& patient, const QVariant& userData)
{
    // Type and speciality are looked up together, so the same type number under another speciality
    // does not count as present.
    for (const DemoGroup& type : kDemoReferralTypes)
        writer.Ensure(QStringLiteral("SELECT referraltypeid FROM edk_referral_types WHERE referraltype = :type AND "
                                     "specialitytype = 'SPC' AND specialitynr = '80'"),
                      QStringLiteral("INSERT INTO edk_referral_types (referraltype, description, specialitytype, "
                                     "specialitynr) VALUES (:type, :description, 'SPC', '80')"),
                      {{QStringLiteral("type"), QString::fromLatin1(type.code).toInt()},
                       {QStringLiteral("description"), QString::fromLatin1(type.description)}});
    // The loop drops the ids it gets back, so the id of type 1 is read again here. This gives the
    // same result whether the type was added now or by an earlier run.
    const QVariant general = writer.Find(QStringLiteral("SELECT referraltypeid FROM edk_referral_types WHERE "
                                                        "referraltype = 1 AND specialitytype = 'SPC' AND specialitynr = '80'"),
                                         {});
    // With today as 20 May, the referral is received on 13 May at 00:00 and dated 11 May, two days
    // before that.
    const QDateTime received(Today().addDays(-7), QTime(0, 0));
    // Any referral of the patient under the agreement stops the insert. The dates are not part of
    // the check, since they move with each day and would let referrals pile up.
    writer.Ensure(QStringLiteral("SELECT referralid FROM edk_referrals WHERE agreementid = :agreement AND "
                                 "patientid = :patient"),
                  QStringLiteral("INSERT INTO edk_referrals (agreementid, patientid, agreementnr, careliable, received, "
                                 "referraldate, referraltypeid, summary, created, createdby, specialitytype, "
                                 "specialitynr) VALUES (:agreement, :patient, '0471', 'Lægehuset Vest', :received, "
                                 ":referred, :type, 'Knee pain after a fall', :received, :user, 'SPC', '80')"),
                  {{QStringLiteral("agreement"), agreement},
                   {QStringLiteral("patient"), patient},
                   {QStringLiteral("received"), received},
                   {QStringLiteral("referred"), received.addDays(-2)},
                   {QStringLiteral("type"), general},
                   {QStringLiteral("user"), userData}});
}

// The invoice and organization types, and a referral type list of speciality 80 with its first
// two referral types.
const DemoGroup kDemoInvoiceTypes[] = {{"01", "Private patient"}, {"02", "Public health insurance"}};
// The agreement is inserted with '02' and 'PRAKSIS' as literals, so those two codes have to stay
// in this array and the one above.
const DemoGroup kDemoOrganizationTypes[] = {{"PRAKSIS", "General practice"}, {"SYGEHUS", "Hospital"}};

void AddCatalogue(DemoWriter& writer)
{
    for (const DemoGroup& type : kDemoInvoiceTypes)
        writer.Ensure(QStringLiteral("SELECT invoicetype FROM edk_invoice_types WHERE invoicetype = :code"),
                      QStringLiteral("INSERT INTO edk_invoice_types (invoicetype, description) VALUES (:code, :text)"),
                      {{QStringLiteral("code"), QString::fromLatin1(type.code)},
                       {QStringLiteral("text"), QString::fromLatin1(type.description)}});
    for (const DemoGroup& type : kDemoOrganizationTypes)
        writer.Ensure(QStringLiteral("SELECT organizationtype FROM edk_organization_types WHERE organizationtype = :code"),
                      QStringLiteral("INSERT INTO edk_organization_types (organizationtype, description) VALUES "
                                     "(:code, :text)"),
                      {{QStringLiteral("code"), QString::fromLatin1(type.code)},
                       {QStringLiteral("text"), QString::fromLatin1(type.description)}});
    // The list's id, whether found or new, ties the speciality and the referral types below to the
    // list.
    const QVariant list =
        writer.Ensure(QStringLiteral("SELECT listid FROM edk_referral_type_lists WHERE listname = 'General practice'"),
                      QStringLiteral("INSERT INTO edk_referral_type_lists (listname) VALUES ('General practice')"), {});
    writer.Ensure(QStringLiteral("SELECT listid FROM edk_list_specialities WHERE listid = :list"),
                  QStringLiteral("INSERT INTO edk_list_specialities (listid, specialitytype, specialitynr) VALUES "
                                 "(:list, 'SPC', '80')"),
                  {{QStringLiteral("list"), list}});
    // One statement copies the ids of types 1 and 2 from edk_referral_types. A single row for the
    // list counts as done, so both types have to exist by now: if only type 1 did, type 2 would
    // not be added by a later run either.
    writer.Ensure(QStringLiteral("SELECT listid FROM edk_list_referral_types WHERE listid = :list"),
                  QStringLiteral("INSERT INTO edk_list_referral_types (listid, referraltypeid) SELECT :list, "
                                 "referraltypeid FROM edk_referral_types WHERE specialitytype = 'SPC' AND "
                                 "specialitynr = '80' AND referraltype IN (1, 2)"),
                  {{QStringLiteral("list"), list}});
}

// The region's accounts office in the address register, taking invoices and collective bills
// electronically, as the demo agreement's address.
void AddBillingReceiver(DemoWriter& writer, const QVariant& agreement)
{
    // The name alone is the key, so an address that already has this name keeps its own street,
    // city and number.
    const QVariant address = writer.Ensure(
        QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
        QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, country, eid, active) VALUES (:name, "
                       "'Kongens Vænge 2', '3400', 'Hillerød', 'Danmark', '5790000000042', TRUE)"),
        {{QStringLiteral("name"), QStringLiteral("Region Hovedstaden, Regnskab")}});
    for (const QLatin1StringView type : {EDkClientFacade::kInvoiceMessageType, EDkClientFacade::kCollectiveBillMessageType})
        writer.EnsureAddressMessageType(address, QString(type));
    // The second statement is an UPDATE here. It is meant for an agreement without an address, so
    // one that was chosen by hand since the last run is kept.
    writer.Ensure(QStringLiteral("SELECT agreementid FROM edk_agreements WHERE agreementid = :agreement AND "
                                 "addressid IS NOT NULL"),
                  QStringLiteral("UPDATE edk_agreements SET addressid = :address WHERE agreementid = :agreement"),
                  {{QStringLiteral("agreement"), agreement}, {QStringLiteral("address"), address}});
}

// A bill of the patient on the visit with the lines, unless the select finds it; a closed one is
// closed on its day.
QVariant AddBill(DemoWriter& writer, const QString& select, const QVariantHash& billRow, bool closed,
                 const QList<int>& lines = kDemoBillLines)
{
    // The two placeholders add the closing columns and their values as a pair, because an INSERT
    // needs as many values as columns. A closed bill gets closed = :visit and closedby = :user; an
    // open one names neither column.
    const QVariant bill =
        writer.Ensure(select,
                      QStringLiteral("INSERT INTO edk_bills (agreementid, patientid, billdate, created, createdby, responsible, "
                                     "inconveniencecode, patientcardstatus, specialitytype, specialitynr%1) VALUES (:agreement, "
                                     ":patient, :visit, :visit, :user, :user, 'A', 0, 'SPC', '80'%2)")
                          .arg(closed ? QStringLiteral(", closed, closedby") : QString(),
                               closed ? QStringLiteral(", :visit, :user") : QString()),
                      billRow);
    // The lines are bound from a row of their own, so the visit and the user are taken out of the
    // bill's row for them.
    const QVariant visit = billRow.value(QStringLiteral("visit"));
    const QVariant userData = billRow.value(QStringLiteral("user"));
    int sortOrder = 0;
    for (const int articleNr : lines) {
        // Each number in lines has to have an entry in kDemoArticles, since the entry found is
        // used directly below.
        const DemoArticle* article = std::find_if(std::begin(kDemoArticles), std::end(kDemoArticles),
                                                  [articleNr](const DemoArticle& candidate) {
                                                      return candidate.articleNr == articleNr;
                                                  });
        // The amounts are copied from the price list entry unchanged, as the quantity is 1. In the
        // default list the second line is article 2101, with fee 0, reimbursement 487500 (48.75)
        // and tax 0.0.
        writer.Ensure(QStringLiteral("SELECT edkpatientarticleid FROM edk_patient_articles WHERE edkbillid = :bill "
                                     "AND sortorder = :sort"),
                      QStringLiteral("INSERT INTO edk_patient_articles (edkbillid, articlenr, articlecode, articletext, "
                                     "inconveniencecode, quantity, patientfee, reimbursement, taxpercentage, "
                                     "mainarticle, datadate, created, createdby, responsible, sortorder) VALUES "
                                     "(:bill, :nr, :code, :text, 'A', 1, :fee, :base, :tax, :main, :visit, :visit, :user, "
                                     ":user, :sort)"),
                      {{QStringLiteral("bill"), bill},
                       {QStringLiteral("sort"), ++sortOrder},
                       {QStringLiteral("nr"), articleNr},
                       {QStringLiteral("code"), QString::fromLatin1(article->code)},
                       {QStringLiteral("text"), QString::fromLatin1(article->text)},
                       {QStringLiteral("fee"), article->patientFee},
                       {QStringLiteral("base"), article->reimbursementBase},
                       {QStringLiteral("tax"), TaxPercentage(*article)},
                       {QStringLiteral("main"), qstrcmp(article->mainArticle, "J") == 0},
                       {QStringLiteral("visit"), visit},
                       {QStringLiteral("user"), userData}});
    }
    return bill;
}

// Last month's collective bill of the agreement, holding a closed bill of the patient from then.
void AddCollectiveBill(DemoWriter& writer, QVariantHash row)
{
    // Has to come before the bill is added. That bill is looked up by its date, which moves on
    // with the month, so without this check a run next month would add another closed bill
    // although the agreement has its collective bill.
    const QVariant existing =
        writer.Find(QStringLiteral("SELECT edkcollectivebillid FROM edk_collective_bills WHERE agreementid = :agreement"), row);
    if (!existing.isNull())
        return;
    // With today as 15 March 2024 this is 1 February. In January, addMonths steps back to December
    // of the year before.
    const QDate from = QDate(Today().year(), Today().month(), 1).addMonths(-1);
    // One month on and one day back gives the last day of the month whatever its length, here 29
    // February.
    const QDate to = from.addMonths(1).addDays(-1);
    // Replaces the visit in the copied row before AddBill reads it, so the bill, its closing and
    // its lines are all dated the 10th at 09:30.
    row.insert(QStringLiteral("visit"), QDateTime(from.addDays(9), QTime(9, 30)));
    row.insert(QStringLiteral("from"), from.startOfDay());
    row.insert(QStringLiteral("to"), to.startOfDay());
    // Eight hours into the day after the period, in the example 1 March at 08:00, so the
    // collective bill is created once its month is over.
    row.insert(QStringLiteral("created"), to.addDays(1).startOfDay().addSecs(8 * 3600));
    // The exact date is part of this key. Looking for the patient's lowest bill id, as
    // AddEDkDemoData does, would return the open demo bill instead.
    const QVariant bill = AddBill(writer,
                                  QStringLiteral("SELECT edkbillid FROM edk_bills WHERE agreementid = :agreement AND "
                                                 "patientid = :patient AND billdate = :visit"),
                                  row, true);
    row.insert(QStringLiteral("bill"), bill);
    row.insert(QStringLiteral("collective"),
               writer.Ensure(QStringLiteral("SELECT edkcollectivebillid FROM edk_collective_bills WHERE agreementid = "
                                            ":agreement"),
                             QStringLiteral("INSERT INTO edk_collective_bills (agreementid, fromdate, todate, created, "
                                            "createdby) VALUES (:agreement, :from, :to, :created, :user)"),
                             row));
    writer.Ensure(QStringLiteral("SELECT edkbillid FROM edk_collective_bill_bills WHERE edkbillid = :bill"),
                  QStringLiteral("INSERT INTO edk_collective_bill_bills (edkbillid, edkcollectivebillid) VALUES (:bill, "
                                 ":collective)"),
                  row);
}

// Two travel vaccinations of the patient whose fees are still to be invoiced: yesterday's bill is still
// to be completed, the one of ten days ago is completed and waits for its collective bill.
// Added once: a bill with the vaccination stops it, whatever became of it.
void AddFeeBills(DemoWriter& writer, QVariantHash row)
{
    // Needed by the check below only; the articles on the bills come from kDemoVaccinationLines.
    row.insert(QStringLiteral("article"), kDemoVaccinationArticle);
    // MIN yields one row even when nothing matches, with NULL in it, so isNull tells whether such
    // a bill exists. The check is needed because the dates below count from today and would match
    // no earlier bill on the next day.
    const QVariant existing =
        writer.Find(QStringLiteral("SELECT MIN(b.edkbillid) FROM edk_bills b JOIN edk_patient_articles l ON l.edkbillid = "
                                   "b.edkbillid WHERE b.agreementid = :agreement AND l.articlenr = :article"),
                    row);
    if (!existing.isNull())
        return;
    // The two bills share agreement and patient and differ in their visit, so the date has to be
    // in the key; otherwise the second call would find the first bill.
    const auto select = QStringLiteral("SELECT edkbillid FROM edk_bills WHERE agreementid = :agreement AND patientid = "
                                       ":patient AND billdate = :visit");
    // AddBill takes the key and the dates from the visit, so it is replaced before each call. With
    // today as 20 May, the closed bill is of 10 May at 08:45 and the open one of 19 May at 14:20.
    row.insert(QStringLiteral("visit"), QDateTime(Today().addDays(-10), QTime(8, 45)));
    AddBill(writer, select, row, true, kDemoVaccinationLines);
    row.insert(QStringLiteral("visit"), QDateTime(Today().addDays(-1), QTime(14, 20)));
    AddBill(writer, select, row, false, kDemoVaccinationLines);
}

// The patient's economy data: an adult of group 1 billed under the demo agreement.
void AddPatientData(DemoWriter& writer, const QVariantHash& row)
{
    // The patient alone is the key, so data already kept under another agreement stays as it is.
    // Both '1' values are codes that AddGroups puts into the group tables.
    writer.Ensure(QStringLiteral("SELECT patientid FROM edk_patient_data WHERE patientid = :patient"),
                  QStringLiteral("INSERT INTO edk_patient_data (patientid, agreementid, patientgroup, "
                                 "healthinsurancegroup) VALUES (:patient, :agreement, '1', '1')"),
                  row);
}

} // namespace

void EnsureDemoValidationLibrary(DemoWriter& rows, const SignedDemoLibrary& built)
{
    if (built.library.isEmpty())
        return;
    // The select has no condition, so a newer build does not replace a stored library. The
    // GetValidationDll operation returns library and signature from one row, which is why they are
    // stored together.
    rows.Ensure(QStringLiteral("SELECT libraryid FROM edk_validation_libraries"),
                QStringLiteral("INSERT INTO edk_validation_libraries (description, library, signature) VALUES "
                               "(:description, :library, :signature)"),
                {{QStringLiteral("description"), EDkAdminFacade::kValidationLibraryDescription},
                 {QStringLiteral("library"), built.library},
                 {QStringLiteral("signature"), built.signature}});
}

PluginDemoRows& EDkDemoPlugins()
{
    // Created at the first call and shared by later ones, so registering does not depend on the
    // order in which other statics are set up. Rows have to be registered before AddEDkDemoData
    // runs to be part of its data.
    static PluginDemoRows plugins;
    return plugins;
}

void AddEDkDemoData(Database& database)
{
    EDkDemoPlugins().AddTo(database);
    DemoWriter writer(database);
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant user = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // One login leads to two ids: edk_agreement_users holds the user_id, while the created-by and
    // responsible columns take a user_data_id. A user can have several user_data rows; MAX picks
    // the highest id and gives NULL when there is none.
    const QVariant userData = writer.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON "
                                                         "u.user_id = d.user_id WHERE u.login_name = :login"),
                                          {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), QString::fromLatin1(kDemoPatient)}});
    // These tables need no unit, user or patient, so they are filled before the check below can
    // end the run.
    AddGroups(writer);
    AddPriceListTables(writer);
    // The user's own id is not tested, because userData comes from a join with users on the same
    // login and cannot be found without that user.
    if (unit.isNull() || userData.isNull() || patient.isNull())
        return;
    const QVariant agreement = writer.Ensure(
        QStringLiteral("SELECT agreementid FROM edk_agreements WHERE agreementnr = :nr"),
        QStringLiteral("INSERT INTO edk_agreements (unitid, agreementnr, name, shortname, showdate, showreferral, "
                       "invoicetype, organizationtype, accountnr, paymentnr, organizationnumber, creditornumber, "
                       "respite, collectivebillmonthly) VALUES (:unit, :nr, 'Region Hovedstaden', 'Region H', TRUE, "
                       "TRUE, '02', 'PRAKSIS', '4711', '0815', '29190623', 12345678, 30, TRUE)"),
        {{QStringLiteral("unit"), unit}, {QStringLiteral("nr"), QString::fromLatin1(kDemoAgreementNr)}});
    // Binds the user_id here, not userData, because AgreementUsers joins this column with
    // user_data.user_id.
    writer.Ensure(QStringLiteral("SELECT userid FROM edk_agreement_users WHERE agreementid = :agreement AND "
                                 "userid = :user"),
                  QStringLiteral("INSERT INTO edk_agreement_users (agreementid, userid, autocomplete, "
                                 "defaultinconvieniencecode) VALUES (:agreement, :user, FALSE, 'A')"),
                  {{QStringLiteral("agreement"), agreement}, {QStringLiteral("user"), user}});
    writer.Ensure(QStringLiteral("SELECT agreementid FROM edk_agreement_specialities WHERE agreementid = :agreement"),
                  QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, specialitynr, "
                                 "name) VALUES (:agreement, 'SPC', '80', 'General practice')"),
                  {{QStringLiteral("agreement"), agreement}});
    // Has to run before AddCatalogue, whose list copies its ids from the referral types added
    // here. In the other order the list would stay without types until the next run.
    AddReferrals(writer, agreement, patient, userData);
    AddBillingReceiver(writer, agreement);
    AddCatalogue(writer);
    // Each article gets a row in two tables, one with its code and text and one with its prices.
    // Rows that exist are kept, so a changed amount in kDemoArticles does not reach a database
    // already filled.
    for (const DemoArticle& article : kDemoArticles) {
        writer.Ensure(QStringLiteral("SELECT edkarticlecodeid FROM edk_article_codes WHERE articlenr = :nr"),
                      QStringLiteral("INSERT INTO edk_article_codes (articlenr, inconveniencecode, specialitytype, "
                                     "specialitynr, articlecode, articletext) VALUES (:nr, :code, 'SPC', '80', "
                                     ":articlecode, :text)"),
                      {{QStringLiteral("nr"), article.articleNr},
                       {QStringLiteral("code"), QString::fromLatin1(article.inconvenienceCode)},
                       {QStringLiteral("articlecode"), QString::fromLatin1(article.code)},
                       {QStringLiteral("text"), QString::fromLatin1(article.text)}});
        writer.Ensure(QStringLiteral("SELECT edkarticleid FROM edk_articles WHERE articlenr = :nr"),
                      QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, "
                                     "specialitynr, articlegroup, mainarticle, local, patientfee, reimbursementbase, "
                                     "reimbursementfactor, taxpercentage) VALUES (:nr, :code, 'SPC', '80', '1', :main, "
                                     "'N', :fee, :base, 0, :tax)"),
                      {{QStringLiteral("nr"), article.articleNr},
                       {QStringLiteral("code"), QString::fromLatin1(article.inconvenienceCode)},
                       {QStringLiteral("main"), QString::fromLatin1(article.mainArticle)},
                       {QStringLiteral("fee"), article.patientFee},
                       {QStringLiteral("base"), article.reimbursementBase},
                       {QStringLiteral("tax"), TaxPercentage(article)}});
    }
    // Moves with each run, but it only dates rows that are still to be added; the bill below is
    // found without it.
    const QDateTime visit(Today().addDays(-3), QTime(10, 15));
    const QVariantHash billRow{{QStringLiteral("agreement"), agreement},
                               {QStringLiteral("patient"), patient},
                               {QStringLiteral("visit"), visit},
                               {QStringLiteral("user"), userData}};
    // Has to come before AddCollectiveBill and AddFeeBills. The select takes the patient's lowest
    // bill id under the agreement, so if one of their bills were added first, it would be taken
    // for this one and the open consultation bill would not be made.
    const QVariant bill = AddBill(writer,
                                  QStringLiteral("SELECT MIN(edkbillid) FROM edk_bills WHERE agreementid = :agreement "
                                                 "AND patientid = :patient"),
                                  billRow, false);
    AddPayment(writer, billRow, bill);
    AddInvoice(writer, billRow, bill);
    AddCollectiveBill(writer, billRow);
    AddFeeBills(writer, billRow);
    AddPatientData(writer, billRow);
}

} // namespace qor
