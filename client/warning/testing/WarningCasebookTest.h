#pragma once

#include "CasebookModuleTest.h"
#include "WarningServer.h"
#include "Warning_Data.h"

namespace qor::test {

// The warning module on the warning server's casebook: Anna at Norrby in the "Primary care"
// casebook of patient 4711 (CasebookModuleTest.h).
class WarningCasebookTest : public CasebookModuleTest<WarningWorld, TZVWarningData> {
protected:
    // The texts of a printed report's main rows, in order.
    static QStringList Texts(const TRecordedReport& report)
    {
        QStringList texts;
        for (const auto& row : report.rows)
            texts << row.value(QStringLiteral("Text"));
        return texts;
    }
};

} // namespace qor::test
