/*
 * Runs a resizable dialog modally and sets the caption recorded at the start again when it is
 * shown.
 */
#include "ZVDialogForms.h"

namespace qor {

int TZVResizeForm::ShowModal()
{
    m_caption = windowTitle();
    setSizeGripEnabled(true);
    return exec();
}

void TZVResizeForm::showEvent(QShowEvent* event)
{
    setWindowTitle(m_caption.isEmpty() ? windowTitle() : m_caption);
    TZVFixCaptionForm::showEvent(event);
}

} // namespace qor
