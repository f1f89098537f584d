/*
 * Checks how register files are named, read, validated and filtered. The tests write small XML
 * files into a temporary folder through RegisterFiles and hand them either to a TZVRegisterImport
 * or to LoadQorData with RegisterFileSchemaErrors. The engine tests follow one object through
 * several loads and filters, because what it keeps after a failed load or a changed filter is part
 * of what they check. ScriptedDialogs stands in for the user wherever LoadFromFile is expected to
 * report an error, so its answer has to be set before that call.
 */
#include "RegisterImport.h"
#include "RegisterTestFiles.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::RegisterFiles;
using test::RegisterFileText;
using test::ScriptedDialogs;

// Code 1 is the answer for every name without a code of its own. The lookup is exact: "regmeasure"
// differs from "RegMeasure" only in case and gives 1 instead of 2, and "RegMeasurement" gives 11
// although it begins with the name of code 2.
TEST(RegisterCodesTest, NamesGiveTheirCodesAndEveryOtherNameOne)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"RegMeasure", 2},
        {"RegKeyword", 7},
        {"RegMeasurement", 11},
        {"RegRadiologyCatalog", 42},
        {"RegEDkInvoiceType", 38},
        {"RegDocType", 43},
        {"RegPatientCodeSys", 47},
        {"RegPrSvTemplate", 48},
        {"RegAutoCorrection", 51},
        {"RegPrIntTemplate", 1},
        {"regmeasure", 1},
        {"Anything", 1},
        {"", 1},
    };
    // The name is streamed into the failure message because the codes alone would not tell which
    // row failed, as several rows expect 1.
    for (const auto& codeCase : cases)
        EXPECT_EQ(GetRegisterCode(QLatin1String(codeCase.name)), codeCase.code) << codeCase.name;
}

// A file with registers of these names, each empty.
QString WriteRegisters(const RegisterFiles& files, const QString& fileName, const QStringList& names)
{
    // Each name becomes a self-closing element, so {"RegTerm", "RegFuture"} gives
    // <RegTerm/><RegFuture/> inside Data, in the order of the list. The tests rely on that order
    // when they address registers by position.
    QByteArray content;
    for (const QString& name : names)
        content += "<" + name.toLatin1() + "/>";
    return files.Write(fileName, RegisterFileText(content));
}

// Goes through Count and Items, so it sees the registers that the current allowed set lets
// through, not all those in the file.
QStringList ListedNames(const TZVRegisterImport& engine)
{
    QStringList names;
    for (int index = 0; index < engine.Count(); ++index)
        names << engine.Items(index).Name;
    return names;
}

// One file is loaded once and then filtered twice, which shows that a new set is applied to the
// loaded document without reading the file again.
TEST(RegisterImportTest, TheAllowedSetChoosesTheListedRegisters)
{
    RegisterFiles files;
    const QStringList names = {QStringLiteral("RegTerm"), QStringLiteral("RegPrSvTemplate"), QStringLiteral("RegFuture"),
                               QStringLiteral("RegPrIntTemplate"), QStringLiteral("RegAutoCorrection")};
    TZVRegisterImport engine;
    ASSERT_TRUE(engine.LoadFromFile(WriteRegisters(files, QStringLiteral("registers.xml"), names)));
    // Before any set is given, all five registers are listed in file order, the unknown ones
    // included.
    EXPECT_EQ(ListedNames(engine), names);
    // RegFuture and RegPrIntTemplate share this code, so a caller can tell them apart only by
    // name.
    EXPECT_EQ(engine.Items(2).Code, kUnknownRegister);
    EXPECT_EQ(engine.Items(3).Code, kUnknownRegister);

    engine.SetAllowedRegisters(RegisterCodeSet({48}));
    ASSERT_EQ(engine.Count(), 1);
    EXPECT_EQ(engine.Items(0).Name, "RegPrSvTemplate");
    // Index is the position in the file, not in the filtered list: RegPrSvTemplate is now item 0
    // but stands second among the five, so its Index is 1.
    EXPECT_EQ(engine.Items(0).Index, 1);
    EXPECT_EQ(engine.Items(0).Code, 48);

    // The second set replaces the first instead of narrowing it, since nothing with code 48
    // remains. Code 1 brings in both registers without a code of their own, so two codes list
    // three registers.
    engine.SetAllowedRegisters(RegisterCodeSet({1, 51}));
    EXPECT_EQ(ListedNames(engine), QStringList({QStringLiteral("RegFuture"), QStringLiteral("RegPrIntTemplate"),
                                                QStringLiteral("RegAutoCorrection")}));
    // Item 2 counts within the filtered list, where RegAutoCorrection comes third. An empty
    // register can still be read as its class and has no items.
    EXPECT_EQ(engine.Items(2).As<TXMLRegAutoCorrection>().AutoCorrectionItem().Count(), 0);
    // Three registers are listed, so 3 is the first position past the end, even though the file
    // holds five.
    EXPECT_THROW(engine.Items(3), Exception);
}

// The refusal is tested twice, once with nothing loaded and once after a good file, because only
// the second case can show that earlier contents survive.
TEST(RegisterImportTest, AnInvalidFileIsRefusedWithItsElementAndLineAndTheLastGoodFileStays)
{
    RegisterFiles files;
    ScriptedDialogs dialogs;
    TZVRegisterImport engine;
    const QString good = WriteRegisters(files, QStringLiteral("good.xml"), {QStringLiteral("RegAutoCorrection")});
    const QString invalid =
        files.Write(QStringLiteral("invalid.xml"),
                    "<?xml version=\"1.0\"?>\n<QorData>\n<Data>\n<RegRadiologyCatalog>\n<Active>perhaps</Active>\n"
                    "</RegRadiologyCatalog>\n</Data>\n</QorData>\n");

    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(engine.LoadFromFile(invalid));
    // With no earlier good file, a refused load leaves the engine without a document rather than
    // with a partly read one.
    EXPECT_FALSE(engine.Document().has_value());
    // ASSERT is needed here, as the lines below index the first call and would read past the end
    // if no message had been shown.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("line 5"))) << dialogs.Calls()[0].text.toStdString();
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("Active"))) << dialogs.Calls()[0].text.toStdString();

    // From here on there is something to lose: the next failure must leave this file's single
    // register listed.
    ASSERT_TRUE(engine.LoadFromFile(good));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(engine.LoadFromFile(invalid));
    EXPECT_EQ(ListedNames(engine), QStringList({QStringLiteral("RegAutoCorrection")}));
    // Two answers were scripted for two refused loads, so this also proves that the second refusal
    // showed its message.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// Load is the counterpart of LoadFromFile for callers without a user: the failure reaches them as
// an exception, and no dialog opens.
TEST(RegisterImportTest, LoadThrowsTheReasonWithoutAWindowAndKeepsTheLastGoodFile)
{
    RegisterFiles files;
    ScriptedDialogs dialogs;
    TZVRegisterImport engine;
    const QString good = WriteRegisters(files, QStringLiteral("good.xml"), {QStringLiteral("RegZipCode")});
    const QString invalid =
        files.Write(QStringLiteral("invalid.xml"),
                    "<?xml version=\"1.0\"?>\n<QorData>\n<Data>\n<RegExtModule><SendTo>maybe</SendTo></RegExtModule>\n"
                    "</Data>\n</QorData>\n");
    engine.Load(good);
    // Covers both ways to fail, a file that breaks the schema and a file that does not exist. The
    // good register must still be listed after each of them.
    for (const QString& failing : {invalid, files.Path(QStringLiteral("missing.xml"))}) {
        EXPECT_THROW(engine.Load(failing), Exception) << failing.toStdString();
        EXPECT_EQ(ListedNames(engine), QStringList({QStringLiteral("RegZipCode")}));
    }
    try {
        engine.Load(invalid);
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("line 4:"))) << error.Message().toStdString();
    }
    // ScriptedDialogs is set up without an answer just for this check that none of the failed
    // loads opened a message.
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST(RegisterImportTest, SchemaRefusesWrongStructure)
{
    // Each row is well-formed XML that breaks one rule about structure or values, placed inside
    // Data by RegisterFileText. Units of 40000 fail because a signed 16-bit number ends at 32767,
    // and the escaped angle brackets in Settings are characters that Base64 does not have. The
    // last row closes Data itself and opens it again, which puts Extra beside Data instead of
    // inside it.
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"unknown field in a register", "<RegAutoCorrection><Colour>red</Colour></RegAutoCorrection>"},
        {"text in a list register", "<RegZipCode>loose text</RegZipCode>"},
        {"foreign item in a list register", "<RegZipCode><AtcCodeItem/></RegZipCode>"},
        {"integer field with text", "<RegTerm><TermUsage><Id>four</Id></TermUsage></RegTerm>"},
        {"field holding an element", "<RegTerm><Term><TermName><b/></TermName></Term></RegTerm>"},
        {"bytes that are not Base64", "<RegDocForm><Form>***</Form></RegDocForm>"},
        {"decimal with letters", "<RegAidProv><AidProvItem><Price>12 kr</Price></AidProvItem></RegAidProv>"},
        {"nested item of the wrong type", "<RegMeasure><MeasureItem><DiaItem/></MeasureItem></RegMeasure>"},
        {"integer field of a drawing symbol with text",
         "<RegDrawSymbol><DrawSymbol><SymbolType>one</SymbolType></DrawSymbol></RegDrawSymbol>"},
        {"time-series item with a foreign child",
         "<RegTimeSerie><TimeSerieRow><TimeSerieRowItem><Term/></TimeSerieRowItem></TimeSerieRow></RegTimeSerie>"},
        {"lab analysis flag that is no boolean",
         "<RegLabCatalog><LabAnalysis><ResultOnly>maybe</ResultOnly></LabAnalysis></RegLabCatalog>"},
        {"form of a prescription register with a foreign child",
         "<RegPrescReg><PrescRegItem><PrescRegForm><Strength/></PrescRegForm></PrescRegItem></RegPrescReg>"},
        {"root server holding an element", "<RegOrvexServer><RootServer><EAN/></RootServer></RegOrvexServer>"},
        {"economy item units outside 16 bits", "<RegEcModule><EcItem><Units>40000</Units></EcItem></RegEcModule>"},
        {"code-system use that is no letter of N, O, M",
         "<RegEcModule><EcModuleCodeSys><EcItemCode>X</EcItemCode></EcModuleCodeSys></RegEcModule>"},
        {"code item below a module's code-system use",
         "<RegEcModule><EcModuleCodeSys><EcItemCode><CodeValue/></EcItemCode></EcModuleCodeSys></RegEcModule>"},
        {"economy settings that are not Base64",
         "<RegEcModule><Settings>&lt;EcModuleCommonSettings/&gt;</Settings></RegEcModule>"},
        {"agreement month with text", "<RegEcModule><EcContract><StartMonth>May</StartMonth></EcContract></RegEcModule>"},
        {"print definition of a payment item with a foreign child",
         "<RegEcModule><EcPaymentType><RegReportDef><Form/></RegReportDef></EcPaymentType></RegEcModule>"},
        {"planner code colour with text", "<RegTmCode><TmCode><Color>red</Color></TmCode></RegTmCode>"},
        {"code-number check with a foreign child",
         "<RegCodeNumbertype><CodeNumber><CodeNumberCheck><RegSex/></CodeNumberCheck></CodeNumber></RegCodeNumbertype>"},
        {"activity directly below a case template",
         "<RegOccasionTemplate><OccasionTemplate><OccasionActivityType/></OccasionTemplate></RegOccasionTemplate>"},
        {"referral type with text", "<RegEDkReferralType><EDkReferralTypeItem><ReferralType>A</ReferralType>"
                                    "</EDkReferralTypeItem></RegEDkReferralType>"},
        {"field directly in a Danish list register", "<RegEDkArticleGroup><Description/></RegEDkArticleGroup>"},
        {"package quantity with text", "<RegPrSvTemplate><PrSvTemplateItem><PrSvArticleData><PrSvArticle>"
                                       "<Quantity>two</Quantity></PrSvArticle></PrSvArticleData></PrSvTemplateItem>"
                                       "</RegPrSvTemplate>"},
        {"international template nested in a Swedish one",
         "<RegPrSvTemplate><PrSvTemplateItem><PrIntTemplateItem/></PrSvTemplateItem></RegPrSvTemplate>"},
        {"treatment period spelt as the field", "<RegPrIntTemplate><PrIntTemplateItem><TreatmentPeriod>3"
                                                "</TreatmentPeriod></PrIntTemplateItem></RegPrIntTemplate>"},
        {"element beside Data", "</Data><Extra/><Data>"},
    };
    RegisterFiles files;
    // The same file name is used for every row; opening it for writing truncates it, so nothing of
    // the previous case is left.
    for (const auto& schemaCase : cases) {
        SCOPED_TRACE(schemaCase.what);
        files.Write(QStringLiteral("case.xml"), RegisterFileText(schemaCase.data));
        // LoadQorData has to accept the file, since an exception from it would fail the test. The
        // fault must be reported by the schema check alone.
        EXPECT_FALSE(RegisterFileSchemaErrors(LoadQorData(files.Path(QStringLiteral("case.xml")))).isEmpty());
    }
}

// The counterpart to the refusals above: it keeps the schema from becoming stricter than the files
// it has to accept.
TEST(RegisterImportTest, SchemaAcceptsFieldsInAnyOrderOmittedFieldsAndOtherRegisters)
{
    RegisterFiles files;
    // Name follows DiaItemCode's group and Active, so field order is free. RegFuture is unknown
    // and may hold any content, an empty Active counts as omitted, a price may have a decimal
    // comma, and blanks around true are ignored.
    files.Write(QStringLiteral("ok.xml"),
                RegisterFileText("<RegDiagnose><DiaRules><DiaLink><Name>n</Name><DiaItemCode>c</DiaItemCode></DiaLink>"
                                 "</DiaRules><Active>1</Active><Name>x</Name></RegDiagnose>"
                                 "<RegFuture><Anything><Deep>1</Deep></Anything></RegFuture>"
                                 "<RegMeasure><Active/></RegMeasure>"
                                 "<RegRadiologyCatalog><RadiologyItem><Price>1,25</Price></RadiologyItem>"
                                 "<Active> true </Active></RegRadiologyCatalog>"));
    // Comparing with an empty list instead of calling isEmpty makes a failure print the errors
    // that were found.
    EXPECT_EQ(RegisterFileSchemaErrors(LoadQorData(files.Path(QStringLiteral("ok.xml")))), QStringList());
}

// Checks that an error names the right place, where the structure test above only asks that there
// is an error.
TEST(RegisterImportTest, AMalformedRegisterIsRefusedWithItsElementAndLine)
{
    const struct {
        const char* element;
        QByteArray registerLines; // the faulty element stands on the third line of the file
    } cases[] = {
        {"Cost", "<RegLabCatalog>\n<LabAnalysis><Cost>cheap</Cost></LabAnalysis></RegLabCatalog>"},
        {"Fee", "<RegEcModule>\n<EcItem><Fee>1 000</Fee></EcItem></RegEcModule>"},
        {"ManualLevelShift", "<RegEcModule>\n<EcContract><ManualLevelShift>often</ManualLevelShift></EcContract></RegEcModule>"},
        {"DefLength", "<RegTmCode>\n<TmCode><DefLength>long</DefLength></TmCode></RegTmCode>"},
        {"ArticleNr", "<RegEDkArticles>\n<EDkArticle><ArticleNr>1-2</ArticleNr></EDkArticle></RegEDkArticles>"},
        {"Folder", "<RegPrIntTemplate>\n<PrIntTemplateItem><Folder>folder</Folder></PrIntTemplateItem></RegPrIntTemplate>"},
    };
    RegisterFiles files;
    for (const auto& invalidCase : cases) {
        SCOPED_TRACE(invalidCase.element);
        files.Write(QStringLiteral("invalid.xml"),
                    "<?xml version=\"1.0\"?>\n<QorData><Data>" + invalidCase.registerLines + "</Data></QorData>\n");
        const QString errors =
            RegisterFileSchemaErrors(LoadQorData(files.Path(QStringLiteral("invalid.xml")))).join(QLatin1Char('\n'));
        EXPECT_TRUE(errors.startsWith(QStringLiteral("line 3:"))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String(invalidCase.element))) << errors.toStdString();
    }
}

// The table serves as input and expectation at once: its names make up the file, and its order
// gives the expected positions.
TEST(RegisterImportTest, TheNewRegistersAreListedWithTheirCodesAndReadAsTheirClasses)
{
    const struct {
        const char* name;
        int code;
    } registers[] = {
        {"RegPrescReg", 17},         {"RegCPSInfo", 18},
        {"RegOrvexServer", 19},      {"RegOrvexClient", 20},
        {"RegLabCatalog", 21},       {"RegEcModule", 29},
        {"RegTmCode", 30},           {"RegCodeNumbertype", 31},
        {"RegOccasionTemplate", 32}, {"RegEDkArticles", 33},
        {"RegEDkArticleCodes", 34},  {"RegEDkArticleGroup", 35},
        {"RegEDkPatientGroup", 36},  {"RegEDkHealthInsuranceGroup", 37},
        {"RegEDkInvoiceType", 38},   {"RegEDkOrganizationType", 39},
        {"RegEDkReferralType", 40},  {"RegEDkListReferralType", 41},
        {"RegPrSvTemplate", 48},     {"RegPrIntTemplate", 1},
    };
    QStringList names;
    for (const auto& entry : registers)
        names << QLatin1String(entry.name);
    RegisterFiles files;
    TZVRegisterImport engine;
    ASSERT_TRUE(engine.LoadFromFile(WriteRegisters(files, QStringLiteral("new.xml"), names)));
    // Must stop the test on a mismatch, because the loop below uses the engine's index for the
    // table as well and could run past its end if more registers were listed.
    ASSERT_EQ(ListedNames(engine), names);
    for (int index = 0; index < engine.Count(); ++index) {
        // RegPrIntTemplate closes the table with 1, so a register without a code of its own is
        // listed along with the others.
        EXPECT_EQ(engine.Items(index).Code, registers[index].code) << registers[index].name;
        EXPECT_EQ(engine.Items(index).Index, index);
    }
    // Positions 5 and 6 follow from the table, counted from 0: RegEcModule is the sixth row and
    // RegTmCode the seventh.
    EXPECT_EQ(engine.Items(5).As<TXMLRegEcModule>().EcItem().Count(), 0);
    EXPECT_EQ(engine.Items(6).As<TXMLRegTmCode>().Count(), 0);

    // 41 belongs to RegEDkListReferralType, while the similar RegEDkReferralType has 40 and must
    // stay out.
    engine.SetAllowedRegisters(RegisterCodeSet({29, 41}));
    EXPECT_EQ(ListedNames(engine), QStringList({QStringLiteral("RegEcModule"), QStringLiteral("RegEDkListReferralType")}));
}

// A file that cannot be read takes the same path as an invalid one: one error message, naming the
// file, and false as the result.
TEST(RegisterImportTest, AFileThatDoesNotLoadIsReportedAndRefused)
{
    RegisterFiles files;
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    TZVRegisterImport engine;
    EXPECT_FALSE(engine.LoadFromFile(files.Path(QStringLiteral("missing.xml"))));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("missing.xml")));
    // Nothing was loaded before, so the engine has no register to fall back on.
    EXPECT_EQ(engine.Count(), 0);
}

} // namespace
} // namespace qor
