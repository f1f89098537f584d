/*
 * These tests pin down the rules that work on plain values, without a session or a frame: the
 * state of a read leads to its group, text leads to a time, and XML leads to a card or a booking.
 * Refused input shows in two ways. A bad time or card document throws, while an answer that names
 * no booking gives an empty optional.
 */
#include "CardReadRules.h"
#include "CardReaderDk.h"
#include "Error.h"
#include "XmlError.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct StateCase {
    TCardReadState read;
    TCardReadGroup group;
    bool canHandle;
};

TEST(CardReadRulesTest, AReadsStateDecidesItsGroupAndWhetherItCanBeHandled)
{
    // The state lists patientId, handledBy, booked and arrived. The rows fix the precedence: no
    // patient (-1) wins over everything, then a handler, then arrival, then booking. So {12, 0,
    // true, true} is Arrived although it is also booked, and only the waiting row can be handled.
    const StateCase cases[] = {
        {{-1, 0, false, false}, TCardReadGroup::crgPatientNotFound, false},
        {{-1, 7, true, true}, TCardReadGroup::crgPatientNotFound, false},
        {{12, 7, true, false}, TCardReadGroup::crgHandled, false},
        {{12, 0, true, true}, TCardReadGroup::crgArrived, false},
        {{12, 0, true, false}, TCardReadGroup::crgBooked, false},
        {{12, 0, false, true}, TCardReadGroup::crgArrived, false},
        {{12, 0, false, false}, TCardReadGroup::crgWaiting, true},
    };
    for (const StateCase& c : cases) {
        EXPECT_EQ(CardReadGroup(c.read), c.group) << c.read.patientId << c.read.handledBy << c.read.booked << c.read.arrived;
        EXPECT_EQ(CanHandleCardRead(c.read), c.canHandle);
    }
}

TEST(CardReadRulesTest, TheReadTimeIsTakenInTheWorkstationsFormAndInIso8601)
{
    // The time lies on a whole minute because a short locale format usually leaves out the
    // seconds, and the parsed value must still equal this one.
    const QDateTime at(QDate(2026, 3, 1), QTime(8, 15));
    EXPECT_EQ(CardRegisteredTime(QLocale().toString(at, QLocale::ShortFormat)), at);
    EXPECT_EQ(CardRegisteredTime(QStringLiteral("2026-03-01T08:15:00")), at);
    EXPECT_THROW(CardRegisteredTime(QStringLiteral("yesterday")), Exception);
}

TEST(CardReadRulesTest, TheCardDocumentReadsMissingElementsAsEmptyAndRefusesAnotherRoot)
{
    // Issuer stands for an element the program does not use; it has to survive the later SetName.
    TXMLCardReaderDk card = GetCardReaderDk(
        QStringLiteral("<CardReaderDk><CodeNumber>0503721961</CodeNumber><Issuer>x</Issuer></CardReaderDk>"));
    EXPECT_EQ(card.CodeNumber(), QStringLiteral("0503721961"));
    EXPECT_TRUE(card.LastName().isEmpty());
    card.SetName(QStringLiteral("Søren"));
    EXPECT_TRUE(card.XmlText().contains(QStringLiteral("<Issuer>x</Issuer>"))) << "unused elements stay";
    // Well-formed XML with another root and text that is no XML at all must fail with the same
    // exception type.
    EXPECT_THROW(GetCardReaderDk(QStringLiteral("<Patient/>")), XmlError);
    EXPECT_THROW(GetCardReaderDk(QStringLiteral("not xml")), XmlError);
}

TEST(CardReadRulesTest, OnlyAPlannersAnswerToOurRequestNamesABooking)
{
    // The %1 stays open so that the checks below can vary the request id alone. Two patients are
    // listed to show which one is taken.
    const QString answer = QStringLiteral(
        "<QorModuleDataExchange><RequestIdent>%1</RequestIdent><RequestModuleID>127</RequestModuleID><Type>Response</Type>"
        "<Appointment><AppointmentDetail><Patient><ID>3</ID></Patient><Patient><ID>8</ID></Patient></AppointmentDetail>"
        "</Appointment></QorModuleDataExchange>");
    const std::optional<TCardReadBooking> booking = CardReadBookingOf(116, answer.arg(42));
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->crid, 42);
    EXPECT_EQ(booking->patientId, 8) << "the last patient counts";
    EXPECT_FALSE(CardReadBookingOf(8, answer.arg(42))) << "not from the planner";
    EXPECT_FALSE(CardReadBookingOf(116, answer.arg(QStringLiteral("x42")))) << "no read id";
    EXPECT_FALSE(CardReadBookingOf(116, QStringLiteral("<QorModuleDataExchange><RequestIdent>4</RequestIdent>"
                                                       "<RequestModuleID>127</RequestModuleID></QorModuleDataExchange>")))
        << "no appointment";
}

} // namespace
} // namespace qor
