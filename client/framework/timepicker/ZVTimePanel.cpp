/*
 * Draws a day's times as one tall ruler pixmap that slides behind a fixed view port, with a marker
 * label lying over it. BuildTimeScale fills the entry list and paints the ruler. After that
 * SelectIndex places the marker, and ShowSelection scrolls until the marker is near the top, so
 * the calls belong in that order. Keys, wheel, clicks and the repeating buttons all end in
 * SelectIndex or in ScrollUp and ScrollDown, which stop at the scale's ends. The outcome leaves as
 * the AcceptRequested and CloseRequested signals, and the owner reads the selection from the
 * panel.
 */
#include "ZVTimePanel.h"

#include "PlannerTime.h"
#include "Timer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The view port leaves 4 pixels above and below itself, so the heights must agree: 4 + 241 + 4 =
// 249.
constexpr int kViewPortLeft = 4;
constexpr int kViewPortTop = 4;
constexpr int kViewPortHeight = 241;
constexpr int kPanelHeight = 249;
constexpr int kButtonSize = 15;
// Half of this is 10, the same as the ruler's 1 pixel offset in the bar plus kScaleTop (9). A
// marker moved to an entry's Y is therefore centred on that entry's tick.
constexpr int kMarkerHeight = 20;
const QColor kInfoBackground(0xff, 0xff, 0xe1);

} // namespace

int IntervalMinutes(TZVMinutesPerInterval interval)
{
    switch (interval) {
    case TZVMinutesPerInterval::mpiFive:
        return 5;
    case TZVMinutesPerInterval::mpiTen:
        return 10;
    case TZVMinutesPerInterval::mpiFifteen:
        return 15;
    case TZVMinutesPerInterval::mpiTwenty:
        return 20;
    case TZVMinutesPerInterval::mpiThirty:
        return 30;
    }
    return 15;
}

// The remainder turns the closing 1440 into 0, so the last entry reads as midnight again; QTime
// has no 24:00.
QString ShortTimeText(int minuteOfDay)
{
    return TimeToShortStr(QTime(0, 0).addSecs((minuteOfDay % 1440) * 60));
}

// Taking the floor off first keeps the fraction positive for negative day counts too: -0.25 gives
// 0.75, minute 1080. The small addend keeps a product such as 544.9999999 from dropping to 544,
// and the cap stops it from lifting the last instant of a day to 1440.
quint16 MinuteOfDay(double time)
{
    const double fraction = time - std::floor(time);
    return static_cast<quint16>(std::min(1439.0, std::floor(fraction * 1440 + 1e-6)));
}

// Each child is built with an earlier member as its parent, so the member order in the header has
// to stay view port, bar, then labels. Ruler and marker are siblings inside the bar and travel
// with it.
TZVMainPanel::TZVMainPanel(QWidget* parent)
    : QFrame(parent), FViewPort(new QWidget(this)), FTimeBar(new QFrame(FViewPort)), FImage(new QLabel(FTimeBar)),
      FTimePanel(new QLabel(FTimeBar)), FTimer(new Timer(this))
{
    setFrameStyle(QFrame::NoFrame);
    const int width = fontMetrics().horizontalAdvance(ShortTimeText(0)) + 67;
    setFixedSize(width, kPanelHeight);
    FViewPort->setGeometry(kViewPortLeft, kViewPortTop, width - 23, kViewPortHeight);

    FspUp = MakeScrollButton(-1, Glyph::Up);
    FspUp->move(FViewPort->width() + 6, 4);
    FspDown = MakeScrollButton(1, Glyph::Down);
    FspDown->move(FViewPort->width() + 6, 230);

    auto* bar = static_cast<QFrame*>(FTimeBar);
    bar->setFrameStyle(QFrame::Box | QFrame::Plain);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, kInfoBackground);
    bar->setPalette(barPalette);
    bar->setGeometry(0, 0, FViewPort->width() - 2, kViewPortHeight);

    FImage->installEventFilter(this);
    FTimePanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    FTimePanel->setAlignment(Qt::AlignCenter);
    FTimePanel->setAutoFillBackground(true);
    QPalette markerPalette = FTimePanel->palette();
    markerPalette.setColor(QPalette::Window, palette().color(QPalette::Base));
    FTimePanel->setPalette(markerPalette);
    const int markerWidth = bar->width() - 20;
    FTimePanel->setGeometry(static_cast<int>(std::lround((bar->width() - markerWidth) / 2.0)), 0, markerWidth, kMarkerHeight);
    FTimePanel->installEventFilter(this);

    FTimer->SetInterval(kFirstRepeatMSec);
    connect(FTimer, &Timer::timeout, this, &TZVMainPanel::Repeat);
    setFocusPolicy(Qt::StrongFocus);
}

// Works from pressed and released instead of clicked, so that holding the button keeps scrolling.
// The sign of the tag is the scroll direction, and the button takes no focus so that the keys stay
// with the panel.
QToolButton* TZVMainPanel::MakeScrollButton(int tag, Glyph glyph)
{
    auto* button = new QToolButton(this);
    button->setObjectName(tag < 0 ? QStringLiteral("FspUp") : QStringLiteral("FspDown"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kButtonSize, kButtonSize);
    SetSpeedButtonBitMap(button, glyph);
    connect(button, &QToolButton::pressed, this, [this, tag] { StartRepeat(tag); });
    connect(button, &QToolButton::released, this, &TZVMainPanel::StopRepeat);
    return button;
}

// Paints a triangle from four lines of 7, 5, 3 and 1 pixels; the widest is on top for Down and at
// the bottom for Up.
void TZVMainPanel::SetSpeedButtonBitMap(QToolButton* button, Glyph glyph)
{
    QPixmap pixmap(7, 5);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    for (int i = 0; i < 4; ++i) {
        const int y = glyph == Glyph::Down ? i : 3 - i;
        painter.drawLine(i, y, 6 - i, y);
    }
    painter.end();
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

// Only records the value. The marker stays where it is until SelectByMinute looks the minute up in
// a built scale.
void TZVMainPanel::SetTime(double time)
{
    m_time = time;
    m_selectedMinute = MinuteOfDay(time);
}

void TZVMainPanel::BuildTimeScale()
{
    m_timeList.Clear();
    const int step = IntervalMinutes(m_interval);
    const int count = static_cast<int>(std::lround(1440.0 / step));
    // The bar is 2 pixels taller than the ruler, one for each frame line. A 15 minute step gives
    // 96 intervals, a ruler of 692 and a bar of 694 pixels.
    FTimeBar->resize(FTimeBar->width(), count * kRowHeight + 22);
    const int imageWidth = FTimeBar->width() - 2;
    QPixmap ruler(imageWidth, count * kRowHeight + 20);
    ruler.fill(kInfoBackground);
    QPainter painter(&ruler);
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(ShortTimeText(0));
    painter.drawLine(4, kScaleTop, 4, count * kRowHeight + 10);
    painter.drawLine(imageWidth - 6, kScaleTop, imageWidth - 6, count * kRowHeight + 10);
    // Runs up to and including count, which adds the closing midnight: 97 entries for 96
    // intervals.
    for (int i = 0; i <= count; ++i) {
        const int y = kScaleTop + kRowHeight * i;
        painter.drawLine(4, y, 11, y);
        painter.drawLine(imageWidth - 6, y, imageWidth - 13, y);
        const int minute = std::min(i * step, 1440);
        const QString text = ShortTimeText(minute);
        m_timeList.Add(kRowHeight * i, static_cast<quint16>(minute), text);
        if (minute % 60 == 0) {
            const int x = static_cast<int>(std::lround(imageWidth / 2.0)) - static_cast<int>(std::lround(textWidth / 2.0));
            const int top = y - static_cast<int>(std::lround(metrics.height() / 2.0));
            painter.drawText(QRect(x, top, imageWidth - x, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
    painter.end();
    FImage->setPixmap(ruler);
    FImage->setGeometry(1, 1, ruler.width(), ruler.height());
    // The marker has to lie above its sibling, the ruler, or it would be hidden.
    FTimePanel->raise();
}

void TZVMainPanel::SelectIndex(int index)
{
    // Callers rely on this check: they pass the index before the first or after the last entry and
    // the selection just stays. An empty list has Last() at -1, so nothing passes.
    if (index < 0 || index > Last())
        return;
    m_selectedIndex = index;
    const TTimeRec& entry = m_timeList.Item(index);
    FTimePanel->move(FTimePanel->x(), entry.Y);
    FTimePanel->setText(entry.Text);
}

// Takes a y on the ruler and picks the first entry whose offset and successor enclose the row. On
// a shared boundary the earlier entry wins: y 36 gives row 28, which still belongs to entry 3 (21
// to 28).
void TZVMainPanel::SelectAtY(int y)
{
    const int row = y - kScaleTop + 1;
    for (int i = 0; i <= Last(); ++i) {
        if (m_timeList.Item(i).Y <= row && m_timeList.Item(std::min(i + 1, Last())).Y >= row) {
            SelectIndex(i);
            return;
        }
    }
    SelectIndex(Last());
}

void TZVMainPanel::SelectByMinute()
{
    for (int i = 0; i <= Last(); ++i) {
        // The upper bound is exclusive, so minute 487 falls in 480 to 495 and selects 08:00 on a
        // 15 minute scale.
        if (m_timeList.Item(i).Minute <= m_selectedMinute && m_selectedMinute < m_timeList.Item(std::min(i + 1, Last())).Minute) {
            SelectIndex(i);
            return;
        }
    }
}

int TZVMainPanel::ScaleTop() const
{
    return FTimeBar->y();
}

int TZVMainPanel::MarkerTop() const
{
    return FTimeBar->y() + FTimePanel->y();
}

bool TZVMainPanel::IsEntryVisible(int index) const
{
    if (index < 0 || index > Last())
        return false;
    const int top = FTimeBar->y() + m_timeList.Item(index).Y;
    // Both comparisons are strict: a marker that touches the view port's edge counts as outside.
    return top > 0 && top + FTimePanel->height() < FViewPort->height();
}

void TZVMainPanel::MoveScale(int top)
{
    FTimeBar->move(FTimeBar->x(), top);
}

void TZVMainPanel::ScrollDown()
{
    // What is still hidden below the view port. The last step shrinks to it, so the bar's end
    // never rises above the view port's bottom.
    const int gap = FTimeBar->y() + FTimeBar->height() - FViewPort->height();
    if (gap <= 0)
        return;
    MoveScale(FTimeBar->y() - std::min(gap, kScrollStep));
}

void TZVMainPanel::ScrollUp()
{
    const int gap = -FTimeBar->y();
    if (gap <= 0)
        return;
    MoveScale(FTimeBar->y() + std::min(gap, kScrollStep));
}

// Needs the marker already on the selected entry, since the loop watches its position. For 10:00
// on a 15 minute scale the marker starts at 280 and 19 steps of 14 bring it to 14, below the limit
// of 28. Near the scale's end the marker can't get that high, and the entry count ends the loop.
void TZVMainPanel::ShowSelection()
{
    MoveScale(0);
    if (m_selectedMinute <= 30)
        return;
    for (int i = 0; i < m_timeList.Count() && MarkerTop() >= 4 * kRowHeight; ++i)
        ScrollDown();
}

void TZVMainPanel::ScrollInDirection(int direction)
{
    if (direction > 0)
        ScrollDown();
    else
        ScrollUp();
}

// Scrolls once right away; the timer adds further steps only while the button is held.
void TZVMainPanel::StartRepeat(int direction)
{
    FTimer->Start();
    ScrollInDirection(direction);
    m_repeatDirection = direction;
}

void TZVMainPanel::Repeat()
{
    FTimer->Stop();
    ScrollInDirection(m_repeatDirection);
    // The first wait is the long one, and from here on the short interval applies. StopRepeat
    // restores the long one for the next press.
    FTimer->SetInterval(kRepeatMSec);
    FTimer->Start();
}

void TZVMainPanel::StopRepeat()
{
    FTimer->Stop();
    FTimer->SetInterval(kFirstRepeatMSec);
}

void TZVMainPanel::PageUp()
{
    const int index = m_selectedIndex;
    if (!IsEntryVisible(index - 1)) {
        const int scrolls = index - std::max(index - 15, 0) + 1;
        for (int i = 0; i < scrolls; ++i)
            ScrollUp();
    }
    while (IsEntryVisible(m_selectedIndex - 1))
        SelectIndex(m_selectedIndex - 1);
    m_selectedMinute = m_timeList.Item(m_selectedIndex).Minute;
}

void TZVMainPanel::PageDown()
{
    const int index = m_selectedIndex;
    if (!IsEntryVisible(index + 1)) {
        const int scrolls = std::min(index + 15, Last()) - index + 1;
        for (int i = 0; i < scrolls; ++i)
            ScrollDown();
    }
    // Ends by itself, because IsEntryVisible also refuses an index past the last entry.
    while (IsEntryVisible(m_selectedIndex + 1))
        SelectIndex(m_selectedIndex + 1);
    m_selectedMinute = m_timeList.Item(m_selectedIndex).Minute;
}

void TZVMainPanel::SelectEnd(int index)
{
    // The minute is stored first because ShowSelection tests it: 0 leaves the scale at its top,
    // 1440 sends it to the bottom.
    m_selectedMinute = m_timeList.Item(index).Minute;
    SelectIndex(index);
    ShowSelection();
}

void TZVMainPanel::keyPressEvent(QKeyEvent* event)
{
    QFrame::keyPressEvent(event);
    // The base handler ignores the event, so it is accepted afterwards; keys pressed before the
    // panel is ready are swallowed as well.
    event->accept();
    if (!m_ready || m_timeList.Count() == 0)
        return;
    // Every Alt combination ends here, so Alt+Down doesn't move the selection.
    if (event->modifiers() & Qt::AltModifier) {
        if (event->key() == Qt::Key_Up)
            emit AcceptRequested();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit AcceptRequested();
        break;
    case Qt::Key_Escape:
        emit CloseRequested();
        break;
    case Qt::Key_Up:
        // The neighbour is checked before the move, so the scale has already made room when the
        // marker arrives.
        if (!IsEntryVisible(m_selectedIndex - 1))
            ScrollUp();
        SelectIndex(m_selectedIndex - 1);
        break;
    case Qt::Key_Down:
        if (!IsEntryVisible(m_selectedIndex + 1))
            ScrollDown();
        SelectIndex(m_selectedIndex + 1);
        break;
    case Qt::Key_PageUp:
        PageUp();
        break;
    case Qt::Key_PageDown:
        PageDown();
        break;
    case Qt::Key_Home:
        SelectEnd(0);
        break;
    case Qt::Key_End:
        SelectEnd(Last());
        break;
    default:
        event->ignore();
    }
}

void TZVMainPanel::wheelEvent(QWheelEvent* event)
{
    QFrame::wheelEvent(event);
    if (event->angleDelta().y() > 0)
        ScrollUp();
    else if (event->angleDelta().y() < 0)
        ScrollDown();
    event->accept();
}

bool TZVMainPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The position is relative to the ruler label, the same origin the ticks are drawn from, so
    // scrolling needs no correction.
    if (watched == FImage && event->type() == QEvent::MouseButtonPress) {
        SelectAtY(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        return true;
    }
    if (watched == FTimePanel && event->type() == QEvent::MouseButtonDblClick) {
        emit AcceptRequested();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qor
