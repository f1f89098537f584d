/*
 * Checks how exchange documents travel between modules as drag objects and announcements, and
 * which of them a receiver accepts. Announcement builds a document in memory and Reread passes it
 * through its text, so the receiver functions work on a parsed copy as they would in use. The
 * remaining tests cover the helpers around that traffic: ids, link ids of copied details and the
 * end time of a new appointment.
 */
#include "ExchangeCarriers.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace qor::ModuleDataExchange {
namespace {

// A booking announcement as the planner posts it: source, request, one detail with patients.
TXMLQorModuleDataExchange Announcement(int source, int requestModule, const QString& ident, QList<int> patients,
                                       const QString& type = {})
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.SetSourceModuleID(source);
    document.SetRequestModuleID(requestModule);
    document.SetRequestIdent(ident);
    // Without a type no Type element is written, so the receiver meets a document that lacks it
    // rather than one with an empty value.
    if (!type.isEmpty())
        document.SetType(type);
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
    // The patients keep the order of the list, which the card reader tests rely on when they
    // expect the first or the last one.
    for (const int patient : patients)
        detail.Patient().Add().SetID(patient);
    return document;
}

// The document through its own text, as a receiver reads it.
TXMLQorModuleDataExchange Reread(const TXMLQorModuleDataExchange& document)
{
    // The copy shares no nodes with the original, so elements that a receiver's reads add to it do
    // not show up in document.
    return *ExchangeDocumentFromText(document.OwnerDocument().ToString());
}

TEST(ExchangeCarriersTest, ADragObjectCarriesTheDocumentItsModuleAndItemAndBadTextGivesNoDocument)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.SetSourceModuleID(kWaitingListModuleId);
    document.Datarow().Add().SetRowID(42);
    const std::unique_ptr<QMimeData> data = NewExchangeDragData(
        {document.OwnerDocument().ToString(), kWaitingListModuleId, QStringLiteral("entry 7")});
    const std::optional<ExchangeDrag> drag = ExchangeDragOf(*data);
    ASSERT_TRUE(drag.has_value());
    EXPECT_EQ(drag->moduleId, kWaitingListModuleId);
    EXPECT_EQ(drag->draggedItem, "entry 7");
    std::optional<TXMLQorModuleDataExchange> dropped = ExchangeDocumentOfDrag(*data);
    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(dropped->Datarow().Items(0).RowID(), 42);

    // An unclosed root, a well-formed document with another root and empty text: each must end in
    // an empty optional, not in an exception that reaches the caller.
    for (const QString& text : {QStringLiteral("<QorModuleDataExchange>"), QStringLiteral("<Other/>"), QString()}) {
        const std::unique_ptr<QMimeData> bad = NewExchangeDragData({text, 1, {}});
        EXPECT_FALSE(ExchangeDocumentOfDrag(*bad).has_value()) << text.toStdString();
    }
    // The text is the same valid document as above, so the refusal can only come from the way the
    // data is carried.
    QMimeData plain;
    plain.setText(document.OwnerDocument().ToString());
    EXPECT_FALSE(ExchangeDocumentOfDrag(plain).has_value()) << "plain text is no drag object";
}

TEST(ExchangeCarriersTest, IdsAreBracedGuidsAndShortOnesCountAsNone)
{
    const QString id = NewExchangeId();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(id, id.toUpper());
    EXPECT_TRUE(IsExchangeId(id));
    EXPECT_FALSE(IsExchangeId(QStringLiteral("NewAppointment")));
    // The two lines pin the limit: 20 characters are too few and 21 are enough, even though the
    // text is no GUID.
    EXPECT_FALSE(IsExchangeId(QString(20, QLatin1Char('x'))));
    EXPECT_TRUE(IsExchangeId(QString(21, QLatin1Char('x'))));
    // A resource number survives the trip through its key, while a plain number passes unchanged,
    // so both kinds can go through the same function.
    EXPECT_EQ(ResourceNumberOfKey(ResourceKeyOf(7)), 7);
    EXPECT_EQ(ResourceNumberOfKey(7), 7) << "a user id stays";
}

TEST(ExchangeCarriersTest, ACopiedDetailGetsANewLinkIdOnlyForTwoOrMoreScheduleOwners)
{
    struct Case {
        int users;
        int resources;
        bool linked;
    };
    // Users and resources count together: one of each makes two owners and gives a link id. In
    // that case both carry ID 1, so equal numbers of different kinds must not be taken for one
    // owner.
    for (const Case c : {Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}, Case{2, 0, true}, Case{0, 0, false}}) {
        TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
        TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
        for (int i = 0; i < c.users; ++i)
            detail.User().Add().SetID(i + 1);
        for (int i = 0; i < c.resources; ++i)
            detail.Resource().Add().SetID(i + 1);
        EXPECT_EQ(IsExchangeId(LinkIdOfCopiedDetail(detail)), c.linked) << c.users << "+" << c.resources;
    }
}

TEST(ExchangeCarriersTest, ANewAppointmentEndsAfterItsPreferredDurationButNotAfterMidnight)
{
    const QDateTime start(QDate(2026, 12, 27), QTime(22, 30));
    const QDateTime end(QDate(2026, 12, 27), QTime(23, 0));
    struct Case {
        const char* duration;
        QDateTime endTime;
        QDateTime expected;
    };
    // From 22:30, 20 minutes end at 22:50, before the given end of 23:00, so a positive duration
    // wins over it. 120 minutes would reach 0:30 and are cut to midnight. Zero and negative
    // durations keep the given end. The last two rows have neither a number nor a valid end and
    // get one hour, 23:30.
    const Case cases[] = {
        {"20", end, start.addSecs(20 * 60)},
        {"120", end, QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
        {"0", end, end},
        {"-5", end, end},
        {"soon", QDateTime(), start.addSecs(3600)},
        {"", QDateTime(), start.addSecs(3600)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewAppointmentEnd(start, QString::fromLatin1(c.duration), c.endTime), c.expected) << c.duration;
}

TEST(ExchangeCarriersTest, ThePlannerTakesItsOwnAnnouncementsAndResponsesFromAnySource)
{
    struct Case {
        int sender;
        int source;
        const char* type;
        bool taken;
    };
    // The sender is passed beside the document and the source is read from it. The second and
    // third rows differ only in the type, so "Response" is what lets a foreign source through; the
    // fourth shows that a planner source does not help when another module sent it.
    const Case cases[] = {
        {kPlannerModuleId, kPlannerModuleId, "", true},
        {kPlannerModuleId, kWaitingListModuleId, "", false},
        {kPlannerModuleId, kWaitingListModuleId, "Response", true},
        {kCardReaderModuleId, kPlannerModuleId, "", false},
        {kPlannerModuleId, kPlannerModuleId, "ClipBoardCut", true},
    };
    for (const Case& c : cases) {
        TXMLQorModuleDataExchange document = Reread(Announcement(c.source, -1, QString(), {1}, QString::fromLatin1(c.type)));
        EXPECT_EQ(PlannerTakesAnnouncement(document, c.sender), c.taken) << c.sender << c.source << c.type;
    }
    // Sender and source both match here, so the missing appointment alone causes the refusal.
    TXMLQorModuleDataExchange noAppointment = NewQorModuleDataExchange();
    noAppointment.SetSourceModuleID(kPlannerModuleId);
    noAppointment = Reread(noAppointment);
    EXPECT_FALSE(PlannerTakesAnnouncement(noAppointment, kPlannerModuleId));
}

TEST(ExchangeCarriersTest, TheCardReaderReadsItsBookingAndItsNotificationOnly)
{
    TXMLQorModuleDataExchange booking = Reread(Announcement(kPlannerModuleId, kCardReaderModuleId, "17", {5, 9}));
    const std::optional<CardReadBooking> booked = CardReadBookingOf(booking, kPlannerModuleId);
    ASSERT_TRUE(booked.has_value());
    EXPECT_EQ(booked->logId, 17);
    EXPECT_EQ(booked->patientId, 9) << "the last patient of the first detail";
    // Same modules as the accepted booking, but the request ident is a braced GUID, which cannot
    // become a numeric log id.
    TXMLQorModuleDataExchange notDecimal = Reread(Announcement(kPlannerModuleId, kCardReaderModuleId, NewExchangeId(), {5}));
    EXPECT_FALSE(CardReadBookingOf(notDecimal, kPlannerModuleId).has_value());
    // The ident is decimal again and only the requested module differs, so a booking meant for
    // another module is left alone.
    TXMLQorModuleDataExchange forWaitingList = Reread(Announcement(kPlannerModuleId, kWaitingListModuleId, "17", {5}));
    EXPECT_FALSE(CardReadBookingOf(forWaitingList, kPlannerModuleId).has_value());

    TXMLQorModuleDataExchange notification = Reread(Announcement(kCardReaderModuleId, -1, QString(), {3, 4}));
    // A notification yields the first patient, 3 of 3 and 4, whereas the booking above yields the
    // last.
    EXPECT_EQ(CardReadPatientOf(notification, kCardReaderModuleId), 3);
    EXPECT_FALSE(CardReadPatientOf(notification, kPlannerModuleId).has_value());
    // The detail exists but has no Patient child, so the result is empty and not an error.
    TXMLQorModuleDataExchange noPatient = Reread(Announcement(kCardReaderModuleId, -1, QString(), {}));
    EXPECT_FALSE(CardReadPatientOf(noPatient, kCardReaderModuleId).has_value());

    // From the text: the card holder of the detail, not the party's patient.
    TXMLQorModuleDataExchange ofParty = Announcement(kCardReaderModuleId, -1, QString(), {3});
    // Party patient 8 and detail patient 3 differ so that reading the wrong one would show.
    ofParty.Party().Patient().SetID(8);
    const QString text = ofParty.OwnerDocument().ToString();
    EXPECT_EQ(CardReadPatientOf(text, kCardReaderModuleId), 3);
    EXPECT_FALSE(CardReadPatientOf(text, kPlannerModuleId).has_value());
    // This overload parses the text itself, and a root that is never closed gives an empty result
    // just as a wrong source does.
    EXPECT_FALSE(CardReadPatientOf(QStringLiteral("<QorModuleDataExchange>"), kCardReaderModuleId).has_value());
}

} // namespace
} // namespace qor::ModuleDataExchange
