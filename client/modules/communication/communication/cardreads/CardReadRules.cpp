/*
 * Holds the decisions about a card read that need neither the server nor a window. A read's state
 * is sorted into one inbox group or tested for being open, and a read is turned into an exchange
 * document whose answer is later taken apart again. The CRID ties the two directions together: it
 * leaves as RequestIdent and comes back in the planner's message.
 */
#include "CardReadRules.h"

#include "DateUtils.h"
#include "Error.h"
#include "ModuleIds.h"
#include "XmlDocument.h"
#include "ZVParty.h"

namespace qor {

namespace {

constexpr int kCardReaderModule = 127;
constexpr int kPlannerModule = 116;
const QString kAppointment = QStringLiteral("Appointment");

} // namespace

TCardReadGroup CardReadGroup(const TCardReadState& read)
{
    // The first match wins, so the order decides: patient 12 with handledBy 3 and booked true is
    // Handled, not Booked, and a read without a patient gets no further than this test.
    if (read.patientId <= 0)
        return TCardReadGroup::crgPatientNotFound;
    if (read.handledBy >= 1)
        return TCardReadGroup::crgHandled;
    if (read.arrived)
        return TCardReadGroup::crgArrived;
    if (read.booked)
        return TCardReadGroup::crgBooked;
    return TCardReadGroup::crgWaiting;
}

bool CanHandleCardRead(const TCardReadState& read)
{
    return read.patientId > 0 && read.handledBy <= 0 && !read.booked && !read.arrived;
}

ModuleDataExchange::TXMLQorModuleDataExchange CardReadRequest(const TZVParty& party, int crid, const QString& type, int unitId,
                                                              const QDateTime& now)
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = party.NewExchangeDocument();
    document.SetSourceModuleID(kCardReaderModule);
    document.SetType(type);
    // CardReadBookingOf insists on this ID, so it must be set on whatever is to be answered.
    if (type == QLatin1StringView("Request"))
        document.SetRequestModuleID(kCardReaderModule);
    document.SetRequestIdent(QString::number(crid));
    ModuleDataExchange::TXMLQorAppointmentType appointment = document.Appointment();
    appointment.Unit().SetID(unitId);
    ModuleDataExchange::TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    // Both due bounds are midnight of the current day, so a read at 14:30 starts at 14:30 and is
    // due from 00:00 to 00:00.
    const QString today = DateTimeToXMLDateTime(QDateTime(now.date(), QTime(0, 0)));
    detail.SetID(QStringLiteral("NewAppointment"));
    detail.SetStartTime(DateTimeToXMLDateTime(now));
    detail.SetDueAfterTime(today);
    detail.SetDueBeforeTime(today);
    detail.SetCause(QStringLiteral("Booking from Cardreader"));
    detail.SetArrived(true);
    return document;
}

std::optional<TCardReadBooking> CardReadBookingOf(int senderModuleId, const QString& exchangeXml)
{
    if (senderModuleId != kPlannerModule)
        return std::nullopt;
    ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::GetQorModuleDataExchange(
        XmlDocument::ParseText(exchangeXml));
    bool isNumber = false;
    const int crid = document.RequestIdent().toInt(&isNumber);
    // An empty or non-numeric RequestIdent fails here through isNumber, so it is not taken for
    // CRID 0.
    if (document.RequestModuleID() != kCardReaderModule || !document.HasChild(kAppointment) || !isNumber)
        return std::nullopt;
    ModuleDataExchange::TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    if (details.Count() == 0)
        return std::nullopt;
    ModuleDataExchange::TXMLPatientList patients = details.Items(0).Patient();
    if (patients.Count() == 0)
        return std::nullopt;
    // The last patient of the first detail counts: of three, Items(2). The checks above keep both
    // indexes in range.
    return TCardReadBooking{crid, patients.Items(patients.Count() - 1).ID()};
}

} // namespace qor
