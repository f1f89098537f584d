/*
 * Works the patient search page the way a user does: typing into its fields, searching, choosing
 * rows and registering new patients. The fixture makes the page through the module at first use,
 * so a test can store settings, open casebooks or hand over an outside document before Activate
 * shows it. A search that finds nobody may open a modal patient list, whose handling is queued
 * before the search starts. The scripted patient card really stores what is registered, so the
 * page's next search finds it. Facade calls are counted and selection notifications are collected
 * to check what happens behind the widgets.
 */
#include "ChildControls.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "LocaleCases.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PatTypes.h"
#include "PatientAttribSettings.h"
#include "SearchSessionTestSupport.h"
#include "Patientattributes2_Data.h"
#include "Patientattributes2_GetPatient.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ufrmPatientList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <optional>

namespace qor::test {
namespace {

using Page = TfrmPatientattributesGetPatient;

// Positions in the tree list, used by Cell, Mark and RowOf, so they must match the page's column
// order. The casebook column is shared: its heading is "Casebook" for open casebooks and "Date"
// for previous patients.
enum Column { kMarkColumn, kCodeColumn, kNameColumn, kCasebookColumn, kPatientIdColumn, kJournalTypeColumn };

// Stored when a registration brings no name, as after a search by patient ID alone.
const QString kNewPatientName = QStringLiteral("Nyregistrerad, Nils");

// What the page told the dialog with one notification.
struct Notice {
    bool proposes = false;
    // The casebook proposed when proposes is true; -1 then means that the page proposes none.
    int journalTypeID = 0;
    bool acceptRequested = false;
    bool hasSelection = false;
};

// The search page in a shown, active window, day-first dates, and a patient card that stores
// what it registers.
class GetPatientPageTest : public SearchSessionTest {
protected:
    void SetUp() override
    {
        SearchSessionTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    }
    void TearDown() override
    {
        // The page goes first, while the session set up by the base class still stands.
        m_page.reset();
        QLocale::setDefault(m_savedLocale);
        SearchSessionTest::TearDown();
    }

    // Makes the page on the first call and returns the same one afterwards. Making it does not
    // activate it, which lets a test hand data to the page before Activate.
    Page& ThePage()
    {
        if (!m_page) {
            TZVOpenModuleCommand command;
            command.Clear();
            command.SetModuleID(int(TModuleID::miPatAttributes));
            command.SetCommand(TModuleCommand::mcGetPatient);
            QWidget* frame = nullptr;
            m_module.CreateFrameForCommand(nullptr, frame, command);
            // qobject_cast yields null for a frame of another type, which the check below turns
            // into a failure. From here m_page owns the frame.
            m_page.reset(qobject_cast<Page*>(frame));
            if (!m_page)
                throw Exception(QStringLiteral("the module made no search page"));
            m_page->resize(700, 500);
            // The sender's state is copied while the signal is being handled, because it may have
            // changed again by the time a test looks at it. The page is also the context object,
            // so the connection ends with it.
            QObject::connect(m_page.get(), &TZVGetPatientFrame::OnSelectionChanged, m_page.get(),
                             [this](TZVGetPatientFrame* sender) {
                                 m_notices.append({sender->ProposesJournalType(), sender->JournalTypeID(),
                                                   sender->AcceptRequested(), sender->HasSelection()});
                             });
        }
        return *m_page;
    }
    // The window is shown and made active before ActivatePage, since a widget reports focus only
    // in the active window and many tests check where the focus went.
    Page& Activate()
    {
        Page& page = ThePage();
        ShowActive(page);
        page.ActivatePage();
        return page;
    }
    // A new view of the same frame settings on each call, so a test reads back what the page has
    // written in the meantime.
    TZVPatientAttribSettings Settings() { return TZVPatientAttribSettings(m_frameData.Settings()); }

    template <typename T>
    T& Child(const char* name)
    {
        return *test::Control<T>(ThePage(), name);
    }
    QLineEdit& IDCode() { return Child<QLineEdit>("edtIDcode"); }
    QLineEdit& NameEdit() { return Child<QLineEdit>("edtName"); }
    QLineEdit& BirthDateEdit() { return Child<QLineEdit>("edtBirthDate"); }
    QPushButton& SearchButton() { return Child<QPushButton>("btnSearch"); }
    QPushButton& RegisterButton() { return Child<QPushButton>("btnRegNewPat"); }
    TZVTreeList& List() { return Child<TZVTreeList>("TreeList"); }
    QString Cell(int column, int row) { return List().GetCell(column, row)->GetText(); }
    int Mark(int row) { return List().GetCell(kMarkColumn, row)->GetImageIndex(); }
    // Finds a row by the patient id in its column, so tests need not know the order of the list.
    // Check the result before using it as a row number.
    int RowOf(int patientId) { return List().FindRow(kPatientIdColumn, QString::number(patientId)); }
    QString PatientCaption() { return Child<QGroupBox>("ZVGroupBox1").title(); }
    QString ListCaption() { return Child<QGroupBox>("GroupBox1").title(); }

    // Enters the edit and types the text (key by key for digits only).
    void Type(QLineEdit& edit, const QString& text)
    {
        // Entering the field comes first because the page takes its search mode from the field
        // entered. Focus by Tab also selects the old content, so the text inserted next replaces
        // it.
        edit.setFocus(Qt::TabFocusReason);
        edit.insert(text);
    }
    void TypeKeys(QLineEdit& edit, const QString& digits)
    {
        edit.setFocus(Qt::TabFocusReason);
        // Sent key by key so the page sees each unfinished text; the birth date field rewrites
        // itself as soon as the digits form a date.
        QTest::keyClicks(&edit, digits);
    }
    void TypeNameAndBirthDate(const QString& name, const QString& birthDateKeys)
    {
        Type(NameEdit(), name);
        TypeKeys(BirthDateEdit(), birthDateKeys);
    }
    // Searches and registers a new patient; the patient of the document registered, none when
    // "Register new" was not offered or registered nobody.
    std::optional<PatientAttributes::TXMLPatient> SearchAndRegisterNew()
    {
        // Counts on this being the first registration of the test, since the card keeps all
        // documents it was given. Both failures return an empty optional, so callers must check it
        // before reading the patient.
        SearchButton().click();
        if (!RegisterButton().isEnabled())
            return std::nullopt;
        RegisterButton().click();
        if (m_card.registered.size() != 1)
            return std::nullopt;
        return PatientAttributes::LoadPatientAttributes(m_card.registered[0]).Patient();
    }
    void SearchByID(const QString& codeNumber)
    {
        Type(IDCode(), codeNumber);
        // This ASSERT leaves only the helper, not the calling test, so the caller's own checks
        // still run after a failure.
        ASSERT_TRUE(SearchButton().isEnabled()) << codeNumber.toStdString();
        SearchButton().click();
    }
    // Fails the test when a patient list shows up, and closes it.
    static void ExpectNoPatientList()
    {
        // The check is queued and runs once events are processed: inside the loop of a modal
        // dialog if one opens, otherwise at the caller's sendPostedEvents. Call it before the
        // search, or an unexpected dialog would wait for input and the test would hang.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    ADD_FAILURE() << "unexpected " << modal->metaObject()->className();
                    modal->close();
                }
            },
            Qt::QueuedConnection);
    }
    static int StoreNewPatient(const QString& codeNumber, const QString& name)
    {
        return StorePatient(codeNumber, name.isEmpty() ? kNewPatientName : name, QDate());
    }

    // Calls StoreNewPatient for a registration, so the patient exists in the database when the
    // page searches again.
    ScriptedPatientCard m_card{&GetPatientPageTest::StoreNewPatient};
    TZVPatientattributes2Data m_module{nullptr};
    QList<Notice> m_notices;
    // Declared after the module that makes it, so that it is also destroyed before the module.
    std::unique_ptr<Page> m_page;

private:
    // Takes the default locale in force when the fixture is constructed, before SetUp changes it;
    // TearDown puts it back.
    QLocale m_savedLocale;
};

// --- Activation ---

TEST_F(GetPatientPageTest, WithoutOpenCasebooksThePreviousPatientsAreShownOnce)
{
    FacadeProxy::Call(m_frameData.Facade(), GetPatientFacade::RegisterRecentPatient, Patients().anna.id, m_frameData.UnitID());
    FacadeProxy::Call(m_frameData.Facade(), GetPatientFacade::RegisterRecentPatient, Patients().erik.id, m_frameData.UnitID());
    // Drops the calls made so far, so the counts below begin with the activation.
    Calls().Forget();
    Page& page = Activate();

    EXPECT_TRUE(page.IsFirstPage());
    EXPECT_EQ(page.Caption(), "&Patient");
    EXPECT_TRUE(Child<QRadioButton>("rdoPrevPatients").isChecked());
    EXPECT_FALSE(Child<QRadioButton>("rdoOpenPatients").isChecked());
    EXPECT_EQ(List().GetColumn(kCasebookColumn)->GetCaption(), "Date");
    // The row limit and Refresh belong to search results and stay off while a ready-made list is
    // shown.
    EXPECT_FALSE(Child<QLineEdit>("spinhits").isEnabled());
    EXPECT_FALSE(Child<QPushButton>("btnRefresh").isEnabled());
    ASSERT_GE(List().GetRowCount(), 2);
    EXPECT_LE(List().GetRowCount(), 20);
    const int anna = RowOf(Patients().anna.id);
    const int erik = RowOf(Patients().erik.id);
    ASSERT_GE(anna, 0);
    ASSERT_GE(erik, 0);
    EXPECT_EQ(Cell(kCodeColumn, anna), "19500101-1237");
    EXPECT_EQ(Cell(kNameColumn, anna), Patients().anna.name);
    EXPECT_FALSE(Cell(kCasebookColumn, anna).isEmpty()) << "when opened";
    EXPECT_EQ(Mark(anna), Page::kMarkPlain);
    EXPECT_EQ(Mark(erik), Page::kMarkDoubleRegistered);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetRecentPatientList")), 1);

    // The choice is already active, so the click must be served from the rows read before.
    Child<QRadioButton>("rdoPrevPatients").click();
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetRecentPatientList")), 1) << "read once";
    page.ActivatePage();
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetRecentPatientList")), 1) << "later activations load nothing";
}

TEST_F(GetPatientPageTest, OpenCasebooksAreShownWithTheirChangeMarks)
{
    OpenCasebook(Patients().anna.id, Ids().primaryCareJournalTypeId);
    // The third argument opens the casebook with unsaved changes, which is why the mark expected
    // for row 1 differs from that of row 0.
    OpenCasebook(Patients().bertil.id, Ids().schoolHealthJournalTypeId, true);
    Page& page = Activate();

    EXPECT_TRUE(page.CasebooksOpen());
    EXPECT_TRUE(Child<QRadioButton>("rdoOpenPatients").isChecked());
    EXPECT_EQ(List().GetColumn(kCasebookColumn)->GetCaption(), "Casebook");
    ASSERT_EQ(List().GetRowCount(), 2);
    EXPECT_EQ(Cell(kPatientIdColumn, 0), QString::number(Patients().anna.id));
    EXPECT_EQ(Cell(kCodeColumn, 0), "19500101-1237");
    EXPECT_EQ(Cell(kNameColumn, 0), Patients().anna.name);
    EXPECT_EQ(Cell(kCasebookColumn, 0), "Primary care");
    EXPECT_EQ(Cell(kJournalTypeColumn, 0), QString::number(Ids().primaryCareJournalTypeId));
    EXPECT_EQ(Mark(0), Page::kMarkOpenCasebook);
    EXPECT_EQ(Mark(1), Page::kMarkModifiedCasebook) << "unsaved changes";
}

TEST_F(GetPatientPageTest, ChoosingAnOpenCasebookRowProposesItsCasebook)
{
    OpenCasebook(Patients().anna.id, Ids().primaryCareJournalTypeId);
    OpenCasebook(Patients().bertil.id, Ids().schoolHealthJournalTypeId);
    Page& page = Activate();
    // Starts from the other casebook, so choosing row 1 is a real change. The notices are cleared
    // afterwards so that those from activation do not count.
    page.SetJournalType(Ids().primaryCareJournalTypeId);
    m_notices.clear();

    List().SetSelectedIndex(1);
    ASSERT_FALSE(m_notices.isEmpty());
    EXPECT_TRUE(m_notices.last().proposes);
    EXPECT_EQ(m_notices.last().journalTypeID, Ids().schoolHealthJournalTypeId);
    EXPECT_TRUE(m_notices.last().hasSelection);
    EXPECT_EQ(page.GetSelectedPatients().value(0), Patients().bertil.id);
    EXPECT_EQ(page.GetPatientName(Patients().bertil.id), Patients().bertil.name);
    // Returns the mark of the row, whatever it is, and not just whether the patient is doubly
    // registered.
    EXPECT_EQ(page.GetDoubleRegistration(Patients().bertil.id), Page::kMarkOpenCasebook);

    m_notices.clear();
    Child<QRadioButton>("rdoPrevPatients").click();
    ASSERT_FALSE(m_notices.isEmpty());
    // The click may cause several notifications, so one of them carrying -1 is enough.
    EXPECT_TRUE(std::any_of(m_notices.begin(), m_notices.end(), [](const Notice& notice) {
        return notice.proposes && notice.journalTypeID == -1;
    })) << "the previous patients propose no casebook";
}

TEST_F(GetPatientPageTest, AltOnARadioButtonFocusesTheFirstRowAndAHeaderClickClearsIt)
{
    OpenCasebook(Patients().anna.id, Ids().primaryCareJournalTypeId);
    Page& page = Activate();
    QRadioButton& openCasebooks = Child<QRadioButton>("rdoOpenPatients");
    openCasebooks.setFocus(Qt::ShortcutFocusReason);
    ASSERT_EQ(List().GetSelectedIndex(), -1);

    // The page reacts to the key release on the button. A plain O must leave the list alone; with
    // Alt the focus moves into the list and its first row is chosen.
    QTest::keyRelease(&openCasebooks, Qt::Key_O);
    EXPECT_EQ(List().GetSelectedIndex(), -1) << "without Alt";
    QTest::keyRelease(&openCasebooks, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(List().GetSelectedIndex(), 0);
    EXPECT_TRUE(List().GetGrid().hasFocus());
    EXPECT_TRUE(page.HasSelection());

    QHeaderView& header = *List().GetGrid().header();
    // QHeaderView takes mouse events on its viewport. The point lies 5 pixels inside the name
    // column's left edge and halfway down, and sectionViewportPosition allows for scrolling.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(kNameColumn) + 5, header.height() / 2));
    EXPECT_EQ(List().GetSelectedIndex(), -1);
    EXPECT_FALSE(page.HasSelection());
}

struct FocusCase {
    const char* name;
    int defaultFocus;
    const char* focused;
    int searchMode;
};

class DefaultFocusTest : public GetPatientPageTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(DefaultFocusTest, TheSettingsChooseTheFirstFieldAndThePreview)
{
    // The settings are stored before Activate, because the page is made and reads them there.
    Settings().SetDefaultFocus(GetParam().defaultFocus);
    Settings().SetDefaultSearchNumber(25);
    // The setting holds whether the preview is minimized, despite its name: false leaves the slide
    // open, and after SetMiniMized(true) and ClosePage it reads true.
    Settings().SetPreView(false);
    Page& page = Activate();

    EXPECT_TRUE(Child<QLineEdit>(GetParam().focused).hasFocus());
    EXPECT_EQ(page.SearchMode(), GetParam().searchMode);
    EXPECT_EQ(Child<QLineEdit>("spinhits").text(), "25");
    TZVPreViewSlide& slide = Child<TZVPreViewSlide>("ZVPreViewSlide1");
    EXPECT_FALSE(slide.IsMiniMized());

    slide.Button()->SetMiniMized(true);
    page.ClosePage();
    EXPECT_TRUE(Settings().GetPreView());
}

// Birth date and name share one search mode, so these two cases differ only in the field that gets
// the focus.
INSTANTIATE_TEST_SUITE_P(GetPatientPage, DefaultFocusTest,
                         ::testing::Values(FocusCase{"PatientID", 0, "edtIDcode", Page::kSearchByID},
                                           FocusCase{"BirthDate", 1, "edtBirthDate", Page::kSearchByNameAndBirthDate},
                                           FocusCase{"Name", 2, "edtName", Page::kSearchByNameAndBirthDate}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Typing ---

struct IDCase {
    const char* name;
    const char* text;
    bool searchEnabled;
    // A recognised ID adds the country of its definition; otherwise the plain caption stays.
    const char* caption;
};

class IDBoxTest : public GetPatientPageTest, public ::testing::WithParamInterface<IDCase> {};

TEST_P(IDBoxTest, ThePatientIDIsIdentifiedWhileTyping)
{
    Activate();
    Type(IDCode(), QString::fromLatin1(GetParam().text));

    EXPECT_EQ(SearchButton().isEnabled(), GetParam().searchEnabled);
    EXPECT_EQ(PatientCaption(), QString::fromLatin1(GetParam().caption));
    // Shown as soon as the box has text, also when no definition fits; it disappears when the box
    // is emptied.
    EXPECT_TRUE(Child<QLabel>("ImageViewer").isVisible());
    EXPECT_FALSE(ThePage().HasSelection());
}

// The wrong digit differs from the valid number in the last place only. Doubling every second
// digit of 500101123 from the first gives 1+0+0+1+0+1+2+2+6 = 13, so the check digit is 20 - 13 =
// 7 and not 8. The Danish case shows that a typed hyphen is accepted.
INSTANTIATE_TEST_SUITE_P(GetPatientPage, IDBoxTest,
                         ::testing::Values(IDCase{"NoDefinition", "12345", false, "Patient"},
                                           IDCase{"WrongCheckDigit", "195001011238", false, "Patient"},
                                           IDCase{"Swedish", "195001011237", true, "Patient - Search for SE"},
                                           IDCase{"Danish", "050372-1996", true, "Patient - Search for DK"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetPatientPageTest, ErasingTheIDForgetsTheDefinition)
{
    Activate();
    Type(IDCode(), QStringLiteral("195001011237"));
    ASSERT_TRUE(SearchButton().isEnabled());
    IDCode().clear();
    EXPECT_FALSE(SearchButton().isEnabled());
    EXPECT_EQ(PatientCaption(), "Patient");
    EXPECT_FALSE(Child<QLabel>("ImageViewer").isVisible());
}

TEST_F(GetPatientPageTest, ASixDigitBirthDateIsRewrittenOnceItReads)
{
    Page& page = Activate();
    // Built with the page's own kind of formatting under the day-first locale of the fixture, so
    // 150661 must come out as 15 June 1961.
    const QString shortDate = DateToShortStr(false, QDate(1961, 6, 15).startOfDay());
    BirthDateEdit().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(page.SearchMode(), Page::kSearchByNameAndBirthDate);
    // Five digits are no date yet and must stay as typed; the sixth one triggers the rewriting.
    QTest::keyClicks(&BirthDateEdit(), QStringLiteral("15066"));
    EXPECT_EQ(BirthDateEdit().text(), "15066");
    QTest::keyClicks(&BirthDateEdit(), QStringLiteral("1"));
    EXPECT_EQ(BirthDateEdit().text(), shortDate);
    // The cursor has to end up behind the rewritten text, which may be longer than the digits
    // typed.
    EXPECT_EQ(BirthDateEdit().cursorPosition(), shortDate.size());
    EXPECT_TRUE(SearchButton().isEnabled());

    // Return in the field starts the search without the button.
    QTest::keyPress(&BirthDateEdit(), Qt::Key_Return);
    EXPECT_TRUE(List().GetGrid().hasFocus()) << "a search that finds moves to the list";
    const int bertil = RowOf(Patients().bertil.id);
    ASSERT_GE(bertil, 0) << "born that day";
    EXPECT_EQ(List().GetRowCount(), 1);
    EXPECT_FALSE(SearchButton().isEnabled()) << "a search disables the button";
}

TEST_F(GetPatientPageTest, ABirthDateThatDoesNotReadKeepsSearchDisabled)
{
    Activate();
    // Day 31 of month 13 is no date, so the digits are left as typed instead of being rewritten.
    TypeKeys(BirthDateEdit(), QStringLiteral("311361"));
    EXPECT_EQ(BirthDateEdit().text(), "311361");
    EXPECT_FALSE(SearchButton().isEnabled());
    // Entering a name enables the search although the birth date still does not read.
    Type(NameEdit(), QStringLiteral("Qv"));
    EXPECT_TRUE(SearchButton().isEnabled()) << "a name in the focused name field";
}

// --- Searching ---

struct MaxRowsCase {
    const char* name;
    const char* typed;
    // The content of the field after the search, which differs from the typed text only for a
    // blank field.
    const char* afterSearch;
    int rows;
};

class MaxRowsTest : public GetPatientPageTest, public ::testing::WithParamInterface<MaxRowsCase> {};

TEST_P(MaxRowsTest, TheFieldSetsTheMostRowsOfANameSearch)
{
    Page& page = Activate();
    // Guards the starting point: with no setting stored, the field must begin at 0.
    ASSERT_EQ(Child<QLineEdit>("spinhits").text(), "0") << "DefaultSearchNumber never set";
    Child<QLineEdit>("spinhits").setText(QString::fromLatin1(GetParam().typed));
    Type(NameEdit(), kSearchFamilyName);
    SearchButton().click();

    EXPECT_EQ(Child<QLineEdit>("spinhits").text(), QString::fromLatin1(GetParam().afterSearch));
    EXPECT_EQ(List().GetRowCount(), GetParam().rows);
    // The total counts all hits, also those cut off: a limit of 2 reads "2 patients rendered of
    // total 5".
    EXPECT_EQ(ListCaption(), QStringLiteral("  List of patients - %1 patients rendered of total 5  ").arg(GetParam().rows));
    EXPECT_TRUE(Child<QLineEdit>("spinhits").isEnabled());
    EXPECT_TRUE(Child<QPushButton>("btnRefresh").isEnabled());
    EXPECT_FALSE(Child<QRadioButton>("rdoPrevPatients").isChecked());
    EXPECT_EQ(List().GetSelectedIndex(), 0) << "several hits focus the first";
    EXPECT_TRUE(page.Found());
    EXPECT_TRUE(RegisterButton().isEnabled()) << "a name search may always register";
}

// Zero means no limit, so all 5 hits are listed. A blank field is filled with 50, which is more
// than the 5 hits. Two cuts the list to 2 rows.
INSTANTIATE_TEST_SUITE_P(GetPatientPage, MaxRowsTest,
                         ::testing::Values(MaxRowsCase{"Zero", "0", "0", 5}, MaxRowsCase{"Blank", "", "50", 5},
                                           MaxRowsCase{"Two", "2", "2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetPatientPageTest, SearchResultsMarkOpenCasebooksAndDoubleRegistrations)
{
    // Opened before the search, because the result rows are marked with the casebooks open at that
    // time.
    OpenCasebook(Patients().anna.id, Ids().primaryCareJournalTypeId);
    Activate();
    Type(NameEdit(), kSearchFamilyName);
    SearchButton().click();

    ASSERT_EQ(List().GetRowCount(), 5);
    EXPECT_EQ(Mark(RowOf(Patients().anna.id)), Page::kMarkOpenCasebook);
    EXPECT_EQ(Mark(RowOf(Patients().erik.id)), Page::kMarkDoubleRegistered);
    EXPECT_EQ(Mark(RowOf(Patients().carl.id)), Page::kMarkPlain);
    EXPECT_EQ(Cell(kCodeColumn, RowOf(Patients().carl.id)), "19820220-4569");
    EXPECT_FALSE(Child<QRadioButton>("rdoOpenPatients").isChecked());

    List().SetSelectedIndex(RowOf(Patients().erik.id));
    EXPECT_EQ(ThePage().GetDoubleRegistration(Patients().erik.id), Page::kMarkDoubleRegistered);
    EXPECT_TRUE(ThePage().HasSelection());
    // The row stays highlighted, but the page stops reporting a selection, so a patient who no
    // longer matches the search fields is not taken over by mistake.
    NameEdit().setText(QStringLiteral("x"));
    EXPECT_GE(List().GetSelectedIndex(), 0);
    EXPECT_FALSE(ThePage().HasSelection()) << "a changed search field";
}

// A personal id is read whole or not at all: the column takes the widest one listed.
TEST_F(GetPatientPageTest, TheIDColumnShowsEveryListedIDWhole)
{
    Activate();
    Type(NameEdit(), kSearchFamilyName);
    SearchButton().click();
    ASSERT_GT(List().GetRowCount(), 0);
    TZVCustomcxTreeList& grid = List().GetGrid();
    const QFontMetrics metrics(grid.font());
    // Item views keep the focus frame margin plus one pixel free on both sides of the text; the
    // column must have room for this on top of the text itself.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int row = 0; row < List().GetRowCount(); ++row) {
        const QString id = Cell(kCodeColumn, row);
        EXPECT_LE(metrics.horizontalAdvance(id) + margins, grid.columnWidth(kCodeColumn)) << id.toStdString();
    }
}

TEST_F(GetPatientPageTest, TypingInTheListFindsThePatientID)
{
    Activate();
    Type(NameEdit(), kSearchFamilyName);
    SearchButton().click();
    ASSERT_EQ(List().GetRowCount(), 5);
    const int carl = RowOf(Patients().carl.id);
    // A search with several hits chooses row 0. If the wanted patient stood there, the typing
    // below would prove nothing.
    ASSERT_NE(carl, 0);

    List().GetGrid().setFocus(Qt::OtherFocusReason);
    // The beginning of the ID column text "19820220-4569", so the list is searched by patient ID
    // and not by name.
    QTest::keyClicks(&List().GetGrid(), QStringLiteral("1982"));
    EXPECT_EQ(List().GetSelectedIndex(), carl);
    EXPECT_EQ(ThePage().GetSelectedPatients().value(0), Patients().carl.id);
}

struct OneHitCase {
    const char* name;
    // Whether the dialog already has a casebook when the search runs; without one it is given -1.
    bool withCasebook;
};

class OneHitTest : public GetPatientPageTest, public ::testing::WithParamInterface<OneHitCase> {};

TEST_P(OneHitTest, OneHitIsFocusedOnlyWhenTheDialogHasACasebook)
{
    Page& page = Activate();
    page.SetJournalType(GetParam().withCasebook ? Ids().primaryCareJournalTypeId : -1);
    SearchByID(Patients().anna.codeNumber);

    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kPatientIdColumn, 0), QString::number(Patients().anna.id));
    EXPECT_EQ(ListCaption(), "  List of patients - 1 patients rendered of total 1  ");
    // A single hit is chosen for the user only when a casebook is set. Without one the row is
    // listed but left unselected, so there is no selection either.
    EXPECT_EQ(List().GetSelectedIndex(), GetParam().withCasebook ? 0 : -1);
    EXPECT_EQ(page.HasSelection(), GetParam().withCasebook);
    EXPECT_TRUE(page.Found());
    EXPECT_FALSE(RegisterButton().isEnabled()) << "found";
    // The ID was found directly, so the lookup among former identities must be skipped.
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("FindByFormerCodeNumber")), 0);
}

INSTANTIATE_TEST_SUITE_P(GetPatientPage, OneHitTest,
                         ::testing::Values(OneHitCase{"WithCasebook", true}, OneHitCase{"WithoutCasebook", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetPatientPageTest, AnIDNobodyHadOffersRegisterNew)
{
    Page& page = Activate();
    Calls().Forget();
    // Queued before the search and carried out by sendPostedEvents after it, as no dialog is
    // expected to run the queue.
    ExpectNoPatientList();
    SearchByID(kNobodysCodeNumber);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(List().GetRowCount(), 0);
    EXPECT_EQ(ListCaption(), "  List of patients - 0 patients rendered of total 0  ");
    // An ID without a direct hit is followed up in two steps, former identities and then patients
    // with the same birth date. Both are asked once, and as both come back empty no patient list
    // is opened.
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("FindByFormerCodeNumber")), 1);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("FindByBirthDate")), 1);
    EXPECT_FALSE(page.Found());
    EXPECT_TRUE(RegisterButton().isEnabled());
    EXPECT_TRUE(RegisterButton().hasFocus());
    EXPECT_FALSE(page.HasSelection());
}

TEST_F(GetPatientPageTest, AFormerIdentityIsChosenInThePatientList)
{
    Page& page = Activate();
    // Starts without a casebook, so the one checked below can come only from the choice in the
    // list.
    page.SetJournalType(-1);
    m_notices.clear();
    OnNextModal<TZVPatientList>([this](TZVPatientList& list) {
        EXPECT_EQ(list.findChild<QLabel*>("Label1")->text(), "Search parameter: " + kDorisFormerCodeNumber);
        EXPECT_EQ(list.findChild<QLabel*>("lblList")->text(),
                  "&List of patients - (1) patients has previously been identified by this Patient ID");
        QTreeWidget* patients = list.findChild<QTreeWidget*>("ListView1");
        ASSERT_EQ(patients->topLevelItemCount(), 1);
        EXPECT_EQ(patients->topLevelItem(0)->text(1), Patients().doris.name);
        EXPECT_FALSE(list.findChild<QGroupBox*>("GroupBox3")->isVisible()) << "no outside register";
        patients->setCurrentItem(patients->topLevelItem(0));
        QComboBox* casebooks = list.findChild<QComboBox*>("cmbCaseBook");
        // Chosen by the journal type id stored with the entry, so the test does not depend on the
        // order or the texts of the box.
        casebooks->setCurrentIndex(casebooks->findData(Ids().primaryCareJournalTypeId));
        list.findChild<QPushButton*>("btnOK")->click();
    });
    SearchByID(kDorisFormerCodeNumber);

    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kPatientIdColumn, 0), QString::number(Patients().doris.id));
    EXPECT_EQ(List().GetSelectedIndex(), 0);
    EXPECT_EQ(page.JournalTypeID(), Ids().primaryCareJournalTypeId);
    // OK in the patient list settles both patient and casebook, so the page asks the dialog to
    // accept at once.
    EXPECT_TRUE(page.AcceptRequested());
    EXPECT_TRUE(page.HasSelection());
    EXPECT_EQ(page.GetSelectedPatients().value(0), Patients().doris.id);
    // The casebook chosen in the list must also reach the dialog as a proposal, not just be kept
    // in the page.
    EXPECT_TRUE(std::any_of(m_notices.begin(), m_notices.end(), [this](const Notice& notice) {
        return notice.proposes && notice.journalTypeID == Ids().primaryCareJournalTypeId;
    }));
    EXPECT_FALSE(page.Found()) << "taken from the former identities";
}

TEST_F(GetPatientPageTest, CancellingTheSameBirthDateListCountsItsRowsAsFound)
{
    Page& page = Activate();
    OnNextModal<TZVPatientList>([](TZVPatientList& list) {
        EXPECT_EQ(list.findChild<QLabel*>("lblList")->text(),
                  "&List of patients - No patient was found. (1) patients has the same birth date as the patient "
                  "you searched for");
        QTreeWidget* patients = list.findChild<QTreeWidget*>("ListView1");
        EXPECT_EQ(patients->headerItem()->text(0), "Birth date");
        EXPECT_EQ(patients->topLevelItemCount(), 1);
        list.findChild<QPushButton*>("btnCancel")->click();
    });
    // Nobody has this ID, but one patient is born on the same day, which is what opens the list.
    SearchByID(kBertilsBirthDayCodeNumber);

    EXPECT_EQ(List().GetRowCount(), 0);
    EXPECT_TRUE(page.Found()) << "the follow-up answer had a row";
    EXPECT_FALSE(page.AcceptRequested());
    // Cancelling leaves the result list empty, yet Register new stays off on the page: the user
    // has already turned down the offer in the list.
    EXPECT_FALSE(RegisterButton().isEnabled()) << "the list offered to register";
}

TEST_F(GetPatientPageTest, RegisterNewInTheSameBirthDateListRegistersAndFindsThePatient)
{
    // Shares its first eight digits, 19610615, with a stored patient, so the search ends in the
    // same birth date list.
    const QString codeNumber = QStringLiteral("196106152587");
    Page& page = Activate();
    OnNextModal<TZVPatientList>([](TZVPatientList& list) { list.findChild<QPushButton*>("btnRegNew")->click(); });
    SearchByID(codeNumber);

    ASSERT_EQ(m_card.registered.size(), 1);
    const PatientAttributes::TXMLPatientAttributes document = PatientAttributes::LoadPatientAttributes(m_card.registered[0]);
    // The document handed to the card carries the searched ID, so it need not be typed again.
    EXPECT_EQ(document.Patient().ChildText(QStringLiteral("CodeNumber")), codeNumber) << "the search parameter";
    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kNameColumn, 0), kNewPatientName);
    EXPECT_EQ(List().GetSelectedIndex(), 0);
    EXPECT_TRUE(page.Found());
}

TEST_F(GetPatientPageTest, RegisterNewFromAnEmptySearchTakesTheTypedID)
{
    const QString codeNumber = QStringLiteral("194404046825");
    Page& page = Activate();
    ExpectNoPatientList();
    // Nobody has this ID or this birth date, so no list comes up and registering is left to the
    // page's own button.
    SearchByID(codeNumber);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(RegisterButton().isEnabled());
    RegisterButton().click();

    ASSERT_EQ(m_card.registered.size(), 1);
    EXPECT_EQ(PatientAttributes::LoadPatientAttributes(m_card.registered[0]).Patient().ChildText(QStringLiteral("CodeNumber")),
              codeNumber);
    // The box is emptied after the registration, and the new patient is found and chosen without
    // another entry.
    EXPECT_EQ(IDCode().text(), "");
    ASSERT_EQ(List().GetRowCount(), 1);
    // Typed without a hyphen and listed with one: 194404046825 becomes 19440404-6825.
    EXPECT_EQ(Cell(kCodeColumn, 0), "19440404-6825");
    EXPECT_EQ(Cell(kNameColumn, 0), kNewPatientName);
    EXPECT_EQ(List().GetSelectedIndex(), 0);
    EXPECT_FALSE(RegisterButton().isEnabled());
    EXPECT_TRUE(page.HasSelection());
}

TEST_F(GetPatientPageTest, RegisterNewFromANameSearchTakesNameAndBirthDate)
{
    Activate();
    TypeNameAndBirthDate(QStringLiteral("Nyström, Nils"), QStringLiteral("080888"));
    const std::optional<PatientAttributes::TXMLPatient> patient = SearchAndRegisterNew();
    ASSERT_TRUE(patient);
    EXPECT_EQ(patient->ChildText(QStringLiteral("Name")), "Nyström, Nils");
    // The document holds the date in year-month-day form whatever the screen shows: 080888 becomes
    // 1988-08-08.
    EXPECT_EQ(patient->ChildText(QStringLiteral("BirthDate")), "1988-08-08");
    // No ID was typed, so the element must be missing and not merely empty.
    EXPECT_FALSE(patient->Has(QStringLiteral("CodeNumber")));
    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kNameColumn, 0), "Nyström, Nils");
}

// The search page under the machine's default locale (C) and the locales of the editions.
class GetPatientLocaleTest : public GetPatientPageTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        GetPatientPageTest::SetUp();
        // Set after the base SetUp, which would otherwise put the Danish locale back. The base
        // TearDown restores the saved one.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    }
};

TEST_P(GetPatientLocaleTest, TheTypedBirthDateIsShownSearchedAndCarriedIntoRegisterNew)
{
    Activate();
    TypeNameAndBirthDate(QStringLiteral("Nyström, Nils"), QString::fromLatin1(GetParam().digits));
    EXPECT_EQ(BirthDateEdit().text(), QString::fromUtf8(GetParam().shown));
    EXPECT_TRUE(SearchButton().isEnabled());
    const std::optional<PatientAttributes::TXMLPatient> patient = SearchAndRegisterNew();
    ASSERT_TRUE(patient);
    // One fixed text for all cases: the order of the typed digits follows the locale, the stored
    // date does not.
    EXPECT_EQ(patient->ChildText(QStringLiteral("BirthDate")), "1961-04-15");
}

// The digits are typed in the order of the locale: month first for en_US (041561), year first for
// sv_SE (19610415) and day first for the others. All of them mean 15 April 1961, written with six
// or eight digits.
INSTANTIATE_TEST_SUITE_P(Locales, GetPatientLocaleTest,
                         ::testing::Values(LocaleCase{"C", "15041961", "15 Apr 1961"}, LocaleCase{"en_US", "041561", "4/15/1961"},
                                           LocaleCase{"sv_SE", "19610415", "1961-04-15"},
                                           LocaleCase{"da_DK", "150461", "15.04.1961"},
                                           LocaleCase{"lv_LV", "15041961", "15.04.1961"}),
                         LocaleCaseName);

TEST_F(GetPatientPageTest, ACancelledRegistrationChangesNothing)
{
    Activate();
    // The card still notes the document it was given but stores no patient, so one registration is
    // counted while the typed ID, the empty list and the button stay as they were.
    m_card.cancels = true;
    ExpectNoPatientList();
    SearchByID(QStringLiteral("194404046940"));
    QCoreApplication::sendPostedEvents();
    RegisterButton().click();

    EXPECT_EQ(m_card.registered.size(), 1);
    EXPECT_EQ(IDCode().text(), "194404046940");
    EXPECT_EQ(List().GetRowCount(), 0);
    EXPECT_TRUE(RegisterButton().isEnabled());
}

TEST_F(GetPatientPageTest, TheOutsideRegistersEntryIsRegisteredFromThePatientList)
{
    const QString codeNumber = QStringLiteral("199909093339"); // nobody is born that day
    // Plays the outside register and returns this one document. It has to live until the search is
    // over, so it is a local of the whole test.
    const LoopbackPersonRegister outsideRegister(
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PatientAttributes><Patient><Name>Registersson, Rut</Name>"
                          "<CodeNumber>199909093339</CodeNumber></Patient></PatientAttributes>\n"));
    UsePersonRegister(outsideRegister.BaseUrl());
    Page& page = Activate();
    OnNextModal<TZVPatientList>([](TZVPatientList& list) {
        EXPECT_TRUE(list.findChild<QGroupBox*>("GroupBox3")->isVisible());
        EXPECT_EQ(list.findChild<QLabel*>("lblList")->text(), "&List of patients");
        // No stored patient matches, so the list opens for the register's entry alone and shows it
        // in the second tree.
        EXPECT_EQ(list.findChild<QTreeWidget*>("ListView1")->topLevelItemCount(), 0);
        QTreeWidget* entries = list.findChild<QTreeWidget*>("ListView2");
        ASSERT_EQ(entries->topLevelItemCount(), 1);
        EXPECT_EQ(entries->topLevelItem(0)->text(1), "Registersson, Rut");
        // isVisibleTo tells whether the button itself is hidden, apart from the state of the
        // dialog around it.
        EXPECT_FALSE(list.findChild<QPushButton*>("btnRegNew")->isVisibleTo(&list));
        entries->setCurrentItem(entries->topLevelItem(0));
        list.findChild<QPushButton*>("btnRegister")->click();
    });
    SearchByID(codeNumber);

    ASSERT_EQ(m_card.registered.size(), 1);
    const PatientAttributes::TXMLPatient patient = PatientAttributes::LoadPatientAttributes(m_card.registered[0]).Patient();
    // The name was never typed on the page, so it must come from the register's document.
    EXPECT_EQ(patient.ChildText(QStringLiteral("Name")), "Registersson, Rut") << "the register's document";
    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kNameColumn, 0), "Registersson, Rut");
    EXPECT_EQ(List().GetSelectedIndex(), 0);
    EXPECT_TRUE(page.Found());
}

// --- Preview ---

TEST_F(GetPatientPageTest, TheOpenPreviewFollowsTheFocusedRowAfterItRests)
{
    // False leaves the preview open, which this test needs from the start.
    Settings().SetPreView(false);
    Activate();
    TfrmPreViewRich& preview = Child<TfrmPreViewRich>("Preview");
    Type(NameEdit(), kSearchFamilyName);
    SearchButton().click();
    ASSERT_EQ(List().GetSelectedIndex(), 0);
    const QString firstName = Cell(kNameColumn, 0);

    EXPECT_EQ(HeadText(preview, 0), "") << "before the row rests";
    // The preview waits until a row has stayed chosen for this delay. The test moves its own
    // timers forward instead of sleeping.
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    EXPECT_EQ(HeadText(preview, 0), firstName);

    Child<TZVPreViewSlide>("ZVPreViewSlide1").Button()->SetMiniMized(true);
    List().SetSelectedIndex(1);
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    EXPECT_EQ(HeadText(preview, 0), firstName) << "a minimized preview is not refilled";
    // The selection follows the row at once; only the preview is held back.
    EXPECT_EQ(ThePage().GetSelectedPatients().value(0), Cell(kPatientIdColumn, 1).toInt());
}

// --- Outside patient data ---

struct OutsideCase {
    const char* name;
    const char* codeNumber;
    const char* birthDate;
    // Empty when the outside ID fits no definition, since it is then not taken into the box.
    const char* expectedID;
    const char* focused;
    int searchMode;
};

class OutsideDataTest : public GetPatientPageTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideDataTest, TheOutsideDocumentFillsTheFields)
{
    const OutsideCase& param = GetParam();
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetCodeNumber(QString::fromLatin1(param.codeNumber));
    document.Patient().SetBirthDate(QString::fromLatin1(param.birthDate));
    document.Patient().SetName(Patients().bertil.name);
    // Handed over before the page is activated; the fields are checked after Activate.
    ThePage().SetPatientAttributes(document);
    Calls().Forget();
    Page& page = Activate();

    EXPECT_EQ(IDCode().text(), QString::fromLatin1(param.expectedID));
    EXPECT_EQ(BirthDateEdit().text(), DateToShortStr(false, QDate(1961, 6, 15).startOfDay()));
    EXPECT_EQ(NameEdit().text(), Patients().bertil.name);
    EXPECT_TRUE(Child<QLineEdit>(param.focused).hasFocus());
    EXPECT_EQ(page.SearchMode(), param.searchMode);
    // Either search would raise the sum above 0, so filling the fields alone must not start one.
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("FindByCodeNumber")) + Calls().CallsOf(QStringLiteral("SearchPatientList")), 0)
        << "no search yet";
}

// A recognised ID puts the focus in the ID box and searches by ID. "0000" fits no definition, so
// the birth date gets the focus instead, with a search mode of its own that leaves the name out.
INSTANTIATE_TEST_SUITE_P(GetPatientPage, OutsideDataTest,
                         ::testing::Values(OutsideCase{"KnownDefinition", "196106152348", "1961-06-15", "196106152348",
                                                       "edtIDcode", Page::kSearchByID},
                                           OutsideCase{"UnmatchedID", "0000", "1961-06-15", "", "edtBirthDate",
                                                       Page::kSearchByBirthDate}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetPatientPageTest, ThePresetTextIsSearchedAsPatientID)
{
    Page& page = Activate();
    // Set before the search, because a single hit is chosen only when a casebook is there; the
    // selection checked below depends on it.
    page.SetJournalType(Ids().primaryCareJournalTypeId);
    page.SetPresetSearchText(Patients().carl.codeNumber);
    // Setting the text only keeps it; this call puts it into the ID box and runs the search.
    page.SearchPresetText();

    EXPECT_EQ(IDCode().text(), Patients().carl.codeNumber);
    EXPECT_EQ(page.SearchMode(), Page::kSearchByID);
    ASSERT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(Cell(kPatientIdColumn, 0), QString::number(Patients().carl.id));
    EXPECT_TRUE(page.HasSelection());
    EXPECT_EQ(page.GetPatientName(Patients().carl.id), Patients().carl.name);
}

} // namespace
} // namespace qor::test
