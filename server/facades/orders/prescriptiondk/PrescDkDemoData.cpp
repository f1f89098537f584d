/*
 * Fills a database with demo data for Danish prescriptions, in steps that hand ids to the next.
 * The pharmacies come first, since the prescriber and patient records refer to them; the casebook
 * lookup follows, because the later rows take patient, unit and owner from it; the prescriptions
 * precede the form that copies two of them. Ages in days become moments counted back from the run.
 * Each step has its own guard against repetition, and the writer adds up what it wrote in m_added.
 */
#include "PrescDkDemoData.h"

#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoWriter.h"
#include "NoteChildRows.h"
#include "PrescDkForms.h"
#include "PrescDkRows.h"
#include "PrescDkSettings.h"
#include "PrescriptionDemoRows.h"
#include "PrescriptionRows.h"
#include "ServerSettings.h"
#include "SettingsDemoData.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace PrescDkFacade;
using namespace PrescDkFacade::Fields;

// The order carries meaning: the first pharmacy becomes the patient's address, the last one the
// prescriber's central pharmacy list.
const DemoPharmacy kPharmacies[] = {
    {"Aarhus Løve Apotek", "Store Torv 5", "8000", "Aarhus C", "DK", nullptr, "5790000170012"},
    {"Frederiksbjerg Apotek", "Jægergårdsgade 60", "8000", "Aarhus C", "DK", nullptr, "5790000170029"},
};

// One drug as both a prescription row and a form's drug record show it. Days count back from the
// run, so the larger number is the earlier moment: 60 and 45 make a course of 15 days that ended
// 45 days ago.
struct DemoDrug {
    const char* name;
    double strengthNum;
    const char* strengthUnit;
    const char* form;
    const char* formCode;
    const char* atcCode;
    const char* dosage;
    const char* indication;
    int startedDaysAgo;
    int endedDaysAgo; // 0: continuous
};

const DemoDrug kMetformin = {"Metformin",      500, "mg", "Tabletter", "TAB", "A10BA02", "1 tablet 2 gange daglig",
                             "mod sukkersyge", 800, 0};
// The same drug as kSimvastatin at half the strength. It keeps 0 as its end, because its
// replacement is told by a second version (MarkDoseChanged), not by an end date set here.
const DemoDrug kSimvastatinBefore = {
    "Simvastatin", 20, "mg", "Tabletter", "TAB", "C10AA01", "1 tablet til natten", "mod forhøjet kolesterol", 500, 0};
// Its start, 120 days ago, is also the moment of the dose change and of the form, so changing it
// moves all three.
const DemoDrug kSimvastatin = {
    "Simvastatin", 40, "mg", "Tabletter", "TAB", "C10AA01", "1 tablet til natten", "mod forhøjet kolesterol", 120, 0};
const DemoDrug kIbuprofen = {"Ibuprofen",   400, "mg", "Filmovertrukne tabletter", "FITAB", "M01AE01", "1 tablet 3 gange daglig",
                             "mod smerter", 60,  45};

// Where the client keeps the user's prescriber type among the user's settings.
const QStringList kPrescriberTypeSetting = {QStringLiteral("Module"), QStringLiteral("miPrescriptionDk"),
                                            QStringLiteral("PrescriberType")};

// Keeps the casebook and user found by FindCasebook for the steps after it, so that lookup must
// have answered true before prescribers, patient information or prescriptions are added.
class PrescriptionDkDemo : public PrescriptionDemoWriter {
public:
    using PrescriptionDemoWriter::PrescriptionDemoWriter;

    QList<int> AddPharmacies()
    {
        QList<int> ids;
        for (const DemoPharmacy& pharmacy : kPharmacies)
            ids << EnsureDemoPharmacy(m_rows, pharmacy, QString(kPrescriptionDkMessageType));
        return ids;
    }

    // Looks the casebook up by natural keys, as ids differ between databases, and answers false
    // when one part is missing.
    bool FindCasebook()
    {
        m_casebook.patient = m_rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '0503721961'"), {});
        m_casebook.journalType = m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                             {{QStringLiteral("name"), Utf8(kDanishGeneralCasebook)}});
        m_casebook.unit = m_rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :v"),
                                      {{QStringLiteral("v"), Utf8("Lægehuset Østerby")}});
        m_user = m_rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = 'mads'"), {});
        // MAX gives one row with NULL when nothing matches, so an unknown login ends as a null
        // owner and the check below needs no test of m_user. With several records the highest id
        // is taken.
        m_casebook.owner = m_rows.Find(QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                                       {{QStringLiteral("user"), m_user}});
        return !m_casebook.patient.isNull() && !m_casebook.journalType.isNull() && !m_casebook.unit.isNull() &&
               !m_casebook.owner.isNull();
    }

    // Mads may send: his codes at the unit, his prescriber type among his settings, the unit's EID.
    void AddPrescriberAndPatientInfo(const QList<int>& pharmacies)
    {
        // Both statements share one list of values; the lookup uses only user and unit, so a
        // changed pharmacy id does not make the record count as missing.
        m_rows.Ensure(QStringLiteral("SELECT user_id FROM prescdk_prescribers WHERE user_id = :user AND unit_id = :unit"),
                      QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id, "
                                     "workplace_code, central_pharmacy_list, delegate_pharmacy_list) "
                                     "VALUES (:user, :unit, 'C4T21', '081501', :central, '')"),
                      {{QStringLiteral("user"), m_user},
                       {QStringLiteral("unit"), m_casebook.unit},
                       {QStringLiteral("central"), QString::number(pharmacies.last())}});
        m_rows.Ensure(QStringLiteral("SELECT patient_id FROM prescdk_patient_info WHERE patient_id = :patient"),
                      QStringLiteral("INSERT INTO prescdk_patient_info (patient_id, information, address_id) "
                                     "VALUES (:patient, :information, :address)"),
                      {{QStringLiteral("patient"), m_casebook.patient},
                       {QStringLiteral("information"), Utf8("Ønsker billigste præparat")},
                       {QStringLiteral("address"), pharmacies.first()}});
        // Written past m_rows, so the row is counted by hand, and only when the call reports that
        // it added one.
        if (AddDemoUserSetting(m_database, m_user.toInt(), kPrescriberTypeSetting, QStringLiteral("PHY")))
            ++m_added;
        AddUnitEid();
    }

    // The sender's location number of the unit's messages, kept where the unit has one.
    void AddUnitEid() { m_rows.EnsureUnitEid(m_casebook.unit, QStringLiteral("5790000170005")); }

    void AddPrescriptionsAndForm()
    {
        // A single row in the table, demo or not, skips the whole step, the form included. The
        // rows have no natural key by which they could be found one by one.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM prescdk_prescriptions")).ExecScalar().toInt() > 0)
            return;
        const int metformin = AddPrescription(kMetformin, {});
        AddPrescription(kIbuprofen, {});
        // The old strength goes in first, since its id is the origin of the new row: both then
        // carry the same OriginDataRowID and form one chain.
        const int before = AddPrescription(kSimvastatinBefore, {});
        const int simvastatin = AddPrescription(kSimvastatin, before);
        MarkDoseChanged(before, simvastatin);
        AddForm({{metformin, kMetformin}, {simvastatin, kSimvastatin}});
    }

private:
    // Shared by prescription rows and drug records, so both layouts must have these fields. The
    // strength is stored as text and in parts: 500 and "mg" also give "500 mg".
    static void SetDrug(NamedRowValues& row, const DemoDrug& drug)
    {
        row.Set(kName, Utf8(drug.name))
            .Set(kStrength, QStringLiteral("%1 %2").arg(drug.strengthNum).arg(Utf8(drug.strengthUnit)))
            .Set(kStrengthNum, drug.strengthNum)
            .Set(kStrengthUnit, Utf8(drug.strengthUnit))
            .Set(kForm, Utf8(drug.form))
            .Set(kFormCode, Utf8(drug.formCode))
            .Set(kATCCode, Utf8(drug.atcCode))
            .Set(kDosage, Utf8(drug.dosage))
            .Set(kIndication, Utf8(drug.indication))
            .Set(kComment, QString())
            .Set(kDosdispense, false);
    }

    // Builds one version without writing it, so that it serves both a new row's version 1 and the
    // old row's version 2. A null origin makes the row its own origin.
    NamedRowValues PrescriptionRow(int dataRowId, int version, const DemoDrug& drug, const QVariant& origin) const
    {
        const qint64 started = DaysAgo(drug.startedDaysAgo);
        NamedRowValues row = SignedVersion(PrescriptionDkTable(), dataRowId, version, started);
        SetDrug(row, drug);
        // Status and end date follow from the same number and must agree: ibuprofen (60, 45) ends
        // 45 days ago with status 1, metformin (800, 0) has a null end and status 0.
        row.Set(kStartDate, started)
            .Set(kEndDate, drug.endedDaysAgo == 0 ? QVariant() : QVariant(DaysAgo(drug.endedDaysAgo)))
            .Set(kPrescStatus, drug.endedDaysAgo == 0 ? 0 : 1)
            .Set(kExternalPrescription, false)
            .Set(kOriginDataRowID, origin.isNull() ? QVariant(dataRowId) : origin);
        return row;
    }

    // The id has to exist before the version is built, which stores it and, without an origin,
    // names it as its own.
    int AddPrescription(const DemoDrug& drug, const QVariant& origin)
    {
        const int dataRowId = PrescriptionDkTable().AddRow(m_database);
        PrescriptionDkTable().InsertVersion(m_database, PrescriptionRow(dataRowId, 1, drug, origin).Values());
        ++m_added;
        return dataRowId;
    }

    // The old row's second version names the row that replaced it.
    void MarkDoseChanged(int oldDataRowId, int newDataRowId)
    {
        // Version 2 repeats the old drug with the row's own id as origin, as version 1 had it, so
        // the chain stays whole. The change is dated by the new drug's start.
        InsertDemoDoseChange(m_database, PrescriptionDkTable(),
                             PrescriptionRow(oldDataRowId, 2, kSimvastatinBefore, oldDataRowId),
                             DaysAgo(kSimvastatin.startedDaysAgo), m_casebook.owner, newDataRowId);
        ++m_added;
    }

    // Writes head, drug records and package lines under one data row id and version 1, which is
    // what ties them together.
    void AddForm(const QList<std::pair<int, DemoDrug>>& drugs)
    {
        const int dataRowId = PrescriptionDkFormTable().AddRow(m_database);
        // Dated by the later of the two prescriptions' starts (800 and 120 days ago), so the form
        // does not precede a row it names.
        NamedRowValues head = SignedVersion(PrescriptionDkFormTable(), dataRowId, 1, DaysAgo(kSimvastatin.startedDaysAgo));
        head.Set(kDeliveryType, QStringLiteral("P")).Set(kDeliveryLocationType, QStringLiteral("P"));
        PrescriptionDkFormTable().InsertVersion(m_database, head.Values());
        QList<LayoutValues> drugRows;
        QList<LayoutValues> packageRows;
        for (const auto& [prescription, drug] : drugs) {
            // Counts from 1 and links a package line to its drug record: the first drug gets 1 and
            // article number 0473401, the second 2 and 0473402.
            const int sortOrder = int(drugRows.size()) + 1;
            NamedRowValues record(PrescDkForms::DrugTable().Fields());
            SetDrug(record, drug);
            record.Set(kSortOrder, sortOrder)
                .Set(kPrescDataRowID, prescription)
                .Set(kIteration, 1)
                .Set(kSubstitute, 0)
                .Set(kBenefit, true)
                .Set(kFormRenew, false)
                .Set(kNarcotic, false);
            drugRows << record.Values();
            packageRows << NamedRowValues(PrescDkForms::PackageTable().Fields())
                               .Set(kSortOrder, sortOrder)
                               .Set(kArticleNo, QStringLiteral("0%1").arg(473400 + sortOrder))
                               .Set(kQuantity, 1)
                               .Set(kPackage, QStringLiteral("100 stk."))
                               .Values();
        }
        PrescDkForms::DrugTable().Insert(m_database, dataRowId, 1, drugRows);
        PrescDkForms::PackageTable().Insert(m_database, dataRowId, 1, packageRows);
        // The head and its lines: two drugs with a package each give 1 + 2 + 2 = 5.
        m_added += 1 + int(drugRows.size() + packageRows.size());
    }

    QVariant m_user;
};

} // namespace

int AddPrescriptionDkDemoData(Database& database)
{
    // The demo's drugs come from the spreadsheet beside the programs unless a source is named.
    int sourceNamed = 0;
    // A setting of only spaces counts as unset; a source already named is kept.
    if (ServerSetting(database, QString(PrescDkSettings::kDrugSourceURLsSetting)).trimmed().isEmpty()) {
        SetServerSetting(database, QString(PrescDkSettings::kDrugSourceURLsSetting), QStringLiteral("VEX.xls"));
        sourceNamed = 1;
    }
    PrescriptionDkDemo demo(database);
    const QList<int> pharmacies = demo.AddPharmacies();
    // Without the casebook the pharmacies still stand, and a later run can add the rest once the
    // foundation's demo data is there.
    if (demo.FindCasebook()) {
        demo.AddPrescriberAndPatientInfo(pharmacies);
        demo.AddPrescriptionsAndForm();
    }
    return sourceNamed + demo.Added();
}

} // namespace qor
