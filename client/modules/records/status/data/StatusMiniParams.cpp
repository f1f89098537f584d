/*
 * Builds the status mini panel's parameter text from its fields and splits it again at the colon,
 * the plus and the journal type mark.
 */
#include "StatusMiniParams.h"

#include "StrUtils.h"

namespace qor {

namespace {

const QString kMiniPrefix = QStringLiteral("Mini-");
const QChar kJournalTypeMark = QChar(0x00A4); // "¤"

} // namespace

QString TStatusMiniParams::ToString() const
{
    return kMiniPrefix + QString::number(templateID) + QLatin1Char(':') + variant + QLatin1Char('+') + templateName +
           kJournalTypeMark + QString::number(journalTypeID);
}

std::optional<TStatusMiniParams> TStatusMiniParams::Parse(const QString& text)
{
    if (!IsStatusMiniParamText(text))
        return std::nullopt;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const qsizetype plus = text.indexOf(QLatin1Char('+'), colon);
    // The last mark counts, so a template name may contain one itself. In "Mini-12:1+Lung¤3" the
    // colon is at 7, the plus at 9 and the mark at 14.
    const qsizetype mark = text.lastIndexOf(kJournalTypeMark);
    if (colon < 0 || plus < 0 || mark < plus)
        return std::nullopt;
    bool isNumber = false;
    const int templateID = text.mid(kMiniPrefix.size(), colon - kMiniPrefix.size()).trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const int journalTypeID = text.mid(mark + 1).trimmed().toInt(&isNumber);
    return TStatusMiniParams{templateID, TrimLeft(text.mid(colon + 1, plus - colon - 1)),
                             TrimLeft(text.mid(plus + 1, mark - plus - 1)), isNumber ? journalTypeID : -1};
}

bool IsStatusMiniParamText(const QString& text)
{
    // Looser than the full prefix with its dash, so true does not promise that Parse succeeds.
    return text.startsWith(QStringLiteral("Mini"));
}

} // namespace qor
