// Typing in the keyword editor of a 20-page casebook note: one key from its press to the
// repainted viewport, with the processing that follows every change (offscreen); and loading
// and reading back the note.
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace qor;

// About 3,000 characters a page: a keyword, perhaps a value, and three lines of free text make
// about 260 characters, so 230 paragraphs fill twenty pages.
constexpr int kParagraphs = 230;

QList<TParaRec> TwentyPageNote()
{
    const QString line = QStringLiteral(
        "The patient reports a gradual improvement since the last visit, with <em>less</em> pain.");
    QList<TParaRec> records;
    for (int i = 0; i < kParagraphs; ++i) {
        TParaRec record;
        record.Level = 1 + i % 3;
        record.KeywordText = QStringLiteral("Keyword %1").arg(i % 17);
        record.KeywordId = 100 + i % 17;
        record.ValueType = i % 2 ? TKeywordValueType::kvtText : TKeywordValueType::kvtNone;
        record.ValueText = i % 2 ? QStringLiteral("%1 mg").arg(i) : QString();
        record.Text = line + QStringLiteral("\r\n") + line + QStringLiteral("\r\n") + line;
        records.append(record);
    }
    return records;
}

// Nearest rank of the sorted samples.
double Rank(const std::vector<double>& sorted, double fraction)
{
    const auto index = std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())));
    return sorted[index];
}

void SendKey(QWidget& target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

void BM_TypeInTwentyPageNote(benchmark::State& state, bool keywordText)
{
    TKeywordEditor editor;
    editor.resize(800, 1000);
    editor.Model().SetGetKeywordPropHandler([](const TParagraph&, const TParentKeywords&, TKeywordProperties& props) {
        props.ValueType = TKeywordValueType::kvtText;
    });
    editor.Model().SetIsValidValueHandler(
        [](const TParagraph&, const QString& value) { return value.endsWith(QLatin1String("mg")); });
    editor.show();
    editor.Model().SetTagSet(NoteTagSet());
    editor.LoadTaggedParagraphs(TwentyPageNote(), true);
    editor.ClearUndo();
    QApplication::processEvents();
    // In the middle of the note: the free text of a paragraph, or the value of a keyword.
    const int para = kParagraphs / 2 + 1;
    editor.SetCaretParaPos(para, keywordText ? editor.Model().Paragraph(para).TextStart + 3
                                             : editor.Model().Paragraph(para).Length + 1);
    TKeywordTextEdit& edit = editor.TextEdit();
    edit.ensureCursorVisible();
    std::vector<double> milliseconds;
    int typed = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        if (typed % 8 == 7)
            SendKey(edit, Qt::Key_Backspace, QString());
        else
            SendKey(edit, Qt::Key_A + typed % 26, QString(QChar(u'a' + typed % 26)));
        edit.viewport()->repaint();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1e3);
        ++typed;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p50_ms"] = Rank(milliseconds, 0.5);
    state.counters["p95_ms"] = Rank(milliseconds, 0.95);
    state.counters["max_ms"] = milliseconds.back();
    state.counters["characters"] = editor.TextEdit().document()->characterCount();
}

// Loading the note into a shown editor (replace-all), and reading its records back.
void BM_LoadAndReadTwentyPageNote(benchmark::State& state)
{
    TKeywordEditor editor;
    editor.resize(800, 1000);
    editor.show();
    editor.Model().SetTagSet(NoteTagSet());
    const QList<TParaRec> note = TwentyPageNote();
    for (auto _ : state) {
        editor.LoadTaggedParagraphs(note, true);
        benchmark::DoNotOptimize(editor.Model().ParaRecords());
    }
}

BENCHMARK(BM_LoadAndReadTwentyPageNote)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeInTwentyPageNote, FreeText, false)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeInTwentyPageNote, Value, true)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
