// Articles a cashier makes at the cash register from the items chosen, where the module's settings
// document lets the cashier do so.
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EconomyAdmin.h"
#include "EconomyStore.h"
#include "EconomyUpdateTags.h"
#include "FacadeError.h"
#include "Session.h"
#include "SqlQuery.h"
#include "XmlDocument.h"
#include "XmlNode.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// The text of a settings element of the module's document; empty when it is absent.
QString ModuleSetting(const XmlDocument* settings, const QString& element)
{
    // A module without a document and a document without a root both end here, so callers may ask
    // for an element without checking either first.
    if (!settings || settings->Root().IsNull())
        return {};
    const XmlNode node = settings->Root().FirstChildElement(element);
    // Trimming makes an element that holds only blanks read the same as an absent one.
    return node.IsNull() ? QString() : node.Text().trimmed();
}

// A cashier adds articles while registering when the module says so, and anybody works in
// configure mode whose administrator level the module requires for it (0 every user, 1 local
// administrators and above, any other value system administrators).
bool MayCreateArticles(const CallContext& context, int ecModuleId)
{
    const QString stored = SqlQuery(context.Db(), QStringLiteral("SELECT settings FROM ec_modules WHERE ec_module_id = :module"))
                               .Bind(QStringLiteral("module"), ecModuleId)
                               .ExecScalar()
                               .toString();
    // Blank text is not handed to the parser; it becomes "no document", the state ModuleSetting
    // answers with empty texts.
    const std::optional<XmlDocument> settings = stored.trimmed().isEmpty()
                                                    ? std::nullopt
                                                    : std::optional<XmlDocument>(XmlDocument::ParseText(stored));
    // Points into the local optional, so it may be used only while settings is in scope.
    const XmlDocument* document = settings ? &*settings : nullptr;
    // Lower-casing lets "True" and "TRUE" count as well. Any other text does not refuse the
    // cashier, it only passes the decision on to the administrator level below.
    const QString adding = ModuleSetting(document, QStringLiteral("AddingArtDuringRegistration")).toLower();
    if (adding == QLatin1StringView("true") || adding == QLatin1StringView("1"))
        return true;
    // toInt gives 0 for an empty text, so an absent element reads as the level that admits every
    // user.
    const int required = ModuleSetting(document, QStringLiteral("AdminLevelForConfigureMode")).toInt();
    const int level = context.CurrentSession().adminLevel;
    if (required == 0)
        return true;
    // Only kUnitAdminLevel itself lowers the demand. Any other value but 0, whether smaller or
    // larger, asks for kSystemAdminLevel.
    return required == kUnitAdminLevel ? level >= kUnitAdminLevel : level >= kSystemAdminLevel;
}

// Checks use of the module first and the module's settings second, so a caller without access to
// the module is turned away before its settings are read.
void RequireArticleCreation(const CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    if (!MayCreateArticles(context, ecModuleId))
        throw FacadeError(kArticleCreationNotAllowedCode);
}

// The statement selects a module by :id. Callers take a null result as a row that does not exist.
QVariant ModuleOfRow(const CallContext& context, const QString& statement, int id)
{
    return SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar();
}

// Looks for the number among all stored articles of the module without leaving one out, which
// suits only an article not yet stored.
void RequireUniqueCode(const CallContext& context, int ecModuleId, const QString& code)
{
    // An empty number is not a clash: SaveArticle replaces it with the article's id after the
    // insert.
    if (code.isEmpty())
        return;
    const QVariant other = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_articles WHERE ec_module_id = :module "
                                                                 "AND code = :code"))
                               .Bind(QStringLiteral("module"), ecModuleId)
                               .Bind(QStringLiteral("code"), code)
                               .ExecScalar();
    if (other.isValid())
        throw FacadeError(EcAdminFacade::kArticleCodeUsedCode);
}

// The items of the new article in the order given; each of the module.
QList<int> ArticleItemIds(const CallContext& context, DataSet& items, int ecModuleId)
{
    QList<int> ids;
    for (items.First(); !items.Eof(); items.Next()) {
        const int itemId = items.FieldByName(kEcItemID).AsInteger();
        const QVariant module = ModuleOfRow(context, QStringLiteral("SELECT ec_module_id FROM ec_items WHERE ec_item_id = :id"),
                                            itemId);
        // An unknown item and an item of another module get the same error code.
        if (module.isNull() || module.toInt() != ecModuleId)
            throw FacadeError(kNewArticleItemOfAnotherModuleCode);
        // An item chosen twice counts once, at its first place: 7, 3, 7 gives 7, 3.
        if (!ids.contains(itemId))
            ids.append(itemId);
    }
    return ids;
}

// Stores one article with its items and returns the new id. The checks come before the first
// write, so a refused request leaves nothing behind.
int SaveArticle(CallContext& context, DataSet& article, DataSet& items)
{
    EconomyDeltas::RequireOnlyNewRows(article);
    EconomyDeltas::RequireOnlyNewRows(items);
    // The module, name and number are read from a single row, so a set of none or of several is
    // refused.
    if (article.DeltaRows().size() != 1)
        throw FacadeError(kNewArticleIncompleteCode);
    article.First();
    const int ecModuleId = article.FieldByName(kEcModuleID).AsInteger();
    RequireArticleCreation(context, ecModuleId);
    const QString name = article.FieldByName(kName).AsString().trimmed();
    const QList<int> itemIds = ArticleItemIds(context, items, ecModuleId);
    // The name is tested after trimming, so one made of blanks is missing too. An article needs at
    // least one item.
    if (name.isEmpty() || itemIds.isEmpty())
        throw FacadeError(kNewArticleIncompleteCode);
    const QString code = article.FieldByName(kEcArticleCode).AsString().trimmed();
    RequireUniqueCode(context, ecModuleId, code);
    const int ecArticleId =
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, short_name, tax_percentage, "
                                              "account) VALUES (:module, :code, :name, :short, :tax, :account) RETURNING "
                                              "ec_article_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("short"), article.FieldByName(kShortName).AsString().trimmed())
            .Bind(QStringLiteral("tax"), article.FieldByName(kTaxPercentage).AsFloat())
            .Bind(QStringLiteral("account"), article.FieldByName(kAccount).AsString().trimmed())
            .ExecScalar()
            .toInt();
    // The number can be set only now because it is the id the insert has just returned: article 57
    // gets the number "57".
    if (code.isEmpty())
        SqlQuery(context.Db(), QStringLiteral("UPDATE ec_articles SET code = :code WHERE ec_article_id = :id"))
            .Bind(QStringLiteral("code"), QString::number(ecArticleId))
            .Bind(QStringLiteral("id"), ecArticleId)
            .Exec();
    // Fee, compensation and replace_fee are copied from the item as it is now, so the article
    // holds its own prices. Positions count from 1: the items 7, 3 get sort orders 1 and 2.
    for (qsizetype order = 0; order < itemIds.size(); ++order)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, compensation, "
                                              "replace_fee, sort_order) SELECT :article, ec_item_id, fee, compensation, "
                                              "replace_fee, :order FROM ec_items WHERE ec_item_id = :item"))
            .Bind(QStringLiteral("article"), ecArticleId)
            .Bind(QStringLiteral("item"), itemIds.at(order))
            .Bind(QStringLiteral("order"), int(order + 1))
            .Exec();
    NumberEmptyTags(context, EconomyAdmin::kEcArticles);
    return ecArticleId;
}

// Puts an article in a category's list. The module is not passed in but read from both rows, which
// must agree, and the right is then checked for that module.
void AddArticleToCategory(CallContext& context, int ecCategoryId, int ecArticleId, int sortOrder)
{
    const QVariant articleModule =
        ModuleOfRow(context, QStringLiteral("SELECT ec_module_id FROM ec_articles WHERE ec_article_id = :id"), ecArticleId);
    const QVariant categoryModule =
        ModuleOfRow(context, QStringLiteral("SELECT ec_module_id FROM ec_categories WHERE ec_category_id = :id"), ecCategoryId);
    if (articleModule.isNull() || categoryModule.isNull() || articleModule.toInt() != categoryModule.toInt())
        throw FacadeError(kArticleListOfAnotherModuleCode);
    RequireArticleCreation(context, articleModule.toInt());
    const QVariant listed = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_category_articles WHERE ec_category_id = "
                                                                  ":category AND ec_article_id = :article"))
                                .Bind(QStringLiteral("category"), ecCategoryId)
                                .Bind(QStringLiteral("article"), ecArticleId)
                                .ExecScalar();
    // An article already in the list is no error; it stays at the place it has and sortOrder is
    // ignored.
    if (listed.isValid())
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id, sort_order) "
                                          "VALUES (:category, :article, :order)"))
        .Bind(QStringLiteral("category"), ecCategoryId)
        .Bind(QStringLiteral("article"), ecArticleId)
        .Bind(QStringLiteral("order"), sortOrder)
        .Exec();
}

} // namespace

// Ties the three operations to their functions. The two saves check the right for the module
// themselves, since it is known only from their data.
void RegisterEconomyCashRegisterArticleOperations(Dispatcher& dispatcher)
{
    // Hands out two empty sets, one for the article and one for its items, to be filled in and
    // sent to SaveEcArticle. No module is known yet, so only general use of the economy is
    // required.
    dispatcher.Register(NewEcArticle, FacadeCaller::UnitData, [](CallContext& context) {
        EconomyRights::RequireEconomyUser(context);
        return std::tuple{CashSessions::Empty(NewEcArticleFields()), CashSessions::Empty(NewEcArticleItemFields())};
    });
    dispatcher.Register(SaveEcArticle, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& article, const FacadeDataSet& items) {
                            return SaveArticle(context, *article, *items);
                        });
    dispatcher.Register(AddEcArticleToCategory, FacadeCaller::UnitData, AddArticleToCategory);
}

} // namespace qor
