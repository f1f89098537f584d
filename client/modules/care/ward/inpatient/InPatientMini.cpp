/*
 * Sets up the frame shared by the in-patient mini panels and gives them their session and row
 * count.
 */
#include "InPatientMini.h"

#include "ModuleIds.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

TInPatientMiniFrame::TInPatientMiniFrame(QWidget* owner, const QString& caption, const QList<int>& columnWidths,
                                         TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), columnWidths, bus)
{
    SetModuleId(TModuleID::miInPatient);
    SetCaption(caption);
    SetEnabledMark(true);
    SetOffersNew(true);
}

std::optional<FacadeSession> TInPatientMiniFrame::Session() const
{
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        return std::nullopt;
    return frameData->Facade();
}

// When no row fits, or the grid reports a negative count, the result is still 1; with 5 visible
// rows it is 6.
int TInPatientMiniFrame::ShownRows() const
{
    return std::max(0, Grid().CalcVisibleRows()) + 1;
}

} // namespace qor
