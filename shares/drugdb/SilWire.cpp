/*
 * Turns the service's records into SoapValue trees and back. A Layout lists a record's fields as
 * pairs of wire name and member pointer; ToSoap walks that list to write and FromSoap walks the
 * same list to read, so the two directions cannot drift apart. The type of a field selects its
 * EncodeValue or DecodeValue overload, and lists of records lead back into the array functions.
 * The templates are defined here and instantiated at the end, so a new record needs both a layout
 * and an instantiation.
 */
#include "SilWire.h"

#include <concepts>
#include <functional>

namespace qor::sil {

namespace {

SoapValue EncodeValue(const QString& name, const QString& value)
{
    return SoapValue::Text(name, value);
}

SoapValue EncodeValue(const QString& name, int value)
{
    return SoapValue::Int(name, value);
}

// Pass names and texts as QString: a bare string literal given as the value would convert to bool
// in preference to QString and end up in this overload.
SoapValue EncodeValue(const QString& name, bool value)
{
    return SoapValue::Bool(name, value);
}

SoapValue EncodeValue(const QString& name, float value)
{
    return SoapValue::Float(name, value);
}

// Where QStringList is the same type as QList<QString>, the template below matches equally well.
// The non-template function then wins, which keeps texts from being treated as records.
SoapValue EncodeValue(const QString& name, const QStringList& value)
{
    return SoapValue::TextArray(name, value);
}

// Handles nested records: the dosages of a DrugForm go through ToSoapArray, which calls ToSoap for
// every Dosage, which comes back to these overloads for its fields.
template <typename Item>
SoapValue EncodeValue(const QString& name, const QList<Item>& value)
{
    return ToSoapArray(value, name);
}

void DecodeValue(const SoapValue& record, const QString& name, QString& target)
{
    target = record.TextOf(name);
}

// Assigns whatever IntOf yields, so a default set in the struct, such as -1 for interactionStatus,
// is not kept here the way the list overload keeps its list.
void DecodeValue(const SoapValue& record, const QString& name, int& target)
{
    target = record.IntOf(name);
}

void DecodeValue(const SoapValue& record, const QString& name, bool& target)
{
    target = record.BoolOf(name);
}

void DecodeValue(const SoapValue& record, const QString& name, float& target)
{
    target = record.FloatOf(name);
}

void DecodeValue(const SoapValue& record, const QString& name, QStringList& target)
{
    target = record.TextsOf(name);
}

// An absent array leaves the list as it is.
template <typename Item>
void DecodeValue(const SoapValue& record, const QString& name, QList<Item>& target)
{
    // An array that is present replaces the list as a whole; earlier entries are not mixed with
    // the new ones.
    if (const SoapValue* array = record.Member(name))
        target = FromSoapArray<Item>(*array);
}

// One field of a record under its wire name. Built from the field's own member pointer, so the
// coding of each field is that of its type alone.
template <typename Record>
class Member {
public:
    // The field may be the record's own or one of its base's.
    template <typename Value, typename Owner>
    requires std::derived_from<Record, Owner> Member(const char* wireName, Value Owner::*ownerField)
    {
        // C++ converts a pointer to a base's member into one for the derived class. This is needed
        // because &FassText::atcCode has the type QString FassTextHead::*, the class that declares
        // the field.
        Value Record::*field = ownerField;
        const QString name = QString::fromLatin1(wireName);
        // Name and pointer are captured by value, since the constructor's locals are gone by the
        // time the function runs. The overload is chosen here, where the field's type is still
        // known.
        m_encode = [name, field](const Record& record) { return EncodeValue(name, record.*field); };
        m_decode = [name, field](const SoapValue& value, Record& record) { DecodeValue(value, name, record.*field); };
    }

    SoapValue Encode(const Record& record) const { return m_encode(record); }
    void Decode(const SoapValue& value, Record& record) const { m_decode(value, record); }

private:
    // These hide the field's type, so that members for text, numbers and lists fit into one
    // QList<Member<Record>>.
    std::function<SoapValue(const Record&)> m_encode;
    std::function<void(const SoapValue&, Record&)> m_decode;
};

// Left without a general definition on purpose of the compiler check: a record that has no layout
// fails to compile instead of travelling empty.
template <typename Record>
struct Layout;

// The field list is variadic because commas inside braces still separate macro arguments;
// __VA_ARGS__ puts them back together. The struct's own name becomes the type name on the wire, so
// renaming a struct changes the messages. The list is built on first use and kept, and R shortens
// the member pointers.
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

// The order of the entries is the order in which the elements are written. A field left out here
// still compiles but is neither sent nor read, so a new struct field needs its entry too.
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
    // There is no Members() here, so the general ToSoap and FromSoap cannot serve this record; the
    // specialisations below go through FassText instead.
    static constexpr const char* kName = "FassTextHead";
};

// Joins the service namespace with the layout's name; for Atc that is kSilNamespace with "Atc".
template <typename Record>
SoapType TypeOf()
{
    return {kSilNamespace, QString::fromLatin1(Layout<Record>::kName)};
}

} // namespace

template <typename Record>
SoapValue ToSoap(const Record& record, const QString& elementName)
{
    QList<SoapValue> members;
    for (const Member<Record>& member : Layout<Record>::Members())
        members.append(member.Encode(record));
    return SoapValue::Record(elementName, TypeOf<Record>(), std::move(members));
}

// Starts from a record with its defaults and looks every field up by name, so the order of the
// incoming elements does not matter and unlisted ones are ignored.
template <typename Record>
Record FromSoap(const SoapValue& value)
{
    Record record;
    for (const Member<Record>& member : Layout<Record>::Members())
        member.Decode(value, record);
    return record;
}

template <typename Record>
SoapValue ToSoapArray(const QList<Record>& records, const QString& elementName)
{
    QList<SoapValue> items;
    items.reserve(records.size());
    for (const Record& record : records)
        items.append(ToSoap(record));
    // The item type comes from the template argument and not from the items, so an empty list
    // still states what it is a list of.
    return SoapValue::Array(elementName, TypeOf<Record>(), std::move(items));
}

// A head is the FASS text without its text.
template <>
SoapValue ToSoap(const FassTextHead& record, const QString& elementName)
{
    FassText full;
    // The cast assigns just the head part of the full record; its text stays empty and is dropped
    // again below.
    static_cast<FassTextHead&>(full) = record;
    SoapValue value = ToSoap(full, elementName);
    // The value is built anew because it must carry the type name FassTextHead. Of the 14 fields
    // of a FASS text, the 13 of the head remain, in their order.
    QList<SoapValue> members;
    for (const SoapValue& member : value.Members())
        if (member.Name() != QLatin1String("text"))
            members.append(member);
    return SoapValue::Record(elementName, TypeOf<FassTextHead>(), std::move(members));
}

template <>
FassTextHead FromSoap(const SoapValue& value)
{
    // Reads a full FASS text and returns its base part, so a text that did arrive is cut off here.
    return FromSoap<FassText>(value);
}

std::optional<SilExceptionRecord> SilExceptionOf(const SoapValue& faultDetail)
{
    // The first match wins. A member counts if its type is named SilException, whatever the
    // namespace, or if it holds an errorCode, which also covers a fault sent without a type. A
    // detail with neither gives nullopt.
    for (const SoapValue& member : faultDetail.Members())
        if (member.Type().name == QLatin1String("SilException") || member.Member(QStringLiteral("errorCode")))
            return FromSoap<SilExceptionRecord>(member);
    return std::nullopt;
}

SoapValue SilExceptionDetail(const SilExceptionRecord& record)
{
    // ToSoap would label the record with the struct's name, SilExceptionRecord. The fields are
    // therefore taken over into a new record of type SilException, and the unnamed outer record
    // stands for the detail, whose members SilExceptionOf searches.
    SoapValue fault = ToSoap(record, QStringLiteral("fault"));
    return SoapValue::Record({}, {},
                             {SoapValue::Record(fault.Name(), {kSilNamespace, QStringLiteral("SilException")}, fault.Members())});
}

// Other files see just the declarations, so the code they link to has to be generated here; a
// record left out compiles there but fails to link. FassTextHead needs the array function alone,
// because its ToSoap and FromSoap are full specialisations and thus already ordinary definitions.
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
