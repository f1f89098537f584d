/*
 * Checks what the procedure module's data class produces: preview table, journal text, report
 * data, frames for commands and date text. The parameterised tests store procedures through
 * AddProcedure on every backend, let the module render or print them, and compare the recorded
 * output. Reports do not reach a printer; the fixture's runner records them in m_printed and
 * answers with m_printAnswer.
 */
#include "DataRowPreViewRich.h"
#include "FacadeProxy.h"
#include "MeasureCasebookTest.h"
#include "Measure_Settings.h"
#include "PreviewRecording.h"
#include "ScopedDefaultLocale.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

using test::kMarch2;

class MeasureDataTest : public test::MeasureCasebookTest {
protected:
    // Renders one procedure into a preview and returns each table line as caption, blank, value.
    // The blank is added even when the value is empty, which is why a missing code is expected as
    // "Code: " with a trailing blank.
    QStringList PreviewLines(int dataRowId)
    {
        TfrmDataRowPreViewRich preview;
        const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, dataRowId, -1);
        EXPECT_EQ(row->FieldByName(QStringLiteral("DataRowID")).AsInteger(), dataRowId);
        QTextTable& layout = *preview.LayoutTable();
        QStringList lines;
        for (int line = 0; line < layout.rows(); ++line)
            lines << test::CellText(layout, line, TfrmPreViewRich::CaptionColumn) + " " +
                         test::CellText(layout, line, TfrmPreViewRich::ValueColumn);
        return lines;
    }
};

TEST_P(MeasureDataTest, ThePreviewShowsCodeNameCommentOnOneLineAndTheRegister)
{
    struct Case {
        test::ProcedureSpec spec;
        QStringList lines;
    };
    // The first case has a padded code and a CR LF in the comment: the padding goes and the line
    // break becomes a single blank. The second gives just a date and a name, and the captions of
    // the missing values must still appear.
    const QList<Case> cases = {
        {{kMarch2, "Suture of wound", "QB001  ", "left\r\narm", m_wounds},
         {"Code: QB001", "Name: Suture of wound", "Comment: left arm", "Register: Wound register"}},
        {{kMarch2, "Ear irrigation"}, {"Code: ", "Name: Ear irrigation", "Comment: ", "Register: "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewLines(AddProcedure(c.spec)), c.lines) << c.spec.name.toStdString();
}

TEST_P(MeasureDataTest, TheJournalShowsTheTrimmedCodeBeforeTheNameAndTheCommentAsStored)
{
    using Line = test::RecordedLines::Line;
    struct Case {
        test::ProcedureSpec spec;
        QList<Line> lines;
    };
    // Unlike the preview table, the journal keeps the comment's line break and leaves out what is
    // missing: without code and comment a single line with the bare name remains, with no leading
    // blank.
    const QList<Case> cases = {
        {{kMarch2, "Suture of wound", "QB001   ", "left\narm", m_wounds},
         {{"Procedure", 0, "QB001 Suture of wound"}, {"", 1, "left\narm"}}},
        {{kMarch2, "Ear irrigation"}, {{"Procedure", 0, "Ear irrigation"}}},
    };
    for (const Case& c : cases) {
        test::RecordedLines lines(AddProcedure(c.spec));
        m_module->RenderDataRowPreview(lines);
        EXPECT_EQ(lines.lines, c.lines) << c.spec.name.toStdString();
    }
    // No procedure was stored under this id; rendering it must add no lines and must not throw.
    test::RecordedLines unknown(4242);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

TEST_P(MeasureDataTest, ACardAnswersThePrintAndAListAlwaysTrueWithTheRegistersNames)
{
    AddProcedure({kMarch2, "Suture of wound", "QB001", "left arm", m_wounds});
    AddProcedure({kMarch2.addDays(7), "Ear irrigation"});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    // Fixes the row order for the comparison below: 2 March comes before 9 March, whatever order
    // the server returns.
    rows->SetSort(QStringLiteral("DataDate ASC"));
    struct Case {
        QString report;
        bool directPrint;
        bool answer;
        bool result;
        bool printedDirectly;
    };
    // The card passes the direct-print wish on and returns the runner's answer, so false comes
    // back as false. The list is asked to print directly with the answer set to false, yet it must
    // run with directPrint off and return true.
    for (const Case& c : {Case{kMeasureCardReport, true, false, false, true}, Case{kMeasureCardReport, false, true, true, false},
                          Case{kMeasureListReport, true, false, true, false}}) {
        // Emptied for each case, so that the size of one and index 0 below refer to this report.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintMeasures(c.report, *rows, c.directPrint), c.result) << c.report.toStdString();
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, c.report);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Measures"));
        EXPECT_EQ(m_printed[0].directPrint, c.printedDirectly);
        QStringList printed;
        for (const auto& row : m_printed[0].rows)
            printed << row["Code"] + ":" + row["Name"] + ":" + row["ListName"] + ":" + row["OwnedByName"];
        // The second procedure has neither code nor register, so those two parts are empty between
        // the colons, while the owner's name is still filled in.
        EXPECT_EQ(printed, (QStringList{"QB001:Suture of wound:Wound register:Anna Berg", ":Ear irrigation::Anna Berg"}));
    }
}

TEST_P(MeasureDataTest, TheActionsNavigatorAndFramesFollowTheCommands)
{
    m_module->ModuleActions().findChild<QAction*>("act07NewMeasure")->trigger();
    m_module->ModuleActions().findChild<QAction*>("act07ViewMeasure")->trigger();
    // The actions open nothing themselves here; they issue commands, which the fixture records in
    // the order triggered. The view action asks for the overview, not for the frame of a single
    // procedure.
    EXPECT_EQ(m_executed, (QStringList{"miMeasure;mcNew;vsNew:-1:", "miMeasure;mcOverView;-1:"}));

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetModuleID(), 7);
    EXPECT_EQ(item->GetTag(), 0);
    EXPECT_EQ(item->text(0), QStringLiteral("Procedures")) << "the overview action's caption";
    EXPECT_EQ(TZVMeasureData::kModuleContexts, 38);

    EXPECT_NE(Open<TZVMeasureSettingsFrame>(TModuleCommand::mcSettings), nullptr);
    const int id = AddProcedure({kMarch2, "Ear irrigation"});
    EXPECT_NE(Open<TfrmDataRowPreViewRich>(TModuleCommand::mcPreView, TViewState::vsNone, id), nullptr);
    // Starts as null and must stay null: the module makes no frame for a pop-up command.
    QWidget* none = nullptr;
    TZVOpenModuleCommand popUp;
    popUp.SetModuleID(7);
    popUp.SetCommand(TModuleCommand::mcPopUp);
    m_module->CreateFrameForCommand(&m_owner, none, popUp);
    EXPECT_EQ(none, nullptr);
}

// Needs no server, so it is a plain test that runs once, outside the backend suite, on a data set
// built by hand. The locale is fixed for its duration because date and time texts can depend on
// it.
TEST(MeasureDateText, TheDateHasAFourDigitYearAndTheTimeOnlyWhenTheRowUsesIt)
{
    const test::ScopedDefaultLocale locale("lv_LV");
    DataSet row;
    row.AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    row.AddFieldDef({QStringLiteral("UseTime"), FieldType::Boolean});
    for (const bool useTime : {false, true}) {
        row.Append();
        row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(kMarch2);
        row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(useTime);
        row.Post();
        // The date is spelled out to pin its form, 02.03.2026, while the time comes from
        // TimeToShortStr, so the test does not fix how a time looks.
        EXPECT_EQ(TZVMeasureData::DateText(row),
                  useTime ? QStringLiteral("02.03.2026 ") + TimeToShortStr(QTime(10, 0)) : QStringLiteral("02.03.2026"));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
