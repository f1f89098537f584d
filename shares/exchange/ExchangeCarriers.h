#pragma once

#include "ModuleDataExchange.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QMimeData;

namespace qor::ModuleDataExchange {

// The largest exchange document a carrier reads.
inline constexpr qint64 kMaxExchangeDocumentBytes = qint64(8) * 1024 * 1024;

// The document from its text; none when the text does not parse or is no exchange document.
std::optional<TXMLQorModuleDataExchange> ExchangeDocumentFromText(const QString& text);

// A drag object: the document's text with the module it was dragged from and the dragged item.
struct ExchangeDrag {
    QString documentText;
    int moduleId = -1;
    QString draggedItem;
};
// The MIME type of a drag object's document; another than the clipboard's, so that a drag
// never reads as a paste.
QString ExchangeDragMimeType();
std::unique_ptr<QMimeData> NewExchangeDragData(const ExchangeDrag& drag);
// None when the data holds no drag object.
std::optional<ExchangeDrag> ExchangeDragOf(const QMimeData& data);
// The drag object's document; none without a drag object or when its text does not parse.
std::optional<TXMLQorModuleDataExchange> ExchangeDocumentOfDrag(const QMimeData& data);

// Ids of appointments, links, series and waiting-list entries: braced upper-case GUID text.
QString NewExchangeId();
// An id of 20 characters or fewer counts as none.
bool IsExchangeId(const QString& id);

// The link id of a copied appointment detail: a new one when the detail has two or more User
// and Resource items together, else empty.
QString LinkIdOfCopiedDetail(TXMLQorAppointmentDetailType& detail);

// The schedule-owner key of a resource in the planner's one table of users and resources.
inline constexpr int kResourceKeyOffset = 100000;
inline int ResourceKeyOf(int resourceNumber)
{
    return resourceNumber + kResourceKeyOffset;
}
inline int ResourceNumberOfKey(int key)
{
    return key >= kResourceKeyOffset ? key - kResourceKeyOffset : key;
}

// The end of a new appointment from a detail: the start plus a positive PreferredDuration in
// minutes (no later than midnight after the start), else EndTime, else the start plus an hour.
QDateTime NewAppointmentEnd(const QDateTime& start, const QString& preferredDuration, const QDateTime& endTime);

// Module ids that take part in the exchanges.
inline constexpr int kPlannerModuleId = 116;
inline constexpr int kCardReaderModuleId = 127;
inline constexpr int kWaitingListModuleId = 128;

// Whether the planner's listener takes a new-with-data document from the sender: sent by the
// planner, with an Appointment element, of Type "Response" from any source, else made by the
// planner.
bool PlannerTakesAnnouncement(TXMLQorModuleDataExchange& document, int senderModuleId);

// A booking announcement meant for the card reader: the card-read log entry (RequestIdent, a
// decimal number) and the patient booked (the first detail's last Patient item).
struct CardReadBooking {
    int logId = 0;
    int patientId = 0;
};
std::optional<CardReadBooking> CardReadBookingOf(TXMLQorModuleDataExchange& document, int senderModuleId);

// The card holder's patient of a card-read notification from the card reader: the ID of the
// first detail's first Patient item; none (another patient) for any other document.
std::optional<int> CardReadPatientOf(TXMLQorModuleDataExchange& document, int senderModuleId);
// The same from the document's text; none when the text does not parse.
std::optional<int> CardReadPatientOf(const QString& documentText, int senderModuleId);

} // namespace qor::ModuleDataExchange
