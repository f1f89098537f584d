#pragma once

#include "ZVPatientPropertyFrame.h"

#include <QList>

namespace qor {

class TAttrib_DoubleRegistred;
class TAttrib_OtherAddresses;
class TAttrib_Patient;
class TZVEditPropertyFrame;

// The patient attributes module's frame on the patient card (command kind 11): it owns the
// module's pages, shows one at a time and passes the tab host's load, validate, save, cancel and
// refresh down to them in page order. It creates the patient record, so the host saves it first;
// the pages after the personal data page save for the patient it created. The pages built so far
// are the personal data page, the other addresses page, the relatives page, the codes page, the
// double-registration page and, last, the picture page; at most one of the patient's addresses,
// on the first two, is active, and a master chosen or removed on the double-registration page
// sets the personal data page's double-registration flag.
class TfrmPatientattributes2PatientAttributes : public TZVPatientPropertyFrame {
    Q_OBJECT

public:
    explicit TfrmPatientattributes2PatientAttributes(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // In tab, validation and save order; owned by the frame.
    const QList<TZVEditPropertyFrame*>& Pages() const { return m_pages; }
    TAttrib_Patient& PatientPage() const { return *m_patientPage; }
    TAttrib_OtherAddresses& OtherAddressesPage() const { return *m_otherAddressesPage; }
    TAttrib_DoubleRegistred& DoubleRegistrationPage() const { return *m_doubleRegistrationPage; }
    // The page shown last.
    int CurrentPage() const { return m_currentPage; }
    // The pages got their module, patient and new-patient flag (first LoadPage).
    bool Initialized() const { return m_initialized; }

    QString GetPageCaption(int pageIndex) const override;
    bool IsPageModified(int pageIndex) const override;
    // Once the pages are initialized, every page whose id differs takes the new one.
    void SetPatientID(int patientId) override;
    // Shows and activates that page; the frame takes its help context.
    void SelectSubPage(int pageIndex) override;
    bool IsModified() override;
    // Hands every page the document and loads it; the first call gives the pages module,
    // patient and new-patient flag.
    void LoadPage() override;
    void RefreshPage() override;
    // Stops at the first page that refuses and brings it to front.
    bool ValidatePage() override;
    void SavePage() override;
    void CancelPage() override;
    bool CreatesPatient() const override { return true; }

private:
    void AddPage(TZVEditPropertyFrame& page);
    // The domicile address and the other addresses share the active mark.
    void LinkAddressPages();

    QList<TZVEditPropertyFrame*> m_pages;
    int m_currentPage = 0;
    TAttrib_Patient* m_patientPage;
    TAttrib_OtherAddresses* m_otherAddressesPage;
    TAttrib_DoubleRegistred* m_doubleRegistrationPage = nullptr;
    bool m_initialized = false;
};

} // namespace qor
