/*
 * Converts between a vaccination record's fields and the texts an editor shows, and holds the
 * rules for stepping doses, matching ATC codes and reading lot numbers and links. StoreEntries and
 * EntriesOf are a pair, as are FormatLotNumbers and ParseLotNumbers, so a change to the stored
 * form in one has to be made in the other. The functions keep no state between calls apart from
 * two constant patterns, but AnySignalMatches moves the cursor of the dataset it is given.
 */
#include "VaccinationEntries.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "VaccinationFacade.h"

#include <QRegularExpression>

namespace qor::VaccinationEntries {

namespace {

using namespace VaccinationFacade::Fields;

// The pattern in IsDoseText spells out the same limit and has to change along with it.
constexpr int kHighestDose = 19;
// Stands for a stored Iteration of 0; an empty text stands for null.
const auto kNoDose = QStringLiteral("-");
const auto kLotSeparator = QLatin1Char(';');

void SetText(DataSet& record, const QString& field, const QString& text)
{
    record.FieldByName(field).SetAsString(text);
}

} // namespace

// Trailing blanks stay, and a text of nothing but blanks becomes empty.
QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

bool IsDoseText(const QString& text)
{
    // The empty first alternative accepts an empty text. Leading zeros and larger numbers fail:
    // "7" and "19" match, "07" and "20" do not.
    static const QRegularExpression dose(QStringLiteral("^(|-|0|[1-9]|1[0-9])$"));
    return dose.match(text).hasMatch();
}

QString StepDose(const QString& text, bool up)
{
    if (text.isEmpty())
        return up ? kNoDose : QString();
    if (text == kNoDose)
        return up ? QStringLiteral("1") : QString();
    // Expects a text that IsDoseText accepts; toInt gives 0 for anything that is not a number.
    const int dose = text.toInt();
    if (up)
        return QString::number(std::min(dose + 1, kHighestDose));
    // "2" goes down to "1", while "1" and "0" both go to "-".
    return dose <= 1 ? kNoDose : QString::number(dose - 1);
}

void StoreEntries(DataSet& record, const Entries& entries)
{
    SetText(record, kQuantity, entries.quantity);
    Field& iteration = record.FieldByName(kIteration);
    // "-" and "0" are both stored as 0, so a typed "0" comes back from EntriesOf as "-".
    if (entries.dose.isEmpty())
        iteration.Clear();
    else
        iteration.SetAsInteger(entries.dose == kNoDose ? 0 : entries.dose.toInt());
    SetText(record, kAdministration, entries.administration);
    SetText(record, kLocation, entries.location);
    SetText(record, kManufacturer, entries.manufacturer);
    SetText(record, kBatchNr, WithoutLeadingBlanks(entries.batch));
    SetText(record, kComment, entries.comment);
    SetText(record, kATC, entries.atc);
    Field& contraindication = record.FieldByName(kCounterIndication);
    switch (entries.contraindication) {
    case Contraindication::Yes:
        contraindication.SetAsString(VaccinationFacade::kCounterIndicationYes);
        break;
    case Contraindication::No:
        contraindication.SetAsString(VaccinationFacade::kCounterIndicationNo);
        break;
    case Contraindication::NotStated:
        contraindication.Clear();
        break;
    }
    record.FieldByName(kNotTaken).SetAsBoolean(entries.notTaken);
}

Entries EntriesOf(const DataSet& record)
{
    const auto text = [&record](const QString& field) { return record.FieldByName(field).AsString(); };
    const Field& iteration = record.FieldByName(kIteration);
    // Empty reads as NotStated and the Yes mark as Yes; any other text reads as No.
    const QString contraindication = text(kCounterIndication);
    // A null NotTaken counts as false, so a record that never had the field set reads as taken.
    const Field& notTaken = record.FieldByName(kNotTaken);
    return {.quantity = text(kQuantity),
            .dose = iteration.IsNull()           ? QString()
                    : iteration.AsInteger() == 0 ? kNoDose
                                                 : QString::number(iteration.AsInteger()),
            .administration = text(kAdministration),
            .location = text(kLocation),
            .manufacturer = text(kManufacturer),
            .batch = text(kBatchNr),
            .comment = text(kComment),
            .atc = text(kATC),
            .contraindication = contraindication == VaccinationFacade::kCounterIndicationYes ? Contraindication::Yes
                                : contraindication.isEmpty()                                 ? Contraindication::NotStated
                                                                                             : Contraindication::No,
            .notTaken = !notTaken.IsNull() && notTaken.AsBoolean()};
}

bool AtcCodesMatch(const QString& vaccineAtc, const QString& signalAtc)
{
    const QString vaccine = vaccineAtc.trimmed();
    const QString signal = signalAtc.trimmed();
    // Needed because every text starts with the empty text: without it a missing code would match
    // everything.
    if (vaccine.isEmpty() || signal.isEmpty())
        return false;
    // Tried both ways because either code may be the shorter, broader one: "J07" and "J07BB" match
    // in either order, "J07BB" and "J07C" do not.
    return vaccine.startsWith(signal, Qt::CaseInsensitive) || signal.startsWith(vaccine, Qt::CaseInsensitive);
}

bool AnySignalMatches(DataSet& signalRows, const QString& vaccineAtc, const QString& category)
{
    // Starts from the first row wherever the cursor was. It is left on the matching row, or at the
    // end when there is none.
    for (signalRows.First(); !signalRows.Eof(); signalRows.Next()) {
        if (signalRows.FieldByName(kCancelDataRowID).AsInteger() != 0)
            continue;
        if (!category.isEmpty() && signalRows.FieldByName(kCategory).AsString() != category)
            continue;
        if (AtcCodesMatch(vaccineAtc, signalRows.FieldByName(kATCCode).AsString()))
            return true;
    }
    return false;
}

QStringList ParseLotNumbers(const QString& stored)
{
    // "A;B;" splits into "A", "B" and an empty part after the last separator, which is dropped.
    return stored.split(kLotSeparator, Qt::SkipEmptyParts);
}

QString FormatLotNumbers(const QStringList& lotNumbers)
{
    QString text;
    // The separator follows the last lot number too, and an empty list gives an empty text. A lot
    // number must not contain ";" itself, or it would be read back as two.
    for (const QString& lot : lotNumbers)
        text += lot + kLotSeparator;
    return text;
}

InfoLink ParseInfoLink(const QString& infoUrl)
{
    // Capture 1 is the href value in either kind of quotes, capture 2 all that stands between the
    // tags. The dot also matches line breaks, so a caption may span several lines.
    static const QRegularExpression anchor(QStringLiteral("^\\s*<a\\s[^>]*href\\s*=\\s*[\"']([^\"']*)[\"'][^>]*>(.*)</a>\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = anchor.match(infoUrl);
    // Anything that is not one whole anchor is taken as a plain URL and serves as its own caption.
    if (!match.hasMatch())
        return {infoUrl.trimmed(), infoUrl.trimmed()};
    const QString url = match.captured(1).trimmed();
    const QString caption = match.captured(2).trimmed();
    return {url, caption.isEmpty() ? url : caption};
}

std::optional<QUrl> WebAddress(const QString& url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // The host is required as well, so a text without a scheme or an address without a host gives
    // nothing.
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return address;
}

} // namespace qor::VaccinationEntries
