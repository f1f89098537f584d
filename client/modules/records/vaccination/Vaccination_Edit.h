#pragma once

#include "FacadeOp.h"
#include "VaccinationEntries.h"
#include "ZVNoteEditFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVPreViewSlide;
class TZVVaccinationData;
class TfrmNotatInfo;

// The vaccination editor. New (vsNew): the vaccine register as a list with check boxes; every
// ticked vaccine gets its own entries and becomes a row of its own when saved, all with the
// party's working date, care provider and unit. Edit (vsEdit): the one row, its vaccine fixed,
// its versions in the note strip. The warning and attention buttons show when a casebook signal
// in force matches the vaccine's ATC code; the information link opens only web addresses.
class TfrmVaccinationEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    explicit TfrmVaccinationEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmVaccinationEdit() override;

    // Then the register, the terms and the row (edit) or the empty rows (new). Facade errors pass.
    void InitializeFrame() override;
    // Stores every row in one call and, with Sign, signs each saved version as the session's user;
    // posts 1038 (edit) or 1042 (new). False with an empty register ("No vaccines registered") or
    // when the working date is not confirmed.
    bool Save() override;

    // The rows being written: one per ticked vaccine (new) or the one row (edit).
    DataSet& Rows() const { return *m_rows; }

protected:
    // The strip's row while an existing row is edited.
    std::optional<NoteStripInput> NoteStrip() const override;
    // Sizes the paper when the workspace is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // At least 620 by 465, as wide as the workspace less 20 and as high, at most 490, less the
    // strip's height while the strip shows.
    void FitPaper();
    QWidget* BuildEntries();
    TZVVaccinationData& Module() const;
    void ChangeData();
    void UpdateToolBar();

    void LoadRegisterList();
    void LoadRow(int version);
    void LoadEditedRow();
    void VersionPicked();

    QTreeWidgetItem* FocusedItem() const;
    bool LocateRecord(const QString& name) const;
    void FocusChanged(QTreeWidgetItem* now, QTreeWidgetItem* before);
    void RowChecked(QTreeWidgetItem* item);
    void ShowRegisterDefaults(const QString& name);
    void ShowInformation(const QString& name);
    void ShowEntries(const VaccinationEntries::Entries& entries);
    void ShowSignalButtons(const QString& atc);
    VaccinationEntries::Entries CurrentEntries() const;
    // Into the current record; with the focused item its Name and Disease too.
    void StoreEntries(QTreeWidgetItem* item);
    void AppendRecordFor(QTreeWidgetItem* item);
    void CompleteRecords();

    void NotTakenClicked();
    void ContraindicationClicked(QCheckBox* clicked);
    void StepDose(bool up);
    void OpenInformation();
    void OpenSignalOverview(TModuleID moduleId);
    void SaveLotListAndPanelState();
    void Sign();
    void Cancel();

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    QTreeWidget* m_treeList;
    TZVPreViewSlide* m_infoSlide;
    QLabel* m_lblPreViewVaccine;
    QLabel* m_hyperLink;
    QLabel* m_lblDescription;
    QLabel* m_lblDescriptionText;
    QLineEdit* m_edtQuantity;
    QLineEdit* m_edtDose;
    QComboBox* m_cmbAdmin;
    QComboBox* m_cmbLocation;
    QLineEdit* m_edtManufact;
    QComboBox* m_edtBatch;
    QPlainTextEdit* m_memComment;
    QCheckBox* m_chkDoseTaken;
    QCheckBox* m_chkCounterYes;
    QCheckBox* m_chkCounterNo;
    QToolButton* m_sbWarning;
    QToolButton* m_sbAttention;
    QLabel* m_hiddenATC;

    std::unique_ptr<DataSet> m_rows;
    FacadeDataSet m_register;
    FacadeDataSet m_routes;
    FacadeDataSet m_sites;
    FacadeDataSet m_warnings;
    FacadeDataSet m_attentions;
    QString m_infoUrl;
    QString m_infoCaption;
    int m_dataRowId = -1;
    int m_version = 0;
    bool m_signOnSave = false;
    bool m_filling = false;
};

} // namespace qor
