#include "FunctionPars.h"

#include "StringPars.h"

namespace qor {

namespace {

int DigitAt(const QString& code, qsizetype index)
{
    return index < code.size() && code[index].isDigit() ? code[index].digitValue() : 0;
}

// Characters walked until the count of word ends reaches wordEnds; a blank ends a word unless the
// character before it is a blank.
qsizetype WordEnd(const QString& text, int wordEnds)
{
    if (wordEnds <= 0)
        return 0;
    int count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar before = index == 0 ? text[0] : text[index - 1];
        if (text[index] == u' ' && before != u' ' && ++count == wordEnds)
            return index + 1;
    }
    return text.size();
}

QString MarkNameWord(const QString& name, int word)
{
    qsizetype cut = name.indexOf(u';');
    if (cut < 0)
        cut = name.indexOf(u':');
    if (cut < 0)
        cut = name.indexOf(u',');
    const QString prefix = name.left(cut + 1);
    const QString rest = name.mid(cut + 1);
    const qsizetype marked = WordEnd(rest, word - 1);
    return prefix + rest.left(marked) + u'*' + rest.mid(marked);
}

} // namespace

QString NameMark(const QString& argument)
{
    const QString name = GetField(argument, 1, u'|').trimmed();
    const QString code = GetField(argument, 2, u'|').trimmed();
    if (code.isEmpty())
        return name;
    const int word = DigitAt(code, 0);
    const int count = DigitAt(code, 1);
    return word != 0 && count != 0 ? MarkNameWord(name, word) : name;
}

QString HideFunctionMarkup(const QString& templateText)
{
    QString text = templateText;
    return text.replace(QLatin1String("#FUNCTION."), QLatin1String("~FUNC"));
}

QString TFunctionPars::Parse(const QString& text) const
{
    return ParseTags(
        text, QStringLiteral("<~FUNC"), QStringLiteral(">"), u'.',
        [](const QString& name, const QString& param, QString& replace, bool&) {
            if (name == QLatin1String("NAME_MARK"))
                replace = NameMark(param);
        },
        QStringLiteral("NotHandled"));
}

} // namespace qor
