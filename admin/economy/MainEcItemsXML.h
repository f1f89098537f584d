#pragma once

#include "XmlBinding.h"

#include <QString>

namespace qor {

// One "MainEcItem" of a main-item file: an item of an application's main item type with its
// reimbursement data and the code and name of its item group (the economy unit of the same
// filter value). Numbers are written in the general form with the workstation's decimal
// separator and no group separator, 7 significant digits for Compensation and Fee, 15 for Units;
// they are read with the workstation's or a point as separator. Reading a number or truth value
// that is absent, empty or of another form throws XmlError naming the element.
class TXMLMainEcItem : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    QString ItemGroupCode() { return ChildText(QStringLiteral("ItemGroupCode")); }
    void SetItemGroupCode(const QString& value) { SetChildText(QStringLiteral("ItemGroupCode"), value); }
    QString ItemGroupName() { return ChildText(QStringLiteral("ItemGroupName")); }
    void SetItemGroupName(const QString& value) { SetChildText(QStringLiteral("ItemGroupName"), value); }
    QString ExternalCode() { return ChildText(QStringLiteral("ExternalCode")); }
    void SetExternalCode(const QString& value) { SetChildText(QStringLiteral("ExternalCode"), value); }
    QString Name() { return ChildText(QStringLiteral("Name")); }
    void SetName(const QString& value) { SetChildText(QStringLiteral("Name"), value); }
    float Compensation() { return float(Number(QStringLiteral("Compensation"))); }
    void SetCompensation(float value) { SetNumber(QStringLiteral("Compensation"), value, kSingleDigits); }
    float Fee() { return float(Number(QStringLiteral("Fee"))); }
    void SetFee(float value) { SetNumber(QStringLiteral("Fee"), value, kSingleDigits); }
    bool Ackumulate();
    void SetAckumulate(bool value);
    int Complevel();
    void SetComplevel(int value);
    double Units() { return Number(QStringLiteral("Units")); }
    void SetUnits(double value) { SetNumber(QStringLiteral("Units"), value, kDoubleDigits); }

private:
    static constexpr int kSingleDigits = 7;
    static constexpr int kDoubleDigits = 15;

    // The element's text; XmlError when it is absent or empty.
    QString RequiredText(const QString& name) const;
    double Number(const QString& name) const;
    void SetNumber(const QString& name, double value, int digits);
};

// The root "MainEcItems": its "MainEcItem" children as a collection.
class TXMLMainEcItems : public XmlBindingNode {
public:
    explicit TXMLMainEcItems(XmlNode root);

    int Count() const { return m_items.Count(); }
    TXMLMainEcItem MainEcItem(int index) const { return TXMLMainEcItem(m_items.Item(index)); }
    TXMLMainEcItem Add() { return TXMLMainEcItem(m_items.Add()); }
    TXMLMainEcItem Insert(int index) { return TXMLMainEcItem(m_items.Insert(index)); }

private:
    XmlChildList m_items;
};

using TMainEcItemsDocument = XmlDocumentBinding<TXMLMainEcItems>;

// An empty document: version "1.0", root "MainEcItems" without namespace.
TMainEcItemsDocument NewMainEcItems();
// The file's document; XmlError for a file that is no XML or whose root is not "MainEcItems".
TMainEcItemsDocument LoadMainEcItems(const QString& fileName);
// Writes the document in UTF-8 under a declaration that names no encoding, replacing the file;
// std::runtime_error with the file's error when it can not be written.
void SaveMainEcItems(const TMainEcItemsDocument& document, const QString& fileName);

} // namespace qor
