#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"

#include <QString>

namespace qor {

// One check of a code-number type: RegCheck is matched against the normalised number and
// EvalCheck must then evaluate to true.
class TCodeNumberCheck : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    QString Name() const;
    QString RegCheck() const;
    QString EvalCheck() const;
    void SetName(const QString& text);
    void SetRegCheck(const QString& text);
    void SetEvalCheck(const QString& text);
};

// The "CodeNumber" element that defines one code-number type: rules (a regular expression and a
// formula each) that normalise a typed number, check it, and derive its display form, sex and
// birth date. Children are read by name in any order and never added by reading; setters write
// them in the order Name, RegCodeNumber, GetCodeNumber, RegSex, GetSex, RegBirthDate, GetBirthDate,
// CodeNumberCheck..., RegDisplay, GetDisplay. The search-only mark of the type is kept with the
// binding, not in the XML.
class TCodeNumberDefinition : public XmlBindingNode {
public:
    // Throws XmlError when element is not a "CodeNumber" element.
    explicit TCodeNumberDefinition(XmlNode element);

    QString Name() const;
    QString RegCodeNumber() const;
    QString GetCodeNumber() const;
    QString RegSex() const;
    QString GetSex() const;
    QString RegBirthDate() const;
    QString GetBirthDate() const;
    QString RegDisplay() const;
    QString GetDisplay() const;
    void SetName(const QString& text);
    void SetRegCodeNumber(const QString& text);
    void SetGetCodeNumber(const QString& text);
    void SetRegSex(const QString& text);
    void SetGetSex(const QString& text);
    void SetRegBirthDate(const QString& text);
    void SetGetBirthDate(const QString& text);
    void SetRegDisplay(const QString& text);
    void SetGetDisplay(const QString& text);

    int CheckCount() const;
    TCodeNumberCheck Check(int index) const; // XmlError outside 0..CheckCount()-1
    TCodeNumberCheck AddCheck();             // after the last check

    bool SearchOnly() const { return m_searchOnly; }
    void SetSearchOnly(bool searchOnly) { m_searchOnly = searchOnly; }

private:
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& text);

    bool m_searchOnly = false;
};

using TCodeNumberDocument = XmlDocumentBinding<TCodeNumberDefinition>;

// A new, empty definition document (XML 1.0, written as UTF-8) with its "CodeNumber" root.
TCodeNumberDocument NewCodeNumber();

// The root of a loaded definition document as a definition; XmlError when it is not "CodeNumber".
TCodeNumberDefinition GetCodeNumberDefinition(const XmlDocument& document);

// Parses a stored definition text and marks it with the type's name and search-only flag.
// Throws XmlError for text that is not a definition document.
TCodeNumberDocument LoadCodeNumberDefinition(const QString& typeName, bool searchOnly, const QString& definition);

} // namespace qor
