#pragma once

#include "ZVMiniFrame.h"

#include <QList>

namespace qor {

class TZVMiniStringGrid;

// A mini frame that lists a module's newest rows in one string grid filling the frame ("more..."
// when rows are cut off): enabled, loaded again on refresh and on the data-row messages 1038, 1042
// and 1043, and opening the module's overview when activated. The frame fills the grid in LoadData.
class TZVListMiniFrame : public TZVMiniFrame {
    Q_OBJECT

public:
    TZVMiniStringGrid& Grid() const { return *m_grid; }

    void RefreshData() override;
    void OpenOverview() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

protected:
    // The grid named gridName with a column per width.
    TZVListMiniFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption,
                     const QString& gridName, const QList<int>& columnWidths);

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
