// Saving a casebook note as the note editor does: the editor's ten paragraphs written into the
// note (every keyword row replaced) and the next version saved, on the embedded default (the
// server library in process on a SQLite file with the demo data). p50_us and p95_us are the
// median and 95th percentile of one save in microseconds; loading the note is not timed.
#include "BenchDatabases.h"
#include "CaseBookNote.h"
#include "DataSet.h"
#include "EmbeddedSession.h"
#include "NoteEditorConversion.h"
#include "ZvTerm.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace qor;

constexpr int kPatient = 1;     // Märta Öberg of the demo data
constexpr int kPrimaryCare = 1; // her casebook
constexpr int kParagraphs = 10;

// The editor of a note of kParagraphs paragraphs without terms, each with a few lines of text.
class BenchEditor final : public INoteEditorDocument {
public:
    int ParagraphCount() const override { return kParagraphs; }
    int KeywordId(int) const override { return 0; }
    QString KeywordText(int paragraph) const override { return QStringLiteral("Keyword %1").arg(paragraph); }
    QString ValidValueText(int paragraph) const override { return QStringLiteral("Value %1").arg(paragraph); }
    QString TaggedText(int paragraph) const override { return PlainText(paragraph); }
    QString PlainText(int paragraph) const override
    {
        return QStringLiteral("Text of paragraph %1, revision %2. ").arg(paragraph).arg(revision).repeated(8);
    }
    int Level(int paragraph) const override { return paragraph % 3 == 0 ? 1 : 2; }
    int LoadTaggedParagraphs(const QList<NoteParagraph>&, bool) override { return 0; }
    void GotoTextStart(int) override {}

    int revision = 0;
};

// A new note of the demo patient, written once.
int AddNote(const FacadeSession& session, BenchEditor& editor)
{
    TCaseBookNote note;
    note.LoadNew(session);
    note.Rows().Append();
    note.SetPatientID(kPatient);
    note.SetJournalTypeID(kPrimaryCare);
    note.SetTitle(QStringLiteral("Bench note"));
    note.Rows().Post();
    SaveEditorIntoNote(editor, note, [](int) { return nullptr; });
    note.Save(session);
    const std::unique_ptr<TCaseBookMemo> notes = TCaseBookMemo::LoadNotes(session, kPatient, kPrimaryCare);
    notes->Rows().Last();
    return notes->DataRowID();
}

void BM_SaveNoteVersion(benchmark::State& state)
{
    static bench::EmbeddedSession server(QStringLiteral("anna"));
    BenchEditor editor;
    const int dataRowId = AddNote(server.Session(), editor);
    std::vector<double> microseconds;
    for (auto _ : state) {
        TCaseBookNote note;
        note.Load(server.Session(), dataRowId);
        ++editor.revision;
        const auto started = std::chrono::steady_clock::now();
        SaveEditorIntoNote(editor, note, [](int) { return nullptr; });
        note.Save(server.Session());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
    }
    state.counters["p50_us"] = bench::Percentile(microseconds, 0.5);
    state.counters["p95_us"] = bench::Percentile(microseconds, 0.95);
}
BENCHMARK(BM_SaveNoteVersion)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
