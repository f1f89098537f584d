#pragma once

#include "ZVDataRowModule.h"

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

// The cards the frames print: the overview one summary after another, the view the version
// shown.
inline const QString kSummaryOverviewCardReport = QStringLiteral("Summary_card1");
inline const QString kSummaryCardReport = QStringLiteral("Summary_Card1");
// The list of summaries a caller may print.
inline const QString kSummaryListReport = QStringLiteral("Summary_List1");

// The summary module: one text of important medical data per casebook type (the Summary facade's
// data rows), its frames by command, the preview, the journal line and the printouts.
class TZVSummaryData : public TZVdaModuleOf<TZVSummaryData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miSummary;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 63;

    // Caption "Summary".
    explicit TZVSummaryData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The patient's summaries of every casebook the session may read; saving them back sends the
    // changed rows only.
    std::unique_ptr<DataSet> PatientSummaries() const;
    // Either card name (in any letter case) prints a card and answers the print's result; the
    // list prints the rows and answers true whatever the dialog did; any other name prints nothing.
    bool PrintSummaries(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The line "Summary" only, never the text.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Text:", also for an empty text.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The summary module of the frame; qor::Exception for a frame of another module.
TZVSummaryData& SummaryModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterSummaryModule();

} // namespace qor
