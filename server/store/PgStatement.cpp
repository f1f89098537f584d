#include "PgStatement.h"

#include <QSqlDriver>
#include <QSqlField>

namespace qor {

namespace {

bool IsNameCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'_';
}

// The end of the name starting at `from`.
qsizetype NameEnd(const QString& statement, qsizetype from)
{
    while (from < statement.size() && IsNameCharacter(statement.at(from)))
        ++from;
    return from;
}

// The end of the comment starting at `from` ("--" to the end of the line, "/* */"), or `from`
// where no comment starts.
qsizetype CommentEnd(const QString& statement, qsizetype from)
{
    const QStringView rest = QStringView(statement).mid(from);
    if (rest.startsWith(u"--")) {
        const qsizetype end = statement.indexOf(u'\n', from);
        return end < 0 ? statement.size() : end;
    }
    if (rest.startsWith(u"/*")) {
        const qsizetype end = statement.indexOf(u"*/", from + 2);
        return end < 0 ? statement.size() : end + 2;
    }
    return from;
}

} // namespace

PgStatement ToPgStatement(const QString& statement)
{
    PgStatement result;
    result.text.reserve(statement.size() + 8);
    QChar closingQuote;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar ch = statement.at(i);
        if (!closingQuote.isNull()) {
            if (ch == closingQuote)
                closingQuote = QChar();
            result.text += ch;
            continue;
        }
        if (const qsizetype end = CommentEnd(statement, i); end > i) {
            result.text += QStringView(statement).mid(i, end - i);
            i = end - 1;
            continue;
        }
        const bool named = ch == u':' && (i == 0 || statement.at(i - 1) != u':') && i + 1 < statement.size() &&
                           IsNameCharacter(statement.at(i + 1));
        if (named || ch == u'?') {
            const qsizetype end = named ? NameEnd(statement, i + 1) : i + 1;
            result.parameters.append(named ? statement.mid(i, end - i) : QString());
            result.text += u'$' + QString::number(result.parameters.size());
            i = end - 1;
            continue;
        }
        if (ch == u'\'' || ch == u'"')
            closingQuote = ch;
        result.text += ch;
    }
    return result;
}

QString PgExecuteCommand(const QString& name, const QList<QVariant>& values, const QSqlDriver& driver)
{
    QString command = QStringLiteral("EXECUTE ") + name;
    for (qsizetype i = 0; i < values.size(); ++i) {
        QSqlField field(QString(), values[i].metaType());
        if (!values[i].isNull())
            field.setValue(values[i]);
        command += (i == 0 ? QStringLiteral(" (") : QStringLiteral(", ")) + driver.formatValue(field);
    }
    return values.isEmpty() ? command : command + u')';
}

} // namespace qor
