/*
 * Describes the economy tables and builds the numbered migrations that create and change them.
 * Most descriptions are derived from the facades' field lists, so the columns that are stored,
 * queried and edited come from one source. Each table function builds its description on the first
 * call and then hands out the same constant object. The migrations take CREATE TABLE and ADD
 * COLUMN text from these descriptions, and write the link and code tables, indexes and a few
 * others as literal SQL. A change to a field list can therefore alter what an early migration
 * creates on a fresh database.
 */
#include "EDkStore.h"

#include "Database.h"
#include "EDkAdminFacade.h"
#include "EditableTable.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include <QHash>

namespace qor {

namespace {

// The migration that gives the stored validation libraries their description.
constexpr int kValidationDescriptionMigration = 7;
// The migration that lets the referrer's number take 25 characters.
constexpr int kReferrerNrMigration = 11;
// The agreement columns of the catalogue migration.
const QStringList kLaterAgreementColumns{QStringLiteral("respite"), QStringLiteral("vat"), QStringLiteral("showbillstatistics")};

// The table's columns from the facade's fields: the first the key; references and required
// columns by field name.
EditableTable TableOf(const QString& name, const QList<FieldDef>& fields, const QHash<QString, QString>& references,
                      const QStringList& required = {})
{
    EditableTable table{name, {}};
    for (const FieldDef& field : fields) {
        // The column takes the field's name in lower case: EDkBillID becomes edkbillid. The
        // literal SQL of the indexes, link tables and facade queries spells the names this way, so
        // renaming a field also means changing those texts.
        EditableColumn column{field.name.toLower(), field};
        // A field that is not in the hash gets an empty string, which stands for no reference.
        // Nothing reports a misspelt field name here or in the required list; the column is then
        // just left without its reference or its required mark.
        column.references = references.value(field.name);
        column.required = required.contains(field.name);
        table.columns.append(column);
    }
    return table;
}

// A fresh table is made with the columns' present sizes; SQLite keeps any length already.
void WidenReferrerNumbers(Database& database)
{
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // The same number is kept on the referral and on its bill under different column names, so
    // both are widened together and what fits one also fits the other. The names are inserted as
    // text because SQL cannot bind an identifier as a parameter; they come only from this fixed
    // list.
    for (const auto& [table, column] : {std::pair{"edk_referrals", "agreementnr"}, std::pair{"edk_bills", "referralagreementnr"}})
        SqlQuery(database, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(25)")
                               .arg(QLatin1StringView(table), QLatin1StringView(column)))
            .Exec();
}

} // namespace

namespace EDkTables {

const EditableTable& Agreements()
{
    // The lambda lets the table be completed after TableOf and still be a constant. A local static
    // is initialised once, even when several threads make the first call together.
    static const EditableTable table = [] {
        EditableTable agreements = TableOf(QStringLiteral("edk_agreements"), EDkClientFacade::AgreementFields(),
                                           {{QStringLiteral("UnitID"), QStringLiteral("units (unit_id)")}},
                                           {QStringLiteral("UnitID")});
        // Leaves out the three columns that the catalogue migration adds, so that firstColumns
        // describes the table as the first migration makes it. A column added by a later migration
        // must also be named in kLaterAgreementColumns; otherwise a fresh database would get it
        // with the table, and the ADD COLUMN that follows would fail because it already exists.
        // The comparison uses the lower case column names.
        for (const EditableColumn& column : agreements.columns)
            if (!kLaterAgreementColumns.contains(column.column))
                agreements.firstColumns.append(column.column);
        return agreements;
    }();
    return table;
}

// The article number must be filled in. The index that the first migration puts on it is a plain
// one, which speeds up the lookup but does not by itself forbid duplicates.
const EditableTable& Articles()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_articles"), EDkClientFacade::ArticleFields(), {},
                                               {QStringLiteral("ArticleNr")});
    return table;
}

const EditableTable& Bills()
{
    static const EditableTable table = [] {
        // Only the agreement gets a reference. The bill's referral column has none: edk_referrals
        // is made one migration later, and PostgreSQL refuses a reference to a table that does not
        // exist yet. The rule that a referral with bills stays is kept by the referral facade
        // instead.
        EditableTable bills = TableOf(QStringLiteral("edk_bills"), EDkClientFacade::BillFields(),
                                      {{QStringLiteral("AgreementID"), QStringLiteral("edk_agreements (agreementid)")}},
                                      {QStringLiteral("AgreementID")});
        // The patient is set as the owner separately, because TableOf takes references and
        // required columns but no owner. Referrals and payments follow the same pattern.
        bills.ownerColumn = QStringLiteral("patientid");
        bills.ownerReference = QStringLiteral("patients (patient_id)");
        return bills;
    }();
    return table;
}

// The bill is referenced but not marked as required, so a line may be stored without one, while a
// line that names a bill needs that bill to exist. edk_bills must therefore be created before this
// table.
const EditableTable& PatientArticles()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_patient_articles"), EDkClientFacade::PatientArticleFields(),
                                               {{QStringLiteral("EDkBillID"), QStringLiteral("edk_bills (edkbillid)")}});
    return table;
}

// Article number and code must both be filled in. No reference ties the number to edk_articles, so
// the two tables are matched by value only.
const EditableTable& ArticleCodes()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_article_codes"), EDkClientFacade::ArticleCodeFields(), {},
                                               {QStringLiteral("ArticleNr"), QStringLiteral("ArticleCode")});
    return table;
}

// Has neither references nor required columns. EDkReferrals::Types takes both its SELECT list and
// its answer fields from here, so a field added to the list reaches that answer without a change
// to the query.
const EditableTable& ReferralTypes()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_referral_types"), EDkClientFacade::ReferralTypeFields(), {});
    return table;
}

const EditableTable& Referrals()
{
    static const EditableTable table = [] {
        // The agreement is required and the type is not, which matches EDkReferrals::Save, where a
        // null type passes. Both referenced tables have to exist first: agreements come from the
        // first migration, and the second creates the types just before the referrals.
        EditableTable referrals =
            TableOf(QStringLiteral("edk_referrals"), EDkClientFacade::ReferralFields(),
                    {{QStringLiteral("AgreementID"), QStringLiteral("edk_agreements (agreementid)")},
                     {QStringLiteral("ReferralTypeID"), QStringLiteral("edk_referral_types (referraltypeid)")}},
                    {QStringLiteral("AgreementID")});
        referrals.ownerColumn = QStringLiteral("patientid");
        referrals.ownerReference = QStringLiteral("patients (patient_id)");
        return referrals;
    }();
    return table;
}

// An invoice belongs to one agreement, which is required. The bills on it are not columns of this
// table but rows of edk_invoice_bills, which the same migration creates right after it.
const EditableTable& Invoices()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_invoices"), EDkClientFacade::InvoiceFields(),
                                               {{QStringLiteral("AgreementID"), QStringLiteral("edk_agreements (agreementid)")}},
                                               {QStringLiteral("AgreementID")});
    return table;
}

// Must be created before the payments, which refer to it; the payments migration lists the two in
// that order.
const EditableTable& PaymentTypes()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_payment_types"), EDkClientFacade::PaymentTypeFields(), {});
    return table;
}

const EditableTable& Payments()
{
    static const EditableTable table = [] {
        // Agreement and amount are required, while bill and type may be null. A payment can settle
        // an invoice instead of a bill, and the payments list tells the two apart by which of the
        // id columns is filled.
        EditableTable payments = TableOf(QStringLiteral("edk_payments"), EDkClientFacade::PaymentFields(),
                                         {{QStringLiteral("AgreementID"), QStringLiteral("edk_agreements (agreementid)")},
                                          {QStringLiteral("EDkBillID"), QStringLiteral("edk_bills (edkbillid)")},
                                          {QStringLiteral("PaymentTypeID"), QStringLiteral("edk_payment_types (paymenttypeid)")}},
                                         {QStringLiteral("AgreementID"), QStringLiteral("Amount")});
        payments.ownerColumn = QStringLiteral("patientid");
        payments.ownerReference = QStringLiteral("patients (patient_id)");
        return payments;
    }();
    return table;
}

// Built like the invoices: the agreement is required, and the bills it collects are kept in the
// link table edk_collective_bill_bills.
const EditableTable& CollectiveBills()
{
    static const EditableTable table = TableOf(QStringLiteral("edk_collective_bills"), EDkClientFacade::CollectiveBillFields(),
                                               {{QStringLiteral("AgreementID"), QStringLiteral("edk_agreements (agreementid)")}},
                                               {QStringLiteral("AgreementID")});
    return table;
}

// Written out column by column instead of through TableOf, so the stored names need not follow the
// field names: the field kDLL is kept in the column library. Key, library and signature come from
// the fifth migration, whose literal CREATE TABLE must agree with the columns given here; the
// description is added by a later one.
const EditableTable& ValidationLibraries()
{
    // The initialisers go by position. The four empty ones only fill the members between the
    // columns and the closing list, which names the columns without the description. A member
    // inserted into EditableTable ahead of that list would shift it.
    static const EditableTable table{QStringLiteral("edk_validation_libraries"),
                                     {{QStringLiteral("libraryid"), IntegerField(EDkAdminFacade::Fields::kValidationDllID)},
                                      {QStringLiteral("description"), TextField(EDkAdminFacade::Fields::kDescription, 100),
                                       QString()},
                                      {QStringLiteral("library"), BlobField(EDkAdminFacade::Fields::kDLL), {}, true},
                                      {QStringLiteral("signature"), BlobField(EDkAdminFacade::Fields::kSignature), {}, true}},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {QStringLiteral("libraryid"), QStringLiteral("library"), QStringLiteral("signature")}};
    return table;
}

// Both settings refer to rows in terms and may be null. In these columns the empty third value and
// the false are there to reach the fifth position, where the reference stands.
const EditableTable& AddressCodeSysSettings()
{
    static const EditableTable table{QStringLiteral("edk_address_codesys_settings"),
                                     {{QStringLiteral("addresscodesyssettingsid"),
                                       IntegerField(EDkAdminFacade::Fields::kAddressCodeSysSettingsID)},
                                      {QStringLiteral("organizationtypeaddresscodesys"),
                                       IntegerField(EDkAdminFacade::Fields::kOrganizationTypeAddressCodeSys),
                                       {},
                                       false,
                                       QStringLiteral("terms (term_id)")},
                                      {QStringLiteral("organizationnraddresscodesys"),
                                       IntegerField(EDkAdminFacade::Fields::kOrganizationNrAddressCodeSys),
                                       {},
                                       false,
                                       QStringLiteral("terms (term_id)")}}};
    return table;
}

// Holds only the name of a list, at most 50 characters. What the list contains is kept in
// edk_list_referral_types and edk_list_specialities, whose rows refer to listid, so this table
// must be created before those two.
const EditableTable& ReferralTypeLists()
{
    static const EditableTable table{QStringLiteral("edk_referral_type_lists"),
                                     {{QStringLiteral("listid"), IntegerField(EDkAdminFacade::Fields::kListID)},
                                      {QStringLiteral("listname"), TextField(EDkAdminFacade::Fields::kListName, 50), QString()}}};
    return table;
}

} // namespace EDkTables

// The order of the entries, and of the statements inside each, follows the references:
// edk_agreements comes before its users and bills, edk_bills before the article lines, and the
// patient and insurance groups before edk_patient_data. A new statement has to come after the
// tables it names. The texts are built anew on each call from the table descriptions above.
QList<Migration> EDkMigrations()
{
    using namespace EDkTables;
    // An entry gives area, number, description, statements and a function; only the last has a
    // function, and it has no statements because its change depends on the kind of database. In
    // edk_invoice_bills and edk_collective_bill_bills the bill alone is the primary key, so a bill
    // can be on at most one invoice and one collective bill. The marks {id} and {blob} are not SQL
    // types and must be replaced before the statement runs. edk_list_specialities refers to
    // edk_specialities by both key columns, while edk_agreement_specialities keeps its own copy of
    // the name without such a reference.
    return {{QString(kEDkSchemaArea),
             1,
             QStringLiteral("agreements with their users, price list articles, bills and their article lines"),
             {Agreements().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_agreements_by_unit ON edk_agreements (unitid)"),
              QStringLiteral("CREATE TABLE edk_agreement_users (agreementid INTEGER NOT NULL REFERENCES "
                             "edk_agreements (agreementid), userid INTEGER NOT NULL REFERENCES users (user_id), "
                             "autocomplete BOOLEAN NOT NULL DEFAULT FALSE, defaultinconvieniencecode VARCHAR(10), "
                             "PRIMARY KEY (agreementid, userid))"),
              Articles().CreateTableStatement(), QStringLiteral("CREATE INDEX edk_articles_by_nr ON edk_articles (articlenr)"),
              Bills().CreateTableStatement(), QStringLiteral("CREATE INDEX edk_bills_by_patient ON edk_bills (patientid)"),
              PatientArticles().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_patient_articles_by_bill ON edk_patient_articles (edkbillid)")},
             {}},
            {QString(kEDkSchemaArea),
             2,
             QStringLiteral("referral types and the patients' referrals"),
             {ReferralTypes().CreateTableStatement(), Referrals().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_referrals_by_patient ON edk_referrals (patientid, agreementid)"),
              QStringLiteral("CREATE INDEX edk_bills_by_referral ON edk_bills (referralid)")},
             {}},
            {QString(kEDkSchemaArea),
             3,
             QStringLiteral("patient groups, health insurance groups and the patients' economy data"),
             {QStringLiteral("CREATE TABLE edk_patient_groups (patientgroup VARCHAR(1) PRIMARY KEY, "
                             "description VARCHAR(200) NOT NULL DEFAULT '', sortorder INTEGER NOT NULL DEFAULT 0)"),
              QStringLiteral("CREATE TABLE edk_health_insurance_groups (healthinsurancegroup VARCHAR(1) PRIMARY KEY, "
                             "description VARCHAR(200) NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE TABLE edk_patient_data (patientid INTEGER PRIMARY KEY REFERENCES patients "
                             "(patient_id), agreementid INTEGER REFERENCES edk_agreements (agreementid), "
                             "billstatisticvalue VARCHAR(6), healthinsurancegroup VARCHAR(1) REFERENCES "
                             "edk_health_insurance_groups (healthinsurancegroup), patientgroup VARCHAR(1) "
                             "REFERENCES edk_patient_groups (patientgroup))")},
             {}},
            {QString(kEDkSchemaArea),
             4,
             QStringLiteral(
                 "article groups, specialities, inconvenience codes, the articles' codes and the agreements' specialities"),
             {QStringLiteral("CREATE TABLE edk_article_groups (articlegroup VARCHAR(1) PRIMARY KEY, description "
                             "VARCHAR(200) NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE TABLE edk_specialities (specialitytype VARCHAR(10) NOT NULL, specialitynr "
                             "VARCHAR(10) NOT NULL, name VARCHAR(100) NOT NULL DEFAULT '', PRIMARY KEY (specialitytype, "
                             "specialitynr))"),
              QStringLiteral("CREATE TABLE edk_inconvenience_codes (inconveniencecode VARCHAR(10) PRIMARY KEY, "
                             "inconveniencetext VARCHAR(200) NOT NULL DEFAULT '')"),
              ArticleCodes().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_article_codes_by_article ON edk_article_codes (articlenr, "
                             "inconveniencecode, specialitytype, specialitynr)"),
              QStringLiteral("CREATE TABLE edk_agreement_specialities (agreementid INTEGER NOT NULL REFERENCES "
                             "edk_agreements (agreementid), specialitytype VARCHAR(10) NOT NULL, specialitynr "
                             "VARCHAR(10) NOT NULL, name VARCHAR(100) NOT NULL DEFAULT '', PRIMARY KEY (agreementid, "
                             "specialitytype, specialitynr))")},
             {}},
            {QString(kEDkSchemaArea),
             5,
             QStringLiteral("the bill validation library with its signature; invoices and their bills"),
             {QStringLiteral("CREATE TABLE edk_validation_libraries (libraryid {id}, library {blob} NOT NULL, "
                             "signature {blob} NOT NULL)"),
              Invoices().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_invoices_by_agreement ON edk_invoices (agreementid, invoicenr)"),
              QStringLiteral("CREATE TABLE edk_invoice_bills (edkbillid INTEGER PRIMARY KEY REFERENCES edk_bills "
                             "(edkbillid), edkinvoiceid INTEGER NOT NULL REFERENCES edk_invoices (edkinvoiceid))"),
              QStringLiteral("CREATE INDEX edk_invoice_bills_by_invoice ON edk_invoice_bills (edkinvoiceid)")},
             {}},
            {QString(kEDkSchemaArea),
             kEDkPaymentsMigration,
             QStringLiteral("payment types, the payments of bills and invoices, collective bills and their bills"),
             {PaymentTypes().CreateTableStatement(), Payments().CreateTableStatement(),
              QStringLiteral("CREATE INDEX edk_payments_by_agreement ON edk_payments (agreementid, paymentdate)"),
              CollectiveBills().CreateTableStatement(),
              QStringLiteral("CREATE TABLE edk_collective_bill_bills (edkbillid INTEGER PRIMARY KEY REFERENCES edk_bills "
                             "(edkbillid), edkcollectivebillid INTEGER NOT NULL REFERENCES edk_collective_bills "
                             "(edkcollectivebillid))"),
              QStringLiteral("CREATE INDEX edk_collective_bill_bills_by_collective_bill ON edk_collective_bill_bills "
                             "(edkcollectivebillid)")},
             {}},
            {QString(kEDkSchemaArea),
             kValidationDescriptionMigration,
             QStringLiteral("the description of a stored validation library; the address code-system settings"),
             {ValidationLibraries().AddColumnStatement(QStringLiteral("description")),
              AddressCodeSysSettings().CreateTableStatement()},
             {}},
            {QString(kEDkSchemaArea),
             kEDkCatalogueMigration,
             QStringLiteral("invoice and organization types, the agreements' respite, VAT and bill statistics, the "
                            "referral type lists"),
             {QStringLiteral("CREATE TABLE edk_invoice_types (invoicetype VARCHAR(2) PRIMARY KEY, description "
                             "VARCHAR(200) NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE TABLE edk_organization_types (organizationtype VARCHAR(8) PRIMARY KEY, "
                             "description VARCHAR(200) NOT NULL DEFAULT '')"),
              Agreements().AddColumnStatement(QStringLiteral("respite")), Agreements().AddColumnStatement(QStringLiteral("vat")),
              Agreements().AddColumnStatement(QStringLiteral("showbillstatistics")), ReferralTypeLists().CreateTableStatement(),
              QStringLiteral("CREATE TABLE edk_list_referral_types (listid INTEGER NOT NULL REFERENCES "
                             "edk_referral_type_lists (listid), referraltypeid INTEGER NOT NULL REFERENCES "
                             "edk_referral_types (referraltypeid), PRIMARY KEY (listid, referraltypeid))"),
              QStringLiteral("CREATE TABLE edk_list_specialities (listid INTEGER NOT NULL REFERENCES "
                             "edk_referral_type_lists (listid), specialitytype VARCHAR(10) NOT NULL, specialitynr "
                             "VARCHAR(10) NOT NULL, PRIMARY KEY (listid, specialitytype, specialitynr), FOREIGN KEY "
                             "(specialitytype, specialitynr) REFERENCES edk_specialities (specialitytype, "
                             "specialitynr))")},
             {}},
            {QString(kEDkSchemaArea),
             kReferrerNrMigration,
             QStringLiteral("the referrer's number of a referral and of its bill takes 25 characters"),
             {},
             WidenReferrerNumbers}};
}

} // namespace qor
