#pragma once

#include "ZVDataRowModule.h"

#include <QList>
#include <QStringList>

#include <memory>

class QTextDocumentFragment;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kAudiometryCardReport = QStringLiteral("Audiometry_Card1");
inline const QString kAudiometryListReport = QStringLiteral("Audiometry_List1");
inline const QString kAudiogramReport = QStringLiteral("Measurement_Graph1");

// The text of a threshold field as shown everywhere: empty for null, 0 or less (not measured).
QString ThresholdText(const DataSet& row, const QString& field);
// The table of the current record: "Frequency in Hz:", "Right ear:" and "Left ear:" with one
// column per shown frequency that either ear has a threshold above 0 at; the values struck out
// when deleted.
QTextDocumentFragment BuildThresholdTable(const DataSet& row, bool deleted);

// The audiometry module: pure-tone thresholds of both ears at thirteen frequencies (eleven shown),
// no-remark marks and a comment per examination; its frames by command, the preview, the journal
// lines and the printouts.
class TZVAudiometricData : public TZVdaModuleOf<TZVAudiometricData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAudiometry;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 59;

    // Caption "Audiometry".
    explicit TZVAudiometricData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Audiometry_Card1" answers the print's result, "Audiometry_List1" true whatever the dialog
    // did; the shown frequencies' thresholds, the no-remark marks and the comment.
    bool PrintRows(const QString& reportName, bool directPrint, DataSet& rows);
    bool PrintCard(DataSet& row, bool directPrint) override;
    // The audiogram's picture (dataset "Graph": Name, Graph) as "Measurement_Graph1".
    void PrintGraph(DataSet& graph);

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The table; captioned "Audiometry" alone, or after the line "Audiometry" with the comment.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Comment:" (also when empty), then the table.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The audiometry module of the frame; qor::Exception for a frame of another module.
TZVAudiometricData& AudiometricModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAudiometryModule();

} // namespace qor
