#pragma once

#include "ModuleXmlNode.h"

#include <QString>

// Accessors of the certificate documents' binding classes: a getter Name() and a setter
// SetName(value) for the element or attribute `element`. Reading a child element that is absent
// adds it, empty, at the end of its parent; reading an int8 that is absent or empty throws
// XmlError, so readers of a choice test HasChild first.
#define QOR_SICKLIST_TEXT(Name, element) \
    QString Name() \
    { \
        return ChildText(QStringLiteral(element)); \
    } \
    void Set##Name(const QString& value) \
    { \
        SetChildText(QStringLiteral(element), value); \
    }
#define QOR_SICKLIST_INT8(Name, element) \
    int Name() \
    { \
        return ChildInteger(QStringLiteral(element)); \
    } \
    void Set##Name(int value) \
    { \
        SetChildInteger(QStringLiteral(element), value); \
    }
#define QOR_SICKLIST_ATTRIBUTE(Name, attribute) \
    QString Name() const \
    { \
        return Attribute(QStringLiteral(attribute)); \
    } \
    void Set##Name(const QString& value) \
    { \
        SetAttribute(QStringLiteral(attribute), value); \
    }
#define QOR_SICKLIST_INT8_ATTRIBUTE(Name, attribute) \
    int Name() const \
    { \
        return ::qor::ModuleXmlToInt(QStringLiteral(attribute), Attribute(QStringLiteral(attribute))); \
    } \
    void Set##Name(int value) \
    { \
        SetAttribute(QStringLiteral(attribute), QString::number(value)); \
    }
#define QOR_SICKLIST_ELEMENT(Type, Name, element) \
    Type Name() \
    { \
        return ChildNode<Type>(QStringLiteral(element)); \
    }

// The element classes both certificate documents share (the older document differs only in its
// root and in children of nedsatt100 that nothing reads).
namespace qor::SickListDocument {

class TXMLDiagnos : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_ATTRIBUTE(Nr, "nr")
    QOR_SICKLIST_TEXT(Text, "text")
};

class TXMLUppgifterbaseras : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_TEXT(Personligkontakt, "personligkontakt")
    QOR_SICKLIST_TEXT(Telefonkontakt, "telefonkontakt")
    QOR_SICKLIST_TEXT(Journaluppgifter, "journaluppgifter")
    QOR_SICKLIST_TEXT(Annat, "annat")
};

class TXMLStatus : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_TEXT(Text, "text")
    QOR_SICKLIST_ELEMENT(TXMLUppgifterbaseras, Uppgifterbaseras, "uppgifterbaseras")
};

// A measure of point 6 that is only ticked (polikliniskkontakt, besokaarbetsplats), and one
// that is ticked and says which (foljaordination, undvikabelastning, atgardsjukvard,
// atgardannan, ovrigt).
class TXMLCheckedMeasure : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_INT8_ATTRIBUTE(Checked, "checked")
    // Ticked: checked is 1; an absent checked reads as not ticked.
    bool IsChecked() const { return HasAttribute(QStringLiteral("checked")) && Checked() == 1; }
};

class TXMLDescribedMeasure : public TXMLCheckedMeasure {
public:
    using TXMLCheckedMeasure::TXMLCheckedMeasure;

    QOR_SICKLIST_TEXT(Text, "text")
};

using TXMLFoljaordination = TXMLDescribedMeasure;
using TXMLPolikliniskkontakt = TXMLCheckedMeasure;
using TXMLUndvikabelastning = TXMLDescribedMeasure;
using TXMLBesokaarbetsplats = TXMLCheckedMeasure;
using TXMLAtgardsjukvard = TXMLDescribedMeasure;
using TXMLAtgardannan = TXMLDescribedMeasure;
using TXMLOvrigt = TXMLDescribedMeasure;

class TXMLForeskrift : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_ELEMENT(TXMLFoljaordination, Foljaordination, "foljaordination")
    QOR_SICKLIST_ELEMENT(TXMLPolikliniskkontakt, Polikliniskkontakt, "polikliniskkontakt")
    QOR_SICKLIST_ELEMENT(TXMLUndvikabelastning, Undvikabelastning, "undvikabelastning")
    QOR_SICKLIST_ELEMENT(TXMLBesokaarbetsplats, Besokaarbetsplats, "besokaarbetsplats")
    QOR_SICKLIST_ELEMENT(TXMLAtgardsjukvard, Atgardsjukvard, "atgardsjukvard")
    QOR_SICKLIST_ELEMENT(TXMLAtgardannan, Atgardannan, "atgardannan")
    QOR_SICKLIST_ELEMENT(TXMLOvrigt, Ovrigt, "ovrigt")
};

// One degree of reduced capacity: its first and last day as date text.
class TXMLNedsatt : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_ATTRIBUTE(Datefrom, "datefrom")
    QOR_SICKLIST_ATTRIBUTE(Datetom, "datetom")
};

using TXMLNedsatt25 = TXMLNedsatt;
using TXMLNedsatt50 = TXMLNedsatt;
using TXMLNedsatt75 = TXMLNedsatt;
using TXMLNedsatt100 = TXMLNedsatt;

class TXMLFormaga : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_ELEMENT(TXMLNedsatt25, Nedsatt25, "nedsatt25")
    QOR_SICKLIST_ELEMENT(TXMLNedsatt50, Nedsatt50, "nedsatt50")
    QOR_SICKLIST_ELEMENT(TXMLNedsatt75, Nedsatt75, "nedsatt75")
    QOR_SICKLIST_ELEMENT(TXMLNedsatt100, Nedsatt100, "nedsatt100")
};

class TXMLMedbed : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_INT8(Arbetsstatus, "arbetsstatus")
    QOR_SICKLIST_TEXT(Text, "text")
    QOR_SICKLIST_ELEMENT(TXMLFormaga, Formaga, "formaga")
};

// The root children both documents have.
class TXMLSicklistRoot : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_SICKLIST_INT8(Sml, "sml")
    QOR_SICKLIST_ELEMENT(TXMLDiagnos, Diagnos, "diagnos")
    QOR_SICKLIST_TEXT(Anamnes, "anamnes")
    QOR_SICKLIST_ELEMENT(TXMLStatus, Status, "status")
    QOR_SICKLIST_TEXT(Begransning, "begransning")
    QOR_SICKLIST_ELEMENT(TXMLForeskrift, Foreskrift, "foreskrift")
    QOR_SICKLIST_INT8(Rehab, "rehab")
    QOR_SICKLIST_ELEMENT(TXMLMedbed, Medbed, "medbed")
    QOR_SICKLIST_INT8(Prognos, "prognos")
    QOR_SICKLIST_INT8(Resor, "resor")
    QOR_SICKLIST_INT8(Kontakt, "kontakt")
    QOR_SICKLIST_TEXT(Ovrigt, "ovrigt")
    QOR_SICKLIST_INT8(Companyhealthcare, "companyhealthcare")
    QOR_SICKLIST_TEXT(Xslversion, "xslversion")
};

} // namespace qor::SickListDocument
