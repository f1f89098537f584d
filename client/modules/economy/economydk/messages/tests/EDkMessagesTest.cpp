/*
 * Checks the XML that BuildCollectiveBillMessage and BuildInvoiceMessage make, from rows built in
 * memory. The helpers at the top make data sets from the client facade's field lists and fill them
 * row by row; a test passes them to a builder and reads the answer back with Texts and Element,
 * which search the text and do not parse it. Bills, lines and counts are tied by EDkBillID, so the
 * ids in a test's braces decide what belongs under which bill. Money is given in ten-thousandths:
 * 100'0000 comes out as 100.00.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EDkMessages.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Takes the definitions the client facade gives, so a builder under test meets the same field
// names. The caller owns the empty set, and the typed wrappers below take it over.
std::unique_ptr<DataSet> RowsOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

void SetText(DataSet& rows, const char* field, const QString& value)
{
    rows.FieldByName(QString::fromLatin1(field)).SetAsString(value);
}

// One posted agreement with the id 7 that BillsOf writes in each bill. The first test expects its
// eleven-letter ShortName cut to Hovedsta... in the message, eight letters and three dots.
std::unique_ptr<TAgreements> Agreement()
{
    auto agreement = std::make_unique<TAgreements>(RowsOf(EDkClientFacade::AgreementFields()));
    DataSet& rows = agreement->Rows();
    rows.Append();
    rows.FieldByName(QStringLiteral("AgreementID")).SetAsInteger(7);
    SetText(rows, "Name", QStringLiteral("Region Hovedstaden"));
    SetText(rows, "ShortName", QStringLiteral("Hovedstaden"));
    SetText(rows, "AgreementNr", QStringLiteral("AG-1"));
    SetText(rows, "AccountNr", QStringLiteral("ACC-1"));
    SetText(rows, "PaymentNr", QStringLiteral("PAY-1"));
    SetText(rows, "OrganizationType", QStringLiteral("R"));
    SetText(rows, "OrganizationNumber", QStringLiteral("84"));
    rows.Post();
    return agreement;
}

// What differs between the bills of a test; BillsOf fills in the rest with fixed values. The
// billId also serves as the day in November 2026, so it must lie between 1 and 30 to give a valid
// date.
struct BillRow {
    int billId;
    QString specialityType;
    QString specialityNr;
    QString referralAgreementNr;
    QString name;
    QString nmark;
};

// Serves both bill types, TCollectiveBillDataBills and TInvoiceDataBills; the fields passed must
// belong to the type chosen. The cursor is not moved back to the first row afterwards, so a test
// that depends on the current row sets it itself.
template <typename Bills>
std::unique_ptr<Bills> BillsOf(const QList<FieldDef>& fields, const QList<BillRow>& bills)
{
    auto set = std::make_unique<Bills>(RowsOf(fields));
    DataSet& rows = set->Rows();
    for (const BillRow& bill : bills) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(bill.billId);
        rows.FieldByName(QStringLiteral("AgreementID")).SetAsInteger(7);
        rows.FieldByName(QStringLiteral("BillDate")).SetAsDateTime(QDateTime(QDate(2026, 11, bill.billId), QTime(9, 0)));
        SetText(rows, "InconvenienceCode", QStringLiteral("A"));
        SetText(rows, "SpecialityType", bill.specialityType);
        SetText(rows, "SpecialityNr", bill.specialityNr);
        SetText(rows, "ReferralAgreementNr", bill.referralAgreementNr);
        rows.FieldByName(QStringLiteral("ReferralDate")).SetAsDateTime(QDate(2026, 10, 30).startOfDay());
        SetText(rows, "ReferralType", QStringLiteral("H"));
        SetText(rows, "StatisticValue", QStringLiteral("S1"));
        // The first six digits agree with the birth date set below: 120348 for 12 March 1948.
        SetText(rows, "CodeNumber", QStringLiteral("1203481234"));
        SetText(rows, "Sex", QStringLiteral("F"));
        rows.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1948, 3, 12).startOfDay());
        SetText(rows, "Name", bill.name);
        SetText(rows, "NMark", bill.nmark);
        // FindField asks first because the field list depends on the bill type.
        // HealthInsuranceGroup is taken to come with PatientGroup, so a list with only one of the
        // two would not suit this helper.
        if (rows.FindField(QStringLiteral("PatientGroup"))) {
            SetText(rows, "PatientGroup", QStringLiteral("A"));
            SetText(rows, "HealthInsuranceGroup", QStringLiteral("2"));
        }
        rows.Post();
    }
    return set;
}

// An article line of a bill. A missing reimbursement leaves the field null, which is not the same
// as 0: the first test expects the line without one to be dropped and the line with 0 to stay. The
// fees are in ten-thousandths like the reimbursement.
struct LineRow {
    int billId;
    int articleNr;
    std::optional<qint64> reimbursement;
    double quantity = 1;
    qint64 patientFee = 0;
    qint64 alternativeFee = 0;
    QString collectiveSpeciality;
};

// The typed setters write to the current row of the same rows that the bill's id goes into
// directly, so both must stay between Append and Post.
std::unique_ptr<TPatientArticleSet> LinesOf(const QList<LineRow>& lines)
{
    auto set = std::make_unique<TPatientArticleSet>(RowsOf(EDkClientFacade::PatientArticleFields()));
    DataSet& rows = set->Rows();
    for (const LineRow& line : lines) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(line.billId);
        set->Set(TPatientArticleSet::ArticleNr, line.articleNr);
        set->Set(TPatientArticleSet::ArticleGroup, QChar('B'));
        set->Set(TPatientArticleSet::ArticleText, QStringLiteral("Article %1").arg(line.articleNr));
        set->Set(TPatientArticleSet::DataDate, QDateTime(QDate(2026, 11, 2), QTime(9, 15)));
        set->Set(TPatientArticleSet::Quantity, line.quantity);
        // Skipped rather than set to 0, so that the builder meets a null.
        if (line.reimbursement)
            set->Set(TPatientArticleSet::Reimbursement, *line.reimbursement);
        set->Set(TPatientArticleSet::PatientFee, line.patientFee);
        set->Set(TPatientArticleSet::AlternativeFee, line.alternativeFee);
        set->Set(TPatientArticleSet::TaxPercentage, 25.0);
        // Type and number come in one text, such as ABC-12, which the message splits into
        // SpecialityType ABC and SpecialityNo 12. Without it the article carries no SpecialityType
        // at all.
        if (!line.collectiveSpeciality.isEmpty())
            set->SetSpecialityCollectiveBill(line.collectiveSpeciality);
        rows.Post();
    }
    return set;
}

// Each tuple is a bill's id, a category and its number of articles. A blank category is stored as
// it is, which lets a test check that the message leaves it out.
std::unique_ptr<TArticleCategoryCountBills> CountsOf(const QList<std::tuple<int, QString, int>>& counts)
{
    auto set = std::make_unique<TArticleCategoryCountBills>(RowsOf(EDkClientFacade::BillCategoryCountFields()));
    DataSet& rows = set->Rows();
    for (const auto& [billId, category, count] : counts) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(billId);
        SetText(rows, "ArticleCategory", category);
        rows.FieldByName(QStringLiteral("ArticleCount")).SetAsInteger(count);
        rows.Post();
    }
    return set;
}

// The texts of the elements of that name, in document order.
QStringList Texts(const QString& xml, const QString& element)
{
    QStringList texts;
    // Matches only elements that hold plain text; one with child elements gives nothing. The
    // self-closed form gives an empty text, as its group took no part in the match. So an absent
    // element yields an empty list, and an empty element a list with one empty text.
    const QRegularExpression pattern(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(element));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(xml))
        texts << match.captured(1);
    return texts;
}

// The part of the text from the nth (from 0) opening of the element to its close.
QString Element(const QString& xml, const QString& element, int nth = 0)
{
    // Starting at -1 makes the first search begin at 0 and each further one a character past the
    // last find. The brackets in the search text keep Bill from matching BillNo. A document
    // without the element gives an empty text.
    qsizetype from = -1;
    for (int i = 0; i <= nth; ++i)
        from = xml.indexOf(QStringLiteral("<%1>").arg(element), from + 1);
    if (from < 0)
        return {};
    const QString close = QStringLiteral("</%1>").arg(element);
    // Both tags are part of the result: with the opening at 10 and a close tag of 7 characters at
    // 30, the text is 30 + 7 - 10 = 27 long.
    return xml.mid(from, xml.indexOf(close, from) + close.size() - from);
}

TEST(EDkMessagesTest, ACollectiveBillCarriesEachBillWithItsReimbursedLinesAndItsCategories)
{
    auto bills = BillsOf<TCollectiveBillDataBills>(EDkClientFacade::CollectiveBillBillFields(),
                                                   {{2, "SPC", "80", "  ", "Jensen, Marta Karin Sofie", "22"},
                                                    {3, "ABC", "12", "REF-9", "Holm, Nils", ""}});
    auto lines = LinesOf({{2, 101, 80'0000}, {2, 102, std::nullopt}, {3, 103, 12'5050}, {2, 104, 0}});
    auto counts = CountsOf({{2, "K", 2}, {2, " ", 4}, {3, "L", 1}, {2, "M", 1}});
    // With the cursor on the last row the builder must still write both bills, so it can't simply
    // go on from the current row.
    bills->Rows().Last();

    // Agreement() gives a temporary that lives until the end of this statement, and so outlasts
    // the call.
    const QString xml = BuildCollectiveBillMessage(*Agreement(), *bills, *lines, *counts);

    ASSERT_TRUE(xml.startsWith(QStringLiteral("<QorMessage><Body><QorEconomyDkCollectiveBill><Agreement>"))) << xml.toStdString();
    EXPECT_EQ(Texts(Element(xml, "Agreement"), "AgreementShortName"), QStringList{"Hovedsta..."});
    EXPECT_EQ(Texts(Element(xml, "Agreement"), "OrganizationNo"), QStringList{"84"});
    const QString first = Element(xml, "Bill", 0);
    const QString second = Element(xml, "Bill", 1);
    EXPECT_EQ(xml.count(QStringLiteral("<Bill>")), 2);
    EXPECT_EQ(Texts(first, "BillNo"), QStringList{"2"});
    EXPECT_EQ(Texts(first, "ArticleNo"), (QStringList{"101", "104"})) << "the line without reimbursement is left out";
    EXPECT_EQ(Texts(second, "ArticleNo"), QStringList{"103"});
    EXPECT_EQ(Texts(first, "Category"), (QStringList{"K", "M"})) << "blank categories are left out";
    EXPECT_EQ(Texts(second, "Category"), QStringList{"L"});
    // Bill 2's number is two spaces and not empty, so the builder has to look past spaces to find
    // it blank.
    EXPECT_FALSE(first.contains(QStringLiteral("<Referral>"))) << "a blank referral agreement number";
    EXPECT_EQ(Texts(Element(second, "Referral"), "AgreementNo"), QStringList{"REF-9"});
    EXPECT_EQ(Texts(first, "FirstName"), QStringList{"Karin Sofie"}) << "the call name";
    EXPECT_EQ(Texts(first, "SurName"), QStringList{"Jensen"});
    EXPECT_EQ(Texts(first, "PatientGroup"), QStringList{"A"});
    EXPECT_EQ(Texts(first, "HealthInsuranceGroup"), QStringList{"2"});
    // 12'5050 lies exactly halfway between 12.50 and 12.51, and the even last digit wins; rounding
    // half up would give 12.51.
    EXPECT_EQ(Texts(second, "Reimbursement"), QStringList{"12.50"}) << "12.505 rounds half to even";
    EXPECT_FALSE(xml.contains(QStringLiteral("<CollectiveBill>")));

    // The caller's sets must come back without a filter and with their rows intact, or a later
    // reader of them would miss rows.
    EXPECT_FALSE(lines->Rows().Filtered());
    EXPECT_FALSE(counts->Rows().Filtered());
    EXPECT_EQ(lines->Rows().RecordCount(), 4);
}

// No article lines are given, so the only speciality in the text is the bill's own. The last case
// expects a list with one empty text: the elements must be there even when the bill has no
// speciality.
TEST(EDkMessagesTest, TheBillsSpecialityIsSplitIntoTypeAndNumber)
{
    const struct {
        QString type;
        QString nr;
        QString expectedType;
        QString expectedNr;
    } cases[] = {{"SPC", "12", "SPC", "12"}, {"ABC", "12", "ABC", "12"}, {"", "", "", ""}};
    for (const auto& c : cases) {
        auto bills = BillsOf<TCollectiveBillDataBills>(EDkClientFacade::CollectiveBillBillFields(),
                                                       {{2, c.type, c.nr, "", "Holm, Nils", ""}});
        auto lines = LinesOf({});
        auto counts = CountsOf({});
        const QString bill = Element(BuildCollectiveBillMessage(*Agreement(), *bills, *lines, *counts), "Bill");
        EXPECT_EQ(Texts(bill, "SpecialityType"), QStringList{c.expectedType}) << c.type.toStdString();
        EXPECT_EQ(Texts(bill, "SpecialityNo"), QStringList{c.expectedNr}) << c.type.toStdString();
        EXPECT_FALSE(bill.contains(QStringLiteral("<DkArticle>")));
    }
}

// Without an alternative fee the tax goes on the patient fee: 100.00 with 25 percent is 125.00.
// With an alternative fee of 60.00 FeeIncludingTax becomes 75.00, while Fee still shows the
// patient fee. The specialities are read inside each DkArticle, as the bill has a SpecialityType
// of its own.
TEST(EDkMessagesTest, AnArticleLineCarriesItsFeesQuantityAndCollectiveSpeciality)
{
    auto bills = BillsOf<TCollectiveBillDataBills>(EDkClientFacade::CollectiveBillBillFields(),
                                                   {{2, "SPC", "80", "", "Holm, Nils", ""}});
    auto lines = LinesOf({{2, 101, 10'0000, 1.5, 100'0000, 0, "ABC-12"}, {2, 102, 10'0000, 0.1, 100'0000, 60'0000, ""}});
    auto counts = CountsOf({});
    const QString xml = BuildCollectiveBillMessage(*Agreement(), *bills, *lines, *counts);
    const QString withSpeciality = Element(xml, "DkArticle", 0);
    const QString alternative = Element(xml, "DkArticle", 1);
    EXPECT_EQ(Texts(withSpeciality, "Quantity"), QStringList{"1.5"});
    EXPECT_EQ(Texts(withSpeciality, "Fee"), QStringList{"100.00"});
    EXPECT_EQ(Texts(withSpeciality, "FeeIncludingTax"), QStringList{"125.00"});
    EXPECT_EQ(Texts(withSpeciality, "TaxPercentage"), QStringList{"25.00"});
    EXPECT_EQ(Texts(withSpeciality, "SpecialityType"), QStringList{"ABC"});
    EXPECT_EQ(Texts(withSpeciality, "SpecialityNo"), QStringList{"12"});
    // A single-precision 0.1 widened to double and printed in full would read 0.10000000149011612,
    // so the text has to come from the narrower number.
    EXPECT_EQ(Texts(alternative, "Quantity"), QStringList{"0.1"}) << "single precision's own digits";
    EXPECT_EQ(Texts(alternative, "Fee"), QStringList{"100.00"}) << "the patient fee";
    EXPECT_EQ(Texts(alternative, "FeeIncludingTax"), QStringList{"75.00"}) << "the alternative fee with tax";
    EXPECT_FALSE(alternative.contains(QStringLiteral("<SpecialityType>")));
}

// Unlike the collective bill's message, the invoice's takes just the bill at the cursor. Last()
// puts it on bill 3, so BillNo 3 and article 102 are expected, and bill 2 with article 101 must be
// absent.
TEST(EDkMessagesTest, AnInvoiceCarriesOneBillWithoutGroupsOrCategoriesAndItsReceiversCodes)
{
    auto bills = BillsOf<TInvoiceDataBills>(EDkClientFacade::InvoiceDataBillFields(),
                                            {{2, "SPC", "80", "", "Holm, Nils", ""}, {3, "SPC", "80", "", "Holm, Nils", ""}});
    auto lines = LinesOf({{2, 101, 80'0000}, {3, 102, 80'0000}});
    auto invoice = std::make_unique<TInvoiceSet>(RowsOf(EDkClientFacade::InvoiceFields()));
    DataSet& rows = invoice->Rows();
    rows.Append();
    rows.FieldByName(QStringLiteral("EDkInvoiceID")).SetAsInteger(40);
    // Differs from the id above, which shows where InvoiceNo comes from: the message must say 55,
    // not 40.
    rows.FieldByName(QStringLiteral("InvoiceNr")).SetAsInteger(55);
    rows.FieldByName(QStringLiteral("Respite")).SetAsInteger(30);
    rows.FieldByName(QStringLiteral("Created")).SetAsDateTime(QDateTime(QDate(2026, 12, 20), QTime(14, 0)));
    rows.FieldByName(QStringLiteral("InvoiceDate")).SetAsDateTime(QDate(2026, 12, 21).startOfDay());
    rows.Post();
    bills->Rows().Last();
    auto agreement = Agreement();
    // Each call builds from the same sets, so only the requisition varies. The lambda captures by
    // reference and must not outlive them.
    auto message = [&](const QDate& requisitionDate, const QString& requisitionNumber) {
        return BuildInvoiceMessage({.agreement = *agreement,
                                    .invoice = *invoice,
                                    .bills = *bills,
                                    .patientArticles = *lines,
                                    .receiver = {QStringLiteral("K"), QStringLiteral("101")},
                                    .requisitionNumber = requisitionNumber,
                                    .requisitionDate = requisitionDate});
    };

    const QString xml = message(QDate(2026, 12, 19), QStringLiteral("RQ-1"));
    ASSERT_TRUE(xml.startsWith(QStringLiteral("<QorMessage><Body><QorEconomyDkInvoice><Agreement>"))) << xml.toStdString();
    // One unbroken text pins the order of the elements as well as their values. Created appears as
    // a date only, without its time of 14:00.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "</Agreement><RequisitionDate>2026-12-19</RequisitionDate><RequisitionNumber>RQ-1</RequisitionNumber>"
        "<Invoice><InvoiceNo>55</InvoiceNo><Created>2026-12-20</Created><Date>2026-12-21</Date><Respite>30</Respite>"
        "</Invoice><Organization_Reciever><OrgType>K</OrgType><OrgNo>101</OrgNo></Organization_Reciever><Bill>")))
        << xml.toStdString();
    EXPECT_EQ(xml.count(QStringLiteral("<Bill>")), 1);
    EXPECT_EQ(Texts(xml, "BillNo"), QStringList{"3"}) << "the bill at the current row";
    EXPECT_EQ(Texts(xml, "ArticleNo"), QStringList{"102"});
    EXPECT_FALSE(xml.contains(QStringLiteral("PatientGroup")));
    EXPECT_FALSE(xml.contains(QStringLiteral("ArticleCategory")));

    // The two missing values are treated differently: a null date drops its element, while an
    // empty number leaves an empty RequisitionNumber behind.
    const QString without = message(QDate(), QString());
    EXPECT_FALSE(without.contains(QStringLiteral("RequisitionDate")));
    EXPECT_TRUE(without.contains(QStringLiteral("</Agreement><RequisitionNumber/><Invoice>"))) << without.toStdString();
}

} // namespace
} // namespace qor
