/*
 * Puts the active container's identity into the window: title, labels, casebook panel, macro panel
 * and the tool bar's working date. UpdateContainerCaption gathers the data, lets
 * ContainerCaptionOf compose the texts and spreads them over the widgets, with the macro and date
 * parts in methods of their own. Without a session or an active container the captions keep their
 * last texts.
 */
#include "MainWindow.h"

#include "Clock.h"
#include "ClickLabel.h"
#include "ContainerCaption.h"
#include "StatusBarPanel.h"
#include "ToolbarArea.h"
#include "ZVEditDropDown.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"

#include <QLabel>

#include <algorithm>

namespace qor {

namespace {

// Widens the drop-down until its hint and its text read whole before its arrow.
void FitToTexts(TZVEditDropDown& dropDown)
{
    const QFontMetrics metrics = dropDown.fontMetrics();
    // The hint counts too, so the width suffices when the text is empty.
    const int widest = std::max(metrics.horizontalAdvance(dropDown.text()),
                                metrics.horizontalAdvance(dropDown.placeholderText()));
    // The size hint holds 17 x beside the frame, the margins and the arrow.
    const int around = dropDown.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    // For example, a size hint of 160 with an x of 7 leaves 160 - 119 = 41 around the text; a
    // widest text of 200 then gives a minimum of 241.
    dropDown.setMinimumWidth(widest + around);
}

} // namespace

// Whose work is shown: the window caption, the line above the frames and the casebook panel.
void TfrmMain::UpdateContainerCaption()
{
    const TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    if (!active)
        return;
    const bool myWork = active->Kind() == ContainerType::ctUser;
    // "My work" has no casebook name to look up, so the name stays empty.
    const QString casebook = myWork ? QString() : m_frameData->GetCaseBookName(active->Party().JournalTypeID());
    const TContainerCaption caption = ContainerCaptionOf(active->Party(), myWork, m_frameData->LoginUser(),
                                                         m_frameData->UnitName(), casebook, Today());
    m_lblContainerName->setText(caption.Name);
    m_lblContainerText->setText(caption.Text);
    m_imgPrivate->setVisible(caption.ShowPrivate);
    m_lblWrap->setText(caption.Wrap);
    m_casebookPanel->setText(caption.CasebookPanel);
    m_casebookPanel->SetArrow(myWork ? TStatusBarPanel::Arrow::Faint : TStatusBarPanel::Arrow::Shown);
    // The macro name is read only while a macro runs; otherwise the empty string clears the panel.
    SetMacroText(active->IsMacroRunning() ? active->Macro().Name() : QString());
    ShowWorkingDateText();
    setWindowTitle(caption.Title);
}

// Also called by BuildCareSupplyDropDown, since a caption update before the editor exists finds no
// drop-down and leaves without writing the date.
void TfrmMain::ShowWorkingDateText()
{
    const TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    auto* dropDown = m_toolbarArea->findChild<TZVEditDropDown*>(QStringLiteral("edtCareSupply"));
    if (!active || !dropDown)
        return;
    dropDown->setText(WorkingDateText(active->Party(), m_frameData->LoginUser(), Today()));
    // Has to follow setText, as the width is measured from the text now shown.
    FitToTexts(*dropDown);
}

// An empty name means that no macro runs: it removes both the text and the arrow.
void TfrmMain::SetMacroText(const QString& macroName)
{
    m_macroPanel->setText(macroName.isEmpty() ? QString() : QStringLiteral("Macro running: ") + macroName);
    m_macroPanel->SetArrow(macroName.isEmpty() ? TStatusBarPanel::Arrow::None : TStatusBarPanel::Arrow::Shown);
}

} // namespace qor
