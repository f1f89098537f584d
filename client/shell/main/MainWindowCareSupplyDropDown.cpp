/*
 * Offers the working date and care provider in a tool bar drop-down. BindToolbarHosts puts a
 * read-only editor into the host widget; each opening builds a fresh frame with its buttons, and
 * each close reads the answer and discards the frame. Presetting and applying are shared with the
 * dialog, through PresetWorkingDateDialog and TakeWorkingDateAnswer.
 */
#include "MainWindow.h"

#include "MessageDialogs.h"
#include "ToolbarArea.h"
#include "ZVEditDropDown.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVfrmPopUp.h"
#include "frmGetDate_WokFor.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLayout>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kCareSupplyHost = QStringLiteral("comp_act13SelectCareSupply");

// Gives null while the pop-up has no content, which CloseCareSupplyDropDown takes as no answer.
TfrmGetDate_WokFor* FrameOf(const TZVEditDropDown& editor)
{
    QWidget* content = editor.PopUpForm()->Content();
    return content ? content->findChild<TfrmGetDate_WokFor*>() : nullptr;
}

} // namespace

// Controls the desktop's tool bars leave to the main actions to build.
void TfrmMain::BindToolbarHosts()
{
    if (auto* host = m_toolbarArea->findChild<QWidget*>(kCareSupplyHost))
        BuildCareSupplyDropDown(*host);
}

// The date and care-provider frame in a pop-up of the tool bar, instead of the dialog.
void TfrmMain::BuildCareSupplyDropDown(QWidget& host)
{
    auto* editor = new TZVEditDropDown(&host);
    editor->setObjectName(QStringLiteral("edtCareSupply"));
    // The text comes from ShowWorkingDateText, not from typing.
    editor->setReadOnly(true);
    editor->SetOptions(kEditDropDownDownKeyOpens | kEditDropDownAutoSize);
    const QAction& action = *m_actions.act13SelectCareSupply;
    const QString hint = action.toolTip().isEmpty() ? action.text() : action.toolTip();
    editor->setPlaceholderText(hint);
    editor->setToolTip(hint);
    // The host must already have a layout; it is not checked here.
    host.layout()->addWidget(editor);
    connect(editor, &TZVEditDropDown::OnDropDown, this,
            [this, editor] { ReportingFailures([this, editor] { OpenCareSupplyDropDown(*editor); }); });
    connect(editor, &TZVEditDropDown::OnCloseUp, this,
            [this, editor] { ReportingFailures([this, editor] { CloseCareSupplyDropDown(*editor); }); });
    // Fills in the date now, as earlier caption updates had no editor to write to.
    ShowWorkingDateText();
}

// Without an active container the pop-up gets no content.
void TfrmMain::OpenCareSupplyDropDown(TZVEditDropDown& editor)
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* frame = new TfrmGetDate_WokFor(content);
    column->addWidget(frame);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, content);
    column->addWidget(buttons);
    TZVfrmPopUp& popUp = *editor.PopUpForm();
    connect(buttons, &QDialogButtonBox::accepted, &popUp, [&popUp] { popUp.CloseWithResult(kPopUpResultOk); });
    connect(buttons, &QDialogButtonBox::rejected, &popUp, [&popUp] { popUp.CloseWithResult(kPopUpResultCancel); });
    // Neither a journal command nor a party is passed, so no question is shown and the presets
    // come from the active container.
    PresetWorkingDateDialog(*frame,
                            {m_activeIndex, active->Party().JournalTypeID(), true, false, nullptr, nullptr, active->Kind()});
    // The content is handed over complete, after the frame has been preset.
    popUp.SetContent(content);
}

// The frame goes with the close, whatever the answer.
void TfrmMain::CloseCareSupplyDropDown(TZVEditDropDown& editor)
{
    TfrmGetDate_WokFor* frame = FrameOf(editor);
    TZVFramesetContainer* active = ActiveContainer();
    if (frame && active) {
        // Set for Cancel as well: having seen the choice counts as confirming the date.
        active->GetParty().SetWorkingDateConfirmed(true);
        if (editor.PopUpForm()->ModalResult() == kPopUpResultOk) {
            frame->SaveAlwaysShow();
            TakeWorkingDateAnswer(*frame, m_activeIndex, active->Kind());
        }
        // Comes after the answer is applied, so the caption shows the new date and provider.
        UpdateContainerCaption();
    }
    // Done even without a frame or an active container, so that the next opening starts empty.
    if (QWidget* content = editor.PopUpForm()->Content()) {
        editor.PopUpForm()->SetContent(nullptr);
        // Deleted later, not at once, because the close may come from a button inside this content
        // whose signal is still being handled.
        content->deleteLater();
    }
}

} // namespace qor
