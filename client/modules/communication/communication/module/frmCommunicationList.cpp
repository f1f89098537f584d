/*
 * Builds the common body of a message list frame: a tree on the back panel, a filter column on the
 * slide panel and a preview on its own slide. Links followed in the preview run as commands.
 * Derived frames fill the tree and the preview, and ask ToolBarRule which buttons the party and
 * session rights allow.
 */
#include "frmCommunicationList.h"

#include "CommunicationFilters.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTreeWidget>

namespace qor {

TfrmCommunicationList::TfrmCommunicationList(QWidget* owner, TZVBusDispatcher& bus, const QString& caption)
    : TZVSlideFrame(owner, bus), m_list(new QTreeWidget(BackPanel())), m_preview(new TfrmPreViewRich(this)),
      m_filters(new QVBoxLayout(SlidePanel()->Client()))
{
    KeepPreviewState();
    SetModuleId(TModuleID::miCommunication);
    SetCaption(caption);
    SetCanPrint(false);
    SetCanRefresh(true);
    m_filters->addWidget(new QLabel(tr("Selection "), SlidePanel()->Client()));

    m_list->setObjectName(QStringLiteral("TreeList"));
    // Passing the panel to the layout installs it there, so the tree fills the whole panel.
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);

    auto* previewHolder = new QWidget(this);
    auto* previewLayout = new QVBoxLayout(previewHolder);
    previewLayout->setContentsMargins(0, 20, 0, 0);
    previewLayout->addWidget(m_preview, 0, Qt::AlignTop);
    PreViewSlide()->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    PreViewSlide()->SetContent(previewHolder);
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

void TfrmCommunicationList::DoStyleChanged(TModuleID)
{
    // Forgetting the shown id makes UpdatePreview build the same message again in the new style
    // instead of treating it as already shown.
    m_shownId = -1;
    UpdatePreview();
}

OverviewToolBarState TfrmCommunicationList::ToolBarRule(bool canEdit, int rowId) const
{
    OverviewToolBarInput input;
    input.moduleId = ModuleId();
    input.canEdit = canEdit;
    input.rowId = rowId;
    // Without a party the rights fields keep their defaults. With one, rightsDenied is set only
    // when session rights exist and refuse this module for the party's journal type.
    if (Party()) {
        input.party = Party()->Rights();
        TZVUserRights* rights = SessionUserRights();
        input.rightsDenied = rights && !rights->IsModuleAllowed(Party()->JournalTypeID(), ModuleId());
    }
    return UpdateOverviewToolBar(input);
}

} // namespace qor
