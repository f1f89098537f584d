#pragma once

#include "CopyPrescList.h"
#include "FacadeSession.h"
#include "ModuleFrameTable.h"
#include "ZVdaModule.h"

class QAction;

namespace qor {

class TfrmDataRowPreViewRich;

// The module's "Graph" command: its kind, view state and parameters.
struct TMedicationGraphCommand {
    TModuleCommand kind;
    TViewState viewState;
    QString params;
};
QString MedicationGraphCommandText(TModuleID moduleId, const TMedicationGraphCommand& graph);

// What the Swedish and Danish prescription modules share: the actions for a new prescription,
// the overview and the graph with the menu title, their menu items, the casebook navigator item,
// the "Graph" command and its caption, the party's facade session, the rows chosen for
// "New form/Copy", and the edit, preview and mini panel frames.
class TZVMedicationModule : public TZVdaModule {
    Q_OBJECT

public:
    // The party's facade session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The rows the overview chose for "New form/Copy"; read and cleared by the editor.
    TCopyPrescList& CopyList() { return m_copyList; }

    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    QString GetCommandCaption(const QString& commandText) const override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

protected:
    // The names and texts that tell the editions apart.
    struct TEdition {
        TModuleID moduleId;
        // The module's caption, also of the new action, the menu title and the navigator item.
        QString caption;
        int imageIndex;
        int graphImageIndex;
        TMedicationGraphCommand graph;
        QString newActionName;
        QString viewActionName;
        QString graphActionName;
        QString menuTitleName;
        QString toolTip;
        QString graphToolTip;
        // The object names of the "Create" item and the "Visa" submenu.
        QString newMenuItemName;
        QString menuName;
    };
    TZVMedicationModule(QObject* owner, TZVBusDispatcher& bus, TEdition edition);

    // mcEdit: edit for the parameters "Edit", doseChange for "DoseCh", no frame otherwise.
    void AddEditFrames(TModuleFrameTable::TFrameFactory edit, TModuleFrameTable::TFrameFactory doseChange);
    // mcPreView: a rich preview of the command's data row, filled by LoadPreview.
    void AddPreviewFrame();
    // The mini panels "1" and "2", both made by the maker installed in make when they are made.
    void AddMiniPanels(const QString& currentCaption, const QString& formsCaption, QSize defaultSize,
                       const TModuleFrameTable::TMiniFactory& make);
    // Fills the preview with the newest version of the data row; facade errors pass.
    virtual void LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId) = 0;

    QAction* const m_newPrescription;
    QAction* const m_viewPrescription;
    QAction* const m_viewGraph;
    QAction* const m_prescriptionMenu;

private:
    const TEdition m_edition;
    TCopyPrescList m_copyList;
};

} // namespace qor
