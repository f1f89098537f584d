/*
 * Tests how the report manager builds, shows and designs document forms, report definitions and
 * templates against the demo server. Replacements for the designer, the fill-in window and the
 * administration dialog are installed as process-wide hooks and record what they are given. In the
 * form tests the stream argument picks the path: with a stream the layout goes to the designer and
 * comes back in it, without one the fill-in window opens. Layouts are told apart by their left
 * margin, 12 as stored and 77 after the designer, so hooks must be in place before the manager is
 * called.
 */
#include "DataSet.h"
#include "Database.h"
#include "FormInput.h"
#include "FormPlacement.h"
#include "FrameDataServerFixture.h"
#include "LayoutXml.h"
#include "ReportDesigner.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "ReportManagerDialogs.h"
#include "ScriptedDialogs.h"
#include "StoredDocForms.h"
#include "SqlQuery.h"
#include "ZVParty.h"
#include "ZVReport.h"
#include "ZVReportManager.h"

#include "QtPrinters.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Moves the left margin so a test sees that the designer's layout came back.
class RecordingDesigner final : public ReportDesigner {
public:
    // Differs from the 12 of the stored layouts, so a margin read back tells whether the
    // designer's change arrived.
    static constexpr int kDesignedMargin = 77;
    bool keepChanges = true;
    QStringList captions;
    QStringList pipelines;
    std::vector<DesignerPalette> palettes;

    // Changes the layout in place only when keepChanges is set, and returns that flag as the
    // user's answer, so one switch plays both keeping and discarding.
    bool Design(Layout& layout, const QString& caption, const DataContext& data, DesignerPalette palette) override
    {
        captions << caption;
        palettes.push_back(palette);
        // Only the pipelines of the latest call are kept, while captions and palettes pile up over
        // the calls.
        pipelines.clear();
        for (const auto& pipeline : data.Pipelines())
            pipelines << pipeline->Name();
        if (keepChanges)
            layout.page.marginLeft = kDesignedMargin;
        return keepChanges;
    }
};

// Notes the fill-in window and closes it as soon as it is shown.
class ClosingFormInput final : public FormInput {
public:
    QString windowName;
    QString windowTitle;
    QRect windowGeometry;
    int pipelineCount = 0;

    // Copies what the tests need out of the window and the report, so that nothing here points to
    // them after the call.
    void ShowFormInWindow(QWidget& window, TZVReport& report) override
    {
        windowName = window.objectName();
        windowTitle = window.windowTitle();
        windowGeometry = window.geometry();
        pipelineCount = int(report.Context().Pipelines().size());
        // Queued, so the reject is delivered by the event loop and not inside this call, where the
        // window may not be running yet. It is invoked by name because the parameter is a plain
        // QWidget, which has no such slot.
        QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
    }
};

// Keeps each administration request, with its run callback, so that a test can call it afterwards
// as the dialog would.
class RecordingAdministration final : public ReportManagerDialogs {
public:
    std::vector<AdministrationRequest> requests;
    PrintoutListResult ShowPrintoutList(const QList<PrintoutEntry>&, bool, const PrintCallback&) override
    {
        return PrintoutListResult::Cancelled;
    }
    void ShowAdministration(const AdministrationRequest& request) override { requests.push_back(request); }
};

// A default layout apart from the margin, in the stored form that the facade takes.
QByteArray LayoutWithMargin(int marginLeft)
{
    Layout layout;
    layout.page.marginLeft = marginLeft;
    return SaveLayout(layout);
}

// The demo patient Öberg in primary care with two attentions and a school class, and a form.
class ReportManagerFormsTest : public test::FrameDataServerTest {
protected:
    static constexpr int kClassId = 31;

    // The rows go straight into the server's database once for the suite, so each test finds the
    // same two attentions and one attendance. A test that changed them would affect the others.
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        // Takes everything after the first colon of the server name as the database path. Later
        // colons stay in it: "a:C:/x" gives "C:/x".
        Database database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1));
        // One category that has a text and one that has none, so both outcomes of the lookup are
        // covered.
        for (const char* category : {"A", "X"}) {
            SqlQuery(database, QStringLiteral("INSERT INTO patient_attentions (patient_id, journal_type_id, text, "
                                              "atc_code, category) VALUES (:patient, :type, 'Penicillin', 'J01CE02', :category)"))
                .Bind(QStringLiteral("patient"), Ids().obergPatientId)
                .Bind(QStringLiteral("type"), Ids().primaryCareJournalTypeId)
                .Bind(QStringLiteral("category"), QString::fromLatin1(category))
                .Exec();
        }
        // A null time beside a valid date means midnight in QDateTime, so both ends are whole
        // dates.
        SqlQuery(database, QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, "
                                          "end_date) VALUES (:patient, :class, '3B', :start, :end)"))
            .Bind(QStringLiteral("start"), QDateTime(QDate(2020, 8, 1), QTime()))
            .Bind(QStringLiteral("end"), QDateTime(QDate(2030, 6, 30), QTime()))
            .Bind(QStringLiteral("patient"), Ids().obergPatientId)
            .Bind(QStringLiteral("class"), kClassId)
            .Exec();
    }

    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        // Storing forms and templates needs the administrator's rights.
        StartSessionAs(QStringLiteral("admin"));
        OpenObergsPrimaryCare(m_party);
        // Stored before each test, so m_formId refers to a form with margin 12 whatever earlier
        // tests did.
        m_formId = StoreForm(QStringLiteral("Referral"), LayoutWithMargin(12));
        m_manager.Party = &m_party;
        InstallReportDesigner(&m_designer);
        InstallFormInput(&m_formInput);
    }

    // Both hooks point to members of the fixture, so they are cleared before it is destroyed.
    void TearDown() override
    {
        InstallFormInput(nullptr);
        InstallReportDesigner(nullptr);
    }

    // Passes no id, so each call adds a form and never changes an existing one.
    int StoreForm(const QString& name, const QByteArray& layout)
    {
        return test::StoreDocForm(m_frameData.Facade(), name, layout);
    }

    // A template "Graph" under a new GUID.
    QUuid StoreTemplate(const QByteArray& layout)
    {
        // A new GUID for each call keeps templates apart even though they share the name "Graph".
        const QUuid guid = QUuid::createUuid();
        auto templates = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::NewTemplate);
        templates->Append();
        // The text with braces is the key, and a later lookup has to write the GUID the same way.
        templates->FieldByName(QStringLiteral("TemplateGuid")).SetAsString(guid.toString(QUuid::WithBraces));
        templates->FieldByName(QStringLiteral("TemplateName")).SetAsString(QStringLiteral("Graph"));
        templates->FieldByName(QStringLiteral("Template")).SetAsBytes(layout);
        templates->Post();
        FacadeProxy::Call(m_frameData.Facade(), ReportFacade::SaveTemplate, *templates);
        return guid;
    }

    // Gives a reference to data reached through the report, so callers keep the report while they
    // use it.
    static DataSet& PipelineData(const TZVReport& report, const QString& name) { return report.Context().Resolve(name).Data(); }

    TZVParty m_party;
    TZVReportManager m_manager;
    RecordingDesigner m_designer;
    ClosingFormInput m_formInput;
    int m_formId = 0;
};

TEST_F(ReportManagerFormsTest, AFormReportHasTheAttentionsWithTheirCategoryText)
{
    const auto report = m_manager.CreateFormReport(m_formId);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(m_manager.FormName(), "Referral");
    DataSet& attentions = PipelineData(*report, QStringLiteral("PatientAttentions"));
    ASSERT_EQ(attentions.RecordCount(), 2);
    QStringList rows;
    for (attentions.First(); !attentions.Eof(); attentions.Next())
        rows << attentions.FieldByName(QStringLiteral("Category")).AsString() + u'|' +
                    attentions.FieldByName(QStringLiteral("CategoryText")).AsString() + u'|' +
                    attentions.FieldByName(QStringLiteral("ATCCode")).AsString();
    // The second row has nothing between its bars: a category without a text gives an empty
    // string, and the row is still listed.
    EXPECT_EQ(rows, (QStringList{"A|Hypersensitivity|J01CE02", "X||J01CE02"}));
    // The position is checked as well as the name: the comment has to be the fourth field, and a
    // memo.
    EXPECT_EQ(attentions.FieldDefs()[3].name, "Comment");
    EXPECT_EQ(attentions.FieldDefs()[3].type, FieldType::Memo);
}

TEST_F(ReportManagerFormsTest, AFormReportHasTheSchoolAttendance)
{
    const auto report = m_manager.CreateFormReport(m_formId);
    ASSERT_NE(report, nullptr);
    DataSet& attendance = PipelineData(*report, QStringLiteral("PatientSchoolAttendance"));
    ASSERT_EQ(attendance.RecordCount(), 1);
    attendance.First();
    EXPECT_EQ(attendance.FieldByName(QStringLiteral("ClassId")).AsInteger(), kClassId);
}

// Each case takes away one condition: the first names the patient explicitly, the second leaves
// the party without a journal type. The patient's own data is expected in both.
TEST_F(ReportManagerFormsTest, APatientOverrideOrNoCasebookLeavesOutAttentionsAndAttendance)
{
    struct Case {
        const char* name;
        int patientOverride;
        bool inCasebook;
    };
    // The override is only a flag here: 0 or more makes the loop pass Öberg's id, and -1 is passed
    // on as no override.
    const Case cases[] = {{"Override", 0, true}, {"NoJournalType", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, so the override of the first does not reach the second.
        TZVReportManager manager;
        manager.Party = &m_party;
        manager.SetPatientID(c.patientOverride >= 0 ? Ids().obergPatientId : -1);
        // The party is shared by the cases, so its journal type is set in both directions.
        m_party.SetJournalTypeID(c.inCasebook ? Ids().primaryCareJournalTypeId : 0);
        const auto report = manager.CreateFormReport(m_formId);
        ASSERT_NE(report, nullptr);
        QStringList names;
        for (const auto& pipeline : report->Context().Pipelines())
            names << pipeline->Name();
        EXPECT_FALSE(names.contains("PatientAttentions"));
        // The attendance differs from the attentions: it is expected with the override in the
        // casebook (0 >= 0 and true), and missing in the second case, where both conditions fail.
        EXPECT_EQ(names.contains("PatientSchoolAttendance"), c.patientOverride >= 0 && c.inCasebook);
        EXPECT_TRUE(names.contains("Patient"));
    }
}

TEST_F(ReportManagerFormsTest, ShowFormOpensTheFillInWindowUnderTheFormName)
{
    // No stream, so the form is filled in and not designed. The passed name differs from the
    // stored one to show which of them becomes the title.
    EXPECT_TRUE(m_manager.ShowForm(m_formId, QStringLiteral("ignored"), nullptr));
    EXPECT_EQ(m_formInput.windowName, "FormInPut");
    EXPECT_EQ(m_formInput.windowTitle, "Referral");
    EXPECT_GT(m_formInput.pipelineCount, 0);
    EXPECT_TRUE(m_designer.captions.isEmpty());
}

TEST_F(ReportManagerFormsTest, TheFillInWindowTakesTheScreenHeightOverAStoredPlacementCentredWithinTheScreen)
{
    // Gives the placement saved below a settings store, and leaves one that is already there
    // alone.
    if (!FrameData()->Settings())
        FrameData()->SetSettings(std::make_unique<TRegItem>());
    QWidget stored;
    // The same object name as the fill-in window's, so the small geometry is stored as that
    // window's placement.
    stored.setObjectName(QStringLiteral("FormInPut"));
    stored.setGeometry(5, 5, 300, 200);
    SaveFormPlacement(&stored);
    QWidget probe;
    probe.setObjectName(QStringLiteral("FormInPut"));
    // Proves that there is a placement to override; without it the size check below would show
    // nothing.
    ASSERT_TRUE(RestoreFormPlacement(&probe, false)) << "the placement is stored";
    QMainWindow mainWindow;
    // Low and near the top on purpose. Its middle is at about y = 280, so a window 750 high
    // centred on it would start near -95 and has to be moved down.
    mainWindow.setGeometry(100, 80, 600, 400);
    mainWindow.show();

    EXPECT_TRUE(m_manager.ShowForm(m_formId, QStringLiteral("ignored"), nullptr));
    const int height = QGuiApplication::primaryScreen()->availableGeometry().height() - 50;
    // Multiplies before dividing, as integer division would lose the ratio: 800 available pixels
    // give a height of 750 and a width of 7500 / 12 = 625.
    EXPECT_EQ(m_formInput.windowGeometry.size(), QSize(height * 10 / 12, height));
    // Two pixels of slack for the rounding when odd sizes are halved.
    EXPECT_LE(std::abs(m_formInput.windowGeometry.center().x() - mainWindow.frameGeometry().center().x()), 2)
        << "centred on the main window";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(m_formInput.windowGeometry))
        << "the short main window would put the top above the screen";
}

TEST_F(ReportManagerFormsTest, ShowFormWithAStreamDesignsTheFormIntoIt)
{
    struct Case {
        const char* name;
        bool keepChanges;
        bool expected;
        int storedMargin; // -1: stream untouched
    };
    // A discarded design has to return false and leave the stream empty, not hand back the
    // unchanged layout.
    const Case cases[] = {{"Kept", true, true, RecordingDesigner::kDesignedMargin}, {"Discarded", false, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_designer.keepChanges = c.keepChanges;
        QByteArray stream;
        EXPECT_EQ(m_manager.ShowForm(m_formId, QStringLiteral("Referral"), &stream), c.expected);
        // The designer is shared by both cases and its captions pile up, so the latest one belongs
        // to this case.
        EXPECT_EQ(m_designer.captions.last(), "Referral");
        EXPECT_EQ(m_designer.palettes.back(), DesignerPalette::Form) << "a form offers the fill-in fields";
        EXPECT_TRUE(m_designer.pipelines.contains("PatientAttentions"));
        if (c.storedMargin < 0)
            EXPECT_TRUE(stream.isEmpty());
        else
            EXPECT_EQ(LoadLayout(stream).page.marginLeft, c.storedMargin);
        // With a stream the fill-in window must stay closed, whatever the designer answered.
        EXPECT_TRUE(m_formInput.windowName.isEmpty());
    }
}

// A missing form is reported by false or a null report, not by an exception, and neither the
// designer nor the window may open on the way.
TEST_F(ReportManagerFormsTest, ShowFormOfAMissingFormRunsNothing)
{
    QByteArray stream;
    EXPECT_FALSE(m_manager.ShowForm(m_formId + 100, QStringLiteral("Gone"), &stream));
    EXPECT_FALSE(m_manager.ShowForm(m_formId + 100, QStringLiteral("Gone"), nullptr));
    EXPECT_TRUE(m_designer.captions.isEmpty());
    EXPECT_TRUE(m_formInput.windowName.isEmpty());
    EXPECT_EQ(m_manager.CreateFormReport(m_formId + 100), nullptr);
}

// Id 0 stands for a new form. With no designer to change it, the call still succeeds and the
// stream gets a default layout, recognized by its margin.
TEST_F(ReportManagerFormsTest, ANewFormWithoutDesignerIsAnEmptyLayout)
{
    InstallReportDesigner(nullptr);
    QByteArray stream;
    EXPECT_TRUE(m_manager.ShowForm(0, QStringLiteral("New"), &stream));
    EXPECT_EQ(LoadLayout(stream).page.marginLeft, Layout().page.marginLeft);
}

TEST_F(ReportManagerFormsTest, EditFormsOpensTheAdministrationInFormsModeRunningShowForm)
{
    RecordingAdministration administration;
    InstallReportManagerDialogs(&administration);
    m_manager.EditForms();
    // Uninstalled before the first assertion: a failing one leaves the test at once, and the hook
    // would go on pointing to a destroyed local.
    InstallReportManagerDialogs(nullptr);
    ASSERT_EQ(administration.requests.size(), 1u);
    const AdministrationRequest& request = administration.requests[0];
    EXPECT_EQ(request.mode, AdministrationMode::Forms);
    EXPECT_EQ(request.party, &m_party);
    EXPECT_TRUE(request.reportItemName.isEmpty());
    // An empty callback would throw when called, so it is checked first.
    ASSERT_TRUE(request.run);
    // Calling it as the dialog would, with no stream, has to end in the fill-in window, as
    // ShowForm does.
    EXPECT_TRUE(request.run(m_formId, QStringLiteral("Referral"), true, nullptr));
    EXPECT_EQ(m_formInput.windowTitle, "Referral");
}

TEST_F(ReportManagerFormsTest, EditFormsNeedsAPartyAndDialogs)
{
    EXPECT_THROW(m_manager.EditForms(), Exception); // no dialogs installed
    // This manager is tried with dialogs installed, so the missing party is the only thing left to
    // make it throw.
    TZVReportManager withoutParty;
    RecordingAdministration administration;
    InstallReportManagerDialogs(&administration);
    EXPECT_THROW(withoutParty.EditForms(), Exception);
    InstallReportManagerDialogs(nullptr);
    EXPECT_TRUE(administration.requests.empty());
}

// Designing definitions through the run callback of the administration.

TEST_F(ReportManagerFormsTest, RunReportDefinitionWithAStreamDesignsTheDefinition)
{
    m_manager.ReportName = QStringLiteral("Patient_Card");
    // The id is looked up by the report's name, so the test does not rest on the demo store's
    // numbering.
    auto definitions = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetReportDefinitions, m_manager.ReportName);
    definitions->First();
    const int id = definitions->FieldByName(QStringLiteral("ReportDefId")).AsInteger();
    QByteArray stream;
    EXPECT_TRUE(m_manager.RunReportDefinition(id, QStringLiteral("Patient card"), false, &stream));
    EXPECT_EQ(m_designer.captions, QStringList{"Patient card"});
    EXPECT_EQ(m_designer.palettes, std::vector{DesignerPalette::Report}) << "a printout offers no fill-in fields";
    EXPECT_TRUE(m_designer.pipelines.contains("Patient"));
    EXPECT_EQ(LoadLayout(stream).page.marginLeft, RecordingDesigner::kDesignedMargin);
    // Designing still makes this the last used definition, although it counts as no printout and
    // logs none.
    EXPECT_EQ(LastReportDefId(), id);
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 0);
}

// Id 0 has no stored layout: with a stream it can be designed, without one there is nothing to
// print and the call returns false. The single caption shows that the second call did not reach
// the designer.
TEST_F(ReportManagerFormsTest, RunReportDefinitionOfANewLayoutNeverPrints)
{
    m_manager.ReportName = QStringLiteral("Patient_Card");
    QByteArray stream;
    EXPECT_TRUE(m_manager.RunReportDefinition(0, QStringLiteral("First"), false, &stream));
    EXPECT_EQ(LoadLayout(stream).page.marginLeft, RecordingDesigner::kDesignedMargin);
    EXPECT_FALSE(m_manager.RunReportDefinition(0, QStringLiteral("First"), false, nullptr));
    EXPECT_EQ(m_designer.captions.size(), 1);
}

// Designing a template stored under a GUID.

TEST_F(ReportManagerFormsTest, DesignTemplateByGuidSavesTheDesignedTemplateOnYesOnly)
{
    const QUuid guid = StoreTemplate(LayoutWithMargin(12));
    // Fetches the template from the server at each call, so it shows what was saved and not what
    // the manager holds in memory.
    const auto storedMargin = [&] {
        auto stored = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetTemplate, guid.toString(QUuid::WithBraces),
                                        QStringLiteral("Graph"));
        stored->First();
        return LoadLayout(stored->FieldByName(QStringLiteral("Template")).AsBytes()).page.marginLeft;
    };
    struct Case {
        const char* name;
        ModalResult answer;
        int expectedMargin;
    };
    // The order matters, as both cases use the same stored template: No has to leave 12, and only
    // then may Yes write 77. The other way round, No would find 77.
    const Case cases[] = {{"No", mrNo, 12}, {"Yes", mrYes, RecordingDesigner::kDesignedMargin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case, so the single recorded message is the question of this case.
        test::ScriptedDialogs messages;
        messages.AnswerMessage(c.answer);
        m_manager.DesignTemplateByGuid(guid, QStringLiteral("Patient_Card"), QStringLiteral("Graph"),
                                       QStringLiteral("Graph layout"));
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(messages.Calls()[0].text, "Do you want to save changes?");
        EXPECT_EQ(m_designer.captions.last(), "Graph layout");
        EXPECT_EQ(storedMargin(), c.expectedMargin);
    }
}

TEST_F(ReportManagerFormsTest, DesignTemplateByGuidNeedsADesignerAndAStoredTemplate)
{
    // An unknown GUID ends quietly, without the designer and without an exception.
    m_manager.DesignTemplateByGuid(QUuid::createUuid(), QStringLiteral("Patient_Card"), QStringLiteral("Graph"),
                                   QStringLiteral("Graph layout"));
    EXPECT_TRUE(m_designer.captions.isEmpty());
    InstallReportDesigner(nullptr);
    // The template exists this time, so the exception comes from the missing designer.
    const QUuid guid = StoreTemplate(LayoutWithMargin(12));
    EXPECT_THROW(m_manager.DesignTemplateByGuid(guid, QStringLiteral("Patient_Card"), QStringLiteral("Graph"),
                                                QStringLiteral("Graph layout")),
                 Exception);
}

} // namespace
} // namespace qor
