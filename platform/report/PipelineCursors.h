#pragma once

#include "DataSetTypes.h"

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace qor {

class DataContext;
class DataSet;
class Pipeline;

// The rows the engine walks, one cursor per pipeline. Each pipeline's visible rows (the
// dataset's filter and sort) are read once, when the cursors are made; rows are then read
// through a clone, so the dataset's own cursor never moves.
class PipelineCursors {
public:
    explicit PipelineCursors(const DataContext& context);
    ~PipelineCursors();
    PipelineCursors(const PipelineCursors&) = delete;
    PipelineCursors& operator=(const PipelineCursors&) = delete;

    // The visible rows; for a detail those matching the master's current record.
    std::vector<Bookmark> Rows(const Pipeline& pipeline);
    // Whether the master's current record may print: no detail with skipWhenEmpty lacks rows.
    bool HasRequiredDetails(const Pipeline& master);
    // Makes row the pipeline's current record from now on.
    void Walk(const Pipeline& pipeline, const Bookmark& row);
    // The value of a field (its real name) on the current record; the dataset's own current
    // record while no band walks the pipeline. Null when there is no record.
    QVariant Value(const Pipeline& pipeline, const QString& fieldName);

private:
    struct Cursor {
        std::unique_ptr<DataSet> clone; // the walked record
        std::unique_ptr<DataSet> scan;  // for matching details, so the walked record stays
        std::vector<Bookmark> visible;
        bool walking = false;
    };

    Cursor& CursorOf(const Pipeline& pipeline);

    const DataContext& m_context;
    std::map<const Pipeline*, Cursor> m_cursors;
};

} // namespace qor
