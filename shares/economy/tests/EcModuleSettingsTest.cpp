/*
 * Checks how a module's settings document is parsed, completed with defaults, written to and
 * refused. The plain tests work in memory: fragments are wrapped by Stored, parsed by
 * EcModuleSettingsOf and read through typed getters. The expected element names come from the
 * settings macro itself, so they follow the definition. The last test loads a stored document
 * through the facade as two different users, and repeats for every backend.
 */
#include "EcModuleSettingsXML.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "XmlError.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Adds the declaration and the root element around the given elements. The root's name matters,
// since a document with another root is refused, as a test below shows.
QString Stored(const QString& elements)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcModuleCommonSettings>") + elements +
           QStringLiteral("</EcModuleCommonSettings>");
}

QStringList ElementNames()
{
    QStringList names;
// The list macro applies this one to its settings; kind and fallback are ignored here and the name
// becomes a string. A setting added to the list is thus checked by the default test without a
// change here.
#define QOR_EC_SETTING_NAME(kind, name, fallback) names << QStringLiteral(#name);
    QOR_EC_MODULE_SETTINGS(QOR_EC_SETTING_NAME)
#undef QOR_EC_SETTING_NAME
    return names;
}

TEST(EcModuleSettingsTest, AModuleWithoutADocumentGetsEveryElementWithItsDefault)
{
    const IXMLEcModuleCommonSettings settings = EcModuleSettingsOf(QString());
    // Names are gathered rather than checked one by one, so a failure shows all the absent
    // elements together.
    QStringList missing;
    for (const QString& name : ElementNames())
        if (!settings->Holds(name))
            missing << name;
    EXPECT_EQ(missing, QStringList());
    // Together with the check above, an equal count rules out surplus or doubled elements.
    EXPECT_EQ(settings->Node().ChildElements().size(), ElementNames().size());
    EXPECT_TRUE(settings->ShowSearcCodeInArticleList());
    EXPECT_TRUE(settings->ShowFeeInArticleList());
    EXPECT_FALSE(settings->FilterItemList());
    EXPECT_FALSE(settings->ResetAndPopQorUnit());
    EXPECT_EQ(settings->ApplicationType(), QStringLiteral("STANDARD"));
    EXPECT_EQ(settings->AppSubSystem(), QStringLiteral("NoSubSystem"));
    EXPECT_EQ(settings->ExtFilterCaption(), QStringLiteral("Filter code"));
    EXPECT_EQ(settings->EcUnitCaption(), QStringLiteral("Cash register unit"));
    EXPECT_EQ(settings->EcClaimBasisDefaultXMLPath(), QString());
    EXPECT_EQ(settings->ChildStatusUnderAge(), 0);
}

TEST(EcModuleSettingsTest, StoredElementsKeepTheirValuesAndTheRestTakeTheDefaults)
{
    // The stored values differ from the defaults where the default is known from the test above:
    // 18 against 0, false against true, SWEPRIVATE against STANDARD. A completion that overwrote
    // stored elements would therefore show.
    const IXMLEcModuleCommonSettings settings = EcModuleSettingsOf(
        Stored(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType><ChildStatusUnderAge>18</ChildStatusUnderAge>"
                              "<ShowSearcCodeInArticleList>false</ShowSearcCodeInArticleList>"
                              "<EcUnitCaption>Mottagning</EcUnitCaption><AddDiagnosisToArticle>2</AddDiagnosisToArticle>")));
    EXPECT_EQ(settings->ApplicationType(), QStringLiteral("SWEPRIVATE"));
    EXPECT_EQ(settings->ChildStatusUnderAge(), 18);
    EXPECT_FALSE(settings->ShowSearcCodeInArticleList());
    EXPECT_EQ(settings->EcUnitCaption(), QStringLiteral("Mottagning"));
    EXPECT_EQ(settings->AddDiagnosisToArticle(), 2);
    EXPECT_TRUE(settings->ShowFeeInArticleList());
    EXPECT_EQ(settings->ExtFilterCaption(), QStringLiteral("Filter code"));
    // Completing must not put a default element beside the stored one.
    EXPECT_EQ(settings->Node().ChildElements(QStringLiteral("ApplicationType")).size(), 1);
}

TEST(EcModuleSettingsTest, SettingsThatDependOnAnotherAreSwitchedOffWithIt)
{
    using Read = std::function<int(const TXMLEcModuleCommonSettings&)>;
    // The readers bring flags and numbers to int, a true flag being 1, so that one table can hold
    // both kinds.
    const Read careLiableMandatory = [](const auto& s) { return int(s.CareLiableIsMandatory()); };
    const Read qorUnitMandatory = [](const auto& s) { return int(s.QorUnitIsMandatory()); };
    const Read resetAndPop = [](const auto& s) { return int(s.ResetAndPopQorUnit()); };
    const Read diagnosisLevel = [](const auto& s) { return s.DiagnosisRequiredLevel(); };
    // The rows store a dependent setting together with different states of the one it depends on.
    // CareLiableIsMandatory reads 0 both when ShowLiable is false and when it is absent, and 1
    // when it is true. DiagnosisRequiredLevel is stored as 2 in both its rows, but reads 2 only
    // where AddDiagnosisToArticle is 1. The ShowQorUnit row with no stored ResetAndPopQorUnit
    // shows that being allowed does not switch a setting on.
    const struct Case {
        const char* stored;
        Read read;
        int expected;
    } cases[] = {
        {"<ShowLiable>false</ShowLiable><CareLiableIsMandatory>true</CareLiableIsMandatory>", careLiableMandatory, 0},
        {"<CareLiableIsMandatory>true</CareLiableIsMandatory>", careLiableMandatory, 0},
        {"<ShowLiable>true</ShowLiable><CareLiableIsMandatory>true</CareLiableIsMandatory>", careLiableMandatory, 1},
        {"<ShowQorUnit>false</ShowQorUnit><QorUnitIsMandatory>true</QorUnitIsMandatory>", qorUnitMandatory, 0},
        {"<ShowQorUnit>false</ShowQorUnit><ResetAndPopQorUnit>true</ResetAndPopQorUnit>", resetAndPop, 0},
        {"<ShowQorUnit>true</ShowQorUnit><QorUnitIsMandatory>true</QorUnitIsMandatory>", qorUnitMandatory, 1},
        {"<ShowQorUnit>true</ShowQorUnit><ResetAndPopQorUnit>true</ResetAndPopQorUnit>", resetAndPop, 1},
        {"<ShowQorUnit>true</ShowQorUnit>", resetAndPop, 0},
        {"<AddDiagnosisToArticle>0</AddDiagnosisToArticle><DiagnosisRequiredLevel>2</DiagnosisRequiredLevel>", diagnosisLevel, 0},
        {"<AddDiagnosisToArticle>1</AddDiagnosisToArticle><DiagnosisRequiredLevel>2</DiagnosisRequiredLevel>", diagnosisLevel, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The parsed document is a temporary that lives until the end of this statement, long
        // enough for the reader to use the reference.
        EXPECT_EQ(c.read(*EcModuleSettingsOf(Stored(QString::fromLatin1(c.stored)))), c.expected);
    }
}

TEST(EcModuleSettingsTest, ResetAndPopQorUnitIsNotAddedWhileTheQorUnitIsShown)
{
    // This is the exception to the completion with defaults: the empty document in the first test
    // gets this element too, a document that shows the unit does not.
    const IXMLEcModuleCommonSettings shown = EcModuleSettingsOf(Stored(QStringLiteral("<ShowQorUnit>true</ShowQorUnit>")));
    EXPECT_FALSE(shown->Holds(QStringLiteral("ResetAndPopQorUnit")));
    EXPECT_FALSE(shown->ResetAndPopQorUnit());
    // Asked again because the getter in between must not add the element as a side effect.
    EXPECT_FALSE(shown->Holds(QStringLiteral("ResetAndPopQorUnit")));
}

TEST(EcModuleSettingsTest, BooleanElementsReadTrueOnlyForTrueOrOneInAnyCase)
{
    // Case and surrounding blanks do not matter, but other words such as "yes" do not count as
    // true. The setting's default is false, so a true result can only come from the stored text.
    const struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"true", true},   {"TRUE", true},   {"True", true}, {" true ", true}, {"1", true},
                 {"false", false}, {"FALSE", false}, {"0", false},   {"", false},      {"yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IXMLEcModuleCommonSettings settings = EcModuleSettingsOf(
            Stored(QStringLiteral("<FilterItemList>%1</FilterItemList>").arg(QString::fromLatin1(c.text))));
        EXPECT_EQ(settings->FilterItemList(), c.expected);
    }
}

TEST(EcModuleSettingsTest, AWriteReplacesTheElementOrAddsIt)
{
    // A created document starts with no elements, unlike a parsed one, so the counts below reflect
    // the writes alone.
    const IXMLEcModuleCommonSettings settings = CreateEcModuleSettingsDoc();
    EXPECT_EQ(settings->Node().ChildElements().size(), 0);
    settings->SetEcFeeCalculate(1);
    settings->SetEnableEditableFee(true);
    settings->SetAppSubSystem(QStringLiteral("Priva"));
    // Four writes to three names must leave three elements, with the later value 3 in place of 1.
    settings->SetEcFeeCalculate(3);
    EXPECT_EQ(settings->Node().ChildElements().size(), 3);
    EXPECT_EQ(settings->EcFeeCalculate(), 3);
    EXPECT_TRUE(settings->EnableEditableFee());
    // The stored text itself is compared, since the getter would also accept other spellings such
    // as "1".
    EXPECT_EQ(settings->Node().FirstChildElement(QStringLiteral("EnableEditableFee")).Text(), QStringLiteral("true"));
    EXPECT_EQ(settings->AppSubSystem(), QStringLiteral("Priva"));
}

TEST(EcModuleSettingsTest, ADocumentThatIsNotASettingsDocumentIsRefused)
{
    // The first text breaks off with its elements open; the second is well-formed XML but has
    // another root. Both end in the same exception type.
    EXPECT_THROW(EcModuleSettingsOf(QStringLiteral("<EcModuleCommonSettings><ShowLiable>")), XmlError);
    EXPECT_THROW(EcModuleSettingsOf(QStringLiteral("<EcReport/>")), XmlError);
}

TEST(EcModuleSettingsTest, TheGenericCaptionFollowsAnOwnCaptionWhenAsked)
{
    // The generic caption is added when asked for and the own caption differs from it. An empty
    // caption differs too, so the result then starts with a blank.
    const struct Case {
        const char* caption;
        bool addGeneric;
        const char* expected;
    } cases[] = {
        {"Cash register unit", true, "Cash register unit"},
        {"Mottagning", true, "Mottagning (Cash register unit)"},
        {"", true, " (Cash register unit)"},
        {"Mottagning", false, "Mottagning"},
        {"Cash register unit", false, "Cash register unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CashRegisterUnitCaption(QString::fromLatin1(c.caption), c.addGeneric), QString::fromLatin1(c.expected));
    }
}

// A suite name of its own lets this test take a backend as parameter while the tests above stay
// plain ones.
class EcModuleSettingsLoadTest : public test::EconomyWorld {};

TEST_P(EcModuleSettingsLoadTest, TheStoredDocumentOfTheModuleIsLoadedAndCompleted)
{
    // The caption holds letters outside ASCII, so the test also covers their way through the
    // backend's storage and back.
    const int dental = AddEcModule(QStringLiteral("Dental"),
                                   Stored(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"
                                                         "<EcUnitCaption>Mottagning åäö</EcUnitCaption>")));
    // Anna is made a user of a cash register in the module; Bo is not, which is why his load fails
    // below.
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const IXMLEcModuleCommonSettings settings = LoadEcModuleSettings(Anna(), dental);
    EXPECT_EQ(settings->ApplicationType(), QStringLiteral("SWEPRIVATE"));
    EXPECT_EQ(settings->EcUnitCaption(), QStringLiteral("Mottagning åäö"));
    // This element is not in the stored text, so its value shows that loading completes the
    // document as parsing does.
    EXPECT_TRUE(settings->ShowFeeInArticleList());

    // The other module must not pick up the document stored for this one.
    EXPECT_EQ(LoadEcModuleSettings(Anna(), m_clinic)->ApplicationType(), QStringLiteral("STANDARD"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { LoadEcModuleSettings(Bo(), dental); }), EcClientFacade::kNotEcModuleUserCode);
}

// Parameterized tests run just for the values instantiated here.
INSTANTIATE_TEST_SUITE_P(Backends, EcModuleSettingsLoadTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
