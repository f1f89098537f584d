/*
 * Runs the patient card's attribute pages from one frame, where a page's position in m_pages is
 * its tab index as well as its place in the load, validate and save loops. Calls from the host go
 * down through those loops; modifications, key presses and address changes come back up through
 * callbacks set during construction. Pages get their module and patient only in the first
 * LoadPage, so until m_initialized is set a new patient id stays with the frame. Saving relies on
 * the order too, because an id produced by one page is handed to the others before the next one
 * saves.
 */
#include "Patientattributes2_PatientAttributes.h"

#include "Attrib_Patient.h"
#include "HelpService.h"
#include "frmCode.h"
#include "frmDoubleRegistred.h"
#include "frmOtherAddresses.h"
#include "frmPicture.h"
#include "frmEmployer.h"
#include "frmRelatives.h"

#include <QVBoxLayout>

#include <algorithm>

namespace qor {

// The layout must exist before the first AddPage, which adds to it, and SetPageCount has to follow
// the last one. A page inserted in between shifts the index of all later pages.
TfrmPatientattributes2PatientAttributes::TfrmPatientattributes2PatientAttributes(QWidget* owner, TZVBusDispatcher& bus)
    : TZVPatientPropertyFrame(owner, bus), m_patientPage(new TAttrib_Patient(this)),
      m_otherAddressesPage(new TAttrib_OtherAddresses(this))
{
    setObjectName(QStringLiteral("frmPatientattributes2PatientAttributes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AddPage(*m_patientPage);
    AddPage(*m_otherAddressesPage);
    AddPage(*new TAttrib_Relatives(this));
    LinkAddressPages();
    AddPage(*new TAttrib_Code(this));
    m_doubleRegistrationPage = new TAttrib_DoubleRegistred(this);
    AddPage(*m_doubleRegistrationPage);
    // The personal data page stores the patient's double-registration flag.
    m_doubleRegistrationPage->SetOnDoubleRegChanged(
        [this](QObject* sender, bool value) { m_patientPage->SetDoubleRegistered(sender, value); });
    AddPage(*new TAttrib_Employer(this));
    AddPage(*new TAttrib_Picture(this));
    SetPageCount(int(m_pages.size()));
}

void TfrmPatientattributes2PatientAttributes::AddPage(TZVEditPropertyFrame& page)
{
    // The page widget itself takes no focus; the controls inside it still can.
    page.setFocusPolicy(Qt::NoFocus);
    page.SetOnModified([this](TZVEditPropertyFrame&) { NotifyModified(); });
    page.SetOnPageKeyDown([this](QObject& sender, int& key) { DoPageKeyDown(&sender, key); });
    layout()->addWidget(&page);
    // Every page sits in the same layout, and a hidden widget takes no room there, so the visible
    // page gets the whole area.
    page.hide();
    m_pages.append(&page);
}

void TfrmPatientattributes2PatientAttributes::LinkAddressPages()
{
    // Each side clears the other's active mark when it gets one itself, which keeps at most one
    // address active across both pages. The query lets the first page ask about the second without
    // knowing it.
    m_patientPage->SetOnAddressChanged([this](TAttrib_Patient&) { m_otherAddressesPage->ClearOtherActiveAddresses(); });
    m_otherAddressesPage->SetOnActiveAddressChanged([this](TAttrib_OtherAddresses&) { m_patientPage->ClearActiveAddress(); });
    m_patientPage->SetOnQueryOtherActiveAddress(
        [this](TAttrib_Patient&, bool& result) { result = m_otherAddressesPage->HasOtherActiveAddress(); });
}

QString TfrmPatientattributes2PatientAttributes::GetPageCaption(int pageIndex) const
{
    // QList::value gives nullptr for an index out of range, so at() is reached only with a valid
    // one.
    return m_pages.value(pageIndex) ? m_pages.at(pageIndex)->Caption() : QString();
}

bool TfrmPatientattributes2PatientAttributes::IsPageModified(int pageIndex) const
{
    return m_pages.value(pageIndex) && m_pages.at(pageIndex)->Modified();
}

void TfrmPatientattributes2PatientAttributes::SetPatientID(int patientId)
{
    // Compared before the base class is given the new id; afterwards the old one could no longer
    // be told apart.
    const bool changed = patientId != PatientID();
    TZVPatientPropertyFrame::SetPatientID(patientId);
    if (!changed || !m_initialized)
        return;
    for (TZVEditPropertyFrame* page : std::as_const(m_pages))
        if (page->PatientID() != patientId)
            page->SetPatientID(patientId);
}

void TfrmPatientattributes2PatientAttributes::SelectSubPage(int pageIndex)
{
    // An unknown index leaves the current page as it is.
    TZVEditPropertyFrame* shown = m_pages.value(pageIndex);
    if (!shown)
        return;
    TZVPatientPropertyFrame::SelectSubPage(pageIndex);
    for (TZVEditPropertyFrame* page : std::as_const(m_pages))
        page->hide();
    shown->show();
    shown->ActivatePage();
    SetHelpContext(this, HelpContextOf(shown));
    // Set last, so CurrentPage() still names the previous page while ActivatePage runs.
    m_currentPage = pageIndex;
}

bool TfrmPatientattributes2PatientAttributes::IsModified()
{
    // Computed afresh from the pages at each call, so the frame's flag also drops back once no
    // page is modified any more.
    SetModified(std::any_of(m_pages.begin(), m_pages.end(), [](TZVEditPropertyFrame* page) { return page->Modified(); }));
    return Modified();
}

void TfrmPatientattributes2PatientAttributes::LoadPage()
{
    TZVPatientPropertyFrame::LoadPage();
    for (TZVEditPropertyFrame* page : std::as_const(m_pages)) {
        if (!m_initialized) {
            page->SetModuleId(ModuleId());
            page->SetDataModule(DataModule());
            page->SetPatientID(PatientID());
            page->SetNewPatient(NewPatient());
        }
        page->SetPatientDocument(PatientDocument());
        page->LoadPage();
    }
    // Set after the loop, because setting it inside would leave all pages but the first without
    // module and patient.
    m_initialized = true;
}

void TfrmPatientattributes2PatientAttributes::RefreshPage()
{
    TZVPatientPropertyFrame::RefreshPage();
    // Refreshes the page shown last only. The index is in range because it starts at 0 and
    // SelectSubPage stores none it has not found.
    m_pages.at(m_currentPage)->RefreshPage();
}

bool TfrmPatientattributes2PatientAttributes::ValidatePage()
{
    for (int index = 0; index < m_pages.size(); ++index) {
        if (!m_pages.at(index)->ValidatePage()) {
            ShowPage(index);
            return false;
        }
    }
    return true;
}

void TfrmPatientattributes2PatientAttributes::SavePage()
{
    for (int index = 0; index < m_pages.size(); ++index) {
        TZVEditPropertyFrame& page = *m_pages.at(index);
        page.SavePage();
        // The personal data page created the patient: the frame and the pages after it take it.
        if (page.PatientID() != PatientID())
            SetPatientID(page.PatientID());
    }
}

void TfrmPatientattributes2PatientAttributes::CancelPage()
{
    for (TZVEditPropertyFrame* page : std::as_const(m_pages))
        page->CancelPage();
}

} // namespace qor
