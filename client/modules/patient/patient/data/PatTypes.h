#pragma once

#include "FacadeSession.h"
#include "GetPatientFacade.h"
#include "PatientAttributesXML.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

class QTreeWidget;
class QWidget;

namespace qor {

class DataSet;

// The state of a patient list row; its number is the row's image index.
enum class TzvPatRecItemState : quint8 {
    risNormal,
    risView,
    risOpen,
    risDoubleReg,
    risEditing,
    risRecording,
    risHidden,
    risUnknown,
};

enum class TzvPatListType : quint8 {
    pltMRU,   // recently opened patients
    pltInUse, // open patients
    pltSearchResult,
};

// One row of a patient list.
struct TzvPatRec {
    TzvPatRecItemState State = TzvPatRecItemState::risNormal;
    int ID = 0;
    // First column: the code number in display form, or the birth date.
    QString caption;
    // The further columns: name, then the date or time opened (recent list only), then "".
    QStringList Items;
    // When the patient was opened (recent list).
    QDateTime TimeStamp;
};

// Roles of the tree items AssignTo makes, in column 0: the patient id and the state as an int
// (the list view picks the image by it).
inline constexpr int kPatIdRole = Qt::UserRole;
inline constexpr int kPatStateRole = Qt::UserRole + 1;

// The records behind one patient list of the find-patient page.
class TzvPatList {
public:
    explicit TzvPatList(TzvPatListType listType = TzvPatListType::pltSearchResult) : m_listType(listType) {}

    TzvPatListType ListType() const { return m_listType; }
    void SetListType(TzvPatListType listType) { m_listType = listType; }

    const QList<TzvPatRec>& items() const { return m_items; }
    void Append(TzvPatRec record) { m_items.append(std::move(record)); }
    // Drops the records; initialized stays as it is.
    void Clear() { m_items.clear(); }

    // False until the list was filled.
    bool initialized() const { return m_initialized; }
    void SetInitialized(bool initialized) { m_initialized = initialized; }

    // Clears the view; when initialized, adds one top-level item per record in order: caption in
    // column 0 with kPatIdRole = ID and kPatStateRole = State, Items in the columns after it.
    void AssignTo(QTreeWidget& listItems) const;
    // The first record with that ID whose second Items text (the date or time column) equals text;
    // nullptr when none. Valid until the list changes.
    const TzvPatRec* FindPatID(int id, const QString& text) const;
    bool FindPatIDFront(int id) const;

private:
    TzvPatListType m_listType;
    QList<TzvPatRec> m_items;
    bool m_initialized = false;
};

// Rebuilds list from the rows of dataSet from its current one to the end (the cursor ends at
// Eof); fields PatientID, Name, CodeNumber, BirthDate, DoubleReg and, for a pltMRU list,
// Created. The caption is the code number's display form from the session's code-number
// handler, or the birth date in the short date format without a code number. Double-registered
// patients get risDoubleReg whatever state says.
void FillPatList(DataSet& dataSet, TzvPatList& list, TzvPatRecItemState state);

// The patient's comment as one line: its line breaks, CR LF and lone CR or LF alike, as blanks.
QString CommentOnOneLine(const QString& comment);

// Month and day of date are today's (qor::Today()); the year does not count. False for a null date.
bool IsBirthdayToday(const QDate& date);

// Sets enabled on control and on every widget inside it; nothing for nullptr.
void EnableControlTree(QWidget* control, bool enabled);

// The patient lists ask for this many recent patients (GetPatientFacade::GetRecentPatientList).
inline constexpr int kRecentPatientCount = 20;

// The outside register's document for the code number, asked with the frame data's server and
// ticket. None without asking for an empty code number, none for an empty answer; XmlError for
// an answer that is not a PatientAttributes document.
std::optional<PatientAttributes::TXMLPatientAttributes> GetRegisterPatientDocument(const QString& codeNumber);

// Replaces the content of into with the search result (CallInto): a code number that is not
// blank searches by it (untrimmed); else a name that is not blank or a birth date searches by
// both with maxHits; else the empty search result.
void SearchPatients(DataSet& into, const FacadeSession& session, const QString& codeNumber, const QString& name,
                    const QDate& birthDate, int maxHits);

// The patient's stored photo, the bytes of a JPEG file; empty when the patient has none.
QByteArray ReadPatientPhoto(const FacadeSession& session, int patientId);

} // namespace qor
