#pragma once

#include "ZVMiniFrame.h"

#include <QList>

class QLabel;

namespace qor {

// The mini panel "To send": how many of the user's rows wait on the "To send" list, and the
// newest and oldest of their data dates. Recounts when a sending module's rows change and on
// module notifications.
class TfrmCommunicationMiniToSend : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmCommunicationMiniToSend(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    QLabel* Count() const { return m_count; }
    QLabel* Newest() const { return m_newest; }
    QLabel* Oldest() const { return m_oldest; }

    // TZVBusClient
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;

private:
    void CountRows();
    void RecountFor(TModuleID senderModuleID);

    QLabel* m_count;
    QLabel* m_newest;
    QLabel* m_oldest;
    QList<TModuleID> m_sendingModules;
};

} // namespace qor
