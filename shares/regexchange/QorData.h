/*
 * Gives typed access to the register exchange XML. Each class is a handle on one element, and the
 * macros turn the listed names into accessors for the child elements of the same name, so renaming
 * an entry changes the file format. Control starts at a TXMLQorData from LoadQorData or
 * NewQorData, goes through Data to the list of one register, and from there by Add or Items to
 * single elements. The handles work on one shared tree, which DocumentBytes turns into the bytes
 * that the write functions save.
 */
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
    // A listed name gives a getter and a setter, as KeySequence() and SetKeySequence() show in the
    // auto-correction code.
    QOR_XML_TEXT(TermName, Description)
    QOR_XML_INTEGER(TermType)
};
using TXMLTermList = TXMLList<TXMLTerm>;

// An element whose one child is a "Term" ("Administration", "Location", "Heading",
// "DefaultValue", "RemarkValue").
class TXMLTermHolder : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The class does not know its own element name; the parent supplies it. That is why one class
    // can serve Heading, Location and the others: a heading reads as Heading().Term().TermName().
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
    // The direct Term belongs to the keyword itself, while its predefined values lie one level
    // deeper, in Keyword, KeywordValue, Term. InputType is text here but an integer in
    // TXMLRegDocType, so the two need different handling.
    QOR_XML_ELEMENT(TXMLTerm, Term)
    QOR_XML_TEXT(InputType, RegExp, Unit)
    QOR_XML_ELEMENT(TXMLKeywordValue, KeywordValue)
};

// The six keyword-type registers: lists of "Keyword".
using TXMLRegKeywordType = TXMLListElement<TXMLKeyword, "Keyword">;
using TXMLRegKeywordTypeList = TXMLList<TXMLRegKeywordType>;

// Declared ahead because the list alias needs the name and the class body needs the alias for its
// own children. Naming TXMLList of an incomplete class in an alias is allowed, since that does not
// instantiate the template. The other self-nesting items follow the same pattern.
class TXMLMeasureItem;
using TXMLMeasureItemList = TXMLList<TXMLMeasureItem>;
// An item can hold further items under the same element name, so the catalogue is a tree of any
// depth and code that walks it has to recurse. The class does not tie Folder to the presence of
// children.
class TXMLMeasureItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Code, Description)
    QOR_XML_BOOLEAN(Folder)
    QOR_XML_LIST(TXMLMeasureItemList, MeasureItem)
};

// The register's list has the same type and element name as the list inside an item, so one
// recursive routine can take either.
class TXMLRegMeasure : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_LIST(TXMLMeasureItemList, MeasureItem)
};
using TXMLRegMeasureList = TXMLList<TXMLRegMeasure>;

// Sex and ForceLink are plain text like the rest; a reader has to interpret their values itself.
class TXMLDiaItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Code, Name, Sex, Description, ForceLink)
};
using TXMLDiaItemList = TXMLList<TXMLDiaItem>;

class TXMLDiaFolder;
using TXMLDiaFolderList = TXMLList<TXMLDiaFolder>;
// Subfolders and items are two separate lists. Each can be walked by itself, but how folders and
// items alternate in the file cannot be seen through these accessors.
class TXMLDiaFolder : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Code, Name, Description)
    QOR_XML_LIST(TXMLDiaFolderList, DiaFolder)
    QOR_XML_LIST(TXMLDiaItemList, DiaItem)
};

// A link repeats the name and code of a folder and an item as text. Changing a DiaItem's Code
// therefore does not change the links, which must be updated along with it.
class TXMLDiaFolderLink : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(DiaFolderName, DiaFolderCode, DiaItemName, DiaItemCode)
};
using TXMLDiaFolderLinkList = TXMLList<TXMLDiaFolderLink>;

// Two diagnoses are connected by copied names and codes: the DiaItem fields give one end, the
// LinkDiaItem fields the other, and Name belongs to the link itself.
class TXMLDiaLink : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(DiaItemName, DiaItemCode, LinkDiaItemName, LinkDiaItemCode, Name)
};
using TXMLDiaLinkList = TXMLList<TXMLDiaLink>;

// Gathers both kinds of links outside the folder tree, so they can refer to items anywhere in it.
class TXMLDiaRules : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_LIST(TXMLDiaFolderLinkList, DiaFolderLink)
    QOR_XML_LIST(TXMLDiaLinkList, DiaLink)
};

class TXMLRegDiagnose : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // There is no DiaItem list at this level: a diagnosis needs at least one folder around it to
    // be reachable through these classes.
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

// TermUsage stands once beside the whole list of terms, so terms with different usages need
// separate RegTerm elements.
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
    // The codes are text because leading zeros count: "0150" read as an integer would come back as
    // 150. The register around these rows is a bare list without a name of its own.
    QOR_XML_TEXT(ZipCode, City, District, State, CityCode, DistrictCode, StateCode)
};
using TXMLRegZipCode = TXMLListElement<TXMLZipCodeItem, "ZipCodeItem">;
using TXMLRegZipCodeList = TXMLList<TXMLRegZipCode>;

class TXMLAtcCodeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // XML names are case-sensitive: the row element is "AtcCodeItem", but its code is "ATCCode".
    // The prescription templates write "AtcCode", and vaccines "ATC".
    QOR_XML_TEXT(ATCCode, Description)
};
using TXMLRegAtcCode = TXMLListElement<TXMLAtcCodeItem, "AtcCodeItem">;
using TXMLRegAtcCodeList = TXMLList<TXMLRegAtcCode>;

class TXMLTemplateTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The rows lie flat in the template, and the tree is expressed by keys: a row with
    // ParentTTermID 3 belongs under the row whose TTermID is 3. Both keys have to be carried over
    // or translated together. Sortorder has a small "o", unlike SortOrder in other elements.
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

// One external module with its flags. Template has handwritten accessors because it is the one
// text in these classes that is written as CDATA rather than as ordinary element text.
class TXMLRegExtModule : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, ClassID)
    QOR_XML_BOOLEAN(Casebook, Mywork, Minimodule)
    // The template is written as one CDATA section.
    QString Template() { return ChildText(QStringLiteral("Template")); }
    // CDATA lets markup inside the template stay readable instead of being escaped. AppendXmlCopy
    // checks for it, so the form survives when registers are appended to another file.
    void SetTemplate(const QString& text) { SetChildCData(QStringLiteral("Template"), text); }
    QOR_XML_BOOLEAN(SendTo)
};
using TXMLRegExtModuleList = TXMLList<TXMLRegExtModule>;

class TXMLPluginReportTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // This Template is bytes, whereas the one in TXMLRegExtModule is text; the same element name
    // does not mean the same value type.
    QOR_XML_TEXT(TemplateName)
    QOR_XML_BYTES(Template)
};
using TXMLPluginReportTemplateList = TXMLList<TXMLPluginReportTemplate>;

class TXMLRegPluginReport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // DLL and Signature belong together: a detached signature covers exact bytes, so a replaced
    // library needs a new signature or the client's check fails. Settings is text, while
    // CustomSettings is bytes and must not be passed through a string conversion.
    QOR_XML_TEXT(PluginReportID, Name)
    QOR_XML_BYTES(ExecSQL, DLL)
    QOR_XML_INTEGER(RunParam)
    QOR_XML_TEXT(Description, Settings)
    QOR_XML_LIST(TXMLPluginReportTemplateList, PluginReportTemplate)
    QOR_XML_BYTES(CustomSettings)
    // The library's detached signature, which the client checks before it loads the library.
    QOR_XML_BYTES(Signature)
};
using TXMLRegPluginReportList = TXMLList<TXMLRegPluginReport>;

class TXMLSymbol : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Image is binary. XML text cannot hold arbitrary bytes, such as a zero byte, so the bytes
    // accessors have to carry it in encoded form.
    QOR_XML_TEXT(Name)
    QOR_XML_BYTES(Image)
    QOR_XML_TEXT(Description)
};
using TXMLRegSymbol = TXMLListElement<TXMLSymbol, "Symbol">;
using TXMLRegSymbolList = TXMLList<TXMLRegSymbol>;

class TXMLMeasurementTemplateTerm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The full keyword definition is embedded, not a key to it, so the template does not depend on
    // a keyword register being in the same file.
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
    // This element is a register of its own and is also embedded in TXMLEcPaymentType and
    // TXMLEcReport. A field added or renamed here changes the format in all three places.
    QOR_XML_TEXT(ReportName, Name)
    QOR_XML_BYTES(Template)
};
using TXMLRegReportDefList = TXMLList<TXMLRegReportDef>;

// Serves as a register and also as the form inside a document type, through TXMLDocForm. A change
// to its fields affects both.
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
    // Administration and Location are elements with a Term inside, not plain text. Elsewhere the
    // name Location differs: it is text in TXMLRadiologyItem and a list of strings in
    // TXMLLabAnalysis.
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
    // The extra level tells a measurement from a plain keyword: in a row item the first is
    // MeasurementItem with a Keyword inside, the second a Keyword directly.
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
};

// One item of a time-series row: an analysis, a measurement, a growth measure or a keyword.
class TXMLTimeSerieRowItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The four members are alternatives, but the class does not enforce that just one is present.
    // A writer has to fill one, and a reader has to find out which one it got.
    QOR_XML_TEXT(Analysis)
    QOR_XML_ELEMENT(TXMLMeasurementItem, MeasurementItem)
    QOR_XML_TEXT(Growth)
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
};
using TXMLTimeSerieRowItemList = TXMLList<TXMLTimeSerieRowItem>;

class TXMLTimeSerieRow : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // A row keeps its items in document order; no sort field exists at this level, so the order in
    // which they are added is what a reader sees.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLTimeSerieRowItemList, TimeSerieRowItem)
};
using TXMLTimeSerieRowList = TXMLList<TXMLTimeSerieRow>;

// Three levels make up a series: RegTimeSerie holds rows, and a row holds items. Name and
// Description exist on the register and on the row, but not on the item.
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
    // DefaultValue and RemarkValue hold a Term each, so their texts are reached through one more
    // step, such as DefaultValue().Term().TermName().
    QOR_XML_ELEMENT(TXMLKeyword, Keyword)
    QOR_XML_ELEMENT(TXMLDefaultValue, DefaultValue)
    QOR_XML_ELEMENT(TXMLRemarkValue, RemarkValue)
};
using TXMLStatusItemList = TXMLList<TXMLStatusItem>;

class TXMLStatusSection : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The Term here names the section, while the terms inside the items belong to keywords and
    // values.
    QOR_XML_ELEMENT(TXMLTerm, Term)
    QOR_XML_LIST(TXMLStatusItemList, StatusItem)
};

class TXMLRegStatusCheckTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The section is a single element, not a list: these accessors offer one StatusSection per
    // template, and a further one in a file would not be reachable through them.
    QOR_XML_ELEMENT(TXMLStatusSection, StatusSection)
};
using TXMLRegStatusCheckTemplateList = TXMLList<TXMLRegStatusCheckTemplate>;

class TXMLDrugDosage : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The register is a bare list of these pairs and has no name or other fields around them.
    QOR_XML_TEXT(ShortDosage, MaskText)
};
using TXMLRegDrugDosage = TXMLListElement<TXMLDrugDosage, "DrugDosage">;
using TXMLRegDrugDosageList = TXMLList<TXMLRegDrugDosage>;

class TXMLRegPluginClassAdminImport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // DLL is text here, unlike in TXMLRegPluginReport, where the element of the same name carries
    // the library's bytes.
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
    // The items form one flat list; unlike measure items, they have no Folder flag and no children
    // of their own kind.
    QOR_XML_TEXT(Name)
    QOR_XML_LIST(TXMLHealthIssuesRegItemList, HealthIssuesRegItem)
};
using TXMLRegHealthIssuesRegList = TXMLList<TXMLRegHealthIssuesReg>;

class TXMLDrawSymbol : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Symbol is a binary value inside a DrawSymbol. In the RegSymbol register an element of the
    // same name is a structured row, so the parent decides how "Symbol" must be read.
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
    // Image and ImageData are two separate binary values, and setting one leaves the other as it
    // was.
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
    // Price is a decimal, so amounts keep their fraction. RadiologyItem nests in itself like
    // MeasureItem, and the yes/no fields and prices stand on folders and leaves alike, because
    // both are the same class.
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
    // ReadOnlyItems stands on the catalogue and not on single items, so it applies to the
    // catalogue as a whole.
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
    // The wrapper adds a level: the form's bytes are reached through
    // DocForm().RegDocForm().Form().
    QOR_XML_ELEMENT(TXMLRegDocForm, RegDocForm)
};

class TXMLRegDocType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // A document type carries its complete form and its heading term, not references to other
    // registers. DoneBefore and InputType are integers, whereas Type and Direction are text.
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
    // ArticleNo and Size are text, so leading zeros and sizes that are not numbers survive; Price
    // is the one numeric field.
    QOR_XML_TEXT(Name, ArticleNo, Size, GroupCode, Description)
    QOR_XML_DECIMAL(Price)
    QOR_XML_TEXT(Manufacturer, Characteristic)
};
using TXMLAidProvItemList = TXMLList<TXMLAidProvItem>;

// The items hang directly below the register without folders; GroupCode on an item is the only
// grouping these classes offer.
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
    // Exe and Signature have to be replaced together, since the signature fits just the bytes it
    // was made for.
    QOR_XML_TEXT(ExternalPrintoutID, Name)
    QOR_XML_BYTES(Exe)
    QOR_XML_TEXT(Description, TypeOfPrintout, Ver, Guid)
    // The library's detached signature, installed with it.
    QOR_XML_BYTES(Signature)
};
using TXMLRegExternalPrintoutList = TXMLList<TXMLRegExternalPrintout>;

class TXMLAutoCorrectionItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Both texts are needed for a correction to mean anything, and the order of the items is the
    // order in which AutoCorrectionsOf returns them.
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

// Prescription registers: named drug lists with their pharmaceutical forms.
class TXMLPrescRegForm : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The three spellings of a form travel together as one element, so an item needs no lookup in
    // another register to show a singular or a plural.
    QOR_XML_TEXT(Form, FormSingular, FormPlural)
};

class TXMLPrescRegItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // An item has a single PrescRegForm, so a drug sold in two forms takes two items. PackageID
    // and DrugID are text, while DDD and Cost are decimals.
    QOR_XML_TEXT(Name, Strength)
    QOR_XML_ELEMENT(TXMLPrescRegForm, PrescRegForm)
    QOR_XML_TEXT(ATC)
    QOR_XML_DECIMAL(DDD)
    QOR_XML_TEXT(Manufacturer)
    QOR_XML_DECIMAL(Cost)
    QOR_XML_TEXT(Package, PackageID, DrugID, Description, InfoURL)
};
using TXMLPrescRegItemList = TXMLList<TXMLPrescRegItem>;

class TXMLRegPrescReg : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLPrescRegItemList, PrescRegItem)
};
using TXMLRegPrescRegList = TXMLList<TXMLRegPrescReg>;

// The settings of the patient overview service.
class TXMLRegCPSInfo : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(HCOID, CPSTicket, URL, CPSID, PatientAdmURL, HCOTicket)
};
using TXMLRegCPSInfoList = TXMLList<TXMLRegCPSInfo>;

// The message server: its location number, public key and root servers.
class TXMLRegOrvexServer : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EAN is text: a location number has 13 digits, too many for a 32-bit integer, and a leading
    // zero would be lost. RootServer is a repeated element with one string in each.
    QOR_XML_TEXT(EAN, PubKey)
    QOR_XML_LIST(TXMLString_List, RootServer)
};
using TXMLRegOrvexServerList = TXMLList<TXMLRegOrvexServer>;

// A unit's installation key for the message service.
class TXMLRegOrvexClient : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(EAN, InstallKey, PassPhrase)
};
using TXMLRegOrvexClientList = TXMLList<TXMLRegOrvexClient>;

// Lab catalogues. A specimen type and a location have the same fields.
class TXMLLabCodedName : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Specimen and location rows differ just in the element name that the catalogue gives them, so
    // a field added here appears in both.
    QOR_XML_TEXT(Name, Code)
};
using TXMLLabSpecimen = TXMLLabCodedName;
using TXMLLabLocation = TXMLLabCodedName;
using TXMLLabSpecimenList = TXMLList<TXMLLabSpecimen>;
using TXMLLabLocationList = TXMLList<TXMLLabLocation>;

class TXMLLabAddInfo : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The limits are text, not decimals, so a reader that compares values has to convert them and
    // handle an empty limit.
    QOR_XML_TEXT(Name, Code, InfoType, LimitLow, LimitHigh, LimitUnit, Items)
};
using TXMLLabAddInfoList = TXMLList<TXMLLabAddInfo>;

// "Category": the categories of an analysis, one "Term" each.
using TXMLCategory = TXMLListElement<TXMLTerm, "Term">;

// "Location" and "AddInfo" hold names: a location row, and the Name of a LabAddInfo.
class TXMLLabAnalysis : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // An entry in AddInfo must equal the Name of a LabAddInfo. After renaming "Fasting" there, an
    // analysis that still says "Fasting" would refer to nothing. Specimen is a single text,
    // whereas Location and AddInfo can repeat.
    QOR_XML_TEXT(Analysis, Description, Unit, ExternalCode)
    QOR_XML_DECIMAL(Cost)
    QOR_XML_TEXT(Specimen)
    QOR_XML_BOOLEAN(ResultOnly)
    QOR_XML_TEXT(InfoURL)
    QOR_XML_ELEMENT(TXMLCategory, Category)
    QOR_XML_LIST(TXMLString_List, Location)
    QOR_XML_LIST(TXMLString_List, AddInfo)
};
using TXMLLabAnalysisList = TXMLList<TXMLLabAnalysis>;

// "Analysis" holds the Analysis names of the group's analyses, in the group's order.
class TXMLLabGroup : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The strings have to match the Analysis field of a TXMLLabAnalysis letter for letter. Their
    // order is the group's own and need not be that of the catalogue.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLString_List, Analysis)
    QOR_XML_BOOLEAN(OrderGroup, ResultGroup)
};
using TXMLLabGroupList = TXMLList<TXMLLabGroup>;

class TXMLRegLabCatalog : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Both ends of the references by name lie in the same RegLabCatalog, so a reader can resolve
    // them after loading the specimens, locations and additional fields before the analyses, and
    // the analyses before the groups.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLLabSpecimenList, LabSpecimen)
    QOR_XML_LIST(TXMLLabLocationList, LabLocation)
    QOR_XML_LIST(TXMLLabAddInfoList, LabAddInfo)
    QOR_XML_LIST(TXMLLabAnalysisList, LabAnalysis)
    QOR_XML_LIST(TXMLLabGroupList, LabGroup)
};
using TXMLRegLabCatalogList = TXMLList<TXMLRegLabCatalog>;

// Economy modules. Records refer to each other by the keys (the ...ID fields) they carry in
// the exporting database; a code system is a "Term".

// The code of a record in one code system ("EcItemCode", "EcArticleCode",
// "EcPaymentTypeCode", "EcUnitCode" below their records).
class TXMLEcCode : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Term names the code system and CodeValue is the code within it. A record with codes in two
    // systems has two of these elements.
    QOR_XML_TEXT(CodeValue)
    QOR_XML_ELEMENT(TXMLTerm, Term)
};
using TXMLEcItemCode = TXMLEcCode;
using TXMLEcArticleCode = TXMLEcCode;
using TXMLEcPaymentTypeCode = TXMLEcCode;
using TXMLEcUnitCode = TXMLEcCode;
using TXMLEcItemCodeList = TXMLList<TXMLEcItemCode>;
using TXMLEcArticleCodeList = TXMLList<TXMLEcArticleCode>;
using TXMLEcPaymentTypeCodeList = TXMLList<TXMLEcPaymentTypeCode>;
using TXMLEcUnitCodeList = TXMLList<TXMLEcUnitCode>;

class TXMLEcItemTypeCodeSys : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Tells which code systems apply to an item type and whether a code is required; the codes
    // themselves are on the items, in EcItemCode.
    QOR_XML_BOOLEAN(Mandatory)
    QOR_XML_ELEMENT(TXMLTerm, Term)
};
using TXMLEcItemTypeCodeSysList = TXMLList<TXMLEcItemTypeCodeSys>;

class TXMLEcItemType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EcItemTypeID is this record's own key. The same name in TXMLEcItem and TXMLRegEcModule is a
    // reference to it: an item with EcItemTypeID 4 belongs to the type whose key is 4.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcItemTypeID)
    QOR_XML_TEXT(Name)
    QOR_XML_INTEGER(Type)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_LIST(TXMLEcItemTypeCodeSysList, EcItemTypeCodeSys)
};
using TXMLEcItemTypeList = TXMLList<TXMLEcItemType>;

class TXMLEcItemExtend : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Has no key of its own and is reached solely through its item, so it needs no translation
    // when keys change.
    QOR_XML_INTEGER(CompLevel)
    QOR_XML_BOOLEAN(Ackumulate)
    QOR_XML_TEXT(ExternalCode, DefaultAccount, ExtFilterValue)
};

class TXMLEcItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EcItemID is the item's own key, while EcItemTypeID and SubEcItemTypeID refer to item types.
    // Units is a 16-bit number, so values outside -32768 to 32767 do not fit.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcItemID)
    QOR_XML_TEXT(Name)
    QOR_XML_DECIMAL(Fee)
    QOR_XML_BOOLEAN(ReplaceFee)
    QOR_XML_DECIMAL(Compensation, TaxPercentage)
    QOR_XML_INTEGER(EcItemTypeID, PrimaryFunction)
    QOR_XML_TEXT(PrimFuncPara)
    QOR_XML_INTEGER(SecondaryFunction)
    QOR_XML_TEXT(SecFuncPara)
    QOR_XML_INTEGER(SubEcItemTypeID)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_INT16(Units)
    QOR_XML_ELEMENT(TXMLEcItemExtend, EcItemExtend)
    QOR_XML_LIST(TXMLEcItemCodeList, EcItemCode)
};
using TXMLEcItemList = TXMLList<TXMLEcItem>;

// "EcItemID": the keys of the included items, in their order within the article.
class TXMLEcArticle : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EcItemID is a repeated element here, not the record's key: two elements holding 8 and 3
    // include item 8 first and item 3 second. Sorting them would lose the article's order. The
    // article's own key is EcArticleID.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcArticleID)
    QOR_XML_TEXT(Name, Account)
    QOR_XML_DECIMAL(TaxPercentage)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_TEXT(ShortName)
    QOR_XML_INTEGER(PayingPart)
    QOR_XML_TEXT(EcArtCode)
    QOR_XML_LIST(TXMLEcArticleCodeList, EcArticleCode)
    QOR_XML_LIST(TXMLIntList, EcItemID)
};
using TXMLEcArticleList = TXMLList<TXMLEcArticle>;

class TXMLEcStructArtDef : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Pairs a paying part with the key of an article, so a combined article can name a different
    // article for each paying part.
    QOR_XML_INTEGER(PayingPart, EcArticleID)
};
using TXMLEcStructArtDefList = TXMLList<TXMLEcStructArtDef>;

class TXMLEcStructureArticle : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The parts hold keys of articles, not copies, so the articles have to be known before a
    // combined article can be resolved.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcStructureArticleID)
    QOR_XML_TEXT(Name)
    QOR_XML_LIST(TXMLEcStructArtDefList, EcStructArtDef)
};
using TXMLEcStructureArticleList = TXMLList<TXMLEcStructureArticle>;

// An article list: the keys of its articles and of its combined articles, each in list order.
class TXMLEcCategory : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Articles and combined articles have separate key ranges of reference: the value 5 in
    // EcArticleID and in EcStructureArticleID means two different records.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcCategoryID)
    QOR_XML_TEXT(Name)
    QOR_XML_LIST(TXMLIntList, EcArticleID)
    QOR_XML_LIST(TXMLIntList, EcStructureArticleID)
};
using TXMLEcCategoryList = TXMLList<TXMLEcCategory>;

// The use of one code system by each kind of record: "N" (not used), "O" (optional) or
// "M" (mandatory).
class TXMLEcModuleCodeSys : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The code fields hold a one-letter use here. EcItemCode, EcArticleCode, EcPaymentTypeCode and
    // EcUnitCode are also names of code rows in other elements, so the meaning depends on the
    // parent.
    QOR_XML_ELEMENT(TXMLTerm, Term)
    QOR_XML_TEXT(EcUnitCode, EcOwnerCode, EcCashRegCode, EcItemCode, EcPaymentTypeCode, EcQorUnitCode, EcArticleCode)
};
using TXMLEcModuleCodeSysList = TXMLList<TXMLEcModuleCodeSys>;

class TXMLEcPaymentType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // A payment type has no ID field, so no other record here refers to it by key. Its report
    // definition is embedded in full.
    QOR_XML_TEXT(Tag, Name)
    QOR_XML_INTEGER(Type)
    QOR_XML_ELEMENT(TXMLRegReportDef, RegReportDef)
    QOR_XML_LIST(TXMLEcPaymentTypeCodeList, EcPaymentTypeCode)
};
using TXMLEcPaymentTypeList = TXMLList<TXMLEcPaymentType>;

// The economy report definition document binds a TXMLEcReport of its own (EconomyReportXML.h).
namespace regexchange {
// "ReportDef": the stored report definition document, as its bytes.
class TXMLEcReport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The nested namespace keeps the two classes apart; two different classes with one qualified
    // name in a program would break the one-definition rule. ReportDef holds bytes, while
    // RegReportDef is a structured element beside it.
    QOR_XML_TEXT(Tag, Name)
    QOR_XML_INTEGER(Type)
    QOR_XML_BYTES(ReportDef)
    QOR_XML_ELEMENT(TXMLRegReportDef, RegReportDef)
};
} // namespace regexchange
using TXMLEcReportList = TXMLList<regexchange::TXMLEcReport>;

class TXMLEcFileExport : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The plug-in is embedded with its library and signature. Settings is bytes here, although the
    // embedded RegPluginReport has a Settings that is text, so the two must not be mixed up.
    QOR_XML_ELEMENT(TXMLRegPluginReport, RegPluginReport)
    QOR_XML_TEXT(Description)
    QOR_XML_BYTES(Settings)
};
using TXMLEcFileExportList = TXMLList<TXMLEcFileExport>;

// An agreement; its "Settings" is plain text.
class TXMLEcContract : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EcContractID is the key that units refer to; AgreementID is a separate number. The limits
    // and reimbursements are decimals, while StartMonth and ResetYear are 16-bit integers.
    QOR_XML_INTEGER(EcContractID)
    QOR_XML_TEXT(Name)
    QOR_XML_INTEGER(AgreementID)
    QOR_XML_TEXT(AgreementCode)
    QOR_XML_DECIMAL(AckReimbursement, ReimbursementLimit1, ReimbursementLimit2)
    QOR_XML_INTEGER(CurrentReimbLevel)
    QOR_XML_TEXT(Settings)
    QOR_XML_INT16(StartMonth)
    QOR_XML_DECIMAL(InitialReimbursement)
    QOR_XML_BOOLEAN(ManualLevelShift)
    QOR_XML_INT16(ResetYear)
};
using TXMLEcContractList = TXMLList<TXMLEcContract>;

class TXMLEcUnit : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // A unit points to three other records by key: its agreement, its article list and its price
    // level. If those records get new keys on import, these three values have to be translated
    // too.
    QOR_XML_INTEGER(EcUnitID)
    QOR_XML_TEXT(Name)
    QOR_XML_INTEGER(EcContractID, EcCategoryID)
    QOR_XML_TEXT(ExtFilterValue)
    QOR_XML_LIST(TXMLEcUnitCodeList, EcUnitCode)
    QOR_XML_INTEGER(EcPriceLevelID)
};
using TXMLEcUnitList = TXMLList<TXMLEcUnit>;

class TXMLEcFeeCalculate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // FeeIncludesVat decides how VAT relates to the fee, so the two fields have to be read
    // together. SortOrder is an integer here, but text in the patient groups.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcFeeCalculateID)
    QOR_XML_TEXT(Name, Expr, ExprVar)
    QOR_XML_DECIMAL(VAT)
    QOR_XML_BOOLEAN(FeeIncludesVat)
    QOR_XML_INTEGER(Indicator)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_INTEGER(SortOrder)
};
using TXMLEcFeeCalculateList = TXMLList<TXMLEcFeeCalculate>;

class TXMLEcPriceLevel : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // EcPriceLevelID is what a unit's field of the same name refers to; CompUnitPrice is a
    // decimal, so fractions of the currency unit are kept.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcPriceLevelID)
    QOR_XML_TEXT(Name)
    QOR_XML_DECIMAL(CompUnitPrice)
    QOR_XML_BOOLEAN(Active)
};
using TXMLEcPriceLevelList = TXMLList<TXMLEcPriceLevel>;

class TXMLEcSummationType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // No other class here has a field that refers to EcSummationTypeID, so these records can be
    // read independently of the rest of the module.
    QOR_XML_TEXT(Tag)
    QOR_XML_INTEGER(EcSummationTypeID)
    QOR_XML_TEXT(Name, Description)
    QOR_XML_BOOLEAN(Active)
    QOR_XML_INTEGER(Mode)
};
using TXMLEcSummationTypeList = TXMLList<TXMLEcSummationType>;

// One economy module; "Settings" is its stored settings document, as its bytes.
class TXMLRegEcModule : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The keys come from another database, so a reader that assigns new ones needs each target
    // before its references: types, items, articles, combined articles, then lists. Units come
    // after agreements, lists and price levels, although EcPriceLevel is declared behind EcUnit.
    // EcItemTypeID and StatusEcItemTypeID refer to entries of EcItemType and need the same
    // translation.
    QOR_XML_TEXT(Tag, Name)
    QOR_XML_BYTES(Settings)
    QOR_XML_LIST(TXMLEcItemTypeList, EcItemType)
    QOR_XML_INTEGER(EcItemTypeID, StatusEcItemTypeID)
    QOR_XML_LIST(TXMLEcItemList, EcItem)
    QOR_XML_LIST(TXMLEcArticleList, EcArticle)
    QOR_XML_LIST(TXMLEcStructureArticleList, EcStructureArticle)
    QOR_XML_LIST(TXMLEcCategoryList, EcCategory)
    QOR_XML_LIST(TXMLEcModuleCodeSysList, EcModuleCodeSys)
    QOR_XML_LIST(TXMLEcPaymentTypeList, EcPaymentType)
    QOR_XML_LIST(TXMLEcReportList, EcReport)
    QOR_XML_LIST(TXMLEcFileExportList, EcFileExport)
    QOR_XML_LIST(TXMLEcContractList, EcContract)
    QOR_XML_LIST(TXMLEcUnitList, EcUnit)
    QOR_XML_LIST(TXMLEcFeeCalculateList, EcFeeCalculate)
    QOR_XML_LIST(TXMLEcPriceLevelList, EcPriceLevel)
    QOR_XML_LIST(TXMLEcSummationTypeList, EcSummationType)
};
using TXMLRegEcModuleList = TXMLList<TXMLRegEcModule>;

// Planner time codes; "Color" has red in its lowest byte, then green, then blue.
class TXMLTmCode : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // With red 255, green 128 and blue 0 the value is 255 + 128 * 256 = 33023; pure blue is
    // 16711680. Code that expects red in the highest of the three bytes must swap red and blue.
    QOR_XML_TEXT(Name)
    QOR_XML_INTEGER(Color)
    QOR_XML_TEXT(Description)
    QOR_XML_INTEGER(DefLength)
};
using TXMLRegTmCode = TXMLListElement<TXMLTmCode, "TmCode">;
using TXMLRegTmCodeList = TXMLList<TXMLRegTmCode>;

// A code-number definition: regular expressions and the formulas over their matches.
class TXMLCodeNumberCheck : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // RegCheck is matched first and EvalCheck works on what it matched, so changing the groups of
    // the expression can invalidate the formula.
    QOR_XML_TEXT(Name, RegCheck, EvalCheck)
};
using TXMLCodeNumberCheckList = TXMLList<TXMLCodeNumberCheck>;

class TXMLCodeNumber : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The fields come in pairs, an expression and the formula over its matches: RegSex with
    // GetSex, RegBirthDate with GetBirthDate and so on. Edit both halves of a pair together. "Reg"
    // means an expression here, not a register.
    QOR_XML_TEXT(Name, RegCodeNumber, GetCodeNumber, RegDisplay, GetDisplay, RegSex, GetSex, RegBirthDate, GetBirthDate)
    QOR_XML_LIST(TXMLCodeNumberCheckList, CodeNumberCheck)
};

class TXMLRegCodeNumbertype : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The register element holds a single definition, so several code-number types take several
    // RegCodeNumbertype elements.
    QOR_XML_ELEMENT(TXMLCodeNumber, CodeNumber)
};
using TXMLRegCodeNumbertypeList = TXMLList<TXMLRegCodeNumbertype>;

// Case templates: occasions with their activities, each list in its sort order.
class TXMLOccasionActivityType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // There is no field for the sort order: the position in the file is the order, so activities
    // must be added in sequence.
    QOR_XML_TEXT(Name, Module, Description)
};
using TXMLOccasionActivityTypeList = TXMLList<TXMLOccasionActivityType>;

class TXMLOccasionType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Its activities are nested inside it, so moving or copying an occasion takes them along
    // without any keys to repair.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLOccasionActivityTypeList, OccasionActivityType)
};
using TXMLOccasionTypeList = TXMLList<TXMLOccasionType>;

class TXMLOccasionTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLOccasionTypeList, OccasionType)
};

class TXMLRegOccasionTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The register element only wraps the template; its name is at OccasionTemplate().Name(), one
    // level below the register.
    QOR_XML_ELEMENT(TXMLOccasionTemplate, OccasionTemplate)
};
using TXMLRegOccasionTemplateList = TXMLList<TXMLRegOccasionTemplate>;

// The Danish billing catalogue, one list register per kind of record.
class TXMLEDkArticle : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // ArticleNr and TaxPercentage are integers, but PatientFee, ReimbursementBase and
    // ReimbursementFactor are text and must be converted before any calculation. A rate such as
    // 12.5 does not fit this TaxPercentage, whereas the one in TXMLEcArticle is a decimal.
    QOR_XML_INTEGER(ArticleNr)
    QOR_XML_TEXT(InconvenienceCode, SpecialityType, SpecialityNr, MainArticle, ArticleGroup, PatientFee, ReimbursementBase)
    QOR_XML_INTEGER(TaxPercentage)
    QOR_XML_TEXT(ReimbursementFactor, Local, ArticleCategory, PatientCardCategory)
};
using TXMLRegEDkArticles = TXMLListElement<TXMLEDkArticle, "EDkArticle">;
using TXMLRegEDkArticlesList = TXMLList<TXMLRegEDkArticles>;

class TXMLEDkArticleCodeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // ArticleNr leads to the article, while InconvenienceCode, SpecialityType and SpecialityNr
    // appear in both records. Compare them as text, since "01" and "1" are different values here.
    QOR_XML_TEXT(ArticleCode, InconvenienceCode, SpecialityType, SpecialityNr, ArticleText)
    QOR_XML_INTEGER(ArticleNr)
};
using TXMLRegEDkArticleCodes = TXMLListElement<TXMLEDkArticleCodeItem, "EDkArticleCodeItem">;
using TXMLRegEDkArticleCodesList = TXMLList<TXMLRegEDkArticleCodes>;

class TXMLEDkArticleGroupItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The code is stored under the name ArticleGroup, the same name and text type as the field in
    // TXMLEDkArticle.
    QOR_XML_TEXT(ArticleGroup, Description)
};
using TXMLRegEDkArticleGroup = TXMLListElement<TXMLEDkArticleGroupItem, "EDkArticleGroupItem">;
using TXMLRegEDkArticleGroupList = TXMLList<TXMLRegEDkArticleGroup>;

// "SortOrder" is text, leading zeros and all.
class TXMLEDkPatientGroupItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Text sorts character by character: "10" comes before "9" but after "09", so the zeros have
    // to be kept.
    QOR_XML_TEXT(PatientGroup, Description, SortOrder)
};
using TXMLRegEDkPatientGroup = TXMLListElement<TXMLEDkPatientGroupItem, "EDkPatientGroupItem">;
using TXMLRegEDkPatientGroupList = TXMLList<TXMLRegEDkPatientGroup>;

class TXMLEDkHealthInsuranceGroupItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The code's element is named after the kind of record, as in the invoice and organization
    // types below, so a shared reader needs that name as a parameter.
    QOR_XML_TEXT(HealthInsuranceGroup, Description)
};
using TXMLRegEDkHealthInsuranceGroup = TXMLListElement<TXMLEDkHealthInsuranceGroupItem, "EDkHealthInsuranceGroupItem">;
using TXMLRegEDkHealthInsuranceGroupList = TXMLList<TXMLRegEDkHealthInsuranceGroup>;

class TXMLEDkInvoiceTypeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(InvoiceType, Description)
};
using TXMLRegEDkInvoiceType = TXMLListElement<TXMLEDkInvoiceTypeItem, "EDkInvoiceTypeItem">;
using TXMLRegEDkInvoiceTypeList = TXMLList<TXMLRegEDkInvoiceType>;

class TXMLEDkOrganizationTypeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QOR_XML_TEXT(OrganizationType, Description)
};
using TXMLRegEDkOrganizationType = TXMLListElement<TXMLEDkOrganizationTypeItem, "EDkOrganizationTypeItem">;
using TXMLRegEDkOrganizationTypeList = TXMLList<TXMLRegEDkOrganizationType>;

// A referral type, named by the pair of its code and description; a referral type list
// names its referral types the same way.
class TXMLEDkReferralTypeItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // ReferralType alone is not enough to find a type: two entries with code 3 and different
    // descriptions are different types.
    QOR_XML_INTEGER(ReferralType)
    QOR_XML_TEXT(Description)
};
using TXMLRegEDkReferralType = TXMLListElement<TXMLEDkReferralTypeItem, "EDkReferralTypeItem">;
using TXMLRegEDkReferralTypeList = TXMLList<TXMLRegEDkReferralType>;
using TXMLEDkListReferralTypeItem = TXMLEDkReferralTypeItem;
using TXMLEDkListReferralTypeItemList = TXMLList<TXMLEDkListReferralTypeItem>;

class TXMLEDkSpecialityItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Number and type together name a speciality, and both are text.
    QOR_XML_TEXT(SpecialityNr, SpecialityType)
};
using TXMLEDkSpecialityItemList = TXMLList<TXMLEDkSpecialityItem>;

class TXMLEDkListReferralType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Two independent lists stand side by side: the referral types in the list and the
    // specialities it goes with. Their positions do not correspond, so entry 0 of one has nothing
    // to do with entry 0 of the other.
    QOR_XML_LIST(TXMLEDkListReferralTypeItemList, EDkListReferralTypeItem)
    QOR_XML_LIST(TXMLEDkSpecialityItemList, EDkSpecialityItem)
    QOR_XML_TEXT(ListName)
};
using TXMLRegEDkListReferralType = TXMLListElement<TXMLEDkListReferralType, "EDkListReferralType">;
using TXMLRegEDkListReferralTypeList = TXMLList<TXMLRegEDkListReferralType>;

// Prescription template lists: trees of folders and templates, carried by nesting.
class TXMLPrSvArticle : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Quantity is an integer, while the package and article numbers are text and keep leading
    // zeros.
    QOR_XML_TEXT(NplPackID)
    QOR_XML_INTEGER(Quantity)
    QOR_XML_TEXT(Package, ArticleNo)
};
using TXMLPrSvArticleData = TXMLListElement<TXMLPrSvArticle, "PrSvArticle">;

class TXMLPrSvTemplateItem;
using TXMLPrSvTemplateItemList = TXMLList<TXMLPrSvTemplateItem>;
class TXMLPrSvTemplateItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Folders and templates are the same class, told apart by Folder, and the drug fields exist on
    // both. PrSvArticleData is one element that wraps the articles, so they are one level deeper
    // than the other values.
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Folder)
    QOR_XML_TEXT(NplID, DrugID, DrugName, Strength, Form, Dosage, ShortDosage)
    QOR_XML_BOOLEAN(WhenNecessary)
    QOR_XML_TEXT(AtcCode)
    QOR_XML_BOOLEAN(StartPackage, Substitute)
    QOR_XML_INTEGER(Iteration, IterationInterval)
    QOR_XML_TEXT(IterationIntervalPeriod, StrengthText, QuantityText)
    QOR_XML_ELEMENT(TXMLPrSvArticleData, PrSvArticleData)
    QOR_XML_TEXT(Description)
    QOR_XML_LIST(TXMLPrSvTemplateItemList, PrSvTemplateItem)
};

class TXMLRegPrSvTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The first level of the tree; deeper levels hang in the items' own PrSvTemplateItem lists,
    // and there are no parent keys.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLPrSvTemplateItemList, PrSvTemplateItem)
};
using TXMLRegPrSvTemplateList = TXMLList<TXMLRegPrSvTemplate>;

// "TreamentPeriod" is the element's name as files spell it.
class TXMLPrIntTemplateItem;
using TXMLPrIntTemplateItemList = TXMLList<TXMLPrIntTemplateItem>;
class TXMLPrIntTemplateItem : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // The misspelled element names are part of the file format, so correcting one would stop
    // existing files from being read. PrescRegID is a key, not an embedded register, and the
    // package is given directly here instead of through article rows.
    QOR_XML_TEXT(Name)
    QOR_XML_BOOLEAN(Folder)
    QOR_XML_TEXT(DrugID, DrugName, Strength, Form, ShortForm, AtcCode, Dosage, ShortDosage)
    QOR_XML_BOOLEAN(WhenNecessary, Substitute)
    QOR_XML_TEXT(Package)
    QOR_XML_INTEGER(PackageNum, Iteration, TreamentPeriod, Reimbursment)
    QOR_XML_TEXT(Description)
    QOR_XML_INTEGER(PrescRegID)
    QOR_XML_LIST(TXMLPrIntTemplateItemList, PrIntTemplateItem)
};

class TXMLRegPrIntTemplate : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Has the same shape as the register above but another item class; the two trees cannot share
    // items because their element names and fields differ.
    QOR_XML_TEXT(Name, Description)
    QOR_XML_LIST(TXMLPrIntTemplateItemList, PrIntTemplateItem)
};
using TXMLRegPrIntTemplateList = TXMLList<TXMLRegPrIntTemplate>;

// "Data": one list per register element, in the order of the register table.
class TXMLData : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Six lists use TXMLRegKeywordType, and just the element name tells RegKeyword from
    // RegMeasurement or the four code-system registers. A new register needs its class, its list
    // alias and an entry here to be reachable. AppendQorDataToFile copies child elements by node,
    // so it does not depend on this table.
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
    QOR_XML_LIST(TXMLRegPrescRegList, RegPrescReg)
    QOR_XML_LIST(TXMLRegCPSInfoList, RegCPSInfo)
    QOR_XML_LIST(TXMLRegOrvexServerList, RegOrvexServer)
    QOR_XML_LIST(TXMLRegOrvexClientList, RegOrvexClient)
    QOR_XML_LIST(TXMLRegLabCatalogList, RegLabCatalog)
    QOR_XML_LIST(TXMLRegTimeSerieList, RegTimeSerie)
    QOR_XML_LIST(TXMLRegStatusCheckTemplateList, RegStatusCheckTemplate)
    QOR_XML_LIST(TXMLRegDrugDosageList, RegDrugDosage)
    QOR_XML_LIST(TXMLRegPluginClassAdminImportList, RegPluginClassAdminImport)
    QOR_XML_LIST(TXMLRegHealthIssuesRegList, RegHealthIssuesReg)
    QOR_XML_LIST(TXMLRegDrawSymbolList, RegDrawSymbol)
    QOR_XML_LIST(TXMLRegDrawImageList, RegDrawImage)
    QOR_XML_LIST(TXMLRegEcModuleList, RegEcModule)
    QOR_XML_LIST(TXMLRegTmCodeList, RegTmCode)
    QOR_XML_LIST(TXMLRegCodeNumbertypeList, RegCodeNumbertype)
    QOR_XML_LIST(TXMLRegOccasionTemplateList, RegOccasionTemplate)
    QOR_XML_LIST(TXMLRegEDkArticlesList, RegEDkArticles)
    QOR_XML_LIST(TXMLRegEDkArticleCodesList, RegEDkArticleCodes)
    QOR_XML_LIST(TXMLRegEDkArticleGroupList, RegEDkArticleGroup)
    QOR_XML_LIST(TXMLRegEDkPatientGroupList, RegEDkPatientGroup)
    QOR_XML_LIST(TXMLRegEDkHealthInsuranceGroupList, RegEDkHealthInsuranceGroup)
    QOR_XML_LIST(TXMLRegRadiologyCatalogList, RegRadiologyCatalog)
    QOR_XML_LIST(TXMLRegEDkInvoiceTypeList, RegEDkInvoiceType)
    QOR_XML_LIST(TXMLRegEDkOrganizationTypeList, RegEDkOrganizationType)
    QOR_XML_LIST(TXMLRegEDkReferralTypeList, RegEDkReferralType)
    QOR_XML_LIST(TXMLRegEDkListReferralTypeList, RegEDkListReferralType)
    QOR_XML_LIST(TXMLRegDocTypeList, RegDocType)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegUserCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegUnitCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegAddressCodeSys)
    QOR_XML_LIST(TXMLRegKeywordTypeList, RegPatientCodeSys)
    QOR_XML_LIST(TXMLRegPrSvTemplateList, RegPrSvTemplate)
    QOR_XML_LIST(TXMLRegAidProvList, RegAidProv)
    QOR_XML_LIST(TXMLRegPrIntTemplateList, RegPrIntTemplate)
    QOR_XML_LIST(TXMLRegExternalPrintoutList, RegExternalPrintout)
    QOR_XML_LIST(TXMLRegAutoCorrectionList, RegAutoCorrection)
};

// The root "QorData"; the first access to Data creates the "Data" element.
class TXMLQorData : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    // Since access can create the element, even code that only means to read may change the tree.
    // Appending relies on it: a file with an empty root still gets a "Data" to receive the copies.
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
// Appends a deep copy of source (attributes, child elements, text, a CDATA section as one) as
// parent's last child.
void AppendXmlCopy(XmlNode parent, const XmlNode& source);
// Appends a deep copy of every child of document's "Data" to the "Data" of the register file
// fileName, in order, and writes that file back; nothing is merged. Throws XmlError when the
// file is no register exchange document, qor::Exception when it cannot be written.
void AppendQorDataToFile(const QString& fileName, TXMLQorData document);

} // namespace qor
