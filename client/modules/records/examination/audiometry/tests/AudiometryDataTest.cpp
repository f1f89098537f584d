/*
 * Tests what the audiometry data module produces without a user at the screen: the frame made for
 * each command, the threshold table, the journal and preview text, and the rows handed to the
 * printer. Each test stores audiograms through the fixture and compares the module's output.
 * JournalLines and TableRows flatten rich text into joined strings, so that whole tables can be
 * compared at once.
 */
#include "AudiometryCasebookTest.h"
#include "DataRowPreViewRich.h"
#include "PreviewRecording.h"

#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

// The journal lines as caption|level|text, a table's cells joined by "/".
QStringList JournalLines(TZVAudiometricData& module, int dataRowId)
{
    test::RecordedLines recorded(dataRowId);
    module.RenderDataRowPreview(recorded);
    QStringList lines;
    // Each entry is taken as a copy, because the text is changed below.
    for (auto [caption, level, text] : recorded.lines) {
        if (text.startsWith(u'\n')) // a table's fragment begins with its block
            text.remove(0, 1);
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text.split(QLatin1Char('\n')).join(u'/'));
    }
    return lines;
}

// The table's rows, cells joined by "/".
QStringList TableRows(const QTextDocumentFragment& fragment)
{
    // The table found below belongs to this document, which therefore has to live until the cells
    // are read.
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    QTextTable* table = QTextCursor(&document).currentTable();
    // The start of the document may lie in a plain block ahead of the table, so the blocks are
    // walked until one lies inside a table.
    for (QTextBlock block = document.begin(); !table && block.isValid(); block = block.next())
        table = QTextCursor(block).currentTable();
    // A fragment without a table gives an empty list, so the comparison fails instead of a null
    // table being read.
    if (!table)
        return {};
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column)
            cells << test::CellText(*table, row, column);
        rows << cells.join(u'/');
    }
    return rows;
}

using AudiometryDataTest = test::AudiometryCasebookTest;

TEST_P(AudiometryDataTest, TheModuleMakesItsFrameForEachCommandKind)
{
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmAudiometricEdit", 19002},
                 {TModuleCommand::mcEdit, "qor::TfrmAudiometricEdit", 19002},
                 {TModuleCommand::mcView, "qor::TfrmAudiometricView", 19004},
                 {TModuleCommand::mcOverView, "qor::TfrmAudiometricOverView", 19001},
                 {TModuleCommand::mcSettings, "qor::TZVAudiometricSettingsFrame", 19006},
                 {TModuleCommand::mcCustom2, "qor::TfrmAudiometricGraph", 19007},
                 {TModuleCommand::mcCustom1, "", 0},
                 {TModuleCommand::mcPopUp, "", 0}};
    // Each failure message carries the command's number, as the loop would otherwise not tell
    // which case broke.
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
    EXPECT_EQ(int(TZVAudiometricData::kModuleContexts), 38);
}

TEST_P(AudiometryDataTest, TheTableHasAColumnPerShownFrequencyEitherEarWasMeasuredAt)
{
    // The caption column is there even when nothing was measured. A frequency measured in one ear
    // leaves an empty cell for the other: in the last case 8000 Hz has only a left value, so the
    // right row ends in a slash, and the left row has two slashes before 60 because its 125 Hz
    // cell is empty.
    const struct {
        const char* name;
        test::AudiometryWorld::Audiogram row;
        QStringList table;
    } cases[] = {
        {"nothing measured", {}, {"Frequency in Hz:", "Right ear:", "Left ear:"}},
        {"the left ear at 750 Hz", {.left = {{750, 30}}}, {"Frequency in Hz:/750", "Right ear:/", "Left ear:/30"}},
        {"12 and 16 kHz are never shown",
         {.right = {{125, 10}, {12000, 40}, {16000, 50}}, .left = {{8000, 60}, {16000, 70}}},
         {"Frequency in Hz:/125/8000", "Right ear:/10/", "Left ear://60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of earlier cases stay in the casebook, so each case reads its own row by id.
        const int id = AddAudiogram(c.row);
        const std::unique_ptr<DataSet> row = Row(id);
        row->First();
        EXPECT_EQ(TableRows(BuildThresholdTable(*row, false)), c.table);
    }
}

TEST_P(AudiometryDataTest, TheJournalPutsTheCommentFirstAndStrikesOutADeletedRow)
{
    const int plain = AddAudiogram({.right = {{1000, 25}}});
    // Without a comment the table itself carries the caption at level 0. With one, as in the next
    // check, the comment takes that place and the table follows with no caption at level 1.
    EXPECT_EQ(JournalLines(*m_module, plain).join(u'#').toStdString(),
              "Audiometry|0|Frequency in Hz:/1000/Right ear:/25/Left ear://");
    const int commented = AddAudiogram({.right = {{1000, 25}}, .comment = QStringLiteral("Mild loss")});
    EXPECT_EQ(JournalLines(*m_module, commented).join(u'#').toStdString(),
              "Audiometry|0|Comment: Mild loss#|1|Frequency in Hz:/1000/Right ear:/25/Left ear://");
    EXPECT_TRUE(JournalLines(*m_module, 4242).isEmpty()) << "nothing for a row that is not found";

    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, commented, -1);
    const QList<QPair<QString, QString>> rows = test::PreviewTableRows(preview);
    // Stops the test here when rows are missing, as the next line indexes the list.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], (QPair<QString, QString>{"Comment:", "Mild loss"}));

    const std::unique_ptr<DataSet> row = Row(plain);
    row->First();
    // Tells whether the text at the start of the fragment is struck out. charFormat() describes
    // the character before the cursor, or the one after it at the start of a filled block, so the
    // cursor is moved one step in before the format is read.
    const auto styleOfFirstCell = [](const QTextDocumentFragment& fragment) {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertFragment(fragment);
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontStrikeOut();
    };
    // The same row is rendered both ways, so the flag alone decides the strike-out and not
    // anything stored in the row.
    EXPECT_TRUE(styleOfFirstCell(BuildThresholdTable(*row, true)));
    EXPECT_FALSE(styleOfFirstCell(BuildThresholdTable(*row, false)));
}

TEST_P(AudiometryDataTest, PrintingGivesTheShownFrequenciesAndOnlyTheCardAnswersACancel)
{
    // The 16000 Hz value is stored only to prove below that it is left out of the printed fields.
    AddAudiogram(
        {.right = {{125, 10}, {16000, 80}}, .left = {{8000, 55}}, .noRemarkRight = true, .comment = QStringLiteral("Both")});
    const FacadeDataSet rows = Rows();
    // The printer's answer comes back as the result for the card only: a cancelled card gives
    // false, while the list gives true although its answer is false as well.
    const struct {
        const QString& report;
        bool answer;
        bool expected;
    } cases[] = {{kAudiometryCardReport, true, true},
                 {kAudiometryCardReport, false, false},
                 {kAudiometryListReport, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString() + (c.answer ? " printed" : " cancelled"));
        // Printouts pile up in the fixture, so they are cleared to let the size check below count
        // this case alone.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintRows(c.report, true, *rows), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Audiometry"));
        // Both reports are called with the same true argument, yet only the card is sent straight
        // to the printer.
        EXPECT_EQ(m_printed[0].directPrint, c.report == kAudiometryCardReport);
        ASSERT_EQ(m_printed[0].rows.size(), 1);
        const auto& printed = m_printed[0].rows[0];
        EXPECT_EQ(printed.value(QStringLiteral("Right125Hz")), QStringLiteral("10"));
        EXPECT_EQ(printed.value(QStringLiteral("Left8000Hz")), QStringLiteral("55"));
        EXPECT_EQ(printed.value(QStringLiteral("NoRemarkRight")), QStringLiteral("True"));
        EXPECT_EQ(printed.value(QStringLiteral("Comment")), QStringLiteral("Both"));
        EXPECT_FALSE(printed.contains(QStringLiteral("Right16000Hz"))) << "12 and 16 kHz never reach a printout";
        EXPECT_TRUE(printed.contains(QStringLiteral("OwnedByName"))) << "with the journal-row fields";
    }
}

// Runs every test above once for each backend that AllBackends() lists.
INSTANTIATE_TEST_SUITE_P(Backends, AudiometryDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
