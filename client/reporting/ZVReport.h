#pragma once

#include "PageList.h"
#include "PageRequest.h"
#include "ReportDesigner.h"
#include "ReportLayout.h"
#include "ReportPipeline.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace qor {

class DataSet;
class TZVParty;

// The report engine's user-interface language.
enum class ReportLanguage : int {
    lgDefault = 0,
    lgDanish = 1,
    lgDutch = 2,
    lgEnglish = 3,
    lgFrench = 4,
    lgGerman = 5,
    lgItalian = 6,
    lgPortuguese = 8,
    lgSpanish = 9,
    lgSwedish = 11,
    lgNorwegian = 12,
};

// The text with every character that is not an ASCII letter or digit replaced by "_".
QString MakeComponentName(const QString& text);

// Calls with every floating-point exception masked; the previous environment comes back
// afterwards, also when the call throws.
void CallWithFPUExceptionsMasked(const std::function<void()>& call);

// Records a printout of the party's patient (0 for none) at the report facade.
void LogPrintout(const TZVParty& party, const QString& reportItemName, const QString& reportName);

// Prints pages generated before, such as an archive's, as TZVReport::Print does, without
// logging.
bool PrintPages(const PageList& pages, PageRequest& pageRequest);

// One report layout with the pipelines that feed it, printed through the print dialog.
class TZVReport {
public:
    // The page request is shared with the creator, which keeps it.
    explicit TZVReport(PageRequest& pageRequest);
    TZVReport(const TZVReport&) = delete;
    TZVReport& operator=(const TZVReport&) = delete;

    // Pipeline and user name pass through MakeComponentName. The dataset must outlive the report.
    Pipeline& AddPipeline(DataSet& data, const QString& name, bool isMain, const QString& userName);
    // Links the second pipeline as detail of the first on the fields (";"-separated).
    void LinkDetailDataSet(const QString& relationFields);
    void SetPipelinesVisible(bool visible);
    const DataContext& Context() const { return m_context; }

    // Throws ReportError for a blob that is not a valid layout.
    void LoadTemplate(const QByteArray& bytes);
    QByteArray SaveTemplate() const;
    PageList Generate() const;
    // The layout as loaded; a form writes its entered values into its components.
    Layout& GetLayout() { return m_layout; }
    const Layout& GetLayout() const { return m_layout; }
    // Opens the installed designer on the layout; false when the user discarded the changes.
    // Throws Exception when no designer is installed.
    bool Design(const QString& caption);
    // A document form's report: its designer offers the fill-in fields.
    void RegisterInputComponents() { m_palette = DesignerPalette::Form; }

    // Through the installed print dialog, or directly on the last printer: true when the pages
    // reached a printer or a file, which is then logged when a party is set. A dialog closed
    // without OK sets the process's printCancelled and prints nothing.
    bool Print();
    // Writes the archive file without dialog and without logging.
    void PrintToArchive(const QString& fileName) const;

    void SetDirectPrint(bool directPrint) { m_directPrint = directPrint; }
    void SetPrinterName(const QString& printerName) { m_printerName = printerName; }
    void SetParty(const TZVParty* party) { m_party = party; }
    void SetReportItemName(const QString& name) { m_reportItemName = name; }
    void SetReportName(const QString& name) { m_reportName = name; }
    void SetAllowPrintToArchive(bool allow) { m_allowPrintToArchive = allow; }
    void SetOptionsFrame(QWidget* frame);
    void SetDesignAllowed(bool allowed);

    // From the primary language (low byte) of a language id; any other gives lgDefault.
    static void SetLanguageFromLangID(int langId);
    static ReportLanguage Language();

private:
    PageRequest& m_pageRequest;
    DataContext m_context;
    Layout m_layout;
    QString m_mainPipeline;
    bool m_directPrint = false;
    bool m_allowPrintToArchive = false;
    QString m_printerName;
    const TZVParty* m_party = nullptr;
    QString m_reportItemName;
    QString m_reportName;
    DesignerPalette m_palette = DesignerPalette::Report;
};

} // namespace qor
