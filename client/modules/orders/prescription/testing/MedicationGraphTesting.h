#pragma once

#include "MedicationGraph.h"
#include "OpenModuleCommand.h"
#include "ZVParty.h"

#include <memory>

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {

// The graph frame the module makes for the command, on the party and initialised; a test failure
// and null when the module makes no such frame.
template <typename Frame, typename Module>
std::unique_ptr<Frame> OpenGraphFrame(Module& module, TZVParty& party, const TZVOpenModuleCommand& command)
{
    QWidget* made = nullptr;
    module.CreateFrameForCommand(nullptr, made, command);
    std::unique_ptr<QWidget> owned(made);
    auto* graph = qobject_cast<Frame*>(made);
    EXPECT_NE(graph, nullptr) << "the module makes the graph through its maker";
    if (!graph)
        return nullptr;
    owned.release();
    graph->SetParty(&party);
    graph->SetDataModule(&module);
    graph->InitializeFrame();
    return std::unique_ptr<Frame>(graph);
}

// The first bar in the row of the drug name; a test failure and null when there is none.
inline const TGraphBar* BarOfDrug(const TMedicationGraph& graph, const QString& name)
{
    const int row = int(graph.Names().indexOf(name));
    for (const TGraphBar& bar : graph.Bars())
        if (bar.row == row)
            return &bar;
    ADD_FAILURE() << "no bar of " << name.toStdString();
    return nullptr;
}

// A date as the graph's hints write it.
inline QString HintDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace qor::test
