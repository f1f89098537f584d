/*
 * Default behaviour of the frame a module adds to the patient card. Binding stores party, data
 * module and module id; events go out through handlers set by the host, and module messages go to
 * the bus under the bound id, so binding must come before PostModuleMessage.
 */
#include "ZVPatientPropertyFrame.h"

#include "BusMessages.h"
#include "HelpService.h"

namespace qor {

// The bus is held by reference and must outlive the frame.
TZVPatientPropertyFrame::TZVPatientPropertyFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVModuleFrame(owner), m_bus(bus) {}

void TZVPatientPropertyFrame::BindToModule(const TModuleFrameBinding& binding)
{
    StoreParty(binding.party);
    SetDataModule(binding.module);
    SetModuleId(binding.moduleId);
}

void TZVPatientPropertyFrame::DoPageKeyDown(QObject* sender, int& key)
{
    if (m_onPageKeyDown)
        m_onPageKeyDown(*this, key);
}

void TZVPatientPropertyFrame::NotifyModified()
{
    if (m_onModified)
        m_onModified(*this);
}

void TZVPatientPropertyFrame::ShowPage(int pageIndex)
{
    if (m_onShowPage)
        m_onShowPage(*this, pageIndex);
}

void TZVPatientPropertyFrame::PostModuleMessage(int lParam)
{
    PostModuleMessageAs(ModuleId(), lParam);
}

void TZVPatientPropertyFrame::PostModuleMessageAs(TModuleID moduleId, int lParam)
{
    m_bus.Post(WM_MODULE_NOTIFY, ModuleIDToInt(moduleId), lParam);
}

QString TZVPatientPropertyFrame::GetPageCaption(int pageIndex) const
{
    return pageIndex == 0 ? Caption() : QString();
}

bool TZVPatientPropertyFrame::IsPageModified(int pageIndex) const
{
    // One flag stands for the whole frame: without an override, a change in a three-page frame
    // marks all three tabs.
    return m_modified;
}

void TZVPatientPropertyFrame::SetPatientID(int patientId)
{
    m_patientId = patientId;
}

void TZVPatientPropertyFrame::SelectSubPage(int pageIndex)
{
    m_pageIndex = pageIndex;
}

bool TZVPatientPropertyFrame::IsModified()
{
    return m_modified;
}

void TZVPatientPropertyFrame::LoadPage() {}

void TZVPatientPropertyFrame::RefreshPage() {}

bool TZVPatientPropertyFrame::ValidatePage()
{
    return true;
}

void TZVPatientPropertyFrame::ActivatePage()
{
    // The host activates a page each time it shows it, so a descendant that loads only once has to
    // check Loaded() before calling this.
    m_loaded = true;
}

void TZVPatientPropertyFrame::ShowHelp()
{
    Help().ShowHelpTopic(HelpContextOf(this));
}

bool TZVPatientPropertyFrame::CreatesPatient() const
{
    // A frame that answers true gets the first tab and, for a new patient, is saved before the
    // others.
    return false;
}

} // namespace qor
