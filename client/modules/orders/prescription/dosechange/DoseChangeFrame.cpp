/*
 * Runs a dosage change from loading the running line to saving its successor, while derived frames
 * supply controls and storage through LoadLine, HasRow and StoreDoseChange. Both tool buttons go
 * through SaveAndClose, which leaves the sign choice in m_signOnSave for Save to hand on.
 * InitializeFrame has to run before Save, since it sets the old row's id that is announced as
 * changed.
 */
#include "DoseChangeFrame.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "ZVShadowPanel.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

namespace qor {

TZVDoseChangeFrame::TZVDoseChangeFrame(QWidget* owner, int helpContext, TZVBusDispatcher& bus, const QString& cancelName)
    : TZVNoteEditFrame(owner, bus)
{
    SetCaption(tr("Change dosage"));
    SetHelpContext(this, helpContext);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, cancelName, tr("Cancel"));
    QToolButton* btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"));
    QToolButton* btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    btnSave->setEnabled(false);
    SetNoteButtons(btnSave, btnSign);
    connect(btnSave, &QToolButton::clicked, this, [this] { SaveAndClose(false); });
    connect(btnSign, &QToolButton::clicked, this, [this] { SaveAndClose(true); });
}

void TZVDoseChangeFrame::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    if (command.ViewState() != TViewState::vsNew)
        return;
    m_oldDataRowId = command.DataRowID();
    QWidget* first = nullptr;
    {
        const TZVFrameBusyScope busy(*this);
        first = LoadLine(m_oldDataRowId);
    }
    UpdateNoteButtons();
    if (first)
        first->setFocus();
}

bool TZVDoseChangeFrame::Save()
{
    if (!HasRow())
        return false;
    TZVNoteEditFrame::Save();
    // The announcements and ClearModified follow the store, so a store that throws announces
    // nothing and leaves the frame modified.
    StoreDoseChange(m_signOnSave);
    PostDataRowAdded();
    PostDataRowChanged(m_oldDataRowId);
    ClearModified();
    return true;
}

void TZVDoseChangeFrame::SaveAndClose(bool sign)
{
    m_signOnSave = sign;
    if (Save())
        CloseFrame();
}

void TZVDoseChangeFrame::WatchShortDosage(QLineEdit& edit)
{
    m_shortDosage = &edit;
    WorkSpace()->installEventFilter(this);
    BackPanel()->installEventFilter(this);
    edit.installEventFilter(this);
    // textEdited fires for typing but not for setText, so filling the box from code does not count
    // as an edit.
    connect(&edit, &QLineEdit::textEdited, this, [this] {
        m_shortDosageEdited = true;
        MarkModified();
    });
}

bool TZVDoseChangeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (m_shortDosage && watched == m_shortDosage) {
        // The flag starts afresh on each entry, so merely passing through the box does not call
        // ShortDosageLeft and overwrite a dosage written by hand.
        if (event->type() == QEvent::FocusIn)
            m_shortDosageEdited = false;
        else if (event->type() == QEvent::FocusOut && m_shortDosageEdited)
            ShortDosageLeft();
    } else if (m_shortDosage && event->type() == QEvent::MouseButtonPress) {
        // Taking the focus from the box makes its FocusOut arrive, which a press on a bare panel
        // would not do by itself.
        setFocus();
    }
    return TZVNoteEditFrame::eventFilter(watched, event);
}

} // namespace qor
