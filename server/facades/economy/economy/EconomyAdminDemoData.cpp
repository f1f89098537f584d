/*
 * Fills a demo database with economy administration rows: code systems, profiles, price levels,
 * fee formulas and summation types. There are two entry points, one given the module and cash
 * register by its caller, the other finding the module by name and adding more rows. Each row goes
 * through DemoWriter with a select that recognises it and an insert that creates it, so the two
 * statements must agree on the key. Tables that belong to other areas are looked for before they
 * are used.
 */
#include "EconomyCodeSystems.h"

#include "Database.h"
#include "DemoWriter.h"
#include "EcProfileFacade.h"
#include "EconomyUpdateTags.h"

namespace qor {

namespace {

// Both numbers are usage_id values in term_usage_lists and decide which lists EnsureUsageTerm puts
// a term in.
constexpr int kEconomyCodeSystemUsage = 10;
constexpr int kPatientCodeSystemUsage = 6;
constexpr auto kDemoCodeSystem = "Kombika";
constexpr auto kDemoCodeSystemDescription = "The combination code of the care unit in the county's billing";
constexpr auto kDemoCashRegisterCode = "NORRBY01";
// A code system of the patient card's codes.
constexpr auto kDemoPatientCodeSystem = "Blood group";

// Lists the term among the terms of the usage.
void EnsureUsageTerm(DemoWriter& writer, int usage, const QVariant& term)
{
    // The insert selects from term_usage_lists, so it adds a row for each list tied to the usage
    // and none when the usage has no list. The term id doubles as sort_order, which places terms
    // in the order of their ids.
    writer.Ensure(QStringLiteral("SELECT e.term_id FROM term_list_entries e JOIN term_usage_lists l ON l.list_id = "
                                 "e.list_id WHERE l.usage_id = :usage AND e.term_id = :term"),
                  QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) SELECT list_id, :term, "
                                 ":term FROM term_usage_lists WHERE usage_id = :usage"),
                  {{QStringLiteral("usage"), usage}, {QStringLiteral("term"), term}});
}

void AddDemoCodeSystem(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister)
{
    // The term comes first because its id is the key in the usage list, the module link and the
    // cash register code below.
    const QVariant term = writer.EnsureTerm(QString::fromLatin1(kDemoCodeSystem),
                                            QString::fromLatin1(kDemoCodeSystemDescription));
    EnsureUsageTerm(writer, kEconomyCodeSystemUsage, term);
    const QVariantHash link{{QStringLiteral("module"), module}, {QStringLiteral("term"), term}};
    writer.Ensure(QStringLiteral("SELECT term_id FROM ec_module_code_systems WHERE ec_module_id = :module AND term_id = "
                                 ":term"),
                  QStringLiteral("INSERT INTO ec_module_code_systems (ec_module_id, term_id, ec_unit_code, "
                                 "ec_cash_reg_code) VALUES (:module, :term, 'O', 'O')"),
                  link);
    // The code value is not part of the lookup: a register that already has a code in this code
    // system is recognised whatever that code is.
    writer.Ensure(QStringLiteral("SELECT code_value_id FROM ec_cash_register_codes WHERE ec_cash_reg_id = :register AND "
                                 "code_sys_id = :term"),
                  QStringLiteral("INSERT INTO ec_cash_register_codes (ec_cash_reg_id, code_sys_id, code_value) VALUES "
                                 "(:register, :term, :value)"),
                  {{QStringLiteral("register"), cashRegister},
                   {QStringLiteral("term"), term},
                   {QStringLiteral("value"), QString::fromLatin1(kDemoCashRegisterCode)}});
}

// The patient card's blood group, which the patient demo gives, shows with the alert image in the
// cash register's patient status.
void AddDemoPatientCodeSystem(DemoWriter& writer, const QVariant& module)
{
    // The term is looked up and not created, since it belongs to the patient demo. Without it
    // there is nothing to link, and the module is left as it is.
    const QVariant term = writer.Find(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                                      {{QStringLiteral("name"), QString::fromLatin1(kDemoPatientCodeSystem)}});
    if (term.isNull())
        return;
    // The usage list is optional here: the module link below does not read term_usage_lists, so it
    // is written even when that table is absent.
    if (writer.HasTable(QStringLiteral("term_usage_lists")))
        EnsureUsageTerm(writer, kPatientCodeSystemUsage, term);
    // The key is the pair of module and term. The alert flag is set on insert and plays no part in
    // recognising the row.
    writer.Ensure(QStringLiteral("SELECT ec_module_pat_code_sys_id FROM ec_module_pat_code_systems WHERE ec_module_id "
                                 "= :module AND patient_code_sys_id = :term"),
                  QStringLiteral("INSERT INTO ec_module_pat_code_systems (ec_module_id, patient_code_sys_id, alert) "
                                 "VALUES (:module, :term, TRUE)"),
                  {{QStringLiteral("module"), module}, {QStringLiteral("term"), term}});
}

// A few more rows of each reimbursement register after the first ones, so that the lists show
// a choice.
void AddFurtherReimbursementRows(DemoWriter& writer, const QVariant& module)
{
    // Builds the two bindings that the lookups below share; callers add their own columns to the
    // copy they get. It holds module by reference, so it must not outlive this function.
    const auto named = [&module](const QString& name) {
        return QVariantHash{{QStringLiteral("module"), module}, {QStringLiteral("name"), name}};
    };
    for (const QString& name : {QStringLiteral("Barn och unga"), QStringLiteral("Pensionärer")}) {
        writer.Ensure(QStringLiteral("SELECT ec_module_profile_id FROM ec_module_profiles WHERE ec_module_id = :module "
                                     "AND name = :name"),
                      QStringLiteral("INSERT INTO ec_module_profiles (ec_module_id, name) VALUES (:module, :name)"), named(name));
    }
    // The prices are raw integers: 125000 stands for 12.5, 320000 for 32 and 0 for no charge. A
    // price written here in whole units would come out ten thousand times too small.
    const struct {
        const char* name;
        qint64 price; // ten-thousandths
    } levels[] = {{"Reducerad", 125000}, {"Frikort", 0}, {"Utomläns", 320000}};
    for (const auto& level : levels) {
        // The names hold letters outside ASCII, as in Utomläns, so they must be read as UTF-8;
        // fromLatin1 would split such a letter into two characters.
        QVariantHash row = named(QString::fromUtf8(level.name));
        row.insert(QStringLiteral("price"), level.price);
        writer.Ensure(QStringLiteral("SELECT ec_price_level_id FROM ec_price_levels WHERE ec_module_id = :module AND "
                                     "name = :name"),
                      QStringLiteral("INSERT INTO ec_price_levels (ec_module_id, name, comp_unit_price) VALUES (:module, "
                                     ":name, :price)"),
                      row);
    }
    // Each name in a formula other than TotalFee needs a value in vars. With a TotalFee of 200 and
    // Rabatt=0.2 the second formula gives 160; with a TotalFee of 2000 and Tak=1300 the third
    // gives 1300. The first uses TotalFee alone and so has no variables.
    const struct {
        const char* name;
        const char* expr;
        const char* vars;
    } fees[] = {{"Full avgift", "TotalFee", ""},
                {"Rabatt", "TotalFee * (1 - Rabatt)", "Rabatt=0.2"},
                {"Avgiftstak", "Min(TotalFee, Tak)", "Tak=1300"}};
    for (const auto& fee : fees) {
        QVariantHash row = named(QString::fromUtf8(fee.name));
        row.insert(QStringLiteral("expr"), QString::fromUtf8(fee.expr));
        row.insert(QStringLiteral("vars"), QString::fromUtf8(fee.vars));
        writer.Ensure(QStringLiteral("SELECT ec_fee_calculate_id FROM ec_fee_calculates WHERE ec_module_id = :module "
                                     "AND name = :name"),
                      QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, expr_var) VALUES "
                                     "(:module, :name, :expr, :vars)"),
                      row);
    }
    // The mode takes its value from the facade's constants, so the rows follow if those are
    // renumbered.
    const struct {
        const char* name;
        int mode;
    } summations[] = {{"Per kassa", EcProfileFacade::kOneCashRegister}, {"Månadsavslut", EcProfileFacade::kAllCashRegisters}};
    for (const auto& summation : summations) {
        QVariantHash row = named(QString::fromUtf8(summation.name));
        row.insert(QStringLiteral("mode"), summation.mode);
        writer.Ensure(QStringLiteral("SELECT ec_summation_type_id FROM ec_summation_types WHERE ec_module_id = :module "
                                     "AND name = :name"),
                      QStringLiteral("INSERT INTO ec_summation_types (ec_module_id, name, mode) VALUES (:module, :name, "
                                     ":mode)"),
                      row);
    }
}

// Adds the first row of each register under the given module. The names differ from those in
// AddFurtherReimbursementRows, so the two functions can run on the same module without meeting on
// a name.
void AddDemoReimbursementRegisters(DemoWriter& writer, const QVariant& module)
{
    const QVariantHash standard{{QStringLiteral("module"), module}, {QStringLiteral("name"), QStringLiteral("Standard")}};
    // The profile's id is kept because the article link below is stored under the profile, not
    // under the module.
    const QVariant profile = writer.Ensure(
        QStringLiteral("SELECT ec_module_profile_id FROM ec_module_profiles WHERE ec_module_id = :module AND name = "
                       ":name"),
        QStringLiteral("INSERT INTO ec_module_profiles (ec_module_id, name) VALUES (:module, :name)"), standard);
    // The article is found by its code within the module, so its id need not be known here. If the
    // module has no article with code 100, the insert selects nothing and the profile stays
    // without articles.
    writer.Ensure(QStringLiteral("SELECT p.ec_article_id FROM ec_module_profile_articles p JOIN ec_articles a ON "
                                 "a.ec_article_id = p.ec_article_id WHERE p.ec_module_profile_id = :profile AND a.code = "
                                 "'100'"),
                  QStringLiteral("INSERT INTO ec_module_profile_articles (ec_module_profile_id, ec_article_id) SELECT "
                                 ":profile, ec_article_id FROM ec_articles WHERE ec_module_id = :module AND code = '100'"),
                  {{QStringLiteral("profile"), profile}, {QStringLiteral("module"), module}});
    // The price is in ten-thousandths here too: 250000 stands for 25.
    writer.Ensure(QStringLiteral("SELECT ec_price_level_id FROM ec_price_levels WHERE ec_module_id = :module AND name = "
                                 ":name"),
                  QStringLiteral("INSERT INTO ec_price_levels (ec_module_id, name, comp_unit_price) VALUES (:module, "
                                 ":name, 250000)"),
                  standard);
    // Andel is the share to pay: a TotalFee of 300 with Andel=0.5 gives 150.
    writer.Ensure(QStringLiteral("SELECT ec_fee_calculate_id FROM ec_fee_calculates WHERE ec_module_id = :module AND "
                                 "name = :name"),
                  QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, expr_var) VALUES (:module, "
                                 ":name, 'TotalFee * Andel', 'Andel=0.5')"),
                  {{QStringLiteral("module"), module}, {QStringLiteral("name"), QStringLiteral("Halv avgift")}});
    writer.Ensure(QStringLiteral("SELECT ec_summation_type_id FROM ec_summation_types WHERE ec_module_id = :module AND "
                                 "name = :name"),
                  QStringLiteral("INSERT INTO ec_summation_types (ec_module_id, name, mode) VALUES (:module, :name, 0)"),
                  {{QStringLiteral("module"), module}, {QStringLiteral("name"), QStringLiteral("Alla kassor")}});
}

} // namespace

// The module and the cash register must already be stored, as their ids go straight into the link
// rows. The two code system steps depend on tables of other areas and are skipped without them;
// the reimbursement registers are written in either case.
void AddEconomyAdminDemoData(Database& database, const QVariant& module, const QVariant& cashRegister)
{
    DemoWriter writer(database);
    // The code system needs the term usages of the terminology administration.
    if (writer.HasTable(QStringLiteral("term_usage_lists")))
        AddDemoCodeSystem(writer, module, cashRegister);
    // The patients' codes are those of the report area's code tables.
    if (writer.HasTable(QStringLiteral("report_code_values")))
        AddDemoPatientCodeSystem(writer, module);
    AddDemoReimbursementRegisters(writer, module);
}

void AddFurtherEconomyDemoData(Database& database)
{
    DemoWriter writer(database);
    // A database without the economy tables is left alone; the lookup of the module below would
    // otherwise query a table that does not exist.
    if (!writer.HasTable(QStringLiteral("ec_modules")))
        return;
    // The module is known by its exact name, so renaming it in the demo data means changing the
    // name here as well. When it is not found, no rows are added and no tags are numbered.
    const QVariant module = writer.Find(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                        {{QStringLiteral("name"), QStringLiteral("Ekonomi Norrby")}});
    if (module.isNull())
        return;
    AddFurtherReimbursementRows(writer, module);
    // Comes last so that the rows just added are already in place when the tags are numbered.
    NumberEveryEmptyTag(database);
}

} // namespace qor
