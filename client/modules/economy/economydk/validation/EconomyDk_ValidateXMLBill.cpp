/*
 * Turns a bill and its article lines into the XML text that a bill validation library takes as its
 * request. BuildValidationRequest fills the document from the bill's current row, the matching
 * lines and the category counts fetched from the economy, then checks it against the embedded
 * schema before it becomes text. A document that breaks the schema raises an error, so no request
 * text is returned for it.
 */
#include "EconomyDk_ValidateXMLBill.h"

#include "DataSet.h"
#include "EDkTexts.h"
#include "EDkTypedDataSets.h"
#include "EconomyDk.h"
#include "XmlError.h"
#include "XmlSchema.h"

#include <QFile>
#include <QTimeZone>

namespace qor::economydk {

namespace {

using L = TPatientArticleSet;

const XmlSchema& RequestSchema()
{
    // Read and parsed at the first use and then shared. If the lambda throws, the static stays
    // uninitialised and the next call tries again.
    static const XmlSchema schema = [] {
        QFile file(QStringLiteral(":/qor/economydk/DkVal_Bill.xsd"));
        if (!file.open(QIODevice::ReadOnly))
            throw XmlError(QStringLiteral("the bill validation schema is missing"));
        return XmlSchema(file.readAll());
    }();
    return schema;
}

// A null character would otherwise become a one-character string holding U+0000, which XML does
// not allow.
QString FirstChar(QChar value)
{
    return value.isNull() ? QString() : QString(value);
}

// Single precision in the general form, as the request's float type writes it.
QString QuantityText(double quantity)
{
    // The detour through float shows in the digits: 2.5 stays 2.5, but 0.1 becomes
    // 0.100000001490116.
    return QString::number(double(float(quantity)), 'g', 15);
}

} // namespace

std::unique_ptr<TXMLDkValBillDocument> NewDkValBill()
{
    return std::make_unique<TXMLDkValBillDocument>(XmlDocument::Create(QStringLiteral("DkVal_Bill")),
                                                   XmlWriteOptions{.declaration = false});
}

void ValidateDkValBill(const XmlDocument& document)
{
    RequestSchema().ValidateOrThrow(document);
}

QString ValidationDateTimeText(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    // Seconds east of UTC at that very moment, so summer time is respected. 3600 gives +01:00,
    // -12600 gives -03:30, and 0 keeps the Z.
    const int offset = local.offsetFromUtc();
    QString zone = QStringLiteral("Z");
    if (offset != 0)
        zone = QStringLiteral("%1%2:%3")
                   .arg(offset > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                   .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                   .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + zone;
}

// Expects the bill to stand on its row. The article set's cursor is moved and is left past the
// last line.
QString BuildValidationRequest(const TEconomyDk& economy, TBillSet& bill, TPatientArticleSet& patientArticles)
{
    const auto document = NewDkValBill();
    TXMLDkVal_Bill& root = document->Root();
    const QString speciality = bill.SpecialityText();
    root.SetInconvenienceCode(bill.Get(TBillSet::InconvenienceCode));
    // An empty speciality is written as two empty values and is not passed to the functions that
    // split it.
    root.SetSpecialityType(speciality.isEmpty() ? QString() : SpecialityTypeOf(speciality));
    root.SetSpecialityNr(speciality.isEmpty() ? QString() : SpecialityNrOf(speciality));
    const int billId = bill.Rows().FieldByName(QStringLiteral("EDkBillID")).AsInteger();
    DataSet& lines = patientArticles.Rows();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // The set may hold lines of other bills; these are left out of the request.
        if (lines.FieldByName(QStringLiteral("EDkBillID")).AsInteger() != billId)
            continue;
        TXMLDkVal_Article article = root.AddArticle();
        article.SetArticleGroup(FirstChar(patientArticles.Get(L::ArticleGroup)));
        article.SetArticleNr(QString::number(patientArticles.Get(L::ArticleNr)));
        article.SetInconvenienceCode(patientArticles.Get(L::InconvenienceCode));
        article.SetMainArticle(patientArticles.Get(L::MainArticle));
        article.SetDateTime(ValidationDateTimeText(patientArticles.Get(L::DataDate)));
        article.SetText(patientArticles.Get(L::ArticleText));
        article.SetQuantity(QuantityText(patientArticles.Get(L::Quantity)));
    }
    // The counts are asked for with both the bill's referral and its id, and do not come from the
    // lines walked above.
    const auto counts = economy.GetArticleCategoryCount(bill.Get(TBillSet::ReferralID), billId);
    for (counts->Rows().First(); !counts->Rows().Eof(); counts->Rows().Next()) {
        TXMLDkVal_ArticleCategory category = root.AddArticleCategory();
        category.SetCategory(QString(counts->Get(TArticleCategoryCount::ArticleCategory)));
        category.SetCount(counts->Get(TArticleCategoryCount::ArticleCount));
    }
    ValidateDkValBill(document->Document());
    return document->ToString();
}

} // namespace qor::economydk
