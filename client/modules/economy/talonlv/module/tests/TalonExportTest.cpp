/*
 * Checks how talon records become the accounting XML, using datasets filled in memory instead of a
 * database. ExportFixture holds the five datasets an export needs, and its Build() turns them into
 * a document whose elements the tests read back by namespace. The document is then validated and
 * saved. The last test also covers the separate, simpler list of talon IDs, dates and statuses.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "TalonAccountingExport.h"
#include "TalonExportNamespace.h"
#include "XmlNode.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kExportNamespace;
const QString kSchemaLocation = QStringLiteral("urn:test:apans_import/apans_import.xsd");
// Talon A gets manipulations, patient groups and a further diagnosis in the fixture, while B gets
// none, so the two show an export with and without the optional parts.
const QString kTalonA = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");
const QString kTalonB = QStringLiteral("{00000000-0000-0000-0000-00000000000B}");

using Row = QList<std::pair<QString, QVariant>>;

// A dataset of those fields (text unless an integer, flag or date is given) holding the rows.
FacadeDataSet Rows(const QList<FieldDef>& fields, const QList<Row>& rows)
{
    // The fields have to be defined before the first row is appended, since the values are set by
    // field name. A field which a row does not mention is not assigned.
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    for (const Row& row : rows) {
        data->Append();
        for (const auto& [field, value] : row)
            data->FieldByName(field).SetValue(value);
        data->Post();
    }
    // After the last Post() the cursor is no longer on the first row, so it is put back for a
    // reader that starts at the current record.
    data->First();
    return data;
}

FieldDef Text(const char* name)
{
    return {QString::fromLatin1(name), FieldType::String, 100};
}

FieldDef Number(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Integer};
}

// Has to contain every field that Talon() sets, because Rows() looks them up by name. The patient
// and doctor visit counts are defined too, though Talon() gives them no value.
QList<FieldDef> TalonFieldList()
{
    QList<FieldDef> fields;
    for (const char* name :
         {"TalonID", "Serie", "PayerCode", "InsurerCode", "EpisodeType", "AssistanceType", "ForwardType", "SubstituteCode",
          "SubstituteSpecialityCode", "SubstituteUnitCode", "SpecialityCode", "UnitType", "TerritoryCode", "DiagnoseCode"})
        fields << Text(name);
    for (const char* name : {"Number", "VisitAll", "VisitPrimary", "VisitPatientAll", "VisitPatientPrimary", "VisitDoctorAll",
                             "VisitDoctorPrimary", "PatientID"})
        fields << Number(name);
    fields << FieldDef{QStringLiteral("StartDate"), FieldType::DateTime}
           << FieldDef{QStringLiteral("EndDate"), FieldType::DateTime}
           << FieldDef{QStringLiteral("Complication"), FieldType::Boolean};
    return fields;
}

// Builds a talon in which only the parts that change the shape of the export vary: the patient,
// the forward type, the insurer and the substitute's code. A null QVariant for the insurer or the
// substitute stands for a missing value.
Row Talon(const QString& id, int patientId, const QString& forward, const QVariant& insurer, const QVariant& substitute)
{
    return {{"TalonID", id},
            {"Serie", "01"},
            {"Number", 1001},
            {"StartDate", QDateTime(QDate(2026, 3, 1), QTime())},
            {"EndDate", QDateTime(QDate(2026, 3, 3), QTime())},
            {"PayerCode", "0"},
            {"InsurerCode", insurer},
            {"EpisodeType", "1"},
            {"AssistanceType", "2"},
            {"ForwardType", forward},
            {"VisitAll", 2},
            {"VisitPrimary", 1},
            {"SubstituteCode", substitute},
            {"SubstituteSpecialityCode", "P02"},
            {"SubstituteUnitCode", "123456789"},
            {"SpecialityCode", "P02"},
            {"UnitType", "0"},
            {"PatientID", patientId},
            {"TerritoryCode", "12"},
            {"Complication", true},
            {"DiagnoseCode", "J06.9"}};
}

// Supplies the records for an export around the given talons. The detail rows belong to talon A,
// and the patients are 7 and 8, so a talon has to use one of these numbers to find its patient.
struct ExportFixture {
    TalonReportData data;

    explicit ExportFixture(const QList<Row>& talons)
    {
        data.talons = Rows(TalonFieldList(), talons);
        data.manipulations = Rows({Text("TalonID"), Text("Code"), Number("Count")},
                                  {{{"TalonID", kTalonA}, {"Code", "01016"}, {"Count", 2}}});
        data.patientGroups = Rows({Text("TalonID"), Text("Code")},
                                  {{{"TalonID", kTalonA}, {"Code", "11"}}, {{"TalonID", kTalonA}, {"Code", "59"}}});
        data.diagnoses = Rows({Text("TalonID"), Text("Code"), FieldDef{QStringLiteral("Complication"), FieldType::Boolean}},
                              {{{"TalonID", kTalonA}, {"Code", "R05"}, {"Complication", false}}});
        // The two patients differ on purpose: one name has a comma and the other has none, and the
        // sexes are "M" and "m", which the export tells apart by case.
        data.patients = Rows({Number("PatientID"), Text("Name"), Text("Sex"), Text("CodeNumber")},
                             {{{"PatientID", 7}, {"Name", "Ozola, Anna"}, {"Sex", "M"}, {"CodeNumber", "010101-12345"}},
                              {{"PatientID", 8}, {"Name", "Liepa"}, {"Sex", "m"}, {"CodeNumber", "020202-23456"}}});
    }

    // Reads the data at the time of the call, so a test can alter a record after construction and
    // still have the change exported.
    XmlDocument Build()
    {
        XmlDocument documents = NewAccountingDocumentsList(kExportNamespace, kSchemaLocation);
        BuildAccountingDocuments(documents, data, QStringLiteral("12345678901"), QStringLiteral("987654321"));
        return documents;
    }
};

// Gives the names without a prefix and in document order, so a comparison also fails when elements
// are swapped.
QStringList ChildNames(const XmlNode& node)
{
    QStringList names;
    for (const XmlNode& child : node.ChildElements())
        names << child.LocalName();
    return names;
}

TEST(TalonExportTest, EachTalonBecomesADocumentInTheAgencysOrderAndIsValid)
{
    // A has an insurer and forward type "2" without a substitute code, B has no insurer and
    // forward type "0" with one. So A gets insurerer_code and sender_data, and B gets
    // substitute_person_code instead.
    ExportFixture fixture({Talon(kTalonA, 7, QStringLiteral("2"), QStringLiteral("5"), QVariant()),
                           Talon(kTalonB, 8, QStringLiteral("0"), QVariant(), QStringLiteral("22222222222"))});
    XmlDocument documents = fixture.Build();
    const XmlNode root = documents.Root();
    EXPECT_EQ(root.NamespaceUri(), kExportNamespace);
    EXPECT_EQ(root.Attribute(QStringLiteral("xsi:schemaLocation")), kSchemaLocation);
    const QList<XmlNode> talons = root.ChildElements();
    ASSERT_EQ(talons.size(), 2);
    // The full sequence is compared because the order of the elements is part of the format. The
    // lists for patient groups and manipulations appear for A alone, which has such rows.
    EXPECT_EQ(ChildNames(talons[0]),
              QStringList({"talon_series", "talon_number", "start_date", "end_date", "payer_code", "insurerer_code",
                           "episode_type", "assistance_type", "forward_type", "visits", "sender_data", "provider_data",
                           "patient_data", "diagnosis", "manipulations_list"}));
    EXPECT_EQ(ChildNames(talons[1]), QStringList({"talon_series", "talon_number", "start_date", "end_date", "payer_code",
                                                  "episode_type", "assistance_type", "forward_type", "visits", "provider_data",
                                                  "substitute_person_code", "patient_data", "diagnosis"}));
    const XmlNode& first = talons[0];
    EXPECT_EQ(first.FirstChildElement(QStringLiteral("start_date"), kExportNamespace).Text(), DateToShortStr(QDate(2026, 3, 1)));
    EXPECT_EQ(first.FirstChildElement(QStringLiteral("sender_data"), kExportNamespace)
                  .FirstChildElement(QStringLiteral("sender_doctor_person_code"), kExportNamespace)
                  .Text(),
              QString())
        << "a null substitute code leaves the sender's code empty";
    const XmlNode patient = first.FirstChildElement(QStringLiteral("patient_data"), kExportNamespace);
    EXPECT_EQ(ChildNames(patient), QStringList({"patient_name", "patient_surname", "patient_person_code", "patient_sex_code",
                                                "patient_atvk_code", "patient_groups"}));
    // The stored name is split at the comma and nothing is trimmed: "Ozola, Anna" gives the
    // surname "Ozola" and the name " Anna" with its leading blank.
    EXPECT_EQ(patient.FirstChildElement(QStringLiteral("patient_name"), kExportNamespace).Text(), QStringLiteral(" Anna"));
    EXPECT_EQ(patient.FirstChildElement(QStringLiteral("patient_surname"), kExportNamespace).Text(), QStringLiteral("Ozola"));
    // "M" is exported as 1, while the "m" of the second patient becomes 2.
    EXPECT_EQ(patient.FirstChildElement(QStringLiteral("patient_sex_code"), kExportNamespace).Text(), QStringLiteral("1"));
    EXPECT_EQ(ChildNames(patient.FirstChildElement(QStringLiteral("patient_groups"), kExportNamespace)).size(), 2);
    const QList<XmlNode> diagnoses = first.FirstChildElement(QStringLiteral("diagnosis"), kExportNamespace).ChildElements();
    // The talon's own code J06.9 comes first, with the talon's complication flag, and the row R05
    // from the diagnosis dataset follows with its own flag. That makes two, although the dataset
    // holds one.
    ASSERT_EQ(diagnoses.size(), 2);
    EXPECT_EQ(diagnoses[0].Attribute(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(diagnoses[0].Attribute(QStringLiteral("complication")), QStringLiteral("true"));
    EXPECT_EQ(diagnoses[1].Text(), QStringLiteral("R05"));
    EXPECT_EQ(diagnoses[1].Attribute(QStringLiteral("complication")), QStringLiteral("false"));
    const XmlNode manipulation = first.FirstChildElement(QStringLiteral("manipulations_list"), kExportNamespace)
                                     .FirstChildElement(QStringLiteral("manipulation_code"), kExportNamespace);
    EXPECT_EQ(manipulation.Text(), QStringLiteral("01016"));
    EXPECT_EQ(manipulation.Attribute(QStringLiteral("count")), QStringLiteral("2"));
    const XmlNode second = talons[1].FirstChildElement(QStringLiteral("patient_data"), kExportNamespace);
    // Without a comma the whole text goes into the name and the surname stays empty.
    EXPECT_EQ(second.FirstChildElement(QStringLiteral("patient_name"), kExportNamespace).Text(), QStringLiteral("Liepa"));
    EXPECT_EQ(second.FirstChildElement(QStringLiteral("patient_surname"), kExportNamespace).Text(), QString());
    EXPECT_EQ(second.FirstChildElement(QStringLiteral("patient_sex_code"), kExportNamespace).Text(), QStringLiteral("2"));

    // An empty list means that no fault was found. Comparing with it prints the faults if there
    // are some.
    EXPECT_EQ(ValidateAccountingExport(documents), QStringList());
    // The folder is declared before the file and so is destroyed after it, which means the file is
    // closed by the time the folder is removed.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("apans.xml"));
    SaveAccountingExport(documents, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

// Empties the main diagnosis code, which makes the document invalid. Both the validation and the
// save must name the element, and the save must refuse without touching a file that is already
// there.
TEST(TalonExportTest, AnInvalidExportIsRefusedNamingTheElementAndNothingIsWritten)
{
    ExportFixture fixture({Talon(kTalonA, 7, QStringLiteral("0"), QVariant(), QVariant())});
    // The record has to be current and in edit mode before a field can be set, and Post() stores
    // the change before Build() reads it.
    fixture.data.talons->First();
    fixture.data.talons->Edit();
    fixture.data.talons->FieldByName(QStringLiteral("DiagnoseCode")).SetAsString(QString());
    fixture.data.talons->Post();
    XmlDocument documents = fixture.Build();
    const QStringList faults = ValidateAccountingExport(documents);
    ASSERT_FALSE(faults.isEmpty());
    EXPECT_TRUE(faults.first().contains(QStringLiteral("diagnosis_code"))) << faults.first().toStdString();

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("apans.xml"));
    // An earlier export is put in place under the same path, so that a save which opens the file
    // before validating would be caught by the lost content.
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier export");
    existing.close();
    try {
        SaveAccountingExport(documents, path);
        // Reached only if the save did not throw, which is the failure this block looks for.
        ADD_FAILURE() << "an invalid export was written";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("diagnosis_code"))) << error.Message().toStdString();
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("earlier export"));
    // The earlier file must be the sole entry, so a refused save may not leave a partial or
    // temporary file beside it either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"apans.xml"});
}

TEST(TalonExportTest, NoTalonsGiveAnEmptyValidRootAndTheTalonListCarriesIdDateAndStatus)
{
    // The other datasets still hold rows for talon A. Without a talon record they must not produce
    // any document.
    ExportFixture fixture({});
    XmlDocument documents = fixture.Build();
    EXPECT_TRUE(documents.Root().ChildElements().isEmpty());
    EXPECT_TRUE(ValidateAccountingExport(documents).isEmpty());

    XmlDocument talons = NewTalons();
    AddTalonToList(talons, kTalonA, QDate(2026, 3, 3));
    AddTalonToList(talons, kTalonB, QDate(2026, 3, 4));
    // Set once after both talons were added, and it gives each of them the status "R".
    SetTalonListStatus(talons, QStringLiteral("R"));
    // The text is compared exactly, with a line break after the declaration and at the end but no
    // indentation between the elements. The dates are written year first, as in 2026-03-03.
    EXPECT_EQ(talons.ToString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Talons><Talon><ID>%1</ID><Date>2026-03-03</Date>"
                             "<Status>R</Status></Talon><Talon><ID>%2</ID><Date>2026-03-04</Date><Status>R</Status>"
                             "</Talon></Talons>\n")
                  .arg(kTalonA, kTalonB));
}

} // namespace
} // namespace qor
