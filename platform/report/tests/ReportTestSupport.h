#pragma once

#include "DataSet.h"
#include "PageList.h"
#include "ReportEvaluator.h"
#include "ReportPipeline.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace qor::test {

// A small formula language for the engine's tests: 'text' literals, integers, identifiers,
// "not x", "a & b" (concatenation) and "a = b" (equal as text).
class MiniEvaluator final : public ReportEvaluator {
public:
    QVariant Evaluate(const QString& formula, const Lookup& lookup) const override;
};

// A dataset with the given fields and rows.
std::unique_ptr<DataSet> MakeDataSet(const QList<FieldDef>& fields, const QList<QVariantList>& rows);

// Datasets a report test prints from, registered in a context:
//   MainDataSet "Warning": DatarowId, Category, Text, Comment (4 rows, categories A A B B)
//   XtraDataSet "Journal": DatarowId, Note (linked on DatarowId when asked)
//   DocumentInfo "DocumentInfo": Printing
struct ReportData {
    explicit ReportData(bool printing = true);

    void LinkJournal();
    // Replaces the comment of every warning.
    void SetComments(const QString& text);
    // Replaces the comment of every warning with text of the given number of lines.
    void SetLongComments(int lines);

    std::unique_ptr<DataSet> warnings;
    std::unique_ptr<DataSet> journal;
    std::unique_ptr<DataSet> documentInfo;
    DataContext context;
    Pipeline* warningPipeline;
    Pipeline* journalPipeline;
};

QLocale TestLocale();
QDateTime TestNow();

// The layout file layouts/<name>.xml generated over the context, with the test clock and locale.
PageList GenerateLayoutFile(const QString& name, const DataContext& context);
// The texts of one page's text runs, in order.
QStringList PageTexts(const PageList& pages, int page);

// A file below the tests' data folder.
QByteArray ReadTestFile(const QString& relativePath);
QString TestFilePath(const QString& relativePath);

} // namespace qor::test
