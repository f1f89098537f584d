/*
 * Numbers the article lists for the box and finds the entry a digit key selects; both rely on the
 * entry text starting with its number.
 */
#include "EcArticleListChoice.h"

#include "DataSet.h"
#include "EcClientFacade.h"

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// The first arg fills both places marked %1. The name goes in last, so a %1 within a name stays as
// it is.
QString NumberedText(int number, const QString& name)
{
    return QStringLiteral("%1.%2 Ctrl+%1").arg(number).arg(name);
}

} // namespace

QList<TArticleListEntry> ArticleListEntries(DataSet& categories, int unitCategoryId, const QString& allCaption)
{
    QList<TArticleListEntry> entries{{NumberedText(1, allCaption), 0, allCaption}};
    for (categories.First(); !categories.Eof(); categories.Next()) {
        const int categoryId = categories.FieldByName(kEcCategoryID).AsInteger();
        const bool active = categories.FieldByName(kActive).AsBoolean();
        if (!active && categoryId != unitCategoryId)
            continue;
        const QString name = categories.FieldByName(kName).AsString();
        // Counted from the entries already taken, so a skipped inactive list leaves no gap in the
        // numbers.
        const int number = int(entries.size()) + 1;
        const QString shown = active ? name : QLatin1Char('[') + name.trimmed() + QLatin1Char(']');
        entries.append({NumberedText(number, shown), categoryId, number <= 9 ? name.trimmed() : QString()});
    }
    return entries;
}

int ArticleListEntryByNumber(const QList<QString>& texts, int selectedIndex, int number)
{
    if (selectedIndex < 0 || selectedIndex >= texts.size())
        return -1;
    const QChar digit(QLatin1Char(char('0' + number)));
    if (texts.at(selectedIndex).startsWith(digit))
        return -1;
    // Entry 10 also starts with 1, but entry 1 comes earlier and is found first.
    for (int index = 0; index < texts.size(); ++index)
        if (texts.at(index).startsWith(digit))
            return index;
    return -1;
}

} // namespace qor
