/*
 * Draws a label's caption and continues it with a horizontal rule painted over the label's free
 * space. The rule's position is computed from the current text and font at each painting, so it
 * follows changes of either.
 */
#include "ZVCaptionBevel.h"

#include <QPainter>

namespace qor {

namespace {

constexpr int kDefaultWidth = 155;
constexpr int kRuleGap = 5;
constexpr int kRuleDrop = 2;

// Half of value, halves rounded to the even neighbour.
int HalfToEven(int value)
{
    // 13 gives 6 and 15 gives 8, where plain integer division would give 7.
    const int half = value / 2;
    if (value % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

} // namespace

TZVCaptionBevel::TZVCaptionBevel(QWidget* parent) : TZVCaptionBevel(QString(), parent) {}

TZVCaptionBevel::TZVCaptionBevel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // RuleLeft and RuleTop measure from the top left corner, so the text has to start there.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(kDefaultWidth, sizeHint().height());
}

void TZVCaptionBevel::SetThemed(bool themed)
{
    m_themed = themed;
    update();
}

int TZVCaptionBevel::RuleLeft() const
{
    return fontMetrics().horizontalAdvance(text()) + kRuleGap;
}

int TZVCaptionBevel::RuleTop() const
{
    return HalfToEven(fontMetrics().height()) + kRuleDrop;
}

void TZVCaptionBevel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    const int left = RuleLeft();
    const int right = width() - 1;
    // The caption leaves no room for a rule.
    if (left > right)
        return;
    const int top = RuleTop();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(left, top, right, top);
    if (!m_themed) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(left, top + 1, right, top + 1);
    }
}

} // namespace qor
