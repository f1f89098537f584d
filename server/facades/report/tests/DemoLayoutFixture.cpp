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

#include <gtest/gtest.h>

namespace qor::test {

namespace {

// The data-bound components of a report and of its sub-reports, in band order; a sub-report
// counts as bound to its pipeline with an empty field.
void CollectBoundSources(const Report& report, QList<DataSource>& sources)
{
    for (const Band& band : report.bands)
        for (const Component& component : band.components) {
            if (const auto* text = std::get_if<DbText>(&component))
                sources << text->source;
            else if (const auto* memo = std::get_if<DbMemo>(&component))
                sources << memo->source;
            else if (const auto* image = std::get_if<Image>(&component); image && !image->source.pipeline.isEmpty())
                sources << image->source;
            else if (const auto* sub = std::get_if<SubReport>(&component)) {
                sources << DataSource{sub->pipeline, QString()};
                CollectBoundSources(*sub->report, sources);
            }
        }
}

QList<DataSource> BoundSources(const Layout& layout)
{
    QList<DataSource> sources;
    CollectBoundSources(layout.report, sources);
    return sources;
}

} // namespace

QList<Migration> DemoLayoutTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations();
}

void DemoLayoutTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterReportFacade(dispatcher);
}

void DemoLayoutTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    const int unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
    const int anna = rows.AddUser({"anna", "pw"});
    rows.AddMembership(anna, unitId);
    m_ticket = OpenSession(anna, unitId);
    AddReportDemoData(Db());
}

void DemoLayoutTest::ExpectBindsWhatIsHandedOver(const DemoLayoutCase& printout)
{
    SCOPED_TRACE(printout.item);
    auto item = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetReportItem, printout.item);
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_EQ(item->FieldByName("PatientPipe").AsBoolean(), printout.patientPipe);
    auto definitions =
        FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetReportDefinitions, printout.item);
    int active = 0;
    for (definitions->First(); !definitions->Eof(); definitions->Next()) {
        if (!definitions->FieldByName("Active").AsBoolean())
            continue;
        ++active;
        const Layout layout = LoadLayout(definitions->FieldByName("Template").AsBytes());
        EXPECT_EQ(layout.report.mainPipeline, printout.mainPipeline);
        const QList<DataSource> sources = BoundSources(layout);
        EXPECT_FALSE(sources.isEmpty());
        for (const DataSource& source : sources) {
            const bool handedOver = source.field.isEmpty() ? printout.printed.contains(source.pipeline)
                                                           : printout.printed.value(source.pipeline).contains(source.field);
            EXPECT_TRUE(handedOver) << source.pipeline.toStdString() << "." << source.field.toStdString();
        }
    }
    EXPECT_GT(active, 0);
}

} // namespace qor::test
