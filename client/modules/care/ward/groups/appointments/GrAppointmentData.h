#pragma once

#include <QDateTime>
#include <QString>

class QXmlStreamWriter;

namespace qor {

// The "GrAppointments" document of a planned group appointment: one "User" or "Resource" element
// per participant and occasion, each with the participant's "ID" and the "Occasion" ("AppStart" as
// local time "yyyy-MM-ddTHH:mm:ss.zzz", "Duration" in minutes), in the order added. Built in
// memory for the busy-time query; its text is the root element without an XML declaration.
class TGrAppointmentsDocument {
public:
    void AddUser(int userId, const QDateTime& start, int minutes);
    void AddResource(int resourceId, const QDateTime& start, int minutes);
    QString Text() const;

private:
    void Add(const char* element, int id, const QDateTime& start, int minutes);

    QString m_body;
};

} // namespace qor
