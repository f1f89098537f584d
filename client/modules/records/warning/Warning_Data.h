#pragma once

#include "IndicatedModule.h"
#include "ZVDataRowModule.h"

#include <memory>

class QAction;

namespace qor {

class DataSet;

inline const QString kWarningCardReport = QStringLiteral("Warning_Card1");
inline const QString kWarningListReport = QStringLiteral("Warning_List1");

// The warning module: the casebook's warnings (the Warning facade: data rows and its own
// operations), their frames by command, the preview and print of warnings, the indicator button
// shown while the patient has current warnings, and the pop-up of the current warnings when the
// casebook of a living patient opens.
class TZVWarningData : public TZVIndicatedModuleOf<TZVWarningData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miWarning;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 56;

    // Caption "Warning".
    explicit TZVWarningData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVWarningData() override;

    // Whether the party's casebook has current warnings.
    bool HasWarnings() const;
    // Discontinues that version with the party's care provider and working date.
    void Discontinue(int dataRowID, int version, const QString& comment) const;
    // The current warnings in the pop-up, newest first; nothing without any. A failed read is
    // reported in an error box.
    void ShowPopUp();
    // "Warning_Card1" answers the print's result, "Warning_List1" true whatever the dialog did,
    // any other name prints nothing and answers true.
    bool PrintWarnings(const QString& reportName, DataSet& rows, bool directPrint);
    // The warning's card ("Warning_Card1").
    bool PrintCard(DataSet& row, bool directPrint) override;

    void AttachModuleList(TZVImageViewList* list) override;
    void FramesetOpened(bool showPopUps) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    bool HasIndicatedRows() const override { return HasWarnings(); }
    QString PreviewCaption() const override;
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
    // The indicator and the pop-up belong to casebooks only.
    bool InCasebook() const;

    QAction* m_indicator;
};

// The warning module of the frame; qor::Exception for a frame of another module.
TZVWarningData& WarningModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterWarningModule();

} // namespace qor
