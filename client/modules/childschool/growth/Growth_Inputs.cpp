/*
 * Limits what can be typed into the growth edits and turns the finished text into values. The
 * patterns feed validators, and a measure edit also completes its text when editing ends. Pattern,
 * completion and MeasureValue all take the decimal separator from the default QLocale, so they
 * have to change together.
 */
#include "Growth_Inputs.h"

#include "Error.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace qor {

QRegularExpression MeasurePattern(int decimals)
{
    // The separator is escaped because a bare point would match any character. With one decimal,
    // "75,5" and "0" match, "075" and "1000" do not.
    return QRegularExpression(QStringLiteral("(([1-9][0-9]{0,2})|0)(%1[0-9]{0,%2})?")
                                  .arg(QRegularExpression::escape(QLocale().decimalPoint()))
                                  .arg(decimals));
}

QRegularExpression TestisPattern()
{
    return QRegularExpression(QStringLiteral("[1-9]|1[0-9]|2[0-5]"));
}

void SetMeasureInput(QLineEdit& edit, int decimals)
{
    edit.setValidator(new QRegularExpressionValidator(MeasurePattern(decimals), &edit));
    // The edit is sender and context at once, so the connection ends with it and the captured
    // reference stays valid.
    QObject::connect(&edit, &QLineEdit::editingFinished, &edit, [&edit, decimals] {
        const QString completed = CompletedMeasureText(edit.text(), decimals);
        if (completed != edit.text())
            edit.setText(completed);
    });
}

void SetTestisInput(QLineEdit& edit)
{
    edit.setValidator(new QRegularExpressionValidator(TestisPattern(), &edit));
}

QString CompletedMeasureText(const QString& text, int decimals)
{
    const QString separator = QLocale().decimalPoint();
    // The first separator must also be the last character: "75," is completed, "7,5," is returned
    // unchanged.
    if (decimals <= 0 || !text.endsWith(separator) || text.indexOf(separator) != text.size() - separator.size())
        return text;
    return text + QString(decimals, QLatin1Char('0'));
}

QVariant MeasureValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid number").arg(text));
    return value;
}

QVariant IntegerValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    bool ok = false;
    // Values beyond the range of int fail here too and end in the exception.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace qor
