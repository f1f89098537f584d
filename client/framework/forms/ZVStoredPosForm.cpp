/*
 * Restores a dialog's placement just before it is first shown and stores it again on destruction,
 * both under the objectName. That name must therefore be set before AfterConstruction runs and
 * stay the same afterwards.
 */
#include "ZVStoredPosForm.h"

#include "HelpService.h"
#include "FormPlacement.h"

#include <QLayout>

namespace qor {

TZVStoredPosForm::TZVStoredPosForm(QWidget* owner, const QString& name) : QDialog(owner)
{
    if (!name.isEmpty())
        setObjectName(name);
}

TZVStoredPosForm::~TZVStoredPosForm()
{
    if (!m_shown)
        return;
    // An exception leaving a destructor would end the program, so a failed save becomes a warning.
    try {
        SaveFormPlacement(this);
    } catch (const std::exception& error) {
        qWarning("Window placement of %s not stored: %s", qPrintable(objectName()), error.what());
    }
}

TZVStoredPosForm* TZVStoredPosForm::CreateNamed(QWidget* owner, const QString& name)
{
    return new TZVStoredPosForm(owner, name);
}

void TZVStoredPosForm::AfterConstruction()
{
    if (m_constructed)
        return;
    // Set before restoring, so a nested call during the restore returns at once.
    m_constructed = true;
    m_positionRestored = RestoreFormPlacement(this, !IsSizeable());
}

bool TZVStoredPosForm::IsSizeable() const
{
    if (minimumSize() == maximumSize())
        return false;
    return !layout() || layout()->sizeConstraint() != QLayout::SetFixedSize;
}

int TZVStoredPosForm::HelpContext() const
{
    return HelpContextOf(this);
}

void TZVStoredPosForm::SetHelpContext(int helpContext)
{
    // Qualified because the member of the same name hides the free function.
    qor::SetHelpContext(this, helpContext);
}

void TZVStoredPosForm::ShowHelp()
{
    Help().ShowHelpTopic(HelpContext());
}

void TZVStoredPosForm::setVisible(bool visible)
{
    if (visible) {
        AfterConstruction();
        m_shown = true;
    }
    QDialog::setVisible(visible);
}

} // namespace qor
