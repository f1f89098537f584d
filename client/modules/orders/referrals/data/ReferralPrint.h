#pragma once

#include "ReferralXml.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;

namespace Referrals {

inline const QString kGeneralReferralReport = QStringLiteral("GeneralReferral_Card1");
inline const QString kGeneralReferralAnswerReport = QStringLiteral("GeneralReferralAnswer_Card1");

struct ReferralPrintValues {
    QString questionAtIssue;
    QString previousExamination;
    QString anamnesis;
    QString referralComment;
    bool urgent = false;
    QList<Diagnosis> diagnoses;
};

// "GeneralReferral" (one row; empty texts leave their fields empty, Urgent the text "Urgent"
// or empty) and "Diagnosis" (one row per diagnosis).
struct ReferralPrintSets {
    std::unique_ptr<DataSet> referral;
    std::unique_ptr<DataSet> diagnoses;
};

ReferralPrintSets BuildReferralPrintSets(const ReferralPrintValues& values);

struct AnswerPrintValues {
    QString questionAtIssue;
    QString answer;
    QString status; // the status text
};

// "GeneralReferralAnswer", one row; empty values leave their fields empty.
std::unique_ptr<DataSet> BuildAnswerPrintSet(const AnswerPrintValues& values);

} // namespace Referrals

} // namespace qor
