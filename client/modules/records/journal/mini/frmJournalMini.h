#pragma once

#include "ZVMiniFrame.h"

#include <QDateTime>
#include <QList>

namespace qor {

class DataSet;
class TZVJournalGraph;

// "Number of entries": the casebook's journal entries on the timeline, counted per period since
// the first entry, kept current from the row messages of the casebook's journal modules. A
// click or Enter opens the chronological records view.
class TfrmJournalMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{396, 159};

    // One journal entry: its date and row.
    struct TEntry {
        QDateTime dataDate;
        int dataRowId = 0;
    };

    explicit TfrmJournalMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVJournalGraph& JournalGraph() const { return *m_journalGraph; }
    const QList<TEntry>& Entries() const { return m_entries; }
    int LastDataRowID() const { return m_lastDataRowId; }

    // TZVMiniFrame; facade errors pass out.
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;

    // TZVBusClient
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;

private:
    void FetchAll();
    void AppendEntries(DataSet& dates);
    // The entry of the row, -1 when the casebook's list does not hold it.
    int IndexOf(int dataRowId) const;
    void Rebuild();

    TZVJournalGraph* m_journalGraph;
    QList<TEntry> m_entries;
    int m_lastDataRowId = 0;
};

} // namespace qor
