/*
 * Sorts the receivers of Danish prescriptions by a unit's central and delegate pharmacy lists. The
 * constructor reads the two lists once, while GetPharmacies() fetches the receivers anew at each
 * call and filters them by address id.
 */
#include "Pharmacies.h"

#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"

#include <QRegularExpression>

namespace qor::vex {

namespace {

constexpr int kEveryUser = -1;
const QString kPrescriptionMessageType = QStringLiteral("QorPrescriptionDk");

} // namespace

bool IsOnPharmacyList(const QString& list, int addressId)
{
    // "\r\n" stands first so that a Windows line end counts as one break. Lines are compared whole
    // and untrimmed: id 12 matches neither "123" nor " 12".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return list.split(lineBreak).contains(QString::number(addressId));
}

TPharmacys::TPharmacys(const FacadeSession& session, int unitId) : m_session(session)
{
    using namespace PrescDkFacade;
    const FacadeDataSet rows = FacadeProxy::Call(session, GetPrescriptionSettings, kEveryUser, unitId);
    // With no record or several there is no single pair of lists to take, so both stay empty.
    // Central and Delegate then give nobody, Other and NotDelegate every receiver.
    if (rows->RecordCount() != 1)
        return;
    rows->First();
    m_centralList = rows->FieldByName(Fields::kCentralPharmacyList).AsString();
    m_delegateList = rows->FieldByName(Fields::kDelegatePharmacyList).AsString();
}

QList<Pharmacy> TPharmacys::GetPharmacies(PharmacyKind kind) const
{
    using namespace PrescDkFacade;
    // The lists may overlap: an id on both passes as Central and as Delegate, but not as Other.
    const auto passes = [&](int addressId) {
        switch (kind) {
        case PharmacyKind::Other:
            return !IsOnPharmacyList(m_centralList, addressId) && !IsOnPharmacyList(m_delegateList, addressId);
        case PharmacyKind::Central:
            return IsOnPharmacyList(m_centralList, addressId);
        case PharmacyKind::Delegate:
            return IsOnPharmacyList(m_delegateList, addressId);
        case PharmacyKind::NotDelegate:
            return !IsOnPharmacyList(m_delegateList, addressId);
        }
        // Reached only for a value outside the enum, which takes no receiver.
        return false;
    };
    QList<Pharmacy> pharmacies;
    const FacadeDataSet receivers = FacadeProxy::Call(m_session, GetReceivers, kPrescriptionMessageType);
    for (receivers->First(); !receivers->Eof(); receivers->Next()) {
        const int addressId = receivers->FieldByName(Fields::kAddressID).AsInteger();
        if (passes(addressId))
            pharmacies.append({receivers->FieldByName(Fields::kName).AsString(), addressId});
    }
    return pharmacies;
}

} // namespace qor::vex
