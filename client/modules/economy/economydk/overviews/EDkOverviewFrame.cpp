/*
 * Common frame for the module's overviews: a list, a selection column with an Update button, and a
 * preview of the focused row. A derived overview adds its selection fields, then calls
 * FinishOverview to place the parts and connect the list, and supplies the filling, opening and
 * preview steps. The key column links the pieces, because focus, checked rows and button rules get
 * a row's id from its text. Row and party changes end in UpdateButtons, while a new selection goes
 * through RefreshList.
 */
#include "EDkOverviewFrame.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "ZVCaptionBevel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

TfrmEconomyDkOverview::TfrmEconomyDkOverview(TZVEconomyDkData& module, QWidget* owner, const QString& caption, int helpContext,
                                             int keyColumn)
    : TZVSlideFrame(owner), m_module(module), m_keyColumn(keyColumn),
      m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("PreViewRich"))), m_selection(new QWidget(this)),
      m_selectionForm(new QFormLayout)
{
    SetModuleId(TModuleID::miEconomyDk);
    SetHelpContext(this, helpContext);
    StartOverview(caption, QStringLiteral("btnCancel"));
    SetCanRefresh(true);
    // A link in the preview holds a command text, which is run as it stands with this frame as
    // sender.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    auto* selection = new QVBoxLayout(m_selection);
    selection->addWidget(Named(new TZVCaptionBevel(tr("Selection"), m_selection), QStringLiteral("lblSelection")));
    selection->addLayout(m_selectionForm);
}

TfrmEconomyDkOverview::~TfrmEconomyDkOverview() = default;

TEconomyDk& TfrmEconomyDkOverview::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

// The returned function keeps the frame data pointer and not the frame, so it may outlive the
// frame but not the frame data. Without frame data it gives an empty person.
TUserOfDataID TfrmEconomyDkOverview::UsersOfFrame() const
{
    TZVFrameData* frameData = FrameData();
    return [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); };
}

QToolButton* TfrmEconomyDkOverview::AddCommandButton(const char* name, const QString& caption, int tag,
                                                     std::function<void()> action)
{
    QToolButton* button = AddTextToolButton(*ToolBar(), QString::fromLatin1(name), caption);
    // ApplyPartyButtonRules reads this tag back to find the rule for the button.
    button->setProperty("Tag", tag);
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] { ReportingFailures(action); });
    return button;
}

void TfrmEconomyDkOverview::AddAgreementSelection()
{
    cbxAgreement = Named(new TDataSetCombo(m_selection), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(m_selection), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    m_selectionForm->addRow(tr("Agreement"), cbxAgreement);
    m_selectionForm->addRow(tr("Speciality"), edtSpeciality);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so preselecting in
    // LoadAgreements does not fill the list.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(true); }); });
}

// Needs AddAgreementSelection to have run, since it uses the box unchecked. A stored default wins.
// Without one, the first entry is taken if the caller allows it or if it is the sole entry, so
// three agreements with anyFirst false stay unselected.
void TfrmEconomyDkOverview::LoadAgreements(bool anyFirst)
{
    m_module.FillDefaultAgreementBox(*cbxAgreement);
    if (cbxAgreement->currentIndex() < 0 && cbxAgreement->count() > 0 && (anyFirst || cbxAgreement->count() == 1))
        cbxAgreement->setCurrentIndex(0);
    AgreementChanged(false);
}

void TfrmEconomyDkOverview::AgreementChanged(bool refresh)
{
    const int agreementId = SelectedAgreementID();
    edtSpeciality->setText(agreementId > 0 ? GetEconomyDk().AgreementSpecialityText(agreementId) : QString());
    if (refresh)
        RefreshList();
}

// Gives 0 both for an overview without an agreement box and for a box with nothing selected.
int TfrmEconomyDkOverview::SelectedAgreementID() const
{
    const TAgreements* agreement = cbxAgreement ? SelectedAgreement(*cbxAgreement) : nullptr;
    return agreement ? agreement->Get(TAgreements::AgreementID) : 0;
}

void TfrmEconomyDkOverview::FinishOverview()
{
    // The cast relies on the constructor having given the selection widget a vertical box layout.
    auto* column = static_cast<QVBoxLayout*>(m_selection->layout());
    auto* update = Named(new QPushButton(tr("Update"), m_selection), QStringLiteral("btnUpdate"));
    column->addWidget(update);
    column->addStretch();
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    PlaceOverviewList(*m_list, m_selection, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          // Returning false tells the list that nothing was
                                          // opened, as on a row without an id. A failure while
                                          // opening still counts as handled.
                                          if (FocusedId() < 0)
                                              return false;
                                          ReportingFailures([this] { OpenFocused(); });
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

void TfrmEconomyDkOverview::RefreshList()
{
    // A refresh asked for while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    FillList();
    // A hidden list must not pull the keyboard focus away from the visible frame.
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

void TfrmEconomyDkOverview::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList();
}

void TfrmEconomyDkOverview::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmEconomyDkOverview::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TfrmEconomyDkOverview::ApplyPartyButtonRules(std::initializer_list<QToolButton*> buttons, bool withRow)
{
    // Without a party there are no rights to judge by, so the buttons stay as they are.
    if (!Party())
        return;
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miEconomyDk;
    // For buttons that don't depend on a row the input keeps its default values.
    if (withRow) {
        const TZVTreeListRow* focused = FocusedRow();
        input.canEdit = focused && focused->GetEnabled();
        input.rowId = FocusedId();
    }
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // A tag that the rules give no answer for leaves its button enabled.
    for (QToolButton* button : buttons)
        button->setEnabled(state.Enabled(button->property("Tag").toInt()).value_or(true));
}

TZVTreeListRow* TfrmEconomyDkOverview::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Gives -1 when no row is focused, the key cell is missing or its text is empty. Callers take a
// negative value as no row to work on.
int TfrmEconomyDkOverview::FocusedId() const
{
    const TZVTreeListRow* row = FocusedRow();
    const QString text = row && row->GetCell(m_keyColumn) ? row->GetCell(m_keyColumn)->GetText() : QString();
    return text.isEmpty() ? -1 : text.toInt();
}

QList<TZVTreeListRow*> TfrmEconomyDkOverview::CheckedRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index);
            row->GetChecked() && row->GetCell(m_keyColumn) && !row->GetCell(m_keyColumn)->GetText().isEmpty())
            rows << row;
    return rows;
}

// Call this before the list is refilled. It keeps the index beside the id so that RestoreFocus has
// a fallback when the row is gone.
TfrmEconomyDkOverview::TFocus TfrmEconomyDkOverview::RememberFocus() const
{
    const int id = FocusedId();
    return {id < 0 ? QString() : QString::number(id), m_list->GetSelectedIndex()};
}

void TfrmEconomyDkOverview::RestoreFocus(const TFocus& focus)
{
    const int found = focus.id.isEmpty() ? -1 : m_list->FindRow(m_keyColumn, focus.id);
    // When the id is no longer found the old index is held within the new rows: index 5 in a list
    // of 3 gives row 2, and -1 gives row 0. An empty list is left without focus.
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(std::max(focus.index, 0), m_list->GetRowCount() - 1));
}

} // namespace qor::economydk
