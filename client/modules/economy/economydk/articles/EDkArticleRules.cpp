#include "EDkArticleRules.h"

#include <QCoreApplication>

namespace qor::economydk {

namespace {

constexpr int kHighestLocalNr = 99999;

} // namespace

int ArticleClassOf(bool local, const QString& articleNrText, bool hasPatientFee)
{
    if (!local)
        return hasPatientFee ? 2 : 4;
    bool ok = false;
    int nr = articleNrText.trimmed().toInt(&ok);
    if (!ok || nr > kHighestLocalNr)
        nr = -1;
    if (nr >= 4000 && nr <= 4999)
        return 0;
    if (nr < 10000)
        return 3;
    if (nr <= 49999 || nr > 50999)
        return 1;
    return 3;
}

bool IsZeroFeeCode(const QString& inconvenienceCode)
{
    return inconvenienceCode.size() >= 3 && inconvenienceCode.at(1) == QLatin1Char('1');
}

bool IsLocalArticleNr(int articleNr)
{
    return (articleNr >= 4000 && articleNr <= 4999) || (articleNr >= 10000 && articleNr <= 49999) || articleNr >= 51000;
}

QString CheckArticleCode(const QString& code, int row, const QStringList& codes)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("TfrmEconomyDkEditArticle", "Empty ArticleCode is not allowed!");
    for (int other = 0; other < codes.size(); ++other)
        if (other != row && codes.at(other).trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("TfrmEconomyDkEditArticle",
                                               "All ArticleCodes for the same article must be unique!");
    return {};
}

QString ArticlesChangedText(const QString& action, int count, const QString& keyText)
{
    QString text = QStringLiteral("Module|EconomyDk:Part|Articles:Action|%1:Count|%2").arg(action).arg(count);
    if (count == 1)
        text += QLatin1Char(':') + keyText;
    return text;
}

} // namespace qor::economydk
