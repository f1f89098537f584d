#include "BillRules.h"

#include "EDkValidationAbi.h"
#include "Registry.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>

namespace qor {

namespace {

struct TRequestArticle {
    QString articleNr;
    QString text;
    QString quantity;
    bool main = false;
};

struct TRequestCategory {
    QString category;
    int count = 0;
};

struct TRequestBill {
    QString specialityNr;
    QList<TRequestArticle> articles;
    QList<TRequestCategory> categories;
};

// The texts of the child elements of the element the reader stands on, by name.
QHash<QString, QString> ChildTexts(QXmlStreamReader& reader)
{
    QHash<QString, QString> texts;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        texts.insert(name, reader.readElementText());
    }
    return texts;
}

TRequestBill ReadRequest(const QString& requestXml)
{
    QXmlStreamReader reader(requestXml);
    TRequestBill bill;
    if (!reader.readNextStartElement() || reader.name() != QLatin1StringView("DkVal_Bill"))
        reader.raiseError(QStringLiteral("no DkVal_Bill"));
    while (!reader.hasError() && reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == QLatin1StringView("SpecialityNr")) {
            bill.specialityNr = reader.readElementText().trimmed();
        } else if (name == QLatin1StringView("DkVal_Article")) {
            const QHash<QString, QString> texts = ChildTexts(reader);
            bill.articles.append({texts.value(QStringLiteral("ArticleNr")), texts.value(QStringLiteral("Text")),
                                  texts.value(QStringLiteral("Quantity")),
                                  texts.value(QStringLiteral("MainArticle")) == QLatin1StringView("true")});
        } else if (name == QLatin1StringView("DkVal_ArticleCategory")) {
            const QHash<QString, QString> texts = ChildTexts(reader);
            bill.categories.append({texts.value(QStringLiteral("Category")), texts.value(QStringLiteral("Count")).toInt()});
        } else {
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        throw std::runtime_error(reader.errorString().toStdString());
    return bill;
}

// The quantity in either decimal separator; 0 for none.
double QuantityOf(const TRequestArticle& article)
{
    QString text = article.quantity.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double quantity = text.toDouble(&ok);
    return ok ? quantity : 0;
}

enum TSeverityLevel { kNone = 0, kInformation = 1, kWarning = 2, kError = 3 };

struct TVerdict {
    TSeverityLevel severity = kNone;
    QStringList messages;

    void Add(TSeverityLevel level, const QString& message)
    {
        severity = std::max(severity, level);
        messages.append(message);
    }
};

TVerdict Judge(const TRequestBill& bill, const TBillRuleSettings& settings)
{
    TVerdict verdict;
    if (bill.specialityNr.isEmpty())
        verdict.Add(kError, QStringLiteral("The bill has no speciality."));
    if (bill.articles.isEmpty())
        verdict.Add(kError, QStringLiteral("The bill has no articles."));
    for (const TRequestArticle& article : bill.articles)
        if (QuantityOf(article) <= 0)
            verdict.Add(kError, QStringLiteral("Article %1 (%2) has no quantity.").arg(article.articleNr, article.text));
    const auto mainArticles = std::count_if(bill.articles.cbegin(), bill.articles.cend(),
                                            [](const TRequestArticle& article) { return article.main; });
    if (mainArticles > 1)
        verdict.Add(kError, QStringLiteral("The bill has %1 main articles; it may have one.").arg(mainArticles));
    else if (mainArticles == 0 && !bill.articles.isEmpty() && settings.requireMainArticle)
        verdict.Add(kWarning, QStringLiteral("The bill has no main article."));
    if (settings.referralArticleLimit > 0)
        for (const TRequestCategory& category : bill.categories)
            if (category.count >= settings.referralArticleLimit)
                verdict.Add(kWarning, QStringLiteral("The referral's other bills hold %1 articles of category %2 "
                                                     "already (%3 are allowed).")
                                          .arg(category.count)
                                          .arg(category.category.trimmed())
                                          .arg(settings.referralArticleLimit));
    return verdict;
}

QString AnswerXml(const QString& information, TSeverityLevel severity)
{
    static const char* const kSeverityNames[] = {"sevNone", "sevInformation", "sevWarning", "sevError"};
    QString answer;
    QXmlStreamWriter writer(&answer);
    writer.writeStartElement(QStringLiteral("Result"));
    writer.writeTextElement(QStringLiteral("Information"), information);
    writer.writeTextElement(QStringLiteral("Severity"), QString::fromLatin1(kSeverityNames[severity]));
    writer.writeEndElement();
    return answer;
}

} // namespace

TBillRuleSettings ReadBillRuleSettings(const Registry& machine)
{
    const QString key = QString::fromLatin1(economydk::kBillValidationKey);
    TBillRuleSettings settings;
    settings.referralArticleLimit =
        std::max(0, machine.ReadInteger(key, QStringLiteral("ReferralArticleLimit")).value_or(settings.referralArticleLimit));
    settings.requireMainArticle =
        machine.ReadBool(key, QStringLiteral("RequireMainArticle")).value_or(settings.requireMainArticle);
    return settings;
}

QString JudgeBillRequest(const QString& requestXml, const TBillRuleSettings& settings)
{
    try {
        const TVerdict verdict = Judge(ReadRequest(requestXml), settings);
        return AnswerXml(verdict.messages.join(QLatin1Char('\n')), verdict.severity);
    } catch (const std::runtime_error& error) {
        return AnswerXml(QStringLiteral("The request is no bill: %1").arg(QString::fromUtf8(error.what())), kError);
    }
}

} // namespace qor
