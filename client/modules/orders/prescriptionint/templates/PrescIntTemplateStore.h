#pragma once

#include "PrescIntTemplate.h"
#include "PrescTemplateManager.h"

namespace qor {

// The template lists and items of the international edition, managed as the Swedish edition's
// are (TPrescTemplateManager) over the Presc facade's template store.
TPrescTemplateManager PrescIntTemplateManager(TTemplateUser user);

// Saves the drug template into the folder (itemId 0 or less: a new template there) or over the
// stored template itemId; its ItemID, -1 without a template, without a folder for a new one or
// for a template the store no longer knows.
int SavePrescIntTemplate(TPrescTemplateManager& manager, const IZVPrescTemplateInt& prescTemplate, int itemId,
                         const TTemplateFolder* folder);

} // namespace qor
