/*
 * Tests a small panel that lists the relatives of the casebook's patient in a two-column text
 * table. The fixture stores a patient, binds the panel to the casebook's party and records the
 * commands the panel issues. Relatives are saved through the facade, the panel is shown and
 * loaded, and the table it writes is read back cell by cell. Rows saved after a load show up once
 * the panel is notified or refreshed. The cases cover how the rows fill the panel's height, links
 * to patients, clicks and reloads.
 */
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ParamName.h"
#include "PatientAttributes2_Mini_Relatives.h"

#include "DataSet.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "ZVParty.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>

#include <gtest/gtest.h>

#include <optional>

namespace qor::test {
namespace {

// One relative to save. The name and the two flags are written even at their defaults, while a
// missing type or number leaves its field untouched, so a case names just the members it is about.
struct Relative {
    const char* type = nullptr; // no type when null
    const char* name = "";
    bool custodian = false;
    bool deceased = false;
    QString codeNumber = {};
    QString homePhone = {};
    QString mobilePhone = {};
    QString workPhone = {};
};

// The panel on the casebook's party, its commands recorded.
class PatientMiniRelativesTest : public PatientCardTest {
protected:
    // The relative types are loaded first because StoreRelatives needs them to turn type names
    // into IDs. The patient has to be stored before its ID can go into the party that the panel is
    // given.
    void SetUp() override
    {
        PatientCardTest::SetUp();
        CallInto(m_types, m_frameData.Facade(), EditPatientFacade::GetRelativeTypes);
        m_patientId = StorePatient(NewCodeNumber(QDate(1961, 4, 12), true), QStringLiteral("Berg, Olof"), QDate(1961, 4, 12));
        modules.casebook.party.Patient().SetID(m_patientId);
        m_panel.SetParty(&modules.casebook.party);
        m_panel.SetParams(QStringLiteral("1"));
        // Entry n of both lists belongs to the same command. The command is recorded here and not
        // carried out.
        m_panel.SetOnExecuteCommand([this](QObject* sender, const QString& text) {
            senders.append(sender);
            commands.append(text);
        });
    }

    // Adds to the relatives already stored: the present rows are fetched, which also gives the
    // dataset its columns, the new ones go behind them and the whole set is saved. The refresh
    // test relies on a second call keeping the first relative.
    void StoreRelatives(const QList<Relative>& relatives)
    {
        DataSet rows;
        CallInto(rows, m_frameData.Facade(), EditPatientFacade::GetRelatives, m_patientId);
        for (const Relative& relative : relatives) {
            rows.Append();
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patientId);
            // Skipping the field is how a relative of unknown type is made; TermID needs a name to
            // look up.
            if (relative.type)
                rows.FieldByName(QStringLiteral("RelativeTypeID")).SetAsInteger(TermID(m_types, relative.type));
            rows.FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(relative.name));
            rows.FieldByName(QStringLiteral("Custodian")).SetAsBoolean(relative.custodian);
            rows.FieldByName(QStringLiteral("Deceased")).SetAsBoolean(relative.deceased);
            SetWhenGiven(rows, "CodeNumber", relative.codeNumber);
            SetWhenGiven(rows, "PhoneNumber", relative.homePhone);
            SetWhenGiven(rows, "MobilePhone", relative.mobilePhone);
            SetWhenGiven(rows, "WorkPhone", relative.workPhone);
            rows.Post();
        }
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveRelatives, rows);
    }

    // Shows the panel at the height and lets it load.
    void ShowPanel(int height = 96)
    {
        // The width stays at 401, so the height alone decides how many lines fit. It is checked
        // again on the text view before the load, because the expected row counts hold only if the
        // view fills the whole panel.
        m_panel.resize(401, height);
        m_panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_panel));
        ASSERT_EQ(View().height(), height);
        m_panel.LoadData();
    }

    QTextBrowser& View() const { return m_panel.RichView(); }
    QTextDocument& Document() const { return *View().document(); }

    // The first table directly under the root frame, or null when the panel wrote none, as with no
    // relatives. The document owns it, so fetch it again after a reload instead of keeping the
    // pointer.
    QTextTable* Table() const
    {
        for (QTextFrame* frame : Document().rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                return table;
        }
        return nullptr;
    }

    // Selects the whole content of the cell, from its first position as anchor to its last. In an
    // empty cell the two are the same and the selection is empty.
    static QTextCursor CellCursor(const QTextTable& table, int row, int column)
    {
        const QTextTableCell cell = table.cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor;
    }

    // Were a cell to hold several paragraphs, Qt would join them here with U+2029 and not with a
    // newline.
    static QString CellText(const QTextTable& table, int row, int column)
    {
        return CellCursor(table, row, column).selectedText();
    }

    // The style numbers of the cell's first character, or of its empty paragraph.
    static std::pair<int, int> CellStyles(const QTextTable& table, int row, int column)
    {
        QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
        const QTextBlock block = cursor.block();
        // An empty paragraph has no fragment to take a format from, so the block's own character
        // format stands in. The blank first column of a phone row is such a case.
        const QTextCharFormat text = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        return {TextStyleOf(text), ParaStyleOf(block.blockFormat())};
    }

    // The tag of the link in the cell; nullopt without one.
    static std::optional<int> CellLinkTag(const QTextTable& table, int row, int column)
    {
        // Searches the cell's first paragraph, where the first anchor found wins.
        const QTextBlock block = table.cellAt(row, column).firstCursorPosition().block();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                return RichWriter::LinkTag(QUrl(format.anchorHref()));
        }
        return std::nullopt;
    }

    // Qt keeps a paragraph after a table, so this is the text below the table and never that of
    // its last cell. Without a closing line it is empty.
    QString LastParagraph() const { return Document().lastBlock().text(); }

    // The one relative, a child who is a registered patient; that patient's id.
    int StoreRegisteredChild()
    {
        // The same number goes into the patient and into the relative, and that match is what
        // turns the name into a link.
        const QString registered = NewCodeNumber(QDate(1988, 8, 8), true);
        const int id = StorePatient(registered, QStringLiteral("Berg, Jon"), QDate(1988, 8, 8));
        StoreRelatives({{.type = "Child", .name = "Berg, Jon", .codeNumber = registered}});
        return id;
    }

    // A left click on the first character of the table's cell.
    void ClickCell(int row, int column)
    {
        QTextTable* table = Table();
        ASSERT_NE(table, nullptr);
        // One step to the right puts the cursor's rectangle at the right edge of the first
        // character, inside the text, so the click does not land on the cell's outer edge.
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().cursorRect(cursor).center());
    }

    int m_patientId = 0;
    DataSet m_types;
    TfrmPatientAttributes2MiniRelatives m_panel{nullptr, bus};
    QList<QObject*> senders;
    QStringList commands;

private:
    // Leaves the field as Append made it when there is no value, instead of storing an empty
    // string.
    static void SetWhenGiven(DataSet& rows, const char* field, const QString& value)
    {
        if (!value.isEmpty())
            rows.FieldByName(QLatin1String(field)).SetAsString(value);
    }
};

TEST_F(PatientMiniRelativesTest, IsTheReadOnlyRelativesPanel)
{
    EXPECT_EQ(m_panel.Caption(), "Relatives");
    // Nothing has resized the panel yet, so this is its own size. ShowPanel uses the same 401 by
    // 96 by default.
    EXPECT_EQ(m_panel.size(), QSize(401, 96));
    EXPECT_EQ(HelpContextOf(&m_panel), TfrmPatientAttributes2MiniRelatives::kHelpContext);
    QTextBrowser* view = m_panel.findChild<QTextBrowser*>(QStringLiteral("RichView1"));
    ASSERT_EQ(view, &View());
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->minimumWidth(), 370);
    EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(PatientMiniRelativesTest, ThreeRelativesWithAPhoneEachFillFiveRowsOfSixLinesAndEndWithMore)
{
    // Three relatives with one phone each need 3 x 2 = 6 rows. A height of 96 holds six lines, the
    // last of which goes to the closing "more...", so five rows remain and the phone of the third
    // relative is dropped.
    StoreRelatives({{.type = "Mother", .name = "Berg, Anna", .homePhone = "08-111 11"},
                    {.type = "Father", .name = "Berg, Per", .mobilePhone = "070-222 22"},
                    {.type = "Sibling", .name = "Berg, Eva", .workPhone = "08-333 33"}});
    ShowPanel();

    QTextTable* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 5);
    ASSERT_EQ(table->columns(), 2);
    // Six spaces follow the type. A phone row leaves the first column empty and puts the kind of
    // phone behind the number.
    const QStringList expected[] = {
        {"Mother      ", "Berg, Anna"}, {"", "08-111 11  (Home)"},      {"Father      ", "Berg, Per"},
        {"", "070-222 22  (Mobile)"},   {"Sibling      ", "Berg, Eva"},
    };
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(CellText(*table, row, 0), expected[row][0]) << "row " << row;
        EXPECT_EQ(CellText(*table, row, 1), expected[row][1]) << "row " << row;
    }
    // A name row and a phone row share the text style and differ in the paragraph style.
    EXPECT_EQ(CellStyles(*table, 0, 0), std::make_pair(RichViewStyles::kNormalText, RichViewStyles::kDefaultPara));
    EXPECT_EQ(CellStyles(*table, 0, 1), std::make_pair(RichViewStyles::kNormalText, RichViewStyles::kDefaultPara));
    EXPECT_EQ(CellStyles(*table, 1, 0), std::make_pair(RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara));
    EXPECT_EQ(CellStyles(*table, 1, 1), std::make_pair(RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara));
    EXPECT_EQ(table->format().cellPadding(), 0);
    EXPECT_EQ(table->format().cellSpacing(), 0);
    // Samples two opposite corners, the first and the last cell.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{4, 1}}) {
        const QTextCharFormat cell = table->cellAt(row, column).format();
        EXPECT_EQ(cell.verticalAlignment(), QTextCharFormat::AlignTop) << row << "," << column;
        EXPECT_EQ(cell.background().color(), View().palette().color(QPalette::Base)) << row << "," << column;
    }
    EXPECT_EQ(LastParagraph(), "more...");
    EXPECT_EQ(TextStyleOf(Document().lastBlock().begin().fragment().charFormat()), RichViewStyles::kNormalText);
    EXPECT_EQ(ParaStyleOf(Document().lastBlock().blockFormat()), RichViewStyles::kJournalTextPara);
}

// phonesPerRelative has one entry per relative, the number of its phones: {1, 3} is two relatives
// that need 2 + 4 = 6 rows. The members rows and more are what the panel has to show for it.
struct FillCase {
    const char* name;
    int height;
    QList<int> phonesPerRelative;
    int rows;
    bool more;
};

class PatientMiniRelativesFillTest : public PatientMiniRelativesTest, public ::testing::WithParamInterface<FillCase> {};

// Each relative has its phones in the order home, mobile, work.
TEST_P(PatientMiniRelativesFillTest, TheTableTakesTheLinesNeededOrAllButOneLine)
{
    const FillCase& fill = GetParam();
    QList<Relative> relatives;
    const QString phones[] = {"08-1", "070-2", "08-3"};
    for (int phoneCount : fill.phonesPerRelative) {
        Relative relative{.type = "Child", .name = "Berg, Lo"};
        // The pointers aim at this iteration's relative, so the phones must be set before it is
        // copied into the list. A count above 3 would run past both arrays.
        QString* fields[] = {&relative.homePhone, &relative.mobilePhone, &relative.workPhone};
        for (int phone = 0; phone < phoneCount; ++phone)
            *fields[phone] = phones[phone];
        relatives.append(relative);
    }
    StoreRelatives(relatives);
    ShowPanel(fill.height);

    QTextTable* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), fill.rows);
    // The table has to be as long as the rows written, not as the lines available, so none may be
    // blank.
    for (int row = 0; row < table->rows(); ++row)
        EXPECT_FALSE(CellText(*table, row, 1).isEmpty()) << "row " << row << " is written";
    EXPECT_EQ(LastParagraph() == "more...", fill.more);
}

// A line takes 16 pixels: 96 and 111 both give six lines, 112 gives seven. With n lines the table
// gets at most n - 1 rows, and "more..." appears when the relatives need more than that. At 96,
// five relatives without phones therefore fit whole, while six are cut to five rows.
INSTANTIATE_TEST_SUITE_P(Lines, PatientMiniRelativesFillTest,
                         ::testing::Values(FillCase{"FewerThanTheLinesFitWhole", 96, {1, 1}, 4, false},
                                           FillCase{"OneLineShortFitsWhole", 96, {0, 0, 0, 0, 0}, 5, false},
                                           FillCase{"AsManyAsTheLinesLeaveOneForMore", 96, {0, 0, 0, 0, 0, 0}, 5, true},
                                           FillCase{"APhoneThatDoesNotFitIsLeftOut", 96, {1, 3}, 5, true},
                                           FillCase{"APartialLineDoesNotCount", 111, {1, 1, 1}, 5, true},
                                           FillCase{"ASeventhLineTakesThemAll", 112, {1, 1, 1}, 6, false}),
                         test::ParamName{});

TEST_F(PatientMiniRelativesTest, ARelativeWhoIsARegisteredPatientIsALinkToThatPatient)
{
    const QString registered = NewCodeNumber(QDate(1990, 2, 3), false);
    const int relativePatientId = StorePatient(registered, QStringLiteral("Berg, Karin"), QDate(1990, 2, 3));
    // Four kinds of number: that of a stored patient, a new one that no patient here was stored
    // with, text that is no code number, and none. The first alone may become a link.
    StoreRelatives({{.type = "Child", .name = "Berg, Karin", .codeNumber = registered},
                    {.type = "Child", .name = "Berg, Nils", .codeNumber = NewCodeNumber(QDate(1992, 5, 6), true)},
                    {.type = "Child", .name = "Berg, Ulla", .codeNumber = "not a number"},
                    {.type = "Child", .name = "Berg, Sven"}});
    ShowPanel();

    QTextTable* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    EXPECT_EQ(CellText(*table, 0, 1), "Berg, Karin");
    EXPECT_EQ(CellLinkTag(*table, 0, 1), relativePatientId);
    EXPECT_EQ(CellStyles(*table, 0, 1).first, RichViewStyles::kLinkText);
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(CellLinkTag(*table, row, 1), std::nullopt) << CellText(*table, row, 1).toStdString();
        EXPECT_EQ(CellStyles(*table, row, 1).first, RichViewStyles::kNormalText);
    }
}

TEST_F(PatientMiniRelativesTest, DeceasedRelativesAreSkippedAndAnUnknownTypeShowsNoName)
{
    // Per is left out of the text but counted when the table is sized. Four relatives thus give
    // four rows, three of them written and the last one blank.
    StoreRelatives({{.type = "Mother", .name = "Berg, Anna", .custodian = true},
                    {.type = "Father", .name = "Berg, Per", .deceased = true},
                    {.name = "Berg, Ida", .custodian = true},
                    {.name = "Berg, Eva"}});
    ShowPanel();

    QTextTable* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4) << "the deceased relative still counts";
    // The spacing depends on the type: three spaces on both sides of the mark after a type name,
    // one space behind it without a name, and a lone space when there is neither.
    EXPECT_EQ(CellText(*table, 0, 0), "Mother   (Custodian)   ");
    EXPECT_EQ(CellText(*table, 0, 1), "Berg, Anna");
    EXPECT_EQ(CellText(*table, 1, 0), "(Custodian) ");
    EXPECT_EQ(CellStyles(*table, 1, 0), std::make_pair(RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara));
    EXPECT_EQ(CellText(*table, 1, 1), "Berg, Ida");
    EXPECT_EQ(CellText(*table, 2, 0), " ");
    EXPECT_EQ(CellText(*table, 2, 1), "Berg, Eva");
    EXPECT_EQ(CellText(*table, 3, 1), "");
    EXPECT_NE(LastParagraph(), "more...");
}

TEST_F(PatientMiniRelativesTest, ClickingARelativesLinkOpensThatPatientsCasebook)
{
    const int relativePatientId = StoreRegisteredChild();
    ShowPanel();

    ClickCell(0, 1);

    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(senders, QList<QObject*>{&m_panel});
    TZVMacroCommand command;
    command.Parse(commands[0]);
    // The link's command carries the relative's patient ID, -1 as journal type and no module.
    EXPECT_EQ(command.Journal().JournalTypeID(), -1);
    EXPECT_EQ(command.Journal().PatientID(), relativePatientId);
    EXPECT_TRUE(command.Journal().ShowPopUps());
    EXPECT_FALSE(command.Module().HasModule());
    EXPECT_FALSE(command.Close());
}

TEST_F(PatientMiniRelativesTest, AClickBesideTheLinksOpensThePatientAttributesOverview)
{
    // The child is a registered patient, so the table does hold a link. The click goes to the type
    // text in column 0 beside it and must yield the party's own patient.
    StoreRegisteredChild();
    ShowPanel();

    ClickCell(0, 0);

    ASSERT_EQ(commands.size(), 1);
    TZVMacroCommand command;
    command.Parse(commands[0]);
    EXPECT_EQ(command.Journal().PatientID(), m_patientId);
    EXPECT_EQ(command.Module().GetModuleID(), static_cast<int>(TModuleID::miPatAttribContainer));
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcOverView);
}

TEST_F(PatientMiniRelativesTest, OnlyTheRelativesNotificationAndARefreshShowTheRelativesAgain)
{
    // Nothing is stored yet, so the load leaves no table. The relative saved next goes past the
    // panel, which has to be told of it.
    ShowPanel();
    EXPECT_EQ(Table(), nullptr);
    StoreRelatives({{.type = "Spouse", .name = "Berg, Maj"}});

    // None of these may trigger a reload; a table here would mean the panel read the relatives for
    // an unrelated change.
    for (int value :
         {PatientAttributesNotify::kPersonalData, PatientAttributesNotify::kFamilyDoctor, PatientAttributesNotify::kPatientCodes,
          PatientAttributesNotify::kPhoto, PatientAttributesNotify::kComment, PatientAttributesNotify::kOtherAddresses}) {
        m_panel.DoModuleNotify(value);
        EXPECT_EQ(Table(), nullptr) << "notification " << value;
    }
    m_panel.DoModuleNotify(PatientAttributesNotify::kRelatives);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(CellText(*Table(), 0, 1), "Berg, Maj");

    // Saved behind the first relative, so it has to turn up in row 1 after the refresh.
    StoreRelatives({{.type = "Child", .name = "Berg, Tor"}});
    m_panel.RefreshData();
    ASSERT_NE(Table(), nullptr);
    ASSERT_EQ(Table()->rows(), 2);
    EXPECT_EQ(CellText(*Table(), 1, 1), "Berg, Tor");
}

TEST_F(PatientMiniRelativesTest, OpenOverviewShowsThePatientAttributesOfThePartysPatient)
{
    // The panel is neither shown nor loaded here: the command needs the party and nothing from the
    // table.
    m_panel.OpenOverview();

    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(senders, QList<QObject*>{&m_panel});
    TZVMacroCommand command;
    command.Parse(commands[0]);
    EXPECT_EQ(command.Journal().JournalTypeID(), kPatientAdmJournalTypeId);
    EXPECT_EQ(command.Journal().PatientID(), m_patientId);
    EXPECT_EQ(command.Module().GetModuleID(), static_cast<int>(TModuleID::miPatAttribContainer));
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcOverView);
}

} // namespace
} // namespace qor::test
