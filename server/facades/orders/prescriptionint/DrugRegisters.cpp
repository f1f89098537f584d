/*
 * Holds the tables of the drug registers and the read-only queries that prescribing runs on them.
 * The searches by name, ATC code and exact drug only differ in their condition: each passes it to
 * Items, which checks the register, adds the common select and order, binds the values and fills a
 * data set. Item, Registers and Forms query directly, because they are not limited to one
 * register. Nothing in the queries writes to the database.
 */
#include "DrugRegisters.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PrescFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor::DrugRegisters {

namespace {

using namespace PrescFacade;

// The left join keeps drugs without a form in the result, with the three form texts null. The text
// ends in a space because the callers append their WHERE directly.
const QString kItemSelect = QStringLiteral(
    "SELECT i.presc_item_id AS PrescItemID, i.presc_reg_id AS PrescRegID, i.name AS Name, i.strength AS Strength, "
    "f.form AS Form, i.presc_form_id AS PrescFormID, f.form_singular AS FormSingular, f.form_plural AS FormPlural, "
    "i.atc AS ATC, i.package AS Package, i.package_id AS PackageID, i.drug_id AS DrugID, i.ddd AS DDD, i.cost AS Cost, "
    "i.description AS Description, i.info_url AS InfoURL, i.manufacturer AS Manufacturer "
    "FROM presc_int_register_items i LEFT JOIN presc_int_forms f ON f.presc_form_id = i.presc_form_id ");
// Strength is compared as text, so of two strengths of one drug "10 mg" comes before "5 mg". The
// key settles what is left, and the leading space separates the order from the condition before
// it.
const QString kItemOrder = QStringLiteral(" ORDER BY i.name, i.strength, i.presc_item_id");

// Lets a caller tell a register that does not exist, which throws, from a search that found
// nothing, which gives no rows.
void RequireRegister(Database& database, int prescRegId)
{
    const QVariant found = SqlQuery(database,
                                    QStringLiteral("SELECT presc_reg_id FROM presc_int_registers WHERE presc_reg_id = :id"))
                               .Bind(QStringLiteral("id"), prescRegId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kUnknownRegisterCode, QStringLiteral("No such drug register"));
}

FacadeDataSet Items(CallContext& context, int prescRegId, const QString& condition, const QVariantHash& bindings)
{
    RequireRegister(context.Db(), prescRegId);
    // The condition is joined with AND and without parentheses, so one with an OR at its top level
    // would reach drugs of other registers; it needs its own parentheses. The name :register is
    // taken and must not occur among the bindings.
    SqlQuery query(context.Db(), kItemSelect + QStringLiteral("WHERE i.presc_reg_id = :register AND ") + condition + kItemOrder);
    query.Bind(QStringLiteral("register"), prescRegId);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, RegisterItemFields());
}

} // namespace

// The order matters: the items refer to registers and forms, so both have to exist first. {id} is
// a placeholder for the key column's definition and is not SQL, so it must be replaced before a
// statement runs.
QStringList TableStatements()
{
    return {
        QStringLiteral("CREATE TABLE presc_int_registers (presc_reg_id {id}, name VARCHAR(100) NOT NULL)"),
        // form is the short form, form_singular the word a row writes as its Form.
        QStringLiteral("CREATE TABLE presc_int_forms (presc_form_id {id}, form VARCHAR(20) NOT NULL, "
                       "form_singular VARCHAR(80) NOT NULL, form_plural VARCHAR(80) NOT NULL)"),
        QStringLiteral("CREATE TABLE presc_int_register_items (presc_item_id {id}, "
                       "presc_reg_id INTEGER NOT NULL REFERENCES presc_int_registers (presc_reg_id), "
                       "name VARCHAR(50) NOT NULL, strength VARCHAR(52) NOT NULL DEFAULT '', "
                       "presc_form_id INTEGER REFERENCES presc_int_forms (presc_form_id), atc VARCHAR(26), "
                       "package VARCHAR(100), package_id VARCHAR(40), drug_id VARCHAR(40), ddd DOUBLE PRECISION, "
                       "cost DOUBLE PRECISION, description TEXT, info_url VARCHAR(200), manufacturer VARCHAR(100))"),
        QStringLiteral("CREATE INDEX presc_int_register_items_by_register ON presc_int_register_items (presc_reg_id)"),
    };
}

// The columns must not be added to the CREATE TABLE as well, or the ALTER would meet a column that
// is already there. The default is what lets a NOT NULL column be added to a table with rows, and
// it makes the existing registers active.
QStringList RegisterStateStatements()
{
    return {
        QStringLiteral("ALTER TABLE presc_int_registers ADD COLUMN description TEXT"),
        QStringLiteral("ALTER TABLE presc_int_registers ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE"),
    };
}

FacadeDataSet Registers(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT presc_reg_id AS prescregid, name AS name FROM presc_int_registers "
                                                "ORDER BY name, presc_reg_id"));
    return ExecToDataSet(query, RegisterFields());
}

// The key alone identifies the drug, so no register is asked for or checked, and an unknown key
// selects no row.
FacadeDataSet Item(CallContext& context, int prescItemId)
{
    SqlQuery query(context.Db(), kItemSelect + QStringLiteral("WHERE i.presc_item_id = :item"));
    query.Bind(QStringLiteral("item"), prescItemId);
    return ExecToDataSet(query, RegisterItemFields());
}

FacadeDataSet FindByName(CallContext& context, const QString& text, int prescRegId, int match)
{
    // The match is examined before Items looks up the register, so an unknown match is reported
    // even when the register is unknown too.
    if (match == kNameEquals)
        return Items(context, prescRegId, QStringLiteral("LOWER(i.name) = LOWER(:text)"), {{QStringLiteral("text"), text}});
    if (match != kNameBeginsWith)
        throw FacadeProtocolError(QStringLiteral("Unknown name match %1").arg(match));
    // Comparing a leading piece instead of using LIKE keeps % and _ in the text as plain
    // characters. With "par" the length is 3, the piece of "Paramol" is "Par", and both sides are
    // "par" after LOWER.
    return Items(context, prescRegId, QStringLiteral("LOWER(SUBSTR(i.name, 1, :length)) = LOWER(:text)"),
                 {{QStringLiteral("text"), text}, {QStringLiteral("length"), int(text.size())}});
}

// A shorter code finds the whole group below it: "N02" compares three characters and so finds
// "N02BE01". Case counts here, and a drug with a null code does not match.
FacadeDataSet FindByAtc(CallContext& context, const QString& atcCode, int prescRegId)
{
    return Items(context, prescRegId, QStringLiteral("SUBSTR(i.atc, 1, :length) = :code"),
                 {{QStringLiteral("code"), atcCode}, {QStringLiteral("length"), int(atcCode.size())}});
}

FacadeDataSet FindExactly(CallContext& context, const QString& drugName, const QString& strength, const QString& shortForm,
                          int prescRegId)
{
    // Unlike FindByName this compares with case. A drug without a form cannot be found, since null
    // is not IN any list. No constraint makes the three values unique together, so several rows
    // may come back.
    return Items(
        context, prescRegId,
        QStringLiteral("i.name = :name AND i.strength = :strength AND "
                       "i.presc_form_id IN (SELECT presc_form_id FROM presc_int_forms WHERE form = :form)"),
        {{QStringLiteral("name"), drugName}, {QStringLiteral("strength"), strength}, {QStringLiteral("form"), shortForm}});
}

FacadeDataSet Forms(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT presc_form_id AS PrescFormID, form AS Form, "
                                                "form_singular AS FormSingular, form_plural AS FormPlural "
                                                "FROM presc_int_forms ORDER BY form_singular, presc_form_id"));
    return ExecToDataSet(query, FormFields());
}

} // namespace qor::DrugRegisters
