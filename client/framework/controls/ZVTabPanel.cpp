/*
 * Draws a vertical strip of tabs and keeps track of which one is current. A left press on a tab
 * reaches the panel as Click and leaves it as TabClick without touching the current index; the
 * owner answers with SetTabIndex if that tab is to become current. Hiding or showing a tab through
 * SetVisible goes to TabVisibilityChanged, which may move the index by itself. Changes of the
 * index or of the flat look end in MarkCurrent, which sets the tab frames afresh.
 */
#include "ZVTabPanel.h"

#include "Error.h"
#include "ZVWorkspaceColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace qor {
namespace {

constexpr int kCaptionPadding = 8;

} // namespace

TZVTab::TZVTab(const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption), m_color(palette().color(QPalette::Button)),
      m_fontColor(palette().color(QPalette::ButtonText)), m_fontHoverColor(m_fontColor)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Plain);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void TZVTab::SetCaption(const QString& caption)
{
    m_caption = caption;
    updateGeometry();
    update();
}

void TZVTab::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TZVTab::SetFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void TZVTab::SetFontHoverColor(const QColor& color)
{
    m_fontHoverColor = color;
    update();
}

void TZVTab::ApplyWorkspaceColor(const TZVWorkspaceColor& colors)
{
    SetColor(colors.GetTabColor());
    SetFontColor(colors.GetTabFontColor());
    SetFontHoverColor(colors.GetTabFontHoverColor());
}

// isHidden() tells the tab's own flag, not whether it is on screen, so the signal also comes while
// the panel is not shown. Hidden before and now true, or not hidden and now false, is a change; a
// repeated call emits nothing. QFrame's own hide() and setVisible() send no VisibilityChanged, so
// the panel does not notice them.
void TZVTab::SetVisible(bool visible)
{
    const bool wasHidden = isHidden();
    QFrame::setVisible(visible);
    if (wasHidden == visible)
        emit VisibilityChanged(visible);
}

QSize TZVTab::sizeHint() const
{
    // The caption is turned by 90 degrees: its advance is the tab's height.
    const QFontMetrics metrics(font());
    return {metrics.height() + 2 * kCaptionPadding, metrics.horizontalAdvance(m_caption) + 2 * kCaptionPadding};
}

void TZVTab::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(CurrentFontColor());
    // Moving the origin to the bottom left and turning by -90 degrees maps (x, y) to (y, height -
    // x). On a tab 30 wide and 100 high the caption is centred in a rectangle 100 wide and 30
    // high.
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_caption);
    // QFrame::paintEvent opens its own painter on this widget, and two must not be active at once.
    painter.end();
    QFrame::paintEvent(event);
}

void TZVTab::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void TZVTab::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QFrame::leaveEvent(event);
}

void TZVTab::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click();
}

TZVTabPanel::TZVTabPanel(QWidget* parent) : QFrame(parent), m_backColor(palette().color(QPalette::Window))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 0, 2);
    layout->setSpacing(2);
    layout->addStretch();
    setAutoFillBackground(true);
}

TZVTab* TZVTabPanel::AddTab(const QString& caption)
{
    auto* tab = new TZVTab(caption, this);
    const int index = int(m_tabs.size());
    tab->setObjectName(QStringLiteral("tab%1").arg(index));
    m_tabs.append(tab);
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The constructor's stretch stays last because the tab goes in before it; layout order thus
    // equals the order in m_tabs.
    box->insertWidget(index, tab);
    connect(tab, &TZVTab::Click, this, [this, tab] { emit TabClick(int(m_tabs.indexOf(tab))); });
    connect(tab, &TZVTab::VisibilityChanged, this, [this, tab](bool visible) { TabVisibilityChanged(tab, visible); });
    // Besides the first tab, this picks one added while the others are all hidden. TabChanged is
    // then sent before AddTab returns.
    if (m_tabIndex < 0)
        SetTabIndex(index);
    else
        MarkCurrent();
    return tab;
}

TZVTab* TZVTabPanel::GetTab(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        throw Exception(QStringLiteral("Tab index %1 out of range").arg(index));
    return m_tabs.at(index);
}

void TZVTabPanel::SetTabIndex(int index)
{
    if (GetTab(index)->isHidden())
        throw Exception(QStringLiteral("Tab %1 is hidden").arg(index));
    if (index == m_tabIndex)
        return;
    m_tabIndex = index;
    MarkCurrent();
    emit TabChanged(index);
}

int TZVTabPanel::FirstVisibleTab() const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (!m_tabs.at(i)->isHidden())
            return i;
    }
    return -1;
}

void TZVTabPanel::TabVisibilityChanged(TZVTab* tab, bool visible)
{
    const int index = int(m_tabs.indexOf(tab));
    if (visible && m_tabIndex < 0) {
        SetTabIndex(index);
        return;
    }
    if (visible || index != m_tabIndex)
        return;
    // With tabs 0 to 2 shown, hiding the current tab 2 moves the index to 0, not to its neighbour.
    // Hiding the last one left gives -1, which SetTabIndex would refuse, so the field is set
    // directly.
    m_tabIndex = FirstVisibleTab();
    MarkCurrent();
    emit TabChanged(m_tabIndex);
}

// A plain panel's edge is a dark line, which would mark a tab more than the raised one: only
// the current tab has an edge, unless the panel is flat, where every tab has the plain one.
void TZVTabPanel::MarkCurrent()
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool current = i == m_tabIndex;
        m_tabs.at(i)->setFrameShadow(current && !m_flat ? QFrame::Raised : QFrame::Plain);
        m_tabs.at(i)->setLineWidth(current || m_flat ? 1 : 0);
    }
}

void TZVTabPanel::SetBackColor(const QColor& color)
{
    m_backColor = color;
    ApplyBackground();
}

void TZVTabPanel::SetUseWindowColor(bool value)
{
    m_useWindowColor = value;
    ApplyBackground();
}

void TZVTabPanel::SetFlat(bool flat)
{
    m_flat = flat;
    MarkCurrent();
}

void TZVTabPanel::ApplyBackground()
{
    QPalette colors = palette();
    // A default-constructed QPalette holds the application's colours; the panel's own palette
    // would give back whatever was set here earlier.
    const QColor window = QPalette().color(QPalette::Window);
    colors.setColor(QPalette::Window, m_useWindowColor ? window : m_backColor);
    setPalette(colors);
}

} // namespace qor
