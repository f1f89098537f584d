/*
 * Turns lab codes, ids, dates and records into the plain texts that the lab previews and the order
 * card show. The functions keep no state, but those taking a non-const dataset walk it from first
 * to last and leave its cursor at the end. Missing data mostly gives an empty string, which lets
 * callers leave out the whole row.
 */
#include "LabPreviewTexts.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "ExamCodes.h"
#include "LabFacade.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor::LabPreviewTexts {

namespace {

using namespace LabFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("LabPreviewTexts", text);
}

} // namespace

QString AddressText(const DataSet& address, const QString& firstLine)
{
    // The first line is kept even when empty; the later lines are added only when they have
    // content. "Lab", no Address1, "Box 1", "12345" and "Norrby" give three lines: "Lab", "Box 1"
    // and "12345  Norrby".
    QStringList lines = {firstLine};
    for (const QString& field : {kAddress1, kAddress2})
        if (const QString line = address.FieldByName(field).AsString(); !line.isEmpty())
            lines << line;
    const QString zip = address.FieldByName(kZipCode).AsString().trimmed();
    const QString city = address.FieldByName(kCity).AsString();
    if (!zip.isEmpty())
        lines << zip + QStringLiteral("  ") + city;
    else if (!city.trimmed().isEmpty())
        lines << city.trimmed();
    return lines.join(u'\n');
}

QString MedicationText(DataSet& medication)
{
    QStringList lines;
    for (medication.First(); !medication.Eof(); medication.Next()) {
        QString line = medication.FieldByName(kMedication).AsString();
        if (const QString dosage = medication.FieldByName(kDosage).AsString(); !dosage.isEmpty())
            line += QStringLiteral(", ") + dosage;
        // The words carry their own blanks, so a missing date leaves no gap. A record with only an
        // end date reads "Iron, 1 daily to " and the date.
        for (const auto& [word, field] : {std::pair{Tr(" from "), kStartDate}, std::pair{Tr(" to "), kEndDate}})
            if (!medication.FieldByName(field).IsNull())
                line += word + DateToShortStr(false, medication.FieldByName(field).AsDateTime());
        lines << line;
    }
    return lines.join(u'\n');
}

QString CopyToText(DataSet& copyTo)
{
    QStringList receivers;
    for (copyTo.First(); !copyTo.Eof(); copyTo.Next()) {
        QString first = copyTo.FieldByName(kName).AsString();
        if (const QString receiver = copyTo.FieldByName(kReceiver).AsString(); !receiver.isEmpty())
            first += QStringLiteral(", ") + receiver;
        // AddressText reads the current record, so it has to run before the loop moves on.
        receivers << AddressText(copyTo, first);
    }
    return receivers.join(QStringLiteral("\n\n"));
}

QString UserName(const Field& userDataId)
{
    TZVFrameData* frameData = FrameData();
    // The user is looked up only when there is a session and the id is not null; the order of the
    // tests protects the call.
    return frameData && !userDataId.IsNull() ? frameData->GetUserByDataID(userDataId.AsInteger()).Name() : QString();
}

QString ShortDateTime(const QDateTime& moment)
{
    // Midnight counts as "no time given". A moment at 08:30 shows its time, while one at exactly
    // 00:00 shows the date alone.
    return DateToShortStr(moment.time() != QTime(0, 0), moment);
}

QString StatusText(const QString& status)
{
    return CoExamCodes::GetReplyStatusCodes()->FindName(status.trimmed()).trimmed();
}

QString PriorityText(const QString& priority)
{
    // The comparison is exact: the code is not trimmed, and an empty or unknown code also reads as
    // "Routine".
    return priority == QLatin1String("S") ? Tr("Urgent") : Tr("Routine");
}

} // namespace qor::LabPreviewTexts
