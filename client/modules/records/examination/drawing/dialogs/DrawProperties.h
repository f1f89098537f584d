#pragma once

#include "ZVStoredPosForm.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace qor {

// The properties dialog of an object: the frame of the object's kind above the comment memo with
// "OK", "Cancel" and "Help". The caller sets the caption ("Properties of %s") and the comment,
// makes the frame with the dialog as owner, fills it, enables it unless the object is read-only,
// calls SetFrame, shows the dialog modally and on OK reads the memo and the frame back.
class TfDrawProperties : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kBottomHeight = 127;

    explicit TfDrawProperties(QWidget* owner = nullptr);

    QPlainTextEdit& Comment() const { return *m_comment; }
    QWidget* Frame() const { return m_frame; }

    // Puts the frame at the top, sizes the dialog to it, takes its help context and enables the
    // comment and the frame's controls (one level into its panels) as the frame is.
    void SetFrame(QFrame* frame);

private:
    QWidget* m_bottom;
    QLabel* m_commentLabel;
    QPlainTextEdit* m_comment;
    QFrame* m_frame = nullptr;
};

// The frames of the dialog: each focuses its first field when entered.
class TDrawPropertiesFrame : public QFrame {
    Q_OBJECT

public:
    // Runs when the frame is shown in the dialog.
    virtual void FrameEnter() = 0;

protected:
    TDrawPropertiesFrame(QWidget* owner, const QString& name, QSize size, int helpContext);
    void showEvent(QShowEvent* event) override;
    // Focuses the control when it can take the focus.
    static void FocusIfPossible(QWidget& control);
};

// Areas: pain min and max (0 to 10, each only when ticked) and the pain kind.
class TFrameDrawPropertiesArea final : public TDrawPropertiesFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17009;

    explicit TFrameDrawPropertiesArea(QWidget* owner = nullptr);

    // A negative value leaves its box unticked, its track bar disabled and its label hidden.
    void SetPainValues(int painMin, int painMax);
    void FillPainKinds(int selected);
    // The track bar's position while its box is ticked, else -1.
    int PainMin() const;
    int PainMax() const;
    int PainKind() const;
    void FrameEnter() override;

private:
    struct TPainRow {
        QCheckBox* check;
        QSlider* track;
        QLabel* value;
    };
    TPainRow AddPainRow(const QString& name, const QString& caption, const QString& trackName, const QString& labelName, int top);
    static void ShowTicked(const TPainRow& row);
    static int ValueOf(const TPainRow& row);

    TPainRow m_min;
    TPainRow m_max;
    QComboBox* m_painType;
};

// Needles: depth, placement, minutes and stimuli, with the manual count or the electric values
// sharing one place as the stimuli say.
class TFrameDrawPropertiesNeedle final : public TDrawPropertiesFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17010;

    explicit TFrameDrawPropertiesNeedle(QWidget* owner = nullptr);

    void FillPlacements(int selected);
    void FillStimuli(int selected);
    QDoubleSpinBox& Cun() const { return *m_cun; }
    QComboBox& Placement() const { return *m_placement; }
    QSpinBox& Minutes() const { return *m_minutes; }
    QComboBox& Stimuli() const { return *m_stimuli; }
    QWidget& PanelManual() const { return *m_panelManual; }
    QSpinBox& ManualCount() const { return *m_manualCount; }
    QWidget& PanelElectric() const { return *m_panelElectric; }
    QSpinBox& HertzLow() const { return *m_hertzLow; }
    QSpinBox& HertzHigh() const { return *m_hertzHigh; }
    QSpinBox& MilliAmpere() const { return *m_milliAmpere; }
    QCheckBox& HertzCombine() const { return *m_hertzCombine; }
    // PanelElectric takes PanelManual's place.
    void FrameEnter() override;

private:
    void StimuliChanged();

    QDoubleSpinBox* m_cun;
    QComboBox* m_placement;
    QSpinBox* m_minutes;
    QComboBox* m_stimuli;
    QWidget* m_panelManual;
    QSpinBox* m_manualCount;
    QWidget* m_panelElectric;
    QSpinBox* m_hertzLow;
    QSpinBox* m_hertzHigh;
    QSpinBox* m_milliAmpere;
    QCheckBox* m_hertzCombine;
};

// Symbols: the value text.
class TFrameDrawPropertiesSymbol final : public TDrawPropertiesFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17011;

    explicit TFrameDrawPropertiesSymbol(QWidget* owner = nullptr);

    QLineEdit& Value() const { return *m_value; }
    void FrameEnter() override;

private:
    QLineEdit* m_value;
};

// TENS electrodes: frequency, pulse, intensity, mode and minutes.
class TFrameDrawPropertiesTens final : public TDrawPropertiesFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17012;

    explicit TFrameDrawPropertiesTens(QWidget* owner = nullptr);

    // Replaces the list's items by the TENS modes.
    void FillTensModes(int selected);
    QSpinBox& Frequency() const { return *m_frequency; }
    QSpinBox& Pulse() const { return *m_pulse; }
    QSpinBox& Intensity() const { return *m_intensity; }
    QComboBox& Mode() const { return *m_mode; }
    QSpinBox& Minutes() const { return *m_minutes; }
    QLabel& PulseHint() const { return *m_pulseHint; }
    // The pulse hint "(0-300 µs)", the frequency focused.
    void FrameEnter() override;

private:
    QSpinBox* m_frequency;
    QSpinBox* m_pulse;
    QLabel* m_pulseHint;
    QSpinBox* m_intensity;
    QComboBox* m_mode;
    QSpinBox* m_minutes;
};

// Ultrasound fields: frequency, pulse type and minutes.
class TFrameDrawPropertiesUltra final : public TDrawPropertiesFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17013;

    explicit TFrameDrawPropertiesUltra(QWidget* owner = nullptr);

    void FillUltraFrequencies(int selected);
    void FillPulseTypes(int selected);
    QComboBox& Frequency() const { return *m_frequency; }
    QComboBox& PulseType() const { return *m_pulseType; }
    QSpinBox& Minutes() const { return *m_minutes; }
    void FrameEnter() override;

private:
    QComboBox* m_frequency;
    QComboBox* m_pulseType;
    QSpinBox* m_minutes;
};

} // namespace qor
