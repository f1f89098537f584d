#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class IWaitingListHost;
class TZVMiniColorGrid;

// "Waiting lists": one line per waiting list of the session's unit with the entries to call or
// book and how many of them are due; a click opens the waiting list, the New offer a new entry.
class TfrmPlannerMiniWaitList : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmPlannerMiniWaitList(IWaitingListHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void NewItem() override;
    QString GetNewCaption() const override { return tr("Waiting"); }

    TZVMiniColorGrid& Grid() const { return *m_grid; }

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Reload();
    void RunPlannerCommand(TModuleCommand kind, TViewState viewState, const QString& name, const QString& value);

    IWaitingListHost& m_host;
    TZVMiniColorGrid* m_grid;
};

} // namespace qor
