#pragma once

#include "FacadeSession.h"
#include "ZVToolFrame.h"

#include <functional>

class QPushButton;

namespace qor {

class TZVPlannerSource;
class TframeTemplateEditor;
class TzvUnitsCache;

// What the templates frame needs of the planner module.
struct TPlannerTemplatesHost {
    FacadeSession session;
    TzvUnitsCache& units;
    // The planner grids' source: its templates are dropped after a save.
    TZVPlannerSource& sharedSource;
    int overviewResolution;
    // Tells the planner frames that the templates changed.
    std::function<void()> notifyTemplatesChanged;
};

// The planner's frame for schedule templates: hosts the template editor, saves it, copies and
// pastes whole template cycles.
class TfrmPlannerTemplates : public TZVToolFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116010;

    TfrmPlannerTemplates(TPlannerTemplatesHost host, QWidget* owner = nullptr);

    TframeTemplateEditor& Editor() const { return *m_editor; }
    QPushButton* SaveButton() const { return m_btnSave; }

    void InitializeFrame() override;
    void Print() override {}
    QMenu* GetModuleMenu(QMenu* popup) override;
    void DoCopyToFrame(QObject* focusedControl) override;
    void DoPasteToFrame(QObject* focusedControl) override;
    void DoCutToFrame(QObject* focusedControl) override;

    void SaveClick();
    void CancelClick();

protected:
    bool CanCopy(bool& decided) override;
    bool CanCut(bool& decided) override;
    bool CanPaste(bool& decided) override;

private:
    void UpdateSaveState();
    void DropCachedTemplates();

    TPlannerTemplatesHost m_host;
    TframeTemplateEditor* m_editor;
    QPushButton* m_btnSave;
};

} // namespace qor
