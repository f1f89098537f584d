#pragma once

#include "RegExport.h"

namespace qor {

// One economy application as a "RegEcModule" element: the application row and its item types,
// items, articles, combined articles, active article lists, code systems, payment items, active
// reports, file exports, agreements, economy units, fee calculations and summation types, and
// every reimbursement unit price. The rows keep the server's keys and refer to each other by them.
class TEcModuleExport : public TRegisterExport {
public:
    explicit TEcModuleExport(int ecModuleId) : m_ecModuleId(ecModuleId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_ecModuleId;
};

} // namespace qor
