/*
 * Registers the maker of the small bills-to-do frame, which needs only the module and the owner,
 * not the opening command.
 */
#include "EconomyDk_Data.h"
#include "EconomyDk_Mini_BillsToDo.h"

namespace qor {

bool RegisterEconomyDkMiniFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::MiniBillsToDo,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
            return new economydk::TfrmEconomyDkMiniBillsToDo(module, owner);
        });
    return true;
}

} // namespace qor
