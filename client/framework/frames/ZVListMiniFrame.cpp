/*
 * Builds the grid through the base constructor, then turns the enabled mark on, which lets
 * IsModuleAllowed consult the session's rights.
 */
#include "ZVListMiniFrame.h"

namespace qor {

TZVListMiniFrame::TZVListMiniFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption,
                                   const QString& gridName, const QList<int>& columnWidths)
    : TZVGridMiniFrame(owner, gridName, columnWidths, bus)
{
    SetCaption(caption);
    SetModuleId(moduleId);
    SetEnabledMark(true);
}

} // namespace qor
