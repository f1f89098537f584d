/*
 * Builds and reads the tree of values that envelopes carry. The static functions make simple
 * values, records, arrays and nils; the To functions parse a value's own text, and the Of
 * functions find a member by name and convert it. Missing, nil and empty values read as zero,
 * false or empty text, while text that does not parse throws SoapProtocolError.
 */
#include "SoapValue.h"

#include "SoapErrors.h"

namespace qor {

namespace {

// Being noreturn, it lets ToBool end with this call and no return value.
[[noreturn]] void RaiseBadSimple(const SoapValue& value, const char* kind)
{
    throw SoapProtocolError(
        QStringLiteral("The value \"%1\" of %2 is no %3.").arg(value.TextValue(), value.Name(), QLatin1String(kind)));
}

} // namespace

SoapValue SoapValue::Simple(const QString& name, const QString& xsdType, const QString& text)
{
    SoapValue value;
    value.m_name = name;
    value.m_type = {kXsdNamespace, xsdType};
    value.m_text = text;
    return value;
}

SoapValue SoapValue::Text(const QString& name, const QString& text)
{
    return Simple(name, QStringLiteral("string"), text);
}

SoapValue SoapValue::Int(const QString& name, int value)
{
    return Simple(name, QStringLiteral("int"), QString::number(value));
}

SoapValue SoapValue::Bool(const QString& name, bool value)
{
    return Simple(name, QStringLiteral("boolean"), value ? QStringLiteral("true") : QStringLiteral("false"));
}

SoapValue SoapValue::Float(const QString& name, float value)
{
    // Nine significant digits are enough to read any finite float back unchanged: 0.1f is written
    // as "0.100000001".
    return Simple(name, QStringLiteral("float"), QString::number(value, 'g', 9));
}

SoapValue SoapValue::Nil(const QString& name)
{
    SoapValue value;
    value.m_name = name;
    value.m_nil = true;
    return value;
}

SoapValue SoapValue::Record(const QString& name, const SoapType& type, QList<SoapValue> members)
{
    SoapValue value;
    value.m_name = name;
    value.m_type = type;
    value.m_members = std::move(members);
    return value;
}

SoapValue SoapValue::Array(const QString& name, const SoapType& itemType, QList<SoapValue> items)
{
    SoapValue value;
    value.m_name = name;
    // The value's own type is the general array type; the item type is kept apart and is written
    // out in the arrayType attribute.
    value.m_type = {kSoapEncodingNamespace, QStringLiteral("Array")};
    value.m_itemType = itemType;
    value.m_members = std::move(items);
    return value;
}

SoapValue SoapValue::TextArray(const QString& name, const QStringList& texts)
{
    QList<SoapValue> items;
    for (const QString& text : texts)
        items.append(Text(QStringLiteral("item"), text));
    return Array(name, {kXsdNamespace, QStringLiteral("string")}, std::move(items));
}

SoapValue SoapValue::IntArray(const QString& name, const QList<int>& values)
{
    QList<SoapValue> items;
    for (int number : values)
        items.append(Int(QStringLiteral("item"), number));
    return Array(name, {kXsdNamespace, QStringLiteral("int")}, std::move(items));
}

// Gives the first member of exactly this name, or null. The pointer leads into this value's own
// list, so it must not be used after the value is changed or destroyed.
const SoapValue* SoapValue::Member(const QString& name) const
{
    for (const SoapValue& member : m_members)
        if (member.m_name == name)
            return &member;
    return nullptr;
}

int SoapValue::ToInt() const
{
    if (m_nil || m_text.isEmpty())
        return 0;
    bool ok = false;
    // Blanks around the number are allowed: " 42 " gives 42. Text such as "4x" raises an error, as
    // does "2147483648", which is one more than an int holds.
    const int number = m_text.trimmed().toInt(&ok);
    if (!ok)
        RaiseBadSimple(*this, "whole number");
    return number;
}

bool SoapValue::ToBool() const
{
    // Trimmed before the test for empty text, so blanks alone read as false.
    const QString text = m_text.trimmed();
    if (m_nil || text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    // The comparison is case-sensitive: "TRUE" is neither true nor false and raises the error
    // below.
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    RaiseBadSimple(*this, "Boolean");
}

float SoapValue::ToFloat() const
{
    if (m_nil || m_text.isEmpty())
        return 0;
    bool ok = false;
    const float number = m_text.trimmed().toFloat(&ok);
    if (!ok)
        RaiseBadSimple(*this, "number");
    return number;
}

QString SoapValue::TextOf(const QString& member) const
{
    const SoapValue* value = Member(member);
    // A missing, a nil and an empty member all give empty text; a caller who must tell them apart
    // asks Member.
    return value && !value->m_nil ? value->m_text : QString();
}

int SoapValue::IntOf(const QString& member) const
{
    const SoapValue* value = Member(member);
    // A missing member reads as 0, but one with text that is no number still throws.
    return value ? value->ToInt() : 0;
}

bool SoapValue::BoolOf(const QString& member) const
{
    const SoapValue* value = Member(member);
    return value ? value->ToBool() : false;
}

float SoapValue::FloatOf(const QString& member) const
{
    const SoapValue* value = Member(member);
    return value ? value->ToFloat() : 0;
}

QStringList SoapValue::TextsOf(const QString& member) const
{
    QStringList texts;
    if (const SoapValue* array = Member(member))
        for (const SoapValue& item : array->m_members)
            texts.append(item.m_nil ? QString() : item.m_text);
    return texts;
}

QList<int> SoapValue::IntsOf(const QString& member) const
{
    QList<int> numbers;
    if (const SoapValue* array = Member(member))
        for (const SoapValue& item : array->m_members)
            numbers.append(item.ToInt());
    return numbers;
}

} // namespace qor
