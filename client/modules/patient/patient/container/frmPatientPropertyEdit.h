#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmPatientPropertyTab;

// The patient card as a casebook tab: the tab host on the paper panel, with Cancel, Save,
// Update and "Reload current tab". Saving stores every frame of the card, reloads the party's
// patient and closes the frame.
class TfrmPatientPropertyEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmPatientPropertyEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // Cancels the card's pages when it was changed and not saved.
    ~TfrmPatientPropertyEdit() override;

    TfrmPatientPropertyTab& PropertyTab() const { return *m_host; }
    bool Saved() const { return m_saved; }
    // The server offers updating patients from the outside person register.
    bool RegisterUpdateOffered() const { return m_registerUpdateOffered; }

    // Builds the card for the party's patient with the frame's parameters as start command and
    // asks the server whether updating from the register is offered. vsEdit gives the caption
    // "Edit Patient attributes".
    void InitializeFrame() override;
    // Reloads the page shown; clears the mark when nothing is modified any more.
    void RefreshData() override;
    // Stores the card, then reloads the party's patient; whether the card was stored.
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoWorkForChanged(const TZVParty* party) override;

protected:
    // Clicks on the workspace or the paper panel focus the frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateButtons();
    void SaveClicked();
    void ReloadPartyPatient();
    // The update dialog against the register's answer for the party's patient; on OK every page
    // reloads from the dialog's document.
    void UpdateFromRegister();

    TfrmPatientPropertyTab* m_host;
    QToolButton* m_btnSave;
    QToolButton* m_btnUpdate;
    bool m_saved = false;
    bool m_registerUpdateOffered = false;
};

} // namespace qor
