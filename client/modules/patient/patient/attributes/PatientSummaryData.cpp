/*
 * Gathers what a patient summary needs from the server and reshapes part of it for printing. Load
 * fills the member datasets through facade calls, adds the photo to the patient row and lets
 * FillFamilyDoctor build its one row from ids in that row. AddPrintData runs Load, derives three
 * print datasets from the loaded ones and hands everything to the report manager. The const
 * helpers walk clones, so they leave the cursors of the shared members alone, and the domiciled
 * address is passed between them as a bookmark.
 */
#include "PatientSummaryData.h"

#include "DataSetContent.h"
#include "DataSetHelpers.h"
#include "EditPatientFacade.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "ZVReportManager.h"

#include <QObject>

#include <memory>

namespace qor {

namespace {

// Serves both as the size of the text fields defined here and as the cut applied before a text is
// stored in them, so the two stay equal.
constexpr int kPrintTextSize = 50;
constexpr int kPrintCodeSize = 20;

// These fields keep the definitions they have in m_addresses, because CopyFieldDefs takes them
// over. The domiciled address uses the separate lists below, whose fields get fixed sizes instead.
const QStringList kPrintAddressFields = {PatientAddressFields::kCareOf,   PatientAddressFields::kAddress1,
                                         PatientAddressFields::kAddress2, PatientAddressFields::kZipCode,
                                         PatientAddressFields::kCity,     PatientAddressFields::kCountry,
                                         PatientAddressFields::kState,    PatientAddressFields::kDomiciled,
                                         PatientAddressFields::kActive,   PatientAddressFields::kPhoneNumber};

// The three domiciled lists are split by field size and place: texts, then the shorter codes, then
// country and phone. FillPrintDomiciledAddress joins them again for the copy, so a name added to
// one list is both defined and filled.
const QStringList kDomiciledTextFields = {PatientAddressFields::kAddress1, PatientAddressFields::kAddress2,
                                          PatientAddressFields::kCareOf,   PatientAddressFields::kZipCode,
                                          PatientAddressFields::kCity,     PatientAddressFields::kDistrict,
                                          PatientAddressFields::kState};
const QStringList kDomiciledCodeFields = {PatientAddressFields::kCityCode, PatientAddressFields::kDistrictCode,
                                          PatientAddressFields::kStateCode};
const QStringList kDomiciledTrailingFields = {PatientAddressFields::kCountry, PatientAddressFields::kPhoneNumber};

const QStringList kPrintRelativeFields = {
    EditPatientFacade::Fields::kName,   PatientAddressFields::kCareOf,         PatientAddressFields::kAddress1,
    PatientAddressFields::kAddress2,    PatientAddressFields::kZipCode,        PatientAddressFields::kCity,
    PatientAddressFields::kCountry,     PatientAddressFields::kState,          EditPatientFacade::Fields::kPatientID,
    PatientRelativeFields::kCustodian,  PatientAddressFields::kPhoneNumber,    EditPatientFacade::Fields::kMobilePhone,
    EditPatientFacade::Fields::kEmail,  EditPatientFacade::Fields::kWorkPhone, EditPatientFacade::Fields::kCodeNumber,
    PatientRelativeFields::kProfession, EditPatientFacade::Fields::kBirthDate};

// The three datasets of one print, freed with the print's owner.
class PrintDataSets : public QObject {
public:
    // Passing owner as the QObject parent makes Qt delete this object with it, so instances must
    // be created with new and not deleted by whoever fills them.
    explicit PrintDataSets(QObject& owner) : QObject(&owner) { setObjectName(QStringLiteral("PatientSummaryPrintData")); }

    DataSet addresses;
    DataSet domiciledAddress;
    DataSet relatives;
};

void AddStringFields(DataSet& data, const QStringList& names, int size)
{
    for (const QString& name : names)
        data.AddFieldDef({name, FieldType::String, size});
}

// Copies the named fields of source's current record into target's; texts are cut to the
// target field's size, null stays null.
void CopyFitted(DataSet& target, const DataSet& source, const QStringList& names)
{
    // Both datasets must have every name in the list, and target must be in an appended or edited
    // record. A 60-character street copied to a field of size 50 keeps its first 50 characters; a
    // text field of size 0 is not cut.
    for (const QString& name : names) {
        const Field& from = source.FieldByName(name);
        Field& to = target.FieldByName(name);
        if (from.IsNull())
            to.Clear();
        else if (to.DataType() == FieldType::String && to.Size() > 0)
            to.SetAsString(from.AsString().left(to.Size()));
        else
            to.SetValue(from.Value());
    }
}

// Locate moves the cursor of terms, so callers pass a clone or a list of their own. A null id or
// an id not in the list gives an empty text.
QString TermNameOf(DataSet& terms, const QVariant& termId)
{
    if (termId.isNull() || !terms.Locate(PatientCodeFields::kTermID, termId))
        return {};
    return terms.FieldByName(PatientCodeFields::kTermName).AsString();
}

} // namespace

TPatientSummaryData::TPatientSummaryData()
{
    // LoadPhoto writes this field by name, so it has to be defined before the first Load.
    m_patientData.AddFieldDef({PatientSummaryFields::kPhoto, FieldType::Blob});
    // No facade call delivers the family doctor as a whole; FillFamilyDoctor composes the row, so
    // all its fields are defined here.
    m_familyDoctor.AddFieldDef({PatientSummaryFields::kChangeDate, FieldType::DateTime});
    AddStringFields(m_familyDoctor,
                    {PatientSummaryFields::kUnitName, PatientSummaryFields::kDocTitle, PatientSummaryFields::kDocName,
                     PatientSummaryFields::kStatus},
                    kPrintTextSize);
}

void TPatientSummaryData::Load(const FacadeSession& session, int patientId)
{
    // Stored before anything else because LoadPhoto and FillFamilyDoctor take the session from the
    // member, not as an argument.
    m_session = session;
    CallInto(m_patientData, session, EditPatientFacade::GetPatientData, patientId);
    // Must follow the patient row: the picture is stored in that row, and without a row there is
    // nothing to edit.
    LoadPhoto(patientId);
    CallInto(m_addresses, session, EditPatientFacade::GetAddresses, patientId);
    CallInto(m_relativeTypes, session, EditPatientFacade::GetRelativeTypes);
    CallInto(m_relatives, session, EditPatientFacade::GetRelatives, patientId);
    CallInto(m_employers, session, EditPatientFacade::GetEmployers, patientId);
    // The dataset returned by the call is a temporary that lives until the end of this statement,
    // long enough for its content to be taken over.
    ReplaceDataSetContent(m_patCodeWork, *FacadeProxy::Call(session, EditPatientFacade::GetPatientCodes, patientId));
    ReplaceDataSetContent(m_codeNumberHistory, *FacadeProxy::Call(session, EditPatientFacade::GetCodeNumberHistory, patientId));
    // Comes after the patient row too, as the doctor, unit and status ids are read from there.
    FillFamilyDoctor();
}

void TPatientSummaryData::LoadPhoto(int patientId)
{
    if (m_patientData.IsEmpty())
        return;
    const QByteArray jpeg = ReadPatientPhoto(m_session, patientId);
    // A patient without a picture leaves the Photo field untouched, and the preview then writes no
    // photo table.
    if (jpeg.isEmpty())
        return;
    m_patientData.Edit();
    m_patientData.FieldByName(PatientSummaryFields::kPhoto).SetAsBytes(jpeg);
    m_patientData.Post();
}

void TPatientSummaryData::FillFamilyDoctor()
{
    // Clearing first keeps the dataset at one row at most, however often this runs, and drops the
    // doctor of a patient loaded earlier.
    DeleteAllRecords(m_familyDoctor);
    m_patientData.First();
    // FindField gives a pointer that can be tested, so a patient dataset without these fields ends
    // in no row. One id is enough: with a unit but no user, UnitName can be filled while DocTitle
    // and DocName stay unset.
    const Field* userId = m_patientData.FindField(EditPatientFacade::Fields::kFDUserID);
    const Field* unitId = m_patientData.FindField(EditPatientFacade::Fields::kFDUnitID);
    if (m_patientData.IsEmpty() || !userId || !unitId || (userId->IsNull() && unitId->IsNull()))
        return;
    m_familyDoctor.Append();
    const Field& changed = m_patientData.FieldByName(EditPatientFacade::Fields::kFDChanged);
    SetFieldValueOrNull(m_familyDoctor.FieldByName(PatientSummaryFields::kChangeDate), changed.Value(), changed.IsNull());
    if (!unitId->IsNull()) {
        const std::unique_ptr<DataSet> units = FacadeProxy::Call(m_session, EditPatientFacade::GetUnits);
        // A unit id that is not in the list leaves UnitName unset; the row is still posted.
        if (units->Locate(QStringLiteral("UnitID"), unitId->Value()))
            m_familyDoctor.FieldByName(PatientSummaryFields::kUnitName)
                .SetAsString(units->FieldByName(QStringLiteral("Name")).AsString().left(kPrintTextSize));
    }
    if (!userId->IsNull()) {
        const std::unique_ptr<DataSet> user = FacadeProxy::Call(m_session, EditPatientFacade::GetUser, userId->AsInteger());
        if (!user->IsEmpty()) {
            user->First();
            m_familyDoctor.FieldByName(PatientSummaryFields::kDocTitle)
                .SetAsString(user->FieldByName(QStringLiteral("Title")).AsString().left(kPrintTextSize));
            m_familyDoctor.FieldByName(PatientSummaryFields::kDocName)
                .SetAsString(user->FieldByName(QStringLiteral("Name")).AsString().left(kPrintTextSize));
        }
    }
    const std::unique_ptr<DataSet> statuses = FacadeProxy::Call(m_session, EditPatientFacade::GetFamilyDoctorStatuses);
    m_familyDoctor.FieldByName(PatientSummaryFields::kStatus)
        .SetAsString(
            TermNameOf(*statuses, m_patientData.FieldByName(EditPatientFacade::Fields::kFDStatus).Value()).left(kPrintTextSize));
    m_familyDoctor.Post();
}

Bookmark TPatientSummaryData::DomiciledAddress() const
{
    // Walking a clone keeps the cursor of m_addresses where the caller left it. The field pointer
    // belongs to the clone and reads whichever row the loop stands on.
    const std::unique_ptr<DataSet> addresses = m_addresses.Clone();
    const Field* domiciled = addresses->FindField(PatientAddressFields::kDomiciled);
    if (!domiciled)
        return {};
    for (addresses->First(); !addresses->Eof(); addresses->Next()) {
        // The first match in row order wins, so further rows with the flag count as ordinary
        // addresses in FillPrintAddresses.
        if (domiciled->AsBoolean())
            return addresses->GetBookmark();
    }
    return {};
}

void TPatientSummaryData::FillPrintAddresses(DataSet& print) const
{
    CopyFieldDefs(print, m_addresses, kPrintAddressFields);
    print.AddFieldDef({PatientSummaryFields::kAddressTypeName, FieldType::String, kPrintTextSize});
    // An empty record leads the list, so two other addresses give three rows and a patient with
    // none still gives one.
    print.Append();
    print.Post();
    const Bookmark domiciled = DomiciledAddress();
    const std::unique_ptr<DataSet> addresses = m_addresses.Clone();
    for (addresses->First(); !addresses->Eof(); addresses->Next()) {
        // The domiciled address goes into its own print dataset and would otherwise be printed
        // twice. If there is none, the invalid bookmark is expected to match no row and all
        // addresses are kept.
        if (addresses->GetBookmark() == domiciled)
            continue;
        print.Append();
        CopyFieldValues(print, *addresses, kPrintAddressFields);
        print.FieldByName(PatientSummaryFields::kAddressTypeName)
            .SetAsString(TZVPatientattributes2Data::AddressTypeText(
                addresses->FieldByName(PatientAddressFields::kAddressType).AsInteger()));
        print.Post();
    }
}

void TPatientSummaryData::FillPrintDomiciledAddress(DataSet& print) const
{
    // The fields are defined before the early return, so the report gets the same structure
    // whether or not there is a row.
    AddStringFields(print, kDomiciledTextFields, kPrintTextSize);
    AddStringFields(print, kDomiciledCodeFields, kPrintCodeSize);
    AddStringFields(print, kDomiciledTrailingFields, kPrintTextSize);
    print.AddFieldDef({PatientAddressFields::kActive, FieldType::Boolean});
    const Bookmark domiciled = DomiciledAddress();
    if (domiciled == Bookmark())
        return;
    const std::unique_ptr<DataSet> addresses = m_addresses.Clone();
    // The bookmark was taken on another clone of m_addresses; it carries over because both stem
    // from the same dataset.
    addresses->GotoBookmark(domiciled);
    print.Append();
    // CopyFitted is used since these fields have sizes set here, not those of the source: a city
    // code is cut to 20 characters, the city name to 50.
    CopyFitted(print, *addresses,
               kDomiciledTextFields + kDomiciledCodeFields + kDomiciledTrailingFields +
                   QStringList{PatientAddressFields::kActive});
    print.Post();
}

void TPatientSummaryData::FillPrintRelatives(DataSet& print) const
{
    CopyFieldDefs(print, m_relatives, kPrintRelativeFields);
    print.AddFieldDef({PatientSummaryFields::kRelativeType, FieldType::String, kPrintTextSize});
    const std::unique_ptr<DataSet> relatives = m_relatives.Clone();
    // TermNameOf needs a dataset it may move, and m_relativeTypes is const in this method, so the
    // lookup runs on a clone.
    const std::unique_ptr<DataSet> types = m_relativeTypes.Clone();
    for (relatives->First(); !relatives->Eof(); relatives->Next()) {
        print.Append();
        CopyFieldValues(print, *relatives, kPrintRelativeFields);
        print.FieldByName(PatientSummaryFields::kRelativeType)
            .SetAsString(
                TermNameOf(*types, relatives->FieldByName(PatientRelativeFields::kRelativeTypeID).Value()).left(kPrintTextSize));
        print.Post();
    }
}

void TPatientSummaryData::AddPrintData(const FacadeSession& session, int patientId, QObject& owner, TZVReportManager& manager)
{
    Load(session, patientId);
    // Ownership passes to owner at once, so the raw pointer needs no delete, even if one of the
    // fills below throws.
    auto* print = new PrintDataSets(owner);
    FillPrintAddresses(print->addresses);
    FillPrintDomiciledAddress(print->domiciledAddress);
    FillPrintRelatives(print->relatives);
    // Loading and filling leave cursors on other rows, such as the last one appended, so each
    // dataset is rewound before the manager gets it.
    for (DataSet* data : {&m_patientData, &m_addresses, &m_relativeTypes, &m_relatives, &m_employers, &m_patCodeWork,
                          &m_codeNumberHistory, &m_familyDoctor, &print->addresses, &print->domiciledAddress, &print->relatives})
        data->First();
    manager.AddMainDataSet(m_patientData, QStringLiteral("PatientData"));
    manager.AddXDataset(print->addresses, QStringLiteral("Addresses"));
    // This is the print copy with the type's name in it; m_relatives has only the type id.
    manager.AddXDataset(print->relatives, QStringLiteral("Relatives"));
    manager.AddXDataset(m_employers, QStringLiteral("EmployersDataSet"));
    manager.AddXDataset(m_codeNumberHistory, QStringLiteral("CodeNumbersDataSet"));
    manager.AddXDataset(m_patCodeWork, QStringLiteral("PatCodeWork"));
    manager.AddXDataset(print->domiciledAddress, QStringLiteral("Domiciled_address"));
    manager.AddXDataset(m_familyDoctor, QStringLiteral("FamilyDocDataSet"));
}

} // namespace qor
