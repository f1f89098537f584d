#include "PasswordPolicy.h"

#include "FacadeError.h"
#include "ServerSettings.h"

#include <QStringList>

namespace qor {

namespace {

enum CharClass { kUpper = 1, kLower = 2, kDigit = 4, kOther = 8 };

int ClassOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'A' && code <= u'Z')
        return kUpper;
    if (code >= u'a' && code <= u'z')
        return kLower;
    if (code >= u'0' && code <= u'9')
        return kDigit;
    return code < 256 ? kOther : 0;
}

constexpr int kComplexClasses = 3;

// A decimal number above 0, else 0.
int PositiveOrZero(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace

PasswordPolicy ParsePasswordPolicy(const QString& text)
{
    PasswordPolicy policy;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name.compare(QLatin1StringView("MinPasswordLength"), Qt::CaseInsensitive) == 0) {
            policy.minLength = PositiveOrZero(value);
        } else if (name.compare(QLatin1StringView("MaxPasswordAge"), Qt::CaseInsensitive) == 0) {
            policy.maxAgeDays = PositiveOrZero(value);
        } else if (name.compare(QLatin1StringView("ComplexPassword"), Qt::CaseInsensitive) == 0) {
            policy.complex = value == QLatin1StringView("True");
        }
    }
    return policy;
}

int CountCharClasses(const QString& text)
{
    int classes = 0;
    for (const QChar c : text)
        classes |= ClassOf(c);
    return bool(classes & kUpper) + bool(classes & kLower) + bool(classes & kDigit) + bool(classes & kOther);
}

void RequireAcceptablePassword(Database& database, const QString& password)
{
    if (password.isEmpty())
        throw FacadeError(kPasswordRefusedCode, QStringLiteral("The new password must not be empty."));
    const PasswordPolicy policy = ParsePasswordPolicy(ServerSetting(database, QString(kPasswordPolicySetting)));
    if (password.size() < policy.minLength)
        throw FacadeError(kPasswordRefusedCode,
                          QStringLiteral("The new password must have at least %1 characters.").arg(policy.minLength));
    if (policy.complex && CountCharClasses(password) < kComplexClasses)
        throw FacadeError(kPasswordRefusedCode,
                          QStringLiteral("The new password must hold at least three of: upper-case letters, "
                                         "lower-case letters, digits, other characters."));
}

} // namespace qor
