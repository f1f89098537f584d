#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TfrmVersionInfo;

// "View Talon": the talon of the command's "TALONGUID" read-only in its preview, in the version
// chosen in the version strip below it. Edit and Copy Link, offered while the newest version of a
// talon that is not deleted is shown, close the casebook and open the talon's own casebook with
// the talon in the editor.
class TfrmTalonView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmTalonView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTalonView() override;

    void InitializeFrame() override;
    void Print() override {}

    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    // Shows that version (-1 the current one) and updates the tool bar.
    void ShowVersion(int version);
    // The command that edits the shown talon in its casebook.
    QString EditCommandText() const;

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void UpdateToolBar();

    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
    QToolButton* m_btnEdit;
    std::unique_ptr<DataSet> m_versions;
    QString m_talonId;
    int m_journalTypeId = 0;
    int m_patientId = 0;
    bool m_shown = false;
};

} // namespace qor
