/*
 * Builds a collapsible pane whose height follows its parent's. Changes to the limits, the wished
 * height, the button, the parent or the parent's size lead to ApplyState, which works the height
 * out afresh from the fields. The parent's resizes arrive through an event filter that WatchOwner
 * moves along when the slide changes parents. MakeInfoSlide assembles a ready slide around a text
 * browser.
 */
#include "PreViewSlide.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TZVPreViewButton::TZVPreViewButton(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("PreViewButton"));
    setCheckable(true);
    setAutoRaise(true);
    setArrowType(Qt::DownArrow);
    connect(this, &QToolButton::toggled, this, [this](bool miniMized) { setArrowType(miniMized ? Qt::UpArrow : Qt::DownArrow); });
}

// The button is made without a parent and gets one when the bar's layout takes it. It must exist
// before WatchOwner runs, because ApplyState asks it whether the slide is minimised.
TZVPreViewSlide::TZVPreViewSlide(QWidget* owner)
    : QFrame(owner), m_button(new TZVPreViewButton), m_bar(new QFrame(this)), m_pane(new QWidget(this))
{
    setObjectName(QStringLiteral("PreViewSlide"));
    m_bar->setObjectName(QStringLiteral("pnlBar"));
    m_bar->setFixedHeight(kBarHeight);
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch();
    m_button->setFixedSize(kBarHeight, kBarHeight);
    barLayout->addWidget(m_button);

    m_pane->setObjectName(QStringLiteral("pnlPane"));
    auto* paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_pane, 1);

    connect(m_button, &QToolButton::toggled, this, &TZVPreViewSlide::OnButtonToggled);
    WatchOwner();
}

// m_content is a QPointer, so content destroyed elsewhere reads as null and the delete does
// nothing. Null content leaves the pane empty.
void TZVPreViewSlide::SetContent(QWidget* content)
{
    delete m_content;
    m_content = content;
    if (content)
        m_pane->layout()->addWidget(content);
}

void TZVPreViewSlide::SetAutoConstraints(int percent)
{
    m_minPercent = std::clamp(percent, 0, 100);
    ApplyState();
}

void TZVPreViewSlide::SetMaxAutoConstraints(int percent)
{
    m_maxPercent = std::clamp(percent, 0, 100);
    ApplyState();
}

void TZVPreViewSlide::SetHeight(int height)
{
    m_height = std::max(0, height);
    ApplyState();
}

bool TZVPreViewSlide::event(QEvent* event)
{
    // Qt sends ParentChange after the new parent is set, so WatchOwner already finds it in
    // parentWidget().
    if (event->type() == QEvent::ParentChange)
        WatchOwner();
    return QFrame::event(event);
}

bool TZVPreViewSlide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::Resize)
        ApplyState();
    return QFrame::eventFilter(watched, event);
}

void TZVPreViewSlide::WatchOwner()
{
    // Leaves the former owner first, else its resizes would go on reaching this filter. An owner
    // already destroyed reads as null here.
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = parentWidget();
    if (m_owner)
        m_owner->installEventFilter(this);
    ApplyState();
}

void TZVPreViewSlide::ApplyState()
{
    m_pane->setVisible(!IsMiniMized());
    if (IsMiniMized()) {
        setFixedHeight(kBarHeight);
        return;
    }
    const int ownerHeight = m_owner ? m_owner->height() : 0;
    // With limits of 10 and 70 percent, an owner 600 high gives 60 and 420, so a wished height of
    // 500 becomes 420. An owner 100 high gives 10, raised to the bar's 18. Without an owner both
    // limits are 18.
    const int minimum = std::max(kBarHeight, ownerHeight * m_minPercent / 100);
    // Keeps the maximum from falling below the minimum, which std::clamp requires; a lower limit
    // set above the upper one wins.
    const int maximum = std::max(minimum, ownerHeight * m_maxPercent / 100);
    // Lifts the fixed height left by the minimised state before the new minimum is set.
    setMaximumHeight(QWIDGETSIZE_MAX);
    setMinimumHeight(m_height > 0 ? std::clamp(m_height, minimum, maximum) : minimum);
    setMaximumHeight(maximum);
}

void TZVPreViewSlide::OnButtonToggled(bool miniMized)
{
    ApplyState();
    emit OnChangeState(this, miniMized);
}

void PlaceBelowSlideTop(QWidget& preview)
{
    preview.setContentsMargins(0, TZVPreViewSlide::kPreviewTop, 0, 0);
}

TZVPreViewSlide* MakeInfoSlide(QWidget* page, const TInfoSlideNames& names, QTextBrowser*& view, bool miniMized)
{
    auto* slide = new TZVPreViewSlide(page);
    slide->setObjectName(QLatin1String(names.slide));
    auto* panel = new QWidget;
    panel->setObjectName(QLatin1String(names.panel));
    view = new QTextBrowser(panel);
    view->setObjectName(QLatin1String(names.view));
    view->setOpenLinks(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    slide->SetContent(panel);
    slide->SetAutoConstraints(35);
    slide->SetMaxAutoConstraints(80);
    // The button starts unchecked, so only true toggles it here. That change is reported before
    // the caller has the slide and can connect to OnChangeState.
    slide->Button()->SetMiniMized(miniMized);
    return slide;
}

} // namespace qor
