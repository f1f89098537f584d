#include "frmDataRowPrivacy.h"

#include "Captions.h"
#include "ControlHelpers.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "JourFilter.h"
#include "JournalFacade.h"
#include "Journal_Data.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SignState.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVdaModule.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kPrivateImage = 38;
constexpr int kNeverSigned = 3;
constexpr int kViewButtonTag = 3;

QString DateText(const TZVDataRow& row)
{
    return DateToShortStr(row.UseTime, row.DataDate);
}

} // namespace

TfrmDataRowPrivacyOverView::TfrmDataRowPrivacyOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    KeepPreviewState();
    SetCaption(tr("Casebook entries"));
    SetModuleId(TModuleID::miJournal);
    SetCanPrint(false);
    SetCanRefresh(true);
    BuildControls();
    SetUpColumns();
}

void TfrmDataRowPrivacyOverView::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnCancel"), tr("Close"));
    m_btnView = AddTextToolButton(*ToolBar(), QStringLiteral("btnView"), tr("&View"));
    connect(m_btnView, &QToolButton::clicked, this, &TfrmDataRowPrivacyOverView::OpenSelectedRow);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_treeList);
    m_treeList->SetOnDblClick([this] { OpenSelectedRow(); });
    m_treeList->SetOnClick([this] { UpdateToolBar(); });
    m_treeList->SetOnContextPopup([this] { UpdateToolBar(); });
    m_treeList->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedRow();
            key = 0;
        }
    });
    m_treeList->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) {
        UpdateToolBar();
        UpdatePrivacyButtons();
    });
    m_treeList->SetOnChecked([this](TZVTreeListRow&) { UpdatePrivacyButtons(); });
    m_treeList->SetOnSelectRow([this](int) { ShowPreview(); });
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (!miniMized)
            ShowPreview();
    });

    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    slide->addWidget(BuildOptions());
}

QWidget* TfrmDataRowPrivacyOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* sort = new QGroupBox(tr("Sort order"), panel);
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rdoAscending"));
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rdoDescending"));
    m_rdoDescending->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_rdoAscending);
    sortLayout->addWidget(m_rdoDescending);

    auto* filter = new QGroupBox(tr("Filter"), panel);
    m_rdoAll = Named(new QRadioButton(tr("Show all"), filter), QStringLiteral("rdoAll"));
    m_rdoHidePublic = Named(new QRadioButton(tr("Hide public"), filter), QStringLiteral("rdoHidePublic"));
    m_rdoHidePrivate = Named(new QRadioButton(tr("Hide private"), filter), QStringLiteral("rdoHidePrivate"));
    m_rdoAll->setChecked(true);
    auto* filterLayout = new QVBoxLayout(filter);
    for (QRadioButton* option : {m_rdoAll, m_rdoHidePublic, m_rdoHidePrivate})
        filterLayout->addWidget(option);

    m_cbxGroup = Named(new QCheckBox(tr("Group by module"), panel), QStringLiteral("cbxGroup"));
    m_btnSetSelectedPrivate = Named(new QPushButton(tr("Set selected private"), panel), QStringLiteral("btnSetSelectedPrivate"));
    m_btnUnSetPrivate = Named(new QPushButton(tr("Set selected not private"), panel), QStringLiteral("btnUnSetPrivate"));
    m_btnSetSelectedPrivate->setEnabled(false);
    m_btnUnSetPrivate->setEnabled(false);

    layout->addWidget(sort);
    layout->addWidget(filter);
    layout->addWidget(m_cbxGroup);
    layout->addWidget(m_btnSetSelectedPrivate);
    layout->addWidget(m_btnUnSetPrivate);
    layout->addStretch();

    for (QRadioButton* option : {m_rdoAscending, m_rdoDescending, m_rdoAll, m_rdoHidePublic, m_rdoHidePrivate})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Reload();
        });
    connect(m_cbxGroup, &QCheckBox::toggled, this, [this] { Reload(); });
    connect(m_btnSetSelectedPrivate, &QPushButton::clicked, this, [this] { SetPrivacy(true); });
    connect(m_btnUnSetPrivate, &QPushButton::clicked, this, [this] { SetPrivacy(false); });
    return panel;
}

void TfrmDataRowPrivacyOverView::SetUpColumns()
{
    m_treeList->SetColumns({{tr("Date"), 130},
                            {QString(), 25},
                            {tr("Module"), 120},
                            {tr("Init"), 100},
                            {tr("Sign"), 30},
                            {tr("Unit"), 120},
                            {QString(), 100, false},
                            {QString(), 100, false},
                            {QString(), 25, false},
                            {QString(), 100, false},
                            {QString(), 100, false}});
    m_treeList->GetColumn(colInit)->SetTag(1);
    m_treeList->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_treeList->SetImages(ImageModule2().Common_Images16().Icons());
    m_treeList->SetOptions(tgoChecked);
}

TZVJournalData* TfrmDataRowPrivacyOverView::JournalModule() const
{
    return qobject_cast<TZVJournalData*>(DataModule());
}

void TfrmDataRowPrivacyOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    Fill();
    m_treeList->SelectFirstRow();
    UpdateToolBar();
    m_treeList->FitColumns();
}

void TfrmDataRowPrivacyOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmDataRowPrivacyOverView::DoModuleNotify(int value)
{
    if (value == kJournalReloadDue) {
        if (TZVJournalData* module = JournalModule())
            module->ReloadIfPending();
        return;
    }
    Reload();
}

void TfrmDataRowPrivacyOverView::DoPartyFilterChanged()
{
    if (TZVJournalData* module = JournalModule())
        module->ReloadIfPending();
}

void TfrmDataRowPrivacyOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    if (qobject_cast<TfrmPreViewRich*>(m_previewFrame.data()))
        ShowPreview();
}

void TfrmDataRowPrivacyOverView::Reload()
{
    if (!IsIdle())
        return;
    // A fill keeps the line selected before (or the one at its place); only a list without a
    // selection starts at its first data line.
    const bool hadSelection = m_treeList->GetSelectedIndex() >= 0;
    Fill();
    if (!hadSelection)
        m_treeList->SelectFirstRow();
    if (m_treeList->isVisible())
        m_treeList->setFocus();
    UpdateToolBar();
    UpdatePrivacyButtons();
}

TJournalIteratorPtr TfrmDataRowPrivacyOverView::BuildIterator()
{
    m_viewRows->Clear();
    for (const TDataRowPtr& row : *m_sourceRows)
        m_viewRows->Add(row);
    const bool ascending = m_rdoAscending->isChecked();
    if (m_cbxGroup->isChecked())
        m_viewRows->Sort(ascending ? CompareModuleAsc : CompareModuleDesc);
    else
        m_viewRows->Sort(ascending ? CompareDateAsc : CompareDateDesc);
    TJournalIteratorPtr iterator = TZVJournalEntryIterator::Create(m_viewRows, false);
    iterator = CoJourFilter::CreateJournalType(iterator, Party() ? Party()->JournalTypeID() : 0);
    if (m_rdoHidePublic->isChecked())
        iterator = CoJourFilter::CreatePrivate(iterator, true);
    else if (m_rdoHidePrivate->isChecked())
        iterator = CoJourFilter::CreatePrivate(iterator, false);
    return iterator;
}

void TfrmDataRowPrivacyOverView::Fill()
{
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListRow* selected = SelectedDataLine();
    const int selectedId = selected ? LineNumber(*selected, colDataRowID) : -1;
    const int selectedIndex = m_treeList->GetSelectedIndex();

    {
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        const bool grouped = m_cbxGroup->isChecked();
        std::optional<int> groupModule;
        const TJournalIteratorPtr iterator = BuildIterator();
        for (iterator->First(); !iterator->Eof(); iterator->Next()) {
            for (const TDataRowPtr& row : iterator->GetEntry().Rows()) {
                if (grouped && groupModule != row->ModuleID) {
                    AddGroupLine(row->ModuleID);
                    groupModule = row->ModuleID;
                }
                AddRowLine(*row, grouped);
            }
        }
        const int found = selectedId > 0 ? m_treeList->FindRow(colDataRowID, QString::number(selectedId)) : -1;
        m_treeList->SetSelectedIndex(found >= 0 ? found : std::min(selectedIndex, m_treeList->GetRowCount() - 1));
        m_treeList->ExpandMarkedRows();
    }
    // Modules, writers and units are read whole: their columns take the widest one listed.
    m_treeList->WidenColumnsToContent({colModule, colInit, colUnit});
    ShowPreview();
}

TZVdaModule* TfrmDataRowPrivacyOverView::PartyModule(int moduleId) const
{
    if (!Party())
        return nullptr;
    for (TZVdaModule* module : Party()->GetModules()) {
        if (ModuleIDToInt(module->ModuleID()) == moduleId)
            return module;
    }
    return nullptr;
}

// The journal modules' captions; a data-row module outside them names itself.
QString TfrmDataRowPrivacyOverView::ModuleCaption(int moduleId) const
{
    if (HasJournalCaption(moduleId))
        return JournalModuleCaption(moduleId);
    if (const TZVdaModule* module = PartyModule(moduleId))
        return module->Caption();
    return JournalModuleCaption(moduleId);
}

void TfrmDataRowPrivacyOverView::AddGroupLine(int moduleId)
{
    TZVTreeListRow* group = m_treeList->AddRow(0, true, ModuleCaption(moduleId));
    group->SetIsGroup(true);
}

void TfrmDataRowPrivacyOverView::AddRowLine(const TZVDataRow& row, bool grouped)
{
    TZVTreeListRow* line = m_treeList->AddRow(grouped ? 1 : 0, false, DateText(row));
    const auto cell = [line](Column column) { return line->GetCell(column); };
    cell(colPrivate)->SetImageIndex(row.Private ? kPrivateImage : -1);
    cell(colModule)->SetText(ModuleCaption(row.ModuleID));
    cell(colInit)->SetText(row.OwnedByName);
    const int sign = GetSignStateImageIndex(row.Version, row.FirstSignedVersion, row.SignedBy, false);
    cell(colSign)->SetImageIndex(sign == kNeverSigned ? -1 : sign);
    cell(colUnit)->SetText(row.UnitName);
    cell(colVersion)->SetText(QString::number(row.Version));
    cell(colDataRowID)->SetText(QString::number(row.DataRowID));
    cell(colJournalTypeID)->SetText(QString::number(row.JournalTypeID));
    cell(colOwnedBy)->SetText(QString::number(row.OwnedBy));
    cell(colModuleID)->SetText(QString::number(row.ModuleID));
    if (row.Deleted()) {
        QFont struck = line->GetFont();
        struck.setStrikeOut(true);
        line->SetFont(struck);
        if (TZVFrameData* frameData = FrameData())
            line->SetFontColor(frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    }
}

TZVTreeListRow* TfrmDataRowPrivacyOverView::SelectedDataLine() const
{
    TZVTreeListRow* line = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    return line && !line->GetIsGroup() ? line : nullptr;
}

int TfrmDataRowPrivacyOverView::LineNumber(const TZVTreeListRow& line, Column column) const
{
    const TZVTreeListCell* cell = line.GetCell(column);
    bool ok = false;
    const int number = cell ? cell->GetText().toInt(&ok) : 0;
    return ok ? number : -1;
}

void TfrmDataRowPrivacyOverView::UpdateToolBar()
{
    const TZVTreeListRow* line = SelectedDataLine();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.rowId = line ? LineNumber(*line, colDataRowID) : -1;
    input.canEdit = line && line->GetEnabled();
    if (const std::optional<bool> enabled = UpdateOverviewToolBar(input).Enabled(kViewButtonTag))
        m_btnView->setEnabled(*enabled);
}

void TfrmDataRowPrivacyOverView::UpdatePrivacyButtons()
{
    const bool anyChecked = m_treeList->GetCheckedCount() > 0;
    m_btnSetSelectedPrivate->setEnabled(anyChecked);
    m_btnUnSetPrivate->setEnabled(anyChecked);
}

void TfrmDataRowPrivacyOverView::SetPrivacy(bool isPrivate)
{
    if (MessageDlgWithCaption(tr("Casebook entries"), tr("Do you want to change privacy status for selected entries ?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
        return;
    QList<TZVTreeListRow*> checked;
    QList<int> ids;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        TZVTreeListRow* line = m_treeList->GetRow(index);
        if (!line->GetChecked())
            continue;
        checked.append(line);
        if (const int id = LineNumber(*line, colDataRowID); id > 0)
            ids.append(id);
    }
    if (checked.isEmpty())
        return;
    if (!ids.isEmpty() && Party())
        FacadeProxy::Call(JournalSession(*Party()), JournalFacade::SetPrivate, ids, isPrivate);
    // The shared rows change only after the server took the change.
    for (TZVTreeListRow* line : std::as_const(checked))
        line->SetChecked(false);
    for (int id : std::as_const(ids)) {
        if (const TDataRowPtr row = m_viewRows->FindByID(id))
            row->Private = isPrivate;
    }
    Reload();
    UpdatePrivacyButtons();
}

void TfrmDataRowPrivacyOverView::OpenSelectedRow()
{
    const TZVTreeListRow* line = SelectedDataLine();
    if (!line)
        return;
    OpenRow(LineNumber(*line, colModuleID), LineNumber(*line, colJournalTypeID), LineNumber(*line, colDataRowID));
}

void TfrmDataRowPrivacyOverView::OpenRow(int moduleId, int journalTypeId, int dataRowId)
{
    if (dataRowId <= 0 || !Party())
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(journalTypeId);
    command.Journal().SetPatientID(PartyPatientID());
    command.Journal().SetShowPopUps(false);
    command.Module().SetModuleID(moduleId);
    command.Module().SetCommand(TModuleCommand::mcView);
    command.Module().ParamCommand().SetViewState(TViewState::vsView);
    command.Module().ParamCommand().SetDataRowID(dataRowId);
    ExecuteCommand(this, command.ToString());
}

// A preview's link names a row by id only; the command is built here for a row of this view,
// never taken from the previewed document.
void TfrmDataRowPrivacyOverView::OnPreviewJump(int dataRowId)
{
    if (const TDataRowPtr row = m_viewRows->FindByID(dataRowId))
        OpenRow(row->ModuleID, row->JournalTypeID, row->DataRowID);
}

void TfrmDataRowPrivacyOverView::ShowPreview()
{
    const TZVTreeListRow* line = SelectedDataLine();
    if (PreViewSlide()->IsMiniMized() || !line || !Party())
        return;
    const int moduleId = LineNumber(*line, colModuleID);
    TZVdaModule* module = PartyModule(moduleId);
    TZVOpenModuleCommand command;
    command.SetModuleID(moduleId);
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(LineNumber(*line, colDataRowID));
    QWidget* frame = nullptr;
    TZVdaModule::CreateFrameForCommand(module, PreViewSlide(), frame, command);
    // The slide deletes the preview it held before.
    PreViewSlide()->SetContent(frame);
    m_previewFrame = frame;
    if (!frame)
        return;
    PlaceBelowSlideTop(*frame);
    if (auto* rich = qobject_cast<TfrmPreViewRich*>(frame))
        connect(rich, &TfrmPreViewRich::OnJump, this,
                [this](TfrmPreViewRich*, int id, const QString&, int) { OnPreviewJump(id); });
}

} // namespace qor
