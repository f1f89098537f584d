#include "SilWire.h"

#include <variant>

namespace qor::sil {

namespace {

template <typename Record>
using Field = std::variant<QString Record::*, int Record::*, bool Record::*, float Record::*, QStringList Record::*,
                           QList<Dosage> Record::*, QList<InteractionSection> Record::*>;

template <typename Record>
struct Member {
    const char* wireName;
    Field<Record> field;
};

template <typename Record>
struct Layout;

#define QOR_SIL_LAYOUT(RecordName, ...) \
    template <> \
    struct Layout<RecordName> { \
        static constexpr const char* kName = #RecordName; \
        static const QList<Member<RecordName>>& Members() \
        { \
            using R = RecordName; \
            static const QList<Member<R>> members{__VA_ARGS__}; \
            return members; \
        } \
    };

QOR_SIL_LAYOUT(ApiVersion, {"build", &R::build}, {"major", &R::major}, {"minor", &R::minor})
QOR_SIL_LAYOUT(DataVersion, {"dataVersionId", &R::dataVersionId}, {"dataVersionType", &R::dataVersionType},
               {"version", &R::version})
QOR_SIL_LAYOUT(Atc, {"atcCode", &R::atcCode}, {"lev", &R::lev}, {"textSv", &R::textSv})
QOR_SIL_LAYOUT(Drug, {"controlClassCode", &R::controlClassCode}, {"drugClassificationCode", &R::drugClassificationCode},
               {"drugFormCode", &R::drugFormCode}, {"drugFormTextSv", &R::drugFormTextSv}, {"drugId", &R::drugId},
               {"hasRecommendedArticle", &R::hasRecommendedArticle}, {"interactionStatus", &R::interactionStatus},
               {"interchangeableFlag", &R::interchangeableFlag}, {"lactationGroup", &R::lactationGroup},
               {"pharmaceuticalFormGroupId", &R::pharmaceuticalFormGroupId},
               {"pharmaceuticalFormGroupName", &R::pharmaceuticalFormGroupName}, {"pregnancyCategory", &R::pregnancyCategory},
               {"strengthGroupId", &R::strengthGroupId}, {"strengthGroupName", &R::strengthGroupName},
               {"strengthNumeric", &R::strengthNumeric}, {"strengthNumericUnit", &R::strengthNumericUnit},
               {"strengthText", &R::strengthText}, {"substanceGroupId", &R::substanceGroupId},
               {"substanceGroupName", &R::substanceGroupName}, {"tradeName", &R::tradeName})
QOR_SIL_LAYOUT(DistributedDrug, {"drugFormCode", &R::drugFormCode}, {"drugFormTextSv", &R::drugFormTextSv},
               {"drugId", &R::drugId}, {"hasRecommendedArticle", &R::hasRecommendedArticle},
               {"interchangeableFlag", &R::interchangeableFlag}, {"marketingAuthHolder", &R::marketingAuthHolder},
               {"nplId", &R::nplId}, {"strengthNumeric", &R::strengthNumeric}, {"strengthNumericUnit", &R::strengthNumericUnit},
               {"strengthText", &R::strengthText}, {"tradeName", &R::tradeName})
QOR_SIL_LAYOUT(DrugArticle, {"articleNo", &R::articleNo}, {"dddPerPackage", &R::dddPerPackage},
               {"distributedTradeName", &R::distributedTradeName}, {"drugId", &R::drugId},
               {"isAntiRecommended", &R::isAntiRecommended}, {"isRecommended", &R::isRecommended},
               {"lfnPriceAupExclMoms", &R::lfnPriceAupExclMoms}, {"lfnPriceAupPrescription", &R::lfnPriceAupPrescription},
               {"nplId", &R::nplId}, {"nplPackId", &R::nplPackId}, {"nplPriceAupPrescription", &R::nplPriceAupPrescription},
               {"packSizeAlphanumeric", &R::packSizeAlphanumeric}, {"packSizeMultiplier1", &R::packSizeMultiplier1},
               {"packSizeMultiplier2", &R::packSizeMultiplier2}, {"packSizeNumeric", &R::packSizeNumeric},
               {"packSizeNumericUnit", &R::packSizeNumericUnit}, {"packSizeText", &R::packSizeText},
               {"packageNoteLfn", &R::packageNoteLfn}, {"packageText", &R::packageText})
QOR_SIL_LAYOUT(Dosage, {"administration", &R::administration}, {"dosageUnit", &R::dosageUnit},
               {"dosageUnitIndefinite", &R::dosageUnitIndefinite}, {"dosageUnitPlural", &R::dosageUnitPlural})
QOR_SIL_LAYOUT(DrugForm, {"dosages", &R::dosages}, {"drugFormCode", &R::drugFormCode},
               {"drugFormGroupNameSv", &R::drugFormGroupNameSv}, {"drugFormTextSv", &R::drugFormTextSv})
// A FASS text's fields are its head's with text inserted before tradeName.
QOR_SIL_LAYOUT(FassText, {"atcCode", &R::atcCode}, {"characteristic", &R::characteristic}, {"drugForm", &R::drugForm},
               {"fassTextId", &R::fassTextId}, {"fileId", &R::fileId}, {"headLines", &R::headLines},
               {"isOriginalText", &R::isOriginalText}, {"isPrescriptionRequired", &R::isPrescriptionRequired},
               {"lactationGroup", &R::lactationGroup}, {"manufacturerCompanyName", &R::manufacturerCompanyName},
               {"narcoticClassification", &R::narcoticClassification}, {"pregnancyCategory", &R::pregnancyCategory},
               {"text", &R::text}, {"tradeName", &R::tradeName})
QOR_SIL_LAYOUT(NoneDrugArticle, {"articleGroupCode", &R::articleGroupCode}, {"articleName", &R::articleName},
               {"articleNo", &R::articleNo}, {"assortmentCode", &R::assortmentCode},
               {"companySupplierName", &R::companySupplierName}, {"expirationDate", &R::expirationDate},
               {"isStopped", &R::isStopped}, {"packDescription", &R::packDescription}, {"sellingPrice", &R::sellingPrice},
               {"sizeNum", &R::sizeNum}, {"sizeText", &R::sizeText}, {"sizeUnit", &R::sizeUnit},
               {"strengthText", &R::strengthText})
QOR_SIL_LAYOUT(NoneDrugArticleComplement, {"articleNo", &R::articleNo}, {"controlCode", &R::controlCode},
               {"expirationDate", &R::expirationDate}, {"isDiscounted", &R::isDiscounted},
               {"isPrescriptionRequired", &R::isPrescriptionRequired})
QOR_SIL_LAYOUT(DrugInteraction, {"docClassification", &R::docClassification}, {"drugIds", &R::drugIds},
               {"interactionId", &R::interactionId}, {"sevClassification", &R::sevClassification})
QOR_SIL_LAYOUT(InteractionSection, {"sectionText", &R::sectionText}, {"sectionTitle", &R::sectionTitle})
QOR_SIL_LAYOUT(ShortInteraction, {"interactionId", &R::interactionId}, {"sections", &R::sections})
QOR_SIL_LAYOUT(LactationGroupInfo, {"lactGroup", &R::lactGroup}, {"seriousnessLevel", &R::seriousnessLevel}, {"text", &R::text})
QOR_SIL_LAYOUT(PregnancyCategoryInfo, {"category", &R::category}, {"seriousnessLevel", &R::seriousnessLevel}, {"text", &R::text})
QOR_SIL_LAYOUT(Region, {"regionId", &R::regionId}, {"regionName", &R::regionName})
QOR_SIL_LAYOUT(SilExceptionRecord, {"errorCode", &R::errorCode}, {"errorMsg", &R::errorMsg})

#undef QOR_SIL_LAYOUT

// The head travels with the FASS text's fields but for text.
template <>
struct Layout<FassTextHead> {
    static constexpr const char* kName = "FassTextHead";
};

template <typename Record>
SoapType TypeOf()
{
    return {kSilNamespace, QString::fromLatin1(Layout<Record>::kName)};
}

template <typename Record>
SoapValue EncodeMember(const Record& record, const Member<Record>& member)
{
    const QString name = QString::fromLatin1(member.wireName);
    return std::visit(
        [&](auto pointer) -> SoapValue {
            using Value = std::remove_cvref_t<decltype(record.*pointer)>;
            const Value& value = record.*pointer;
            if constexpr (std::is_same_v<Value, QString>)
                return SoapValue::Text(name, value);
            else if constexpr (std::is_same_v<Value, int>)
                return SoapValue::Int(name, value);
            else if constexpr (std::is_same_v<Value, bool>)
                return SoapValue::Bool(name, value);
            else if constexpr (std::is_same_v<Value, float>)
                return SoapValue::Float(name, value);
            else if constexpr (std::is_same_v<Value, QStringList>)
                return SoapValue::TextArray(name, value);
            else
                return ToSoapArray(value, name);
        },
        member.field);
}

template <typename Record>
void DecodeMember(const SoapValue& value, const Member<Record>& member, Record& record)
{
    const QString name = QString::fromLatin1(member.wireName);
    std::visit(
        [&](auto pointer) {
            using Value = std::remove_cvref_t<decltype(record.*pointer)>;
            Value& target = record.*pointer;
            if constexpr (std::is_same_v<Value, QString>)
                target = value.TextOf(name);
            else if constexpr (std::is_same_v<Value, int>)
                target = value.IntOf(name);
            else if constexpr (std::is_same_v<Value, bool>)
                target = value.BoolOf(name);
            else if constexpr (std::is_same_v<Value, float>)
                target = value.FloatOf(name);
            else if constexpr (std::is_same_v<Value, QStringList>)
                target = value.TextsOf(name);
            else if (const SoapValue* array = value.Member(name))
                target = FromSoapArray<typename Value::value_type>(*array);
        },
        member.field);
}

} // namespace

template <typename Record>
SoapValue ToSoap(const Record& record, const QString& elementName)
{
    QList<SoapValue> members;
    for (const Member<Record>& member : Layout<Record>::Members())
        members.append(EncodeMember(record, member));
    return SoapValue::Record(elementName, TypeOf<Record>(), std::move(members));
}

template <typename Record>
Record FromSoap(const SoapValue& value)
{
    Record record;
    for (const Member<Record>& member : Layout<Record>::Members())
        DecodeMember(value, member, record);
    return record;
}

template <typename Record>
SoapValue ToSoapArray(const QList<Record>& records, const QString& elementName)
{
    QList<SoapValue> items;
    items.reserve(records.size());
    for (const Record& record : records)
        items.append(ToSoap(record));
    return SoapValue::Array(elementName, TypeOf<Record>(), std::move(items));
}

// A head is the FASS text without its text.
template <>
SoapValue ToSoap(const FassTextHead& record, const QString& elementName)
{
    FassText full;
    static_cast<FassTextHead&>(full) = record;
    SoapValue value = ToSoap(full, elementName);
    QList<SoapValue> members;
    for (const SoapValue& member : value.Members())
        if (member.Name() != QLatin1String("text"))
            members.append(member);
    return SoapValue::Record(elementName, TypeOf<FassTextHead>(), std::move(members));
}

template <>
FassTextHead FromSoap(const SoapValue& value)
{
    return FromSoap<FassText>(value);
}

std::optional<SilExceptionRecord> SilExceptionOf(const SoapValue& faultDetail)
{
    for (const SoapValue& member : faultDetail.Members())
        if (member.Type().name == QLatin1String("SilException") || member.Member(QStringLiteral("errorCode")))
            return FromSoap<SilExceptionRecord>(member);
    return std::nullopt;
}

SoapValue SilExceptionDetail(const SilExceptionRecord& record)
{
    SoapValue fault = ToSoap(record, QStringLiteral("fault"));
    return SoapValue::Record({}, {},
                             {SoapValue::Record(fault.Name(), {kSilNamespace, QStringLiteral("SilException")}, fault.Members())});
}

#define QOR_SIL_RECORD(RecordName) \
    template SoapValue ToSoap<RecordName>(const RecordName&, const QString&); \
    template RecordName FromSoap<RecordName>(const SoapValue&); \
    template SoapValue ToSoapArray<RecordName>(const QList<RecordName>&, const QString&);

QOR_SIL_RECORD(ApiVersion)
QOR_SIL_RECORD(DataVersion)
QOR_SIL_RECORD(Atc)
QOR_SIL_RECORD(Drug)
QOR_SIL_RECORD(DistributedDrug)
QOR_SIL_RECORD(DrugArticle)
QOR_SIL_RECORD(Dosage)
QOR_SIL_RECORD(DrugForm)
QOR_SIL_RECORD(FassText)
QOR_SIL_RECORD(NoneDrugArticle)
QOR_SIL_RECORD(NoneDrugArticleComplement)
QOR_SIL_RECORD(DrugInteraction)
QOR_SIL_RECORD(InteractionSection)
QOR_SIL_RECORD(ShortInteraction)
QOR_SIL_RECORD(LactationGroupInfo)
QOR_SIL_RECORD(PregnancyCategoryInfo)
QOR_SIL_RECORD(Region)
QOR_SIL_RECORD(SilExceptionRecord)
template SoapValue ToSoapArray<FassTextHead>(const QList<FassTextHead>&, const QString&);

#undef QOR_SIL_RECORD

} // namespace qor::sil
