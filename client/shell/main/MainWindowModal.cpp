#include "MainWindow.h"

#include "DimmerForm.h"

namespace qor {

void TfrmMain::SetDimmerForm(TDimmerForm* dimmerForm)
{
    m_dimmerForm = dimmerForm;
}

// A modal dialog blocks the window: the dimmer covers it while the window is the active one.
void TfrmMain::ApplicationEvents1ModalBegin()
{
    if (m_dimmerForm)
        m_dimmerForm->ShowOver(this);
}

void TfrmMain::ApplicationEvents1ModalEnd()
{
    if (m_dimmerForm)
        m_dimmerForm->hide();
    if (isVisible() && isEnabled())
        activateWindow();
}

} // namespace qor
