#pragma once

#include <optional>

#include <QChar>
#include <QDateTime>
#include <QString>

namespace qor {
class Field;
}

// How the Danish economy's recordsets encode their values: one codec per kind of field, each
// reading and writing one field of the current row.
namespace qor::economydk {

enum class FieldAccess {
    Read,
    Write,
    ReadWrite,
};

enum class FieldKind {
    Int,
    IntZeroNull,
    Text,
    Date,
    Real,
    Money,
    Bool,
    YesNo,
    Char,
    BlankChar,
    BlankCharNull,
};

// "J" for true, "N" for false.
QString YesNoChar(bool value);
// Whether the text starts with "J".
bool YesNoFieldValue(const QString& text);
// The first character of the text, the fallback for an empty text.
QChar FirstCharOr(const QString& text, QChar fallback);
// " ASC" or " DESC".
QString SortDirection(bool ascending);

struct IntCodec {
    using Value = int;
    static constexpr FieldKind kKind = FieldKind::Int;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
// Writing 0 stores null.
struct IntZeroNullCodec : IntCodec {
    static constexpr FieldKind kKind = FieldKind::IntZeroNull;
    static void Write(Field& field, Value value);
};
struct TextCodec {
    using Value = QString;
    static constexpr FieldKind kKind = FieldKind::Text;
    static Value Read(const Field& field);
    static void Write(Field& field, const Value& value);
};
// A null date time reads and writes as null.
struct DateCodec {
    using Value = QDateTime;
    static constexpr FieldKind kKind = FieldKind::Date;
    static Value Read(const Field& field);
    static void Write(Field& field, const Value& value);
};
struct RealCodec {
    using Value = double;
    static constexpr FieldKind kKind = FieldKind::Real;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
// Ten-thousandths of the currency, exact.
struct MoneyCodec {
    using Value = qint64;
    static constexpr FieldKind kKind = FieldKind::Money;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
struct BoolCodec {
    using Value = bool;
    static constexpr FieldKind kKind = FieldKind::Bool;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
struct YesNoCodec {
    using Value = bool;
    static constexpr FieldKind kKind = FieldKind::YesNo;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
// A one-character code; character 0 for an empty text.
struct CharCodec {
    using Value = QChar;
    static constexpr FieldKind kKind = FieldKind::Char;
    static Value Read(const Field& field);
    static void Write(Field& field, Value value);
};
// A blank for an empty text.
struct BlankCharCodec : CharCodec {
    static constexpr FieldKind kKind = FieldKind::BlankChar;
    static Value Read(const Field& field);
};
// As BlankCharCodec; character 0 or a blank stores null.
struct BlankCharNullCodec : BlankCharCodec {
    static constexpr FieldKind kKind = FieldKind::BlankCharNull;
    static void Write(Field& field, Value value);
};

// A field of a typed dataset: its name, codec and access, declared once on its class.
template <typename Codec, FieldAccess Access>
struct TypedField {
    using CodecType = Codec;
    static constexpr FieldAccess kAccess = Access;
    const char* name;
};

// What a field table of a class lists: for the tests and for building recordsets.
struct FieldInfo {
    const char* name;
    FieldKind kind;
    FieldAccess access;
};

// Money as two decimals in the user's locale; empty for null.
QString MoneyText(const Field& field);
// Trims the text; empty stores null, else the number with the locale's decimal separator (at
// most four decimals). DataError for a text that is no number.
void SetMoneyText(Field& field, const QString& text);
// Ten-thousandths of a decimal text with the locale's separator (at most four decimals);
// nullopt for no number.
std::optional<qint64> ParseMoney(const QString& text);
// value x percent / 100, rounded half to even to a ten-thousandth.
qint64 PercentOf(qint64 value, double percent);

} // namespace qor::economydk
