/*
 * Shows the patient's intervals in a graph that is built on the first load with a party and
 * refilled from a new fetch on each load. Without a party nothing is built, so the notification
 * handler, which rereads the colours, tests for the graph first.
 */
#include "Nutrition_Mini.h"

#include "DataSet.h"
#include "NutritionGraph.h"
#include "NutritionSettings.h"
#include "Nutrition_Data.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

TfrmNutritionMini::TfrmNutritionMini(QWidget* owner, TZVBusDispatcher& bus) : TZVDataRowMiniFrame(owner, bus)
{
    SetCaption(tr("Nutrition"));
    SetModuleId(TModuleID::miNutrition);
    SetEnabledMark(true);
    resize(NutritionGraphLayout::kWidth, NutritionGraphLayout::kHeight);
}

void TfrmNutritionMini::LoadData()
{
    if (!Party())
        return;
    if (!m_graph) {
        m_graph = new TNutritionGraph(this, NutritionModuleOf(*this).PatientBirthDate());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_graph);
        DoModuleNotify(0);
    }
    LoadIntervals();
}

void TfrmNutritionMini::LoadIntervals()
{
    // Fetched before Clear, so an error thrown here leaves the drawn intervals in place.
    const std::unique_ptr<DataSet> rows = NutritionModuleOf(*this).Facade().GetDataRows();
    m_graph->Clear();
    m_graph->LoadFromDataSet(*rows, false);
}

void TfrmNutritionMini::DoModuleNotify(int value)
{
    TZVDataRowMiniFrame::DoModuleNotify(value);
    if (m_graph)
        m_graph->SetColors(UserNutritionColors());
}

} // namespace qor
