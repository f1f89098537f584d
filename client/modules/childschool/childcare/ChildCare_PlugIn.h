#pragma once

#include "ZVGetPatientBaseFrame.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace qor {

class TfrmPreViewRich;
class TZVPreViewSlide;
class TZVTreeList;

// "Chil&dren", the child care page of the find-patient dialog: the children registered today at
// a centre, all or those of one responsible, of one gender and born in one year (the current
// year or the nine before it), grouped by centre; the focused child is the patient chosen, and
// the preview slide shows the child's personal data. The choices are kept between uses.
class TfrmChildCarePlugIn : public TZVGetPatientFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123007;
    static constexpr int kSelectionDelayMs = 300;
    enum Column { colCodeNumber, colSex, colName, colResponsible, colPatientID, colIsChild, colDoubleReg, kColumnCount };

    explicit TfrmChildCarePlugIn(QWidget* owner = nullptr);

    QComboBox& Centres() const { return *m_cmbChildCentre; }
    QComboBox& Responsibles() const { return *m_cmbResponsible; }
    QLineEdit& BirthYear() const { return *m_editBirthYear; }
    QRadioButton& Girls() const { return *m_girls; }
    QRadioButton& Boys() const { return *m_boys; }
    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TZVPreViewSlide& PreviewSlide() const { return *m_slide; }

    void LoadList();
    // The typed year confirmed (Enter or Tab).
    void BirthYearEntered();
    void BuildPreview();

    // TZVGetPatientFrame
    bool HasSelection() override;
    void ActivatePage() override;
    void SavePageState() override;
    void TogglePreview() override;

private:
    void FillCentres();
    void FillResponsibles();
    void ApplyStoredSettings();
    void FocusChanged();
    // The entered year when it is one of the last ten; none otherwise.
    std::optional<int> AcceptedYear() const;
    int SelectedId(const QComboBox& list) const;

    int m_centreId = -1;
    int m_responsibleId = -1;
    QString m_birthYearText;
    bool m_restored = false;
    QComboBox* m_cmbChildCentre;
    QComboBox* m_cmbResponsible;
    QLineEdit* m_editBirthYear;
    QRadioButton* m_all;
    QRadioButton* m_girls;
    QRadioButton* m_boys;
    TZVTreeList* m_treeList;
    TZVPreViewSlide* m_slide;
    TfrmPreViewRich* m_preview;
    QTimer* m_timerNodeChange;
};

} // namespace qor
