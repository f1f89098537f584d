#pragma once

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QList>

class QToolButton;

namespace qor {

class Timer;

enum class TPanelState { spFixed, spSlide };

// The colours of a slide panel: its background while the mouse is away from it, folded (leave)
// or open (open), and while the mouse rests on it (enter); the pin and arrow buttons' background
// (button). An invalid colour leaves the style's own.
struct SlidePanelColors {
    QColor leave;
    QColor open;
    QColor enter;
    QColor button;
};

// "spFixed" / "spSlide", the form the state is stored in.
QString PanelStateToStr(TPanelState state);
// Any other text gives spFixed.
TPanelState StrToPanelState(const QString& text);

// A side panel that either stays open beside the work area (spFixed) or folds to a narrow strip
// (spSlide) and opens when the mouse rests on it or its arrow is clicked, folding again a slide
// interval after the mouse left. The pin button "btnPin" switches the state; "btnArrow" opens
// a folded panel. Callers place their controls on Client().
class TZVCustomSlidePanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kStripWidth = 24;
    // Around the buttons and the client area.
    static constexpr int kFrameMargin = 1;
    static constexpr int kDefaultSlideInterval = 500;
    static constexpr int kDefaultPanelWidth = 200;

    explicit TZVCustomSlidePanel(QWidget* parent = nullptr);
    ~TZVCustomSlidePanel() override;

    QWidget* Client() const { return m_client; }

    TPanelState PanelState() const { return m_state; }
    void SetPanelState(TPanelState state);
    // Whether the client area shows: always when fixed, while slid out when sliding.
    bool IsOpen() const { return m_open; }

    int PanelWidth() const { return m_panelWidth; }
    void SetPanelWidth(int width);
    // The width the client's controls ask for (labels, titles and dates whole), never below the
    // default width.
    void FitWidthToContent();
    // An open panel then takes the width its parent gives it (a splitter's, say) instead of
    // PanelWidth; folded it is the strip either way.
    void SetWidthFromParent(bool fromParent);
    int SlideInterval() const;
    void SetSlideInterval(int msecs);
    // A panel on the left edge points its arrows the other way.
    void SetLeftSide(bool leftSide);

    void SetImageList(const QList<QIcon>& images);
    void SetFixedIndex(int index);
    void SetSlideIndex(int index);
    void SetArrowLeft(int index);
    void SetArrowRight(int index);

    const SlidePanelColors& Colors() const { return m_colors; }
    void SetColors(const SlidePanelColors& colors);

    // Opens a folded sliding panel now; nothing for a fixed or open one.
    void SlideOutNow();
    // Folds an open sliding panel now; nothing for a fixed or folded one.
    void SlideInNow();

signals:
    void SlideIn();
    void SlideOut();
    // After the pin button switched the state.
    void ButtonClick();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PinClicked();
    void SlideTimerFired();
    void SetOpen(bool open);
    void UpdateButtons();
    void UpdateColors();
    QIcon Image(int index) const;

    QWidget* m_client;
    QToolButton* m_pin;
    QToolButton* m_arrow;
    Timer* m_slideTimer;
    TPanelState m_state = TPanelState::spFixed;
    bool m_open = true;
    bool m_mouseInside = false;
    SlidePanelColors m_colors;
    bool m_colorsSet = false;
    bool m_leftSide = false;
    bool m_widthFromParent = false;
    int m_panelWidth = kDefaultPanelWidth;
    QList<QIcon> m_images;
    int m_fixedIndex = -1;
    int m_slideIndex = -1;
    int m_arrowLeft = -1;
    int m_arrowRight = -1;
};

// The slide panel of slide frames.
class TZVSlidePanel final : public TZVCustomSlidePanel {
    Q_OBJECT

public:
    using TZVCustomSlidePanel::TZVCustomSlidePanel;
};

} // namespace qor
