/*
 * Swaps the rows of one dataset for copies of another's while the target's handlers are silent.
 * The target is emptied, given the fields it lacks, filled, and its new rows accepted as
 * unchanged. If filling throws, it is emptied again and the error goes on to the caller.
 */
#include "DataSetContent.h"

#include "DataSet.h"
#include "DataSetHelpers.h"

#include <utility>

namespace qor {

namespace {

// Takes the dataset's event handlers away while it lives and gives them back after.
class PausedEvents {
public:
    explicit PausedEvents(DataSet& dataSet)
        : m_dataSet(dataSet), m_beforePost(std::exchange(dataSet.BeforePost, {})),
          m_afterPost(std::exchange(dataSet.AfterPost, {})), m_beforeDelete(std::exchange(dataSet.BeforeDelete, {})),
          m_afterDelete(std::exchange(dataSet.AfterDelete, {})), m_onNewRecord(std::exchange(dataSet.OnNewRecord, {})),
          m_afterScroll(std::exchange(dataSet.AfterScroll, {}))
    {
    }
    ~PausedEvents()
    {
        m_dataSet.BeforePost = std::move(m_beforePost);
        m_dataSet.AfterPost = std::move(m_afterPost);
        m_dataSet.BeforeDelete = std::move(m_beforeDelete);
        m_dataSet.AfterDelete = std::move(m_afterDelete);
        m_dataSet.OnNewRecord = std::move(m_onNewRecord);
        m_dataSet.AfterScroll = std::move(m_afterScroll);
    }
    PausedEvents(const PausedEvents&) = delete;
    PausedEvents& operator=(const PausedEvents&) = delete;

private:
    DataSet& m_dataSet;
    DataSet::Event m_beforePost;
    DataSet::Event m_afterPost;
    DataSet::Event m_beforeDelete;
    DataSet::Event m_afterDelete;
    DataSet::Event m_onNewRecord;
    DataSet::Event m_afterScroll;
};

void RemoveAllRows(DataSet& dataSet)
{
    // Drops an unfinished edit, then lifts the filter, as rows hidden by it would otherwise stay.
    dataSet.Cancel();
    const bool filtered = dataSet.Filtered();
    dataSet.SetFiltered(false);
    DeleteAllRecords(dataSet);
    // Accepted at once, so the deletions do not remain as pending changes.
    dataSet.AcceptChanges();
    dataSet.SetFiltered(filtered);
}

void AddMissingFieldDefs(DataSet& into, const DataSet& source)
{
    for (const FieldDef& def : source.FieldDefs()) {
        // Fields that only the target has are kept; the copied rows give them no value.
        if (into.FindField(def.name) == nullptr)
            into.AddFieldDef(def);
    }
}

void AppendRowsOf(DataSet& into, DataSet& source)
{
    QList<Field*> targets;
    // Keeps the source's field order, so one index serves both sides below.
    for (Field* field : source.Fields())
        targets.append(into.FindField(field->FieldName()));
    for (source.First(); !source.Eof(); source.Next()) {
        into.Append();
        for (int index = 0; index < targets.size(); ++index)
            targets[index]->SetValue(source.FieldByIndex(index).Value());
        into.Post();
    }
}

} // namespace

void ReplaceDataSetContent(DataSet& into, DataSet& source)
{
    {
        PausedEvents paused(into);
        RemoveAllRows(into);
        AddMissingFieldDefs(into, source);
        try {
            AppendRowsOf(into, source);
        } catch (...) {
            RemoveAllRows(into);
            throw;
        }
        into.AcceptChanges();
    }
    // The pause ended with the block, so AfterScroll is back for this move to the first row.
    into.First();
}

} // namespace qor
