/*
 * Registers the maker of the collective bills frame; the maker ignores the opening command, so
 * parameters in it have no effect on the frame.
 */
#include "EconomyDk_CollectiveBills.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkCollectiveBillFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::CollectiveBills,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
            return new economydk::TfrmEconomyDkCollectiveBills(module, owner);
        });
    return true;
}

} // namespace qor
