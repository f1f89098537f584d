/*
 * Builds the two panels of the document settings page and ties each control to one stored value.
 * The constructor creates the controls, then registers a load and a save function for each; no
 * value is read until the page is first activated. Loading and saving then run through the base
 * class, which also keeps the modified state. The pen colours have no control that holds them, so
 * they live in two fields, and their buttons only show them.
 */
#include "DocumentSettingsFrame.h"

#include "DocumentSettings.h"
#include "HelpService.h"
#include "SettingsPaths.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// The module's settings of the signed-on user; Exception without a settings tree.
TZVDocumentSettings ModuleSettings()
{
    // Makes a new settings object for each call, so every read or write goes to the tree of the
    // current frame data and no pointer to it is held by the page.
    TZVFrameData* frameData = FrameData();
    return TZVDocumentSettings(frameData ? frameData->Settings() : nullptr, ModuleSettingsPath(TModuleID::miDocument));
}

// Sets the object name by which findChild finds the control and hands back the same pointer with
// its own type, so a control can be created, named and assigned in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The range also limits what is loaded or set by code: QSpinBox turns 60 into 50 and 0 into 1.
QSpinBox* WidthBox(QWidget* parent, const char* name)
{
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(1, 50);
    box->setSingleStep(1);
    return box;
}

// The stored colour (red in the low byte) and Qt's colour.
QColor ToQColor(int color)
{
    // Takes the bytes from low to high as red, green and blue: 0x00FFFF gives red 255, green 255,
    // blue 0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The reverse of ToQColor: red 0x12, green 0x34 and blue 0x56 give 0x563412. The alpha value is
// not kept.
int FromQColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

} // namespace

TZVDocumentSettingsFrame::TZVDocumentSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    // Both panels must exist before BindSettings, which copies the control pointers into its
    // functions, and before SelectSubPage, which shows one and hides the other.
    m_documentPage = BuildDocumentPage();
    m_inkPage = BuildInkPage();
    SetModuleId(TModuleID::miDocument);
    SetCaption(tr("Document"));
    // Matches the indexes 0 and 1 that GetPageCaption and SelectSubPage know.
    SetSubPageCount(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_documentPage);
    layout->addWidget(m_inkPage);
    BindSettings();
    SelectSubPage(0);
}

// The base class is still whole while this body runs, so its modified state can be asked and the
// notification posted. An unmodified page goes silently.
TZVDocumentSettingsFrame::~TZVDocumentSettingsFrame()
{
    if (IsModified())
        PostModuleNotify(kSettingsChanged);
}

QWidget* TZVDocumentSettingsFrame::BuildDocumentPage()
{
    auto* page = new QWidget(this);
    auto* overview = new QGroupBox(tr("Overview"), page);
    m_spExpand = Named(new QSpinBox(overview), "spExpand");
    // A stored number outside 0 to 20 is shown as the nearer limit.
    m_spExpand->setRange(0, 20);
    auto* overviewLayout = new QFormLayout(overview);
    overviewLayout->addRow(tr("Number of nodes to expand:"), m_spExpand);
    auto* view = new QGroupBox(tr("View"), page);
    m_cbxFocusFirst = Named(new QCheckBox(tr("Always focus first attachment"), view), "cbxFocusFirst");
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->addWidget(m_cbxFocusFirst);
    auto* newDocument = new QGroupBox(tr("New document"), page);
    m_cbxNewStarts = Named(new QCheckBox(tr("New starts in 'Choose template'"), newDocument), "cbxNewStarts");
    m_cbxSaveSend = Named(new QCheckBox(tr("Always send on save"), newDocument), "cbxSaveSend");
    auto* newLayout = new QVBoxLayout(newDocument);
    newLayout->addWidget(m_cbxNewStarts);
    newLayout->addWidget(m_cbxSaveSend);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(overview);
    layout->addWidget(view);
    layout->addWidget(newDocument);
    layout->addStretch();
    return page;
}

QWidget* TZVDocumentSettingsFrame::BuildInkPage()
{
    auto* page = new QWidget(this);
    auto* mask = new QGroupBox(tr("Mask pen"), page);
    m_cxColorMask = Named(new QPushButton(mask), "cxColorMask");
    m_cxSpinMask = WidthBox(mask, "cxSpinMask");
    auto* maskLayout = new QFormLayout(mask);
    maskLayout->addRow(tr("Color"), m_cxColorMask);
    maskLayout->addRow(tr("Width"), m_cxSpinMask);
    auto* ink = new QGroupBox(tr("Default ink pen"), page);
    m_cxColorInk = Named(new QPushButton(ink), "cxColorInk");
    m_cxSpinInk = WidthBox(ink, "cxSpinInk");
    m_checkInkEnable = Named(new QCheckBox(tr("Enable ink"), ink), "CheckInkEnable");
    m_labelInkNotInstalled = Named(new QLabel(tr("Not installed"), ink), "LabelInkNotInstalled");
    m_labelInkNotInstalled->hide(); // the ink layer is part of the client
    auto* inkLayout = new QFormLayout(ink);
    inkLayout->addRow(tr("Color"), m_cxColorInk);
    inkLayout->addRow(tr("Width"), m_cxSpinInk);
    inkLayout->addRow(m_checkInkEnable, m_labelInkNotInstalled);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mask);
    layout->addWidget(ink);
    layout->addStretch();
    // Connected before BindSettings adds its own handler to the same signal. Qt calls slots in the
    // order of connection, so the dialog has closed and the field holds the new colour when the
    // later handler runs.
    connect(m_cxColorMask, &QPushButton::clicked, this, [this] { ChooseColor(*m_cxColorMask, m_maskColor); });
    connect(m_cxColorInk, &QPushButton::clicked, this, [this] { ChooseColor(*m_cxColorInk, m_inkColor); });
    return page;
}

// Registers a load function, a save function and the signal that reports a change for each value.
// The two helpers take the getter and setter as member pointers, so a further check box or number
// needs just one line.
void TZVDocumentSettingsFrame::BindSettings()
{
    const auto bindBox = [this](QCheckBox* box, bool (TZVDocumentSettings::*read)() const,
                                void (TZVDocumentSettings::*write)(bool)) {
        // The functions run long after this method has returned, so they capture the control and
        // the member pointer by value; a reference to these parameters would dangle.
        BindSetting([box, read] { box->setChecked((ModuleSettings().*read)()); },
                    [box, write] {
                        TZVDocumentSettings settings = ModuleSettings();
                        (settings.*write)(box->isChecked());
                    })
            .ChangedBy(box, &QCheckBox::toggled);
    };
    const auto bindSpin = [this](QSpinBox* spin, int (TZVDocumentSettings::*read)() const,
                                 void (TZVDocumentSettings::*write)(int)) {
        // setValue emits valueChanged when the number differs, so loading can raise the change
        // signal as well; the page must still count as unmodified after a load.
        BindSetting([spin, read] { spin->setValue((ModuleSettings().*read)()); },
                    [spin, write] {
                        TZVDocumentSettings settings = ModuleSettings();
                        (settings.*write)(spin->value());
                    })
            .ChangedBy(spin, &QSpinBox::valueChanged);
    };
    bindBox(m_cbxNewStarts, &TZVDocumentSettings::GetNewStarts, &TZVDocumentSettings::SetNewStarts);
    bindBox(m_cbxSaveSend, &TZVDocumentSettings::GetSaveSend, &TZVDocumentSettings::SetSaveSend);
    bindBox(m_cbxFocusFirst, &TZVDocumentSettings::GetFocusFirstAtta, &TZVDocumentSettings::SetFocusFirstAtta);
    bindSpin(m_spExpand, &TZVDocumentSettings::GetNodesToExp, &TZVDocumentSettings::SetNodesToExp);
    bindBox(m_checkInkEnable, &TZVDocumentSettings::GetInkEnabled, &TZVDocumentSettings::SetInkEnabled);
    // Saving takes the colour from m_inkColor, as the button carries only its display. Loading
    // goes through SetInkColor, which updates the field and the button together.
    BindSetting([this] { SetInkColor(ModuleSettings().GetInkColor()); }, [this] { ModuleSettings().SetInkColor(m_inkColor); })
        .ChangedBy(m_cxColorInk, &QPushButton::clicked);
    bindSpin(m_cxSpinInk, &TZVDocumentSettings::GetInkWidth, &TZVDocumentSettings::SetInkWidth);
    BindSetting([this] { SetMaskColor(ModuleSettings().GetMaskColor()); }, [this] { ModuleSettings().SetMaskColor(m_maskColor); })
        .ChangedBy(m_cxColorMask, &QPushButton::clicked);
    bindSpin(m_cxSpinMask, &TZVDocumentSettings::GetMaskWidth, &TZVDocumentSettings::SetMaskWidth);
}

QString TZVDocumentSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case 0:
        return tr("Document");
    case 1:
        return tr("Ink");
    default:
        return QString();
    }
}

// An index other than 0 or 1 hides both panels. The help context is the same for both.
void TZVDocumentSettingsFrame::SelectSubPage(int index)
{
    m_documentPage->setVisible(index == 0);
    m_inkPage->setVisible(index == 1);
    SetHelpContext(this, kHelpContext);
}

// Values are read only the first time. Coming back to the page keeps edits that are not saved yet,
// which a second load would overwrite.
void TZVDocumentSettingsFrame::ActivatePage()
{
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

// An unmodified page writes nothing, so a value stored elsewhere since the load is not replaced by
// the older one on show.
void TZVDocumentSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

// Sets the field and the button without emitting clicked, so calling it does not by itself report
// a change; loading relies on this.
void TZVDocumentSettingsFrame::SetMaskColor(int color)
{
    m_maskColor = color;
    ShowColor(*m_cxColorMask, color);
}

void TZVDocumentSettingsFrame::SetInkColor(int color)
{
    m_inkColor = color;
    ShowColor(*m_cxColorInk, color);
}

// The color argument refers to m_maskColor or m_inkColor and is written in place. Cancelling the
// dialog yields an invalid colour, and then both field and button stay as they were.
void TZVDocumentSettingsFrame::ChooseColor(QPushButton& box, int& color)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(color), this);
    if (!chosen.isValid())
        return;
    color = FromQColor(chosen);
    ShowColor(box, color);
}

// QColor::name gives "#rrggbb", so the stored 0x00FFFF appears as "#ffff00", both as the text and
// as the background.
void TZVDocumentSettingsFrame::ShowColor(QPushButton& box, int color)
{
    box.setText(ToQColor(color).name());
    box.setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(color).name()));
}

} // namespace qor
