#pragma once

#include "DataSet.h"
#include "PageRequest.h"
#include "ReportLayout.h"
#include "ZVReport.h"

#include <memory>

namespace qor::test {

// Components of form layouts, placed at left 10 in 1/96 inch.
Input EditField(const char* userName, int top, const char* text = "", int tag = 0);
Input DateField(const char* userName, int top, const char* text = "");
Input MemoField(const char* userName, int top, const char* text = "", InputKind kind = InputKind::Memo);
CheckBox Box(const char* userName, int top, bool checked, int tag = 0);
Band BandOf(int height, std::vector<Component> components);
SubReport SubReportOf(std::vector<Band> bands);

// A report over one "Patient" pipeline (Name "Ada Lind") with the layout.
struct FormReport {
    explicit FormReport(Layout layout);

    PageRequest pageRequest;
    std::unique_ptr<DataSet> patient;
    TZVReport report{pageRequest};
};

} // namespace qor::test
