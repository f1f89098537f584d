/*
 * Turns talon report data into the accounting XML and writes it to disk. A talon list is built
 * first and names the talons to fetch; the fetched recordsets are then written as one
 * accounting_document per talon row, and the result is checked against the schema before it is
 * saved. The talons recordset drives the loop, and the other recordsets are searched again for
 * each talon by TalonID or PatientID. These searches move the recordsets' cursors, so the code
 * relies on the talons cursor staying put while a document is written.
 */
#include "TalonAccountingExport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "TalonLvFacade.h"
#include "XmlBinding.h"
#include "XmlSchema.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace qor {

namespace {

using namespace TalonLvFacade::Fields;

const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// Stands in the bundled schema wherever the namespace belongs; AgencySchema replaces it before the
// schema is parsed.
const QString kNamespacePlaceholder = QStringLiteral("@NAMESPACE@");

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

QString DayText(const DataSet& rows, const QString& field)
{
    return DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

QString IntegerText(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return QString::number(value.AsInteger());
}

// The rows of a recordset whose TalonID is the talon's, in their order.
template <typename Write>
void ForRowsOf(DataSet& rows, const QString& talonId, Write write)
{
    // Walks the whole recordset and leaves its cursor at the end, so rows must not be a recordset
    // the caller is itself looping over. The callback reads the current row and must not move the
    // cursor. With no match it is not called at all.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (Text(rows, kTalonID) == talonId)
            write(rows);
}

void WriteVisits(XmlBindingNode visits, const DataSet& talon)
{
    // Pairs each element name with the address of its field name. The order of the entries is the
    // order of the elements in the output, so it must not be rearranged freely.
    const std::pair<const char*, const QString*> counters[] = {{"institution_all", &kVisitAll},
                                                               {"institution_primary", &kVisitPrimary},
                                                               {"home_by_patient_all", &kVisitPatientAll},
                                                               {"home_by_patient_primary", &kVisitPatientPrimary},
                                                               {"home_by_doctor_all", &kVisitDoctorAll},
                                                               {"home_by_doctor_primary", &kVisitDoctorPrimary}};
    for (const auto& [element, field] : counters)
        visits.SetChildText(QString::fromLatin1(element), IntegerText(talon, *field));
}

void WritePatient(XmlBindingNode patient, DataSet& patients, const DataSet& talon)
{
    const int patientId = talon.FieldByName(QStringLiteral("PatientID")).AsInteger();
    bool found = false;
    // Stops with the cursor on the matching row, which is where the Text calls below read from.
    // After a search without a match the cursor is at the end, so name and person code are read
    // only when found is true.
    for (patients.First(); !patients.Eof(); patients.Next()) {
        found = patients.FieldByName(QStringLiteral("PatientID")).AsInteger() == patientId;
        if (found)
            break;
    }
    const QString name = found ? Text(patients, kName) : QString();
    // The stored name has the surname before the first comma: "Ozols,Janis" gives surname "Ozols"
    // and name "Janis". Without a comma the whole text goes into patient_name and the surname
    // stays empty.
    const qsizetype comma = name.indexOf(u',');
    patient.SetChildText(QStringLiteral("patient_name"), comma < 0 ? name : name.mid(comma + 1));
    patient.SetChildText(QStringLiteral("patient_surname"), comma < 0 ? QString() : name.left(comma));
    patient.SetChildText(QStringLiteral("patient_person_code"), found ? Text(patients, QStringLiteral("CodeNumber")) : QString());
    patient.SetChildText(QStringLiteral("patient_sex_code"),
                         found && Text(patients, QStringLiteral("Sex")) == u"M" ? QStringLiteral("1") : QStringLiteral("2"));
    // The territory is taken from the talon, not from the patient's row.
    patient.SetChildText(QStringLiteral("patient_atvk_code"), Text(talon, kTerritoryCode));
}

// Writes the talon under the talons cursor and leaves that cursor where it is. The calls follow
// the element order of the export, so a new element has to be put in at its place and not simply
// at the end.
void WriteDocument(XmlBindingNode document, const TalonReportData& data, const QString& userCode, const QString& unitCode)
{
    DataSet& talon = *data.talons;
    // Kept as text because it is the key that ForRowsOf compares with each row's TalonID.
    const QString talonId = Text(talon, kTalonID);
    document.SetChildText(QStringLiteral("talon_series"), Text(talon, kSerie));
    document.SetChildText(QStringLiteral("talon_number"), Text(talon, kNumber));
    document.SetChildText(QStringLiteral("start_date"), DayText(talon, kStartDate));
    document.SetChildText(QStringLiteral("end_date"), DayText(talon, kEndDate));
    document.SetChildText(QStringLiteral("payer_code"), Text(talon, kPayerCode));
    // A null insurer leaves the element out altogether instead of writing an empty one.
    if (!talon.FieldByName(kInsurerCode).IsNull())
        document.SetChildText(QStringLiteral("insurerer_code"), Text(talon, kInsurerCode));
    document.SetChildText(QStringLiteral("episode_type"), Text(talon, kEpisodeType));
    document.SetChildText(QStringLiteral("assistance_type"), Text(talon, kAssistanceType));
    document.SetChildText(QStringLiteral("forward_type"), Text(talon, kForwardType));
    WriteVisits(document.ChildAs<XmlBindingNode>(QStringLiteral("visits")), talon);
    // toInt gives 0 for an empty or non-numeric text, so such a forward type writes no
    // sender_data, just like "0"; "1" does.
    if (Text(talon, kForwardType).toInt() > 0) {
        XmlBindingNode sender = document.ChildAs<XmlBindingNode>(QStringLiteral("sender_data"));
        sender.SetChildText(QStringLiteral("sender_doctor_person_code"), Text(talon, kSubstituteCode));
        sender.SetChildText(QStringLiteral("sender_doctor_speciality_code"), Text(talon, kSubstituteSpecialityCode));
        sender.SetChildText(QStringLiteral("sender_institution_code"), Text(talon, kSubstituteUnitCode));
    }
    XmlBindingNode provider = document.ChildAs<XmlBindingNode>(QStringLiteral("provider_data"));
    provider.SetChildText(QStringLiteral("provider_doctor_person_code"), userCode);
    provider.SetChildText(QStringLiteral("provider_doctor_speciality_code"), Text(talon, kSpecialityCode));
    provider.SetChildText(QStringLiteral("provider_institution_code"), unitCode);
    provider.SetChildText(QStringLiteral("provider_structural_unit_type"), Text(talon, kUnitType));
    if (!talon.FieldByName(kSubstituteCode).IsNull())
        document.SetChildText(QStringLiteral("substitute_person_code"), Text(talon, kSubstituteCode));
    XmlBindingNode patient = document.ChildAs<XmlBindingNode>(QStringLiteral("patient_data"));
    WritePatient(patient, *data.patients, talon);
    // The patient_groups element is asked for inside the callback, so a talon without groups never
    // touches it.
    ForRowsOf(*data.patientGroups, talonId, [&patient](const DataSet& group) {
        patient.ChildAs<XmlBindingNode>(QStringLiteral("patient_groups"))
            .ChildList(QStringLiteral("patient_group_code"))
            .Add()
            .SetText(Text(group, kCode));
    });
    // Taken outside any callback, because the talon's own diagnosis is written in every document.
    XmlBindingNode diagnosis = document.ChildAs<XmlBindingNode>(QStringLiteral("diagnosis"));
    // Shared by the talon's own diagnosis and the further ones, so both get the same attributes.
    // The flag is spelled out as "true" or "false".
    const auto addDiagnosis = [&diagnosis](const QString& type, bool complication, const QString& code) {
        XmlNode item = diagnosis.ChildList(QStringLiteral("diagnosis_code")).Add();
        item.SetAttribute(QStringLiteral("type"), type);
        item.SetAttribute(QStringLiteral("complication"), complication ? QStringLiteral("true") : QStringLiteral("false"));
        item.SetText(code);
    };
    // The talon's own diagnosis comes first with type 1; the rows of the diagnoses recordset
    // follow with type 2, in recordset order.
    addDiagnosis(QStringLiteral("1"), talon.FieldByName(kComplication).AsBoolean(), Text(talon, kDiagnoseCode));
    ForRowsOf(*data.diagnoses, talonId, [&addDiagnosis](const DataSet& row) {
        addDiagnosis(QStringLiteral("2"), row.FieldByName(kComplication).AsBoolean(), Text(row, kCode));
    });
    // As with the patient groups, manipulations_list is reached only for a matching row, so a
    // talon without manipulations does not touch it.
    ForRowsOf(*data.manipulations, talonId, [&document](const DataSet& row) {
        XmlNode item = document.ChildAs<XmlBindingNode>(QStringLiteral("manipulations_list"))
                           .ChildList(QStringLiteral("manipulation_code"))
                           .Add();
        item.SetAttribute(QStringLiteral("count"), IntegerText(row, kCount));
        item.SetText(Text(row, kCode));
    });
}

// Reads the schema from the program's resources and fits it to the namespace in use. It is loaded
// and parsed again on every call.
XmlSchema AgencySchema(const QString& namespaceUri)
{
    QFile file(QStringLiteral(":/talon/TalonAccountingExport.xsd"));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The talon export schema is missing"));
    QString text = QString::fromUtf8(file.readAll());
    // The URI goes into XML text, so it is escaped first; an "&" in it becomes "&amp;" and the
    // schema stays well-formed.
    return XmlSchema(text.replace(kNamespacePlaceholder, namespaceUri.toHtmlEscaped()).toUtf8());
}

} // namespace

TalonReportData FetchTalonReportData(const FacadeSession& session, const XmlDocument& talonList)
{
    // The names must follow the order in which the facade returns the recordsets. The struct's
    // members all have the same type, so a swapped pair would compile and put, say, diagnoses
    // where groups belong.
    auto [talons, manipulations, groups, diagnoses, patients] = FacadeProxy::Call(session, TalonLvFacade::GetTalonReportData,
                                                                                  talonList.ToString());
    return {std::move(talons), std::move(manipulations), std::move(groups), std::move(diagnoses), std::move(patients)};
}

XmlDocument NewAccountingDocumentsList(const QString& namespaceUri, const QString& schemaLocation)
{
    XmlDocument documents = XmlDocument::Create(QStringLiteral("accounting_documents_list"), namespaceUri);
    XmlNode root = documents.Root();
    // The prefix has to be declared before the next line uses it in an attribute name.
    root.DeclareNamespace(QStringLiteral("xsi"), kSchemaInstance);
    root.SetAttribute(QStringLiteral("xsi:schemaLocation"), schemaLocation);
    return documents;
}

void BuildAccountingDocuments(XmlDocument& documents, const TalonReportData& data, const QString& userCode,
                              const QString& unitCode)
{
    XmlChildList list(documents.Root(), QStringLiteral("accounting_document"));
    // Each document is written from the current talon row, so nothing called here may move this
    // cursor. An empty recordset adds no accounting_document.
    for (data.talons->First(); !data.talons->Eof(); data.talons->Next())
        WriteDocument(XmlBindingNode(list.Add()), data, userCode, unitCode);
}

QStringList ValidateAccountingExport(const XmlDocument& documents)
{
    // The schema is built for the namespace of the document's own root, so the caller does not
    // have to pass the URI a second time.
    return AgencySchema(documents.Root().NamespaceUri()).Validate(documents);
}

void SaveAccountingExport(const XmlDocument& documents, const QString& path)
{
    // Runs before the file is opened, so an invalid export never reaches the disk. Only the first
    // fault goes into the message; ValidateAccountingExport gives them all.
    const QStringList faults = ValidateAccountingExport(documents);
    if (!faults.isEmpty())
        throw Exception(QStringLiteral("The talon export is not valid: %1").arg(faults.first()));
    // QSaveFile writes to a temporary file and replaces the target only in commit. The steps below
    // stop at the first failure, so commit is not reached after a failed write and the temporary
    // file is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(documents.ToBytes()) < 0 || !file.commit())
        throw Exception(QStringLiteral("The talon export could not be written to %1").arg(path));
}

XmlDocument NewTalons()
{
    return XmlDocument::Create(QStringLiteral("Talons"));
}

void AddTalonToList(XmlDocument& talons, const QString& talonId, const QDate& date)
{
    XmlBindingNode talon(XmlChildList(talons.Root(), QStringLiteral("Talon")).Add());
    talon.SetChildText(QStringLiteral("ID"), talonId);
    talon.SetChildText(QStringLiteral("Date"), date.toString(Qt::ISODate));
}

void SetTalonListStatus(XmlDocument& talons, const QString& status)
{
    // Touches only the talons listed at this moment, so it belongs after the last AddTalonToList;
    // a talon added later has no Status.
    XmlChildList list(talons.Root(), QStringLiteral("Talon"));
    for (int index = 0; index < list.Count(); ++index)
        XmlBindingNode(list.Item(index)).SetChildText(QStringLiteral("Status"), status);
}

} // namespace qor
