/*
 * Supplies what the report tests share: a small formula evaluator, filled datasets with pipelines
 * over them, a fixed time and locale, and access to the test data files. Evaluate gives its text
 * to a short-lived reader that fetches identifiers through the caller's Lookup. GenerateLayoutFile
 * joins the pieces: it loads a layout from disk, runs ReportEngine over the given context and
 * returns pages whose texts PageTexts can list.
 */
#include "ReportTestSupport.h"

#include "Error.h"
#include "LayoutXml.h"
#include "ManualClock.h"
#include "ReportEngine.h"

#include <QFile>
#include <QStringList>

namespace qor::test {

namespace {

// Recursive descent with one method per level of precedence: "=" binds loosest, then "&", then
// "not", then a single operand. So with a true, "not a & 'x'" gives "falsex". The text and lookup
// are held by reference and must outlive the reader, and m_pos is never reset, so an instance
// serves for one Run.
class FormulaReader {
public:
    FormulaReader(const QString& text, const ReportEvaluator::Lookup& lookup) : m_text(text), m_lookup(lookup) {}

    QVariant Run()
    {
        QVariant value = Comparison();
        SkipBlanks();
        // Anything left over is an error. Comparison takes a single "=", so "a = b = c" stops at
        // the second one and throws here.
        if (m_pos != m_text.size())
            throw Exception(QStringLiteral("Unexpected text in \"%1\"").arg(m_text));
        return value;
    }

private:
    QVariant Comparison()
    {
        const QVariant left = Concatenation();
        if (!Accept(u'='))
            return left;
        return left.toString() == Concatenation().toString();
    }

    // A lone operand keeps its type, while the first "&" turns the result into text: 5 stays an
    // int, but 5 & 1 gives "51".
    QVariant Concatenation()
    {
        QVariant value = Unary();
        while (Accept(u'&'))
            value = value.toString() + Unary().toString();
        return value;
    }

    QVariant Unary()
    {
        SkipBlanks();
        // The blank is part of the keyword, so an identifier such as "notes" is not cut apart.
        if (m_text.mid(m_pos, 4).compare(u"not ", Qt::CaseInsensitive) == 0) {
            m_pos += 4;
            return !Unary().toBool();
        }
        return Primary();
    }

    QVariant Primary()
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == u'\'') {
            // There is no escape for a quote, so a literal ends at the next one; '' gives an empty
            // text.
            const qsizetype end = m_text.indexOf(u'\'', m_pos + 1);
            if (end < 0)
                throw Exception(QStringLiteral("Unclosed text"));
            const QString literal = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            return literal;
        }
        const qsizetype start = m_pos;
        // Dots belong to the word, so a dotted name reaches the lookup in one piece. A minus sign
        // does not, so "-1" ends in the missing operand error.
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'.' || m_text[m_pos] == u'_'))
            ++m_pos;
        const QString word = m_text.mid(start, m_pos - start);
        if (word.isEmpty())
            throw Exception(QStringLiteral("Missing operand in \"%1\"").arg(m_text));
        bool isNumber = false;
        // Only what fits an int counts as a number; "12.5" goes on to the lookup as an identifier.
        const int number = word.toInt(&isNumber);
        if (isNumber)
            return number;
        // An empty optional means the name is unknown, whereas a null QVariant inside it is a
        // valid value and is returned.
        const std::optional<QVariant> value = m_lookup(word);
        if (!value)
            throw Exception(QStringLiteral("Unknown identifier %1").arg(word));
        return *value;
    }

    bool Accept(QChar c)
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    const QString& m_text;
    const ReportEvaluator::Lookup& m_lookup;
    qsizetype m_pos = 0;
};

} // namespace

QVariant MiniEvaluator::Evaluate(const QString& formula, const Lookup& lookup) const
{
    return FormulaReader(formula, lookup).Run();
}

// Row values are matched to fields by position, and a row shorter than the field list leaves the
// remaining fields unset. The result is handed over at its first record.
std::unique_ptr<DataSet> MakeDataSet(const QList<FieldDef>& fields, const QList<QVariantList>& rows)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    for (const QVariantList& row : rows) {
        data->Append();
        for (qsizetype i = 0; i < row.size(); ++i)
            data->FieldByIndex(int(i)).SetValue(row[i]);
        data->Post();
    }
    data->First();
    return data;
}

ReportData::ReportData(bool printing)
{
    warnings = MakeDataSet({{"DatarowId", FieldType::Integer},
                            {"Category", FieldType::String, 20},
                            {"Text", FieldType::String, 80},
                            {"Comment", FieldType::Memo}},
                           {{1, "A", "Penicillin allergy", "Rash in 2019"},
                            {2, "A", "Latex allergy", "Gloves only"},
                            {3, "B", "Pacemaker", "No MRI"},
                            {4, "B", "Diabetes", "Insulin"}});
    // Warning 1 has two notes that are not adjacent and warning 2 has none, so detail tests meet
    // both cases.
    journal = MakeDataSet({{"DatarowId", FieldType::Integer}, {"Note", FieldType::String, 80}},
                          {{1, "Tested 2019"}, {3, "Model X2"}, {1, "Confirmed 2021"}, {4, "Type 1"}});
    documentInfo = MakeDataSet({{"Printing", FieldType::Boolean}}, {{printing}});
    // The datasets must exist by now, since the pipelines are made from references to them. The
    // pointers kept here refer to pipelines that came from the context.
    warningPipeline = &context.AddPipeline("MainDataSet", "Warning", *warnings);
    journalPipeline = &context.AddPipeline("XtraDataSet", "Journal", *journal);
    context.AddPipeline("DocumentInfo", "DocumentInfo", *documentInfo);
}

void ReportData::LinkJournal()
{
    journalPipeline->LinkToMaster(*warningPipeline, "DatarowId");
}

// Moves the dataset's own cursor and ends on the first record, whichever one was current before.
void ReportData::SetComments(const QString& text)
{
    for (warnings->First(); !warnings->Eof(); warnings->Next()) {
        warnings->Edit();
        warnings->FieldByName("Comment").SetValue(text);
        warnings->Post();
    }
    warnings->First();
}

void ReportData::SetLongComments(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("Line %1").arg(i);
    SetComments(text.join(u'\n'));
}

QLocale TestLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Local time, so the wall clock reads 14:30 in whichever time zone the tests run.
QDateTime TestNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 30));
}

// The clock is passed by pointer and the evaluator is a local too, so both have to live until
// Generate returns.
PageList GenerateLayoutFile(const QString& name, const DataContext& context)
{
    const ManualClock clock(TestNow());
    const MiniEvaluator evaluator;
    GenerateOptions options;
    options.clock = &clock;
    options.locale = TestLocale();
    return ReportEngine(evaluator).Generate(LoadLayout(ReadTestFile(QStringLiteral("layouts/%1.xml").arg(name))), context,
                                            options);
}

// Pages count from 0, and a page that does not exist makes at() throw std::out_of_range.
QStringList PageTexts(const PageList& pages, int page)
{
    QStringList texts;
    for (const PageItem& item : pages.Pages().at(std::size_t(page)).items) {
        if (const auto* run = std::get_if<TextRun>(&item))
            texts << run->text;
    }
    return texts;
}

// QOR_REPORT_TESTDATA has to name the data folder; when it is unset the path starts at the root.
QString TestFilePath(const QString& relativePath)
{
    return qEnvironmentVariable("QOR_REPORT_TESTDATA") + u'/' + relativePath;
}

// Throws instead of returning empty bytes, so a missing file is not taken for an empty one.
QByteArray ReadTestFile(const QString& relativePath)
{
    QFile file(TestFilePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read %1").arg(file.fileName()));
    return file.readAll();
}

} // namespace qor::test
