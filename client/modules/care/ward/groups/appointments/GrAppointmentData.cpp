/*
 * Collects one XML fragment per call in a single string and adds the root element only when the
 * text is read, so entries can still be added after Text() has been called.
 */
#include "GrAppointmentData.h"

#include "DateUtils.h"

#include <QXmlStreamWriter>

namespace qor {

void TGrAppointmentsDocument::AddUser(int userId, const QDateTime& start, int minutes)
{
    Add("User", userId, start, minutes);
}

void TGrAppointmentsDocument::AddResource(int resourceId, const QDateTime& start, int minutes)
{
    Add("Resource", resourceId, start, minutes);
}

void TGrAppointmentsDocument::Add(const char* element, int id, const QDateTime& start, int minutes)
{
    // The writer appends to the shared string, so each call has to close both elements it opens.
    QXmlStreamWriter writer(&m_body);
    writer.writeStartElement(QLatin1StringView(element));
    writer.writeTextElement(QStringLiteral("ID"), QString::number(id));
    writer.writeStartElement(QStringLiteral("Occasion"));
    writer.writeTextElement(QStringLiteral("AppStart"), DateTimeToXMLDateTime(start));
    writer.writeTextElement(QStringLiteral("Duration"), QString::number(minutes));
    writer.writeEndElement();
    writer.writeEndElement();
}

QString TGrAppointmentsDocument::Text() const
{
    return QStringLiteral("<GrAppointments>") + m_body + QStringLiteral("</GrAppointments>");
}

} // namespace qor
