#pragma once

#include "DrawSettings.h"
#include "ZVSettingsFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace qor {

class TDrawColorCombo;
class TDrawFontNameCombo;

// "Draw" in the settings dialog, three sub-pages: "General" (remember the last properties or
// start from the defaults here, the magnifier, the drawings the overview expands), "Treatments"
// (TENS and ultrasound defaults) and "Acupuncture" (needle defaults). The defaults of the
// graphic properties are written only while "Use settings at startup" is chosen; an unchanged
// page writes nothing.
class TZVDrawSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kGeneralHelpContext = 17006;
    static constexpr int kTreatmentsHelpContext = 17007;
    enum TSubPage { spGeneral, spTreatments, spAcupuncture, kSubPageCount };

    explicit TZVDrawSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVDrawSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void SavePage() override;
    void CancelPage() override {}
    // The first activation fills the lists and loads the values.
    void ActivatePage() override;

    QWidget& SubPage(int index) const { return *m_pages[index]; }

private:
    TZVDrawSettings& Settings();
    QWidget* MakeGeneral();
    QWidget* MakeTreatments();
    QWidget* MakeAcupuncture();
    void BindGraphicDefaults();
    void BindMagnifierAndOverview();
    void BindSpin(QSpinBox* spin, int (TZVDrawSettings::*get)() const, void (TZVDrawSettings::*set)(int),
                  bool onlyWithDefaults = false);
    // A list of a value table; a value no entry holds selects the first entry when firstAsDefault,
    // else none.
    void BindList(QComboBox* list, const TZVNameArray& table, int (TZVDrawSettings::*get)() const,
                  void (TZVDrawSettings::*set)(int), bool firstAsDefault, bool onlyWithDefaults = false);
    void BindCheck(QCheckBox* box, bool (TZVDrawSettings::*get)() const, void (TZVDrawSettings::*set)(bool));
    bool UsesDefaults() const;
    void EnableDefaults();
    void StimuliChanged();
    void ShowAlpha(int position);

    std::unique_ptr<TZVDrawSettings> m_settings;
    QWidget* m_pages[kSubPageCount];
    QRadioButton* m_remember;
    QRadioButton* m_useSettings;
    QWidget* m_defaults;
    TDrawColorCombo* m_color;
    QSlider* m_alpha;
    QLabel* m_alphaLabel;
    QComboBox* m_penWidth;
    QComboBox* m_penStyle;
    QComboBox* m_areaPattern;
    TDrawFontNameCombo* m_fontName;
    QComboBox* m_fontSize;
    QToolButton* m_fontStyles[4];
    QComboBox* m_magnifyZoom;
    QComboBox* m_magnifySize;
    QSpinBox* m_expand;
    QComboBox* m_acuStimuli;
    QWidget* m_panelManual;
    QWidget* m_panelElectric;
};

// Registers the page's maker with the drawing module.
bool RegisterDrawSettingsFrame();

} // namespace qor
