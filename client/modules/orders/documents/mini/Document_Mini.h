#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// "Documents" on a casebook's overview page: the newest documents (date, name, the owner's
// initials), as many as fit and one more for "more...". Available only with the right for the
// document module in the casebook's journal type; activating it opens the document overview.
class TfrmDocumentMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmDocumentMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;
    QString GetNewCaption() const override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Rows changed, added or deleted in the document module: refill and drop what is queued.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();

    TZVMiniStringGrid* m_grid;
};

} // namespace qor
