/*
 * Writes Swedish prescriptions and aid forms into the same XML body type. Both public routines run
 * CheckContent first, then FillHead for the references, fee and prescriber, and then build their
 * items from the same helpers. They differ in what makes an item: a drug row that collects its
 * packages, or a single article. The checks must stay ahead of the first write, because a refusal
 * has to leave the body untouched.
 */
#include "QorPrescriptionSv.h"

#include "XmlValue.h"

namespace qor::QorMessage {

namespace {

// The repeat dispensing of a drug row or an aid-form article.
struct Dispensing {
    // Brings drug rows and articles, which name their repeat fields differently, into one form for
    // FillIteration. The callers fill it by position, so the order of the fields matters.
    int repeat = 0;
    int interval = 0;
    QString period;
};

// Turns the record's period letter into the message's unit. Any other letter, or none, gives an
// empty text, and FillIteration then leaves TimeUnit out.
QString TimeUnitOf(const QString& period)
{
    if (period == u"D")
        return QStringLiteral("Dg");
    if (period == u"W")
        return QStringLiteral("V");
    if (period == u"M")
        return QStringLiteral("Mn");
    return {};
}

// The dosage text as one line: CR removed, LF a blank.
QString OneLine(const QString& text)
{
    QString line = text;
    line.remove(u'\r');
    line.replace(u'\n', u' ');
    return line;
}

// A missing article list is refused at once; the other problems are collected so that the user
// sees them together. A comment of 40 characters and one article with quantity 0 give a message of
// two lines, while a comment of exactly 35 characters passes.
void CheckContent(const PrescriptionSvMessage& prescription)
{
    const QString& comment = prescription.comment;
    if (prescription.articles.isEmpty())
        throw MessageContentError(QStringLiteral("No article found"));
    QStringList problems;
    if (comment.size() > kPrescribersCommentMaxLength)
        problems << QStringLiteral("The prescriber's comment has %1 characters; at most %2 can be sent.")
                        .arg(comment.size())
                        .arg(kPrescribersCommentMaxLength);
    for (const PrescriptionSvArticle& article : prescription.articles) {
        if (article.quantity < 1)
            problems << QStringLiteral("Article %1 has the quantity %2; at least one package must be prescribed.")
                            .arg(article.articleNumber)
                            .arg(article.quantity);
    }
    if (!problems.isEmpty())
        throw MessageContentError(problems.join(u'\n'));
}

void FillHead(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& prescription)
{
    body.SetOurRef(QString::number(prescription.dataRowId));
    body.SetOurRefVer(QString::number(prescription.version));
    body.SetPrescriptionSetID(prescription.tag);
    SetWhenGiven(body, &TXMLQorPrescriptionSv::SetPrescribersComment, prescription.comment);
    SetWhenGiven(body, &TXMLQorPrescriptionSv::SetDeliveryLocation, prescription.deliveryLocation);
    const PrescriptionSvUnitData& unit = prescription.unit;
    // Depends on the receiver alone: the type is set for a delegate pharmacy of the unit even when
    // no delivery location text is given.
    if (unit.delegatePharmacies.contains(prescription.receiverAddressId))
        body.SetDeliveryLocationType(QStringLiteral("MAI"));
    // Fee() creates the element, so it is called only for an amount above 0. An account type other
    // than 1 or 2 still sends the amount, without a PaymentAccount.
    if (prescription.fee > 0) {
        TXMLFee fee = body.Fee();
        if (unit.accountType == 1 || unit.accountType == 2) {
            TXMLPaymentAccount account = fee.PaymentAccount();
            account.SetType(unit.accountType == 1 ? QStringLiteral("BGI") : QStringLiteral("PGI"));
            account.SetValue(unit.accountType == 1 ? unit.bankGiro : unit.plusGiro);
        }
        fee.SetAmount(prescription.fee);
        fee.SetAmountUnit(QStringLiteral("SEK"));
        fee.SetType(QStringLiteral("ARV"));
    }
    TXMLPrescriber prescriber = body.Prescriber();
    prescriber.SetWorkPlaceCode(unit.workPlaceCode);
    prescriber.SetCode(unit.prescriberCode);
    prescriber.SetType(unit.prescriberType);
}

TXMLItem NewItem(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& prescription, const QString& instruction)
{
    TXMLItem item = body.Item().Add();
    // With no language, or with several, there is no single choice for the label, so the element
    // is left out.
    if (prescription.patientLanguages.size() == 1)
        item.SetLanguageOfLabel(prescription.patientLanguages.constFirst());
    item.SetInstructionForUse(instruction);
    return item;
}

void AddPackage(TXMLItem item, const PrescriptionSvArticle& article)
{
    TXMLPackage package = item.Package().Add();
    package.SetBenefit(article.benefit ? QStringLiteral("R") : QStringLiteral("U"));
    package.SetProductID(article.articleNumber);
    package.SetProductIdType(QStringLiteral("NVN"));
    package.SetQuantity(article.quantity);
}

void FillIteration(TXMLItem item, const Dispensing& dispensing)
{
    // Created for every item, even with a repeat of 0; an interval that is not above 0 is left
    // out.
    TXMLIteration iteration = item.Iteration();
    iteration.SetDispensingRepeat(dispensing.repeat);
    if (dispensing.interval > 0)
        iteration.SetTimeInterval(dispensing.interval);
    SetWhenGiven(iteration, &TXMLIteration::SetTimeUnit, TimeUnitOf(dispensing.period));
}

// Each date only when it is given.
void FillDates(TXMLItem item, const QDate& dispenseBefore, const QDate& validPeriod)
{
    SetWhenGiven(item, &TXMLItem::SetDispenseBefore, DateToXml(dispenseBefore));
    SetWhenGiven(item, &TXMLItem::SetValidPeriod, DateToXml(validPeriod));
}

} // namespace

void FillQorPrescriptionSv(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& prescription)
{
    CheckContent(prescription);
    FillHead(body, prescription);
    for (const PrescriptionSvDrug& drug : prescription.drugs) {
        TXMLItem item = NewItem(body, prescription, OneLine(drug.dosageText));
        for (const PrescriptionSvArticle& article : prescription.articles) {
            // Sort order is the sole link between the two lists. With drugs 1 and 2 and articles
            // of sort order 1, 1 and 2, the first item gets two packages and the second one. An
            // article is sent only if some drug row shares its sort order.
            if (article.sortOrder == drug.sortOrder)
                AddPackage(item, article);
        }
        FillIteration(item, {drug.dispensingRepeat, drug.interval, drug.intervalPeriod});
        // Both codes can apply to one drug, in which case "EBY" comes before "PRO".
        TXMLSubstitutionTypeList substitution = item.SubstitutionType();
        if (drug.substitute)
            substitution.Add(QStringLiteral("EBY"));
        if (drug.startPackage)
            substitution.Add(QStringLiteral("PRO"));
        FillDates(item, drug.dispenseBefore, drug.validPeriod);
    }
}

// Neither form.drugs nor the articles' sort order is consulted here: each article supplies its own
// instruction, repeats, substitution and dates, and its item holds exactly one package.
void FillQorPrescriptionSvAidForm(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& form)
{
    CheckContent(form);
    FillHead(body, form);
    for (const PrescriptionSvArticle& article : form.articles) {
        TXMLItem item = NewItem(body, form, article.classifiedAs26 ? OneLine(article.dosageText) : QStringLiteral("."));
        AddPackage(item, article);
        FillIteration(item, {article.dispenses, article.interval, article.intervalPeriod});
        if (article.substitute)
            item.SubstitutionType().Add(QStringLiteral("EBY"));
        FillDates(item, article.dispenseBefore, article.validPeriod);
    }
}

} // namespace qor::QorMessage
