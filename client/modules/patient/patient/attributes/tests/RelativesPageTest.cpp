/*
 * Drives the relatives page of a patient card through its widgets and checks both the screen and
 * the stored rows. A typical test stores a patient with relatives through the facade, opens the
 * card, switches to the relatives page, acts on named child controls, presses OK and reads the
 * rows back from the facade. The fixture's helpers share the card, the facade and the scripted
 * dialogs inherited from the base fixture, so the order counts: store before opening, show the
 * page before acting, script an answer before the action that brings up a message. Other tests
 * stop earlier to look at timers, colour marks or refused saves, call the code check directly, or
 * open the card with a document or for a new patient.
 */
#include "ChildControls.h"
#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ManualTimers.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "RegItem.h"
#include "Patientattributes2_PatientAttributes.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVTreeList.h"
#include "frmPatientPropertyTab.h"
#include "frmRelatives.h"
#include "ufrmSelectPatient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PatientAttributes::TXMLPatientAttributes;
using PatientAttributes::TXMLRelative;

// Tab index given to ShowPage and compared with CurrentTab. One test also steps to the index after
// it to leave the page.
constexpr int kRelativesTab = 2;

QString Text(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsString();
}

// A null field becomes an invalid QDate, so comparing it with a real date fails instead of
// matching some default date.
QDate DateOf(const DataSet& row, const char* field)
{
    const Field& value = row.FieldByName(QLatin1String(field));
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

// One relative to store. The defaults mean "leave the column unset", so {"Sand, Lisa"} gives a row
// with a patient id and a name and nothing else filled in here. The text pointers are borrowed and
// must stay valid until StorePatientWith returns.
struct StoredRelative {
    const char* name;
    const char* codeNumber = "";
    int languageId = 0;
    QDate birthDate = {};
};

class RelativesPageTest : public PatientCardTest {
public:
    // Stores a patient and then the given relatives, and returns the patient's id for OpenCard and
    // the read-back helpers. An empty list gives a patient without relatives.
    int StorePatientWith(const QList<StoredRelative>& relatives)
    {
        const int patientId = StorePatient(NewCodeNumber(QDate(1990, 7, 7), true), QStringLiteral("Sand, Olof"),
                                           QDate(1990, 7, 7));
        // The rows are loaded before anything is appended so that the dataset has the columns the
        // facade uses and can be handed back to SaveRelatives.
        DataSet rows;
        CallInto(rows, m_frameData.Facade(), EditPatientFacade::GetRelatives, patientId);
        for (const StoredRelative& relative : relatives) {
            rows.Append();
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            rows.FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(relative.name));
            // Unset values are skipped rather than written as empty text, zero or an invalid date,
            // because some tests depend on a column being null, such as CodeNumber in the invalid
            // code test.
            if (*relative.codeNumber)
                rows.FieldByName(QStringLiteral("CodeNumber")).SetAsString(QString::fromUtf8(relative.codeNumber));
            if (relative.languageId > 0)
                rows.FieldByName(QStringLiteral("LanguageID")).SetAsInteger(relative.languageId);
            if (relative.birthDate.isValid())
                rows.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(relative.birthDate.startOfDay());
            rows.Post();
        }
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveRelatives, rows);
        return patientId;
    }

    // Reads afresh through the facade instead of from the page, so it shows what was really saved.
    // The cursor stands on the first row, which lets tests with a single relative read fields
    // without moving it.
    std::unique_ptr<DataSet> StoredRelatives(int patientId) const
    {
        auto rows = std::make_unique<DataSet>();
        CallInto(*rows, m_frameData.Facade(), EditPatientFacade::GetRelatives, patientId);
        rows->First();
        return rows;
    }

    // Keeps the order in which the facade returns the rows, so a comparison with a list checks the
    // order as well as the names.
    QStringList StoredNames(int patientId) const
    {
        const auto rows = StoredRelatives(patientId);
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names.append(Text(*rows, "Name"));
        return names;
    }

    // Looks the term up in the facade's list and not in the combo box, which may leave out a
    // language that a test needs to store.
    int LanguageID(const QString& name) const
    {
        DataSet languages;
        CallInto(languages, m_frameData.Facade(), EditPatientFacade::GetLanguages);
        return TermID(languages, name);
    }

    // Throws when the page is missing, so a test ends with a clear message instead of
    // dereferencing null. The page belongs to the card, so references to it or its controls must
    // be fetched again after the card is replaced.
    TAttrib_Relatives& Relatives() const
    {
        auto* page = card->findChild<TAttrib_Relatives*>();
        if (!page)
            throw Exception(QStringLiteral("The card has no relatives page"));
        return *page;
    }

    // Searches beneath the relatives page, unlike Control. The difference matters for a name such
    // as edtPhoneNumber, which is used here and on the personal data page.
    template <typename T>
    T& On(const char* name) const
    {
        return *test::Control<T>(Relatives(), name);
    }

    void ShowRelatives() { card->PropertyTab().ShowPage(kRelativesTab); }
    QTreeWidget& List() const { return On<QTreeWidget>("ListView1"); }
    // Changes the list's current item, which is what makes the page show another relative. An
    // index outside the list yields a null item and so leaves no current one.
    void Select(int index) { List().setCurrentItem(List().topLevelItem(index)); }
    void Press(const char* button) { QTest::mouseClick(&On<QPushButton>(button), Qt::LeftButton); }

    // Focuses the edit and types text: all but the last character are set, the last one is typed.
    void TypeOnPage(const char* editName, const QString& text)
    {
        // The text must not be empty, since its last character is taken below, and that character
        // must exist in Latin-1.
        auto& edit = On<QLineEdit>(editName);
        edit.setFocus();
        // Setting text from code does not count as a user edit in Qt, while a key press does. For
        // "12345" the field is set to "1234" and the key "5" completes it, so the page's reaction
        // to typing sees the whole code.
        edit.setText(text.chopped(1));
        QTest::keyClick(&edit, text.back().toLatin1());
    }

    // The mark for an invalid code is the panel's window colour. Tests compare it with
    // MarkingColor when marked and with the card's button colour when not, so no colour value is
    // fixed here.
    QColor CodePanelColor() const { return On<QFrame>("pnlIdCode").palette().color(QPalette::Window); }
    QColor MarkingColor() { return m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor(); }

    // Searches the patient on the dialog's search page and confirms; closes the dialog on failure.
    static void FindByCodeNumber(TfrmSelectPatient& dialog, const QString& codeNumber)
    {
        // This runs while the click that opened the dialog is still waiting for it to close. Every
        // failure path must therefore reject the dialog, or the test would hang instead of
        // failing.
        TZVGetPatientFrame* page = dialog.CurrentPage();
        auto* id = page ? page->findChild<QLineEdit*>(QStringLiteral("edtIDcode")) : nullptr;
        if (!id) {
            ADD_FAILURE() << "no search page";
            dialog.reject();
            return;
        }
        // Qt gives keyboard focus to a widget in the active window, so the dialog is activated
        // before the field is focused.
        QApplication::setActiveWindow(&dialog);
        id->setFocus(Qt::TabFocusReason);
        id->insert(codeNumber);
        page->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
        // The search may close the dialog by itself, and then there is nothing left to confirm.
        if (!dialog.isVisible())
            return;
        // A row is selected here just when the hit is unique. With no hits or several, the state
        // of the OK button decides what follows.
        if (auto* found = page->findChild<TZVTreeList*>(QStringLiteral("TreeList")); found && found->GetRowCount() == 1)
            found->SetSelectedIndex(0);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
        // Clicking a disabled button does nothing, so the dialog would stay open without this
        // check.
        if (!ok->isEnabled()) {
            ADD_FAILURE() << "the patient was not found";
            dialog.reject();
            return;
        }
        ok->click();
    }

    ::testing::AssertionResult RefusedWith(const char* message)
    {
        // The answer has to be in place before OK is pressed, because the message appears during
        // that press.
        dialogs.AnswerMessage(mrOk);
        if (PressOk())
            return ::testing::AssertionFailure() << "the card was stored";
        // Exactly one message is accepted, so a refusal that reports the same problem twice fails
        // too.
        if (dialogs.Calls().size() != 1)
            return ::testing::AssertionFailure() << dialogs.Calls().size() << " messages";
        const DialogCall& call = dialogs.Calls().front();
        if (call.text != QString::fromUtf8(message) || call.type != MsgDlgType::mtInformation)
            return ::testing::AssertionFailure() << "message " << call.text.toStdString();
        return ::testing::AssertionSuccess();
    }
};

// --- Adding, validating and storing ---

TEST_F(RelativesPageTest, AnEditedRelativeIsStoredAndAnnounced)
{
    const int patientId = StorePatientWith({{"Sand, Lisa"}});
    OpenCard(patientId);
    ShowRelatives();
    EXPECT_EQ(Relatives().Caption(), QStringLiteral("Relatives"));
    // The first relative is shown without being selected by the test. Many tests below rely on
    // this.
    EXPECT_EQ(On<QLineEdit>("edtName").text(), QStringLiteral("Sand, Lisa"));
    On<QLineEdit>("edtName").setText(QStringLiteral("Sand, Lisa Maria"));
    // Column 1 of the list holds the name and follows the edit at once, before anything is stored.
    // Column 0 holds the relative type.
    EXPECT_EQ(List().topLevelItem(0)->text(1), QStringLiteral("Sand, Lisa Maria"));
    On<QLineEdit>("edtMobilePhone").setText(QStringLiteral("070-123 45 67"));
    // Empties the recorder so that the check at the end sees just what the save itself announces.
    recorder.Drain();
    ASSERT_TRUE(PressOk());

    const auto row = StoredRelatives(patientId);
    EXPECT_EQ(Text(*row, "Name"), QStringLiteral("Sand, Lisa Maria"));
    EXPECT_EQ(Text(*row, "MobilePhone"), QStringLiteral("070-123 45 67"));
    EXPECT_EQ(ModuleNotifications(), QStringList{BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 1)});
}

TEST_F(RelativesPageTest, LookingAtAPatientWithoutRelativesChangesNothing)
{
    // Created before the card, so that timers started by the card run on the test's clock.
    ManualTimers timers;
    const int patientId = StorePatientWith({});
    OpenCard(patientId);
    ShowRelatives();
    // Leaving the page and letting the type delay run out are two moments at which a pending
    // choice could be written. Neither may mark the page as modified or leave a timer running.
    card->PropertyTab().ShowPage(kRelativesTab + 1);
    timers.Advance(TAttrib_Relatives::kTypeCommitDelay);
    EXPECT_FALSE(Relatives().Modified());
    EXPECT_EQ(timers.ActiveCount(), 0);
}

TEST_F(RelativesPageTest, AnUntouchedNewRelativeIsNeitherCheckedNorStored)
{
    const int patientId = StorePatientWith({});
    OpenCard(patientId);
    ShowRelatives();
    EXPECT_FALSE(On<QLineEdit>("edtName").isEnabled());
    Press("btnAdd");
    EXPECT_EQ(List().topLevelItemCount(), 1);
    EXPECT_TRUE(On<QLineEdit>("edtName").isEnabled());
    EXPECT_TRUE(On<QComboBox>("cmbRelativeTypes").hasFocus());
    // Adding a blank relative is not a change in itself, so the missing name does not stop the
    // save here. The next test shows that the blank row is checked once another relative has been
    // changed.
    EXPECT_FALSE(Relatives().Modified());
    // The personal data page gives the card something to store.
    Control<QLineEdit>("edtPhoneNumber").setText(QStringLiteral("08-11 22 33"));
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(StoredNames(patientId).isEmpty());
}

TEST_F(RelativesPageTest, ARelativeWithoutNameStopsTheCard)
{
    // Each case starts from an open card with one stored relative and must end with a nameless
    // relative on a modified page.
    struct Case {
        const char* name;
        std::function<void(RelativesPageTest& test)> act;
    };
    const Case cases[] = {
        {"NameCleared", [](RelativesPageTest& t) { t.On<QLineEdit>("edtName").clear(); }},
        {"UntouchedNewOneWhileAnotherChanged",
         [](RelativesPageTest& t) {
             t.Press("btnAdd");
             // Goes back to the stored relative, so that the change lands there and the new one
             // stays untouched.
             t.Select(0);
             t.On<QLineEdit>("edtPhoneNumber").setText(QStringLiteral("08-11 22 33"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A script per case makes the message count start from zero each time.
        ScriptedDialogs refusal;
        OpenCard(StorePatientWith({{"Sand, Lisa"}}));
        ShowRelatives();
        c.act(*this);
        refusal.AnswerMessage(mrOk);
        EXPECT_FALSE(PressOk());
        ASSERT_EQ(refusal.Calls().size(), 1u);
        EXPECT_EQ(refusal.Calls()[0].text, QString::fromUtf8(kRelativeNameMissingMessage));
        EXPECT_EQ(refusal.Calls()[0].type, MsgDlgType::mtInformation);
        // The refused save must leave the user on the page that holds the problem.
        EXPECT_EQ(card->PropertyTab().CurrentTab(), kRelativesTab);
        // Destroys the card while this case's dialog script still exists, before the next case
        // creates its own.
        card.reset();
    }
}

TEST_F(RelativesPageTest, AnInvalidIdentityCodeIsMarkedAndBlocksSavingUntilCorrected)
{
    const int patientId = StorePatientWith({{"Sand, Lisa"}});
    OpenCard(patientId);
    ShowRelatives();
    // A change that is valid in itself gives the card something to store, so the refusal below can
    // be put down to the code.
    On<QLineEdit>("edtPhoneNumber").setText(QStringLiteral("08-11 22 33"));
    TypeOnPage("edtCodenumber", QStringLiteral("12345"));
    EXPECT_EQ(CodePanelColor(), MarkingColor());
    // The rejected text stays in the edit field and does not reach the row.
    EXPECT_TRUE(Relatives().RelativeRows().FieldByName(QStringLiteral("CodeNumber")).IsNull());
    EXPECT_TRUE(RefusedWith(kInvalidRelativeIdMessage));

    const QString codeNumber = NewCodeNumber(QDate(1985, 2, 3), false);
    // Builds the short form of the code by dropping the first two characters and putting a hyphen
    // after the next six. A code beginning 19850203 is typed as 850203- and the rest. The page
    // must replace it with the full form.
    TypeOnPage("edtCodenumber", codeNumber.mid(2, 6) + u'-' + codeNumber.mid(8));
    EXPECT_EQ(On<QLineEdit>("edtCodenumber").text(), codeNumber);
    EXPECT_EQ(CodePanelColor(), card->palette().color(QPalette::Button));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(Text(*StoredRelatives(patientId), "CodeNumber"), codeNumber);
}

TEST_F(RelativesPageTest, SelectingAnotherRelativeClearsTheInvalidMark)
{
    OpenCard(StorePatientWith({{"Sand, Lisa"}, {"Sand, Erik"}}));
    ShowRelatives();
    TypeOnPage("edtCodenumber", QStringLiteral("12345"));
    // Makes sure the mark was there, since otherwise the check after the selection would prove
    // nothing.
    ASSERT_EQ(CodePanelColor(), MarkingColor());
    Select(1);
    EXPECT_EQ(CodePanelColor(), card->palette().color(QPalette::Button));
    EXPECT_EQ(On<QLineEdit>("edtCodenumber").text(), QString());
}

TEST_F(RelativesPageTest, TheDeleteKeyKeepsAValidCodeAsTyped)
{
    OpenCard(StorePatientWith({{"Sand, Lisa"}}));
    ShowRelatives();
    const QString codeNumber = NewCodeNumber(QDate(1985, 2, 3), false);
    const QString typed = codeNumber.mid(2, 6) + u'-' + codeNumber.mid(8);
    auto& edit = On<QLineEdit>("edtCodenumber");
    edit.setFocus();
    edit.setText(typed + u'9');
    // The cursor stands just before the surplus "9", so Delete removes it and leaves a valid short
    // code.
    edit.setCursorPosition(typed.size());
    QTest::keyClick(&edit, Qt::Key_Delete);
    // Completing a code by typing expands it to the full form, but completing it by deleting
    // leaves the text alone. It is still accepted: there is no mark and the page counts as
    // modified.
    EXPECT_EQ(edit.text(), typed);
    EXPECT_EQ(CodePanelColor(), card->palette().color(QPalette::Button));
    EXPECT_TRUE(Relatives().Modified());
}

TEST_F(RelativesPageTest, CheckingIdentityCodesFollowsTheDefinitions)
{
    const QString codeNumber = NewCodeNumber(QDate(1985, 2, 3), false);
    // A code for a birth date one year ahead, which must be refused for its date although it was
    // generated like the valid one.
    const QString unborn = NewCodeNumber(Today().addYears(1), false);
    struct Case {
        QString text;
        bool valid;
        QString formatted;
    };
    // The short and the full form both give the full form. A refused text must leave the output
    // empty.
    const Case cases[] = {
        {codeNumber.mid(2, 6) + u'-' + codeNumber.mid(8), true, codeNumber},
        {codeNumber, true, codeNumber},
        {QStringLiteral("12345"), false, QString()},
        {unborn, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString formatted;
        EXPECT_EQ(CheckIdentityCode(module, c.text, formatted), c.valid);
        EXPECT_EQ(formatted, c.formatted);
    }
}

// --- Dates ---

TEST_F(RelativesPageTest, AFutureBirthDateIsRefusedAndTheStoredOneKept)
{
    const int patientId = StorePatientWith({{"Sand, Lisa", "", 0, QDate(1960, 1, 1)}});
    OpenCard(patientId);
    ShowRelatives();
    // Scripted first, because the Return key below brings up the message.
    dialogs.AnswerMessage(mrOk);
    auto& birthDate = On<TZVDropDownMonthCalendar>("dropBirthDate");
    birthDate.setFocus();
    // Counted from today, so the date stays in the future whenever the test runs.
    birthDate.setText(DateToShortStr(false, Today().addDays(3).startOfDay()));
    QTest::keyClick(&birthDate, Qt::Key_Return);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QString::fromUtf8(kFutureBirthDateMessage));
    // The field goes blank, but this must not be taken as clearing the date: the row keeps
    // 1960-01-01, as the read-back shows.
    EXPECT_EQ(birthDate.text(), QString());
    // An unrelated change, so that OK has something to store.
    On<QLineEdit>("edtProfession").setText(QStringLiteral("Teacher"));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(DateOf(*StoredRelatives(patientId), "BirthDate"), QDate(1960, 1, 1));
}

TEST_F(RelativesPageTest, TheDeceasedDateIsEditableOnlyWhileDeceasedAndClearedWithIt)
{
    const int patientId = StorePatientWith({{"Sand, Lisa"}});
    OpenCard(patientId);
    ShowRelatives();
    auto& deceased = On<QCheckBox>("chkDeceased");
    auto& date = On<TZVDropDownMonthCalendar>("pkDeceasedDate");
    EXPECT_FALSE(date.isEnabled());
    deceased.click();
    EXPECT_TRUE(date.isEnabled());
    date.SetDate(QDate(2023, 4, 5));
    // Emitted by hand to stand in for a user finishing an edit, so that the page takes over the
    // date.
    emit date.OnEditValueChanged();
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(DateOf(*StoredRelatives(patientId), "DeceasedDate"), QDate(2023, 4, 5));

    // Opens the card again so that a date already stored is cleared, not one still being edited.
    // The controls are looked up anew because the references above belong to the earlier card.
    OpenCard(patientId);
    ShowRelatives();
    On<QCheckBox>("chkDeceased").click();
    EXPECT_FALSE(On<TZVDropDownMonthCalendar>("pkDeceasedDate").isEnabled());
    ASSERT_TRUE(PressOk());
    const auto row = StoredRelatives(patientId);
    EXPECT_FALSE(row->FieldByName(QStringLiteral("Deceased")).AsBoolean());
    // Unticking must set the date to null in storage, not just disable its field.
    EXPECT_TRUE(row->FieldByName(QStringLiteral("DeceasedDate")).IsNull());
}

// --- Type, custody and terms ---

TEST_F(RelativesPageTest, ATypeChosenWithTheKeyboardIsTakenHalfASecondAfterTheLastKey)
{
    ManualTimers timers;
    const int patientId = StorePatientWith({{"Sand, Lisa"}});
    OpenCard(patientId);
    ShowRelatives();
    auto& types = On<QComboBox>("cmbRelativeTypes");
    types.setFocus();
    // Three Down presses lead from no selection to "Father". The manual clock stands still
    // meanwhile, so the whole delay is still ahead after the last key.
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(&types, Qt::Key_Down);
    ASSERT_EQ(types.currentText(), QStringLiteral("Father"));
    // Checks both sides of the limit: one unit before the delay ends the row is still null and the
    // page unmodified, and one unit later the type is taken.
    timers.Advance(TAttrib_Relatives::kTypeCommitDelay - 1);
    EXPECT_TRUE(Relatives().RelativeRows().FieldByName(QStringLiteral("RelativeTypeID")).IsNull());
    EXPECT_FALSE(Relatives().Modified());
    timers.Advance(1);
    EXPECT_EQ(List().topLevelItem(0)->text(0), QStringLiteral("Father"));
    // Taking over the type must not move the focus away from someone still using the keyboard.
    EXPECT_TRUE(types.hasFocus());
    ASSERT_TRUE(PressOk());

    DataSet relativeTypes;
    CallInto(relativeTypes, m_frameData.Facade(), EditPatientFacade::GetRelativeTypes);
    // The stored value is an id, so the expected one is looked up by name in the facade's list of
    // types.
    EXPECT_EQ(StoredRelatives(patientId)->FieldByName(QStringLiteral("RelativeTypeID")).AsInteger(),
              TermID(relativeTypes, QStringLiteral("Father")));
}

TEST_F(RelativesPageTest, CustodyIsShownInTheListAndStored)
{
    const int patientId = StorePatientWith({{"Sand, Lisa"}, {"Sand, Erik"}});
    OpenCard(patientId);
    ShowRelatives();
    Select(1);
    On<QCheckBox>("chkCustodian").click();
    // Ticking custody updates the list, and that must not move the selection to another relative.
    EXPECT_EQ(List().currentItem(), List().topLevelItem(1));
    EXPECT_TRUE(List().topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(List().topLevelItem(1)->icon(0).isNull());
    ASSERT_TRUE(PressOk());
    const auto rows = StoredRelatives(patientId);
    // Finds the row by name, so the check does not depend on the order of the rows.
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), QStringLiteral("Sand, Erik")));
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("Custodian")).AsBoolean());
}

TEST_F(RelativesPageTest, AnInactiveLanguageIsOfferedOnlyToTheRelativeWhoHasIt)
{
    OpenCard(StorePatientWith({{"Sand, Lisa", "", LanguageID(QStringLiteral("Deutsch"))}, {"Sand, Erik"}}));
    ShowRelatives();
    auto& languages = On<QComboBox>("cmbLanguage");
    EXPECT_EQ(languages.currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(languages.itemText(0), QString());
    // The second relative has no language. The offered languages depend on the selected relative,
    // so the inactive one must be gone after this.
    Select(1);
    EXPECT_EQ(languages.findText(QStringLiteral("Deutsch")), -1);
    // Nothing is selected, which differs from index 0, the blank entry.
    EXPECT_EQ(languages.currentIndex(), -1);
    // Refilling the combo box while moving between relatives must not pass for an edit by the
    // user.
    EXPECT_FALSE(Relatives().Modified());
}

// --- Find and delete ---

TEST_F(RelativesPageTest, FindAfterNewFillsTheEmptyRelativeFromTheFoundPatient)
{
    const QString codeNumber = NewCodeNumber(QDate(1962, 8, 9), false);
    const int foundId = StorePatient([&](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
        row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Sand, Karin"));
        row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1962, 8, 9).startOfDay());
        row.FieldByName(QStringLiteral("MobilePhone")).SetAsString(QStringLiteral("073-999 88 77"));
    });
    // Addresses are saved separately from the patient row, so the found patient needs this second
    // step before the page can copy a street and a city.
    DataSet foundAddresses;
    CallInto(foundAddresses, m_frameData.Facade(), EditPatientFacade::GetAddresses, foundId);
    foundAddresses.Append();
    foundAddresses.FieldByName(QStringLiteral("PatientID")).SetAsInteger(foundId);
    foundAddresses.FieldByName(QStringLiteral("AddressType")).SetAsInteger(0);
    foundAddresses.FieldByName(QStringLiteral("Domiciled")).SetAsBoolean(true);
    foundAddresses.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Byvägen 4"));
    foundAddresses.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Täby"));
    foundAddresses.Post();
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveAddresses, foundAddresses);

    const int patientId = StorePatientWith({});
    // The find-patient dialog keeps its placement in the user's settings.
    m_frameData.SetSettings(std::make_unique<TRegItem>());
    OpenCard(patientId);
    ShowRelatives();
    Press("btnAdd");
    // Registered before the button is pressed, because that press does not return until the dialog
    // has closed.
    OnNextModal<TfrmSelectPatient>([codeNumber](TfrmSelectPatient& dialog) { FindByCodeNumber(dialog, codeNumber); });
    Press("btnFind");

    // The found patient fills the blank relative that was just added instead of becoming a second
    // one.
    EXPECT_EQ(List().topLevelItemCount(), 1);
    EXPECT_EQ(On<QLineEdit>("edtName").text(), QStringLiteral("Sand, Karin"));
    EXPECT_EQ(On<QLineEdit>("edtCodenumber").text(), codeNumber);
    EXPECT_EQ(On<QLineEdit>("edtAddress1").text(), QStringLiteral("Byvägen 4"));
    // A patient record cannot tell how the two people are related, so the type stays unselected.
    EXPECT_EQ(On<QComboBox>("cmbRelativeTypes").currentIndex(), -1);
    EXPECT_TRUE(Relatives().Modified());
    ASSERT_TRUE(PressOk());

    const auto row = StoredRelatives(patientId);
    EXPECT_EQ(StoredNames(patientId), QStringList{QStringLiteral("Sand, Karin")});
    EXPECT_EQ(Text(*row, "CodeNumber"), codeNumber);
    EXPECT_EQ(Text(*row, "MobilePhone"), QStringLiteral("073-999 88 77"));
    EXPECT_EQ(Text(*row, "City"), QStringLiteral("Täby"));
    EXPECT_EQ(DateOf(*row, "BirthDate"), QDate(1962, 8, 9));
}

TEST_F(RelativesPageTest, ADeletedRelativeIsRemoved)
{
    const int patientId = StorePatientWith({{"Sand, Lisa"}, {"Sand, Erik"}});
    OpenCard(patientId);
    ShowRelatives();
    Press("btnDelete");
    EXPECT_EQ(List().topLevelItemCount(), 1);
    // The button is disabled although one relative remains, so pressing it again cannot remove the
    // next one by accident.
    EXPECT_FALSE(On<QPushButton>("btnDelete").isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredNames(patientId), QStringList{QStringLiteral("Sand, Erik")});
}

// --- The patient document ---

TEST_F(RelativesPageTest, DocumentRelativesAreMatchedByInternalIdThenCodeNumberElseAdded)
{
    const QString knownCode = NewCodeNumber(QDate(1961, 1, 1), true);
    // The temporary UTF-8 text lives until the end of this statement, which is long enough for the
    // borrowed pointer in StoredRelative.
    const int patientId = StorePatientWith({{"Sand, Lisa"}, {"Sand, Erik", knownCode.toUtf8().constData()}});
    const auto stored = StoredRelatives(patientId);
    // Relies on the cursor standing on the first row and on that row being the first relative
    // stored.
    const QString lisaId = Text(*stored, "RelativeID");

    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    auto relatives = document.Patient().Relative();
    struct Element {
        QString internalId; // none when null
        bool withKnownCode;
        const char* name;
        const char* phone;
    };
    // Of the five elements, the first two match stored relatives, the next two are added and the
    // nameless one is dropped. This gives the four rows expected below.
    const Element elements[] = {
        {lisaId, false, "Sand, Lisa", "08-1"},
        {QString(), true, "Sand, Erik", "08-2"},
        {QString(), false, "Sand, Ny", "08-3"},               // neither: added
        {QStringLiteral("-7"), false, "Sand, Okänd", "08-4"}, // an unknown internal id: added
        {QString(), false, "", "08-5"},                       // no name: left out
    };
    for (const Element& element : elements) {
        TXMLRelative relative = relatives.Add();
        relative.SetName(QString::fromUtf8(element.name));
        relative.SetPhoneNumber(QString::fromUtf8(element.phone));
        // Tests for null rather than empty, so a null id leaves the element out of the document
        // altogether.
        if (!element.internalId.isNull())
            relative.AddChildText(QStringLiteral("InternalRelativeID"), element.internalId);
        if (element.withKnownCode)
            relative.SetCodeNumber(knownCode);
    }
    // The type and language are given as names and must be turned into the matching terms. They
    // are set before the card is opened, since that is when the document is handed over.
    TXMLRelative first = relatives.Items(0);
    first.SetRelativeType(QStringLiteral("Mother"));
    first.SetLanguage(QStringLiteral("English"));
    first.SetBirthDate(QDate(1958, 6, 7));
    first.Address().SetCity(QStringLiteral("Lund"));

    OpenCard(patientId, document);
    // Taking over the document is a change in itself, even before the page has been shown.
    EXPECT_TRUE(Relatives().Modified());
    ShowRelatives();
    EXPECT_EQ(List().topLevelItemCount(), 4);
    EXPECT_EQ(List().topLevelItem(0)->text(0), QStringLiteral("Mother"));
    ASSERT_TRUE(PressOk());

    const auto rows = StoredRelatives(patientId);
    QStringList phones;
    for (rows->First(); !rows->Eof(); rows->Next())
        phones.append(Text(*rows, "Name") + u'=' + Text(*rows, "PhoneNumber"));
    // Matched relatives keep their places, and the added ones follow in document order.
    EXPECT_EQ(phones, (QStringList{QStringLiteral("Sand, Lisa=08-1"), QStringLiteral("Sand, Erik=08-2"),
                                   QStringLiteral("Sand, Ny=08-3"), QStringLiteral("Sand, Okänd=08-4")}));
    // The loop above left the cursor past the last row, so the row has to be located again.
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), QStringLiteral("Sand, Lisa")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("LanguageID")).AsInteger(), LanguageID(QStringLiteral("English")));
    EXPECT_EQ(DateOf(*rows, "BirthDate"), QDate(1958, 6, 7));
    EXPECT_EQ(Text(*rows, "City"), QStringLiteral("Lund"));
}

TEST_F(RelativesPageTest, ANewPatientsRelativesAreStoredWithTheNewIdWithoutNotification)
{
    OpenCardForNewPatient();
    ShowRelatives();
    Press("btnAdd");
    On<QLineEdit>("edtName").setText(QStringLiteral("Qvist, Arne"));
    // A new patient has no id yet, so the row carries 0 until saving. Finding it under the new id
    // below proves that it was replaced.
    EXPECT_EQ(Relatives().RelativeRows().FieldByName(QStringLiteral("PatientID")).AsInteger(), 0);
    recorder.Drain();
    ASSERT_TRUE(PressOk());

    const int patientId = card->GetPatientID();
    ASSERT_GT(patientId, 0);
    EXPECT_EQ(StoredNames(patientId), QStringList{QStringLiteral("Qvist, Arne")});
    // Saving an edited relative of a stored patient sends one notification, while a new patient's
    // relatives must send none.
    EXPECT_TRUE(ModuleNotifications().isEmpty());
}

} // namespace
} // namespace qor::test
