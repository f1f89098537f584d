/*
 * Gives TZVDataRowViewFrame the nutrition module, a caption and a help context, nothing more.
 */
#include "Nutrition_View.h"

#include "HelpService.h"

namespace qor {

TfrmNutritionView::TfrmNutritionView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miNutrition, tr("View Nutrition"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
