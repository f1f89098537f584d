/*
 * Checks demo layouts against the data a module declares it hands over. SetUp loads the demo data
 * and opens a session; ActiveLayouts fetches an item's definitions through the report facade and
 * parses the active ones. ExpectBindsWhatIsHandedOver then tests each layout twice: by its bound
 * sources, and by printing it over made-up rows whose values name their own pipeline and field.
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
#include "ReportEngine.h"
#include "ReportEvaluator.h"
#include "ReportLayout.h"
#include "ReportPipeline.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace qor::test {

namespace {

// Formulas as plain identifiers (group fields, page numbers); anything else prints empty.
class IdentifierEvaluator final : public ReportEvaluator {
public:
    QVariant Evaluate(const QString& formula, const Lookup& lookup) const override
    {
        // An unknown name gives a null variant instead of an error, so a formula beyond a plain
        // identifier does not stop the printout.
        return lookup(formula.trimmed()).value_or(QVariant());
    }
};

// The texts the layout prints over one row of each handed-over dataset, every field holding
// "Pipeline.Field". Throws what the engine throws.
QStringList PrintedTexts(const Layout& layout, const PrintedFields& printed)
{
    // The datasets live on the heap, so growing the vector does not move the ones already given to
    // the context, and they outlast the Generate call below.
    std::vector<std::unique_ptr<DataSet>> rows;
    DataContext context;
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        auto& data = *rows.emplace_back(std::make_unique<DataSet>());
        for (const QString& field : it.value())
            data.AddFieldDef({field, FieldType::String, 200});
        data.Append();
        // The columns are all defined before the row is appended, hence the second pass. Field
        // Name of dataset Patient gets the value "Patient.Name".
        for (const QString& field : it.value())
            data.FieldByName(field).SetAsString(it.key() + u'.' + field);
        data.Post();
        context.AddPipeline(it.key(), it.key(), data);
    }
    const IdentifierEvaluator evaluator;
    const PageList pages = ReportEngine(evaluator).Generate(layout, context);
    QStringList texts;
    // Only text runs are collected; other page items say nothing about which field was printed.
    for (const Page& page : pages.Pages())
        for (const PageItem& item : page.items)
            if (const auto* run = std::get_if<TextRun>(&item))
                texts << run->text;
    return texts;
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

// Inactive definitions are passed over without being parsed. An item with no active definition
// gives an empty list, over which a loop checks nothing, so callers test for that themselves.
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

void DemoLayoutTest::ExpectBindsWhatIsHandedOver(const DemoLayoutCase& printout)
{
    // Names the item in each failure below, since callers run many cases through this one method.
    SCOPED_TRACE(printout.item);
    auto item = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetReportItem, printout.item);
    // A failed assertion leaves only this method, so the caller's loop goes on with its next case.
    ASSERT_EQ(item->RecordCount(), 1);
    EXPECT_EQ(item->FieldByName("PatientPipe").AsBoolean(), printout.patientPipe);
    const QList<Layout> layouts = ActiveLayouts(printout.item);
    for (const Layout& layout : layouts) {
        EXPECT_EQ(layout.report.mainPipeline, printout.mainPipeline);
        QStringList subReportPipelines;
        const QList<const DataSource*> sources = BoundSources(layout, &subReportPipelines);
        EXPECT_FALSE(sources.isEmpty());
        for (const QString& pipeline : subReportPipelines)
            EXPECT_TRUE(printout.printed.contains(pipeline)) << "sub-report over " << pipeline.toStdString();
        QStringList texts;
        // If printing throws, texts stays empty and the check after it fails too.
        EXPECT_NO_THROW(texts = PrintedTexts(layout, printout.printed));
        // A field prints "Pipeline.Field"; a layout without a main dataset prints its bands once.
        const QString mainPipeline = QString::fromLatin1(printout.mainPipeline);
        // One matching text is enough. "Dictate.Name" splits at the first dot into pipeline
        // "Dictate" and field "Name"; it counts when Dictate is the main pipeline, or when there
        // is none, and the case lists Name for it. Fixed labels do not match.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const QString& text) {
            const QString pipeline = text.section(u'.', 0, 0);
            const bool fromMain = mainPipeline.isEmpty() || pipeline == mainPipeline;
            return fromMain && printout.printed.value(pipeline).contains(text.section(u'.', 1));
        })) << "the layout prints a row of the data handed over";
        // Covers every binding, including those whose value never shows up as text. A pipeline
        // missing from the case yields an empty set, so its fields fail here.
        for (const DataSource* source : sources)
            EXPECT_TRUE(printout.printed.value(source->pipeline).contains(source->field))
                << source->pipeline.toStdString() << "." << source->field.toStdString();
    }
    EXPECT_FALSE(layouts.isEmpty());
}

// Each module's table of printouts is a test of its own on this fixture; SQLite alone, since the
// layouts are the same rows on every backend.
INSTANTIATE_TEST_SUITE_P(Backends, DemoLayoutTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace qor::test
