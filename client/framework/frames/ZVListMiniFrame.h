#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The grid mini frame of a module's newest rows: enabled, captioned and bound to its module.
// The frame fills the grid in LoadData.
class TZVListMiniFrame : public TZVGridMiniFrame {
    Q_OBJECT

protected:
    // The grid named gridName with a column per width.
    TZVListMiniFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption, const QString& gridName,
                     const QList<int>& columnWidths);
};

} // namespace qor
