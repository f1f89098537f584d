/*
 * Checks the layouts of demo printouts against the pipelines and fields that a module hands to the
 * report. SetUp fills a database and opens a session, whose ticket the later facade calls use.
 * ExpectBindsWhatIsHandedOver then reads an item, loads its active layouts and looks up each bound
 * source in the case's table. The sources come from a recursive walk over bands and sub-reports,
 * which BoundPipelines shares.
 */
#include "DemoLayoutFixture.h"

#include "CoreSchema.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "LayoutXml.h"
#include "PatientSchema.h"
#include "ReportDemoData.h"
#include "ReportFacade.h"
#include "ReportFacadeOperations.h"
#include "ReportLayout.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace qor::test {

namespace {

// The data-bound components of a report and of its sub-reports, in band order, and the
// pipelines the sub-reports walk.
void CollectBoundSources(const Report& report, QList<const DataSource*>& sources, QStringList& walked)
{
    // The collected pointers point into the report itself, so the layout has to outlive the list.
    // Images without a pipeline and check boxes that are not data-bound are passed over, as they
    // read no field.
    for (const Band& band : report.bands)
        for (const Component& component : band.components) {
            if (const auto* text = std::get_if<DbText>(&component))
                sources << &text->source;
            else if (const auto* memo = std::get_if<DbMemo>(&component))
                sources << &memo->source;
            else if (const auto* rich = std::get_if<DbRichText>(&component))
                sources << &rich->source;
            else if (const auto* image = std::get_if<Image>(&component); image && !image->source.pipeline.isEmpty())
                sources << &image->source;
            else if (const auto* box = std::get_if<CheckBox>(&component); box && box->IsDataBound())
                sources << &box->source;
            else if (const auto* sub = std::get_if<SubReport>(&component)) {
                // A sub-report without a pipeline of its own walks the main pipeline of the report
                // inside it.
                walked << (sub->pipeline.isEmpty() ? sub->report->mainPipeline : sub->pipeline);
                CollectBoundSources(*sub->report, sources, walked);
            }
        }
}

} // namespace

QList<Migration> DemoLayoutTest::Migrations() const
{
    // The report tables come last because they refer to tables of the areas before them.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations();
}

void DemoLayoutTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterReportFacade(dispatcher);
}

void DemoLayoutTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base class only leaves the base's SetUp, so this one has to stop by itself
    // before it touches the database.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    const int unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
    const int anna = rows.AddUser({"anna", "pw"});
    rows.AddMembership(anna, unitId);
    // An ordinary member is enough here, since reading reports needs a session but no
    // administrator.
    m_ticket = OpenSession(anna, unitId);
    AddReportDemoData(Db());
}

QList<Layout> DemoLayoutTest::ActiveLayouts(const char* item)
{
    auto definitions = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetReportDefinitions, item);
    QList<Layout> layouts;
    for (definitions->First(); !definitions->Eof(); definitions->Next()) {
        if (definitions->FieldByName("Active").AsBoolean())
            layouts << LoadLayout(definitions->FieldByName("Template").AsBytes());
    }
    return layouts;
}

// The main pipeline is in the result only if a component or a sub-report uses it.
QSet<QString> BoundPipelines(const Layout& layout)
{
    QList<const DataSource*> sources;
    QStringList walked;
    CollectBoundSources(layout.report, sources, walked);
    QSet<QString> pipelines(walked.begin(), walked.end());
    for (const DataSource* source : sources)
        pipelines << source->pipeline;
    return pipelines;
}

void DemoLayoutTest::ExpectBindsWhatIsHandedOver(const DemoLayoutCase& printout)
{
    SCOPED_TRACE(printout.item);
    auto item = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetReportItem, printout.item);
    // A failed assertion leaves only this method, so a caller's loop still goes on to its next
    // case.
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_EQ(item->FieldByName("PatientPipe").AsBoolean(), printout.patientPipe);
    const QList<Layout> layouts = ActiveLayouts(printout.item);
    for (const Layout& layout : layouts) {
        EXPECT_EQ(layout.report.mainPipeline, printout.mainPipeline);
        QList<const DataSource*> sources;
        QStringList walked;
        CollectBoundSources(layout.report, sources, walked);
        // Without this, a layout that binds nothing would pass the loops below unchecked.
        EXPECT_FALSE(sources.isEmpty());
        for (const QString& pipeline : walked)
            EXPECT_TRUE(printout.printed.contains(pipeline)) << "sub-report over " << pipeline.toStdString();
        // An unknown pipeline yields an empty set, so its fields fail like unknown fields do. With
        // Patient holding Name and DisplayCodeNumber, a source Patient.Sex fails.
        for (const DataSource* source : sources)
            EXPECT_TRUE(printout.printed.value(source->pipeline).contains(source->field))
                << source->pipeline.toStdString() << "." << source->field.toStdString();
    }
    // With no active definition the loop above runs zero times, and only this line fails.
    EXPECT_FALSE(layouts.isEmpty());
}

} // namespace qor::test
