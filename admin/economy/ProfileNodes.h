#pragma once

#include "EconomyNodes.h"

namespace qor {

// "Agreements" of a SWEPRIVATE application: the active ones, with "Inactive" for the others; New
// and double click open the agreement dialog. Agreements are not deleted from the list.
class TEcContractRootItem : public TEcScopeItem {
public:
    explicit TEcContractRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

protected:
    TEcContractRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool ListsActive() const { return true; }
};

class TEcInactiveContractRootItem : public TEcContractRootItem {
public:
    explicit TEcInactiveContractRootItem(TScopeItems& collection);

private:
    bool ListsActive() const override { return false; }
};

// "Application profiles" of an application: one node per profile; New opens the profile dialog.
class TEcModuleProfileRootItem : public TEcScopeItem {
public:
    explicit TEcModuleProfileRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;
};

// One application profile: its included articles and article lists.
class TEcModuleProfileItem : public TZVScopeItem {
public:
    TEcModuleProfileItem(TScopeItems& collection, int ecModuleProfileId, const QString& name);
    int EcModuleProfileID() const { return m_ecModuleProfileId; }
    void Populate() override;

private:
    int m_ecModuleProfileId;
};

// What a profile includes: its articles or its article lists.
struct TEcProfileMemberKind;

// "Included articles" or "Included articles lists" of a profile: New adds active members of the
// application; delete removes one after a question.
class TEcProfileMemberRootItem : public TEcScopeItem {
public:
    TEcProfileMemberRootItem(TScopeItems& collection, const TEcProfileMemberKind& kind);
    void Populate() override;
    void NewItem() override;

private:
    int ProfileID() const;
    void Remove(TResultItem& row);

    const TEcProfileMemberKind& m_kind;
};

// "Reimbursement unit price" and "Fee calculation": a list of records of the application, each
// edited in its dialog and deleted after a question (a refused delete says nothing).
struct TEcRecordListKind;

class TEcRecordListRootItem : public TEcScopeItem {
public:
    TEcRecordListRootItem(TScopeItems& collection, const TEcRecordListKind& kind);
    void Populate() override;
    void NewItem() override;

private:
    void Delete(TResultItem& row);

    const TEcRecordListKind& m_kind;
};

const TEcRecordListKind& EcPriceLevelsKind();
const TEcRecordListKind& EcFeeCalculatesKind();

// "Summation types": the active ones, with "Inactive" for the others; New on both; delete
// inactivates one in use.
class TEcSummationTypeRootItem : public TEcScopeItem {
public:
    explicit TEcSummationTypeRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

protected:
    TEcSummationTypeRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool ListsActive() const { return true; }
};

class TInactiveEcSummationTypeRootItem : public TEcSummationTypeRootItem {
public:
    explicit TInactiveEcSummationTypeRootItem(TScopeItems& collection);

private:
    bool ListsActive() const override { return false; }
};

} // namespace qor
