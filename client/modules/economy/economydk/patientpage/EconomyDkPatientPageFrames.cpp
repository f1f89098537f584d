/*
 * Registers a maker for the patient attributes page with the module; no page is built until that
 * maker runs, and it passes on the module and owner but not the command.
 */
#include "EconomyDk_Data.h"
#include "EconomyDk_PatientAttributes.h"

namespace qor {

bool RegisterEconomyDkPatientPageFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::PatientAttributes,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkPatientAttributes(module, owner);
                                        });
    return true;
}

} // namespace qor
