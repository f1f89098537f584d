#pragma once

#include "AttentionServer.h"
#include "Attention_Data.h"
#include "CasebookClientTest.h"

namespace qor::test {

// The attention server itself with Anna at Norrby in the "Primary care" casebook of patient 4711
// on the client side, with the attention module on the casebook party.
class AttentionCasebookTest : public TCasebookClientTest<AttentionWorld, TZVAttentionData> {
protected:
    int CasebookPatientID() const override { return kPatient; }

    // Each printed row of the report's main dataset as "Category|Text".
    static QStringList PrintedRows(const TPrintedReport& report)
    {
        QStringList rows;
        for (const auto& row : report.mainRows)
            rows << row.value(QStringLiteral("Category")) + u'|' + row.value(QStringLiteral("Text"));
        return rows;
    }
};

} // namespace qor::test
