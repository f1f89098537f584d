#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace qor {

class DataSet;

// One row of the "Patient status" box.
struct TPatientStatusRow {
    bool Alert = false;
    QString Name;
    QString Info;
    int EcItemID = 0; // 0 unless the row is a rebate
    QString PrimFuncPara;
    bool FilterArtList = false;
};

// What the patient's status rows are made from.
struct TPatientStatusSources {
    quint8 AgeStatus = 0; // 1 child, 2 elderly
    QString ChildFilter;
    QString ElderlyFilter;
    DataSet* Rebates = nullptr; // EcItemID, Data, ValidTo
    DataSet* Items = nullptr;   // the module's items: EcItemID, EcItemName, PrimFuncPara
    QDate Today;
    DataSet* Codes = nullptr; // the patient's codes in the module: Code, Alert, TermName; none: no rows
};

// The age status row (with a filter text for it), then each listed item's rebate once, while it
// is valid today (a rebate of an item the module does not have is left out), then each of the
// patient's codes with its code system's name and its code.
QList<TPatientStatusRow> PatientStatusRows(const TPatientStatusSources& sources);

// The age status's filter text, empty without one.
QString AgeStatusFilter(quint8 ageStatus, const QString& childFilter, const QString& elderlyFilter);

} // namespace qor
