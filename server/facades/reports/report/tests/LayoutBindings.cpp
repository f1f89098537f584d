/*
 * Walks a layout's bands and components, descending into sub-reports, and gathers what they bind.
 * BoundPipelines builds on BoundSources, which runs the recursive CollectSources; DbTexts has its
 * own walk. The returned pointers point into the layout passed in, so it must outlive them and
 * stay unmodified.
 */
#include "LayoutBindings.h"

namespace qor::test {

namespace {

// Appends to both lists and never clears them, which lets the recursion add to the caller's
// results in order. Images without a pipeline and check boxes that aren't data-bound are left out.
void CollectSources(const Report& report, QList<const DataSource*>& sources, QStringList& pipelines)
{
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
                // A sub-report without a pipeline of its own counts under its nested report's
                // mainPipeline.
                pipelines << (sub->pipeline.isEmpty() ? sub->report->mainPipeline : sub->pipeline);
                CollectSources(*sub->report, sources, pipelines);
            }
        }
}

void CollectDbTexts(const Report& report, QList<const DbText*>& texts)
{
    for (const Band& band : report.bands)
        for (const Component& component : band.components) {
            if (const auto* text = std::get_if<DbText>(&component))
                texts << text;
            else if (const auto* sub = std::get_if<SubReport>(&component))
                CollectDbTexts(*sub->report, texts);
        }
}

} // namespace

QList<const DbText*> DbTexts(const Layout& layout)
{
    QList<const DbText*> texts;
    CollectDbTexts(layout.report, texts);
    return texts;
}

// The optional list is replaced, not appended to; null means the caller doesn't want it.
QList<const DataSource*> BoundSources(const Layout& layout, QStringList* subReportPipelines)
{
    QList<const DataSource*> sources;
    QStringList pipelines;
    CollectSources(layout.report, sources, pipelines);
    if (subReportPipelines)
        *subReportPipelines = pipelines;
    return sources;
}

QSet<QString> BoundPipelines(const Layout& layout)
{
    QStringList walked;
    const QList<const DataSource*> sources = BoundSources(layout, &walked);
    // Being a set, it merges a pipeline bound by several components into one entry.
    QSet<QString> pipelines(walked.begin(), walked.end());
    for (const DataSource* source : sources)
        pipelines << source->pipeline;
    return pipelines;
}

} // namespace qor::test
