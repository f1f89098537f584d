#pragma once

#include "ClassNoteParams.h"
#include "DataSet.h"
#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TfrmVersionInfo;
class TZVShadowPanel;

// "Class administration": one version of a class note, read-only, with its version picker;
// "&Edit" opens the newest version in the editor.
class TfrmClassAdminView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmClassAdminView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmClassAdminView() override;

    TfrmPreViewRich& Preview() const { return *m_preview; }
    void ShowVersion(int version);
    void EditNote();

    // TZVFrame
    void InitializeFrame() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void Print() override {}

private:
    // A view opened without a note id (a school attendance row) stays empty.
    bool NamesANote() const;
    void UpdateToolBar();

    QToolButton* m_btnEdit;
    TZVShadowPanel* m_pnlBack;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
    TClassNoteParams m_params;
    std::unique_ptr<DataSet> m_versions;
};

} // namespace qor
