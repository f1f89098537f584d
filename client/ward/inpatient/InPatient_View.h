#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TfrmVersionInfo;

// One stay read-only by version: the preview of the version chosen in the version panel (the
// patient row in "My work"), Edit (closes the view, opens the editor) while the newest version of
// a stay that is not deleted is shown, and the stay's card.
class TfrmInPatientView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119004;

    explicit TfrmInPatientView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmInPatientView() override;

    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    const QString& StayGuid() const { return m_stayGuid; }
    void ShowVersion(int version);

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void ShowStay(int version);
    void UpdateViewToolBar();
    const DataSet* Versions();

    QToolButton* m_btnClose;
    QToolButton* m_btnEdit;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
    std::unique_ptr<DataSet> m_versions;
    QString m_stayGuid;
};

} // namespace qor
