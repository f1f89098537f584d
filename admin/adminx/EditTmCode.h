#pragma once

#include "ScreenCentredForm.h"

#include <QColor>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

// "Time code": the name, description, colour, default length and flags of one planner code.
// The caller fills it, shows it and reads it back after OK; it checks nothing.
class TfrmTmCode : public TZVScreenCentredForm {
    Q_OBJECT
public:
    explicit TfrmTmCode(QWidget* owner = nullptr);

    QString CodeName() const;
    void SetCodeName(const QString& name);
    QString CodeDescription() const;
    void SetCodeDescription(const QString& description);
    QColor CodeColor() const { return m_color; }
    void SetCodeColor(const QColor& color);
    bool CodeActive() const;
    void SetCodeActive(bool active);
    bool CodeShared() const;
    void SetCodeShared(bool shared);
    // Kept from 5 to 1440 by the spin control.
    int CodeDefLength() const;
    void SetCodeDefLength(int length);

    // "...": the colour dialog, preset with the panel's colour.
    void ChooseColor();

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QFrame* PanelColor = nullptr;
    QCheckBox* CheckActive = nullptr;
    QCheckBox* CheckShared = nullptr;
    QSpinBox* SpinDefLength = nullptr;

private:
    QColor m_color = Qt::black;
};

} // namespace qor
