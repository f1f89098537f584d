#include "EDkPercentDisplay.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>

namespace qor::economydk {

namespace {

const QString kPercentSuffix = QStringLiteral(" %");

QString WithoutTrailingZeros(QString text, QChar decimalPoint)
{
    if (!text.contains(decimalPoint))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(decimalPoint))
        text.chop(1);
    return text;
}

} // namespace

TPercentDisplay::TPercentDisplay(QLineEdit& edit) : QObject(&edit), m_edit(edit)
{
    edit.installEventFilter(this);
    connect(&edit, &QLineEdit::textChanged, this, [this] {
        if (!m_edit.hasFocus())
            Show(false);
    });
}

QString TPercentDisplay::DisplayText(double value)
{
    const QLocale locale;
    const QString fixed = locale.toString(value, 'f', 2);
    return (value < 0 ? fixed : WithoutTrailingZeros(fixed, locale.decimalPoint().front())) + kPercentSuffix;
}

std::optional<double> TPercentDisplay::Value(const QString& text)
{
    QString plain = text.trimmed();
    if (plain.endsWith(QLatin1Char('%')))
        plain = plain.chopped(1).trimmed();
    const QLocale locale;
    plain.remove(locale.groupSeparator());
    bool ok = false;
    const double value = locale.toDouble(plain, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool TPercentDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_edit && event->type() == QEvent::FocusIn)
        Show(true);
    else if (watched == &m_edit && event->type() == QEvent::FocusOut)
        // After the edit has finished its own focus handling with the typed text.
        QMetaObject::invokeMethod(
            this, [this] { Show(m_edit.hasFocus()); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TPercentDisplay::Show(bool editing)
{
    if (m_showing)
        return;
    const std::optional<double> value = Value(m_edit.text());
    if (!value)
        return;
    m_showing = true;
    m_edit.setText(editing ? QLocale().toString(*value, 'f', 2) : DisplayText(*value));
    m_showing = false;
}

} // namespace qor::economydk
