/*
 * Builds the client's state document as XML text. GetXML writes the status, time and program in
 * any case, and adds the session and the party through AddSession and AddParty when the session is
 * live. Both rely on SetElement, which reuses the steps of a path that exist, so that elements
 * with a common beginning end up under one parent.
 */
#include "XMLParty.h"

#include "Clock.h"
#include "IntegrationBus.h"
#include "PartyServices.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

// Appends the element path below node (creating steps as needed) and sets its text.
void SetElement(XmlNode node, const QString& path, const QString& text)
{
    // After "HEAD/USER/NAME", the path "HEAD/USER/ID" finds HEAD and USER and appends only ID. The
    // node is passed by value, so walking down does not move the caller's node.
    for (const QString& step : path.split(u'/')) {
        XmlNode child = node.FirstChildElement(step);
        node = child.IsNull() ? node.AppendElement(step) : child;
    }
    node.SetText(text);
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString PartyTypeOf(const TZVParty& party)
{
    switch (party.GetContainerType()) {
    case ContainerType::ctUser:
        return QStringLiteral("U");
    case ContainerType::ctCasebook:
        return QStringLiteral("J");
    case ContainerType::ctPatientAdm:
        return QStringLiteral("P");
    case ContainerType::ctNone:
        // No container gives an empty text, and AddParty then leaves the type attribute out.
        break;
    }
    return QString();
}

QString CustomerValue(const char* key)
{
    QString value;
    // Without session rights the value stays empty; AddSession still writes the element.
    if (const TZVUserRights* rights = SessionUserRights())
        rights->GetCustomerInfo(QString::fromLatin1(key), value);
    return value;
}

void AddSession(XmlNode root, TZVFrameData& frameData, const QString& linkTicket)
{
    const TZVPerson user = frameData.LoginUser();
    // Empty when the server opened no link session; the rest of the session is reported all the
    // same.
    SetElement(root, QStringLiteral("HEAD/TICKET"), linkTicket);
    SetElement(root, QStringLiteral("HEAD/FACADE"), frameData.ServerName());
    SetElement(root, QStringLiteral("HEAD/USER/NAME"), user.Name());
    SetElement(root, QStringLiteral("HEAD/USER/CODENUMBER"), user.CodeNumber());
    SetElement(root, QStringLiteral("HEAD/USER/ID"), QString::number(user.ID()));
    SetElement(root, QStringLiteral("HEAD/USER/ADMINLEVEL"), AdminLevelText(frameData.AdminLevel()));
    SetElement(root, QStringLiteral("HEAD/USER/LOGINNAME"), frameData.GetUserRec().loginName);
    SetElement(root, QStringLiteral("HEAD/UNIT/ID"), QString::number(frameData.UnitID()));
    SetElement(root, QStringLiteral("HEAD/CUSTOMER/NAME"), CustomerValue("CustomerName"));
    SetElement(root, QStringLiteral("HEAD/CUSTOMER/ID"), CustomerValue("CustomerID"));
}

void AddParty(XmlNode root, const TZVParty& party, TZVFrameData& frameData, const QString& action)
{
    // Appended directly because the type attribute needs the node itself. The paths below start
    // from PARTY, not from the root.
    XmlNode element = root.AppendElement(QStringLiteral("PARTY"));
    const QString type = PartyTypeOf(party);
    if (!type.isEmpty())
        element.SetAttribute(QStringLiteral("type"), type);
    SetElement(element, QStringLiteral("JOURNAL/NAME"), frameData.GetCaseBookName(party.JournalTypeID()));
    SetElement(element, QStringLiteral("JOURNAL/ID"), QString::number(party.JournalTypeID()));
    // The status is the client's action, "CLOSE", "NEW" or "IDLE" when SendState fills the
    // document, and is not read from the party.
    SetElement(element, QStringLiteral("JOURNAL/STATUS"), action);
    SetElement(element, QStringLiteral("JOURNAL/ALLOWNEW"), BooleanText(party.AllowNew()));
    SetElement(element, QStringLiteral("JOURNAL/ALLOWEDIT"), BooleanText(party.AllowEdit()));
    const TZVPerson& careLiable = party.CareLiable();
    SetElement(element, QStringLiteral("CARELIABLE/NAME"), careLiable.Name());
    SetElement(element, QStringLiteral("CARELIABLE/ID"), QString::number(careLiable.ID()));
    SetElement(element, QStringLiteral("CARELIABLE/CODENUMBER"), careLiable.CodeNumber());
    const TZVPatient& patient = party.Patient();
    SetElement(element, QStringLiteral("PATIENT/NAME"), patient.Name());
    SetElement(element, QStringLiteral("PATIENT/ID"), QString::number(patient.ID()));
    SetElement(element, QStringLiteral("PATIENT/CODENUMBER/TYPE"), patient.CodeNumberType());
    SetElement(element, QStringLiteral("PATIENT/CODENUMBER/VALUE"), patient.CodeNumber());
    SetElement(element, QStringLiteral("PATIENT/BIRTHDATE"), patient.BirthDateText());
    SetElement(element, QStringLiteral("PATIENT/SEX"), patient.Sex());
}

} // namespace

QString AdminLevelText(int adminLevel)
{
    switch (adminLevel) {
    case 0:
        return QStringLiteral("AD_NONE");
    case 1:
        return QStringLiteral("AD_LOCAL");
    case 2:
        return QStringLiteral("AD_SYSTEM");
    // Other levels give an empty text, so ADMINLEVEL is written without a value.
    default:
        return QString();
    }
}

QString TZVXMLParty::GetXML() const
{
    XmlDocument document = XmlDocument::Create(QStringLiteral("QorINSCOMDOC"));
    XmlNode root = document.Root();
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = Now();
    // The system locale decides how date and time are written, so their form differs between
    // machines and is no fixed format to parse.
    const QLocale locale = QLocale::system();
    // New steps are appended, so the order of these calls is the order of the elements in the
    // document.
    SetElement(root, QStringLiteral("DOCVER"), QStringLiteral("1.04"));
    SetElement(root, QStringLiteral("HEAD/QorSTATUS"), State);
    SetElement(root, QStringLiteral("HEAD/MESSAGE/DATE"), locale.toString(now.date(), QLocale::ShortFormat));
    SetElement(root, QStringLiteral("HEAD/MESSAGE/TIME"), locale.toString(now.time(), QLocale::LongFormat));
    SetElement(root, QStringLiteral("HEAD/SOFTWARE/VERSION"), IntegrationVersion());
    SetElement(root, QStringLiteral("HEAD/SOFTWARE/NAME"), QStringLiteral("QorClient"));
    SetElement(root, QStringLiteral("HEAD/SOFTWARE/EXENAME"), QCoreApplication::applicationFilePath());
    // The order of the tests matters, since FrameData may be null. Without a party or a live
    // session the document ends after the program's data, which is how a client with nobody logged
    // in is reported.
    if (Party && FrameData && FrameData->InSession()) {
        AddSession(root, *FrameData, LinkTicket);
        AddParty(root, *Party, *FrameData, Action);
    }
    return document.ToString();
}

} // namespace qor
