#pragma once

#include <QLabel>

namespace qor {

// A group caption: the text, then a horizontal rule on the same line up to the right edge.
// Themed, the rule is one line in the button-shadow colour; otherwise a highlight line below it
// gives an etched look.
class TZVCaptionBevel : public QLabel {
    Q_OBJECT

public:
    explicit TZVCaptionBevel(QWidget* parent = nullptr);
    explicit TZVCaptionBevel(const QString& caption, QWidget* parent = nullptr);

    bool Themed() const { return m_themed; }
    void SetThemed(bool themed);

    // The rule's first column and its row, for the current caption and font.
    int RuleLeft() const;
    int RuleTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_themed = true;
};

} // namespace qor
