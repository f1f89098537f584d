#pragma once

#include "EDkRegisterNodes.h"

namespace qor {

// A referral type's row, keyed by its ReferralTypeID.
class TEDkReferralTypeItem : public TZVResultItem {
public:
    TEDkReferralTypeItem(TResultItems& collection, int referralTypeId);
    int ReferralTypeID() const { return m_referralTypeId; }

private:
    int m_referralTypeId;
};

// "Referral type": the referral types, added, edited (which rebuilds "Registers") and removed
// after a question.
class TEDkReferralRoot : public TZVScopeItem {
public:
    explicit TEDkReferralRoot(TScopeItems& collection);
    void Populate() override;
    void AddReferralType(TZVScopeItem& node);
    void EditReferralType(TResultItem& row);
    void RemoveReferralType(TResultItem& row);

    TEDkMenu pmReferralType{"pmReferralType"};
};

// "Referral type lists": a node per list; "Add list" from here or from a list node.
class TEDkListRoot : public TZVScopeItem {
public:
    explicit TEDkListRoot(TScopeItems& collection);
    void Populate() override;

    TEDkMenu pmList{"pmList"};
};

// A referral type list showing its referral types; edited on double-click, removed by Delete.
class TEDkListItem : public TZVScopeItem {
public:
    TEDkListItem(TScopeItems& collection, int listId, const QString& listName);
    void Populate() override;
    void EditList();
    bool RemoveList();

    int ListID() const { return m_listId; }
    TEDkMenu pmList{"pmList"};

private:
    int m_listId;
};

// The list menu's commands, on the list root and on every list node.
void AddListCommands(TEDkMenu& menu, TZVScopeItem& owner);

} // namespace qor
