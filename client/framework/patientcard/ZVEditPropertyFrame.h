#pragma once

#include "PatientAttributesXML.h"
#include "ZVModuleFrame.h"

#include <functional>
#include <optional>

namespace qor {

// One page of the patient card (personal data, photo, relatives, ...). It lives inside the
// patient-attribute frame that owns it, which binds its events, gives it module, patient and
// document, and passes the tab host's load, validate, save, cancel and refresh calls down to it.
// Change handlers count a change only through MarkModified, so filling controls while busy never
// marks the page.
class TZVEditPropertyFrame : public TZVModuleFrame {
    Q_OBJECT

public:
    using TDocument = std::optional<PatientAttributes::TXMLPatientAttributes>;
    using TModifiedHandler = std::function<void(TZVEditPropertyFrame& page)>;
    // key is a Qt::Key; the handler may change it or clear it to 0.
    using TPageKeyDownHandler = std::function<void(QObject& sender, int& key)>;

    explicit TZVEditPropertyFrame(QWidget* owner = nullptr);

    // The user changed something since the page last loaded from the server.
    bool Modified() const { return m_modified; }
    // The page has loaded its data.
    bool Loaded() const { return m_loaded; }
    // 0 while a new patient is registered.
    int PatientID() const { return m_patientId; }
    // The outside values LoadPage puts into the page; none when there are none.
    const TDocument& PatientDocument() const { return m_document; }
    // The card registers a new patient: pages create their rows instead of editing stored ones.
    bool NewPatient() const { return m_newPatient; }

    void SetNewPatient(bool value) { m_newPatient = value; }
    void SetPatientDocument(TDocument document) { m_document = std::move(document); }
    // Bound by the owning frame.
    void SetOnPageKeyDown(TPageKeyDownHandler handler) { m_onPageKeyDown = std::move(handler); }
    void SetOnModified(TModifiedHandler handler) { m_onModified = std::move(handler); }
    // A key handler of the page's controls: calls OnPageKeyDown with the page itself as sender
    // (not the control the key came from); nothing without a handler.
    void DoPageKeyDown(QObject* sender, int& key);

    // --- Overridables, in slot order. ---

    // Stores the id.
    virtual void SetPatientID(int patientId);
    // Whether a change counts: false while busy or unbound; otherwise marks the page modified,
    // fires OnModified and answers true.
    virtual bool MarkModified();
    // Stores the page's changes.
    virtual void SavePage() = 0;
    // True in the base.
    virtual bool ValidatePage();
    virtual void CancelPage() = 0;
    // Pages reload from the server, dropping the user's edits; nothing in the base.
    virtual void RefreshPage();
    // Marks the page loaded; pages load from the server on their first activation, then call it.
    virtual void ActivatePage();
    // Pages take the document's values; nothing in the base.
    virtual void LoadPage();

protected:
    // A page clears the mark when it reloads its data from the server.
    void ClearModified() { m_modified = false; }
    void SetLoaded() { m_loaded = true; }

private:
    bool m_modified = false;
    bool m_loaded = false;
    int m_patientId = 0;
    TDocument m_document;
    bool m_newPatient = false;
    TPageKeyDownHandler m_onPageKeyDown;
    TModifiedHandler m_onModified;
};

} // namespace qor
