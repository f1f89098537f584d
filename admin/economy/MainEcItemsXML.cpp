/*
 * Binds main-item files to typed accessors and loads and saves them. Numbers and truth values are
 * read through RequiredText, so a missing one fails with the element's name, while the texts read
 * directly in the header do not go that way. The root binding checks the document's root name as
 * soon as a file is loaded.
 */
#include "MainEcItemsXML.h"

#include "XmlError.h"
#include "XmlValue.h"

#include <QLocale>
#include <QSaveFile>

#include <stdexcept>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("MainEcItems");

QLocale WorkstationNumbers()
{
    // A copy of the default locale; the option set on it does not affect the rest of the program.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString TXMLMainEcItem::RequiredText(const QString& name) const
{
    // Text of nothing but blanks counts as no value.
    const QString text = HasChild(name) ? Node().FirstChildElement(name).Text().trimmed() : QString();
    if (text.isEmpty())
        throw XmlError(QStringLiteral("Element \"%1\" has no value").arg(name));
    return text;
}

double TXMLMainEcItem::Number(const QString& name) const
{
    const QString text = RequiredText(name);
    bool ok = false;
    // The workstation's form goes first: under Swedish settings "12,5" is read here, while "12.5"
    // fails and is taken by the C locale below.
    double value = WorkstationNumbers().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        throw XmlError(QStringLiteral("Element \"%1\": \"%2\" is not a number").arg(name, text));
    return value;
}

void TXMLMainEcItem::SetNumber(const QString& name, double value, int digits)
{
    // The digits hide the rounding of a float: 0.1f is 0.10000000149 as a double and is written as
    // 0.1 with 7 digits.
    SetChildText(name, WorkstationNumbers().toString(value, 'g', digits));
}

bool TXMLMainEcItem::Ackumulate()
{
    return XmlToBool(RequiredText(QStringLiteral("Ackumulate")));
}

void TXMLMainEcItem::SetAckumulate(bool value)
{
    SetChildText(QStringLiteral("Ackumulate"), value ? QStringLiteral("true") : QStringLiteral("false"));
}

int TXMLMainEcItem::Complevel()
{
    return XmlToInt(RequiredText(QStringLiteral("Complevel")));
}

void TXMLMainEcItem::SetComplevel(int value)
{
    SetChildInt(QStringLiteral("Complevel"), value);
}

TXMLMainEcItems::TXMLMainEcItems(XmlNode root) : XmlBindingNode(root), m_items(root, QStringLiteral("MainEcItem"))
{
    if (root.LocalName() != kRoot)
        throw XmlError(QStringLiteral("The document is no \"%1\" document").arg(kRoot));
}

TMainEcItemsDocument NewMainEcItems()
{
    return TMainEcItemsDocument(XmlDocument::Create(kRoot), XmlWriteOptions{.declaration = false});
}

TMainEcItemsDocument LoadMainEcItems(const QString& fileName)
{
    return TMainEcItemsDocument(XmlDocument::ParseFile(fileName), XmlWriteOptions{.declaration = false});
}

void SaveMainEcItems(const TMainEcItemsDocument& document, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // Both ways of making a document switch its own declaration off, so this stays the only one.
    file.write(QByteArrayLiteral("<?xml version=\"1.0\"?>\n"));
    file.write(document.ToBytes());
    // QSaveFile writes to a temporary file and replaces the target here, so a failure leaves the
    // old file as it was. Errors of the writes above surface here too.
    if (!file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace qor
