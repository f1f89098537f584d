/*
 * Declares the edit frame for a single stay. The widgets are held as plain pointers, the three
 * recordsets as owned objects, and the ids that identify patient, unit, ward, room and bed as
 * simple members beside them. The public accessors return references to the live widgets, so a
 * caller reads and changes the same state that the private handlers work on. The TZVFrame
 * overrides are the entry points through which the surrounding framework drives the frame.
 */
#pragma once

#include "ZVToolFrame.h"

#include <functional>
#include <memory>

// Forward declarations suffice because this header uses these types only through pointers and
// references. An inline body that called into one of them would need its full header.
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qor {

class DataSet;
class TfrmAttatchments;
class TfrmVersionInfo;
class TOptionalDateEdit;
class TZVPatientAddressCard;
class TZVTimePicker;

// Registers a new stay (vsNew) or edits the newest version of one (vsEdit, "IPGUID"): admission,
// the unit where the patient is placed with ward, room and bed, discharge, outpatient, care
// providers, the patient and linked data rows, the cause and a comment. Saving hands the three
// recordsets to the facade and announces the change on the bus.
class TfrmInPatientEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119002;

    explicit TfrmInPatientEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // Has to be defined where DataSet is a complete type, because destroying the unique_ptr
    // members deletes their DataSet and this header only forward declares it.
    ~TfrmInPatientEdit() override;

    // Starts at -1, whereas PlacementUnit() starts at 0, so a test for the initial state differs
    // between the two.
    int PatientID() const { return m_patientId; }
    int PlacementUnit() const { return m_placementUnitId; }
    // Refers to the member itself, so copy the text if it must outlive the frame or a change of
    // stay.
    const QString& StayGuid() const { return m_stayGuid; }

    // The widget accessors dereference without a check and are usable only once the controls
    // exist. Being const covers the pointer only: the widget returned can still be changed.
    TOptionalDateEdit& AdmittedDate() const { return *m_ddcalRegistered; }
    TZVTimePicker& AdmittedTime() const { return *m_tpTimeRegistered; }
    QCheckBox& PlacedAtUnit() const { return *m_chkOutPlaced; }
    QComboBox& Units() const { return *m_cbSelectUnit; }
    QComboBox& Wards() const { return *m_cbWard; }
    QComboBox& Rooms() const { return *m_cbRoom; }
    QComboBox& Beds() const { return *m_cbBed; }
    QCheckBox& Discharged() const { return *m_chkDischarge; }
    TOptionalDateEdit& DischargedDate() const { return *m_ddcalDischarged; }
    TZVTimePicker& DischargedTime() const { return *m_tpTimeDischarged; }
    QCheckBox& OutPatient() const { return *m_chkOutPatient; }
    QListWidget& CareLiables() const { return *m_lbCareLiables; }
    QPlainTextEdit& Cause() const { return *m_memInfoWhy; }
    QPlainTextEdit& Comment() const { return *m_memInfoComment; }
    QPushButton& FindButton() const { return *m_btnPatient; }
    QPushButton& AddCareLiableButton() const { return *m_btnAddCareLiable; }
    QPushButton& RemoveCareLiableButton() const { return *m_btnDelCareLiable; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    QTabWidget& Pages() const { return *m_pageControl; }
    TfrmAttatchments& Attachments() const { return *m_frmAttatchments; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }

    void btnAddCareLiableClick();
    void btnDelCareLiableClick();
    void btnPatientClick();
    void btnSaveClick();
    // Adds a care provider as a picked user is listed.
    void AddCareProvider(const QString& name, int userId);

    // TZVFrame
    void LoadUserSettings(TRegItem& item) override;
    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void PasteLinks() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoLinkClipboardChanged() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    // The empty body replaces any inherited behaviour, so a print request to this frame does
    // nothing.
    void Print() override {}

private:
    void BuildControls();
    QWidget* BuildStayPanel();
    void ConnectControls();
    bool Handles() const;
    void LoadStay();
    void NewStay();
    void SetPatient(int patientId);
    void FillWards();
    void FillRooms();
    void FillBeds();
    void FillPlaceList(QComboBox& list, DataSet& places, const QString& idField, int remembered);
    void WardChosen();
    void RoomChosen();
    void UnitChosen();
    void PlacedAtUnitClicked();
    void DischargeClicked();
    void AttachmentsChanged();
    void AttachmentRemoved();
    void UpdateToolBar();
    void WriteMainRow();

    // The widget pointers have no default value, unlike the ids further down, so construction must
    // assign each one before it is read.
    QToolButton* m_btnSave;
    TOptionalDateEdit* m_ddcalRegistered;
    TZVTimePicker* m_tpTimeRegistered;
    QLabel* m_lblUnitName;
    QCheckBox* m_chkOutPlaced;
    QComboBox* m_cbSelectUnit;
    QComboBox* m_cbWard;
    QComboBox* m_cbRoom;
    QComboBox* m_cbBed;
    QCheckBox* m_chkDischarge;
    TOptionalDateEdit* m_ddcalDischarged;
    TZVTimePicker* m_tpTimeDischarged;
    QCheckBox* m_chkOutPatient;
    QListWidget* m_lbCareLiables;
    QPushButton* m_btnAddCareLiable;
    QPushButton* m_btnDelCareLiable;
    TZVPatientAddressCard* m_patientCard;
    QPushButton* m_btnPatient;
    QTabWidget* m_pageControl;
    QPlainTextEdit* m_memInfoWhy;
    QPlainTextEdit* m_memInfoComment;
    TfrmAttatchments* m_frmAttatchments;
    TfrmVersionInfo* m_versionInfo;

    // Empty until assigned. Assigning a new recordset destroys the previous one, so keep no
    // references into its rows.
    std::unique_ptr<DataSet> m_main;
    std::unique_ptr<DataSet> m_attachments;
    std::unique_ptr<DataSet> m_careProviders;
    // Calling an empty std::function throws, so test it before use.
    std::function<void(const QString& paramsText)> m_takeSecondCommand;
    QString m_stayGuid;
    int m_patientId = -1;
    int m_placementUnitId = 0;
    int m_wardId = 0;
    int m_roomId = 0;
    int m_bedId = 0;
    int m_version = 0;
    bool m_loaded = false;
};

} // namespace qor
