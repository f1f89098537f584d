/*
 * Copies the economy's sets into flat in-memory datasets whose column names the reports refer to.
 * Each builder defines its columns, walks the source from first to last with Append, fill and Post
 * for a row, and returns the dataset rewound to its first row. The walk moves the source's own
 * cursor to the end, so a caller that reads from it afterwards must position it again. Some
 * columns exist only for certain inputs, and the fill code tests the same conditions as the
 * definitions. Rounding of amounts and the search for the latest article date are kept here too.
 */
#include "EDkPrintData.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyDk.h"
#include "EDkTexts.h"
#include "FieldDefBuilders.h"
#include "ZVFrameData.h"
#include "ZVPatient.h"
#include "ZVUnit.h"

#include <cmath>
#include <optional>

namespace qor::economydk {

using namespace FieldDefBuilders;

namespace {

// Writes into the row being filled, so it belongs between Append and Post. The name has to match a
// column defined by the builder at hand.
void SetText(DataSet& data, const char* name, const QString& value)
{
    data.FieldByName(QString::fromLatin1(name)).SetAsString(value);
}

void SetInteger(DataSet& data, const char* name, int value)
{
    data.FieldByName(QString::fromLatin1(name)).SetAsInteger(value);
}

// A null moment stays null.
void SetMoment(DataSet& data, const char* name, const QDateTime& value)
{
    Field& field = data.FieldByName(QString::fromLatin1(name));
    // isValid is false for a null moment and for an impossible date alike, so both end up as null
    // in the report.
    if (value.isValid())
        field.SetAsDateTime(value);
    else
        field.Clear();
}

// Cuts a moment to the start of its day: 5 March 14:30 becomes 5 March 00:00. The test keeps an
// unset moment null.
QDateTime DayOf(const QDateTime& moment)
{
    return moment.isValid() ? moment.date().startOfDay() : QDateTime();
}

// Name and initials come from the same user object, so the two columns cannot drift apart.
void SetUser(DataSet& data, const char* nameField, const char* initialField, const TZVPerson& user)
{
    SetText(data, nameField, user.Name());
    SetText(data, initialField, user.Initial());
}

// Size matters for the String columns; the other types are defined with the default 0.
FieldDef Def(const char* name, FieldType type, int size = 0)
{
    return {QString::fromLatin1(name), type, size};
}

void AddDefs(DataSet& data, std::initializer_list<FieldDef> defs)
{
    for (const FieldDef& def : defs)
        data.AddFieldDef(def);
}

// The patient columns of the list classes that carry them.
std::optional<TPatientSet> PatientOf(const TBillSet& bills)
{
    // The set arrives as its base type. The pointer form of dynamic_cast gives null for another
    // class instead of throwing, so the next class can be tried.
    if (const auto* list = dynamic_cast<const TBillList*>(&bills))
        return list->Patient();
    if (const auto* collective = dynamic_cast<const TCollectiveBillDataBills*>(&bills))
        return collective->Patient();
    // A plain bill set, such as the one PrintBill fetches for a single bill, may carry no patient
    // columns; FillBill then leaves the patient's name and code number unset.
    return std::nullopt;
}

// Fills the appended row from the bill the cursor stands on. The optional parts (inconvenience
// text, patient, referral, agreement) are skipped when their source is missing, and their columns
// keep the state Append gave them.
void FillBill(DataSet& data, const TBillSet& bill, const TBillPrintSources& sources)
{
    SetInteger(data, "BillID", bill.BillID());
    const QDateTime billDate = bill.Get(TBillSet::BillDate);
    // The same moment goes out twice, as a bare day and with its time, so that a report can pick
    // either one.
    SetMoment(data, "Date", DayOf(billDate));
    SetMoment(data, "DateTime", billDate);
    SetMoment(data, "Created", bill.Get(TBillSet::Created));
    const QString inconvenienceCode = bill.Get(TBillSet::InconvenienceCode);
    SetText(data, "InconvenienceCode", inconvenienceCode);
    // LocateCode moves the codes set to the match, and the text is read from that row. An unknown
    // code is still printed as a code, just without text.
    if (sources.inconvenienceCodes.LocateCode(inconvenienceCode))
        SetText(data, "InconvenienceText", sources.inconvenienceCodes.Get(TInconvenienceCodes::InconvenienceText));
    SetText(data, "Speciality", bill.SpecialityText());
    SetUser(data, "ResponsibleName", "ResponsibleInitial", sources.userOf(bill.Get(TBillSet::Responsible)));
    if (const std::optional<TPatientSet> patient = PatientOf(bill)) {
        SetText(data, "PatientName", patient->Get(TPatientSet::Name));
        SetText(data, "PatientCodeNr", patient->DisplayCodeID());
    }
    SetMoment(data, "Printed", bill.Get(TBillSet::Printed));
    SetMoment(data, "Complete", bill.Get(TBillSet::Closed));
    // Without a referral the three columns stay unset rather than being given empty or default
    // values.
    if (bill.HasReferral()) {
        SetText(data, "ReferralAgreementNr", bill.Get(TBillSet::ReferralAgreementNr));
        SetMoment(data, "ReferralDate", bill.Get(TBillSet::ReferralDate));
        SetText(data, "ReferralType", QString(bill.Get(TBillSet::ReferralType)));
    }
    SetText(data, "PatientCardStatus", bill.PatientCardStatusText());
    // The null test must come first. It also matches the definitions: without agreements the
    // builder adds no agreement columns, so there would be nothing to fill.
    if (sources.agreements && sources.agreements->LocateAgreement(bill.Get(TBillSet::AgreementID)))
        FillAgreementFields(data, *sources.agreements);
}

} // namespace

// Rounds to the nearest whole unit, where a bare cast would cut: 333 at 1.5 is 499.5 and gives
// 500, not 499. In the default rounding mode a half goes to the even neighbour, so 101 at 0.5 is
// 50.5 and gives 50. The long double product loses no more precision than a double one would on
// large amounts.
qint64 AmountTimes(qint64 amount, double quantity)
{
    return static_cast<qint64>(std::nearbyint(static_cast<long double>(amount) * quantity));
}

// The counterpart of FillAgreementFields: a column written there has to be defined here under the
// same name. The bill and invoice builders call it only when they were given agreements.
void AddAgreementFieldDefs(DataSet& data)
{
    AddDefs(data, {Def("AgreementName", FieldType::String, 100), Def("AgreementShortName", FieldType::String, 100),
                   Def("AgreementNr", FieldType::String, 20), Def("AgreementAddress1", FieldType::String, 50),
                   Def("AgreementAddress2", FieldType::String, 50), Def("AgreementZipCode", FieldType::String, 10),
                   Def("AgreementCity", FieldType::String, 50), Def("AgreementPhoneNumber", FieldType::String, 100),
                   Def("AgreementAccountNumber", FieldType::String, 20), Def("AgreementPaymentNumber", FieldType::String, 20),
                   Def("AgreementCreditorNumber", FieldType::Integer), Def("AgreementOrganizationType", FieldType::String, 8),
                   Def("AgreementOrganizationNumber", FieldType::String, 20), Def("AgreementInvoiceType", FieldType::String, 2)});
}

// Reads the agreement the set currently stands on, so the caller must have located it with success
// first.
void FillAgreementFields(DataSet& data, const TAgreements& agreements)
{
    SetText(data, "AgreementName", agreements.Get(TAgreements::Name));
    SetText(data, "AgreementShortName", agreements.DisplayName());
    SetText(data, "AgreementNr", agreements.Get(TAgreements::AgreementNr));
    // Address and phone come from the agreement's unit, not from the agreement. Without frame data
    // a default unit stands in, so the fields below are still written, with its default values.
    const TZVUnit unit = FrameData() ? FrameData()->GetUnit(agreements.Get(TAgreements::UnitID)) : TZVUnit{};
    SetText(data, "AgreementAddress1", unit.address1);
    SetText(data, "AgreementAddress2", unit.address2);
    SetText(data, "AgreementZipCode", unit.zipCode);
    SetText(data, "AgreementCity", unit.city);
    SetText(data, "AgreementPhoneNumber", unit.phoneNumber);
    SetText(data, "AgreementAccountNumber", agreements.Get(TAgreements::AccountNr));
    SetText(data, "AgreementPaymentNumber", agreements.Get(TAgreements::PaymentNr));
    SetInteger(data, "AgreementCreditorNumber", agreements.Get(TAgreements::CreditorNumber));
    SetText(data, "AgreementOrganizationType", agreements.Get(TAgreements::OrganizationType));
    SetText(data, "AgreementOrganizationNumber", agreements.Get(TAgreements::OrganizationNumber));
    SetText(data, "AgreementInvoiceType", agreements.Get(TAgreements::InvoiceType));
}

// One row for each bill in the set's current order. PrintBill moves its bill back to the first row
// after this call for the reason given above.
std::unique_ptr<DataSet> BuildBillsDataSet(TBillSet& bills, const TBillPrintSources& sources)
{
    auto data = std::make_unique<DataSet>();
    AddDefs(*data, {Def("BillID", FieldType::Integer), Def("Date", FieldType::DateTime), Def("DateTime", FieldType::DateTime),
                    Def("Created", FieldType::DateTime), Def("InconvenienceCode", FieldType::String, 3),
                    Def("InconvenienceText", FieldType::String, 50), Def("Speciality", FieldType::String, 10),
                    Def("ResponsibleName", FieldType::String, 100), Def("ResponsibleInitial", FieldType::String, 3),
                    Def("PatientName", FieldType::String, 100), Def("PatientCodeNr", FieldType::String, 38),
                    Def("Printed", FieldType::DateTime), Def("Complete", FieldType::DateTime),
                    Def("ReferralAgreementNr", FieldType::String, 6), Def("ReferralDate", FieldType::DateTime),
                    Def("ReferralType", FieldType::String, 1), Def("PatientCardStatus", FieldType::String, 20)});
    // Decided once for the whole dataset: with agreements given, the columns exist even for a bill
    // whose agreement is not found.
    if (sources.agreements)
        AddAgreementFieldDefs(*data);
    for (bills.Rows().First(); !bills.Rows().Eof(); bills.Rows().Next()) {
        data->Append();
        FillBill(*data, bills, sources);
        data->Post();
    }
    // Appending leaves the dataset on its last row; the rewind lets a reader start from the top.
    data->First();
    return data;
}

// Kept apart from BuildPatientArticlesDataSet so that the invoice printout can put its "InvoiceID"
// column before these and fill the rest with FillPatientArticleFields.
void AddPatientArticleFieldDefs(DataSet& data)
{
    AddDefs(data, {Def("BillID", FieldType::Integer), Def("ArticleNr", FieldType::Integer),
                   Def("ArticleGroup", FieldType::String, 1), Def("Quantity", FieldType::Float),
                   Def("ArticleCode", FieldType::String, 6), Def("ArticleText", FieldType::String, 30),
                   Def("MainArticle", FieldType::Boolean), Def("Reimbursement", FieldType::Currency),
                   Def("PatientFee", FieldType::Currency), Def("Date", FieldType::DateTime), Def("DateTime", FieldType::DateTime),
                   Def("TaxPercentage", FieldType::Float), Def("InconvenienceCode", FieldType::String, 3),
                   Def("UserName", FieldType::String, 100), Def("UserInitial", FieldType::String, 3)});
}

// Fills one appended row from the current line and leaves both cursors alone; the caller does the
// Append, the Post and the stepping.
void FillPatientArticleFields(DataSet& data, const TPatientArticleSet& lines, const TUserOfDataID& userOf)
{
    using Line = TPatientArticleSet;
    SetInteger(data, "BillID", lines.BillID());
    SetInteger(data, "ArticleNr", lines.Get(Line::ArticleNr));
    SetText(data, "ArticleGroup", QString(lines.Get(Line::ArticleGroup)));
    data.FieldByName(QStringLiteral("Quantity")).SetAsFloat(lines.Get(Line::Quantity));
    SetText(data, "ArticleCode", lines.Get(Line::ArticleCode));
    SetText(data, "ArticleText", lines.Get(Line::ArticleText));
    data.FieldByName(QStringLiteral("MainArticle")).SetAsBoolean(lines.Get(Line::MainArticle));
    data.FieldByName(QStringLiteral("Reimbursement")).SetAsCurrencyRaw(lines.Get(Line::Reimbursement));
    // The column is called PatientFee but holds the charged fee. It is not multiplied by the
    // quantity, which has its own column: a fee of 500 at quantity 2 goes out as 500 and 2.
    data.FieldByName(QStringLiteral("PatientFee")).SetAsCurrencyRaw(lines.ChargedFee());
    const QDateTime dataDate = lines.Get(Line::DataDate);
    SetMoment(data, "Date", DayOf(dataDate));
    SetMoment(data, "DateTime", dataDate);
    data.FieldByName(QStringLiteral("TaxPercentage")).SetAsFloat(lines.Get(Line::TaxPercentage));
    SetText(data, "InconvenienceCode", lines.Get(Line::InconvenienceCode));
    SetUser(data, "UserName", "UserInitial", userOf(lines.Get(Line::Responsible)));
}

// Neither sorts nor filters: the rows come out as the caller arranged them, which is why PrintBill
// sorts beforehand.
std::unique_ptr<DataSet> BuildPatientArticlesDataSet(TPatientArticleSet& lines, const TUserOfDataID& userOf)
{
    auto data = std::make_unique<DataSet>();
    AddPatientArticleFieldDefs(*data);
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        data->Append();
        FillPatientArticleFields(*data, lines, userOf);
        data->Post();
    }
    data->First();
    return data;
}

namespace {

// Takes the patient from the lookup when there is one, with address and phone, and otherwise from
// the list class, which gives name and code number. For a plain invoice set without a lookup it
// writes nothing.
void FillInvoicePatient(DataSet& data, const TInvoiceSet& invoice, const TPatientRecordOf& patientRecordOf)
{
    if (patientRecordOf) {
        // Looked up anew for each invoice, since the invoices of one printout may belong to
        // different patients.
        const TZVPatient patient = patientRecordOf(invoice.Get(TInvoiceSet::PatientID));
        SetText(data, "PatientName", patient.Name());
        SetText(data, "PatientCodeNr", patient.GetDisplayCodeNumber());
        SetText(data, "PatientAddress1", patient.address1);
        SetText(data, "PatientAddress2", patient.address2);
        SetText(data, "PatientZipCode", patient.zipCode);
        SetText(data, "PatientCity", patient.city);
        SetText(data, "PatientPhoneNumber", patient.homePhone);
    } else if (const auto* list = dynamic_cast<const TInvoiceList*>(&invoice)) {
        SetText(data, "PatientName", list->Patient().Get(TPatientSet::Name));
        SetText(data, "PatientCodeNr", list->Patient().DisplayCodeID());
    }
}

} // namespace

// The columns depend on the arguments: agreement columns with agreements, seven patient columns
// with a patient lookup, two for an invoice list without one, and none for a plain set without
// one.
std::unique_ptr<DataSet> BuildInvoicesDataSet(TInvoiceSet& invoices, TAgreements* agreements, const TUserOfDataID& userOf,
                                              const TPatientRecordOf& patientRecordOf)
{
    auto data = std::make_unique<DataSet>();
    AddDefs(*data, {Def("InvoiceID", FieldType::Integer), Def("CreatedByName", FieldType::String, 100),
                    Def("CreatedByInitial", FieldType::String, 3), Def("ResponsibleName", FieldType::String, 100),
                    Def("ResponsibleInitial", FieldType::String, 3)});
    if (agreements)
        AddAgreementFieldDefs(*data);
    // This chain has to test the same conditions in the same order as FillInvoicePatient. If they
    // differed, a row could be filled into columns that were never defined.
    if (patientRecordOf)
        AddDefs(*data, {Def("PatientName", FieldType::String, 100), Def("PatientCodeNr", FieldType::String, 38),
                        Def("PatientAddress1", FieldType::String, 50), Def("PatientAddress2", FieldType::String, 50),
                        Def("PatientZipCode", FieldType::String, 10), Def("PatientCity", FieldType::String, 50),
                        Def("PatientPhoneNumber", FieldType::String, 100)});
    else if (dynamic_cast<const TInvoiceList*>(&invoices))
        AddDefs(*data, {Def("PatientName", FieldType::String, 100), Def("PatientCodeNr", FieldType::String, 38)});
    AddDefs(*data,
            {Def("InvoiceDate", FieldType::DateTime), Def("InvoiceNr", FieldType::Integer), Def("Respite", FieldType::Integer)});
    for (invoices.Rows().First(); !invoices.Rows().Eof(); invoices.Rows().Next()) {
        data->Append();
        SetInteger(*data, "InvoiceID", invoices.InvoiceID());
        SetUser(*data, "CreatedByName", "CreatedByInitial", userOf(invoices.Get(TInvoiceSet::CreatedBy)));
        SetUser(*data, "ResponsibleName", "ResponsibleInitial", userOf(invoices.Get(TInvoiceSet::Responsible)));
        // Locating moves the shared agreements set for each invoice. When it fails the fill is
        // skipped, as the set would not stand on this invoice's agreement.
        if (agreements && agreements->LocateAgreement(invoices.Get(TInvoiceSet::AgreementID)))
            FillAgreementFields(*data, *agreements);
        FillInvoicePatient(*data, invoices, patientRecordOf);
        SetMoment(*data, "InvoiceDate", invoices.Get(TInvoiceSet::InvoiceDate));
        // A column of its own beside "InvoiceID": the relation to the lines runs on the id, not on
        // this number.
        SetInteger(*data, "InvoiceNr", invoices.Get(TInvoiceSet::InvoiceNr));
        SetInteger(*data, "Respite", invoices.Get(TInvoiceSet::Respite));
        data->Post();
    }
    data->First();
    return data;
}

// Patient name and code number come from the list's joined patient columns, so no patient lookup
// is needed.
std::unique_ptr<DataSet> BuildReferralsDataSet(TReferralList& referrals)
{
    auto data = std::make_unique<DataSet>();
    // ReferralType is an integer here, while the bill dataset has a one-character text under the
    // same name. The longer free texts are Memo columns, which are given no size.
    AddDefs(*data, {Def("Received", FieldType::DateTime), Def("ReferralDate", FieldType::DateTime),
                    Def("ReferralType", FieldType::Integer), Def("ReferralTypeDescription", FieldType::String, 50),
                    Def("ReferralTypeText", FieldType::Memo), Def("PatientCodeNr", FieldType::String, 38),
                    Def("PatientName", FieldType::String, 100), Def("AgreementNr", FieldType::String, 25),
                    Def("Careliable", FieldType::String, 40), Def("Speciality", FieldType::String, 10),
                    Def("Summary", FieldType::Memo)});
    for (referrals.Rows().First(); !referrals.Rows().Eof(); referrals.Rows().Next()) {
        data->Append();
        SetMoment(*data, "Received", referrals.Get(TReferrals::Received));
        SetMoment(*data, "ReferralDate", referrals.Get(TReferrals::ReferralDate));
        SetInteger(*data, "ReferralType", referrals.Get(TReferrals::ReferralType));
        SetText(*data, "ReferralTypeDescription", referrals.Get(TReferrals::ReferralTypeDescription));
        SetText(*data, "ReferralTypeText", referrals.Get(TReferrals::ReferralTypeText));
        SetText(*data, "PatientCodeNr", referrals.Patient().DisplayCodeID());
        SetText(*data, "PatientName", referrals.Patient().Get(TPatientSet::Name));
        SetText(*data, "AgreementNr", referrals.Get(TReferrals::AgreementNr));
        SetText(*data, "Careliable", referrals.Get(TReferrals::Careliable));
        SetText(*data, "Speciality", referrals.SpecialityText());
        SetText(*data, "Summary", referrals.Get(TReferrals::Summary));
        data->Post();
    }
    data->First();
    return data;
}

// Lists the articles themselves rather than lines on a bill, so there is no quantity, date or
// user. The reimbursement goes out as base and factor, which are not multiplied here.
std::unique_ptr<DataSet> BuildArticlesDataSet(TArticleSet& articles)
{
    auto data = std::make_unique<DataSet>();
    AddDefs(*data,
            {Def("ArticleNr", FieldType::Integer), Def("InconvenienceCode", FieldType::String, 3),
             Def("SpecialityType", FieldType::String, 3), Def("SpecialityNr", FieldType::String, 4),
             Def("ArticleGroup", FieldType::String, 4), Def("MainArticle", FieldType::Boolean), Def("Local", FieldType::Boolean),
             Def("ReimbursementBase", FieldType::Currency), Def("ReimbursementFactor", FieldType::Float),
             Def("PatientFee", FieldType::Currency), Def("TaxPercentage", FieldType::Float)});
    for (articles.Rows().First(); !articles.Rows().Eof(); articles.Rows().Next()) {
        data->Append();
        SetInteger(*data, "ArticleNr", articles.Get(TArticleSet::ArticleNr));
        SetText(*data, "InconvenienceCode", articles.Get(TArticleSet::InconvenienceCode));
        SetText(*data, "SpecialityType", articles.Get(TArticleSet::SpecialityType));
        SetText(*data, "SpecialityNr", articles.Get(TArticleSet::SpecialityNr));
        // The group passes through CodeCharText into a column 4 wide, unlike the bill lines, which
        // write it directly into a column of size 1.
        SetText(*data, "ArticleGroup", CodeCharText(articles.Get(TArticleSet::ArticleGroup)));
        data->FieldByName(QStringLiteral("MainArticle")).SetAsBoolean(articles.Get(TArticleSet::MainArticle));
        data->FieldByName(QStringLiteral("Local")).SetAsBoolean(articles.Get(TArticleSet::Local));
        // The amount is handed over as stored, without scaling it here; the same goes for
        // PatientFee below.
        data->FieldByName(QStringLiteral("ReimbursementBase")).SetAsCurrencyRaw(articles.Get(TArticleSet::ReimbursementBase));
        data->FieldByName(QStringLiteral("ReimbursementFactor")).SetAsFloat(articles.Get(TArticleSet::ReimbursementFactor));
        data->FieldByName(QStringLiteral("PatientFee")).SetAsCurrencyRaw(articles.Get(TArticleSet::PatientFee));
        data->FieldByName(QStringLiteral("TaxPercentage")).SetAsFloat(articles.Get(TArticleSet::TaxPercentage));
        data->Post();
    }
    data->First();
    return data;
}

// The given date is the lower bound: with 3 March and lines of 1 and 5 March the result is 5
// March, with a line of 1 March alone it stays 3 March. Without lines the date comes back
// unchanged, even an invalid one. Moves the cursor of the lines to the end.
QDate LatestArticleDate(TPatientArticleSet& lines, const QDate& date)
{
    QDate latest = date;
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        const QDate lineDate = lines.Get(TPatientArticleSet::DataDate).date();
        // Lines without a date are passed over. If the starting date is invalid, the first dated
        // line takes its place and the comparison goes on from there.
        if (lineDate.isValid() && (!latest.isValid() || lineDate > latest))
            latest = lineDate;
    }
    return latest;
}

QDate LatestBillArticleDate(const TEconomyDk& economy, int billId, const QDate& date)
{
    // The fetched set is a temporary that lives until the whole expression is done, so the
    // reference holds throughout the walk.
    return LatestArticleDate(*economy.GetPatientArticles(billId), date);
}

} // namespace qor::economydk
