#pragma once

#include "ZVFrame.h"

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolBar;
class QVBoxLayout;

namespace qor {

class TZVShadowPanel;

// A frame with a caption bar "pnlCaption" showing the caption, a tool bar and the work space
// "scrWorkSpace", a scroll area around the paper panel "pnlBack". Base of the edit, view and
// overview frames.
class TZVToolFrame : public TZVFrame {
    Q_OBJECT

public:
    explicit TZVToolFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QFrame* CaptionPanel() const { return m_caption; }
    const QLabel* CaptionLabel() const { return m_captionLabel; }
    // The caption bar shows text instead of the caption, and keeps it when captions follow.
    void SetCaptionBarText(const QString& text);
    QToolBar* ToolBar() const { return m_toolBar; }
    QScrollArea* WorkSpace() const { return m_workSpace; }
    TZVShadowPanel* BackPanel() const { return m_back; }

    // The inherited start; then, unless the colour schema is flat, the workspace gradient in
    // scrWorkSpace and no shadow on pnlBack.
    void InitializeFrame() override;
    void SetCaptionHidden(bool hidden) override;

protected:
    void CaptionChanged() override;
    // The row below the tool bar: the work column, then what derived frames add at the right.
    QHBoxLayout& BodyLayout() const { return *m_body; }
    // scrWorkSpace, then what derived frames add below it.
    QVBoxLayout& WorkColumn() const { return *m_workColumn; }

private:
    void ApplyWorkspaceGradient();

    QFrame* m_caption;
    QLabel* m_captionLabel;
    bool m_captionBarTextOwn = false;
    QToolBar* m_toolBar;
    QHBoxLayout* m_body;
    QVBoxLayout* m_workColumn;
    QScrollArea* m_workSpace;
    TZVShadowPanel* m_back;
};

} // namespace qor
