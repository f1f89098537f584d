#include "PatTypes.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "EditPatientFacadeProxy.h"
#include "Error.h"
#include "GetPatientFacadeProxy.h"
#include "ZVFrameData.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace qor {

namespace {

constexpr int kRecentPatientCount = 20;

bool IsEmptyDay(const QDate& date)
{
    return IsEmptyDate(QDateTime(date, QTime(0, 0)));
}

QTreeWidgetItem* ItemOf(const TzvPatRec& record)
{
    auto* item = new QTreeWidgetItem(QStringList{record.caption} + record.Items);
    item->setData(0, kPatIdRole, record.ID);
    item->setData(0, kPatStateRole, int(record.State));
    return item;
}

// The first column: the code number's display form, else the birth date. The session's
// code-number handler is asked only once a row has a code number.
class CaptionMaker {
public:
    QString CaptionOf(DataSet& dataSet)
    {
        const QString codeNumber = dataSet.FieldByName(QStringLiteral("CodeNumber")).AsString();
        if (codeNumber.isEmpty())
            return DateToShortStr(false, dataSet.FieldByName(QStringLiteral("BirthDate")).AsDateTime());
        if (!m_codeNumbers)
            m_codeNumbers.emplace(GetCodeNumberHandler());
        m_codeNumbers->SetCodeNumber(codeNumber);
        return m_codeNumbers->DisplayCodeNumber();
    }

private:
    std::optional<TCodeNumberHandler> m_codeNumbers;
};

// Today's openings show their time, earlier ones their date.
QString OpenedText(const QDateTime& created)
{
    return created.date() == Today() ? TimeToShortStr(created) : DateToShortStr(false, created);
}

TzvPatRec RecordOf(DataSet& dataSet, TzvPatListType listType, TzvPatRecItemState state, CaptionMaker& captions)
{
    TzvPatRec record;
    record.State = dataSet.FieldByName(QStringLiteral("DoubleReg")).AsBoolean() ? TzvPatRecItemState::risDoubleReg
                                                                                 : state;
    record.caption = captions.CaptionOf(dataSet);
    record.ID = dataSet.FieldByName(QStringLiteral("PatientID")).AsInteger();
    record.Items.append(dataSet.FieldByName(QStringLiteral("Name")).AsString().trimmed());
    if (listType == TzvPatListType::pltMRU) {
        record.TimeStamp = dataSet.FieldByName(QStringLiteral("Created")).AsDateTime();
        record.Items.append(OpenedText(record.TimeStamp));
    } else {
        record.Items.append(QString());
    }
    record.Items.append(QString());
    return record;
}

void Load(DataSet& into, const std::unique_ptr<DataSet>& result)
{
    ReplaceDataSetContent(into, *result);
}

std::unique_ptr<IGetPatient> GetPatient(const QString& server)
{
    return CoGetPatient::CreateRemote(server);
}

std::unique_ptr<IEditPatient> EditPatient(const QString& server)
{
    return CoEditPatient::CreateRemote(server);
}

} // namespace

// List and small functions

void TzvPatList::AssignTo(QTreeWidget& listItems) const
{
    listItems.clear();
    if (!m_initialized)
        return;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(m_items.size());
    for (const TzvPatRec& record : m_items)
        rows.append(ItemOf(record));
    listItems.addTopLevelItems(rows);
}

const TzvPatRec* TzvPatList::FindPatID(int id, const QString& text) const
{
    for (const TzvPatRec& record : m_items) {
        if (record.ID == id && record.Items.value(1) == text)
            return &record;
    }
    return nullptr;
}

bool TzvPatList::FindPatIDFront(int id) const
{
    return std::any_of(m_items.begin(), m_items.end(), [id](const TzvPatRec& record) { return record.ID == id; });
}

void FillPatList(DataSet& dataSet, TzvPatList& list, TzvPatRecItemState state)
{
    list.Clear();
    CaptionMaker captions;
    for (; !dataSet.Eof(); dataSet.Next())
        list.Append(RecordOf(dataSet, list.ListType(), state, captions));
    list.SetInitialized(true);
}

QString CommentOnOneLine(const QString& comment)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(comment).replace(lineBreak, QStringLiteral(" "));
}

bool IsBirthdayToday(const QDate& date)
{
    const QDate today = Today();
    return date.isValid() && date.month() == today.month() && date.day() == today.day();
}

void EnableControlTree(QWidget* control, bool enabled)
{
    if (control == nullptr)
        return;
    control->setEnabled(enabled);
    for (QWidget* child : control->findChildren<QWidget*>())
        child->setEnabled(enabled);
}

// The get-patient facade

bool IsRegisterLookupAvailable(const QString& server, const QString& ticket)
{
    return GetPatient(server)->IsRegisterAvailable(ticket);
}

std::optional<PatientAttributes::TXMLPatientAttributes> GetRegisterPatientDocument(const QString& codeNumber)
{
    if (codeNumber.isEmpty())
        return std::nullopt;
    const TZVFrameData& frameData = SessionFrameData();
    const QString answer = GetPatient(frameData.ServerName())->GetRegisterPatientAttributes(frameData.Ticket(), codeNumber);
    if (answer.isEmpty())
        return std::nullopt;
    return PatientAttributes::LoadPatientAttributes(answer);
}

void GetRecentPatients(DataSet& into, const QString& server, const QString& ticket, int unitId)
{
    Load(into, GetPatient(server)->GetRecentPatientList(ticket, kRecentPatientCount, unitId));
}

void AddRecentPatient(const QString& server, const QString& ticket, int unitId, int patientId)
{
    GetPatient(server)->RegisterRecentPatient(ticket, patientId, unitId);
}

void SearchPatients(DataSet& into, const QString& server, const QString& ticket, const QString& codeNumber,
                    const QString& name, const QDate& birthDate, int maxHits)
{
    if (!codeNumber.trimmed().isEmpty())
        Load(into, GetPatient(server)->FindByCodeNumber(ticket, codeNumber));
    else if (!name.trimmed().isEmpty() || !IsEmptyDay(birthDate))
        Load(into, GetPatient(server)->SearchPatientList(ticket, name, birthDate, maxHits));
    else
        Load(into, EditPatient(server)->GetEmptyPatientList(ticket));
}

void FindPatientsByFormerCodeNumber(DataSet& into, const QString& server, const QString& ticket,
                                    const QString& codeNumber)
{
    Load(into, GetPatient(server)->FindByFormerCodeNumber(ticket, codeNumber));
}

void FindPatientsByBirthDate(DataSet& into, const QString& server, const QString& ticket, const QDate& birthDate)
{
    Load(into, GetPatient(server)->FindByBirthDate(ticket, birthDate));
}

void GetUnitJournalTypes(DataSet& into, const QString& server, const QString& ticket, int unitId)
{
    Load(into, GetPatient(server)->GetJournalTypes(ticket, unitId));
}

void GetCodeNumberDefinitions(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, GetPatient(server)->GetCodeNumberTypes(ticket));
}

std::unique_ptr<DataSet> FindPatientsByCodeNumber(const QString& server, const QString& ticket,
                                                  const QString& codeNumber)
{
    return GetPatient(server)->FindByCodeNumber(ticket, codeNumber);
}

// The edit-patient facade

void ReadPatient(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, EditPatient(server)->GetPatientData(ticket, patientId));
}

std::unique_ptr<DataSet> ReadPatientRecordset(const QString& server, const QString& ticket, int patientId)
{
    return EditPatient(server)->GetPatientData(ticket, patientId);
}

int SavePatient(DataSet& patient, const QString& server, const QString& ticket)
{
    patient.Post();
    return EditPatient(server)->SavePatientData(ticket, patient);
}

void ReadAddresses(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, EditPatient(server)->GetAddresses(ticket, patientId));
}

void SaveAddresses(DataSet& addresses, const QString& server, const QString& ticket)
{
    EditPatient(server)->SaveAddresses(ticket, addresses);
}

void ReadRelatives(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, EditPatient(server)->GetRelatives(ticket, patientId));
}

int SaveRelatives(DataSet& relatives, const QString& server, const QString& ticket)
{
    return EditPatient(server)->SaveRelatives(ticket, relatives);
}

void ReadRelativeTypes(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, EditPatient(server)->GetRelativeTypes(ticket));
}

void ReadEmployers(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, EditPatient(server)->GetEmployers(ticket, patientId));
}

void SaveEmployers(DataSet& employers, const QString& server, const QString& ticket)
{
    EditPatient(server)->SaveEmployers(ticket, employers);
}

std::unique_ptr<DataSet> ReadCodeTypes(const QString& server, const QString& ticket)
{
    return EditPatient(server)->GetCodeTerms(ticket);
}

std::unique_ptr<DataSet> ReadPatientCodes(const QString& server, const QString& ticket, int patientId)
{
    return EditPatient(server)->GetPatientCodes(ticket, patientId);
}

void SavePatientCodes(DataSet& codes, const QString& server, const QString& ticket, int patientId)
{
    codes.Post();
    EditPatient(server)->SavePatientCodes(ticket, codes, patientId);
}

QByteArray ReadPatientPhoto(const QString& server, const QString& ticket, int patientId)
{
    const std::unique_ptr<DataSet> photo = EditPatient(server)->GetPatientPhoto(ticket, patientId);
    if (photo->IsEmpty())
        return {};
    photo->First();
    return photo->FieldByName(QStringLiteral("Photo")).AsBytes();
}

std::unique_ptr<DataSet> ReadCodeNumberHistory(const QString& server, const QString& ticket, int patientId)
{
    return EditPatient(server)->GetCodeNumberHistory(ticket, patientId);
}

void ReadCodeNumberDefinitions(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, EditPatient(server)->GetCodeNumberTypes(ticket));
}

std::unique_ptr<DataSet> ReadDoubleRegistration(const QString& server, const QString& ticket, int patientId)
{
    return EditPatient(server)->GetDoubleRegMaster(ticket, patientId);
}

std::unique_ptr<DataSet> ReadDoubleRegistered(const QString& server, const QString& ticket, int patientId)
{
    return EditPatient(server)->GetDoubleRegChildren(ticket, patientId);
}

void RemoveDoubleRegistration(const QString& server, const QString& ticket, int patientId)
{
    EditPatient(server)->RemoveDoubleReg(ticket, patientId);
}

void SetDoubleRegistration(const QString& server, const QString& ticket, int masterPatientId, int patientId)
{
    EditPatient(server)->SetDoubleReg(ticket, masterPatientId, patientId);
}

void ReadNationalities(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, EditPatient(server)->GetNationalities(ticket));
}

void ReadLanguages(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, EditPatient(server)->GetLanguages(ticket));
}

std::unique_ptr<DataSet> ReadTitles(const QString& server, const QString& ticket)
{
    return EditPatient(server)->GetTitles(ticket);
}

std::unique_ptr<DataSet> ReadMaritalStatuses(const QString& server, const QString& ticket)
{
    return EditPatient(server)->GetMaritalStatuses(ticket);
}

std::unique_ptr<DataSet> ReadFamilyDoctorStatuses(const QString& server, const QString& ticket)
{
    return EditPatient(server)->GetFamilyDoctorStatuses(ticket);
}

std::unique_ptr<DataSet> ReadUnits(const QString& server, const QString& ticket)
{
    return EditPatient(server)->GetUnits(ticket);
}

std::unique_ptr<DataSet> ReadUnitUsers(const QString& server, const QString& ticket, int unitId)
{
    return EditPatient(server)->GetUnitUsers(ticket, unitId);
}

std::unique_ptr<DataSet> ReadUser(const QString& server, const QString& ticket, int userId)
{
    return EditPatient(server)->GetUser(ticket, userId);
}

} // namespace qor
