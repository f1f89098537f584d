#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmPreViewRich;

// "View Talon": the talon of the command's "TALONGUID" read-only in its preview. Edit, offered
// while the talon is not deleted, closes the casebook and opens the talon's own casebook with the
// talon in the editor.
class TfrmTalonView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmTalonView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void Print() override {}

    TfrmPreViewRich& Preview() const { return *m_preview; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    // The command that edits the shown talon in its casebook.
    QString EditCommandText() const;

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void ShowTalon();
    void UpdateToolBar();

    TfrmPreViewRich* m_preview;
    QToolButton* m_btnEdit;
    QString m_talonId;
    int m_journalTypeId = 0;
    int m_patientId = 0;
    bool m_deleted = true;
};

} // namespace qor
