#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace qor {

class DataSet;

// What the reception list shows of the day's records.
struct ReceptionOptions {
    QDate date;
    bool statusOrder = false;
    bool onlyWithPatients = true;
    // The planner settings "AppWhy" and "AppShowToDO".
    bool showWhy = true;
    bool showToDo = false;
};

enum class ReceptionGroup { None, Arrived, NotArrived, Cancelled };

// One row of the reception list: an appointment, or a linked group as its first record with the
// names of all its participants.
struct ReceptionRow {
    QString itemId;
    QString linkId;
    QDateTime start;
    QVariant codeId; // null without a time type
    QString description;
    bool descriptionEmpty = true;
    int patientCount = 0;
    bool arrived = false;
    bool notified = false;
    bool interpreterNeeded = false;
    bool isPrivate = false;
    bool hasDataRows = false;
    bool cancelled = false;
    int unitId = 0;
    QString participants;
    QString reason;
    ReceptionGroup group = ReceptionGroup::None;
};

// The participant's name: the user, or with a null user the resource, of the unit.
using ParticipantNameFn = std::function<QString(int unitId, const QVariant& userId, int resourceId)>;
// The caption of an appointment's only patient.
using PatientCaptionFn = std::function<QString(const DataSet& record)>;

// An entry from at most 6 seconds after midnight to at most 16 seconds after a midnight.
bool IsReceptionAllDay(const QDateTime& start, const QDateTime& stop);
// Why and then ToDo, as the settings show them, joined by " / ", on one line.
QString ReceptionReason(const DataSet& record, bool showWhy, bool showToDo);
// A link id that names a linked group (longer than 20 characters).
bool IsGroupLinkID(const QString& linkId);

// The rows of the records in their order: those of the date (not all-day entries), with patients
// unless every record is wanted; a later record of a linked group adds its participant to the
// group's row.
QList<ReceptionRow> BuildReceptionRows(DataSet& records, const ReceptionOptions& options,
                                       const ParticipantNameFn& participantName, const PatientCaptionFn& patientCaption);

} // namespace qor
