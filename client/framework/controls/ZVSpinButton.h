#pragma once

#include <QSpinBox>

namespace qor {

// A spin button: the up and down arrows of a spin box without its number, for a value that an
// edit beside it shows in words.
class TZVSpinButton : public QSpinBox {
    Q_OBJECT

public:
    explicit TZVSpinButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace qor
