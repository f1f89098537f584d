#pragma once

#include "ClaimFunctions.h"
#include "FacadeOp.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class DataSet;
class TXMLECCLAIM_BASIS;

// A specialty of the loaded claims.
struct TOccuringEcUnitRecord {
    int EcUnitID = 0;
    QString EcUnitName;
};

// The claims of a claim basis being prepared (TrClaimBasisID 0) or of a stored one, with the
// basis, its agreement, the specialties and care providers met and the summary (cancelled claims
// counted apart). Facade failures pass out.
class TClaimBasisData {
public:
    TClaimBasisData(FacadeSession facade, UserNameLookup userName);
    ~TClaimBasisData();

    int EcModuleID = 0;
    QString EcModuleName;
    int TrClaimBasisID = 0;
    int EcContractID = 0;
    QDateTime Created;
    QString CreatedByName;

    // New: the agreement's claims in no basis up to includeUpTo, created now by loginUserName.
    // Stored: the basis's claims, creation and agreement. Whether a claim was loaded.
    bool LoadClaims(const QDate& includeUpTo, const QDateTime& now, const QString& loginUserName);
    // The agreement row, loaded again.
    DataSet& LoadAgreement();

    DataSet& Claims() const { return *m_claims; }
    DataSet& Agreement() const { return *m_agreement; }
    const TClaimSummary& Summary() const { return m_summary; }
    const QList<TOccuringEcUnitRecord>& Specialties() const { return m_specialties; }
    // User data ids, in order of first appearance.
    const QList<int>& CareProviders() const { return m_careProviders; }
    bool HasNetClaim() const;
    double UnitsTotal() const { return m_unitsTotal; }

    // The loaded claims paid on or before the day whose diagnosis is missing.
    int CountClaimsWithoutDiagnosis(const QDate& includeUpTo) const;
    // Confirms, by the caller, every unconfirmed claim the basis would take; how many.
    int UnconfirmedClaims(const QDate& includeUpTo);
    void ConfirmUnconfirmedClaims(int userDataId, const QDateTime& now);
    // The new basis of the agreement's claims up to the day; 0 when none was made. A basis made
    // becomes the stored one.
    int CreateClaimBasis(const QDate& includeUpTo);

    // The root members and one "Claims" item per loaded claim; the address name is asked only
    // for an agreement with an address.
    void WriteExport(TXMLECCLAIM_BASIS& root, const std::function<QString(int addressId)>& addressName) const;

    QString UserName(int userDataId) const { return m_userName(userDataId); }
    const FacadeSession& Facade() const { return m_facade; }

private:
    void Remember(const DataSet& claim);

    FacadeSession m_facade;
    UserNameLookup m_userName;
    FacadeDataSet m_claims;
    FacadeDataSet m_agreement;
    FacadeDataSet m_unconfirmed;
    TClaimSummary m_summary;
    QList<TOccuringEcUnitRecord> m_specialties;
    QList<int> m_careProviders;
    double m_unitsTotal = 0;
};

} // namespace qor
