/*
 * Tests the diagnosis module from stored row to display: preview, journal lines, frames, actions
 * and printouts, along with the print options and the settings page. Most tests save rows on the
 * server and read them back through the module, so an expected text covers the whole path. The
 * base fixture records reports and executed commands in lists, which the tests compare instead of
 * opening a printer dialog or another module. Except for the plain check of the print kinds, the
 * tests run once per backend.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DiagnoseCasebookTest.h"
#include "DiagnoseSettings.h"
#include "Diagnose_Settings.h"
#include "Diagnose_New.h"
#include "FacadeProxy.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"
#include "uFrDiaPrOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;
using Line = test::RecordedLines::Line;
using Rows = QList<QPair<QString, QString>>;

// The helpers turn what the module renders into plain lists, so that a case can state its whole
// expected result.
class DiagnoseDataTest : public test::DiagnoseCasebookTest {
protected:
    // Version -1 gives the row's current state: a discontinuation made after the first save shows
    // up in it.
    Rows PreviewRows(int dataRowId)
    {
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, dataRowId, -1);
        return test::PreviewTableRows(preview);
    }

    // A line holds its heading, a number that is 0 for the diagnosis and 1 for the lines below it,
    // and the text. An unknown row leaves the list empty.
    QList<Line> JournalLines(int dataRowId)
    {
        test::RecordedLines lines(dataRowId);
        m_module->RenderDataRowPreview(lines);
        return lines.lines;
    }

    // Counts back from 20 March 2024, so the default of 1 gives 19 March at 23:50. Patient and
    // casebook are set here because the tests pass the result straight to Save, without the
    // defaults that Add fills in.
    test::NewDiagnose Diagnose(const char* name, int daysAgo = 1)
    {
        return {.patientId = kPatient,
                .journalTypeId = m_primary,
                .code = QStringLiteral("X1"),
                .name = QString::fromUtf8(name),
                .dataDate = QDateTime(QDate(2024, 3, 20).addDays(-daysAgo), QTime(23, 50))};
    }

    // Parses the command text and lets the module make the frame. The result is null when the
    // module makes none. A frame that is a child of m_owner is deleted through the returned
    // pointer first; Qt then takes it off its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> FrameFor(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        return std::unique_ptr<QWidget>(frame);
    }

    QWidget m_owner;
};

TEST_P(DiagnoseDataTest, PreviewAndJournalLinesShowWhatTheRowHolds)
{
    const QString registerName = QStringLiteral("Primary care diagnoses");
    // Preview and journal word the same row differently, and the texts are matched to the letter.
    // With main and secondary both set, the preview shows only "Main diagnosis", while the journal
    // lists the secondary line and then the main one. "Chronic " keeps its trailing space in the
    // preview but not in the journal. The code "J06 " is stored with a space that neither shows.
    const struct {
        const char* what;
        test::NewDiagnose diagnose;
        Rows preview;
        QList<Line> journal;
    } cases[] = {
        {"contact, neither main nor secondary",
         {.code = QStringLiteral("J06 "), .name = QStringLiteral("Cold")},
         {{"Code:", "J06"}, {"Diagnosis:", "Cold"}, {"Register:", ""}},
         {{"Diagnosis", 0, "J06 Cold"}}},
        {"main and secondary both set",
         {.code = QStringLiteral("R51"), .name = QStringLiteral("Headache"), .main = true, .secondary = true},
         {{"Code:", "R51"}, {"Diagnosis:", "Headache"}, {"", "Main diagnosis"}, {"Register:", ""}},
         {{"Diagnosis", 0, "R51 Headache"}, {"", 1, "Secondary diagnosis"}, {"", 1, "Main diagnosis"}}},
        {"chronic without a year",
         {.code = QStringLiteral("I10"), .name = QStringLiteral("Hypertension"), .chronic = true},
         {{"Code:", "I10"}, {"Diagnosis:", "Hypertension"}, {"", "Chronic "}, {"Register:", ""}},
         {{"Diagnosis", 0, "I10 Hypertension"}, {"", 1, "Chronic"}}},
        {"chronic since a year with three complements",
         {.code = QStringLiteral("E11"),
          .name = QStringLiteral("Diabetes"),
          .chronic = true,
          .chronicYear = QStringLiteral("2019"),
          .complements = {QStringLiteral("Eye disease"), QStringLiteral("Kidney disease"), QStringLiteral("Neuropathy")}},
         {{"Code:", "E11"},
          {"Diagnosis:", "Diabetes"},
          {"", "Chronic since 2019"},
          {"Complement:", "Eye Eye disease\nKid Kidney disease\nNeu Neuropathy"},
          {"Register:", ""}},
         {{"Diagnosis", 0, "E11 Diabetes"},
          {"", 1, "Chronic Since 2019"},
          {"Complement", 1, "Eye Eye disease"},
          {"", 1, "Kid Kidney disease"},
          {"", 1, "Neu Neuropathy"}}},
    };
    // Each case is copied, which lets the loop add patient and casebook to the diagnosis although
    // the table is const.
    for (auto [what, diagnose, preview, journal] : cases) {
        diagnose.patientId = kPatient;
        diagnose.journalTypeId = m_primary;
        const int id = Save(diagnose);
        EXPECT_EQ(PreviewRows(id), preview) << what;
        EXPECT_EQ(JournalLines(id), journal) << what;
    }
    // The rows above name no register and show an empty "Register:". This one refers to an item
    // and its list, so the register's name appears in the last row.
    const int registered = Save({.patientId = kPatient,
                                 .journalTypeId = m_primary,
                                 .code = QStringLiteral("I10"),
                                 .name = QStringLiteral("Hypertension"),
                                 .diaItemId = ItemId(QStringLiteral("I10")),
                                 .diaListId = PrimaryListId()});
    EXPECT_EQ(PreviewRows(registered).last(), (QPair<QString, QString>{"Register:", registerName}));
    // A list ID that does not exist gives an empty name and no failure.
    EXPECT_EQ(m_module->GetRegisterName(PrimaryListId() + 100), QString());
}

TEST_P(DiagnoseDataTest, ADiscontinuedRowShowsWhoDiscontinuedItAndTheComment)
{
    const int id = Save(Diagnose("Atrial fibrillation"));
    // The 1 is the version that the save above created; the call takes it along with the row ID.
    FacadeProxy::Call(Anna(), CancelDiagnose, id, 1, m_annaUserId, QDateTime(QDate(2024, 5, 6), QTime(11, 30)),
                      QStringLiteral("resolved"));
    const Rows rows = PreviewRows(id);
    // The five rows are code, diagnosis, discontinuation, comment and register, so the indexes
    // below depend on this size.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2].first, QStringLiteral("Discontinued:"));
    // Only the year and the ending are checked, which keeps the test independent of how the date
    // is formatted.
    EXPECT_TRUE(rows[2].second.contains(QStringLiteral("2024"))) << rows[2].second.toStdString();
    EXPECT_TRUE(rows[2].second.endsWith(QStringLiteral(" by Anna Berg"))) << rows[2].second.toStdString();
    EXPECT_EQ(rows[3], (QPair<QString, QString>{"Comment:", "resolved"}));
    const QList<Line> lines = JournalLines(id);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(std::get<0>(lines[1]), QStringLiteral("Discontinued"));
    EXPECT_EQ(lines[2], (Line{QString(), 1, QStringLiteral("resolved")}));
    EXPECT_TRUE(JournalLines(id + 1000).isEmpty()) << "an unknown row renders nothing";
}

TEST_P(DiagnoseDataTest, FramesAreMadeByCommandKind)
{
    const test::TNamedFrameMakers<DiagnoseFrameMakers, TDiagnoseFrame> made{TDiagnoseFrame::OverView, TDiagnoseFrame::View};
    // The stub writes the variant into the object name, so "miDiagnose;mcMini;2" can be recognised
    // as "mini2".
    SetDiagnoseMiniMaker([](QWidget* owner, TZVBusDispatcher&, TDiagnoseMiniVariant variant) -> QWidget* {
        auto* mini = new QWidget(owner);
        mini->setObjectName(QStringLiteral("mini%1").arg(int(variant)));
        return mini;
    });
    const int id = Save(Diagnose("Cold"));
    const struct {
        QString command;
        QString made;
    } cases[] = {
        {"miDiagnose;mcOverView;-1:",
         test::TNamedFrameMakers<DiagnoseFrameMakers, TDiagnoseFrame>::Name(TDiagnoseFrame::OverView)},
        {QStringLiteral("miDiagnose;mcView;vsView:%1:").arg(id),
         test::TNamedFrameMakers<DiagnoseFrameMakers, TDiagnoseFrame>::Name(TDiagnoseFrame::View)},
        {"miDiagnose;mcSettings;-1:", "TZVDiagnoseSettingsFrame"},
        {"miDiagnose;mcMini;2", "mini2"},
        {QStringLiteral("miDiagnose;mcPreView;vsView:%1:").arg(id), "TfrmDataRowPreViewRich"},
        {"miDiagnose;mcPopUp;-1:", ""},
    };
    for (const auto& [command, expected] : cases) {
        const std::unique_ptr<QWidget> frame = FrameFor(command);
        // No frame gives an empty name, as for mcPopUp. A frame without an object name, or one
        // expected under a name starting with T, is identified by its class without the namespace:
        // "qor::TZVDiagnoseSettingsFrame" becomes "TZVDiagnoseSettingsFrame". The rest go by
        // object name.
        const QString name = !frame ? QString()
                             : frame->objectName().isEmpty() || expected.startsWith(u'T')
                                 ? QString::fromLatin1(frame->metaObject()->className()).section(QStringLiteral("::"), -1)
                                 : frame->objectName();
        EXPECT_EQ(name, expected) << command.toStdString();
    }
    // The maker is installed through a free function and not on this test's module, so it is
    // removed here to keep it out of later tests.
    SetDiagnoseMiniMaker({});
    EXPECT_EQ(FrameFor(QStringLiteral("miDiagnose;mcMini;1")), nullptr) << "no mini panel while none is installed";

    QString caption;
    bool visible = false;
    QStringList variants;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, variants);
    // The number before the semicolon is the variant; GetMiniDefaultSize below takes it in the
    // same text form.
    EXPECT_EQ(variants, (QStringList{"1;Contact diagnoses", "2;Chronic diagnoses", "3;Combined"}));
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("1")), QSize(350, 100));
}

TEST_P(DiagnoseDataTest, TheActionsRunTheModulesCommandsAndTheNavigatorOffersThem)
{
    m_module->ModuleActions().findChild<QAction*>("act07NewDiagnose")->trigger();
    m_module->ModuleActions().findChild<QAction*>("act07ViewDiagnose")->trigger();
    // Neither command refers to a row, hence the -1 in both.
    EXPECT_EQ(m_executed, (QStringList{"miDiagnose;mcNew;vsNew:-1:", "miDiagnose;mcOverView;-1:"}));
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetModuleID(), 2);
    // The navigator must hold the module's own action object, so that its state and its trigger
    // are the same in both places.
    EXPECT_EQ(item->GetNewAction(), m_module->ModuleActions().findChild<QAction*>("act07NewDiagnose"));
    EXPECT_EQ(item->GetTag(), 0);
    EXPECT_EQ(m_module->ModuleContexts(), 38);
    EXPECT_NE(m_module->GetMainMenu()->findChild<QAction*>("muNewDiagnose"), nullptr);
}

// Kind 1 takes both rows tried, and kind 2 takes chronic rows whether discontinued or not. Kind 3
// takes only contact rows that are still current. Kind 4 takes the discontinued chronic row it is
// given, while 5 and 0 refuse theirs. A canceledBy of 0 means not discontinued; 7 is just some
// user.
TEST(DiagnosePrintAccepts, EachKindPrintsItsRows)
{
    const struct {
        int kind;
        int canceledBy;
        bool chronic;
        bool printed;
    } cases[] = {{1, 0, false, true},  {1, 7, true, true},   {2, 0, true, true},   {2, 7, true, true},
                 {2, 0, false, false}, {3, 0, false, true},  {3, 7, false, false}, {3, 0, true, false},
                 {4, 7, true, true},   {5, 0, false, false}, {0, 0, true, false}};
    for (const auto& [kind, canceledBy, chronic, printed] : cases)
        EXPECT_EQ(DiagnosePrintAccepts(kind, canceledBy, chronic), printed) << kind << " " << canceledBy << " " << chronic;
}

TEST_P(DiagnoseDataTest, PrintoutsGroupChronicDiscontinuedAndContactRows)
{
    // The dates run against the groups: the discontinued chronic row is the oldest, then come the
    // chronic one, the contact and the old contact. Sorting by date alone would put "stopped"
    // first, so the expected order shows that the group comes before the date.
    Save({.patientId = kPatient,
          .journalTypeId = m_primary,
          .name = QStringLiteral("contact"),
          .dataDate = QDateTime(QDate(2024, 1, 3), QTime(9, 0))});
    Save({.patientId = kPatient,
          .journalTypeId = m_primary,
          .name = QStringLiteral("chronic"),
          .chronic = true,
          .dataDate = QDateTime(QDate(2024, 1, 2), QTime(9, 0))});
    const int stopped = Save({.patientId = kPatient,
                              .journalTypeId = m_primary,
                              .name = QStringLiteral("stopped"),
                              .chronic = true,
                              .dataDate = QDateTime(QDate(2024, 1, 1), QTime(9, 0))});
    const int stoppedContact = Save({.patientId = kPatient,
                                     .journalTypeId = m_primary,
                                     .name = QStringLiteral("old contact"),
                                     .dataDate = QDateTime(QDate(2024, 1, 4), QTime(9, 0))});
    // A discontinued chronic row moves to group 2, but a discontinued contact stays in group 3.
    // The full list therefore ends with "old contact:3", while the contact list leaves that row
    // out.
    for (int id : {stopped, stoppedContact})
        FacadeProxy::Call(Anna(), CancelDiagnose, id, 1, m_annaUserId, QDateTime(QDate(2024, 2, 1), QTime(8, 0)), QString());
    // The same datasets serve every print below, so a filter or sort order left behind by one list
    // would show up in the next.
    auto [rows, complements] = FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary);

    const struct {
        TDiagnosePrintKind kind;
        QString report;
        QStringList printed;
    } cases[] = {
        {TDiagnosePrintKind::AllRows, kDiagnoseList1Report, {"chronic:1", "stopped:2", "contact:3", "old contact:3"}},
        {TDiagnosePrintKind::Chronic, kDiagnoseList2Report, {"chronic:1", "stopped:2"}},
        {TDiagnosePrintKind::Contact, kDiagnoseList3Report, {"contact:3"}},
    };
    for (const auto& [kind, report, printed] : cases) {
        m_printed.clear();
        // The recorded report now answers false. A list must return true all the same, whereas the
        // card further down passes the false on to its caller.
        m_printAnswer = false;
        // Direct printing is asked for here, yet a list runs with its options frame and without
        // direct printing. The card below does print directly and has no options.
        EXPECT_TRUE(m_module->PrintDiagnoses(report, kind, true, complements.get(), *rows)) << "lists answer true";
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, report);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Diagnoses"));
        EXPECT_EQ(m_printed[0].rows, printed) << report.toStdString();
        EXPECT_TRUE(m_printed[0].hasOptions);
        EXPECT_FALSE(m_printed[0].directPrint);
    }
    m_printed.clear();
    // A card can be printed without a complement dataset, so null is passed here.
    EXPECT_FALSE(m_module->PrintDiagnoses(kDiagnoseCard1Report, TDiagnosePrintKind::Card, true, nullptr, *rows))
        << "a card answers the print";
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed[0].directPrint);
    EXPECT_FALSE(m_printed[0].hasOptions);
}

TEST_P(DiagnoseDataTest, PrintOptionsStartAtTheFirstAndLastDatesAndFilterByDay)
{
    // Declared before the options frame, which goes on sorting and filtering it when its controls
    // change, so the dataset is destroyed after the frame.
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    rows.AddFieldDef({QStringLiteral("Sort"), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("Name"), FieldType::String, 20});
    // The rows are out of date order, and the latest is one minute before midnight, to test both
    // the search for the limits and the end of the last day.
    const std::tuple<QDateTime, int, const char*> source[] = {
        {QDateTime(QDate(2024, 6, 1), QTime(23, 59)), 3, "last"},
        {QDateTime(QDate(2019, 2, 1), QTime(8, 0)), 3, "first"},
        {QDateTime(QDate(2021, 5, 5), QTime(8, 0)), 1, "chronic"},
    };
    for (const auto& [date, sort, name] : source) {
        rows.Append();
        rows.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(date);
        rows.FieldByName(QStringLiteral("Sort")).SetAsInteger(sort);
        rows.FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(name));
        rows.Post();
    }
    TfrDiaPrOptions options;
    EXPECT_FALSE(options.findChild<QDateEdit*>("dtpFrom")->isEnabled()) << "disabled without a dataset";
    // Set before the dataset, so that the first sort already groups by Sort ahead of the date.
    options.SetSortPrefix(QStringLiteral("Sort ASC"));
    options.SetDataSet(&rows);
    // Walks the source dataset itself, since the frame applies its filter and order there and not
    // to a copy.
    const auto names = [&rows] {
        QStringList found;
        for (rows.First(); !rows.Eof(); rows.Next())
            found << rows.FieldByName(QStringLiteral("Name")).AsString();
        return found;
    };
    // The limits come from all rows, whatever their group: the earliest is from 2019 and the
    // latest from 2024, although the chronic row of 2021 is listed first.
    EXPECT_EQ(options.findChild<QDateEdit*>("dtpFrom")->date(), QDate(2019, 2, 1));
    EXPECT_EQ(options.findChild<QDateEdit*>("dtpTo")->date(), QDate(2024, 6, 1));
    EXPECT_TRUE(options.findChild<QRadioButton*>("rbDateAsc")->isChecked());
    EXPECT_EQ(names(), (QStringList{"chronic", "first", "last"})) << "late on the last day still passes";

    // Only the two rows of group 3 change places; "chronic" is alone in group 1 and stays on top.
    options.findChild<QRadioButton*>("rbDateDesc")->click();
    EXPECT_EQ(names(), (QStringList{"chronic", "last", "first"})) << "the grouping by Sort stays";
    // One day earlier excludes "last" of 1 June, while the rows of 2019 and 2021 still lie within
    // the range.
    options.findChild<QDateEdit*>("dtpTo")->setDate(QDate(2024, 5, 31));
    EXPECT_EQ(names(), (QStringList{"chronic", "first"}));
}

TEST_P(DiagnoseDataTest, TheSettingsPageWritesOnlyWhatTheUserChanged)
{
    TRegItem& tree = *m_session.Settings();
    TZVDiagnoseSettingsFrame page;
    page.ActivatePage();
    page.SavePage();
    // Loading sets the controls from code, and that must not count as a change. A save that wrote
    // defaults would leave entries under the root.
    EXPECT_EQ(DiagnoseSettingsRoot(tree)->Count(), 0) << "opened and closed without a change";

    // Stores the register tab as an earlier choice. It takes a second page to see it, because a
    // page reads the settings only on its first activation.
    TZVDiagnoseSettings(DiagnoseSettingsRoot(tree)).SetNewDiagnoseTab(1);
    TZVDiagnoseSettingsFrame second;
    second.ActivatePage();
    EXPECT_TRUE(second.findChild<QRadioButton*>("rbRegTab")->isChecked());
    second.findChild<QCheckBox*>("cbFullText")->click();
    // Choosing "Find" switches "Register" off, and that is the change which makes the page store 0
    // over the 1.
    second.findChild<QRadioButton*>("rbSeekTab")->click();
    second.SavePage();
    const TZVDiagnoseSettings settings(DiagnoseSettingsRoot(tree));
    EXPECT_TRUE(settings.GetFullTextDefault());
    EXPECT_EQ(settings.GetNewDiagnoseTab(), 0);
    // The box for the comment was not touched, so its setting still reads as the default.
    EXPECT_FALSE(settings.GetToComment());
    EXPECT_EQ(settings.GetListPrechoosen(m_primary), -1);
}

// Repeats the parameterized tests for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
