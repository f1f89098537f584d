/*
 * Answers SOAP calls from the catalogue through a table that maps operation names to small
 * functions. Each function reads its arguments by position, queries the catalogue and encodes the
 * result as a SoapValue. SilStandInService::Answer handles the two version operations itself and
 * looks up the others, throwing a SoapFault for an unknown name. SilStandInServer puts the service
 * behind HTTP and counts each call under a mutex before it is answered, so counts and answers do
 * not block each other for longer than the increment.
 */
#include "SilStandIn.h"

#include "SilOperations.h"
#include "SilWire.h"

#include <functional>

namespace qor::sil {

namespace {

using Answerer = std::function<SoapValue(const SilCatalogue&, const SoapCall&)>;

// Arguments are found by position, not by name. Reading with value() instead of an index operator
// lets a call with too few arguments go on with a default value.
QString TextArg(const SoapCall& call, int index)
{
    return call.parameters.value(index).TextValue();
}

// The array argument is held while its items are read: value() gives a copy.
QStringList TextsArg(const SoapCall& call, int index)
{
    const SoapValue array = call.parameters.value(index);
    QStringList texts;
    for (const SoapValue& item : array.Members())
        texts.append(item.TextValue());
    return texts;
}

QList<int> IntsArg(const SoapCall& call, int index)
{
    // Named for the same reason as in TextsArg: the loop runs over members of this copy, which has
    // to outlive it.
    const SoapValue array = call.parameters.value(index);
    QList<int> numbers;
    for (const SoapValue& item : array.Members())
        numbers.append(item.ToInt());
    return numbers;
}

// Turns a missing record into a nil value, so an unknown drug id or form code is a normal answer
// and not a fault. ToSoap is chosen by the record type.
template <typename Record>
SoapValue Optional(const std::optional<Record>& record)
{
    return record ? ToSoap(*record) : SoapValue::Nil({});
}

// Makes one answerer for each group field of Drug, so three operations share this code. In the
// demo data substance group 1 holds drugs 1 to 3, but strength group 1 only drugs 1 and 2.
Answerer ByGroup(int Drug::*group)
{
    // The member pointer is captured by value because the function lives on in the table after
    // ByGroup has returned.
    return [group](const SilCatalogue& catalogue, const SoapCall& call) {
        return ToSoapArray(catalogue.DrugsByGroup(group, call.parameters.value(0).ToInt()));
    };
}

// Builds a FassTextHead from each full text, in the same order, so the heads operation sends only
// what a head holds.
QList<FassTextHead> HeadsOf(const QList<FassText>& texts)
{
    return QList<FassTextHead>(texts.begin(), texts.end());
}

// To support another operation, add an entry here under its name. The version operations are
// absent because their answers do not come from the catalogue, which is all an answerer receives
// besides the call.
const QHash<QString, Answerer>& Answerers()
{
    using C = const SilCatalogue&;
    using A = const SoapCall&;
    // Built once, on the first call, with initialisation that the language makes thread-safe. It
    // is const afterwards, so parallel calls may search it without a lock.
    static const QHash<QString, Answerer> answerers{
        {op::kGetAtcsByDrugId, [](C c, A a) { return ToSoapArray(c.AtcsByDrugId(TextArg(a, 0))); }},
        {op::kGetAtcsByAtcCode, [](C c, A a) { return ToSoapArray(c.AtcsByCode(TextArg(a, 0))); }},
        {op::kGetFassTextHeadsByDrugId, [](C c, A a) { return ToSoapArray(HeadsOf(c.FassTexts(TextArg(a, 0)))); }},
        {op::kGetFassTextsByDrugId, [](C c, A a) { return ToSoapArray(c.FassTexts(TextArg(a, 0))); }},
        {op::kGetNoneDrugArticlesByArticleNoList,
         [](C c, A a) { return ToSoapArray(c.NoneDrugArticlesByNumbers(TextsArg(a, 0))); }},
        {op::kGetNoneDrugArticlesByArticleName, [](C c, A a) { return ToSoapArray(c.NoneDrugArticlesByName(TextArg(a, 0))); }},
        {op::kGetNoneDrugArticlesByArticleGroupCode,
         [](C c, A a) { return ToSoapArray(c.NoneDrugArticlesByGroupCode(TextArg(a, 0))); }},
        {op::kGetNoneDrugArticleComplementsByArticleNoList,
         [](C c, A a) { return ToSoapArray(c.ComplementsByNumbers(TextsArg(a, 0))); }},
        {op::kGetDrugByDrugId, [](C c, A a) { return Optional(c.DrugById(TextArg(a, 0))); }},
        {op::kGetDrugsByDistributedDrugTradeName, [](C c, A a) { return ToSoapArray(c.DrugsByTradeName(TextArg(a, 0))); }},
        {op::kGetDrugsByAtcCode, [](C c, A a) { return ToSoapArray(c.DrugsByAtcCode(TextArg(a, 0))); }},
        {op::kGetDrugsBySubstanceGroupId, ByGroup(&Drug::substanceGroupId)},
        {op::kGetDrugsByPharmaceuticalFormGroupId, ByGroup(&Drug::pharmaceuticalFormGroupId)},
        {op::kGetDrugsByStrengthGroupId, ByGroup(&Drug::strengthGroupId)},
        {op::kGetDrugsByDrugIdList, [](C c, A a) { return ToSoapArray(c.DrugsByIds(TextsArg(a, 0))); }},
        {op::kGetDistributedDrugsByDrugIdList, [](C c, A a) { return ToSoapArray(c.DistributedByDrugIds(TextsArg(a, 0))); }},
        {op::kGetDistributedDrugsByNplIdList, [](C c, A a) { return ToSoapArray(c.DistributedByNplIds(TextsArg(a, 0))); }},
        {op::kGetDistributedDrugsByDrugId, [](C c, A a) { return ToSoapArray(c.DistributedByDrugOrNplId(TextArg(a, 0))); }},
        {op::kGetDrugArticlesByNplId, [](C c, A a) { return ToSoapArray(c.ArticlesByNplId(TextArg(a, 0))); }},
        {op::kGetDrugArticlesByDistributedDrugTradeName,
         [](C c, A a) { return ToSoapArray(c.ArticlesByTradeName(TextArg(a, 0))); }},
        {op::kGetDrugFormByDrugFormCode, [](C c, A a) { return Optional(c.DrugFormByCode(TextArg(a, 0))); }},
        {op::kGetInteractionsByDrugIdAgainstAll,
         [](C c, A a) {
             const QList<DrugInteraction> found = c.InteractionsAgainstAll(TextArg(a, 0), TextArg(a, 1));
             // Only this operation treats an empty result as a fault. The against-list query below
             // sends an empty array instead, so clients have to handle both ways of saying
             // "nothing found".
             if (found.isEmpty())
                 throw SoapFault(QStringLiteral("soapenv:Server.userException"), QStringLiteral("No interactions"),
                                 SilExceptionDetail({1, QStringLiteral("No interactions found")}));
             return ToSoapArray(found);
         }},
        {op::kGetInteractionsByDrugIdAgainstList,
         [](C c, A a) { return ToSoapArray(c.InteractionsAgainstList(TextArg(a, 0), TextsArg(a, 1))); }},
        {op::kGetLactationGroupInfos, [](C c, A) { return ToSoapArray(c.LactationGroupInfos()); }},
        {op::kGetPregnancyCategoryInfos, [](C c, A) { return ToSoapArray(c.PregnancyCategoryInfos()); }},
        {op::kGetValidRegions, [](C c, A) { return ToSoapArray(c.Regions()); }},
        {op::kGetShortInteractionsByInteractionIdList, [](C c, A a) { return ToSoapArray(c.ShortInteractions(IntsArg(a, 0))); }},
    };
    return answerers;
}

} // namespace

SilStandInService::SilStandInService(SilCatalogue catalogue, SilStandInOptions options)
    : m_catalogue(std::move(catalogue)), m_options(std::move(options))
{
}

// Const and without a lock of its own: the server may run it for several calls at once, which
// holds as long as it only reads the catalogue and options.
SoapValue SilStandInService::Answer(const SoapCall& call) const
{
    if (call.operation == op::kGetApiVersion)
        return Optional(m_options.apiVersion);
    // Fixed values, unlike the API version above, which can be set or left out through the
    // options.
    if (call.operation == op::kGetDataVersions)
        return ToSoapArray(QList<DataVersion>{{1, QStringLiteral("SIL"), QStringLiteral("demo 1.0")},
                                              {2, QStringLiteral("FASS"), QStringLiteral("demo 1.0")}});
    // Both calls of Answerers() refer to the same static table, which is what makes comparing
    // these iterators valid.
    const auto answerer = Answerers().constFind(call.operation);
    if (answerer == Answerers().constEnd())
        throw SoapFault(QStringLiteral("soapenv:Server"), QStringLiteral("No such operation: %1").arg(call.operation));
    return (*answerer)(m_catalogue, call);
}

// The handler captures this and uses the service, mutex and counters. They are declared before
// m_server in the class, so they exist before it can take a call and are destroyed only after it.
// Keep m_server the last member.
SilStandInServer::SilStandInServer(SilCatalogue catalogue, SilStandInOptions options, const QString& host, int port)
    : m_service(std::move(catalogue), std::move(options)), m_server(
                                                               kSilServicePath,
                                                               [this](const SoapCall& call) {
                                                                   {
                                                                       // The inner block releases the lock before the
                                                                       // answer is worked out, so a slow answer does not
                                                                       // hold up other calls. Counting first also means
                                                                       // that calls ending in a fault are included.
                                                                       const std::lock_guard lock(m_mutex);
                                                                       ++m_calls[call.operation];
                                                                   }
                                                                   return m_service.Answer(call);
                                                               },
                                                               host, port)
{
}

int SilStandInServer::CallsOf(const QString& operation) const
{
    const std::lock_guard lock(m_mutex);
    // Gives 0 for an operation that was never called, without adding an entry. The lock is needed
    // because handlers may be changing the hash meanwhile.
    return m_calls.value(operation);
}

} // namespace qor::sil
