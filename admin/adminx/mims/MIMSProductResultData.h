/*
 * Maps a product answer onto nested typed views. A caller starts from GetMIMSProductResult, takes
 * the Root of the binding and steps down through Detail and Product to the part it wants. Each
 * step wraps one child element found by its name, and attributes are converted when they are asked
 * for, not when the answer is loaded. Shared bases supply the reference, name and count, and the
 * classes here add their own children and attributes. Where an element name repeats, the first one
 * answers, except for companies, which are reached by position.
 */
#pragma once

#include "MIMSResultReading.h"

// The drug database's answer to a product request, read only.
namespace qor::MIMSProductResultData {

using TXMLProductLineType = TXMLMIMSNamed;
using TXMLFormType = TXMLMIMSNamed;
using TXMLRouteType = TXMLMIMSNamed;
using TXMLPackageType = TXMLMIMSReferenced;
using TXMLImagesType = TXMLMIMSCounted;
using TXMLTherapeuticClassesType = TXMLMIMSCounted;
using TXMLIdentifiersType = TXMLMIMSCounted;

// Count and Route are independent: Count reads the stored "count" and fails when there is none,
// while Route looks for the element itself. With two routes, "oral" and "rectal", Route gives
// "oral" and the second cannot be reached from here.
class TXMLRoutesType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    TXMLRouteType Route() { return ChildAs<TXMLRouteType>(QStringLiteral("Route")); }
};

// The strengths are read as integers but the volume as text, so strength "500" becomes 500 while
// perVolume "5.5" keeps its fraction.
class TXMLMoleculeType : public TXMLMIMSNamed {
public:
    using TXMLMIMSNamed::TXMLMIMSNamed;
    QString LanguageCode() const { return Attribute(QStringLiteral("languageCode")); }
    QString NameSourceCode() const { return Attribute(QStringLiteral("nameSourceCode")); }
    // Throws a conversion error when the attribute is absent or no whole number, for example
    // "0.5". A caller that cannot rely on a strength being present must be ready for that.
    int Strength() const { return MIMSIntegerAttribute(*this, QStringLiteral("strength")); }
    int MaximumStrength() const { return MIMSIntegerAttribute(*this, QStringLiteral("maximumStrength")); }
    QString StrengthUnit() const { return Attribute(QStringLiteral("strengthUnit")); }
    QString PerVolume() const { return Attribute(QStringLiteral("perVolume")); }
    QString PerVolumeUnit() const { return Attribute(QStringLiteral("perVolumeUnit")); }
};

class TXMLMoleculesType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    // A composition of several molecules gives its first one; Count is the way to learn that the
    // database reports more.
    TXMLMoleculeType Molecule() { return ChildAs<TXMLMoleculeType>(QStringLiteral("Molecule")); }
};

class TXMLActiveCompositionType : public TXMLMIMSReferenced {
public:
    using TXMLMIMSReferenced::TXMLMIMSReferenced;
    TXMLMoleculesType Molecules() { return ChildAs<TXMLMoleculesType>(QStringLiteral("Molecules")); }
};

// The path from an item to its molecules runs through this group, then ActiveComposition, then
// Molecules. A level missing on the way reads as an empty element, so the failure appears only at
// an integer attribute such as Strength.
class TXMLActiveCompositionGroupType : public TXMLMIMSReferenced {
public:
    using TXMLMIMSReferenced::TXMLMIMSReferenced;
    TXMLActiveCompositionType ActiveComposition()
    {
        return ChildAs<TXMLActiveCompositionType>(QStringLiteral("ActiveComposition"));
    }
};

class TXMLItemType : public TXMLMIMSNamed {
public:
    using TXMLMIMSNamed::TXMLMIMSNamed;
    TXMLFormType Form() { return ChildAs<TXMLFormType>(QStringLiteral("Form")); }
    TXMLRoutesType Routes() { return ChildAs<TXMLRoutesType>(QStringLiteral("Routes")); }
    TXMLImagesType Images() { return ChildAs<TXMLImagesType>(QStringLiteral("Images")); }
    TXMLActiveCompositionGroupType ActiveCompositionGroup()
    {
        return ChildAs<TXMLActiveCompositionGroupType>(QStringLiteral("ActiveCompositionGroup"));
    }
};

// Item gives the first item even when "count" is larger, and an answer without a "count" still
// gives its item as long as Count is not called.
class TXMLItemsType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    TXMLItemType Item() { return ChildAs<TXMLItemType>(QStringLiteral("Item")); }
};

class TXMLPackagesType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    TXMLPackageType Package() { return ChildAs<TXMLPackageType>(QStringLiteral("Package")); }
};

// Derives from the plain node because it offers a code and a name but no reference, unlike the
// named elements.
class TXMLATCCodeType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Code() const { return Attribute(QStringLiteral("code")); }
    QString Name() const { return Attribute(QStringLiteral("name")); }
};

class TXMLATCCodesType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    TXMLATCCodeType ATCCode() { return ChildAs<TXMLATCCodeType>(QStringLiteral("ATCCode")); }
};

// A company; its CompanyType has the same structure.
class TXMLCompanyType : public TXMLMIMSNamed {
public:
    using TXMLMIMSNamed::TXMLMIMSNamed;
    // The type can return itself because member bodies are compiled once the class is complete. A
    // company without a CompanyType gives an empty one.
    TXMLCompanyType CompanyType() { return ChildAs<TXMLCompanyType>(QStringLiteral("CompanyType")); }
};

// The companies: every "Company" in document order, whatever "count" says.
class TXMLCompaniesType : public TXMLMIMSCounted {
public:
    using TXMLMIMSCounted::TXMLMIMSCounted;
    // Counts the elements found, so it is the right upper bound for Company, with positions from 0
    // to CompanyCount() - 1. The inherited Count may differ from it and must not drive a loop.
    int CompanyCount() { return ChildList(QStringLiteral("Company")).Count(); }
    // XmlError for a position outside the list.
    TXMLCompanyType Company(int index) { return TXMLCompanyType(ChildList(QStringLiteral("Company")).Item(index)); }
};

// A product; its ProductType has the same structure.
class TXMLProductType : public TXMLMIMSNamed {
public:
    using TXMLMIMSNamed::TXMLMIMSNamed;
    QString Code() const { return Attribute(QStringLiteral("code")); }
    TXMLProductLineType ProductLine() { return ChildAs<TXMLProductLineType>(QStringLiteral("ProductLine")); }
    // An absent ProductType reads as an empty product that can be asked for its ProductType again.
    // Code that walks down this chain must therefore stop on an empty value, since no step fails
    // by itself.
    TXMLProductType ProductType() { return ChildAs<TXMLProductType>(QStringLiteral("ProductType")); }
    TXMLItemsType Items() { return ChildAs<TXMLItemsType>(QStringLiteral("Items")); }
    TXMLPackagesType Packages() { return ChildAs<TXMLPackagesType>(QStringLiteral("Packages")); }
    // Finds the Images directly under the product. An item has its own Images with a separate
    // count, so the two are not interchangeable.
    TXMLImagesType Images() { return ChildAs<TXMLImagesType>(QStringLiteral("Images")); }
    TXMLTherapeuticClassesType TherapeuticClasses()
    {
        return ChildAs<TXMLTherapeuticClassesType>(QStringLiteral("TherapeuticClasses"));
    }
    TXMLATCCodesType ATCCodes() { return ChildAs<TXMLATCCodesType>(QStringLiteral("ATCCodes")); }
    TXMLCompaniesType Companies() { return ChildAs<TXMLCompaniesType>(QStringLiteral("Companies")); }
    TXMLIdentifiersType Identifiers() { return ChildAs<TXMLIdentifiersType>(QStringLiteral("Identifiers")); }
};

class TXMLDetailType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    // An answer with several products is read as its first; later ones are ignored without an
    // error.
    TXMLProductType Product() { return ChildAs<TXMLProductType>(QStringLiteral("Product")); }
};

// The root element. LoadMIMSResult has already made sure that it is named "Result" and lies in no
// namespace.
class TXMLResultType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Copyright() const { return Attribute(QStringLiteral("copyright")); }
    // Handed out as the text in the answer, with no check that it is a date.
    QString ExpiryDate() const { return Attribute(QStringLiteral("expiryDate")); }
    TXMLDetailType Detail() { return ChildAs<TXMLDetailType>(QStringLiteral("Detail")); }
};

using IXMLResultType = XmlDocumentBinding<TXMLResultType>;

// The answer text as a product result; the failures of LoadMIMSResult.
IXMLResultType GetMIMSProductResult(const QString& answer);

// The product request for the drug identifier, escaped as attribute text.
QString MIMSProductRequest(const QString& drugId);

} // namespace qor::MIMSProductResultData
