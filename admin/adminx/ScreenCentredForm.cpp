#include "ScreenCentredForm.h"

#include <QScreen>

namespace qor {

void CentreOnScreen(QWidget& form)
{
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
}

TZVScreenCentredForm::TZVScreenCentredForm(QWidget* owner, const QString& name) : QDialog(owner)
{
    setObjectName(name);
}

void TZVScreenCentredForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        CentreOnScreen(*this);
    }
    QDialog::setVisible(visible);
}

} // namespace qor
