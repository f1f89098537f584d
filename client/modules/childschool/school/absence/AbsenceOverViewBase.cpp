/*
 * Carries the common behaviour of the absence overviews: a list of absences, a preview of the
 * focused one and a tool bar acting on them. The constructor builds the tool bar and the columns,
 * and the derived overview completes the layout with FinishOverview once its own options exist.
 * From then on a click or a row event resolves to an absence id, which goes to the absence module
 * as a command, a deletion or a preview. What differs between overviews, such as filling the list
 * or printing a card, is reached through virtual methods.
 */
#include "AbsenceOverViewBase.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace qor {

// The column description is copied, but its span and caption pointers still refer to the caller's
// arrays, which therefore have to outlive the frame.
TfrmAbsenceOverViewBase::TfrmAbsenceOverViewBase(QWidget* owner, TZVBusDispatcher& bus, const QString& caption,
                                                 const TAbsenceListColumns& columns)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmPreViewRich, QStringLiteral("frmPreViewRich1"))), m_columns(columns)
{
    QToolButton* close = StartOverview(caption, QStringLiteral("btnAvbryt"));
    // Stored before the close the base connected, so that a frame kept open has stored it too.
    disconnect(close, nullptr, this, nullptr);
    connect(close, &QToolButton::clicked, this, [this] {
        StoreSelection();
        CloseFrame();
    });
    SetModuleId(TModuleID::miAbsence);
    SetCanPrint(true);
    SetMessageFlags(kAbsenceEndpointFlags);
    QToolBar& bar = *ToolBar();
    QToolButton* add = AddTextToolButton(bar, QStringLiteral("btnAdd"), tr("&New"));
    QToolButton* edit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    QToolButton* view = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    QToolButton* remove = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    // The handlers call virtual methods at click time, when the derived overview is complete.
    // Called directly in this constructor they would not reach its overrides.
    connect(add, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, NewAbsenceRowID()); });
    // Both -1 (nothing focused) and 0 (not editable) make the click do nothing.
    connect(edit, &QToolButton::clicked, this, [this] {
        if (GetSelectedAbsenceID() > 0)
            Run(TModuleCommand::mcEdit, TViewState::vsEdit, GetSelectedAbsenceID());
    });
    connect(view, &QToolButton::clicked, this, [this] { OpenView(); });
    connect(remove, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnDeleteClick(); }); });
    SetupColumns();
}

void TfrmAbsenceOverViewBase::FinishOverview(QWidget* options)
{
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, options, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open = [this] { return OpenView(); },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
    // The text of a link in the preview is itself a module command and is executed as such.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

void TfrmAbsenceOverViewBase::SetupColumns()
{
    const int count = int(m_columns.columns.size());
    m_list->SetColCount(count);
    for (int index = 0; index < count; ++index) {
        const TAbsenceColumn& definition = m_columns.columns[index];
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        // The captions belong to the overview's own translation context, so this class's tr()
        // would not find them.
        column.SetCaption(QCoreApplication::translate(m_columns.context, definition.caption));
        column.SetWidth(definition.width);
        column.SetVisible(definition.shown);
    }
    m_list->GetColumn(m_columns.commentColumn)->SetAutoWidth(true);
    m_list->SetOptions(tgoChecked);
}

void TfrmAbsenceOverViewBase::WidenDateColumns()
{
    m_list->WidenColumnsToContent({m_columns.fromColumn, m_columns.toColumn});
}

TZVAbsenceData& TfrmAbsenceOverViewBase::Module() const
{
    return AbsenceModuleOf(*this);
}

QToolButton* TfrmAbsenceOverViewBase::Button(const char* name) const
{
    // Found by object name, so the result is null when the tool bar has no button of that name.
    return ToolBar()->findChild<QToolButton*>(QString::fromLatin1(name));
}

int TfrmAbsenceOverViewBase::FocusedAbsenceID() const
{
    return FocusedDataRowID(*m_list, m_columns.absenceIdColumn);
}

void TfrmAbsenceOverViewBase::ShowPreview()
{
    const int id = ViewAbsenceID();
    // Only a negative id clears the preview; 0 is passed on to the module, while OpenView refuses
    // it.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    Module().BuildPreview(*m_preview, id, PreviewSchoolYearCaption());
}

void TfrmAbsenceOverViewBase::Run(TModuleCommand command, TViewState viewState, int dataRowID)
{
    // The focused row's From date travels with the command as its parameter line. A new absence
    // has no row to take it from, so the text stays empty.
    const QString from = command == TModuleCommand::mcNew
                             ? QString()
                             : CellText(m_list->GetRow(m_list->GetSelectedIndex()), m_columns.fromColumn);
    Module().RunCommand(command, viewState, dataRowID, from);
}

bool TfrmAbsenceOverViewBase::OpenView()
{
    const int id = ViewAbsenceID();
    if (id <= 0)
        return false;
    Run(TModuleCommand::mcView, TViewState::vsView, id);
    return true;
}

void TfrmAbsenceOverViewBase::btnDeleteClick()
{
    // Checked rows take precedence over the focused one. The row pointers stay in use throughout
    // the loop, so the list is rebuilt only after it. With three rows checked and one refused by
    // MayDelete, two are deleted and the list is rebuilt once.
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, m_columns.absenceIdColumn);
    if (!checked.isEmpty()) {
        if (ConfirmDeleting(int(checked.size()))) {
            for (const TZVTreeListRow* row : checked)
                if (MayDelete(*row))
                    Module().DeleteAbsence(CellText(row, m_columns.absenceIdColumn).toInt());
            AfterDelete();
        }
    } else if (const int id = GetSelectedAbsenceID(); id > 0 && ConfirmDeleting(0)) {
        Module().DeleteAbsence(id);
        PostDataRowDeleted(id);
        AfterDelete();
    }
    PostDataRowDeleted(0);
}

void TfrmAbsenceOverViewBase::AfterDelete()
{
    // The rebuild comes first because the buttons and the preview both read the focused row of the
    // new list.
    RebuildList();
    m_list->setFocus();
    UpdateButtons();
    ShowPreview();
}

void TfrmAbsenceOverViewBase::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, m_columns.absenceIdColumn);
    if (checked.isEmpty()) {
        PrintList();
        return;
    }
    const FacadeSession session = Module().Session();
    PrintRowCards(checked, m_columns.absenceIdColumn, [this, &session](int id, bool directPrint) {
        const std::unique_ptr<DataSet> absence = FacadeProxy::Call(session, AbsenceFacade::GetAbsence, id);
        absence->First();
        // An absence that no longer exists is skipped and counts as printed, so the remaining
        // cards still follow.
        return absence->IsEmpty() || PrintCard(*absence, directPrint);
    });
}

void TfrmAbsenceOverViewBase::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The buttons are brought up to date after the base class has handled the party change.
    UpdateButtons();
}

void TfrmAbsenceOverViewBase::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor
