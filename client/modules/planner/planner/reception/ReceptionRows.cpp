/*
 * Turns the day's appointment records into the rows of the reception list. BuildReceptionRows goes
 * through the dataset once, drops the records IsTaken refuses, and either joins a record to the
 * row of its linked group or appends a new row made by RowOf. Names and patient captions come from
 * callbacks, so nothing here knows the units cache or a widget. The order of the records decides
 * the order of the rows and which record of a group supplies its data.
 */
#include "ReceptionRows.h"

#include "DataSet.h"

#include <QCoreApplication>

namespace qor {

namespace {

constexpr int kAllDayStartSeconds = 6;
constexpr int kAllDayStopSeconds = 16;
constexpr int kGroupLinkLength = 20;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmplannerReception", text);
}

// Cancellation is tested before arrival: a patient who arrived and was then cancelled belongs to
// Cancelled.
ReceptionGroup GroupOf(const ReceptionRow& row, bool statusOrder)
{
    if (!statusOrder)
        return ReceptionGroup::None;
    if (row.cancelled)
        return ReceptionGroup::Cancelled;
    return row.arrived ? ReceptionGroup::Arrived : ReceptionGroup::NotArrived;
}

bool IsTaken(const DataSet& record, const ReceptionOptions& options)
{
    const QDateTime start = record.FieldByName("AppStart").AsDateTime();
    return (!options.onlyWithPatients || record.FieldByName("PatientCount").AsInteger() > 0) && start.date() == options.date &&
           !IsReceptionAllDay(start, record.FieldByName("AppStop").AsDateTime());
}

ReceptionRow RowOf(const DataSet& record, const ReceptionOptions& options, const QString& participant,
                   const PatientCaptionFn& patientCaption)
{
    ReceptionRow row;
    row.itemId = record.FieldByName("TmItemID").AsString();
    row.linkId = record.FieldByName("TmItemLinkID").AsString();
    row.start = record.FieldByName("AppStart").AsDateTime();
    row.codeId = record.FieldByName("TmCodeID").Value();
    row.descriptionEmpty = record.FieldByName("Description").AsString().isEmpty();
    row.patientCount = record.FieldByName("PatientCount").AsInteger();
    // A single patient is shown by caption, any other number as a count: 3 gives "3 Patients", and
    // 0 is possible when records without patients are wanted.
    row.description = row.patientCount == 1 ? patientCaption(record) : QString::number(row.patientCount) + u' ' + Tr("Patients");
    row.arrived = record.FieldByName("Arrived").AsBoolean();
    row.notified = record.FieldByName("Notified").AsBoolean();
    row.interpreterNeeded = record.FieldByName("InterpreterNeeded").AsBoolean();
    row.isPrivate = record.FieldByName("Private").AsBoolean();
    row.hasDataRows = record.FieldByName("DataRowCount").AsInteger() > 0;
    // Any stored value counts as cancelled, 0 included; only null does not.
    row.cancelled = !record.FieldByName("CancelType").IsNull();
    row.unitId = record.FieldByName("UnitID").AsInteger();
    row.participants = participant;
    row.reason = ReceptionReason(record, options.showWhy, options.showToDo);
    row.group = GroupOf(row, options.statusOrder);
    return row;
}

} // namespace

bool IsReceptionAllDay(const QDateTime& start, const QDateTime& stop)
{
    // Only the times of day are compared, in milliseconds and with the bounds included: a start at
    // 00:00:06.000 passes, one at 00:00:06.001 does not.
    return start.time().msecsSinceStartOfDay() <= kAllDayStartSeconds * 1000 &&
           stop.time().msecsSinceStartOfDay() <= kAllDayStopSeconds * 1000;
}

QString ReceptionReason(const DataSet& record, bool showWhy, bool showToDo)
{
    QString text;
    if (const Field& why = record.FieldByName("Why"); showWhy && !why.IsNull())
        text = why.AsString();
    if (const Field& todo = record.FieldByName("ToDo"); showToDo && !todo.IsNull()) {
        if (!text.isEmpty())
            text += QStringLiteral(" / ");
        text += todo.AsString();
    }
    // The pair goes first; replaced one by one, its two characters would leave two spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

bool IsGroupLinkID(const QString& linkId)
{
    // A GUID in braces has 38 characters and passes; an id of exactly 20 does not.
    return linkId.size() > kGroupLinkLength;
}

QList<ReceptionRow> BuildReceptionRows(DataSet& records, const ReceptionOptions& options,
                                       const ParticipantNameFn& participantName, const PatientCaptionFn& patientCaption)
{
    QList<ReceptionRow> rows;
    for (records.First(); !records.Eof(); records.Next()) {
        if (!IsTaken(records, options))
            continue;
        const QString participant = participantName(records.FieldByName("UnitID").AsInteger(),
                                                    records.FieldByName("UserID").Value(),
                                                    records.FieldByName("TmResourceID").AsInteger());
        const QString linkId = records.FieldByName("TmItemLinkID").AsString();
        if (IsGroupLinkID(linkId)) {
            bool joined = false;
            // Looks only among rows already made, so a record that IsTaken refused adds no
            // participant.
            for (ReceptionRow& row : rows) {
                if (row.linkId == linkId) {
                    row.participants += QStringLiteral(", ") + participant;
                    joined = true;
                }
            }
            if (joined)
                continue;
        }
        rows.append(RowOf(records, options, participant, patientCaption));
    }
    return rows;
}

} // namespace qor
