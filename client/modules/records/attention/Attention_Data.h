#pragma once

#include "IndicatedModule.h"
#include "ZVDataRowModule.h"

#include <QSize>

#include <memory>

class QComboBox;

namespace qor {

class DataSet;

inline const QString kAttentionCardReport = QStringLiteral("Attention_Card1");
inline const QString kAttentionListReport = QStringLiteral("Attention_List1");

// The attention module: the casebook's attention signals (the Attention facade: data rows and its
// own operations), their frames by command, the preview and print of signals, the kinds offered
// for the patient's sex, and the indicator button shown while the patient has current signals.
class TZVAttentionData : public TZVIndicatedModuleOf<TZVAttentionData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAttention;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 6;
    // Height and width of the mini panel.
    static constexpr QSize kMiniDefaultSize{380, 200};

    // Caption "Attention".
    explicit TZVAttentionData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVAttentionData() override;

    // Whether the party's casebook has current signals.
    bool HasAttentions() const;
    // The kind text of the code's first character; empty for an empty or unknown code.
    QString GetKindText(const QString& code) const;
    // The kinds offered for the party patient's sex: their names, each with its code as item data.
    void FillKindList(QComboBox& list) const;
    // Discontinues that version with the party's care provider and working date.
    void DiscontinueAttention(int dataRowID, int version, const QString& comment) const;
    // "Attention_Card1" answers the print's result, "Attention_List1" (by kind text, newest first)
    // true whatever the dialog did, any other name prints nothing and answers true.
    bool PrintAttentions(const QString& reportName, DataSet& rows, bool directPrint);
    // The signal's card ("Attention_Card1").
    bool PrintCard(DataSet& row, bool directPrint) override;

    void AttachModuleList(TZVImageViewList* list) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    bool HasIndicatedRows() const override { return HasAttentions(); }
    QString PreviewCaption() const override;
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
    QString PatientSex() const;
};

// The attention module of the frame; qor::Exception for a frame of another module.
TZVAttentionData& AttentionModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAttentionModule();

} // namespace qor
