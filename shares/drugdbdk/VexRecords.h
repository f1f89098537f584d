/*
 * Plain value records that hold what the drug service delivers, with list aliases for the sets it
 * returns. They contain no logic beyond memberwise comparison. Numbers and flags start at 0 and
 * false, so a record that is filled only partly still has defined values.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The records of the Danish drug database, shared by its client and the stand-in of its web
// service.
namespace qor::vex {

struct VEXVersion {
    QString VersionId;
    QString VersionVEX;
    QString VersionLMS;
    QString VersionEuro;
    QString VersionHK;

    // Compares member by member in declaration order; a member added later takes part without
    // further code.
    bool operator==(const VEXVersion&) const = default;
};

// Comparison covers the float strength exactly, without tolerance, and also members that a reader
// may leave at their defaults.
struct Drug {
    QString VEXDrugId;
    QString TradeName;
    QString CompanyName;
    QString AtcCode;
    float StrengthNumeric = 0;
    QString StrengthUnit;
    QString StrengthText;
    bool Substitution = false;
    QString FormTextShort;
    QString FormText;
    bool Narcotic = false;
    bool WarningTraffic = false;
    bool WarningLactation = false;
    bool WarningPregnancy = false;
    bool Interaction = false;
    bool PrescNotNeeded = false;
    bool DosDispensable = false;
    QString DeliveryCode;
    bool EuroMedic = false;
    bool BenefitClause = false;

    bool operator==(const Drug&) const = default;
};

// VEXDrugId has the same name and type as in Drug and ties the package to its drug; several
// articles can carry the same one.
struct Article {
    QString VEXDrugId;
    int ArticleNo = 0;
    float PackageSizeNumeric = 0;
    QString PackageSizeUnit;
    QString PackageSizeText;
    QString PackageText;
    QString PriceGroup;
    float PriceTotal = 0;
    float PriceUnit = 0;
    float PriceDDD = 0;
    float PriceCheapest = 0;

    bool operator==(const Article&) const = default;
};

// Holds no drug id, so code that passes patterns around has to keep the drug they belong to beside
// them.
struct DosagePattern {
    int DosageId = 0;
    QString DosageText;
    QString DosageTextShort;
    int SortOrder = 0;

    bool operator==(const DosagePattern&) const = default;
};

struct IndicationPattern {
    int IndicationId = 0;
    QString IndicationText;
    int SortOrder = 0;

    bool operator==(const IndicationPattern&) const = default;
};

struct FassText {
    QString FassTextId;
    QString TradeName; // may hold HTML line breaks
    QString CompanyName;
    QString FormText; // may hold HTML line breaks
    QString AtcCode;
    QString Characteristic;
    bool IsPrescriptionRequired = false;
    QString Text; // an HTML document
};

struct DrugInteraction {
    int InteractionId = 0;
    QStringList DrugIds;
    int DocClassification = 0;
    QString SevClassification;
};

// Both members are strings, so a brace list in the wrong order still compiles: the title comes
// first here, then the text.
struct InteractionSection {
    QString Sectiontitle;
    QString SectionText;
};

struct ShortInteraction {
    int InteractionId = 0;
    QList<InteractionSection> Sections;
};

struct Atc {
    QString AtcCode;
    QString Text;
};

using ArrayOfDrug = QList<Drug>;
using ArrayOfArticle = QList<Article>;
using ArrayOfDosagePattern = QList<DosagePattern>;
using ArrayOfIndicationPattern = QList<IndicationPattern>;
using ArrayOfFassText = QList<FassText>;
using ArrayOfDrugInteraction = QList<DrugInteraction>;
using ArrayOfShortInteraction = QList<ShortInteraction>;
using ArrayOfAtc = QList<Atc>;
using ArrayOfString = QStringList;
using ArrayOfInt = QList<int>;

} // namespace qor::vex
