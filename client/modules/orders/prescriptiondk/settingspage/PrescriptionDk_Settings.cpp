/*
 * Shows and saves the Danish prescription settings on two sub-pages, one for prescribing and one
 * for the graph. Load copies the session's settings into the controls, edits mark the page as
 * changed, and SavePage writes the controls back to the same settings tree and notifies the
 * module. The authorization and workplace codes take another path: they are read through the
 * facade, shown in labels and not saved. A maker registered at the end lets the frame be created
 * by its kind.
 */
#include "PrescriptionDk_Settings.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "GraphBarColors.h"
#include "GraphSettingsPage.h"
#include "HelpService.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDk_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

// Matched to the sub-pages by position: 27006 goes with the prescribing page and 27007 with the
// graph.
const QList<int> kHelpContexts{27006, 27007};

// The name is what the combo box shows, the code is what the settings store: choosing "Tandlæge"
// saves "DEN". Names hold non-ASCII letters and are read as UTF-8.
struct PrescriberTypeEntry {
    const char* name;
    const char* code;
};
constexpr std::array<PrescriberTypeEntry, 3> kPrescriberTypes{{{"", ""}, {"Læge", "PHY"}, {"Tandlæge", "DEN"}}};

} // namespace

TZVPrescriptionDkSettingsFrame::TZVPrescriptionDkSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TSubPagedSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miPrescriptionDk);
    SetCaption(tr("Prescription (DK)"));
    // The bar indexes 1, 3, 4 and 6 are listed again in SavePage; the two lists must stay equal,
    // or a bar would be offered and not saved.
    m_graph = new TGraphSettingsPage(this, {1, 3, 4, 6}, TGraphSettingsPage::TZoomChoice::Shown);
    connect(m_graph, &TGraphSettingsPage::Changed, this, &TZVPrescriptionDkSettingsFrame::MarkChanged);
    // The order here fixes the page indexes that GetPageCaption answers for: 0 is the prescribing
    // page, 1 the graph.
    SetSubPages({BuildPrescribePage(), m_graph}, kHelpContexts);
}

TZVPrescriptionDkSettingsFrame::~TZVPrescriptionDkSettingsFrame() = default;

// Creates the controls and keeps them in members, with Qt parents owning them. The combo boxes
// stay empty until Load fills them.
QWidget* TZVPrescriptionDkSettingsFrame::BuildPrescribePage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("tsPrescribe"));
    auto* layout = new QVBoxLayout(page);
    auto* output = new QGroupBox(tr(" Default output "), page);
    auto* outputLayout = new QVBoxLayout(output);
    m_output = Named(new QComboBox(output), QStringLiteral("cmbOutPut"));
    m_showPrinter = Named(new QCheckBox(tr("Show printer settings"), output), QStringLiteral("cbShowPSettings"));
    outputLayout->addWidget(m_output);
    outputLayout->addWidget(m_showPrinter);
    auto* search = new QGroupBox(tr(" Search "), page);
    m_showArticles = Named(new QCheckBox(tr("Show articles"), search), QStringLiteral("cbShowArticles"));
    (new QVBoxLayout(search))->addWidget(m_showArticles);
    auto* ePrescription = new QGroupBox(tr(" e-Prescription "), page);
    auto* ePrescriptionLayout = new QFormLayout(ePrescription);
    m_prescriberType = Named(new QComboBox(ePrescription), QStringLiteral("cmbPrescriberType"));
    m_authorization = Named(new QLabel(ePrescription), QStringLiteral("lblPrescCode"));
    m_workplace = Named(new QLabel(ePrescription), QStringLiteral("lblWorkCode"));
    m_reminder = Named(new QCheckBox(tr("Print reminder"), ePrescription), QStringLiteral("cbReminder"));
    ePrescriptionLayout->addRow(tr("Prescriber type:"), m_prescriberType);
    ePrescriptionLayout->addRow(tr("AuthorizationId:"), m_authorization);
    ePrescriptionLayout->addRow(tr("Workplace code:"), m_workplace);
    ePrescriptionLayout->addRow(m_reminder);
    for (QWidget* group : std::initializer_list<QWidget*>{output, search, ePrescription})
        layout->addWidget(group);
    layout->addStretch();
    // toggled also fires when code changes a box, so Load sets the change mark while it fills the
    // page and has to clear it at the end.
    for (QCheckBox* box : {m_showPrinter, m_showArticles, m_reminder})
        connect(box, &QCheckBox::toggled, this, &TZVPrescriptionDkSettingsFrame::MarkChanged);
    // activated fires only on a user's choice, so filling a combo box or setting its index from
    // code does not mark the page as changed.
    for (QComboBox* combo : {m_output, m_prescriberType})
        connect(combo, &QComboBox::activated, this, &TZVPrescriptionDkSettingsFrame::MarkChanged);
    return page;
}

QString TZVPrescriptionDkSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case 0:
        return tr("Prescribe");
    case 1:
        return tr("Graph");
    default:
        return QString();
    }
}

// Refuses a bad index before the base class acts on it, so the current page stays as it was.
void TZVPrescriptionDkSettingsFrame::SelectSubPage(int index)
{
    if (!HasSubPage(index))
        throw Exception(QStringLiteral("Index out of range"));
    TSubPagedSettingsFrame::SelectSubPage(index);
}

// Returns a reference into the session's settings tree, not a copy, so what SavePage writes is at
// once visible to others reading that tree. Without frame data or settings it throws, and neither
// Load nor SavePage goes on.
TRegItem& TZVPrescriptionDkSettingsFrame::SettingsItem() const
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        throw Exception(QStringLiteral("The Danish prescription settings page has no settings"));
    return *PrescriptionDkSettingsRoot(*frameData->Settings());
}

void TZVPrescriptionDkSettingsFrame::Load()
{
    // The list must be filled before the index is set further down, because the stored output type
    // is used directly as the position in it.
    FillOutputTypeDkCombo(*m_output, false);
    const TZVPrescriptionDkSettings settings(&SettingsItem());
    // Cleared first, so that a repeated Load does not list the types twice.
    m_prescriberType->clear();
    for (const PrescriberTypeEntry& type : kPrescriberTypes)
        m_prescriberType->addItem(QString::fromUtf8(type.name), QString::fromLatin1(type.code));
    // An unlisted code makes findData return -1, which leaves the box without a choice; SavePage
    // then keeps the stored code.
    m_prescriberType->setCurrentIndex(m_prescriberType->findData(settings.GetPrescriberType()));
    m_output->setCurrentIndex(settings.GetOutputType());
    m_showPrinter->setChecked(settings.GetShowPrinterSettings());
    m_showArticles->setChecked(settings.GetShowArticles());
    m_graph->ShowColors(GraphBarColorsOf(settings));
    m_graph->ShowZoom(settings.GetGrafZoom());
    m_reminder->setChecked(settings.GetMsgReminder());
    LoadUserCodes();
    // Has to come last, since setting the check boxes above may have marked the page as changed.
    SetModified(false);
}

void TZVPrescriptionDkSettingsFrame::LoadUserCodes()
{
    // Emptied before the early returns, so that codes from an earlier load do not remain when
    // there is no frame data or no record.
    m_authorization->clear();
    m_workplace->clear();
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    // Asks for the logged-in user in the current unit; if several records come back, the first one
    // is shown.
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(frameData->Facade(), PrescDkFacade::GetPrescriptionSettings,
                                                            frameData->LoginUser().ID(), frameData->UnitID());
    if (rows->IsEmpty())
        return;
    rows->First();
    m_authorization->setText(rows->FieldByName(kAuthorizationID).AsString());
    m_workplace->setText(rows->FieldByName(kWorkplaceCode).AsString());
}

void TZVPrescriptionDkSettingsFrame::SavePage()
{
    // An unchanged page writes nothing and posts no notification.
    if (!IsModified())
        return;
    TZVPrescriptionDkSettings settings(&SettingsItem());
    settings.SetOutputType(m_output->currentIndex());
    settings.SetShowPrinterSettings(m_showPrinter->isChecked());
    settings.SetShowArticles(m_showArticles->isChecked());
    // Index -1 means the stored code matched no entry and the user chose none. Writing then would
    // replace that code with empty text.
    if (m_prescriberType->currentIndex() >= 0)
        settings.SetPrescriberType(m_prescriberType->currentData().toString());
    for (int index : {1, 3, 4, 6})
        settings.SetGrafBarColor(index, m_graph->ChosenColor(index));
    // Without a chosen zoom the stored one is kept.
    if (const std::optional<int> zoom = m_graph->ChosenZoom())
        settings.SetGrafZoom(*zoom);
    settings.SetMsgReminder(m_reminder->isChecked());
    SetModified(false);
    // Posted after the last value is written, so a receiver that reads the settings again finds
    // the new ones.
    PostModuleNotify(kSettingsSaved);
}

// Stores a maker under the Settings kind; no frame is created until it is called. The maker needs
// neither the module data nor the command, and the owner it passes on becomes the frame's parent.
// The result is true in all cases.
bool RegisterPrescriptionDkSettingsPageFrames()
{
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::Settings,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       return new TZVPrescriptionDkSettingsFrame(owner);
                                   });
    return true;
}

} // namespace qor
