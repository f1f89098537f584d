/*
 * Reads a report definition and finds the article and item keys it refers to. EcReportKeys
 * collects them into lists, while EcReportMissingKeys puts them to the caller's two tests and
 * words a message about those refused. Both load the definition anew and go through the same
 * places: the row and column conditions, then the output cells, which hold items only.
 */
#include "EcUpdateReportKeys.h"

#include "EconomyReportXML.h"

#include <QCoreApplication>

namespace qor {

namespace {

// Keys are added as they come, so one used by two conditions is in the list twice.
void Append(QList<int>& keys, const TXMLReportIntList& values)
{
    for (int i = 0; i < values.Count(); ++i)
        keys.append(values.Item(i));
}

// Every key of the list that the test refuses joins the text as ":key:", once; true when one was
// refused.
bool Missing(const TXMLReportIntList& keys, const std::function<bool(int)>& exists, QString& text)
{
    bool missing = false;
    for (int i = 0; i < keys.Count(); ++i) {
        const int key = keys.Item(i);
        if (exists(key))
            continue;
        missing = true;
        // The colons on both sides keep a key from being found inside a longer one: refused keys
        // 12, 123 and 12 again give ":12::123:", whereas a bare 12 would also match in 123.
        const QString piece = QLatin1Char(':') + QString::number(key) + QLatin1Char(':');
        if (!text.contains(piece))
            text += piece;
    }
    // True also when the refused key was already in the text from an earlier call.
    return missing;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("ImportEcUpdate", text);
}

} // namespace

// Articles come from the conditions alone; items come from the three item tests of each condition
// and from the cells.
TEcReportKeys EcReportKeys(const QByteArray& definition)
{
    TEcReportDocument document = LoadEcReport(definition);
    const TXMLEcReport report = document.Root();
    TEcReportKeys keys;
    for (const TXMLConditionTypeList& conditions : {report.RowCond(), report.ColCond()}) {
        for (int i = 0; i < conditions.Count(); ++i) {
            const TXMLConditionType condition = conditions.Item(i);
            Append(keys.articles, condition.EcArticleID());
            Append(keys.items, condition.EcItemCond1().IdList());
            Append(keys.items, condition.EcItemCond2().IdList());
            Append(keys.items, condition.EcItemCond3().IdList());
        }
    }
    const TXMLOutputCellList cells = report.OutputCell();
    for (int i = 0; i < cells.Count(); ++i)
        Append(keys.items, cells.Item(i).ItemID());
    return keys;
}

// An empty result means that both tests accepted every key.
QString EcReportMissingKeys(const QByteArray& definition, const std::function<bool(int)>& hasArticle,
                            const std::function<bool(int)>& hasItem)
{
    TEcReportDocument document = LoadEcReport(definition);
    const TXMLEcReport report = document.Root();
    const QString crlf = QStringLiteral("\r\n");
    QString reportText = crlf;
    QString itemText = crlf + QStringLiteral("Items missing ");
    QString articleText = crlf + QStringLiteral("Articles missing ");
    bool itemsMissing = false;
    bool articlesMissing = false;
    for (const TXMLConditionTypeList& conditions : {report.ColCond(), report.RowCond()}) {
        for (int i = 0; i < conditions.Count(); ++i) {
            const TXMLConditionType condition = conditions.Item(i);
            // Articles are tested in every condition, and each condition with a refused one adds
            // its own sentence.
            if (Missing(condition.EcArticleID(), hasArticle, articleText)) {
                reportText += Translated("Required articles does not exist in target application.") + crlf;
                articlesMissing = true;
            }
            // Once an item is missing, the further item tests are not looked at.
            for (const TXMLIDItemType& test :
                 {condition.EcItemCond1(), condition.EcItemCond2(), TXMLIDItemType(condition.EcItemCond3())}) {
                if (itemsMissing)
                    break;
                if (Missing(test.IdList(), hasItem, itemText)) {
                    reportText += Translated("Required items does not exist in target application.") + crlf;
                    itemsMissing = true;
                }
            }
        }
    }
    const TXMLOutputCellList cells = report.OutputCell();
    // The cells are looked at only while no item is missing, and the loop stops at the first cell
    // with a refused key. Such a cell adds its keys to the item list but no sentence.
    for (int i = 0; i < cells.Count() && !itemsMissing; ++i)
        itemsMissing = Missing(cells.Item(i).ItemID(), hasItem, itemText);
    if (!itemsMissing && !articlesMissing)
        return {};
    // Both headings are written even if one list is empty: with only article 5 missing, the
    // sentence is followed by "Items missing " without keys and then "Articles missing :5:".
    return reportText + itemText + articleText;
}

} // namespace qor
