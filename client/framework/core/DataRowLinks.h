#pragma once

#include "BusMessages.h"
#include "IDataRowLinkList.h"
#include "ModuleIds.h"

#include <QString>
#include <memory>
#include <vector>

namespace qor {

class DataSet;
class IBusPoster;
class TZVFrameData;

enum class TDataRowLinkKind { lkNone = 0, lkCasebook = 1, lkDataRow = 2 };

// A link to a journal data row, or to a whole casebook when it names no row.
struct TZVDataRowLink {
    int JournalTypeID = -1;
    int DataRowID = -1;
    int PatientID = -1;
    int Version = -1;
    TModuleID ModuleID = TModuleID::miNone;
    QString Caption;
    QString ModuleCaption;
    QString Text;

    void Clear() { *this = TZVDataRowLink(); }
    // A row when a row is named, else a casebook when a journal type is, else none.
    TDataRowLinkKind GetKind() const;
    // Text, or the caption when there is no text.
    QString GetDisplayText() const;
};

// Links with a subject, a text and the module name: the link clipboard and the "send to" payload.
class TZVDataRowLinkList final : public IDataRowLinkList {
public:
    // poster hears each added link; nullptr for a list nobody listens to.
    explicit TZVDataRowLinkList(IBusPoster* poster = nullptr);

    QString Subject;
    QString Text;
    QString ModuleName;

    int Count() const override { return int(m_links.size()); }
    // qor::Exception for an index out of range.
    TZVDataRowLink& GetLink(int index);
    const TZVDataRowLink& GetLink(int index) const;
    // Appends an empty link for the caller to fill and posts WM_LINK_CLIPBOARD_CHANGED.
    TZVDataRowLink& AddLink();
    // The same with the link's row, casebook type and patient set before 1046 is posted.
    TZVDataRowLink& AddLink(int dataRowId, int journalTypeId, int patientId);
    // Drops the links and the texts.
    void Clear() override;

private:
    IBusPoster* m_poster;
    std::vector<std::unique_ptr<TZVDataRowLink>> m_links;
};

// The link the current row of a stored link list names: JournalTypeID, ModuleID and DataRowID
// (null for a whole casebook), of the patient.
TZVDataRowLink LinkOfRow(const DataSet& rows, int patientId);
// The patient's own link (journal type 0) when patientId is above 0, then the link of every row of
// the stored link list with its module's name as caption, of the patient when there is one.
void AddStoredLinks(TZVDataRowLinkList& links, DataSet& rows, int patientId, const TZVFrameData& frameData);

// Warns when links of the clipboard cannot be pasted for the patient: some of them are of another
// patient, or all are. Nothing when every link is the patient's or there are none.
void ReportLinkPasteProblem(int patientId, const TZVDataRowLinkList& links);

} // namespace qor
