#pragma once

#include "CaseBookNote.h"

namespace qor {

// The templates of a journal type.
class TCBMTemplate : public TTypedADODataSet {
public:
    TCBMTemplate();

    int TemplateID() const;
    QString TemplateName() const;
    void Load(const FacadeSession& session, int journalTypeId);
};

// The rows of one template, by TTermID.
class TCBTemplateTerm : public TTypedADODataSet {
public:
    TCBTemplateTerm();

    int TTermID() const;
    int ParentTTermID() const;
    bool HasParent() const;
    // 0 for a row without term.
    int TermID() const;
    QString TermValue() const;
    QString Text() const;
    void Load(const FacadeSession& session, int templateId);
};

// Every keyword term offered for notes.
class TAvailableKeyWords : public TdsTerm {
public:
    using TdsTerm::TdsTerm;
    // Loads the catalogue (GetAvailableKeywords).
    explicit TAvailableKeyWords(const FacadeSession& session);

    // The cache term of the catalogue's keyword: by id and name when the id is above 0 and one
    // row has both, else by the name alone (the first row of that name); nullptr when the
    // catalogue has no such keyword or the cache no such term. The filter stays set.
    TzvTerm* FindTerm(int termId, const QString& termName, const TermLookup& terms);
};

// The keyword terms of one journal type.
class TJournalTypeKeyWords : public TdsTerm {
public:
    // Loads the catalogue (GetJournalTypeKeywords).
    TJournalTypeKeyWords(const FacadeSession& session, int journalTypeId);
};

} // namespace qor
