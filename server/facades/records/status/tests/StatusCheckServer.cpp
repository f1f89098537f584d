/*
 * Sets up what the status-check tests run on: a server with the co-class registered, templates
 * written straight into the tables, and helpers that save checks through the facade.
 * StatusCheckWorld::SetUp first lets the casebook world create units, users and casebook types,
 * then adds the lung and heart templates. Item names are turned into term ids by lookup, so a
 * template has to be added before FillStatusItems can fill in items that use its terms. Terms are
 * shared by name, and the template writer relies on this when a template is offered to a second
 * casebook type.
 */
#include "StatusCheckServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "StatusCheckFacade.h"
#include "StatusCheckRows.h"
#include "TermSchema.h"

namespace qor::test {

using namespace StatusCheckFacade;

QList<Migration> StatusCheckServer::Migrations() const
{
    // The status checks' own tables refer to terms and data-row heads, so their migrations come
    // last.
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + StatusCheckEngine().TableMigrations() +
           StatusCheckMigrations();
}

void StatusCheckServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // The data-row operations come from the engine and the co-class's own ones from the second
    // call; a test server needs both.
    StatusCheckEngine().Register(dispatcher);
    RegisterStatusCheckFacade(dispatcher);
}

namespace {

// An empty name becomes a null value, which is stored as no default or no remark value. Any other
// name gives the id of a term of kind "V", created if need be.
QVariant ValueTerm(DemoWriter& writer, const QString& name)
{
    return name.isEmpty() ? QVariant() : writer.EnsureTerm(name, {}, QStringLiteral("V"));
}

} // namespace

int AddStatusTemplate(Database& database, int journalTypeId, const QString& name, const QList<StatusTemplateItem>& items)
{
    DemoWriter writer(database);
    const QVariant templateId = writer.EnsureTerm(name);
    // The position counts the templates of all casebook types together. In StatusCheckWorld the
    // lung template gets 0, heart in Primary care 1 and heart in School health 2. Within one
    // casebook type the numbers may have gaps, but they keep the order of adding.
    const int position = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM status_templates")).ExecScalar().toInt();
    SqlQuery(database, QStringLiteral("INSERT INTO status_templates (template_term_id, journal_type_id, sort_order) "
                                      "VALUES (:template, :type, :position)"))
        .Bind(QStringLiteral("template"), templateId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("position"), position)
        .Exec();
    // Items belong to the template's term and not to the casebook type. When the template is
    // offered to a second type they are already there, and inserting them again would double them.
    const bool itemsKnown = !SqlQuery(database, QStringLiteral("SELECT template_term_id FROM status_template_items "
                                                               "WHERE template_term_id = :template"))
                                 .Bind(QStringLiteral("template"), templateId)
                                 .ExecScalar()
                                 .isNull();
    // When the template already has items, the list passed in is ignored, even if it differs from
    // the stored one.
    for (int i = 0; i < items.size() && !itemsKnown; ++i) {
        const StatusTemplateItem& item = items[i];
        const QVariant termId = writer.EnsureTerm(item.name, {}, item.inputType);
        // Written for an existing term as well, so an item without an expression clears the one
        // that an earlier template gave to a term of the same name.
        SqlQuery(database, QStringLiteral("UPDATE terms SET reg_exp = :exp WHERE term_id = :term"))
            .Bind(QStringLiteral("exp"), item.regExp)
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        // A term can be used by several templates, so a value already listed for it is looked up
        // first and not added twice. New values take their place in the list as order: Normal 0,
        // Absent 1.
        for (int v = 0; v < item.values.size(); ++v)
            writer.Ensure(QStringLiteral(
                              "SELECT value_term_id FROM term_values WHERE term_id = :term AND value_term_id = :value"),
                          QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) "
                                         "VALUES (:term, :value, :position)"),
                          {{QStringLiteral("term"), termId},
                           {QStringLiteral("value"), ValueTerm(writer, item.values[v])},
                           {QStringLiteral("position"), v}});
        // The default and remark names resolve to the same terms as the listed values, because
        // terms are shared by name. Nothing here checks that they are among the listed values.
        SqlQuery(database, QStringLiteral("INSERT INTO status_template_items (template_term_id, sort_order, item_term_id, "
                                          "default_value_id, remark_value_id) VALUES (:template, :position, :item, "
                                          ":default, :remark)"))
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("position"), i)
            .Bind(QStringLiteral("item"), termId)
            .Bind(QStringLiteral("default"), ValueTerm(writer, item.defaultValue))
            .Bind(QStringLiteral("remark"), ValueTerm(writer, item.remarkValue))
            .Exec();
    }
    return templateId.toInt();
}

int StatusTermId(Database& database, const QString& name)
{
    // A name without a term gives a null value, which toInt() turns into 0.
    return SqlQuery(database, QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"))
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

void FillStatusItems(Database& database, DataSet& items, const QList<StatusItemValue>& values)
{
    using namespace ItemFields;
    // Rows are appended to whatever the recordset already holds, so callers pass an empty one. An
    // unknown item name is not refused here but gets ItemID 0.
    for (int i = 0; i < values.size(); ++i) {
        items.Append();
        items.FieldByName(kItemID).SetAsInteger(StatusTermId(database, values[i].name));
        items.FieldByName(kItemName).SetAsString(values[i].name);
        items.FieldByName(kItemValue).SetAsString(values[i].value);
        items.FieldByName(kSortOrder).SetAsInteger(i);
        items.FieldByName(kComment).SetAsString(values[i].comment);
        items.FieldByName(kRemark).SetAsBoolean(values[i].remark);
        items.Post();
    }
}

void StatusCheckWorld::SetUp()
{
    CasebookWorld::SetUp();
    // The base may have skipped the test, and this function would still go on to use the database.
    if (IsSkipped())
        return;
    m_lung = AddStatusTemplate(Db(), m_primary, QStringLiteral("Lung status"),
                               {{QStringLiteral("Breath sounds"),
                                 QStringLiteral("S"),
                                 {QStringLiteral("Normal"), QStringLiteral("Absent")},
                                 QStringLiteral("Normal"),
                                 QStringLiteral("Absent")},
                                {QStringLiteral("Respiratory rate"), QStringLiteral("N")}});
    const QList<StatusTemplateItem> heart = {
        {QStringLiteral("Heart rhythm"), QStringLiteral("S"), {QStringLiteral("Regular"), QStringLiteral("Irregular")}}};
    // The same list is passed for both casebook types. The second call finds the term and its
    // items and only adds the offer, so its result would be the id already in m_heart and is not
    // kept.
    m_heart = AddStatusTemplate(Db(), m_primary, QStringLiteral("Heart status"), heart);
    AddStatusTemplate(Db(), m_school, QStringLiteral("Heart status"), heart);
}

int StatusCheckWorld::AddLungCheck(const QList<StatusItemValue>& values, const QString& comment, bool sign)
{
    auto [row, items] = FacadeProxy::Call(Anna(), GetNewStatusCheck);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(Fields::kSectionID).SetAsInteger(m_lung);
    row->FieldByName(Fields::kSectionName).SetAsString(QStringLiteral("Lung status"));
    row->FieldByName(Fields::kComment).SetAsString(comment);
    row->Post();
    // The items are filled in before the one save call that sends row and items together, as they
    // form a single version.
    FillStatusItems(Db(), *items, values);
    return FacadeProxy::Call(Anna(), SaveStatusCheck, *row, *items, sign);
}

} // namespace qor::test
