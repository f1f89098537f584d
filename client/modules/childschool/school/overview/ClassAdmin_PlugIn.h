#pragma once

#include "ZVGetPatientBaseFrame.h"

class QComboBox;
class QRadioButton;
class QTimer;

namespace qor {

class TfrmPreViewRich;
class TZVPreViewSlide;
class TZVTreeList;
class TZVTreeListRow;

// "P&upils" of the find-patient dialog: a school year, a school and a class (or all classes) give
// the pupils to choose from, with a preview of the focused pupil's personal data.
class TfrmClassAdminPlugIn : public TZVGetPatientFrame {
    Q_OBJECT

public:
    enum Column { colCode, colImage, colPatientId, colClassId, colSaid, colPupilClassId, colName, colSpare, kColumnCount };

    explicit TfrmClassAdminPlugIn(QWidget* owner = nullptr);

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TZVPreViewSlide& PreviewSlide() const { return *m_slide; }

    void FillPupilClassList();
    void LoadPupilList();
    void BuildPreview();

    // TZVGetPatientFrame
    bool HasSelection() override;
    void ActivatePage() override;
    void SavePageState() override;
    void TogglePreview() override;

private:
    void SetUpColumns();
    void FillSchoolYears();
    void FillSchools();
    void RestorePageSettings();
    void AddPupils(TZVTreeListRow* parent, int classId);
    void ExpandClass(TZVTreeListRow& row);
    void FocusChanged();
    void ClearPreview();
    int ChosenId(const QComboBox& list) const;

    QComboBox* m_cmbSchoolYear;
    QComboBox* m_cmbSchool;
    QComboBox* m_cmbClass;
    QRadioButton* m_rdoAll;
    QRadioButton* m_rdoGirls;
    QRadioButton* m_rdoBoys;
    TZVTreeList* m_treeList;
    TZVPreViewSlide* m_slide;
    TfrmPreViewRich* m_preview;
    QTimer* m_timerNodeChange;
    bool m_filled = false;
    int m_schoolYearId = 0;
    int m_schoolId = 0;
    int m_classId = 0;
};

} // namespace qor
