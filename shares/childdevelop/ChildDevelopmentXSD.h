#pragma once

#include "ChildDevelopExams.h"
#include "XmlBinding.h"
#include "XmlDocument.h"

#include <QByteArray>
#include <memory>

namespace qor {

class XmlSchema;

// The child development examination document: the root "ChildDevelopmentXSD" holds the checked
// items, each an element named by its group with "Name", "Value", "Comment" and "Remark".
// Every object is a view onto one element and shares the document, which lives as long as any
// of its objects does. Touching a child element that is absent adds it, empty, at the end of
// the item.

// One checked item.
class TXMLCheckupItem {
public:
    TXMLCheckupItem(std::shared_ptr<XmlDocument> document, XmlNode element);

    QString Name() { return m_node.ChildText(QStringLiteral("Name")); }
    QString Value() { return m_node.ChildText(QStringLiteral("Value")); }
    QString Comment() { return m_node.ChildText(QStringLiteral("Comment")); }
    // "true"/"false" in any letter case, or a number (0 false); XmlError for anything else,
    // the empty text included.
    bool Remark();
    void SetName(const QString& text) { m_node.SetChildText(QStringLiteral("Name"), text); }
    void SetValue(const QString& text) { m_node.SetChildText(QStringLiteral("Value"), text); }
    void SetComment(const QString& text) { m_node.SetChildText(QStringLiteral("Comment"), text); }
    void SetRemark(bool remark) { m_node.SetChildBool(QStringLiteral("Remark"), remark); }

    XmlNode Node() const { return m_node.Node(); }

private:
    std::shared_ptr<XmlDocument> m_document;
    XmlBindingNode m_node;
};

// The root's items of one group, in document order; items of other groups do not count.
class TXMLCheckupItemList {
public:
    TXMLCheckupItemList(std::shared_ptr<XmlDocument> document, ChildDevelop::CheckupGroup group);

    ChildDevelop::CheckupGroup Group() const { return m_group; }
    int Count() const;
    // XmlError for an index outside 0..Count()-1.
    TXMLCheckupItem Items(int index) const;
    // A new empty item, the root's last child.
    TXMLCheckupItem Add();

private:
    std::shared_ptr<XmlDocument> m_document;
    ChildDevelop::CheckupGroup m_group;
};

// An item with its group.
struct TCheckupEntry {
    ChildDevelop::CheckupGroup group;
    TXMLCheckupItem item;
};

// The document root.
class TXMLChildDevelopmentXSD {
public:
    // XmlError when the document's root is not "ChildDevelopmentXSD" without a namespace.
    explicit TXMLChildDevelopmentXSD(std::shared_ptr<XmlDocument> document);

    TXMLCheckupItemList& ThickMovement() { return Group(ChildDevelop::CheckupGroup::ThickMovement); }
    TXMLCheckupItemList& FineMovement() { return Group(ChildDevelop::CheckupGroup::FineMovement); }
    TXMLCheckupItemList& CommunicationAndPlay() { return Group(ChildDevelop::CheckupGroup::CommunicationAndPlay); }
    TXMLCheckupItemList& SenceDevelopment() { return Group(ChildDevelop::CheckupGroup::SenceDevelopment); }
    TXMLCheckupItemList& Language() { return Group(ChildDevelop::CheckupGroup::Language); }
    TXMLCheckupItemList& Audio() { return Group(ChildDevelop::CheckupGroup::Audio); }
    TXMLCheckupItemList& Vision() { return Group(ChildDevelop::CheckupGroup::Vision); }
    TXMLCheckupItemList& RU() { return Group(ChildDevelop::CheckupGroup::RU); }
    // The same list object on every call.
    TXMLCheckupItemList& Group(ChildDevelop::CheckupGroup group);

    // The items of every group together.
    int ItemCount() const;
    // Every item in document order.
    QList<TCheckupEntry> AllItems() const;
    XmlNode Node() const { return m_document->Root(); }

    // The stored form: UTF-8 with the declaration, no indentation. XmlError when the document
    // does not match the schema.
    QByteArray ToBytes() const;

private:
    std::shared_ptr<XmlDocument> m_document;
    QList<TXMLCheckupItemList> m_lists;
};

// The schema every stored document matches (resource :/qor/childdevelop/ChildDevelopmentXSD.xsd).
const XmlSchema& ChildDevelopmentSchema();

// A new document with an empty root.
TXMLChildDevelopmentXSD NewChildDevelopmentXSD();
// A stored document (the row's Development). XmlError for text that does not parse, another
// root or a document that does not match the schema.
TXMLChildDevelopmentXSD GetChildDevelopmentXSD(const QByteArray& text);
// The items of the examination (ChildDevelop::ExamItems) in writing order, each with Name where
// the examination writes one, an empty Value and Comment and Remark false; no item outside 1 to 9.
TXMLChildDevelopmentXSD NewExaminationDocument(int examType);

} // namespace qor
