/*
 * Builds patient list rows from server datasets, shows them in a tree view and wraps the patient
 * calls that need a decision first. FillPatList reads row by row, RecordOf makes each record with
 * a CaptionMaker supplying the first column, and AssignTo later turns the records into tree items.
 * RecordOf sets the column order that FindPatID relies on, so the two must change together.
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

namespace search = GetPatientFacade::Fields; // the search and recent rows

// Applies the date-and-time rule at midnight, so a null date and 0100-01-01 both count as empty.
bool IsEmptyDay(const QDate& date)
{
    return IsEmptyDate(QDateTime(date, QTime(0, 0)));
}

QTreeWidgetItem* ItemOf(const TzvPatRec& record)
{
    // Made without a parent; the tree it is added to takes ownership.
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
        const QString codeNumber = dataSet.FieldByName(search::kCodeNumber).AsString();
        if (codeNumber.isEmpty())
            return DateToShortStr(false, dataSet.FieldByName(search::kBirthDate).AsDateTime());
        if (!m_codeNumbers)
            m_codeNumbers.emplace(GetCodeNumberHandler());
        // The number must be set before its display form is read. One that fits no type shows as
        // stored.
        m_codeNumbers->SetCodeNumber(codeNumber);
        return m_codeNumbers->DisplayCodeNumber();
    }

private:
    // Kept for the rest of the fill, so the handler is fetched at most once per FillPatList.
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
    record.State = dataSet.FieldByName(search::kDoubleReg).AsBoolean() ? TzvPatRecItemState::risDoubleReg : state;
    record.caption = captions.CaptionOf(dataSet);
    record.ID = dataSet.FieldByName(search::kPatientID).AsInteger();
    record.Items.append(dataSet.FieldByName(search::kName).AsString().trimmed());
    if (listType == TzvPatListType::pltMRU) {
        record.TimeStamp = dataSet.FieldByName(search::kCreated).AsDateTime();
        record.Items.append(OpenedText(record.TimeStamp));
    } else {
        // Holds the place of the date column, as FindPatID finds it by position.
        record.Items.append(QString());
    }
    record.Items.append(QString());
    return record;
}

} // namespace

// List and small functions

void TzvPatList::AssignTo(QTreeWidget& listItems) const
{
    // Cleared before the check, so a list that was not filled still empties the view.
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
        // value(1) gives an empty string when there are fewer columns, so such a record matches an
        // empty text.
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
    // The list type must be set before the fill, as it decides whether Created is read.
    list.Clear();
    CaptionMaker captions;
    for (; !dataSet.Eof(); dataSet.Next())
        list.Append(RecordOf(dataSet, list.ListType(), state, captions));
    // Reached for an empty dataset too. If reading a row throws, the flag stays as it was and the
    // list holds the rows read so far.
    list.SetInitialized(true);
}

QString CommentOnOneLine(const QString& comment)
{
    // The pair comes first in the pattern, so "a\r\nb" becomes "a b" with one blank, not two.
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
    // Set on each widget because one disabled by itself stays disabled when its parent is enabled.
    // Individual settings made earlier are overwritten.
    for (QWidget* child : control->findChildren<QWidget*>())
        child->setEnabled(enabled);
}

// Patient operations with more to them than one call

std::optional<PatientAttributes::TXMLPatientAttributes> GetRegisterPatientDocument(const QString& codeNumber)
{
    if (codeNumber.isEmpty())
        return std::nullopt;
    const QString answer = FacadeProxy::Call(SessionFrameData().Facade(), GetPatientFacade::GetRegisterPatientAttributes,
                                             codeNumber);
    if (answer.isEmpty())
        return std::nullopt;
    return PatientAttributes::LoadPatientAttributes(answer);
}

void SearchPatients(DataSet& into, const FacadeSession& session, const QString& codeNumber, const QString& name,
                    const QDate& birthDate, int maxHits)
{
    // A blank name with a birth date of 5 March 1972 still takes the second branch, and the name
    // is sent as it stands.
    if (!codeNumber.trimmed().isEmpty())
        CallInto(into, session, GetPatientFacade::FindByCodeNumber, codeNumber);
    else if (!name.trimmed().isEmpty() || !IsEmptyDay(birthDate))
        CallInto(into, session, GetPatientFacade::SearchPatientList, name, birthDate, maxHits);
    else
        CallInto(into, session, EditPatientFacade::GetEmptyPatientList);
}

QByteArray ReadPatientPhoto(const FacadeSession& session, int patientId)
{
    const std::unique_ptr<DataSet> photo = FacadeProxy::Call(session, EditPatientFacade::GetPatientPhoto, patientId);
    // No row gives empty bytes, and so does a row whose photo is null.
    if (photo->IsEmpty())
        return {};
    photo->First();
    return photo->FieldByName(EditPatientFacade::Fields::kPhoto).AsBytes();
}

} // namespace qor
