#pragma once

#include "FormPrescManageTemplate.h"
#include "PrescIntTemplate.h"

namespace qor {

// "Manage drug templates" of the international edition: the dialog of the Swedish edition over
// the Presc facade's template store, saving international drug templates; export and import
// are shown disabled.
class TZVFormManageTemplateInt : public TZVFormManageTemplate {
    Q_OBJECT

public:
    TZVFormManageTemplateInt(QWidget* owner, TTemplateUser user);

    // The drug line's template to save; none for managing only.
    void SetTemplate(IZVPrescTemplateInt prescTemplate);
};

} // namespace qor
