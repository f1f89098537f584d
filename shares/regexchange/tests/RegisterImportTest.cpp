#include "RegisterImport.h"
#include "RegisterTestFiles.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::RegisterFiles;
using test::RegisterFileText;
using test::ScriptedDialogs;

TEST(RegisterCodesTest, NamesGiveTheirCodesAndEveryOtherNameOne)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"RegMeasure", 2}, {"RegKeyword", 7}, {"RegMeasurement", 11}, {"RegRadiologyCatalog", 42},
        {"RegEDkInvoiceType", 38}, {"RegDocType", 43}, {"RegPatientCodeSys", 47}, {"RegPrSvTemplate", 48},
        {"RegAutoCorrection", 51}, {"RegPrIntTemplate", 1}, {"regmeasure", 1}, {"Anything", 1}, {"", 1},
    };
    for (const auto& codeCase : cases)
        EXPECT_EQ(GetRegisterCode(QLatin1String(codeCase.name)), codeCase.code) << codeCase.name;
}

// A file with registers of these names, each empty.
QString WriteRegisters(const RegisterFiles& files, const QString& fileName, const QStringList& names)
{
    QByteArray content;
    for (const QString& name : names)
        content += "<" + name.toLatin1() + "/>";
    return files.Write(fileName, RegisterFileText(content));
}

QStringList ListedNames(const TZVRegisterImport& engine)
{
    QStringList names;
    for (int index = 0; index < engine.Count(); ++index)
        names << engine.Items(index).Name;
    return names;
}

TEST(RegisterImportTest, TheAllowedSetChoosesTheListedRegisters)
{
    RegisterFiles files;
    const QStringList names = {QStringLiteral("RegTerm"), QStringLiteral("RegPrSvTemplate"),
                               QStringLiteral("RegFuture"), QStringLiteral("RegPrIntTemplate"),
                               QStringLiteral("RegAutoCorrection")};
    TZVRegisterImport engine;
    ASSERT_TRUE(engine.LoadFromFile(WriteRegisters(files, QStringLiteral("registers.xml"), names)));
    EXPECT_EQ(ListedNames(engine), names);
    EXPECT_EQ(engine.Items(2).Code, kUnknownRegister);
    EXPECT_EQ(engine.Items(3).Code, kUnknownRegister);

    engine.SetAllowedRegisters(RegisterCodeSet({48}));
    ASSERT_EQ(engine.Count(), 1);
    EXPECT_EQ(engine.Items(0).Name, "RegPrSvTemplate");
    EXPECT_EQ(engine.Items(0).Index, 1);
    EXPECT_EQ(engine.Items(0).Code, 48);

    engine.SetAllowedRegisters(RegisterCodeSet({1, 51}));
    EXPECT_EQ(ListedNames(engine),
              QStringList({QStringLiteral("RegFuture"), QStringLiteral("RegPrIntTemplate"), QStringLiteral("RegAutoCorrection")}));
    EXPECT_EQ(engine.Items(2).As<TXMLRegAutoCorrection>().AutoCorrectionItem().Count(), 0);
    EXPECT_THROW(engine.Items(3), Exception);
}

TEST(RegisterImportTest, AnInvalidFileIsRefusedWithItsElementAndLineAndTheLastGoodFileStays)
{
    RegisterFiles files;
    ScriptedDialogs dialogs;
    TZVRegisterImport engine;
    const QString good = WriteRegisters(files, QStringLiteral("good.xml"), {QStringLiteral("RegAutoCorrection")});
    const QString invalid = files.Write(QStringLiteral("invalid.xml"),
        "<?xml version=\"1.0\"?>\n<QorData>\n<Data>\n<RegRadiologyCatalog>\n<Active>perhaps</Active>\n"
        "</RegRadiologyCatalog>\n</Data>\n</QorData>\n");

    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(engine.LoadFromFile(invalid));
    EXPECT_FALSE(engine.Document().has_value());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("line 5"))) << dialogs.Calls()[0].text.toStdString();
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(QStringLiteral("Active"))) << dialogs.Calls()[0].text.toStdString();

    ASSERT_TRUE(engine.LoadFromFile(good));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(engine.LoadFromFile(invalid));
    EXPECT_EQ(ListedNames(engine), QStringList({QStringLiteral("RegAutoCorrection")}));
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(RegisterImportTest, SchemaRefusesWrongStructure)
{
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
        {"element beside Data", "</Data><Extra/><Data>"},
    };
    RegisterFiles files;
    for (const auto& schemaCase : cases) {
        SCOPED_TRACE(schemaCase.what);
        files.Write(QStringLiteral("case.xml"), RegisterFileText(schemaCase.data));
        EXPECT_FALSE(RegisterFileSchemaErrors(LoadQorData(files.Path(QStringLiteral("case.xml")))).isEmpty());
    }
}

TEST(RegisterImportTest, SchemaAcceptsFieldsInAnyOrderOmittedFieldsAndOtherRegisters)
{
    RegisterFiles files;
    files.Write(QStringLiteral("ok.xml"),
                RegisterFileText("<RegDiagnose><DiaRules><DiaLink><Name>n</Name><DiaItemCode>c</DiaItemCode></DiaLink>"
                                 "</DiaRules><Active>1</Active><Name>x</Name></RegDiagnose>"
                                 "<RegEcModule><Anything><Deep>1</Deep></Anything></RegEcModule>"
                                 "<RegMeasure><Active/></RegMeasure>"
                                 "<RegRadiologyCatalog><RadiologyItem><Price>1,25</Price></RadiologyItem>"
                                 "<Active> true </Active></RegRadiologyCatalog>"));
    EXPECT_EQ(RegisterFileSchemaErrors(LoadQorData(files.Path(QStringLiteral("ok.xml")))), QStringList());
}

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
    EXPECT_EQ(engine.Count(), 0);
}

} // namespace
} // namespace qor
