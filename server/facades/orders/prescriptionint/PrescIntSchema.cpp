/*
 * Describes the tables behind international drug templates and gathers the module's migrations.
 * The small column helpers pair a database column with the facade field it carries, so one list
 * serves both storage and transport. The template store and the migrations take the same two table
 * objects, which keeps the created tables and the ones read and written in step.
 */
#include "PrescIntSchema.h"

#include "DrugRegisters.h"
#include "EditableTable.h"
#include "LookupRows.h"
#include "PatientDiagnoses.h"
#include "PrescFacade.h"
#include "PrescIntRows.h"
#include "PrescTemplatesSchema.h"

namespace qor {

namespace {

using namespace PrescFacade;

// The size goes into the facade field, so the length limit of a text comes from the constants in
// PrescFacade and is not repeated as a number here.
EditableColumn TextColumn(const char* column, const QString& field, int size)
{
    return {QString::fromLatin1(column), TextField(field, size)};
}

EditableColumn IntegerColumn(const char* column, const QString& field)
{
    return {QString::fromLatin1(column), IntegerField(field)};
}

EditableColumn FlagColumn(const char* column, const QString& field)
{
    return {QString::fromLatin1(column), BooleanField(field), false};
}

} // namespace

// The layout is the shared one for template lists; the table name is what sets this module's lists
// apart.
const EditableTable& PrescIntTemplateListsTable()
{
    static const EditableTable table = TemplateListsTableNamed(QStringLiteral("presc_int_template_lists"));
    return table;
}

const EditableTable& PrescIntTemplateItemsTable()
{
    using namespace Fields;
    // The key columns come first and are given the name of the lists table, which must stay the
    // same text as in PrescIntTemplateListsTable(). The drug columns follow, each tying a database
    // name to a field name: short_form, for example, travels as kShortForm with at most
    // kShortFormSize characters. A new template field needs its column here and a migration that
    // adds it to existing databases.
    static const EditableTable table = {QStringLiteral("presc_int_template_items"),
                                        TemplateItemKeyColumns(QStringLiteral("presc_int_template_lists")) +
                                            QList<EditableColumn>{TextColumn("drug_name", kDrugName, kNameSize),
                                                                  TextColumn("strength", kStrength, kStrengthSize),
                                                                  TextColumn("form", kForm, kFormSize),
                                                                  TextColumn("short_form", kShortForm, kShortFormSize),
                                                                  TextColumn("atc", kATC, kATCSize),
                                                                  {QStringLiteral("dosage"), MemoField(kDosage)},
                                                                  TextColumn("short_dosage", kShortDosage, kShortDosageSize),
                                                                  FlagColumn("when_necessary", kWhenNecessary),
                                                                  FlagColumn("substitute", kSubstitute),
                                                                  TextColumn("package", kPackage, kPackageSize),
                                                                  IntegerColumn("package_num", kPackageNum),
                                                                  IntegerColumn("iteration", kIteration),
                                                                  IntegerColumn("treatment_period", kTreatmentPeriod),
                                                                  IntegerColumn("reimbursment", kReimbursment),
                                                                  {QStringLiteral("description"), MemoField(kDescription)},
                                                                  IntegerColumn("presc_reg_id", kPrescRegID)}};
    return table;
}

QList<Migration> PrescIntMigrations()
{
    // The engine's own row table migrations come first, then this area's two numbered steps. Step
    // 1 creates the registers, the template tables and the diagnosis tables; step 2 extends the
    // registers, so it relies on step 1 having run.
    return PrescIntEngine().TableMigrations() +
           QList<Migration>{{QString(kPrescIntSchemaArea),
                             1,
                             QStringLiteral("drug registers, forms, drug templates, casebook diagnoses"),
                             DrugRegisters::TableStatements() +
                                 TemplateTablesStatements(PrescIntTemplateListsTable(), PrescIntTemplateItemsTable()) +
                                 PatientDiagnoses::TableStatements(),
                             {}},
                            {QString(kPrescIntSchemaArea),
                             2,
                             QStringLiteral("drug register descriptions and state"),
                             DrugRegisters::RegisterStateStatements(),
                             {}}};
}

} // namespace qor
