/*
 * Reads each pipeline's visible rows once and then answers which rows match, and what a field
 * holds, for the record being walked. Walk sets that record, and Rows and Value of dependent
 * pipelines follow it, so a master must be walked before its details are asked for.
 */
#include "PipelineCursors.h"

#include "DataSet.h"
#include "ReportPipeline.h"

#include <QVariantList>

namespace qor {

PipelineCursors::PipelineCursors(const DataContext& context) : m_context(context)
{
    for (const auto& pipeline : context.Pipelines()) {
        const DataSet& source = pipeline->Data();
        Cursor cursor;
        cursor.clone = source.Clone();
        cursor.clone->SetSort(source.Sort());
        for (cursor.clone->First(); !cursor.clone->Eof(); cursor.clone->Next()) {
            const Bookmark row = cursor.clone->GetBookmark();
            // The clone supplies the order, while the source decides whether a row is visible.
            if (source.BookmarkValid(row))
                cursor.visible.push_back(row);
        }
        cursor.scan = source.Clone();
        m_cursors.emplace(pipeline.get(), std::move(cursor));
    }
}

PipelineCursors::~PipelineCursors() = default;

PipelineCursors::Cursor& PipelineCursors::CursorOf(const Pipeline& pipeline)
{
    return m_cursors.at(&pipeline);
}

std::vector<Bookmark> PipelineCursors::Rows(const Pipeline& pipeline)
{
    Cursor& cursor = CursorOf(pipeline);
    if (!pipeline.Master())
        return cursor.visible;
    // Read through Value, so the master's walked record counts, not its dataset's own position.
    QVariantList masterValues;
    for (const QString& field : pipeline.RelationFields())
        masterValues.append(Value(*pipeline.Master(), pipeline.Master()->ResolveField(field)));
    std::vector<Bookmark> rows;
    for (const Bookmark& row : cursor.visible) {
        cursor.scan->GotoBookmark(row);
        bool match = true;
        for (qsizetype i = 0; match && i < masterValues.size(); ++i) {
            const Field* field = cursor.scan->FindField(pipeline.RelationFields()[i]);
            // A null detail field matches nothing, not even a null master value, and a missing
            // field rules the row out.
            match = field && !field->IsNull() && field->Value() == masterValues[i];
        }
        if (match)
            rows.push_back(row);
    }
    return rows;
}

bool PipelineCursors::HasRequiredDetails(const Pipeline& master)
{
    for (const auto& pipeline : m_context.Pipelines()) {
        if (pipeline->Master() == &master && pipeline->SkipWhenEmpty() && Rows(*pipeline).empty())
            return false;
    }
    return true;
}

void PipelineCursors::Walk(const Pipeline& pipeline, const Bookmark& row)
{
    Cursor& cursor = CursorOf(pipeline);
    cursor.clone->GotoBookmark(row);
    cursor.walking = true;
}

QVariant PipelineCursors::Value(const Pipeline& pipeline, const QString& fieldName)
{
    const Cursor& cursor = CursorOf(pipeline);
    const DataSet& data = cursor.walking ? *cursor.clone : pipeline.Data();
    // Without this an empty dataset would be asked for a field of a record it does not have.
    if (data.IsEmpty())
        return {};
    return data.FieldByName(fieldName).Value();
}

} // namespace qor
