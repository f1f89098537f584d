#pragma once

#include <memory>

namespace qor {

class DataSet;

// The parts of the module's combined articles as the cash register view adds them, filled anew:
// one row per part (fields of GetEcStructureArticleParts: EcStructureArticleID, EcArticleID,
// PayingPart, SortOrder), with TaxPercentage, Account, ShortName, Name and EcArticleCode of its
// article from articles (GetEcArticles) and CompLevel, Ackumulate, ExtFilterValue and
// NetCompensation of the article's item of the module's own item type from articleItems
// (GetEcArticleItemPrices). A part whose article is not among articles keeps only the part's
// values, after the error "Error. Article not found".
std::unique_ptr<DataSet> FillStructureArticleDefinition(DataSet& parts, DataSet& articles, DataSet& articleItems,
                                                        int moduleItemTypeId);

} // namespace qor
