#include "DimmerForm.h"

#include <algorithm>

namespace qor {

TDimmerForm::TDimmerForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(m_alpha / 255.0);
}

void TDimmerForm::SetAlphaBlendValue(int alpha)
{
    m_alpha = std::clamp(alpha, 0, 255);
    setWindowOpacity(m_alpha / 255.0);
}

bool TDimmerForm::ShowOver(QWidget* mainWindow)
{
    if (m_alpha == 0 || !mainWindow || !mainWindow->isActiveWindow())
        return false;
    setGeometry(mainWindow->frameGeometry());
    show();
    raise();
    return true;
}

} // namespace qor
