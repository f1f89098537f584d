#pragma once

#include "DataSet.h"

#include <QDate>
#include <memory>

namespace qor::test {

// Diagnosis and code sets as the document facade gives them.
struct DiagnosisRow {
    int dataRowId;
    QDate date;
    QString code;
    QString name;
};
struct CodeRow {
    int dataRowId;
    QString code;
    QString name;
};

std::unique_ptr<DataSet> DiagnosisSet(std::initializer_list<DiagnosisRow> rows);
std::unique_ptr<DataSet> CodeSet(std::initializer_list<CodeRow> rows);

} // namespace qor::test
