#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniColorGrid;

// The mini panels "Inbox" (the unit's unprocessed messages per kind, today's and the oldest)
// and "Outbox" (its sent messages not acknowledged yet per kind, the user's and the oldest),
// chosen by the parameter text ("Outbox", anything else the inbox). Row changes reload them; a
// click opens the list.
class TfrmCommunicationMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmCommunicationMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    TZVMiniColorGrid* Grid() const { return m_grid; }
    bool ShowsOutbox() const;

    // TZVBusClient
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;

private:
    void ShowInboxSummary();
    void ShowOutboxSummary();
    void Reload();
    void SetHeader(const QString& left, const QString& right);
    // Rows below the header, as many as fit.
    void AddKindRows(const QList<std::pair<QString, QString>>& rows);

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
