/*
 * Registers how to make the bills and turnover mini panels, each under its TEconomyDkFrame key, so
 * a panel can be made from its key alone. The owner becomes the panel's parent and so deletes it;
 * the open command passed along is not used.
 */
#include "EconomyDk_Data.h"
#include "EconomyDk_Mini_BillsToDo.h"
#include "EconomyDk_Mini_TurnOver.h"

namespace qor {

bool RegisterEconomyDkMiniFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::MiniBillsToDo,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkMiniBillsToDo(module, owner);
                                        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::MiniTurnOver,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkMiniTurnOver(module, owner);
                                        });
    return true;
}

} // namespace qor
