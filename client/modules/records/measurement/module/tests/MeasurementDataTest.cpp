/*
 * Runs the measurement module against a casebook and compares what it offers, renders, prints and
 * signs with fixed expectations. The tests on the shared fixture store a sample measurement
 * through it, call the module, and read the outcome from recorded commands, recorded reports, the
 * preview's text or a journal row that keeps what it is given. A rendered item table is turned
 * back into plain cell texts before it is compared. The remaining tests need no casebook: they
 * fill data sets in memory for the print options and the choice texts, or switch the default
 * locale to pin down the date texts.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "MeasurementCasebookTest.h"
#include "MeasurementFacade.h"
#include "MeasurementPrintOptions.h"
#include "ModuleCommandList.h"
#include "ScopedDefaultLocale.h"
#include "ZVActionManager.h"

#include <QDateEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using test::TestItem;

// What the first table of a rendered fragment shows: the cells row by row, and whether its text
// is struck out.
struct RenderedTable {
    // Merged cells count once, so for an item table index 0 is the name, 1 the value with its
    // unit, 2 the date and 3 the comment when there is one.
    QStringList cells;
    bool struckOut = false;
};

// Inserts the fragment into a document of its own and walks the first table found directly under
// the root frame. Without such a table the result has no cells and struckOut stays false.
RenderedTable TableOf(const QTextDocumentFragment& fragment)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    RenderedTable rendered;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // cellAt gives the same cell for every position a merged cell covers, and
                    // column() is its leftmost one. A comment spanning the whole row is therefore
                    // taken at column 0 and skipped at the columns after it; without this its text
                    // would be repeated and the indexes would shift.
                    if (cell.column() != column)
                        continue; // merged
                    QTextCursor cursor = cell.firstCursorPosition();
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    rendered.cells << cursor.selectedText();
                    // charFormat describes the character before the cursor, so the cursor goes one
                    // past the cell's start to read the format of its first character. Every
                    // visited cell overwrites struckOut, so the last one decides: for an item with
                    // a comment, that is the comment cell.
                    cursor.setPosition(cell.firstCursorPosition().position() + 1);
                    rendered.struckOut = cursor.charFormat().fontStrikeOut();
                }
            break;
        }
    return rendered;
}

// The items a row renders into the casebook journal.
class RecordingDataRow final : public IDataRow {
public:
    explicit RecordingDataRow(int dataRowID) : m_dataRowID(dataRowID) {}
    int GetDataRowID() const override { return m_dataRowID; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        items.append({caption, level, view});
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // Plain text is kept as a fragment too, so a test reads both kinds of entry in the same
        // way, whichever method the module called.
        items.append({caption, level, QTextDocumentFragment::fromPlainText(text)});
    }

    struct Item {
        QString caption;
        int level;
        QTextDocumentFragment content;
    };
    // In the order of the calls, which is the order of the journal lines: the name first, then the
    // items.
    QList<Item> items;

private:
    int m_dataRowID;
};

class MeasurementDataTest : public test::MeasurementCasebookTest {
protected:
    // The two times cover both forms of an item date: 10:15 is shown after the date, 00:00 is left
    // out.
    const QDateTime m_morning{QDate(2024, 3, 1), QTime(10, 15)};
    const QDateTime m_midnight{QDate(2024, 3, 2), QTime(0, 0)};

    // Expected dates and times are formatted under the current default locale, so the tests using
    // these helpers hold no fixed date format. The literal formats are checked by the locale tests
    // at the end.
    QString Date(const QDateTime& at) const { return DateToShortStr(false, at); }
    QString Time(const QDateTime& at) const { return TimeToShortStr(at.time()); }

    // Pulse (deviating, with a comment), a single choice, a multiple choice of three, and a
    // multiple choice without a value (at midnight), in that SortOrder.
    int AddCheckUp()
    {
        // Gives the DataRowID of the new measurement, which has no comment of its own. Choice
        // items leave the value text empty and list their choices instead; only the first item has
        // a unit, which matters for the blanks expected after the values.
        return AddMeasurement(QStringLiteral("Check-up"),
                              {{m_pulse.id,
                                QStringLiteral("Pulse"),
                                QStringLiteral("72"),
                                {},
                                m_morning,
                                true,
                                QStringLiteral("after rest"),
                                QStringLiteral("/min")},
                               {m_position.id, QStringLiteral("Body position"), {}, {m_position.Choice("Sitting")}, m_morning},
                               {m_allergy.id,
                                QStringLiteral("Allergy"),
                                {},
                                {m_allergy.Choice("Pollen"), m_allergy.Choice("Nuts"), m_allergy.Choice("Penicillin")},
                                m_morning},
                               {m_allergy.id, QStringLiteral("Allergy"), {}, {}, m_midnight}});
    }

    void DeleteMeasurement(int dataRowID)
    {
        TMeasurementRows rows = m_module->LoadMeasurement(dataRowID);
        rows.measurement->First();
        // The deletion is pending in the loaded set until SaveMeasurement writes it. The row can
        // still be read afterwards, which the journal test relies on.
        rows.measurement->Delete();
        m_module->SaveMeasurement(rows);
    }
};

TEST_P(MeasurementDataTest, TheMeasurementsActionRunsNothingAndHoldsTheOverviewAndTheGraph)
{
    QAction* measurements = m_module->ModuleActions().FindAction(QStringLiteral("act00Measurement"));
    ASSERT_NE(measurements, nullptr);
    EXPECT_EQ(measurements->text(), QStringLiteral("Measurements"));
    EXPECT_EQ(measurements->property("Category").toString(), QStringLiteral("catOverView"));
    // Drops what was recorded before, so that the list shows the effect of this trigger alone.
    m_executed.clear();
    measurements->trigger();
    EXPECT_TRUE(m_executed.isEmpty());
    ASSERT_NE(measurements->menu(), nullptr);
    QStringList items;
    for (QAction* item : measurements->menu()->actions()) {
        items << item->objectName();
        // Triggering while walking the menu records the commands in menu order, so one comparison
        // checks both the order and the target of the entries.
        item->trigger();
    }
    EXPECT_EQ(items, (QStringList{"List1", "Graph1"}));
    EXPECT_EQ(m_executed, (QStringList{"miMeasurement;mcOverView;-1:", "miMeasurement;mcCustom2;-1:"}));
}

TEST_P(MeasurementDataTest, TheActionsAndOfferedCommandsOpenTheModulesFrames)
{
    for (const auto& [action, command] : {std::pair{"act07NewMeasurement", "miMeasurement;mcNew;vsNew:-1:"},
                                          std::pair{"act07OListMeasurement", "miMeasurement;mcOverView;-1:"},
                                          std::pair{"act07GraphMeasurement", "miMeasurement;mcCustom2;-1:"}}) {
        m_executed.clear();
        m_module->ModuleActions().FindAction(QString::fromLatin1(action))->trigger();
        // Comparing the whole list also proves that one trigger runs exactly one command.
        EXPECT_EQ(m_executed, QStringList({QString::fromLatin1(command)})) << action;
    }
    TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miMeasurement));
    m_module->GetModuleCommands(ContainerType::ctCasebook, commands);
    // Asserted, not merely expected, because the loop below indexes three entries.
    ASSERT_EQ(commands.Count(), 3);
    const struct {
        const char* caption;
        TModuleCommand kind;
    } expected[] = {{"Overview", TModuleCommand::mcOverView},
                    {"Graph", TModuleCommand::mcCustom2},
                    {"New", TModuleCommand::mcNew}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(commands.GetItem(i).caption, QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(commands.GetItem(i).command->GetCommand(), expected[i].kind);
    }
    EXPECT_EQ(commands.GetItem(2).command->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Measurement"));
}

TEST_P(MeasurementDataTest, ThePreviewShowsTheNameTheCommentOnlyWhenGivenAndOneTablePerItem)
{
    const int checkUp = AddCheckUp();
    TfrmDataRowPreViewRich preview;
    // The same preview is rendered into three times. The last check finds no "Comment:" although
    // the second rendering had one, so each rendering has to replace the earlier content.
    const std::unique_ptr<DataSet> row = m_module->RenderMeasurement(preview, checkUp, -1);
    EXPECT_EQ(row->FieldByName(kName).AsString(), QStringLiteral("Check-up"));
    const QString shown = preview.RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Name:")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Comment:"))) << "no comment, no row";
    // The value is followed by two blanks even without a unit, hence "Sitting  ", and just the two
    // blanks for the item with neither value nor unit. A date at midnight keeps its trailing
    // blank.
    const QStringList expectedCells = {QStringLiteral("*Pulse"),
                                       QStringLiteral("72  /min"),
                                       Date(m_morning) + u' ' + Time(m_morning),
                                       QStringLiteral("after rest"),
                                       QStringLiteral("Body position"),
                                       QStringLiteral("Sitting  "),
                                       Date(m_morning) + u' ' + Time(m_morning),
                                       QStringLiteral("Allergy"),
                                       QStringLiteral("Pollen, Nuts, Penicillin  "),
                                       Date(m_morning) + u' ' + Time(m_morning),
                                       QStringLiteral("Allergy"),
                                       QStringLiteral("  "),
                                       Date(m_midnight) + u' '};
    // This finds the texts anywhere in the preview, so it proves neither order nor number; the
    // comparison of positions below checks the order of the first two items.
    for (const QString& cell : expectedCells)
        EXPECT_TRUE(shown.contains(cell)) << cell.toStdString();
    EXPECT_LT(shown.indexOf(QStringLiteral("*Pulse")), shown.indexOf(QStringLiteral("Body position")));

    TMeasurementRows rows = m_module->LoadMeasurement(checkUp);
    rows.measurement->Edit();
    rows.measurement->FieldByName(kComment).SetAsString(QStringLiteral("fasting"));
    rows.measurement->Post();
    // Saving the edit makes a second version and leaves the first as it was: -1 now renders the
    // one with the comment, 1 the one without.
    m_module->SaveMeasurement(rows);
    m_module->RenderMeasurement(preview, checkUp, -1);
    EXPECT_TRUE(preview.RichView()->toPlainText().contains(QStringLiteral("Comment:")));
    m_module->RenderMeasurement(preview, checkUp, 1);
    EXPECT_FALSE(preview.RichView()->toPlainText().contains(QStringLiteral("Comment:"))) << "the first version";
}

TEST_P(MeasurementDataTest, TheJournalShowsTheNameThenEachItemStruckOutOnceTheMeasurementIsDeleted)
{
    const int checkUp = AddCheckUp();
    RecordingDataRow current(checkUp);
    m_module->RenderDataRowPreview(current);
    // One entry for the name and one for each of the four items; the indexes used below depend on
    // it.
    ASSERT_EQ(current.items.size(), 5);
    EXPECT_EQ(current.items[0].caption, QStringLiteral("Measurement"));
    EXPECT_EQ(current.items[0].level, kDataRowHeadLevel);
    EXPECT_EQ(current.items[0].content.toPlainText(), QStringLiteral("Check-up"));
    const RenderedTable pulse = TableOf(current.items[1].content);
    EXPECT_EQ(current.items[1].level, kDataRowSubKeywordLevel);
    EXPECT_EQ(pulse.cells.mid(0, 2), QStringList({"*Pulse", "72  /min"}));
    EXPECT_EQ(pulse.cells.value(3), QStringLiteral("after rest"));
    EXPECT_FALSE(pulse.struckOut);
    // Entry 4 is the choice item without a value, dated at midnight. value() gives an empty string
    // for a missing cell, so a table that is too short fails the comparison instead of stopping
    // the run.
    EXPECT_EQ(TableOf(current.items[4].content).cells.value(2), Date(m_midnight) + u' ') << "no time at 00:00";

    DeleteMeasurement(checkUp);
    RecordingDataRow deleted(checkUp);
    m_module->RenderDataRowPreview(deleted);
    // A deleted measurement keeps all its journal entries; only their look changes.
    ASSERT_EQ(deleted.items.size(), 5);
    const RenderedTable struck = TableOf(deleted.items[1].content);
    EXPECT_TRUE(struck.struckOut);
    EXPECT_EQ(struck.cells.value(0), QStringLiteral("*Pulse")) << "the deviation mark stays";

    // An ID far beyond the one just created stands for a row that does not exist, which must add
    // no entry, not even a name.
    RecordingDataRow unknown(checkUp + 1000);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.items.isEmpty());
}

TEST_P(MeasurementDataTest, CardsPrintAsAskedAndListsGoThroughTheirOptionsWithTheItemsRelated)
{
    const int checkUp = AddCheckUp();
    TMeasurementRows rows = m_module->LoadMeasurement(checkUp);
    // Has to come before printing: the printout shows TermValue, while the names of the chosen
    // values are in the values set. Here it turns the three choices into "Pollen, Nuts,
    // Penicillin". The change stays in the loaded set, as nothing saves it.
    FillChoiceTermValues(*rows.items, *rows.values);
    EXPECT_TRUE(m_module->PrintMeasurements(kMeasurementCardReport, *rows.measurement, true, rows.items.get()));
    // The runner's answer becomes the result of PrintMeasurements. The report is recorded all the
    // same, so two are expected below.
    m_printAnswer = false;
    EXPECT_FALSE(m_module->PrintMeasurements(kMeasurementListReport, *rows.measurement, true, nullptr));

    ASSERT_EQ(m_printed.size(), 2);
    const test::TPrintedReport& card = m_printed[0];
    EXPECT_EQ(card.name, kMeasurementCardReport);
    EXPECT_TRUE(card.directPrint);
    EXPECT_EQ(card.mainName, QStringLiteral("Measurements"));
    ASSERT_EQ(card.mainRows.size(), 1);
    EXPECT_EQ(card.mainRows[0].value(kName), QStringLiteral("Check-up"));
    EXPECT_EQ(card.mainRows[0].value(QStringLiteral("OwnedByName")), m_session.GetUserByDataID(m_annaDataId).Name());
    QStringList printedValues;
    for (const auto& item : card.extraRows.value(QStringLiteral("Items")))
        printedValues << item.value(kTermValue);
    // "72" is kept because only empty values are filled, and the last item stays empty because
    // nothing was chosen for it.
    EXPECT_EQ(printedValues, QStringList({"72", "Sitting", "Pollen, Nuts, Penicillin", ""}));
    EXPECT_FALSE(m_printed[1].directPrint) << "a list always lets the user choose";
    EXPECT_TRUE(m_printed[1].extraRows.isEmpty());
}

TEST_P(MeasurementDataTest, SigningSignsTheVersionAtTheServer)
{
    const int checkUp = AddCheckUp();
    // Version 1 is the newest here, since the measurement has not been changed after it was added.
    m_module->SignMeasurement(checkUp, 1);
    // Reads the row through the facade and not the module, so the signature is seen as stored.
    // Signing the same version again must fail with the facade's error 251.
    const auto [measurement, items, values] = FacadeProxy::Call(Anna(), GetMeasurement, checkUp);
    EXPECT_EQ(measurement->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_module->SignMeasurement(checkUp, 1); }), 251);
}

TEST(MeasurementPrintOptions, TheListStartsOldestFirstOverTheDatesOfItsMeasurements)
{
    DataSet measurements;
    measurements.AddFieldDef({kName, FieldType::String, 20});
    measurements.AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    const QDate day(2024, 5, 10);
    // Appended as 10 May, 10 April and 19 May, so neither the first nor the last row gives the
    // range by mere position, and sorting by date has to move rows: b, a, c becomes a, b, c.
    for (const auto& [name, date] : {std::pair{"b", day}, std::pair{"a", day.addDays(-30)}, std::pair{"c", day.addDays(9)}}) {
        measurements.Append();
        measurements.FieldByName(kName).SetAsString(QString::fromLatin1(name));
        measurements.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(date, QTime(12, 0)));
        measurements.Post();
    }
    TfrMeasMPrOptions options;
    EXPECT_FALSE(options.FromDate().isEnabled());
    // Enables the date editors, sets them to the earliest and latest date, and sorts the given set
    // itself, which is why the loop below can read the order from measurements.
    options.SetDataSet(&measurements);
    EXPECT_TRUE(options.FromDate().isEnabled());
    EXPECT_EQ(options.FromDate().date(), day.addDays(-30));
    EXPECT_EQ(options.ToDate().date(), day.addDays(9));
    EXPECT_TRUE(options.findChild<QRadioButton*>(QStringLiteral("rbAscending"))->isChecked());
    QStringList names;
    for (measurements.First(); !measurements.Eof(); measurements.Next())
        names << measurements.FieldByName(kName).AsString();
    EXPECT_EQ(names, QStringList({"a", "b", "c"}));
}

TEST(MeasurementItemTexts, ChoiceValuesJoinTheItemsOwnValuesOnly)
{
    DataSet items;
    for (const FieldDef& field : ItemFields())
        items.AddFieldDef(field);
    DataSet values;
    for (const FieldDef& field : ValueFields())
        values.AddFieldDef(field);
    // Two rows match the item in all three keys; each of the others differs in exactly one of
    // them. Leaving out any one comparison would let one more name into the result.
    const struct {
        int dataRowId;
        int version;
        int itemId;
        const char* name;
    } chosen[] = {{1, 1, 1, "a"}, {1, 1, 2, "other item"}, {2, 1, 1, "other row"}, {1, 2, 1, "other version"}, {1, 1, 1, "b"}};
    for (const auto& value : chosen) {
        values.Append();
        values.FieldByName(kDataRowID).SetAsInteger(value.dataRowId);
        values.FieldByName(kVersion).SetAsInteger(value.version);
        values.FieldByName(kItemID).SetAsInteger(value.itemId);
        values.FieldByName(kTermName).SetAsString(QString::fromUtf8(value.name));
        values.Post();
    }
    items.Append();
    items.FieldByName(kDataRowID).SetAsInteger(1);
    items.FieldByName(kVersion).SetAsInteger(1);
    items.FieldByName(kItemID).SetAsInteger(1);
    // The item stays the current record after Post, and ChoiceValuesText takes its keys from
    // there.
    items.Post();
    EXPECT_EQ(ChoiceValuesText(items, values), QStringLiteral("a, b"));
    // Any narrowing of the set during the call must be undone, or a caller going through several
    // items would miss values.
    EXPECT_EQ(values.RecordCount(), 5) << "the values are left unfiltered";

    EXPECT_EQ(ItemDateText(QDateTime(QDate(2024, 5, 6), QTime(0, 0))), DateToShortStr(QDate(2024, 5, 6)) + u' ');
    // One minute past midnight is enough for the time to be shown.
    EXPECT_EQ(ItemDateText(QDateTime(QDate(2024, 5, 6), QTime(0, 1))),
              DateToShortStr(QDate(2024, 5, 6)) + u' ' + TimeToShortStr(QTime(0, 1)));
}

TEST(MeasurementItemTexts, ItemDatesHaveFourDigitYearsAndTheirMinuteWithoutSeconds)
{
    const struct {
        const char* locale;
        QTime time;
        // The trailing blank belongs to the expected text when the time is left out. The first
        // case has 59 seconds and still counts as 00:00, so hour and minute alone decide.
        QString shown;
    } cases[] = {
        {"C", QTime(0, 0, 59), "6 May 2024 "},       {"C", QTime(9, 30, 15), "6 May 2024 09:30"},
        {"sv_SE", QTime(9, 30), "2024-05-06 09:30"}, {"da_DK", QTime(9, 30), "06.05.2024 09.30"},
        {"lv_LV", QTime(0, 0), "06.05.2024 "},       {"en_US", QTime(21, 30), "5/6/2024 9:30 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Lives for one iteration, so it must be declared before the call whose formatting depends
        // on the default locale.
        const test::ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(ItemDateText(QDateTime(QDate(2024, 5, 6), c.time)), c.shown);
    }
}

TEST(MeasurementItemTexts, ItemDatesShowTheirYearInFourDigitsInEveryLocale)
{
    const struct {
        const char* locale;
        QString midnight;
    } cases[] = {
        {"en_US", QStringLiteral("5/6/2024 ")},
        {"lv_LV", QStringLiteral("06.05.2024 ")},
        {"da_DK", QStringLiteral("06.05.2024 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const test::ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(ItemDateText(QDateTime(QDate(2024, 5, 6), QTime(0, 0))), c.midnight);
        // The time is simply appended to the midnight text, whose trailing blank then separates
        // the two: "5/6/2024 " followed by the time for 09:05.
        EXPECT_EQ(ItemDateText(QDateTime(QDate(2024, 5, 6), QTime(9, 5))), c.midnight + TimeToShortStr(QTime(9, 5)));
    }
}

// Runs every TEST_P above once for each backend; without it they would have no parameters to run
// with. The plain TEST cases are not affected and run once.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
