#pragma once

#include <QString>

namespace qor {

class Registry;

// What our bill validation library checks, set in the machine's configuration under the bill
// validation key: "ReferralArticleLimit" (integer, 0 for none) is the number of article lines of
// one category that the other bills of a referral may hold before a bill draws a warning;
// "RequireMainArticle" (Boolean) warns of a bill without a main article.
struct TBillRuleSettings {
    int referralArticleLimit = 12;
    bool requireMainArticle = true;
};

TBillRuleSettings ReadBillRuleSettings(const Registry& machine);

// The answer "Result" to a request "DkVal_Bill": the gravest severity of the rules the bill
// breaks ("sevNone" when none) and their messages, one a line. A request that is no bill is an
// error.
QString JudgeBillRequest(const QString& requestXml, const TBillRuleSettings& settings);

} // namespace qor
