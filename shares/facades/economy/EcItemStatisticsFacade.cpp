/*
 * Builds the column layouts of the item statistics: articles, their items and the item types,
 * linked through EcArticleId and EcItemTypeId.
 */
#include "EcItemStatisticsFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcItemStatisticsFacade {

using namespace FieldDefBuilders;

namespace {

// One size for the article, item and item type names, so changing it alters all three layouts.
constexpr int kNameSize = 100;

} // namespace

QList<FieldDef> ReportArticleFields()
{
    return {Integer(QStringLiteral("EcArticleId")), Text(QStringLiteral("Name"), kNameSize)};
}

QList<FieldDef> ArticleItemFields()
{
    return {Integer(QStringLiteral("EcArticleId")), Integer(QStringLiteral("EcItemId")), Integer(QStringLiteral("EcItemTypeId")),
            Text(QStringLiteral("Name"), kNameSize)};
}

QList<FieldDef> ItemTypeFields()
{
    return {Integer(QStringLiteral("EcItemTypeId")), Text(QStringLiteral("Name"), kNameSize), Integer(QStringLiteral("Type"))};
}

} // namespace qor::EcItemStatisticsFacade
