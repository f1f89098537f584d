#pragma once

#include "EDkRegisterNodes.h"

namespace qor {

struct TAgreementValues;

// "Agreements": a node per agreement of the server; "Add agreement" in the agreement dialog.
class TEDkAgreementRoot : public TZVScopeItem {
public:
    explicit TEDkAgreementRoot(TScopeItems& collection);
    void Populate() override;
    void AddAgreement();

    TEDkMenu pmAgreement{"pmAgreement"};
};

// An agreement, shown by its name: edited on double-click, removed by Delete after a question.
class TEDkAgreementItem : public TZVScopeItem {
public:
    TEDkAgreementItem(TScopeItems& collection, int agreementId, const QString& name);
    void Populate() override {}
    void EditAgreement();
    bool RemoveAgreement();

    int AgreementID() const { return m_agreementId; }

private:
    int m_agreementId;
};

} // namespace qor
