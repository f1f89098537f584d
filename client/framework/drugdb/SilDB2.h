#pragma once

#include "SilRecords.h"
#include "SoapClient.h"

#include <memory>
#include <optional>

namespace qor {

// The service's fault record raised as an exception.
class SilException : public SoapFault {
public:
    SilException(const SoapFault& fault, const sil::SilExceptionRecord& record);

    int ErrorCode() const { return m_record.errorCode; }
    const QString& ErrorMsg() const { return m_record.errorMsg; }

private:
    sil::SilExceptionRecord m_record;
};

// The proxy of the drug-database service: the operations the client calls, under the
// service's names, with in0, in1, in2 passed as given. Results are values the caller keeps.
// Failures are the SOAP layer's (SoapError and its kinds); a fault that carries the service's
// fault record is raised as SilException.
class SilDB2 {
public:
    // Array parameters are typed "ArrayOf_xsd_string" and "ArrayOf_xsd_int" in the namespace of
    // the service's default endpoint; without one, the endpoint called.
    explicit SilDB2(std::unique_ptr<SoapClient> client, const QString& arrayTypeNamespace = QString());

    const QString& Url() const { return m_client->EndpointUrl(); }

    // nullopt when the service gives no version record.
    std::optional<sil::ApiVersion> getApiVersion();
    QList<sil::DataVersion> getDataVersions();
    QList<sil::Atc> getAtcsByDrugId(const QString& drugId);
    QList<sil::Atc> getAtcsByAtcCode(const QString& code);
    QList<sil::FassTextHead> getFassTextHeadsByDrugId(const QString& drugId);
    QList<sil::FassText> getFassTextsByDrugId(const QString& drugId);
    QList<sil::NoneDrugArticle> getNoneDrugArticlesByArticleNoList(const QStringList& articleNos, bool in1);
    QList<sil::NoneDrugArticle> getNoneDrugArticlesByArticleName(const QString& pattern, bool in1);
    QList<sil::NoneDrugArticle> getNoneDrugArticlesByArticleGroupCode(const QString& pattern, bool in1);
    QList<sil::NoneDrugArticleComplement> getNoneDrugArticleComplementsByArticleNoList(const QStringList& articleNos, bool in1);
    std::optional<sil::Drug> getDrugByDrugId(const QString& drugId, bool in1, int region);
    QList<sil::Drug> getDrugsByDistributedDrugTradeName(const QString& pattern, bool in1, int region);
    QList<sil::Drug> getDrugsByAtcCode(const QString& code, bool in1, int region);
    QList<sil::Drug> getDrugsBySubstanceGroupId(int groupId, bool in1, int region);
    QList<sil::Drug> getDrugsByPharmaceuticalFormGroupId(int groupId, bool in1, int region);
    QList<sil::Drug> getDrugsByStrengthGroupId(int groupId, bool in1, int region);
    QList<sil::Drug> getDrugsByDrugIdList(const QStringList& drugIds, bool in1, int region);
    QList<sil::DistributedDrug> getDistributedDrugsByDrugIdList(const QStringList& drugIds, bool in1, int region);
    QList<sil::DistributedDrug> getDistributedDrugsByNplIdList(const QStringList& nplIds, bool in1, int region);
    QList<sil::DistributedDrug> getDistributedDrugsByDrugId(const QString& id, bool in1, int region);
    QList<sil::DrugArticle> getDrugArticlesByNplId(const QString& nplId, bool in1, int region);
    QList<sil::DrugArticle> getDrugArticlesByDistributedDrugTradeName(const QString& pattern, bool in1, int region);
    std::optional<sil::DrugForm> getDrugFormByDrugFormCode(const QString& code);
    QList<sil::DrugInteraction> getInteractionsByDrugIdAgainstAll(const QString& drugId, const QString& severity);
    QList<sil::DrugInteraction> getInteractionsByDrugIdAgainstList(const QString& drugId, const QStringList& drugIds);
    QList<sil::ShortInteraction> getShortInteractionsByInteractionIdList(const QList<int>& interactionIds);
    QList<sil::LactationGroupInfo> getLactationGroupInfos();
    QList<sil::PregnancyCategoryInfo> getPregnancyCategoryInfos();
    QList<sil::Region> getValidRegions();

private:
    SoapValue Call(const QString& operation, QList<SoapValue> parameters);
    // The three-argument form: a text or id, a Boolean and a region.
    SoapValue CallSelected(const QString& operation, SoapValue in0, bool in1, int region);
    SoapValue InTexts(int index, const QStringList& texts) const;
    SoapValue InInts(int index, const QList<int>& values) const;

    std::unique_ptr<SoapClient> m_client;
    QString m_arrayTypeNamespace;
};

} // namespace qor
