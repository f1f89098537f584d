/*
 * Keeps the splitter as the one record of a page's frames: each question reads the child widgets
 * afresh, and m_active is only a hint checked against them.
 */
#include "FramesetPage.h"

#include "ZVFrame.h"

namespace qor {

TZVFramesetPage::TZVFramesetPage(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
}

QList<TZVFrame*> TZVFramesetPage::Frames() const
{
    QList<TZVFrame*> frames;
    for (int i = 0; i < count(); ++i) {
        if (auto* frame = qobject_cast<TZVFrame*>(widget(i)))
            frames.append(frame);
    }
    return frames;
}

void TZVFramesetPage::AddFrame(TZVFrame& frame)
{
    addWidget(&frame);
    m_active = &frame;
}

TZVFrame* TZVFramesetPage::ActiveFrame() const
{
    const QList<TZVFrame*> frames = Frames();
    // A frame moved to another page is still alive, so the pointer alone does not prove it is
    // here.
    if (m_active && frames.contains(m_active.data()))
        return m_active;
    return frames.isEmpty() ? nullptr : frames.first();
}

void TZVFramesetPage::SetActiveFrame(TZVFrame* frame)
{
    if (Frames().contains(frame))
        m_active = frame;
}

int TZVFramesetPage::ActiveSide() const
{
    // An empty page gives index -1, raised to 0.
    return qMax(0, int(Frames().indexOf(ActiveFrame())));
}

void TZVFramesetPage::SetActiveSide(int side)
{
    const QList<TZVFrame*> frames = Frames();
    if (side >= 0 && side < frames.size())
        m_active = frames[side];
}

void TZVFramesetPage::SwapSides()
{
    if (IsSplit())
        insertWidget(0, widget(1));
}

} // namespace qor
