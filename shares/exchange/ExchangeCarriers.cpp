/*
 * Carries exchange documents between modules as text or drag data and reads from them the few
 * facts that listeners need. DragBytes packs a drag and ExchangeDragOf unpacks it, so the two must
 * agree on field order and types; the text inside then goes through ExchangeDocumentFromText. The
 * functions that judge an announcement look at the sender's module id first and test elements with
 * HasChild before reading them, because reading an absent element changes the document or throws.
 */
#include "ExchangeCarriers.h"

#include "XmlDocument.h"
#include "XmlError.h"

#include <QDataStream>
#include <QMimeData>
#include <QUuid>

namespace qor::ModuleDataExchange {

namespace {

constexpr int kMinIdLength = 21;
const QString kResponse = QStringLiteral("Response");

// The drag object's fields in one block: the text, the module id and the dragged item.
QByteArray DragBytes(const ExchangeDrag& drag)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The cast fixes the width of the module id in the block. ExchangeDragOf reads the same three
    // values in this order.
    stream << drag.documentText << qint32(drag.moduleId) << drag.draggedItem;
    return bytes;
}

// The first detail of the document's appointment; none without an appointment or a detail.
std::optional<TXMLQorAppointmentDetailType> FirstDetail(TXMLQorModuleDataExchange& document)
{
    // Calling Appointment() on a document without one would add an empty element, so its presence
    // is tested first.
    if (!document.HasChild(QStringLiteral("Appointment")))
        return std::nullopt;
    TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    if (details.Count() == 0)
        return std::nullopt;
    return details.Items(0);
}

bool IsDecimal(const QString& text)
{
    bool ok = false;
    // Base 10 and the range of int apply: "42" passes, while "0x2A" and "99999999999" do not.
    text.toInt(&ok);
    return ok && !text.trimmed().isEmpty();
}

} // namespace

std::optional<TXMLQorModuleDataExchange> ExchangeDocumentFromText(const QString& text)
{
    // Both the parse and the check of the root element can throw XmlError, so both stand inside
    // the try. Other exceptions pass through.
    try {
        return GetQorModuleDataExchange(XmlDocument::ParseText(text, kMaxExchangeDocumentBytes));
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

QString ExchangeDragMimeType()
{
    return QStringLiteral("application/x-qor-exchange-drag");
}

std::unique_ptr<QMimeData> NewExchangeDragData(const ExchangeDrag& drag)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(ExchangeDragMimeType(), DragBytes(drag));
    return data;
}

std::optional<ExchangeDrag> ExchangeDragOf(const QMimeData& data)
{
    if (!data.hasFormat(ExchangeDragMimeType()))
        return std::nullopt;
    // The stream reads through a pointer to this local array, which must therefore outlive it.
    QByteArray bytes = data.data(ExchangeDragMimeType());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    ExchangeDrag drag;
    qint32 moduleId = -1;
    stream >> drag.documentText >> moduleId >> drag.draggedItem;
    // QDataStream keeps its first error, so one check after the three reads catches data cut short
    // at any of them.
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    drag.moduleId = moduleId;
    return drag;
}

std::optional<TXMLQorModuleDataExchange> ExchangeDocumentOfDrag(const QMimeData& data)
{
    const std::optional<ExchangeDrag> drag = ExchangeDragOf(data);
    return drag ? ExchangeDocumentFromText(drag->documentText) : std::nullopt;
}

QString NewExchangeId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

bool IsExchangeId(const QString& id)
{
    return id.size() >= kMinIdLength;
}

QString LinkIdOfCopiedDetail(TXMLQorAppointmentDetailType& detail)
{
    // One user and one resource make 2 and get an id, as do two users alone. The detail is not
    // changed, so storing the id is left to the caller.
    const int owners = (detail.HasChild(QStringLiteral("User")) ? detail.User().Count() : 0) +
                       (detail.HasChild(QStringLiteral("Resource")) ? detail.Resource().Count() : 0);
    return owners >= 2 ? NewExchangeId() : QString();
}

QDateTime NewAppointmentEnd(const QDateTime& start, const QString& preferredDuration, const QDateTime& endTime)
{
    bool ok = false;
    const int minutes = preferredDuration.trimmed().toInt(&ok);
    // Zero, a negative number or text that is no number falls through to endTime. From 23:30, 20
    // minutes end at 23:50, while 60 would reach 00:30 and are cut to 00:00.
    if (ok && minutes > 0) {
        const QDateTime midnight(start.date().addDays(1), QTime(0, 0));
        return std::min(start.addSecs(qint64(minutes) * 60), midnight);
    }
    if (endTime.isValid())
        return endTime;
    return start.addSecs(60 * 60);
}

bool PlannerTakesAnnouncement(TXMLQorModuleDataExchange& document, int senderModuleId)
{
    if (senderModuleId != kPlannerModuleId || !document.HasChild(QStringLiteral("Appointment")))
        return false;
    // A response is accepted before SourceModuleID is looked at, so it may come without one.
    if (document.HasChild(QStringLiteral("Type")) && document.Type() == kResponse)
        return true;
    return document.HasChild(QStringLiteral("SourceModuleID")) && document.SourceModuleID() == kPlannerModuleId;
}

std::optional<CardReadBooking> CardReadBookingOf(TXMLQorModuleDataExchange& document, int senderModuleId)
{
    if (senderModuleId != kPlannerModuleId || !document.HasChild(QStringLiteral("RequestModuleID")) ||
        document.RequestModuleID() != kCardReaderModuleId || !document.HasChild(QStringLiteral("RequestIdent")))
        return std::nullopt;
    const QString ident = document.RequestIdent();
    try {
        std::optional<TXMLQorAppointmentDetailType> detail = FirstDetail(document);
        // IsDecimal is settled here, so the toInt below needs no check of its own.
        if (!IsDecimal(ident) || !detail || !detail->HasChild(QStringLiteral("Patient")))
            return std::nullopt;
        TXMLPatientList patients = detail->Patient();
        if (patients.Count() == 0)
            return std::nullopt;
        // With RequestIdent "42" and patients 5 and 8 the result is {42, 8}. An ID that is absent
        // or empty throws, which the catch turns into no booking.
        return CardReadBooking{ident.toInt(), patients.Items(patients.Count() - 1).ID()};
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

std::optional<int> CardReadPatientOf(TXMLQorModuleDataExchange& document, int senderModuleId)
{
    if (senderModuleId != kCardReaderModuleId)
        return std::nullopt;
    try {
        std::optional<TXMLQorAppointmentDetailType> detail = FirstDetail(document);
        if (!detail || !detail->HasChild(QStringLiteral("Patient")) || detail->Patient().Count() == 0)
            return std::nullopt;
        // This takes the first patient, whereas CardReadBookingOf takes the last; with several
        // patients the two can differ.
        return detail->Patient().Items(0).ID();
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

std::optional<int> CardReadPatientOf(const QString& documentText, int senderModuleId)
{
    // Testing the sender before parsing spares the parse for documents from other modules. The
    // overload called below tests it again for its direct callers.
    if (senderModuleId != kCardReaderModuleId)
        return std::nullopt;
    std::optional<TXMLQorModuleDataExchange> document = ExchangeDocumentFromText(documentText);
    return document ? CardReadPatientOf(*document, senderModuleId) : std::nullopt;
}

} // namespace qor::ModuleDataExchange
