/*
 * Builds in-memory recordsets from the field tables of the typed data set classes and checks what
 * those classes read, write, compute, filter and sort over them. Recordset turns FieldInfo tables
 * into columns, OneRow wraps them in a class with one appended row that a test overwrites case by
 * case, and Lines posts several rows for the filter and locate test. Readable and Writable check
 * field access at compile time, so a wrong declaration stops the build. Several tests write
 * through the typed interface and look at the raw Field, or the reverse, to tell the stored value
 * from the value that the class shows.
 */
#include "EDkTypedDataSets.h"

#include "DataError.h"
#include "DataSet.h"
#include "DataSetField.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <span>

namespace qor::economydk {
namespace {

// Maps a declared kind to the column type that Recordset creates. The character kinds and YesNo
// have no case of their own and fall to String, so their encodings are plain text in the column. A
// new numeric or date kind needs a case here, or its column becomes text.
FieldType TypeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Int:
    case FieldKind::IntZeroNull:
        return FieldType::Integer;
    case FieldKind::Date:
        return FieldType::DateTime;
    case FieldKind::Real:
        return FieldType::Float;
    case FieldKind::Money:
        return FieldType::Currency;
    case FieldKind::Bool:
        return FieldType::Boolean;
    default:
        return FieldType::String;
    }
}

// An empty recordset with the fields of the tables, in one appended row.
std::unique_ptr<DataSet> Recordset(std::initializer_list<std::span<const FieldInfo>> tables,
                                   const QStringList& extraTextFields = {})
{
    auto rows = std::make_unique<DataSet>();
    // A name that occurs in more than one table is added once, with the type of the first table
    // that has it.
    for (const auto& table : tables)
        for (const FieldInfo& info : table)
            if (!rows->FindField(QString::fromLatin1(info.name)))
                rows->AddFieldDef({QString::fromLatin1(info.name), TypeOf(info.kind)});
    // These names skip the FindField check above, so a name that one of the tables declares must
    // not be passed here. The columns are Integer, which PatientCardStatus needs.
    for (const QString& name : extraTextFields)
        rows->AddFieldDef({name, FieldType::Integer});
    return rows;
}

// The set takes over the recordset before the row is appended. The row is not posted, so tests
// write straight into it and can overwrite it for the next case.
template <typename Set>
std::unique_ptr<Set> OneRow(std::unique_ptr<DataSet> recordset)
{
    auto set = std::make_unique<Set>(std::move(recordset));
    set->Rows().Append();
    return set;
}

// clang-format off
template <typename F>
concept Readable = requires(TypedRows& rows, F field) { rows.Get(field); };
// The value type comes from the codec of the field. A type without CodecType makes the concept
// false instead of giving a compile error.
template <typename F>
concept Writable = requires(TypedRows& rows, F field, typename F::CodecType::Value value) { rows.Set(field, value); };
// clang-format on

static_assert(Readable<decltype(TBillSet::EDkBillID)> && !Writable<decltype(TBillSet::EDkBillID)>);
// ClosedBy is write-only: Set compiles for it and Get does not.
static_assert(Writable<decltype(TBillSet::ClosedBy)> && !Readable<decltype(TBillSet::ClosedBy)>);
static_assert(Readable<decltype(TBillSet::BillDate)> && Writable<decltype(TBillSet::BillDate)>);
// Read-only on the article, whereas the patient article has a field of the same name that is
// ReadWrite; the table test below covers both.
static_assert(!Writable<decltype(TArticleSet::ArticleCategory)>);
static_assert(!Readable<decltype(TPatientArticleSet::SortOrder)>);

// Searches by exact, case-sensitive name and returns nullptr if the table has no such field. The
// result points into the table, so it is valid only as long as the table is.
const FieldInfo* Find(std::span<const FieldInfo> table, const char* name)
{
    for (const FieldInfo& info : table)
        if (qstrcmp(info.name, name) == 0)
            return &info;
    return nullptr;
}

// Pins kind and access for a selection of fields. One name can be declared differently in two
// classes: MainArticle is YesNo text on the article but Bool on the patient article, so a
// declaration must not be copied from one to the other.
TEST(EDkTypedDataSetsTest, FieldsAreDeclaredWithTheirEncodingAndAccess)
{
    struct Case {
        const char* table;
        std::span<const FieldInfo> fields;
        const char* name;
        FieldKind kind;
        FieldAccess access;
    };
    const Case cases[] = {
        {"bill", TBillSet::kOwnFields, "ClosedBy", FieldKind::IntZeroNull, FieldAccess::Write},
        {"bill", TBillSet::kOwnFields, "Printed", FieldKind::Date, FieldAccess::Read},
        {"bill", TBillSet::kOwnFields, "ReferralType", FieldKind::Char, FieldAccess::ReadWrite},
        {"article", TArticleSet::kOwnFields, "ArticleCategory", FieldKind::BlankChar, FieldAccess::Read},
        {"article", TArticleSet::kOwnFields, "MainArticle", FieldKind::YesNo, FieldAccess::ReadWrite},
        {"article", TArticleSet::kOwnFields, "PatientFee", FieldKind::Money, FieldAccess::ReadWrite},
        {"patient article", TPatientArticleSet::kOwnFields, "MainArticle", FieldKind::Bool, FieldAccess::ReadWrite},
        {"patient article", TPatientArticleSet::kOwnFields, "ArticleCategory", FieldKind::BlankCharNull, FieldAccess::ReadWrite},
        {"patient article", TPatientArticleSet::kOwnFields, "SortOrder", FieldKind::Int, FieldAccess::Write},
        {"patient data", TPatientData::kOwnFields, "AgreementID", FieldKind::IntZeroNull, FieldAccess::ReadWrite},
        {"user agreements", TUserAgreements::kOwnFields, "DefaultInconvienienceCode", FieldKind::Text, FieldAccess::Read},
        {"payment", TPayment::kOwnFields, "Amount", FieldKind::Money, FieldAccess::ReadWrite},
        {"invoice", TInvoiceSet::kOwnFields, "InvoiceNr", FieldKind::Int, FieldAccess::Read},
    };
    for (const Case& c : cases) {
        // The table name is part of the trace because MainArticle and ArticleCategory occur in two
        // tables.
        SCOPED_TRACE(std::string(c.table) + "." + c.name);
        const FieldInfo* info = Find(c.fields, c.name);
        // This has to be an ASSERT, since the next two checks dereference the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, c.kind);
        EXPECT_EQ(info->access, c.access);
    }
}

// Drives the codecs directly on raw fields, without a typed data set between, so a failure here
// points to the encoding itself.
TEST(EDkTypedDataSetsTest, CodecsStoreTheServersEncodings)
{
    // One row with one text field, and the value each write leaves in it.
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("Code"), FieldType::String});
    rows.AddFieldDef({QStringLiteral("Number"), FieldType::Integer});
    rows.Append();
    Field& code = rows.FieldByName(QStringLiteral("Code"));
    Field& number = rows.FieldByName(QStringLiteral("Number"));

    struct TextCase {
        const char* stored; // nullptr: null
        bool yesNo;
        QChar character;
        QChar blankCharacter;
    };
    // A capital J at the start reads as yes, so "Ja" is true and "j" is false. Empty text and null
    // read alike: CharCodec gives QChar(0) for both and BlankCharCodec gives a space.
    const TextCase reads[] = {
        {"J", true, 'J', 'J'},  {"Ja", true, 'J', 'J'},     {"N", false, 'N', 'N'},
        {"j", false, 'j', 'j'}, {"", false, QChar(0), ' '}, {nullptr, false, QChar(0), ' '},
    };
    for (const TextCase& c : reads) {
        SCOPED_TRACE(c.stored ? c.stored : "null");
        if (c.stored)
            code.SetAsString(QString::fromLatin1(c.stored));
        else
            code.Clear();
        EXPECT_EQ(YesNoCodec::Read(code), c.yesNo);
        EXPECT_EQ(CharCodec::Read(code), c.character);
        EXPECT_EQ(BlankCharCodec::Read(code), c.blankCharacter);
    }

    YesNoCodec::Write(code, true);
    EXPECT_EQ(code.AsString(), "J");
    YesNoCodec::Write(code, false);
    EXPECT_EQ(code.AsString(), "N");
    // BlankCharNullCodec treats QChar(0) and a space both as nothing and stores null. The X
    // written first makes sure that the null comes from this write and not from an earlier one.
    for (QChar nothing : {QChar(0), QChar(' ')}) {
        code.SetAsString(QStringLiteral("X"));
        BlankCharNullCodec::Write(code, nothing);
        EXPECT_TRUE(code.IsNull());
        // The field is null at this point, so a non-null result shows that CharCodec stored a
        // value for the same character.
        CharCodec::Write(code, nothing);
        EXPECT_FALSE(code.IsNull());
    }
    BlankCharNullCodec::Write(code, QLatin1Char('A'));
    EXPECT_EQ(code.AsString(), "A");

    // Zero is where the two integer codecs part: IntZeroNullCodec stores it as null, IntCodec as a
    // real 0. The 12 written between them makes the field non-null again.
    IntZeroNullCodec::Write(number, 0);
    EXPECT_TRUE(number.IsNull());
    IntZeroNullCodec::Write(number, 12);
    EXPECT_EQ(number.AsInteger(), 12);
    IntCodec::Write(number, 0);
    EXPECT_FALSE(number.IsNull());
}

// Null stands for status 0. Stored 0 reads as 1 and stored 6 as 7, while stored 7 and -1 lie
// outside the range and read as 0. Writing goes the other way: 7 is stored as 6, and both 0 and 8
// clear the field.
TEST(EDkTypedDataSetsTest, PatientCardStatusIsStoredAsStatusMinusOne)
{
    struct ReadCase {
        std::optional<int> stored;
        int status;
        const char* text;
    };
    const ReadCase reads[] = {
        {std::nullopt, 0, "Unknown"}, {0, 1, "Registered"}, {1, 2, "Out of order"}, {5, 6, "Telephone"},
        {6, 7, "Home visit"},         {7, 0, "Unknown"},    {-1, 0, "Unknown"},
    };
    // The status column is named separately because it is added on top of the two field tables.
    auto bills = OneRow<TBillSet>(
        Recordset({TDataSetWithSpeciality::kOwnFields, TBillSet::kOwnFields}, {QStringLiteral("PatientCardStatus")}));
    Field& stored = bills->Rows().FieldByName(QStringLiteral("PatientCardStatus"));
    for (const ReadCase& c : reads) {
        // In the trace -100 means null; no case stores that number.
        SCOPED_TRACE(c.stored.value_or(-100));
        if (c.stored)
            stored.SetAsInteger(*c.stored);
        else
            stored.Clear();
        EXPECT_EQ(bills->PatientCardStatus(), c.status);
        EXPECT_EQ(bills->PatientCardStatusText(), c.text);
    }
    const std::pair<int, std::optional<int>> writes[] = {{0, std::nullopt}, {1, 0}, {7, 6}, {8, std::nullopt}};
    for (const auto& [status, expected] : writes) {
        SCOPED_TRACE(status);
        // Starting from 3, which no case expects, shows that each write really changed the field,
        // whether to null or to a number.
        stored.SetAsInteger(3);
        bills->SetPatientCardStatus(status);
        EXPECT_EQ(stored.IsNull(), !expected.has_value());
        // Only a case that expects a value may dereference the optional; for the others the null
        // check above is the whole test.
        if (expected) {
            EXPECT_EQ(stored.AsInteger(), *expected);
        }
    }
}

// ClearReferral is checked in three ways: by the HasReferral flag, by the raw null state of the
// agreement number, and by the typed read of the type, which gives QChar(0) once the field holds
// nothing.
TEST(EDkTypedDataSetsTest, BillReferralAndClosingClearTheirFields)
{
    auto bills = OneRow<TBillSet>(Recordset({TDataSetWithSpeciality::kOwnFields, TBillSet::kOwnFields}));
    bills->Set(TBillSet::ReferralDate, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    bills->Set(TBillSet::ReferralAgreementNr, QStringLiteral("A-1"));
    bills->Set(TBillSet::ReferralType, QLatin1Char('S'));
    bills->Set(TBillSet::Closed, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    EXPECT_TRUE(bills->HasReferral());
    bills->ClearReferral();
    EXPECT_FALSE(bills->HasReferral());
    EXPECT_TRUE(bills->Rows().FieldByName(QStringLiteral("ReferralAgreementNr")).IsNull());
    EXPECT_EQ(bills->Get(TBillSet::ReferralType), QChar(0));
    // Writing an invalid QDateTime leaves the field without a value. The date set further up makes
    // sure that there was one to remove.
    bills->Set(TBillSet::Closed, QDateTime());
    EXPECT_FALSE(bills->Has(TBillSet::Closed));
}

// Amounts are whole ten-thousandths in a qint64, with the digit separator where the decimal point
// would be: 125'0000 is 125.0000. The reimbursement is the base plus the factor in per cent, so
// 100.0000 with 25 gives 125.0000 and a factor of 0 returns the base. The case with base 3 tells
// rounding to even from rounding half up: 4.5 gives 4 here and would give 5 there, while 1.5 gives
// 2 under both rules.
TEST(EDkTypedDataSetsTest, ArticleReimbursementAndTaxAreExactToATenThousandth)
{
    struct Case {
        qint64 base;
        double factor;
        qint64 reimbursement;
    };
    const Case cases[] = {
        {100'0000, 25, 125'0000},
        {100'0000, 0, 100'0000},
        {1, 50, 2}, // 1.5 ten-thousandths: half to even
        {3, 50, 4}, // 4.5: even below
        {0, 25, 0},
        {123'4567, 12.5, 138'8888}, // 138.88878750
    };
    auto articles = OneRow<TArticleSet>(Recordset({TDataSetWithSpeciality::kOwnFields, TArticleSet::kOwnFields}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        articles->Set(TArticleSet::ReimbursementBase, c.base);
        articles->Set(TArticleSet::ReimbursementFactor, c.factor);
        EXPECT_EQ(articles->Reimbursement(), c.reimbursement);
    }
}

// The alternative fee is charged whenever it is not zero, so even -10.0000 wins over a patient fee
// of 80.0000; at zero the patient fee is used. Tax follows the charged fee: 60.0000 at 25 per cent
// gives 15.0000 and a total of 75.0000, although the patient fee is 80.0000.
TEST(EDkTypedDataSetsTest, ChargedFeePrefersTheAlternativeFee)
{
    struct Case {
        qint64 alternative;
        qint64 patient;
        double taxPercentage;
        qint64 charged;
        qint64 tax;
        qint64 includingTax;
    };
    // The last case in ten-thousandths: 333333 x 0.125 = 41666.625, which becomes 41667, and
    // 333333 + 41667 = 375000.
    const Case cases[] = {
        {0, 80'0000, 25, 80'0000, 20'0000, 100'0000},  {60'0000, 80'0000, 25, 60'0000, 15'0000, 75'0000}, {0, 0, 25, 0, 0, 0},
        {-10'0000, 80'0000, 0, -10'0000, 0, -10'0000}, {0, 33'3333, 12.5, 33'3333, 4'1667, 37'5000}, // 4.1666625 rounds up
    };
    auto lines = OneRow<TPatientArticleSet>(Recordset({TPatientArticleSet::kOwnFields}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alternative);
        lines->Set(TPatientArticleSet::AlternativeFee, c.alternative);
        lines->Set(TPatientArticleSet::PatientFee, c.patient);
        lines->Set(TPatientArticleSet::TaxPercentage, c.taxPercentage);
        EXPECT_EQ(lines->ChargedFee(), c.charged);
        EXPECT_EQ(lines->TaxAmount(), c.tax);
        EXPECT_EQ(lines->ChargedFeeIncludingTax(), c.includingTax);
    }
}

// Switching a flag on turns a null amount into 0 but leaves an existing amount alone; switching it
// off stores null. A has-flag is therefore no separate state: it is whether the field is null.
TEST(EDkTypedDataSetsTest, HasFlagsOfALineStoreNullOrKeepTheValue)
{
    auto lines = OneRow<TPatientArticleSet>(Recordset({TPatientArticleSet::kOwnFields}));
    lines->SetHasBenefitValue(true);
    EXPECT_TRUE(lines->Has(TPatientArticleSet::BenefitValue));
    EXPECT_EQ(lines->Get(TPatientArticleSet::BenefitValue), 0);
    lines->Set(TPatientArticleSet::PatientFee, 55'0000);
    lines->SetHasPatientFee(true);
    EXPECT_EQ(lines->Get(TPatientArticleSet::PatientFee), 55'0000);
    lines->SetHasPatientFee(false);
    EXPECT_FALSE(lines->Has(TPatientArticleSet::PatientFee));
    // The text is split at the dash into type and number, and the part from the comma on is
    // dropped, so reading it back gives "ABC-12" and not the text that was passed in.
    lines->SetSpecialityCollectiveBill(QStringLiteral("ABC-12, Surgery"));
    EXPECT_EQ(lines->Get(TPatientArticleSet::SpecialityTypeCollectiveBill), "ABC");
    EXPECT_EQ(lines->Get(TPatientArticleSet::SpecialityNrCollectiveBill), "12");
    EXPECT_EQ(lines->SpecialityCollectiveBill(), "ABC-12");
}

// Texts are read and shown in the default locale, here with a decimal comma. Blanks around a
// number are ignored, and a text of blanks alone stores null and shows as empty. Up to four
// decimals are stored but two are shown, so "0,0001" is kept as 1 and appears as "0,00".
TEST(EDkTypedDataSetsTest, FeeTextsFollowTheLocaleAndNull)
{
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    auto articles = OneRow<TArticleSet>(Recordset({TDataSetWithSpeciality::kOwnFields, TArticleSet::kOwnFields}));
    articles->Set(TArticleSet::TaxPercentage, 25);
    articles->Set(TArticleSet::ReimbursementFactor, 12.5);
    struct Case {
        const char* text;
        std::optional<qint64> stored;
        const char* shown;
    };
    const Case cases[] = {
        {"  ", std::nullopt, ""}, {"125,5", 125'5000, "125,50"}, {" 80 ", 80'0000, "80,00"},
        {"0,0001", 1, "0,00"},    {"-3,25", -3'2500, "-3,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        articles->SetPatientFeeText(QString::fromLatin1(c.text));
        articles->SetReimbursementBaseText(QString::fromLatin1(c.text));
        EXPECT_EQ(articles->Has(TArticleSet::PatientFee), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(articles->Get(TArticleSet::PatientFee), *c.stored);
        }
        EXPECT_EQ(articles->PatientFeeText(), c.shown);
        EXPECT_EQ(articles->ReimbursementBaseText(), c.shown);
        // The percentage and the factor keep their values through the whole loop, yet their texts
        // are empty in the case where the fee and the base are null.
        EXPECT_EQ(articles->TaxPercentageText(), c.stored ? "25,00" : "");
        EXPECT_EQ(articles->ReimbursementFactorText(), c.stored ? "12,50" : "");
    }
    // The dot is no decimal separator in this locale, and "12.5" is refused instead of being read
    // as 125. "1,23456" has one decimal more than an amount can hold.
    for (const char* bad : {"12.5", "1,23456", "abc", "1,2,3", "-"}) {
        SCOPED_TRACE(bad);
        articles->Set(TArticleSet::PatientFee, 7);
        EXPECT_THROW(articles->SetPatientFeeText(QString::fromLatin1(bad)), DataError);
        // The 7 must survive the failed call, so the text has to be parsed in full before the
        // field is touched.
        EXPECT_EQ(articles->Get(TArticleSet::PatientFee), 7);
    }
    // The default locale belongs to the whole process, so it is set back for the tests that run
    // later. Keep the checks above as EXPECT, because a failing ASSERT would return before this
    // line.
    QLocale::setDefault(QLocale::c());
}

// The short name is used unless it is empty, then the name. Up to ten characters are shown whole;
// a longer text is cut to its first eight plus three dots. The 11 letters of ABCDEFGHIJK therefore
// become "ABCDEFGH...", and the space in "Region H..." counts as one of the eight.
TEST(EDkTypedDataSetsTest, AgreementDisplayNameShortensLongNames)
{
    struct Case {
        const char* shortName;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"ABCDEFGHIJK", "Whole", "ABCDEFGH..."},
        {"ABCDEFGHIJ", "Whole", "ABCDEFGHIJ"},
        {"", "Region", "Region"},
        {"", "Region Hovedstaden", "Region H..."},
        {"", "", ""},
    };
    auto agreements = OneRow<TAgreements>(Recordset({TAgreements::kOwnFields}));
    auto patientData = OneRow<TPatientData>(Recordset({TPatientData::kOwnFields}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortName);
        // The two classes must shorten in the same way, so each case goes into both recordsets
        // through the raw columns.
        for (DataSet* rows : {&agreements->Rows(), &patientData->Rows()}) {
            rows->FieldByName(QStringLiteral("ShortName")).SetAsString(QString::fromLatin1(c.shortName));
            rows->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromLatin1(c.name));
        }
        EXPECT_EQ(agreements->DisplayName(), c.shown);
        EXPECT_EQ(patientData->AgreementDisplayName(), c.shown);
    }
}

// The tuple holds line id, bill id, reimbursement, patient fee and alternative fee, in that order.
// A missing reimbursement is not written at all, so it stays null, which the reimbursement filter
// tells apart from 0. Each row is posted before the next is appended.
std::unique_ptr<TPatientArticleSet> Lines(const QList<std::tuple<int, int, std::optional<qint64>, qint64, qint64>>& rows)
{
    auto lines = std::make_unique<TPatientArticleSet>(Recordset({TPatientArticleSet::kOwnFields}));
    DataSet& set = lines->Rows();
    for (const auto& [id, bill, reimbursement, patientFee, alternativeFee] : rows) {
        set.Append();
        set.FieldByName(QStringLiteral("EDkPatientArticleID")).SetAsInteger(id);
        set.FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(bill);
        if (reimbursement)
            lines->Set(TPatientArticleSet::Reimbursement, *reimbursement);
        lines->Set(TPatientArticleSet::PatientFee, patientFee);
        lines->Set(TPatientArticleSet::AlternativeFee, alternativeFee);
        set.Post();
    }
    return lines;
}

TEST(EDkTypedDataSetsTest, KeyFiltersListsAndLocatesUseTheClassKey)
{
    auto lines = Lines({{1, 10, 5, 0, 0}, {2, 10, std::nullopt, 30, 0}, {3, 11, 0, 0, 20}, {4, 11, 7, 0, 0}});
    EXPECT_EQ(lines->KeyFieldName(), "EDkPatientArticleID");
    EXPECT_EQ(lines->KeyList(), "1,2,3,4");

    // The keys are passed out of order and come back from FilterValues as 1, 2, 3.
    lines->FilterByKeys(QStringLiteral("3,1,2"));
    EXPECT_EQ(lines->FilterField(), "EDkPatientArticleID");
    EXPECT_EQ(lines->FilterValues(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(lines->KeyList(), "1,2,3");

    lines->FilterReimbursedOfBill(10);
    EXPECT_EQ(lines->KeyList(), "1");
    lines->FilterReimbursedOfBill(11);
    EXPECT_EQ(lines->KeyList(), "3,4");
    lines->FilterPatientPaid();
    EXPECT_EQ(lines->KeyList(), "2,3");

    // With the filter off, key 9 is not found because no line has it, not because its row is
    // hidden.
    lines->Rows().SetFiltered(false);
    ASSERT_TRUE(lines->LocateByKey(2));
    EXPECT_FALSE(lines->LocateByKey(9));
    EXPECT_EQ(lines->PatientArticleID(), 2);

    // The base class is used here without a derived class to name a key, and LocateByKey answers
    // false instead of throwing.
    TTypedADODataSet keyless(Recordset({TPatientArticleSet::kOwnFields}));
    EXPECT_FALSE(keyless.LocateByKey(1));
}

// Invoices 1 and 3 share a date, so their numbers decide. Ascending gives 2 from the day before,
// then 3 with number 5, then 1 with number 7. Descending turns round both the date and the number,
// which gives 1, 3, 2.
TEST(EDkTypedDataSetsTest, SortsFollowTheDirection)
{
    auto invoices = std::make_unique<TInvoiceSet>(Recordset({TInvoiceSet::kOwnFields}));
    const QDate day(2026, 5, 1);
    const std::tuple<int, QDate, int> rows[] = {{1, day, 7}, {2, day.addDays(-1), 9}, {3, day, 5}};
    for (const auto& [id, date, number] : rows) {
        invoices->Rows().Append();
        invoices->Rows().FieldByName(QStringLiteral("EDkInvoiceID")).SetAsInteger(id);
        invoices->Set(TInvoiceSet::InvoiceDate, QDateTime(date, QTime(8, 0)));
        // InvoiceNr is declared with read access only, so the number has to go in through the raw
        // field.
        invoices->Rows().FieldByName(QStringLiteral("InvoiceNr")).SetAsInteger(number);
        invoices->Rows().Post();
    }
    invoices->SortByInvoiceDate(true);
    EXPECT_EQ(invoices->KeyList(), "2,3,1");
    invoices->SortByInvoiceDate(false);
    EXPECT_EQ(invoices->KeyList(), "1,3,2");
}

// The row holds bill and patient columns side by side. Patient() reads from that same row, so a
// name written to the raw column is visible through it.
TEST(EDkTypedDataSetsTest, ListsSeeTheirPatientColumnsAndStates)
{
    auto bills = OneRow<TBillList>(
        Recordset({TDataSetWithSpeciality::kOwnFields, TBillSet::kOwnFields, TBillList::kOwnFields, TPatientSet::kOwnFields}));
    bills->Rows().FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Jensen"));
    EXPECT_EQ(bills->Patient().Get(TPatientSet::Name), "Jensen");
    // Only a positive InvoiceID counts as invoiced; null, 0 and -1 do not.
    const std::pair<std::optional<int>, bool> invoiced[] = {{std::nullopt, false}, {0, false}, {-1, false}, {4, true}};
    for (const auto& [invoiceId, expected] : invoiced) {
        Field& field = bills->Rows().FieldByName(QStringLiteral("InvoiceID"));
        if (invoiceId)
            field.SetAsInteger(*invoiceId);
        else
            field.Clear();
        EXPECT_EQ(bills->Invoiced(), expected);
    }
}

// Each flag becomes a 1 or 0 at the position of its argument. The two bill cases are complements,
// so each of the five positions is seen with both values.
TEST(EDkTypedDataSetsTest, StatusFlagsAndVisitCodes)
{
    EXPECT_EQ(MakeBillStatusFlags(true, false, true, false, true), (QList<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(MakeBillStatusFlags(false, true, false, true, false), (QList<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(MakeInvoiceStatusFlags(false, true, true), (QList<int>{0, 1, 1}));
    // The codes are case-sensitive: H gives 7 and h gives 0, as does a character that is no code.
    // 7 and 6 are the statuses shown as "Home visit" and "Telephone" in the card status test.
    const std::pair<QChar, int> codes[] = {{'H', 7}, {'T', 6}, {'h', 0}, {'X', 0}, {QChar(0), 0}};
    for (const auto& [code, status] : codes)
        EXPECT_EQ(CardStatusOfVisitCode(code), status) << QString(code).toStdString();
}

// The set has its columns but no row. Typed reads then give the empty value of their type instead
// of throwing, so callers need no check for a current row before they read.
TEST(EDkTypedDataSetsTest, AnEmptyDataSetReadsEmptyValues)
{
    TBillSet bills(Recordset({TDataSetWithSpeciality::kOwnFields, TBillSet::kOwnFields}, {QStringLiteral("PatientCardStatus")}));
    EXPECT_EQ(bills.Get(TBillSet::AgreementID), 0);
    EXPECT_EQ(bills.Get(TBillSet::StatisticValue), "");
    EXPECT_FALSE(bills.Get(TBillSet::BillDate).isValid());
    EXPECT_EQ(bills.PatientCardStatus(), 0);
    EXPECT_FALSE(bills.HasReferral());
}

// A null pointer is accepted: Rows() still gives a usable, empty data set, and the key methods
// work although no column was defined.
TEST(EDkTypedDataSetsTest, ANullRecordsetGivesAnEmptyDataSet)
{
    TBillSet bills(nullptr);
    EXPECT_TRUE(bills.Rows().IsEmpty());
    EXPECT_FALSE(bills.LocateByKey(1));
    EXPECT_EQ(bills.KeyList(), "");
}

} // namespace
} // namespace qor::economydk
