#pragma once

#include "ZVMiniFrame.h"

class QLabel;

namespace qor {

class TZVMiniStringGrid;

// The user's unread messages (in a casebook or patient administration: those about its
// patient), newest first: the sender, "!" for high importance, the date and the subject, as many
// as fit and one more; the label counts them all. Activating it opens the mail overview.
class TfrmMailMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{330, 100};

    explicit TfrmMailMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }
    QLabel& CountLabel() const { return *m_lblCount; }

    void LoadUnread();

    // TZVMiniFrame
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void DoModuleNotify(int value) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_lblCount;
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
