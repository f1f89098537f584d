/*
 * Exercises the personal data page through the card that hosts it. A test opens the card, with 0
 * for a new patient, an ID for a stored one, or a document that prefills it. It then works the
 * controls by object name, presses OK and compares the stored row with what was entered. Dialog
 * answers are scripted in advance, because messages appear while OK is being handled. The fixture
 * adds name, birth date, colour and refusal helpers; two parameterized fixtures on top of it run
 * refused entries and a birth date under several locales.
 */
#include "Attrib_Patient.h"
#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "LocaleCases.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "SelectUnitAndUser.h"
#include "TestPatients.h"
#include "ZVCanvasEdit.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmPatientPropertyTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;

// Expected dates are formatted at run time rather than written as literals, so they follow the
// locale in force. Only the locale tests compare against fixed text.
QString ShortDate(const QDate& date)
{
    return DateToShortStr(false, date.startOfDay());
}

// Field names pass through QLatin1String, so they must be plain Latin-1.
QString Text(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsString();
}

// A null field becomes an invalid QDate, which compares unequal to any real date, so a missing
// value fails an expectation instead of passing as some default day. The time of day is dropped.
QDate DateOf(const DataSet& row, const char* field)
{
    const Field& value = row.FieldByName(QLatin1String(field));
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

// --- Names ---

TEST(PatientNameTest, NamesSplitIntoFamilyAndGivenNames)
{
    struct Case {
        const char* name;
        const char* family;
        const char* given;
    };
    // The split is at the comma, with both parts trimmed. Text without a comma is all family name.
    // A comma with nothing before it does not split either: ",Karin" stays whole as the family
    // name and the given names are empty.
    const Case cases[] = {
        {"Lund, Karin Maria", "Lund", "Karin Maria"},
        {" Lund ,  Karin ", "Lund", "Karin"},
        {"Lund", "Lund", ""},
        {",Karin", ",Karin", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PatientFamilyName(QString::fromUtf8(c.name)), QString::fromUtf8(c.family));
        EXPECT_EQ(PatientGivenNames(QString::fromUtf8(c.name)), QString::fromUtf8(c.given));
    }
    // Given names are cut at 250 characters: 300 go in after the comma and 250 come out.
    const QString longGiven(300, u'a');
    EXPECT_EQ(PatientGivenNames(QStringLiteral("Lund,") + longGiven).size(), 250);
}

// Joining reverses the split when both parts are present. A given name alone joins to "Karin"
// without a comma, and by the split rules above such text reads back as a family name.
TEST(PatientNameTest, NamesJoinWithACommaOnlyWhenBothPartsAreGiven)
{
    EXPECT_EQ(JoinPatientName(QStringLiteral("Lund"), QStringLiteral("Karin")), QStringLiteral("Lund, Karin"));
    EXPECT_EQ(JoinPatientName(QStringLiteral("Lund"), QString()), QStringLiteral("Lund"));
    EXPECT_EQ(JoinPatientName(QString(), QStringLiteral("Karin")), QStringLiteral("Karin"));
    EXPECT_EQ(JoinPatientName(QString(), QString()), QString());
}

// --- The page on the patient card ---

class PersonalDataPageTest : public PatientCardTest {
public:
    using PatientCardTest::Type;

    // Public, like Type and FillNewPatient, because the lambdas of the refusal cases call it from
    // outside the class. setText replaces the text without simulating key strokes.
    void SetNames(const QString& family, const QString& given)
    {
        Control<QLineEdit>("edtPatLastName").setText(family);
        Control<QLineEdit>("edtPatFirstName").setText(given);
    }

    // A new patient named Qvist, Ebba, born on the day.
    void FillNewPatient(const QDate& birthDate)
    {
        SetNames(QStringLiteral("Qvist"), QStringLiteral("Ebba"));
        Type("edtBirthDate", ShortDate(birthDate));
    }

protected:
    // Reads the Window role of the frame's own palette, which is where the page's marking of a bad
    // entry shows up.
    QColor PanelColor(const char* name) { return Control<QFrame>(name).palette().color(QPalette::Window); }
    // Taken from the frame's colour set, so the expectation follows the configured colours instead
    // of a fixed value.
    QColor MarkingColor() { return m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor(); }

    // The one message the failed OK showed.
    ::testing::AssertionResult RefusedWith(const char* message, MsgDlgType type)
    {
        // The answer has to be in place before OK is pressed, since the message is shown during
        // PressOk.
        dialogs.AnswerMessage(mrOk);
        if (PressOk())
            return ::testing::AssertionFailure() << "the card was stored";
        // Exactly one call must be on record, so use this helper where no earlier dialog has been
        // recorded. It also catches a page that reports two problems in a row.
        if (dialogs.Calls().size() != 1)
            return ::testing::AssertionFailure() << dialogs.Calls().size() << " messages";
        const DialogCall& call = dialogs.Calls().front();
        // Text, type and buttons must all match. The failure prints just the text, so if that
        // looks right, the type or the buttons differ.
        if (call.text != QString::fromUtf8(message) || call.type != type || call.buttons != mbOK)
            return ::testing::AssertionFailure() << "message " << call.text.toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PersonalDataPageTest, ANewPatientWithTheBirthDateOnlyIsStoredAsTypeBWithThePlaceholder)
{
    OpenCard(0);
    FillNewPatient(QDate(1948, 3, 12));
    ASSERT_TRUE(PressOk());

    // The card was opened with 0, so the ID exists only once OK has stored the patient; read it
    // after PressOk.
    const int patientId = card->GetPatientID();
    ASSERT_GT(patientId, 0);
    const auto row = StoredPatient(patientId);
    // With no ID typed, the row gets type B and the placeholder number, while the birth date
    // entered by hand is kept.
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("B"));
    EXPECT_EQ(Text(*row, "CodeNumber"), QString(kPlaceholderCodeNumber));
    EXPECT_EQ(DateOf(*row, "BirthDate"), QDate(1948, 3, 12));
    EXPECT_EQ(Text(*row, "Name"), QStringLiteral("Qvist, Ebba"));
    // No word of the given names is marked: start 0 and count 0 give "00".
    EXPECT_EQ(Text(*row, "NMark"), QStringLiteral("00"));
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(PersonalDataPageTest, AStoredPatientWithoutIdShowsAnEmptyIdEdit)
{
    OpenCard(0);
    FillNewPatient(QDate(1948, 3, 12));
    ASSERT_TRUE(PressOk());

    // The argument is evaluated before the call, so the ID still comes from the first card. The
    // placeholder is in the row by now, yet the edit must stay empty instead of showing it.
    OpenCard(card->GetPatientID());
    EXPECT_EQ(Control<QLineEdit>("edtCodeNumber").text(), QString());
    EXPECT_EQ(Control<QLineEdit>("edtBirthDate").text(), ShortDate(QDate(1948, 3, 12)));
}

TEST_F(PersonalDataPageTest, TypingAValidIdShowsItClassifiedAndDerivesBirthDateAndSex)
{
    // Passing true yields a number that the page reads as male, which the sex boxes and the stored
    // "M" below rely on.
    const QString codeNumber = NewCodeNumber(QDate(1950, 1, 1), true);
    OpenCard(0);
    // Types the short form: the first two characters are dropped and a hyphen follows the next
    // six, so ABCDEFGHIJKL would be typed as CDEFGH-IJKL. The page must put back the full form.
    Type("edtCodeNumber", codeNumber.mid(2, 6) + u'-' + codeNumber.mid(8));

    EXPECT_EQ(Control<QLineEdit>("edtCodeNumber").text(), codeNumber);
    EXPECT_EQ(Control<QLineEdit>("edtBirthDate").text(), ShortDate(QDate(1950, 1, 1)));
    EXPECT_TRUE(Control<QCheckBox>("chkMale").isChecked());
    EXPECT_FALSE(Control<QCheckBox>("chkFemale").isChecked());
    // The card's Button colour on the panel means the entry is not marked as wrong.
    EXPECT_EQ(PanelColor("pnlIdCode"), card->palette().color(QPalette::Button));
    EXPECT_TRUE(Page().Modified());

    SetNames(QStringLiteral("Qvist"), QStringLiteral("Olle"));
    ASSERT_TRUE(PressOk());
    const auto row = StoredPatient(card->GetPatientID());
    // A valid ID is stored as type C, in its full form and not as it was typed.
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("C"));
    EXPECT_EQ(Text(*row, "CodeNumber"), codeNumber);
    EXPECT_EQ(DateOf(*row, "BirthDate"), QDate(1950, 1, 1));
    EXPECT_EQ(Text(*row, "Sex"), QStringLiteral("M"));
}

TEST_F(PersonalDataPageTest, AnInvalidIdOnlyColoursItsPanel)
{
    OpenCard(0);
    Type("edtCodeNumber", QStringLiteral("12345"));
    EXPECT_EQ(Control<QLineEdit>("edtCodeNumber").text(), QStringLiteral("12345"));
    // An unusable ID keeps its text and gets the marking colour, but does not make the page
    // modified, so the panel is the sole sign of trouble until OK is pressed.
    EXPECT_EQ(PanelColor("pnlIdCode"), MarkingColor());
    EXPECT_FALSE(Page().Modified());

    // With names given, the missing name cannot be what is refused. The birth date is still empty,
    // so this also shows that the bad ID is reported ahead of it, and in a single message.
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Olle"));
    EXPECT_TRUE(RefusedWith(kInvalidPatientIdMessage, MsgDlgType::mtError));
}

TEST_F(PersonalDataPageTest, AnErasedIdIsNotStored)
{
    OpenCard(0);
    Type("edtCodeNumber", NewCodeNumber(QDate(1944, 4, 4), false));
    // Makes sure the ID was accepted and the birth date derived before the ID is erased; the last
    // expectation depends on that date.
    ASSERT_EQ(Control<QLineEdit>("edtBirthDate").text(), ShortDate(QDate(1944, 4, 4)));
    auto& id = Control<QLineEdit>("edtCodeNumber");
    // setText alone sends no key event, so a Backspace in the already empty edit follows to make
    // the change look like user input.
    id.setText(QString());
    QTest::keyClick(&id, Qt::Key_Backspace);
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Vera"));
    ASSERT_TRUE(PressOk());

    const auto row = StoredPatient(card->GetPatientID());
    // Erasing the ID turns the patient back into type B with the placeholder, but the birth date
    // derived from it remains. Without that date the card would be refused.
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("B"));
    EXPECT_EQ(Text(*row, "CodeNumber"), QString(kPlaceholderCodeNumber));
    EXPECT_EQ(DateOf(*row, "BirthDate"), QDate(1944, 4, 4));
}

TEST_F(PersonalDataPageTest, AnIdAnotherPatientHasIsRefused)
{
    const QString codeNumber = NewCodeNumber(QDate(1944, 4, 4), false);
    // The holder of the number must be stored first; the duplicate is found when OK validates the
    // page.
    StorePatient(codeNumber, QStringLiteral("Holm, Vera"), QDate(1944, 4, 4));
    OpenCard(0);
    Type("edtCodeNumber", codeNumber);
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Vera"));
    // Converted to UTF-8 because RefusedWith decodes its message as UTF-8. The named QByteArray
    // keeps the bytes alive for constData.
    const QByteArray message = QStringLiteral("There is already a patient named Holm, Vera registered with patient ID %1, "
                                              "patient id\u00B4s must be unique.")
                                   .arg(codeNumber)
                                   .toUtf8();
    EXPECT_TRUE(RefusedWith(message.constData(), MsgDlgType::mtError));
    // A refusal leaves the card open, so the user can correct the entry.
    EXPECT_TRUE(card->isVisible());
}

TEST_F(PersonalDataPageTest, AnIdSeveralOtherPatientsHaveIsRefusedToo)
{
    const QString codeNumber = NewCodeNumber(QDate(1944, 4, 4), false);
    // Writes to the database behind the server directly. section(u':', 1) takes everything after
    // the first colon of the server name, later colons included, so "x:a:b" would give "a:b".
    Database database(QStringLiteral("sqlite:") + ServerName().section(u':', 1));
    for (const char* name : {"Holm, Vera", "Holm, Vera Maria"})
        test::AddTestPatient(database,
                             {.name = QString::fromUtf8(name), .codeNumber = codeNumber, .codeNumberType = QStringLiteral("C")});
    OpenCard(0);
    Type("edtCodeNumber", codeNumber);
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Vera"));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(PressOk());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    // Just the beginning is compared. Both stored names start with "Holm, Vera", so it does not
    // matter which of the two holders the message picks.
    EXPECT_TRUE(dialogs.Calls()[0].text.startsWith(QStringLiteral("There is already a patient named Holm, Vera")));
}

TEST_F(PersonalDataPageTest, ThePatientsOwnIdIsNoDuplicate)
{
    OpenCard(0);
    Type("edtCodeNumber", NewCodeNumber(QDate(1950, 1, 1), true));
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Olle"));
    ASSERT_TRUE(PressOk());

    // Saving the card once more checks the id of the patient it has just stored.
    EXPECT_TRUE(Page().ValidatePage());
    EXPECT_TRUE(dialogs.Calls().empty());
}

// One entry that OK must refuse. The name becomes part of the test name, so it has to be unique
// and made of letters and digits. The fill function can use just the fixture's public members.
struct RefusalCase {
    const char* name;
    std::function<void(PersonalDataPageTest& test)> fill;
    const char* message;
    MsgDlgType type;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from the page fixture.
class PersonalDataRefusalTest : public PersonalDataPageTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PersonalDataRefusalTest, TheCardIsNotStoredAndTheUserIsTold)
{
    // The card must be open before the fill function runs, because that function looks up the
    // card's controls.
    OpenCard(0);
    GetParam().fill(*this);
    EXPECT_TRUE(RefusedWith(GetParam().message, GetParam().type));
}

// The dates sit right at the limits: 1752-12-31 is one day before the earliest accepted date, and
// two days ahead is one day past the latest. The 1753 limit is reported as information, the others
// as errors. Each case leaves a single thing wrong, since one message is expected. Texts are
// compared exactly, so rewording a message in the page means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Entries, PersonalDataRefusalTest,
    ::testing::Values(RefusalCase{"NoName",
                                  [](PersonalDataPageTest& t) { t.Type("edtBirthDate", ShortDate(QDate(1948, 3, 12))); },
                                  kEmptyPatientNameMessage, MsgDlgType::mtError},
                      RefusalCase{"BornBefore1753", [](PersonalDataPageTest& t) { t.FillNewPatient(QDate(1752, 12, 31)); },
                                  "I\u00B4s not allow to save dates erlier then 1753-01-01.", MsgDlgType::mtInformation},
                      RefusalCase{"BornTheDayAfterTomorrow",
                                  [](PersonalDataPageTest& t) { t.FillNewPatient(Today().addDays(2)); }, kInvalidBirthDateMessage,
                                  MsgDlgType::mtError},
                      RefusalCase{"NeitherIdNorBirthDate",
                                  [](PersonalDataPageTest& t) { t.SetNames(QStringLiteral("Qvist"), QStringLiteral("Ebba")); },
                                  kInvalidBirthDateMessage, MsgDlgType::mtError}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit tested above: one day ahead is still stored, without any message.
TEST_F(PersonalDataPageTest, ABirthDateOfTomorrowIsAccepted)
{
    OpenCard(0);
    FillNewPatient(Today().addDays(1));
    EXPECT_TRUE(PressOk());
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(PersonalDataPageTest, TheCallNameMarkIsShownAndStored)
{
    const int patientId = StorePatient([](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1950, 1, 1), false));
        row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Lund, Karin Maria"));
        // The first digit is the word where the mark starts and the second is how many words it
        // covers, so "21" marks one word from the second on: "Maria" in "Karin Maria".
        row.FieldByName(QStringLiteral("NMark")).SetAsString(QStringLiteral("21"));
    });
    OpenCard(patientId);
    auto& given = Control<TzvCanvasEdit>("edtPatFirstName");
    EXPECT_EQ(Control<QLineEdit>("edtPatLastName").text(), QStringLiteral("Lund"));
    EXPECT_EQ(given.text(), QStringLiteral("Karin Maria"));
    EXPECT_EQ(given.MarkWordStart(), 2);
    EXPECT_EQ(given.MarkWordCount(), 1);
    // Filling the page from a stored row must not count as a change by the user.
    EXPECT_FALSE(Page().Modified());

    // A mark from word 1 over 2 words covers all of "Karin Maria" and is stored as "12".
    given.SetMarkWordStart(1);
    given.SetMarkWordCount(2);
    // The page reacts to the Change signal, so the test emits it once both values are set. The
    // text stays the same: the mark alone must make the page modified.
    emit given.Change();
    EXPECT_TRUE(Page().Modified());
    ASSERT_TRUE(PressOk());
    const auto row = StoredPatient(patientId);
    EXPECT_EQ(Text(*row, "NMark"), QStringLiteral("12"));
    EXPECT_EQ(Text(*row, "Name"), QStringLiteral("Lund, Karin Maria"));
}

TEST_F(PersonalDataPageTest, ADocumentOnANewPatientFillsThePageAsChanges)
{
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    TXMLPatient patient = document.Patient();
    patient.SetName(QStringLiteral("Qvist, Ebba Lovisa"));
    patient.SetNameMark(QStringLiteral("21"));
    const QString codeNumber = NewCodeNumber(QDate(1944, 4, 4), false);
    patient.SetCodeNumber(codeNumber);
    patient.SetSex(QStringLiteral("F"));
    patient.SetPhoneNumber(QStringLiteral("08-555 12 34"));
    // Lower case on purpose: the list entry "Swedish" has to be found regardless of case.
    patient.SetNationality(QStringLiteral("swedish"));
    patient.SetComment(QStringLiteral("Prefers mornings"));
    // Not a usable yes or no. The page must leave the deceased box unchecked and still take over
    // the rest of the document.
    patient.AddChildText(QStringLiteral("Deceased"), QStringLiteral("maybe"));
    patient.Address().SetAddress1(QStringLiteral("Storgatan 1"));
    patient.Address().SetCity(QStringLiteral("Solna"));
    OpenCard(0, document);

    // Unlike values loaded from a stored row, those from a document are unsaved. They must
    // therefore raise both modified flags, enable OK and put the asterisk on the tab before the
    // user touches anything.
    EXPECT_TRUE(Page().Modified());
    EXPECT_TRUE(Page().AddressModified());
    EXPECT_TRUE(Control<QPushButton>("btnOk").isEnabled());
    EXPECT_TRUE(card->PropertyTab().findChild<QTabBar*>()->tabText(0).startsWith(u'*'));
    EXPECT_EQ(Control<QLineEdit>("edtCodeNumber").text(), codeNumber);
    EXPECT_EQ(Control<QComboBox>("cmbNationality").currentText(), QStringLiteral("Swedish"));
    EXPECT_FALSE(Control<QCheckBox>("chkDeceased").isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkActiveAddress").isChecked());

    ASSERT_TRUE(PressOk());
    const int patientId = card->GetPatientID();
    const auto row = StoredPatient(patientId);
    EXPECT_EQ(Text(*row, "Name"), QStringLiteral("Qvist, Ebba Lovisa"));
    EXPECT_EQ(Text(*row, "NMark"), QStringLiteral("21"));
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("C"));
    EXPECT_EQ(DateOf(*row, "BirthDate"), QDate(1944, 4, 4));
    EXPECT_EQ(Text(*row, "PhoneNumber"), QStringLiteral("08-555 12 34"));
    EXPECT_EQ(Text(*row, "Comment"), QStringLiteral("Prefers mornings"));
    DataSet addresses;
    CallInto(addresses, m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
    // Locate moves to the row that the following reads use, so a miss has to stop the test here.
    // Type 0 is the address edited on this page.
    ASSERT_TRUE(addresses.Locate(QStringLiteral("AddressType"), 0));
    EXPECT_EQ(Text(addresses, "City"), QStringLiteral("Solna"));
    // The document sets neither mark; both follow from storing an address for a new patient.
    EXPECT_TRUE(addresses.FieldByName(QStringLiteral("Active")).AsBoolean());
    EXPECT_TRUE(addresses.FieldByName(QStringLiteral("Domiciled")).AsBoolean());
}

TEST_F(PersonalDataPageTest, OnlyOneSexBoxIsCheckedAtATime)
{
    OpenCard(0);
    auto& male = Control<QCheckBox>("chkMale");
    auto& female = Control<QCheckBox>("chkFemale");
    // Clicking male after female must release female. Clicking male again leaves both unchecked,
    // which radio buttons would not allow: the sex may stay unstated.
    female.click();
    male.click();
    EXPECT_TRUE(male.isChecked());
    EXPECT_FALSE(female.isChecked());
    male.click();
    EXPECT_FALSE(male.isChecked());
    EXPECT_FALSE(female.isChecked());
    EXPECT_TRUE(Page().Modified());
}

TEST_F(PersonalDataPageTest, UncheckingDeceasedClearsTheStoredDate)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1950, 1, 1), true), QStringLiteral("Lund, Per"), QDate(1950, 1, 1));
    OpenCard(patientId);
    auto& deceased = Control<QCheckBox>("chkDeceased");
    auto& date = Control<TZVDropDownMonthCalendar>("pkDeceasedDate");
    // The date can be edited only while the deceased box is checked.
    EXPECT_FALSE(date.isEnabled());
    deceased.click();
    EXPECT_TRUE(date.isEnabled());
    date.SetDate(QDate(2024, 2, 1));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(DateOf(*StoredPatient(patientId), "DeceasedDate"), QDate(2024, 2, 1));

    OpenCard(patientId);
    // This click unchecks the box that the stored row checked. The controls are looked up again,
    // as the references above belong to the first card.
    Control<QCheckBox>("chkDeceased").click();
    // The picker goes on showing the old date after the box is unchecked. It is storing the page
    // that turns the date into null, so do not judge the result by what the picker shows.
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("pkDeceasedDate").GetDate(), QDate(2024, 2, 1));
    ASSERT_TRUE(PressOk());
    const auto row = StoredPatient(patientId);
    EXPECT_FALSE(row->FieldByName(QStringLiteral("Deceased")).AsBoolean());
    EXPECT_TRUE(row->FieldByName(QStringLiteral("DeceasedDate")).IsNull());
}

TEST_F(PersonalDataPageTest, TheEmptyListEntryStoresNull)
{
    DataSet nationalities;
    CallInto(nationalities, m_frameData.Facade(), EditPatientFacade::GetNationalities);
    // The ID is looked up by term, so the test does not depend on how the list happens to be
    // numbered.
    const int danish = TermID(nationalities, QStringLiteral("Danish"));
    const int patientId = StorePatient([&](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1950, 1, 1), true));
        row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Lund, Per"));
        row.FieldByName(QStringLiteral("NationalityID")).SetAsInteger(danish);
    });
    OpenCard(patientId);
    auto& list = Control<QComboBox>("cmbNationality");
    EXPECT_EQ(list.currentText(), QStringLiteral("Danish"));
    // Entry 0 is the blank one. Choosing it must store null and not an ID of zero.
    EXPECT_EQ(list.itemText(0), QString());
    list.setCurrentIndex(0);
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("NationalityID")).IsNull());
}

TEST_F(PersonalDataPageTest, AChangedIdThatDerivesAnotherBirthDateAsksWhichToKeep)
{
    // Each answer gets its own patient, dialogs and card, so the second pass does not start from
    // the row changed by the first.
    for (const ModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        const int patientId = StorePatient([](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("B"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(QString(kPlaceholderCodeNumber));
            row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Lund, Per"));
            // One month and one day away from the 1950-01-01 in the new number, which is what
            // triggers the question.
            row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1950, 2, 2).startOfDay());
        });
        const QString codeNumber = NewCodeNumber(QDate(1950, 1, 1), true);
        // Local to the pass, so the count of one call below starts from zero each time. It must
        // exist before the card can ask anything.
        ScriptedDialogs question;
        question.AnswerMessage(answer);
        OpenCard(patientId);
        Type("edtCodeNumber", codeNumber);
        ASSERT_TRUE(PressOk());

        ASSERT_EQ(question.Calls().size(), 1u);
        EXPECT_EQ(question.Calls()[0].text, QString::fromUtf8(kBirthDateDiffersQuestion));
        EXPECT_EQ(question.Calls()[0].buttons, mbYesNo);
        const auto row = StoredPatient(patientId);
        EXPECT_EQ(Text(*row, "CodeNumber"), codeNumber);
        // Yes takes the derived date, No keeps the stored one. The new number is stored in both
        // cases.
        EXPECT_EQ(DateOf(*row, "BirthDate"), answer == mrYes ? QDate(1950, 1, 1) : QDate(1950, 2, 2));
        // Closes the card while this pass's dialogs still exist; they go out of scope at the end
        // of the loop body.
        card.reset();
    }
}

TEST_F(PersonalDataPageTest, ThePrivateDefaultReachesThePartyOnlyOnceStored)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1950, 1, 1), true), QStringLiteral("Lund, Per"), QDate(1950, 1, 1));
    OpenCard(patientId);
    Control<QCheckBox>("chkPrivate").click();
    // Empties the name so that OK is refused after the box was clicked. The party must not learn
    // of a default that never reached the database.
    SetNames(QString(), QString());
    EXPECT_TRUE(RefusedWith(kEmptyPatientNameMessage, MsgDlgType::mtError));
    EXPECT_FALSE(modules.casebook.party.NewRowsPrivate());

    SetNames(QStringLiteral("Lund"), QStringLiteral("Per"));
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(modules.casebook.party.NewRowsPrivate());
    EXPECT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("Private")).AsBoolean());
}

TEST_F(PersonalDataPageTest, SavingAStoredPatientNotifiesWhatChanged)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1950, 1, 1), true), QStringLiteral("Lund, Per"), QDate(1950, 1, 1));
    OpenCard(patientId);
    // Called between opening and editing, so the exact list compared below is about the edit and
    // the save, not about opening the card.
    recorder.Drain();
    Control<QPlainTextEdit>("memComment").setPlainText(QStringLiteral("Hard of hearing"));
    EXPECT_TRUE(Page().CommentChanged());
    ASSERT_TRUE(PressOk());
    // The lists are compared whole, so an extra notification or a changed order fails too.
    EXPECT_EQ(ModuleNotifications(), (QStringList{BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 0),
                                                  BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 5)}));
    EXPECT_EQ(Text(*StoredPatient(patientId), "Comment"), QStringLiteral("Hard of hearing"));
}

TEST_F(PersonalDataPageTest, TheDoubleRegistrationHandedOverIsStoredWithThePatient)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1950, 1, 1), true), QStringLiteral("Lund, Per"), QDate(1950, 1, 1));
    OpenCard(patientId);
    Page().SetDoubleRegistered(nullptr, true);
    EXPECT_TRUE(Page().DoubleRegistrationSet());
    // Validates and saves the page directly instead of pressing the card's OK. The row must be
    // written, and saving the page by itself must send no module notification.
    ASSERT_TRUE(Page().ValidatePage());
    Page().SavePage();
    EXPECT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("DoubleReg")).AsBoolean());
    EXPECT_TRUE(ModuleNotifications().isEmpty());
}

TEST_F(PersonalDataPageTest, ANewPatientsAddressBecomesActiveUntilItIsEmptiedAgain)
{
    OpenCard(0);
    auto& street = Control<QLineEdit>("edtAddress1");
    auto& active = Control<QCheckBox>("chkActiveAddress");
    int changes = 0;
    // The capture by reference is fine because the counter lives until the test ends. Set before
    // the first edit, so one setText must give exactly one change.
    Page().SetOnAddressChanged([&changes](TAttrib_Patient&) { ++changes; });
    street.setText(QStringLiteral("Storgatan 1"));
    EXPECT_TRUE(active.isChecked());
    EXPECT_EQ(changes, 1);
    // The active mark was set by the page itself, so it is withdrawn once the address is empty
    // again.
    street.setText(QString());
    EXPECT_FALSE(active.isChecked());
    // Looks at the page's own data set, since nothing is stored here; the unchecked box must have
    // reached the row as well.
    ASSERT_TRUE(Page().AddressData().Locate(QStringLiteral("AddressType"), 0));
    EXPECT_FALSE(Page().AddressData().FieldByName(QStringLiteral("Active")).AsBoolean());
}

TEST_F(PersonalDataPageTest, AnotherActiveAddressKeepsTheDomicileAddressInactive)
{
    OpenCard(0);
    // Answers the page's question whether another address is already active. It must be set before
    // the street is entered, because that is when the page decides on the mark. The edit still
    // counts as a modification.
    Page().SetOnQueryOtherActiveAddress([](TAttrib_Patient&, bool& result) { result = true; });
    Control<QLineEdit>("edtAddress1").setText(QStringLiteral("Storgatan 1"));
    EXPECT_FALSE(Control<QCheckBox>("chkActiveAddress").isChecked());
    EXPECT_TRUE(Page().AddressModified());
}

TEST_F(PersonalDataPageTest, ClearingTheActiveMarkStoresTheAddressInactive)
{
    OpenCard(0);
    Control<QLineEdit>("edtAddress1").setText(QStringLiteral("Storgatan 1"));
    ASSERT_TRUE(Control<QCheckBox>("chkActiveAddress").isChecked());
    // Takes away just the mark: the row becomes inactive while the street entered before stays in
    // it.
    Page().ClearActiveAddress();
    EXPECT_FALSE(Control<QCheckBox>("chkActiveAddress").isChecked());
    ASSERT_TRUE(Page().AddressData().Locate(QStringLiteral("AddressType"), 0));
    EXPECT_FALSE(Page().AddressData().FieldByName(QStringLiteral("Active")).AsBoolean());
    EXPECT_EQ(Page().AddressData().FieldByName(QStringLiteral("Address1")).AsString(), QStringLiteral("Storgatan 1"));
}

TEST_F(PersonalDataPageTest, EnterInTheZipCodeFillsThePlace)
{
    OpenCard(0);
    auto& zip = Control<QLineEdit>("edtZipCode");
    // The edit needs the focus first, since the test also checks that Enter moves it on to the
    // city.
    zip.setFocus();
    zip.setText(QStringLiteral("8200"));
    // Setting the text is not what is tested as the trigger; Enter looks up 8200 and fills city,
    // state and district code together.
    QTest::keyClick(&zip, Qt::Key_Return);
    EXPECT_EQ(Control<QLineEdit>("edtCity").text(), QStringLiteral("Aarhus N"));
    EXPECT_EQ(Control<QLineEdit>("edtState").text(), QStringLiteral("Region Midtjylland"));
    EXPECT_EQ(Control<QLineEdit>("edtDistrictCode").text(), QStringLiteral("751"));
    EXPECT_TRUE(Control<QLineEdit>("edtCity").hasFocus());
    EXPECT_TRUE(Page().AddressModified());
}

TEST_F(PersonalDataPageTest, TheFamilyDoctorIsChosenAndRemovedThroughThePicker)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1950, 1, 1), true), QStringLiteral("Lund, Per"), QDate(1950, 1, 1));
    OpenCard(patientId);
    // Registered before the click, because the picker is modal: the click does not return until
    // the picker is closed, so the lambda has to work it from inside.
    OnNextModal<TSelectUnitAndUser>([](TSelectUnitAndUser& picker) {
        QComboBox& units = picker.ComboBoxUnit();
        units.setCurrentIndex(units.findText(QStringLiteral("Vårdcentralen Norrby")));
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so it
        // is emitted here. The unit comes first, as the user is then picked from the other list.
        emit units.activated(units.currentIndex());
        picker.ComboBoxUser().setCurrentIndex(picker.ComboBoxUser().findText(QStringLiteral("Anna Lindqvist")));
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QTest::mouseClick(&Control<QPushButton>("btnSelectDoctor"), Qt::LeftButton);

    EXPECT_EQ(Control<QLineEdit>("edtFamilyDoctor").text(), QStringLiteral("Anna Lindqvist"));
    EXPECT_EQ(Control<QLabel>("lblDocTheDate").text(), ShortDate(Today()));
    EXPECT_TRUE(Page().FamilyDoctorChanged());
    ASSERT_TRUE(PressOk());
    auto row = StoredPatient(patientId);
    // Anna Lindqvist is the logged-in user in this setup, which gives the expected ID without a
    // lookup.
    EXPECT_EQ(row->FieldByName(QStringLiteral("FDUserID")).AsInteger(), m_frameData.LoginUser().ID());
    EXPECT_EQ(DateOf(*row, "FDChanged"), Today());

    OpenCard(patientId);
    EXPECT_EQ(Control<QLineEdit>("edtFamilyDoctor").text(), QStringLiteral("Anna Lindqvist"));
    // Erasing must clear user, unit and date together, so that no date of change is left without a
    // doctor.
    OnNextModal<TSelectUnitAndUser>([](TSelectUnitAndUser& picker) {
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("btnErase")), Qt::LeftButton);
    });
    QTest::mouseClick(&Control<QPushButton>("btnSelectDoctor"), Qt::LeftButton);
    EXPECT_EQ(Control<QLineEdit>("edtFamilyDoctor").text(), QString());
    ASSERT_TRUE(PressOk());
    row = StoredPatient(patientId);
    EXPECT_TRUE(row->FieldByName(QStringLiteral("FDUserID")).IsNull());
    EXPECT_TRUE(row->FieldByName(QStringLiteral("FDUnitID")).IsNull());
    EXPECT_TRUE(row->FieldByName(QStringLiteral("FDChanged")).IsNull());
}

// --- Birth dates under the programs' locales ---

// The card registering a new patient born on 1961-04-15 under the machine's default locale (C)
// and the locales of the editions.
class PersonalDataLocaleTest : public PersonalDataPageTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        // The base goes first and the locale of the case is set last, so it is the one in force
        // when the test body opens the card.
        PersonalDataPageTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    }
    QString Shown() const { return QString::fromUtf8(GetParam().shown); }
    QString BirthDateText() const { return Control<QLineEdit>("edtBirthDate").text(); }

    // Presses OK and answers any message; the stored patient row, or none with the message.
    std::unique_ptr<DataSet> Registered()
    {
        // Prepared even though no message is expected, so that a refusal is answered and its text
        // can be quoted in the failure.
        dialogs.AnswerMessage(mrOk);
        if (!PressOk()) {
            const std::string message = dialogs.Calls().empty() ? "" : dialogs.Calls().front().text.toStdString();
            // ADD_FAILURE records the failure but does not leave the test, so callers must check
            // the returned pointer before reading the row.
            ADD_FAILURE() << "not stored: " << message;
            return {};
        }
        EXPECT_TRUE(dialogs.Calls().empty());
        return StoredPatient(card->GetPatientID());
    }

    // Day 15 cannot be taken for a month, so a page that mixes up the order of day and month
    // cannot arrive at this date by chance.
    static inline const QDate kBirthDate{1961, 4, 15};
};

TEST_P(PersonalDataLocaleTest, ABirthDateTypedAsDigitsIsShownStoredAndShownAgain)
{
    OpenCard(0);
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Ebba"));
    auto& edit = Control<QLineEdit>("edtBirthDate");
    edit.setFocus();
    // Only digits are typed, with no separators and no Enter. The text must be complete right
    // after the last digit, before the edit loses the focus.
    QTest::keyClicks(&edit, QString::fromLatin1(GetParam().digits));
    EXPECT_EQ(BirthDateText(), Shown());

    const auto row = Registered();
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("B"));
    EXPECT_EQ(DateOf(*row, "BirthDate"), kBirthDate);
    // Opening the stored patient formats the date from the row, which must give the same text as
    // the typing did.
    OpenCard(card->GetPatientID());
    EXPECT_EQ(BirthDateText(), Shown());
}

TEST_P(PersonalDataLocaleTest, TheBirthDateOfAValidPersonalIdValidates)
{
    const QString codeNumber = NewCodeNumber(kBirthDate, false);
    OpenCard(0);
    SetNames(QStringLiteral("Qvist"), QStringLiteral("Ebba"));
    Type("edtCodeNumber", codeNumber);
    // The derived date is written into the edit as text and read back when the page is validated,
    // so its format must be one that the page can parse under the same locale. The unmarked panel
    // shows that it can.
    EXPECT_EQ(BirthDateText(), Shown());
    EXPECT_EQ(PanelColor("pnlBirthDate"), card->palette().color(QPalette::Button));

    const auto row = Registered();
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("C"));
    EXPECT_EQ(Text(*row, "CodeNumber"), codeNumber);
    EXPECT_EQ(DateOf(*row, "BirthDate"), kBirthDate);
}

TEST_P(PersonalDataLocaleTest, TheBirthDateHandedOverByTheFindDialogIsStored)
{
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetName(QStringLiteral("Qvist, Ebba"));
    // Handed over as a date, not as typed text, so the page does the formatting. No ID comes with
    // it, hence type B below.
    document.Patient().SetBirthDate(kBirthDate);
    OpenCard(0, document);
    EXPECT_EQ(BirthDateText(), Shown());

    const auto row = Registered();
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(*row, "CodeNumberType"), QStringLiteral("B"));
    EXPECT_EQ(DateOf(*row, "BirthDate"), kBirthDate);
}

// The digits follow each locale's order of day, month and year: 04151961 is month first for en_US,
// 19610415 year first for sv_SE. The lv_LV case types a two-digit year, so 150461 has to be
// completed to 15.04.1961.
INSTANTIATE_TEST_SUITE_P(Locales, PersonalDataLocaleTest,
                         ::testing::Values(LocaleCase{"C", "15041961", "15 Apr 1961"},
                                           LocaleCase{"en_US", "04151961", "4/15/1961"},
                                           LocaleCase{"sv_SE", "19610415", "1961-04-15"},
                                           LocaleCase{"da_DK", "15041961", "15.04.1961"},
                                           LocaleCase{"lv_LV", "150461", "15.04.1961"}),
                         LocaleCaseName);

} // namespace
} // namespace qor::test
