/*
 * Checks three ways in which the accident module shows stored accidents: the rich preview, the
 * journal lines and the printed report. Each test stores its own accidents, asks the module for
 * one kind of output and compares the texts. No report reaches a printer, because the fixture's
 * runner records it and answers with m_printAnswer.
 */
#include "AccidentCasebookTest.h"
#include "DataRowPreViewRich.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PreviewRecording.h"

#include <QLocale>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AccidentFacade;

using test::kMay1;

QString DateText(const QDateTime& moment)
{
    return DateTimeToShortStr(moment);
}

class AccidentDataTest : public test::AccidentCasebookTest {};

TEST_P(AccidentDataTest, ThePreviewShowsAllSixLinesWithTheBodyPartsJoined)
{
    struct Case {
        QStringList bodyParts;
        QString shown;
    };
    // Two parts must be joined by a comma without one at the end, and an accident without parts
    // must still give its line, with an empty value.
    for (const Case& c : {Case{{"Left arm", "Head"}, "Left arm,Head"}, Case{{}, ""}}) {
        const int id = AddAccident({kMay1, "Fall", "Home", {}, c.bodyParts, "stairs"});
        TfrmDataRowPreViewRich preview;
        const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, id, -1);
        EXPECT_EQ(row->FieldByName(QStringLiteral("DataRowID")).AsInteger(), id);
        QTextTable& layout = *preview.LayoutTable();
        QStringList lines;
        for (int line = 0; line < layout.rows(); ++line)
            lines << test::CellText(layout, line, TfrmPreViewRich::CaptionColumn) + " " +
                         test::CellText(layout, line, TfrmPreViewRich::ValueColumn);
        EXPECT_EQ(lines, (QStringList{"Date of accident: " + DateText(kMay1), "Event: Fall", "Body part: " + c.shown,
                                      "Scene of accident: Home", "Circumstance: ", "Comment: stairs"}));
    }
}

TEST_P(AccidentDataTest, TheJournalShowsTheEventThenTheDetailsOfTheAccident)
{
    const int id = AddAccident({kMay1, "Cut", {}, "At work", {"Left arm", "Right leg"}});
    test::RecordedLines lines(id);
    m_module->RenderDataRowPreview(lines);
    using Line = test::RecordedLines::Line;
    // Details that were not given keep their lines: this accident has no scene and no comment, yet
    // both captions are expected with nothing after them.
    EXPECT_EQ(lines.lines, (QList<Line>{{"Accident", 0, "Cut"},
                                        {" ", 1, "Date of accident:  " + DateText(kMay1)},
                                        {" ", 1, "Body part:  Left arm,Right leg"},
                                        {" ", 1, "Scene of accident:  "},
                                        {" ", 1, "Circumstance:  At work"},
                                        {" ", 1, "Comment:  "}}));
    // The test stores a single accident, so id + 100 names no row; rendering it must add no lines
    // and must not throw.
    test::RecordedLines unknown(id + 100);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

TEST_P(AccidentDataTest, PrintingGivesARecordPerAccidentWithItsBodyParts)
{
    // One accident with a body part and one without, so that the report is also checked for a
    // record whose part text is empty.
    AddAccident({kMay1, "Fall", {}, {}, {"Head"}});
    AddAccident({kMay1.addDays(2), "Cut", {}, {}, {}});
    const FacadeDataSet accidents = FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary);
    struct Case {
        QString report;
        bool answer;
        bool result;
    };
    // The runner answers false in both cases. The card report passes that answer on, as printing
    // card after card needs it to stop, while the list report returns true regardless.
    for (const Case& c : {Case{kAccidentCardReport, false, false}, Case{kAccidentListReport, false, true}}) {
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintAccidents(c.report, true, *accidents), c.result) << c.report.toStdString();
        ASSERT_EQ(m_printed.size(), 1);
        // Both calls ask for direct printing, but the request reaches the runner for the card
        // alone.
        EXPECT_EQ(m_printed[0].directPrint, c.report == kAccidentCardReport) << "a list always asks";
        QStringList printed;
        for (const auto& row : m_printed[0].rows)
            printed << row["EventText"] + ":" + row["BodyPartText"] + ":" + row["OwnedByName"];
        EXPECT_EQ(printed, (QStringList{"Fall:Head:Anna Berg", "Cut::Anna Berg"}));
    }
}

// The tests are parameterized, so each one runs once for every backend that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, AccidentDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
