/*
 * Wraps the note, keyword and key-value recordsets of the facade in typed accessors that read the
 * current row, and takes a note through loading, reading and saving. Loading swaps in all three
 * recordsets together, and for stored notes the keyword levels are then computed. The keyword
 * cursor steers the key values: reading a keyword's value filters, sorts and moves the key-value
 * rows to match it, so callers must stand on the right keyword row first. Edits stay in the local
 * recordsets until Save sends them.
 */
#include "CaseBookNote.h"

#include "CaseBookMemoFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ZvTerm.h"

#include <QStringList>

#include <unordered_map>

namespace qor {

namespace {

namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;

const Field& FieldOf(const TTypedADODataSet& rows, const QString& name)
{
    return rows.Rows().FieldByName(name);
}

// The records of a batch recordset split by their leading DataRowID into recordsets of the
// other fields, every row Unchanged, on its first row.
class RowsByDataRow {
public:
    // Field 0 of the batch is the DataRowID and is dropped, so field index of a split recordset
    // comes from field index + 1 of the batch: its field 0 is the batch's field 1.
    explicit RowsByDataRow(DataSet& batch) : m_fields(batch.FieldDefs().mid(1))
    {
        for (batch.First(); !batch.Eof(); batch.Next()) {
            // A new id gets a null entry here and its recordset just below. The records of one id
            // need not be adjacent in the batch; they keep their relative order.
            std::unique_ptr<DataSet>& rows = m_rows[batch.FieldByIndex(0).AsInteger()];
            if (!rows)
                rows = Empty();
            rows->Append();
            for (int index = 0; index < m_fields.size(); ++index)
                rows->FieldByIndex(index).SetValue(batch.FieldByIndex(index + 1).Value());
            rows->Post();
        }
        for (const auto& [dataRowId, rows] : m_rows) {
            // Without this the copied rows would count as local changes, and a later Save would
            // send them although nobody edited them.
            rows->AcceptChanges();
            rows->First();
        }
    }

    // The row's records; an empty recordset for a row without any.
    std::unique_ptr<DataSet> Take(int dataRowId)
    {
        // Moves the recordset out, so a second call for the same id gives an empty one. An unknown
        // id adds a null entry, which ends the same way.
        std::unique_ptr<DataSet> rows = std::move(m_rows[dataRowId]);
        return rows ? std::move(rows) : Empty();
    }

private:
    // Has the columns but no rows, so lookups by field name still work for a note without keywords
    // or key values.
    std::unique_ptr<DataSet> Empty() const
    {
        auto rows = std::make_unique<DataSet>();
        for (const FieldDef& def : m_fields)
            rows->AddFieldDef(def);
        return rows;
    }

    QList<FieldDef> m_fields;
    std::unordered_map<int, std::unique_ptr<DataSet>> m_rows;
};

// The current record of the rows alone, Unchanged, on its first row.
std::unique_ptr<DataSet> CurrentRecordOf(DataSet& rows)
{
    auto record = std::make_unique<DataSet>();
    for (const FieldDef& def : rows.FieldDefs())
        record->AddFieldDef(def);
    record->Append();
    for (int index = 0; index < rows.FieldCount(); ++index)
        record->FieldByIndex(index).SetValue(rows.FieldByIndex(index).Value());
    record->Post();
    record->AcceptChanges();
    record->First();
    return record;
}

} // namespace

QString TCBMCustomKey::KeyFieldName() const
{
    return kCBMKeyID;
}

qint16 TCBMCustomKey::CBMKeyID() const
{
    // Paragraph ids count from 0, so the 32768 paragraphs a note can hold end at 32767, the
    // highest value of a qint16.
    return qint16(FieldOf(*this, kCBMKeyID).AsInteger());
}

int TCBMCustomKey::TermID() const
{
    return FieldOf(*this, kTermID).AsInteger();
}

bool TCBMCustomKey::HasTermID() const
{
    return !FieldOf(*this, kTermID).IsNull();
}

QString TCBMCustomKey::TermName() const
{
    return FieldOf(*this, kTermName).AsString();
}

int TCBMCustomKey::SortOrder() const
{
    return FieldOf(*this, kSortOrder).AsInteger();
}

qint16 TCBMCustomKey::ParentCBMKeyID() const
{
    // A null parent reads as 0, which is also the id of a note's first paragraph, so ask HasParent
    // before relying on this.
    return qint16(FieldOf(*this, kParentCBMKeyID).AsInteger());
}

bool TCBMCustomKey::HasParent() const
{
    return !FieldOf(*this, kParentCBMKeyID).IsNull();
}

QString TCBMCustomKey::TermValue() const
{
    return FieldOf(*this, kTermValue).AsString();
}

QString TCBMCustomKey::Text() const
{
    return FieldOf(*this, kText).AsString();
}

void TCBMCustomKey::SortBySortOrder()
{
    Rows().SetSort(QStringLiteral("SortOrder ASC"));
}

void TCBMKeywordExt::BuildLevels()
{
    // Levels of an earlier load must go, since ids start over in each note and would match
    // wrongly.
    m_levels.clear();
    for (Rows().First(); !Rows().Eof(); Rows().Next()) {
        int level = 0;
        if (HasParent()) {
            // Looks only among rows already walked. Ids 0, 1 and 2 with parents none, 0 and 1 get
            // the levels 0, 1 and 2; if row 1 stood before row 0 it would get 0.
            const auto parent = m_levels.constFind(QString::number(ParentCBMKeyID()));
            if (parent != m_levels.cend())
                level = *parent + 1;
        }
        m_levels.insert(QString::number(CBMKeyID()), level);
    }
    Rows().First();
}

int TCBMKeywordExt::Level() const
{
    return m_levels.value(QString::number(CBMKeyID()), -1);
}

QString TCaseBookMemo::Title() const
{
    return FieldOf(*this, kTitle).AsString();
}

void TCaseBookMemo::SetTitle(const QString& title)
{
    // Changes the current local row only.
    Rows().FieldByName(kTitle).SetAsString(title);
}

std::unique_ptr<TCaseBookMemo> TCaseBookMemo::LoadNotes(const FacadeSession& session, int patientId, int journalTypeId)
{
    return std::make_unique<TCaseBookMemo>(FacadeProxy::Call(session, facade::GetNotes, patientId, journalTypeId));
}

TCaseBookNote::TCaseBookNote()
    : TCaseBookMemo(std::make_unique<DataSet>()), m_keywords(std::make_unique<TCBMKeywordExt>(std::make_unique<DataSet>())),
      m_keyValues(std::make_unique<TCBMKeyValue>(std::make_unique<DataSet>()))
{
}

void TCaseBookNote::Load(const FacadeSession& session, int dataRowId, int version)
{
    auto [note, keywords, keyValues] = version == -1 ? FacadeProxy::Call(session, facade::GetNote, dataRowId)
                                                     : FacadeProxy::Call(session, facade::GetNoteVersion, dataRowId, version);
    AttachAll(std::move(note), std::move(keywords), std::move(keyValues));
    m_keywords->BuildLevels();
}

QHash<int, std::shared_ptr<TCaseBookNote>> TCaseBookNote::LoadBatch(const FacadeSession& session, const QList<int>& dataRowIds)
{
    auto [notes, keywords, keyValues] = FacadeProxy::Call(session, facade::GetNoteBatch, dataRowIds);
    // The split recordsets own copies of the records, so the notes built below do not depend on
    // the batch.
    RowsByDataRow keywordsOf(*keywords);
    RowsByDataRow keyValuesOf(*keyValues);
    QHash<int, std::shared_ptr<TCaseBookNote>> loaded;
    for (notes->First(); !notes->Eof(); notes->Next()) {
        const int dataRowId = notes->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        auto note = std::make_shared<TCaseBookNote>();
        // The note's own recordset keeps its DataRowID column, unlike the keywords and key values,
        // which lose theirs in the split.
        note->AttachAll(CurrentRecordOf(*notes), keywordsOf.Take(dataRowId), keyValuesOf.Take(dataRowId));
        note->m_keywords->BuildLevels();
        loaded.insert(dataRowId, std::move(note));
    }
    return loaded;
}

void TCaseBookNote::LoadNew(const FacadeSession& session)
{
    auto [note, keywords, keyValues] = FacadeProxy::Call(session, facade::NewNote);
    AttachAll(std::move(note), std::move(keywords), std::move(keyValues));
}

void TCaseBookNote::Save(const FacadeSession& session)
{
    Rows().MarkModified();
    FacadeProxy::Call(session, facade::SaveNote, Rows(), m_keywords->Rows(), m_keyValues->Rows());
}

void TCaseBookNote::AttachAll(std::unique_ptr<DataSet> note, std::unique_ptr<DataSet> keywords,
                              std::unique_ptr<DataSet> keyValues)
{
    // Only the recordsets are exchanged. The keyword and key-value objects stay, so references
    // from Keywords() and KeyValues() remain valid across a reload.
    Attach(std::move(note));
    m_keywords->Attach(std::move(keywords));
    m_keyValues->Attach(std::move(keyValues));
}

bool TCaseBookNote::ToKeyValuesOfCurrentKeyword()
{
    // Both recordsets use CBMKeyID as key field, so the keyword's id as text selects its key
    // values.
    m_keyValues->FilterByKeys(QString::number(m_keywords->CBMKeyID()));
    m_keyValues->SortBySortOrder();
    m_keyValues->Rows().First();
    return !m_keyValues->Rows().IsEmpty();
}

QString TCaseBookNote::GetValueText()
{
    // Key values win over TermValue. With "Left" at SortOrder 0 and "Right" at 1 the result is
    // "Left,Right", without a blank after the comma.
    if (!ToKeyValuesOfCurrentKeyword())
        return m_keywords->TermValue();
    QStringList names;
    for (; !m_keyValues->Rows().Eof(); m_keyValues->Rows().Next())
        names << m_keyValues->TermName();
    return names.join(QLatin1Char(','));
}

QString TCaseBookNote::GetValueTermNames(const TermLookup& terms)
{
    // Takes names from the cache by TermID, whereas GetValueText takes those stored in the rows. A
    // difference between the two results therefore shows that terms have changed since the note
    // was saved.
    if (!ToKeyValuesOfCurrentKeyword())
        return {};
    QStringList names;
    for (; !m_keyValues->Rows().Eof(); m_keyValues->Rows().Next()) {
        if (const TzvTerm* term = terms(m_keyValues->TermID()))
            names << term->termName;
    }
    return names.join(QLatin1Char(','));
}

void TCaseBookNote::SignNote(const FacadeSession& session, int dataRowId, int version)
{
    FacadeProxy::Call(session, facade::SignNote, dataRowId, version);
}

void TCaseBookNote::DeleteNote(const FacadeSession& session, int dataRowId)
{
    TCaseBookNote note;
    note.Load(session, dataRowId);
    for (DataSet* rows : {&note.Keywords().Rows(), &note.Rows()}) {
        // Moves to the last row again after each Delete and stops when no row is left. The
        // deletions are local changes that the SaveNote call below sends.
        for (rows->Last(); !rows->IsEmpty(); rows->Last())
            rows->Delete();
    }
    FacadeProxy::Call(session, facade::SaveNote, note.Rows(), note.Keywords().Rows(), note.KeyValues().Rows());
}

bool TCaseBookNoteFacade::OnlyPredefinedKeywords(const FacadeSession& session, int journalTypeId)
{
    return FacadeProxy::Call(session, facade::OnlyPredefinedKeywords, journalTypeId);
}

} // namespace qor
