#pragma once

#include <QColor>

#include "ZVGetPatientBaseFrame.h"

#include "DataSetRecord.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QTimer;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVPreViewSlide;
class TZVTreeList;

// The "&Inpatients" page of the patient search dialog: the patients of a unit's current stays,
// narrowed by care provider (fetched again) and by ward, room and outpatients (filtered from the
// kept rows), grouped by ward, with a preview of the highlighted patient.
class TfrmInPatientPlugIn : public TZVGetPatientFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119005;
    static constexpr int kPreviewDelayMs = 300;
    // The patient id column is never narrower.
    static constexpr int kPatientCodeMinWidth = 90;
    // The selected row is drawn in the system's colours of an inactive window caption.
    static inline const QColor kInactiveCaption{0xBF, 0xCD, 0xDB};
    static inline const QColor kInactiveCaptionText{0x00, 0x00, 0x00};
    enum Column {
        colRoom,
        colReserved,
        colWardName,
        colBed,
        colPatientCode,
        colName,
        colPatientID,
        colSex,
        colWardID,
        colRoomID,
        colUserStr,
        colWhyToDo,
        colComment,
        colCodeNumberType,
        colBirthDate,
        colStayID,
        kColumnCount
    };

    explicit TfrmInPatientPlugIn(QWidget* owner = nullptr);
    ~TfrmInPatientPlugIn() override;

    QComboBox& Units() const { return *m_cmbUnit; }
    QComboBox& CareProviders() const { return *m_cmbCareliable; }
    QComboBox& Wards() const { return *m_cmbWard; }
    QComboBox& Rooms() const { return *m_cmbRoom; }
    QButtonGroup& OutPatients() const { return *m_outPatients; }
    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TZVPreViewSlide& PreviewSlide() const { return *m_previewSlide; }
    QTimer& PreviewTimer() const { return *m_timerNodeChange; }
    // How many times the kept rows were fetched from the server.
    int Fetches() const { return m_fetches; }
    void RefreshPreview();

    // TZVGetPatientFrame
    bool HasSelection() override;
    void ActivatePage() override;
    void SavePageState() override;

private:
    void BuildControls();
    void LoadPageState();
    void FillCareProviders();
    void FillWards(int remembered);
    void FillRooms();
    void UnitChosen();
    void WardChosen();
    // Fetches the rows again (fetch) or filters the kept ones, and builds the list.
    void Build(bool fetch);
    // Fills the list locked; false without stays to show.
    bool FillList(bool fetch);
    // Whether the kept row passes the choices of ward, room and outpatients.
    RecordFilter ChoiceFilter() const;
    void RowHighlighted();
    int ChosenId(const QComboBox& combo) const;

    QComboBox* m_cmbUnit;
    QComboBox* m_cmbCareliable;
    QComboBox* m_cmbWard;
    QComboBox* m_cmbRoom;
    QButtonGroup* m_outPatients;
    TZVTreeList* m_treeList;
    TZVPreViewSlide* m_previewSlide;
    TfrmPreViewRich* m_preview;
    QTimer* m_timerNodeChange;
    std::unique_ptr<DataSet> m_stays;
    int m_unitId = 0;
    int m_careProviderId = 0;
    int m_wardId = 0;
    int m_fetches = 0;
    bool m_stateLoaded = false;
    bool m_columnsBuilt = false;
};

} // namespace qor
