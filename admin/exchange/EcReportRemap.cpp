/*
 * Parses an economy report definition, replaces its article and item keys in place through the
 * caller's two maps and serialises the document again. Column and row conditions take the same
 * path and use both maps, while output cells hold item keys only.
 */
#include "EcReportRemap.h"

#include "EconomyReportXML.h"

namespace qor {

namespace {

// The old key is read before its slot is deleted, and the mapped one goes back at the same index,
// so order and count stay: 7, 9 with 7 mapped to 12 becomes 12, 9.
void Remap(TXMLReportIntList values, const std::function<int(int)>& map)
{
    for (int i = 0; i < values.Count(); ++i) {
        const int mapped = map(values.Item(i));
        values.Delete(i);
        values.Insert(i, mapped);
    }
}

void RemapConditions(TXMLConditionTypeList conditions, const std::function<int(int)>& mapArticle,
                     const std::function<int(int)>& mapItem)
{
    for (int i = 0; i < conditions.Count(); ++i) {
        TXMLConditionType condition = conditions.Item(i);
        Remap(condition.EcArticleID(), mapArticle);
        Remap(condition.EcItemCond1().IdList(), mapItem);
        Remap(condition.EcItemCond2().IdList(), mapItem);
        Remap(condition.EcItemCond3().IdList(), mapItem);
    }
}

} // namespace

QByteArray RemapEcReportDefinition(const QByteArray& definition, const std::function<int(int)>& mapArticle,
                                   const std::function<int(int)>& mapItem)
{
    TEcReportDocument document = LoadEcReport(definition);
    TXMLEcReport report = document.Root();
    RemapConditions(report.ColCond(), mapArticle, mapItem);
    RemapConditions(report.RowCond(), mapArticle, mapItem);
    TXMLOutputCellList cells = report.OutputCell();
    for (int i = 0; i < cells.Count(); ++i)
        Remap(cells.Item(i).ItemID(), mapItem);
    return document.Document().ToBytes();
}

} // namespace qor
