/*
 * Reads, searches and fills the article registers with plain SQL on aid_registers and
 * aid_register_articles. The reads turn query results into recordsets by way of the facade's field
 * layouts, so the column aliases have to agree with those layouts. AidProvSets uses the register
 * check when a set is saved, and AddRegister writes a register together with its articles.
 */
#include "AidRegisters.h"

#include "CallContext.h"
#include "Database.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Only the column name is put into the text, at %1; register and pattern are bound. Both sides are
// lowered, so case does not matter for the match. No wildcards are added: "teststickor" alone does
// not find "Teststickor glukos", but "teststickor%" does. The article id keeps equal names in a
// fixed order.
const QString kArticleSelect = QStringLiteral(
    "SELECT name AS Name, size AS Size, characteristic AS Characteristic, manufacturer AS Manufacturer, "
    "price AS Price, articleno AS ArticleNo, description AS Description, groupcode AS GroupCode "
    "FROM aid_register_articles WHERE aid_prov_reg_id = :register AND LOWER(%1) LIKE LOWER(:pattern) "
    "ORDER BY name, article_id");

QString ColumnOf(AidRegisters::SearchField field)
{
    switch (field) {
    case AidRegisters::SearchField::Name:
        return QStringLiteral("name");
    case AidRegisters::SearchField::ArticleNo:
        return QStringLiteral("articleno");
    case AidRegisters::SearchField::GroupCode:
        return QStringLiteral("groupcode");
    }
    // Reached only by a value outside the enumeration, which is then searched by name.
    return QStringLiteral("name");
}

} // namespace

namespace AidRegisters {

// Inactive registers are listed too, with Active telling them apart.
FacadeDataSet Registers(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT aid_prov_reg_id AS AidProvRegID, name AS Name, active AS Active, "
                                                "reg_type AS RegType FROM aid_registers ORDER BY name, aid_prov_reg_id"));
    return ExecToDataSet(query, AidProvFacade::RegisterFields());
}

// Id and kind are tested in one query, so an existing register of the other kind gives false just
// as an unknown id does. The active flag plays no part.
bool IsRegisterOf(Database& database, int aidProvRegId, const QString& regType)
{
    return !SqlQuery(database, QStringLiteral("SELECT aid_prov_reg_id FROM aid_registers "
                                              "WHERE aid_prov_reg_id = :register AND reg_type = :type"))
                .Bind(QStringLiteral("register"), aidProvRegId)
                .Bind(QStringLiteral("type"), regType)
                .ExecScalar()
                .isNull();
}

FacadeDataSet Search(CallContext& context, SearchField field, int aidProvRegId, const QString& pattern)
{
    // The column is one of the code's three.
    SqlQuery query(context.Db(), kArticleSelect.arg(ColumnOf(field)));
    query.Bind(QStringLiteral("register"), aidProvRegId).Bind(QStringLiteral("pattern"), pattern);
    return ExecToDataSet(query, AidProvFacade::RegisterArticleFields());
}

// Each article is a list of eight values in the order bound below, the price already in
// ten-thousandths. A shorter list binds null for what is missing, which the table refuses for the
// name.
int AddRegister(Database& database, const QString& name, const QString& regType, bool active,
                const QList<QList<QVariant>>& articles)
{
    // The register is inserted first because its generated id, handed back by RETURNING, is the
    // foreign key of each article row.
    const int id = SqlQuery(database, QStringLiteral("INSERT INTO aid_registers (name, active, reg_type) "
                                                     "VALUES (:name, :active, :type) RETURNING aid_prov_reg_id"))
                       .Bind(QStringLiteral("name"), name)
                       .Bind(QStringLiteral("active"), active)
                       .Bind(QStringLiteral("type"), regType)
                       .ExecScalar()
                       .toInt();
    for (const QList<QVariant>& article : articles) {
        SqlQuery(database, QStringLiteral("INSERT INTO aid_register_articles (aid_prov_reg_id, name, size, characteristic, "
                                          "manufacturer, price, articleno, description, groupcode) VALUES (:register, "
                                          ":name, :size, :characteristic, :manufacturer, :price, :articleno, "
                                          ":description, :groupcode)"))
            .Bind(QStringLiteral("register"), id)
            .Bind(QStringLiteral("name"), article.value(0))
            .Bind(QStringLiteral("size"), article.value(1))
            .Bind(QStringLiteral("characteristic"), article.value(2))
            .Bind(QStringLiteral("manufacturer"), article.value(3))
            .Bind(QStringLiteral("price"), article.value(4))
            .Bind(QStringLiteral("articleno"), article.value(5))
            .Bind(QStringLiteral("description"), article.value(6))
            .Bind(QStringLiteral("groupcode"), article.value(7))
            .Exec();
    }
    return id;
}

} // namespace AidRegisters

} // namespace qor
