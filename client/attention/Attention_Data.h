#pragma once

#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "ReportRunner.h"
#include "ZVDRFacade.h"

#include <QSize>

#include <memory>

class QAction;
class QComboBox;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kAttentionCardReport = QStringLiteral("Attention_Card1");
inline const QString kAttentionListReport = QStringLiteral("Attention_List1");

// The attention module: the casebook's attention signals (the Attention facade: data rows and its
// own operations), their frames by command, the preview and print of signals, the kinds offered
// for the patient's sex, and the indicator button shown while the patient has current signals.
class TZVAttentionData : public TZVIndicatedModuleOf<TZVAttentionData> {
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

    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade();
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // Whether the party's casebook has current signals.
    bool HasAttentions() const;
    // The kind text of the code's first character; empty for an empty or unknown code.
    QString GetKindText(const QString& code) const;
    // The kinds offered for the party patient's sex: their names, each with its code as item data.
    void FillKindList(QComboBox& list) const;
    // Discontinues that version with the party's care provider and working date.
    void DiscontinueAttention(int dataRowID, int version, const QString& comment) const;
    // A data-row preview owned by owner with the newest version of the signal; nothing is left
    // behind when filling fails.
    QWidget* CreatePreview(QWidget* owner, int dataRowID);
    // Fills the preview with the signal's version (-1 the newest) and returns its row.
    std::unique_ptr<DataSet> BuildPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // "Attention_Card1" answers the print's result, "Attention_List1" (by kind text, newest first)
    // true whatever the dialog did, any other name prints nothing and answers true.
    bool PrintAttentions(const QString& reportName, DataSet& rows, bool directPrint);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // Runs the module's own command of that kind for the data row (-1 for none).
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID = -1);

    // The module's menu as built.
    QMenu* GetMainMenu() override { return &MainMenu(); }
    void AttachModuleList(TZVImageViewList* list) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    bool HasIndicatedRows() const override { return HasAttentions(); }

private:
    void AddFrames();
    void AddMenus();
    QString PatientSex() const;

    QAction* m_newAttention;
    QAction* m_overview;
    TZVDRFacade m_facade;
    TReportRunner m_reportRunner;
};

// The attention module of the frame; qor::Exception for a frame of another module.
TZVAttentionData& AttentionModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAttentionModule();

} // namespace qor
