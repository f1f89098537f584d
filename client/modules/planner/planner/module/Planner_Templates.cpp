/*
 * Hosts the template editor in a tool frame and ties its callbacks to the frame's modified mark,
 * the Save button and the templates cached in the shared planner source. An edit marks the frame
 * as modified; a save clears the mark and drops the cached templates, so that the planner grids do
 * not keep old ones. Clipboard commands work on whole cycles and are decided here only while the
 * cycle list has the focus.
 */
#include "Planner_Templates.h"

#include "HelpService.h"
#include "MessageDialogs.h"
#include "TemplateClipboard.h"
#include "ZVShadowPanel.h"
#include "ZVPlanners.h"
#include "uframeTemplateEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace qor {

namespace {

// What the copying frame writes into the record's flag byte.
constexpr quint8 kCopiedByTemplatesFrame = 1;

} // namespace

TfrmPlannerTemplates::TfrmPlannerTemplates(TPlannerTemplatesHost host, QWidget* owner)
    : TZVToolFrame(owner), m_host(std::move(host))
{
    SetModuleId(TModuleID::miPlanner);
    SetCaption(tr("Planner templates"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnSave = new QPushButton(tr("&Save"), this);
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    // Nothing has been edited yet; UpdateSaveState takes over once the editor reports changes.
    m_btnSave->setEnabled(false);
    auto* settings = new QPushButton(tr("Se&ttings..."), this);
    settings->setObjectName(QStringLiteral("btnSettings"));
    ToolBar()->addWidget(cancel);
    ToolBar()->addWidget(m_btnSave);
    ToolBar()->addWidget(settings);
    connect(cancel, &QPushButton::clicked, this, &TfrmPlannerTemplates::CancelClick);
    connect(m_btnSave, &QPushButton::clicked, this, [this] { ReportingFailures([this] { SaveClick(); }); });
    connect(settings, &QPushButton::clicked, this, [this] { ShowSettings(); });
    m_editor = new TframeTemplateEditor(m_host.session, m_host.units, BackPanel());
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    // Adding the editor to the panel's layout makes the panel its parent, which then deletes it.
    back->addWidget(m_editor);
    WorkSpace()->setWidgetResizable(true);
}

void TfrmPlannerTemplates::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The callbacks are set before Initialize, so whatever the editor reports while it loads
    // already finds them in place.
    m_editor->OnChange = [this] {
        SetViewState(TViewState::vsEdit);
        MarkModified();
        UpdateSaveState();
    };
    m_editor->OnSaveAnswered = [this] {
        SetViewState(TViewState::vsEdit);
        ClearModified();
        UpdateSaveState();
    };
    m_editor->OnSaved = [this](const TSPPlannerResource&) { DropCachedTemplates(); };
    m_editor->Initialize();
    m_editor->SetTimeScale(m_host.overviewResolution);
    UpdateSaveState();
}

// Saving needs both an edit and a schedule without overlapping slots, so a modified template with
// an overlap keeps the button disabled.
void TfrmPlannerTemplates::UpdateSaveState()
{
    m_btnSave->setEnabled(IsModified() && !m_editor->HasOverlappingSlots());
}

void TfrmPlannerTemplates::SaveClick()
{
    // Saving comes first: if it throws, the modified mark stays set and the frame stays open with
    // the user's edits.
    m_editor->SaveCurrent();
    ClearModified();
    DropCachedTemplates();
    CloseFrame();
}

void TfrmPlannerTemplates::CancelClick()
{
    QApplication::processEvents();
    // The cycle list is silenced before closing, so its selection signals no longer reach any
    // handler. The modified mark is cleared because the edits are being given up.
    m_editor->CycleList()->blockSignals(true);
    ClearModified();
    CloseFrame();
}

void TfrmPlannerTemplates::DropCachedTemplates()
{
    // Periods, items and requests are cleared before the callback runs, so frames that read again
    // in response find none of the old entries. The callback is optional.
    m_host.sharedSource.ClearPeriods();
    m_host.sharedSource.ClearTemplateItems();
    m_host.sharedSource.ClearTemplateRequests();
    if (m_host.notifyTemplatesChanged)
        m_host.notifyTemplatesChanged();
}

QMenu* TfrmPlannerTemplates::GetModuleMenu(QMenu*)
{
    return m_editor->PlannerPopup();
}

bool TfrmPlannerTemplates::CanCopy(bool& decided)
{
    // decided tells the caller whether this frame settles the question; without focus on the cycle
    // list it stays false. Copying takes exactly one selected cycle.
    decided = m_editor->CycleList()->hasFocus();
    return decided && m_editor->CycleList()->selectedItems().size() == 1;
}

bool TfrmPlannerTemplates::CanCut(bool& decided)
{
    // With the list focused the answer is a firm no: cycles can be copied but not cut.
    decided = m_editor->CycleList()->hasFocus();
    return false;
}

bool TfrmPlannerTemplates::CanPaste(bool& decided)
{
    decided = m_editor->CycleList()->hasFocus();
    return decided && CanPasteTemplatePeriod(*QApplication::clipboard(), *m_editor->CycleList());
}

void TfrmPlannerTemplates::DoCopyToFrame(QObject*)
{
    // Without a focused cycle the clipboard keeps what it held.
    if (const TzvTemplatePeriod* cycle = m_editor->FocusedCycle())
        CopyTemplatePeriod(*QApplication::clipboard(), *cycle, kCopiedByTemplatesFrame);
}

void TfrmPlannerTemplates::DoPasteToFrame(QObject*)
{
    const std::optional<TPastedTemplatePeriod> pasted = PasteTemplatePeriod(*QApplication::clipboard(), m_editor->Source());
    if (pasted && pasted->Period)
        m_editor->AddCycleCopy(*pasted->Period);
    QApplication::beep();
}

void TfrmPlannerTemplates::DoCutToFrame(QObject*)
{
    QApplication::beep();
}

} // namespace qor
