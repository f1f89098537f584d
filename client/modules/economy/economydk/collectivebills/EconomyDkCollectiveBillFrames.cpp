/*
 * Registers the makers through which the economy module creates its collective bill list and its
 * view of a single collective bill.
 */
#include "EconomyDk_CollectiveBill_View.h"
#include "EconomyDk_CollectiveBills.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkCollectiveBillFrames()
{
    // Both makers ignore the open command and return a bare pointer from new, having passed the
    // owner to the frame.
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::CollectiveBills,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkCollectiveBills(module, owner);
                                        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::ViewCollectiveBill,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkViewCollectiveBill(module, owner);
                                        });
    // The result is constant and reports nothing about the registrations.
    return true;
}

} // namespace qor
