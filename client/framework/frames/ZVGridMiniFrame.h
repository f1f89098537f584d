#pragma once

#include "ZVMiniFrame.h"

#include <QList>

namespace qor {

class TZVMiniStringGrid;

// A mini frame showing one mini string grid filling it: columns of the widths given, "more..." in
// the last visible row while it holds more. LoadData fills it; the data-row messages 1038, 1042
// and 1043 and RefreshData load it again, and activating the panel opens the module's overview.
class TZVGridMiniFrame : public TZVMiniFrame {
    Q_OBJECT

public:
    TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths,
                     TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }

    void RefreshData() override;
    void OpenOverview() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
