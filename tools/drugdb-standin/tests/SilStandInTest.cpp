/*
 * Sends requests straight to an in-process service built on the demo catalogue and checks the
 * decoded answers. The fixture wraps an operation and its parameters into a call, and the tests
 * turn the returned SoapValue back into records, or expect a fault or a nil value. Pattern
 * searches run as a table of cases through a second fixture that shares the same helpers. Expected
 * names and counts are tied to the demo catalogue, so a change to its drugs or interactions can
 * require changes here.
 */
#include "SilStandIn.h"

#include "SilOperations.h"
#include "SilWire.h"

#include <gtest/gtest.h>

namespace qor::sil {
namespace {

class SilStandInTest : public ::testing::Test {
protected:
    SoapValue Ask(const QString& operation, QList<SoapValue> parameters) const
    {
        return m_service.Answer({kSilNamespace, operation, std::move(parameters)});
    }

    // Keeps the order of the answer, so comparing the result with a list checks order as well as
    // content.
    QStringList TradeNames(const QString& operation, const QString& pattern) const
    {
        QStringList names;
        for (const Drug& drug : FromSoapArray<Drug>(Ask(operation, {SoapValue::Text(QStringLiteral("in0"), pattern)})))
            names.append(drug.tradeName);
        return names;
    }

    SilStandInService m_service{SilCatalogue::Demo()};
};

struct PatternCase {
    const char* name;
    // Held by reference, so it must name a QString that outlives the test run, such as an op
    // constant; a temporary would dangle once the case is copied into the parameter list.
    const QString& operation;
    const char* pattern;
    QStringList expected;
};

class SilStandInPatternTest : public SilStandInTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(SilStandInPatternTest, FindsTheDrugsThePatternNames)
{
    EXPECT_EQ(TradeNames(GetParam().operation, QString::fromLatin1(GetParam().pattern)), GetParam().expected);
}

// "warf%" finds "Warfarin Nordvik", while "Warfarin" without a wildcard finds nothing because the
// stored name is longer. The names given to the cases become test name suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Patterns, SilStandInPatternTest,
    ::testing::Values(
        PatternCase{
            "NamePrefixIgnoresCase", op::kGetDrugsByDistributedDrugTradeName, "warf%", {QStringLiteral("Warfarin Nordvik")}},
        PatternCase{"NameWithoutWildcardIsExact", op::kGetDrugsByDistributedDrugTradeName, "Warfarin", QStringList()},
        PatternCase{"NoMatch", op::kGetDrugsByDistributedDrugTradeName, "Zz%", QStringList()},
        PatternCase{"AtcGroup",
                    op::kGetDrugsByAtcCode,
                    "N06%",
                    {QStringLiteral("Sertralin Nordvik"), QStringLiteral("Citalopram Fictia")}},
        PatternCase{"WholeAtcCode", op::kGetDrugsByAtcCode, "B01AA03", {QStringLiteral("Warfarin Nordvik")}},
        PatternCase{"PercentInsideIsAWildcardToo", op::kGetDrugsByAtcCode, "C0%AA0%", {QStringLiteral("Enalapril Nordvik")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SilStandInTest, SeverityWithoutInteractionsAnswersTheFaultRecord)
{
    const QString warfarin = SilCatalogue::DemoDrugId(5);
    const auto ofLetter = [&](const char* letter) {
        return Ask(op::kGetInteractionsByDrugIdAgainstAll, {SoapValue::Text(QStringLiteral("in0"), warfarin),
                                                            SoapValue::Text(QStringLiteral("in1"), QLatin1String(letter))});
    };

    EXPECT_EQ(FromSoapArray<DrugInteraction>(ofLetter("D")).size(), 2);
    // A plain EXPECT_THROW would check the type alone; catching the fault lets its detail be
    // decoded too. FAIL is reached only when the call returns normally.
    try {
        ofLetter("A");
        FAIL() << "no fault";
    } catch (const SoapFault& fault) {
        EXPECT_TRUE(SilExceptionOf(fault.Detail()).has_value());
    }
}

TEST_F(SilStandInTest, InteractionsAgainstAListNeedTheOtherDrugInIt)
{
    const QString warfarin = SilCatalogue::DemoDrugId(5);
    const auto against = [&](QStringList list) {
        return FromSoapArray<DrugInteraction>(
            Ask(op::kGetInteractionsByDrugIdAgainstList,
                {SoapValue::Text(QStringLiteral("in0"), warfarin), SoapValue::TextArray(QStringLiteral("in1"), list)}));
    };

    EXPECT_EQ(against({SilCatalogue::DemoDrugId(4), SilCatalogue::DemoDrugId(14)}).size(), 1);
    // Drug 14 stays in both lists and adds nothing here, so the single hit above comes from drug
    // 4. Listing the asked drug itself yields nothing either.
    EXPECT_TRUE(against({warfarin, SilCatalogue::DemoDrugId(14)}).isEmpty());
}

TEST_F(SilStandInTest, EveryDemoDrugsLactationGroupAndPregnancyCategoryHasAText)
{
    QHash<QString, QString> lactation;
    for (const LactationGroupInfo& info : FromSoapArray<LactationGroupInfo>(Ask(op::kGetLactationGroupInfos, {})))
        lactation.insert(info.lactGroup, info.text);
    QHash<QString, QString> pregnancy;
    for (const PregnancyCategoryInfo& info : FromSoapArray<PregnancyCategoryInfo>(Ask(op::kGetPregnancyCategoryInfos, {})))
        pregnancy.insert(info.category, info.text);
    // Keys collapse duplicates in the hash, so these sizes count distinct groups and categories.
    EXPECT_EQ(lactation.size(), 5);
    EXPECT_EQ(pregnancy.size(), 6);

    const QList<Drug> drugs = FromSoapArray<Drug>(
        Ask(op::kGetDrugsByDistributedDrugTradeName, {SoapValue::Text(QStringLiteral("in0"), QStringLiteral("%"))}));
    // Without this stop an empty answer would skip the loop and pass with nothing checked.
    ASSERT_FALSE(drugs.isEmpty());
    for (const Drug& drug : drugs) {
        // A missing key gives an empty string, so this catches an unknown group as well as one
        // with a blank text.
        EXPECT_FALSE(lactation.value(drug.lactationGroup).isEmpty()) << drug.tradeName.toStdString();
        EXPECT_FALSE(pregnancy.value(drug.pregnancyCategory).isEmpty()) << drug.tradeName.toStdString();
    }
}

TEST_F(SilStandInTest, AtcRecordsAreFoundByCodeOrByPattern)
{
    const auto codes = [&](const char* pattern) {
        QStringList found;
        for (const Atc& atc :
             FromSoapArray<Atc>(Ask(op::kGetAtcsByAtcCode, {SoapValue::Text(QStringLiteral("in0"), QLatin1String(pattern))})))
            found << atc.atcCode;
        return found;
    };
    const QStringList every = codes("%");
    EXPECT_TRUE(every.contains("B01AA03")) << every.join(' ').toStdString();
    // Strictly greater, which shows that the prefix really narrows the result.
    EXPECT_GT(every.size(), codes("B01%").size());
    EXPECT_EQ(codes("B01AA03"), QStringList{"B01AA03"});
}

TEST_F(SilStandInTest, UnknownOperationAndMissingRecord)
{
    // An unknown operation throws, whereas a known one that finds no record answers nil.
    EXPECT_THROW(Ask(QStringLiteral("dropEverything"), {}), SoapFault);
    EXPECT_TRUE(Ask(op::kGetDrugByDrugId, {SoapValue::Text(QStringLiteral("in0"), QStringLiteral("none"))}).IsNil());
}

} // namespace
} // namespace qor::sil
