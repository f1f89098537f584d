#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// "Dictations" in a mini panel: in "My work" the unit's started (variant "1") or untranscribed
// (variant "2") dictations counted per casebook type; in a casebook (variant "3") its newest
// dictations with date, name, length, owner and status. Activating it opens the overview.
class TfrmDictateMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QString kStartedVariant = QStringLiteral("1");
    static inline const QString kUntranscribedVariant = QStringLiteral("2");
    static inline const QString kCasebookVariant = QStringLiteral("3");

    explicit TfrmDictateMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Rows of the dictation module changed, added or deleted: reload, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();
    void FillCounts(const QString& status);
    void FillLatest();
    void FitNameColumn(const QString& name);

    // Room beside a name that widens its column.
    static constexpr int kNameMargin = 16;

    TZVMiniStringGrid* m_grid;
};

} // namespace qor
