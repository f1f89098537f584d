#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qor {

// The document module's page of the settings dialog ("Document") with the sub-pages
// "Document" (the overview's expanded rows, the view's first attachment, how a new document
// starts and whether saving sends) and "Ink" (the mask and default ink pens). Read at the first
// activation, written on save when changed; a changed page tells the module's frames when it
// goes (notification -1).
class TZVDocumentSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8006;
    static constexpr int kSettingsChanged = -1;

    explicit TZVDocumentSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVDocumentSettingsFrame() override;

    // "Document" for 0, "Ink" for 1.
    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    // The pens' colours as stored (red in the low byte).
    int MaskColor() const { return m_maskColor; }
    int InkColor() const { return m_inkColor; }
    void SetMaskColor(int color);
    void SetInkColor(int color);

private:
    QWidget* BuildDocumentPage();
    QWidget* BuildInkPage();
    void BindSettings();
    void ChooseColor(QPushButton& box, int& color);
    void ShowColor(QPushButton& box, int color);

    QWidget* m_documentPage = nullptr;
    QWidget* m_inkPage = nullptr;
    QSpinBox* m_spExpand = nullptr;
    QCheckBox* m_cbxFocusFirst = nullptr;
    QCheckBox* m_cbxNewStarts = nullptr;
    QCheckBox* m_cbxSaveSend = nullptr;
    QPushButton* m_cxColorMask = nullptr;
    QSpinBox* m_cxSpinMask = nullptr;
    QPushButton* m_cxColorInk = nullptr;
    QSpinBox* m_cxSpinInk = nullptr;
    QCheckBox* m_checkInkEnable = nullptr;
    QLabel* m_labelInkNotInstalled = nullptr;
    int m_maskColor = 0;
    int m_inkColor = 0;
};

} // namespace qor
