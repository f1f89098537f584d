/*
 * Formats a party, its people and its data row links as plain text for support. Both public
 * functions collect a QStringList, let the Append helpers add their blocks to it in order, and
 * join it with line breaks at the end. An empty string in the list therefore comes out as a blank
 * line, which is how the blocks are set apart. The labels are fixed literals and are not
 * translated.
 */
#include "DebugTexts.h"

#include "DataRowLinks.h"
#include "DateUtils.h"
#include "ModuleIds.h"
#include "ZVParty.h"

#include <QLocale>
#include <QStringList>

namespace qor {

namespace {

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString AdminText(quint8 level)
{
    switch (level) {
    case 1:
        return QStringLiteral("adLocal");
    case 2:
        return QStringLiteral("adSystem");
    // Covers 0 and also any level above 2, so an unknown level reads as no admin rights.
    default:
        return QStringLiteral("adNone");
    }
}

// Adds ten lines, each starting with the prefix, so that the patient, login user and care provider
// stay distinguishable in one report: "Patient.ID:7" beside "LoginUser.ID:3". It adds no blank
// line; the caller does that.
void AppendPerson(QStringList& lines, const QString& prefix, const TZVPerson& person)
{
    lines << prefix + QStringLiteral(".DataID:") + QString::number(person.DataID())
          << prefix + QStringLiteral(".ID:") + QString::number(person.ID()) << prefix + QStringLiteral(".Name:") + person.Name()
          << prefix + QStringLiteral(".CodeNumber:") + person.GetDisplayCodeNumber()
          << prefix + QStringLiteral(".BirthDate:") + person.BirthDateText()
          << prefix + QStringLiteral(".DeceasedDate:") + DateToShortStr(false, person.DeceasedDate())
          << prefix + QStringLiteral(".Deceased:") + BoolText(person.Deceased())
          << prefix + QStringLiteral(".Sex:") + person.Sex() << prefix + QStringLiteral(".Title:") + person.Title()
          << prefix + QStringLiteral(".Initial:") + person.Initial();
}

// Repeats the heading for every link and closes each block with a blank line, eight lines per link
// in all. An empty list adds nothing, not even the heading.
void AppendLinks(QStringList& lines, const QString& heading, const TZVDataRowLinkList& links)
{
    for (int index = 0; index < links.Count(); ++index) {
        const TZVDataRowLink& link = links.GetLink(index);
        lines << heading << QStringLiteral("DataRowID:.....") + QString::number(link.DataRowID)
              << QStringLiteral("PatientID:.....") + QString::number(link.PatientID)
              << QStringLiteral("JournalTypeID:.") + QString::number(link.JournalTypeID)
              << QStringLiteral("ModuleCaption:.") + link.ModuleCaption
              << QStringLiteral("DataRowCaption:") + link.GetDisplayText()
              << QStringLiteral("ModulID:.......") + ModuleIDToStr(link.ModuleID) << QString();
    }
}

} // namespace

QString ContainerDebugText(const TZVParty& party, const TZVPerson& loginUser, const TDebugSession& session)
{
    // Mixes two sources: the index, admin level, server and unit come from the session, the rest
    // from the party. A session left at its defaults shows -1 for the index and unit ID.
    QStringList lines{QStringLiteral("PartyIndex:") + QString::number(session.PartyIndex),
                      QStringLiteral("JournalTypeID:") + QString::number(party.JournalTypeID()),
                      QStringLiteral("AllowEdit:") + BoolText(party.AllowEdit()),
                      QStringLiteral("AllowNew:") + BoolText(party.AllowNew()),
                      QStringLiteral("123rule:") + QString::number(party.EditRule()),
                      QStringLiteral("Admin:") + AdminText(session.AdminLevel),
                      QString(),
                      QStringLiteral("Fasad:") + session.Server,
                      QStringLiteral("UnitID:") + QString::number(session.UnitID),
                      QStringLiteral("Enhet:") + session.UnitName,
                      QString()};
    // The patient is passed as a TZVPerson, so the same fields are listed for all three people.
    AppendPerson(lines, QStringLiteral("Patient"), party.Patient());
    lines << QString();
    AppendPerson(lines, QStringLiteral("LoginUser"), loginUser);
    lines << QString();
    AppendPerson(lines, QStringLiteral("CareLiable"), party.CareLiable());
    lines << QString() << QStringLiteral("Date:") + DateTimeToShortStr(party.DataDate())
          << QStringLiteral("UseTime:") + BoolText(party.UseTime())
          << QStringLiteral("TimeNotifyed:") + BoolText(party.TimeNotified())
          << QStringLiteral("SessionPrivate:") + BoolText(party.sessionPrivate);
    return lines.join(QLatin1Char('\n'));
}

QString LinksDebugText(const TZVDataRowLinkList& clientLinks, const TZVDataRowLinkList& systemLinks)
{
    // Subject, description and module name are taken from the client list only; the system list
    // contributes just its links.
    QStringList lines{QStringLiteral("Subject:....") + clientLinks.Subject, QStringLiteral("Description:") + clientLinks.Text,
                      QStringLiteral("DataModuleName:") + clientLinks.ModuleName, QString()};
    // Client links come before system links, told apart by their headings. With one link in each
    // list, the four opening entries grow to 4 + 8 + 8 = 20.
    AppendLinks(lines, QStringLiteral("Client Link...."), clientLinks);
    AppendLinks(lines, QStringLiteral("System Link...."), systemLinks);
    // The last entry is always empty, with or without links, so the text ends in a line break.
    return lines.join(QLatin1Char('\n'));
}

} // namespace qor
