/*
 * Runs the action frame against received lab results and checks whom it matches, when it can
 * accept and what it logs. The fixture registers a small input frame for the message type, so the
 * outcome depends on the matching and not on real content handling. A test prepares settings and
 * the answered row first, then receives a document and opens the frame, because the matching is
 * finished by the time the frame is returned. Accept is followed by a comparison of the log
 * entries written after the status. The last test needs no frame and checks how a message's
 * patient is copied into the document for the patient search.
 */
#include "InboxFixture.h"

#include "CommunicationTestSupport.h"

#include "CommunicationCalls.h"
#include "CommunicationDemoData.h"
#include "CommunicationSettings.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "InputMessageFrames.h"
#include "MessagePatient.h"
#include "QorMessage.h"
#include "PatientFinder.h"
#include "SqlQuery.h"
#include "UZVAddressCard.h"
#include "ZVMessageFrame.h"
#include "frmCommunication_Action.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// An input frame that imports once it has a patient, an owner and a casebook; it answers the
// row the test names.
class ChoosingInputFrame : public TZVMessageFrame {
public:
    using TZVMessageFrame::TZVMessageFrame;
    // Static because the frame under test creates its input frame through the registered factory
    // and matches at once, leaving a test no moment to set up the instance. Values must be in
    // place before Frame is called.
    static inline int s_refOwner = -1;
    static inline int s_refJournalType = -1;

    // All three ids are required, so CanAccept on the outer frame turns false as soon as patient,
    // user or casebook is missing. The -1 that LoadCasebooks passes for the casebook counts as
    // missing.
    void UpdateView() override { SetCanImport(PatientID() > 0 && OwnedBy() > 0 && JournalTypeID() > 0); }
    // A fixed row id that the tests expect again in the log as "DRID|5150".
    int Import() override { return 5150; }
    bool FindReferencedRow() override
    {
        // With the default owner of -1 this reports no referenced row, and AutoMatch ends after
        // choosing the patient.
        SetReferencedRow(s_refJournalType, s_refOwner);
        return s_refOwner > 0;
    }
};

class ActionFrameTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // The factory is registered for the type name that LabResult writes into the envelope and
        // Frame passes on; the names have to agree.
        RegisterInputMessageFrame(QStringLiteral("QorLabResult"), [](QWidget* owner) { return new ChoosingInputFrame(owner); });
        // Statics survive from one test to the next, so an answered row named by an earlier test
        // would otherwise steer the matching here.
        ChoosingInputFrame::s_refOwner = -1;
        ChoosingInputFrame::s_refJournalType = -1;
        // This is the user id, which a message carries as its receiver id. The frame's user box
        // holds user data ids instead, so the tests compare that box with LoginUser().DataID().
        m_annaUserId =
            SqlQuery(ServerDb(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'")).ExecScalar().toInt();
        m_primaryCare = SqlQuery(ServerDb(),
                                 QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"))
                            .ExecScalar()
                            .toInt();
    }
    void TearDown() override
    {
        // An empty factory takes the test's input frame out of the registry again, before the base
        // fixture is torn down.
        RegisterInputMessageFrame(QStringLiteral("QorLabResult"), {});
        InboxTest::TearDown();
    }

    // A lab result from the demo register's laboratory for the patient's code number and the
    // receiver id.
    static QString LabResult(const QString& codeNumber, const QString& receiverId)
    {
        // Only the code number and the receiver id vary; the names are fixed. The message states
        // no address, phone or birth date, so whatever the patient card shows of these comes from
        // the system. Passing both values in one arg call replaces the markers together, so a
        // value containing a marker is not expanded again.
        return QStringLiteral("<QorMessage><Envelope><Message ID=\"L1\" Type=\"QorLabResult\"/>"
                              "<FromSystem ID=\"7350000000046\"><Name>Klinisk kemi</Name></FromSystem></Envelope>"
                              "<Header><Patient><Name>Öberg, Märta Åsa</Name><CodeNumber>%1</CodeNumber></Patient>"
                              "<Receiver><ID>%2</ID><Name>Anna Lindqvist</Name></Receiver></Header>"
                              "<Body><QorLabResult/></Body></QorMessage>")
            .arg(codeNumber, receiverId);
    }
    // The frame comes back already matched, and its flags and boxes can be read at once.
    std::unique_ptr<TfrmCommunication_Action> Frame(int msgInId)
    {
        auto frame = std::make_unique<TfrmCommunication_Action>();
        LoadAction(*frame, msgInId, QStringLiteral("QorLabResult"));
        return frame;
    }

    // Both ids are read from the database for each test instead of being written as constants.
    int m_annaUserId = 0;
    int m_primaryCare = 0;
};

// No answered row and no default casebook are set, so patient and receiver match while the
// casebook stays open. That one manual choice is what the log must show.
TEST_F(ActionFrameTest, PatientAndReceiverAreFoundFromTheMessageAndACasebookChosenByHandIsLogged)
{
    const int id = ReceiveDocument(LabResult(QStringLiteral("194803122383"), QString::number(m_annaUserId)));
    auto frame = Frame(id);
    // The twelve digits 194803122383 appear as 19480312-2383. Every field the message leaves out
    // is skipped, so two lines remain, each ending in a line break.
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblPat"))->text(), QStringLiteral("19480312-2383\nÖberg, Märta Åsa\n"))
        << "what the message says, its code number in the display form";
    EXPECT_TRUE(frame->PatientAuto());
    const TZVPatientAddressCard& card = *frame->findChild<TZVPatientAddressCard*>(QStringLiteral("PatientCard2"));
    EXPECT_EQ(card.GetPatientName(), QStringLiteral("Öberg, Märta Åsa"));
    EXPECT_EQ(card.GetLine(QStringLiteral("Address1")).trimmed(), QStringLiteral("Storgatan 4"))
        << "the system's address, to compare with the message's";
    EXPECT_EQ(card.GetLine(QStringLiteral("ZipCity")), QStringLiteral("172 31 Sundbyberg"));
    EXPECT_EQ(card.Items().size(), 6) << "code number, name, address, zip and city, phone, mobile";
    EXPECT_TRUE(frame->ReceiverAuto());
    EXPECT_EQ(frame->Users()->currentData().toInt(), m_frameData.LoginUser().DataID());
    EXPECT_EQ(frame->Casebooks()->count(), 3) << "the three casebooks anna may sign in";
    EXPECT_EQ(frame->Casebooks()->currentIndex(), -1) << "no default: the user chooses";
    EXPECT_FALSE(frame->CanAccept());

    // The choice has to count as made by hand, running CasebookChosen, for "CBSE" to be logged
    // afterwards.
    Choose(*frame->Casebooks(), m_primaryCare);
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    // No "PASE" or "CLSE" entry may appear, since patient and receiver were matched automatically.
    // The row id comes first because Accept logs it directly after the import.
    EXPECT_EQ(LogAfterStatus(id), (QStringList{"DRID|5150", "CBSE|Primary care"}));
}

TEST_F(ActionFrameTest, EveryCaptionShowsItsPicture)
{
    const int id = ReceiveDocument(LabResult(QStringLiteral("194803122383"), QString::number(m_annaUserId)));
    auto frame = Frame(id);
    const ImageList& messages = ImageModule().Communication_Action16();
    const ImageList& common = ImageModule2().Common_Images16();
    struct Case {
        const char* label;
        const ImageList& list;
        int index;
    };
    // The indexes are written out here and not taken from the frame's constants, so a changed
    // constant makes the test fail. The first two pictures come from the message list, the other
    // four from the common list.
    const Case cases[] = {
        {"ImgMessage", messages, 0}, {"ImgQor", messages, 7}, {"ImgPat", common, 0},
        {"ImgUser", common, 18},     {"ImgCb", common, 19},   {"ImgComm", common, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QImage shown = test::LabelPicture(*frame, QString::fromLatin1(c.label));
        // Two null images compare equal, so a missing picture has to be ruled out before the
        // comparison.
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, test::ListPicture(c.list, c.index));
    }
}

TEST_F(ActionFrameTest, TheDefaultCasebookIsTakenWithoutALogEntry)
{
    // The setting must be stored before the frame is opened: LoadCasebooks reads it while the
    // receiver is being selected. The casebook then counts as automatic and "DRID" stays the only
    // entry.
    TZVCommunicationSettings(m_frameData.Settings()).SetDefaCaseBook(m_primaryCare);
    const int id = ReceiveDocument(LabResult(QStringLiteral("194803122383"), QString::number(m_annaUserId)));
    auto frame = Frame(id);
    EXPECT_TRUE(frame->CasebookAuto());
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    EXPECT_EQ(LogAfterStatus(id), QStringList{"DRID|5150"});
}

TEST_F(ActionFrameTest, WithoutAMappedReceiverTheAnsweredRowsUserIsTakenAndLoggedAsSuch)
{
    // The row's owner is the logged-in user and its casebook one she may sign in, so both can be
    // selected once the receiver lookup fails.
    ChoosingInputFrame::s_refOwner = m_frameData.LoginUser().DataID();
    ChoosingInputFrame::s_refJournalType = m_primaryCare;
    // The receiver id is not empty, so the lookup is really made and finds no user, unlike a
    // message without any id.
    const int id = ReceiveDocument(LabResult(QStringLiteral("194803122383"), QStringLiteral("unknown")));
    auto frame = Frame(id);
    EXPECT_FALSE(frame->ReceiverAuto());
    EXPECT_TRUE(frame->UserFromDataRow());
    const QLabel& caption = *frame->findChild<QLabel*>(QStringLiteral("ZVCBUser"));
    EXPECT_EQ(caption.text(), QStringLiteral("User from datarow info"));
    const QColor marking = m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    EXPECT_EQ(caption.palette().color(QPalette::WindowText), marking) << "the colour schema's marking colour";
    EXPECT_TRUE(frame->CasebookAuto());
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    // "CLDR" takes the place of "CLSE": the user was neither matched from the receiver id nor
    // picked by hand. The casebook came from the row and adds no entry.
    EXPECT_EQ(LogAfterStatus(id), (QStringList{"DRID|5150", "CLDR|" + frame->Users()->currentText()}));
}

TEST_F(ActionFrameTest, AMappedReceiverKeepsTheAnsweredRowOnlyWhenItMayFileIntoThatRowsCasebook)
{
    // A user can have several user data rows; the highest id is taken, and it must be one the
    // frame's user box offers for the switch to succeed.
    const int adminDataId = SqlQuery(ServerDb(), QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u "
                                                                "ON u.user_id = d.user_id WHERE u.login_name = 'admin'"))
                                .ExecScalar()
                                .toInt();
    struct Case {
        const char* answeredCasebook;
        bool ownerTakesOver;
    };
    // Anna is the mapped receiver in both rounds and admin owns the answered row. "Primary care"
    // is among her casebooks, so she stays; "Almen praksis" is not, so admin takes over.
    for (const Case& test : {Case{"Primary care", false}, Case{"Almen praksis", true}}) {
        SCOPED_TRACE(test.answeredCasebook);
        ChoosingInputFrame::s_refOwner = adminDataId;
        ChoosingInputFrame::s_refJournalType = JournalType(test.answeredCasebook);
        auto frame = Frame(ReceiveDocument(LabResult(QStringLiteral("194803122383"), QString::number(m_annaUserId))));
        // True in both rounds: the flag records that the receiver was matched and is not withdrawn
        // when the row's owner takes over. UserFromDataRow tells the two outcomes apart.
        EXPECT_TRUE(frame->ReceiverAuto());
        EXPECT_EQ(frame->UserFromDataRow(), test.ownerTakesOver);
        EXPECT_EQ(frame->Users()->currentData().toInt(), test.ownerTakesOver ? adminDataId : m_frameData.LoginUser().DataID());
        EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("ZVCBUser"))->text(),
                  test.ownerTakesOver ? QStringLiteral("User from datarow info") : QStringLiteral("User"));
        // The casebook is checked only while the receiver stays. After the switch, the list
        // depends on admin's access as well as on that of the logged-in user.
        if (!test.ownerTakesOver) {
            EXPECT_TRUE(frame->CasebookAuto());
            EXPECT_EQ(frame->Casebooks()->currentData().toInt(), JournalType(test.answeredCasebook));
        }
    }
}

TEST_F(ActionFrameTest, TheDemoLabResultNamesItsReceiverSoPatientAndUserAreFoundForHer)
{
    AddCommunicationDemoData(ServerDb());
    const int id = SqlQuery(ServerDb(), QStringLiteral("SELECT msg_in_id FROM in_messages WHERE msg_type = 'QorLabResult'"))
                       .ExecScalar()
                       .toInt();
    // A query without a result converts to 0, so this stops the test before a frame is opened on a
    // message that does not exist.
    ASSERT_GT(id, 0);
    auto frame = Frame(id);
    EXPECT_TRUE(frame->PatientAuto());
    EXPECT_TRUE(frame->ReceiverAuto()) << "the receiver's ID is anna's user id";
    EXPECT_EQ(frame->Users()->currentData().toInt(), m_frameData.LoginUser().DataID());
    EXPECT_EQ(frame->Casebooks()->count(), 3) << "anna chooses one of her casebooks";
}

// Answers the find-patient dialog with the patients given and keeps the patient it was preset from.
class ScriptedFinder final : public PatientFinder {
public:
    // Installs itself on construction and remembers the finder that was active. The destructor
    // puts that one back, so an instance must live just as long as its answer is wanted, and
    // nested instances unwind in order.
    explicit ScriptedFinder(std::optional<TDynIntegerArray> answer)
        : m_answer(std::move(answer)), m_previous(InstallPatientFinder(this))
    {
    }
    ~ScriptedFinder() override { InstallPatientFinder(m_previous); }
    std::optional<TDynIntegerArray> ChoosePatients(bool) override
    {
        // The frame is expected to use the preset variant. ADD_FAILURE marks the test as failed
        // but lets it run on, so an answer is still returned.
        ADD_FAILURE() << "the dialog is preset from the message";
        return m_answer;
    }
    std::optional<TDynIntegerArray> ChoosePatientsFor(const PatientAttributes::TXMLPatientAttributes& patient) override
    {
        // Keeps the name the dialog would have been preset with, so a test can check that the
        // message's patient was handed over.
        m_presetName = patient.Patient().Name();
        return m_answer;
    }
    const QString& PresetName() const { return m_presetName; }

private:
    std::optional<TDynIntegerArray> m_answer;
    PatientFinder* m_previous;
    QString m_presetName;
};

TEST_F(ActionFrameTest, APatientFoundByHandIsLoggedWithItsNameAndCodeNumber)
{
    const int patientId = SqlQuery(ServerDb(),
                                   QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'"))
                              .ExecScalar()
                              .toInt();
    // With the default casebook set and the receiver known, the patient is the one thing missing.
    // CanAccept therefore shows directly whether the search supplied one.
    TZVCommunicationSettings(m_frameData.Settings()).SetDefaCaseBook(m_primaryCare);
    const int id = ReceiveDocument(LabResult(QString(), QString::number(m_annaUserId)));
    auto frame = Frame(id);
    {
        // No value stands for a cancelled dialog. The block ends the finder's life before the next
        // one is installed.
        const ScriptedFinder cancelled(std::nullopt);
        frame->FindPatientButton()->click();
    }
    EXPECT_FALSE(frame->CanAccept()) << "cancelled: still no patient";
    {
        const ScriptedFinder finder(TDynIntegerArray{patientId});
        frame->FindPatientButton()->click();
        EXPECT_EQ(finder.PresetName(), QStringLiteral("Öberg, Märta Åsa")) << "the message's patient";
    }
    ASSERT_TRUE(frame->CanAccept());
    // The default casebook and the receiver remain automatic, so a manual patient adds just one
    // entry to the row id, giving the two checked below.
    EXPECT_FALSE(frame->PatientAuto());
    frame->Accept();
    const QStringList log = LogAfterStatus(id);
    ASSERT_EQ(log.size(), 2);
    // The logged text is the name, a space and the code number. The name contains spaces itself,
    // so the code number is read as the last section.
    EXPECT_EQ(log[1].section(u' ', -1), QStringLiteral("194803122383"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("PASE|"))) << log[1].toStdString();
}

TEST_F(ActionFrameTest, NoPatientIsMatchedWithoutACodeNumberOrForAnUnknownOne)
{
    // The two values take different paths to the same result: the empty one skips the lookup, the
    // unknown one is looked up and yields no record.
    for (const char* codeNumber : {"", "190001019999"}) {
        SCOPED_TRACE(codeNumber);
        auto frame = Frame(ReceiveDocument(LabResult(QString::fromLatin1(codeNumber), QString::number(m_annaUserId))));
        EXPECT_FALSE(frame->PatientAuto());
        const auto* card = frame->findChild<TZVPatientAddressCard*>(QStringLiteral("PatientCard2"));
        EXPECT_TRUE(card->GetPatientName().trimmed().isEmpty());
        // The card keeps its initial id because ChoosePatient was not called.
        EXPECT_EQ(card->PatientID(), -1);
        EXPECT_FALSE(frame->CanAccept());
    }
}

// What the registration starts from: every field the message says of its patient, the birth
// date only in the message's date form.
TEST(MessagePatientTest, TheDocumentTakesTheMessagesPatientAndOnlyAnIsoBirthDate)
{
    const QString patient = QStringLiteral(
        "<QorMessage><Header><Patient><Name>Öberg, Märta</Name><CodeNumber>194803122383</CodeNumber>"
        "<BirthDate>%1</BirthDate><NMark>N</NMark><Sex>F</Sex><PhoneNumber>046-11</PhoneNumber>"
        "<MobilePhone>070-22</MobilePhone><Email>m@example.org</Email><WorkPhone>046-33</WorkPhone>"
        "<Address1>Storgatan 1</Address1><Address2>lgh 2</Address2><ZipCode>22100</ZipCode><City>Lund</City>"
        "<Country>SE</Country><State>Skåne</State><CityCode>1281</CityCode><DistrictCode>12</DistrictCode>"
        "<StateCode>M</StateCode><District>Centrum</District></Patient></Header></QorMessage>");
    // The second date has another form; the third has the right form but names a day that does not
    // exist. Both must be read as empty, while the other fields still have to arrive in each
    // round.
    for (const auto& [stated, read] : {std::pair{"1948-03-12", "1948-03-12"}, {"12.03.1948", ""}, {"1948-02-30", ""}, {"", ""}}) {
        SCOPED_TRACE(stated);
        QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(patient.arg(QString::fromLatin1(stated)));
        const PatientAttributes::TXMLPatientAttributes document = PatientAttributesOfMessage(message.Header().Patient());
        const PatientAttributes::TXMLPatient target = document.Patient();
        // Comparing the first ten characters covers the date part "1948-03-12" and ignores
        // anything that may follow it. A dropped date stays an empty string.
        EXPECT_EQ(target.BirthDate().left(10), QString::fromLatin1(read));
        EXPECT_EQ(QStringList({target.Name(), target.CodeNumber(), target.NameMark(), target.Sex(), target.PhoneNumber(),
                               target.MobilePhone(), target.Email(), target.WorkPhone()}),
                  QStringList({"Öberg, Märta", "194803122383", "N", "F", "046-11", "070-22", "m@example.org", "046-33"}));
        const PatientAttributes::TXMLAddressType address = target.Address();
        // The address is a nested element in the target, whereas the message keeps these fields
        // directly under its patient. Comparing whole lists also catches two fields being swapped,
        // since each value is distinct.
        EXPECT_EQ(QStringList({address.Address1(), address.Address2(), address.ZipCode(), address.City(), address.Country(),
                               address.State(), address.CityCode(), address.DistrictCode(), address.StateCode(),
                               address.District()}),
                  QStringList({"Storgatan 1", "lgh 2", "22100", "Lund", "SE", "Skåne", "1281", "12", "M", "Centrum"}));
    }
}

} // namespace
} // namespace qor
