#pragma once

#include <QList>
#include <QString>

namespace qor {

class TZVPatient;
struct TZVUnit;

// Each check answers what blocks sending a prescription or aid form as message lines, each
// ending in CR LF; an empty text passes.

// The receiver's electronic identity fits the message (13 characters at most; none passes).
QString CheckReceiverEid(const QString& eid);

// One prescriber settings row of a user at a unit.
struct TPrescriberCodes {
    QString prescriberCode;
    QString workPlaceCode;
    QString bankGiro;
    QString plusGiro;
};

// What the prescriber check reads of a user at a unit.
struct TPrescriberFacts {
    QString name;
    // Every settings row of the user and unit: the codes are checked only when there is one.
    QList<TPrescriberCodes> settingsRows;
    // The user's settings "AccountType" (0 none, 1 Bankgiro, 2 Plusgiro) and "PrescriberType".
    int accountType = 0;
    QString prescriberType;
    // The fee asked for; a giro account is checked only above 0.
    int fee = 0;
};

QString CheckPrescriber(const TPrescriberFacts& prescriber);
// The patient's name, sex for a type "B" code number, the personal number when required, the
// address (non-empty parts only when required) and the home phone.
QString CheckPatient(const TZVPatient& patient, bool codeNumberRequired, bool addressRequired);
QString CheckUnit(const TZVUnit& unit);

} // namespace qor
