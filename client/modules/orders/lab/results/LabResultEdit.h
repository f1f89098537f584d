#pragma once

#include "LabResultEditFrame.h"
#include "ResultGroups.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TLabCopyToPanel;
class TLabMedicationGrid;
class TZVDropDownMonthCalendar;
class TZVImgFrame;
class TZVLabData;

// "New lab result" / "Edit lab result": the results of one laboratory reply entered by hand,
// with or without the order they answer: the laboratory, LID, priority, reply status and
// comment, the groups (samples) and their lines (analyses) with value, unit, range,
// pathological mark, status, comment and text, the referrer, anamnesis and observer's comment;
// lines are added from the laboratory's catalogue. Saves through the Lab facade and signs.
class TfrmLabResultEdit : public TLabResultEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4009;

    explicit TfrmLabResultEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabResultEdit() override;

    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    bool Save() override;
    void Print() override {}

    TResultGroups& Groups() { return m_groups; }
    // Adds the catalogue's analysis at that position of Analyses as a line.
    void AddAnalysis(int position);
    // "Add >>": the chosen grid rows, or the chosen group (all its members) or member.
    void AddSelected();
    // Focuses a group (line -1) or one of its lines in the tree and shows it in the editors.
    void Focus(int group, int line);
    // Removes the focused line, or group with its lines, and focuses the node before it (the first
    // when there is none); a group left without lines goes as well.
    void RemoveFocused();
    // Opens or closes the catalogue panel ("Show catalog" / "&Input results" / "P&ick from register").
    void ShowCatalog(bool open);
    bool CatalogShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kGroupsPage = 1;

    void BuildHead();
    void BuildEditors();
    void LoadCatalog(int catId) override;
    // Result-only analyses are offered too.
    TLabOrderCatalog::TUse CatalogUse() const override { return TLabOrderCatalog::TUse::Results; }
    // The catalogue's result groups with their members, collapsed by the user's setting.
    void ShowResultGroups();
    // The referrers, the party's care provider chosen.
    void FillLists() override;
    void SelectReferrer(int userDataId);
    void StartWithoutOrder() override;
    void ShowResult() override;
    void ShowOrder(LabFacade::OrderSet& order) override;
    void ShowTree();
    // The image frame of the image page, emptied for each line shown.
    void BuildImagePage();
    // The result tree with the group and line pages, the anamnesis and medication page and the
    // copy-to page.
    void BuildResultPages(QBoxLayout& work);
    // "Show catalog", "Hide result s&tructure", "&Delete ", "Hide &header" and "Delete image" on the tool bar.
    void BuildPanelButtons();
    void ShowStructure(bool shown);
    void ShowHeader(bool shown);
    // "Hide result s&tructure" is offered while the catalogue is closed and the anamnesis page is not shown.
    void UpdateHideList();
    // "Delete image" is offered while the image page shows a picture.
    void UpdateDeleteImage();
    void DeleteImage();
    static QString SampleTimeText(const QDateTime& sampleTime);
    void ShowNode();
    void StoreEditor();
    TSampleOrderRec* FocusedGroup();
    TAnaOrderRec* FocusedLine();

    QToolButton* m_btnAddAna;
    QToolButton* m_btnRemoveAna;
    QToolButton* m_btnShowCatalog;
    QToolButton* m_btnHideList;
    QToolButton* m_btnDelete;
    QToolButton* m_btnHideHeader;
    QToolButton* m_btnDelImg;
    QWidget* m_pnlHeader;
    QWidget* m_pnlCatalog;
    QTabWidget* m_pgcAna;
    QWidget* m_tbsAddi;
    TLabMedicationGrid* m_advGrMedi;
    TLabCopyToPanel* m_copyTo;
    QComboBox* m_cmbReferredBy;
    QPlainTextEdit* m_memAnamnes;
    QPlainTextEdit* m_memObsComment;
    QTabWidget* m_pgcAnaCat;
    QTreeWidget* m_twAnaGroups;
    QTreeWidget* m_cxTlSample;
    QTabWidget* m_pgcSample;
    QLineEdit* m_edtAnaResult;
    QLineEdit* m_edtAnaUnit;
    QLineEdit* m_edtAnaRange;
    QComboBox* m_cmbPathological;
    QComboBox* m_cmbAnaStatus;
    QPlainTextEdit* m_memAnaComm;
    QWidget* m_tbsSamp;
    QWidget* m_tbsAnalys;
    QLabel* m_lblAnaName;
    QLabel* m_lblExternalCode;
    QWidget* m_tbsText;
    QPlainTextEdit* m_memTextResult;
    QComboBox* m_cxCmbSpecimen;
    QComboBox* m_cxCmbLocation;
    TZVDropDownMonthCalendar* m_ddcSampleDate;
    QLineEdit* m_tpSpec;
    TZVDropDownMonthCalendar* m_ddcRepoDate;
    QLineEdit* m_tpRepo;
    QPlainTextEdit* m_memGroupComm;
    QWidget* m_tbsImg;
    TZVImgFrame* m_imgFrame = nullptr;

    TResultGroups m_groups;
    int m_focusedGroup = -1;
    int m_focusedLine = -1;
    bool m_startInGroups = false;
};

// Installs the result editor as the lab module's full result frame; true once installed.
bool RegisterLabResultFrames();

} // namespace qor
