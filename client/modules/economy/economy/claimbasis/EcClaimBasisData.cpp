/*
 * Holds the data behind a claim basis, whether it is still being prepared or already stored, and
 * fetches and saves it through the facade. LoadClaims comes first: it picks the claims by
 * TrClaimBasisID and derives the summary, specialties, care providers and unit total from them in
 * one pass. The claims dataset has one cursor, shared with those who use Claims(), so the methods
 * that walk through it put it back on the first row. Creating a basis sets TrClaimBasisID, after
 * which the next load reads the stored one.
 */
#include "EcClaimBasisData.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClaimBasisExportXML.h"
#include "EcClaimFacade.h"
#include "FacadeProxy.h"

#include <algorithm>

namespace qor {

namespace {

QDateTime DayOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

int IntOf(const DataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field)).AsInteger();
}

} // namespace

// Starts with empty datasets, so Claims() and Agreement() can be used before anything is loaded.
TClaimBasisData::TClaimBasisData(FacadeSession facade, UserNameLookup userName)
    : m_facade(std::move(facade)), m_userName(std::move(userName)), m_claims(std::make_unique<DataSet>()),
      m_agreement(std::make_unique<DataSet>())
{
    InitClaimSummary(m_summary);
}

// Defined here, where DataSet is a complete type; the header only declares it ahead.
TClaimBasisData::~TClaimBasisData() = default;

bool TClaimBasisData::LoadClaims(const QDate& includeUpTo, const QDateTime& now, const QString& loginUserName)
{
    // Everything derived from the claims is cleared first, as otherwise a second load would add to
    // the sums of the first.
    InitClaimSummary(m_summary);
    m_specialties.clear();
    m_careProviders.clear();
    m_unitsTotal = 0;
    if (TrClaimBasisID < 1) {
        m_claims = FacadeProxy::Call(m_facade, EcClaimFacade::GetNewClaims, EcContractID, DayOf(includeUpTo));
        Created = DayOf(now.date());
        CreatedByName = loginUserName;
    } else {
        const FacadeDataSet basis = FacadeProxy::Call(m_facade, EcClaimFacade::GetClaimBasis, TrClaimBasisID);
        basis->First();
        Created = basis->FieldByName(QStringLiteral("Created")).AsDateTime();
        CreatedByName = m_userName(IntOf(*basis, "CreatedBy"));
        // The stored basis decides the agreement and replaces whatever was set before. It must be
        // read before LoadAgreement below, which uses it.
        EcContractID = IntOf(*basis, "EcContractID");
        m_claims = FacadeProxy::Call(m_facade, EcClaimFacade::GetClaimBasisClaims, TrClaimBasisID);
    }
    for (m_claims->First(); !m_claims->Eof(); m_claims->Next()) {
        Remember(*m_claims);
        AddClaimToSummary(*m_claims, m_summary, true);
        m_unitsTotal += m_claims->FieldByName(QStringLiteral("SubUnits")).AsFloat();
    }
    m_claims->First();
    LoadAgreement();
    return !m_claims->IsEmpty();
}

DataSet& TClaimBasisData::LoadAgreement()
{
    m_agreement = FacadeProxy::Call(m_facade, EcClaimFacade::GetEcContract, EcContractID);
    m_agreement->First();
    return *m_agreement;
}

// Adds the claim's unit and owner unless they are known already. A unit met twice keeps the name
// of its first claim.
void TClaimBasisData::Remember(const DataSet& claim)
{
    const int unit = IntOf(claim, "EcUnitID");
    if (std::none_of(m_specialties.begin(), m_specialties.end(),
                     [unit](const TOccuringEcUnitRecord& known) { return known.EcUnitID == unit; }))
        m_specialties.append({unit, claim.FieldByName(QStringLiteral("EcUnitName")).AsString()});
    const int owner = IntOf(claim, "OwnedBy");
    if (!m_careProviders.contains(owner))
        m_careProviders.append(owner);
}

bool TClaimBasisData::HasNetClaim() const
{
    bool net = false;
    // Stops at the first net claim. The cursor has then moved one row past it, which is why it is
    // reset below.
    for (m_claims->First(); !m_claims->Eof() && !net; m_claims->Next())
        net = m_claims->FieldByName(QStringLiteral("NetCompensation")).AsBoolean();
    m_claims->First();
    return net;
}

int TClaimBasisData::CountClaimsWithoutDiagnosis(const QDate& includeUpTo) const
{
    int count = 0;
    // The day itself is included, whatever the time of payment. Only a null diagnosis counts as
    // missing, not an empty text.
    for (m_claims->First(); !m_claims->Eof(); m_claims->Next())
        if (m_claims->FieldByName(QStringLiteral("TrDate")).AsDateTime().date() <= includeUpTo &&
            m_claims->FieldByName(QStringLiteral("DiagnoseCode")).IsNull())
            ++count;
    m_claims->First();
    return count;
}

// Keeps the rows as well as counting them: ConfirmUnconfirmedClaims works on this dataset, so this
// method has to be called first.
int TClaimBasisData::UnconfirmedClaims(const QDate& includeUpTo)
{
    m_unconfirmed = FacadeProxy::Call(m_facade, EcClaimFacade::GetUnconfirmedClaims, EcContractID, DayOf(includeUpTo));
    return m_unconfirmed->RecordCount();
}

void TClaimBasisData::ConfirmUnconfirmedClaims(int userDataId, const QDateTime& now)
{
    // The server records the caller and its own time whatever the rows say.
    for (m_unconfirmed->First(); !m_unconfirmed->Eof(); m_unconfirmed->Next()) {
        m_unconfirmed->Edit();
        m_unconfirmed->FieldByName(QStringLiteral("ConfirmedBy")).SetAsInteger(userDataId);
        m_unconfirmed->FieldByName(QStringLiteral("Confirmed")).SetAsDateTime(now);
        m_unconfirmed->Post();
    }
    // The rows are changed locally in the loop and sent together in one call.
    FacadeProxy::Call(m_facade, EcClaimFacade::SaveClaims, *m_unconfirmed);
}

int TClaimBasisData::CreateClaimBasis(const QDate& includeUpTo)
{
    const int basis = FacadeProxy::Call(m_facade, EcClaimFacade::CreateClaimBasis, EcContractID, DayOf(includeUpTo), 0);
    // When no basis was made the id stays as it was, so the object still stands for a new basis.
    if (basis > 0)
        TrClaimBasisID = basis;
    return basis;
}

void TClaimBasisData::WriteExport(TXMLECCLAIM_BASIS& root, const std::function<QString(int addressId)>& addressName) const
{
    // Writes from the data already in memory, so LoadClaims must have run for the basis to be
    // exported.
    WriteClaimBasisExport(root, {TrClaimBasisID, Created, m_agreement.get(), m_claims.get(), m_userName, addressName});
    m_claims->First();
}

} // namespace qor
