#pragma once

#include "ZVTypedADODataSet.h"

#include "FacadeSession.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <functional>
#include <memory>

namespace qor {

class TzvTerm;

// The term of an id from the session's term cache; nullptr for a term the cache does not know.
using TermLookup = std::function<TzvTerm*(int termId)>;

// The rows of a note's keyword or key-value recordset, keyed by "CBMKeyID".
class TCBMCustomKey : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;

    QString KeyFieldName() const override;

    qint16 CBMKeyID() const;
    // Null without a keyword term: 0.
    int TermID() const;
    bool HasTermID() const;
    QString TermName() const;
    int SortOrder() const;
    qint16 ParentCBMKeyID() const;
    bool HasParent() const;
    QString TermValue() const;
    QString Text() const;
    // The local order "SortOrder ASC".
    void SortBySortOrder();
};

class TCBMKeyword : public TCBMCustomKey {
public:
    using TCBMCustomKey::TCBMCustomKey;
};

// Keyword rows with the level of each: 0 for a keyword without parent, the parent's level plus 1
// for one whose parent came before it, else 0.
class TCBMKeywordExt : public TCBMKeyword {
public:
    using TCBMKeyword::TCBMKeyword;

    // Walks the rows in recordset order.
    void BuildLevels();
    // The current row's level; -1 when BuildLevels did not see its CBMKeyID.
    int Level() const;

private:
    QMap<QString, int> m_levels; // by CBMKeyID as decimal text
};

class TCBMKeyValue : public TCBMCustomKey {
public:
    using TCBMCustomKey::TCBMCustomKey;
};

// Note rows, one or many.
class TCaseBookMemo : public TdsDataRowVersion {
public:
    using TdsDataRowVersion::TdsDataRowVersion;

    QString Title() const;
    void SetTitle(const QString& title);

    // The notes of the patient in the journal type (GetNotes), without keywords.
    static std::unique_ptr<TCaseBookMemo> LoadNotes(const FacadeSession& session, int patientId, int journalTypeId);
};

// One note with its keywords and key values, as the facade hands out a version of it. A note
// holds at most 32768 paragraphs: CBMKeyID is 16 bits.
class TCaseBookNote : public TCaseBookMemo {
public:
    // Three empty recordsets until Load or LoadNew.
    TCaseBookNote();

    TCBMKeywordExt& Keywords() { return *m_keywords; }
    TCBMKeyValue& KeyValues() { return *m_keyValues; }

    // The newest version for -1 (GetNote), else that version (GetNoteVersion); builds the levels.
    void Load(const FacadeSession& session, int dataRowId, int version = -1);
    // The newest versions of the notes among those rows in one call (GetNoteBatch), each as Load
    // gives it, by DataRowID; a row that is no note has none.
    static QHash<int, std::shared_ptr<TCaseBookNote>> LoadBatch(const FacadeSession& session, const QList<int>& dataRowIds);
    // The empty recordsets of a new note (NewNote); no levels.
    void LoadNew(const FacadeSession& session);
    // Sends the note row and every local change of the keywords and key values (SaveNote). The
    // note row goes as changed even when no field of it was, since the server makes the next
    // version from it.
    void Save(const FacadeSession& session);

    // The value of the current keyword row: its key values' names by SortOrder joined with ","
    // (KeyValues stays filtered to them), or its TermValue when it has none.
    QString GetValueText();
    // The names the term cache gives the current keyword row's key values, by SortOrder, joined
    // with ","; values the cache does not know are left out; empty without key values.
    QString GetValueTermNames(const TermLookup& terms);

    static void SignNote(const FacadeSession& session, int dataRowId, int version);
    // Loads the newest version, deletes its keyword rows and note rows and saves that.
    static void DeleteNote(const FacadeSession& session, int dataRowId);

private:
    void AttachAll(std::unique_ptr<DataSet> note, std::unique_ptr<DataSet> keywords, std::unique_ptr<DataSet> keyValues);
    // KeyValues filtered to the current keyword row's, by SortOrder, on the first; false without any.
    bool ToKeyValuesOfCurrentKeyword();

    std::unique_ptr<TCBMKeywordExt> m_keywords;
    std::unique_ptr<TCBMKeyValue> m_keyValues;
};

// The class operations of the note facade that need no note.
class TCaseBookNoteFacade {
public:
    // Notes of the journal type may only use the keywords of its catalogue.
    static bool OnlyPredefinedKeywords(const FacadeSession& session, int journalTypeId);
};

} // namespace qor
