#pragma once

#include "FacadeSession.h"
#include "InstalledService.h"
#include "ReferralXml.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVParty;

namespace Referrals {

// The server's answers the referral and radiology parts read: the message types of an
// address, the radiology catalogues and the addresses that take radiology orders.
class IReferralSource {
public:
    virtual ~IReferralSource() = default;

    // MsgType, Active.
    virtual std::unique_ptr<DataSet> AddressMessageTypes(int addressId) = 0;
    // CatID, Name, ReadOnlyItems.
    virtual std::unique_ptr<DataSet> RadiologyCatalogues(int addressId) = 0;
    // The catalogue item fields (DocumentRadiologyFacade.h).
    virtual std::unique_ptr<DataSet> RadiologyCatalogueItems(int catId) = 0;
    // AddressId.
    virtual std::unique_ptr<DataSet> RadiologyReceivers() = 0;
};

// The reads through the document facade of the party's session.
class FacadeReferralSource : public IReferralSource {
public:
    explicit FacadeReferralSource(const TZVParty* party) : m_party(party) {}

    std::unique_ptr<DataSet> AddressMessageTypes(int addressId) override;
    std::unique_ptr<DataSet> RadiologyCatalogues(int addressId) override;
    std::unique_ptr<DataSet> RadiologyCatalogueItems(int catId) override;
    std::unique_ptr<DataSet> RadiologyReceivers() override;

private:
    const TZVParty* m_party;
};

// Whether the address takes the message type: false for no address (id 0 or less); with
// activeOnly the type's row must also be Active.
bool ReceiverAccepts(IReferralSource& source, int addressId, const QString& messageType, bool activeOnly);

// What the patient's casebook holds beyond the documents: the patient's diagnoses and the
// latest registered measures. A part without it offers neither the diagnosis pick nor the
// update of the patient's values.
class IPatientClinicalValues {
public:
    virtual ~IPatientClinicalValues() = default;

    // The diagnosis the user picks among the patient's contact and chronic diagnoses; none
    // when the user cancels.
    virtual std::optional<Diagnosis> PickDiagnosis(const TZVParty& party) = 0;

    enum class Measure { Length = 1, Weight = 2, Creatinine = 3 };
    struct Value {
        QString value;
        QDateTime date; // null when the value has none
    };
    // The latest value registered since from; none unless exactly one is found.
    virtual std::optional<Value> LatestValue(const TZVParty& party, Measure measure, const QDateTime& from) = 0;
};

// The values the editor parts are made with; nullptr when none is installed.
inline IPatientClinicalValues* InstalledPatientClinicalValues()
{
    return InstalledService<IPatientClinicalValues>::Get();
}
// Installs the values for the process and returns the ones it replaces. The caller keeps ownership.
inline IPatientClinicalValues* InstallPatientClinicalValues(IPatientClinicalValues* values)
{
    return InstalledService<IPatientClinicalValues>::Install(values);
}

} // namespace Referrals

} // namespace qor
