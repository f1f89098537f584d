#pragma once

#include <QLabel>

namespace qor {

// A one-line plain-text label that asks for its whole text's width but may be shrunk to a few
// pixels: a text that does not fit ends in an ellipsis, and the tooltip then shows the whole text
// (before the label's own tooltip, when it has one).
class TZVElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TZVElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

    // The text as painted at the label's current width.
    QString ShownText() const;
    bool IsElided() const { return ShownText() != text(); }
    // What a tooltip shows now: the whole text when it is elided, then the label's own tooltip.
    QString ToolTipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace qor
