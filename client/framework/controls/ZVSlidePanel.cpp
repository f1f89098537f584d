/*
 * Runs a side panel that stays open or folds to a strip, driven by hovering, clicks and a single
 * timer. Mouse events start or stop the timer, and its timeout calls SlideOutNow or SlideInNow.
 * These and SetPanelState end in SetOpen, which alone changes m_open, shows or hides the client
 * and emits the slide signals. Setters for width, side, icons and colours store their value and
 * let UpdateButtons or UpdateColors rebuild the look from the fields.
 */
#include "ZVSlidePanel.h"

#include "Timer.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

QString PanelStateToStr(TPanelState state)
{
    return state == TPanelState::spSlide ? QStringLiteral("spSlide") : QStringLiteral("spFixed");
}

TPanelState StrToPanelState(const QString& text)
{
    // Case does not matter: "SPSLIDE" also gives spSlide.
    return text.compare(QLatin1String("spSlide"), Qt::CaseInsensitive) == 0 ? TPanelState::spSlide : TPanelState::spFixed;
}

TZVCustomSlidePanel::TZVCustomSlidePanel(QWidget* parent)
    : QFrame(parent), m_client(new QWidget(this)), m_pin(new QToolButton(this)), m_arrow(new QToolButton(this)),
      m_slideTimer(new Timer(this))
{
    m_client->setObjectName(QStringLiteral("pnlClient"));
    m_pin->setObjectName(QStringLiteral("btnPin"));
    m_arrow->setObjectName(QStringLiteral("btnArrow"));
    m_pin->setAutoRaise(true);
    m_arrow->setAutoRaise(true);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_arrow);
    buttons->addStretch();
    buttons->addWidget(m_pin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    layout->setSpacing(1);
    layout->addLayout(buttons);
    // With stretch 1 against the 0 of the spacer below, the client takes the spare height while it
    // is visible.
    layout->addWidget(m_client, 1);
    // Folded, the arrow stays at the top where the pin was.
    layout->addStretch(0);

    // One rest of the mouse gives one slide; a repeating timer would keep opening and folding the
    // panel.
    m_slideTimer->SetSingleShot(true);
    m_slideTimer->SetInterval(kDefaultSlideInterval);
    connect(m_slideTimer, &Timer::timeout, this, &TZVCustomSlidePanel::SlideTimerFired);
    connect(m_pin, &QToolButton::clicked, this, &TZVCustomSlidePanel::PinClicked);
    connect(m_arrow, &QToolButton::clicked, this, &TZVCustomSlidePanel::SlideOutNow);
    // The fields start as fixed and open without a call to SetOpen, so the first width and button
    // visibility come from here.
    UpdateButtons();
}

TZVCustomSlidePanel::~TZVCustomSlidePanel() = default;

void TZVCustomSlidePanel::SetPanelState(TPanelState state)
{
    // A slide still pending from the old state must not act on the new one.
    m_slideTimer->Stop();
    m_state = state;
    // Switching to spSlide folds the panel at once, even with the mouse over it.
    SetOpen(state == TPanelState::spFixed);
}

void TZVCustomSlidePanel::SetPanelWidth(int width)
{
    // A width of 10 becomes 24, so an open panel is never narrower than the folded strip.
    m_panelWidth = std::max(width, kStripWidth);
    UpdateButtons();
}

void TZVCustomSlidePanel::FitWidthToContent()
{
    // A client asking for 150 gives 174 and so gets the default 200; one asking for 300 gets 324.
    SetPanelWidth(std::max(kDefaultPanelWidth, m_client->sizeHint().width() + kStripWidth));
}

void TZVCustomSlidePanel::SetWidthFromParent(bool fromParent)
{
    m_widthFromParent = fromParent;
    UpdateButtons();
}

int TZVCustomSlidePanel::SlideInterval() const
{
    return m_slideTimer->Interval();
}

void TZVCustomSlidePanel::SetSlideInterval(int msecs)
{
    m_slideTimer->SetInterval(msecs);
}

void TZVCustomSlidePanel::SetLeftSide(bool leftSide)
{
    m_leftSide = leftSide;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetImageList(const QList<QIcon>& images)
{
    m_images = images;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetFixedIndex(int index)
{
    m_fixedIndex = index;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetSlideIndex(int index)
{
    m_slideIndex = index;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetArrowLeft(int index)
{
    m_arrowLeft = index;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetArrowRight(int index)
{
    m_arrowRight = index;
    UpdateButtons();
}

void TZVCustomSlidePanel::SetColors(const SlidePanelColors& colors)
{
    m_colors = colors;
    m_colorsSet = true;
    UpdateColors();
}

void TZVCustomSlidePanel::SlideOutNow()
{
    // The arrow can be clicked while the hover timer is running. Left alone, the timeout would
    // then find the panel open and fold it again.
    m_slideTimer->Stop();
    if (m_state == TPanelState::spSlide && !m_open) {
        SetOpen(true);
        raise();
    }
}

void TZVCustomSlidePanel::SlideInNow()
{
    m_slideTimer->Stop();
    if (m_state == TPanelState::spSlide && m_open)
        SetOpen(false);
}

void TZVCustomSlidePanel::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    // Set before UpdateColors, which picks the background by it.
    m_mouseInside = true;
    UpdateColors();
    if (m_state == TPanelState::spSlide) {
        // Resting on a folded panel opens it; coming back to an open one keeps it open.
        if (m_open)
            m_slideTimer->Stop();
        else
            m_slideTimer->Start();
    }
}

void TZVCustomSlidePanel::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    m_mouseInside = false;
    UpdateColors();
    if (m_state == TPanelState::spSlide) {
        // Leaving an open panel starts the wait before it folds. Leaving a folded one cancels the
        // pending opening, so merely brushing over the strip does nothing.
        if (m_open)
            m_slideTimer->Start();
        else
            m_slideTimer->Stop();
    }
}

void TZVCustomSlidePanel::SlideTimerFired()
{
    // The timer does not remember why it was started; m_open at the timeout decides the direction.
    if (m_state == TPanelState::spSlide)
        m_open ? SlideInNow() : SlideOutNow();
}

void TZVCustomSlidePanel::PinClicked()
{
    SetPanelState(m_state == TPanelState::spFixed ? TPanelState::spSlide : TPanelState::spFixed);
    // Sent after the switch, so a handler reads the new state from PanelState().
    emit ButtonClick();
}

void TZVCustomSlidePanel::SetOpen(bool open)
{
    // Compared before m_open is overwritten. Pinning a panel that has slid out changes the state
    // but not the openness, so it refreshes the pin icon and emits neither slide signal.
    const bool changed = open != m_open;
    m_open = open;
    m_client->setVisible(open);
    UpdateButtons();
    UpdateColors();
    if (!changed)
        return;
    // Emitted last, so handlers find the client's visibility, the width limits and the colours
    // already updated.
    if (open)
        emit SlideOut();
    else
        emit SlideIn();
}

namespace {

// An invalid colour only turns the filling off; the widget's palette is not touched.
void FillWith(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    widget.setAutoFillBackground(color.isValid());
    if (!color.isValid())
        return;
    QPalette colors = widget.palette();
    colors.setColor(role, color);
    widget.setPalette(colors);
}

} // namespace

// A panel never given colours leaves its background alone.
void TZVCustomSlidePanel::UpdateColors()
{
    if (!m_colorsSet)
        return;
    // The mouse outranks openness: an open panel under the mouse takes the enter colour, not the
    // open one.
    FillWith(*this, QPalette::Window, m_mouseInside ? m_colors.enter : (m_open ? m_colors.open : m_colors.leave));
    for (QToolButton* button : {m_pin, m_arrow}) {
        FillWith(*button, QPalette::Window, m_colors.button);
        FillWith(*button, QPalette::Button, m_colors.button);
    }
}

QIcon TZVCustomSlidePanel::Image(int index) const
{
    // Indexes start at -1 and may be set before the images are, so one without an image gives an
    // empty icon.
    return index >= 0 && index < m_images.size() ? m_images.at(index) : QIcon();
}

void TZVCustomSlidePanel::UpdateButtons()
{
    if (!m_open) {
        setFixedWidth(kStripWidth);
    } else if (m_widthFromParent) {
        // setFixedWidth pins minimum and maximum alike, so both must be released before the parent
        // can size the panel.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(m_panelWidth);
    }
    // Pin and arrow take turns: the pin shows on an open panel, the arrow on a folded one.
    m_pin->setVisible(m_open);
    m_pin->setIcon(Image(m_state == TPanelState::spFixed ? m_fixedIndex : m_slideIndex));
    m_arrow->setVisible(!m_open);
    // A folded panel points towards the side it opens to.
    m_arrow->setIcon(Image(m_leftSide ? m_arrowRight : m_arrowLeft));
}

} // namespace qor
