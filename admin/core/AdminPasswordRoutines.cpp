// The password helpers of AdminRoutines.h in a unit of their own: a program that embeds the
// server, which has routines of these names, links them only when it calls them.
#include "AdminRoutines.h"

#include <QRandomGenerator>

#include <algorithm>

namespace qor {

namespace {

constexpr auto kPasswordAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

QString GeneratePassword(int length)
{
    const QString alphabet = QString::fromLatin1(kPasswordAlphabet);
    const int target = std::max(length, 3);
    QString password;
    do {
        password.clear();
        while (password.size() < target)
            password.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    } while (CountCharClasses(password) < 3);
    return password;
}

int CountCharClasses(const QString& text)
{
    bool upper = false, lower = false, digit = false, other = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 256)
            continue;
        if (code >= 'A' && code <= 'Z')
            upper = true;
        else if (code >= 'a' && code <= 'z')
            lower = true;
        else if (code >= '0' && code <= '9')
            digit = true;
        else
            other = true;
    }
    return int(upper) + int(lower) + int(digit) + int(other);
}

bool HasCharInSet(const std::bitset<256>& set, const QString& text)
{
    return std::any_of(text.begin(), text.end(), [&set](QChar c) { return c.unicode() < 256 && set.test(c.unicode()); });
}

} // namespace qor
