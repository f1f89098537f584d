/*
 * Shows a school's classes as a tree that is filled on demand, and turns the filter controls into
 * facade calls. TakeChosenIds copies the chosen ids into members, LoadClassTree clears the tree
 * and adds the class rows, and LoadGroupRows fills a group when it is needed. Rows carry their ids
 * in cells, and the preview, the tool buttons and the commands work from those cells. Filling has
 * a fixed order: schools and years, then the class list that depends on them, then the tree. Two
 * program files are held as members and released when the filters are saved or the frame closes.
 */
#include "ClassAdmin_OverView.h"

#include "ClassAdminFacade.h"
#include "ClassAdminModuleOf.h"
#include "ClassAdminSettings.h"
#include "ClassTreeRows.h"
#include "AdminSchoolImportPluginFacade.h"
#include "CasebookExportService.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExternalCasebookPrintout.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "PupilImportLauncher.h"
#include "Registry.h"
#include "SchoolCaseBookChoice.h"
#include "SchoolNote.h"
#include "SignedProgramFile.h"
#include "ZVCaptionBevel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QButtonGroup>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

// A null id becomes an empty text rather than "0", because UpdatePreview and the commands test
// these cells with isEmpty(). A pupil without a SAID must not pass for one whose number is 0.
QString IdText(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QString() : QString::number(value.AsInteger());
}

// findData gives -1 for an id that is not in the list, and setCurrentIndex(-1) clears the choice.
// A stored school that is no longer listed therefore leaves no school chosen, not the one that was
// current before.
void SelectById(QComboBox& list, int id)
{
    list.setCurrentIndex(list.findData(id));
}

// The list's rows in display order, as the casebook printout selects its pupils.
TPrintoutRows PrintoutRowsOf(const TZVTreeList& list)
{
    TPrintoutRows rows;
    // FocusedIndex is a position in the tree, so the loop must append a record for group rows as
    // well. Leaving them out would shift the later positions and the index would point at another
    // row.
    rows.FocusedIndex = list.GetSelectedIndex();
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow* row = list.GetRow(index);
        rows.Rows.append({row->GetChecked(), row->GetIsGroup(), Cell(row, colPatientId)});
    }
    return rows;
}

} // namespace

// The tool bar, tree, preview and filters are created before the row callbacks are connected,
// because UpdateToolButtons and UpdatePreview use those controls without a null test. No data is
// read here; that waits for InitializeFrame.
TfrmClassAdminOverView::TfrmClassAdminOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miClassAdmin);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    KeepPreviewState();
    BuildToolBar();
    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreViewRich"));
    PlaceOverviewList(*m_treeList, BuildFilters(), m_preview);
    PlaceBelowSlideTop(*m_preview);
    SetUpColumns();
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolButtons(); },
                                      .open =
                                          [this] {
                                              OpenJournal();
                                              return true;
                                          },
                                      .showPreview = [this] { UpdatePreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnContextPopup([this] { UpdateToolButtons(); });
    // Groups are filled at the moment they open. A class row may pass through here too: it already
    // has its group rows as children, so LoadGroupRows returns at once.
    m_treeList->SetOnExpanding([this](TZVTreeListRow& row, bool&) { LoadGroupRows(row); });
}

// Defined here, where SignedProgramFile.h is included: the header only forward-declares
// TSignedProgramFile, and the unique_ptr members need the complete type to delete it.
TfrmClassAdminOverView::~TfrmClassAdminOverView() = default;

void TfrmClassAdminOverView::BuildToolBar()
{
    m_btnAvbryt = StartOverview(tr("School classes"), QStringLiteral("btnAvbryt"));
    // Drops whatever connections to this frame the button already has, so that the handler below
    // is the one that runs and the filters are saved before the frame closes.
    disconnect(m_btnAvbryt, nullptr, this, nullptr);
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] {
        // A failure to store the filters must not keep the user from closing the frame, so the
        // exception ends here.
        try {
            SaveFilterSettings();
        } catch (const Exception&) {
        }
        CloseFrame();
    });
    QToolBar& bar = *ToolBar();
    // Creates a button and runs its command only while the frame is idle. The buttons are updated
    // afterwards in either case, since a command may have moved the focus or removed a row. The
    // click handler copies the member pointer and does not touch the local bar, so it can outlive
    // this method.
    const auto add = [&bar, this](QToolButton*& button, const char* name, const QString& caption,
                                  void (TfrmClassAdminOverView::*command)()) {
        button = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        connect(button, &QToolButton::clicked, this, [this, command] {
            if (IsIdle())
                (this->*command)();
            UpdateToolButtons();
        });
    };
    add(m_btnAddNotes, "btnAddNotes", tr("&New"), &TfrmClassAdminOverView::AddNote);
    // Edit and View share one method that takes a view state, which does not fit the parameterless
    // command type of add. EditNote makes the idle test itself.
    m_btnEditNote = AddTextToolButton(bar, QStringLiteral("btnEditNote"), tr("&Edit"));
    connect(m_btnEditNote, &QToolButton::clicked, this, [this] { EditNote(TViewState::vsEdit); });
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    connect(m_btnView, &QToolButton::clicked, this, [this] { EditNote(TViewState::vsView); });
    add(m_btnDeleteNote, "btnDeleteNote", tr("&Delete"), &TfrmClassAdminOverView::DeleteNote);
    add(m_btnNew, "btnNew", tr("&Admin"), &TfrmClassAdminOverView::OpenAdmin);
    add(m_btnOpenJournal, "btnOpenJournal", tr("&Open casebook..."), &TfrmClassAdminOverView::OpenJournal);
    add(m_btnPrintCasebook, "btnPrintCasebook", tr("Print casebook..."), &TfrmClassAdminOverView::PrintCasebook);
    add(m_btnImport, "btnImport", tr("Import"), &TfrmClassAdminOverView::Import);
    add(m_btnSendCaseBook, "btnSendCaseBook", tr("Send casebook..."), &TfrmClassAdminOverView::SendCaseBook);
    m_btnSettings = AddSettingsButton(tr("Se&ttings..."));
    ShowOnToolBar(m_btnSettings, false);
    add(m_btnResetChanges, "btnResetChanges", tr("Reset changes"), &TfrmClassAdminOverView::ResetChanges);
    add(m_btnSchoolNote, "btnSchoolNote", tr("School activities"), &TfrmClassAdminOverView::OpenSchoolActivities);
}

QWidget* TfrmClassAdminOverView::BuildFilters()
{
    auto* panel = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlFilters"));
    m_cboSchool = Named(new QComboBox(panel), QStringLiteral("cboSchool"));
    m_cboSchoolYear = Named(new QComboBox(panel), QStringLiteral("cboSchoolYear"));
    m_cboClass = Named(new QComboBox(panel), QStringLiteral("cboClass"));
    for (QComboBox* list : {m_cboSchool, m_cboSchoolYear, m_cboClass})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* gender = Named(new QWidget(panel), QStringLiteral("rdoKon"));
    auto* genderLayout = new QVBoxLayout(gender);
    genderLayout->setContentsMargins(0, 0, 0, 0);
    genderLayout->addWidget(new TZVCaptionBevel(tr("Gender"), gender));
    auto* genderButtons = new QButtonGroup(gender);
    m_rdoAll = Named(new QRadioButton(tr("&All"), gender), QStringLiteral("rdoKonAll"));
    m_rdoGirls = Named(new QRadioButton(tr("&Girls"), gender), QStringLiteral("rdoKonGirls"));
    m_rdoBoys = Named(new QRadioButton(tr("&Boys"), gender), QStringLiteral("rdoKonBoys"));
    for (QRadioButton* button : {m_rdoAll, m_rdoGirls, m_rdoBoys}) {
        genderButtons->addButton(button);
        genderLayout->addWidget(button);
    }
    m_rdoAll->setChecked(true);
    auto* sortButtons = new QButtonGroup(panel);
    m_btnName = Named(new QRadioButton(tr("Na&me"), panel), QStringLiteral("btnName"));
    m_btnBirthdate = Named(new QRadioButton(tr("Patient &ID"), panel), QStringLiteral("btnBirthdate"));
    m_btnGrade = Named(new QRadioButton(tr("&Grade"), panel), QStringLiteral("btnGrade"));
    for (QRadioButton* button : {m_btnName, m_btnBirthdate, m_btnGrade})
        sortButtons->addButton(button);
    m_btnName->setChecked(true);
    m_ddSelectDate = Named(new TZVDropDownMonthCalendar(panel), QStringLiteral("ddSelectDate"));
    // Set before OnEditValueChanged is connected further down, so giving the start date cannot
    // trigger a load while the panel is being built.
    m_ddSelectDate->SetDate(Today());
    m_chkNew = Named(new QCheckBox(tr("Changes since last pupil import"), panel), QStringLiteral("chkNew"));
    m_lblNUmberOfPupils = Named(new QLabel(panel), QStringLiteral("lblNUmberOfPupils"));

    auto* layout = new QGridLayout(panel);
    int line = 0;
    // The label takes the current line and the control the same one, after which line moves on.
    // The buddy makes a mnemonic in the caption, as in "N&umber of pupils:", lead to the control.
    const auto addRow = [&](const QString& caption, QWidget* control) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(control);
        layout->addWidget(label, line, 0);
        layout->addWidget(control, line++, 1);
    };
    addRow(tr("School:"), m_cboSchool);
    addRow(tr("School year:"), m_cboSchoolYear);
    addRow(tr("Class:"), m_cboClass);
    layout->addWidget(gender, line++, 0, 1, 2);
    layout->addWidget(new TZVCaptionBevel(tr("Sort order"), panel), line++, 0, 1, 2);
    for (QRadioButton* button : {m_btnName, m_btnBirthdate, m_btnGrade})
        layout->addWidget(button, line++, 0, 1, 2);
    addRow(tr("View Date:"), m_ddSelectDate);
    layout->addWidget(m_chkNew, line++, 0, 1, 2);
    addRow(tr("N&umber of pupils:"), m_lblNUmberOfPupils);
    // line is now one past the last used row; that empty row takes the spare height and keeps the
    // filters together at the top.
    layout->setRowStretch(line, 1);

    const auto afterTree = [this] {
        LoadClassTree(0);
        UpdateToolButtons();
    };
    // activated is emitted for a choice by the user, not for setCurrentIndex, so filling and
    // restoring the lists in code starts no reload. The same holds for clicked and setChecked on
    // the buttons below. A new school or year needs a new class list, which also rebuilds the
    // tree.
    for (QComboBox* list : {m_cboSchool, m_cboSchoolYear})
        connect(list, &QComboBox::activated, this, [this] {
            FillClassList(true);
            UpdatePupilCount();
            UpdateToolButtons();
        });
    // Only the tree is rebuilt here. Calling FillClassList would empty the list and lose the class
    // that was just chosen.
    connect(m_cboClass, &QComboBox::activated, this, [this, afterTree] {
        afterTree();
        UpdatePupilCount();
    });
    connect(m_chkNew, &QCheckBox::clicked, this, [this, afterTree] {
        afterTree();
        UpdatePupilCount();
    });
    // Gender and sort order are applied while LoadPupils adds the rows, and a filled group is not
    // filled again, so a change needs a whole new tree. The pupil count is left alone because
    // neither choice is an argument of CountPupils.
    for (QRadioButton* button : {m_rdoAll, m_rdoGirls, m_rdoBoys, m_btnName, m_btnBirthdate, m_btnGrade})
        connect(button, &QRadioButton::clicked, this, afterTree);
    // The date is used by LoadPupils, so the tree has to be rebuilt. Refilling the class list on
    // the way puts the class choice back to "All classes".
    connect(m_ddSelectDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] { FillClassList(true); });
    return panel;
}

void TfrmClassAdminOverView::SetUpColumns()
{
    QList<TZVTreeList::ColumnDef> columns = {{QString(), 200},  {QString(), 20},  {QString(), 20},
                                             {tr("Name"), 450}, {tr("Init"), 30}, {tr("Ver"), 30}};
    // Six columns are defined above, so the total comes to kClassTreeColumnCount only if colKind
    // is 6. A new visible column has to be added both to that list and to the column constants
    // before colKind.
    for (int column = colKind; column < kClassTreeColumnCount; ++column)
        columns.append({QString(), 30, false});
    m_treeList->SetColumns(columns);
    m_treeList->GetColumn(colImage)->SetImages(ImageModule().ClassAdmin_ActionIcon16().Icons());
    m_treeList->GetColumn(colName)->SetAutoWidth(true);
    m_treeList->SetOptions(tgoChecked);
    m_treeList->GetGrid().SetKeyColumn(colClassText);
}

// Gives 0 both when nothing is chosen and for "All classes", whose item data is 0. Callers that
// must tell the two apart look at currentIndex().
int TfrmClassAdminOverView::ChosenId(const QComboBox& list) const
{
    return list.currentIndex() >= 0 ? list.currentData().toInt() : 0;
}

bool TfrmClassAdminOverView::SchoolAndYearChosen() const
{
    return m_cboSchool->currentIndex() >= 0 && m_cboSchoolYear->currentIndex() >= 0;
}

QDate TfrmClassAdminOverView::ViewDate() const
{
    return m_ddSelectDate->GetDate();
}

// 0 is all, 1 girls, 2 boys and -1 no button checked. The same numbers are stored by
// SaveFilterSettings, read back by RestoreFilterSettings and compared in LoadPupils, so they have
// to change together.
int TfrmClassAdminOverView::GenderIndex() const
{
    return m_rdoGirls->isChecked() ? 1 : m_rdoBoys->isChecked() ? 2 : m_rdoAll->isChecked() ? 0 : -1;
}

// The result can be null, for instance after the tree has been cleared, and it should not be kept
// across a reload, which replaces the rows.
TZVTreeListRow* TfrmClassAdminOverView::FocusedRow() const
{
    return m_treeList->GetRow(m_treeList->GetSelectedIndex());
}

// The filters are restored twice because the class list depends on the school and year. The first
// pass selects those two, FillClassList then fetches their classes, and only the second pass can
// find the stored class. FillClassList gets false so that the tree is not loaded before that class
// is selected.
void TfrmClassAdminOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    FillSchoolsAndYears();
    RestoreFilterSettings();
    FillClassList(false);
    RestoreFilterSettings();
    LoadClassTree(0);
    m_treeList->FitColumns();
    m_treeList->SelectFirstRow();
    UpdatePupilCount();
    UpdateToolButtons();
}

void TfrmClassAdminOverView::FillSchoolsAndYears()
{
    const FacadeSession session = SessionFrameData().Facade();
    m_cboSchoolYear->clear();
    m_cboSchool->clear();
    const FacadeDataSet years = FacadeProxy::Call(session, classes::GetSchoolYears);
    for (years->First(); !years->Eof(); years->Next())
        m_cboSchoolYear->addItem(years->FieldByName(fields::kName).AsString(),
                                 years->FieldByName(fields::kSchoolYearId).AsInteger());
    // The schools of the session's unit come first; if that result has no rows, the general list
    // is fetched instead. The test is made on the result as fetched, before inactive schools are
    // left out below.
    FacadeDataSet schools = FacadeProxy::Call(session, classes::GetUnitSchools, session.unitId);
    if (schools->IsEmpty())
        schools = FacadeProxy::Call(session, classes::GetSchools);
    for (schools->First(); !schools->Eof(); schools->Next())
        if (schools->FieldByName(fields::kSchoolActive).AsBoolean())
            m_cboSchool->addItem(schools->FieldByName(fields::kName).AsString(),
                                 schools->FieldByName(fields::kAddressId).AsInteger());
    // The first entries serve as defaults. InitializeFrame and ReloadAll then select the stored or
    // the previous ids over them.
    m_cboSchoolYear->setCurrentIndex(m_cboSchoolYear->count() > 0 ? 0 : -1);
    m_cboSchool->setCurrentIndex(m_cboSchool->count() > 0 ? 0 : -1);
    SlidePanel()->FitWidthToContent();
}

// Without both a school and a year nothing is touched: the class list, the caption and the tree
// stay as they were, even when rebuild is true.
void TfrmClassAdminOverView::FillClassList(bool rebuild)
{
    if (!SchoolAndYearChosen())
        return;
    m_cboClass->clear();
    // The first item added to an empty combo box becomes current, so each refill ends on "All
    // classes". Its place at index 0 is relied on by TakeChosenIds and Print, which take only an
    // index above 0 as a real class.
    m_cboClass->addItem(tr("All classes"), 0);
    // The last argument is false here but follows m_chkNew in LoadClassTree, so the check box
    // narrows the tree and not the list of classes to choose from.
    const FacadeDataSet rows = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClasses, ChosenId(*m_cboSchoolYear),
                                                 ChosenId(*m_cboSchool), false);
    for (rows->First(); !rows->Eof(); rows->Next())
        m_cboClass->addItem(rows->FieldByName(fields::kName).AsString(), rows->FieldByName(fields::kClassId).AsInteger());
    SlidePanel()->FitWidthToContent();
    // The tab follows: it names the chosen school and year.
    ShowCaption(tr("School classes") + QStringLiteral("  ") + m_cboSchool->currentText() + QLatin1Char(' ') +
                m_cboSchoolYear->currentText());
    SetCaptionBarText(QLatin1Char(' ') + tr("School classes"));
    if (rebuild)
        LoadClassTree(0);
}

// The members are zeroed first, so a missing school or year leaves all three at 0 rather than at
// the ids of an earlier load. School and year are thus taken together or not at all, which
// OpenAdmin builds on.
void TfrmClassAdminOverView::TakeChosenIds(bool withClass)
{
    m_schoolId = m_schoolYearId = m_classId = 0;
    if (!SchoolAndYearChosen())
        return;
    m_schoolId = ChosenId(*m_cboSchool);
    m_schoolYearId = ChosenId(*m_cboSchoolYear);
    if (withClass && m_cboClass->currentIndex() > 0)
        m_classId = ChosenId(*m_cboClass);
}

// A class row holds its id in colKind as well as in colClassId. LoadClassTree searches colKind to
// find a class, and LoadGroupRows reads the id from there on the parent row. The groups under it
// use colKind for their node kind instead.
void TfrmClassAdminOverView::AddClassRow(const QString& name, int classId)
{
    const QString id = QString::number(classId);
    TZVTreeListRow* classRow = AddGroupRow(*m_treeList, nullptr, name, 0, false);
    classRow->SetHasChildren(true);
    SetCellText(*classRow, colKind, id);
    SetCellText(*classRow, colClassId, id);
    for (const auto& [caption, kind] :
         {std::pair{tr("Contact persons"), kContactsNode}, {tr("Notes"), kNotesNode}, {tr("Pupils"), kPupilsNode}}) {
        TZVTreeListRow* group = classRow->AddChildRow(caption);
        group->SetIsGroup(true);
        QFont bold = group->GetFont();
        bold.setBold(true);
        group->SetFont(bold);
        // Claims children before any are known, so that the group can be expanded and its rows
        // fetched. The load methods correct this once the result is there.
        group->SetHasChildren(true);
        SetCellText(*group, colKind, kind);
        SetCellText(*group, colClassId, id);
    }
}

// Only one class gets its groups loaded at once: with 12 classes that means 3 calls for group rows
// instead of 36, and the others wait until they are expanded. Since the tree is cleared first,
// earlier expansion, check marks and row pointers are gone afterwards.
void TfrmClassAdminOverView::LoadClassTree(int focusClassId)
{
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    TakeChosenIds(true);
    if (SchoolAndYearChosen()) {
        const FacadeDataSet rows = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClasses, m_schoolYearId, m_schoolId,
                                                     m_chkNew->isChecked());
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int classId = rows->FieldByName(fields::kClassId).AsInteger();
            // The class filter is applied here and not in the call, which returns the classes of
            // the whole school and year. 0 lets each of them through.
            if (m_classId == 0 || classId == m_classId)
                AddClassRow(rows->FieldByName(fields::kName).AsString(), classId);
        }
    }
    if (focusClassId < 1) {
        // A stored class that is not in the current list leaves the combo box without a choice.
        // m_classId is 0 in that case, so the tree already shows every class returned and "All
        // classes" is the matching text.
        if (m_cboClass->currentIndex() < 0 && m_cboClass->count() > 0)
            m_cboClass->setCurrentIndex(0);
        if (m_treeList->GetRowCount() > 0) {
            // Row 0 is the first class and row 1 its first group, "Contact persons".
            m_treeList->SetSelectedIndex(1);
            LoadGroupsAfter(0);
        }
    } else if (const int found = m_treeList->FindRow(colKind, QString::number(focusClassId)); found >= 0) {
        m_treeList->SetSelectedIndex(found);
        LoadGroupsAfter(found);
    }
    if (SchoolAndYearChosen())
        m_treeList->SelectFirstRow();
}

// Loads the three group rows that follow the class row at index.
void TfrmClassAdminOverView::LoadGroupsAfter(int index)
{
    TZVTreeListRow* classRow = m_treeList->GetRow(index);
    if (!classRow)
        return;
    for (int group = 0; group < classRow->GetChildCount(); ++group)
        LoadGroupRows(*classRow->GetChild(group));
}

// A group that has rows is left as it is, which makes repeated calls cheap but also means that
// changed data shows only after LoadClassTree. A group that came back empty still has no children
// and is queried again if called. Rows without a parent are class rows and are not filled here.
void TfrmClassAdminOverView::LoadGroupRows(TZVTreeListRow& groupRow)
{
    if (groupRow.GetChildCount() > 0 || !groupRow.GetParent())
        return;
    const QString kind = Cell(&groupRow, colKind);
    // The parent is a class row, whose colKind holds the class id. The group's own colKind, read
    // just above, holds its kind.
    const int classId = Cell(groupRow.GetParent(), colKind).toInt();
    if (kind == kNotesNode)
        LoadNotes(groupRow, classId);
    else if (kind == kContactsNode)
        LoadContacts(groupRow, classId);
    else if (kind == kPupilsNode)
        LoadPupils(groupRow, classId);
}

// Note rows get colNoteId, contact rows colPersonId and pupil rows colSaid and colPatientId.
// UpdatePreview tells the rows apart by which of these is filled, so a load method must not fill
// another one's column.
void TfrmClassAdminOverView::LoadNotes(TZVTreeListRow& group, int classId)
{
    const FacadeDataSet notes = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClassNotes, classId);
    // Replaces the assumption made in AddClassRow: a class without notes no longer claims to have
    // children.
    group.SetHasChildren(!notes->IsEmpty());
    for (notes->First(); !notes->Eof(); notes->Next()) {
        TZVTreeListRow* row = group.AddChildRow(ShortDateOf(*notes, fields::kCreated));
        row->GetCell(colImage)->SetImageIndex(kNoteImage);
        SetCellText(*row, colName, notes->FieldByName(fields::kTitle).AsString());
        SetCellText(*row, colInitial, notes->FieldByName(fields::kInitial).AsString());
        SetCellText(*row, colVersion, IdText(*notes, fields::kVersion));
        SetCellText(*row, colNoteId, notes->FieldByName(fields::kNoteId).AsString());
        SetCellText(*row, colClassId, QString::number(classId));
    }
}

void TfrmClassAdminOverView::LoadContacts(TZVTreeListRow& group, int classId)
{
    const FacadeDataSet contacts = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClassContacts, classId);
    group.SetHasChildren(!contacts->IsEmpty());
    for (contacts->First(); !contacts->Eof(); contacts->Next()) {
        TZVTreeListRow* row = group.AddChildRow(contacts->FieldByName(fields::kDescription).AsString());
        const QString title = contacts->FieldByName(fields::kTitle).AsString();
        const QString name = contacts->FieldByName(fields::kName).AsString();
        // The title is put in brackets only if there is one: "Ann" with the title "Teacher" gives
        // "Ann (Teacher)", without a title just "Ann".
        SetCellText(*row, colName, title.isEmpty() ? name : name + QStringLiteral(" (") + title + QLatin1Char(')'));
        row->GetCell(colImage)->SetImageIndex(kContactImage);
        SetCellText(*row, colPersonId, IdText(*contacts, fields::kPersonId));
        SetCellText(*row, colClassId, QString::number(classId));
    }
}

// The date and the change filter go into the call, while sorting and the gender filter are done
// here on the result.
void TfrmClassAdminOverView::LoadPupils(TZVTreeListRow& group, int classId)
{
    const FacadeDataSet pupils = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClassPupils, classId,
                                                   ViewDate().startOfDay(), m_chkNew->isChecked());
    // The order has to be set before the loop below, since the rows are added in the order in
    // which the data set is read.
    if (m_btnName->isChecked())
        pupils->SetSort(QStringLiteral("Name ASC"));
    else if (m_btnBirthdate->isChecked())
        pupils->SetSort(QStringLiteral("CodeNumber"));
    else if (m_btnGrade->isChecked())
        pupils->SetSort(QStringLiteral("Grade ASC,Name ASC"));
    group.SetHasChildren(!pupils->IsEmpty());
    const int gender = GenderIndex();
    for (pupils->First(); !pupils->Eof(); pupils->Next()) {
        const QString sex = pupils->FieldByName(fields::kSex).AsString().trimmed();
        const bool boy = sex == QLatin1String("M");
        const bool girl = sex == QLatin1String("F");
        // With girls chosen (1) an "M" is skipped, with boys chosen (2) an "F". A pupil with
        // another or an empty value fits neither choice and is shown only under All (0).
        if ((boy && gender == 1) || (girl && gender == 2) || (!boy && !girl && gender != 0))
            continue;
        TZVTreeListRow* row = group.AddChildRow(CodeNumberDisplayForm(pupils->FieldByName(fields::kCodeNumber).AsString()));
        // Grade and image are set only for "M" and "F"; other rows show the code number and name
        // without them.
        if (boy || girl) {
            SetCellText(*row, colGrade, pupils->FieldByName(fields::kGrade).AsString());
            row->GetCell(colImage)->SetImageIndex(boy ? kBoyImage : kGirlImage);
        }
        SetCellText(*row, colName, pupils->FieldByName(fields::kName).AsString());
        SetCellText(*row, colPatientId, IdText(*pupils, fields::kPatientId));
        SetCellText(*row, colSaid, IdText(*pupils, fields::kSAID));
        SetCellText(*row, colClassId, QString::number(classId));
    }
}

// The ids are read before FillSchoolsAndYears empties the lists, then selected again from the top
// down. FillClassList also resets the class to "All classes", so the class is selected after it
// and the tree loaded once more with that filter in force.
void TfrmClassAdminOverView::ReloadAll()
{
    const int schoolId = ChosenId(*m_cboSchool);
    const int schoolYearId = ChosenId(*m_cboSchoolYear);
    const int classId = ChosenId(*m_cboClass);
    FillSchoolsAndYears();
    if (schoolId > 0)
        SelectById(*m_cboSchool, schoolId);
    if (schoolYearId > 0)
        SelectById(*m_cboSchoolYear, schoolYearId);
    FillClassList(true);
    if (classId > 0)
        SelectById(*m_cboClass, classId);
    LoadClassTree(0);
}

// Takes the ids afresh, so it does not depend on a tree load having come first. With no class
// chosen, m_classId is 0 and goes into the call as such.
void TfrmClassAdminOverView::UpdatePupilCount()
{
    int count = 0;
    {
        const TZVFrameBusyScope busy(*this);
        m_lblNUmberOfPupils->clear();
        TakeChosenIds(true);
        if (SchoolAndYearChosen()) {
            const FacadeDataSet result = FacadeProxy::Call(SessionFrameData().Facade(), classes::CountPupils, m_classId,
                                                           m_schoolId, m_schoolYearId, ViewDate().startOfDay(),
                                                           m_chkNew->isChecked());
            if (!result->IsEmpty())
                count = result->FieldByName(fields::kNumberOfPupils).AsInteger();
        }
    }
    // A count of 0 and a missing result are both shown as an empty label, not as "0".
    m_lblNUmberOfPupils->setText(count > 0 ? QString::number(count) : QString());
}

void TfrmClassAdminOverView::UpdateToolButtons()
{
    const TZVTreeListRow* row = FocusedRow();
    const bool note = IsNoteRow(row);
    const bool pupil = IsPupilRow(row);
    // A new note can start from the notes group itself or from a note in it; both rows carry the
    // class id that RunNoteCommand sends.
    m_btnAddNotes->setEnabled(note || IsNotesGroupRow(row));
    for (QToolButton* button : {m_btnEditNote, m_btnView, m_btnDeleteNote})
        button->setEnabled(note);
    for (QToolButton* button : {m_btnOpenJournal, m_btnPrintCasebook, m_btnSendCaseBook})
        button->setEnabled(pupil);
    ShowOnToolBar(m_btnResetChanges, m_chkNew->isChecked());
}

// The first filled id cell decides what is shown: colSaid for a pupil, then colNoteId, then
// colPersonId. Class and group rows have none of them and clear the preview, as does a pupil whose
// SAID is null. A minimized panel is cleared without rendering anything.
void TfrmClassAdminOverView::UpdatePreview()
{
    const TZVTreeListRow* row = FocusedRow();
    if (PreViewSlide()->IsMiniMized() || !row) {
        ClearPreview();
        return;
    }
    TZVClassAdminData& module = ClassAdminModuleOf(*this);
    if (const QString said = Cell(row, colSaid); !said.isEmpty())
        module.RenderPupilPreview(*m_preview, said.toInt());
    else if (const QString noteId = Cell(row, colNoteId); !noteId.isEmpty())
        module.RenderClassNotePreview(*m_preview, noteId, Cell(row, colVersion).toInt());
    else if (const QString personId = Cell(row, colPersonId); !personId.isEmpty())
        module.RenderContactPreview(*m_preview, personId, Cell(row, colClassId).toInt());
    else
        ClearPreview();
}

void TfrmClassAdminOverView::ClearPreview()
{
    m_preview->Clear();
    m_preview->Head()->SetImageIndex(-1);
}

// Called twice by InitializeFrame, so it must give the same result when repeated. An id that is
// not in its list clears that choice, while an unknown number for gender or sort order leaves the
// checked button alone.
void TfrmClassAdminOverView::RestoreFilterSettings()
{
    const TZVClassAdminSettings settings(*SessionFrameData().Settings());
    SelectById(*m_cboSchoolYear, settings.SchoolYear());
    SelectById(*m_cboSchool, settings.School());
    SelectById(*m_cboClass, settings.SchoolClass());
    const int gender = settings.Gender();
    if (QRadioButton* button = gender == 1 ? m_rdoGirls : gender == 2 ? m_rdoBoys : gender == 0 ? m_rdoAll : nullptr)
        button->setChecked(true);
    const int order = settings.SortOrder();
    if (QRadioButton* button = order == 1 ? m_btnName : order == 2 ? m_btnBirthdate : order == 3 ? m_btnGrade : nullptr)
        button->setChecked(true);
}

// No choice is stored as -1, which keeps it apart from "All classes", stored as 0. On restoring,
// -1 is found in no list and selects nothing, while 0 finds the first class entry.
void TfrmClassAdminOverView::SaveFilterSettings()
{
    TZVClassAdminSettings settings(*SessionFrameData().Settings());
    settings.SetSchoolYear(m_cboSchoolYear->currentIndex() >= 0 ? ChosenId(*m_cboSchoolYear) : -1);
    settings.SetSchool(m_cboSchool->currentIndex() >= 0 ? ChosenId(*m_cboSchool) : -1);
    settings.SetSchoolClass(m_cboClass->currentIndex() >= 0 ? ChosenId(*m_cboClass) : -1);
    // With no gender button checked the stored value is left as it was.
    if (const int gender = GenderIndex(); gender >= 0)
        settings.SetGender(gender);
    settings.SetSortOrder(m_btnBirthdate->isChecked() ? 2 : m_btnGrade->isChecked() ? 3 : 1);
    FreeTemporaryFiles();
}

// Resetting an empty pointer does nothing, so this may run both when the filters are saved and
// again in CanCloseFrame.
void TfrmClassAdminOverView::FreeTemporaryFiles()
{
    m_importProgram.reset();
    m_printoutLibrary.reset();
}

// Sends five lines in a fixed order: school, school year, class, note id and version. For a new
// note the last two are empty but still sent, so the positions stay the same: school 3, year 8 and
// class 42 give "3", "8", "42", "", "".
void TfrmClassAdminOverView::RunNoteCommand(TModuleCommand command, TViewState viewState)
{
    const TZVTreeListRow* row = FocusedRow();
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miClassAdmin));
    open.SetCommand(command);
    open.ParamCommand().SetViewState(viewState);
    TZVParamList& lines = open.ParamCommand().ParamList();
    lines.AddLine(QString::number(ChosenId(*m_cboSchool)));
    lines.AddLine(QString::number(ChosenId(*m_cboSchoolYear)));
    // The class comes from the focused row, because the combo box may stand on "All classes".
    lines.AddLine(Cell(row, colClassId));
    const bool existing = viewState != TViewState::vsNew;
    lines.AddLine(existing ? Cell(row, colNoteId) : QString());
    lines.AddLine(existing ? Cell(row, colVersion) : QString());
    ExecuteCommand(this, open.ToString());
}

void TfrmClassAdminOverView::AddNote()
{
    RunNoteCommand(TModuleCommand::mcCustom1, TViewState::vsNew);
}

// Has its own idle and row tests, as its buttons are not connected through the add helper in
// BuildToolBar.
void TfrmClassAdminOverView::EditNote(TViewState viewState)
{
    if (!IsIdle() || !IsNoteRow(FocusedRow()))
        return;
    RunNoteCommand(viewState == TViewState::vsView ? TModuleCommand::mcView : TModuleCommand::mcCustom1, viewState);
}

void TfrmClassAdminOverView::DeleteNote()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!IsNoteRow(row))
        return;
    // Read before the deletion, while the note is still the selected row.
    const int index = m_treeList->GetSelectedIndex();
    FacadeProxy::Call(SessionFrameData().Facade(), classes::DeleteClassNote, Cell(row, colNoteId));
    m_treeList->DeleteRow(index);
    // A note lies below its notes group, so the row above is either the previous note or that
    // group. Deleting the note at 5 moves the focus to 4.
    m_treeList->SetSelectedIndex(index - 1);
    UpdatePreview();
}

// School and year are those of the last TakeChosenIds, not read from the combo boxes. The class is
// taken from whichever row is focused, since class, group and detail rows alike carry colClassId;
// ids that are missing add no line.
void TfrmClassAdminOverView::OpenAdmin()
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miClassAdmin));
    open.SetCommand(TModuleCommand::mcNew);
    open.ParamCommand().SetViewState(TViewState::vsNew);
    TZVParamList& lines = open.ParamCommand().ParamList();
    if (m_schoolId > 0)
        lines.AddLine(QString::number(m_schoolId));
    if (m_schoolYearId > 0)
        lines.AddLine(QString::number(m_schoolYearId));
    if (const QString classId = Cell(FocusedRow(), colClassId); !classId.isEmpty())
        lines.AddLine(classId);
    ExecuteCommand(this, open.ToString());
}

// Also runs when a row is opened in the tree, where it may be a group, a note or a contact. Those
// have no patient id and are ignored.
void TfrmClassAdminOverView::OpenJournal()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!row || row->GetIsGroup() || Cell(row, colPatientId).isEmpty())
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(Cell(row, colPatientId).toInt());
    command.Journal().SetShowPopUps(true);
    ExecuteCommand(this, command.ToString());
}

void TfrmClassAdminOverView::PrintCasebook()
{
    TExternalCasebookPrintout printout(*this, SessionFrameData(),
                                       ConfiguredExternalProgramKey(Registry(RegistryRoot::LocalMachine)));
    // The rows are collected inside the callback, so they are read from the tree when Print asks
    // for them. m_printoutLibrary is a member because what is kept there has to outlive the local
    // printout object; FreeTemporaryFiles releases it.
    printout.Print(
        {ExternalPrintoutFacade::kSchoolCasebook, tr("No school casebook is installed (or more than one is installed).")},
        [this] { return SelectListPupils(PrintoutRowsOf(*m_treeList), SchoolCaseBookChoice(this)); }, m_printoutLibrary);
}

void TfrmClassAdminOverView::Import()
{
    // Declared before the dialog that is built on it, so it is destroyed after the dialog.
    const std::unique_ptr<DataSet> programs = ClassAdminModuleOf(*this).ImportPrograms();
    TframeFormat dialog(*programs, this);
    // The program file of an earlier import is released before the choice is made, so it is gone
    // even if the dialog is cancelled. The launcher gets the member, which keeps the new one
    // beyond this call.
    m_importProgram.reset();
    if (dialog.exec() != QDialog::Accepted || dialog.Format().isEmpty())
        return;
    TPupilImportLauncher launcher(SessionFrameData(), ConfiguredExternalProgramKey(Registry(RegistryRoot::LocalMachine)));
    launcher.Launch(dialog.Format(), m_importProgram);
}

// Checked rows take precedence; the focused row counts only when nothing is checked.
void TfrmClassAdminOverView::SendCaseBook()
{
    QList<TCasebookExportRecord> records;
    const int checked = m_treeList->GetCheckedCount();
    const TZVTreeListRow* focused = FocusedRow();
    if (checked == 0) {
        TCasebookExportRecord record;
        if (focused && !Cell(focused, colPatientId).isEmpty())
            record = {Cell(focused, colPatientId).toInt(), Cell(focused, colSaid).toInt(), {}};
        // One record is passed on even if the focused row is no pupil; it then holds default
        // values.
        records.append(record);
    } else {
        QList<TCasebookExportRecord> filled;
        for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
            const TZVTreeListRow* row = m_treeList->GetRow(index);
            if (row->GetChecked() && focused && !Cell(row, colPatientId).isEmpty())
                filled.append({Cell(row, colPatientId).toInt(), Cell(row, colSaid).toInt(), {}});
        }
        records = filled;
        // The list gets as many records as there are checked rows. With 5 checked, 3 of them
        // pupils, the 3 filled records come first and 2 default ones follow.
        records.resize(checked);
    }
    ReportingFailures(
        [this, &records] { RequireCasebookExportService().ShowCasebookExport(this, QStringLiteral("S"), records); });
}

// The tree and the count are read again afterwards because both depend on the change filter when
// m_chkNew is checked.
void TfrmClassAdminOverView::ResetChanges()
{
    const TZVFrameBusyScope busy(*this);
    FacadeProxy::Call(SessionFrameData().Facade(), classes::ResetChanges,
                      m_cboClass->currentIndex() >= 0 ? ChosenId(*m_cboClass) : 0, ChosenId(*m_cboSchool),
                      ChosenId(*m_cboSchoolYear));
    LoadClassTree(0);
    UpdatePupilCount();
}

void TfrmClassAdminOverView::OpenSchoolActivities()
{
    if (!SchoolAndYearChosen())
        return;
    TSchoolNotes dialog(this);
    dialog.Initialise(ChosenId(*m_cboSchool), ChosenId(*m_cboSchoolYear), Party());
    dialog.setWindowTitle(tr("Activities on ") + m_cboSchool->currentText() + tr(" during school year ") +
                          m_cboSchoolYear->currentText());
    dialog.exec();
    // Posted however the dialog was closed, as the result of exec() is not looked at.
    PostDataRowAdded();
}

// The filters are not kept in this item; they go through TZVClassAdminSettings in
// SaveFilterSettings.
void TfrmClassAdminOverView::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
}

void TfrmClassAdminOverView::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
}

// A positive dataRowID is taken as a class id, and the groups of that class are loaded with the
// new tree. Otherwise it is unknown what changed, so schools, years and classes are read again
// too.
void TfrmClassAdminOverView::DoDataRowChanged(TModuleID, int dataRowID)
{
    if (dataRowID > 0)
        LoadClassTree(dataRowID);
    else
        ReloadAll();
    UpdateToolButtons();
}

void TfrmClassAdminOverView::DoDataRowSigned(TModuleID, int)
{
    LoadClassTree(0);
    UpdateToolButtons();
}

void TfrmClassAdminOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolButtons();
}

void TfrmClassAdminOverView::DoStyleChanged(TModuleID)
{
    m_preview->Reformat();
}

// Leaving with Escape does not pass through the close button's handler, so the filters are saved
// here as well, whatever the base class does with handled.
void TfrmClassAdminOverView::HandleEscape(bool& handled)
{
    TZVSlideFrame::HandleEscape(handled);
    SaveFilterSettings();
}

// Prints nothing until a school and a year are chosen. Class 0 is passed for "All classes" and for
// no choice.
void TfrmClassAdminOverView::Print()
{
    if (SchoolAndYearChosen())
        ClassAdminModuleOf(*this).PrintClassList(kClassListReport, m_cboClass->currentIndex() > 0 ? ChosenId(*m_cboClass) : 0,
                                                 ChosenId(*m_cboSchoolYear), ChosenId(*m_cboSchool));
}

// Reads only the tree again; the school, year and class lists keep their contents and choices.
// ReloadAll is the one that renews those as well.
void TfrmClassAdminOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    LoadClassTree(0);
    UpdateToolButtons();
}

// Does not hold up closing; the call serves as the moment to release the program files on ways out
// that did not save the filters.
bool TfrmClassAdminOverView::CanCloseFrame()
{
    FreeTemporaryFiles();
    return true;
}

} // namespace qor
