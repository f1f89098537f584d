/*
 * Gives the economy's recordsets typed access and the small rules that go with their rows. Most
 * methods work on the current row of the underlying DataSet, so callers have to position it first
 * with a Locate method or by iterating. Filters and sort orders go through FilterRows and SortBy,
 * which set them on the shared rows and so affect everyone reading the same set. Amounts are
 * integers of ten-thousandths and percentages are applied through PercentOf. At the end,
 * ArticlesToPatientArticles joins articles with their codes into new patient lines.
 */
#include "EDkTypedDataSets.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"

#include <QLocale>
#include <algorithm>

namespace qor::economydk {

namespace {

// Two decimals in the user's locale.
QString TwoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Reached by name because the stored number is one lower than the status callers see;
// PatientCardStatus and SetPatientCardStatus do the shift.
constexpr char kPatientCardStatus[] = "PatientCardStatus";

QString FieldName(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

Field& TypedRows::FieldNamed(const char* name) const
{
    return Rows().FieldByName(FieldName(name));
}

bool TypedRows::IsNull(const char* name) const
{
    return FieldNamed(name).IsNull();
}

// Switches a money field between null and having a value. Turning it on leaves an existing amount
// alone and puts 0 only in a null field, so calling it after an amount has been set does no harm.
void TypedRows::SetHas(const char* name, bool has)
{
    Field& field = FieldNamed(name);
    if (!has)
        field.Clear();
    else if (field.IsNull())
        field.SetAsCurrencyRaw(0);
}

QString TypedRows::SpecialityOf(const char* typeName, const char* nrName) const
{
    return SpecialityText(FieldNamed(typeName).AsString(), FieldNamed(nrName).AsString());
}

// Splits one text over both fields: "A-12" stores "A" and "12", "12" stores "SPC" and "12", and an
// empty text empties both.
void TypedRows::SetSpecialityOf(const char* typeName, const char* nrName, const QString& text)
{
    FieldNamed(typeName).SetAsString(SpecialityTypeOf(text));
    FieldNamed(nrName).SetAsString(SpecialityNrOf(text));
}

void TypedRows::FilterRows(std::function<bool(const Record&)> test)
{
    // The test is in place before filtering is switched on, so the rows are not filtered by an
    // earlier test in between.
    Rows().SetFilter(std::move(test));
    Rows().SetFiltered(true);
}

void TypedRows::SortBy(const QStringList& fieldNames, bool ascending)
{
    QStringList keys;
    // The direction is repeated for each field: FromDate and ToDate descending become "FromDate
    // DESC, ToDate DESC".
    for (const QString& name : fieldNames)
        keys << name + SortDirection(ascending);
    Rows().SetSort(keys.join(QStringLiteral(", ")));
}

// A null recordset is replaced by an empty one, so m_rows can be used without a check.
TTypedADODataSet::TTypedADODataSet(std::unique_ptr<DataSet> recordset)
    : m_rows(recordset ? std::move(recordset) : std::make_unique<DataSet>())
{
}

TTypedADODataSet::~TTypedADODataSet() = default;

std::unique_ptr<DataSet> TTypedADODataSet::Release()
{
    auto rows = std::move(m_rows);
    // Hands the rows to the caller and puts an empty recordset in their place, which keeps this
    // object usable. References to fields of the old rows now belong to what the caller owns.
    m_rows = std::make_unique<DataSet>();
    return rows;
}

QString TTypedADODataSet::KeyFieldName() const
{
    // A name no recordset is expected to have, for sets without a key of their own.
    return QStringLiteral("Non_Existing_FieldName");
}

bool TTypedADODataSet::LocateByKey(int key)
{
    // FindField comes first, so a set that lacks the key field answers false without a Locate on
    // an unknown name.
    return m_rows->FindField(KeyFieldName()) && m_rows->Locate(KeyFieldName(), key);
}

QString TTypedADODataSet::KeyList()
{
    return ValueList(*m_rows, KeyFieldName());
}

QString TTypedADODataSet::ValueList(DataSet& rows, const QString& fieldName)
{
    QStringList values;
    // Walks the rows themselves and leaves the cursor past the last one, so a caller who needs the
    // current row has to find it again. Duplicates stay in the list.
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(fieldName).AsString();
    return values.join(QLatin1Char(','));
}

void TTypedADODataSet::FilterByValueList(const QString& fieldName, const QString& commaList)
{
    m_filterField = fieldName;
    // Values are not trimmed, so "3, 7" looks for " 7". An empty list splits into one empty value
    // and therefore matches rows whose text is empty.
    m_filterValues = commaList.split(QLatin1Char(','));
    std::sort(m_filterValues.begin(), m_filterValues.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The filter keeps its own copy of the name and values, since it goes on being used after this
    // call returns.
    FilterRows([fieldName, values = m_filterValues](const Record& record) {
        return values.contains(record[fieldName].AsString(), Qt::CaseInsensitive);
    });
}

void TTypedADODataSet::FilterByKeys(const QString& commaList)
{
    FilterByValueList(KeyFieldName(), commaList);
}

QString TPatientSet::DisplayCodeID() const
{
    return FormatCodeNumber(Get(CodeNumber), QString(Get(CodeNumberType)), Get(BirthDate));
}

QString TDataSetWithSpeciality::SpecialityText() const
{
    return SpecialityOf(SpecialityType.name, SpecialityNr.name);
}

void TDataSetWithSpeciality::SetSpecialityText(const QString& text)
{
    SetSpecialityOf(SpecialityType.name, SpecialityNr.name, text);
}

bool TInconvenienceCodes::LocateCode(const QString& code)
{
    return Rows().Locate(FieldName(InconvenienceCode.name), code);
}

QString TArticleSet::PatientFeeText() const
{
    return MoneyText(FieldNamed(PatientFee.name));
}

void TArticleSet::SetPatientFeeText(const QString& text)
{
    SetMoneyText(FieldNamed(PatientFee.name), text);
}

QString TArticleSet::ReimbursementBaseText() const
{
    return MoneyText(FieldNamed(ReimbursementBase.name));
}

void TArticleSet::SetReimbursementBaseText(const QString& text)
{
    SetMoneyText(FieldNamed(ReimbursementBase.name), text);
}

QString TArticleSet::ReimbursementFactorText() const
{
    // The factor means something only beside a base amount, so without a base its text is empty
    // even when a factor is stored.
    return Has(ReimbursementBase) ? TwoDecimals(Get(ReimbursementFactor)) : QString();
}

QString TArticleSet::TaxPercentageText() const
{
    // Likewise the tax percentage is shown only when there is a patient fee.
    return Has(PatientFee) ? TwoDecimals(Get(TaxPercentage)) : QString();
}

QString TArticleSet::SpecialityCollectiveBill() const
{
    return SpecialityOf(SpecialityTypeCollectiveBill.name, SpecialityNrCollectiveBill.name);
}

qint64 TArticleSet::Reimbursement() const
{
    // The factor is a percentage on top of the base: a base of 100.00 (1000000) with factor 25
    // gives 125 percent, 1250000. A negative factor reduces the base.
    return PercentOf(Get(ReimbursementBase), 100.0 + Get(ReimbursementFactor));
}

bool TArticleSet::LocateArticle(const QString& articleNr, const QString& inconvenienceCode, const QString& specialityNr,
                                const QString& specialityType)
{
    // Names and values are matched by position, so both lists must keep the same order. Note that
    // the speciality number comes before the type in the parameters as well.
    return Rows().Locate(QStringList{FieldName(ArticleNr.name), FieldName(InconvenienceCode.name), FieldName(SpecialityNr.name),
                                     FieldName(SpecialityType.name)},
                         QVariantList{articleNr, inconvenienceCode, specialityNr, specialityType}, LocateOption::CaseInsensitive);
}

int TBillSet::PatientCardStatus() const
{
    const Field& field = FieldNamed(kPatientCardStatus);
    if (field.IsNull())
        return 0;
    const int stored = field.AsInteger();
    // Stored 0 to 6 become 1 to 7, which leaves 0 free for unknown. A stored number outside that
    // range also counts as unknown.
    return stored >= 0 && stored <= 6 ? stored + 1 : 0;
}

void TBillSet::SetPatientCardStatus(int status)
{
    Field& field = FieldNamed(kPatientCardStatus);
    // The reverse shift: 7 is stored as 6. Status 0, or any other outside 1 to 7, is stored as
    // null.
    if (status >= 1 && status <= 7)
        field.SetAsInteger(status - 1);
    else
        field.Clear();
}

QString TBillSet::PatientCardStatusText() const
{
    // Qualified because the member of the same name hides the free function.
    return economydk::PatientCardStatusText(PatientCardStatus());
}

void TBillSet::ClearReferral()
{
    for (const char* name : {ReferralDate.name, ReferralAgreementNr.name, ReferralType.name})
        FieldNamed(name).Clear();
}

void TBillSet::FilterByAgreement(int agreementId)
{
    const QString field = FieldName(AgreementID.name);
    // Captures by value, because the filter is evaluated after this method has returned.
    FilterRows([field, agreementId](const Record& record) { return record[field].AsInteger() == agreementId; });
}

void TBillSet::SortByBillDate(bool ascending)
{
    SortBy({FieldName(BillDate.name)}, ascending);
}

bool TBillList::Invoiced() const
{
    // An invoice number of 0 counts as not invoiced, just like null.
    return Has(InvoiceID) && Get(InvoiceID) > 0;
}

bool TInvoiceBills::LocateByBillId(int billId)
{
    return Rows().Locate(FieldName(EDkBillID.name), billId);
}

QString TPatientArticleSet::SpecialityCollectiveBill() const
{
    return SpecialityOf(SpecialityTypeCollectiveBill.name, SpecialityNrCollectiveBill.name);
}

void TPatientArticleSet::SetSpecialityCollectiveBill(const QString& text)
{
    SetSpecialityOf(SpecialityTypeCollectiveBill.name, SpecialityNrCollectiveBill.name, text);
}

bool TPatientArticleSet::LocateBySortOrder(int sortOrder)
{
    return Rows().Locate(FieldName(SortOrder.name), sortOrder);
}

qint64 TPatientArticleSet::ChargedFee() const
{
    const qint64 alternative = Get(AlternativeFee);
    // A non-zero alternative fee replaces the patient fee. An alternative of 0 means there is
    // none, so it can't be used to charge nothing.
    return alternative != 0 ? alternative : Get(PatientFee);
}

qint64 TPatientArticleSet::TaxAmount() const
{
    return PercentOf(ChargedFee(), Get(TaxPercentage));
}

qint64 TPatientArticleSet::ChargedFeeIncludingTax() const
{
    // Rounded once from the fee, not by adding TaxAmount. At an exact half the two ways can differ
    // by a ten-thousandth: for a fee of 1 and 50 percent this gives 2, while TaxAmount is 0.
    return PercentOf(ChargedFee(), 100.0 + Get(TaxPercentage));
}

void TPatientArticleSet::FilterReimbursedOfBill(int billId)
{
    const QString bill = FieldName(EDkBillID.name);
    const QString reimbursement = FieldName(Reimbursement.name);
    FilterRows([bill, reimbursement, billId](const Record& record) {
        // Tests for null and not for zero, so a line with a reimbursement of 0 is kept.
        return record[bill].AsInteger() == billId && !record[reimbursement].IsNull();
    });
}

void TPatientArticleSet::FilterPatientPaid()
{
    const QString patientFee = FieldName(PatientFee.name);
    const QString alternativeFee = FieldName(AlternativeFee.name);
    FilterRows([patientFee, alternativeFee](const Record& record) {
        // Either fee is enough. Here zero does exclude a line, unlike in the reimbursement filter.
        return record[patientFee].AsCurrencyRaw() != 0 || record[alternativeFee].AsCurrencyRaw() != 0;
    });
}

void TPatientArticleSet::SortByDataDate()
{
    SortBy({FieldName(DataDate.name)}, true);
}

void TPatientArticleSet::SortBySortOrder()
{
    SortBy({FieldName(SortOrder.name)}, true);
}

void TArticleCategoryCountBills::FilterByBillIdAndNotEmpty(int billId)
{
    const QString bill = FieldName(EDkBillID.name);
    FilterRows([bill, billId](const Record& record) { return record[bill].AsInteger() == billId; });
}

QString TAgreements::DisplayName() const
{
    return AgreementDisplayName(Get(ShortName), Get(Name));
}

bool TAgreements::LocateAgreement(int agreementId)
{
    return Rows().Locate(FieldName(AgreementID.name), agreementId);
}

void TAgreements::SortByShortName()
{
    SortBy({FieldName(ShortName.name)}, true);
}

bool TUserData::LocateUserData(int userDataId)
{
    return Rows().Locate(FieldName(UserDataID.name), userDataId);
}

void TUserData::SortByInitial()
{
    SortBy({FieldName(Initial.name)}, true);
}

void TReferralTypes::SortByReferralType()
{
    SortBy({FieldName(ReferralType.name)}, true);
}

void TAddressPersons::FilterActive(bool active)
{
    const QString field = FieldName(Active.name);
    FilterRows([field, active](const Record& record) { return record[field].AsBoolean() == active; });
}

void TPatientGroups::SortBySortOrder()
{
    Rows().SetSort(QStringLiteral("SortOrder"));
}

QString TPatientData::AgreementDisplayName() const
{
    return economydk::AgreementDisplayName(Get(ShortName), Get(Name));
}

void TCollectiveBillSet::SortByPeriod(bool ascending)
{
    // Bills with the same start are ordered by end, then by creation, all in the same direction.
    SortBy({FieldName(FromDate.name), FieldName(ToDate.name), FieldName(Created.name)}, ascending);
}

void TInvoiceSet::SortByInvoiceDate(bool ascending)
{
    // The number settles the order of invoices with the same date.
    SortBy({FieldName(InvoiceDate.name), FieldName(InvoiceNr.name)}, ascending);
}

QList<int> MakeBillStatusFlags(bool toBeCompleted, bool toBeInvoiced, bool toBeCollectivelyBilled, bool invoiced,
                               bool collectivelyBilled)
{
    // The position carries the meaning, so the order must stay as it is: only toBeInvoiced set
    // gives 0, 1, 0, 0, 0.
    return {int(toBeCompleted), int(toBeInvoiced), int(toBeCollectivelyBilled), int(invoiced), int(collectivelyBilled)};
}

QList<int> MakeInvoiceStatusFlags(bool toBeHandled, bool printed, bool sent)
{
    return {int(toBeHandled), int(printed), int(sent)};
}

// Yields the statuses that PatientCardStatusText shows as "Home visit" and "Telephone". Case
// matters, and any other code gives 0, unknown.
int CardStatusOfVisitCode(QChar code)
{
    if (code == QLatin1Char('H'))
        return 7;
    if (code == QLatin1Char('T'))
        return 6;
    return 0;
}

QString PatientCardStatusText(int status)
{
    // Indexed by status, so the order has to match the numbers used by PatientCardStatus and
    // CardStatusOfVisitCode.
    static const char* const kTexts[] = {"Unknown",   "Registered", "Out of order", "Unreadable",
                                         "Forgotten", "No card",    "Telephone",    "Home visit"};
    return QString::fromLatin1(status >= 1 && status <= 7 ? kTexts[status] : kTexts[0]);
}

QString AgreementDisplayName(const QString& shortName, const QString& name)
{
    const QString shown = shortName.isEmpty() ? name : shortName;
    // Ten characters still fit whole. A longer name keeps its first eight plus the dots, eleven in
    // all: "Region agreement" becomes "Region a...".
    return shown.size() > 10 ? shown.left(8) + QStringLiteral("...") : shown;
}

namespace {

// Compares the current rows of both sets. The speciality is compared in its combined text form,
// and upper and lower case differ here, unlike in LocateArticle.
bool SameArticle(const TArticleSet& article, const TArticleCodeSet& code)
{
    return article.Get(TArticleSet::ArticleNr) == code.Get(TArticleCodeSet::ArticleNr) &&
           article.Get(TArticleSet::InconvenienceCode) == code.Get(TArticleCodeSet::InconvenienceCode) &&
           article.SpecialityText() == code.SpecialityText();
}

void AppendLine(const TArticleSet& article, const TArticleCodeSet& code, TPatientArticleSet& lines)
{
    using L = TPatientArticleSet;
    using A = TArticleSet;
    lines.Rows().Append();
    lines.Set(L::ArticleNr, article.Get(A::ArticleNr));
    lines.Set(L::ArticleGroup, article.Get(A::ArticleGroup));
    lines.Set(L::InconvenienceCode, article.Get(A::InconvenienceCode));
    lines.Set(L::Reimbursement, article.Reimbursement());
    // Has to follow the amount: Reimbursement() yields a number in any case, and setting it
    // afterwards would overwrite the null of an article without one.
    lines.SetHasReimbursement(article.HasReimbursement());
    lines.Set(L::MainArticle, article.Get(A::MainArticle));
    lines.Set(L::PatientFee, article.Get(A::PatientFee));
    // The same order for the patient fee, so a missing fee does not turn into 0.
    lines.SetHasPatientFee(article.Has(A::PatientFee));
    lines.Set(L::TaxPercentage, article.Get(A::TaxPercentage));
    lines.Set(L::ArticleCategory, article.Get(A::ArticleCategory));
    lines.Set(L::PatientCardCategory, article.Get(A::PatientCardCategory));
    lines.SetSpecialityCollectiveBill(article.SpecialityCollectiveBill());
    lines.Set(L::ArticleCode, code.Get(TArticleCodeSet::ArticleCode));
    lines.Set(L::ArticleText, code.Get(TArticleCodeSet::ArticleText));
    lines.Rows().Post();
}

} // namespace

void ArticlesToPatientArticles(TArticleSet& articles, TArticleCodeSet& codes, TPatientArticleSet& lines)
{
    // Compares every article with every code, rewinding the codes for each article. An article
    // with several matching codes gives several lines, one without a match gives none. Existing
    // lines are kept, and both source cursors end past their last row.
    for (articles.Rows().First(); !articles.Rows().Eof(); articles.Rows().Next())
        for (codes.Rows().First(); !codes.Rows().Eof(); codes.Rows().Next())
            if (SameArticle(articles, codes))
                AppendLine(articles, codes, lines);
}

} // namespace qor::economydk
