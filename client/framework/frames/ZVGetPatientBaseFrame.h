#pragma once

#include "ModuleFrameBinding.h"
#include "PatientAttributesXML.h"
#include "ZVModuleFrame.h"
#include "ZVUnit.h"

#include <QString>

#include <optional>

namespace qor {

class TfrmPreViewRich;

// Outside patient data; none when not given.
using OptionalPatientAttributes = std::optional<PatientAttributes::TXMLPatientAttributes>;

// The base of the patient search pages that modules with the patient-search context contribute
// to the find-patient dialog, one tab each. It fixes the protocol between a page and the dialog:
// which patients are chosen, when the dialog re-checks its buttons (OnSelectionChanged), when the
// page asks the dialog to confirm (AcceptSelection), how a page proposes a casebook, what the
// caller presets, and when the page saves its state. It has no controls of its own.
//
// The dialog connects OnSelectionChanged when it adds the page; a page without a connection only
// clears its proposal when it notifies.
//
// Saving the state: a page's SavePageState override cannot run from this class's destructor, so
// the owner calls ClosePage() before it destroys the page (the find-patient dialog does so for
// its pages); it runs SavePageState once, and only when the page was activated.
class TZVGetPatientFrame : public TZVModuleFrame, public IModuleFrameBinding {
    Q_OBJECT

public:
    // Named "BaseFrm" followed by a new GUID (MakeUniqueComponentName), no patient chosen ([-1]),
    // no proposal.
    explicit TZVGetPatientFrame(QWidget* owner = nullptr);

    // IModuleFrameBinding: module id, data module, party and parameters of the opening command.
    void BindToModule(const TModuleFrameBinding& binding) override;

    // --- Overridables, in slot order ---

    // True in the base. Pages answer True only while a usable patient is chosen.
    virtual bool HasSelection();
    // Stores JournalTypeID.
    virtual void SetJournalType(int journalTypeID);
    // Stores the ids, then NotifySelectionChanged.
    virtual void SetSelectedPatients(const TDynIntegerArray& ids);
    // The page's own list, not a copy: a page may change element 0 in place.
    virtual TDynIntegerArray& GetSelectedPatients();
    virtual void SetCasebooksOpen(bool value);
    // Stores the flag; True also emits OnSelectionChanged, leaving the proposal as it is.
    virtual void SetPageFlag(bool value);
    // False in the base; the dialog puts a page answering True before the others.
    virtual bool IsFirstPage();
    // LoadShowPictures, then Activated. Called each time the page becomes the current tab; pages
    // fill their lists on the first call.
    virtual void ActivatePage();
    // The page control received the focus. Nothing in the base.
    virtual void PageEntered();
    // Pages store their settings here (see ClosePage). Nothing in the base.
    virtual void SavePageState();
    // Pages search for PresetSearchText(). Nothing in the base.
    virtual void SearchPresetText();
    // Pages show or hide their preview panel. Nothing in the base.
    virtual void TogglePreview();
    // The application help for the page's help context.
    virtual void ShowHelp();
    // The mark of the patient's row: 0 plain, 2 an open casebook, 3 double registered, 4 an open
    // casebook with unsaved changes; 7 in the base. The dialog asks about double registration for
    // 3 only.
    virtual quint8 GetDoubleRegistration(int patientID);
    // The display name of a chosen patient; empty in the base.
    virtual QString GetPatientName(int patientID);

    // --- Protocol ---

    // Emits OnSelectionChanged, then ClearProposal. Pages call it after every change of their
    // selection or search fields.
    void NotifySelectionChanged();
    // AcceptRequested := value, then NotifySelectionChanged. A double click on a patient row asks
    // the dialog to press OK.
    void AcceptSelection(bool value);
    // Reads "ShowPictures" of the login user's module frameset settings (True without settings).
    void LoadShowPictures();
    // The patient's photo into the preview beside its rowCount text rows.
    void ShowPatientPhoto(int rowCount, int patientID, TfrmPreViewRich& preview);
    void SetPresetJournalTypeID(int value) { m_presetJournalTypeID = value; }
    void SetPatientAttributes(const OptionalPatientAttributes& document) { m_patientAttributes = document; }
    void ClearProposal() { m_proposesJournalType = false; }
    // Runs SavePageState once when the page was activated; later calls do nothing.
    void ClosePage();

    // --- State ---

    bool Activated() const { return m_activated; }
    // The casebook the dialog chose, or the one the page proposes (-1: no particular one).
    int JournalTypeID() const { return m_journalTypeID; }
    // Set by AcceptSelection; never cleared by the base.
    bool AcceptRequested() const { return m_acceptRequested; }
    // The page proposes JournalTypeID with its next notification; cleared after every one.
    bool ProposesJournalType() const { return m_proposesJournalType; }
    bool CasebooksOpen() const { return m_casebooksOpen; }
    bool PageFlag() const { return m_pageFlag; }
    // "ShowPictures" as read at the last activation.
    bool ShowPictures() const { return m_showPictures; }
    // The caller's preset casebook: -1, -100 or a journal type id.
    int PresetJournalTypeID() const { return m_presetJournalTypeID; }
    const QString& PresetSearchText() const { return m_presetSearchText; }
    void SetPresetSearchText(const QString& text) { m_presetSearchText = text; }
    // Outside patient data handed in by the dialog's caller.
    const OptionalPatientAttributes& PatientAttributes() const { return m_patientAttributes; }

signals:
    void OnSelectionChanged(TZVGetPatientFrame* sender);

protected:
    // A page proposes a casebook: SetProposesJournalType(true), SetJournalType(id or -1), then
    // NotifySelectionChanged.
    void SetProposesJournalType(bool value) { m_proposesJournalType = value; }

private:
    bool m_activated = false;
    bool m_closed = false;
    int m_journalTypeID = 0;
    TDynIntegerArray m_selectedPatients{-1};
    bool m_acceptRequested = false;
    bool m_casebooksOpen = false;
    bool m_pageFlag = false;
    bool m_showPictures = true;
    int m_presetJournalTypeID = 0;
    QString m_presetSearchText;
    bool m_proposesJournalType = false;
    OptionalPatientAttributes m_patientAttributes;
};

} // namespace qor
