/*
 * Converts the drug records to and from SOAP values by table instead of by hand-written code per
 * record. A Layout lists the wire names and members of one record type, and the generic writer and
 * reader walk that same list, so both directions share their names. The array helpers apply them
 * item by item, and the public functions at the end only choose the record type. Operation
 * arguments are named separately, by a lookup on the operation.
 */
#include "VexWire.h"

#include <variant>

namespace qor::vex::wire {

namespace {

// A pointer to a member of one of the four kinds the records use. The kind held by the variant
// decides which SOAP conversion is applied to the field.
template <typename Record>
using FieldOf = std::variant<QString Record::*, int Record::*, bool Record::*, float Record::*>;

// One field of a record under its wire name; `read` marks the fields the client takes.
template <typename Record>
struct Field {
    const char* wireName;
    FieldOf<Record> member;
    // Affects reading only: a field marked false is still written, but the reader leaves its
    // member at the default.
    bool read = true;
};

// Declared without a body, so converting a record type that has no specialisation fails to compile
// instead of sending an empty record.
template <typename Record>
struct Layout;

template <>
struct Layout<VEXVersion> {
    // The type name on the wire differs in case from the struct, VEXversion against VEXVersion, so
    // it cannot be derived from the C++ name.
    static constexpr const char* kType = "VEXversion";
    static QList<Field<VEXVersion>> Fields()
    {
        using R = VEXVersion;
        return {{"VersionID", &R::VersionId},
                {"VersionVEX", &R::VersionVEX},
                {"VersionLMS", &R::VersionLMS},
                {"VersionEuro", &R::VersionEuro},
                {"VersionHK", &R::VersionHK}};
    }
};

// Substitution has no entry, so it is neither written nor read. DeliveryCode is written but not
// read. A drug with either of them set therefore does not compare equal to its copy after a round
// trip.
template <>
struct Layout<Drug> {
    static constexpr const char* kType = "Drug";
    static QList<Field<Drug>> Fields()
    {
        using R = Drug;
        // The order of this list is the order of the elements in the message. It differs from the
        // declaration order of the struct, for example in CompanyName, which comes last here.
        return {{"VEXDrugID", &R::VEXDrugId},
                {"TradeName", &R::TradeName},
                {"ATCCode", &R::AtcCode},
                {"FormTextShort", &R::FormTextShort},
                {"FormText", &R::FormText},
                {"StrengthNumeric", &R::StrengthNumeric},
                {"StrengthUnit", &R::StrengthUnit},
                {"StrengthText", &R::StrengthText},
                {"DeliveryCode", &R::DeliveryCode, false},
                {"DosDispensable", &R::DosDispensable},
                {"Narcotic", &R::Narcotic},
                {"WarningTraffic", &R::WarningTraffic},
                {"WarningLactation", &R::WarningLactation},
                {"WarningPregnancy", &R::WarningPregnancy},
                {"Interaction", &R::Interaction},
                {"EuroMedic", &R::EuroMedic},
                {"PrescNotNeeded", &R::PrescNotNeeded},
                {"BenefitClause", &R::BenefitClause},
                {"CompanyName", &R::CompanyName}};
    }
};

template <>
struct Layout<Article> {
    static constexpr const char* kType = "Article";
    static QList<Field<Article>> Fields()
    {
        using R = Article;
        return {{"VEXDrugID", &R::VEXDrugId},
                {"ArticleNo", &R::ArticleNo},
                {"PackageSizeNumeric", &R::PackageSizeNumeric},
                {"PackageSizeUnit", &R::PackageSizeUnit},
                {"PackageSizeText", &R::PackageSizeText},
                {"PackageText", &R::PackageText},
                {"PriceGroup", &R::PriceGroup},
                {"PriceTotal", &R::PriceTotal},
                {"PriceUnit", &R::PriceUnit},
                {"PriceDDD", &R::PriceDDD},
                {"PriceCheapest", &R::PriceCheapest}};
    }
};

// The drug id that travels with a pattern is not part of the layout; the writer puts it in front
// of these fields, and the reader passes over it.
template <>
struct Layout<DosagePattern> {
    static constexpr const char* kType = "DosagePattern";
    static QList<Field<DosagePattern>> Fields()
    {
        using R = DosagePattern;
        return {{"DosageID", &R::DosageId},
                {"DosageText", &R::DosageText},
                {"DosageTextShort", &R::DosageTextShort, false},
                {"SortOrder", &R::SortOrder}};
    }
};

template <>
struct Layout<IndicationPattern> {
    static constexpr const char* kType = "IndicationPattern";
    static QList<Field<IndicationPattern>> Fields()
    {
        using R = IndicationPattern;
        return {{"IndicationID", &R::IndicationId}, {"IndicationText", &R::IndicationText}, {"SortOrder", &R::SortOrder}};
    }
};

// Builds the qualified type name that marks a record or the items of an array. fromLatin1 suffices
// because the names are plain ASCII literals.
SoapType TypeOf(const char* name)
{
    return {kNamespace + QStringLiteral("encodedTypes"), QString::fromLatin1(name)};
}

// Writes the leading members first and then the layout's fields in order. With a drug id as
// leading member, a dosage pattern becomes VEXDrugID, DosageID, DosageText, DosageTextShort,
// SortOrder.
template <typename Record>
SoapValue RecordToSoap(const Record& record, const QString& elementName, QList<SoapValue> leading = {})
{
    QList<SoapValue> members = std::move(leading);
    for (const Field<Record>& field : Layout<Record>::Fields()) {
        const QString name = QString::fromLatin1(field.wireName);
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                // The branches are resolved at compile time, since a member of one kind would not
                // fit the calls for the others. Float is the remaining case, so a new kind added
                // to FieldOf needs its own branch before it here and in the reader.
                if constexpr (std::is_same_v<Value, QString>)
                    members.append(SoapValue::Text(name, value));
                else if constexpr (std::is_same_v<Value, int>)
                    members.append(SoapValue::Int(name, value));
                else if constexpr (std::is_same_v<Value, bool>)
                    members.append(SoapValue::Bool(name, value));
                else
                    members.append(SoapValue::Float(name, value));
            },
            field.member);
    }
    return SoapValue::Record(elementName, TypeOf(Layout<Record>::kType), std::move(members));
}

// Looks the fields up by name, so their order in the message does not matter, and members without
// a layout entry are ignored.
template <typename Record>
Record RecordFromSoap(const SoapValue& value)
{
    // The member initialisers of the record supply the values of fields that the loop skips.
    Record record;
    for (const Field<Record>& field : Layout<Record>::Fields()) {
        if (!field.read)
            continue;
        const QString name = QString::fromLatin1(field.wireName);
        std::visit(
            [&](auto member) {
                auto& target = record.*member;
                using Value = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<Value, QString>)
                    target = value.TextOf(name);
                else if constexpr (std::is_same_v<Value, int>)
                    target = value.IntOf(name);
                else if constexpr (std::is_same_v<Value, bool>)
                    target = value.BoolOf(name);
                else
                    target = value.FloatOf(name);
            },
            field.member);
    }
    return record;
}

// Wraps the records as items of a "return" array whose item type comes from the layout, so even an
// empty list carries its type.
template <typename Record>
SoapValue ArrayToSoap(const QList<Record>& records, const QString& drugId = {})
{
    QList<SoapValue> items;
    for (const Record& record : records) {
        QList<SoapValue> leading;
        // Tests for null, not empty: the default argument is null and means no id, while an empty
        // but non-null id still writes its element.
        if (!drugId.isNull())
            leading.append(SoapValue::Text(QStringLiteral("VEXDrugID"), drugId));
        items.append(RecordToSoap(record, QStringLiteral("item"), std::move(leading)));
    }
    return SoapValue::Array(QStringLiteral("return"), TypeOf(Layout<Record>::kType), std::move(items));
}

template <typename Record>
QList<Record> ArrayFromSoap(const SoapValue& value)
{
    QList<Record> records;
    // A nil array gives an empty list, so callers cannot tell it from an array without items.
    if (value.IsNil())
        return records;
    for (const SoapValue& item : value.Members())
        records.append(RecordFromSoap<Record>(item));
    return records;
}

} // namespace

SoapValue ToSoap(const VEXVersion& version, const QString& elementName)
{
    return RecordToSoap(version, elementName);
}
SoapValue ToSoap(const QList<Drug>& drugs)
{
    return ArrayToSoap(drugs);
}
SoapValue ToSoap(const QList<Article>& articles)
{
    return ArrayToSoap(articles);
}
// The drug id is repeated in each item rather than sent once for the array.
SoapValue ToSoap(const QString& drugId, const QList<DosagePattern>& patterns)
{
    return ArrayToSoap(patterns, drugId);
}
SoapValue ToSoap(const QString& drugId, const QList<IndicationPattern>& patterns)
{
    return ArrayToSoap(patterns, drugId);
}

// The nil check stands here because the single-record reader has none of its own; a nil gives a
// version with empty strings.
VEXVersion VersionFromSoap(const SoapValue& value)
{
    return value.IsNil() ? VEXVersion{} : RecordFromSoap<VEXVersion>(value);
}
QList<Drug> DrugsFromSoap(const SoapValue& value)
{
    return ArrayFromSoap<Drug>(value);
}
QList<Article> ArticlesFromSoap(const SoapValue& value)
{
    return ArrayFromSoap<Article>(value);
}
QList<DosagePattern> DosagePatternsFromSoap(const SoapValue& value)
{
    return ArrayFromSoap<DosagePattern>(value);
}
QList<IndicationPattern> IndicationPatternsFromSoap(const SoapValue& value)
{
    return ArrayFromSoap<IndicationPattern>(value);
}

// Compares the operation name exactly, including case. For example, getArticlesByATCCode gives
// sATCCode, while the same name in lower case gives an empty string. A new operation with an
// argument has to be added to one of these groups.
QString ArgumentName(const QString& operation)
{
    if (operation == op::kGetDrugsByTradeName || operation == op::kGetArticlesByTradeName)
        return QStringLiteral("sTradeName");
    if (operation == op::kGetDrugsByATCCode || operation == op::kGetArticlesByATCCode)
        return QStringLiteral("sATCCode");
    if (operation == op::kGetDrugsByDrugId || operation == op::kGetArticlesByVEXDrugID || operation == op::kGetDosagePattern ||
        operation == op::kGetIndicationPattern)
        return QStringLiteral("sVEXDrugID");
    return {};
}

} // namespace qor::vex::wire
