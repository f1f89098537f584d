/*
 * Lets administrators read, and system administrators edit, registers of aids and the articles in
 * them. Two EditableTable descriptions map database columns to client fields and drive both
 * directions: Rows builds its SELECT from them, and Save applies a client's delta through them.
 * UpdateRegisters and UpdateArticles check the link between register and article before they pass
 * the delta to Save, which records an admin event for each row and returns a key.
 */
#include "AdminAidProvRegOperations.h"

#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminAidProvRegFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminAidProvRegFacade;
using namespace FieldDefBuilders;

// The key column has to stay first, because Save takes the first field as the key whose value it
// returns. The field called Name is also needed, as Save reads it for the event.
const EditableTable kRegisters = {QStringLiteral("aid_registers"),
                                  {{QStringLiteral("aid_prov_reg_id"), Integer(QStringLiteral("AidProvRegID"))},
                                   {QStringLiteral("name"), Text(QStringLiteral("Name"), facade::kNameSize), {}, true},
                                   {QStringLiteral("reg_type"), Text(QStringLiteral("RegType"), 1), QStringLiteral("A")},
                                   {QStringLiteral("description"), Memo(QStringLiteral("Description"))},
                                   {QStringLiteral("active"), Flag(QStringLiteral("Active")), false}}};

// Follows the same rules as the registers: key first, and a Name field for the events.
// AidProvRegID ties the article to its register and is checked in UpdateArticles.
const EditableTable kArticles = {QStringLiteral("aid_register_articles"),
                                 {{QStringLiteral("article_id"), Integer(QStringLiteral("AidProvRegItemID"))},
                                  {QStringLiteral("aid_prov_reg_id"), Integer(QStringLiteral("AidProvRegID")), {}, true},
                                  {QStringLiteral("name"), Text(QStringLiteral("Name"), facade::kNameSize), {}, true},
                                  {QStringLiteral("articleno"), Text(QStringLiteral("ArticleNo"), facade::kArticleNoSize)},
                                  {QStringLiteral("size"), Text(QStringLiteral("Size"), 100)},
                                  {QStringLiteral("groupcode"), Text(QStringLiteral("GroupCode"), facade::kGroupCodeSize)},
                                  {QStringLiteral("manufacturer"), Text(QStringLiteral("Manufacturer"), 100)},
                                  {QStringLiteral("characteristic"), Text(QStringLiteral("Characteristic"), 100)},
                                  {QStringLiteral("price"), FieldDef{QStringLiteral("Price"), FieldType::Currency}},
                                  {QStringLiteral("description"), Text(QStringLiteral("Description"), 100)}}};

// The clause in where becomes part of the SQL text, so callers pass fixed text there and send
// client values through bindings.
FacadeDataSet Rows(CallContext& context, const EditableTable& table, const QString& where, const QVariantHash& bindings = {})
{
    // The three-argument arg() fills the places in one pass, so a percent sign within an inserted
    // part is not taken for another place. For the registers the result begins "SELECT ... FROM
    // aid_registers" and ends with the caller's clause.
    return SelectRows(context, QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where), table.Fields(),
                      bindings);
}

// Writes the delta, each row the event code with its name; the key of the last row written.
int Save(CallContext& context, const EditableTable& table, const DataSet& delta, const char* eventCode)
{
    // Events are recorded before the delta is applied. A deleted row has no new values to read a
    // name from, hence the flag that is true for that status only.
    for (const DeltaRow& row : delta.DeltaRows())
        RecordAdminRowEvent(context, QLatin1String(eventCode), row,
                            DeltaCell(delta, row, QStringLiteral("Name"), row.status == RowStatus::Deleted).toString(),
                            QString());
    return LastSavedKey(delta, table.Fields().first().name, ApplyEditedRows(context.Db(), table, delta));
}

// Refuses to delete a register that still has articles, which would otherwise be left pointing at
// a missing register.
int UpdateRegisters(CallContext& context, const DataSet& registers)
{
    // Checked first, because the search for deleted keys below depends on this field.
    if (!registers.FindField(QStringLiteral("AidProvRegID")))
        throw FacadeProtocolError(QStringLiteral("The registers have no AidProvRegID"));
    // All deletions are checked before Save runs, so if one of three deleted registers is in use,
    // none of the delta is written. A null scalar means that no article was found.
    for (qint64 id : DeletedKeysOf(registers, QStringLiteral("AidProvRegID")))
        if (!SqlQuery(context.Db(), QStringLiteral("SELECT article_id FROM aid_register_articles WHERE aid_prov_reg_id = :id"))
                 .Bind(QStringLiteral("id"), id)
                 .ExecScalar()
                 .isNull())
            throw FacadeError(facade::kRegisterInUseCode);
    return Save(context, kRegisters, registers, "AReg");
}

// Makes sure that added and changed articles name an existing register, then saves them.
int UpdateArticles(CallContext& context, const DataSet& articles)
{
    // Deleted rows are skipped, since an article being removed needs no valid register. A new
    // article with AidProvRegID 7 when there is no register 7 ends the call with
    // kUnknownRegisterCode before anything is saved.
    for (const DeltaRow& row : articles.DeltaRows())
        if (row.status != RowStatus::Deleted)
            RequireRow(context, QStringLiteral("SELECT aid_prov_reg_id FROM aid_registers WHERE aid_prov_reg_id = :id"),
                       {{QStringLiteral("id"), DeltaCell(articles, row, QStringLiteral("AidProvRegID"))}},
                       facade::kUnknownRegisterCode);
    return Save(context, kArticles, articles, "AArt");
}

} // namespace

// The FacadeCaller value given with each operation sets who may call it: Administrator for reading
// and for empty forms, SystemAdministrator for the two updates.
void RegisterAdminAidProvRegFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetAidProvRegs, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context, kRegisters, QStringLiteral("ORDER BY name, aid_prov_reg_id"));
    });
    dispatcher.Register(facade::GetAidProvReg, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Rows(context, kRegisters, QStringLiteral("WHERE aid_prov_reg_id = :id"), {{QStringLiteral("id"), id}});
    });
    // The condition is never true, so the client gets the register's fields without rows, ready
    // for a new one.
    dispatcher.Register(facade::NewAidProvReg, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kRegisters, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(facade::UpdateAidProvRegs, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& registers) {
                            return UpdateRegisters(context, *registers);
                        });
    dispatcher.Register(facade::GetAidProvRegItems, FacadeCaller::Administrator, [](CallContext& context, int aidProvRegId) {
        return Rows(context, kArticles, QStringLiteral("WHERE aid_prov_reg_id = :id ORDER BY name, article_id"),
                    {{QStringLiteral("id"), aidProvRegId}});
    });
    dispatcher.Register(facade::NewAidProvRegItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kArticles, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(facade::GetAidProvRegItem, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Rows(context, kArticles, QStringLiteral("WHERE article_id = :id"), {{QStringLiteral("id"), id}});
    });
    dispatcher.Register(facade::UpdateAidProvRegItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& articles) { return UpdateArticles(context, *articles); });
    // Matches the article number exactly and within one register only. Several articles can share
    // a number, so the key gives them a stable order.
    dispatcher.Register(facade::FindAidProvRegItems, FacadeCaller::Administrator,
                        [](CallContext& context, int aidProvRegId, const QString& articleNo) {
                            return Rows(context, kArticles,
                                        QStringLiteral("WHERE aid_prov_reg_id = :id AND articleno = :number "
                                                       "ORDER BY article_id"),
                                        {{QStringLiteral("id"), aidProvRegId}, {QStringLiteral("number"), articleNo}});
                        });
}

} // namespace qor
