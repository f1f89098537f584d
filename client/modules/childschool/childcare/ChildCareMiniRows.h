#pragma once

#include "ChildCareKinds.h"

#include <QList>
#include <QString>

#include <memory>

namespace qor {

class DataSet;
class TZVMiniFrame;
class TZVMiniStringGrid;

// The column widths of the period minis and of the admission mini.
inline const QList<int> kPeriodMiniColumns = {18, 135, 200};
inline const QList<int> kFactMiniColumns = {110, 100};

// One grid row of a period record: "*" when it runs today, the period, the name.
void WritePeriodRow(TZVMiniStringGrid& grid, int row, const DataSet& record, const QString& name);
// The party's patient's records of the kind through the mini frame's child care module; none
// without one.
std::unique_ptr<DataSet> MiniPatientRecords(const TZVMiniFrame& frame, TChildCareKind kind);

} // namespace qor
