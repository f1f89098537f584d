#pragma once

#include "FacadeSession.h"

#include <QList>
#include <QString>

namespace qor::vex {

// A pharmacy that takes Danish prescriptions, as the address register has it.
struct Pharmacy {
    QString name;
    int addressId = 0;

    bool operator==(const Pharmacy&) const = default;
};

// Which receivers GetPharmacies gives.
enum class PharmacyKind {
    Other = 0,       // on neither the central nor the delegate list
    Central = 1,     // on the central list
    Delegate = 2,    // on the delegate list
    NotDelegate = 3, // not on the delegate list
};

// The central and delegate pharmacy lists of the unit's prescriber records
// (IPrescDk.GetPrescriptionSettings for every user of the unit): taken only when there
// is exactly one record, else both stay empty. Facade failures pass to the caller.
class TPharmacys {
public:
    TPharmacys(const FacadeSession& session, int unitId);

    // The receivers of "QorPrescriptionDk" messages (IPrescDk.GetReceivers) of that kind, in
    // the order the server gives them.
    QList<Pharmacy> GetPharmacies(PharmacyKind kind) const;

    const QString& CentralPharmacyList() const { return m_centralList; }
    const QString& DelegatePharmacyList() const { return m_delegateList; }

private:
    FacadeSession m_session;
    QString m_centralList;
    QString m_delegateList;
};

// Whether the address id is on the list: a text of address ids, one per line.
bool IsOnPharmacyList(const QString& list, int addressId);

} // namespace qor::vex
