#pragma once

#include <QIcon>
#include <QLabel>

namespace qor {

// A status-bar panel: its picture at the left, its text beside it and, on a panel that opens
// something when clicked, a small upward arrow at the right (faint while nothing can be opened).
class TStatusBarPanel : public QLabel {
    Q_OBJECT

public:
    enum class Arrow { None, Shown, Faint };

    TStatusBarPanel(const QIcon& picture, int width, QWidget* parent);

    void SetArrow(Arrow arrow);
    Arrow GetArrow() const { return m_arrow; }
    // Where the arrow is drawn, in the panel's coordinates; empty without an arrow.
    QRect ArrowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;

    QIcon m_picture;
    Arrow m_arrow = Arrow::None;
};

} // namespace qor
