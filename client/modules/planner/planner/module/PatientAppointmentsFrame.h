#pragma once

#include "ZVSlideFrame.h"

class QCheckBox;
class QRadioButton;
class QToolButton;

namespace qor {

class TPlannerPatientOverViewFrame;
class TZVplannerData;
struct TItemInfo;

// "Appointments" of a casebook: the party's patient's appointments and waiting-list places, with
// viewing, editing, cancelling or uncancelling, the appointment card and deleting.
class TfrmplannerPatientOverview : public TZVSlideFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116011;

    TfrmplannerPatientOverview(TZVplannerData& module, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TPlannerPatientOverViewFrame& Appointments() const { return *m_appointments; }

    void InitializeFrame() override;
    QString GetSettingsPrefix() const override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    void RefreshData() override;
    // The patient's appointments and waiting places as "Planner_Patient_Appointments_Waitings".
    void Print() override;
    void TogglePreview() override;
    void CreateEvents() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // The selected appointment or waiting place as an exchange document on the clipboard.
    void CopyRows() override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;

    void RefreshList();
    void UpdateButtons();
    void ShowSelected();
    void EditSelected();
    void CancelOrUncancel();
    void PrintCard();
    void DeleteSelected();

protected:
    void DoDataRowChanged(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowSigned(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowAdded(TModuleID senderModuleId, int dataRowId) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;
    // The planner's change message names the appointment first, in braces.
    void DoStringMessage(TModuleID senderModuleId, const QString& text);

private:
    void BuildToolBar();
    void BuildSlidePanel();
    // The selected row; false without one that has an id.
    bool Selected(TItemInfo& info) const;
    bool SelectedIsAppointment() const;
    // The selected item into the document; false when it cannot be read.
    bool FillExchange(const TItemInfo& info, ModuleDataExchange::TXMLQorModuleDataExchange& document);
    TZVplannerData& m_module;
    TPlannerPatientOverViewFrame* m_appointments;
    QToolButton* m_btnView;
    QToolButton* m_btnCancel;
    QToolButton* m_btnCard;
    QCheckBox* m_chCurrUnit;
    QRadioButton* m_rdASC;
    QRadioButton* m_rdDESC;
};

} // namespace qor
