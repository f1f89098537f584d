/*
 * Fills a demo database with prescription data in two manners. Pharmacies, dosage codes and
 * settings go through look-ups that leave existing rows alone, one by one. Medications and the
 * telephone form are plain inserts, guarded together by a single count of the medication table.
 * AddPrescriptionDemoData sets the order: pharmacies come first because the settings and the form
 * store their address ids, and the steps that read m_casebook wait until the first patient's
 * casebook is found. The steps share the running count m_added, which the caller gets back.
 */
#include "PrescriptionDemoData.h"

#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "Medications.h"
#include "PrescSVFacade.h"
#include "PrescriptionDemoRows.h"
#include "PrescriptionRows.h"
#include "Prescriptions.h"
#include "SettingsDemoData.h"
#include "SqlQuery.h"

#include <QUuid>

namespace qor {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;

// The first is the patients' local pharmacy and takes delegated dispensing, the last is central.
const DemoPharmacy kPharmacies[] = {
    {"Lindens apotek", "Torggatan 5", "172 31", "Sundbyberg", "SE", "08-555 123 40", "7350000000053"},
    {"Svanens apotek", "Solnavägen 18", "171 45", "Solna", "SE", "08-555 234 50", "7350000000060"},
    {"Centralapoteket Norrby", "Norrbyvägen 40", "172 31", "Sundbyberg", "SE", "08-555 345 60", "7350000000077"},
};

struct DemoPrescriber {
    const char* loginName;
    const char* prescriberCode;
    const char* prescriberType;
    bool passwordRequired;
};

// The two differ in passwordRequired, so the demo shows sending both with and without the password
// question.
const DemoPrescriber kPrescribers[] = {{"anna", "1234567", "LAK", true}, {"admin", "7654321", "LAK", false}};

// Where the client keeps the user's prescriber type among the user's settings.
const QStringList kPrescriberTypeSetting = {QStringLiteral("Module"), QStringLiteral("miPrescription"),
                                            QStringLiteral("PrescriberType")};

// The signs # in both texts stand for numbers, and a pair has equally many of them. With "#x#" the
// short form "1x2" reads "1 st 2 gånger dagligen", as kMetformin has it.
struct DemoDosageCode {
    const char* shortDosage;
    const char* maskText;
};

const DemoDosageCode kDosageCodes[] = {
    {"#x#", "# st # gånger dagligen"},
    {"#+#+#", "# st på morgonen, # st mitt på dagen och # st på kvällen"},
    {"#vb", "# st vid behov"},
    {"#t", "# st till natten"},
};

// Days are counted from the moment the demo data is written, so the rows look recent whenever that
// is. The two ids come last with defaults, which lets an entry such as kEnalaprilBefore leave them
// out.
struct DemoMedication {
    const char* name;
    double strengthNum;
    const char* strengthUnit;
    const char* form;
    const char* formCode;
    const char* shortDosage;
    const char* dosage;
    const char* atcCode;
    int startedDaysAgo;
    int endsInDays; // 0: no end
    bool whenNecessary;
    // The drug of the drug-database stand-in's demo catalogue, so interactions with it show;
    // none for a strength the catalogue does not have.
    const char* drugId = "";
    const char* nplId = "";
};

const DemoMedication kMetformin = {
    "Metformin", 500, "mg",  "Tablett",        "TAB",           "1x2", "1 st 2 gånger dagligen", "A10BA02",
    700,         0,   false, "20010000000014", "19990000000014"};
const DemoMedication kParacetamol = {"Paracetamol",    500,       "mg", "Tablett", "TAB", "2vb",
                                     "2 st vid behov", "N02BE01", 90,   0,         true,  "20010000000001",
                                     "19990000000001"};
// Started 40 days ago and ended 30 days ago: a negative endsInDays lies in the past.
const DemoMedication kAmoxicillin = {
    "Amoxicillin",   500, "mg", "Kapsel", "KAP", "1x3", "1 st 3 gånger dagligen", "J01CA04", 40, -30, false, "20010000000018",
    "19990000000018"};
// This and kEnalapril are one treatment before and after a dose change from 5 to 10 mg;
// AddMedicationsAndForm links the two rows.
const DemoMedication kEnalaprilBefore = {"Enalapril", 5,   "mg", "Tablett", "TAB", "1x1", "1 st 1 gång dagligen",
                                         "C09AA02",   400, 0,    false};
const DemoMedication kEnalapril = {
    "Enalapril", 10, "mg",  "Tablett",        "TAB",           "1x1", "1 st 1 gång dagligen", "C09AA02",
    60,          0,  false, "20010000000010", "19990000000010"};

class PrescriptionDemo : public PrescriptionDemoWriter {
public:
    using PrescriptionDemoWriter::PrescriptionDemoWriter;

    // The ids come back in the order of kPharmacies. Callers depend on that: first() is taken as
    // the local pharmacy and last() as the central one, so a pharmacy added at either end changes
    // those roles.
    QList<int> AddPharmacies()
    {
        QList<int> ids;
        for (const DemoPharmacy& pharmacy : kPharmacies)
            ids << EnsureDemoPharmacy(m_rows, pharmacy, QString(kPrescriptionMessageType));
        return ids;
    }

    void AddDosageCodes()
    {
        // The look-up is by the short form alone, so changing a mask text in kDosageCodes does not
        // reach a database that already has that code.
        for (const DemoDosageCode& code : kDosageCodes)
            m_rows.Ensure(QStringLiteral("SELECT code_id FROM presc_dosage_codes WHERE short_dosage = :short"),
                          QStringLiteral("INSERT INTO presc_dosage_codes (short_dosage, mask_text) VALUES (:short, :mask)"),
                          {{QStringLiteral("short"), Utf8(code.shortDosage)}, {QStringLiteral("mask"), Utf8(code.maskText)}});
    }

    // The demo users of the Swedish unit with their codes and prescriber type, so they may send;
    // Anna is asked for her password before sending.
    void AddPrescriberSettings(const QList<int>& pharmacies)
    {
        for (const DemoPrescriber& prescriber : kPrescribers) {
            const QVariant user = m_rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                              {{QStringLiteral("login"), Utf8(prescriber.loginName)}});
            // A database without this login gets no settings for it; the loop goes on with the
            // next prescriber.
            if (user.isNull())
                continue;
            // The key is user and unit together, like the table's primary key, so a user's
            // settings in another unit do not count as present. Both list columns hold a single id
            // here: with pharmacies 11, 12 and 13 the delegate list is "11" and the central list
            // "13".
            m_rows.Ensure(
                QStringLiteral("SELECT user_id FROM presc_prescriber_settings WHERE user_id = :user AND unit_id = :unit"),
                QStringLiteral("INSERT INTO presc_prescriber_settings (user_id, unit_id, prescriber_code, workplace_code, "
                               "bankgiro_code, plusgiro_code, delegate_pharmacy_list, central_pharmacy_list, "
                               "password_required) VALUES (:user, :unit, :code, '4000001', '5050-1055', '', :delegate, "
                               ":central, :password)"),
                {{QStringLiteral("user"), user},
                 {QStringLiteral("unit"), m_casebook.unit},
                 {QStringLiteral("code"), Utf8(prescriber.prescriberCode)},
                 {QStringLiteral("delegate"), QString::number(pharmacies.first())},
                 {QStringLiteral("central"), QString::number(pharmacies.last())},
                 {QStringLiteral("password"), prescriber.passwordRequired}});
            // The prescriber type is stored apart from the row above and counted on its own, so it
            // can be added even where the settings row already existed.
            if (AddDemoUserSetting(m_database, user.toInt(), kPrescriberTypeSetting, Utf8(prescriber.prescriberType)))
                ++m_added;
        }
    }

    void AddPatientSettings(int pharmacy)
    {
        const QString insert = QStringLiteral("INSERT INTO presc_patient_settings (patient_id, apodos, delivery_location, "
                                              "information, pharmacy_id, language) "
                                              "VALUES (:patient, :apodos, '', '', :pharmacy, :language)");
        const QString select = QStringLiteral("SELECT patient_id FROM presc_patient_settings WHERE patient_id = :patient");
        // The order by patient_id decides who is first below, and keeps that the same from one run
        // to the next.
        SqlQuery swedish(m_database, QStringLiteral("SELECT patient_id, code_number FROM patients "
                                                    "WHERE country = 'Sverige' ORDER BY patient_id"));
        swedish.Exec();
        // The first patient gets ApoDos off and language SV, the others ApoDos on and no language.
        // With patients 3, 5 and 8 that makes 3 the plain case and 5 and 8 the ApoDos ones.
        bool first = true;
        while (swedish.Next()) {
            m_rows.Ensure(select, insert,
                          {{QStringLiteral("patient"), swedish.Value(0)},
                           {QStringLiteral("apodos"), !first},
                           {QStringLiteral("pharmacy"), pharmacy},
                           {QStringLiteral("language"), first ? QStringLiteral("SV") : QString()}});
            // Cleared whether or not a row was added, so on a later run the second patient is
            // still not treated as the first.
            first = false;
        }
    }

    void AddMedicationsAndForm(int pharmacy)
    {
        // The inserts below do not look for existing rows, so this count is what stops a second
        // run from doubling them. It counts the whole table: one medication entered by a user is
        // enough to skip the demo medications and the form.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM presc_medications")).ExecScalar().toInt() > 0)
            return;
        // An empty origin makes the row its own origin. The ids of these two are kept because the
        // telephone form refers to them.
        const int metformin = AddMedication(kMetformin, {});
        const int paracetamol = AddMedication(kParacetamol, {});
        AddMedication(kAmoxicillin, {});
        const int enalaprilBefore = AddMedication(kEnalaprilBefore, {});
        // The new row takes the old one as origin. If the old row has id 14 and the new one 15,
        // both carry OriginDataRowID 14, which ties the dose change together.
        const int enalapril = AddMedication(kEnalapril, enalaprilBefore);
        // Runs after both rows exist, since the mark on the old row names the new one. The change
        // is dated 60 days ago, the day the new dose starts.
        MarkDoseChanged(enalaprilBefore, enalapril, kEnalapril.startedDaysAgo);
        AddTelephoneForm(pharmacy, {{metformin, kMetformin}, {paracetamol, kParacetamol}});
    }

private:
    // Turns the column enumerator into its position in CommonDataRowFields().
    static constexpr int Col(DataRowColumn column) { return int(column); }

    // Builds the complete values of one version without storing them. AddMedication uses it for
    // version 1 and MarkDoseChanged for version 2, so the two versions of the old row agree in all
    // that the demo entry describes.
    NamedRowValues MedicationRow(int dataRowId, int version, const DemoMedication& demo, const QVariant& origin) const
    {
        const qint64 started = DaysAgo(demo.startedDaysAgo);
        NamedRowValues row = SignedVersion(MedicationTable(), dataRowId, version, started);
        // The strength is stored both in parts and as text: 500 and "mg" also give "500 mg". For
        // the end date the sign is turned, as DaysAgo counts backwards: -30 becomes DaysAgo(30),
        // and 0 stores no date at all.
        row.Set(kName, Utf8(demo.name))
            .Set(kStrengthNum, demo.strengthNum)
            .Set(kStrengthUnit, Utf8(demo.strengthUnit))
            .Set(kStrength, QStringLiteral("%1 %2").arg(demo.strengthNum).arg(Utf8(demo.strengthUnit)))
            .Set(kForm, Utf8(demo.form))
            .Set(kFormCode, Utf8(demo.formCode))
            .Set(kDosage, Utf8(demo.dosage))
            .Set(kShortDosage, Utf8(demo.shortDosage))
            .Set(kATCCode, Utf8(demo.atcCode))
            .Set(kComment, QString())
            .Set(kStartDate, started)
            .Set(kEndDate, demo.endsInDays == 0 ? QVariant() : QVariant(DaysAgo(-demo.endsInDays)))
            .Set(kWhenNecessary, demo.whenNecessary)
            .Set(kExternalPrescription, false)
            .Set(kOriginDataRowID, origin.isNull() ? QVariant(dataRowId) : origin);
        // Tests the first character, so an entry without a drug id leaves both columns unset
        // instead of storing empty texts. The two ids are set together or not at all.
        if (*demo.drugId)
            row.Set(kDrugID, Utf8(demo.drugId)).Set(kNplID, Utf8(demo.nplId));
        return row;
    }

    int AddMedication(const DemoMedication& demo, const QVariant& origin)
    {
        // The data row must exist first: its id goes into the version row and, without a given
        // origin, into OriginDataRowID too.
        const int dataRowId = MedicationTable().AddRow(m_database);
        MedicationTable().InsertVersion(m_database, MedicationRow(dataRowId, 1, demo, origin).Values());
        ++m_added;
        return dataRowId;
    }

    // The old row's second version names the row that replaced it.
    void MarkDoseChanged(int oldDataRowId, int newDataRowId, int daysAgo)
    {
        // The values are taken from kEnalaprilBefore whatever id is passed, so the method fits
        // that medication alone. Version 2 assumes that AddMedication stored version 1.
        InsertDemoDoseChange(m_database, MedicationTable(), MedicationRow(oldDataRowId, 2, kEnalaprilBefore, oldDataRowId),
                             DaysAgo(daysAgo), m_casebook.owner, newDataRowId);
        ++m_added;
    }

    // Stores one form in three tables: the form's version row, a drug row per line and a package
    // per drug row. The ids in lines must be medication rows already stored, since they become
    // prescdatarowid.
    void AddTelephoneForm(int pharmacy, const QList<std::pair<int, DemoMedication>>& lines)
    {
        const int dataRowId = PrescriptionTable().AddRow(m_database);
        NamedRowValues form = SignedVersion(PrescriptionTable(), dataRowId, 1, DaysAgo(0));
        form.Set(kDone, false)
            .Set(kDeliveryType, QStringLiteral("T"))
            .Set(kFee, 0)
            .Set(kPrescribersComment, QString())
            .Set(kAddressID, pharmacy)
            .Set(kDeliveryLocation, QString())
            .Set(kTag, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        // SignedVersion gives a signed version; clearing these three columns leaves the form
        // unsigned. They must be cleared after that call and before InsertVersion.
        form.Set(CommonDataRowFields()[Col(DataRowColumn::SignedBy)].name, QVariant())
            .Set(CommonDataRowFields()[Col(DataRowColumn::SignedDate)].name, QVariant())
            .Set(CommonDataRowFields()[Col(DataRowColumn::FirstSignedVersion)].name, QVariant());
        PrescriptionTable().InsertVersion(m_database, form.Values());
        int sortOrder = 0;
        for (const auto& [medication, demo] : lines) {
            // Counts from 1 and goes into both inserts below, since the shared sortorder is what
            // joins a package to its drug row.
            ++sortOrder;
            SqlQuery(m_database, QStringLiteral("INSERT INTO presc_drug_rows (data_row_id, version, sortorder, name, "
                                                "strengthnum, strengthunit, strength, form, formcode, dosage, shortdosage, "
                                                "atccode, prescdatarowid, iteration, iterationinterval, "
                                                "iterationintervalperiod, substitute, startpackage, formtype, formrenew) "
                                                "VALUES (:id, 1, :sort, :name, :num, :unit, :strength, :form, :code, "
                                                ":dosage, :short, :atc, :medication, 2, 3, 'M', FALSE, FALSE, 'P', TRUE)"))
                .Bind(QStringLiteral("id"), dataRowId)
                .Bind(QStringLiteral("sort"), sortOrder)
                .Bind(QStringLiteral("name"), Utf8(demo.name))
                .Bind(QStringLiteral("num"), demo.strengthNum)
                .Bind(QStringLiteral("unit"), Utf8(demo.strengthUnit))
                .Bind(QStringLiteral("strength"), QStringLiteral("%1 %2").arg(demo.strengthNum).arg(Utf8(demo.strengthUnit)))
                .Bind(QStringLiteral("form"), Utf8(demo.form))
                .Bind(QStringLiteral("code"), Utf8(demo.formCode))
                .Bind(QStringLiteral("dosage"), Utf8(demo.dosage))
                .Bind(QStringLiteral("short"), Utf8(demo.shortDosage))
                .Bind(QStringLiteral("atc"), Utf8(demo.atcCode))
                .Bind(QStringLiteral("medication"), medication)
                .Exec();
            SqlQuery(m_database, QStringLiteral("INSERT INTO presc_articles (data_row_id, version, sortorder, articleno, "
                                                "package, quantity, benefit) VALUES (:id, 1, :sort, :article, "
                                                "'100 tablett(er)', 1, TRUE)"))
                .Bind(QStringLiteral("id"), dataRowId)
                .Bind(QStringLiteral("sort"), sortOrder)
                .Bind(QStringLiteral("article"), QStringLiteral("10000%1").arg(sortOrder))
                .Exec();
            // One drug row and one package per line; with the form itself, two lines add 5 to the
            // count.
            m_added += 2;
        }
        ++m_added;
    }
};

} // namespace

int AddPrescriptionDemoData(Database& database)
{
    PrescriptionDemo demo(database);
    const QList<int> pharmacies = demo.AddPharmacies();
    demo.AddDosageCodes();
    demo.AddPatientSettings(pharmacies.first());
    // Without a casebook the pharmacies, dosage codes and patient settings are still written.
    // Prescriber settings wait for it as well, because their rows store m_casebook.unit.
    if (demo.FindFirstPatientsCasebook()) {
        demo.AddPrescriberSettings(pharmacies);
        demo.AddMedicationsAndForm(pharmacies.first());
    }
    return demo.Added();
}

} // namespace qor
