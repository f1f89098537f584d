/*
 * Builds, loads and saves the three sub-pages of the prescription settings. The constructor
 * creates the controls, and Load fills them from the stored settings, the region source and the
 * facade's prescriber row. User changes end in MarkChanged, and SavePage writes nothing unless
 * that flag is set. Two results of Load steer later steps: m_serviceAnswered tells SavePage
 * whether the region may be written, and the codes fetched by LoadPrescriberCodes decide which
 * account buttons can be chosen.
 */
#include "Prescription_Settings.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "GraphBarColors.h"
#include "GraphSettingsPage.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvCommon.h"
#include "RegItem.h"
#include "SilConnection.h"
#include "SilDB2.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QLoggingCategory>
#include <QVBoxLayout>

#include <utility>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPrescriptionSettings, "qor.prescription.settings")

using namespace PrescSVFacade::Fields;

// Matched to the sub-pages by position, so the order must follow the list given to SetSubPages.
const QList<int> kHelpContexts{1006, 1007, 1008};

// A whole-number edit on which a number above the maximum can be typed: finishing the input
// then goes back to the value before, and the refusal is told once.
class TMaxValueSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // Whether the input last finished was above the maximum; asking clears it.
    bool TakeRefused() { return std::exchange(m_refused, false); }

protected:
    // Qt drops a keystroke that makes the text Invalid, so with a maximum of 999 the last 0 of
    // 1500 could not be typed. Intermediate lets the whole number stand until the input is
    // finished, when Qt calls fixup.
    QValidator::State validate(QString& input, int& pos) const override
    {
        return AboveMaximum(input) ? QValidator::Intermediate : QSpinBox::validate(input, pos);
    }
    void fixup(QString& input) const override
    {
        // Only the refusal is noted here. The text stays unacceptable, and the spin box's default
        // correction mode then brings back the previous value.
        if (AboveMaximum(input))
            m_refused = true;
        QSpinBox::fixup(input);
    }

private:
    bool AboveMaximum(const QString& input) const
    {
        // Text that is no whole number, or is too large for an int, counts as not above the
        // maximum and is left to the base class. With a maximum of 999, "1500" gives true and
        // "999" gives false.
        bool number = false;
        const int value = locale().toInt(input.trimmed(), &number);
        return number && value > maximum();
    }

    // Mutable because Qt declares fixup const. It is set there and cleared by TakeRefused.
    mutable bool m_refused = false;
};

// The name is shown in the combo box and read as UTF-8; the code is what the settings store.
struct PrescriberTypeEntry {
    const char* name;
    const char* code;
};
// The table order is the order in the combo box. Choosing "Dietist" stores "DIT", so changing a
// code cuts the link to values already stored. The size is spelled out and must be raised when an
// entry is added.
constexpr std::array<PrescriberTypeEntry, 11> kPrescriberTypes{{
    {"Leg läkare", "LAK"},
    {"AT-läkare", "ATL"},
    {"Läkare med förordnande", "LMF"},
    {"Tandläkare", "TAN"},
    {"Tandhygienist", "TAH"},
    {"Sjuksköterska med särskild behörighet", "SSK"},
    {"Barnmorska", "BMO"},
    {"Veterinär", "VET"},
    {"Hjälpmedelsförskrivare", "HJM"},
    {"Dietist", "DIT"},
    {"", ""},
}};

TPrescriptionRegionSource& RegionSource()
{
    // One source for the whole process, created at the first use and empty until
    // SetPrescriptionRegionSource fills it.
    static TPrescriptionRegionSource source;
    return source;
}

} // namespace

std::optional<QList<TPrescriptionRegion>> ValidRegionsOf(TZVSilService& service)
{
    // No proxy gives nullopt rather than an empty list. The difference matters to SavePage: after
    // nullopt the stored region is kept, while an empty list counts as an answer.
    const std::shared_ptr<SilDB2> proxy = service.ConnectSilService(false);
    if (!proxy)
        return std::nullopt;
    try {
        QList<TPrescriptionRegion> regions;
        for (const sil::Region& region : proxy->getValidRegions())
            regions.append({region.regionId, region.regionName});
        return regions;
    } catch (const SoapError& error) {
        // Only a SoapError is turned into "no regions"; other exceptions pass on to the caller.
        qCWarning(lcPrescriptionSettings).noquote() << "The drug database gave no regions:" << error.what();
        return std::nullopt;
    }
}

void SetPrescriptionRegionSource(TPrescriptionRegionSource source)
{
    // Takes effect at the next Load; a page already loaded keeps its list. Whatever the function
    // captures by reference must stay alive until another source is installed.
    RegionSource() = std::move(source);
}

TZVPrescriptionSettingsFrame::TZVPrescriptionSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TSubPagedSettingsFrame(owner, bus)
{
    SetCaption(tr("Prescription (SV)"));
    SetModuleId(TModuleID::miPrescription);
    // The position in this list is the sub-page index, which GetPageCaption and kHelpContexts also
    // rely on. Reordering the pages means changing all three.
    SetSubPages({BuildPrescribePage(), BuildGraphPage(), BuildPrescriptionPage()}, kHelpContexts);
}

TZVPrescriptionSettingsFrame::~TZVPrescriptionSettingsFrame() = default;

QWidget* TZVPrescriptionSettingsFrame::BuildPrescribePage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("tsPrescribe"));
    auto* layout = new QVBoxLayout(page);
    auto* interaction = new QGroupBox(tr("Interaction"), page);
    auto* interactionLayout = new QVBoxLayout(interaction);
    m_sortByName = Named(new QRadioButton(tr("Sort interactions by name"), interaction), QStringLiteral("rbSortByName"));
    m_sortByClass = Named(new QRadioButton(tr("Sort interactions by classification"), interaction),
                          QStringLiteral("rbSortByClass"));
    m_showAB = Named(new QCheckBox(tr("Show A and B classificated interactions"), interaction), QStringLiteral("chkShowAB"));
    for (QWidget* control : std::initializer_list<QWidget*>{m_sortByName, m_sortByClass, m_showAB})
        interactionLayout->addWidget(control);
    auto* output = new QGroupBox(tr("Default output"), page);
    auto* outputLayout = new QVBoxLayout(output);
    m_output = Named(new QComboBox(output), QStringLiteral("cbOutput"));
    m_showPrinter = Named(new QCheckBox(tr("Show printer settings"), output), QStringLiteral("chkShowPrinter"));
    outputLayout->addWidget(m_output);
    outputLayout->addWidget(m_showPrinter);
    auto* other = new QGroupBox(page);
    auto* otherLayout = new QFormLayout(other);
    m_showArticles = Named(new QCheckBox(tr("Show articles"), other), QStringLiteral("chkShowArticles"));
    m_calculateDDD = Named(new QCheckBox(tr("Calculate treatment period using DDD"), other), QStringLiteral("chkCalculateDDD"));
    m_checkCurrent = Named(new QCheckBox(tr("Check current prescriptions"), other), QStringLiteral("chkCheckCurrent"));
    m_templateTab = Named(new QCheckBox(tr("Select drug template tab in search"), other), QStringLiteral("chkTemplateTab"));
    m_region = Named(new QComboBox(other), QStringLiteral("cbRegion"));
    for (QCheckBox* box : {m_showArticles, m_calculateDDD, m_checkCurrent, m_templateTab})
        otherLayout->addRow(box);
    otherLayout->addRow(tr("Region:"), m_region);
    layout->addWidget(interaction);
    layout->addWidget(output);
    layout->addWidget(other);
    layout->addStretch();
    // The signals differ in when they fire. A radio button's clicked and a combo box's activated
    // come only from the user, but toggled also fires when Load calls setChecked, which is why
    // Load clears the modified flag at its end.
    for (QRadioButton* button : {m_sortByName, m_sortByClass})
        connect(button, &QRadioButton::clicked, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    for (QCheckBox* box : {m_showAB, m_showPrinter, m_showArticles, m_calculateDDD, m_checkCurrent, m_templateTab})
        connect(box, &QCheckBox::toggled, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    for (QComboBox* combo : {m_output, m_region})
        connect(combo, &QComboBox::activated, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    return page;
}

QWidget* TZVPrescriptionSettingsFrame::BuildGraphPage()
{
    // The bars are numbered from 1, as in the loop of SavePage that reads the chosen colours.
    m_graph = new TGraphSettingsPage(this, {1, 2, 3, 4, 5, 6}, TGraphSettingsPage::TZoomChoice::Shown);
    connect(m_graph, &TGraphSettingsPage::Changed, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    return m_graph;
}

QWidget* TZVPrescriptionSettingsFrame::BuildPrescriptionPage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("tsPrescription"));
    auto* layout = new QFormLayout(page);
    m_prescriberType = Named(new QComboBox(page), QStringLiteral("cbPrescriberType"));
    for (const PrescriberTypeEntry& type : kPrescriberTypes)
        m_prescriberType->addItem(QString::fromUtf8(type.name), QString::fromLatin1(type.code));
    // All four labels are made here because their places differ: 0 and 1 get rows of their own, 2
    // and 3 stand beside the BankGiro and PlusGiro buttons. LoadPrescriberCodes fills them by the
    // same indexes.
    for (size_t index = 0; index < m_codes.size(); ++index)
        m_codes[index] = Named(new QLabel(page), QStringLiteral("lblCode%1").arg(index));
    auto* fee = Named(new TMaxValueSpinBox(page), QStringLiteral("edFee"));
    fee->setRange(0, kMaxFee);
    // The value changes when the input is finished, so that a refused one goes back to the last.
    fee->setKeyboardTracking(false);
    // Qt corrects the text before it emits editingFinished, so the refusal is already noted here.
    // The message box takes the focus and can make the signal fire again; TakeRefused has cleared
    // the flag by then, so the warning is not repeated.
    connect(fee, &QAbstractSpinBox::editingFinished, this, [fee] {
        if (fee->TakeRefused())
            ShowMessageDlg(tr("Max value 999"), MsgDlgType::mtWarning, mbOK);
    });
    m_fee = fee;
    layout->addRow(tr("Prescriber type:"), m_prescriberType);
    layout->addRow(tr("Prescribers code:"), m_codes[0]);
    layout->addRow(tr("Work place code:"), m_codes[1]);
    layout->addRow(tr("Prescription fee:"), m_fee);
    auto* account = new QGroupBox(tr("Account"), page);
    auto* accountLayout = new QFormLayout(account);
    // The index is the stored account type: 0 for None, 1 for BankGiro, 2 for PlusGiro. The names
    // are only marked for translation here and translated by tr in the loop.
    const char* names[] = {QT_TR_NOOP("None"), QT_TR_NOOP("BankGiro"), QT_TR_NOOP("PlusGiro")};
    for (int index = 0; index < 3; ++index) {
        m_account[size_t(index)] = Named(new QRadioButton(tr(names[index]), account), QStringLiteral("rbAccount%1").arg(index));
        connect(m_account[size_t(index)], &QRadioButton::clicked, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    }
    accountLayout->addRow(m_account[0]);
    accountLayout->addRow(m_account[1], m_codes[2]);
    accountLayout->addRow(m_account[2], m_codes[3]);
    // None is the choice that needs no code. The giro buttons stay disabled until
    // LoadPrescriberCodes finds a code for them.
    m_account[0]->setChecked(true);
    m_account[1]->setEnabled(false);
    m_account[2]->setEnabled(false);
    m_reminder = Named(new QCheckBox(tr("Print reminder"), page), QStringLiteral("chkReminder"));
    layout->addRow(account);
    layout->addRow(m_reminder);
    connect(m_prescriberType, &QComboBox::activated, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    connect(m_fee, &QSpinBox::valueChanged, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    connect(m_reminder, &QCheckBox::toggled, this, &TZVPrescriptionSettingsFrame::MarkChanged);
    return page;
}

QString TZVPrescriptionSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case 0:
        return tr("Prescribe");
    case 1:
        return tr("Graph");
    case 2:
        return tr("e-Prescription");
    default:
        return QString();
    }
}

TRegItem& TZVPrescriptionSettingsFrame::SettingsItem() const
{
    // Throws instead of returning null, so Load and SavePage can use the reference without
    // checking it.
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        throw Exception(QStringLiteral("The prescription settings page has no settings"));
    return *PrescriptionSettingsRoot(*frameData->Settings());
}

void TZVPrescriptionSettingsFrame::Load()
{
    const TZVPrescriptionSettings settings(&SettingsItem());
    m_region->clear();
    // The blank entry carries -1, the id that stands for no region.
    m_region->addItem(QString(), -1);
    FillOutputTypeCombo(*m_output, 1);
    // Calling an empty std::function would throw, so the source is tested first; without one the
    // common connection is asked.
    const std::optional<QList<TPrescriptionRegion>> regions = RegionSource() ? RegionSource()()
                                                                             : ValidRegionsOf(PrescriptionSvCommon());
    m_serviceAnswered = regions.has_value();
    const QString type = settings.GetPrescriberType();
    // Deselecting first means that a stored code missing from the table, such as "XYZ", shows as
    // no choice. SavePage then leaves that code alone.
    m_prescriberType->setCurrentIndex(-1);
    for (int index = 0; index < m_prescriberType->count(); ++index)
        if (m_prescriberType->itemData(index).toString() == type)
            m_prescriberType->setCurrentIndex(index);
    // Qt selects the first item added to an empty combo box, so the selection is taken back here.
    // With regions 3 and 7 listed after the blank entry, a stored 7 selects index 2 and a stored
    // -1 selects index 0; an id not listed selects nothing.
    m_region->setCurrentIndex(-1);
    if (regions) {
        for (const TPrescriptionRegion& region : *regions)
            m_region->addItem(region.name, region.id);
        m_region->setCurrentIndex(m_region->findData(settings.GetRegionID()));
    }
    m_output->setCurrentIndex(settings.GetOutputType());
    m_showAB->setChecked(settings.GetShowABInteraction());
    m_showPrinter->setChecked(settings.GetShowPrinterSettings());
    m_showArticles->setChecked(settings.GetShowArticles());
    m_calculateDDD->setChecked(settings.GetCalculateDDD());
    m_checkCurrent->setChecked(settings.GetCheckCurrentPrescriptions());
    // A stored sort other than 0 or 1 checks neither button, and SavePage then does not write the
    // sort.
    m_sortByName->setChecked(settings.GetInteractionSort() == 0);
    m_sortByClass->setChecked(settings.GetInteractionSort() == 1);
    // Only tab 1 has a control here. Another stored tab shows as unchecked and becomes 0 at the
    // next save, so 2 turns into 0.
    m_templateTab->setChecked(settings.GetSelectedSearchTab() == 1);
    m_fee->setValue(settings.GetPrescriberFee());
    m_graph->ShowColors(GraphBarColorsOf(settings));
    m_graph->ShowZoom(settings.GetGrafZoom());
    // Must run before the account type is applied, because it enables the giro buttons that the
    // test below asks about.
    LoadPrescriberCodes();
    const int accountType = settings.GetAccountType();
    // None is the fallback. The range test keeps a stray stored number from indexing past the
    // array, and a stored 2 without a PlusGiro code stays at None, so the next save writes 0.
    m_account[0]->setChecked(true);
    if (accountType > 0 && accountType < 3 && m_account[size_t(accountType)]->isEnabled())
        m_account[size_t(accountType)]->setChecked(true);
    m_reminder->setChecked(settings.GetMsgReminder());
    // Has to come last: the setters above fire toggled and valueChanged, which mark the page as
    // changed.
    SetModified(false);
}

void TZVPrescriptionSettingsFrame::LoadPrescriberCodes()
{
    // Cleared first, so that the early returns below leave blank labels.
    for (QLabel* label : m_codes)
        label->clear();
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(frameData->Facade(), PrescSVFacade::GetPrescriberSettings,
                                                            frameData->LoginUser().ID(), frameData->UnitID());
    if (rows->IsEmpty())
        return;
    rows->First();
    // The order must match m_codes, since entries 2 and 3 decide whether BankGiro and PlusGiro can
    // be chosen. Only the first row is read.
    const std::array<const QString*, 4> fields{&kPrescriberCode, &kWorkPlaceCode, &kBankGiroCode, &kPlusGiroCode};
    for (size_t index = 0; index < fields.size(); ++index)
        m_codes[index]->setText(rows->FieldByName(*fields[index]).AsString());
    m_account[1]->setEnabled(!m_codes[2]->text().isEmpty());
    m_account[2]->setEnabled(!m_codes[3]->text().isEmpty());
}

void TZVPrescriptionSettingsFrame::SavePage()
{
    // Opening the page and pressing OK must not write defaults into settings that were never
    // stored.
    if (!IsModified())
        return;
    TZVPrescriptionSettings settings(&SettingsItem());
    // Without the drug database the page could offer no region, so the stored one is kept.
    if (m_serviceAnswered)
        settings.SetRegionID(m_region->currentIndex() >= 0 ? m_region->currentData().toInt() : -1);
    settings.SetOutputType(m_output->currentIndex());
    settings.SetShowABInteraction(m_showAB->isChecked());
    settings.SetShowPrinterSettings(m_showPrinter->isChecked());
    settings.SetShowArticles(m_showArticles->isChecked());
    settings.SetCalculateDDD(m_calculateDDD->isChecked());
    settings.SetCheckCurrentPrescriptions(m_checkCurrent->isChecked());
    // Without a checked button there is no choice to store; writing anyway would turn an unknown
    // sort into 1.
    if (m_sortByName->isChecked() || m_sortByClass->isChecked())
        settings.SetInteractionSort(m_sortByName->isChecked() ? 0 : 1);
    if (m_prescriberType->currentIndex() >= 0)
        settings.SetPrescriberType(m_prescriberType->currentData().toString());
    settings.SetPrescriberFee(m_fee->value());
    settings.SetSelectedSearchTab(m_templateTab->isChecked() ? 1 : 0);
    for (int index = 1; index <= TZVPrescriptionSettings::kGrafBarColorCount; ++index)
        settings.SetGrafBarColor(index, m_graph->ChosenColor(index));
    // The zoom is optional: when the graph page reports no choice, the stored one remains.
    if (const std::optional<int> zoom = m_graph->ChosenZoom())
        settings.SetGrafZoom(*zoom);
    // The three buttons share one parent and exclude each other, so a single index is written.
    for (int index = 0; index < 3; ++index)
        if (m_account[size_t(index)]->isChecked())
            settings.SetAccountType(index);
    settings.SetMsgReminder(m_reminder->isChecked());
    SetModified(false);
    // Posted after the last value is written, so that a receiver reading the settings again finds
    // the new ones.
    PostModuleNotify(kSettingsSaved);
}

} // namespace qor
