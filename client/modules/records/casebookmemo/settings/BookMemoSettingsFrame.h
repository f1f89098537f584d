#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qor {
class TBookMemoFontPage;
}

namespace qor {

// The casebook note's page of the settings dialog with two sub-pages: "Font" (the note's text
// styles, TBookMemoFontPage) and "Title etc." (the title of a new note, the template dialogue,
// the keyword indents, autocorrection and the input buttons). Each is filled at its first
// activation; OK stores what was filled when modified, then tells the module; Cancel gives the
// shared styles back as they were.
class TZVBookMemoSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT
public:
    explicit TZVBookMemoSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    static constexpr int kFontHelpContext = 5006;
    static constexpr int kTitleHelpContext = 5007;

    // "Font" for 0, "Title etc." for 1.
    QString GetPageCaption(int index) const override;
    // Shows sub-page 0 or 1 with its help context.
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override;

    // The title type the radio buttons show: 0 none, 1 the template's name, 2 the default.
    int TitleType() const { return m_titleType; }

    TBookMemoFontPage& FontPage() const { return *m_fontPage; }

private:
    void BuildControls();
    QWidget* BuildTitlePage();
    void FillTitlePage();
    void ChooseTitleType(int type);
    void MarkModified() { SetModified(true); }

    TBookMemoFontPage* m_fontPage = nullptr;
    QWidget* m_titlePage = nullptr;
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
