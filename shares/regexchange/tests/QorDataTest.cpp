#include "QorData.h"
#include "RegisterImport.h"
#include "RegisterTestFiles.h"
#include "XmlError.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::RegisterFiles;
using test::RegisterFileText;

// Every field of the terms the registers share.
void FillTerm(TXMLTerm term, const QString& name, int type)
{
    term.SetTermName(name);
    term.SetDescription(name + QStringLiteral(" described"));
    term.SetTermType(type);
}

void CheckTerm(TXMLTerm term, const QString& name, int type)
{
    EXPECT_EQ(term.TermName(), name);
    EXPECT_EQ(term.Description(), name + QStringLiteral(" described"));
    EXPECT_EQ(term.TermType(), type);
}

void FillKeyword(TXMLKeyword keyword, const QString& name)
{
    FillTerm(keyword.Term(), name, 3);
    keyword.SetInputType(QStringLiteral("N"));
    keyword.SetRegExp(QStringLiteral("[0-9]+"));
    keyword.SetUnit(QStringLiteral("mmHg"));
    FillTerm(keyword.KeywordValue().Add(), QStringLiteral("low"), 1);
    FillTerm(keyword.KeywordValue().Add(), QStringLiteral("high"), 2);
}

void CheckKeyword(TXMLKeyword keyword, const QString& name)
{
    CheckTerm(keyword.Term(), name, 3);
    EXPECT_EQ(keyword.InputType(), "N");
    EXPECT_EQ(keyword.RegExp(), "[0-9]+");
    EXPECT_EQ(keyword.Unit(), "mmHg");
    ASSERT_EQ(keyword.KeywordValue().Count(), 2);
    CheckTerm(keyword.KeywordValue().Items(0), QStringLiteral("low"), 1);
    CheckTerm(keyword.KeywordValue().Items(1), QStringLiteral("high"), 2);
}

// One register written into a new document and read back from the file, field by field.
struct RegisterRoundTrip {
    const char* element;
    std::function<void(TXMLData)> write;
    std::function<void(TXMLData)> check;
};

const RegisterRoundTrip kRoundTrips[] = {
    {"RegMeasure",
     [](TXMLData data) {
         TXMLRegMeasure measure = data.RegMeasure().Add();
         measure.SetName(QStringLiteral("Procedures"));
         measure.SetActive(true);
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
         folder.DiaFolder().Add().SetName(QStringLiteral("Viral"));
         TXMLDiaItem item = folder.DiaItem().Add();
         item.SetCode(QStringLiteral("A01"));
         item.SetName(QStringLiteral("Typhoid"));
         item.SetSex(QStringLiteral("B"));
         item.SetDescription(QStringLiteral("Fever"));
         item.SetForceLink(QStringLiteral("0"));
         TXMLDiaFolderLink folderLink = list.DiaRules().DiaFolderLink().Add();
         folderLink.SetDiaFolderName(QStringLiteral("Infections"));
         folderLink.SetDiaFolderCode(QStringLiteral("A"));
         folderLink.SetDiaItemName(QStringLiteral("Typhoid"));
         folderLink.SetDiaItemCode(QStringLiteral("A01"));
         TXMLDiaLink link = list.DiaRules().DiaLink().Add();
         link.SetName(QStringLiteral("Follows"));
         link.SetDiaItemName(QStringLiteral("Typhoid"));
         link.SetDiaItemCode(QStringLiteral("A01"));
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
         terms.TermUsage().SetId(4);
         terms.TermUsage().SetName(QStringLiteral("Keywords"));
         FillTerm(terms.Term().Add(), QStringLiteral("Pulse"), 0);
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
         TXMLZipCodeItem zip = data.RegZipCode().Add().Add();
         zip.SetZipCode(QStringLiteral("11122"));
         zip.SetCity(QStringLiteral("Stockholm"));
         zip.SetDistrict(QStringLiteral("Norrmalm"));
         zip.SetState(QStringLiteral("Uppland"));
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
         EXPECT_EQ(data.RegKeyword().Count(), 1);
     }},
    {"RegNoteTemplate",
     [](TXMLData data) {
         TXMLRegNoteTemplate note = data.RegNoteTemplate().Add();
         note.SetTemplateName(QStringLiteral("Visit"));
         TXMLTemplateTerm top = note.TemplateTerm().Add();
         FillKeyword(top.Keyword(), QStringLiteral("Status"));
         top.SetText(QStringLiteral("Status:"));
         top.SetTTermID(1);
         top.SetSortorder(10);
         TXMLTemplateTerm child = note.TemplateTerm().Add();
         child.Keyword().Term().SetTermName(QStringLiteral("Pulse"));
         child.SetTermValue(QStringLiteral("72"));
         child.SetTTermID(2);
         child.SetParentTTermID(1);
         child.SetSortorder(20);
     },
     [](TXMLData data) {
         TXMLRegNoteTemplate note = data.RegNoteTemplate().Items(0);
         EXPECT_EQ(note.TemplateName(), "Visit");
         ASSERT_EQ(note.TemplateTerm().Count(), 2);
         TXMLTemplateTerm top = note.TemplateTerm().Items(0);
         CheckKeyword(top.Keyword(), QStringLiteral("Status"));
         EXPECT_EQ(top.Text(), "Status:");
         EXPECT_EQ(top.TTermID(), 1);
         EXPECT_EQ(top.Sortorder(), 10);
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
         report.SetDLL(QByteArray("\x00\x01\xff\xfe", 4));
         report.SetRunParam(-2);
         report.SetDescription(QStringLiteral("All visits"));
         report.SetSettings(QStringLiteral("a=1"));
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
         FillTerm(vaccine.Administration().Term(), QStringLiteral("Injection"), 5);
         FillTerm(vaccine.Location().Term(), QStringLiteral("Left arm"), 6);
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
    {"RegTimeSerie",
     [](TXMLData data) {
         TXMLRegTimeSerie series = data.RegTimeSerie().Add();
         series.SetName(QStringLiteral("Diabetes"));
         series.SetDescription(QStringLiteral("Yearly check"));
         TXMLTimeSerieRow row = series.TimeSerieRow().Add();
         row.SetName(QStringLiteral("Blood"));
         row.SetDescription(QStringLiteral("Blood values"));
         row.TimeSerieRowItem().Add().SetAnalysis(QStringLiteral("HbA1c"));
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
         EXPECT_FALSE(row.TimeSerieRowItem().Items(0).HasChild(QStringLiteral("Keyword")));
         CheckKeyword(row.TimeSerieRowItem().Items(1).MeasurementItem().Keyword(), QStringLiteral("Weight"));
         EXPECT_EQ(row.TimeSerieRowItem().Items(2).Growth(), "Length");
         CheckKeyword(row.TimeSerieRowItem().Items(3).Keyword(), QStringLiteral("Smoker"));
     }},
    {"RegStatusCheckTemplate",
     [](TXMLData data) {
         TXMLStatusSection section = data.RegStatusCheckTemplate().Add().StatusSection();
         FillTerm(section.Term(), QStringLiteral("Heart"), 2);
         TXMLStatusItem item = section.StatusItem().Add();
         FillKeyword(item.Keyword(), QStringLiteral("Rhythm"));
         FillTerm(item.DefaultValue().Term(), QStringLiteral("Regular"), 1);
         FillTerm(item.RemarkValue().Term(), QStringLiteral("Irregular"), 1);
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
         EXPECT_FALSE(plain.HasChild(QStringLiteral("DefaultValue")));
         EXPECT_FALSE(plain.HasChild(QStringLiteral("RemarkValue")));
         EXPECT_EQ(plain.Keyword().Term().TermName(), "Murmur");
     }},
    {"RegDrugDosage and RegPluginClassAdminImport",
     [](TXMLData data) {
         TXMLDrugDosage dosage = data.RegDrugDosage().Add().Add();
         dosage.SetShortDosage(QStringLiteral("1x3"));
         dosage.SetMaskText(QStringLiteral("1 tablet 3 times a day"));
         data.RegDrugDosage().Add();
         TXMLRegPluginClassAdminImport plugin = data.RegPluginClassAdminImport().Add();
         plugin.SetPluginClassAdminImportID(QStringLiteral("{A}"));
         plugin.SetName(QStringLiteral("Classes"));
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
         symbol.SetSymbol(QByteArray("BM\x00\x01", 4));
         symbol.SetSymbolType(1);
         symbol.SetDescription(QStringLiteral("Marks a spot"));
         TXMLDrawImage image = data.RegDrawImage().Add().Add();
         image.SetName(QStringLiteral("Body"));
         image.SetImage(QByteArray("\x89PNG\r\n", 6));
         image.SetImageType(0);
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
    {"RegRadiologyCatalog",
     [](TXMLData data) {
         TXMLRegRadiologyCatalog catalog = data.RegRadiologyCatalog().Add();
         catalog.SetName(QStringLiteral("X-ray"));
         catalog.SetActive(true);
         catalog.SetDescription(QStringLiteral("Plain films"));
         catalog.SetReadOnlyItems(false);
         TXMLRadiologyItem folder = catalog.RadiologyItem().Add();
         folder.SetName(QStringLiteral("Thorax"));
         folder.SetFolder(true);
         TXMLRadiologyItem inner = folder.RadiologyItem().Add();
         inner.SetName(QStringLiteral("Lungs"));
         inner.SetFolder(true);
         TXMLRadiologyItem leaf = inner.RadiologyItem().Add();
         leaf.SetName(QStringLiteral("Chest PA"));
         leaf.SetCode(QStringLiteral("XR1"));
         leaf.SetPrice(12.5);
         leaf.SetLocation(QStringLiteral("B"));
         leaf.SetDescription(QStringLiteral("Two views"));
         leaf.SetInfoURL(QStringLiteral("http://example.invalid/xr1"));
         leaf.SetRequiredLocation(true);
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
         EXPECT_EQ(leaf.RadiologyItem().Count(), 0);
     }},
    {"RegDocType",
     [](TXMLData data) {
         TXMLRegDocType type = data.RegDocType().Add();
         type.SetName(QStringLiteral("Referral"));
         type.SetDirection(QStringLiteral("O"));
         FillTerm(type.Heading().Term(), QStringLiteral("Referral to"), 9);
         type.SetSignWanted(true);
         type.DocForm().RegDocForm().SetFormName(QStringLiteral("Referral form"));
         type.DocForm().RegDocForm().SetForm(QByteArray("layout"));
         type.SetDescription(QStringLiteral("Outgoing referral"));
         type.SetDocWatch(true);
         type.SetDoneBefore(14);
         type.SetInputType(1);
         type.SetDocName(QStringLiteral("Referral"));
         type.SetTBValidated(false);
         type.SetTBConfirmed(true);
         type.SetTBAnswered(false);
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
         EXPECT_EQ(type.DocForm().RegDocForm().Form(), QByteArray("layout"));
         EXPECT_EQ(type.Description(), "Outgoing referral");
         EXPECT_TRUE(type.DocWatch());
         EXPECT_EQ(type.DoneBefore(), 14);
         EXPECT_EQ(type.InputType(), 1);
         EXPECT_EQ(type.DocName(), "Referral");
         EXPECT_FALSE(type.TBValidated());
         EXPECT_TRUE(type.TBConfirmed());
         EXPECT_FALSE(type.TBAnswered());
         EXPECT_EQ(type.Type(), " ");
         EXPECT_TRUE(type.TBAddressed());
         EXPECT_FALSE(type.ShowAddressDlg());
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
         ASSERT_EQ(aids.AidProvItem().Count(), 1);
         TXMLAidProvItem item = aids.AidProvItem().Items(0);
         EXPECT_EQ(item.Name(), "Crutch");
         EXPECT_EQ(item.ArticleNo(), "C-1");
         EXPECT_EQ(item.Size(), "M");
         EXPECT_EQ(item.GroupCode(), "12");
         EXPECT_EQ(item.Description(), "Forearm crutch");
         EXPECT_DOUBLE_EQ(item.Price(), 99.95);
         EXPECT_EQ(item.Manufacturer(), "Maker");
         EXPECT_EQ(item.Characteristic(), "Adjustable");
     }},
    {"RegExternalPrintout",
     [](TXMLData data) {
         TXMLRegExternalPrintout printout = data.RegExternalPrintout().Add();
         printout.SetName(QStringLiteral("Casebook print"));
         printout.SetExe(QByteArray("\x7f" "ELF\x00\x02", 6));
         printout.SetDescription(QStringLiteral("Prints the casebook"));
         printout.SetTypeOfPrintout(QStringLiteral("1"));
         printout.SetVer(QStringLiteral("2.3"));
         printout.SetGuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
     },
     [](TXMLData data) {
         TXMLRegExternalPrintout printout = data.RegExternalPrintout().Items(0);
         EXPECT_EQ(printout.Name(), "Casebook print");
         EXPECT_EQ(printout.Exe(), QByteArray("\x7f" "ELF\x00\x02", 6));
         EXPECT_EQ(printout.Description(), "Prints the casebook");
         EXPECT_EQ(printout.TypeOfPrintout(), "1");
         EXPECT_EQ(printout.Ver(), "2.3");
         EXPECT_EQ(printout.Guid(), "{11111111-2222-3333-4444-555555555555}");
     }},
    {"RegAutoCorrection",
     [](TXMLData data) {
         TXMLRegAutoCorrection corrections = data.RegAutoCorrection().Add();
         corrections.SetName(QStringLiteral("Auto corrections"));
         TXMLAutoCorrectionItem item = corrections.AutoCorrectionItem().Add();
         item.SetKeySequence(QStringLiteral("bp"));
         item.SetSubstitute(QStringLiteral("Blood pressure\r\nmeasured sitting"));
         TXMLAutoCorrectionItem other = corrections.AutoCorrectionItem().Add();
         other.SetKeySequence(QStringLiteral("hr"));
         other.SetSubstitute(QStringLiteral("Heart rate \u00e5\u00e4\u00f6 <&>"));
     },
     [](TXMLData data) {
         TXMLRegAutoCorrection corrections = data.RegAutoCorrection().Items(0);
         EXPECT_EQ(corrections.Name(), "Auto corrections");
         ASSERT_EQ(corrections.AutoCorrectionItem().Count(), 2);
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).KeySequence(), "bp");
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).Substitute(), "Blood pressure\r\nmeasured sitting");
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(1).KeySequence(), "hr");
         EXPECT_EQ(corrections.AutoCorrectionItem().Items(1).Substitute(), QStringLiteral("Heart rate \u00e5\u00e4\u00f6 <&>"));
     }},
};

class RegisterRoundTripTest : public ::testing::TestWithParam<RegisterRoundTrip> {};

TEST_P(RegisterRoundTripTest, SavedFileValidatesAndReadsBackFieldByField)
{
    RegisterFiles files;
    TXMLQorData document = NewQorData();
    GetParam().write(document.Data());

    TXMLQorData loaded = files.SaveAndLoad(document);
    EXPECT_TRUE(files.Read(QStringLiteral("saved.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    GetParam().check(loaded.Data());
}

INSTANTIATE_TEST_SUITE_P(Registers, RegisterRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RegisterRoundTrip>& info) {
                             QString name = QString::fromLatin1(info.param.element);
                             name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

TEST(QorDataTest, AllRegistersInOneFileReadBackInWritingOrder)
{
    RegisterFiles files;
    TXMLQorData document = NewQorData();
    for (const RegisterRoundTrip& trip : kRoundTrips)
        trip.write(document.Data());
    TXMLQorData loaded = files.SaveAndLoad(document);
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    for (const RegisterRoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.element);
        trip.check(loaded.Data());
    }
    const QList<XmlNode> registers = loaded.Data().Node().ChildElements();
    ASSERT_FALSE(registers.isEmpty());
    EXPECT_EQ(registers.first().Name(), "RegMeasure");
    EXPECT_EQ(registers.last().Name(), "RegAutoCorrection");
}

TEST(QorDataTest, NewDocumentIsEmptyUntilDataIsTouched)
{
    RegisterFiles files;
    TXMLQorData document = NewQorData();
    WriteQorDataToFile(document, files.Path(QStringLiteral("empty.xml")));
    EXPECT_EQ(files.Read(QStringLiteral("empty.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData/>\n");

    document.Data();
    WriteQorDataToFile(document, files.Path(QStringLiteral("empty.xml")));
    EXPECT_EQ(files.Read(QStringLiteral("empty.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data/></QorData>\n");
}

TEST(QorDataTest, LoadRefusesMissingMalformedAndForeignFiles)
{
    RegisterFiles files;
    const struct {
        const char* name;
        QByteArray content;  // empty: no file
    } cases[] = {
        {"missing.xml", {}},
        {"malformed.xml", "<QorData><Data></QorData>"},
        {"foreign.xml", "<?xml version=\"1.0\"?><Other><Data/></Other>"},
    };
    for (const auto& fileCase : cases) {
        SCOPED_TRACE(fileCase.name);
        const QString name = QString::fromLatin1(fileCase.name);
        if (!fileCase.content.isEmpty())
            files.Write(name, fileCase.content);
        EXPECT_THROW(LoadQorData(files.Path(name)), XmlError);
    }
}

TEST(QorDataTest, RepeatedRegistersAreAllReadAndUnknownElementsSurviveLoadAndSave)
{
    RegisterFiles files;
    files.Write(QStringLiteral("in.xml"),
                RegisterFileText("<RegTerm><TermUsage><Id>4</Id></TermUsage></RegTerm>"
                                 "<RegFuture><Thing>kept &amp; sound</Thing></RegFuture>"
                                 "<RegTerm><TermUsage><Id>15</Id></TermUsage></RegTerm>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("in.xml")));
    ASSERT_EQ(loaded.Data().RegTerm().Count(), 2);
    EXPECT_EQ(loaded.Data().RegTerm().Items(0).TermUsage().Id(), 4);
    EXPECT_EQ(loaded.Data().RegTerm().Items(1).TermUsage().Id(), 15);

    WriteQorDataToFile(loaded, files.Path(QStringLiteral("out.xml")));
    EXPECT_TRUE(files.Read(QStringLiteral("out.xml")).contains("<RegFuture><Thing>kept &amp; sound</Thing></RegFuture>"));
}

TEST(QorDataTest, ReadingAnAbsentValueFailsAndLeavesAnEmptyElement)
{
    TXMLQorData document = NewQorData();
    TXMLRegMeasure measure = document.Data().RegMeasure().Add();
    EXPECT_EQ(measure.Name(), "");
    EXPECT_THROW(measure.Active(), XmlError);
    TXMLRadiologyItem item = document.Data().RegRadiologyCatalog().Add().RadiologyItem().Add();
    EXPECT_THROW(item.Price(), XmlError);
    EXPECT_THROW(item.MaxCreatininAge(), XmlError);
    EXPECT_TRUE(document.DocumentBytes().contains("<RegMeasure><Name/><Active/></RegMeasure>"));

    item.SetMaxCreatininAge(5);
    item.SetMaxCreatininAge(6);
    EXPECT_EQ(item.Node().ChildElements(QStringLiteral("MaxCreatininAge")).size(), 1);
    EXPECT_EQ(item.MaxCreatininAge(), 6);
}

TEST(QorDataTest, ValuesThatDoNotConvertFail)
{
    RegisterFiles files;
    files.Write(QStringLiteral("bad.xml"),
                RegisterFileText("<RegRadiologyCatalog><Active>yes</Active><RadiologyItem>"
                                 "<MaxCreatininAge>12.5</MaxCreatininAge><Price>abc</Price></RadiologyItem>"
                                 "</RegRadiologyCatalog><RegDrawImage><DrawImage><Name>x</Name></DrawImage></RegDrawImage>"));
    TXMLData data = LoadQorData(files.Path(QStringLiteral("bad.xml"))).Data();
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).Active(), XmlError);
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).RadiologyItem().Items(0).MaxCreatininAge(), XmlError);
    EXPECT_THROW(data.RegRadiologyCatalog().Items(0).RadiologyItem().Items(0).Price(), XmlError);
    EXPECT_THROW(data.RegDrawImage().Items(0).Items(0).ImageType(), XmlError);
}

TEST(QorDataTest, BooleansReadInAnyCaseAndAsNumbers)
{
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"0", false}, {"1", true}, {"-3", true}};
    RegisterFiles files;
    for (const auto& boolCase : cases) {
        SCOPED_TRACE(boolCase.text);
        files.Write(QStringLiteral("bool.xml"),
                    RegisterFileText(QByteArray("<RegMeasure><Active>") + boolCase.text + "</Active></RegMeasure>"));
        EXPECT_EQ(LoadQorData(files.Path(QStringLiteral("bool.xml"))).Data().RegMeasure().Items(0).Active(),
                  boolCase.value);
    }
}

TEST(QorDataTest, AFieldHoldsOneTextOrCdataNodeAtMost)
{
    RegisterFiles files;
    files.Write(QStringLiteral("fields.xml"),
                RegisterFileText("<RegExtModule><Template><![CDATA[<b>bold</b>]]></Template>"
                                 "<Name><Inner>x</Inner></Name><ClassID>a<!-- note -->b</ClassID></RegExtModule>"));
    TXMLRegExtModule module = LoadQorData(files.Path(QStringLiteral("fields.xml"))).Data().RegExtModule().Items(0);
    EXPECT_EQ(module.Template(), "<b>bold</b>");
    EXPECT_THROW(module.Name(), XmlError);
    EXPECT_THROW(module.SetName(QStringLiteral("y")), XmlError);
    EXPECT_THROW(module.ClassID(), XmlError);
    EXPECT_EQ(module.Node().FirstChildElement(QStringLiteral("Name")).OuterXml(), "<Name><Inner>x</Inner></Name>");
}

TEST(QorDataTest, DecimalsUseTheWritersDecimalSeparator)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    TXMLQorData document = NewQorData();
    TXMLAidProvItem item = document.Data().RegAidProv().Add().AidProvItem().Add();
    item.SetPrice(1.5);
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "1,5");
    EXPECT_DOUBLE_EQ(item.Price(), 1.5);
    item.SetPrice(12345678.25);
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "12345678,25");
    EXPECT_EQ(RegisterFileSchemaErrors(document), QStringList());
    QLocale::setDefault(previous);

    item.SetPrice(12.5);
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Price")).Text(), "12.5");
}

TEST(QorDataTest, BytesAreStandardBase64WithoutLineBreaks)
{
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
        printout.SetExe(bytesCase.bytes);
        const QString text = printout.Node().FirstChildElement(QStringLiteral("Exe")).Text();
        if (bytesCase.text)
            EXPECT_EQ(text, QLatin1String(bytesCase.text));
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        EXPECT_EQ(printout.Exe(), bytesCase.bytes);
    }
}

TEST(QorDataTest, Base64BrokenIntoLinesOrIndentedReadsTheSameBytes)
{
    RegisterFiles files;
    files.Write(QStringLiteral("lines.xml"),
                RegisterFileText("<RegDrawImage><DrawImage><Image>\n    YWJj\n    ZGVm\n    Zw==\n  </Image>"
                                 "<ImageData></ImageData></DrawImage></RegDrawImage>"));
    TXMLQorData loaded = LoadQorData(files.Path(QStringLiteral("lines.xml")));
    EXPECT_EQ(RegisterFileSchemaErrors(loaded), QStringList());
    TXMLDrawImage image = loaded.Data().RegDrawImage().Items(0).Items(0);
    EXPECT_EQ(image.Image(), QByteArray("abcdefg"));
    EXPECT_EQ(image.ImageData(), QByteArray());
}

TEST(QorDataTest, NestedItemsAreReachedAtEveryDepthAndAddStaysInItsParent)
{
    TXMLQorData document = NewQorData();
    TXMLMeasureItemList level = document.Data().RegMeasure().Add().MeasureItem();
    for (int depth = 1; depth <= 5; ++depth) {
        TXMLMeasureItem item = level.Add();
        item.SetName(QStringLiteral("Level %1").arg(depth));
        level = item.MeasureItem();
    }
    level = document.Data().RegMeasure().Items(0).MeasureItem();
    TXMLMeasureItem fourth = level.Items(0).MeasureItem().Items(0).MeasureItem().Items(0).MeasureItem().Items(0);
    EXPECT_EQ(fourth.Name(), "Level 4");
    EXPECT_EQ(fourth.MeasureItem().Items(0).Name(), "Level 5");
    fourth.MeasureItem().Add().SetName(QStringLiteral("Level 5b"));
    EXPECT_EQ(fourth.MeasureItem().Count(), 2);
    EXPECT_EQ(fourth.MeasureItem().Items(0).MeasureItem().Count(), 0);
    EXPECT_EQ(level.Count(), 1);
}

TEST(QorDataTest, InsertCountsEveryChildOfTheParentAndIndexesAreChecked)
{
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection corrections = document.Data().RegAutoCorrection().Add();
    corrections.AutoCorrectionItem().Add().SetKeySequence(QStringLiteral("a"));
    corrections.AutoCorrectionItem().Insert(0).SetKeySequence(QStringLiteral("b"));
    ASSERT_EQ(corrections.AutoCorrectionItem().Count(), 2);
    EXPECT_EQ(corrections.AutoCorrectionItem().Items(0).KeySequence(), "b");

    corrections.SetName(QStringLiteral("set"));  // the third child
    corrections.AutoCorrectionItem().Insert(3).SetKeySequence(QStringLiteral("c"));
    EXPECT_EQ(corrections.AutoCorrectionItem().Items(2).KeySequence(), "c");
    corrections.AutoCorrectionItem().Insert(2).SetKeySequence(QStringLiteral("d"));
    EXPECT_EQ(corrections.Node().ChildElements().at(2).Name(), "AutoCorrectionItem");
    EXPECT_EQ(corrections.Node().ChildElements().at(3).Name(), "Name");

    EXPECT_THROW(corrections.AutoCorrectionItem().Items(4), XmlError);
    EXPECT_THROW(corrections.AutoCorrectionItem().Items(-1), XmlError);
    EXPECT_THROW(corrections.AutoCorrectionItem().Insert(6), XmlError);
}

TEST(QorDataTest, ValueListsReadTheirItemsAsTextOrIntegers)
{
    TXMLQorData document = NewQorData();
    XmlNode parent = document.Data().Node().AppendElement(QStringLiteral("LabGroup"));
    TXMLString_List texts(document.SharedDocument(), parent, QStringLiteral("Analysis"));
    EXPECT_EQ(texts.Count(), 0);
    texts.Add(QStringLiteral("A"));
    EXPECT_EQ(parent.ChildElements(QStringLiteral("Analysis")).size(), 1);
    texts.Insert(0, QStringLiteral("B"));
    texts.Add(QString());
    ASSERT_EQ(texts.Count(), 3);
    EXPECT_EQ(texts.Items(0), "B");
    EXPECT_EQ(texts.Items(1), "A");
    EXPECT_EQ(texts.Items(2), "");
    EXPECT_THROW(texts.Items(3), XmlError);

    XmlNode category = document.Data().Node().AppendElement(QStringLiteral("EcCategory"));
    category.AppendElement(QStringLiteral("Name"));
    TXMLIntList numbers(document.SharedDocument(), category, QStringLiteral("EcArticleID"));
    EXPECT_EQ(numbers.Add(-5).Text(), "-5");
    numbers.Insert(0, 7);
    EXPECT_EQ(category.ChildElements().first().Name(), "EcArticleID");
    EXPECT_EQ(numbers.Items(0), 7);
    EXPECT_EQ(numbers.Items(1), -5);
    category.AppendElement(QStringLiteral("EcArticleID"));
    EXPECT_THROW(numbers.Items(2), XmlError);
}

TEST(AppendQorDataToFileTest, CopiesWholeRegistersAndKeepsTheFilesDeclaration)
{
    RegisterFiles files;
    const QString fileName = files.Write(QStringLiteral("plain.xml"),
        "<?xml version=\"1.0\"?>\n<QorData><Data><RegFuture><Inner>1</Inner></RegFuture></Data></QorData>\n");
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection corrections = document.Data().RegAutoCorrection().Add();
    corrections.SetName(QStringLiteral("Set"));
    TXMLAutoCorrectionItem item = corrections.AutoCorrectionItem().Add();
    item.SetKeySequence(QStringLiteral("bp"));
    item.SetSubstitute(QStringLiteral("Blood\r\npressure"));

    AppendQorDataToFile(fileName, document);

    const QByteArray written = files.Read(QStringLiteral("plain.xml"));
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\"?>\n<QorData><Data><RegFuture><Inner>1</Inner></RegFuture>"));
    TXMLRegAutoCorrection appended = LoadQorData(fileName).Data().RegAutoCorrection().Items(0);
    EXPECT_EQ(appended.Name(), "Set");
    EXPECT_EQ(appended.AutoCorrectionItem().Items(0).Substitute(), "Blood\r\npressure");
    EXPECT_EQ(document.Data().Node().ChildElements().size(), 1);
}

TEST(AppendQorDataToFileTest, AFileThatIsNoRegisterFileIsLeftAlone)
{
    RegisterFiles files;
    const QString fileName = files.Write(QStringLiteral("other.xml"), "<Other/>");
    EXPECT_THROW(AppendQorDataToFile(fileName, NewQorData()), XmlError);
    EXPECT_EQ(files.Read(QStringLiteral("other.xml")), "<Other/>");
}

} // namespace
} // namespace qor
