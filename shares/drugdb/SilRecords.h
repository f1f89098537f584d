#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The records of the drug-database service as they travel; each record lists the fields this
// system reads or the stand-in service fills, under their wire names.
namespace qor::sil {

struct ApiVersion {
    int build = 0;
    int major = 0;
    int minor = 0;
};

struct DataVersion {
    int dataVersionId = 0;
    QString dataVersionType;
    QString version;
};

struct Atc {
    QString atcCode;
    int lev = 0;
    QString textSv;
};

struct Drug {
    QString controlClassCode;
    QString drugClassificationCode;
    QString drugFormCode;
    QString drugFormTextSv;
    QString drugId;
    bool hasRecommendedArticle = false;
    int interactionStatus = -1;
    QString interchangeableFlag;
    QString lactationGroup;
    int pharmaceuticalFormGroupId = 0;
    QString pharmaceuticalFormGroupName;
    QString pregnancyCategory;
    int strengthGroupId = 0;
    QString strengthGroupName;
    float strengthNumeric = 0;
    QString strengthNumericUnit;
    QString strengthText;
    int substanceGroupId = 0;
    QString substanceGroupName;
    QString tradeName;
};

struct DistributedDrug {
    QString drugFormCode;
    QString drugFormTextSv;
    QString drugId;
    bool hasRecommendedArticle = false;
    QString interchangeableFlag;
    QString marketingAuthHolder;
    QString nplId;
    float strengthNumeric = 0;
    QString strengthNumericUnit;
    QString strengthText;
    QString tradeName;
};

struct DrugArticle {
    QString articleNo;
    // Defined daily doses in one package.
    float dddPerPackage = 0;
    QString distributedTradeName;
    QString drugId;
    bool isAntiRecommended = false;
    bool isRecommended = false;
    float lfnPriceAupExclMoms = 0;
    float lfnPriceAupPrescription = 0;
    QString nplId;
    QString nplPackId;
    float nplPriceAupPrescription = 0;
    QString packSizeAlphanumeric;
    int packSizeMultiplier1 = 0;
    int packSizeMultiplier2 = 0;
    float packSizeNumeric = 0;
    QString packSizeNumericUnit;
    QString packSizeText;
    // What restricts the package's benefit; empty when nothing does.
    QString packageNoteLfn;
    QString packageText;
};

struct Dosage {
    QString administration;
    QString dosageUnit;
    QString dosageUnitIndefinite;
    QString dosageUnitPlural;
};

struct DrugForm {
    QList<Dosage> dosages;
    QString drugFormCode;
    QString drugFormGroupNameSv;
    QString drugFormTextSv;
};

struct FassTextHead {
    QString atcCode;
    QString characteristic;
    QString drugForm;
    int fassTextId = 0;
    QString fileId;
    QString headLines;
    bool isOriginalText = false;
    bool isPrescriptionRequired = false;
    QString lactationGroup;
    QString manufacturerCompanyName;
    int narcoticClassification = 0;
    QString pregnancyCategory;
    QString tradeName;
};

// The head's fields with the HTML text.
struct FassText : FassTextHead {
    QString text;
};

// An aid or provision article (no drug); expirationDate is the service's date text.
struct NoneDrugArticle {
    QString articleGroupCode;
    QString articleName;
    QString articleNo;
    QString assortmentCode;
    QString companySupplierName;
    QString expirationDate;
    bool isStopped = false;
    QString packDescription;
    float sellingPrice = 0;
    float sizeNum = 0;
    QString sizeText;
    QString sizeUnit;
    QString strengthText;
};

// What the service adds to an aid or provision article; controlCode "09" asks for amount and
// strength.
struct NoneDrugArticleComplement {
    QString articleNo;
    QString controlCode;
    QString expirationDate;
    bool isDiscounted = false;
    bool isPrescriptionRequired = false;
};

struct DrugInteraction {
    int docClassification = 0;
    QStringList drugIds;
    int interactionId = 0;
    QString sevClassification;
};

struct InteractionSection {
    QString sectionText;
    QString sectionTitle;
};

struct ShortInteraction {
    int interactionId = 0;
    QList<InteractionSection> sections;
};

// The text of a lactation group ("I", "II", "III", "IVa", "IVb").
struct LactationGroupInfo {
    QString lactGroup;
    int seriousnessLevel = 0;
    QString text;
};

// The text of a pregnancy category ("A", "B:1", "B:2", "B:3", "C", "D").
struct PregnancyCategoryInfo {
    QString category;
    int seriousnessLevel = 0;
    QString text;
};

// A region of the service, by which drug selections and recommendations differ.
struct Region {
    int regionId = 0;
    QString regionName;
};

// The service's fault record.
struct SilExceptionRecord {
    int errorCode = 0;
    QString errorMsg;
};

} // namespace qor::sil
