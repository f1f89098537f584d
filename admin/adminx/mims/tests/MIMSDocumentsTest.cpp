/*
 * Checks how the drug database's answers are read and how the product request is written, without
 * any server. One large product text is built so that wrong lookups show: counts disagree with the
 * elements present, names repeat, and the same element name occurs at several depths. Further
 * tests cover absent parts, answers that are refused on loading, and the data-file result.
 * Failures are compared through the Failure helper, which turns an exception into its message.
 */
#include "Error.h"
#include "MIMSDataFileResultData.h"
#include "MIMSProductResultData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MIMSProductResultData;

// Gives the message of the exception that read throws, or an empty text when it throws none. An
// exception with an empty message would look like success, and one not derived from std::exception
// passes through to the test framework.
QString Failure(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The mismatches are deliberate and the expectations depend on them: Items says 9 but holds two,
// Packages says 1 but holds two, Companies says 1 but holds two. ProductType comes before the
// product's own ATCCodes and carries a different code, so a search through all descendants would
// find the wrong one.
const QString kProduct = QStringLiteral(
    "<Result copyright=\"(c) MIMS\" expiryDate=\"31/12/2030\"><Detail>"
    "<Product reference=\"{P1}\" name=\"Panadol\" code=\"PAN\">"
    "<ProductLine reference=\"L1\" name=\"Pain\"/>"
    "<ProductType reference=\"{T1}\" name=\"Tablet kind\" code=\"TK\"><ATCCodes count=\"1\"><ATCCode code=\"N02\"/></ATCCodes></ProductType>"
    "<Items count=\"9\"><Item reference=\"I1\" name=\"Tablet\"><Form reference=\"F1\" name=\"tab\"/>"
    "<Routes count=\"2\"><Route reference=\"R1\" name=\"oral\"/><Route reference=\"R2\" name=\"rectal\"/></Routes>"
    "<Images count=\"3\"><Image/></Images>"
    "<ActiveCompositionGroup reference=\"G1\"><ActiveComposition reference=\"C1\"><Molecules count=\"1\">"
    "<Molecule reference=\"M1\" name=\"paracetamol\" languageCode=\"en\" nameSourceCode=\"INN\" strength=\"500\" "
    "maximumStrength=\"1000\" strengthUnit=\"mg\" perVolume=\"5.5\" perVolumeUnit=\"ml\"/>"
    "<Molecule reference=\"M2\" name=\"caffeine\"/></Molecules></ActiveComposition></ActiveCompositionGroup></Item>"
    "<Item reference=\"I2\" name=\"Syrup\"/></Items>"
    "<Packages count=\"1\"><Package reference=\"K1\"/><Package reference=\"K2\"/></Packages>"
    "<Images count=\"4\"/><TherapeuticClasses count=\"2\"/>"
    "<ATCCodes count=\"2\"><ATCCode code=\"N02BE01\" name=\"paracetamol\"/><ATCCode code=\"N02BE51\"/></ATCCodes>"
    "<Companies count=\"1\"><Company reference=\"Co1\" name=\"Maker\"><CompanyType reference=\"CT\" name=\"Manufacturer\"/></Company>"
    "<Company reference=\"Co2\" name=\"Seller\"/></Companies><Identifiers count=\"5\"/>"
    "</Product><Product reference=\"{P2}\"/></Detail></Result>");

// Walks the whole product tree once. Where an element is repeated, the expected value is that of
// the first in document order.
TEST(MIMSProductResult, TheFirstElementOfANameIsReadAndCompaniesAreAList)
{
    IXMLResultType result = GetMIMSProductResult(kProduct);
    TXMLResultType& root = result.Root();
    EXPECT_EQ(root.Copyright(), "(c) MIMS");
    TXMLProductType product = root.Detail().Product();
    // The text holds a second product, "{P2}", which must not be the one read.
    EXPECT_EQ((QStringList{product.Reference(), product.Name(), product.Code()}), (QStringList{"{P1}", "Panadol", "PAN"}));
    EXPECT_EQ(product.ProductLine().Name(), "Pain");
    // "N02BE01" is the product's own first code. The "N02" inside ProductType stands earlier in
    // the text and is expected only through ProductType, which shows that the lookup stays among
    // direct children.
    EXPECT_EQ(product.ATCCodes().ATCCode().Code(), "N02BE01");
    EXPECT_EQ(product.ATCCodes().Count(), 2);
    EXPECT_EQ(product.ProductType().Code(), "TK") << "a ProductType reads like a Product";
    EXPECT_EQ(product.ProductType().ATCCodes().ATCCode().Code(), "N02");

    TXMLItemsType items = product.Items();
    // Two items are present, so 9 can come only from the attribute.
    EXPECT_EQ(items.Count(), 9) << "a count is read as stored";
    TXMLItemType item = items.Item();
    EXPECT_EQ(item.Name(), "Tablet");
    EXPECT_EQ(item.Form().Name(), "tab");
    EXPECT_EQ(item.Routes().Route().Name(), "oral");
    EXPECT_EQ(item.Images().Count(), 3);
    // The item's Images with count 3 comes earlier in the text than the product's with count 4, so
    // this also fails if the lookup goes too deep.
    EXPECT_EQ(product.Images().Count(), 4);
    TXMLMoleculeType molecule = item.ActiveCompositionGroup().ActiveComposition().Molecules().Molecule();
    EXPECT_EQ((QStringList{molecule.Reference(), molecule.Name(), molecule.LanguageCode(), molecule.NameSourceCode(),
                           molecule.StrengthUnit(), molecule.PerVolume(), molecule.PerVolumeUnit()}),
              (QStringList{"M1", "paracetamol", "en", "INN", "mg", "5.5", "ml"}));
    // The strengths are compared as numbers, apart from the list of texts above, because their
    // accessors convert.
    EXPECT_EQ(molecule.Strength(), 500);
    EXPECT_EQ(molecule.MaximumStrength(), 1000);
    EXPECT_EQ(product.Packages().Package().Reference(), "K1");
    EXPECT_EQ(product.TherapeuticClasses().Count(), 2);
    EXPECT_EQ(product.Identifiers().Count(), 5);

    TXMLCompaniesType companies = product.Companies();
    // Stops the test here on a wrong number, as the positions 0 and 1 used below would otherwise
    // be meaningless.
    ASSERT_EQ(companies.CompanyCount(), 2) << "whatever the count says";
    EXPECT_EQ(companies.Company(0).Name(), "Maker");
    EXPECT_EQ(companies.Company(0).CompanyType().Name(), "Manufacturer");
    EXPECT_EQ(companies.Company(1).Name(), "Seller");
    // With two companies the last valid position is 1, so 2 is the first one that must throw.
    EXPECT_FALSE(Failure([&] { companies.Company(2); }).isEmpty());
}

// Goes down five levels from a bare root to show that missing elements can be passed through
// without a check, and that an integer is where the absence becomes an error.
TEST(MIMSProductResult, AbsentPartsReadEmptyAndAnAbsentIntegerFails)
{
    IXMLResultType result = GetMIMSProductResult(QStringLiteral("<Result/>"));
    TXMLProductType product = result.Root().Detail().Product();
    EXPECT_EQ(product.ATCCodes().ATCCode().Code(), "");
    EXPECT_EQ(product.Name(), "");
    // Items is absent, so its count has no text and the message names the type Null.
    EXPECT_EQ(Failure([&] { product.Items().Count(); }), "Could not convert variant of type (Null) into type (Integer)");
    IXMLResultType wrong = GetMIMSProductResult(
        QStringLiteral("<Result><Detail><Product><Items count=\"many\"/></Product></Detail></Result>"));
    // Here the attribute exists but "many" is no number, so the message names String instead.
    EXPECT_EQ(Failure([&] { wrong.Root().Detail().Product().Items().Count(); }),
              "Could not convert variant of type (String) into type (Integer)");
}

// Two kinds of refusal are told apart: text that is not well-formed reports the line where parsing
// failed, and well-formed XML with the wrong root reports the interface message.
TEST(MIMSResults, AnswersThatAreNoResultDocumentFail)
{
    struct Case {
        QString answer;
        QString failureStart;
    };
    // The unclosed Detail is a parse error. The last case is well-formed with the local name
    // "Result", and fails because its prefix puts it in the namespace "urn:x".
    for (const Case& test : QList<Case>{{"", ""},
                                        {"<Result><Detail></Result>", ""},
                                        {"<Answer/>", "Interface not supported"},
                                        {"<m:Result xmlns:m=\"urn:x\"/>", "Interface not supported"}}) {
        // Runs both loaders on the same answer, so the product and the data-file result must
        // refuse it with the same kind of message. The lambdas refer to the current case and are
        // called within its iteration.
        for (const auto& load : {std::function<void()>([&] { GetMIMSProductResult(test.answer); }),
                                 std::function<void()>([&] { MIMSDataFileResultData::GetMIMSDataFileResult(test.answer); })}) {
            const QString failure = Failure(load);
            ASSERT_FALSE(failure.isEmpty()) << test.answer.toStdString();
            // A case with no failureStart needs the "Line" part somewhere in the message, since
            // the parser's own wording is not fixed here. Otherwise the whole message must match,
            // not just its beginning.
            if (test.failureStart.isEmpty())
                EXPECT_TRUE(failure.contains("\nLine: ")) << failure.toStdString();
            else
                EXPECT_EQ(failure, test.failureStart);
        }
    }
}

TEST(MIMSDataFileResult, TheAttributesAndTheCopyrightElementAreTwoFields)
{
    using namespace MIMSDataFileResultData;
    // Both namespaces are open here and each has an IXMLResultType and a TXMLResultType, so these
    // names must be qualified. The unqualified names below exist in one of them and need no
    // prefix.
    MIMSDataFileResultData::IXMLResultType result = GetMIMSDataFileResult(QStringLiteral(
        "<Result buildID=\"7\" copyright=\"attribute\" expiryDate=\"01/02/2031\"><Detail>"
        "<Datafile countryCode=\"AU\" currencyCode=\"AUD\" dataReleaseDate=\"2030-12\" dataSchemaVersion=\"5\" buildID=\"8\">"
        "<Copyright>element</Copyright><Languages><Language code=\"en\" name=\"English\"/><Language code=\"zh\"/></Languages>"
        "<FastTrack version=\"5.1\" buildDate=\"2030-11-30\"/></Datafile></Detail></Result>"));
    MIMSDataFileResultData::TXMLResultType& root = result.Root();
    EXPECT_EQ(root.BuildID(), 7);
    EXPECT_EQ(root.Copyright(), "attribute");
    EXPECT_EQ(root.ExpiryDate(), "01/02/2031");
    TXMLDatafileType file = root.Detail().Datafile();
    EXPECT_EQ((QStringList{file.CountryCode(), file.CurrencyCode(), file.DataReleaseDate(), file.DataSchemaVersion()}),
              (QStringList{"AU", "AUD", "2030-12", "5"}));
    EXPECT_EQ(file.BuildID(), 8);
    EXPECT_EQ(file.Copyright(), "element");
    EXPECT_EQ(file.Languages().Language().Name(), "English");
    EXPECT_EQ(file.FastTrack().Version(), "5.1");
    EXPECT_EQ(file.FastTrack().BuildDate(), "2030-11-30");
}

// The request is compared as one exact string, which fixes the order of the parts, the spaces in
// the empty elements and the absence of line breaks.
TEST(MIMSProductRequest, IsOneLineWithTheIdentifierAsAttributeText)
{
    EXPECT_EQ(MIMSProductRequest(QStringLiteral("{0A1B-2C}")),
              "<Request><Detail><Product reference=\"{0A1B-2C}\"><Items /><Packages /><Images /><TherapeuticClasses />"
              "<ATCCodes /><Companies /><Identifiers /></Product></Detail></Request>");
    // The identifier contains a quote, a closing and an opening bracket. They become &quot;, &gt;
    // and &lt;, so the reference attribute ends where the request ends it.
    EXPECT_TRUE(
        MIMSProductRequest(QStringLiteral("a\"><x")).startsWith("<Request><Detail><Product reference=\"a&quot;&gt;&lt;x\">"))
        << "an identifier cannot change the request's structure";
}

} // namespace
} // namespace qor
