/*
 * Fills patient lists from data sets, shows them in a tree, and wraps the facade calls that find,
 * read and save patients. The wrappers take server and ticket from the caller, except the register
 * document lookup, which uses the session's own. Data sets come back in two ways: as new contents
 * for a data set the caller passes in, or as a new data set the caller owns. A list goes from a
 * search result through FillPatList, which makes one record per row, to AssignTo, which makes one
 * tree item per record.
 */
#include "PatTypes.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "ZVFrameData.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace qor {

namespace {

// The limit is sent with the request in GetRecentPatients; the answer is not cut here.
constexpr int kRecentPatientCount = 20;

// IsEmptyDate takes a date with a time, so the day is tested at midnight. SearchPatients uses this
// to tell whether a birth date was given.
bool IsEmptyDay(const QDate& date)
{
    return IsEmptyDate(QDateTime(date, QTime(0, 0)));
}

// The caption takes column 0 and Items the columns after it, so Items[1] is shown in column 2. Id
// and state are stored on column 0 under their own roles, where code that holds only the tree item
// can read them. The item has no parent yet, so the caller must hand it to a tree.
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
        // The handler is kept for the rows that follow, so one fill fetches it at most once.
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

// Items gets three entries in both kinds of list: the name, the opening text and an empty one.
// Outside a pltMRU list the opening text is empty and TimeStamp is left as constructed. FindPatID
// depends on the opening text being at index 1.
TzvPatRec RecordOf(DataSet& dataSet, TzvPatListType listType, TzvPatRecItemState state, CaptionMaker& captions)
{
    TzvPatRec record;
    // A double registration outranks the state the caller passed for the whole list.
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

// Only the contents of the caller's data set are replaced, not the object, so references to it
// stay valid. The fetched result is a temporary in the calls below and is freed once the load is
// done.
void Load(DataSet& into, const std::unique_ptr<DataSet>& result)
{
    ReplaceDataSetContent(into, *result);
}

} // namespace

// List and small functions

void TzvPatList::AssignTo(QTreeWidget& listItems) const
{
    // Cleared before the check, so a list that was never filled shows an empty tree instead of the
    // previous rows.
    listItems.clear();
    if (!m_initialized)
        return;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(m_items.size());
    for (const TzvPatRec& record : m_items)
        rows.append(ItemOf(record));
    // The tree takes ownership of the items here; adding them in one call avoids an update per
    // row.
    listItems.addTopLevelItems(rows);
}

// Both id and opening text must match: id 7 with the text "09:15" does not find a record of
// patient 7 opened at "10:40". For lists other than pltMRU the text to pass is the empty one. The
// pointer leads into the list's own storage, so do not keep it across a change of the list.
const TzvPatRec* TzvPatList::FindPatID(int id, const QString& text) const
{
    for (const TzvPatRec& record : m_items) {
        if (record.ID == id && record.Items.value(1) == text)
            return &record;
    }
    return nullptr;
}

// Compares ids only and looks through the whole list, whatever the opening text.
bool TzvPatList::FindPatIDFront(int id) const
{
    return std::any_of(m_items.begin(), m_items.end(), [id](const TzvPatRec& record) { return record.ID == id; });
}

// Reads from the data set's current record to its end without rewinding, so the caller must have
// it on the first row; afterwards it stands at the end. The records the list held before are
// dropped.
void FillPatList(DataSet& dataSet, TzvPatList& list, TzvPatRecItemState state)
{
    list.Clear();
    CaptionMaker captions;
    for (; !dataSet.Eof(); dataSet.Next())
        list.Append(RecordOf(dataSet, list.ListType(), state, captions));
    // Set even when there were no rows, which lets an empty result be told from a list that was
    // never filled.
    list.SetInitialized(true);
}

QString CommentOnOneLine(const QString& comment)
{
    // The pair comes first in the pattern so that a Windows line end becomes one space, not two:
    // "a\r\nb\nc" gives "a b c".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(comment).replace(lineBreak, QStringLiteral(" "));
}

// The year is ignored, so 1948-03-12 matches on 12 March of any year. An invalid date is never a
// birthday.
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
    // The search covers all descendants, not just direct children. Setting them one by one matters
    // when enabling: Qt keeps a child disabled if it was disabled explicitly, even when its parent
    // is enabled again. Here such a child is enabled too.
    for (QWidget* child : control->findChildren<QWidget*>())
        child->setEnabled(enabled);
}

// The get-patient facade

bool IsRegisterLookupAvailable(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, GetPatientFacade::IsRegisterAvailable);
}

// None means either that no code number was given, in which case nothing is sent, or that the
// register answered with an empty text. Other answers are parsed as a patient attributes document.
std::optional<PatientAttributes::TXMLPatientAttributes> GetRegisterPatientDocument(const QString& codeNumber)
{
    if (codeNumber.isEmpty())
        return std::nullopt;
    const TZVFrameData& frameData = SessionFrameData();
    const QString answer = FacadeProxy::Call({frameData.ServerName(), frameData.Ticket()}, GetPatientFacade::GetRegisterPatientAttributes, codeNumber);
    if (answer.isEmpty())
        return std::nullopt;
    return PatientAttributes::LoadPatientAttributes(answer);
}

void GetRecentPatients(DataSet& into, const QString& server, const QString& ticket, int unitId)
{
    Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::GetRecentPatientList, kRecentPatientCount, unitId));
}

void AddRecentPatient(const QString& server, const QString& ticket, int unitId, int patientId)
{
    // The facade takes the patient before the unit, the reverse of this function's parameters.
    // Both are plain integers, so the compiler would accept them swapped.
    FacadeProxy::Call({server, ticket}, GetPatientFacade::RegisterRecentPatient, patientId, unitId);
}

// The criteria are ranked, not combined: a code number makes name, birth date and maxHits
// irrelevant. With a blank code number, a name or a birth date is enough for the list search. With
// no criterion the empty patient list is loaded, so hits from an earlier search do not stay in the
// data set. Trimming is only for the tests; the texts are sent as typed.
void SearchPatients(DataSet& into, const QString& server, const QString& ticket, const QString& codeNumber,
                    const QString& name, const QDate& birthDate, int maxHits)
{
    if (!codeNumber.trimmed().isEmpty())
        Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::FindByCodeNumber, codeNumber));
    else if (!name.trimmed().isEmpty() || !IsEmptyDay(birthDate))
        Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::SearchPatientList, name, birthDate, maxHits));
    else
        Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetEmptyPatientList));
}

void FindPatientsByFormerCodeNumber(DataSet& into, const QString& server, const QString& ticket,
                                    const QString& codeNumber)
{
    Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::FindByFormerCodeNumber, codeNumber));
}

void FindPatientsByBirthDate(DataSet& into, const QString& server, const QString& ticket, const QDate& birthDate)
{
    Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::FindByBirthDate, birthDate));
}

void GetUnitJournalTypes(DataSet& into, const QString& server, const QString& ticket, int unitId)
{
    Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::GetJournalTypes, unitId));
}

void GetCodeNumberDefinitions(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, FacadeProxy::Call({server, ticket}, GetPatientFacade::GetCodeNumberTypes));
}

// Makes the same request as the code number branch of SearchPatients, but hands over a data set of
// its own, so the caller's list stays untouched.
std::unique_ptr<DataSet> FindPatientsByCodeNumber(const QString& server, const QString& ticket,
                                                  const QString& codeNumber)
{
    return FacadeProxy::Call({server, ticket}, GetPatientFacade::FindByCodeNumber, codeNumber);
}

// The edit-patient facade

void ReadPatient(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetPatientData, patientId));
}

// The same request as ReadPatient, for callers without a data set to fill.
std::unique_ptr<DataSet> ReadPatientRecordset(const QString& server, const QString& ticket, int patientId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetPatientData, patientId);
}

int SavePatient(DataSet& patient, const QString& server, const QString& ticket)
{
    // Posting first puts the edits still pending on the current row into the data set before it is
    // sent.
    patient.Post();
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::SavePatientData, patient);
}

void ReadAddresses(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetAddresses, patientId));
}

// Unlike SavePatient this does not post, so the caller must post a row being edited first. The
// same holds for SaveRelatives and SaveEmployers.
void SaveAddresses(DataSet& addresses, const QString& server, const QString& ticket)
{
    FacadeProxy::Call({server, ticket}, EditPatientFacade::SaveAddresses, addresses);
}

void ReadRelatives(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetRelatives, patientId));
}

int SaveRelatives(DataSet& relatives, const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::SaveRelatives, relatives);
}

void ReadRelativeTypes(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetRelativeTypes));
}

void ReadEmployers(DataSet& into, const QString& server, const QString& ticket, int patientId)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetEmployers, patientId));
}

void SaveEmployers(DataSet& employers, const QString& server, const QString& ticket)
{
    FacadeProxy::Call({server, ticket}, EditPatientFacade::SaveEmployers, employers);
}

std::unique_ptr<DataSet> ReadCodeTypes(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetCodeTerms);
}

std::unique_ptr<DataSet> ReadPatientCodes(const QString& server, const QString& ticket, int patientId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetPatientCodes, patientId);
}

// The patient id travels beside the rows as a separate argument. As in SavePatient, pending edits
// are posted first.
void SavePatientCodes(DataSet& codes, const QString& server, const QString& ticket, int patientId)
{
    codes.Post();
    FacadeProxy::Call({server, ticket}, EditPatientFacade::SavePatientCodes, codes, patientId);
}

QByteArray ReadPatientPhoto(const QString& server, const QString& ticket, int patientId)
{
    const std::unique_ptr<DataSet> photo = FacadeProxy::Call({server, ticket}, EditPatientFacade::GetPatientPhoto, patientId);
    // A patient without a photo row gives an empty array, so callers need no separate check for
    // existence.
    if (photo->IsEmpty())
        return {};
    photo->First();
    return photo->FieldByName(QStringLiteral("Photo")).AsBytes();
}

std::unique_ptr<DataSet> ReadCodeNumberHistory(const QString& server, const QString& ticket, int patientId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetCodeNumberHistory, patientId);
}

// Asks the edit-patient facade, while GetCodeNumberDefinitions asks the get-patient facade.
void ReadCodeNumberDefinitions(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetCodeNumberTypes));
}

// Looks upwards, from a double-registered patient to its master; ReadDoubleRegistered looks the
// other way, from a master to the patients registered under it.
std::unique_ptr<DataSet> ReadDoubleRegistration(const QString& server, const QString& ticket, int patientId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetDoubleRegMaster, patientId);
}

std::unique_ptr<DataSet> ReadDoubleRegistered(const QString& server, const QString& ticket, int patientId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetDoubleRegChildren, patientId);
}

void RemoveDoubleRegistration(const QString& server, const QString& ticket, int patientId)
{
    FacadeProxy::Call({server, ticket}, EditPatientFacade::RemoveDoubleReg, patientId);
}

// The master comes first. Both ids are integers, so swapping them compiles and reverses the
// relation.
void SetDoubleRegistration(const QString& server, const QString& ticket, int masterPatientId, int patientId)
{
    FacadeProxy::Call({server, ticket}, EditPatientFacade::SetDoubleReg, masterPatientId, patientId);
}

void ReadNationalities(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetNationalities));
}

void ReadLanguages(DataSet& into, const QString& server, const QString& ticket)
{
    Load(into, FacadeProxy::Call({server, ticket}, EditPatientFacade::GetLanguages));
}

std::unique_ptr<DataSet> ReadTitles(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetTitles);
}

std::unique_ptr<DataSet> ReadMaritalStatuses(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetMaritalStatuses);
}

std::unique_ptr<DataSet> ReadFamilyDoctorStatuses(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetFamilyDoctorStatuses);
}

std::unique_ptr<DataSet> ReadUnits(const QString& server, const QString& ticket)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetUnits);
}

std::unique_ptr<DataSet> ReadUnitUsers(const QString& server, const QString& ticket, int unitId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetUnitUsers, unitId);
}

std::unique_ptr<DataSet> ReadUser(const QString& server, const QString& ticket, int userId)
{
    return FacadeProxy::Call({server, ticket}, EditPatientFacade::GetUser, userId);
}

} // namespace qor
