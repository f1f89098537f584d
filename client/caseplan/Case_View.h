#pragma once

#include "Case_Data.h"
#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TfrmVersionInfo;

// One case, one of its occasions or one of its activities read-only, by version: the preview of
// the version picked in the version strip, Edit (closes the view, opens the editor) while the
// newest version of a case that is not deleted is shown, and Print of the version shown.
class TfrmCaseView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 124003;

    explicit TfrmCaseView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCaseView() override;

    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    // The version picked in the strip.
    void ShowVersion(int version);

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void ParseViewCommand();
    void ShowCase(int version);
    void UpdateViewToolBar();
    const DataSet* Versions();

    QToolButton* m_btnClose;
    QToolButton* m_btnEdit;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
    std::unique_ptr<DataSet> m_versions;
    QString m_caseGuid;
    TCasePart m_kind = TCasePart::Case;
    int m_sortOrder = -1;
    int m_sortOrderOcc = -1;
    int m_shownVersion = -1;
};

} // namespace qor
