/*
 * Shows a collapsible part at the top of a splitter, with the button's minimized state as the one
 * record of whether it is open. A toggle of the button runs ApplyState, which sets the content's
 * visibility, the height limits and the splitter sizes, and then OpenChanged is emitted. Dragging
 * the splitter works the other way and updates the remembered height.
 */
#include "EcFavouriteSlide.h"

#include "PreViewSlide.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TEcFavouriteSlide::TEcFavouriteSlide(QSplitter& splitter)
    : QWidget(&splitter), m_splitter(splitter), m_button(new TZVPreViewButton), m_bar(new QWidget(this))
{
    setObjectName(QStringLiteral("SlideFavorite"));
    m_bar->setObjectName(QStringLiteral("pnlFavoriteBar"));
    m_bar->setFixedHeight(TZVPreViewSlide::kBarHeight);
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch();
    m_button->setObjectName(QStringLiteral("PreViewButtonFavorite"));
    m_button->setToolTip(tr("Show favorites"));
    m_button->setFixedSize(TZVPreViewSlide::kBarHeight, TZVPreViewSlide::kBarHeight);
    barLayout->addWidget(m_button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    splitter.insertWidget(0, this);
    splitter.setStretchFactor(0, 0);
    // Done before the signal is connected, so the initial closed state isn't announced through
    // OpenChanged; ApplyState is called directly at the end instead.
    m_button->SetMiniMized(true);
    connect(m_button, &QToolButton::toggled, this, [this](bool miniMized) {
        ApplyState();
        emit OpenChanged(!miniMized);
    });
    connect(&splitter, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    ApplyState();
}

void TEcFavouriteSlide::SetContent(QWidget& content)
{
    m_content = &content;
    layout()->addWidget(&content);
    ApplyState();
}

bool TEcFavouriteSlide::IsOpen() const
{
    return !m_button->MiniMized();
}

void TEcFavouriteSlide::SetOpen(bool open)
{
    m_button->SetMiniMized(!open);
}

void TEcFavouriteSlide::SetOpenHeight(int height)
{
    m_openHeight = std::max(height, 0);
    ApplyState();
}

void TEcFavouriteSlide::ApplyState()
{
    const int bar = TZVPreViewSlide::kBarHeight;
    if (m_content)
        m_content->setVisible(IsOpen());
    // A fixed height sets both the minimum and the maximum, so opening has to release both before
    // the splitter can give more room.
    if (IsOpen()) {
        setMinimumHeight(bar);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(bar);
    }
    if (m_splitter.count() < 2)
        return;
    const int height = IsOpen() ? bar + m_openHeight : bar;
    const int rest = m_splitter.height() - m_splitter.handleWidth() - height;
    // In a splitter 600 high with a handle of 5, a bar of 20 and an open height of 100, the sizes
    // become 120 and 475.
    m_splitter.setSizes({height, std::max(rest, 0)});
}

void TEcFavouriteSlide::SplitterMoved()
{
    // While closed the size is just the bar, and storing it would lose the height for the next
    // opening. setSizes doesn't emit splitterMoved, so ApplyState doesn't come back here.
    if (IsOpen())
        m_openHeight = std::max(m_splitter.sizes().value(0) - TZVPreViewSlide::kBarHeight, 0);
}

} // namespace qor
