#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qor {

// The casebook note's page of the settings dialog, its "Title etc." sub-page: the title of a new
// note, the template dialogue, the keyword indents, autocorrection and the input buttons. Filled
// at its first activation; OK stores what it shows when modified, then tells the module.
class TZVBookMemoSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT
public:
    explicit TZVBookMemoSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QString GetPageCaption(int index) const override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override;

    // The title type the radio buttons show: 0 none, 1 the template's name, 2 the default.
    int TitleType() const { return m_titleType; }

private:
    void BuildControls();
    void FillTitlePage();
    void ChooseTitleType(int type);
    void MarkModified() { SetModified(true); }

    QRadioButton* m_titleButtons[3] = {};
    QLineEdit* m_defaultCaption = nullptr;
    QRadioButton* m_showDialog = nullptr;
    QRadioButton* m_lastDirectly = nullptr;
    QRadioButton* m_noTemplate = nullptr;
    QLineEdit* m_keyWordIndent = nullptr;
    QLineEdit* m_keyWordValueIndent = nullptr;
    QCheckBox* m_autoCorr = nullptr;
    QCheckBox* m_buttonKeywords = nullptr;
    QCheckBox* m_buttonValues = nullptr;
    int m_titleType = 2;
    bool m_titlePageFilled = false;
};

} // namespace qor
