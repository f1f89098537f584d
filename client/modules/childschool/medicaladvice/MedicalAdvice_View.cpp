/*
 * Constructs the read-only advice frame with its module, title and help context; the base does the
 * rest.
 */
#include "MedicalAdvice_View.h"

#include "HelpService.h"

namespace qor {

TfrmMedicalAdviceView::TfrmMedicalAdviceView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miMedicalAdvice, tr("View Medical advice"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
