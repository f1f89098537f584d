/*
 * Runs the report facade's operations through FacadeProxy on an embedded server, once per test
 * backend. SetUp prepares two units, an ordinary member, an administrator and the demo reports;
 * the tests then act as one or the other by the ticket they send. One group takes stored templates
 * through LoadLayout, and partly on through ReportEngine to the printed texts. The other saves,
 * changes or logs rows and confirms the outcome with a second facade call or plain SQL, which also
 * shows that a refused call left nothing behind.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "LayoutBindings.h"
#include "EmbeddedFacadeFixture.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "FrameSetSchema.h"
#include "LayoutXml.h"
#include "PageList.h"
#include "ReportEngine.h"
#include "ReportEvaluator.h"
#include "ReportLayout.h"
#include "ReportPipeline.h"
#include "PatientSchema.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "WarningServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// Expected when a save is sent without the system administrator's right. It is compared with what
// ErrorCodeOf returns, not with the complete code of the exception, as kFacadeProtocolViolation
// is.
constexpr int kAdminRightsRequired = 197;
// Expected when a printout is logged for a unit the caller is not a member of.
constexpr int kNotUnitMember = 244;

// Gives each test the schema, the facades and a small set of users and units. The tests share no
// rows through members: the ids and tickets are filled in by SetUp, and what a test needs beyond
// them it adds itself.
class ReportFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // The tables that SetUp and the tests write to have to come from this list. The warning tables
    // are appended because one test saves warnings before it reads them through the report facade.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations() +
               DataRowHeadMigrations() + test::WarningTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The report facade is what the tests call; the warnings are registered beside it for the
        // test that writes them with test::SaveNewWarning.
        RegisterReportFacade(dispatcher);
        test::RegisterWarnings(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class only ends the base SetUp, not this one. Without the check the
        // rows below would be written although the backend was ruled out.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        // No user gets a membership here, so calls for this unit show what happens to an outsider.
        // The warnings test adds Anna to it later, for itself.
        m_otherUnitId = rows.AddUnit(QStringLiteral("Elsewhere"));
        const int anna = rows.AddUser({"anna", "pw"});
        const int admin = rows.AddUser({"admin", "pw", true});
        rows.AddMembership(anna, m_unitId);
        rows.AddMembership(admin, m_unitId, true);
        m_userTicket = OpenSession(anna, m_unitId);
        // The administrator's level is asked for when the session opens, yet the ticket alone does
        // not carry the right: once users.system_admin is cleared, a save with this same ticket is
        // refused.
        m_adminTicket = OpenSession(admin, m_unitId, kSystemAdminLevel);
        test::AddTestPatient(Db(), {.name = "Öberg, Märta Åsa", .codeNumber = "19480312-2383"});
        // The warnings test looks this type up by its name, so the text must stay the same in both
        // places.
        SqlQuery(Db(), "INSERT INTO journal_types (name) VALUES ('Primary care')").Exec();
        // Brings the report items, definitions, layouts and the unit code that the tests read
        // back. Several tests depend on its exact content, such as the two definitions of
        // Warning_List1 or the single unit code of m_unitId.
        AddReportDemoData(Db());
    }

    // Returns the facade's own code taken out of the exception, or -1 when the call went through,
    // so a missing refusal shows up as a mismatch with codes such as 197. Exceptions of other
    // types are not caught and fail the test. The result of the call is dropped, which lets
    // lambdas that return a count be passed as well.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return -1;
    }

    // A new definition of the item, sent with the ticket; the rows stored.
    int SaveNewDefinition(const QString& ticket, const QString& name)
    {
        // NewReportDefinition delivers the dataset with its fields, so no field has to be defined
        // here. The row must be posted before it is sent. A refusal leaves this method as an
        // exception, which callers catch with ErrorCodeOf.
        auto definitions = FacadeProxy::Call({kEmbeddedServerName, ticket}, ReportFacade::NewReportDefinition);
        definitions->Append();
        definitions->FieldByName("ReportName").SetAsString("Warning_List1");
        definitions->FieldByName("Name").SetAsString(name);
        definitions->FieldByName("Active").SetAsBoolean(true);
        // A bare root element is enough, since the tests that use this row look only at its name
        // and at whether it was saved.
        definitions->FieldByName("Template").SetAsBytes("<qor-layout/>");
        definitions->Post();
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, ReportFacade::SaveReportDefinitions, *definitions);
    }

    QStringList DefinitionNames(const QString& item)
    {
        // Reads with the ordinary user's ticket even after an administrator's save, so the names
        // are those a member gets to see. They keep the order of the reply, which the Patient_Card
        // test compares.
        QStringList names;
        auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, item);
        for (definitions->First(); !definitions->Eof(); definitions->Next())
            names.append(definitions->FieldByName("Name").AsString());
        return names;
    }

    int m_unitId = 0;
    int m_otherUnitId = 0;
    QString m_userTicket;
    QString m_adminTicket;
};

TEST_P(ReportFacadeTest, EveryCaseReportItemHasADemoLayoutTheEngineLoads)
{
    // The item and its definitions are separate lookups: the first tells that the report exists,
    // the second brings its stored layouts.
    for (const char* form : {"Case_List1", "Case_List2", "Case_Card1"}) {
        EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportItem, form)->RecordCount(), 1)
            << form;
        auto forms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, form);
        // ASSERT rather than EXPECT, because the next line reads the Template of the current row
        // and needs one to be there.
        ASSERT_EQ(forms->RecordCount(), 1) << form;
        EXPECT_NO_THROW(LoadLayout(forms->FieldByName("Template").AsBytes())) << form;
    }
}

// Formulas that name a field ("Casebook.DataRowId"), as the layouts' group fields are written.
class FieldNameEvaluator final : public ReportEvaluator {
public:
    // The whole trimmed formula is looked up as one name, with no operators or functions:
    // "Casebook.DataRowId" finds its value, while a sum of two fields would be looked up as a
    // single name and, if that is unknown, throw. Layouts that need real expressions cannot be run
    // with this evaluator.
    QVariant Evaluate(const QString& formula, const Lookup& lookup) const override
    {
        const std::optional<QVariant> value = lookup(formula.trimmed());
        // An empty optional means that the name is unknown. A known field without a value comes
        // back as a null QVariant and is returned, so empty fields do not stop the report.
        if (!value)
            throw Exception(QStringLiteral("Unknown identifier ") + formula);
        return *value;
    }
};

// The patient as the report manager hands it over: the name and the code number as shown.
void FillDemoPatient(DataSet& patient)
{
    // Expects a dataset without fields or rows, as it defines both fields before it appends the
    // one row. The name is the one SetUp stores for the test patient, so the printouts show a
    // familiar patient although nothing is read from the database.
    patient.AddFieldDef({QStringLiteral("Name"), FieldType::String, 80});
    patient.AddFieldDef({QStringLiteral("DisplayCodeNumber"), FieldType::String, 20});
    patient.Append();
    patient.FieldByName("Name").SetAsString(QString::fromUtf8("Öberg, Märta Åsa"));
    patient.FieldByName("DisplayCodeNumber").SetAsString(QStringLiteral("19480312-2383"));
    patient.Post();
}

// The texts of the first page the layout prints over the context, in page order.
QStringList FirstPageTexts(const Layout& layout, const DataContext& context)
{
    // Generates the complete report, though only its first page is read afterwards.
    const PageList pages = ReportEngine(FieldNameEvaluator()).Generate(layout, context);
    QStringList texts;
    // Calling front() on an empty page list would be undefined, so a report without pages gives an
    // empty list and the caller's check fails in the ordinary way.
    if (pages.Pages().empty())
        return texts;
    // A page item is a variant; get_if gives null for anything that is not a text run, and those
    // items are left out.
    for (const PageItem& shown : pages.Pages().front().items)
        if (const auto* run = std::get_if<TextRun>(&shown))
            texts << run->text;
    return texts;
}

// Print in the chronological journal asks for this item with one row per item of the casebook as
// "Casebook" (the fields the journal's printout fills) and the patient.
TEST_P(ReportFacadeTest, TheCasebookPrintoutRunsOnItsDemoLayoutOverTheCasebookRows)
{
    // PatientPipe marks that the item wants the patient beside its own rows, which is why the
    // context below gets a Patient pipeline.
    auto item = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportItem, "Journal_List1");
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_TRUE(item->FieldByName("PatientPipe").AsBoolean());
    auto forms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, "Journal_List1");
    ASSERT_EQ(forms->RecordCount(), 1);
    EXPECT_TRUE(forms->FieldByName("Active").AsBoolean());
    const Layout layout = LoadLayout(forms->FieldByName("Template").AsBytes());
    // The layout walks the rows of its main pipeline, so this name has to equal the one under
    // which the casebook is added to the context.
    EXPECT_EQ(layout.report.mainPipeline, QStringLiteral("Casebook"));

    DataSet casebook;
    for (const char* name : {"JournalTypeName", "OwnedByName", "UnitName", "DateTimeString", "Keyword"})
        casebook.AddFieldDef({QString::fromLatin1(name), FieldType::String, 50});
    casebook.AddFieldDef({QStringLiteral("DataRowId"), FieldType::Integer});
    casebook.AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    casebook.AddFieldDef({QStringLiteral("Journal"), FieldType::Blob});
    // Fills one item of a casebook row. JournalTypeName and DataDate are defined but left unset,
    // so the layout must cope with empty values in them. The text goes in as bytes because Journal
    // is a blob field.
    const auto addItem = [&casebook](int dataRowId, const char* keyword, const char* text) {
        casebook.Append();
        casebook.FieldByName("DataRowId").SetAsInteger(dataRowId);
        casebook.FieldByName("DateTimeString").SetAsString(QStringLiteral("2026-12-30 09:15"));
        casebook.FieldByName("OwnedByName").SetAsString(QStringLiteral("Anna Lindqvist"));
        casebook.FieldByName("UnitName").SetAsString(QString::fromUtf8("Vårdcentralen Norrby"));
        casebook.FieldByName("Keyword").SetAsString(QString::fromLatin1(keyword));
        casebook.FieldByName("Journal").SetAsBytes(QByteArray(text));
        casebook.Post();
    };
    // Both items have row id 7, so they belong to one casebook row and must share one heading.
    // With two different ids a second heading would be right and the count at the end would no
    // longer hold.
    addItem(7, "Reason", "Dizziness");
    addItem(7, "Plan", "Blood pressure follow-up");
    DataSet patient;
    FillDemoPatient(patient);
    DataContext context;
    context.AddPipeline(QStringLiteral("Casebook"), QStringLiteral("Casebook"), casebook);
    context.AddPipeline(QStringLiteral("Patient"), QStringLiteral("Patient"), patient);

    const QStringList texts = FirstPageTexts(layout, context);
    ASSERT_FALSE(texts.isEmpty());
    // The separator keeps neighbouring runs apart. An expected text must therefore lie within a
    // single run; one that is broken over two runs would not be found.
    const QString page = texts.join(u'|');
    for (const QString& expected : {QStringLiteral("19480312-2383"), QString::fromUtf8("Vårdcentralen Norrby"),
                                    QStringLiteral("Reason"), QStringLiteral("Dizziness"), QStringLiteral("Plan")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " in " << page.toStdString();
    // Here count compares whole runs, unlike the contains above. Both items have the unit's name,
    // so a heading printed per item instead of per row would give 2.
    EXPECT_EQ(texts.count(QString::fromUtf8("Vårdcentralen Norrby")), 1) << "one heading over the row's two items";
}

// A note's view hands the note over as RTF with its title and journal-row fields; the card
// prints them as text with the patient.
TEST_P(ReportFacadeTest, TheCasebookNoteCardPrintsTheTitleTheNotesTextAndThePatient)
{
    auto forms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, "BookMemo_Card1");
    ASSERT_EQ(forms->RecordCount(), 1);
    const Layout layout = LoadLayout(forms->FieldByName("Template").AsBytes());
    DataSet note;
    // The text fields are declared together, but only Title and OwnedByName get a value; the
    // signature, for one, stays empty, as SignedByName and SignedDate are never set.
    for (const char* name : {"Title", "DateTimeString", "JournalTypeName", "UnitName", "OwnedByName", "SignedByName"})
        note.AddFieldDef({QString::fromLatin1(name), FieldType::String, 100});
    note.AddFieldDef({QStringLiteral("SignedDate"), FieldType::DateTime});
    note.AddFieldDef({QStringLiteral("MemoText"), FieldType::Blob});
    note.Append();
    note.FieldByName("Title").SetAsString(QStringLiteral("Sore throat"));
    note.FieldByName("OwnedByName").SetAsString(QStringLiteral("Anna Lindqvist, Physician"));
    // The bytes are a small RTF document: a header, one sentence and a paragraph mark. Of these
    // only "Fever since Monday." should reach the page.
    note.FieldByName("MemoText").SetAsBytes(QByteArray("{\\rtf1\\ansi Fever since Monday.\\par}"));
    note.Post();
    DataSet patient;
    FillDemoPatient(patient);
    DataContext context;
    // The note goes in under the name Casebook although it is a single note, because the expected
    // texts can be printed only if the layout finds its fields under that pipeline.
    context.AddPipeline(QStringLiteral("Casebook"), QStringLiteral("Casebook"), note);
    context.AddPipeline(QStringLiteral("Patient"), QStringLiteral("Patient"), patient);

    const QString page = FirstPageTexts(layout, context).join(u'|');
    for (const QString& expected : {QStringLiteral("Sore throat"), QStringLiteral("Fever since Monday."),
                                    QStringLiteral("Anna Lindqvist, Physician"), QStringLiteral("19480312-2383")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " in " << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("rtf1"))) << "the note prints as text, not as its RTF";
}

// A group view prints its preview's rows as "Group": the view's caption once, then each row.
TEST_P(ReportFacadeTest, TheGroupCardPrintsTheViewsCaptionOnceAndEachPreviewRow)
{
    auto forms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, "Groups_Card1");
    ASSERT_EQ(forms->RecordCount(), 1);
    const Layout layout = LoadLayout(forms->FieldByName("Template").AsBytes());
    DataSet group;
    for (const char* name : {"Title", "Caption", "Value"})
        group.AddFieldDef({QString::fromLatin1(name), FieldType::String, 100});
    // Both rows have the same title and differ in caption and value. The repeated title is what
    // gives the count of 1 below its meaning: printed per row, "View group" would appear twice.
    for (const auto& [caption, value] : {std::pair{"Name:", "Back school"}, std::pair{"Patients:", "Ek, Karl"}}) {
        group.Append();
        group.FieldByName("Title").SetAsString(QStringLiteral("View group"));
        group.FieldByName("Caption").SetAsString(QString::fromLatin1(caption));
        group.FieldByName("Value").SetAsString(QString::fromLatin1(value));
        group.Post();
    }
    DataContext context;
    context.AddPipeline(QStringLiteral("Group"), QStringLiteral("Group"), group);
    // Calls the engine directly instead of FirstPageTexts, because the number of pages is checked
    // here too. With exactly one page the counts below cover the entire printout.
    const PageList pages = ReportEngine(FieldNameEvaluator()).Generate(layout, context);
    ASSERT_EQ(pages.Pages().size(), 1U);
    QStringList texts;
    for (const PageItem& shown : pages.Pages().front().items)
        if (const auto* run = std::get_if<TextRun>(&shown))
            texts << run->text;
    EXPECT_EQ(texts.count(QStringLiteral("View group")), 1) << texts.join(u'|').toStdString();
    // Whole runs are counted, so a caption and its value must be printed as separate texts:
    // "Name:" joined with "Back school" in one run would count as 0 for both.
    for (const char* expected : {"Name:", "Back school", "Patients:", "Ek, Karl"})
        EXPECT_EQ(texts.count(QString::fromLatin1(expected)), 1) << expected << " in " << texts.join(u'|').toStdString();
}

TEST_P(ReportFacadeTest, TheDemoItemsListTheirDefinitionsWithLayoutsTheEngineLoads)
{
    auto item = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportItem, "Patient_Card");
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_TRUE(item->FieldByName("PatientPipe").AsBoolean());
    EXPECT_TRUE(item->FieldByName("UnitPipe").AsBoolean());
    EXPECT_FALSE(item->FieldByName("CareliablePipe").AsBoolean());
    // An unknown item gives an empty dataset and no error, so callers have to look at the record
    // count.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportItem, "No_Such_Item")->RecordCount(),
              0);
    // Compared as a list, so the order of the definitions matters as well as their names.
    EXPECT_EQ(DefinitionNames("Patient_Card"), QStringList({"Patient card", "Patient card (retired)"}));
    auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, "Patient_Card");
    // Taken from the row the reply stands on, without a call to First. The name checked below
    // confirms that this is the definition "Patient card".
    const int id = definitions->FieldByName("ReportDefId").AsInteger();
    auto one = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinition, id);
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_EQ(one->FieldByName("Name").AsString(), "Patient card");
    EXPECT_TRUE(one->FieldByName("Modified").AsDateTime().isValid());
}

// Every module's demo folder: each definition is stored under an item of its own manifest, with
// a layout the engine loads.
TEST_P(ReportFacadeTest, EveryDemoDefinitionIsStoredWithALayoutTheEngineLoads)
{
    // Each module has a folder of its own among the embedded resources, so a new module is covered
    // without a change here. The check on the next line matters because an empty list would let
    // the loops pass without testing anything.
    const QStringList modules = QDir(QStringLiteral(":/reportdemo")).entryList(QDir::Dirs, QDir::Name);
    ASSERT_FALSE(modules.isEmpty());
    int checked = 0;
    for (const QString& module : modules) {
        QFile file(QStringLiteral(":/reportdemo/%1/items.json").arg(module));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << module.toStdString();
        // A manifest that is not valid JSON gives an empty object and no error. Both loops below
        // would then do nothing, which is caught only by the total at the end.
        const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
        QSet<QString> items;
        // The item names are collected before the definitions are gone through, so the order of
        // entries in the manifest does not matter.
        for (const QJsonValue& value : manifest.value("items").toArray())
            items.insert(value.toObject().value("name").toString());
        for (const QJsonValue& value : manifest.value("definitions").toArray()) {
            const QString itemName = value.toObject().value("item").toString();
            const QString name = value.toObject().value("name").toString();
            const std::string where = (module + ": " + itemName + " / " + name).toStdString();
            // A definition must name an item of the same manifest; one that belongs to another
            // module does not count.
            EXPECT_TRUE(items.contains(itemName)) << where;
            auto stored = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, itemName);
            // GetReportDefinitions returns the definitions of the item together, so the wanted one
            // is searched by name. Rows with other names are passed over, and each is checked in
            // the turn of its own manifest entry.
            bool found = false;
            for (stored->First(); !stored->Eof(); stored->Next()) {
                if (stored->FieldByName("Name").AsString() != name)
                    continue;
                found = true;
                const QByteArray layout = stored->FieldByName("Template").AsBytes();
                EXPECT_FALSE(layout.isEmpty()) << where;
                EXPECT_NO_THROW(LoadLayout(layout)) << where;
            }
            EXPECT_TRUE(found) << where;
            ++checked;
        }
    }
    // Counts the manifest entries gone through, over the modules together. The floor guards
    // against manifests that were read as empty; it has to come down if demo definitions are
    // removed on purpose.
    EXPECT_GT(checked, 90);
}

TEST_P(ReportFacadeTest, ModuleLayoutsBindOnlyWhatTheirModulePrints)
{
    // Accepted in each case below in addition to the module's own fields, so the sets that follow
    // list only what is special to a module.
    const QSet<QString> journalRowFields{"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit",
                                         "SignedByInit",    "UnitName",    "DataDate",     "SignedDate",
                                         "DateTimeString",  "UseTime",     "Private",      "Version"};
    const QSet<QString> heredity{"Heredity", "Comment", "Mother", "Father", "Sibling", "OtherRelative", "Risk"};
    const QSet<QString> medicalAdvice{"Comment", "HealthIssueName", "GivenTo", "GivenBy"};
    QSet<QString> audiometry{"NoRemarkRight", "NoRemarkLeft", "Comment"};
    // Eleven frequencies give a right and a left name each, for example Right125Hz and Left125Hz.
    // With the three names above, the set holds 25 fields.
    for (const char* frequency : {"125", "250", "500", "750", "1000", "1500", "2000", "3000", "4000", "6000", "8000"})
        audiometry << QStringLiteral("Right%1Hz").arg(frequency) << QStringLiteral("Left%1Hz").arg(frequency);
    const QSet<QString> optometry{"Method",        "WithoutGlassRight", "WithoutGlassLeft", "WithGlassRight",
                                  "WithGlassLeft", "Binocular",         "Comment",          "ColourVision"};
    QSet<QString> oftamology{"Date", "Diagnose", "Comment"};
    // Ten measurements for two sides make 20 names, such as RightSPH and LeftIOP; with the three
    // common ones the set holds 23.
    for (const char* side : {"Right", "Left"})
        for (const char* field : {"VisualWithGlassesText", "VisualWithoutGlassesText", "SPH", "CYL", "AXE", "AdditionSPHText",
                                  "KeratometryK1", "KeratometryK2", "Pachymetry", "IOP"})
            oftamology << QString::fromLatin1(side) + QString::fromLatin1(field);
    // Each case sets two bounds. The set printed is the most a layout may bind, apart from the
    // journal-row fields, and shown is the least it must bind. The optometry card has to show
    // every optometry field, whereas the list needs only the method, the colour vision, the
    // comment and the date.
    const struct {
        const char* item;
        const char* pipeline;
        QSet<QString> printed;
        QSet<QString> shown;
    } cases[] = {
        {"Heredity_Card1", "Heredity", heredity, {"Heredity", "OtherRelative", "Comment", "DataDate"}},
        {"Heredity_List1", "Heredity", heredity, {"Heredity", "OtherRelative", "Comment", "DataDate"}},
        {"MedicalAdvice_Card1", "MedicalAdvice", medicalAdvice, medicalAdvice + QSet<QString>{"DataDate", "OwnedByName"}},
        {"MedicalAdvice_List1", "MedicalAdvice", medicalAdvice, medicalAdvice + QSet<QString>{"DataDate"}},
        {"Audiometry_Card1", "Audiometry", audiometry, {"Right1000Hz", "Left1000Hz", "Comment", "DataDate"}},
        {"Audiometry_List1", "Audiometry", audiometry, {"Right1000Hz", "Left1000Hz", "Comment", "DataDate"}},
        {"Optometry_Card1", "Optometry", optometry, optometry + QSet<QString>{"DataDate", "OwnedByName"}},
        {"Optometry_List1", "Optometry", optometry, {"Method", "ColourVision", "Comment", "DataDate"}},
        {"Oftamology_Card1", "Oftamology", oftamology, oftamology + QSet<QString>{"OwnedByName"}},
        {"Oftamology_List1", "Oftamology", oftamology, {"Date", "RightSPH", "LeftSPH", "Diagnose", "Comment"}},
    };
    for (const auto& c : cases) {
        auto item = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportItem, c.item);
        ASSERT_EQ(item->RecordCount(), 1) << c.item;
        EXPECT_TRUE(item->FieldByName("PatientPipe").AsBoolean()) << c.item;
        auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, c.item);
        ASSERT_EQ(definitions->RecordCount(), 1) << c.item;
        EXPECT_TRUE(definitions->FieldByName("Active").AsBoolean()) << c.item;
        const Layout layout = LoadLayout(definitions->FieldByName("Template").AsBytes());
        EXPECT_EQ(layout.report.mainPipeline, c.pipeline) << c.item;
        QSet<QString> bound;
        // Sorts the bindings by pipeline: the patient may give only the name, fields of the
        // module's own pipeline are collected, and any other pipeline is a failure. A layout that
        // binds the unit, for instance, does not pass.
        for (const DataSource* source : test::BoundSources(layout)) {
            if (source->pipeline == "Patient")
                EXPECT_EQ(source->field, "Name") << c.item;
            else if (source->pipeline == c.pipeline)
                bound.insert(source->field);
            else
                ADD_FAILURE() << c.item << ": pipeline " << source->pipeline.toStdString();
        }
        // What remains after both allowed sets are taken away has no source. DataDate on the
        // heredity card is not in heredity but is a journal-row field, so it drops out here and
        // raises no failure.
        const QSet<QString> unknown = bound - c.printed - journalRowFields;
        EXPECT_TRUE(unknown.isEmpty()) << c.item << ": not printed " << unknown.values().join(", ").toStdString();
        // The opposite direction: a field the layout ought to show but does not bind. Without it
        // an empty layout would pass the check above.
        const QSet<QString> missing = c.shown - bound;
        EXPECT_TRUE(missing.isEmpty()) << c.item << ": not shown " << missing.values().join(", ").toStdString();
    }
}

TEST_P(ReportFacadeTest, ASystemAdministratorSavesDefinitionsAndOthersAreRefused)
{
    // The facade returns the number of rows saved. The name is then read back with the ordinary
    // user's ticket, so the new definition is visible to others than its author.
    EXPECT_EQ(SaveNewDefinition(m_adminTicket, "Warning list, large"), 1);
    EXPECT_TRUE(DefinitionNames("Warning_List1").contains("Warning list, large"));

    EXPECT_EQ(ErrorCodeOf([&] { SaveNewDefinition(m_userTicket, "Not mine to add"); }), kAdminRightsRequired);
    // The error alone would not prove that the row was kept out, so the list is read again.
    EXPECT_FALSE(DefinitionNames("Warning_List1").contains("Not mine to add"));
}

TEST_P(ReportFacadeTest, ChangedAndDeletedDefinitionsReachTheTable)
{
    auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::GetReportDefinitions,
                                         "Warning_List1");
    // The steps below edit the first definition and delete the second, so there must be exactly
    // two.
    ASSERT_EQ(definitions->RecordCount(), 2);
    definitions->First();
    // The dataset collects both changes and sends them in a single call. The edit is posted before
    // Next moves on, so that it is a finished change when the second row is deleted.
    definitions->Edit();
    definitions->FieldByName("Name").SetAsString("Warnings, renamed");
    definitions->FieldByName("Active").SetAsBoolean(false);
    definitions->Post();
    definitions->Next();
    definitions->Delete();
    // One changed and one deleted row make the result 2: deletions count too.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::SaveReportDefinitions, *definitions), 2);

    auto stored = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetReportDefinitions, "Warning_List1");
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName("Name").AsString(), "Warnings, renamed");
    // The definition is still returned though it is no longer active, so GetReportDefinitions does
    // not filter on Active and callers have to check the field.
    EXPECT_FALSE(stored->FieldByName("Active").AsBoolean());
}

TEST_P(ReportFacadeTest, RowsWithoutARequiredValueAreRefusedByNameAndNothingIsStored)
{
    // Each case leaves out one required value. In the first, setActive is false, which means that
    // Active is never set, not that it is set to false; in the second, the null formName leaves
    // FormName empty.
    const struct {
        const char* missing;
        const char* formName;
        bool setActive;
    } cases[] = {{"Active", "Referral", false}, {"FormName", nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        auto forms = FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::NewDocForm);
        forms->Append();
        if (c.formName)
            forms->FieldByName("FormName").SetAsString(c.formName);
        if (c.setActive)
            forms->FieldByName("Active").SetAsBoolean(true);
        // Posting succeeds although a value is missing; the refusal is expected from the save
        // alone.
        forms->Post();
        try {
            FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::SaveDocForms, *forms);
            ADD_FAILURE() << "the row was saved";
        } catch (const EOleException& error) {
            // Compares the complete error code, and the message must name the missing field, so a
            // refusal for some other reason does not pass.
            EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.missing))) << error.Message().toStdString();
        }
        // Checked within the loop, so the second case is also known to start without stored forms.
        EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::GetDocForms)->RecordCount(), 0);
    }
}

TEST_P(ReportFacadeTest, DocumentFormsAndTemplatesNeedTheAdministratorToChange)
{
    auto forms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::NewDocForm);
    forms->Append();
    forms->FieldByName("FormName").SetAsString("Referral");
    forms->FieldByName("Active").SetAsBoolean(true);
    forms->Post();
    // The same filled dataset is refused with the user's ticket and accepted with the
    // administrator's right after. Only the ticket differs, so the refusal cannot come from the
    // content, and the refused attempt leaves the rows ready to be sent again.
    EXPECT_EQ(ErrorCodeOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::SaveDocForms, *forms);
              }),
              kAdminRightsRequired);
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::SaveDocForms, *forms), 1);
    auto stored = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetDocForms);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetDocForm,
                                stored->FieldByName("DocFormId").AsInteger())
                  ->RecordCount(),
              1);

    const QUuid guid = QUuid::fromString(QStringLiteral("{6f1c2a9e-8d1b-4c55-9a51-0d1b2c3d4e5f}"));
    // Before anything is saved the lookup gives an empty dataset, not an error.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetTemplate, guid.toString(QUuid::WithBraces),
                                "Label")
                  ->RecordCount(),
              0);
    auto templates = FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::NewTemplate);
    templates->Append();
    templates->FieldByName("TemplateGuid").SetAsString(guid.toString(QUuid::WithBraces));
    templates->FieldByName("TemplateName").SetAsString("Label");
    templates->FieldByName("Template").SetAsBytes("layout");
    templates->Post();
    EXPECT_EQ(ErrorCodeOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::SaveTemplate, *templates);
              }),
              kAdminRightsRequired);
    FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::SaveTemplate, *templates);
    auto found = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetTemplate,
                                   guid.toString(QUuid::WithBraces), "Label");
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->FieldByName("Template").AsBytes(), QByteArray("layout"));
    // The GUID is right and the name is wrong: both must match for a template to be found.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetTemplate, guid.toString(QUuid::WithBraces),
                                "Other")
                  ->RecordCount(),
              0);
}

// A definition's layout, a document form and a template are stored up to 5 MiB each; beyond
// that the save is refused and stores nothing.
TEST_P(ReportFacadeTest, ReportFilesAreStoredUpToTheirLimit)
{
    // The lambdas below send everything as the administrator, so a refusal can be put down to the
    // size and not to missing rights.
    const FacadeSession admin{kEmbeddedServerName, m_adminTicket};
    // A new row of the fields given, its file field of that size.
    const auto saveNew = [&](const auto& newRows, const auto& save, const QList<std::pair<const char*, QVariant>>& values,
                             const char* fileField, qsizetype size) {
        // The operations are passed as auto parameters because those for definitions, forms and
        // templates are separate functions. A refused save leaves the lambda as an exception, so
        // the caller can tell it from a stored one.
        auto rows = FacadeProxy::Call(admin, newRows);
        rows->Append();
        for (const auto& [field, value] : values)
            rows->FieldByName(QLatin1String(field)).SetValue(value);
        rows->FieldByName(QLatin1String(fileField)).SetAsBytes(QByteArray(size, 'f'));
        rows->Post();
        FacadeProxy::Call(admin, save, *rows);
    };
    // Puts the size in the name, so rows of different sizes have different names. The templates
    // need this most, as they share one GUID and are told apart by name alone.
    const auto name = [](qsizetype size) { return QStringLiteral("Large %1").arg(size); };
    const auto definition = [&](qsizetype size) {
        saveNew(ReportFacade::NewReportDefinition, ReportFacade::SaveReportDefinitions,
                {{"ReportName", QStringLiteral("Warning_List1")}, {"Name", name(size)}, {"Active", true}}, "Template", size);
    };
    const auto form = [&](qsizetype size) {
        saveNew(ReportFacade::NewDocForm, ReportFacade::SaveDocForms, {{"FormName", name(size)}, {"Active", true}}, "Form", size);
    };
    const auto layoutTemplate = [&](qsizetype size) {
        saveNew(ReportFacade::NewTemplate, ReportFacade::SaveTemplate,
                {{"TemplateGuid", QStringLiteral("{6f1c2a9e-8d1b-4c55-9a51-0d1b2c3d4e5f}")}, {"TemplateName", name(size)}},
                "Template", size);
    };
    // Joins the row counts of definitions, forms and templates into one text, with slashes between
    // them. Comparing two such texts shows a change in any of the three tables, including one the
    // save was not meant to touch.
    const auto stored = [this] {
        return SqlQuery(Db(), "SELECT (SELECT COUNT(*) FROM report_definitions) || '/' || (SELECT COUNT(*) FROM doc_forms) "
                              "|| '/' || (SELECT COUNT(*) FROM report_templates)")
            .ExecScalar()
            .toString();
    };
    // The three saves are tested against the same constant, so a separate limit for one of them
    // would need its own call here.
    test::ExpectStoredUpToLimit(kReportDefinitionLimit,
                                {{"SaveReportDefinitions", definition}, {"SaveDocForms", form}, {"SaveTemplate", layoutTemplate}},
                                stored);
}

TEST_P(ReportFacadeTest, UnitCodesComeWithTheirTermNames)
{
    auto terms = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetUnitCodeTerms);
    ASSERT_EQ(terms->RecordCount(), 1);
    EXPECT_EQ(terms->FieldByName("TermName").AsString(), "Provider number");
    auto codes = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetUnitCodes, m_unitId);
    ASSERT_EQ(codes->RecordCount(), 1);
    // The code refers to its term by id, and that id must be the one GetUnitCodeTerms returned;
    // only so can a caller put "Provider number" beside "SE-4711-01".
    EXPECT_EQ(codes->FieldByName("TermId").AsInteger(), terms->FieldByName("TermId").AsInteger());
    EXPECT_EQ(codes->FieldByName("Code").AsString(), "SE-4711-01");
    // Where nothing is stored, as with person code terms or the codes of the other unit, the reply
    // is an empty dataset and no error.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetPersonCodeTerms)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetUnitCodes, m_otherUnitId)->RecordCount(),
              0);
}

TEST_P(ReportFacadeTest, APrintoutIsLoggedWithTheCallerAndNoPatientAsZero)
{
    // The patient is given as -1 and the journal type as 7. The log must hold 0 for the patient
    // and 7 for the type, so the negative id is converted on the way while the type is kept.
    FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::LogPrintout, m_unitId, "Patient_Card", "Patient card",
                      -1, 7);
    SqlQuery query(Db(), "SELECT unit_id, report_item, report_name, patient_id, journal_type_id FROM printout_log");
    query.Exec();
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Value(0).toInt(), m_unitId);
    EXPECT_EQ(query.Value(1).toString(), "Patient_Card");
    EXPECT_EQ(query.Value(2).toString(), "Patient card");
    EXPECT_EQ(query.Value(3).toInt(), 0);
    EXPECT_EQ(query.Value(4).toInt(), 7);
    // A second row would mean that one call was logged twice.
    EXPECT_FALSE(query.Next());

    // The ticket is valid, but Anna is not a member of the unit named in the call, so the unit
    // passed in is checked against the caller.
    EXPECT_EQ(ErrorCodeOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::LogPrintout, m_otherUnitId, "Patient_Card",
                                    "x", 1, 1);
              }),
              kNotUnitMember);
}

TEST_P(ReportFacadeTest, TextsLongerThanTheServersColumnsAreRefused)
{
    // One character over each limit. The two are tried in separate calls with the other text
    // short, so each refusal points to one text.
    const QString item(kMaxReportItemLength + 1, 'i');
    const QString name(kMaxReportNameLength + 1, 'n');
    // True only for the protocol violation. Another facade error gives false, as does a call that
    // succeeds, and the check on it then fails.
    const auto refused = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const EOleException& error) {
            return error.ErrorCode() == kFacadeProtocolViolation;
        }
        return false;
    };
    EXPECT_TRUE(refused([&] {
        FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::LogPrintout, m_unitId, item, "Patient card", 1, 1);
    }));
    EXPECT_TRUE(refused([&] {
        FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::LogPrintout, m_unitId, "Patient_Card", name, 1, 1);
    }));
    // The same texts cut to exactly their limits must go through; an exception here would fail the
    // test.
    FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::LogPrintout, m_unitId, item.left(kMaxReportItemLength),
                      name.left(kMaxReportNameLength), 1, 1);

    // The definition's field says no size; the server's column takes 100 characters.
    auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::NewReportDefinition);
    // Rebuilds the definition's fields with size 0, so the dataset sets no length of its own and
    // the 1000 characters reach the server. The loop variable is a copy, which leaves the
    // delivered definitions as they were.
    DataSet unsized;
    for (FieldDef def : definitions->FieldDefs()) {
        def.size = 0;
        unsized.AddFieldDef(def);
    }
    unsized.Append();
    unsized.FieldByName("ReportName").SetAsString("Warning_List1");
    unsized.FieldByName("Name").SetAsString(QString(1000, 'w'));
    unsized.FieldByName("Active").SetAsBoolean(true);
    unsized.Post();
    EXPECT_TRUE(refused([&] {
        FacadeProxy::Call({kEmbeddedServerName, m_adminTicket}, ReportFacade::SaveReportDefinitions, unsized);
    }));
}

TEST_P(ReportFacadeTest, ARevokedAdministratorCanNoLongerSave)
{
    // This first save shows that the ticket works, so the refusal below can only come from the
    // change in between.
    EXPECT_EQ(SaveNewDefinition(m_adminTicket, "Saved while an administrator"), 1);
    // Clears the flag for all users and opens no new session. The refusal that follows shows that
    // the right is looked up at the call and not taken from the login.
    SqlQuery(Db(), "UPDATE users SET system_admin = FALSE").Exec();
    EXPECT_EQ(ErrorCodeOf([&] { SaveNewDefinition(m_adminTicket, "Saved after the revocation"); }), kAdminRightsRequired);
}

TEST_P(ReportFacadeTest, CurrentWarningsAndAttentionsNeedReadAccessToTheJournalType)
{
    // Expected from both read operations while the caller's unit has no access to the journal
    // type.
    constexpr int kNoReadAccess = 15;
    const int type = SqlQuery(Db(), "SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'").ExecScalar().toInt();
    // Anna writes the warnings at the other unit, where she is a member with write access.
    CoreRows writerRows(Db());
    // Access is set per unit and journal type. Level 2 at the other unit lets Anna write there,
    // but gives her nothing when she reads with the ticket for m_unitId.
    writerRows.SetAccess(m_otherUnitId, type, 2);
    const int anna = SqlQuery(Db(), "SELECT user_id FROM users WHERE login_name = 'anna'").ExecScalar().toInt();
    writerRows.AddMembership(anna, m_otherUnitId);
    // A second session for the same person, bound to the other unit, so writing and reading run
    // under different units.
    const FacadeSession writer{kEmbeddedServerName,
                               OpenSession(anna, m_otherUnitId, kNoAdminLevel, writerRows.AddUserData(anna, "Anna")),
                               m_otherUnitId};
    test::SaveNewWarning(writer, {.patientId = 1, .journalTypeId = type, .text = "Penicillin", .comment = "Rash"});
    // Saved so that there is something to leave out: without it a count of 1 would not show that
    // discontinued warnings are filtered.
    test::SaveDiscontinuedWarning(writer, anna, {.patientId = 1, .journalTypeId = type, .text = "Metoprolol"});
    // Attentions go in by SQL, past the rights check, so the refusal below comes from reading and
    // not from writing.
    SqlQuery(Db(), "INSERT INTO patient_attentions (patient_id, journal_type_id, text) VALUES (1, :type, 'Pacemaker')")
        .Bind("type", type)
        .Exec();
    // Kept outside the lambda so that the rows of the last successful read can be examined after
    // the count.
    FacadeDataSet read;
    const auto warnings = [&] {
        read = FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetPatientWarnings, 1, type);
        return read->RecordCount();
    };
    const auto attentions = [&] {
        return FacadeProxy::Call({kEmbeddedServerName, m_userTicket}, ReportFacade::GetPatientAttentions, 1, type)->RecordCount();
    };
    // Both reads are refused although matching rows exist, so the caller gets an error and not an
    // empty list.
    EXPECT_EQ(ErrorCodeOf(warnings), kNoReadAccess);
    EXPECT_EQ(ErrorCodeOf(attentions), kNoReadAccess);

    // Level 1 is enough to read. It is granted while the session is open, and the same ticket is
    // accepted from then on.
    CoreRows(Db()).SetAccess(m_unitId, type, 1);
    EXPECT_EQ(warnings(), 1) << "the discontinued warning is left out";
    read->First();
    EXPECT_EQ(read->FieldByName("Text").AsString(), "Penicillin");
    EXPECT_EQ(read->FieldByName("Comment").AsString(), "Rash");
    // No category was given when the warning was saved, and it reads as an empty text.
    EXPECT_EQ(read->FieldByName("Category").AsString(), "");
    EXPECT_GT(read->FieldByName("WarningId").AsInteger(), 0);
    // A lower bound only: the row inserted above must be there, and more would not fail the test.
    EXPECT_GE(attentions(), 1);
}

// TEST_P only defines the tests; this line makes them run, once for each backend, with the
// backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ReportFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
