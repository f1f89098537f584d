/*
 * Turns SOAP calls into catalogue lookups and serves them over HTTP. The server's handler counts a
 * call, then hands it to the service, which reads the argument, picks the branch for the operation
 * and encodes the records found. Answering only reads the catalogue, so the call counters are the
 * one thing the handler changes, and a mutex guards them.
 */
#include "VexStandIn.h"

#include "SoapErrors.h"
#include "VexSearchKey.h"
#include "VexWire.h"

namespace qor::vex {

namespace {

// Keeps catalogue order. The valueOf function supplies the text to compare, which may come from
// another record, as with an article searched by its drug's name.
template <typename Record, typename Value>
QList<Record> Matching(const QList<Record>& records, const QString& key, Value valueOf)
{
    QList<Record> found;
    for (const Record& record : records)
        if (MatchesSearchKey(key, valueOf(record)))
            found.append(record);
    return found;
}

// The drug a package belongs to; an empty drug when the catalogue has none of that id.
Drug DrugOf(const QList<Drug>& drugs, const QString& drugId)
{
    for (const Drug& drug : drugs)
        if (drug.VEXDrugId == drugId)
            return drug;
    return {};
}

// The operation's argument by the name the port type gives it, as a service bound by names reads it.
QString ArgumentOf(const SoapCall& call)
{
    const QString name = wire::ArgumentName(call.operation);
    // With no argument name the key stays empty and Answer still decides what the operation gets,
    // instead of a client fault being raised here.
    if (name.isEmpty())
        return {};
    // Position does not matter and other parameters are ignored.
    for (const SoapValue& parameter : call.parameters)
        if (parameter.Name() == name)
            return parameter.TextValue();
    throw SoapFault(QStringLiteral("soap:Client"), QStringLiteral("%1 takes the argument %2").arg(call.operation, name));
}

} // namespace

VexStandInService::VexStandInService(VexCatalogue catalogue) : m_catalogue(std::move(catalogue)) {}

SoapValue VexStandInService::Answer(const SoapCall& call) const
{
    const QString key = ArgumentOf(call);
    const QList<Drug>& drugs = m_catalogue.drugs;
    const QList<Article>& articles = m_catalogue.articles;
    if (call.operation == wire::op::kGetVEXversion)
        return wire::ToSoap(m_catalogue.version);
    if (call.operation == wire::op::kGetDrugsByTradeName)
        return wire::ToSoap(Matching(drugs, key, [](const Drug& drug) { return drug.TradeName; }));
    if (call.operation == wire::op::kGetDrugsByATCCode)
        return wire::ToSoap(Matching(drugs, key, [](const Drug& drug) { return drug.AtcCode; }));
    if (call.operation == wire::op::kGetDrugsByDrugId)
        return wire::ToSoap(Matching(drugs, key, [](const Drug& drug) { return drug.VEXDrugId; }));
    // With the demo data "Cardiol%" matches two drugs and so returns articles 410011 and 410021.
    if (call.operation == wire::op::kGetArticlesByTradeName)
        return wire::ToSoap(
            Matching(articles, key, [&](const Article& article) { return DrugOf(drugs, article.VEXDrugId).TradeName; }));
    if (call.operation == wire::op::kGetArticlesByATCCode)
        return wire::ToSoap(
            Matching(articles, key, [&](const Article& article) { return DrugOf(drugs, article.VEXDrugId).AtcCode; }));
    if (call.operation == wire::op::kGetArticlesByVEXDrugID)
        return wire::ToSoap(Matching(articles, key, [](const Article& article) { return article.VEXDrugId; }));
    // Patterns are looked up by the exact id, without wildcards: "28100001" gives two entries in
    // the demo data, "281%" an empty list and no fault.
    if (call.operation == wire::op::kGetDosagePattern)
        return wire::ToSoap(key, m_catalogue.dosagePatterns.value(key));
    if (call.operation == wire::op::kGetIndicationPattern)
        return wire::ToSoap(key, m_catalogue.indicationPatterns.value(key));
    throw SoapFault(QStringLiteral("soap:Server"), QStringLiteral("Unknown operation ") + call.operation);
}

// The server is declared last in the class, so the service, mutex and counters its handler uses
// exist before it starts and outlive it.
VexStandInServer::VexStandInServer(VexCatalogue catalogue, const QString& host, int port)
    : m_service(std::move(catalogue)), m_server(
                                           wire::kServicePath,
                                           [this](const SoapCall& call) {
                                               {
                                                   // Held for the counter alone, so answers need not
                                                   // wait for each other. Counting comes first, so a
                                                   // call that ends in a fault is counted too.
                                                   const std::lock_guard lock(m_mutex);
                                                   ++m_calls[call.operation];
                                               }
                                               return m_service.Answer(call);
                                           },
                                           host, port)
{
}

int VexStandInServer::CallsOf(const QString& operation) const
{
    const std::lock_guard lock(m_mutex);
    // Gives 0 for an operation that was not called, without adding an entry.
    return m_calls.value(operation);
}

} // namespace qor::vex
