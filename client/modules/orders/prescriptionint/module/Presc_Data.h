#pragma once

#include "FacadeSession.h"
#include "PrescFrames.h"
#include "PrescPrint.h"
#include "ZVdaModule.h"

#include <QList>

#include <memory>

class QAction;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
enum class TPrescPreviewMode;

// The prescription module, international edition: a patient's medication as one journal data
// row per drug of the Presc facade. Actions for a new prescription, the overview and the graph;
// the casebook navigator item; the rows chosen for renewal; previews, printouts and the
// electronic message of one row. Frames come from the makers their libraries install
// (PrescFrames.h).
class TZVPrescData : public TZVdaModuleOf<TZVPrescData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPresc;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kPrescriptionImageIndex = 43;
    static constexpr int kGraphImageIndex = 24;

    explicit TZVPrescData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescData() override;

    // The facade session of the party's frame data; qor::Exception without one.
    FacadeSession Session() const;

    // The DataRowIDs the overview chose for renewal; read and cleared by the edit frame.
    QList<int>& RenewList() { return m_renewList; }

    // Fills the preview with the row: the newest for version -1, else that version. The loaded
    // rows, on the row; empty when the server has none.
    std::unique_ptr<DataSet> LoadPrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, TPrescPreviewMode mode,
                                                     int version) const;
    // Prints the rows as "Presc_Card1", "Presc_List1" or "Presc_List2" (PrescPrint.h), the last
    // under the comment of the "Printout comment" dialog; the answer of the report choice for
    // the card, else true.
    bool PrintPrescriptions(const QString& reportName, DataSet& rows, bool directPrint);

    QMenu* GetMainMenu() override;
    QString GetCommandCaption(const QString& commandText) const override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    void RenderDataRowPreview(IDataRow& target) override;
    // Sends the stored row as "QorPrescriptionInt" to its receiver; "Address missing" and false
    // for a row without one, nothing sent.
    bool SendDataRow(int dataRowID) override;

private:
    void AddFrames();
    void AddMenus();
    QWidget* MakeFrame(TPrescFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    QWidget* MakePreview(QWidget* owner, int dataRowId);
    std::unique_ptr<DataSet> Prescription(int dataRowId) const;

    QAction* m_newPresc;
    QAction* m_viewPresc;
    QAction* m_viewGraph;
    QAction* m_prescMenu;
    QList<int> m_renewList;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterPrescModule();

} // namespace qor
