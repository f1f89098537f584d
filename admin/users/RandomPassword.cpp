#include "RandomPassword.h"

#include <QRandomGenerator>

#include <algorithm>

namespace qor::ConsoleHelpers {

namespace {

constexpr QLatin1StringView kAlphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
constexpr int kShortest = 3;

bool HasEveryClass(const QString& text)
{
    const auto has = [&text](auto test) { return std::any_of(text.begin(), text.end(), test); };
    return has([](QChar c) { return c.isUpper(); }) && has([](QChar c) { return c.isLower(); }) &&
           has([](QChar c) { return c.isDigit(); });
}

} // namespace

QString GeneratePassword(int length)
{
    const int target = std::max(length, kShortest);
    QString password;
    do {
        password.clear();
        while (password.size() < target)
            password += kAlphabet[QRandomGenerator::system()->bounded(int(kAlphabet.size()))];
    } while (!HasEveryClass(password));
    return password;
}

} // namespace qor::ConsoleHelpers
