/*
 * Fills a database with an invented drug register, shared drug templates, a pharmacy and a few
 * prescriptions for the first patient's casebook. The constant tables hold the texts, and
 * PrescIntDemo turns them into rows, finding drugs again by name and strength and forms by their
 * short form. The steps build on each other: templates and prescriptions copy from the register,
 * and prescriptions also need the pharmacy and the casebook. Reference rows are looked up before
 * they are inserted, and prescriptions are added only to an empty table, so a repeated run does
 * not double them.
 */
#include "PrescIntDemoData.h"

#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "PrescFacade.h"
#include "PrescIntRows.h"
#include "PrescriptionDemoRows.h"
#include "PrescriptionRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace PrescFacade;
using namespace PrescFacade::Fields;

struct DemoForm {
    const char* form;
    const char* singular;
    const char* plural;
};

// Each short form named in kDrugs has to be in this list, since the drug insert takes its form key
// from the stored forms.
const DemoForm kForms[] = {
    {"TAB", "Tablet", "Tablets"},
    {"CAP", "Capsule", "Capsules"},
    {"SOL", "Oral solution", "Oral solutions"},
    {"CRE", "Cream", "Creams"},
};

// The drugId tells whether a drug is already stored, so it must differ for each entry. Name and
// strength together must differ too, because templates and prescriptions refer to a drug by that
// pair; Paramol is there twice, as 500 mg and 1 g.
struct DemoDrug {
    const char* name;
    const char* strength;
    const char* form; // the short form of kForms
    const char* atc;
    const char* package;
    const char* drugId;
    double ddd;
    double cost;
    const char* manufacturer;
};

// Invented drugs of invented makers.
const DemoDrug kDrugs[] = {
    {"Paramol", "500 mg", "TAB", "N02BE01", "100 tablets", "DRG-1001", 3, 4.5, "Alvena Pharma"},
    {"Paramol", "1 g", "TAB", "N02BE01", "50 tablets", "DRG-1002", 3, 5.2, "Alvena Pharma"},
    {"Ibufen", "400 mg", "TAB", "M01AE01", "30 tablets", "DRG-1101", 1.2, 6.8, "Norvik Labs"},
    {"Amoxal", "500 mg", "CAP", "J01CA04", "21 capsules", "DRG-1201", 1, 9.9, "Norvik Labs"},
    {"Glucomet", "500 mg", "TAB", "A10BA02", "100 tablets", "DRG-1301", 2, 7.4, "Ostra Medica"},
    {"Enapril", "10 mg", "TAB", "C09AA02", "28 tablets", "DRG-1401", 0.01, 8.1, "Ostra Medica"},
    {"Tussol", "10 mg/ml", "SOL", "R05DA09", "200 ml", "DRG-1501", 0, 5.0, "Alvena Pharma"},
    {"Dermacort", "1 %", "CRE", "D07AA02", "30 g", "DRG-1601", 0, 3.9, "Norvik Labs"},
};

// The drug and strength must be those of a kDrugs entry; otherwise the insert selects no row and
// the template is left out. The group becomes a folder that templates with the same group share.
struct DemoTemplate {
    const char* group;
    const char* name;
    const char* drug;
    const char* strength;
    const char* shortDosage;
    const char* dosage;
    bool whenNecessary;
    int iteration;
};

const DemoTemplate kTemplates[] = {
    {"Pain", "Paramol when necessary", "Paramol", "500 mg", "2vb", "2 tablets when necessary", true, 1},
    {"Pain", "Ibufen three times a day", "Ibufen", "400 mg", "1x3", "1 tablet 3 times daily", false, 1},
    {"Infections", "Amoxal for a week", "Amoxal", "500 mg", "1x3", "1 capsule 3 times daily", false, 1},
};

struct DemoPrescription {
    const char* drug;
    const char* strength;
    const char* shortDosage;
    const char* dosage;
    int startedDaysAgo;
    // Counted from the start of the prescription and not from today.
    int endsInDays; // 0: continuous
    bool whenNecessary;
    bool canceled;
    const char* diagnoseCode;
    const char* diagnose;
};

// Between them the entries show a continuous prescription, one taken when necessary, and one that
// has an end and was canceled.
const DemoPrescription kPrescriptions[] = {
    {"Glucomet", "500 mg", "1x2", "1 tablet 2 times daily", 400, 0, false, false, "E11.9", "Type 2 diabetes"},
    {"Paramol", "500 mg", "2vb", "2 tablets when necessary", 60, 0, true, false, "", ""},
    {"Amoxal", "500 mg", "1x3", "1 capsule 3 times daily", 30, 7, false, true, "J02.9", "Acute pharyngitis"},
};

const DemoPharmacy kPharmacy = {"Harbour Pharmacy", "12 Quay Street", "1010", "Portsby", "GB", "555 0101", "5790000000029"};

// The methods have to run in the order of AddPrescIntDemoData. AddPrescriptions relies on the
// stored drugs, on m_pharmacy, and on m_casebook, which is there only after a casebook has been
// found.
class PrescIntDemo : public PrescriptionDemoWriter {
public:
    using PrescriptionDemoWriter::PrescriptionDemoWriter;

    void AddRegister()
    {
        // Only the name is given, so the description stays null and the active state takes its
        // column default.
        m_register = m_rows.Ensure(QStringLiteral("SELECT presc_reg_id FROM presc_int_registers WHERE name = :name"),
                                   QStringLiteral("INSERT INTO presc_int_registers (name) VALUES (:name)"),
                                   {{QStringLiteral("name"), QStringLiteral("Demo drug register")}});
        for (const DemoForm& form : kForms)
            m_rows.Ensure(QStringLiteral("SELECT presc_form_id FROM presc_int_forms WHERE form = :form"),
                          QStringLiteral("INSERT INTO presc_int_forms (form, form_singular, form_plural) "
                                         "VALUES (:form, :singular, :plural)"),
                          {{QStringLiteral("form"), Utf8(form.form)},
                           {QStringLiteral("singular"), Utf8(form.singular)},
                           {QStringLiteral("plural"), Utf8(form.plural)}});
        // The insert selects from the forms so that the short form becomes a key: "TAB" stores the
        // presc_form_id of the Tablet row. Without a matching form nothing would be inserted,
        // which is why the forms come first. The package id is derived from the drug id, as in
        // "DRG-1001-P".
        for (const DemoDrug& drug : kDrugs)
            m_rows.Ensure(QStringLiteral("SELECT presc_item_id FROM presc_int_register_items WHERE drug_id = :drug"),
                          QStringLiteral("INSERT INTO presc_int_register_items (presc_reg_id, name, strength, "
                                         "presc_form_id, atc, package, package_id, drug_id, ddd, cost, description, "
                                         "manufacturer) SELECT :register, :name, :strength, presc_form_id, :atc, "
                                         ":package, :packageId, :drug, :ddd, :cost, '', :maker FROM presc_int_forms "
                                         "WHERE form = :form"),
                          {{QStringLiteral("register"), m_register},
                           {QStringLiteral("name"), Utf8(drug.name)},
                           {QStringLiteral("strength"), Utf8(drug.strength)},
                           {QStringLiteral("form"), Utf8(drug.form)},
                           {QStringLiteral("atc"), Utf8(drug.atc)},
                           {QStringLiteral("package"), Utf8(drug.package)},
                           {QStringLiteral("packageId"), Utf8(drug.drugId) + QStringLiteral("-P")},
                           {QStringLiteral("drug"), Utf8(drug.drugId)},
                           {QStringLiteral("ddd"), drug.ddd},
                           {QStringLiteral("cost"), drug.cost},
                           {QStringLiteral("maker"), Utf8(drug.manufacturer)}});
    }

    void AddCommonTemplates()
    {
        // The lookup asks for user_id 0 as well as the name, so a list of the same name under
        // another user id is not taken for this one.
        const QVariant list =
            m_rows.Ensure(QStringLiteral("SELECT list_id FROM presc_int_template_lists WHERE name = :name AND user_id = 0"),
                          QStringLiteral("INSERT INTO presc_int_template_lists (name, user_id) VALUES (:name, 0)"),
                          {{QStringLiteral("name"), QStringLiteral("Common drug templates")}});
        for (const DemoTemplate& demo : kTemplates) {
            // Runs for each template, but the second "Pain" finds the folder stored by the first,
            // so three templates give two folders. The folder condition keeps a template of the
            // same name from being taken as the parent.
            const QVariant group = m_rows.Ensure(
                QStringLiteral("SELECT item_id FROM presc_int_template_items WHERE list_id = :list AND name = :name "
                               "AND folder = :yes"),
                QStringLiteral("INSERT INTO presc_int_template_items (list_id, name, folder) VALUES (:list, :name, :yes)"),
                {{QStringLiteral("list"), list}, {QStringLiteral("name"), Utf8(demo.group)}, {QStringLiteral("yes"), true}});
            // This lookup does not ask for the folder state, so a template must not be named like
            // a group in the list, or the folder would count as the template. The drug's texts are
            // copied out of the register, so later changes there do not reach the template. The
            // value :no serves twice, for folder and for substitute.
            m_rows.Ensure(QStringLiteral("SELECT item_id FROM presc_int_template_items WHERE list_id = :list AND name = :name"),
                          QStringLiteral(
                              "INSERT INTO presc_int_template_items (list_id, parent_item_id, name, folder, drug_name, "
                              "strength, form, short_form, atc, dosage, short_dosage, when_necessary, substitute, "
                              "package, package_num, iteration, treatment_period, reimbursment, description, "
                              "presc_reg_id) SELECT :list, :group, :name, :no, i.name, i.strength, f.form_singular, "
                              "f.form, i.atc, :dosage, :short, :necessary, :no, i.package, 1, :iteration, 0, 0, '', "
                              "i.presc_reg_id FROM presc_int_register_items i JOIN presc_int_forms f "
                              "ON f.presc_form_id = i.presc_form_id WHERE i.name = :drug AND i.strength = :strength"),
                          {{QStringLiteral("list"), list},
                           {QStringLiteral("group"), group},
                           {QStringLiteral("name"), Utf8(demo.name)},
                           {QStringLiteral("no"), false},
                           {QStringLiteral("dosage"), Utf8(demo.dosage)},
                           {QStringLiteral("short"), Utf8(demo.shortDosage)},
                           {QStringLiteral("necessary"), demo.whenNecessary},
                           {QStringLiteral("iteration"), demo.iteration},
                           {QStringLiteral("drug"), Utf8(demo.drug)},
                           {QStringLiteral("strength"), Utf8(demo.strength)}});
        }
    }

    void AddPharmacy() { m_pharmacy = EnsureDemoPharmacy(m_rows, kPharmacy, QString(kPrescriptionMessageType)); }

    void AddPrescriptions()
    {
        // One row of any origin is enough to skip all demo prescriptions, so they are added to an
        // untouched table or not at all.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM presc_int_rows")).ExecScalar().toInt() > 0)
            return;
        for (const DemoPrescription& demo : kPrescriptions)
            AddPrescription(demo);
    }

private:
    // The register item's values by row field.
    QVariantHash ItemOf(const DemoPrescription& demo) const
    {
        // The column order is tied to the field list below: the first column, form_singular, goes
        // to kForm and the second, form, to kShortForm. A column added or moved here needs the
        // same change there.
        SqlQuery item(m_database, QStringLiteral("SELECT f.form_singular, f.form, i.atc, i.package, i.package_id, "
                                                 "i.drug_id, i.presc_reg_id FROM presc_int_register_items i "
                                                 "JOIN presc_int_forms f ON f.presc_form_id = i.presc_form_id "
                                                 "WHERE i.name = :name AND i.strength = :strength"));
        item.Bind(QStringLiteral("name"), Utf8(demo.drug)).Bind(QStringLiteral("strength"), Utf8(demo.strength)).Exec();
        QVariantHash values;
        // An unknown drug gives an empty hash, and the prescription is then written without these
        // fields.
        if (!item.Next())
            return values;
        const QStringList fields = {kForm, kShortForm, kATC, kPackage, kPackageID, kDrugID, kPrescRegID};
        for (int i = 0; i < int(fields.size()); ++i)
            values.insert(fields[i], item.Value(i));
        return values;
    }

    void AddPrescription(const DemoPrescription& demo)
    {
        const DataRowTable& table = PrescIntTable();
        // The data row comes first, because its id is what version 1 of the prescription is
        // attached to.
        const int dataRowId = table.AddRow(m_database);
        const qint64 started = DaysAgo(demo.startedDaysAgo);
        NamedRowValues row = SignedVersion(table, dataRowId, 1, started);
        const QVariantHash item = ItemOf(demo);
        // Only the fields found in the register are set here; name, strength and dosage come from
        // the demo entry.
        for (auto field = item.begin(); field != item.end(); ++field)
            row.Set(field.key(), field.value());
        row.Set(kName, Utf8(demo.drug));
        row.Set(kStrength, Utf8(demo.strength));
        row.Set(kShortDosage, Utf8(demo.shortDosage));
        row.Set(kDosage, Utf8(demo.dosage));
        row.Set(kStartDate, started);
        // The end is turned into days before today: a start 30 days ago and an end after 7 days
        // give 30 - 7 = 23 days ago. A continuous prescription gets a null end date.
        row.Set(kEndDate, demo.endsInDays == 0 ? QVariant() : QVariant(DaysAgo(demo.startedDaysAgo - demo.endsInDays)));
        row.Set(kWhenNecessary, demo.whenNecessary);
        row.Set(kPackageNum, 1);
        row.Set(kIteration, 1);
        row.Set(kSubstitute, false);
        row.Set(kExternalPrescription, false);
        row.Set(kAddressID, m_pharmacy);
        row.Set(kDiagnoseCode, Utf8(demo.diagnoseCode));
        row.Set(kDiagnose, Utf8(demo.diagnose));
        if (demo.canceled) {
            // Three days after the start, in step with the comment text: a start 30 days ago gives
            // a cancellation 27 days ago. For an entry that started less than 3 days ago the
            // result would lie in the future.
            row.Set(kCanceledDate, DaysAgo(demo.startedDaysAgo - 3));
            row.Set(kCanceledBy, m_casebook.owner);
            row.Set(kComment, QStringLiteral("Rash after three days"));
        }
        table.InsertVersion(m_database, row.Values());
        // Only prescriptions are counted in this class; the register, templates and pharmacy do
        // not add to the number here.
        ++m_added;
    }

    // The key of the demo register, set by AddRegister and bound to each drug inserted after it.
    QVariant m_register;
    // Set by AddPharmacy and written as the address of each prescription.
    QVariant m_pharmacy;
};

} // namespace

int AddPrescIntDemoData(Database& database)
{
    PrescIntDemo demo(database);
    demo.AddRegister();
    demo.AddCommonTemplates();
    demo.AddPharmacy();
    // Without a patient's casebook the register, templates and pharmacy are still stored; only the
    // prescriptions are left out.
    if (demo.FindFirstPatientsCasebook()) {
        demo.AddPrescriptions();
    }
    return demo.Added();
}

} // namespace qor
