/*
 * Checks which frames, menu places, commands and mini variants the absence module offers in each
 * container, and what the mini and view frames show. Most tests seed absences through the facade,
 * ask the module for a frame by command and read the frame's grid or preview. Commands the module
 * sends out are read as text from m_executed, and reports from m_printed. The container is the
 * casebook until InMyWork switches it, and later calls on the same module then answer for My work.
 * Two tests need no database and run once; the others run for each backend.
 */
#include "AbsenceClientTest.h"
#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Mini.h"
#include "Absence_View.h"
#include "Absence_Year_Mini.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ModuleCommandList.h"
#include "ModuleMenuPlaces.h"
#include "PreViewRich.h"
#include "PreviewRestyleProbe.h"
#include "PupilAbsencePatient_OverView.h"
#include "PupilAbsence_Edit.h"
#include "PupilAbsence_OverView.h"
#include "SqlQuery.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AbsenceFacade;

// The day is passed in, so the result does not depend on the clock. With today at 10 March, an
// absence from 7 to 10 March is still current, while one from 7 to 9 March is previous. Without an
// end date only the start decides.
TEST(AbsenceTimeTest, AnAbsenceIsCurrentFromItsStartAndPreviousOnlyOnceItEnded)
{
    const QDate today(2025, 3, 10);
    struct Case {
        QDate starts;
        QDate ends;
        TAbsenceTime time;
    };
    const Case cases[] = {
        {today, {}, TAbsenceTime::Current},
        {today.addDays(-30), {}, TAbsenceTime::Current},
        {today.addDays(-3), today, TAbsenceTime::Current},
        {today.addDays(-3), today.addDays(-1), TAbsenceTime::Previous},
        {today.addDays(1), {}, TAbsenceTime::Future},
        {today.addDays(1), today.addDays(4), TAbsenceTime::Future},
    };
    for (const Case& absence : cases)
        EXPECT_EQ(AbsenceTimeOf(absence.starts, absence.ends, today), absence.time)
            << absence.starts.toString(Qt::ISODate).toStdString() << ".." << absence.ends.toString(Qt::ISODate).toStdString();
}

class AbsenceFramesTest : public test::AbsenceClientTest {
protected:
    // Makes a mini frame for a variant such as "MMAll" and returns null when the module makes
    // none. Unlike OpenCommand it does not fail the test on null, because some tests expect
    // exactly that. It loads nothing either: the caller sizes the grid and then calls LoadData.
    QWidget* Mini(const QString& variant)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miAbsence));
        command.SetCommand(TModuleCommand::mcMini);
        command.ParamCommand().Parse(variant);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        return frame;
    }
    // Collects one column from top to bottom, so a whole column, its order and its length are
    // compared in one assertion.
    static QStringList Cells(TZVMiniStringGrid& grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < grid.RowCount(); ++row)
            cells << grid.Cells(column, row);
        return cells;
    }
    static QString Day(const QDate& date) { return DateToShortStr(false, date.startOfDay()); }
};

// The same two actions land under different parents: the create and show menus in My work and
// patient administration, but the casebook's own NewPatAdm and OvPatAdm places.
TEST(AbsenceMenuTest, InACasebookTheItemsGoUnderPatientAdministration)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVAbsenceData>({"muNewFranvaro", "muViewFranvaro"}),
              (QStringList{"My work: muNewFranvaro mnuCreate", "My work: muViewFranvaro mnuVisa",
                           "casebook: muNewFranvaro NewPatAdm", "casebook: muViewFranvaro OvPatAdm",
                           "patient administration: muNewFranvaro mnuCreate", "patient administration: muViewFranvaro mnuVisa"}));
}

TEST_P(AbsenceFramesTest, TheModuleOffersItsFramesByContainer)
{
    auto* overview = OpenCommand<TfrmPupilAbsencePatientOverView>(TModuleCommand::mcOverView);
    ASSERT_NE(overview, nullptr);
    overview->show();
    // isVisibleTo asks whether the button would show within the overview, so the answer does not
    // depend on the windows above it.
    EXPECT_FALSE(overview->findChild<QWidget*>(QStringLiteral("btnSettings"))->isVisibleTo(overview))
        << "the overview offers no settings";
    EXPECT_NE(qobject_cast<TfrmAbsenceMiniYear*>(Mini(QStringLiteral("MMYear"))), nullptr);
    EXPECT_NE(qobject_cast<TfrmAbsenceMini*>(Mini(QStringLiteral("MMAll"))), nullptr);
    // A variant that is not offered leaves the frame pointer null, just as the mini variants do in
    // My work further down.
    EXPECT_EQ(Mini(QStringLiteral("MMCurrent")), nullptr);
    QString caption;
    bool visible = true;
    QStringList variants;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, variants);
    // Each entry is the variant's key, a semicolon and its caption. The keys are the texts that
    // Mini passes to the command.
    EXPECT_EQ(variants, (QStringList{"MMYear; by schoolyear", "MMAll; All"}));
    TZVOpenModuleCommandList casebookCommands(ModuleIDToInt(TModuleID::miAbsence));
    m_module->GetModuleCommands(ContainerType::ctCasebook, casebookCommands);
    EXPECT_EQ(casebookCommands.Count(), 1);

    // Triggering the action runs no frame here. The command arrives as text in m_executed and is
    // parsed back to check its kind and its data row.
    m_module->findChild<QAction*>(QStringLiteral("act0FNewAbsence"))->trigger();
    ASSERT_FALSE(m_executed.isEmpty());
    TZVOpenModuleCommand ran;
    ran.Parse(m_executed.last());
    EXPECT_EQ(ran.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(ran.ParamCommand().DataRowID(), m_bjorn) << "the casebook's pupil";

    InMyWork();
    EXPECT_NE(OpenCommand<TfrmPupilAbsenceOverView>(TModuleCommand::mcOverView), nullptr);
    EXPECT_EQ(Mini(QStringLiteral("MMAll")), nullptr);
    // Emptied first, so that the check below cannot be met or spoiled by the casebook's entries.
    variants.clear();
    m_module->GetMiniVariants(ContainerType::ctUser, caption, visible, variants);
    EXPECT_FALSE(visible);
    EXPECT_TRUE(variants.isEmpty());
    TZVOpenModuleCommandList myWorkCommands(ModuleIDToInt(TModuleID::miAbsence));
    m_module->GetModuleCommands(ContainerType::ctUser, myWorkCommands);
    EXPECT_EQ(myWorkCommands.Count(), 2);
    m_module->findChild<QAction*>(QStringLiteral("act0FNewAbsence"))->trigger();
    ran.Parse(m_executed.last());
    // My work has no pupil of its own, so the command carries -1 where the casebook sent the
    // patient id.
    EXPECT_EQ(ran.ParamCommand().DataRowID(), -1);
}

TEST_P(AbsenceFramesTest, EachFrameAndTheControlsInItOpenTheFramesHelpTopic)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .ends = {2025, 2, 4}, .cause = m_illness});
    // Pairs the help topic of the frame with that of a tool button inside it, which shows that a
    // control leads to its frame's topic. A missing frame or button gives -1, so the comparison
    // fails instead of using a null pointer.
    const auto helpOf = [](const QWidget* frame) {
        const QToolButton* button = frame ? frame->findChild<QToolButton*>() : nullptr;
        return std::pair{frame ? HelpContextOf(frame) : -1, button ? HelpContextOf(button) : -1};
    };
    EXPECT_EQ(helpOf(OpenCommand<TfrmPupilAbsencePatientOverView>(TModuleCommand::mcOverView)), std::pair(122007, 122007));
    EXPECT_EQ(helpOf(OpenCommand<TfrmPupilAbsenceEdit>(TModuleCommand::mcNew, TViewState::vsNew)), std::pair(122002, 122002));
    EXPECT_EQ(helpOf(OpenCommand<TfrmAbsenceView>(TModuleCommand::mcView, TViewState::vsView, id, Day({2025, 2, 3}))),
              std::pair(122004, 122004));
    // The three frames above belong to the casebook, so the switch to My work has to come after
    // them.
    InMyWork();
    EXPECT_EQ(helpOf(OpenCommand<TfrmPupilAbsenceOverView>(TModuleCommand::mcOverView)), std::pair(122001, 122001));
}

TEST_P(AbsenceFramesTest, TheAllMiniStarsTheCurrentAbsencesAndTheYearMiniTotalsEachYear)
{
    // One open absence that starts today and one of three days that ended yesterday: the first is
    // current and gets the star, the second gets a blank in its place.
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kToday, .cause = m_illness});
    SaveNew(Anna(),
            {.said = m_bjornIn3B, .starts = kToday.addDays(-3), .ends = kToday.addDays(-1), .hours = 5, .cause = m_dentist});
    auto* all = qobject_cast<TfrmAbsenceMini*>(Mini(QStringLiteral("MMAll")));
    ASSERT_NE(all, nullptr);
    // The grid needs its size before LoadData, because the number of rows filled depends on how
    // many fit.
    all->Grid().resize(300, 200);
    all->LoadData();
    EXPECT_EQ(Cells(all->Grid(), 0),
              (QStringList{"*" + Day(kToday) + "  -  ", " " + Day(kToday.addDays(-3)) + "  -  " + Day(kToday.addDays(-1))}));
    EXPECT_EQ(Cells(all->Grid(), 1), (QStringList{"Illness", "Dentist"}));
    EXPECT_EQ(all->Grid().GetCell(0, 0).FontColor(), MarkingColor());
    EXPECT_NE(all->Grid().GetCell(0, 1).FontColor(), MarkingColor());

    // Added only after the first mini has loaded, so that one lists two rows while the year mini
    // covers two school years.
    AddImportedAbsence(m_bjorn, QDate(2024, 4, 2), QStringLiteral("2023/24"));
    auto* years = qobject_cast<TfrmAbsenceMiniYear*>(Mini(QStringLiteral("MMYear")));
    ASSERT_NE(years, nullptr);
    years->Grid().resize(300, 200);
    years->LoadData();
    // The 4 days are 1 for the open absence that starts today plus 3 for the ended one, and the 5
    // hours come from the latter. A year without hours leaves that part out.
    EXPECT_EQ(Cells(years->Grid(), 0), (QStringList{"2023/24  1 days", "2024/25  4 days, 5 hours"}));
}

TEST_P(AbsenceFramesTest, AMiniFillsOneRowMoreThanItShows)
{
    // Ten absences are more than the low grid can take, so the row count is set by the grid and
    // not by the data.
    for (int day = 1; day <= 10; ++day)
        SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 1, day}});
    auto* all = qobject_cast<TfrmAbsenceMini*>(Mini(QStringLiteral("MMAll")));
    ASSERT_NE(all, nullptr);
    all->Grid().resize(300, 4 * 16);
    // Measured from the grid instead of written as a number, so the test holds for any row height.
    // If 3 rows fit, 4 are expected.
    const int fit = all->Grid().CalcVisibleRows();
    all->LoadData();
    EXPECT_EQ(all->Grid().RowCount(), fit + 1);
}

TEST_P(AbsenceFramesTest, TheViewShowsTheAbsenceAndItsEditClosesItForTheEditor)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B,
                                    .starts = {2025, 2, 3},
                                    .ends = {2025, 2, 4},
                                    .cause = m_illness,
                                    .comment = QStringLiteral("Fever")});
    auto* view = OpenCommand<TfrmAbsenceView>(TModuleCommand::mcView, TViewState::vsView, id, Day({2025, 2, 3}));
    ASSERT_NE(view, nullptr);
    // The plain text drops the formatting, so only the content of the preview is compared.
    const QString shown = view->Preview().RichView()->toPlainText();
    for (const QString& part : {Day({2025, 2, 3}) + "  -  " + Day({2025, 2, 4}), QStringLiteral("Illness"),
                                QStringLiteral("2024/25"), QStringLiteral("3B Norrbyskolan"), QStringLiteral("Fever")})
        EXPECT_TRUE(shown.contains(part)) << part.toStdString() << " in " << shown.toStdString();

    // The style message is sent through the TZVBusClient base, and the probe checks that the
    // preview is rendered anew because of it.
    EXPECT_TRUE(test::PreviewIsRestyledBy(view->Preview(),
                                          [view] { static_cast<TZVBusClient&>(*view).DoStyleChanged(TModuleID::miAbsence); }));

    // The edit button opens no editor here. It sends one command text that starts by closing the
    // view and carries the start day on to the editor.
    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().startsWith(QStringLiteral("Close#"))) << m_executed.last().toStdString();
    EXPECT_TRUE(m_executed.last().contains(Day({2025, 2, 3})));

    // The report runner installed in the set-up records the report, so name and rows can be
    // checked without a printer.
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAbsenceCardMyWorkReport);
    EXPECT_EQ(m_printed[0].mainRows[0].value(QStringLiteral("PatientName")), "Björn Lindqvist");
    EXPECT_EQ(m_printed[0].mainRows[0].value(QStringLiteral("ClassName")), "3B");
}

TEST_P(AbsenceFramesTest, AUnitWithoutSchoolsOfItsOwnIsOfferedEverySchool)
{
    // Asks the module again on each call, so the second result reflects the changed table.
    const auto names = [this] {
        QStringList found;
        const std::unique_ptr<DataSet> schools = m_module->GetSchools();
        for (schools->First(); !schools->Eof(); schools->Next())
            found << schools->FieldByName(QStringLiteral("Name")).AsString();
        return found;
    };
    EXPECT_EQ(names(), QStringList{"Norrbyskolan"});
    // There is no WHERE clause, so every class moves to the other unit. That leaves the current
    // unit with no school of its own and brings on the full list.
    SqlQuery(Db(), QStringLiteral("UPDATE school_classes SET unit_id = :other")).Bind(QStringLiteral("other"), m_soderby).Exec();
    EXPECT_EQ(names(), (QStringList{"Norrbyskolan", "Söderskolan"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AbsenceFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
