/*
 * Answers read requests about one economy module's fee calculations, its active structure
 * articles, their parts and their categories. Each handler checks that the caller is a user of the
 * module before it returns rows; four take the module id and share ModuleRows, while
 * FeeCalculation gets only a calculation id and finds the module itself. Nothing is written and no
 * state is kept between calls.
 */
#include "EconomyRegistrationReads.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "EcRegistrationFacade.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcRegistrationFacade;
using namespace EcRegistrationFacade::Fields;
using namespace FieldDefBuilders;

namespace {

// The declared size of the Name field in the data sets returned here.
constexpr int kNameSize = 100;

// The statement has to use the parameter :module, and the fields have to describe the columns it
// selects. The check stands here so that no caller of this helper can query before it.
FacadeDataSet ModuleRows(CallContext& context, int ecModuleId, const QString& sql, const QList<FieldDef>& fields)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), sql);
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, fields);
}

FacadeDataSet FeeCalculations(CallContext& context, int ecModuleId)
{
    return ModuleRows(context, ecModuleId,
                      QStringLiteral("SELECT ec_fee_calculate_id AS EcFeeCalculateID, name AS Name FROM "
                                     "ec_fee_calculates WHERE ec_module_id = :module ORDER BY sort_order, name, "
                                     "ec_fee_calculate_id"),
                      {Integer(kEcFeeCalculateID), Text(kName, kNameSize)});
}

FacadeDataSet FeeCalculation(CallContext& context, int ecFeeCalculateId)
{
    // The client names only the calculation, so its module is read from the stored row and the
    // right is checked against that.
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_fee_calculates WHERE "
                                                                  "ec_fee_calculate_id = :id"))
                                .Bind(QStringLiteral("id"), ecFeeCalculateId)
                                .ExecScalar();
    // No row gives an invalid value. It is refused here because there would be no module to check
    // the caller against.
    if (!module.isValid())
        throw FacadeError(kFeeCalculationNotFoundCode);
    EconomyRights::RequireEcModuleUser(context, module.toInt());
    // A calculation without VAT is returned with 0 and not null. The expression texts are read
    // only here; the list in FeeCalculations leaves them out.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT ec_fee_calculate_id AS EcFeeCalculateID, name AS Name, expr AS Expr, "
                                  "expr_var AS ExprVar, COALESCE(vat, 0) AS VAT, fee_includes_vat AS FeeIncludesVat "
                                  "FROM ec_fee_calculates WHERE ec_fee_calculate_id = :id"));
    query.Bind(QStringLiteral("id"), ecFeeCalculateId);
    return ExecToDataSet(query, {Integer(kEcFeeCalculateID), Text(kName, kNameSize), Memo(kExpr), Memo(kExprVar), Decimal(kVAT),
                                 Flag(kFeeIncludesVat)});
}

// The module and the active flag are taken from ec_structure_articles through the join. Parts of
// inactive articles are left out, which keeps the rows in step with StructureArticles, where the
// same filter applies.
FacadeDataSet StructureArticleParts(CallContext& context, int ecModuleId)
{
    return ModuleRows(context, ecModuleId,
                      QStringLiteral("SELECT l.ec_structure_article_id AS EcStructureArticleID, l.ec_article_id AS "
                                     "EcArticleID, l.paying_part AS PayingPart, l.sort_order AS SortOrder FROM "
                                     "ec_structure_article_links l JOIN ec_structure_articles s ON "
                                     "s.ec_structure_article_id = l.ec_structure_article_id WHERE s.ec_module_id = "
                                     ":module AND s.active = TRUE ORDER BY l.ec_structure_article_id, l.sort_order, "
                                     "l.ec_article_id"),
                      {Integer(kEcStructureArticleID), Integer(kEcArticleID), Integer(kPayingPart), Integer(kSortOrder)});
}

FacadeDataSet StructureArticles(CallContext& context, int ecModuleId)
{
    return ModuleRows(context, ecModuleId,
                      QStringLiteral("SELECT ec_structure_article_id AS EcStructureArticleID, name AS Name FROM "
                                     "ec_structure_articles WHERE ec_module_id = :module AND active = TRUE ORDER BY name, "
                                     "ec_structure_article_id"),
                      {Integer(kEcStructureArticleID), Text(kName, kNameSize)});
}

// The sort order is not among the returned fields, so the order of the rows is what tells the
// client how the articles follow each other within a category.
FacadeDataSet CategoryStructureArticles(CallContext& context, int ecModuleId)
{
    return ModuleRows(context, ecModuleId,
                      QStringLiteral("SELECT c.ec_structure_article_id AS EcStructureArticleID, c.ec_category_id AS "
                                     "EcCategoryID FROM ec_category_structure_articles c JOIN ec_structure_articles s ON "
                                     "s.ec_structure_article_id = c.ec_structure_article_id WHERE s.ec_module_id = "
                                     ":module AND s.active = TRUE ORDER BY c.ec_category_id, c.sort_order, "
                                     "c.ec_structure_article_id"),
                      {Integer(kEcStructureArticleID), Integer(kEcCategoryID)});
}

} // namespace

void RegisterEconomyRegistrationReads(Dispatcher& dispatcher)
{
    // The parameters of a handler are the arguments of its request, which is why the calculation
    // takes its own id and the other four a module id.
    dispatcher.Register(GetEcFeeCalculations, FacadeCaller::UnitData, FeeCalculations);
    dispatcher.Register(GetEcFeeCalculation, FacadeCaller::UnitData, FeeCalculation);
    dispatcher.Register(GetEcStructureArticleParts, FacadeCaller::UnitData, StructureArticleParts);
    dispatcher.Register(GetEcStructureArticles, FacadeCaller::UnitData, StructureArticles);
    dispatcher.Register(GetCategoryStructureArticles, FacadeCaller::UnitData, CategoryStructureArticles);
}

} // namespace qor
