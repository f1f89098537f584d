/*
 * Default behaviour of a patient card page: it stores the patient id, passes keys and changes to
 * the owner's handlers, and leaves loading and refreshing to descendants.
 */
#include "ZVEditPropertyFrame.h"

namespace qor {

TZVEditPropertyFrame::TZVEditPropertyFrame(QWidget* owner) : TZVModuleFrame(owner) {}

void TZVEditPropertyFrame::DoPageKeyDown(QObject* sender, int& key)
{
    if (m_onPageKeyDown)
        m_onPageKeyDown(*this, key);
}

void TZVEditPropertyFrame::SetPatientID(int patientId)
{
    m_patientId = patientId;
}

bool TZVEditPropertyFrame::MarkModified()
{
    // Both checks come before the mark, so a refused change leaves the modified state as it was.
    if (!IsIdle() || !m_onModified)
        return false;
    m_modified = true;
    // Called after the mark is set, so a handler that asks Modified() gets true.
    m_onModified(*this);
    return true;
}

bool TZVEditPropertyFrame::ValidatePage()
{
    return true;
}

void TZVEditPropertyFrame::RefreshPage() {}

void TZVEditPropertyFrame::ActivatePage()
{
    m_loaded = true;
}

void TZVEditPropertyFrame::LoadPage() {}

} // namespace qor
