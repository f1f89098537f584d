/*
 * Sizes and centres a dialog just before it becomes visible, then lets QDialog show it.
 */
#include "ScreenCentredForm.h"

#include "FormPlacement.h"

namespace qor {

TZVScreenCentredForm::TZVScreenCentredForm(QWidget* owner, const QString& name) : QDialog(owner)
{
    setObjectName(name);
}

void TZVScreenCentredForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Centring depends on the size, so this comes first.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        CentreOnScreen(this);
    }
    QDialog::setVisible(visible);
}

} // namespace qor
