#pragma once

#include "MedicationGraph.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {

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
