#pragma once

#include "ModuleFrameBinding.h"
#include "PatientAttributesXML.h"
#include "ZVBusDispatcher.h"
#include "ZVModuleFrame.h"

#include <functional>
#include <optional>

namespace qor {

class TZVModuleParamCommand;

// The frame a module contributes to the patient card for command kind 11 (mcPatAttributes).
// The tab host (TfrmPatientPropertyTab) shows each of its pages as a tab and validates, saves
// and cancels it with the frames of the other modules. The module that creates it binds it
// (module, module id, party).
class TZVPatientPropertyFrame : public TZVModuleFrame, public IModuleFrameBinding {
    Q_OBJECT

public:
    using TDocument = std::optional<PatientAttributes::TXMLPatientAttributes>;
    using TShowPageHandler = std::function<void(TZVPatientPropertyFrame& frame, int pageIndex)>;
    // key is a Qt::Key; the handler may change it or clear it to 0.
    using TPageKeyDownHandler = std::function<void(QObject& sender, int& key)>;
    using TModifiedHandler = std::function<void(TZVPatientPropertyFrame& frame)>;

    // Posts go to bus.
    explicit TZVPatientPropertyFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // IModuleFrameBinding: party, data module and module id.
    void BindToModule(const TModuleFrameBinding& binding) override;

    // 0 while a new patient is registered.
    int PatientID() const { return m_patientId; }
    // The page shown last.
    int PageIndex() const { return m_pageIndex; }
    const TDocument& PatientDocument() const { return m_document; }
    bool NewPatient() const { return m_newPatient; }
    // The parameters of the command that opened the host, while the frame's start page is being
    // shown; nullptr otherwise. Not owned.
    const TZVModuleParamCommand* StartCommand() const { return m_startCommand; }
    // The number of pages (tabs); set by the descendant's constructor.
    int PageCount() const { return m_pageCount; }
    // Unsaved changes; descendants set and clear it.
    bool Modified() const { return m_modified; }
    // Activated at least once.
    bool Loaded() const { return m_loaded; }

    void SetPatientDocument(TDocument document) { m_document = std::move(document); }
    void SetStartCommand(const TZVModuleParamCommand* command) { m_startCommand = command; }
    void SetNewPatient(bool value) { m_newPatient = value; }
    // Bound by the host.
    void SetOnPageKeyDown(TPageKeyDownHandler handler) { m_onPageKeyDown = std::move(handler); }
    void SetOnShowPage(TShowPageHandler handler) { m_onShowPage = std::move(handler); }
    void SetOnModified(TModifiedHandler handler) { m_onModified = std::move(handler); }

    // Fires OnPageKeyDown with the frame as sender; pages bind their own key event to it.
    void DoPageKeyDown(QObject* sender, int& key);
    // Fires OnModified.
    void NotifyModified();
    // Asks the host to bring page pageIndex of this frame to front (fires OnShowPage).
    void ShowPage(int pageIndex);
    // Posts 1039 (module notification) with the frame's module id / the given one.
    void PostModuleMessage(int lParam);
    void PostModuleMessageAs(TModuleID moduleId, int lParam);

    // --- Overridables, in slot order. ---

    // The frame's caption for page 0, "" for the others.
    virtual QString GetPageCaption(int pageIndex) const;
    // Modified in the base.
    virtual bool IsPageModified(int pageIndex) const;
    // Stores the id.
    virtual void SetPatientID(int patientId);
    // Stores the index; multi-page frames show that page.
    virtual void SelectSubPage(int pageIndex);
    // Modified in the base; frames may gather it from their pages first.
    virtual bool IsModified();
    // Frames (re)load their pages from PatientDocument; nothing in the base.
    virtual void LoadPage();
    // Frames reload the page shown from the server, dropping its edits; nothing in the base.
    virtual void RefreshPage();
    // True in the base. A frame that refuses shows the offending page (ShowPage) and tells why.
    virtual bool ValidatePage();
    virtual void SavePage() = 0;
    virtual void CancelPage() = 0;
    // Marks the frame loaded; frames load their data on the first activation.
    virtual void ActivatePage();
    // The help of the frame's help context.
    virtual void ShowHelp();
    // Whether saving this frame creates the patient record; false in the base.
    virtual bool CreatesPatient() const;

protected:
    void SetPageCount(int count) { m_pageCount = count; }
    void SetModified(bool modified) { m_modified = modified; }

private:
    TZVBusDispatcher& m_bus;
    int m_patientId = 0;
    int m_pageIndex = 0;
    TDocument m_document;
    bool m_newPatient = false;
    const TZVModuleParamCommand* m_startCommand = nullptr;
    TShowPageHandler m_onShowPage;
    TPageKeyDownHandler m_onPageKeyDown;
    TModifiedHandler m_onModified;
    int m_pageCount = 0;
    bool m_modified = false;
    bool m_loaded = false;
};

} // namespace qor
