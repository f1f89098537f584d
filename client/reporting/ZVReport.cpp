/*
 * Feeds datasets as pipelines into a layout, generates pages from it and sends them to a printer,
 * a PDF or an archive. Print and PrintPages share RunPrint, which asks the dialog unless the run
 * is direct and then calls for the pages; SendToDevice picks the target. Pipelines and template
 * have to be in place before Generate, Print or Design. The last printer, the design and cancel
 * flags and the report language are process-wide, so one report's settings carry over to the next.
 */
#include "ZVReport.h"

#include "Error.h"
#include "ExpressionEvaluator.h"
#include "LayoutXml.h"
#include "PartySession.h"
#include "PrintDialogFactory.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "ReportArchive.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportError.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "ReportOutputs.h"
#include "ReportPdf.h"
#include "ZVParty.h"

#include <QFile>
#include <QLocale>
#include <cfenv>

namespace qor {

namespace {

ReportLanguage g_language = ReportLanguage::lgDefault;

struct LanguageOfId {
    int primaryLanguageId;
    ReportLanguage language;
    QLocale::Language locale;
};

// lgDefault has no entry, so LocaleOf answers Qt's default locale for it.
const LanguageOfId kLanguages[] = {
    {6, ReportLanguage::lgDanish, QLocale::Danish},          {7, ReportLanguage::lgGerman, QLocale::German},
    {9, ReportLanguage::lgEnglish, QLocale::English},        {10, ReportLanguage::lgSpanish, QLocale::Spanish},
    {12, ReportLanguage::lgFrench, QLocale::French},         {16, ReportLanguage::lgItalian, QLocale::Italian},
    {19, ReportLanguage::lgDutch, QLocale::Dutch},           {20, ReportLanguage::lgNorwegian, QLocale::NorwegianBokmal},
    {22, ReportLanguage::lgPortuguese, QLocale::Portuguese}, {29, ReportLanguage::lgSwedish, QLocale::Swedish},
};

QLocale LocaleOf(ReportLanguage language)
{
    for (const LanguageOfId& entry : kLanguages) {
        if (entry.language == language)
            return QLocale(entry.locale);
    }
    return QLocale();
}

bool IsAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII only: QChar::isLetterOrNumber would also let through letters such as é, which must
    // become an underscore.
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A short write counts as a failure too, as on a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
}

void WritePdfFile(const PageList& pages, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    WritePdf(pages, file);
}

bool SendToDevice(const PageList& pages, const PrintJob& job)
{
    switch (job.deviceType) {
    case DeviceType::Printer:
        if (PrinterOutput* printer = InstalledPrinterOutput()) {
            printer->Print(pages, job);
            return true;
        }
        throw Exception(QStringLiteral("No printer output is installed"));
    case DeviceType::PdfFile:
        WritePdfFile(pages, job.textFileName);
        return true;
    case DeviceType::ArchiveFile:
        WriteFile(job.archiveFileName, WriteArchive(pages));
        return true;
    // Nothing is put out for the screen, so the answer is false and TZVReport::Print logs nothing.
    case DeviceType::Screen:
        return false;
    }
    return false;
}

struct PrintRun {
    PageRequest* pageRequest = nullptr;
    bool allowPrintToArchive = false;
    bool direct = false;
    std::function<PageList()> pages;
};

// Through the installed print dialog, or directly on the last printer; true when the pages
// reached a printer or a file. A dialog closed without OK sets printCancelled.
bool RunPrint(const PrintRun& run)
{
    PrintDialogState& state = ProcessPrintDialogState();
    PrintJob job;
    job.pages = *run.pageRequest;
    // A direct run takes this printer as it is; while the name is empty, OpenSystemPrinter selects
    // the default one.
    job.printerName = state.lastPrinterName;
    // Any report may go to a file (PDF or text) instead of a printer, also where none is installed.
    job.allowPrintToFile = true;
    job.allowPrintToArchive = run.allowPrintToArchive;
    job.preview = run.pages;
    if (!run.direct) {
        PrintDialogFactory* dialog = InstalledPrintDialog();
        if (!dialog)
            throw Exception(QStringLiteral("No print dialog is installed"));
        state.designRequested = false;
        const bool confirmed = dialog->Execute(job, nullptr);
        *run.pageRequest = job.pages;
        // The page choice has been copied back by now, even for a cancelled dialog, while the
        // printer name is kept only after OK.
        if (!confirmed) {
            state.printCancelled = true;
            return false;
        }
        state.lastPrinterName = job.printerName;
    }
    return SendToDevice(run.pages(), job);
}

} // namespace

QString MakeComponentName(const QString& text)
{
    // The length stays the same: "Blood type (1)" becomes "Blood_type__1_". Different texts can
    // therefore end up with the same name.
    QString name = text;
    for (QChar& c : name) {
        if (!IsAsciiLetterOrDigit(c))
            c = QLatin1Char('_');
    }
    return name;
}

void CallWithFPUExceptionsMasked(const std::function<void()>& call)
{
    struct Restore {
        std::fenv_t saved;
        ~Restore() { std::fesetenv(&saved); }
    } restore{};
    std::fegetenv(&restore.saved);
    std::fenv_t masked;
    // Clears the exception flags and turns off traps. The copy it stores in masked is not used,
    // since restore already holds the environment to put back.
    std::feholdexcept(&masked);
    call();
}

void LogPrintout(const TZVParty& party, const QString& reportItemName, const QString& reportName)
{
    const FacadeSession session = PartySession(&party);
    // Negative patient and journal type ids are sent as 0.
    FacadeProxy::Call(session, ReportFacade::LogPrintout, session.unitId, reportItemName, reportName,
                      std::max(party.Patient().ID(), 0), std::max(party.JournalTypeID(), 0));
}

TZVReport::TZVReport(PageRequest& pageRequest) : m_pageRequest(pageRequest) {}

Pipeline& TZVReport::AddPipeline(DataSet& data, const QString& name, bool isMain, const QString& userName)
{
    Pipeline& pipeline = m_context.AddPipeline(MakeComponentName(name), MakeComponentName(userName), data);
    // Kept beside the layout, not in it; Generate uses it when the template names no main
    // pipeline. A later main pipeline replaces an earlier one.
    if (isMain)
        m_mainPipeline = pipeline.Name();
    return pipeline;
}

void TZVReport::LinkDetailDataSet(const QString& relationFields)
{
    const auto& pipelines = m_context.Pipelines();
    if (pipelines.size() < 2)
        throw Exception(QStringLiteral("A detail needs the main and the related pipeline"));
    // Works by position: the main dataset must have been added first and the related one second,
    // before any other pipeline.
    pipelines[1]->LinkToMaster(*pipelines[0], relationFields);
}

void TZVReport::SetPipelinesVisible(bool visible)
{
    for (const auto& pipeline : m_context.Pipelines())
        pipeline->SetVisible(visible);
}

void TZVReport::LoadTemplate(const QByteArray& bytes)
{
    m_layout = LoadLayout(bytes);
}

QByteArray TZVReport::SaveTemplate() const
{
    return SaveLayout(m_layout);
}

PageList TZVReport::Generate() const
{
    // Works on a copy, so the main pipeline filled in here never ends up in what SaveTemplate
    // writes.
    Layout layout = m_layout;
    if (layout.report.mainPipeline.isEmpty())
        layout.report.mainPipeline = m_mainPipeline;
    const TExpressionEvaluator evaluator;
    GenerateOptions options;
    options.locale = LocaleOf(g_language);
    PageList pages;
    CallWithFPUExceptionsMasked([&] { pages = ReportEngine(evaluator).Generate(layout, m_context, options); });
    return pages;
}

bool TZVReport::Design(const QString& caption)
{
    ReportDesigner* designer = InstalledReportDesigner();
    if (!designer)
        throw Exception(QStringLiteral("No report designer is installed"));
    if (!m_printerName.isEmpty())
        ProcessPrintDialogState().lastPrinterName = m_printerName;
    return designer->Design(m_layout, caption, m_context, m_palette);
}

bool TZVReport::Print()
{
    // Stored before RunPrint reads it. The name replaces the process's last printer and so also
    // applies to later reports that set none.
    if (!m_printerName.isEmpty())
        ProcessPrintDialogState().lastPrinterName = m_printerName;
    PrintRun run;
    run.pageRequest = &m_pageRequest;
    run.allowPrintToArchive = m_allowPrintToArchive;
    run.direct = m_directPrint;
    // Generates anew on each call, so a preview and the print after it each use the layout as it
    // is then.
    run.pages = [this] { return Generate(); };
    const bool printed = RunPrint(run);
    // Logged after the output, so a cancelled dialog or an exception leaves no entry.
    if (printed && m_party)
        LogPrintout(*m_party, m_reportItemName, m_reportName);
    return printed;
}

bool PrintPages(const PageList& pages, PageRequest& pageRequest)
{
    // direct stays false, so these pages always go through the dialog.
    PrintRun run;
    run.pageRequest = &pageRequest;
    run.pages = [&pages] { return pages; };
    return RunPrint(run);
}

void TZVReport::PrintToArchive(const QString& fileName) const
{
    WriteFile(fileName, WriteArchive(Generate()));
}

void TZVReport::SetOptionsFrame(QWidget* frame)
{
    ProcessPrintDialogState().optionsFrame = frame;
}

void TZVReport::SetDesignAllowed(bool allowed)
{
    ProcessPrintDialogState().designAllowed = allowed;
}

void TZVReport::SetLanguageFromLangID(int langId)
{
    // Language id 1031 is 0x0407: its low byte 7 gives German, and so does 2055 (0x0807).
    const int primary = langId & 0xFF;
    // Reset first, so that an id without a table entry does not keep the earlier language.
    g_language = ReportLanguage::lgDefault;
    for (const LanguageOfId& entry : kLanguages) {
        if (entry.primaryLanguageId == primary)
            g_language = entry.language;
    }
}

ReportLanguage TZVReport::Language()
{
    return g_language;
}

} // namespace qor
