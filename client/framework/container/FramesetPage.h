#pragma once

#include <QList>
#include <QPointer>
#include <QSplitter>

namespace qor {

class TZVFrame;

// One tab page of a frameset container: one frame, or two side by side or one above the other.
// It remembers which of its frames was active last.
class TZVFramesetPage final : public QSplitter {
    Q_OBJECT

public:
    explicit TZVFramesetPage(QWidget* parent = nullptr);

    // In display order; frames being deleted are left out.
    QList<TZVFrame*> Frames() const;
    bool IsSplit() const { return Frames().size() == 2; }
    bool CanTakeFrame() const { return Frames().size() < 2; }
    // Side by side.
    bool IsHorizontal() const { return orientation() == Qt::Horizontal; }
    void SetHorizontal(bool horizontal) { setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical); }

    // Appends the frame as the page's last side and makes it active.
    void AddFrame(TZVFrame& frame);
    // The frame last made active, else the first; nullptr on an empty page.
    TZVFrame* ActiveFrame() const;
    void SetActiveFrame(TZVFrame* frame);
    // 0 for the first side, 1 for the second.
    int ActiveSide() const;
    void SetActiveSide(int side);
    void SwapSides();

private:
    QPointer<TZVFrame> m_active;
};

} // namespace qor
