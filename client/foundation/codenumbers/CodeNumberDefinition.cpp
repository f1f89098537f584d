/*
 * Maps the rules of a code-number type to child elements of its XML. The getters and setters are
 * thin: reads end in TextOfChild, writes in SetChildTextInOrder, which places a missing child by
 * an order list. Checks are the one repeated element and so have their own path through
 * CheckCount, Check and AddCheck. The free functions at the end create a document, bind a parsed
 * one, or load a stored text and stamp it with the type's name and flag.
 */
#include "CodeNumberDefinition.h"

#include "XmlError.h"

#include <QStringList>

namespace qor {

namespace {

const QString kRootName = QStringLiteral("CodeNumber");
// Has to stay above kDefinitionOrder, which copies it during static initialisation; that runs from
// top to bottom.
const QString kCheckName = QStringLiteral("CodeNumberCheck");

// The index in this list is a child's rank. A name that is written but absent here would get rank
// -1 and land before the first listed child.
const QStringList kDefinitionOrder{QStringLiteral("Name"),          QStringLiteral("RegCodeNumber"),
                                   QStringLiteral("GetCodeNumber"), QStringLiteral("RegSex"),
                                   QStringLiteral("GetSex"),        QStringLiteral("RegBirthDate"),
                                   QStringLiteral("GetBirthDate"),  kCheckName,
                                   QStringLiteral("RegDisplay"),    QStringLiteral("GetDisplay")};

const QStringList kCheckOrder{QStringLiteral("Name"), QStringLiteral("RegCheck"), QStringLiteral("EvalCheck")};

// A new child called name, placed before the first child that comes later in order (children
// with names outside order are passed over).
XmlNode InsertInOrder(XmlNode parent, const QString& name, const QStringList& order)
{
    // With Name (0), GetCodeNumber (2) and GetDisplay (9) present, a new RegSex has rank 3: 0 and
    // 2 are not greater, 9 is, so it goes before GetDisplay.
    const qsizetype rank = order.indexOf(name);
    // The comparison is strict, so a new check (7) passes the existing checks and stops before
    // RegDisplay (8). An unlisted child has index -1, which is not greater than any listed rank.
    for (const XmlNode& child : parent.ChildElements())
        if (order.indexOf(child.LocalName()) > rank)
            return parent.InsertElementBefore(child, name);
    // No later child exists, which includes a parent without children.
    return parent.AppendElement(name);
}

QString TextOfChild(const XmlNode& parent, const QString& name)
{
    // Of several children with the same name the first is read, the same one that
    // SetChildTextInOrder writes.
    return parent.FirstChildElement(name).Text();
}

void SetChildTextInOrder(XmlNode parent, const QString& name, const QString& text, const QStringList& order)
{
    XmlNode child = parent.FirstChildElement(name);
    // Only a missing child is placed by order; an existing one keeps its position, even when that
    // is out of order.
    if (child.IsNull())
        child = InsertInOrder(parent, name, order);
    // An empty text leaves the element in place; nothing here removes a child.
    child.SetText(text);
}

} // namespace

QString TCodeNumberCheck::Name() const
{
    return TextOfChild(Node(), QStringLiteral("Name"));
}
QString TCodeNumberCheck::RegCheck() const
{
    return TextOfChild(Node(), QStringLiteral("RegCheck"));
}
QString TCodeNumberCheck::EvalCheck() const
{
    return TextOfChild(Node(), QStringLiteral("EvalCheck"));
}

void TCodeNumberCheck::SetName(const QString& text)
{
    SetChildTextInOrder(Node(), QStringLiteral("Name"), text, kCheckOrder);
}

void TCodeNumberCheck::SetRegCheck(const QString& text)
{
    SetChildTextInOrder(Node(), QStringLiteral("RegCheck"), text, kCheckOrder);
}

// The setters may be called in any order: a RegCheck set after EvalCheck is still inserted before
// it.
void TCodeNumberCheck::SetEvalCheck(const QString& text)
{
    SetChildTextInOrder(Node(), QStringLiteral("EvalCheck"), text, kCheckOrder);
}

TCodeNumberDefinition::TCodeNumberDefinition(XmlNode element) : XmlBindingNode(element)
{
    // The comparison is case-sensitive, so "codenumber" is refused. Throwing here means that no
    // definition object exists over a wrong element.
    if (element.LocalName() != kRootName)
        throw XmlError(
            QStringLiteral("A code-number definition needs a \"%1\" element, not \"%2\"").arg(kRootName, element.LocalName()));
}

QString TCodeNumberDefinition::Text(const QString& name) const
{
    return TextOfChild(Node(), name);
}

// Not for checks: with the name of the check element it would overwrite the first check instead of
// adding one.
void TCodeNumberDefinition::SetText(const QString& name, const QString& text)
{
    SetChildTextInOrder(Node(), name, text, kDefinitionOrder);
}

QString TCodeNumberDefinition::Name() const
{
    return Text(QStringLiteral("Name"));
}
QString TCodeNumberDefinition::RegCodeNumber() const
{
    return Text(QStringLiteral("RegCodeNumber"));
}
// Returns the formula that produces the normalised number, not a number. The other Get... rules
// are formulas too, each paired with the Reg... expression of the same ending.
QString TCodeNumberDefinition::GetCodeNumber() const
{
    return Text(QStringLiteral("GetCodeNumber"));
}
QString TCodeNumberDefinition::RegSex() const
{
    return Text(QStringLiteral("RegSex"));
}
QString TCodeNumberDefinition::GetSex() const
{
    return Text(QStringLiteral("GetSex"));
}
QString TCodeNumberDefinition::RegBirthDate() const
{
    return Text(QStringLiteral("RegBirthDate"));
}
QString TCodeNumberDefinition::GetBirthDate() const
{
    return Text(QStringLiteral("GetBirthDate"));
}
QString TCodeNumberDefinition::RegDisplay() const
{
    return Text(QStringLiteral("RegDisplay"));
}
QString TCodeNumberDefinition::GetDisplay() const
{
    return Text(QStringLiteral("GetDisplay"));
}

void TCodeNumberDefinition::SetName(const QString& text)
{
    SetText(QStringLiteral("Name"), text);
}
void TCodeNumberDefinition::SetRegCodeNumber(const QString& text)
{
    SetText(QStringLiteral("RegCodeNumber"), text);
}
// Sets the text of the GetCodeNumber child; the doubled verb comes from the element's name.
void TCodeNumberDefinition::SetGetCodeNumber(const QString& text)
{
    SetText(QStringLiteral("GetCodeNumber"), text);
}
void TCodeNumberDefinition::SetRegSex(const QString& text)
{
    SetText(QStringLiteral("RegSex"), text);
}
void TCodeNumberDefinition::SetGetSex(const QString& text)
{
    SetText(QStringLiteral("GetSex"), text);
}
void TCodeNumberDefinition::SetRegBirthDate(const QString& text)
{
    SetText(QStringLiteral("RegBirthDate"), text);
}
void TCodeNumberDefinition::SetGetBirthDate(const QString& text)
{
    SetText(QStringLiteral("GetBirthDate"), text);
}
void TCodeNumberDefinition::SetRegDisplay(const QString& text)
{
    SetText(QStringLiteral("RegDisplay"), text);
}
void TCodeNumberDefinition::SetGetDisplay(const QString& text)
{
    SetText(QStringLiteral("GetDisplay"), text);
}

int TCodeNumberDefinition::CheckCount() const
{
    // Counted from the XML on each call, so checks added meanwhile are included.
    return int(Node().ChildElements(kCheckName).size());
}

TCodeNumberCheck TCodeNumberDefinition::Check(int index) const
{
    const QList<XmlNode> checks = Node().ChildElements(kCheckName);
    // The index counts check elements only. With two checks, 0 and 1 are accepted and 2 throws.
    if (index < 0 || index >= checks.size())
        throw XmlError(
            QStringLiteral("Index %1 is outside the %2 \"%3\" elements").arg(index).arg(checks.size()).arg(kCheckName));
    return TCodeNumberCheck(checks.at(index));
}

TCodeNumberCheck TCodeNumberDefinition::AddCheck()
{
    // Inserts directly, as each call must give a new element; its rules are filled in through the
    // returned check.
    return TCodeNumberCheck(InsertInOrder(Node(), kCheckName, kDefinitionOrder));
}

TCodeNumberDocument NewCodeNumber()
{
    return TCodeNumberDocument(XmlDocument::Create(kRootName));
}

TCodeNumberDefinition GetCodeNumberDefinition(const XmlDocument& document)
{
    const XmlNode root = document.Root();
    // Tested before binding, so that an empty document is reported as such and not as a wrongly
    // named element.
    if (root.IsNull())
        throw XmlError(QStringLiteral("The code-number definition document has no root element"));
    return TCodeNumberDefinition(root);
}

TCodeNumberDocument LoadCodeNumberDefinition(const QString& typeName, bool searchOnly, const QString& definition)
{
    TCodeNumberDocument document(XmlDocument::ParseText(definition));
    // Replaces any Name in the stored text, so the type is known by the name passed in.
    document.Root().SetName(typeName);
    // The flag is not part of the XML, so it has to be set again after each parse.
    document.Root().SetSearchOnly(searchOnly);
    return document;
}

} // namespace qor
