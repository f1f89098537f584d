/*
 * Binds the general template manager to the international store and gives it the function that
 * writes a drug template into an item record.
 */
#include "PrescIntTemplateStore.h"

#include "PrescFacade.h"

namespace qor {

TPrescTemplateManager PrescIntTemplateManager(TTemplateUser user)
{
    return TPrescTemplateManager(std::move(user), PrescFacade::kTemplateStore);
}

int SavePrescIntTemplate(TPrescTemplateManager& manager, const IZVPrescTemplateInt& prescTemplate, int itemId,
                         const TTemplateFolder* folder)
{
    // The writer below dereferences the template, so null has to end here.
    if (!prescTemplate)
        return -1;
    // The lambda holds a reference to the caller's template and is valid only during this call.
    return manager.SaveTemplateRow([&prescTemplate](DataSet& item) { WritePrescTemplateToRecord(*prescTemplate, item); }, itemId,
                                   folder);
}

} // namespace qor
