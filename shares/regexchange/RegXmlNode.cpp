#include "RegXmlNode.h"

#include "XmlError.h"

#include <QLocale>

#include <limits>

namespace qor {

namespace {

XmlError NotA(const QString& elementName, const QString& text, const char* what)
{
    return XmlError(QStringLiteral("Element \"%1\": \"%2\" is not %3").arg(elementName, text, QLatin1String(what)));
}

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString DecimalToRegisterText(double value)
{
    return NumberLocale().toString(value, 'g', 15);
}

double RegisterTextToDecimal(const QString& elementName, const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = NumberLocale().toDouble(trimmed, &ok);
    // A writer with the other decimal separator: writers never group digits.
    if (!ok) {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        value = plain.toDouble(QString(trimmed).replace(u',', u'.'), &ok);
    }
    if (!ok)
        throw NotA(elementName, text, "a decimal");
    return value;
}

QString BytesToRegisterText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray RegisterTextToBytes(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

XmlNode TXMLNode::FieldElement(const QString& name)
{
    const XmlNode field = ChildElement(name);
    if (!field.ChildElements().isEmpty() || field.EvaluateNumber(QStringLiteral("count(node())")) > 1)
        throw XmlError(QStringLiteral("The element \"%1\" does not contain a single text node").arg(name));
    return field;
}

QString TXMLNode::ChildText(const QString& name)
{
    return FieldElement(name).Text();
}
void TXMLNode::SetChildText(const QString& name, const QString& text)
{
    FieldElement(name).SetText(text);
}
void TXMLNode::SetChildCData(const QString& name, const QString& text)
{
    FieldElement(name).SetCDataText(text);
}

int TXMLNode::ChildInteger(const QString& name)
{
    return ModuleXmlToInt(name, ChildText(name));
}
void TXMLNode::SetChildInteger(const QString& name, int value)
{
    SetChildText(name, QString::number(value));
}

qint16 TXMLNode::ChildInt16(const QString& name)
{
    const int value = ChildInteger(name);
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw NotA(name, QString::number(value), "a 16-bit integer");
    return qint16(value);
}

bool TXMLNode::ChildBoolean(const QString& name)
{
    return ModuleXmlToBool(name, ChildText(name));
}
void TXMLNode::SetChildBoolean(const QString& name, bool value)
{
    SetChildText(name, ModuleXmlBoolText(value));
}

double TXMLNode::ChildDecimal(const QString& name)
{
    return RegisterTextToDecimal(name, ChildText(name));
}
void TXMLNode::SetChildDecimal(const QString& name, double value)
{
    SetChildText(name, DecimalToRegisterText(value));
}

QByteArray TXMLNode::ChildBytes(const QString& name)
{
    return RegisterTextToBytes(ChildText(name));
}
void TXMLNode::SetChildBytes(const QString& name, const QByteArray& value)
{
    SetChildText(name, BytesToRegisterText(value));
}

} // namespace qor
