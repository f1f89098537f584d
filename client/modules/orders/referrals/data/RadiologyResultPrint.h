#pragma once

#include "RadiologyResultXML.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace qor {

class DataSet;

namespace Referrals {

// What a radiology result's printout shows, from the editor's tree or a stored result.
struct ResultPrintValues {
    QString status; // the status text
    QString medicalOpinion;

    struct Examination {
        QString name;
        QString code;
        QString location; // the text printed
        QDateTime date;   // null for none; printed as the day
        QString comment;
        QString reference;
        QList<RadiologyMethod> methods;
    };
    QList<Examination> examinations;
};

// "Findings" (the main data: one row per finding, the method's and the examination's columns
// repeated on each; a method without findings and an examination without methods one row
// each) and "Result" (one row: Status, MedicalOpinion).
struct ResultPrintSets {
    std::unique_ptr<DataSet> findings;
    std::unique_ptr<DataSet> result;
};

inline const QString kRadiologyResultReport = QStringLiteral("RadiologyResult_Card1");

ResultPrintSets BuildResultPrintSets(const ResultPrintValues& values);

} // namespace Referrals

} // namespace qor
