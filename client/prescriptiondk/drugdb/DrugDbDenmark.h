#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <optional>

// The Danish drug database as the prescription frames see it: one interface, answered by the
// drug web service or by the spreadsheet source, and the records its operations return. Records
// are values: whatever an operation returns belongs to the caller.
namespace qor::vex {

struct VEXVersion {
    QString VersionId;
    QString VersionVEX;
    QString VersionLMS;
    QString VersionEuro;
    QString VersionHK;
};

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

// The drug-database interface. A source reports the failure of a single call itself and then
// answers nullopt or an empty list; callers go on with that. Name and ATC searches take the
// key as the search frame builds it, with a trailing "%" as the wildcard.
class vexWebSoap {
public:
    virtual ~vexWebSoap() = default;

    virtual std::optional<VEXVersion> getVEXVersion() = 0;
    virtual ArrayOfDrug getDrugsByTradeName(const QString& sTradeName) = 0;
    virtual ArrayOfDrug getDrugsByAtcCode(const QString& sAtcCode) = 0;
    // The web source raises DrugNotFound for an id the service does not know.
    virtual std::optional<Drug> getDrugByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfArticle getArticlesByTradeName(const QString& sTradeName) = 0;
    virtual ArrayOfArticle getArticlesByAtcCode(const QString& sAtcCode) = 0;
    virtual ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) = 0;
    virtual ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) = 0;
    virtual ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) = 0;
    // One entry per id in the order of the ids where the source finds one; a failed single
    // call of the web source leaves nullopt in its place.
    virtual QList<std::optional<Drug>> getDrugsByDrugIdList(const ArrayOfString& aDrugId) = 0;
    virtual ArrayOfFassText getFassTextsByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfDrug getDrugsGenericBySubstance(const QString& sDrugId) = 0;
    virtual ArrayOfDrug getDrugsGenericByStrength(const QString& sDrugId) = 0;
    virtual ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString& sDrugId,
                                                                      const ArrayOfString& aDrugId) = 0;
    virtual ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString& sDrugId, const QString& sSevCls) = 0;
    virtual ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const ArrayOfInt& aInteractionId) = 0;
    virtual ArrayOfAtc getAtcsByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfAtc getAtcsByAtcCode(const QString& sAtc) = 0;
};

// A source lives as long as its last holder (the edit frame, the dose-change frame).
using DrugDatabase = std::shared_ptr<vexWebSoap>;

// Raised by the web source's getDrugByDrugId when the service answers without the drug.
class DrugNotFound : public std::runtime_error {
public:
    explicit DrugNotFound(const QString& drugId)
        : std::runtime_error(QStringLiteral("DrugId %1 could not be found!").arg(drugId).toStdString()),
          m_drugId(drugId)
    {
    }
    const QString& DrugId() const { return m_drugId; }

private:
    QString m_drugId;
};

} // namespace qor::vex
