// The drug search and the interaction check against the drug-database stand-in on loopback with
// its demo catalogue, offscreen. BM_DrugSearch: a search by name from the click to the painted
// list; BM_InteractionCheck: the interactions of one drug against a medication list of 15
// drugs, queried and rendered; BM_InteractionCalls: the service calls of that check alone.
#include "FramePrescriptionInteraction.h"
#include "FramePrescriptionSearch.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <QApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;
using namespace qor::sil;

constexpr int kListDrugs = 15;

std::shared_ptr<SilDB2> ProxyOf(const SilStandInServer& server)
{
    return std::make_shared<SilDB2>(std::make_unique<SoapClient>(server.EndpointUrl(), kSilNamespace));
}

// Warfarin, checked against fifteen other drugs of the catalogue.
const QString kCheckedDrug = SilCatalogue::DemoDrugId(5);

QStringList MedicationNplIds()
{
    QStringList ids;
    for (int number = 1; ids.size() < kListDrugs; ++number)
        if (number != 5)
            ids.append(QStringLiteral("1999%1").arg(number, 10, 10, QLatin1Char('0')));
    return ids;
}

std::unique_ptr<DataSet> Medication()
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("NplID")});
    rows->AddFieldDef({QStringLiteral("ATCCode")});
    for (const QString& nplId : MedicationNplIds()) {
        rows->Append();
        rows->FieldByName(QStringLiteral("NplID")).SetAsString(nplId);
        rows->Post();
    }
    return rows;
}

void BM_DrugSearch(benchmark::State& state)
{
    SilStandInServer server;
    TZVPrescriptionSearch frame;
    frame.SetProxy(ProxyOf(server));
    frame.resize(1000, 700);
    frame.show();
    auto* text = frame.findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"));
    auto* search = frame.findChild<QPushButton*>(QStringLiteral("btnSearchDrug"));
    auto* tree = frame.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
    text->setText(QStringLiteral("para"));
    for (auto _ : state) {
        search->click();
        tree->viewport()->repaint();
        QApplication::processEvents();
    }
    if (tree->topLevelItemCount() != 3)
        state.SkipWithError("the search found other rows than the three paracetamol drugs");
}
BENCHMARK(BM_DrugSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InteractionCheck(benchmark::State& state)
{
    SilStandInServer server;
    TZVPrescriptionInteraction frame;
    frame.SetProxy(ProxyOf(server));
    frame.SetCurrentDrugs(Medication());
    frame.SetScope(TZVInteractionCheck::AgainstCurrent);
    frame.SetDrugID(kCheckedDrug);
    frame.resize(800, 600);
    frame.show();
    if (frame.CurrentDrugList().Count() != kListDrugs)
        state.SkipWithError("the medication list did not resolve to fifteen drugs");
    for (auto _ : state) {
        frame.ShowInteractions();
        frame.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InteractionCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// The calls the check makes: the header's three, the list query and the two it leads to.
void BM_InteractionCalls(benchmark::State& state)
{
    SilStandInServer server;
    const auto proxy = ProxyOf(server);
    QStringList listIds;
    for (const DistributedDrug& drug : proxy->getDistributedDrugsByNplIdList(MedicationNplIds(), false, -1))
        listIds.append(drug.drugId);
    for (auto _ : state) {
        proxy->getDrugByDrugId(kCheckedDrug, true, -1);
        const QList<Atc> atcs = proxy->getAtcsByDrugId(kCheckedDrug);
        proxy->getAtcsByAtcCode(atcs.value(0).atcCode.left(3));
        const QList<DrugInteraction> found = proxy->getInteractionsByDrugIdAgainstList(kCheckedDrug, listIds);
        QList<int> ids;
        QStringList others;
        for (const DrugInteraction& interaction : found) {
            ids.append(interaction.interactionId);
            others.append(interaction.drugIds);
        }
        proxy->getShortInteractionsByInteractionIdList(ids);
        benchmark::DoNotOptimize(proxy->getDrugsByDrugIdList(others, false, -1));
    }
}
BENCHMARK(BM_InteractionCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
