/*
 * These tests drive the card-reader module from outside: a card's XML goes in as a command, the
 * stored reads are fetched back through the facade, and the inbox is operated through its buttons.
 * The fixture ties the parts together with one fixed day, and the time of day identifies a read
 * within it. Commands the module sends out are recorded as text, and dialogs are answered or
 * replaced by the test. SetUp empties the day first, so counts of reads and rows start from zero.
 */
#include "AddressBookFixture.h"
#include "CardReaderDkSettings.h"
#include "CardReaderDk_Data.h"
#include "CardReaderDk_OverView.h"
#include "CardReaderDk_Settings.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "ModuleActionSummary.h"
#include "ModuleDataExchange.h"
#include "ModuleParamCommand.h"
#include "PatientCardDialogs.h"
#include "OpenModuleCommand.h"
#include "TestPartyContainer.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDragObject.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QMimeData>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Cards, lookups and the inbox all use this day; a card registered on another day would not be
// found by ReadAt or removed by SetUp.
const QDate kReadDay(2026, 3, 1);

// All four values go in through one arg call, so a "%" inside a name, which one test passes, is
// not taken for a placeholder.
QString Card(const QString& codeNumber, const QString& name, const QString& cardType, const QTime& at)
{
    return QStringLiteral("<CardReaderDk><CodeNumber>%1</CodeNumber><Name>%2</Name><LastName>Testsen</LastName>"
                          "<Address>Vejen 1</Address><ZipCode>8000</ZipCode><CardType>%3</CardType>"
                          "<Issuer>Region</Issuer><CardRegistered>%4</CardRegistered></CardReaderDk>")
        .arg(codeNumber, name, cardType, QDateTime(kReadDay, at).toString(Qt::ISODate));
}

class CardReaderModuleTest : public test::AddressBookTest {
protected:
    void SetUp() override
    {
        // The session has to come first, since the clean-up below asks m_frameData for the unit.
        StartSessionAs(QStringLiteral("anna"));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_module.SetParty(&m_party);
        // A test can parse the recorded text to see which module would have been opened and with
        // what parameters.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // ReadIds returns a finished list, so deleting does not disturb the data set it was read
        // from.
        for (int crid : ReadIds())
            DeleteCardRead(crid);
    }

    QList<int> ReadIds() const
    {
        QList<int> ids;
        auto reads = CallCardReads(CardReaderLoggDkFacade::GetCardReads, m_frameData.UnitID(), kReadDay);
        for (reads->First(); !reads->Eof(); reads->Next())
            ids << reads->FieldByName(QStringLiteral("CRID")).AsInteger();
        return ids;
    }

    // The stored read of that time of the test day.
    std::unique_ptr<DataSet> ReadAt(const QTime& at) const
    {
        // Created holds the card's CardRegistered time, so reads within one test need different
        // times. A failed Locate marks the test as failed but does not stop it, and the data set
        // is still returned.
        auto reads = CallCardReads(CardReaderLoggDkFacade::GetCardReads, m_frameData.UnitID(), kReadDay);
        EXPECT_TRUE(reads->Locate(QStringLiteral("Created"), QDateTime(kReadDay, at)));
        return reads;
    }

    // Sends a card the way the program does, as a patient-card command with the XML in CARD_XML.
    // Storing a read opens no frame, hence the null check. Exceptions from the module pass through
    // to the caller, which the tests for unreadable cards depend on.
    void Process(const QString& xml)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCardReader));
        command.SetCommand(TModuleCommand::mcPatientCard);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("CARD_XML"), xml);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        EXPECT_EQ(frame, nullptr);
    }

    // Opens the inbox through the module's overview command instead of constructing it, so the
    // command route is covered too. The frame is created without an owner, and the returned
    // pointer owns it.
    std::unique_ptr<TfrmCardReaderOverView> OpenInbox()
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCardReader));
        command.SetCommand(TModuleCommand::mcOverView);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        std::unique_ptr<TfrmCardReaderOverView> inbox(qobject_cast<TfrmCardReaderOverView*>(frame));
        inbox->InitializeFrame();
        // The day is set after InitializeFrame and before RefreshData, so that the list returned
        // holds the reads of the test day.
        inbox->DateBox()->SetDate(kReadDay);
        inbox->RefreshData();
        return inbox;
    }

    // The patient texts of the reads under the group (0 "Waiting" to 4 "Arrived").
    static QStringList ChildrenOf(TZVTreeList& list, int groupIndex)
    {
        QStringList patients;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            // Group rows carry 10001 plus their index as data, so "Waiting" is 10001 and "Arrived"
            // is 10005. A read belongs to the group whose row is its parent.
            if (!row->GetIsGroup() && row->GetParent()->GetData().toInt() == 10001 + groupIndex)
                patients << row->GetCell(TfrmCardReaderOverView::colPatient)->GetText();
        }
        return patients;
    }

    // Members are destroyed in reverse order: the module goes before the party, and the party
    // before the container, so the pointers handed over in SetUp stay valid as long as their users
    // live.
    test::TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    TZVCardReaderData m_module{nullptr};
    QStringList m_executed;
};

TEST_F(CardReaderModuleTest, TheOverviewActionIsAnOverviewWithTheModuleImage)
{
    EXPECT_EQ(test::ActionSummaries(m_module.ModuleActions()), QStringList({"act0BViewCardReader catOverView CardReader"}));
    EXPECT_EQ(m_module.OrgImageIndex(), 0);
}

TEST_F(CardReaderModuleTest, AReadIsMatchedByCodeNumberOrStoredWithTheCardsName)
{
    // The test data must hold a patient with this code number. The card's last name is Testsen
    // while the Name column shows another surname, so the match went by number and the name comes
    // from the patient's record. PatientName stays empty for a matched read.
    Process(Card(QStringLiteral("201509014419"), QStringLiteral("Björn"), QStringLiteral("1"), QTime(8, 0)));
    auto matched = ReadAt(QTime(8, 0));
    EXPECT_GT(matched->FieldByName(QStringLiteral("PatientID")).AsInteger(), 0);
    EXPECT_TRUE(matched->FieldByName(QStringLiteral("PatientName")).AsString().isEmpty());
    EXPECT_EQ(matched->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Lindqvist, Björn"));
    EXPECT_FALSE(matched->FieldByName(QStringLiteral("Booked")).AsBoolean());

    // No patient has this number, so PatientID is null and the name from the card is kept in
    // PatientName. The check uses endsWith because other text precedes the name.
    Process(Card(QStringLiteral("9999999999"), QStringLiteral("Ida"), QStringLiteral("1"), QTime(8, 5)));
    auto unmatched = ReadAt(QTime(8, 5));
    EXPECT_TRUE(unmatched->FieldByName(QStringLiteral("PatientID")).IsNull());
    EXPECT_TRUE(unmatched->FieldByName(QStringLiteral("PatientName")).AsString().endsWith(QStringLiteral(" Testsen, Ida")));
    EXPECT_TRUE(unmatched->FieldByName(QStringLiteral("XmlData")).AsString().contains(QStringLiteral("<Issuer>Region</Issuer>")));

    // Two cases in which the card's name must not be kept: card type 0 with an ordinary name, and
    // card type 1 with "%" as the name. The name is missing from PatientName and is also emptied
    // in the stored XML.
    for (const auto& [name, cardType, at] : {std::tuple{"Ida", "0", QTime(8, 10)}, {"%", "1", QTime(8, 15)}}) {
        Process(Card(QStringLiteral("9999999999"), QString::fromLatin1(name), QString::fromLatin1(cardType), at));
        auto nameless = ReadAt(at);
        const QString patientName = nameless->FieldByName(QStringLiteral("PatientName")).AsString();
        EXPECT_FALSE(patientName.contains(QStringLiteral("Testsen"))) << patientName.toStdString();
        EXPECT_TRUE(nameless->FieldByName(QStringLiteral("XmlData")).AsString().contains(QStringLiteral("<Name/>")))
            << "the card's name is emptied";
    }
}

TEST_F(CardReaderModuleTest, AReadThatDoesNotReadIsNotStored)
{
    // The first card lacks its closing root tag and fails as XML. The second is well formed, but
    // "soon" is no time. The exception must come before anything is stored, as the empty list at
    // the end shows.
    EXPECT_ANY_THROW(Process(QStringLiteral("<CardReaderDk><CodeNumber>1</CodeNumber>")));
    EXPECT_THROW(Process(QStringLiteral("<CardReaderDk><CodeNumber>1</CodeNumber><CardRegistered>soon</CardRegistered>"
                                        "</CardReaderDk>")),
                 Exception);
    EXPECT_TRUE(ReadIds().isEmpty());
}

TEST_F(CardReaderModuleTest, APlannersBookingMarksItsReadOnceAndOnlyForTheSamePatient)
{
    Process(Card(QStringLiteral("201509014419"), QStringLiteral("Björn"), QStringLiteral("1"), QTime(9, 0)));
    auto read = ReadAt(QTime(9, 0));
    const int crid = read->FieldByName(QStringLiteral("CRID")).AsInteger();
    const int patientId = read->FieldByName(QStringLiteral("PatientID")).AsInteger();
    // The first arg call fills the read's id and the second the patient's id; swapping the calls
    // would swap the two.
    const QString answer = QStringLiteral(
        "<QorModuleDataExchange><RequestIdent>%1</RequestIdent><RequestModuleID>127</RequestModuleID><Type>Response</Type>"
        "<Appointment><AppointmentDetail><Patient><ID>%2</ID></Patient></AppointmentDetail></Appointment>"
        "</QorModuleDataExchange>");
    // The refused answers come before the accepted one, because once Booked is set they could no
    // longer show that they leave it alone.
    m_module.MarkBooked(TModuleID::miPlanner, answer.arg(crid).arg(patientId + 1));
    EXPECT_FALSE(ReadAt(QTime(9, 0))->FieldByName(QStringLiteral("Booked")).AsBoolean()) << "another patient";
    m_module.MarkBooked(TModuleID::miSMS, answer.arg(crid).arg(patientId));
    EXPECT_FALSE(ReadAt(QTime(9, 0))->FieldByName(QStringLiteral("Booked")).AsBoolean()) << "not the planner";
    m_module.MarkBooked(TModuleID::miPlanner, answer.arg(crid).arg(patientId));
    EXPECT_TRUE(ReadAt(QTime(9, 0))->FieldByName(QStringLiteral("Booked")).AsBoolean());
    // A broken answer has to be ignored silently; an exception here would fail the test.
    m_module.MarkBooked(TModuleID::miPlanner, QStringLiteral("<broken"));
}

TEST_F(CardReaderModuleTest, TheInboxGroupsTheDaysReadsAndHandlesAWaitingOne)
{
    Process(Card(QStringLiteral("201509014419"), QStringLiteral("Björn"), QStringLiteral("1"), QTime(10, 0)));
    Process(Card(QStringLiteral("9999999999"), QStringLiteral("Ida"), QStringLiteral("1"), QTime(10, 5)));
    auto inbox = OpenInbox();
    TZVTreeList& list = *inbox->List();
    // Five group rows are present whether or not they have reads, plus one row for each of the two
    // cards.
    ASSERT_EQ(list.GetRowCount(), 5 + 2);
    EXPECT_EQ(ChildrenOf(list, 0).size(), 1) << "waiting";
    EXPECT_EQ(ChildrenOf(list, 1).size(), 1) << "patient not found";

    // The row is looked up by CRID because its index depends on how the reads are grouped.
    const int waitingRow = list.FindRow(TfrmCardReaderOverView::colCRID,
                                        ReadAt(QTime(10, 0))->FieldByName(QStringLiteral("CRID")).AsString());
    list.SetSelectedIndex(waitingRow);
    // The button states are checked after a refresh, which also shows that the selection survives
    // reloading the list.
    inbox->RefreshData();
    EXPECT_TRUE(Control<QToolButton>(*inbox, "btnHandle")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(*inbox, "btnBook")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(*inbox, "btnPatientEdit")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(*inbox, "btnPatientAdd")->isEnabled());

    // The click sends a command to the planner and nothing more; the read is marked booked when
    // the planner's answer arrives through MarkBooked.
    Control<QToolButton>(*inbox, "btnBook")->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand booking;
    booking.Parse(m_executed.front());
    EXPECT_EQ(booking.GetModuleID(), ModuleIDToInt(TModuleID::miPlanner));
    EXPECT_EQ(booking.ParamCommand().ParamList().GetParam(QStringLiteral("EditType")), QStringLiteral("ePlannerItem"));
    EXPECT_TRUE(booking.ParamCommand()
                    .ParamList()
                    .GetParam(QStringLiteral("ExcXMLStr"))
                    .contains(QStringLiteral("Booking from Cardreader")));

    // A disabled button ignores click(), so this works only while the read is still waiting after
    // the booking request. The list is checked without a refresh from the test: handling must
    // update it by itself.
    Control<QToolButton>(*inbox, "btnHandle")->click();
    EXPECT_EQ(ChildrenOf(list, 2).size(), 1) << "handled";
    EXPECT_TRUE(ChildrenOf(list, 0).isEmpty());
    EXPECT_EQ(ReadAt(QTime(10, 0))->FieldByName(QStringLiteral("HandledBy")).AsInteger(), m_frameData.LoginUser().DataID());
    EXPECT_FALSE(Control<QToolButton>(*inbox, "btnHandle")->isEnabled()) << "the handled read stays selected";

    const int unmatchedRow = list.FindRow(TfrmCardReaderOverView::colCRID,
                                          ReadAt(QTime(10, 5))->FieldByName(QStringLiteral("CRID")).AsString());
    // The unmatched read turns the buttons around: there is no patient to handle, but one can be
    // added.
    list.SetSelectedIndex(unmatchedRow);
    inbox->RefreshData();
    EXPECT_FALSE(Control<QToolButton>(*inbox, "btnHandle")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(*inbox, "btnPatientAdd")->isEnabled());
    // The answer is set before the click because the question is asked while the click is being
    // processed.
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*inbox, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    // The read that remains is the handled one.
    EXPECT_EQ(ReadIds().size(), 1);
    EXPECT_TRUE(ChildrenOf(list, 1).isEmpty());

    // SetUp clears kReadDay alone, so the following day must stay free of reads in all tests of
    // this unit.
    inbox->DateBox()->SetDate(kReadDay.addDays(1));
    inbox->RefreshData();
    EXPECT_EQ(list.GetRowCount(), 5) << "a day without reads shows the empty groups";
}

TEST_F(CardReaderModuleTest, DraggingAReadCarriesItsPatientAndBookingRequestAndAGroupRowIsNotDragged)
{
    Process(Card(QStringLiteral("201509014419"), QStringLiteral("Björn"), QStringLiteral("1"), QTime(10, 0)));
    auto inbox = OpenInbox();
    TZVTreeList& list = *inbox->List();
    const std::unique_ptr<DataSet> read = ReadAt(QTime(10, 0));
    list.SetSelectedIndex(list.FindRow(TfrmCardReaderOverView::colCRID, read->FieldByName(QStringLiteral("CRID")).AsString()));
    EXPECT_TRUE(list.GetGrid().dragEnabled());
    EXPECT_FALSE(list.GetGrid().acceptDrops()) << "the inbox takes no drop";

    // The caller owns the drag data, so it is held in a unique_ptr.
    std::unique_ptr<QMimeData> data(list.GetGrid().MakeDragData());
    const TzvDragObject* dragged = DragObjectOf(data.get());
    ASSERT_NE(dragged, nullptr);
    // The same number stands as RequestModuleID in the planner's answers, which is how an answer
    // is recognised as belonging to a card read.
    EXPECT_EQ(dragged->ModuleID, 127);
    EXPECT_EQ(dragged->ID, read->FieldByName(QStringLiteral("PatientID")).AsInteger());
    // The equality above would also hold if both ids were 0, so the id must be a real one as well.
    EXPECT_GT(dragged->ID, 0);
    EXPECT_EQ(dragged->SourceObject, &list);
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> request = dragged->GetExchangeDocument();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->Type(), QStringLiteral("Request"));
    EXPECT_EQ(request->SourceModuleID(), 127);
    EXPECT_TRUE(dragged->ExchangeXML.contains(QStringLiteral("Booking from Cardreader")));

    // Row 0 is the first group's own row, which has no read to carry.
    list.SetSelectedIndex(0);
    EXPECT_EQ(list.GetGrid().MakeDragData(), nullptr) << "a group row";
}

// Keeps the documents the inbox hands to the patient dialogs.
class RecordingPatientDialogs : public PatientCardDialogs {
public:
    // Joins name, comment and first address line with "|" so that one string comparison covers all
    // three. Returning no id tells the inbox that no patient was registered, and the test leaves
    // the patient data unchanged.
    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) override
    {
        registered << PatientAttributes::TXMLPatientAttributes(document).Patient().Name() + u'|' +
                          PatientAttributes::TXMLPatientAttributes(document).Patient().Comment() + u'|' +
                          PatientAttributes::TXMLPatientAttributes(document).Patient().Address().Address1();
        return std::nullopt;
    }
    std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes&, int patientId) override
    {
        updated << patientId;
        return std::nullopt;
    }
    QStringList registered;
    QList<int> updated;
};

TEST_F(CardReaderModuleTest, AddPatientHandsTheCardsNameAndAddressToTheRegistration)
{
    Process(Card(QStringLiteral("9999999999"), QStringLiteral("Ida"), QStringLiteral("1"), QTime(11, 0)));
    RecordingPatientDialogs dialogs;
    // The replacement is a pointer to a local object, so the previous dialogs are put back before
    // the test ends.
    PatientCardDialogs* previous = InstallPatientCardDialogs(&dialogs);
    auto inbox = OpenInbox();
    inbox->List()->SetSelectedIndex(inbox->List()->FindRow(TfrmCardReaderOverView::colCRID,
                                                           ReadAt(QTime(11, 0))->FieldByName(QStringLiteral("CRID")).AsString()));
    inbox->RefreshData();
    Control<QToolButton>(*inbox, "btnPatientAdd")->click();
    InstallPatientCardDialogs(previous);
    // The name is put together as last name, comma, first name. The comment is not on the card but
    // added by the inbox, and the card's Address arrives as Address1.
    EXPECT_EQ(dialogs.registered, QStringList({"Testsen, Ida|Patient registered from Cardreader|Vejen 1"}));
}

TEST_F(CardReaderModuleTest, TheSettingsPageChoosesTheGroupsExpandedAtOpening)
{
    TZVCardReaderSettingsFrame page;
    page.ActivatePage();
    // The box names count from 1 and the groups from 0, so chkExpand1 is "Waiting" and chkExpand3
    // is "Handled". The two checks state the stored values the test starts from.
    EXPECT_TRUE(Control<QCheckBox>(page, "chkExpand1")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(page, "chkExpand3")->isChecked());
    // click() emits clicked and so marks the page modified; with setChecked, SavePage would write
    // nothing.
    Control<QCheckBox>(page, "chkExpand3")->click();
    page.SavePage();
    // A new settings object is read, so the value must have reached the session's settings and not
    // just the page.
    EXPECT_TRUE(TZVCardReaderDkSettings(m_frameData.Settings()).GetExpand(TCardReadGroup::crgHandled));
    // The inbox is opened after saving because the setting decides how the groups start. "Booked"
    // was left alone and stays collapsed.
    auto inbox = OpenInbox();
    EXPECT_TRUE(inbox->GroupExpanded(TCardReadGroup::crgHandled));
    EXPECT_FALSE(inbox->GroupExpanded(TCardReadGroup::crgBooked));
}

} // namespace
} // namespace qor
