#include "WebHelp.h"

#include <QUrl>

#include <cctype>

#include <map>

namespace qor {

namespace {

QString FormEncode(const QString& text)
{
    static const QByteArray kept = QByteArrayLiteral("!$'()*-._@");
    QString encoded;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (std::isalnum(c) && c < 0x80)
            encoded += QLatin1Char(char(c));
        else if (kept.contains(char(c)))
            encoded += QLatin1Char(char(c));
        else if (c == ' ')
            encoded += QLatin1Char('+');
        else
            encoded += QStringLiteral("%%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    return encoded;
}

} // namespace

QString WebHelpLanguage(const QLocale& locale)
{
    static const std::map<QLocale::Language, const char*> kLanguages = {
        {QLocale::Swedish, "SVE"},   {QLocale::Danish, "DAN"},   {QLocale::NorwegianBokmal, "NOR"}, {QLocale::Finnish, "FIN"},
        {QLocale::German, "DEU"},    {QLocale::Latvian, "LVI"},  {QLocale::Dutch, "NLD"},           {QLocale::French, "FRA"},
        {QLocale::Icelandic, "ISL"}, {QLocale::Estonian, "ETI"}, {QLocale::Lithuanian, "LTH"},
    };
    if (locale.language() == QLocale::English)
        return locale.territory() == QLocale::UnitedKingdom ? QStringLiteral("ENG") : QStringLiteral("ENU");
    const auto found = kLanguages.find(locale.language());
    return found == kLanguages.end() ? QStringLiteral("ENU") : QString::fromLatin1(found->second);
}

bool IsWebHelpBase(const QString& baseUrl)
{
    const QUrl url(baseUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool continuable = baseUrl.endsWith(QLatin1Char('?')) || baseUrl.endsWith(QLatin1Char('&'));
    return continuable && url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString WebHelpUrl(const QString& baseUrl, int helpContext, const QString& language, const QString& customerId,
                   const QString& version)
{
    return baseUrl + QStringLiteral("hc=%1&la=%2&ci=%3&ap=QorClient&ve=%4")
                         .arg(QString::number(helpContext), language, FormEncode(customerId), FormEncode(version));
}

QString MajorMinorVersion(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts.value(0).toInt(&majorOk);
    const int minor = parts.value(1).toInt(&minorOk);
    if (!majorOk)
        return QStringLiteral("0.0");
    return QStringLiteral("%1.%2").arg(major).arg(minorOk ? minor : 0);
}

} // namespace qor
