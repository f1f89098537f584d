#pragma once

#include <QScrollArea>

namespace qor {

// A scroll area whose positions can be read and set; HorzScroll and VertScroll follow every
// change of position, by the user or by the program. Takes the focus on a click so the wheel
// and keys scroll it.
class TZVScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TZVScrollBox(QWidget* parent = nullptr);

    int HorzPosition() const;
    // Clamped to the scroll range; emits HorzScroll only when the position changes.
    void SetHorzPosition(int pos);
    int VertPosition() const;
    void SetVertPosition(int pos);

signals:
    void HorzScroll(int pos);
    void VertScroll(int pos);
};

} // namespace qor
