/*
 * Turns each drug-database operation into one SOAP call and the answer into records. A method
 * wraps its arguments as values named in0, in1 and in2, sends them through Call, directly or by
 * way of CallSelected, and decodes the result with FromSoapArray for a list or FromSoapOptional
 * for a single record. Call is the one place where a fault becomes a SilException, so a new
 * operation should go through it too. Nothing is cached here: asking twice sends two requests.
 */
#include "SilDB2.h"

#include "SilOperations.h"
#include "SilWire.h"

namespace qor {

using namespace sil;

namespace {

// The index becomes the parameter name, 0 giving in0 and 1 giving in1, so it must match the
// argument's place in the operation.
SoapValue In(int index, const QString& text)
{
    return SoapValue::Text(QStringLiteral("in%1").arg(index), text);
}
} // namespace

// Code and detail are taken over from the SOAP fault. The message is the record's when it has one,
// otherwise the fault string, so a handler that knows only SoapFault still gets the best text
// there is. ErrorMsg keeps returning the record's own text, which may be empty.
SilException::SilException(const SoapFault& fault, const SilExceptionRecord& record)
    : SoapFault(fault.FaultCode(), record.errorMsg.isEmpty() ? fault.FaultString() : record.errorMsg, fault.Detail()),
      m_record(record)
{
}

// The fallback namespace is read from m_client because the parameter has been moved from by then.
// This relies on m_client being declared before m_arrayTypeNamespace, as members are initialised
// in the order of declaration. Without a namespace argument the client must not be null.
SilDB2::SilDB2(std::unique_ptr<SoapClient> client, const QString& arrayTypeNamespace)
    : m_client(std::move(client)),
      m_arrayTypeNamespace(arrayTypeNamespace.isEmpty() ? m_client->EndpointUrl() : arrayTypeNamespace)
{
}

// The array type is named in m_arrayTypeNamespace, which can differ from the address called when a
// default endpoint was passed to the constructor.
SoapValue SilDB2::InTexts(int index, const QStringList& texts) const
{
    SoapValue array = SoapValue::TextArray(QStringLiteral("in%1").arg(index), texts);
    array.SetType({m_arrayTypeNamespace, QStringLiteral("ArrayOf_xsd_string")});
    return array;
}

// The integer counterpart of InTexts, with the same namespace but its own type name, so the
// element kind and the name must be changed together.
SoapValue SilDB2::InInts(int index, const QList<int>& values) const
{
    SoapValue array = SoapValue::IntArray(QStringLiteral("in%1").arg(index), values);
    array.SetType({m_arrayTypeNamespace, QStringLiteral("ArrayOf_xsd_int")});
    return array;
}

// Only a SoapFault is looked into here; other errors of the SOAP layer reach the caller untouched.
SoapValue SilDB2::Call(const QString& operation, QList<SoapValue> parameters)
{
    try {
        return m_client->Call(operation, std::move(parameters));
    } catch (const SoapFault& fault) {
        // The record is sought in the fault's detail. When there is one, the new exception
        // replaces the fault but is still a SoapFault, so existing handlers keep catching it.
        if (const auto record = SilExceptionOf(fault.Detail()))
            throw SilException(fault, *record);
        // Rethrows the caught object itself, so a more derived fault type is not cut down to
        // SoapFault.
        throw;
    }
}

// The first argument arrives ready made and may thus be a text, a number or an array, but the
// caller must already have named it in0. Only in1 and in2 get their names here.
SoapValue SilDB2::CallSelected(const QString& operation, SoapValue in0, bool in1, int region)
{
    return Call(operation,
                {std::move(in0), SoapValue::Bool(QStringLiteral("in1"), in1), SoapValue::Int(QStringLiteral("in2"), region)});
}

// A missing version record is not a failure: it gives nullopt, which IsUsableSilApiVersion
// accepts, while a failed call throws.
std::optional<ApiVersion> SilDB2::getApiVersion()
{
    return FromSoapOptional<ApiVersion>(Call(op::kGetApiVersion, {}));
}

QList<DataVersion> SilDB2::getDataVersions()
{
    return FromSoapArray<DataVersion>(Call(op::kGetDataVersions, {}));
}

QList<Atc> SilDB2::getAtcsByDrugId(const QString& drugId)
{
    return FromSoapArray<Atc>(Call(op::kGetAtcsByDrugId, {In(0, drugId)}));
}

QList<Atc> SilDB2::getAtcsByAtcCode(const QString& code)
{
    return FromSoapArray<Atc>(Call(op::kGetAtcsByAtcCode, {In(0, code)}));
}

QList<FassTextHead> SilDB2::getFassTextHeadsByDrugId(const QString& drugId)
{
    return FromSoapArray<FassTextHead>(Call(op::kGetFassTextHeadsByDrugId, {In(0, drugId)}));
}

QList<FassText> SilDB2::getFassTextsByDrugId(const QString& drugId)
{
    return FromSoapArray<FassText>(Call(op::kGetFassTextsByDrugId, {In(0, drugId)}));
}

// This operation takes no region, so it cannot go through CallSelected and names its Boolean in1
// itself.
QList<NoneDrugArticle> SilDB2::getNoneDrugArticlesByArticleNoList(const QStringList& articleNos, bool in1)
{
    return FromSoapArray<NoneDrugArticle>(
        Call(op::kGetNoneDrugArticlesByArticleNoList, {InTexts(0, articleNos), SoapValue::Bool(QStringLiteral("in1"), in1)}));
}

QList<NoneDrugArticle> SilDB2::getNoneDrugArticlesByArticleName(const QString& pattern, bool in1)
{
    return FromSoapArray<NoneDrugArticle>(
        Call(op::kGetNoneDrugArticlesByArticleName, {In(0, pattern), SoapValue::Bool(QStringLiteral("in1"), in1)}));
}

QList<NoneDrugArticle> SilDB2::getNoneDrugArticlesByArticleGroupCode(const QString& pattern, bool in1)
{
    return FromSoapArray<NoneDrugArticle>(
        Call(op::kGetNoneDrugArticlesByArticleGroupCode, {In(0, pattern), SoapValue::Bool(QStringLiteral("in1"), in1)}));
}

QList<NoneDrugArticleComplement> SilDB2::getNoneDrugArticleComplementsByArticleNoList(const QStringList& articleNos, bool in1)
{
    return FromSoapArray<NoneDrugArticleComplement>(Call(op::kGetNoneDrugArticleComplementsByArticleNoList,
                                                         {InTexts(0, articleNos), SoapValue::Bool(QStringLiteral("in1"), in1)}));
}

// Decoded as an optional, unlike the other drug queries, so the caller must check for nullopt
// before reading the drug.
std::optional<Drug> SilDB2::getDrugByDrugId(const QString& drugId, bool in1, int region)
{
    return FromSoapOptional<Drug>(CallSelected(op::kGetDrugByDrugId, In(0, drugId), in1, region));
}

QList<Drug> SilDB2::getDrugsByDistributedDrugTradeName(const QString& pattern, bool in1, int region)
{
    return FromSoapArray<Drug>(CallSelected(op::kGetDrugsByDistributedDrugTradeName, In(0, pattern), in1, region));
}

QList<Drug> SilDB2::getDrugsByAtcCode(const QString& code, bool in1, int region)
{
    return FromSoapArray<Drug>(CallSelected(op::kGetDrugsByAtcCode, In(0, code), in1, region));
}

// The group id is sent as an integer. In makes only texts, so the value is built directly and the
// name in0 has to be spelled out.
QList<Drug> SilDB2::getDrugsBySubstanceGroupId(int groupId, bool in1, int region)
{
    return FromSoapArray<Drug>(
        CallSelected(op::kGetDrugsBySubstanceGroupId, SoapValue::Int(QStringLiteral("in0"), groupId), in1, region));
}

QList<Drug> SilDB2::getDrugsByPharmaceuticalFormGroupId(int groupId, bool in1, int region)
{
    return FromSoapArray<Drug>(
        CallSelected(op::kGetDrugsByPharmaceuticalFormGroupId, SoapValue::Int(QStringLiteral("in0"), groupId), in1, region));
}

QList<Drug> SilDB2::getDrugsByStrengthGroupId(int groupId, bool in1, int region)
{
    return FromSoapArray<Drug>(
        CallSelected(op::kGetDrugsByStrengthGroupId, SoapValue::Int(QStringLiteral("in0"), groupId), in1, region));
}

// The whole list of ids goes out in one request as a typed array, instead of one request for each
// drug.
QList<Drug> SilDB2::getDrugsByDrugIdList(const QStringList& drugIds, bool in1, int region)
{
    return FromSoapArray<Drug>(CallSelected(op::kGetDrugsByDrugIdList, InTexts(0, drugIds), in1, region));
}

QList<DistributedDrug> SilDB2::getDistributedDrugsByDrugIdList(const QStringList& drugIds, bool in1, int region)
{
    return FromSoapArray<DistributedDrug>(CallSelected(op::kGetDistributedDrugsByDrugIdList, InTexts(0, drugIds), in1, region));
}

QList<DistributedDrug> SilDB2::getDistributedDrugsByNplIdList(const QStringList& nplIds, bool in1, int region)
{
    return FromSoapArray<DistributedDrug>(CallSelected(op::kGetDistributedDrugsByNplIdList, InTexts(0, nplIds), in1, region));
}

QList<DistributedDrug> SilDB2::getDistributedDrugsByDrugId(const QString& id, bool in1, int region)
{
    return FromSoapArray<DistributedDrug>(CallSelected(op::kGetDistributedDrugsByDrugId, In(0, id), in1, region));
}

QList<DrugArticle> SilDB2::getDrugArticlesByNplId(const QString& nplId, bool in1, int region)
{
    return FromSoapArray<DrugArticle>(CallSelected(op::kGetDrugArticlesByNplId, In(0, nplId), in1, region));
}

QList<DrugArticle> SilDB2::getDrugArticlesByDistributedDrugTradeName(const QString& pattern, bool in1, int region)
{
    return FromSoapArray<DrugArticle>(CallSelected(op::kGetDrugArticlesByDistributedDrugTradeName, In(0, pattern), in1, region));
}

std::optional<DrugForm> SilDB2::getDrugFormByDrugFormCode(const QString& code)
{
    return FromSoapOptional<DrugForm>(Call(op::kGetDrugFormByDrugFormCode, {In(0, code)}));
}

QList<DrugInteraction> SilDB2::getInteractionsByDrugIdAgainstAll(const QString& drugId, const QString& severity)
{
    return FromSoapArray<DrugInteraction>(Call(op::kGetInteractionsByDrugIdAgainstAll, {In(0, drugId), In(1, severity)}));
}

// Mixes a plain text as in0 with an array as in1, so InTexts gets index 1 here, not the 0 used
// elsewhere.
QList<DrugInteraction> SilDB2::getInteractionsByDrugIdAgainstList(const QString& drugId, const QStringList& drugIds)
{
    return FromSoapArray<DrugInteraction>(Call(op::kGetInteractionsByDrugIdAgainstList, {In(0, drugId), InTexts(1, drugIds)}));
}

// Interaction ids are integers, so the array is made by InInts; InTexts would label it as an array
// of strings.
QList<ShortInteraction> SilDB2::getShortInteractionsByInteractionIdList(const QList<int>& interactionIds)
{
    return FromSoapArray<ShortInteraction>(Call(op::kGetShortInteractionsByInteractionIdList, {InInts(0, interactionIds)}));
}

// Each call asks the service again; TSilClassTexts keeps the answer for callers that need the
// texts repeatedly.
QList<LactationGroupInfo> SilDB2::getLactationGroupInfos()
{
    return FromSoapArray<LactationGroupInfo>(Call(op::kGetLactationGroupInfos, {}));
}

QList<PregnancyCategoryInfo> SilDB2::getPregnancyCategoryInfos()
{
    return FromSoapArray<PregnancyCategoryInfo>(Call(op::kGetPregnancyCategoryInfos, {}));
}

QList<Region> SilDB2::getValidRegions()
{
    return FromSoapArray<Region>(Call(op::kGetValidRegions, {}));
}

} // namespace qor
