/*
 * Checks the party's own rules, its dealings with a container and frame data, and the two XML
 * documents it builds. A ManualClock fixes the current time on one working day, and it has to
 * exist before a party does, because a new party takes its working date from the clock. The
 * container and frame data are fakes that the party reaches through plain pointers, so a test can
 * change a fake after attaching it and the party sees the change. The document tests compare whole
 * strings, which makes element order and formatting part of what is checked.
 */
#include "Error.h"
#include "FakeFrameDataServices.h"
#include "ManualClock.h"
#include "ModuleDataExchange.h"
#include "ModuleMessage.h"
#include "PartySession.h"
#include "QtPrinters.h"
#include "ZVParty.h"

#include <QLocale>
#include <QMap>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Every time made here lies on the same date, so two results can differ only in their time of day.
QDateTime WorkingDayAt(int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(2024, 3, 15), QTime(hour, minute, second, msec));
}

// Answers from fields and counts the questions, which lets a test tell "never asked" from "asked
// and refused".
class FakeContainer final : public IPartyContainer {
public:
    explicit FakeContainer(ContainerType kind) : kind(kind) {}

    ContainerType Kind() const override { return kind; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    // The count rises whatever the answer is, and the party is left alone, so a change of its
    // confirmed flag must come from CheckWorkingDate itself.
    bool ConfirmWorkingDate(TZVParty&) override
    {
        ++confirmations;
        return answer;
    }

    // Not const, because the exchange document test changes the kind after the container is
    // attached.
    ContainerType kind;
    QList<TZVdaModule*> modules;
    bool answer = true;
    int confirmations = 0;
};

using FakeFrameData = test::FakeFrameDataServices;

class PartyTest : public ::testing::Test {
protected:
    // Must stay above party: members are built in declaration order, and the party's constructor
    // already reads the time.
    test::ManualClock clock{WorkingDayAt(10, 37, 45, 120)};
    TZVParty party;
};

// The clock says 10:37:45.120. Minute 37 loses its remainder 2 to become 35, and seconds and
// milliseconds are dropped. An ID of -1 marks a person that nobody has set.
TEST_F(PartyTest, CreateAllowsEverythingAtNowRoundedDownToFiveMinutes)
{
    EXPECT_TRUE(party.AllowEdit());
    EXPECT_TRUE(party.AllowNew());
    EXPECT_EQ(party.EditRule(), 0);
    EXPECT_EQ(party.DataDate(), WorkingDayAt(10, 35));
    EXPECT_FALSE(party.UseTime());
    EXPECT_FALSE(party.WorkingDateConfirmed());
    EXPECT_EQ(party.Patient().ID(), -1);
    EXPECT_EQ(party.CareLiable().ID(), -1);
}

TEST_F(PartyTest, CreateOnAFiveMinuteMarkKeepsTheMinute)
{
    // Rounding to the nearest mark would carry 23:55:59.999 into the next day. A new party is
    // built below because the fixture's party took its date before this call.
    clock.Set(WorkingDayAt(23, 55, 59, 999));
    EXPECT_EQ(TZVParty().DataDate(), WorkingDayAt(23, 55));
}

// GetDataDate cuts the time off only when it is read. The stored value keeps 14:20, so switching
// UseTime on afterwards brings the time back without another SetDataDate.
TEST_F(PartyTest, DataDateCarriesTheTimeOnlyWithUseTime)
{
    party.SetDataDate(WorkingDayAt(14, 20));
    EXPECT_EQ(party.GetDataDate(), WorkingDayAt(0, 0));
    party.SetUseTime(true);
    EXPECT_EQ(party.GetDataDate(), WorkingDayAt(14, 20));
}

// The first call is a change because the party starts at 10:35. The time counts even while UseTime
// is off: going from 14:20 to 14:25 returns true although GetDataDate would give midnight both
// times.
TEST_F(PartyTest, SetDataDateReportsOnlyAChange)
{
    EXPECT_TRUE(party.SetDataDate(WorkingDayAt(14, 20)));
    EXPECT_FALSE(party.SetDataDate(WorkingDayAt(14, 20)));
    EXPECT_EQ(party.DataDate(), WorkingDayAt(14, 20));
    EXPECT_TRUE(party.SetDataDate(WorkingDayAt(14, 25)));
    EXPECT_EQ(party.DataDate(), WorkingDayAt(14, 25));
}

TEST_F(PartyTest, RightsFollowTheFlags)
{
    party.SetAllowNew(false);
    const PartyRights rights = party.Rights();
    EXPECT_FALSE(rights.allowNew);
    EXPECT_TRUE(rights.allowEdit);
}

// The patient's flag is read on each call until SetNewRowsPrivate is called. From then on the
// explicit choice wins, even when it is false and the patient is private.
TEST_F(PartyTest, NewRowsPrivateFollowsThePatientUntilChosen)
{
    EXPECT_FALSE(party.NewRowsPrivate());
    party.Patient().isPrivate = true;
    EXPECT_TRUE(party.NewRowsPrivate());
    party.SetNewRowsPrivate(false);
    EXPECT_FALSE(party.NewRowsPrivate());
}

// A party must work with nothing attached. Even with UseTime on, CheckWorkingDate has nobody to
// ask and leaves the date unconfirmed.
TEST_F(PartyTest, WithoutContainerOrFrameData)
{
    EXPECT_EQ(party.GetContainerType(), ContainerType::ctNone);
    EXPECT_TRUE(party.GetModules().isEmpty());
    EXPECT_EQ(party.GetLoginUser().ID(), -1);
    party.SetUseTime(true);
    party.CheckWorkingDate();
    EXPECT_FALSE(party.WorkingDateConfirmed());
}

TEST_F(PartyTest, ContainerAndFrameDataAnswer)
{
    FakeContainer container(ContainerType::ctPatientAdm);
    // Null entries are enough because only the number of modules is compared, so GetModules must
    // pass the list on without looking into its elements.
    container.modules = {nullptr, nullptr};
    FakeFrameData frameData;
    frameData.user.SetID(77);
    party.SetContainer(&container);
    party.SetFrameData(&frameData);

    EXPECT_EQ(party.GetContainerType(), ContainerType::ctPatientAdm);
    EXPECT_EQ(party.GetModules().size(), 2);
    EXPECT_EQ(party.GetLoginUser().ID(), 77);
}

TEST_F(PartyTest, SessionIsTheFrameDataOnesAndRefusedWithoutIt)
{
    // Two separate refusals end in the same exception type: no party at all, and a party that has
    // no frame data to take the session from.
    EXPECT_THROW(PartySession(nullptr), Exception);
    EXPECT_THROW(PartySession(&party), Exception);

    FakeFrameData frameData;
    frameData.serverName = QStringLiteral("qor://server");
    frameData.ticket = QStringLiteral("T-1");
    frameData.unitId = 12;
    party.SetFrameData(&frameData);
    const FacadeSession session = PartySession(&party);
    EXPECT_EQ(session.serverName, QStringLiteral("qor://server"));
    EXPECT_EQ(session.ticket, QStringLiteral("T-1"));
    EXPECT_EQ(session.unitId, 12);
}

// Both results are needed, since a refused question and a question never put leave confirmedAfter
// false alike; only expectedConfirmations separates them.
struct CheckDateCase {
    const char* name;
    ContainerType kind;
    bool useTime;
    bool confirmedBefore;
    bool answer;
    int expectedConfirmations;
    bool confirmedAfter;
};

class CheckWorkingDateTest : public ::testing::TestWithParam<CheckDateCase> {
protected:
    test::ManualClock clock{WorkingDayAt(9, 0)};
};

// The container is asked when it is a casebook, UseTime is on and the date is not yet confirmed.
// Its answer then becomes the party's flag: in "Cancelled" it is asked once, says no, and the flag
// stays false.
TEST_P(CheckWorkingDateTest, AsksOnlyInAnUnconfirmedCasebookWithTime)
{
    const CheckDateCase& c = GetParam();
    FakeContainer container(c.kind);
    container.answer = c.answer;
    TZVParty party;
    party.SetContainer(&container);
    party.SetUseTime(c.useTime);
    party.SetWorkingDateConfirmed(c.confirmedBefore);

    party.CheckWorkingDate();

    EXPECT_EQ(container.confirmations, c.expectedConfirmations);
    EXPECT_EQ(party.WorkingDateConfirmed(), c.confirmedAfter);
}

// Each row after the first changes one input of the first, so a failure points at a single
// condition. The last three keep the answer true, so an unwanted question would show in the count
// and in the flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckWorkingDateTest,
    ::testing::Values(CheckDateCase{"Confirmed", ContainerType::ctCasebook, true, false, true, 1, true},
                      CheckDateCase{"Cancelled", ContainerType::ctCasebook, true, false, false, 1, false},
                      CheckDateCase{"AlreadyConfirmed", ContainerType::ctCasebook, true, true, true, 0, true},
                      CheckDateCase{"WithoutTime", ContainerType::ctCasebook, false, false, true, 0, false},
                      CheckDateCase{"MyWork", ContainerType::ctUser, true, false, true, 0, false},
                      CheckDateCase{"PatientAdministration", ContainerType::ctPatientAdm, true, false, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Documents -----------------------------------------------------------------------------------

// A casebook party of patient 900 opened by user 7 at unit 12; short dates "yyyy-MM-dd" and
// long times "HH:mm:ss".
class PartyDocumentTest : public ::testing::Test {
protected:
    PartyDocumentTest()
    {
        // The default locale belongs to the whole process and decides how the documents write
        // dates, so the destructor has to put the old one back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        frameData.user.SetID(7);
        frameData.user.SetName("Lind, Per");
        frameData.user.SetTitle("RN");
        frameData.unitId = 12;
        frameData.unitName = "Ward 3";
        // Key 3 matches the journal type set below; the message document finds the name "Medicine"
        // through it.
        frameData.caseBookNames = {{3, "Medicine"}};
        party.SetContainer(&container);
        party.SetFrameData(&frameData);
        party.SetJournalTypeID(3);
        party.SetDataDate(WorkingDayAt(14, 20));
        party.CareLiable().SetID(5);
        party.CareLiable().SetName("Berg, Eva");
        party.CareLiable().SetTitle("MD");
        TZVPatient& patient = party.Patient();
        patient.SetID(900);
        patient.SetName("Doe, John");
        patient.SetCodeNumber("19121212-1212");
        patient.SetBirthDate(QDateTime(QDate(1912, 12, 12), QTime(0, 0)));
        patient.SetTitle("Dr");
    }
    ~PartyDocumentTest() override { QLocale::setDefault(m_savedLocale); }

    test::ManualClock clock{WorkingDayAt(10, 37, 45)};
    // The container and frame data stand above the party so that they are destroyed after it, and
    // its pointers stay valid for its whole life.
    FakeContainer container{ContainerType::ctCasebook};
    FakeFrameData frameData;
    TZVParty party;

private:
    // Initialised before the constructor body runs, so it captures the default locale as it was
    // before the Swedish one is set.
    QLocale m_savedLocale;
};

// DataDate shows 14:20 although UseTime is off, so this document writes the stored working date,
// unlike the message header. The order also differs between persons: CareLiable has Name before
// Title, User has Title before Name.
constexpr const char* kExchangeStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<QorModuleDataExchange><RequestIdent/><RequestModuleID>-1</RequestModuleID>"
                                       "<Party><DataDate>2024-03-15T14:20:00.000</DataDate>"
                                       "<CareLiable><ID>5</ID><Name>Berg, Eva</Name><Title>MD</Title></CareLiable>"
                                       "<User><ID>7</ID><Title>RN</Title><Name>Lind, Per</Name></User>"
                                       "<Unit><ID>12</ID><Name>Ward 3</Name></Unit>";
constexpr const char* kExchangeEnd = "</Party></QorModuleDataExchange>\n";

struct ExchangeCase {
    const char* name;
    ContainerType kind;
    bool hasBirthDate;
    const char* patient; // the Patient element, "" for none
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from PartyDocumentTest.
class PartyExchangeDocument : public PartyDocumentTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(PartyExchangeDocument, FillsThePartyInOrderWithThePatientOnlyInPatientContainers)
{
    const ExchangeCase& c = GetParam();
    container.kind = c.kind;
    // An invalid date does not drop the element; the document then holds an empty BirthDate.
    if (!c.hasBirthDate)
        party.Patient().SetBirthDate(QDateTime());

    const ModuleDataExchange::TXMLQorModuleDataExchange document = party.NewExchangeDocument();

    EXPECT_EQ(document.OwnerDocument().ToString(), QString(kExchangeStart) + c.patient + kExchangeEnd);
}

// The party holds patient 900 in every row, so the missing Patient element under "MyWork" is due
// to the container kind alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartyExchangeDocument,
    ::testing::Values(ExchangeCase{"MyWork", ContainerType::ctUser, true, ""},
                      ExchangeCase{"Casebook", ContainerType::ctCasebook, true,
                                   "<Patient><ID>900</ID><CodeNumber>19121212-1212</CodeNumber><BirthDate>1912-12-12</BirthDate>"
                                   "<Name>Doe, John</Name><Title>Dr</Title></Patient>"},
                      ExchangeCase{"PatientAdministration", ContainerType::ctPatientAdm, true,
                                   "<Patient><ID>900</ID><CodeNumber>19121212-1212</CodeNumber><BirthDate>1912-12-12</BirthDate>"
                                   "<Name>Doe, John</Name><Title>Dr</Title></Patient>"},
                      ExchangeCase{"NoBirthDate", ContainerType::ctPatientAdm, false,
                                   "<Patient><ID>900</ID><CodeNumber>19121212-1212</CodeNumber><BirthDate/>"
                                   "<Name>Doe, John</Name><Title>Dr</Title></Patient>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartyDocumentTest, ExchangeDocumentWithoutFrameDataHasAClearedUserAndNoUnit)
{
    party.SetFrameData(nullptr);
    // The document is a temporary that ends with this statement, so the party element has to keep
    // its data alive by itself. The user's -1 comes from a cleared person, while the unit's 0 is
    // what a missing element reads as.
    ModuleDataExchange::TXMLQorPartyExchange exchangeParty = party.NewExchangeDocument().Party();
    EXPECT_EQ(exchangeParty.User().ID(), -1);
    EXPECT_EQ(exchangeParty.Unit().ID(), 0);
    EXPECT_EQ(exchangeParty.Unit().Name(), QString());
}

// Created comes from the clock, 10:37:45, and DataDate has no time because UseTime is off. The
// patient's Name precedes CodeNumber here, the reverse of the exchange document, so the two orders
// must not be merged.
TEST_F(PartyDocumentTest, MessageHeaderInProducerOrder)
{
    const ModuleMessage::TXMLQorModuleMessage document = party.NewMessageDocument();

    EXPECT_EQ(document.OwnerDocument().ToString(),
              QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<QorModuleMessage><Header><Created>2024-03-15 10:37:45</Created><DataDate>2024-03-15</DataDate>"
                      "<OwnedBy><ID>5</ID><Name>Berg, Eva</Name><Title>MD</Title></OwnedBy>"
                      "<CreatedBy><ID>7</ID><Name>Lind, Per</Name><Title>RN</Title></CreatedBy>"
                      "<Patient><ID>900</ID><Name>Doe, John</Name><CodeNumber>19121212-1212</CodeNumber>"
                      "<BirthDate>1912-12-12</BirthDate><Title>Dr</Title></Patient>"
                      "<JournalType><ID>3</ID><Name>Medicine</Name></JournalType>"
                      "<Unit><ID>12</ID><Name>Ward 3</Name></Unit><Signed>false</Signed></Header></QorModuleMessage>\n"));
}

// The value now ends up in Created, while dataDate and useTime together decide DataDate.
struct DateTextCase {
    const char* name;
    QDateTime now;
    bool useTime;
    QDateTime dataDate;
    const char* created;
    const char* dataDateText;
};

class PartyMessageDates : public PartyDocumentTest, public ::testing::WithParamInterface<DateTextCase> {};

// Midnight is judged to the millisecond, but the text shows whole seconds. At 00:00:00.000 the
// time is left out, while 00:00:00.001 is written as "00:00:00". A working date at midnight
// therefore reads the same with UseTime on or off.
TEST_P(PartyMessageDates, LeaveTheTimeOutAtExactlyMidnight)
{
    const DateTextCase& c = GetParam();
    clock.Set(c.now);
    party.SetUseTime(c.useTime);
    party.SetDataDate(c.dataDate);

    ModuleMessage::TXMLHeader header = party.NewMessageDocument().Header();

    EXPECT_EQ(header.Created(), QString(c.created));
    EXPECT_EQ(header.DataDate(), QString(c.dataDateText));
}

INSTANTIATE_TEST_SUITE_P(Cases, PartyMessageDates,
                         ::testing::Values(DateTextCase{"CreatedAtMidnight", WorkingDayAt(0, 0), true, WorkingDayAt(14, 20),
                                                        "2024-03-15", "2024-03-15 14:20:00"},
                                           DateTextCase{"CreatedJustAfterMidnight", WorkingDayAt(0, 0, 1), false,
                                                        WorkingDayAt(14, 20), "2024-03-15 00:00:01", "2024-03-15"},
                                           DateTextCase{"CreatedAMillisecondAfterMidnight", WorkingDayAt(0, 0, 0, 1), false,
                                                        WorkingDayAt(14, 20), "2024-03-15 00:00:00", "2024-03-15"},
                                           DateTextCase{"WorkingDateAtMidnightWithTime", WorkingDayAt(9, 5), true,
                                                        WorkingDayAt(0, 0), "2024-03-15 09:05:00", "2024-03-15"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
