#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class DataSet;
class TZVMiniColorGrid;

// "Document tracking" in a mini panel, in one of two variants chosen by the panel's parameter:
// "Watch" counts per direction the follow-ups whose tracking has begun, those due (bold, in the
// highlight colour) and the documents to sign; "Status" counts per status kind the documents
// waiting for an evaluation, confirmation or answer, with the caller's own in brackets. An
// unknown parameter becomes "Watch". Activating it opens the overview in the variant's view.
class TfrmDocWatchMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QString kWatchVariant = QStringLiteral("Watch");
    static inline const QString kStatusVariant = QStringLiteral("Status");

    explicit TfrmDocWatchMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniColorGrid* Grid() const { return m_grid; }

protected:
    // Rows changed, added or deleted by the document module or this one: reload, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    // A saved follow-up (2025) reloads.
    void OnNotifyCode(TModuleID senderModuleID, int code) override;

private:
    void Reload();
    void LoadWatchCounts();
    void LoadStatusCounts();

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
