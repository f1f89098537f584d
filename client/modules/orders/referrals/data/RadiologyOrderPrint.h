#pragma once

#include "ReferralXml.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qor {

class DataSet;

namespace Referrals {

// What a radiology order's printout shows, from the editor's fields or from a stored order.
// Null dates and absent numbers leave their fields empty.
struct OrderPrintValues {
    QString anamnesis;
    QString previousExamination;
    QString question;
    QString referralComment;
    bool preliminaryResult = false;
    bool urgent = false;
    bool imagesWanted = false;
    QDateTime wantedDate;
    std::optional<int> length;
    std::optional<int> weight;
    QDateTime lastMenstruation;
    bool pregnant = false;
    QString creatininValue;
    QString creatininUnit;
    QDateTime creatininDate;

    struct Examination {
        QString name;
        QString code;
        QString locationCaption;
        QString cost; // currency text without a symbol; empty for none
    };
    QList<Examination> examinations;

    struct Medication {
        QString name;
        QString dosage;
        QDateTime start;
        QDateTime end;
    };
    QList<Medication> medications;
    QList<Diagnosis> diagnoses;
};

// The report's datasets, named as the report knows them: "OrderInfo" (one row), then
// "Examinations", "Medication" and "Diagnoses", one row per entry in order.
struct OrderPrintSets {
    std::unique_ptr<DataSet> orderInfo;
    std::unique_ptr<DataSet> examinations;
    std::unique_ptr<DataSet> medication;
    std::unique_ptr<DataSet> diagnoses;
};

inline const QString kRadiologyOrderReport = QStringLiteral("RadiologyOrder_Card1");

OrderPrintSets BuildOrderPrintSets(const OrderPrintValues& values);

// Rounds half to even, as the printout's whole numbers do.
int RoundHalfEven(double value);

} // namespace Referrals

} // namespace qor
