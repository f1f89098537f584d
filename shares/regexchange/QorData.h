#pragma once

#include "RegXmlNode.h"

#include <QByteArray>
#include <QString>

// The register exchange document: root "QorData" with one "Data" element that holds the
// register elements, every value as element text. Each element type is a TXMLNode with its
// members declared compactly; a repeated element is reached through its TXML<Element>List.

namespace qor {

// "Term": a term, wherever one stands in the document.
class TXMLTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(TermName, Description)
    QOR_XML_INTEGER(TermType)
};
using TXMLTermList = TXMLList<TXMLTerm>;

// An element whose one child is a "Term" ("Administration", "Location", "Heading",
// "DefaultValue", "RemarkValue").
class TXMLTermHolder : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLTerm, Term)
};
using TXMLAdministration = TXMLTermHolder;
using TXMLLocation = TXMLTermHolder;
using TXMLHeading = TXMLTermHolder;

// "KeywordValue": the predefined values of a keyword, one "Term" each.
using TXMLKeywordValue = TXMLListElement<TXMLTerm, "Term">;

// "Keyword": a keyword with its definition, wherever one stands in the document.
class TXMLKeyword : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLTerm, Term)
    QOR_XML_TEXT(InputType, RegExp, Unit)
    QOR_XML_ELEMENT(TXMLKeywordValue, KeywordValue)
};

// The six keyword-type registers: lists of "Keyword".
using TXMLRegKeywordType = TXMLListElement<TXMLKeyword, "Keyword">;
using TXMLRegKeywordTypeList = TXMLList<TXMLRegKeywordType>;

class TXMLMeasureItem;
using TXMLMeasureItemList = TXMLList<TXMLMeasureItem>;
class TXMLMeasureItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Code, Description)
    QOR_XML_BOOLEAN(Folder)
    QOR_XML_LIST(TXMLMeasureItemList, MeasureItem)
};

class TXMLRegMeasure : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_LIST(TXMLMeasureItemList, MeasureItem)
};
using TXMLRegMeasureList = TXMLList<TXMLRegMeasure>;

class TXMLDiaItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Code, Name, Sex, Description, ForceLink)
};
using TXMLDiaItemList = TXMLList<TXMLDiaItem>;

class TXMLDiaFolder;
using TXMLDiaFolderList = TXMLList<TXMLDiaFolder>;
class TXMLDiaFolder : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Code, Name, Description)
    QOR_XML_LIST(TXMLDiaFolderList, DiaFolder)
    QOR_XML_LIST(TXMLDiaItemList, DiaItem)
};

class TXMLDiaFolderLink : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(DiaFolderName, DiaFolderCode, DiaItemName, DiaItemCode)
};
using TXMLDiaFolderLinkList = TXMLList<TXMLDiaFolderLink>;

class TXMLDiaLink : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(DiaItemName, DiaItemCode, LinkDiaItemName, LinkDiaItemCode, Name)
};
using TXMLDiaLinkList = TXMLList<TXMLDiaLink>;

class TXMLDiaRules : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_LIST(TXMLDiaFolderLinkList, DiaFolderLink)
    QOR_XML_LIST(TXMLDiaLinkList, DiaLink)
};

class TXMLRegDiagnose : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_LIST(TXMLDiaFolderList, DiaFolder)
    QOR_XML_ELEMENT(TXMLDiaRules, DiaRules)
};
using TXMLRegDiagnoseList = TXMLList<TXMLRegDiagnose>;

class TXMLTermUsage : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_INTEGER(Id)
    QOR_XML_TEXT(Name)
};

class TXMLRegTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLTermUsage, TermUsage)
    QOR_XML_LIST(TXMLTermList, Term)
};
using TXMLRegTermList = TXMLList<TXMLRegTerm>;

class TXMLZipCodeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(ZipCode, City, District, State, CityCode, DistrictCode, StateCode)
};
using TXMLRegZipCode = TXMLListElement<TXMLZipCodeItem, "ZipCodeItem">;
using TXMLRegZipCodeList = TXMLList<TXMLRegZipCode>;

class TXMLAtcCodeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(ATCCode, Description)
};
using TXMLRegAtcCode = TXMLListElement<TXMLAtcCodeItem, "AtcCodeItem">;
using TXMLRegAtcCodeList = TXMLList<TXMLRegAtcCode>;

class TXMLTemplateTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
    QOR_XML_TEXT(Text, TermValue)
    QOR_XML_INTEGER(TTermID, ParentTTermID, Sortorder)
};
using TXMLTemplateTermList = TXMLList<TXMLTemplateTerm>;

class TXMLRegNoteTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(TemplateName)
    QOR_XML_LIST(TXMLTemplateTermList, TemplateTerm)
};
using TXMLRegNoteTemplateList = TXMLList<TXMLRegNoteTemplate>;

class TXMLRegExtModule : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, ClassID)
    QOR_XML_BOOLEAN(Casebook, Mywork, Minimodule)
    QOR_XML_TEXT(Template)
    QOR_XML_BOOLEAN(SendTo)
};
using TXMLRegExtModuleList = TXMLList<TXMLRegExtModule>;

class TXMLPluginReportTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(TemplateName)
    QOR_XML_BYTES(Template)
};
using TXMLPluginReportTemplateList = TXMLList<TXMLPluginReportTemplate>;

class TXMLRegPluginReport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(PluginReportID, Name)
    QOR_XML_BYTES(ExecSQL, DLL)
    QOR_XML_INTEGER(RunParam)
    QOR_XML_TEXT(Description, Settings)
    QOR_XML_LIST(TXMLPluginReportTemplateList, PluginReportTemplate)
    QOR_XML_BYTES(CustomSettings)
};
using TXMLRegPluginReportList = TXMLList<TXMLRegPluginReport>;

class TXMLSymbol : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BYTES(Image)
    QOR_XML_TEXT(Description)
};
using TXMLRegSymbol = TXMLListElement<TXMLSymbol, "Symbol">;
using TXMLRegSymbolList = TXMLList<TXMLRegSymbol>;

class TXMLMeasurementTemplateTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
    QOR_XML_INTEGER(Sortorder)
};
using TXMLMeasurementTemplateTermList = TXMLList<TXMLMeasurementTemplateTerm>;

class TXMLRegMeasurementTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(TemplateName, Description)
    QOR_XML_LIST(TXMLMeasurementTemplateTermList, MeasurementTemplateTerm)
};
using TXMLRegMeasurementTemplateList = TXMLList<TXMLRegMeasurementTemplate>;

class TXMLRegReportDef : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(ReportName, Name)
    QOR_XML_BYTES(Template)
};
using TXMLRegReportDefList = TXMLList<TXMLRegReportDef>;

class TXMLRegDocForm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(FormName)
    QOR_XML_BYTES(Form)
};
using TXMLRegDocFormList = TXMLList<TXMLRegDocForm>;

class TXMLVaccine : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Manufacturer)
    QOR_XML_ELEMENT(TXMLAdministration, Administration)
    QOR_XML_ELEMENT(TXMLLocation, Location)
    QOR_XML_TEXT(Quantity, Disease, ATC, InfoURL, Description)
};
using TXMLRegVaccine = TXMLListElement<TXMLVaccine, "Vaccine">;
using TXMLRegVaccineList = TXMLList<TXMLRegVaccine>;

class TXMLMeasurementItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
};

// One item of a time-series row: an analysis, a measurement, a growth measure or a keyword.
class TXMLTimeSerieRowItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Analysis)
    QOR_XML_ELEMENT(TXMLMeasurementItem, MeasurementItem)
    QOR_XML_TEXT(Growth)
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
};
using TXMLTimeSerieRowItemList = TXMLList<TXMLTimeSerieRowItem>;

class TXMLTimeSerieRow : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLTimeSerieRowItemList, TimeSerieRowItem)
};
using TXMLTimeSerieRowList = TXMLList<TXMLTimeSerieRow>;

class TXMLRegTimeSerie : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLTimeSerieRowList, TimeSerieRow)
};
using TXMLRegTimeSerieList = TXMLList<TXMLRegTimeSerie>;

using TXMLDefaultValue = TXMLTermHolder;
using TXMLRemarkValue = TXMLTermHolder;

class TXMLStatusItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
    QOR_XML_ELEMENT(TXMLDefaultValue, DefaultValue)
    QOR_XML_ELEMENT(TXMLRemarkValue, RemarkValue)
};
using TXMLStatusItemList = TXMLList<TXMLStatusItem>;

class TXMLStatusSection : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLTerm, Term)
    QOR_XML_LIST(TXMLStatusItemList, StatusItem)
};

class TXMLRegStatusCheckTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLStatusSection, StatusSection)
};
using TXMLRegStatusCheckTemplateList = TXMLList<TXMLRegStatusCheckTemplate>;

class TXMLDrugDosage : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(ShortDosage, MaskText)
};
using TXMLRegDrugDosage = TXMLListElement<TXMLDrugDosage, "DrugDosage">;
using TXMLRegDrugDosageList = TXMLList<TXMLRegDrugDosage>;

class TXMLRegPluginClassAdminImport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(PluginClassAdminImportID, Name, DLL)
    QOR_XML_INTEGER(RunParam)
    QOR_XML_TEXT(Description, Mapping)
};
using TXMLRegPluginClassAdminImportList = TXMLList<TXMLRegPluginClassAdminImport>;

class TXMLHealthIssuesRegItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Description)
};
using TXMLHealthIssuesRegItemList = TXMLList<TXMLHealthIssuesRegItem>;

class TXMLRegHealthIssuesReg : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_LIST(TXMLHealthIssuesRegItemList, HealthIssuesRegItem)
};
using TXMLRegHealthIssuesRegList = TXMLList<TXMLRegHealthIssuesReg>;

class TXMLDrawSymbol : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BYTES(Symbol)
    QOR_XML_INTEGER(SymbolType)
    QOR_XML_TEXT(Description)
};
using TXMLRegDrawSymbol = TXMLListElement<TXMLDrawSymbol, "DrawSymbol">;
using TXMLRegDrawSymbolList = TXMLList<TXMLRegDrawSymbol>;

class TXMLDrawImage : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BYTES(Image)
    QOR_XML_INTEGER(ImageType)
    QOR_XML_BYTES(ImageData)
    QOR_XML_TEXT(Description)
};
using TXMLRegDrawImage = TXMLListElement<TXMLDrawImage, "DrawImage">;
using TXMLRegDrawImageList = TXMLList<TXMLRegDrawImage>;

class TXMLRadiologyItem;
using TXMLRadiologyItemList = TXMLList<TXMLRadiologyItem>;
class TXMLRadiologyItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Code)
    QOR_XML_DECIMAL(Price)
    QOR_XML_TEXT(Location, Description, InfoURL)
    QOR_XML_BOOLEAN(RequiredLocation, RequiredCreatinin, Folder, RequiredLengthWeight)
    QOR_XML_INTEGER(MaxCreatininAge)
    QOR_XML_LIST(TXMLRadiologyItemList, RadiologyItem)
};

class TXMLRegRadiologyCatalog : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_TEXT(Description)
    QOR_XML_BOOLEAN(ReadOnlyItems)
    QOR_XML_LIST(TXMLRadiologyItemList, RadiologyItem)
};
using TXMLRegRadiologyCatalogList = TXMLList<TXMLRegRadiologyCatalog>;

// "DocForm": its one child is a document form of the "RegDocForm" register.
class TXMLDocForm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLRegDocForm, RegDocForm)
};

class TXMLRegDocType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Direction)
    QOR_XML_ELEMENT(TXMLHeading, Heading)
    QOR_XML_BOOLEAN(SignWanted)
    QOR_XML_ELEMENT(TXMLDocForm, DocForm)
    QOR_XML_TEXT(Description)
    QOR_XML_BOOLEAN(DocWatch)
    QOR_XML_INTEGER(DoneBefore, InputType)
    QOR_XML_TEXT(DocName)
    QOR_XML_BOOLEAN(TBValidated, TBConfirmed, TBAnswered)
    QOR_XML_TEXT(Type)
    QOR_XML_BOOLEAN(TBAddressed, ShowAddressDlg)
};
using TXMLRegDocTypeList = TXMLList<TXMLRegDocType>;

class TXMLAidProvItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, ArticleNo, Size, GroupCode, Description)
    QOR_XML_DECIMAL(Price)
    QOR_XML_TEXT(Manufacturer, Characteristic)
};
using TXMLAidProvItemList = TXMLList<TXMLAidProvItem>;

class TXMLRegAidProv : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, RegType)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_TEXT(Description)
    QOR_XML_LIST(TXMLAidProvItemList, AidProvItem)
};
using TXMLRegAidProvList = TXMLList<TXMLRegAidProv>;

class TXMLRegExternalPrintout : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(ExternalPrintoutID, Name)
    QOR_XML_BYTES(Exe)
    QOR_XML_TEXT(Description, TypeOfPrintout, Ver, Guid)
};
using TXMLRegExternalPrintoutList = TXMLList<TXMLRegExternalPrintout>;

class TXMLAutoCorrectionItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(KeySequence, Substitute)
};
using TXMLAutoCorrectionItemList = TXMLList<TXMLAutoCorrectionItem>;

class TXMLRegAutoCorrection : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_LIST(TXMLAutoCorrectionItemList, AutoCorrectionItem)
};
using TXMLRegAutoCorrectionList = TXMLList<TXMLRegAutoCorrection>;

// "Data": one list per register element, in the order of the register table.
class TXMLData : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_LIST(TXMLRegMeasureList, RegMeasure)
    QOR_XML_LIST(TXMLRegDiagnoseList, RegDiagnose)
    QOR_XML_LIST(TXMLRegTermList, RegTerm)
    QOR_XML_LIST(TXMLRegZipCodeList, RegZipCode)
    QOR_XML_LIST(TXMLRegAtcCodeList, RegAtcCode)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegKeyword)
    QOR_XML_LIST(TXMLRegNoteTemplateList, RegNoteTemplate)
    QOR_XML_LIST(TXMLRegExtModuleList, RegExtModule)
    QOR_XML_LIST(TXMLRegPluginReportList, RegPluginReport)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegMeasurement)
    QOR_XML_LIST(TXMLRegSymbolList, RegSymbol)
    QOR_XML_LIST(TXMLRegMeasurementTemplateList, RegMeasurementTemplate)
    QOR_XML_LIST(TXMLRegReportDefList, RegReportDef)
    QOR_XML_LIST(TXMLRegDocFormList, RegDocForm)
    QOR_XML_LIST(TXMLRegVaccineList, RegVaccine)
    QOR_XML_LIST(TXMLRegTimeSerieList, RegTimeSerie)
    QOR_XML_LIST(TXMLRegStatusCheckTemplateList, RegStatusCheckTemplate)
    QOR_XML_LIST(TXMLRegDrugDosageList, RegDrugDosage)
    QOR_XML_LIST(TXMLRegPluginClassAdminImportList, RegPluginClassAdminImport)
    QOR_XML_LIST(TXMLRegHealthIssuesRegList, RegHealthIssuesReg)
    QOR_XML_LIST(TXMLRegDrawSymbolList, RegDrawSymbol)
    QOR_XML_LIST(TXMLRegDrawImageList, RegDrawImage)
    QOR_XML_LIST(TXMLRegRadiologyCatalogList, RegRadiologyCatalog)
    QOR_XML_LIST(TXMLRegDocTypeList, RegDocType)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegUserCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegUnitCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegAddressCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegPatientCodeSys)
    QOR_XML_LIST(TXMLRegAidProvList, RegAidProv)
    QOR_XML_LIST(TXMLRegExternalPrintoutList, RegExternalPrintout)
    QOR_XML_LIST(TXMLRegAutoCorrectionList, RegAutoCorrection)
};

// The root "QorData"; the first access to Data creates the "Data" element.
class TXMLQorData : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_ELEMENT(TXMLData, Data)

    // The whole document as written to a file: UTF-8, no indentation.
    QByteArray DocumentBytes() const { return OwnerDocument().ToBytes(); }
    // Saved files declare the encoding "UTF-8".
    void DeclareUtf8Encoding() { OwnerDocument().DeclareUtf8Encoding(); }
    // The document, for binding further elements of it.
    const ModuleXmlDocumentPtr& SharedDocument() const { return Owner(); }
};

// Parses fileName; throws XmlError when it is missing, not well-formed or its root is not
// "QorData". The document keeps the encoding declaration it had.
TXMLQorData LoadQorData(const QString& fileName);
// A new document, declaration version "1.0", with only its empty root.
TXMLQorData NewQorData();

// Writes the document to fileName (replacing the file), declaring the encoding "UTF-8".
// Throws qor::Exception when the file cannot be written.
void WriteQorDataToFile(TXMLQorData document, const QString& fileName);
// Appends a deep copy of every child of document's "Data" to the "Data" of the register file
// fileName, in order, and writes that file back; nothing is merged. Throws XmlError when the
// file is no register exchange document, qor::Exception when it cannot be written.
void AppendQorDataToFile(const QString& fileName, TXMLQorData document);

} // namespace qor
