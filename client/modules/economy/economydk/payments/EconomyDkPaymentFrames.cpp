/*
 * Registers a maker for the payments list with the module; no list is built until that maker runs,
 * and it passes on the module and owner but not the command.
 */
#include "EconomyDk_Data.h"
#include "EconomyDk_Payments_MyWork.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkPaymentFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::MyWorkPayments,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkMyWorkPayments(module, owner);
                                        });
    return true;
}

} // namespace qor
