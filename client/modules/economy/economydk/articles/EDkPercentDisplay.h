#pragma once

#include <QObject>

#include <optional>

class QLineEdit;

namespace qor::economydk {

// A percentage in a line edit: shown as ",0.## %" (negative "-,0.00 %") while the edit has no
// focus, and as its plain value with two decimals while it is edited. Owned by the edit.
class TPercentDisplay : public QObject {
public:
    explicit TPercentDisplay(QLineEdit& edit);

    // The shown form of a value.
    static QString DisplayText(double value);
    // The value of either form; none for text that is neither.
    static std::optional<double> Value(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(bool editing);

    QLineEdit& m_edit;
    bool m_showing = false;
};

} // namespace qor::economydk
