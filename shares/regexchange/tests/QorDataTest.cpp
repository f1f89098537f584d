/*
 * Exercises the typed bindings of register files by writing values, saving, loading again and
 * comparing. A table pairs a write function with a check function; one parameterised test runs
 * each pair on a document of its own, and another test writes every pair into one document. The
 * remaining tests build small files or documents to pin down edge cases such as failed
 * conversions, absent children, element order, decimal separators, base64 and list indexes. Write
 * and check helpers share their literals, so a change on one side needs the same change on the
 * other. Reading can add elements to a document, which makes the order of validation and checks
 * matter throughout.
 */
#include "QorData.h"
#include "RegisterImport.h"
#include "RegisterTestFiles.h"
#include "XmlError.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qor {
namespace {

using test::RegisterFiles;
using test::RegisterFileText;

// Every field of the terms the registers share.
void FillTerm(TXMLTerm term, const QString& name, int type)
{
    // The binding is passed by value, often as a temporary, yet its writes reach the document: it
    // is a handle on an element and not a copy of the element's contents.
    term.SetTermName(name);
    // The description is derived from the name, so "Pulse" is stored with "Pulse described".
    // CheckTerm builds the same text, and callers pass only a name and a type.
    term.SetDescription(name + QStringLiteral(" described"));
    term.SetTermType(type);
}

// Counterpart of FillTerm. It uses EXPECT throughout, so a term with several wrong fields reports
// each of them in one run.
void CheckTerm(TXMLTerm term, const QString& name, int type)
{
    EXPECT_EQ(term.TermName(), name);
    EXPECT_EQ(term.Description(), name + QStringLiteral(" described"));
    EXPECT_EQ(term.TermType(), type);
}

// The keyword's own term gets type 3 and its two values get types 1 and 2. A binding that confused
// the nested Term elements would therefore fail on the type as well as on the name.
void FillKeyword(TXMLKeyword keyword, const QString& name)
{
    FillTerm(keyword.Term(), name, 3);
    keyword.SetInputType(QStringLiteral("N"));
    keyword.SetRegExp(QStringLiteral("[0-9]+"));
    keyword.SetUnit(QStringLiteral("mmHg"));
    // KeywordValue() is called afresh for each value and yields a list over the same children. The
    // second Add thus appends next to the first, which is why CheckKeyword expects a count of 2.
    FillTerm(keyword.KeywordValue().Add(), QStringLiteral("low"), 1);
    FillTerm(keyword.KeywordValue().Add(), QStringLiteral("high"), 2);
}

// Reads what FillKeyword wrote. The name is the one part that varies between callers; input type,
// pattern, unit and the values "low" and "high" are fixed in both helpers.
void CheckKeyword(TXMLKeyword keyword, const QString& name)
{
    CheckTerm(keyword.Term(), name, 3);
    EXPECT_EQ(keyword.InputType(), "N");
    EXPECT_EQ(keyword.RegExp(), "[0-9]+");
    EXPECT_EQ(keyword.Unit(), "mmHg");
    // ASSERT leaves this helper before the indexed reads when the count is wrong. It ends only the
    // helper, not its caller, so a check that calls CheckKeyword goes on with its remaining
    // comparisons.
    ASSERT_EQ(keyword.KeywordValue().Count(), 2);
    CheckTerm(keyword.KeywordValue().Items(0), QStringLiteral("low"), 1);
    CheckTerm(keyword.KeywordValue().Items(1), QStringLiteral("high"), 2);
}

// Items of a Danish list register whose fields are a code and a description.
template <class Register, class Item>
void WriteCodedItems(Register list, void (Item::*setCode)(const QString&))
{
    // Writes the pairs C0 / "Code 0" and C1 / "Code 1". The code setter comes in as a member
    // pointer because its name differs from register to register, while SetDescription is common
    // to the item types.
    for (int index = 0; index < 2; ++index) {
        Item item = list.Add();
        (item.*setCode)(QStringLiteral("C%1").arg(index));
        item.SetDescription(QStringLiteral("Code %1").arg(index));
    }
}

// The item type is deduced from the getter's member pointer, so callers name no template
// arguments. The getter is non-const, as reading through a binding may add a missing element.
template <class Register, class Item>
void CheckCodedItems(Register list, QString (Item::*code)())
{
    // Exactly two items are expected, matching the loop in WriteCodedItems. With another count the
    // indexed reads below are skipped.
    ASSERT_EQ(list.Count(), 2);
    for (int index = 0; index < 2; ++index) {
        Item item = list.Items(index);
        EXPECT_EQ((item.*code)(), QStringLiteral("C%1").arg(index));
        EXPECT_EQ(item.Description(), QStringLiteral("Code %1").arg(index));
    }
}

// Referral types, in their register and on a referral type list.
template <class List>
void WriteReferralTypes(List list)
{
    // The two types are 12 and 0. The zero has to come back as a stored number; it must not be
    // dropped or taken for a missing value.
    TXMLEDkReferralTypeItem first = list.Add();
    first.SetReferralType(12);
    first.SetDescription(QStringLiteral("Specialist"));
    TXMLEDkReferralTypeItem second = list.Add();
    second.SetReferralType(0);
    second.SetDescription(QStringLiteral("Hospital"));
}

// A template because the referral type register and the list nested in a referral type list are
// different classes that hand out the same item type. The order 12, 0 is the writing order and is
// part of the check.
template <class List>
void CheckReferralTypes(List list)
{
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).ReferralType(), 12);
    EXPECT_EQ(list.Items(0).Description(), "Specialist");
    EXPECT_EQ(list.Items(1).ReferralType(), 0);
    EXPECT_EQ(list.Items(1).Description(), "Hospital");
}

// A code in a code system, as items, articles, payment items and units carry them.
void FillCode(TXMLEcCode code, const QString& value, const QString& codeSystem)
{
    // The value sits directly on the code element, whereas the name of its code system goes into a
    // nested term. The fixed type 10 is repeated in CheckCode.
    code.SetCodeValue(value);
    FillTerm(code.Term(), codeSystem, 10);
}

// Expects the code system's term to carry the description derived by FillTerm too, so a code
// compares four values in all.
void CheckCode(TXMLEcCode code, const QString& value, const QString& codeSystem)
{
    EXPECT_EQ(code.CodeValue(), value);
    CheckTerm(code.Term(), codeSystem, 10);
}

// The stored documents an economy module carries as bytes, with characters outside ASCII.
const QByteArray kEcSettings = QStringLiteral("<?xml version=\"1.0\"?>\n<EcModuleCommonSettings>"
                                              "<Currency>kr \u00e5\u00e4\u00f6</Currency></EcModuleCommonSettings>")
                                   .toUtf8();
// Holds an EcArticleID element and ends in CR LF. The first would show if the bytes were spliced
// into the file as markup, the second if line ends were altered on the way.
const QByteArray kEcReportDef = QByteArray("<EcReport><EcArticleID>7</EcArticleID><EcItemCond1>5</EcItemCond1></EcReport>\r\n");

// The records refer to one another by number: item 5 uses item type 1, article 7 lists items 5 and
// 3, combined article 9 contains article 7, and category 11 lists articles and combined articles.
// The numbers are independent of the positions in the lists, which start at 0.
void WriteEconomyItems(TXMLRegEcModule module)
{
    TXMLEcItemType type = module.EcItemType().Add();
    type.SetTag(QStringLiteral("type-visit"));
    type.SetEcItemTypeID(1);
    type.SetName(QStringLiteral("Visits"));
    type.SetType(2);
    type.SetActive(true);
    TXMLEcItemTypeCodeSys typeCodeSystem = type.EcItemTypeCodeSys().Add();
    typeCodeSystem.SetMandatory(true);
    // The name contains a character outside ASCII, so the term also tests the encoding of the
    // saved file.
    FillTerm(typeCodeSystem.Term(), QStringLiteral("KVÅ"), 10);
    // These two numbers belong to the module itself. EcItemTypeID carries the same tag name as the
    // field inside the item type above, so the binding has to look among its own children only.
    module.SetEcItemTypeID(1);
    module.SetStatusEcItemTypeID(1);

    TXMLEcItem item = module.EcItem().Add();
    item.SetTag(QStringLiteral("item-visit"));
    item.SetEcItemID(5);
    item.SetName(QStringLiteral("Doctor's visit"));
    item.SetFee(200.0);
    item.SetReplaceFee(true);
    item.SetCompensation(150.25);
    item.SetTaxPercentage(12.5);
    item.SetEcItemTypeID(1);
    item.SetPrimaryFunction(3);
    item.SetPrimFuncPara(QStringLiteral("p1"));
    item.SetSecondaryFunction(4);
    item.SetSecFuncPara(QStringLiteral("p2"));
    item.SetSubEcItemTypeID(1);
    // False is written out as a value. Leaving the element away would be different, since the
    // tests below show that reading an absent boolean throws.
    item.SetActive(false);
    // 300 does not fit into eight bits, so a reader with too narrow a type would change it. The
    // range of the field is tested separately further down.
    item.SetUnits(300);
    // EcItemExtend() creates its element on first use and finds the same one afterwards. The five
    // calls therefore fill one child, not five.
    item.EcItemExtend().SetCompLevel(2);
    item.EcItemExtend().SetAckumulate(true);
    item.EcItemExtend().SetExternalCode(QStringLiteral("PX1"));
    item.EcItemExtend().SetDefaultAccount(QStringLiteral("3010"));
    item.EcItemExtend().SetExtFilterValue(QStringLiteral("F"));
    // Two codes from different code systems on one item. CheckEconomyItems expects them in this
    // order.
    FillCode(item.EcItemCode().Add(), QStringLiteral("AA01"), QStringLiteral("KVÅ"));
    FillCode(item.EcItemCode().Add(), QStringLiteral("BB02"), QStringLiteral("Local"));
    // A second item with nothing but a number. It shows that optional children are not written
    // unasked, and its number 3 after 5 shows that items keep the writing order and are not
    // sorted.
    module.EcItem().Add().SetEcItemID(3);

    TXMLEcArticle article = module.EcArticle().Add();
    article.SetTag(QStringLiteral("article-visit"));
    article.SetEcArticleID(7);
    article.SetName(QStringLiteral("Visit fee"));
    article.SetAccount(QStringLiteral("3000"));
    article.SetTaxPercentage(25.0);
    article.SetActive(true);
    article.SetShortName(QStringLiteral("VF"));
    article.SetPayingPart(1);
    article.SetEcArtCode(QStringLiteral("A-7"));
    FillCode(article.EcArticleCode().Add(), QStringLiteral("ART7"), QStringLiteral("Local"));
    // A list of plain integers: each Add appends one EcItemID element to the article. 5 before 3
    // must be read back in that order.
    article.EcItemID().Add(5);
    article.EcItemID().Add(3);

    TXMLEcStructureArticle combined = module.EcStructureArticle().Add();
    combined.SetTag(QStringLiteral("combined"));
    combined.SetEcStructureArticleID(9);
    combined.SetName(QStringLiteral("Visit and test"));
    TXMLEcStructArtDef part = combined.EcStructArtDef().Add();
    // Zero is a written value here too and has to be read back as 0 without an error.
    part.SetPayingPart(0);
    part.SetEcArticleID(7);

    TXMLEcCategory category = module.EcCategory().Add();
    category.SetTag(QStringLiteral("list"));
    category.SetEcCategoryID(11);
    category.SetName(QStringLiteral("Standard"));
    // The two kinds of number are added alternately, giving article 7, combined article 9, article
    // 8 in the file. Each list counts only its own tag, so they read back as 7, 8 and as 9.
    category.EcArticleID().Add(7);
    category.EcStructureArticleID().Add(9);
    // No article 8 is written in this module. The numbers are stored as they are; neither saving
    // nor validation looks up what they refer to.
    category.EcArticleID().Add(8);

    TXMLEcModuleCodeSys use = module.EcModuleCodeSys().Add();
    FillTerm(use.Term(), QStringLiteral("KVÅ"), 10);
    // Under the module's code system entry these tags hold single letters. Tags of the same names
    // hold code records below items, units, payment types and articles, so the parent decides
    // which binding applies.
    use.SetEcUnitCode(QStringLiteral("N"));
    use.SetEcOwnerCode(QStringLiteral("O"));
    use.SetEcCashRegCode(QStringLiteral("N"));
    use.SetEcItemCode(QStringLiteral("M"));
    use.SetEcPaymentTypeCode(QStringLiteral("O"));
    use.SetEcQorUnitCode(QStringLiteral("N"));
    use.SetEcArticleCode(QStringLiteral("M"));
}

// Mirrors WriteEconomyItems record by record. Each count is asserted before the first indexed
// read; a wrong count ends this helper, while CheckEconomyModule still goes on to the payments.
void CheckEconomyItems(TXMLRegEcModule module)
{
    ASSERT_EQ(module.EcItemType().Count(), 1);
    TXMLEcItemType type = module.EcItemType().Items(0);
    EXPECT_EQ(type.Tag(), "type-visit");
    EXPECT_EQ(type.EcItemTypeID(), 1);
    EXPECT_EQ(type.Name(), "Visits");
    EXPECT_EQ(type.Type(), 2);
    EXPECT_TRUE(type.Active());
    ASSERT_EQ(type.EcItemTypeCodeSys().Count(), 1);
    EXPECT_TRUE(type.EcItemTypeCodeSys().Items(0).Mandatory());
    CheckTerm(type.EcItemTypeCodeSys().Items(0).Term(), QStringLiteral("KVÅ"), 10);
    // Read from the module, not from the item type or the item, although those carry the same tag.
    // All of them hold 1 in this test.
    EXPECT_EQ(module.EcItemTypeID(), 1);
    EXPECT_EQ(module.StatusEcItemTypeID(), 1);

    // Both items are counted, including the one that has only a number.
    ASSERT_EQ(module.EcItem().Count(), 2);
    TXMLEcItem item = module.EcItem().Items(0);
    EXPECT_EQ(item.Tag(), "item-visit");
    EXPECT_EQ(item.EcItemID(), 5);
    EXPECT_EQ(item.Name(), "Doctor's visit");
    EXPECT_DOUBLE_EQ(item.Fee(), 200.0);
    EXPECT_TRUE(item.ReplaceFee());
    EXPECT_DOUBLE_EQ(item.Compensation(), 150.25);
    EXPECT_DOUBLE_EQ(item.TaxPercentage(), 12.5);
    EXPECT_EQ(item.EcItemTypeID(), 1);
    EXPECT_EQ(item.PrimaryFunction(), 3);
    EXPECT_EQ(item.PrimFuncPara(), "p1");
    EXPECT_EQ(item.SecondaryFunction(), 4);
    EXPECT_EQ(item.SecFuncPara(), "p2");
    EXPECT_EQ(item.SubEcItemTypeID(), 1);
    EXPECT_FALSE(item.Active());
    EXPECT_EQ(item.Units(), 300);
    EXPECT_EQ(item.EcItemExtend().CompLevel(), 2);
    EXPECT_TRUE(item.EcItemExtend().Ackumulate());
    EXPECT_EQ(item.EcItemExtend().ExternalCode(), "PX1");
    EXPECT_EQ(item.EcItemExtend().DefaultAccount(), "3010");
    EXPECT_EQ(item.EcItemExtend().ExtFilterValue(), "F");
    ASSERT_EQ(item.EcItemCode().Count(), 2);
    CheckCode(item.EcItemCode().Items(0), QStringLiteral("AA01"), QStringLiteral("KVÅ"));
    CheckCode(item.EcItemCode().Items(1), QStringLiteral("BB02"), QStringLiteral("Local"));
    EXPECT_EQ(module.EcItem().Items(1).EcItemID(), 3);
    // Uses HasChild because it looks without changing the document. Calling EcItemExtend() here
    // would add the very element whose absence is to be shown.
    EXPECT_FALSE(module.EcItem().Items(1).HasChild(QStringLiteral("EcItemExtend")));

    ASSERT_EQ(module.EcArticle().Count(), 1);
    TXMLEcArticle article = module.EcArticle().Items(0);
    EXPECT_EQ(article.Tag(), "article-visit");
    EXPECT_EQ(article.EcArticleID(), 7);
    EXPECT_EQ(article.Name(), "Visit fee");
    EXPECT_EQ(article.Account(), "3000");
    EXPECT_DOUBLE_EQ(article.TaxPercentage(), 25.0);
    EXPECT_TRUE(article.Active());
    EXPECT_EQ(article.ShortName(), "VF");
    EXPECT_EQ(article.PayingPart(), 1);
    EXPECT_EQ(article.EcArtCode(), "A-7");
    ASSERT_EQ(article.EcArticleCode().Count(), 1);
    CheckCode(article.EcArticleCode().Items(0), QStringLiteral("ART7"), QStringLiteral("Local"));
    ASSERT_EQ(article.EcItemID().Count(), 2);
    // The value list converts while reading, so its items compare as integers and not as texts.
    EXPECT_EQ(article.EcItemID().Items(0), 5);
    EXPECT_EQ(article.EcItemID().Items(1), 3);

    ASSERT_EQ(module.EcStructureArticle().Count(), 1);
    TXMLEcStructureArticle combined = module.EcStructureArticle().Items(0);
    EXPECT_EQ(combined.Tag(), "combined");
    EXPECT_EQ(combined.EcStructureArticleID(), 9);
    EXPECT_EQ(combined.Name(), "Visit and test");
    ASSERT_EQ(combined.EcStructArtDef().Count(), 1);
    EXPECT_EQ(combined.EcStructArtDef().Items(0).PayingPart(), 0);
    EXPECT_EQ(combined.EcStructArtDef().Items(0).EcArticleID(), 7);

    ASSERT_EQ(module.EcCategory().Count(), 1);
    TXMLEcCategory category = module.EcCategory().Items(0);
    EXPECT_EQ(category.Tag(), "list");
    EXPECT_EQ(category.EcCategoryID(), 11);
    EXPECT_EQ(category.Name(), "Standard");
    // Two articles although a combined article's number lies between them in the file: the list
    // skips siblings with another tag, and index 1 is the second EcArticleID, not the second
    // child.
    ASSERT_EQ(category.EcArticleID().Count(), 2);
    EXPECT_EQ(category.EcArticleID().Items(0), 7);
    EXPECT_EQ(category.EcArticleID().Items(1), 8);
    ASSERT_EQ(category.EcStructureArticleID().Count(), 1);
    EXPECT_EQ(category.EcStructureArticleID().Items(0), 9);

    ASSERT_EQ(module.EcModuleCodeSys().Count(), 1);
    TXMLEcModuleCodeSys use = module.EcModuleCodeSys().Items(0);
    CheckTerm(use.Term(), QStringLiteral("KVÅ"), 10);
    EXPECT_EQ(use.EcUnitCode(), "N");
    EXPECT_EQ(use.EcOwnerCode(), "O");
    EXPECT_EQ(use.EcCashRegCode(), "N");
    EXPECT_EQ(use.EcItemCode(), "M");
    EXPECT_EQ(use.EcPaymentTypeCode(), "O");
    EXPECT_EQ(use.EcQorUnitCode(), "N");
    EXPECT_EQ(use.EcArticleCode(), "M");
}

// Covers the records that WriteEconomyItems leaves out. Unit 31 refers to contract 21, category 11
// and price level 41; the price level is written after the unit, as the references need no target
// at the time of writing.
void WriteEconomyPayments(TXMLRegEcModule module)
{
    TXMLEcPaymentType payment = module.EcPaymentType().Add();
    payment.SetTag(QStringLiteral("cash"));
    payment.SetName(QStringLiteral("Cash"));
    payment.SetType(1);
    // The payment type embeds a RegReportDef element, the same tag that serves as a register of
    // its own under Data. Repeated calls reach the one embedded child.
    payment.RegReportDef().SetReportName(QStringLiteral("Receipt"));
    payment.RegReportDef().SetName(QStringLiteral("receipt"));
    // The length is given because the first byte is zero. Taken as a C string the literal would
    // end there and yield an empty array.
    payment.RegReportDef().SetTemplate(QByteArray("\x00\x01\xff", 3));
    FillCode(payment.EcPaymentTypeCode().Add(), QStringLiteral("P1"), QStringLiteral("Local"));

    regexchange::TXMLEcReport report = module.EcReport().Add();
    report.SetTag(QStringLiteral("daily"));
    report.SetName(QStringLiteral("Daily report"));
    report.SetType(4);
    // The report definition is passed as bytes and not as elements, so its own markup stays
    // invisible to the bindings of the surrounding file.
    report.SetReportDef(kEcReportDef);
    report.RegReportDef().SetReportName(QStringLiteral("Daily"));

    TXMLEcFileExport fileExport = module.EcFileExport().Add();
    // The plug-in's data lies in a nested RegPluginReport element, while description and settings
    // belong to the export record around it.
    fileExport.RegPluginReport().SetPluginReportID(QStringLiteral("{0001}"));
    fileExport.RegPluginReport().SetName(QStringLiteral("Export plug-in"));
    fileExport.RegPluginReport().SetRunParam(2);
    fileExport.SetDescription(QStringLiteral("Monthly\nexport"));
    // Settings are bytes on a file export but text on a contract. The CR LF must survive in both
    // forms.
    fileExport.SetSettings(QByteArray("Target=out.txt\r\n"));

    TXMLEcContract contract = module.EcContract().Add();
    contract.SetEcContractID(21);
    contract.SetName(QStringLiteral("County"));
    // A negative number has to pass the schema and come back with its sign.
    contract.SetAgreementID(-1);
    contract.SetAgreementCode(QStringLiteral("AG"));
    contract.SetAckReimbursement(10.5);
    contract.SetReimbursementLimit1(1100.0);
    contract.SetReimbursementLimit2(2200.5);
    contract.SetCurrentReimbLevel(2);
    // A text field with CR LF inside. XML parsers normalise a literal CR LF to LF, so the carriage
    // return coming back is no matter of course; the check compares the whole text.
    contract.SetSettings(QStringLiteral("a=1\r\nb=2"));
    contract.SetStartMonth(12);
    contract.SetInitialReimbursement(0.5);
    contract.SetManualLevelShift(true);
    // Like Units on an item, this field is read as a sixteen-bit value; its limits are tested
    // below.
    contract.SetResetYear(2009);

    TXMLEcUnit unit = module.EcUnit().Add();
    unit.SetEcUnitID(31);
    unit.SetName(QStringLiteral("Reception"));
    unit.SetEcContractID(21);
    unit.SetEcCategoryID(11);
    unit.SetExtFilterValue(QStringLiteral("R"));
    FillCode(unit.EcUnitCode().Add(), QStringLiteral("U1"), QStringLiteral("HSA"));
    unit.SetEcPriceLevelID(41);

    TXMLEcFeeCalculate fee = module.EcFeeCalculate().Add();
    fee.SetTag(QStringLiteral("fee"));
    fee.SetEcFeeCalculateID(51);
    fee.SetName(QStringLiteral("Units fee"));
    fee.SetExpr(QStringLiteral("a*b"));
    fee.SetExprVar(QStringLiteral("a;b"));
    fee.SetVAT(6.0);
    // False in a field next to a true Active, so two booleans exchanged within the record would be
    // noticed.
    fee.SetFeeIncludesVat(false);
    fee.SetIndicator(3);
    fee.SetActive(true);
    fee.SetSortOrder(2);

    // Written after the unit that refers to it by the number 41. The lists are separate, so the
    // order of the two records does not matter for reading them.
    TXMLEcPriceLevel price = module.EcPriceLevel().Add();
    price.SetTag(QStringLiteral("price"));
    price.SetEcPriceLevelID(41);
    price.SetName(QStringLiteral("Standard price"));
    price.SetCompUnitPrice(1.75);
    price.SetActive(true);

    TXMLEcSummationType summation = module.EcSummationType().Add();
    summation.SetTag(QStringLiteral("sum"));
    summation.SetEcSummationTypeID(61);
    summation.SetName(QStringLiteral("By article"));
    summation.SetDescription(QStringLiteral("Per article"));
    // Inactive on purpose of contrast with the price level and the fee, where Active is true; the
    // field must not fall back to a fixed value.
    summation.SetActive(false);
    summation.SetMode(1);
}

// Mirrors WriteEconomyPayments. Most records are single, so a count of 1 also shows that nested
// elements with the same or a similar tag are not counted as records of the module.
void CheckEconomyPayments(TXMLRegEcModule module)
{
    ASSERT_EQ(module.EcPaymentType().Count(), 1);
    TXMLEcPaymentType payment = module.EcPaymentType().Items(0);
    EXPECT_EQ(payment.Tag(), "cash");
    EXPECT_EQ(payment.Name(), "Cash");
    EXPECT_EQ(payment.Type(), 1);
    EXPECT_EQ(payment.RegReportDef().ReportName(), "Receipt");
    EXPECT_EQ(payment.RegReportDef().Name(), "receipt");
    // The expected array needs its explicit length as well; without it the comparison would be
    // against an empty array.
    EXPECT_EQ(payment.RegReportDef().Template(), QByteArray("\x00\x01\xff", 3));
    ASSERT_EQ(payment.EcPaymentTypeCode().Count(), 1);
    CheckCode(payment.EcPaymentTypeCode().Items(0), QStringLiteral("P1"), QStringLiteral("Local"));

    ASSERT_EQ(module.EcReport().Count(), 1);
    regexchange::TXMLEcReport report = module.EcReport().Items(0);
    EXPECT_EQ(report.Tag(), "daily");
    EXPECT_EQ(report.Name(), "Daily report");
    EXPECT_EQ(report.Type(), 4);
    // Compares bytes, including the CR LF at the end of the stored definition.
    EXPECT_EQ(report.ReportDef(), kEcReportDef);
    // The stored definition contains the text of an EcArticleID element. None may appear as a
    // child of the report node, which proves that the payload was carried as content and not as
    // markup.
    EXPECT_EQ(report.Node().ChildElements(QStringLiteral("EcArticleID")).size(), 0);
    EXPECT_EQ(report.RegReportDef().ReportName(), "Daily");

    ASSERT_EQ(module.EcFileExport().Count(), 1);
    TXMLEcFileExport fileExport = module.EcFileExport().Items(0);
    EXPECT_EQ(fileExport.RegPluginReport().PluginReportID(), "{0001}");
    EXPECT_EQ(fileExport.RegPluginReport().Name(), "Export plug-in");
    EXPECT_EQ(fileExport.RegPluginReport().RunParam(), 2);
    EXPECT_EQ(fileExport.Description(), "Monthly\nexport");
    EXPECT_EQ(fileExport.Settings(), QByteArray("Target=out.txt\r\n"));

    ASSERT_EQ(module.EcContract().Count(), 1);
    TXMLEcContract contract = module.EcContract().Items(0);
    EXPECT_EQ(contract.EcContractID(), 21);
    EXPECT_EQ(contract.Name(), "County");
    EXPECT_EQ(contract.AgreementID(), -1);
    EXPECT_EQ(contract.AgreementCode(), "AG");
    EXPECT_DOUBLE_EQ(contract.AckReimbursement(), 10.5);
    EXPECT_DOUBLE_EQ(contract.ReimbursementLimit1(), 1100.0);
    EXPECT_DOUBLE_EQ(contract.ReimbursementLimit2(), 2200.5);
    EXPECT_EQ(contract.CurrentReimbLevel(), 2);
    // The carriage return has to be there again after saving and loading, not just the line feed.
    EXPECT_EQ(contract.Settings(), "a=1\r\nb=2");
    EXPECT_EQ(contract.StartMonth(), 12);
    EXPECT_DOUBLE_EQ(contract.InitialReimbursement(), 0.5);
    EXPECT_TRUE(contract.ManualLevelShift());
    EXPECT_EQ(contract.ResetYear(), 2009);

    ASSERT_EQ(module.EcUnit().Count(), 1);
    TXMLEcUnit unit = module.EcUnit().Items(0);
    EXPECT_EQ(unit.EcUnitID(), 31);
    EXPECT_EQ(unit.Name(), "Reception");
    EXPECT_EQ(unit.EcContractID(), 21);
    EXPECT_EQ(unit.EcCategoryID(), 11);
    EXPECT_EQ(unit.ExtFilterValue(), "R");
    ASSERT_EQ(unit.EcUnitCode().Count(), 1);
    CheckCode(unit.EcUnitCode().Items(0), QStringLiteral("U1"), QStringLiteral("HSA"));
    EXPECT_EQ(unit.EcPriceLevelID(), 41);

    ASSERT_EQ(module.EcFeeCalculate().Count(), 1);
    TXMLEcFeeCalculate fee = module.EcFeeCalculate().Items(0);
    EXPECT_EQ(fee.Tag(), "fee");
    EXPECT_EQ(fee.EcFeeCalculateID(), 51);
    EXPECT_EQ(fee.Name(), "Units fee");
    EXPECT_EQ(fee.Expr(), "a*b");
    EXPECT_EQ(fee.ExprVar(), "a;b");
    EXPECT_DOUBLE_EQ(fee.VAT(), 6.0);
    EXPECT_FALSE(fee.FeeIncludesVat());
    EXPECT_EQ(fee.Indicator(), 3);
    EXPECT_TRUE(fee.Active());
    EXPECT_EQ(fee.SortOrder(), 2);

    ASSERT_EQ(module.EcPriceLevel().Count(), 1);
    TXMLEcPriceLevel price = module.EcPriceLevel().Items(0);
    EXPECT_EQ(price.Tag(), "price");
    EXPECT_EQ(price.EcPriceLevelID(), 41);
    EXPECT_EQ(price.Name(), "Standard price");
    EXPECT_DOUBLE_EQ(price.CompUnitPrice(), 1.75);
    EXPECT_TRUE(price.Active());

    ASSERT_EQ(module.EcSummationType().Count(), 1);
    TXMLEcSummationType summation = module.EcSummationType().Items(0);
    EXPECT_EQ(summation.Tag(), "sum");
    EXPECT_EQ(summation.EcSummationTypeID(), 61);
    EXPECT_EQ(summation.Name(), "By article");
    EXPECT_EQ(summation.Description(), "Per article");
    EXPECT_FALSE(summation.Active());
    EXPECT_EQ(summation.Mode(), 1);
}

// Adds the register and lets two helpers fill it. Both receive the same module by value and append
// to the same element, so their records end up side by side in one register.
void WriteEconomyModule(TXMLData data)
{
    TXMLRegEcModule module = data.RegEcModule().Add();
    module.SetTag(QStringLiteral("module-1"));
    module.SetName(QStringLiteral("Outpatient fees"));
    // The settings are a complete XML document with a declaration of its own. Such a declaration
    // may not stand inside another document as markup, so it can travel only as encoded bytes.
    module.SetSettings(kEcSettings);
    WriteEconomyItems(module);
    WriteEconomyPayments(module);
}

// Reads the module's own fields first and then hands it to the two check helpers. A fatal failure
// inside the first helper does not keep the second from running.
void CheckEconomyModule(TXMLData data)
{
    ASSERT_EQ(data.RegEcModule().Count(), 1);
    TXMLRegEcModule module = data.RegEcModule().Items(0);
    EXPECT_EQ(module.Tag(), "module-1");
    EXPECT_EQ(module.Name(), "Outpatient fees");
    EXPECT_EQ(module.Settings(), kEcSettings);
    CheckEconomyItems(module);
    CheckEconomyPayments(module);
}

// One register written into a new document and read back from the file, field by field.
struct RegisterRoundTrip {
    // A label for test names and failure traces; it is not used to look a register up. It may
    // therefore stand for several registers, as "keyword-type registers" does, but it has to stay
    // unique after spaces and hyphens are removed.
    const char* element;
    // Appends its registers to the data it is given and must not assume that the data is empty:
    // one test passes the same document to all entries in turn.
    std::function<void(TXMLData)> write;
    // Reads from index 0 of its register, so no two entries may write the same register directly
    // under Data. It returns void because the ASSERT macros leave a function with a plain return.
    std::function<void(TXMLData)> check;
};

// The order of the entries matters to the test that writes them into one file: it expects
// RegMeasure as the first register and RegAutoCorrection as the last. New entries belong between
// the two.
const RegisterRoundTrip kRoundTrips[] = {
    {"RegMeasure",
     [](TXMLData data) {
         TXMLRegMeasure measure = data.RegMeasure().Add();
         measure.SetName(QStringLiteral("Procedures"));
         measure.SetActive(true);
         // A folder is an item that contains further items of the same type. The folder gets no
         // code or description, the leaf gets both.
         TXMLMeasureItem folder = measure.MeasureItem().Add();
         folder.SetName(QStringLiteral("Surgery"));
         folder.SetFolder(true);
         TXMLMeasureItem leaf = folder.MeasureItem().Add();
         leaf.SetName(QStringLiteral("Suture"));
         leaf.SetCode(QStringLiteral("S1"));
         leaf.SetDescription(QStringLiteral("Skin suture"));
         leaf.SetFolder(false);
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegMeasure().Count(), 1);
         TXMLRegMeasure measure = data.RegMeasure().Items(0);
         EXPECT_EQ(measure.Name(), "Procedures");
         EXPECT_TRUE(measure.Active());
         // One, although two items were written: the list counts direct children, and the leaf
         // lies inside the folder.
         ASSERT_EQ(measure.MeasureItem().Count(), 1);
         TXMLMeasureItem folder = measure.MeasureItem().Items(0);
         EXPECT_EQ(folder.Name(), "Surgery");
         EXPECT_TRUE(folder.Folder());
         ASSERT_EQ(folder.MeasureItem().Count(), 1);
         TXMLMeasureItem leaf = folder.MeasureItem().Items(0);
         EXPECT_EQ(leaf.Name(), "Suture");
         EXPECT_EQ(leaf.Code(), "S1");
         EXPECT_EQ(leaf.Description(), "Skin suture");
         EXPECT_FALSE(leaf.Folder());
         // A leaf offers the same list as a folder; without nested items it is empty and no error.
         EXPECT_EQ(leaf.MeasureItem().Count(), 0);
     }},
    {"RegDiagnose",
     [](TXMLData data) {
         TXMLRegDiagnose list = data.RegDiagnose().Add();
         list.SetName(QStringLiteral("Diagnoses"));
         list.SetActive(false);
         TXMLDiaFolder folder = list.DiaFolder().Add();
         folder.SetCode(QStringLiteral("A"));
         folder.SetName(QStringLiteral("Infections"));
         folder.SetDescription(QStringLiteral("Infectious"));
         // A folder can hold subfolders and items together. The subfolder has just a name, so its
         // other fields stay unwritten.
         folder.DiaFolder().Add().SetName(QStringLiteral("Viral"));
         TXMLDiaItem item = folder.DiaItem().Add();
         item.SetCode(QStringLiteral("A01"));
         item.SetName(QStringLiteral("Typhoid"));
         item.SetSex(QStringLiteral("B"));
         item.SetDescription(QStringLiteral("Fever"));
         item.SetForceLink(QStringLiteral("0"));
         // DiaRules() returns the one rules element of the register on each call, so folder links
         // and diagnosis links are collected under the same parent in two separate lists.
         TXMLDiaFolderLink folderLink = list.DiaRules().DiaFolderLink().Add();
         folderLink.SetDiaFolderName(QStringLiteral("Infections"));
         folderLink.SetDiaFolderCode(QStringLiteral("A"));
         folderLink.SetDiaItemName(QStringLiteral("Typhoid"));
         folderLink.SetDiaItemCode(QStringLiteral("A01"));
         TXMLDiaLink link = list.DiaRules().DiaLink().Add();
         link.SetName(QStringLiteral("Follows"));
         link.SetDiaItemName(QStringLiteral("Typhoid"));
         link.SetDiaItemCode(QStringLiteral("A01"));
         // No item with this name or code is written here. A link stores names and codes as texts
         // and does not depend on its target being in the file.
         link.SetLinkDiaItemName(QStringLiteral("Sepsis"));
         link.SetLinkDiaItemCode(QStringLiteral("A41"));
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegDiagnose().Count(), 1);
         TXMLRegDiagnose list = data.RegDiagnose().Items(0);
         EXPECT_EQ(list.Name(), "Diagnoses");
         EXPECT_FALSE(list.Active());
         ASSERT_EQ(list.DiaFolder().Count(), 1);
         TXMLDiaFolder folder = list.DiaFolder().Items(0);
         EXPECT_EQ(folder.Code(), "A");
         EXPECT_EQ(folder.Name(), "Infections");
         EXPECT_EQ(folder.Description(), "Infectious");
         ASSERT_EQ(folder.DiaFolder().Count(), 1);
         EXPECT_EQ(folder.DiaFolder().Items(0).Name(), "Viral");
         ASSERT_EQ(folder.DiaItem().Count(), 1);
         TXMLDiaItem item = folder.DiaItem().Items(0);
         EXPECT_EQ(item.Code(), "A01");
         EXPECT_EQ(item.Name(), "Typhoid");
         EXPECT_EQ(item.Sex(), "B");
         EXPECT_EQ(item.Description(), "Fever");
         EXPECT_EQ(item.ForceLink(), "0");
         // The two link lists are counted apart: each sees one entry although the rules element
         // has two children.
         ASSERT_EQ(list.DiaRules().DiaFolderLink().Count(), 1);
         TXMLDiaFolderLink folderLink = list.DiaRules().DiaFolderLink().Items(0);
         EXPECT_EQ(folderLink.DiaFolderName(), "Infections");
         EXPECT_EQ(folderLink.DiaFolderCode(), "A");
         EXPECT_EQ(folderLink.DiaItemName(), "Typhoid");
         EXPECT_EQ(folderLink.DiaItemCode(), "A01");
         ASSERT_EQ(list.DiaRules().DiaLink().Count(), 1);
         TXMLDiaLink link = list.DiaRules().DiaLink().Items(0);
         EXPECT_EQ(link.Name(), "Follows");
         EXPECT_EQ(link.DiaItemName(), "Typhoid");
         EXPECT_EQ(link.DiaItemCode(), "A01");
         EXPECT_EQ(link.LinkDiaItemName(), "Sepsis");
         EXPECT_EQ(link.LinkDiaItemCode(), "A41");
     }},
    {"RegTerm",
     [](TXMLData data) {
         TXMLRegTerm terms = data.RegTerm().Add();
         // TermUsage() is a single child and needs no Add; the second call finds the element that
         // the first one made.
         terms.TermUsage().SetId(4);
         terms.TermUsage().SetName(QStringLiteral("Keywords"));
         FillTerm(terms.Term().Add(), QStringLiteral("Pulse"), 0);
         // Zero and a negative number serve as term types, so the field must be read as a signed
         // integer and zero must not count as missing.
         FillTerm(terms.Term().Add(), QStringLiteral("Weight"), -7);
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegTerm().Count(), 1);
         TXMLRegTerm terms = data.RegTerm().Items(0);
         EXPECT_EQ(terms.TermUsage().Id(), 4);
         EXPECT_EQ(terms.TermUsage().Name(), "Keywords");
         ASSERT_EQ(terms.Term().Count(), 2);
         CheckTerm(terms.Term().Items(0), QStringLiteral("Pulse"), 0);
         CheckTerm(terms.Term().Items(1), QStringLiteral("Weight"), -7);
     }},
    {"RegZipCode",
     [](TXMLData data) {
         // The first Add creates the register and the second an item in it, as this register is
         // itself the list of its items. The same doubled Add appears wherever a register has no
         // fields of its own to set.
         TXMLZipCodeItem zip = data.RegZipCode().Add().Add();
         zip.SetZipCode(QStringLiteral("11122"));
         zip.SetCity(QStringLiteral("Stockholm"));
         zip.SetDistrict(QStringLiteral("Norrmalm"));
         zip.SetState(QStringLiteral("Uppland"));
         // The codes are texts, so the leading zeros of "0180" and "01" have to survive. Read as
         // numbers they would come back as 180 and 1.
         zip.SetCityCode(QStringLiteral("0180"));
         zip.SetDistrictCode(QStringLiteral("01"));
         zip.SetStateCode(QStringLiteral("AB"));
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegZipCode().Count(), 1);
         ASSERT_EQ(data.RegZipCode().Items(0).Count(), 1);
         TXMLZipCodeItem zip = data.RegZipCode().Items(0).Items(0);
         EXPECT_EQ(zip.ZipCode(), "11122");
         EXPECT_EQ(zip.City(), "Stockholm");
         EXPECT_EQ(zip.District(), "Norrmalm");
         EXPECT_EQ(zip.State(), "Uppland");
         EXPECT_EQ(zip.CityCode(), "0180");
         EXPECT_EQ(zip.DistrictCode(), "01");
         EXPECT_EQ(zip.StateCode(), "AB");
     }},
    {"RegAtcCode",
     [](TXMLData data) {
         // Register and item are created in one expression. The temporary register binding is gone
         // afterwards, while the item binding goes on working on the document.
         TXMLAtcCodeItem atc = data.RegAtcCode().Add().Add();
         atc.SetATCCode(QStringLiteral("N02BE01"));
         atc.SetDescription(QStringLiteral("Paracetamol"));
     },
     [](TXMLData data) {
         TXMLAtcCodeItem atc = data.RegAtcCode().Items(0).Items(0);
         EXPECT_EQ(atc.ATCCode(), "N02BE01");
         EXPECT_EQ(atc.Description(), "Paracetamol");
     }},
    {"keyword-type registers",
     [](TXMLData data) {
         // These registers share one item type. Each keyword is named after its register, so an
         // accessor that opened the wrong register would be caught by the name.
         FillKeyword(data.RegKeyword().Add().Add(), QStringLiteral("Keyword"));
         FillKeyword(data.RegMeasurement().Add().Add(), QStringLiteral("Measurement"));
         FillKeyword(data.RegUserCodeSys().Add().Add(), QStringLiteral("User"));
         FillKeyword(data.RegUnitCodeSys().Add().Add(), QStringLiteral("Unit"));
         FillKeyword(data.RegAddressCodeSys().Add().Add(), QStringLiteral("Address"));
         FillKeyword(data.RegPatientCodeSys().Add().Add(), QStringLiteral("Patient"));
     },
     [](TXMLData data) {
         CheckKeyword(data.RegKeyword().Items(0).Items(0), QStringLiteral("Keyword"));
         CheckKeyword(data.RegMeasurement().Items(0).Items(0), QStringLiteral("Measurement"));
         CheckKeyword(data.RegUserCodeSys().Items(0).Items(0), QStringLiteral("User"));
         CheckKeyword(data.RegUnitCodeSys().Items(0).Items(0), QStringLiteral("Unit"));
         CheckKeyword(data.RegAddressCodeSys().Items(0).Items(0), QStringLiteral("Address"));
         CheckKeyword(data.RegPatientCodeSys().Items(0).Items(0), QStringLiteral("Patient"));
         // The other registers of this entry contain similar keywords but are separate elements;
         // only the one RegKeyword is counted.
         EXPECT_EQ(data.RegKeyword().Count(), 1);
     }},
    {"RegNoteTemplate",
     [](TXMLData data) {
         TXMLRegNoteTemplate note = data.RegNoteTemplate().Add();
         note.SetTemplateName(QStringLiteral("Visit"));
         TXMLTemplateTerm top = note.TemplateTerm().Add();
         // Fills the term's embedded keyword completely, values included, so the nested keyword is
         // checked with the same helper as a keyword in a register.
         FillKeyword(top.Keyword(), QStringLiteral("Status"));
         top.SetText(QStringLiteral("Status:"));
         top.SetTTermID(1);
         top.SetSortorder(10);
         TXMLTemplateTerm child = note.TemplateTerm().Add();
         // Sets one name deep in the structure; Keyword() and Term() create the elements on the
         // way. The rest of this keyword stays unset.
         child.Keyword().Term().SetTermName(QStringLiteral("Pulse"));
         child.SetTermValue(QStringLiteral("72"));
         child.SetTTermID(2);
         // The terms of a note are siblings in the file, and their hierarchy is given by numbers:
         // this term has TTermID 2 and names term 1 as its parent.
         child.SetParentTTermID(1);
         child.SetSortorder(20);
     },
     [](TXMLData data) {
         TXMLRegNoteTemplate note = data.RegNoteTemplate().Items(0);
         EXPECT_EQ(note.TemplateName(), "Visit");
         // Both terms count at the same level, because parent and child are linked by number and
         // not by nesting.
         ASSERT_EQ(note.TemplateTerm().Count(), 2);
         TXMLTemplateTerm top = note.TemplateTerm().Items(0);
         CheckKeyword(top.Keyword(), QStringLiteral("Status"));
         EXPECT_EQ(top.Text(), "Status:");
         EXPECT_EQ(top.TTermID(), 1);
         EXPECT_EQ(top.Sortorder(), 10);
         // A top term has no parent element at all. HasChild tells this without adding one, which
         // the reading accessor would do.
         EXPECT_FALSE(top.HasChild(QStringLiteral("ParentTTermID")));
         TXMLTemplateTerm child = note.TemplateTerm().Items(1);
         EXPECT_EQ(child.Keyword().Term().TermName(), "Pulse");
         EXPECT_EQ(child.TermValue(), "72");
         EXPECT_EQ(child.TTermID(), 2);
         EXPECT_EQ(child.ParentTTermID(), 1);
         EXPECT_EQ(child.Sortorder(), 20);
     }},
    {"RegExtModule",
     [](TXMLData data) {
         TXMLRegExtModule module = data.RegExtModule().Add();
         module.SetName(QStringLiteral("Viewer"));
         module.SetClassID(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
         module.SetCasebook(true);
         module.SetMywork(false);
         module.SetMinimodule(true);
         // The text contains markup characters, a quotation mark and an ampersand. They have to be
         // escaped when written so that the field reads back as one text and not as a nested
         // element.
         module.SetTemplate(QStringLiteral("<tag a=\"1\">&</tag>"));
         module.SetSendTo(false);
     },
     [](TXMLData data) {
         TXMLRegExtModule module = data.RegExtModule().Items(0);
         EXPECT_EQ(module.Name(), "Viewer");
         EXPECT_EQ(module.ClassID(), "{00000000-0000-0000-0000-000000000001}");
         EXPECT_TRUE(module.Casebook());
         EXPECT_FALSE(module.Mywork());
         EXPECT_TRUE(module.Minimodule());
         EXPECT_EQ(module.Template(), "<tag a=\"1\">&</tag>");
         EXPECT_FALSE(module.SendTo());
     }},
    {"RegPluginReport",
     [](TXMLData data) {
         TXMLRegPluginReport report = data.RegPluginReport().Add();
         report.SetPluginReportID(QStringLiteral("{6F1A0000-0000-0000-0000-00000000000A}"));
         report.SetName(QStringLiteral("Visits"));
         report.SetExecSQL(QByteArray("select 1"));
         // Four bytes that begin with zero and are no valid UTF-8, so they can pass through the
         // file only in encoded form. The length is explicit because of the zero byte.
         report.SetDLL(QByteArray("\x00\x01\xff\xfe", 4));
         // A negative parameter; the sign has to survive. The same field holds 2 in the economy
         // module's file export.
         report.SetRunParam(-2);
         report.SetDescription(QStringLiteral("All visits"));
         report.SetSettings(QStringLiteral("a=1"));
         // Templates form a list of their own inside the report, each with a name and its bytes.
         // The custom settings set afterwards belong to the report again.
         TXMLPluginReportTemplate layout = report.PluginReportTemplate().Add();
         layout.SetTemplateName(QStringLiteral("Default"));
         layout.SetTemplate(QByteArray("layout bytes"));
         report.SetCustomSettings(QByteArray("custom"));
     },
     [](TXMLData data) {
         TXMLRegPluginReport report = data.RegPluginReport().Items(0);
         EXPECT_EQ(report.PluginReportID(), "{6F1A0000-0000-0000-0000-00000000000A}");
         EXPECT_EQ(report.Name(), "Visits");
         EXPECT_EQ(report.ExecSQL(), QByteArray("select 1"));
         EXPECT_EQ(report.DLL(), QByteArray("\x00\x01\xff\xfe", 4));
         EXPECT_EQ(report.RunParam(), -2);
         EXPECT_EQ(report.Description(), "All visits");
         EXPECT_EQ(report.Settings(), "a=1");
         ASSERT_EQ(report.PluginReportTemplate().Count(), 1);
         EXPECT_EQ(report.PluginReportTemplate().Items(0).TemplateName(), "Default");
         EXPECT_EQ(report.PluginReportTemplate().Items(0).Template(), QByteArray("layout bytes"));
         EXPECT_EQ(report.CustomSettings(), QByteArray("custom"));
     }},
    {"RegSymbol",
     [](TXMLData data) {
         TXMLSymbol symbol = data.RegSymbol().Add().Add();
         symbol.SetName(QStringLiteral("Arrow"));
         // The hexadecimal escape ends before the P, which is no hexadecimal digit, so the literal
         // has four bytes. The first one, 0x89, is no valid start of a UTF-8 sequence.
         symbol.SetImage(QByteArray("\x89PNG", 4));
         symbol.SetDescription(QStringLiteral("Points"));
     },
     [](TXMLData data) {
         TXMLSymbol symbol = data.RegSymbol().Items(0).Items(0);
         EXPECT_EQ(symbol.Name(), "Arrow");
         EXPECT_EQ(symbol.Image(), QByteArray("\x89PNG", 4));
         EXPECT_EQ(symbol.Description(), "Points");
     }},
    {"RegMeasurementTemplate",
     [](TXMLData data) {
         TXMLRegMeasurementTemplate measurements = data.RegMeasurementTemplate().Add();
         measurements.SetTemplateName(QStringLiteral("Vitals"));
         measurements.SetDescription(QStringLiteral("Vital signs"));
         // The sort order belongs to the template term, whereas the keyword lies one level below
         // it and is filled by the shared helper.
         TXMLMeasurementTemplateTerm term = measurements.MeasurementTemplateTerm().Add();
         FillKeyword(term.Keyword(), QStringLiteral("Pressure"));
         term.SetSortorder(1);
     },
     [](TXMLData data) {
         TXMLRegMeasurementTemplate measurements = data.RegMeasurementTemplate().Items(0);
         EXPECT_EQ(measurements.TemplateName(), "Vitals");
         EXPECT_EQ(measurements.Description(), "Vital signs");
         ASSERT_EQ(measurements.MeasurementTemplateTerm().Count(), 1);
         CheckKeyword(measurements.MeasurementTemplateTerm().Items(0).Keyword(), QStringLiteral("Pressure"));
         EXPECT_EQ(measurements.MeasurementTemplateTerm().Items(0).Sortorder(), 1);
     }},
    {"RegReportDef and RegDocForm",
     [](TXMLData data) {
         // Two small registers share this entry. Each is read back from its own list, so the
         // second one does not change the index of the first.
         TXMLRegReportDef report = data.RegReportDef().Add();
         report.SetReportName(QStringLiteral("Invoice"));
         report.SetName(QStringLiteral("Standard"));
         report.SetTemplate(QByteArray("report layout"));
         TXMLRegDocForm form = data.RegDocForm().Add();
         form.SetFormName(QStringLiteral("Referral"));
         form.SetForm(QByteArray("form layout"));
     },
     [](TXMLData data) {
         TXMLRegReportDef report = data.RegReportDef().Items(0);
         EXPECT_EQ(report.ReportName(), "Invoice");
         EXPECT_EQ(report.Name(), "Standard");
         EXPECT_EQ(report.Template(), QByteArray("report layout"));
         TXMLRegDocForm form = data.RegDocForm().Items(0);
         EXPECT_EQ(form.FormName(), "Referral");
         EXPECT_EQ(form.Form(), QByteArray("form layout"));
     }},
    {"RegVaccine",
     [](TXMLData data) {
         TXMLVaccine vaccine = data.RegVaccine().Add().Add();
         vaccine.SetName(QStringLiteral("Flu"));
         vaccine.SetManufacturer(QStringLiteral("Maker"));
         // Administration and location each wrap a term. The types 5 and 6 and the different names
         // tell the two apart if an accessor reads the wrong wrapper.
         FillTerm(vaccine.Administration().Term(), QStringLiteral("Injection"), 5);
         FillTerm(vaccine.Location().Term(), QStringLiteral("Left arm"), 6);
         // A quantity is free text. Its comma stays a comma whatever the regional settings are,
         // unlike the separator of a decimal field.
         vaccine.SetQuantity(QStringLiteral("0,5 ml"));
         vaccine.SetDisease(QStringLiteral("Influenza"));
         vaccine.SetATC(QStringLiteral("J07BB"));
         vaccine.SetInfoURL(QStringLiteral("http://example.invalid/flu"));
         vaccine.SetDescription(QStringLiteral("Seasonal"));
     },
     [](TXMLData data) {
         TXMLVaccine vaccine = data.RegVaccine().Items(0).Items(0);
         EXPECT_EQ(vaccine.Name(), "Flu");
         EXPECT_EQ(vaccine.Manufacturer(), "Maker");
         CheckTerm(vaccine.Administration().Term(), QStringLiteral("Injection"), 5);
         CheckTerm(vaccine.Location().Term(), QStringLiteral("Left arm"), 6);
         EXPECT_EQ(vaccine.Quantity(), "0,5 ml");
         EXPECT_EQ(vaccine.Disease(), "Influenza");
         EXPECT_EQ(vaccine.ATC(), "J07BB");
         EXPECT_EQ(vaccine.InfoURL(), "http://example.invalid/flu");
         EXPECT_EQ(vaccine.Description(), "Seasonal");
     }},
    {"RegPrescReg",
     [](TXMLData data) {
         TXMLRegPrescReg reg = data.RegPrescReg().Add();
         reg.SetName(QStringLiteral("Common drugs"));
         reg.SetDescription(QStringLiteral("Ward list"));
         TXMLPrescRegItem drug = reg.PrescRegItem().Add();
         drug.SetName(QStringLiteral("Alvedon"));
         drug.SetStrength(QStringLiteral("500 mg"));
         // The three forms share one child element; PrescRegForm() creates it once and returns it
         // on the later calls.
         drug.PrescRegForm().SetForm(QStringLiteral("Tablet"));
         drug.PrescRegForm().SetFormSingular(QStringLiteral("tablet"));
         drug.PrescRegForm().SetFormPlural(QStringLiteral("tablets"));
         drug.SetATC(QStringLiteral("N02BE01"));
         // DDD and cost are decimal fields and pass through number formatting, while strength and
         // package are texts with a unit inside.
         drug.SetDDD(3.0);
         drug.SetManufacturer(QStringLiteral("Maker"));
         drug.SetCost(49.75);
         drug.SetPackage(QStringLiteral("20 st"));
         drug.SetPackageID(QStringLiteral("P-1"));
         drug.SetDrugID(QStringLiteral("D-1"));
         drug.SetDescription(QStringLiteral("For pain"));
         drug.SetInfoURL(QStringLiteral("http://example.invalid/d1"));
         // A second item with a name and nothing else, used to check that unset fields leave no
         // elements behind.
         reg.PrescRegItem().Add().SetName(QStringLiteral("Water"));
     },
     [](TXMLData data) {
         TXMLRegPrescReg reg = data.RegPrescReg().Items(0);
         EXPECT_EQ(reg.Name(), "Common drugs");
         EXPECT_EQ(reg.Description(), "Ward list");
         ASSERT_EQ(reg.PrescRegItem().Count(), 2);
         TXMLPrescRegItem drug = reg.PrescRegItem().Items(0);
         EXPECT_EQ(drug.Name(), "Alvedon");
         EXPECT_EQ(drug.Strength(), "500 mg");
         EXPECT_EQ(drug.PrescRegForm().Form(), "Tablet");
         EXPECT_EQ(drug.PrescRegForm().FormSingular(), "tablet");
         EXPECT_EQ(drug.PrescRegForm().FormPlural(), "tablets");
         EXPECT_EQ(drug.ATC(), "N02BE01");
         EXPECT_DOUBLE_EQ(drug.DDD(), 3.0);
         EXPECT_EQ(drug.Manufacturer(), "Maker");
         EXPECT_DOUBLE_EQ(drug.Cost(), 49.75);
         EXPECT_EQ(drug.Package(), "20 st");
         EXPECT_EQ(drug.PackageID(), "P-1");
         EXPECT_EQ(drug.DrugID(), "D-1");
         EXPECT_EQ(drug.Description(), "For pain");
         EXPECT_EQ(drug.InfoURL(), "http://example.invalid/d1");
         TXMLPrescRegItem plain = reg.PrescRegItem().Items(1);
         // These two questions have to come before the PrescRegForm() call below. That accessor
         // adds the missing element, and asking afterwards would find it.
         EXPECT_FALSE(plain.HasChild(QStringLiteral("PrescRegForm")));
         EXPECT_FALSE(plain.HasChild(QStringLiteral("DDD")));
         // Reading a text below an absent child gives an empty string and no error. As a side
         // effect the element now exists in the loaded document.
         EXPECT_EQ(plain.PrescRegForm().Form(), "");
     }},
    {"RegCPSInfo",
     [](TXMLData data) {
         TXMLRegCPSInfo cps = data.RegCPSInfo().Add();
         // The values are similar on purpose of telling neighbours apart: the two identifiers, the
         // two tickets and the two addresses each differ from their counterpart, so exchanged tags
         // would fail.
         cps.SetHCOID(QStringLiteral("HCO-1"));
         cps.SetCPSTicket(QStringLiteral("T-1"));
         cps.SetURL(QStringLiteral("https://cps.invalid/"));
         cps.SetCPSID(QStringLiteral("C-1"));
         cps.SetPatientAdmURL(QStringLiteral("https://cps.invalid/adm"));
         cps.SetHCOTicket(QStringLiteral("HT-1"));
     },
     [](TXMLData data) {
         TXMLRegCPSInfo cps = data.RegCPSInfo().Items(0);
         EXPECT_EQ(cps.HCOID(), "HCO-1");
         EXPECT_EQ(cps.CPSTicket(), "T-1");
         EXPECT_EQ(cps.URL(), "https://cps.invalid/");
         EXPECT_EQ(cps.CPSID(), "C-1");
         EXPECT_EQ(cps.PatientAdmURL(), "https://cps.invalid/adm");
         EXPECT_EQ(cps.HCOTicket(), "HT-1");
     }},
    {"RegOrvexServer",
     [](TXMLData data) {
         TXMLRegOrvexServer server = data.RegOrvexServer().Add();
         server.SetEAN(QStringLiteral("7350000000001"));
         // A text of several lines; the line feeds must be kept, neither folded into spaces nor
         // trimmed.
         server.SetPubKey(QStringLiteral("-----BEGIN KEY-----\nAAAA\n-----END KEY-----"));
         // A list of plain texts: one RootServer element per Add, directly below the register,
         // without an item type.
         server.RootServer().Add(QStringLiteral("root1.invalid"));
         server.RootServer().Add(QStringLiteral("root2.invalid"));
     },
     [](TXMLData data) {
         TXMLRegOrvexServer server = data.RegOrvexServer().Items(0);
         EXPECT_EQ(server.EAN(), "7350000000001");
         EXPECT_EQ(server.PubKey(), "-----BEGIN KEY-----\nAAAA\n-----END KEY-----");
         ASSERT_EQ(server.RootServer().Count(), 2);
         EXPECT_EQ(server.RootServer().Items(0), "root1.invalid");
         EXPECT_EQ(server.RootServer().Items(1), "root2.invalid");
     }},
    {"RegOrvexClient",
     [](TXMLData data) {
         TXMLRegOrvexClient client = data.RegOrvexClient().Add();
         client.SetEAN(QStringLiteral("7350000000002"));
         // Two lines in one field; the line feed between them belongs to the value.
         client.SetInstallKey(QStringLiteral("key line 1\nkey line 2"));
         client.SetPassPhrase(QStringLiteral("phrase"));
     },
     [](TXMLData data) {
         TXMLRegOrvexClient client = data.RegOrvexClient().Items(0);
         EXPECT_EQ(client.EAN(), "7350000000002");
         EXPECT_EQ(client.InstallKey(), "key line 1\nkey line 2");
         EXPECT_EQ(client.PassPhrase(), "phrase");
     }},
    {"RegLabCatalog",
     [](TXMLData data) {
         TXMLRegLabCatalog catalog = data.RegLabCatalog().Add();
         catalog.SetName(QStringLiteral("Clinical chemistry"));
         catalog.SetDescription(QStringLiteral("Main lab"));
         // Specimens, locations, additional information, analyses and groups are separate lists
         // below one catalog. Adding to one leaves the counts of the others alone.
         TXMLLabSpecimen specimen = catalog.LabSpecimen().Add();
         specimen.SetName(QStringLiteral("Blood"));
         specimen.SetCode(QStringLiteral("B"));
         TXMLLabLocation location = catalog.LabLocation().Add();
         location.SetName(QStringLiteral("Left arm"));
         location.SetCode(QStringLiteral("LA"));
         TXMLLabAddInfo info = catalog.LabAddInfo().Add();
         info.SetName(QStringLiteral("Fasting"));
         info.SetCode(QStringLiteral("F"));
         info.SetInfoType(QStringLiteral("N"));
         // The limits are texts although they look like numbers, so "0" is compared as a string
         // and no conversion can fail.
         info.SetLimitLow(QStringLiteral("0"));
         info.SetLimitHigh(QStringLiteral("24"));
         info.SetLimitUnit(QStringLiteral("h"));
         // Items is a text field of this record, not the indexed accessor that lists have. Its CR
         // LF has to survive the round trip.
         info.SetItems(QStringLiteral("yes\r\nno"));
         TXMLLabAnalysis analysis = catalog.LabAnalysis().Add();
         analysis.SetAnalysis(QStringLiteral("Glucose"));
         analysis.SetDescription(QStringLiteral("Blood sugar"));
         analysis.SetUnit(QStringLiteral("mmol/l"));
         analysis.SetExternalCode(QStringLiteral("GLU"));
         analysis.SetCost(12.5);
         // The analysis refers to its specimen by name. The same holds for the location and the
         // additional information below, which repeat the names written above.
         analysis.SetSpecimen(QStringLiteral("Blood"));
         analysis.SetResultOnly(true);
         analysis.SetInfoURL(QStringLiteral("http://example.invalid/glu"));
         // Category() wraps a list of terms, so Add() on it yields a term that the shared helper
         // can fill.
         FillTerm(analysis.Category().Add(), QStringLiteral("Metabolism"), 2);
         analysis.Location().Add(QStringLiteral("Left arm"));
         analysis.AddInfo().Add(QStringLiteral("Fasting"));
         TXMLLabGroup group = catalog.LabGroup().Add();
         group.SetName(QStringLiteral("Diabetes"));
         group.SetDescription(QStringLiteral("Control"));
         group.SetOrderGroup(true);
         group.SetResultGroup(false);
         group.Analysis().Add(QStringLiteral("Glucose"));
         // No analysis of this name is in the catalog. Group members are stored as texts and are
         // accepted without a matching record.
         group.Analysis().Add(QStringLiteral("HbA1c"));
     },
     [](TXMLData data) {
         TXMLRegLabCatalog catalog = data.RegLabCatalog().Items(0);
         EXPECT_EQ(catalog.Name(), "Clinical chemistry");
         EXPECT_EQ(catalog.Description(), "Main lab");
         ASSERT_EQ(catalog.LabSpecimen().Count(), 1);
         EXPECT_EQ(catalog.LabSpecimen().Items(0).Name(), "Blood");
         EXPECT_EQ(catalog.LabSpecimen().Items(0).Code(), "B");
         ASSERT_EQ(catalog.LabLocation().Count(), 1);
         EXPECT_EQ(catalog.LabLocation().Items(0).Name(), "Left arm");
         EXPECT_EQ(catalog.LabLocation().Items(0).Code(), "LA");
         ASSERT_EQ(catalog.LabAddInfo().Count(), 1);
         TXMLLabAddInfo info = catalog.LabAddInfo().Items(0);
         EXPECT_EQ(info.Name(), "Fasting");
         EXPECT_EQ(info.Code(), "F");
         EXPECT_EQ(info.InfoType(), "N");
         EXPECT_EQ(info.LimitLow(), "0");
         EXPECT_EQ(info.LimitHigh(), "24");
         EXPECT_EQ(info.LimitUnit(), "h");
         // Reads the text field named Items; the call takes no index and returns the whole text
         // with its line break.
         EXPECT_EQ(info.Items(), "yes\r\nno");
         ASSERT_EQ(catalog.LabAnalysis().Count(), 1);
         TXMLLabAnalysis analysis = catalog.LabAnalysis().Items(0);
         EXPECT_EQ(analysis.Analysis(), "Glucose");
         EXPECT_EQ(analysis.Description(), "Blood sugar");
         EXPECT_EQ(analysis.Unit(), "mmol/l");
         EXPECT_EQ(analysis.ExternalCode(), "GLU");
         EXPECT_DOUBLE_EQ(analysis.Cost(), 12.5);
         EXPECT_EQ(analysis.Specimen(), "Blood");
         EXPECT_TRUE(analysis.ResultOnly());
         EXPECT_EQ(analysis.InfoURL(), "http://example.invalid/glu");
         ASSERT_EQ(analysis.Category().Count(), 1);
         CheckTerm(analysis.Category().Items(0), QStringLiteral("Metabolism"), 2);
         ASSERT_EQ(analysis.Location().Count(), 1);
         EXPECT_EQ(analysis.Location().Items(0), "Left arm");
         ASSERT_EQ(analysis.AddInfo().Count(), 1);
         EXPECT_EQ(analysis.AddInfo().Items(0), "Fasting");
         ASSERT_EQ(catalog.LabGroup().Count(), 1);
         TXMLLabGroup group = catalog.LabGroup().Items(0);
         EXPECT_EQ(group.Name(), "Diabetes");
         EXPECT_EQ(group.Description(), "Control");
         EXPECT_TRUE(group.OrderGroup());
         EXPECT_FALSE(group.ResultGroup());
         // The group's two Analysis elements are texts directly below the group, in contrast to
         // the LabAnalysis records below the catalog.
         ASSERT_EQ(group.Analysis().Count(), 2);
         EXPECT_EQ(group.Analysis().Items(0), "Glucose");
         EXPECT_EQ(group.Analysis().Items(1), "HbA1c");
     }},
    {"RegTimeSerie",
     [](TXMLData data) {
         TXMLRegTimeSerie series = data.RegTimeSerie().Add();
         series.SetName(QStringLiteral("Diabetes"));
         series.SetDescription(QStringLiteral("Yearly check"));
         TXMLTimeSerieRow row = series.TimeSerieRow().Add();
         row.SetName(QStringLiteral("Blood"));
         row.SetDescription(QStringLiteral("Blood values"));
         // Each Add makes a new row item, so the four statements give four items with one kind of
         // content each: an analysis, a measurement's keyword, a growth curve name and a plain
         // keyword.
         row.TimeSerieRowItem().Add().SetAnalysis(QStringLiteral("HbA1c"));
         // This keyword lies inside a MeasurementItem element, while the last item holds its
         // keyword directly. The check follows the same two paths.
         FillKeyword(row.TimeSerieRowItem().Add().MeasurementItem().Keyword(), QStringLiteral("Weight"));
         row.TimeSerieRowItem().Add().SetGrowth(QStringLiteral("Length"));
         FillKeyword(row.TimeSerieRowItem().Add().Keyword(), QStringLiteral("Smoker"));
     },
     [](TXMLData data) {
         TXMLRegTimeSerie series = data.RegTimeSerie().Items(0);
         EXPECT_EQ(series.Name(), "Diabetes");
         EXPECT_EQ(series.Description(), "Yearly check");
         ASSERT_EQ(series.TimeSerieRow().Count(), 1);
         TXMLTimeSerieRow row = series.TimeSerieRow().Items(0);
         EXPECT_EQ(row.Name(), "Blood");
         EXPECT_EQ(row.Description(), "Blood values");
         ASSERT_EQ(row.TimeSerieRowItem().Count(), 4);
         EXPECT_EQ(row.TimeSerieRowItem().Items(0).Analysis(), "HbA1c");
         // Asked through HasChild, as calling Keyword() on this item would create the element. The
         // item holds only its analysis.
         EXPECT_FALSE(row.TimeSerieRowItem().Items(0).HasChild(QStringLiteral("Keyword")));
         CheckKeyword(row.TimeSerieRowItem().Items(1).MeasurementItem().Keyword(), QStringLiteral("Weight"));
         EXPECT_EQ(row.TimeSerieRowItem().Items(2).Growth(), "Length");
         CheckKeyword(row.TimeSerieRowItem().Items(3).Keyword(), QStringLiteral("Smoker"));
     }},
    {"RegStatusCheckTemplate",
     [](TXMLData data) {
         // The template has exactly one section, reached without Add; the section in turn holds
         // the term and the list of items.
         TXMLStatusSection section = data.RegStatusCheckTemplate().Add().StatusSection();
         FillTerm(section.Term(), QStringLiteral("Heart"), 2);
         TXMLStatusItem item = section.StatusItem().Add();
         FillKeyword(item.Keyword(), QStringLiteral("Rhythm"));
         // Default and remark are two wrappers around a term with the same type, so here the names
         // alone tell them apart.
         FillTerm(item.DefaultValue().Term(), QStringLiteral("Regular"), 1);
         FillTerm(item.RemarkValue().Term(), QStringLiteral("Irregular"), 1);
         // The second item sets only the name of its keyword and leaves default and remark away.
         section.StatusItem().Add().Keyword().Term().SetTermName(QStringLiteral("Murmur"));
     },
     [](TXMLData data) {
         TXMLStatusSection section = data.RegStatusCheckTemplate().Items(0).StatusSection();
         CheckTerm(section.Term(), QStringLiteral("Heart"), 2);
         ASSERT_EQ(section.StatusItem().Count(), 2);
         TXMLStatusItem item = section.StatusItem().Items(0);
         CheckKeyword(item.Keyword(), QStringLiteral("Rhythm"));
         CheckTerm(item.DefaultValue().Term(), QStringLiteral("Regular"), 1);
         CheckTerm(item.RemarkValue().Term(), QStringLiteral("Irregular"), 1);
         TXMLStatusItem plain = section.StatusItem().Items(1);
         // Both questions concern optional children and are put without the accessors, which would
         // add them. The keyword is read afterwards.
         EXPECT_FALSE(plain.HasChild(QStringLiteral("DefaultValue")));
         EXPECT_FALSE(plain.HasChild(QStringLiteral("RemarkValue")));
         EXPECT_EQ(plain.Keyword().Term().TermName(), "Murmur");
     }},
    {"RegDrugDosage and RegPluginClassAdminImport",
     [](TXMLData data) {
         TXMLDrugDosage dosage = data.RegDrugDosage().Add().Add();
         dosage.SetShortDosage(QStringLiteral("1x3"));
         dosage.SetMaskText(QStringLiteral("1 tablet 3 times a day"));
         // A second register without items follows the first. It must be kept as an empty element
         // and be counted.
         data.RegDrugDosage().Add();
         TXMLRegPluginClassAdminImport plugin = data.RegPluginClassAdminImport().Add();
         plugin.SetPluginClassAdminImportID(QStringLiteral("{A}"));
         plugin.SetName(QStringLiteral("Classes"));
         // Here DLL is a text, unlike the field of the same name on RegPluginReport, which takes
         // bytes.
         plugin.SetDLL(QStringLiteral("classes.so"));
         plugin.SetRunParam(3);
         plugin.SetDescription(QStringLiteral("School classes"));
         plugin.SetMapping(QStringLiteral("a=b"));
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegDrugDosage().Count(), 2);
         ASSERT_EQ(data.RegDrugDosage().Items(0).Count(), 1);
         EXPECT_EQ(data.RegDrugDosage().Items(0).Items(0).ShortDosage(), "1x3");
         EXPECT_EQ(data.RegDrugDosage().Items(0).Items(0).MaskText(), "1 tablet 3 times a day");
         // An empty register reads as a list of length 0, not as a missing one.
         EXPECT_EQ(data.RegDrugDosage().Items(1).Count(), 0);
         TXMLRegPluginClassAdminImport plugin = data.RegPluginClassAdminImport().Items(0);
         EXPECT_EQ(plugin.PluginClassAdminImportID(), "{A}");
         EXPECT_EQ(plugin.Name(), "Classes");
         EXPECT_EQ(plugin.DLL(), "classes.so");
         EXPECT_EQ(plugin.RunParam(), 3);
         EXPECT_EQ(plugin.Description(), "School classes");
         EXPECT_EQ(plugin.Mapping(), "a=b");
     }},
    {"RegHealthIssuesReg",
     [](TXMLData data) {
         TXMLRegHealthIssuesReg issues = data.RegHealthIssuesReg().Add();
         issues.SetName(QStringLiteral("Chronic"));
         // The name of the register and the name of the item use the same tag at different levels;
         // the check reads both and expects two different texts.
         TXMLHealthIssuesRegItem item = issues.HealthIssuesRegItem().Add();
         item.SetName(QStringLiteral("Asthma"));
         item.SetDescription(QStringLiteral("Airways"));
     },
     [](TXMLData data) {
         TXMLRegHealthIssuesReg issues = data.RegHealthIssuesReg().Items(0);
         EXPECT_EQ(issues.Name(), "Chronic");
         ASSERT_EQ(issues.HealthIssuesRegItem().Count(), 1);
         EXPECT_EQ(issues.HealthIssuesRegItem().Items(0).Name(), "Asthma");
         EXPECT_EQ(issues.HealthIssuesRegItem().Items(0).Description(), "Airways");
     }},
    {"RegDrawSymbol and RegDrawImage",
     [](TXMLData data) {
         TXMLDrawSymbol symbol = data.RegDrawSymbol().Add().Add();
         symbol.SetName(QStringLiteral("Cross"));
         // The zero byte in the middle makes the explicit length necessary; the array would
         // otherwise stop after "BM".
         symbol.SetSymbol(QByteArray("BM\x00\x01", 4));
         symbol.SetSymbolType(1);
         symbol.SetDescription(QStringLiteral("Marks a spot"));
         TXMLDrawImage image = data.RegDrawImage().Add().Add();
         image.SetName(QStringLiteral("Body"));
         // Six bytes that include CR LF. As encoded bytes they are untouched by the line end
         // handling of XML.
         image.SetImage(QByteArray("\x89PNG\r\n", 6));
         // The zero is written as an element. An image without this element fails when its type is
         // read, as a test below shows.
         image.SetImageType(0);
         // The content looks like XML but is passed as bytes, so it comes back as the same bytes
         // and leaves no ImageData element nested in the field.
         image.SetImageData(QByteArray("<ImageData/>"));
         image.SetDescription(QStringLiteral("Front view"));
     },
     [](TXMLData data) {
         TXMLDrawSymbol symbol = data.RegDrawSymbol().Items(0).Items(0);
         EXPECT_EQ(symbol.Name(), "Cross");
         EXPECT_EQ(symbol.Symbol(), QByteArray("BM\x00\x01", 4));
         EXPECT_EQ(symbol.SymbolType(), 1);
         EXPECT_EQ(symbol.Description(), "Marks a spot");
         TXMLDrawImage image = data.RegDrawImage().Items(0).Items(0);
         EXPECT_EQ(image.Name(), "Body");
         EXPECT_EQ(image.Image(), QByteArray("\x89PNG\r\n", 6));
         EXPECT_EQ(image.ImageType(), 0);
         EXPECT_EQ(image.ImageData(), QByteArray("<ImageData/>"));
         EXPECT_EQ(image.Description(), "Front view");
     }},
    {"RegEcModule", WriteEconomyModule, CheckEconomyModule},
    {"RegTmCode",
     [](TXMLData data) {
         TXMLRegTmCode codes = data.RegTmCode().Add();
         TXMLTmCode visit = codes.Add();
         visit.SetName(QStringLiteral("Visit"));
         // The value is 16744512 in decimal, which needs 24 bits, so a sixteen-bit field would
         // lose its upper part.
         visit.SetColor(0x00FF8040);
         visit.SetDescription(QStringLiteral("Ordinary\nvisit"));
         visit.SetDefLength(15);
         // Inserts before the item already present. "Visit" was written first but must read back
         // second.
         TXMLTmCode first = codes.Insert(0);
         first.SetName(QStringLiteral("Emergency"));
         first.SetColor(255);
         first.SetDefLength(30);
     },
     [](TXMLData data) {
         TXMLRegTmCode codes = data.RegTmCode().Items(0);
         ASSERT_EQ(codes.Count(), 2);
         EXPECT_EQ(codes.Items(0).Name(), "Emergency");
         EXPECT_EQ(codes.Items(0).Color(), 255);
         EXPECT_EQ(codes.Items(0).DefLength(), 30);
         // Looks for the element before Description() is read on the next line, because that read
         // would add it.
         EXPECT_FALSE(codes.Items(0).HasChild(QStringLiteral("Description")));
         EXPECT_EQ(codes.Items(0).Description(), "");
         EXPECT_EQ(codes.Items(1).Name(), "Visit");
         // Index 1 after the insertion, although this item was created first. Its other fields
         // moved with it.
         EXPECT_EQ(codes.Items(1).Color(), 0x00FF8040);
         EXPECT_EQ(codes.Items(1).Description(), "Ordinary\nvisit");
         EXPECT_EQ(codes.Items(1).DefLength(), 15);
     }},
    {"RegCodeNumbertype",
     [](TXMLData data) {
         // The definition is a single child of the register, so it is reached through CodeNumber()
         // and not through Add.
         TXMLCodeNumber definition = data.RegCodeNumbertype().Add().CodeNumber();
         definition.SetName(QStringLiteral("Personal number"));
         // The doubled backslashes exist only in the C++ source; the file receives the pattern
         // with single ones. Patterns and replacement texts are stored and compared here, and
         // nothing evaluates them.
         definition.SetRegCodeNumber(QStringLiteral("^(\\d{8})-?(\\d{4})$"));
         definition.SetGetCodeNumber(QStringLiteral("$1$2"));
         definition.SetRegDisplay(QStringLiteral("^(\\d{8})(\\d{4})$"));
         definition.SetGetDisplay(QStringLiteral("$1-$2"));
         definition.SetRegSex(QStringLiteral("^\\d{10}(\\d)"));
         definition.SetGetSex(QStringLiteral("odd($1)"));
         definition.SetRegBirthDate(QStringLiteral("^(\\d{8})"));
         definition.SetGetBirthDate(QStringLiteral("date($1)"));
         // The checks form a list inside the definition. The name of a check uses the same tag as
         // the name of the definition, one level further down.
         TXMLCodeNumberCheck check = definition.CodeNumberCheck().Add();
         check.SetName(QStringLiteral("Check digit"));
         check.SetRegCheck(QStringLiteral("^\\d{2}(\\d{10})$"));
         check.SetEvalCheck(QStringLiteral("luhn($1)"));
     },
     [](TXMLData data) {
         TXMLCodeNumber definition = data.RegCodeNumbertype().Items(0).CodeNumber();
         EXPECT_EQ(definition.Name(), "Personal number");
         EXPECT_EQ(definition.RegCodeNumber(), "^(\\d{8})-?(\\d{4})$");
         EXPECT_EQ(definition.GetCodeNumber(), "$1$2");
         EXPECT_EQ(definition.RegDisplay(), "^(\\d{8})(\\d{4})$");
         EXPECT_EQ(definition.GetDisplay(), "$1-$2");
         EXPECT_EQ(definition.RegSex(), "^\\d{10}(\\d)");
         EXPECT_EQ(definition.GetSex(), "odd($1)");
         EXPECT_EQ(definition.RegBirthDate(), "^(\\d{8})");
         EXPECT_EQ(definition.GetBirthDate(), "date($1)");
         ASSERT_EQ(definition.CodeNumberCheck().Count(), 1);
         TXMLCodeNumberCheck check = definition.CodeNumberCheck().Items(0);
         EXPECT_EQ(check.Name(), "Check digit");
         EXPECT_EQ(check.RegCheck(), "^\\d{2}(\\d{10})$");
         EXPECT_EQ(check.EvalCheck(), "luhn($1)");
     }},
    {"RegOccasionTemplate",
     [](TXMLData data) {
         TXMLOccasionTemplate plan = data.RegOccasionTemplate().Add().OccasionTemplate();
         plan.SetName(QStringLiteral("Hip replacement"));
         plan.SetDescription(QStringLiteral("Elective"));
         // Builds three occasions with two activities each. The names are generated, for example
         // "Before 0" and "Before 1", so an activity under the wrong occasion is noticed.
         for (const char* occasionName : {"Before", "Surgery", "After"}) {
             TXMLOccasionType occasion = plan.OccasionType().Add();
             occasion.SetName(QLatin1String(occasionName));
             occasion.SetDescription(QLatin1String(occasionName) + QStringLiteral(" described"));
             for (int activity = 0; activity < 2; ++activity) {
                 TXMLOccasionActivityType step = occasion.OccasionActivityType().Add();
                 // The first arg() replaces %1 with the occasion and the second replaces %2 with
                 // the number. Chaining works because no occasion name contains a place marker
                 // itself.
                 step.SetName(QStringLiteral("%1 %2").arg(QLatin1String(occasionName)).arg(activity));
                 step.SetModule(QStringLiteral("Journal"));
                 step.SetDescription(QStringLiteral("Step %1").arg(activity));
             }
         }
     },
     [](TXMLData data) {
         TXMLOccasionTemplate plan = data.RegOccasionTemplate().Items(0).OccasionTemplate();
         EXPECT_EQ(plan.Name(), "Hip replacement");
         EXPECT_EQ(plan.Description(), "Elective");
         ASSERT_EQ(plan.OccasionType().Count(), 3);
         // Used as the list index: the occasions are expected in the order in which the writing
         // loop named them, since the file holds no number for it.
         int sortOrder = 0;
         for (const char* occasionName : {"Before", "Surgery", "After"}) {
             // The index advances here, so an early return by one of the assertions inside the
             // loop leaves nothing inconsistent behind.
             TXMLOccasionType occasion = plan.OccasionType().Items(sortOrder++);
             EXPECT_EQ(occasion.Name(), QLatin1String(occasionName));
             EXPECT_EQ(occasion.Description(), QLatin1String(occasionName) + QStringLiteral(" described"));
             // Asserted for each occasion before its two activities are read by index.
             ASSERT_EQ(occasion.OccasionActivityType().Count(), 2);
             for (int activity = 0; activity < 2; ++activity) {
                 TXMLOccasionActivityType step = occasion.OccasionActivityType().Items(activity);
                 EXPECT_EQ(step.Name(), QStringLiteral("%1 %2").arg(QLatin1String(occasionName)).arg(activity));
                 EXPECT_EQ(step.Module(), "Journal");
                 EXPECT_EQ(step.Description(), QStringLiteral("Step %1").arg(activity));
             }
         }
     }},
    {"RegEDkArticles",
     [](TXMLData data) {
         TXMLEDkArticle article = data.RegEDkArticles().Add().Add();
         article.SetArticleNr(101);
         article.SetInconvenienceCode(QStringLiteral("1"));
         article.SetSpecialityType(QStringLiteral("A"));
         article.SetSpecialityNr(QStringLiteral("80"));
         article.SetMainArticle(QStringLiteral("M"));
         article.SetArticleGroup(QStringLiteral("G1"));
         // Fee, reimbursement and factor are texts in this register. The comma of "125,50" and the
         // point of "1.0" both come back unchanged.
         article.SetPatientFee(QStringLiteral("125,50"));
         // A null string is stored like an empty one; the check expects an empty text.
         article.SetReimbursementBase(QString());
         // The tax percentage is a whole number here, whereas the economy module stores it as a
         // decimal. "2.5" in this field is refused, as a test below shows.
         article.SetTaxPercentage(25);
         article.SetReimbursementFactor(QStringLiteral("1.0"));
         article.SetLocal(QStringLiteral("N"));
         article.SetArticleCategory(QStringLiteral("C"));
         article.SetPatientCardCategory(QStringLiteral("1"));
         // An additional register without articles, which must stay a register of its own and not
         // merge with the first.
         data.RegEDkArticles().Add();
     },
     [](TXMLData data) {
         ASSERT_EQ(data.RegEDkArticles().Count(), 2);
         EXPECT_EQ(data.RegEDkArticles().Items(1).Count(), 0);
         ASSERT_EQ(data.RegEDkArticles().Items(0).Count(), 1);
         TXMLEDkArticle article = data.RegEDkArticles().Items(0).Items(0);
         EXPECT_EQ(article.ArticleNr(), 101);
         EXPECT_EQ(article.InconvenienceCode(), "1");
         EXPECT_EQ(article.SpecialityType(), "A");
         EXPECT_EQ(article.SpecialityNr(), "80");
         EXPECT_EQ(article.MainArticle(), "M");
         EXPECT_EQ(article.ArticleGroup(), "G1");
         EXPECT_EQ(article.PatientFee(), "125,50");
         EXPECT_EQ(article.ReimbursementBase(), "");
         EXPECT_EQ(article.TaxPercentage(), 25);
         EXPECT_EQ(article.ReimbursementFactor(), "1.0");
         EXPECT_EQ(article.Local(), "N");
         EXPECT_EQ(article.ArticleCategory(), "C");
         EXPECT_EQ(article.PatientCardCategory(), "1");
     }},
    {"RegEDkArticleCodes",
     [](TXMLData data) {
         TXMLEDkArticleCodeItem code = data.RegEDkArticleCodes().Add().Add();
         // The article code is a text with a leading zero, while the article number set further
         // down is an integer and even negative.
         code.SetArticleCode(QStringLiteral("0101"));
         code.SetInconvenienceCode(QStringLiteral("2"));
         code.SetSpecialityType(QStringLiteral("B"));
         code.SetSpecialityNr(QStringLiteral("81"));
         code.SetArticleText(QStringLiteral("Consultation"));
         code.SetArticleNr(-3);
     },
     [](TXMLData data) {
         TXMLEDkArticleCodeItem code = data.RegEDkArticleCodes().Items(0).Items(0);
         EXPECT_EQ(code.ArticleCode(), "0101");
         EXPECT_EQ(code.InconvenienceCode(), "2");
         EXPECT_EQ(code.SpecialityType(), "B");
         EXPECT_EQ(code.SpecialityNr(), "81");
         EXPECT_EQ(code.ArticleText(), "Consultation");
         EXPECT_EQ(code.ArticleNr(), -3);
     }},
    {"RegEDkArticleGroup",
     [](TXMLData data) { WriteCodedItems(data.RegEDkArticleGroup().Add(), &TXMLEDkArticleGroupItem::SetArticleGroup); },
     [](TXMLData data) { CheckCodedItems(data.RegEDkArticleGroup().Items(0), &TXMLEDkArticleGroupItem::ArticleGroup); }},
    {"RegEDkPatientGroup",
     [](TXMLData data) {
         TXMLEDkPatientGroupItem group = data.RegEDkPatientGroup().Add().Add();
         group.SetPatientGroup(QStringLiteral("1"));
         group.SetDescription(QStringLiteral("Group 1"));
         // The sort order is a text in this register, so "010" keeps both zeros.
         group.SetSortOrder(QStringLiteral("010"));
     },
     [](TXMLData data) {
         TXMLEDkPatientGroupItem group = data.RegEDkPatientGroup().Items(0).Items(0);
         EXPECT_EQ(group.PatientGroup(), "1");
         EXPECT_EQ(group.Description(), "Group 1");
         EXPECT_EQ(group.SortOrder(), "010");
     }},
    {"RegEDkHealthInsuranceGroup",
     [](TXMLData data) {
         // The register uses the shared writer; only the setter for the code differs from the
         // other coded lists.
         WriteCodedItems(data.RegEDkHealthInsuranceGroup().Add(), &TXMLEDkHealthInsuranceGroupItem::SetHealthInsuranceGroup);
     },
     [](TXMLData data) {
         // Takes the getter that belongs to the setter passed by the writing function. A pair that
         // does not match would compare two different fields.
         CheckCodedItems(data.RegEDkHealthInsuranceGroup().Items(0), &TXMLEDkHealthInsuranceGroupItem::HealthInsuranceGroup);
     }},
    {"RegRadiologyCatalog",
     [](TXMLData data) {
         TXMLRegRadiologyCatalog catalog = data.RegRadiologyCatalog().Add();
         catalog.SetName(QStringLiteral("X-ray"));
         catalog.SetActive(true);
         catalog.SetDescription(QStringLiteral("Plain films"));
         catalog.SetReadOnlyItems(false);
         // Builds folder, inner folder and leaf, three levels of the same item type. Each level is
         // reached through the list of the one above.
         TXMLRadiologyItem folder = catalog.RadiologyItem().Add();
         folder.SetName(QStringLiteral("Thorax"));
         folder.SetFolder(true);
         TXMLRadiologyItem inner = folder.RadiologyItem().Add();
         inner.SetName(QStringLiteral("Lungs"));
         inner.SetFolder(true);
         TXMLRadiologyItem leaf = inner.RadiologyItem().Add();
         leaf.SetName(QStringLiteral("Chest PA"));
         leaf.SetCode(QStringLiteral("XR1"));
         // The price is a decimal that is formatted with the current default locale and read with
         // either separator.
         leaf.SetPrice(12.5);
         leaf.SetLocation(QStringLiteral("B"));
         leaf.SetDescription(QStringLiteral("Two views"));
         leaf.SetInfoURL(QStringLiteral("http://example.invalid/xr1"));
         leaf.SetRequiredLocation(true);
         // One false value among the required flags that are otherwise true, so flags read from a
         // neighbouring tag do not all pass.
         leaf.SetRequiredCreatinin(false);
         leaf.SetFolder(false);
         leaf.SetRequiredLengthWeight(true);
         leaf.SetMaxCreatininAge(30);
     },
     [](TXMLData data) {
         TXMLRegRadiologyCatalog catalog = data.RegRadiologyCatalog().Items(0);
         EXPECT_EQ(catalog.Name(), "X-ray");
         EXPECT_TRUE(catalog.Active());
         EXPECT_EQ(catalog.Description(), "Plain films");
         EXPECT_FALSE(catalog.ReadOnlyItems());
         // Only the outermost folder is a direct child of the catalog; the items below it do not
         // count here.
         ASSERT_EQ(catalog.RadiologyItem().Count(), 1);
         TXMLRadiologyItem folder = catalog.RadiologyItem().Items(0);
         EXPECT_EQ(folder.Name(), "Thorax");
         EXPECT_TRUE(folder.Folder());
         ASSERT_EQ(folder.RadiologyItem().Count(), 1);
         TXMLRadiologyItem inner = folder.RadiologyItem().Items(0);
         EXPECT_EQ(inner.Name(), "Lungs");
         ASSERT_EQ(inner.RadiologyItem().Count(), 1);
         TXMLRadiologyItem leaf = inner.RadiologyItem().Items(0);
         EXPECT_EQ(leaf.Name(), "Chest PA");
         EXPECT_EQ(leaf.Code(), "XR1");
         EXPECT_DOUBLE_EQ(leaf.Price(), 12.5);
         EXPECT_EQ(leaf.Location(), "B");
         EXPECT_EQ(leaf.Description(), "Two views");
         EXPECT_EQ(leaf.InfoURL(), "http://example.invalid/xr1");
         EXPECT_TRUE(leaf.RequiredLocation());
         EXPECT_FALSE(leaf.RequiredCreatinin());
         EXPECT_FALSE(leaf.Folder());
         EXPECT_TRUE(leaf.RequiredLengthWeight());
         EXPECT_EQ(leaf.MaxCreatininAge(), 30);
         // The leaf has no nested items and still answers with an empty list.
         EXPECT_EQ(leaf.RadiologyItem().Count(), 0);
     }},
    {"RegEDkInvoiceType",
     [](TXMLData data) { WriteCodedItems(data.RegEDkInvoiceType().Add(), &TXMLEDkInvoiceTypeItem::SetInvoiceType); },
     [](TXMLData data) { CheckCodedItems(data.RegEDkInvoiceType().Items(0), &TXMLEDkInvoiceTypeItem::InvoiceType); }},
    {"RegEDkOrganizationType",
     [](TXMLData data) {
         // Another register of code and description, written through the shared helper with its
         // own setter.
         WriteCodedItems(data.RegEDkOrganizationType().Add(), &TXMLEDkOrganizationTypeItem::SetOrganizationType);
     },
     [](TXMLData data) {
         CheckCodedItems(data.RegEDkOrganizationType().Items(0), &TXMLEDkOrganizationTypeItem::OrganizationType);
     }},
    {"RegEDkReferralType", [](TXMLData data) { WriteReferralTypes(data.RegEDkReferralType().Add()); },
     [](TXMLData data) { CheckReferralTypes(data.RegEDkReferralType().Items(0)); }},
    {"RegEDkListReferralType",
     [](TXMLData data) {
         // The register contains several named lists, so the first Add creates the register and
         // the second a list within it.
         TXMLEDkListReferralType list = data.RegEDkListReferralType().Add().Add();
         list.SetListName(QStringLiteral("General practice"));
         // The nested list has another element name than the referral type register but hands out
         // the same item type, which lets the template helper fill both.
         WriteReferralTypes(list.EDkListReferralTypeItem());
         TXMLEDkSpecialityItem speciality = list.EDkSpecialityItem().Add();
         speciality.SetSpecialityNr(QStringLiteral("80"));
         speciality.SetSpecialityType(QStringLiteral("A"));
     },
     [](TXMLData data) {
         TXMLEDkListReferralType list = data.RegEDkListReferralType().Items(0).Items(0);
         EXPECT_EQ(list.ListName(), "General practice");
         CheckReferralTypes(list.EDkListReferralTypeItem());
         // Referral types and specialities are children of the same list element. Each accessor
         // counts its own tag, so two referral types do not affect this count.
         ASSERT_EQ(list.EDkSpecialityItem().Count(), 1);
         EXPECT_EQ(list.EDkSpecialityItem().Items(0).SpecialityNr(), "80");
         EXPECT_EQ(list.EDkSpecialityItem().Items(0).SpecialityType(), "A");
     }},
    {"RegDocType",
     [](TXMLData data) {
         TXMLRegDocType type = data.RegDocType().Add();
         type.SetName(QStringLiteral("Referral"));
         type.SetDirection(QStringLiteral("O"));
         FillTerm(type.Heading().Term(), QStringLiteral("Referral to"), 9);
         type.SetSignWanted(true);
         // Two nested elements are created on the first call and reused by the second. The form
         // inside carries the same fields as the RegDocForm register.
         type.DocForm().RegDocForm().SetFormName(QStringLiteral("Referral form"));
         type.DocForm().RegDocForm().SetForm(QByteArray("layout"));
         type.SetDescription(QStringLiteral("Outgoing referral"));
         type.SetDocWatch(true);
         type.SetDoneBefore(14);
         type.SetInputType(1);
         type.SetDocName(QStringLiteral("Referral"));
         // The flags alternate between true and false, so a getter that read the neighbouring tag
         // would return the wrong value in several places.
         type.SetTBValidated(false);
         type.SetTBConfirmed(true);
         type.SetTBAnswered(false);
         // The value is a single space. It must not be lost as white space between elements, so an
         // empty string would fail the check.
         type.SetType(QStringLiteral(" "));
         type.SetTBAddressed(true);
         type.SetShowAddressDlg(false);
     },
     [](TXMLData data) {
         TXMLRegDocType type = data.RegDocType().Items(0);
         EXPECT_EQ(type.Name(), "Referral");
         EXPECT_EQ(type.Direction(), "O");
         CheckTerm(type.Heading().Term(), QStringLiteral("Referral to"), 9);
         EXPECT_TRUE(type.SignWanted());
         EXPECT_EQ(type.DocForm().RegDocForm().FormName(), "Referral form");
         // Reads through both wrappers to the form's bytes; the form's name and bytes lie together
         // in the inner element.
         EXPECT_EQ(type.DocForm().RegDocForm().Form(), QByteArray("layout"));
         EXPECT_EQ(type.Description(), "Outgoing referral");
         EXPECT_TRUE(type.DocWatch());
         EXPECT_EQ(type.DoneBefore(), 14);
         EXPECT_EQ(type.InputType(), 1);
         EXPECT_EQ(type.DocName(), "Referral");
         EXPECT_FALSE(type.TBValidated());
         EXPECT_TRUE(type.TBConfirmed());
         EXPECT_FALSE(type.TBAnswered());
         // Still one space after loading, which shows that text consisting of white space alone is
         // kept in a field.
         EXPECT_EQ(type.Type(), " ");
         EXPECT_TRUE(type.TBAddressed());
         EXPECT_FALSE(type.ShowAddressDlg());
     }},
    {"RegPrSvTemplate",
     [](TXMLData data) {
         TXMLRegPrSvTemplate list = data.RegPrSvTemplate().Add();
         list.SetName(QStringLiteral("Common"));
         list.SetDescription(QStringLiteral("Shared list"));
         // The tree has a folder with an empty subfolder and a drug, and beside the folder a bare
         // item. Folder and drug are the same type and differ in the Folder flag and in the fields
         // that are set.
         TXMLPrSvTemplateItem folder = list.PrSvTemplateItem().Add();
         folder.SetName(QStringLiteral("Pain"));
         folder.SetFolder(true);
         // A folder without content has to remain a folder, told by its flag and not by the
         // presence of children.
         TXMLPrSvTemplateItem emptyFolder = folder.PrSvTemplateItem().Add();
         emptyFolder.SetName(QStringLiteral("Strong"));
         emptyFolder.SetFolder(true);
         TXMLPrSvTemplateItem drug = folder.PrSvTemplateItem().Add();
         drug.SetName(QStringLiteral("Paracetamol 500"));
         drug.SetFolder(false);
         drug.SetNplID(QStringLiteral("NPL1"));
         drug.SetDrugID(QStringLiteral("D1"));
         drug.SetDrugName(QStringLiteral("Alvedon"));
         drug.SetStrength(QStringLiteral("500 mg"));
         drug.SetForm(QStringLiteral("Tablet"));
         // A dosage of two lines with CR LF in a text field, which must come back with the
         // carriage return.
         drug.SetDosage(QStringLiteral("1 tablet\r\n3 times a day"));
         drug.SetShortDosage(QStringLiteral("1x3"));
         drug.SetWhenNecessary(true);
         drug.SetAtcCode(QStringLiteral("N02BE01"));
         drug.SetStartPackage(true);
         drug.SetSubstitute(true);
         drug.SetIteration(2);
         drug.SetIterationInterval(14);
         drug.SetIterationIntervalPeriod(QStringLiteral("days"));
         drug.SetStrengthText(QStringLiteral("five hundred"));
         drug.SetQuantityText(QStringLiteral("100 st"));
         // The packages of a drug are records in a list of their own. The first gets all its
         // fields, the second only its pack number.
         TXMLPrSvArticle package = drug.PrSvArticleData().Add();
         package.SetNplPackID(QStringLiteral("PACK1"));
         package.SetQuantity(2);
         package.SetPackage(QStringLiteral("Blister 20"));
         package.SetArticleNo(QStringLiteral("123456"));
         drug.PrSvArticleData().Add().SetNplPackID(QStringLiteral("PACK2"));
         drug.SetDescription(QStringLiteral("Standard"));
         // Name and flag are the only fields set. The check uses this item to show which elements
         // stay away from an item that does not need them.
         TXMLPrSvTemplateItem bare = list.PrSvTemplateItem().Add();
         bare.SetName(QStringLiteral("Bare"));
         bare.SetFolder(false);
     },
     [](TXMLData data) {
         TXMLRegPrSvTemplate list = data.RegPrSvTemplate().Items(0);
         EXPECT_EQ(list.Name(), "Common");
         EXPECT_EQ(list.Description(), "Shared list");
         // Folder and bare item are the direct children of the register; the subfolder and the
         // drug are found one level further down.
         ASSERT_EQ(list.PrSvTemplateItem().Count(), 2);
         TXMLPrSvTemplateItem folder = list.PrSvTemplateItem().Items(0);
         EXPECT_EQ(folder.Name(), "Pain");
         EXPECT_TRUE(folder.Folder());
         ASSERT_EQ(folder.PrSvTemplateItem().Count(), 2);
         TXMLPrSvTemplateItem emptyFolder = folder.PrSvTemplateItem().Items(0);
         EXPECT_EQ(emptyFolder.Name(), "Strong");
         EXPECT_TRUE(emptyFolder.Folder());
         EXPECT_EQ(emptyFolder.PrSvTemplateItem().Count(), 0);
         // Index 1, because the empty folder was added before the drug and both are in the same
         // list.
         TXMLPrSvTemplateItem drug = folder.PrSvTemplateItem().Items(1);
         EXPECT_EQ(drug.Name(), "Paracetamol 500");
         EXPECT_FALSE(drug.Folder());
         EXPECT_EQ(drug.NplID(), "NPL1");
         EXPECT_EQ(drug.DrugID(), "D1");
         EXPECT_EQ(drug.DrugName(), "Alvedon");
         EXPECT_EQ(drug.Strength(), "500 mg");
         EXPECT_EQ(drug.Form(), "Tablet");
         EXPECT_EQ(drug.Dosage(), "1 tablet\r\n3 times a day");
         EXPECT_EQ(drug.ShortDosage(), "1x3");
         EXPECT_TRUE(drug.WhenNecessary());
         EXPECT_EQ(drug.AtcCode(), "N02BE01");
         EXPECT_TRUE(drug.StartPackage());
         EXPECT_TRUE(drug.Substitute());
         EXPECT_EQ(drug.Iteration(), 2);
         EXPECT_EQ(drug.IterationInterval(), 14);
         EXPECT_EQ(drug.IterationIntervalPeriod(), "days");
         EXPECT_EQ(drug.StrengthText(), "five hundred");
         EXPECT_EQ(drug.QuantityText(), "100 st");
         EXPECT_EQ(drug.Description(), "Standard");
         // Counts the packages below the drug; the second one is counted although it has no
         // quantity.
         ASSERT_EQ(drug.PrSvArticleData().Count(), 2);
         TXMLPrSvArticle package = drug.PrSvArticleData().Items(0);
         EXPECT_EQ(package.NplPackID(), "PACK1");
         EXPECT_EQ(package.Quantity(), 2);
         EXPECT_EQ(package.Package(), "Blister 20");
         EXPECT_EQ(package.ArticleNo(), "123456");
         TXMLPrSvArticle noQuantity = drug.PrSvArticleData().Items(1);
         EXPECT_EQ(noQuantity.NplPackID(), "PACK2");
         // The quantity is a number, and reading it while absent would throw. Its absence is
         // therefore established through HasChild.
         EXPECT_FALSE(noQuantity.HasChild(QStringLiteral("Quantity")));
         TXMLPrSvTemplateItem bare = list.PrSvTemplateItem().Items(1);
         EXPECT_EQ(bare.Name(), "Bare");
         // Each name is checked as a child that must not exist. The name is streamed into the
         // message, as the failing line alone would not tell which one was found.
         for (const char* unset :
              {"WhenNecessary", "StartPackage", "Substitute", "Iteration", "IterationInterval", "PrSvArticleData"})
             EXPECT_FALSE(bare.HasChild(QLatin1String(unset))) << unset;
     }},
    {"RegAidProv",
     [](TXMLData data) {
         TXMLRegAidProv aids = data.RegAidProv().Add();
         aids.SetName(QStringLiteral("Walking aids"));
         aids.SetRegType(QStringLiteral("A"));
         aids.SetActive(true);
         aids.SetDescription(QStringLiteral("Sticks and frames"));
         TXMLAidProvItem item = aids.AidProvItem().Add();
         item.SetName(QStringLiteral("Crutch"));
         item.SetArticleNo(QStringLiteral("C-1"));
         item.SetSize(QStringLiteral("M"));
         item.SetGroupCode(QStringLiteral("12"));
         item.SetDescription(QStringLiteral("Forearm crutch"));
         // 99.95 has no exact binary representation, so the text in the file must carry enough
         // digits for the same value to result when it is read.
         item.SetPrice(99.95);
         item.SetManufacturer(QStringLiteral("Maker"));
         item.SetCharacteristic(QStringLiteral("Adjustable"));
     },
     [](TXMLData data) {
         TXMLRegAidProv aids = data.RegAidProv().Items(0);
         EXPECT_EQ(aids.Name(), "Walking aids");
         EXPECT_EQ(aids.RegType(), "A");
         EXPECT_TRUE(aids.Active());
         EXPECT_EQ(aids.Description(), "Sticks and frames");
         // The description of the register and that of the item use the same tag; the item is
         // counted and read as a child of its own.
         ASSERT_EQ(aids.AidProvItem().Count(), 1);
         TXMLAidProvItem item = aids.AidProvItem().Items(0);
         EXPECT_EQ(item.Name(), "Crutch");
         EXPECT_EQ(item.ArticleNo(), "C-1");
         EXPECT_EQ(item.Size(), "M");
         EXPECT_EQ(item.GroupCode(), "12");
         EXPECT_EQ(item.Description(), "Forearm crutch");
         // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, which is
         // far less than a rounded price would show.
         EXPECT_DOUBLE_EQ(item.Price(), 99.95);
         EXPECT_EQ(item.Manufacturer(), "Maker");
         EXPECT_EQ(item.Characteristic(), "Adjustable");
     }},
    {"RegPrIntTemplate",
     [](TXMLData data) {
         // This register has no code in the code table, yet its binding writes, validates and
         // reads like the others.
         TXMLRegPrIntTemplate list = data.RegPrIntTemplate().Add();
         list.SetName(QStringLiteral("International"));
         list.SetDescription(QStringLiteral("Declared"));
         TXMLPrIntTemplateItem folder = list.PrIntTemplateItem().Add();
         folder.SetName(QStringLiteral("Antibiotics"));
         folder.SetFolder(true);
         // The drug lies in the folder and not beside it, so the register itself has one direct
         // item.
         TXMLPrIntTemplateItem drug = folder.PrIntTemplateItem().Add();
         drug.SetName(QStringLiteral("Amoxicillin"));
         drug.SetFolder(false);
         drug.SetDrugID(QStringLiteral("D9"));
         drug.SetDrugName(QStringLiteral("Amimox"));
         drug.SetStrength(QStringLiteral("750 mg"));
         drug.SetForm(QStringLiteral("Tablet"));
         drug.SetShortForm(QStringLiteral("tab"));
         drug.SetAtcCode(QStringLiteral("J01CA04"));
         drug.SetDosage(QStringLiteral("1 x 3"));
         drug.SetShortDosage(QStringLiteral("1x3"));
         drug.SetWhenNecessary(false);
         drug.SetSubstitute(true);
         drug.SetPackage(QStringLiteral("Box 30"));
         drug.SetPackageNum(2);
         // Iteration, package number, treatment period and reimbursement are whole numbers without
         // a unit; the values differ from one another so that exchanged fields are noticed.
         drug.SetIteration(1);
         drug.SetTreamentPeriod(10);
         drug.SetReimbursment(50);
         drug.SetDescription(QStringLiteral("Ten days"));
         drug.SetPrescRegID(17);
     },
     [](TXMLData data) {
         TXMLRegPrIntTemplate list = data.RegPrIntTemplate().Items(0);
         EXPECT_EQ(list.Name(), "International");
         EXPECT_EQ(list.Description(), "Declared");
         ASSERT_EQ(list.PrIntTemplateItem().Count(), 1);
         TXMLPrIntTemplateItem folder = list.PrIntTemplateItem().Items(0);
         EXPECT_EQ(folder.Name(), "Antibiotics");
         EXPECT_TRUE(folder.Folder());
         ASSERT_EQ(folder.PrIntTemplateItem().Count(), 1);
         TXMLPrIntTemplateItem drug = folder.PrIntTemplateItem().Items(0);
         EXPECT_EQ(drug.Name(), "Amoxicillin");
         EXPECT_FALSE(drug.Folder());
         EXPECT_EQ(drug.DrugID(), "D9");
         EXPECT_EQ(drug.DrugName(), "Amimox");
         EXPECT_EQ(drug.Strength(), "750 mg");
         EXPECT_EQ(drug.Form(), "Tablet");
         EXPECT_EQ(drug.ShortForm(), "tab");
         EXPECT_EQ(drug.AtcCode(), "J01CA04");
         EXPECT_EQ(drug.Dosage(), "1 x 3");
         EXPECT_EQ(drug.ShortDosage(), "1x3");
         EXPECT_FALSE(drug.WhenNecessary());
         EXPECT_TRUE(drug.Substitute());
         EXPECT_EQ(drug.Package(), "Box 30");
         EXPECT_EQ(drug.PackageNum(), 2);
         EXPECT_EQ(drug.Iteration(), 1);
         EXPECT_EQ(drug.TreamentPeriod(), 10);
         // The tag keeps this spelling in the file, and exactly one such element may exist. A
         // corrected spelling in the binding would no longer find the field in files already
         // written.
         EXPECT_EQ(drug.Node().ChildElements(QStringLiteral("TreamentPeriod")).size(), 1);
         EXPECT_EQ(drug.Reimbursment(), 50);
         EXPECT_EQ(drug.Description(), "Ten days");
         EXPECT_EQ(drug.PrescRegID(), 17);
         EXPECT_EQ(drug.PrIntTemplateItem().Count(), 0);
     }},
    {"RegExternalPrintout",
     [](TXMLData data) {
         TXMLRegExternalPrintout printout = data.RegExternalPrintout().Add();
         printout.SetName(QStringLiteral("Casebook print"));
         // The literal is split after the first escape. Without the split the E, a hexadecimal
         // digit, would be read as part of the escape. Together the parts have six bytes, among
         // them a zero, so the length is given.
         printout.SetExe(QByteArray("\x7f"
                                    "ELF\x00\x02",
                                    6));
         printout.SetDescription(QStringLiteral("Prints the casebook"));
         // The type of printout is a text although it looks like a number, and so is the version.
         printout.SetTypeOfPrintout(QStringLiteral("1"));
         printout.SetVer(QStringLiteral("2.3"));
         printout.SetGuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
     },
     [](TXMLData data) {
         TXMLRegExternalPrintout printout = data.RegExternalPrintout().Items(0);
         EXPECT_EQ(printout.Name(), "Casebook print");
         // Needs the same split and the same length as the written value.
         EXPECT_EQ(printout.Exe(), QByteArray("\x7f"
                                              "ELF\x00\x02",
                                              6));
         EXPECT_EQ(printout.Description(), "Prints the casebook");
         EXPECT_EQ(printout.TypeOfPrintout(), "1");
         EXPECT_EQ(printout.Ver(), "2.3");
         EXPECT_EQ(printout.Guid(), "{11111111-2222-3333-4444-555555555555}");
     }},
    {"RegAutoCorrection",
     [](TXMLData data) {
         TXMLRegAutoCorrection corrections = data.RegAutoCorrection().Add();
         corrections.SetName(QStringLiteral("Auto corrections"));
         // Two corrections are written, one with a line break in the replacement and one with
         // special characters, so each item tests a different risk of the text encoding.
         TXMLAutoCorrectionItem item = corrections.AutoCorrectionItem().Add();
         item.SetKeySequence(QStringLiteral("bp"));
         item.SetSubstitute(QStringLiteral("Blood pressure\r\nmeasured sitting"));
         TXMLAutoCorrectionItem other = corrections.AutoCorrectionItem().Add();
         other.SetKeySequence(QStringLiteral("hr"));
         // Letters outside ASCII together with characters that have a meaning in XML: the former
         // depend on the encoding of the file, the latter on escaping.
         other.SetSubstitute(QStringLiteral("Heart rate \u00e5\u00e4\u00f6 <&>"));
     },
     [](TXMLData data) {
         TXMLRegAutoCorrection corrections = data.RegAutoCorrection().Items(0);
         EXPECT_EQ(corrections.Name(), "Auto corrections");
         ASSERT_EQ(corrections.AutoCorrectionItem().Count(), 2);
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).KeySequence(), "bp");
         // The whole text is compared, so a lost carriage return or a second line that was dropped
         // fails here.
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).Substitute(), "Blood pressure\r\nmeasured sitting");
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(1).KeySequence(), "hr");
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(1).Substitute(), QStringLiteral("Heart rate \u00e5\u00e4\u00f6 <&>"));
     }},
};

// Carries no state of its own; it only gives the test a table entry as its parameter.
class RegisterRoundTripTest : public ::testing::TestWithParam<RegisterRoundTrip> {};

// Runs once per table entry. Document and file helper are local to the run, so an entry is tested
// without the registers of the others.
TEST_P(RegisterRoundTripTest, SavedFileValidatesAndReadsBackFieldByField)
{
    RegisterFiles files;
    // Data() is called by the test and creates the Data element; the writing function receives it
    // and only appends registers.
    TXMLQorData document = NewQorData();
    GetParam().write(document.Data());

    TXMLQorData loaded = files.SaveAndLoad(document);
    // Reads the file that SaveAndLoad has just written and checks how it begins: a new document is
    // saved with a declaration that names UTF-8.
    EXPECT_TRUE(files.Read(QStringLiteral("saved.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Validation comes before the field checks because reading can add empty elements to the
    // loaded document. Comparing with an empty list prints the schema errors if there are any.
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    GetParam().check(loaded.Data());
}

INSTANTIATE_TEST_SUITE_P(Registers, RegisterRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RegisterRoundTrip>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique. "keyword-type registers" becomes
                             // "keywordtyperegisters".
                             QString name = QString::fromLatin1(info.param.element);
                             name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

// Runs all writers on one document, then all checks on the one loaded file. This finds entries
// that disturb one another, which the parameterised test cannot see.
TEST(QorDataTest, AllRegistersInOneFileReadBackInWritingOrder)
{
    RegisterFiles files;
    TXMLQorData document = NewQorData();
    // The writers append, so the table order becomes the order of the registers in the file.
    for (const RegisterRoundTrip& trip : kRoundTrips)
        trip.write(document.Data());
    TXMLQorData loaded = files.SaveAndLoad(document);
    // Validated before the loop of checks, as those may add elements to the loaded document.
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    for (const RegisterRoundTrip& trip : kRoundTrips) {
        // Names the entry in a failure message; the failing line inside a shared helper would not
        // tell which register was being checked.
        SCOPED_TRACE(trip.element);
        trip.check(loaded.Data());
    }
    // Takes the children of Data whatever their tag, in file order, in contrast to the typed
    // accessors, which see one kind of register each.
    const QList<XmlNode> registers = loaded.Data().Node().ChildElements();
    ASSERT_FALSE(registers.isEmpty());
    // Holds because the table begins and ends with these two entries. An entry placed before the
    // first or after the last one breaks this test.
    EXPECT_EQ(registers.first().Name(), "RegMeasure");
    EXPECT_EQ(registers.last().Name(), "RegAutoCorrection");
}

TEST(QorDataTest, NewDocumentIsEmptyUntilDataIsTouched)
{
    RegisterFiles files;
    TXMLQorData document = NewQorData();
    // Nothing has touched the data yet, so the root element is written empty and closed in itself.
    WriteQorDataToFile(document, files.Path(QStringLiteral("empty.xml")));
    EXPECT_EQ(files.Read(QStringLiteral("empty.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData/>\n");

    // The result is dropped; the call is made for its side effect of creating the Data element.
    document.Data();
    // Writes to the same path again. The exact comparison below shows that the earlier content has
    // been replaced.
    WriteQorDataToFile(document, files.Path(QStringLiteral("empty.xml")));
    EXPECT_EQ(files.Read(QStringLiteral("empty.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data/></QorData>\n");
}

// Three different causes lead to the same exception type: no file, a file that is not well-formed,
// and a well-formed file whose root element is not QorData.
TEST(QorDataTest, LoadRefusesMissingMalformedAndForeignFiles)
{
    RegisterFiles files;
    const struct {
        const char* name;
        QByteArray content; // empty: no file
    } cases[] = {
        {"missing.xml", {}},
        {"malformed.xml", "<QorData><Data></QorData>"},
        {"foreign.xml", "<?xml version=\"1.0\"?><Other><Data/></Other>"},
    };
    for (const auto& fileCase : cases) {
        SCOPED_TRACE(fileCase.name);
        const QString name = QString::fromLatin1(fileCase.name);
        // An empty content stands for a file that is not created at all, so the first case tests a
        // missing file and not an empty one.
        if (!fileCase.content.isEmpty())
            files.Write(name, fileCase.content);
        // Loading itself has to fail. A caller therefore does not receive a document with a
        // foreign root.
        EXPECT_THROW(LoadQorData(files.Path(name)), XmlError);
    }
}

TEST(QorDataTest, RepeatedRegistersAreAllReadAndUnknownElementsSurviveLoadAndSave)
{
    RegisterFiles files;
    // Two registers of the same kind with an unknown element between them. The identifiers 4 and
    // 15 tell the two apart.
    files.Write(QStringLiteral("in.xml"), RegisterFileText("<RegTerm><TermUsage><Id>4</Id></TermUsage></RegTerm>"
                                                           "<RegFuture><Thing>kept &amp; sound</Thing></RegFuture>"
                                                           "<RegTerm><TermUsage><Id>15</Id></TermUsage></RegTerm>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("in.xml")));
    // Both registers are found although they are not adjacent; the unknown element between them
    // neither ends the list nor counts in it.
    ASSERT_EQ(loaded.Data().RegTerm().Count(), 2);
    EXPECT_EQ(loaded.Data().RegTerm().Items(0).TermUsage().Id(), 4);
    EXPECT_EQ(loaded.Data().RegTerm().Items(1).TermUsage().Id(), 15);

    WriteQorDataToFile(loaded, files.Path(QStringLiteral("out.xml")));
    // The unknown element is written back unchanged although no binding knows it, and its
    // ampersand is escaped again.
    EXPECT_TRUE(files.Read(QStringLiteral("out.xml")).contains("<RegFuture><Thing>kept &amp; sound</Thing></RegFuture>"));
}

TEST(QorDataTest, ReadingAnAbsentValueFailsAndLeavesAnEmptyElement)
{
    TXMLQorData document = NewQorData();
    TXMLRegMeasure measure = document.Data().RegMeasure().Add();
    // An absent text reads as empty without an error. The read nevertheless adds the element,
    // which the comparison of the bytes below makes visible.
    EXPECT_EQ(measure.Name(), "");
    // An absent boolean has no such neutral value and throws. The empty element is added all the
    // same before the conversion fails.
    EXPECT_THROW(measure.Active(), XmlError);
    TXMLRadiologyItem item = document.Data().RegRadiologyCatalog().Add().RadiologyItem().Add();
    // Decimals and integers behave like booleans: an element without content is no number, so
    // reading it throws.
    EXPECT_THROW(item.Price(), XmlError);
    EXPECT_THROW(item.MaxCreatininAge(), XmlError);
    // The two elements stand in the order in which they were read, Name first and then Active.
    EXPECT_TRUE(document.DocumentBytes().contains("<RegMeasure><Name/><Active/></RegMeasure>"));

    // The failed read above has left an empty element. The setter fills that element, and the
    // second call replaces its text, so one element with the value 6 remains.
    item.SetMaxCreatininAge(5);
    item.SetMaxCreatininAge(6);
    EXPECT_EQ(item.Node().ChildElements(QStringLiteral("MaxCreatininAge")).size(), 1);
    EXPECT_EQ(item.MaxCreatininAge(), 6);
}

TEST(QorDataTest, ValuesThatDoNotConvertFail)
{
    RegisterFiles files;
    // Collects one wrong value per type: "yes" for a boolean, "12.5" for an integer, "abc" for a
    // decimal, and an image without a type.
    files.Write(QStringLiteral("bad.xml"),
                RegisterFileText("<RegRadiologyCatalog><Active>yes</Active><RadiologyItem>"
                                 "<MaxCreatininAge>12.5</MaxCreatininAge><Price>abc</Price></RadiologyItem>"
                                 "</RegRadiologyCatalog><RegDrawImage><DrawImage><Name>x</Name></DrawImage></RegDrawImage>"));
    // The loaded root is a temporary that is gone after this statement. The data binding goes on
    // working, so it has to keep the document alive itself.
    TXMLData data = LoadQorData(files.Path(QStringLiteral("bad.xml"))).Data();
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).Active(), XmlError);
    // An integer field takes no fraction. The value is refused and not cut to 12.
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).RadiologyItem().Items(0).MaxCreatininAge(), XmlError);
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).RadiologyItem().Items(0).Price(), XmlError);
    // The image in the file has a name only. A missing number fails in the same way as one that
    // cannot be converted.
    EXPECT_THROW(data.RegDrawImage().Items(0).Items(0).ImageType(), XmlError);
}

TEST(QorDataTest, WholeNumbersThatDoNotConvertFailInTheNewRegisters)
{
    RegisterFiles files;
    // Loading accepts this file although its values are wrong: conversion takes place when a field
    // is read, and so each read below fails on its own.
    files.Write(QStringLiteral("bad.xml"),
                RegisterFileText("<RegEDkArticles><EDkArticle><ArticleNr>12a</ArticleNr><TaxPercentage>2.5</TaxPercentage>"
                                 "</EDkArticle></RegEDkArticles>"
                                 "<RegEDkReferralType><EDkReferralTypeItem><ReferralType>one</ReferralType>"
                                 "</EDkReferralTypeItem></RegEDkReferralType>"
                                 "<RegPrIntTemplate><PrIntTemplateItem><PackageNum>x</PackageNum><Iteration/>"
                                 "<PrescRegID>7 7</PrescRegID></PrIntTemplateItem></RegPrIntTemplate>"
                                 "<RegTmCode><TmCode><Color>red</Color></TmCode></RegTmCode>"));
    TXMLData data = LoadQorData(files.Path(QStringLiteral("bad.xml"))).Data();
    TXMLEDkArticle article = data.RegEDkArticles().Items(0).Items(0);
    // "12a" begins with digits, but the whole text has to be a number; the readable beginning is
    // not used.
    EXPECT_THROW(article.ArticleNr(), XmlError);
    // The value "2.5" would be valid in a decimal field. This tax percentage is an integer, so it
    // throws.
    EXPECT_THROW(article.TaxPercentage(), XmlError);
    EXPECT_THROW(data.RegEDkReferralType().Items(0).Items(0).ReferralType(), XmlError);
    TXMLPrIntTemplateItem item = data.RegPrIntTemplate().Items(0).PrIntTemplateItem().Items(0);
    EXPECT_THROW(item.PackageNum(), XmlError);
    // The element is present but empty, which is treated like a missing value.
    EXPECT_THROW(item.Iteration(), XmlError);
    // Two numbers with a space between them. Surrounding spaces are accepted elsewhere, inner ones
    // are not.
    EXPECT_THROW(item.PrescRegID(), XmlError);
    EXPECT_THROW(data.RegTmCode().Items(0).Items(0).Color(), XmlError);
    // The item has a colour element but no length, so this read fails for a missing element and
    // the one before for a wrong text.
    EXPECT_THROW(data.RegTmCode().Items(0).Items(0).DefLength(), XmlError);
}

TEST(QorDataTest, AnEmptyEconomyModuleHasEmptyListsAndNoKeys)
{
    TXMLQorData document = NewQorData();
    TXMLRegEcModule module = document.Data().RegEcModule().Add();
    // Calls the count of each record list on a module without children. An absent list is a normal
    // state and gives 0.
    const int counts[] = {
        module.EcItemType().Count(),         module.EcItem().Count(),          module.EcArticle().Count(),
        module.EcStructureArticle().Count(), module.EcCategory().Count(),      module.EcModuleCodeSys().Count(),
        module.EcPaymentType().Count(),      module.EcReport().Count(),        module.EcFileExport().Count(),
        module.EcContract().Count(),         module.EcUnit().Count(),          module.EcFeeCalculate().Count(),
        module.EcPriceLevel().Count(),       module.EcSummationType().Count(),
    };
    for (const int count : counts)
        EXPECT_EQ(count, 0);
    // Texts and bytes have an empty value to fall back on, in contrast to the two numbers below,
    // which throw.
    EXPECT_EQ(module.Tag(), "");
    EXPECT_EQ(module.Name(), "");
    EXPECT_EQ(module.Settings(), QByteArray());
    EXPECT_THROW(module.EcItemTypeID(), XmlError);
    EXPECT_THROW(module.StatusEcItemTypeID(), XmlError);

    // A file from the console carries neither value of an agreement's current status.
    TXMLEcContract contract = module.EcContract().Add();
    // A new contract has neither of these values. The caller has to expect the exception or ask
    // for the child first.
    EXPECT_THROW(contract.AckReimbursement(), XmlError);
    // An integer here and a decimal before it: both types refuse a missing value.
    EXPECT_THROW(contract.CurrentReimbLevel(), XmlError);
}

TEST(QorDataTest, SixteenBitValuesKeepTheirRangeAndRefuseWhatLiesOutside)
{
    // The range of a signed sixteen-bit number is -32768 to 32767. The table has both limits, the
    // first values beyond them, surrounding spaces, an empty text and a fraction.
    const struct {
        const char* text;
        bool valid;
        qint16 value;
    } cases[] = {
        {"300", true, 300},   {"-32768", true, -32768}, {"32767", true, 32767}, {" 12 ", true, 12}, {"32768", false, 0},
        {"-32769", false, 0}, {"70000", false, 0},      {"", false, 0},         {"3.5", false, 0},
    };
    RegisterFiles files;
    for (const auto& valueCase : cases) {
        SCOPED_TRACE(valueCase.text);
        // Puts the same text into two fields of different records, so both are held to the same
        // rules with one table.
        files.Write(QStringLiteral("units.xml"), RegisterFileText(QByteArray("<RegEcModule><EcItem><Units>") + valueCase.text +
                                                                  "</Units></EcItem><EcContract><ResetYear>" + valueCase.text +
                                                                  "</ResetYear></EcContract></RegEcModule>"));
        TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("units.xml")));
        TXMLRegEcModule module = loaded.Data().RegEcModule().Items(0);
        // The schema refuses the same texts as the reader, with one exception: an empty element
        // passes validation although reading it throws. The second condition stands for that case.
        EXPECT_EQ(RegisterFileSchemaErrors(loaded).isEmpty(), valueCase.valid || !*valueCase.text);
        if (valueCase.valid) {
            // " 12 " must give 12 here, so the spaces around a number are ignored when it is read.
            EXPECT_EQ(module.EcItem().Items(0).Units(), valueCase.value);
            EXPECT_EQ(module.EcContract().Items(0).ResetYear(), valueCase.value);
        } else {
            // A value outside the range throws and does not wrap around: 32768 must not turn into
            // -32768.
            EXPECT_THROW(module.EcItem().Items(0).Units(), XmlError);
            EXPECT_THROW(module.EcContract().Items(0).ResetYear(), XmlError);
        }
    }
}

TEST(QorDataTest, EconomyCodeTagsMeanCodeItemsBelowRecordsAndUseLettersBelowTheModule)
{
    RegisterFiles files;
    // Uses the same tags at two places. Below EcModuleCodeSys they hold a letter; below an item, a
    // unit or a payment type they hold a record with a CodeValue.
    files.Write(QStringLiteral("codes.xml"),
                RegisterFileText("<RegEcModule>"
                                 "<EcModuleCodeSys><EcItemCode>M</EcItemCode><EcUnitCode>O</EcUnitCode>"
                                 "<EcPaymentTypeCode>N</EcPaymentTypeCode><Term><TermName>KVÅ</TermName></Term>"
                                 "</EcModuleCodeSys>"
                                 "<EcItem><EcItemCode><CodeValue>A1</CodeValue><Term><TermName>KVÅ</TermName></Term>"
                                 "</EcItemCode><EcItemCode><CodeValue>A2</CodeValue></EcItemCode></EcItem>"
                                 "<EcUnit><EcUnitCode><CodeValue>U9</CodeValue></EcUnitCode></EcUnit>"
                                 "<EcPaymentType><EcPaymentTypeCode><CodeValue>P3</CodeValue></EcPaymentTypeCode>"
                                 "</EcPaymentType>"
                                 "<EcCategory><EcArticleID>4</EcArticleID><EcStructureArticleID>8</EcStructureArticleID>"
                                 "<EcArticleID>2</EcArticleID><EcStructureArticleID>6</EcStructureArticleID></EcCategory>"
                                 "</RegEcModule>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("codes.xml")));
    // The schema has to accept both meanings of a tag, depending on its parent.
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    TXMLRegEcModule module = loaded.Data().RegEcModule().Items(0);
    TXMLEcModuleCodeSys use = module.EcModuleCodeSys().Items(0);
    // Read as plain text, since the parent is the module's code system entry.
    EXPECT_EQ(use.EcItemCode(), "M");
    EXPECT_EQ(use.EcUnitCode(), "O");
    EXPECT_EQ(use.EcPaymentTypeCode(), "N");
    EXPECT_EQ(use.Term().TermName(), QStringLiteral("KVÅ"));
    TXMLEcItemCodeList itemCodes = module.EcItem().Items(0).EcItemCode();
    // The two elements below the item are records of a list. The EcItemCode of the code system
    // entry has another parent and is not counted.
    ASSERT_EQ(itemCodes.Count(), 2);
    EXPECT_EQ(itemCodes.Items(0).CodeValue(), "A1");
    EXPECT_EQ(itemCodes.Items(0).Term().TermName(), QStringLiteral("KVÅ"));
    EXPECT_EQ(itemCodes.Items(1).CodeValue(), "A2");
    EXPECT_EQ(module.EcUnit().Items(0).EcUnitCode().Items(0).CodeValue(), "U9");
    EXPECT_EQ(module.EcPaymentType().Items(0).EcPaymentTypeCode().Items(0).CodeValue(), "P3");

    TXMLEcCategory category = module.EcCategory().Items(0);
    // The file alternates between the two kinds of number. Each list picks its own: 4 and 2 here,
    // 8 and 6 below, in file order and not sorted.
    ASSERT_EQ(category.EcArticleID().Count(), 2);
    EXPECT_EQ(category.EcArticleID().Items(0), 4);
    EXPECT_EQ(category.EcArticleID().Items(1), 2);
    ASSERT_EQ(category.EcStructureArticleID().Count(), 2);
    EXPECT_EQ(category.EcStructureArticleID().Items(0), 8);
    EXPECT_EQ(category.EcStructureArticleID().Items(1), 6);

    // A new item type goes after the items already there and is still one of the item types.
    module.EcItemType().Add().SetName(QStringLiteral("Late"));
    // The list finds the new element by its tag, so its place behind other records does not matter
    // for the count.
    EXPECT_EQ(module.EcItemType().Count(), 1);
    // Add appends at the end of the parent and does not group records of the same kind.
    EXPECT_EQ(module.Node().ChildElements().last().Name(), "EcItemType");
}

TEST(QorDataTest, ReadingAbsentOptionalChildrenOfTheNewRegistersAddsThemEmpty)
{
    TXMLQorData document = NewQorData();
    TXMLEcItem item = document.Data().RegEcModule().Add().EcItem().Add();
    // Shows the state before the accessor is used; the same question after the failed read has the
    // opposite answer.
    EXPECT_FALSE(item.HasChild(QStringLiteral("EcItemExtend")));
    // The call first creates EcItemExtend and then looks for the number in it. The exception
    // concerns the number, and the created parent stays.
    EXPECT_THROW(item.EcItemExtend().CompLevel(), XmlError);
    EXPECT_TRUE(item.HasChild(QStringLiteral("EcItemExtend")));

    TXMLEcPaymentType payment = document.Data().RegEcModule().Items(0).EcPaymentType().Add();
    // Bytes below an absent child read as an empty array. This read succeeds and adds the child
    // just as the failing one does.
    EXPECT_EQ(payment.RegReportDef().Template(), QByteArray());
    EXPECT_TRUE(payment.HasChild(QStringLiteral("RegReportDef")));

    TXMLLabAnalysis analysis = document.Data().RegLabCatalog().Add().LabAnalysis().Add();
    // Counting already opens the wrapper element. Category exists afterwards although it contains
    // no term.
    EXPECT_EQ(analysis.Category().Count(), 0);
    EXPECT_TRUE(analysis.HasChild(QStringLiteral("Category")));
    EXPECT_THROW(analysis.Cost(), XmlError);

    // A list of texts directly below a new register is empty and does not throw.
    EXPECT_EQ(document.Data().RegOrvexServer().Add().RootServer().Count(), 0);
    EXPECT_EQ(document.Data().RegCodeNumbertype().Add().CodeNumber().CodeNumberCheck().Count(), 0);

    TXMLPrSvTemplateItem prescription = document.Data().RegPrSvTemplate().Add().PrSvTemplateItem().Add();
    // Placed before the two failing reads, as the first of them adds the Iteration element.
    EXPECT_FALSE(prescription.HasChild(QStringLiteral("Iteration")));
    EXPECT_THROW(prescription.Iteration(), XmlError);
    EXPECT_THROW(prescription.WhenNecessary(), XmlError);
    // The item contains exactly the two elements that were read, in that order. The call of
    // HasChild has left no trace.
    EXPECT_TRUE(document.DocumentBytes().contains("<PrSvTemplateItem><Iteration/><WhenNecessary/></PrSvTemplateItem>"));
}

TEST(QorDataTest, ChildrenOfTheNewRegistersReadTheSameInAnyOrder)
{
    RegisterFiles files;
    // The same content appears in different sequences: a list name before and after its items, a
    // description before and after its type, a group name between two analyses.
    files.Write(QStringLiteral("order.xml"),
                RegisterFileText("<RegEDkListReferralType><EDkListReferralType><ListName>First</ListName>"
                                 "<EDkListReferralTypeItem><Description>D</Description><ReferralType>3</ReferralType>"
                                 "</EDkListReferralTypeItem></EDkListReferralType>"
                                 "<EDkListReferralType><EDkListReferralTypeItem><ReferralType>3</ReferralType>"
                                 "<Description>D</Description></EDkListReferralTypeItem><ListName>Last</ListName>"
                                 "</EDkListReferralType></RegEDkListReferralType>"
                                 "<RegLabCatalog><LabGroup><OrderGroup>true</OrderGroup><ResultGroup>false</ResultGroup>"
                                 "<Analysis>A</Analysis><Name>G</Name><Analysis>B</Analysis></LabGroup></RegLabCatalog>"
                                 "<RegCodeNumbertype><CodeNumber><CodeNumberCheck><Name>c</Name></CodeNumberCheck>"
                                 "<GetDisplay>$1</GetDisplay><RegDisplay>(.*)</RegDisplay></CodeNumber></RegCodeNumbertype>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("order.xml")));
    // The schema must not prescribe a sequence for these children, otherwise files in another
    // order would be refused on import.
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    TXMLRegEDkListReferralType lists = loaded.Data().RegEDkListReferralType().Items(0);
    ASSERT_EQ(lists.Count(), 2);
    // One loop for both lists, because they differ only in the order of their children and have to
    // give the same values.
    for (int index = 0; index < 2; ++index) {
        ASSERT_EQ(lists.Items(index).EDkListReferralTypeItem().Count(), 1);
        EXPECT_EQ(lists.Items(index).EDkListReferralTypeItem().Items(0).ReferralType(), 3);
        EXPECT_EQ(lists.Items(index).EDkListReferralTypeItem().Items(0).Description(), "D");
    }
    EXPECT_EQ(lists.Items(0).ListName(), "First");
    EXPECT_EQ(lists.Items(1).ListName(), "Last");

    TXMLLabGroup group = loaded.Data().RegLabCatalog().Items(0).LabGroup().Items(0);
    // The name stands between the two analyses in the file and is still found by its tag.
    EXPECT_EQ(group.Name(), "G");
    EXPECT_TRUE(group.OrderGroup());
    EXPECT_FALSE(group.ResultGroup());
    // The analyses are separated by another element and still form one list with A before B.
    ASSERT_EQ(group.Analysis().Count(), 2);
    EXPECT_EQ(group.Analysis().Items(0), "A");
    EXPECT_EQ(group.Analysis().Items(1), "B");

    TXMLCodeNumber definition = loaded.Data().RegCodeNumbertype().Items(0).CodeNumber();
    // The replacement text precedes its pattern in the file, and the check precedes both. Access
    // by tag makes this irrelevant.
    EXPECT_EQ(definition.RegDisplay(), "(.*)");
    EXPECT_EQ(definition.GetDisplay(), "$1");
    EXPECT_EQ(definition.CodeNumberCheck().Items(0).Name(), "c");
}

TEST(QorDataTest, EconomyDocumentsTravelAsTheirStoredBytes)
{
    // Bytes that are no valid text at all stay as they are, too.
    const QByteArray binary("\x00\xfe\xff<EcReport/>\n", 15);
    TXMLQorData document = NewQorData();
    TXMLRegEcModule module = document.Data().RegEcModule().Add();
    // Sets an XML text here and the binary bytes in the two records below, so both kinds of
    // content go through the same encoding.
    module.SetSettings(kEcSettings);
    module.EcReport().Add().SetReportDef(binary);
    module.EcFileExport().Add().SetSettings(binary);
    // The file contains the base64 text of the bytes directly in the Settings element.
    EXPECT_TRUE(document.DocumentBytes().contains("<Settings>" + kEcSettings.toBase64() + "</Settings>"));
    // The stored document's own tag must not appear in the file, neither as markup nor in readable
    // form.
    EXPECT_FALSE(document.DocumentBytes().contains("<EcModuleCommonSettings>"));

    RegisterFiles files;
    // Root and data are temporaries in this chain; the module binding that remains has to keep the
    // loaded document alive.
    TXMLRegEcModule loaded = files.SaveAndLoad(document).Data().RegEcModule().Items(0);
    EXPECT_EQ(loaded.Settings(), kEcSettings);
    EXPECT_EQ(loaded.EcReport().Items(0).ReportDef(), binary);
    EXPECT_EQ(loaded.EcFileExport().Items(0).Settings(), binary);
}

TEST(QorDataTest, BooleansReadInAnyCaseAndAsNumbers)
{
    // Words are read without regard to case. Of the numbers, 0 is false and others are true, even
    // the negative -3.
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"0", false}, {"1", true}, {"-3", true}};
    RegisterFiles files;
    for (const auto& boolCase : cases) {
        SCOPED_TRACE(boolCase.text);
        files.Write(QStringLiteral("bool.xml"),
                    RegisterFileText(QByteArray("<RegMeasure><Active>") + boolCase.text + "</Active></RegMeasure>"));
        // Reads straight from the file without validating it, so the table states what the reader
        // accepts and says nothing about the schema.
        EXPECT_EQ(LoadQorData(files.Path(QStringLiteral("bool.xml"))).Data().RegMeasure().Items(0).Active(), boolCase.value);
    }
}

TEST(QorDataTest, AFieldHoldsOneTextOrCdataNodeAtMost)
{
    RegisterFiles files;
    // Three fields with different content: a CDATA section, a nested element, and a text that a
    // comment divides into two nodes.
    files.Write(QStringLiteral("fields.xml"),
                RegisterFileText("<RegExtModule><Template><![CDATA[<b>bold</b>]]></Template>"
                                 "<Name><Inner>x</Inner></Name><ClassID>a<!-- note -->b</ClassID></RegExtModule>"));
    TXMLRegExtModule module = LoadQorData(files.Path(QStringLiteral("fields.xml"))).Data().RegExtModule().Items(0);
    // The CDATA content is returned as text; its tags are characters of the value and not
    // elements.
    EXPECT_EQ(module.Template(), "<b>bold</b>");
    // A field that contains an element is no simple value. It is refused rather than read as the
    // text "x" of its descendant.
    EXPECT_THROW(module.Name(), XmlError);
    // Writing is refused for the same reason, since it would have to discard the nested element.
    EXPECT_THROW(module.SetName(QStringLiteral("y")), XmlError);
    // The comment leaves "a" and "b" as separate text nodes. The reader does not join them and
    // does not ignore the comment.
    EXPECT_THROW(module.ClassID(), XmlError);
    // The refused setter must leave the element as it was, with the nested content in place.
    EXPECT_EQ(module.Node().FirstChildElement(QStringLiteral("Name")).OuterXml(), "<Name><Inner>x</Inner></Name>");
}

TEST(QorDataTest, DecimalsUseTheWritersDecimalSeparator)
{
    // A default-constructed QLocale is the current default. It is kept here because setDefault
    // changes the setting for the whole process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    TXMLQorData document = NewQorData();
    TXMLAidProvItem item = document.Data().RegAidProv().Add().AidProvItem().Add();
    item.SetPrice(1.5);
    // The Swedish locale writes a comma, and the accessor on the next line reads the same text
    // back as 1.5.
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "1,5");
    EXPECT_DOUBLE_EQ(item.Price(), 1.5);
    item.SetPrice(12345678.25);
    // The digits are not grouped, although the locale has a group separator. With groups the text
    // could not be read as a number again.
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "12345678,25");
    // The document is validated without being saved first. The schema has to admit a decimal with
    // a comma.
    EXPECT_EQ(RegisterFileSchemaErrors(document), QStringList());
    // Later tests in the same process depend on the default locale, so it is restored before the
    // last comparison.
    QLocale::setDefault(previous);

    // The same item is written once more. The separator is chosen at the time of writing and not
    // stored with the document.
    item.SetPrice(12.5);
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "12.5");
}

// A file travels between computers with other regional settings: either separator reads, and
// what is no number still fails.
TEST(QorDataTest, DecimalsReadWithEitherSeparator)
{
    // Kept for the restoration after the loop, as each case installs its own default locale.
    const QLocale previous;
    // The reader's locale is combined with both separators. A value of nullopt means that reading
    // has to throw.
    const struct {
        QLocale reader;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1,5", 1.5},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1.5", 1.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,5", 1.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), "-12345678.25", -12345678.25},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,234.5", std::nullopt},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1.5.2", std::nullopt},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "one", std::nullopt},
    };
    // The result must not depend on the reader's locale: "1,5" is 1.5 under Swedish and under
    // American settings alike. "1,234.5" has both separators and is refused, so a comma is never
    // taken for a group separator.
    for (const auto& c : cases) {
        QLocale::setDefault(c.reader);
        if (c.value)
            EXPECT_DOUBLE_EQ(RegisterTextToDecimal(QStringLiteral("Price"), QString::fromLatin1(c.text)), *c.value)
                << c.text << " read as " << c.reader.name().toStdString();
        else
            EXPECT_THROW(RegisterTextToDecimal(QStringLiteral("Price"), QString::fromLatin1(c.text)), XmlError)
                << c.text << " read as " << c.reader.name().toStdString();
    }
    // The expectations in the loop do not leave the test on failure, so this line is reached after
    // a wrong value as well.
    QLocale::setDefault(previous);
}

TEST(QorDataTest, BytesAreStandardBase64WithoutLineBreaks)
{
    // The three bytes FB FF BF are the bits 111110 111111 111110 111111, that is 62, 63, 62, 63,
    // and give "+/+/". This tells the standard alphabet from the one for file names and addresses.
    // "abcd" leaves one byte over, which takes two padding characters.
    const struct {
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {QByteArray(), ""},
        {QByteArray("abc"), "YWJj"},
        {QByteArray("abcd"), "YWJjZA=="},
        {QByteArray("\xfb\xff\xbf", 3), "+/+/"},
        {QByteArray(100, 'x'), nullptr},
    };
    TXMLQorData document = NewQorData();
    TXMLRegExternalPrintout printout = document.Data().RegExternalPrintout().Add();
    for (const auto& bytesCase : cases) {
        // Writes to the same element in each round, so a later value also has to replace the text
        // of an earlier one completely.
        printout.SetExe(bytesCase.bytes);
        const QString text = printout.Node().FirstChildElement(QStringLiteral("Exe")).Text();
        // The case of 100 bytes has no expected text. Its encoding has 136 characters, long enough
        // to be broken by an encoder that limits line length, and serves the test for line feeds.
        if (bytesCase.text) {
            EXPECT_EQ(text, QLatin1String(bytesCase.text));
        }
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        // Reading back is checked for each case, including the empty array, which is stored as an
        // empty text.
        EXPECT_EQ(printout.Exe(), bytesCase.bytes);
    }
}

TEST(QorDataTest, Base64BrokenIntoLinesOrIndentedReadsTheSameBytes)
{
    RegisterFiles files;
    // The three groups decode to "abc", "def" and "g". They are separated by line breaks and
    // indentation, and the second field is present but empty.
    files.Write(QStringLiteral("lines.xml"),
                RegisterFileText("<RegDrawImage><DrawImage><Image>\n    YWJj\n    ZGVm\n    Zw==\n  </Image>"
                                 "<ImageData></ImageData></DrawImage></RegDrawImage>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("lines.xml")));
    // The schema must accept white space inside the encoded text, not only the reader.
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    TXMLDrawImage image = loaded.Data().RegDrawImage().Items(0).Items(0);
    // White space between the groups is skipped, so the seven bytes come out without gaps.
    EXPECT_EQ(image.Image(), QByteArray("abcdefg"));
    EXPECT_EQ(image.ImageData(), QByteArray());
}

TEST(QorDataTest, NestedItemsAreReachedAtEveryDepthAndAddStaysInItsParent)
{
    TXMLQorData document = NewQorData();
    // Starts at the items of the register and is then moved one level down in each round.
    TXMLMeasureItemList level = document.Data().RegMeasure().Add().MeasureItem();
    for (int depth = 1; depth <= 5; ++depth) {
        TXMLMeasureItem item = level.Add();
        item.SetName(QStringLiteral("Level %1").arg(depth));
        // The list of the new item becomes the parent for the next round. This gives a chain of
        // five nested items and not five siblings.
        level = item.MeasureItem();
    }
    // The variable points below the deepest item after the loop, so it is set to the top again.
    level = document.Data().RegMeasure().Items(0).MeasureItem();
    // Four indexed steps lead to the fourth level, each through the list of the item before.
    TXMLMeasureItem fourth = level.Items(0).MeasureItem().Items(0).MeasureItem().Items(0).MeasureItem().Items(0);
    EXPECT_EQ(fourth.Name(), "Level 4");
    EXPECT_EQ(fourth.MeasureItem().Items(0).Name(), "Level 5");
    // Adds a second item below the fourth level through a list binding made anew for this call.
    fourth.MeasureItem().Add().SetName(QStringLiteral("Level 5b"));
    EXPECT_EQ(fourth.MeasureItem().Count(), 2);
    // The first "Level 5" stays without children: the new item became its sibling.
    EXPECT_EQ(fourth.MeasureItem().Items(0).MeasureItem().Count(), 0);
    // The top list still has one item, so the addition did not reach an outer level with the same
    // tag.
    EXPECT_EQ(level.Count(), 1);
}

TEST(QorDataTest, InsertCountsEveryChildOfTheParentAndIndexesAreChecked)
{
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection corrections = document.Data().RegAutoCorrection().Add();
    corrections.AutoCorrectionItem().Add().SetKeySequence(QStringLiteral("a"));
    // Position 0 puts the new item before the first child, so "b" comes to stand before "a".
    corrections.AutoCorrectionItem().Insert(0).SetKeySequence(QStringLiteral("b"));
    ASSERT_EQ(corrections.AutoCorrectionItem().Count(), 2);
    EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).KeySequence(), "b");

    corrections.SetName(QStringLiteral("set")); // the third child
    // The children are now b, a and Name, so position 3 is the end. The item "c" becomes the
    // fourth child, but index 2 among the corrections.
    corrections.AutoCorrectionItem().Insert(3).SetKeySequence(QStringLiteral("c"));
    EXPECT_EQ(corrections.AutoCorrectionItem().Items(2).KeySequence(), "c");
    // Position 2 is counted over all children and lies before Name. The sequence becomes b, a, d,
    // Name, c.
    corrections.AutoCorrectionItem().Insert(2).SetKeySequence(QStringLiteral("d"));
    // Looks at the children regardless of their tag to show where the insertion took place; the
    // typed list would hide the Name element.
    EXPECT_EQ(corrections.Node().ChildElements().at(2).Name(), "AutoCorrectionItem");
    EXPECT_EQ(corrections.Node().ChildElements().at(3).Name(), "Name");

    // Four corrections exist, with the indexes 0 to 3, so 4 is the first one refused.
    EXPECT_THROW(corrections.AutoCorrectionItem().Items(4), XmlError);
    EXPECT_THROW(corrections.AutoCorrectionItem().Items(-1), XmlError);
    // There are five children, which makes 5 the last possible position for an insertion. 6 lies
    // beyond the end and is refused rather than moved to it.
    EXPECT_THROW(corrections.AutoCorrectionItem().Insert(6), XmlError);
}

TEST(QorDataTest, ValueListsReadTheirItemsAsTextOrIntegers)
{
    TXMLQorData document = NewQorData();
    // The parent is built by hand directly below Data. Value lists need only a document, a parent
    // node and a tag, not a register around them.
    XmlNode parent = document.Data().Node().AppendElement(QStringLiteral("LabGroup"));
    TXMLString_List texts(document.SharedDocument(), parent, QStringLiteral("Analysis"));
    EXPECT_EQ(texts.Count(), 0);
    texts.Add(QStringLiteral("A"));
    // One element after one Add, although the list had been counted before. Counting a value list
    // adds nothing.
    EXPECT_EQ(parent.ChildElements(QStringLiteral("Analysis")).size(), 1);
    texts.Insert(0, QStringLiteral("B"));
    // A null string still creates an element, so it is counted and reads back as an empty text.
    texts.Add(QString());
    ASSERT_EQ(texts.Count(), 3);
    EXPECT_EQ(texts.Items(0), "B");
    EXPECT_EQ(texts.Items(1), "A");
    EXPECT_EQ(texts.Items(2), "");
    // Three items have the indexes 0 to 2. Unlike a missing text field, a missing item throws.
    EXPECT_THROW(texts.Items(3), XmlError);

    XmlNode category = document.Data().Node().AppendElement(QStringLiteral("EcCategory"));
    // An element with another tag comes first, so the positions among all children differ from the
    // indexes of the numbers.
    category.AppendElement(QStringLiteral("Name"));
    TXMLIntList numbers(document.SharedDocument(), category, QStringLiteral("EcArticleID"));
    // Add returns the new node, whose text is the plain decimal form of the number.
    EXPECT_EQ(numbers.Add(-5).Text(), "-5");
    // Position 0 lies before the Name element, as insertion counts all children. The number 7 thus
    // becomes the first child of the category.
    numbers.Insert(0, 7);
    EXPECT_EQ(category.ChildElements().first().Name(), "EcArticleID");
    EXPECT_EQ(numbers.Items(0), 7);
    EXPECT_EQ(numbers.Items(1), -5);
    // Adds an element without text past the binding. It counts as an item, but has no number to
    // return.
    category.AppendElement(QStringLiteral("EcArticleID"));
    // The index is valid; the conversion of the empty text fails. A list of texts returns an empty
    // string in the same situation.
    EXPECT_THROW(numbers.Items(2), XmlError);
}

TEST(AppendQorDataToFileTest, CopiesWholeRegistersAndKeepsTheFilesDeclaration)
{
    RegisterFiles files;
    const QString fileName =
        files.Write(QStringLiteral("plain.xml"),
                    "<?xml version=\"1.0\"?>\n<QorData><Data><RegFuture><Inner>1</Inner></RegFuture></Data></QorData>\n");
    // The source is a separate document with one complete register, including nested items and a
    // CR LF text.
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection corrections = document.Data().RegAutoCorrection().Add();
    corrections.SetName(QStringLiteral("Set"));
    TXMLAutoCorrectionItem item = corrections.AutoCorrectionItem().Add();
    item.SetKeySequence(QStringLiteral("bp"));
    item.SetSubstitute(QStringLiteral("Blood\r\npressure"));

    // Changes the file on disk. The document passed in is only the source of the registers to add.
    AppendQorDataToFile(fileName, document);

    const QByteArray written = files.Read(QStringLiteral("plain.xml"));
    // The declaration has no encoding and has to stay that way, unlike that of a newly written
    // file. The register already present, unknown to the bindings, still comes first.
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\"?>\n<QorData><Data><RegFuture><Inner>1</Inner></RegFuture>"));
    // Loads the file again and reads the appended register, so nested items and line ends are
    // checked after both the copy and the save.
    TXMLRegAutoCorrection appended = LoadQorData(fileName).Data().RegAutoCorrection().Items(0);
    EXPECT_EQ(appended.Name(), "Set");
    EXPECT_EQ(appended.AutoCorrectionItem().Items(0).Substitute(), "Blood\r\npressure");
    // The source still has its register: it was copied into the file's document and not moved
    // there.
    EXPECT_EQ(document.Data().Node().ChildElements().size(), 1);
}

TEST(AppendQorDataToFileTest, AFileThatIsNoRegisterFileIsLeftAlone)
{
    RegisterFiles files;
    const QString fileName = files.Write(QStringLiteral("other.xml"), "<Other/>");
    // The file is well-formed but has another root element. The check must come before anything is
    // written.
    EXPECT_THROW(AppendQorDataToFile(fileName, NewQorData()), XmlError);
    // Compares the complete content, so not even a declaration or a line feed may have been added.
    EXPECT_EQ(files.Read(QStringLiteral("other.xml")), "<Other/>");
}

} // namespace
} // namespace qor
