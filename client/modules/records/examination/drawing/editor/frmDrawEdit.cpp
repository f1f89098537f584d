/*
 * Runs the drawing note editor: a first tab with name, comment and image picker, followed by one
 * tab for each opened image, whose canvas holds the drawn objects. The side panel and the canvases
 * share the settings in m_tools; panel handlers write them and EditSelection passes the change to
 * the selected object, while a notice from a canvas brings the panel up to date under a busy scope
 * that keeps those handlers quiet. A tab's index minus one is its index in m_images, so tabs and
 * pages must come and go together. Loading builds the tabs from the row sets, and saving writes
 * the image and item rows anew from the canvases. The property, magnifier and template dialogs are
 * reached through callables that RegisterDrawEditor sets, and an empty one turns its feature off.
 */
#include "frmDrawEdit.h"

#include "AcupunctureImageData.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DrawCanvasDialogs.h"
#include "DrawChoiceCombos.h"
#include "DrawMagnifier.h"
#include "DrawNeedle.h"
#include "DrawPictures.h"
#include "DrawSelectImage.h"
#include "DrawSymbolCache.h"
#include "DrawTemplateEdit.h"
#include "DrawUtilities.h"
#include "FacadeProxy.h"
#include "FrameDrawImage.h"
#include "GifCodec.h"
#include "HelpService.h"
#include "ImageFile.h"
#include "ImagingError.h"
#include "JournalRowFields.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "WidgetDialogService.h"
#include "ZVAutoCorrection.h"
#include "ZVDataRowEditFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// A button's tag is also the tool number, because ChooseTool writes it straight to m_tools.Tool.
// These values must therefore stay clear of 0 to 7, which the pen and area menus use.
constexpr int kSymbolPictureTag = 10;
constexpr int kNeedleTag = 20;
constexpr int kTensTag = 30;
constexpr int kUltraTag = 31;
// The icon inside the button is 4 pixels smaller, so 60 by 60. ShowSymbolPicture measures against
// that icon size when it decides whether to add "(Scaled)".
constexpr int kSymbolPictureSize = 64;
constexpr int kBestJpegQuality = 100;

// The file bytes of the picture for the file's extension: GIF through the GIF encoder, the other
// types through the image files (JPEG at the best quality); ImagingError for any other extension.
QByteArray PictureFileBytes(const QImage& picture, const QString& extension)
{
    // Lower case here lets "JPG" and "jpg" find the same entry, so the keys of the table below
    // must be written in lower case too.
    const QString type = extension.toLower();
    if (type == QLatin1String("gif"))
        return EncodeGif(picture);
    static const QHash<QString, int> kFormats = {{QStringLiteral("bmp"), iffBmp},   {QStringLiteral("jpg"), iffJpeg},
                                                 {QStringLiteral("jpeg"), iffJpeg}, {QStringLiteral("png"), iffPng},
                                                 {QStringLiteral("tif"), iffTiff},  {QStringLiteral("tiff"), iffTiff}};
    const auto format = kFormats.constFind(type);
    if (format == kFormats.constEnd())
        throw ImagingError(QStringLiteral("No picture type has the extension \"%1\"").arg(extension));
    return WriteImageFile(picture, *format, icNone, kBestJpegQuality);
}

// The colours of the colour list, black first.
const std::pair<const char*, QRgb> kColors[] = {{"Black", 0x000000}, {"Maroon", 0x800000},  {"Green", 0x008000},
                                                {"Olive", 0x808000}, {"Navy", 0x000080},    {"Purple", 0x800080},
                                                {"Teal", 0x008080},  {"Gray", 0x808080},    {"Silver", 0xC0C0C0},
                                                {"Red", 0xFF0000},   {"Lime", 0x00FF00},    {"Yellow", 0xFFFF00},
                                                {"Blue", 0x0000FF},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},
                                                {"White", 0xFFFFFF}};

// The groups' own width; the panel adds room for the scroll bar.
constexpr int kSidePanelWidth = 300;

// Integer division cuts the fraction off: 255 gives 100%, 128 gives 12800 / 255 = 50%, and the
// slider's lowest position 1 reads 0% although the object is still faintly visible.
QString OpacityText(int position)
{
    return QStringLiteral("%1%").arg(position * 100 / 255);
}

void ShowError(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
}

} // namespace

// The static inside the function is built on the first call, so registration doesn't depend on the
// start-up order of other static objects. The editors share this one table, so setting an entry
// affects them together.
TDrawEditDialogs& DrawEditDialogs()
{
    static TDrawEditDialogs dialogs;
    return dialogs;
}

// One image tab: its canvas and what the canvas's objects reach through.
struct TfrmDrawEdit::TImagePage {
    // The canvas and the needles made for it are given this object itself, so its address must not
    // change. The page lives behind a unique_ptr, and moving that pointer into m_images, or
    // growing the vector, leaves the context where it is.
    TDrawContext context;
    // Null until OpenImage has succeeded. Deleting a null pointer does nothing, so a page dropped
    // halfway through opening is destroyed without trouble.
    TFrameDrawImage* canvas = nullptr;
    // Kept beside the canvas so that TabChanged can decide whether the Acupuncture tab applies to
    // the image in front.
    int imageType = 0;

    // The canvas goes first: it lets go of the context when destroyed.
    ~TImagePage() { delete canvas; }
};

// The panel, the pages and the bar are created here, but the lists stay empty until
// InitializeFrame, which has the session and the party that fill them.
TfrmDrawEdit::TfrmDrawEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_pages(Named(new QTabWidget(this), QStringLiteral("pgcDraw")))
{
    SetModuleId(TModuleID::miDraw);
    SetCaption(tr("New Draw"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    BuildToolBar();
    BuildDrawingPage();
    BuildSidePanel();
    auto* work = new QVBoxLayout(BackPanel());
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(m_pages);
    WorkSpace()->setWidgetResizable(true);
    WorkColumn().addWidget(m_strip);
    m_strip->setMinimumHeight(40);
    m_strip->setMaximumHeight(50);
    m_strip->hide();
    // Picking another version reloads the same row in that version, which replaces the image tabs,
    // and then sets the note buttons for what was loaded.
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            ReportingFailures([this] {
                LoadDrawing(m_dataRowID, m_strip->GetVersion());
                UpdateNoteButtons();
            });
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    // Connected after the widgets are built. Adding the Drawing tab makes it current and emits
    // this signal, and TabChanged would then reach for a side panel that doesn't exist yet;
    // InitializeFrame calls TabChanged by hand instead.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
}

TfrmDrawEdit::~TfrmDrawEdit()
{
    // The magnifier was opened on one of the canvases, so it has to go before they do.
    EndMagnifier();
    // Each canvas takes its tab along; the tabs left must not be shown from pages going.
    disconnect(m_pages, nullptr, this, nullptr);
    // Deleting a canvas also takes it out of the tab widget's children. Doing this while the tab
    // widget still exists keeps Qt's own child clean-up from deleting the same canvas a second
    // time.
    m_images.clear();
}

// Creates the buttons first and connects them at the end, so the starting zoom of 100 is set
// before anyone listens for a change.
void TfrmDrawEdit::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    AddCloseButton(bar, QStringLiteral("btnCancel"), tr("Cancel"));
    m_btnSave = AddTextToolButton(bar, QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnSave->setProperty("Tag", 7);
    m_btnSign->setProperty("Tag", 4);
    m_btnSave->setEnabled(false);
    SetNoteButtons(m_btnSave, m_btnSign);
    bar.addSeparator();
    QToolButton* add = AddTextToolButton(bar, QStringLiteral("btnAdd"), tr("Add"));
    add->setToolTip(tr("Open new image"));
    m_btnRemove = AddTextToolButton(bar, QStringLiteral("btnRemove"), tr("Remove"));
    m_btnRemove->setToolTip(tr("Close selected image"));
    m_btnSaveAs = AddTextToolButton(bar, QStringLiteral("btnSaveAs"), tr("Save As"));
    bar.addSeparator();
    m_btnZoomIn = AddTextToolButton(bar, QStringLiteral("btnZoomIn"), QStringLiteral("+"));
    m_btnZoomOut = AddTextToolButton(bar, QStringLiteral("btnZoomOut"), QStringLiteral("-"));
    m_zoom = Named(new QComboBox(&bar), QStringLiteral("cmbZoom"));
    for (const int percent : {50, 75, 100, 125, 150, 200})
        m_zoom->addItem(QString::number(percent), percent);
    m_zoom->setCurrentText(QStringLiteral("100"));
    bar.addWidget(m_zoom);
    // The zoom controls are kept off the bar, yet they are created and connected like the rest, so
    // TabChanged and the handlers below can use them without a test for null.
    for (QWidget* zoom : std::initializer_list<QWidget*>{m_btnZoomIn, m_btnZoomOut, m_zoom})
        ShowOnToolBar(zoom, false);
    m_btnMagnifier = AddTextToolButton(bar, QStringLiteral("btnMagnifier"), tr("&Magnifier"));
    bar.addSeparator();
    m_btnTemplates = AddTextToolButton(bar, QStringLiteral("btnTemplates"), tr("&Templates"));
    bar.addSeparator();
    m_btnProperties = AddTextToolButton(bar, QStringLiteral("btnProperties"), tr("&Properties"));
    // These three start disabled. TabChanged enables the first two once an image tab is in front,
    // and Properties waits until a canvas reports a current object that has properties.
    for (QToolButton* button : {m_btnMagnifier, m_btnTemplates, m_btnProperties})
        button->setEnabled(false);

    SaveAndCloseOn(m_btnSave);
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(add, &QToolButton::clicked, this, [this] { ReportingFailures([this] { AddImagesFromDialog(); }); });
    connect(m_btnRemove, &QToolButton::clicked, this, [this] { Remove(); });
    connect(m_btnSaveAs, &QToolButton::clicked, this, [this] { SaveAsClicked(); });
    // The item's data is a percentage and the canvas takes a factor, so 75 becomes 0.75. On the
    // Drawing tab there is no canvas and the choice has no effect at that moment.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] {
        if (TFrameDrawImage* canvas = CurrentCanvas())
            canvas->SetZoom(ChoiceValue(*m_zoom, 100) / 100.0);
    });
    connect(m_btnZoomIn, &QToolButton::clicked, this, [this] { StartZoom(1); });
    connect(m_btnZoomOut, &QToolButton::clicked, this, [this] { StartZoom(2); });
    connect(m_btnMagnifier, &QToolButton::clicked, this, [this] { ShowMagnifier(); });
    // The callable isn't tested here. TabChanged enables the button just when TemplatesAllowed has
    // found it set, and calling an empty one would throw.
    connect(m_btnTemplates, &QToolButton::clicked, this, [this] { DrawEditDialogs().templates(*this); });
    connect(m_btnProperties, &QToolButton::clicked, this, [this] { ShowProperties(); });
}

void TfrmDrawEdit::BuildDrawingPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tabDrawing"));
    m_name = Named(new QLineEdit(tr("New drawing"), page), QStringLiteral("edtName"));
    m_name->setMaxLength(kNameSize);
    m_comment = Named(new QPlainTextEdit(page), QStringLiteral("memComment"));
    m_comment->setFixedHeight(m_comment->fontMetrics().lineSpacing() * 2 + 12);
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_picker = Named(new TFrameDrawSelectImage(page), QStringLiteral("FrameDrawSelectImage"));
    m_btnAddImages = Named(new QToolButton(page), QStringLiteral("btnAddImages"));
    m_btnAddImages->setText(tr("Add"));
    m_btnAddImages->setEnabled(false);
    auto* layout = new QFormLayout(page);
    layout->addRow(tr("Name:"), m_name);
    layout->addRow(tr("Comment:"), m_comment);
    layout->addRow(m_picker);
    layout->addRow(m_btnAddImages);
    m_pages->addTab(page, tr("Drawing"));
    // textEdited reports typing and not setText, so filling in the name from a loaded drawing or a
    // template doesn't count as a change by the user.
    connect(m_name, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    // textChanged also fires for setPlainText. LoadDrawing sets the comment while m_images is
    // empty, and MarkModified refuses to mark a frame without images, so loading leaves the
    // drawing unmodified.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    // A template counts just while the picker shows its template list. The -1 used otherwise is
    // not positive, so AddImages opens the pictures without template items.
    connect(m_btnAddImages, &QToolButton::clicked, this, [this] {
        ReportingFailures(
            [this] { AddImages(m_picker->SelectedIDs(), m_picker->TemplatesActive() ? m_picker->FocusedTemplateID() : -1); });
    });
}

// Makes a checkable tool button whose Tag names its tool. DrawToolImage has the select image at 0,
// so the free pen with tag 0 takes image 1 and the free area with tag 5 takes image 6.
QToolButton* TfrmDrawEdit::ToolButton(QWidget* parent, const QString& name, const QString& text, int tag)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setText(text);
    button->setProperty("Tag", tag);
    button->setCheckable(true);
    button->setIcon(QIcon(QPixmap::fromImage(DrawToolImage(tag + 1))));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The tag is read at the time of the click instead of being captured, because the sub tool
    // menus replace it while the editor is open.
    connect(button, &QToolButton::clicked, this, [this, button] { ChooseTool(button->property("Tag").toInt()); });
    return button;
}

// Gives the button a menu of variants. The chosen variant stays on the button, so a plain click
// later uses it again: after "Line" the pen button carries tag 3 until another entry is picked.
void TfrmDrawEdit::AddSubTools(QToolButton* button, const QList<std::pair<QString, int>>& subTools)
{
    auto* menu = new QMenu(button);
    for (const auto& [text, tag] : subTools) {
        const QIcon image(QPixmap::fromImage(DrawToolImage(tag + 1)));
        connect(menu->addAction(image, text), &QAction::triggered, this, [button, text, tag, image] {
            // The tag has to be in place before click() below, since the click handler passes the
            // button's current tag to ChooseTool.
            button->setProperty("Tag", tag);
            button->setIcon(image);
            button->setToolTip(text);
            button->click();
        });
    }
    button->setMenu(menu);
    // The arrow part of the button opens the menu, while the main part still sends clicked and
    // chooses the variant last used.
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

QGroupBox* TfrmDrawEdit::BuildToolGroup()
{
    auto* group = Named(new QGroupBox(tr("Graphic tools")), QStringLiteral("grpTools"));
    m_btnPen = ToolButton(group, QStringLiteral("btnPen"), tr("Pen"), int(GraphicType::FreePen));
    m_btnArea = ToolButton(group, QStringLiteral("btnArea"), tr("Area"), int(GraphicType::FreeArea));
    QToolButton* text = ToolButton(group, QStringLiteral("btnText"), tr("Text"), int(GraphicType::Text));
    QToolButton* select = ToolButton(group, QStringLiteral("btnSelect"), tr("Select"), kSelectTag);
    // The numbers in these two menus continue each other, 0 to 4 for pens and 5 to 7 for areas.
    // They have to agree with the graphic types and with the order of the pictures in
    // DrawToolImage.
    AddSubTools(m_btnPen, {{tr("Free"), 0}, {tr("Rectangle"), 1}, {tr("Ellipse"), 2}, {tr("Line"), 3}, {tr("Arrow"), 4}});
    AddSubTools(m_btnArea, {{tr("Free"), 5}, {tr("Rectangle"), 6}, {tr("Ellipse"), 7}});
    m_toolGroup = new QButtonGroup(group);
    m_toolGroup->setExclusive(true);
    auto* layout = new QGridLayout(group);
    int column = 0;
    for (QToolButton* button : {m_btnPen, m_btnArea, text, select}) {
        m_toolGroup->addButton(button);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Places the four buttons two to a row: column runs from 0 to 3 and gives (0,0), (0,1),
        // (1,0) and (1,1), so pen and area stand above text and select.
        layout->addWidget(button, column / 2, column % 2);
        ++column;
    }
    return group;
}

QGroupBox* TfrmDrawEdit::BuildSettingsGroup()
{
    auto* group = Named(new QGroupBox(tr("Graphic settings")), QStringLiteral("grpSettings"));
    m_color = Named(new QComboBox(group), QStringLiteral("cmbColor"));
    for (const auto& [name, rgb] : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromRgb(rgb));
        // The data is the plain 24-bit colour with its top byte zero. Code that looks a colour up
        // must mask the alpha off first, or findData won't match.
        m_color->addItem(QIcon(swatch), tr(name), uint(rgb));
    }
    m_opacity = Named(new QSlider(Qt::Horizontal, group), QStringLiteral("tbOpacity"));
    // The slider stops at 1, so an alpha chosen here is never fully see-through. Stored values are
    // clamped to the same 1 to 255 before they are shown.
    m_opacity->setRange(1, 255);
    m_opacity->setValue(255);
    m_opacityLabel = Named(new QLabel(OpacityText(255), group), QStringLiteral("lblOpacity"));
    m_penWidth = Named(new QComboBox(group), QStringLiteral("cmbPenWidth"));
    m_penStyle = Named(new QComboBox(group), QStringLiteral("cmbPenStyle"));
    m_pattern = Named(new QComboBox(group), QStringLiteral("cmbPattern"));
    m_fontName = Named(new TDrawFontNameCombo(group), QStringLiteral("cmbFontName"));
    m_fontSize = Named(new QComboBox(group), QStringLiteral("cmbFontSize"));
    auto* styles = new QHBoxLayout;
    // The tags are separate bits, which lets FontChanged add them up and lets the panel test them
    // one by one. Bold with underline, for example, is 1 + 4 = 5.
    const std::pair<const char*, int> styleButtons[] = {{"B", 1}, {"I", 2}, {"U", 4}, {"ABC", 8}};
    for (const auto& [text, tag] : styleButtons) {
        auto* button = Named(new QToolButton(group), QStringLiteral("btnFont%1").arg(tag));
        button->setText(QString::fromLatin1(text));
        button->setCheckable(true);
        button->setProperty("Tag", tag);
        styles->addWidget(button);
        m_fontStyles << button;
    }
    auto* opacity = new QHBoxLayout;
    opacity->addWidget(m_opacity, 1);
    opacity->addWidget(m_opacityLabel);
    auto* layout = new QFormLayout(group);
    layout->addRow(tr("Color"), m_color);
    layout->addRow(tr("Opacity"), opacity);
    layout->addRow(tr("Pen width"), m_penWidth);
    layout->addRow(tr("Pen style"), m_penStyle);
    layout->addRow(tr("Pattern"), m_pattern);
    layout->addRow(tr("Font settings"), m_fontName);
    layout->addRow(m_fontSize, styles);
    return group;
}

// Builds the three object tabs. Their buttons carry a Tag as the tool buttons do, but they are not
// checkable and stay out of the exclusive tool group.
QTabWidget* TfrmDrawEdit::BuildObjectTabs()
{
    auto* tabs = Named(new QTabWidget, QStringLiteral("pgcObjects"));
    auto* symbols = Named(new QWidget, QStringLiteral("tabSymbols"));
    m_symbols = Named(new QComboBox(symbols), QStringLiteral("cmbSymbols"));
    m_rotate = Named(new QComboBox(symbols), QStringLiteral("cmbRotate"));
    m_symbolPicture = Named(new QToolButton(symbols), QStringLiteral("imgSymbol"));
    m_symbolPicture->setProperty("Tag", kSymbolPictureTag);
    m_symbolPicture->setToolTip(tr("Click image to add symbol"));
    m_symbolPicture->setFixedSize(kSymbolPictureSize, kSymbolPictureSize);
    m_symbolPicture->setIconSize(QSize(kSymbolPictureSize - 4, kSymbolPictureSize - 4));
    m_symbolPicture->setText(tr("Select symbol"));
    m_symbolSize = Named(new QLabel(symbols), QStringLiteral("lblSymbolSize"));
    m_btnUpdateSymbol = Named(new QToolButton(symbols), QStringLiteral("btnUpdateSymbol"));
    m_btnUpdateSymbol->setText(tr("Update"));
    auto* symbolLayout = new QFormLayout(symbols);
    symbolLayout->addRow(m_symbols);
    symbolLayout->addRow(tr("Rotate"), m_rotate);
    symbolLayout->addRow(m_symbolPicture, m_symbolSize);
    symbolLayout->addRow(m_btnUpdateSymbol);

    auto* treatments = Named(new QWidget, QStringLiteral("tabTreatments"));
    m_btnUltra = Named(new QToolButton(treatments), QStringLiteral("btnUltra"));
    m_btnUltra->setText(tr("Ultrasound"));
    m_btnUltra->setIcon(QIcon(QPixmap::fromImage(UltraPicture())));
    m_btnUltra->setProperty("Tag", kUltraTag);
    m_btnTens = Named(new QToolButton(treatments), QStringLiteral("btnTens"));
    m_btnTens->setText(tr("TENS"));
    m_btnTens->setIcon(QIcon(QPixmap::fromImage(TensPicture())));
    m_btnTens->setProperty("Tag", kTensTag);
    auto* treatmentLayout = new QVBoxLayout(treatments);
    for (QToolButton* button : {m_btnUltra, m_btnTens}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        treatmentLayout->addWidget(button);
    }
    treatmentLayout->addStretch();

    auto* acupuncture = Named(new QWidget, QStringLiteral("tabAcupuncture"));
    m_btnNeedle = Named(new QToolButton(acupuncture), QStringLiteral("btnNeedle"));
    m_btnNeedle->setProperty("Tag", kNeedleTag);
    m_btnNeedle->setIconSize(QSize(32, 32));
    m_freeNeedle = Named(new QCheckBox(tr("Free needle"), acupuncture), QStringLiteral("chkFreeNeedle"));
    m_arrowDirection = Named(new QComboBox(acupuncture), QStringLiteral("cmbArrowDirection"));
    m_point = Named(new QComboBox(acupuncture), QStringLiteral("cmbPoint"));
    m_meridian = Named(new QComboBox(acupuncture), QStringLiteral("cmbMeridian"));
    m_btnAddNeedle = Named(new QToolButton(acupuncture), QStringLiteral("btnAddNeedle"));
    m_btnAddNeedle->setText(tr("Add"));
    m_btnUpdateNeedle = Named(new QToolButton(acupuncture), QStringLiteral("btnUpdateNeedle"));
    m_btnUpdateNeedle->setText(tr("Update"));
    m_largeNeedles = Named(new QCheckBox(tr("Large needles"), acupuncture), QStringLiteral("chkLargeNeedles"));
    auto* needleButtons = new QHBoxLayout;
    needleButtons->addWidget(m_btnAddNeedle);
    needleButtons->addWidget(m_btnUpdateNeedle);
    auto* acupunctureLayout = new QFormLayout(acupuncture);
    acupunctureLayout->addRow(m_btnNeedle, m_freeNeedle);
    acupunctureLayout->addRow(tr("Arrow direction"), m_arrowDirection);
    acupunctureLayout->addRow(tr("Meridian"), m_meridian);
    acupunctureLayout->addRow(tr("Point"), m_point);
    acupunctureLayout->addRow(needleButtons);
    acupunctureLayout->addRow(m_largeNeedles);

    // The order is relied on elsewhere by number: ShowToolSettings switches tab 0 for the symbols,
    // and TabChanged switches tab 2 for acupuncture and falls back to 0 or 1.
    tabs->addTab(symbols, tr("Symbols"));
    tabs->addTab(treatments, tr("Treatments"));
    tabs->addTab(acupuncture, tr("Acupuncture"));
    for (QToolButton* button : {m_symbolPicture, m_btnUltra, m_btnTens, m_btnNeedle})
        connect(button, &QToolButton::clicked, this, [this, button] { ChooseTool(button->property("Tag").toInt()); });
    return tabs;
}

void TfrmDrawEdit::BuildSidePanel()
{
    m_sidePanel = Named(new TZVCustomSlidePanel(this), QStringLiteral("SlidePanel"));
    m_sidePanel->SetPanelState(TPanelState::spFixed);
    QWidget* client = m_sidePanel->Client();
    // The groups scroll when the casebook is lower than they are.
    auto* scroller = Named(new QScrollArea(client), QStringLiteral("scrSidePanel"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    auto* parts = new QWidget(scroller);
    auto* layout = new QVBoxLayout(parts);
    QGroupBox* tools = BuildToolGroup();
    QGroupBox* settings = BuildSettingsGroup();
    m_objectTabs = BuildObjectTabs();
    for (QWidget* part : std::initializer_list<QWidget*>{tools, settings, m_objectTabs}) {
        part->setParent(parts);
        layout->addWidget(part);
    }
    layout->addStretch();
    scroller->setWidget(parts);
    m_sidePanel->SetPanelWidth(kSidePanelWidth + scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(scroller);
    BodyLayout().addWidget(m_sidePanel);
    // The filter goes on the widgets that exist at this moment, so this must follow the building
    // of the groups. A control added to the panel later would keep its key presses to itself.
    for (QWidget* control : client->findChildren<QWidget*>())
        control->installEventFilter(this);
    // Sliding in hides the tool and settings groups and leaves the object tabs; sliding out shows
    // both groups again.
    connect(m_sidePanel, &TZVCustomSlidePanel::SlideIn, this, [tools, settings] {
        tools->hide();
        settings->hide();
    });
    connect(m_sidePanel, &TZVCustomSlidePanel::SlideOut, this, [tools, settings] {
        tools->show();
        settings->show();
    });
    // Comes last because the handlers are attached to controls made by all three group builders.
    ConnectSettings();
}

void TfrmDrawEdit::ConnectSettings()
{
    // Wraps a handler so that it drops the signal's arguments and runs only while the frame isn't
    // busy. Code that sets controls under a TZVFrameBusyScope relies on this; otherwise filling a
    // list would overwrite m_tools and edit the selected object.
    const auto whenIdle = [this](auto handler) {
        return [this, handler](auto&&...) {
            if (IsIdle())
                handler();
        };
    };
    connect(m_color, &QComboBox::currentIndexChanged, this, whenIdle([this] { ColorChanged(); }));
    // The label is updated even while the frame is busy, so it also follows positions set by code.
    // Just the change of colour waits for idle.
    connect(m_opacity, &QSlider::valueChanged, this, [this](int position) {
        m_opacityLabel->setText(OpacityText(position));
        if (IsIdle())
            ColorChanged();
    });
    // The current width is the fallback, so an empty list leaves the setting as it was. The object
    // ignores nothing here: the width is set through the base type, unlike the style and pattern
    // below, which first ask for the fitting kind.
    connect(m_penWidth, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                m_tools.PenWidth = ChoiceValue(*m_penWidth, m_tools.PenWidth);
                EditSelection([this](TDrawGraphic& object) { object.SetPenWidth(m_tools.PenWidth); });
            }));
    connect(m_penStyle, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                // The style is the position in the list and not the item's data, so
                // ShowToolSettings and ShowSelectionSettings put it back with setCurrentIndex.
                m_tools.PenStyle = m_penStyle->currentIndex();
                EditSelection([this](TDrawGraphic& object) {
                    if (auto* pen = dynamic_cast<TDrawPen*>(&object))
                        pen->SetPenStyle(m_tools.PenStyle);
                });
            }));
    connect(m_pattern, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                m_tools.AreaPattern = ChoiceValue(*m_pattern, m_tools.AreaPattern);
                EditSelection([this](TDrawGraphic& object) {
                    if (auto* area = dynamic_cast<TDrawArea*>(&object))
                        area->SetPattern(m_tools.AreaPattern);
                });
            }));
    connect(m_fontName, &QComboBox::currentIndexChanged, this, whenIdle([this] { FontChanged(); }));
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, whenIdle([this] { FontChanged(); }));
    for (QToolButton* button : m_fontStyles)
        connect(button, &QToolButton::toggled, this, whenIdle([this] { FontChanged(); }));
    // Choosing a symbol or a rotation changes the preview and the symbol cursor. An object already
    // drawn stays as it is until Update is clicked.
    connect(m_symbols, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                m_tools.SymbolID = ChoiceValue(*m_symbols, m_tools.SymbolID);
                m_tools.SymbolRotate = ChoiceValue(*m_rotate);
                ShowSymbolPicture();
            }));
    connect(m_rotate, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                m_tools.SymbolRotate = ChoiceValue(*m_rotate);
                ShowSymbolPicture();
            }));
    connect(m_btnUpdateSymbol, &QToolButton::clicked, this, whenIdle([this] { UpdateSymbol(); }));
    connect(m_freeNeedle, &QCheckBox::toggled, this, whenIdle([this] {
                // The direction is read again because its own handler below ignores changes made
                // outside the selection tool, so m_tools may be behind the list.
                m_tools.ArrowDirection = ChoiceValue(*m_arrowDirection);
                m_tools.FreeNeedle = m_freeNeedle->isChecked();
                m_meridian->setEnabled(!m_tools.FreeNeedle);
                m_point->setEnabled(!m_tools.FreeNeedle);
                EditSelection([this](TDrawGraphic& object) {
                    if (auto* needle = dynamic_cast<TDrawNeedle*>(&object)) {
                        needle->SetFree(m_tools.FreeNeedle);
                        needle->SetArrowDirection(m_tools.ArrowDirection);
                    }
                });
            }));
    connect(m_largeNeedles, &QCheckBox::toggled, this, whenIdle([this] { LargeNeedlesToggled(m_largeNeedles->isChecked()); }));
    connect(m_arrowDirection, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                // With another tool active the new direction isn't taken over here. The free
                // needle handler and UpdateNeedle read the list themselves for that reason.
                if (m_tools.Tool != kSelectionTool)
                    return;
                m_tools.ArrowDirection = ChoiceValue(*m_arrowDirection);
                BuildNeedleGlyph();
                UpdateNeedleButtons();
            }));
    // Zero asks for no particular point, so SelectChoice ends on the first point of the new
    // meridian unless one is numbered 0. The buttons are set afterwards because they depend on
    // that point.
    connect(m_meridian, &QComboBox::currentIndexChanged, this, whenIdle([this] {
                FillPoints(m_meridian->currentText(), 0);
                UpdateNeedleButtons();
            }));
    connect(m_point, &QComboBox::currentIndexChanged, this, whenIdle([this] { UpdateNeedleButtons(); }));
    connect(m_btnAddNeedle, &QToolButton::clicked, this, [this] { AddNeedle(); });
    connect(m_btnUpdateNeedle, &QToolButton::clicked, this, [this] { UpdateNeedle(); });
}

bool TfrmDrawEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Keys of the side panel's controls move, delete or type into the tracked object.
    if (event->type() == QEvent::KeyPress) {
        TFrameDrawImage* canvas = CurrentCanvas();
        if (canvas && canvas->Current() && canvas->Tracker().Visible()) {
            // sendEvent delivers at once and doesn't take ownership, so the filter can hand on the
            // event it was given. Returning true then keeps the control from acting on the same
            // key, for instance a list jumping to an item.
            QCoreApplication::sendEvent(canvas, event);
            return true;
        }
    }
    return TZVNoteEditFrame::eventFilter(watched, event);
}

TZVDrawData& TfrmDrawEdit::Module() const
{
    return DrawModuleOf(*this);
}

FacadeSession TfrmDrawEdit::Session() const
{
    return Module().Session();
}

// Replaces m_tools as a whole, including the current tool, which is why InitializeFrame sets the
// selection tool after the base class has run.
void TfrmDrawEdit::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    const TZVDrawSettings settings(&item);
    m_tools = DrawSettingsFromDefaults(settings);
    m_rememberSettings = settings.GetRememberSettings();
    m_fontName->SetRecent(settings.GetRecentFonts());
    m_magnifierZoom = settings.GetDefMagnifyZoom();
    m_magnifierSize = settings.GetDefMagnifySize();
}

// Symbol, rotation, arrow direction and recent fonts are stored on each save. Colour, pen, pattern
// and font are stored just when the user's setting to remember them is on.
void TfrmDrawEdit::SaveUserSettings(TRegItem& item)
{
    TZVDrawSettings settings(&item);
    settings.SetDefSymbolID(m_tools.SymbolID);
    settings.SetDefSymbolRotate(m_tools.SymbolRotate);
    settings.SetDefAcuArrowDirection(m_tools.ArrowDirection);
    settings.SetRecentFonts(m_fontName->Recent());
    if (m_rememberSettings) {
        settings.SetDefColor32(m_tools.Color);
        settings.SetDefAlpha(m_tools.Alpha);
        settings.SetDefPenWidth(m_tools.PenWidth);
        settings.SetDefPenStyle(m_tools.PenStyle);
        settings.SetDefAreaPattern(m_tools.AreaPattern);
        // An empty family is stored as Arial, so the next session starts with a named font.
        settings.SetDefFontName(m_tools.FontName.isEmpty() ? QStringLiteral("Arial") : m_tools.FontName);
        settings.SetDefFontSize(m_tools.FontSize);
        settings.SetDefFontStyle(m_tools.FontStyle);
    }
    TZVNoteEditFrame::SaveUserSettings(item);
}

void TfrmDrawEdit::InitializeFrame()
{
    // The defaults where the session has no settings item for the module.
    TRegItem defaults;
    // Set before the base class initializes, so settings loaded from then on replace these values
    // and are not overwritten by them.
    m_tools = DrawSettingsFromDefaults(TZVDrawSettings(&defaults));
    TZVNoteEditFrame::InitializeFrame();
    // Filling a list selects its first item and emits a change. Without this scope, which lasts to
    // the end of the method, those signals would replace the settings just loaded with the first
    // entry of each list.
    const TZVFrameBusyScope busy(*this);
    FillPenWidths(*m_penWidth);
    FillPenStyles(*m_penStyle);
    FillAreaPatterns(*m_pattern);
    FillFontSizes(*m_fontSize);
    FillArrowDirections(*m_arrowDirection);
    FillRotations(*m_rotate);
    FillSymbols(*m_symbols, TDrawSymbolCache::Instance().Symbols(Session()));
    AutoCorrection().Attach(m_comment);
    ShowOnToolBar(m_btnTemplates, TemplatesAllowed());
    m_tools.Tool = kSelectionTool;
    ShowToolSettings();
    // The picker needs its source before it can load, and both lists before it shows what is
    // available.
    m_picker->SetSource(Session(), Party()->JournalTypeID());
    m_picker->SetAcceptButton(m_btnAddImages);
    m_picker->LoadImageList();
    m_picker->LoadTemplateList();
    m_picker->ShowAvailableImages();
    m_strip->SetParty(Party());
    // The Drawing tab became current before the signal was connected, so the starting state of the
    // buttons has to be set by this call.
    TabChanged();
    // Opening comes last: loading a drawing adds canvases and chooses a tool, which needs the
    // filled lists and the settings in place.
    OpenCommand();
}

void TfrmDrawEdit::ShowToolSettings()
{
    // The alpha is masked off to match the list's data: 0x80FF0000 is looked up as 0xFF0000 and
    // finds Red. A colour outside the list gives -1, which becomes 0 and selects Black.
    const int colorIndex = m_color->findData(uint(m_tools.Color & 0x00FFFFFFu));
    m_color->setCurrentIndex(std::max(0, colorIndex));
    m_opacity->setValue(std::clamp(m_tools.Alpha, 1, 255));
    SelectChoice(*m_penWidth, m_tools.PenWidth);
    m_penStyle->setCurrentIndex(std::clamp(m_tools.PenStyle, 0, m_penStyle->count() - 1));
    SelectChoice(*m_pattern, m_tools.AreaPattern);
    SelectChoice(*m_fontSize, m_tools.FontSize);
    m_fontName->SetCurrentFamily(m_tools.FontName);
    for (QToolButton* button : m_fontStyles)
        button->setChecked(m_tools.FontStyle & button->property("Tag").toInt());
    // Without symbols the tab is disabled and the picture is skipped, since ShowSymbolPicture
    // would otherwise greet the user with a message about missing symbols.
    m_objectTabs->setTabEnabled(0, m_symbols->count() > 0);
    if (m_symbols->count() > 0) {
        SelectChoice(*m_rotate, m_tools.SymbolRotate);
        SelectChoice(*m_symbols, m_tools.SymbolID);
        ShowSymbolPicture();
    }
    SelectChoice(*m_arrowDirection, m_tools.ArrowDirection);
    m_largeNeedles->setChecked(m_tools.LargeNeedles);
    m_freeNeedle->setChecked(m_tools.FreeNeedle);
    BuildNeedleGlyph();
}

void TfrmDrawEdit::OpenCommand()
{
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit) {
        LoadDrawing(params.DataRowID(), -1);
        SetCaption(tr("Edit Draw"));
        m_strip->SetEditMode(true);
        m_strip->show();
    } else {
        // Allows the first template used in a new drawing to supply its name and comment.
        // AddImages clears the flag, so a second template doesn't replace them.
        m_templateNamePending = true;
        m_strip->hide();
        m_name->setFocus();
    }
    UpdateNoteButtons();
}

std::optional<NoteStripInput> TfrmDrawEdit::NoteStrip() const
{
    // isHidden tells whether the strip itself was hidden. isVisible would also be false while the
    // frame isn't on screen yet and would lose the strip's input during opening.
    if (m_strip->isHidden())
        return std::nullopt;
    return m_strip->ToolBarInput();
}

TFrameDrawImage& TfrmDrawEdit::Canvas(int index) const
{
    return *m_images[std::size_t(index)]->canvas;
}

// Null on the Drawing tab, where the index comes out as -1. Callers use this null as the test for
// whether an image is in front.
TFrameDrawImage* TfrmDrawEdit::CurrentCanvas() const
{
    const int index = m_pages->currentIndex() - 1;
    return index >= 0 && index < ImageCount() ? &Canvas(index) : nullptr;
}

// Makes no range check, so an image tab must be current. The callers make sure by asking
// CurrentCanvas first.
TfrmDrawEdit::TImagePage& TfrmDrawEdit::CurrentPage() const
{
    return *m_images[std::size_t(m_pages->currentIndex() - 1)];
}

QString TfrmDrawEdit::CurrentImageData() const
{
    const TFrameDrawImage* canvas = CurrentCanvas();
    return canvas ? canvas->ImageData() : QString();
}

void TfrmDrawEdit::LoadDrawing(int dataRowID, int version)
{
    // Done while the old canvas still exists, since it closes the magnifier and clears the preview
    // there. With no image in front it returns without doing anything.
    ChooseTool(kSelectTag);
    // The rows are fetched before a tab is touched, so when this call throws, the drawing that was
    // open stays as it was.
    m_rows = Module().LoadDrawing(dataRowID, version);
    m_dataRowID = dataRowID;
    const TZVFrameBusyScope busy(*this);
    // Moves off the image tabs before they are destroyed, so CurrentCanvas gives null while the
    // canvases go.
    m_pages->setCurrentIndex(0);
    m_images.clear();
    DataSet& drawing = *m_rows.drawing;
    drawing.First();
    if (drawing.IsEmpty())
        return;
    m_strip->LoadFromRow(drawing);
    // Remembered for Sign, which signs an unmodified drawing by row and version.
    m_version = drawing.FieldByName(kVersion).AsInteger();
    m_name->setText(drawing.FieldByName(kName).AsString());
    m_comment->setPlainText(drawing.FieldByName(kComment).AsString());
    DataSet& images = *m_rows.images;
    DataSet& items = *m_rows.items;
    // The items are added to the canvas in the order of this walk, so the sort restores the order
    // in which they were saved.
    items.SetSort(kSortOrder + QStringLiteral(" Asc"));
    int previousID = -1;
    for (images.First(); !images.Eof(); images.Next()) {
        const int imageID = images.FieldByName(kImageID).AsInteger();
        // Skips a row that repeats the image directly before it: IDs 4, 4, 7 open two tabs.
        // Comparing with the previous ID is enough as long as equal IDs stand together.
        if (imageID == previousID)
            continue;
        previousID = imageID;
        TFrameDrawImage* canvas = OpenImage(imageID, images.FieldByName(kImageName).AsString());
        if (!canvas)
            break;
        for (items.First(); !items.Eof(); items.Next())
            if (items.FieldByName(kImageID).AsInteger() == imageID) {
                const int symbolID = items.FieldByName(kSymbolID).AsInteger();
                // A missing or negative symbol ID is passed on as 0.
                canvas->AddItem(items.FieldByName(kItemXML).AsString(), items.FieldByName(kComment).AsString(),
                                symbolID > 0 ? symbolID : 0);
            }
        canvas->viewport()->update();
    }
    RefreshPickerExclusions();
    ActivateLastImage();
    // The call at the top may have found no canvas. Now the last image is in front, so the cursor
    // and the checked button can be set for it.
    ChooseTool(kSelectTag);
}

// Fetches one image and opens it in a new tab at the end. A picture the canvas refuses is
// reported, and null is returned with no tab and no page added.
TFrameDrawImage* TfrmDrawEdit::OpenImage(int imageID, const QString& caption)
{
    const std::unique_ptr<DataSet> image = FacadeProxy::Call(Session(), GetImage, imageID);
    image->First();
    auto page = std::make_unique<TImagePage>();
    page->context.settings = &m_tools;
    // The symbol is looked up when the canvas asks for it, through the cache and the session of
    // that moment. The captured editor outlives the canvas, because its destructor clears the
    // pages.
    page->context.findSymbol = [this](int symbolID) { return TDrawSymbolCache::Instance().Find(Session(), symbolID); };
    page->context.warning = [](const QString& text) { ShowMessageDlg(text, MsgDlgType::mtWarning, mbOK); };
    page->context.error = ShowError;
    page->imageType = image->FieldByName(kImageType).AsInteger();
    auto* canvas = new TFrameDrawImage(page->context, false);
    // This can be set just after the canvas exists, because the lambda captures its pointer. The
    // page deletes the canvas before the context that holds the lambda.
    page->context.needleCursor = [canvas](const QImage& picture, const QPoint& hotSpot) {
        // The hot spot is passed as y and then x, the opposite of the usual order for points.
        CreateCursorFromBitmap(picture, kCursorNeedle, true, false, hotSpot.y(), hotSpot.x());
        canvas->viewport()->setCursor(DrawCursor(kCursorNeedle));
    };
    canvas->setObjectName(QStringLiteral("FrameDrawImage%1").arg(imageID));
    canvas->SetImageID(imageID);
    canvas->SetImageType(page->imageType);
    QString reason;
    if (!canvas->SetImage(QImage::fromData(image->FieldByName(kImage).AsBytes()), &reason)) {
        // The page doesn't know the canvas yet and the canvas has no parent, so nothing else would
        // free it on this path.
        delete canvas;
        ShowError(tr("ERROR: %1").arg(reason));
        return nullptr;
    }
    canvas->SetImageData(image->FieldByName(kImageData).AsString());
    canvas->SetOnChange([this] { MarkModified(); });
    canvas->SetOnNotify([this](int code) { CanvasNotified(code); });
    // Undo and redo move the stack's index, so they mark the drawing as modified just as a new
    // edit does.
    connect(&canvas->UndoStack(), &QUndoStack::indexChanged, this, [this] { MarkModified(); });
    // Decided once, when the image is opened. The dialogs must therefore be registered beforehand,
    // or this canvas will have no way to open its properties.
    if (DrawEditDialogs().properties)
        canvas->SetOnProperties([this] { ShowProperties(); });
    page->canvas = canvas;
    // The tab widget becomes the parent, but the page still deletes the canvas. The tab is added
    // before the page, so in between there is one more tab than m_images has entries for.
    m_pages->addTab(canvas, caption.isEmpty() ? image->FieldByName(kName).AsString() : caption);
    m_images.push_back(std::move(page));
    return canvas;
}

// The last tab is the newest image. With no images it is tab 0, the Drawing tab, so the index
// stays valid.
void TfrmDrawEdit::ActivateLastImage()
{
    m_pages->setCurrentIndex(m_pages->count() - 1);
}

// Rebuilds the list from the open tabs, because an image can be open just once in a drawing. It
// has to run after each change to m_images.
void TfrmDrawEdit::RefreshPickerExclusions()
{
    m_picker->ExcludedIDs().clear();
    for (const auto& page : m_images)
        m_picker->ExcludedIDs() << page->canvas->ImageID();
    m_picker->ShowAvailableImages();
}

void TfrmDrawEdit::AddImages(const QList<int>& imageIDs, int templateID)
{
    std::unique_ptr<DataSet> templateItems;
    // Both 0 and -1 mean that no template was chosen, so just a positive ID is fetched.
    if (templateID > 0) {
        auto [head, images, items] = FacadeProxy::Call(Session(), GetTemplate, templateID);
        head->First();
        // Name and comment are taken over just in a new drawing and from the first template that
        // has a header row. An existing drawing keeps its own.
        if (ViewState() == TViewState::vsNew && m_templateNamePending && !head->IsEmpty()) {
            m_templateNamePending = false;
            m_name->setText(head->FieldByName(kName).AsString());
            m_comment->setPlainText(head->FieldByName(kComment).AsString());
        }
        templateItems = std::move(items);
        templateItems->SetSort(kSortOrder + QStringLiteral(" Asc"));
    }
    bool added = false;
    for (const int imageID : imageIDs) {
        // m_images grows inside this loop, so the test catches images already open as well as an
        // ID that occurs twice in the list.
        if (std::any_of(m_images.begin(), m_images.end(),
                        [imageID](const auto& page) { return page->canvas->ImageID() == imageID; }))
            continue;
        TFrameDrawImage* canvas = OpenImage(imageID, {});
        if (!canvas)
            break;
        added = true;
        // The template's items are walked again from the start for each image, and those with the
        // same image ID go to its canvas. Without a template the pointer is null and the image
        // opens empty.
        if (templateItems)
            for (templateItems->First(); !templateItems->Eof(); templateItems->Next())
                if (templateItems->FieldByName(kImageID).AsInteger() == imageID)
                    canvas->AddItem(templateItems->FieldByName(kItemXML).AsString(), {}, 0);
    }
    // Runs before the test for added, so the picker is brought in line even when nothing could be
    // opened.
    RefreshPickerExclusions();
    if (!added)
        return;
    // The new tab must be in front first, since ChooseTool does nothing without a canvas.
    // MarkModified follows because it needs at least one image.
    ActivateLastImage();
    ChooseTool(kSelectTag);
    MarkModified();
}

void TfrmDrawEdit::AddImagesFromDialog()
{
    TfGetImageDialog dialog(this);
    TFrameDrawSelectImage& picker = dialog.Frame();
    picker.SetSource(Session(), Party()->JournalTypeID());
    picker.LoadImageList();
    picker.LoadTemplateList();
    // The exclusions go in before the images are shown, so the dialog doesn't offer what is
    // already open.
    for (const auto& page : m_images)
        picker.ExcludedIDs() << page->canvas->ImageID();
    picker.ShowAvailableImages();
    if (dialog.exec() == QDialog::Rejected) {
        // Cancelling with no image open leaves nothing to draw on, so the whole editor closes.
        // With images open it just returns to them.
        if (m_images.empty())
            CloseFrame();
        return;
    }
    AddImages(picker.SelectedIDs(), picker.TemplatesActive() ? picker.FocusedTemplateID() : 0);
}

void TfrmDrawEdit::Remove()
{
    const int index = m_pages->currentIndex() - 1;
    if (index < 0 || index >= ImageCount())
        return;
    // The magnifier and the preview belong to the canvas about to be deleted, so both are ended
    // before the page is erased.
    EndMagnifier();
    Canvas(index).ClearPreview();
    m_images.erase(m_images.begin() + index);
    // Erasing the page removed its tab, so this number now means the tab before it. Removing image
    // 1, which was tab 2, goes to tab 1 with image 0; removing image 0 goes to the Drawing tab.
    m_pages->setCurrentIndex(index);
    // Without images Save refuses, so nothing may remain marked as unsaved and signing is switched
    // off.
    if (m_images.empty()) {
        ClearModified();
        m_btnSign->setEnabled(false);
    } else {
        MarkModified();
    }
    RefreshPickerExclusions();
}

// A drawing without images can't be saved, so typing a name or comment before the first image
// doesn't mark it. Images added later mark it themselves.
bool TfrmDrawEdit::MarkModified()
{
    return !m_images.empty() && TZVNoteEditFrame::MarkModified();
}

// Returns false without images and throws on a failed save call. The modified mark is cleared at
// the very end, so after an exception the drawing still counts as unsaved.
bool TfrmDrawEdit::Save()
{
    if (m_images.empty())
        return false;
    TZVNoteEditFrame::Save();
    const bool isNew = ViewState() == TViewState::vsNew;
    if (isNew)
        m_rows = Module().NewDrawing();
    DataSet& drawing = *m_rows.drawing;
    TZVParty& party = *Party();
    drawing.First();
    if (isNew) {
        drawing.Append();
        drawing.FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        drawing.FieldByName(kJournalTypeID).SetAsInteger(party.JournalTypeID());
        drawing.FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
    } else {
        drawing.Edit();
        // The old image and item rows are removed in full and written again from the canvases
        // below. Deleted, moved and reordered objects therefore need no tracking of their own.
        DeleteAllRecords(*m_rows.images);
        DeleteAllRecords(*m_rows.items);
    }
    StampSavedRow(drawing, party, *m_strip, isNew);
    // m_signRequested is set just during Sign. An ordinary save clears the signature, so a changed
    // drawing isn't left signed from before.
    if (m_signRequested)
        drawing.FieldByName(QStringLiteral("SignedBy")).SetAsInteger(SessionFrameData().LoginUser().DataID());
    else
        drawing.FieldByName(QStringLiteral("SignedBy")).Clear();
    drawing.FieldByName(kName).SetAsString(m_name->text());
    drawing.FieldByName(kComment).SetAsString(m_comment->toPlainText());
    drawing.Post();
    for (const auto& page : m_images) {
        page->canvas->SaveThumbnail(*m_rows.images);
        page->canvas->SaveItems(*m_rows.items, false);
    }
    // The returned ID belongs to the stored row. It is kept so that the notice below and later
    // calls name the right drawing, also when it was new.
    m_dataRowID = Module().SaveDrawing(m_rows);
    PostRowSaved(m_dataRowID);
    ClearModified();
    return true;
}

void TfrmDrawEdit::Sign()
{
    // Save reads this flag to fill in the signature. The guard resets it on every way out,
    // including an exception, so a later plain save doesn't sign by accident.
    m_signRequested = true;
    const auto reset = qScopeGuard([this] { m_signRequested = false; });
    // Unsaved changes are stored and signed in one step. An unchanged drawing has nothing to store
    // and is signed where it is, by its row and loaded version.
    if (IsModified()) {
        // A refused save keeps the frame open with what was drawn.
        if (!Save())
            return;
    } else {
        Module().SignDrawing(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

void TfrmDrawEdit::Print()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    if (!canvas)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the pointer on the early return and on exceptions too; override cursors are
    // stacked, so each one set must be taken off once.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas->Compose(false).save(&buffer, "BMP")) {
        ShowError(tr("Error Printing.") + u'\n' + tr("Unknown imageformat [%1]").arg(QStringLiteral("BMP")));
        return;
    }
    DataSet info;
    // The journal fields come first, then the two for the picture, and the columns must exist
    // before the row is appended.
    AddJournalRowFields(info);
    info.AddFieldDef({QStringLiteral("ImageName"), FieldType::String, 100});
    info.AddFieldDef({QStringLiteral("Image"), FieldType::Blob});
    info.Append();
    // A drawing not saved yet has no row to take the journal fields from.
    if (m_rows.drawing && !m_rows.drawing->IsEmpty()) {
        m_rows.drawing->First();
        FillJournalRowFields(info, *m_rows.drawing);
    }
    info.FieldByName(QStringLiteral("ImageName")).SetAsString(m_pages->tabText(m_pages->currentIndex()));
    info.FieldByName(QStringLiteral("Image")).SetAsBytes(bmp);
    info.Post();
    // Puts the data set back on its single row before the report reads it.
    info.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kDrawCardReport;
    report.AddMainDataSet(info, QStringLiteral("Image_Info"));
    Module().RunReport(report, false);
}

bool TfrmDrawEdit::SaveImageAs(const QString& fileName)
{
    TFrameDrawImage* canvas = CurrentCanvas();
    if (!canvas)
        return false;
    try {
        // The picture is encoded before the file is opened, so an unsupported extension throws
        // while an existing file of that name is still untouched.
        const QByteArray bytes = PictureFileBytes(canvas->Compose(false).convertToFormat(QImage::Format_ARGB32),
                                                  QFileInfo(fileName).suffix());
        QSaveFile file(fileName);
        // QSaveFile writes to a temporary file and replaces the target at commit. If opening,
        // writing or committing fails, the old file remains and the message comes from the file
        // itself.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw ImagingError(file.errorString());
    } catch (const ImagingError& failure) {
        ShowError(tr("Unknown imageformat [%1]").arg(failure.Message()));
        return false;
    }
    return true;
}

void TfrmDrawEdit::PrepareSaveDialog(QFileDialog& dialog, const QString& saveName)
{
    FitDateColumnOnLoad(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {tr("Bitmap (*.bmp)"), tr("JPEG (*.jpg *.jpeg)"), tr("GIF (*.gif)"), tr("PNG (*.png)"), tr("TIFF (*.tiff)")});
    // The file name takes the first extension of the chosen type.
    const auto follow = [&dialog, saveName](const QString& filter) {
        // Takes the first extension in the filter text: "JPEG (*.jpg *.jpeg)" gives jpg, so an
        // image called Back is offered as Back.jpg.
        const QString suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
        dialog.setDefaultSuffix(suffix);
        // Built from the original name each time, so changing the type twice doesn't pile up
        // endings such as Back.jpg.png.
        dialog.selectFile(saveName + u'.' + suffix);
    };
    // The dialog is the context of the connection, so the lambda, which holds a reference to it,
    // is disconnected when the dialog goes.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // JPEG is picked by its position, so it must stay second in the filter list above.
    const QString jpeg = dialog.nameFilters().at(1);
    dialog.selectNameFilter(jpeg);
    // filterSelected reports a choice by the user, so the name and suffix for the starting filter
    // are set by this direct call.
    follow(jpeg);
}

void TfrmDrawEdit::SaveAsClicked()
{
    if (!CurrentCanvas())
        return;
    QFileDialog dialog(this);
    PrepareSaveDialog(dialog, m_pages->tabText(m_pages->currentIndex()));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveImageAs(dialog.selectedFiles().constFirst());
}

void TfrmDrawEdit::ShowMagnifier()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    if (!canvas || !DrawEditDialogs().magnifier)
        return;
    // Closes an earlier magnifier and clears both modes. The new mode must be set after it, or it
    // would be lost again.
    EndMagnifier();
    m_tools.ZoomMode = false;
    m_tools.MagnifierMode = true;
    m_magnifier = DrawEditDialogs().magnifier(*canvas, m_magnifierZoom, m_magnifierSize);
}

// Sets the mode and the direction, 1 from the plus button and 2 from the minus button, without
// zooming here. Ending the magnifier first keeps the two modes from being on together.
void TfrmDrawEdit::StartZoom(int direction)
{
    EndMagnifier();
    m_tools.ZoomMode = true;
    m_tools.ZoomDirection = direction;
}

// Can be called at any time: deleting a null pointer does nothing, and clearing the pointer
// afterwards makes a second call harmless.
void TfrmDrawEdit::EndMagnifier()
{
    m_tools.ZoomMode = false;
    m_tools.MagnifierMode = false;
    delete m_magnifier;
    m_magnifier = nullptr;
}

void TfrmDrawEdit::ShowProperties()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    TDrawGraphic* object = canvas ? canvas->Current() : nullptr;
    if (!object || !DrawEditDialogs().properties)
        return;
    // The object is redrawn and the drawing marked just when the dialog returns true, so leaving
    // it without a change keeps the drawing unmodified.
    if (DrawEditDialogs().properties(*object, *canvas)) {
        canvas->Refresh(*object);
        MarkModified();
    }
}

// Sets everything that depends on the tab in front. It runs on each change of tab and changes no
// drawing, so it can be repeated freely.
void TfrmDrawEdit::TabChanged()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    const bool onImage = canvas != nullptr;
    const int imageType = onImage ? CurrentPage().imageType : 0;
    const bool acupuncture = onImage && imageType == kAcupunctureImageType;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_btnRemove, m_btnSaveAs, m_btnZoomIn, m_btnZoomOut, m_zoom, m_objectTabs})
        control->setEnabled(onImage);
    m_btnMagnifier->setEnabled(onImage && DrawEditDialogs().magnifier);
    for (QGroupBox* group : m_sidePanel->Client()->findChildren<QGroupBox*>())
        group->setEnabled(onImage);
    m_objectTabs->setTabEnabled(2, acupuncture);
    m_btnTemplates->setEnabled(onImage && TemplatesAllowed());
    SetCanPrint(onImage);
    if (acupuncture) {
        // The present text is handed in so that a meridian that the new image also has stays
        // chosen when switching between images.
        FillMeridians(m_meridian->currentText());
    } else if (m_objectTabs->currentIndex() == 2 || !m_objectTabs->isTabEnabled(m_objectTabs->currentIndex())) {
        m_objectTabs->setCurrentIndex(m_objectTabs->isTabEnabled(0) ? 0 : 1);
    }
    // The button goes off with each change of tab and comes back when the canvas reports a current
    // object that has properties.
    m_btnProperties->setEnabled(false);
}

bool TfrmDrawEdit::TemplatesAllowed()
{
    return SessionFrameData().AdminLevel() > 0 && DrawEditDialogs().templates;
}

// Without an image in front the tool stays unchanged. Otherwise it also ends the magnifier and
// zoom modes and drops a preview left by the tool before.
void TfrmDrawEdit::ChooseTool(int tag)
{
    TFrameDrawImage* canvas = CurrentCanvas();
    if (!canvas)
        return;
    m_tools.Tool = tag < 0 ? kSelectionTool : tag;
    // Tools outside the group (symbols, treatments, needles) leave every group button up.
    m_toolGroup->setExclusive(false);
    // An exclusive QButtonGroup refuses to uncheck its checked button, so exclusivity is off
    // during this loop. Tag 20 matches no button and leaves them up; tag 3 checks the pen button
    // if its menu last chose Line.
    for (QAbstractButton* button : m_toolGroup->buttons())
        button->setChecked(button->property("Tag").toInt() == tag);
    m_toolGroup->setExclusive(true);
    canvas->viewport()->setCursor(DrawCursor(GetToolCursor(m_tools.Tool)));
    EndMagnifier();
    canvas->ClearPreview();
    m_btnUpdateNeedle->setEnabled(false);
    // Follows ClearPreview, which would otherwise remove the new needle at once. The canvas takes
    // ownership of it.
    if (tag == kNeedleTag)
        canvas->SetPreviewNeedle(std::make_unique<TDrawNeedle>(QPointF(10, 10), CurrentPage().context));
}

// Called by a canvas when its current object or a point of it changes. Codes without a case here
// are ignored.
void TfrmDrawEdit::CanvasNotified(int code)
{
    switch (code) {
    case TFrameDrawImage::kPointChanged:
        ShowSelectionSettings();
        break;
    case TFrameDrawImage::kCurrentWithProperties:
        m_btnProperties->setEnabled(bool(DrawEditDialogs().properties));
        ShowSelectionSettings();
        break;
    case TFrameDrawImage::kCurrentWithoutProperties:
        m_btnProperties->setEnabled(false);
        ShowSelectionSettings();
        break;
    default:
        break;
    }
}

// With a selected object the change is applied, redrawn and marked. Without one the canvas is just
// repainted, and the new setting in m_tools waits for the next object drawn.
void TfrmDrawEdit::EditSelection(const std::function<void(TDrawGraphic&)>& apply)
{
    TFrameDrawImage* canvas = CurrentCanvas();
    TDrawGraphic* object = canvas ? canvas->Current() : nullptr;
    if (object && object->Selected()) {
        apply(*object);
        canvas->Refresh(*object);
        MarkModified();
    } else if (canvas) {
        canvas->viewport()->update();
    }
}

void TfrmDrawEdit::ColorChanged()
{
    m_tools.Alpha = m_opacity->value();
    // The alpha goes into the top byte above the 24-bit colour: Red at position 128 becomes
    // 0x80FF0000. m_tools.Alpha is set first because it is used here.
    m_tools.Color = (m_color->currentData().toUInt() & 0x00FFFFFFu) | (TArgb(m_tools.Alpha) << 24);
    EditSelection([this](TDrawGraphic& object) { object.SetColor(m_tools.Color); });
}

void TfrmDrawEdit::FontChanged()
{
    m_tools.FontName = m_fontName->CurrentFamily();
    m_tools.FontSize = ChoiceValue(*m_fontSize, m_tools.FontSize);
    // Starts from 0 and adds the tags of the checked buttons. Since each tag is its own bit, the
    // sum equals their combination, and 3 means bold and italic.
    m_tools.FontStyle = 0;
    for (const QToolButton* button : m_fontStyles)
        if (button->isChecked())
            m_tools.FontStyle += button->property("Tag").toInt();
    EditSelection([this](TDrawGraphic& object) {
        if (auto* text = dynamic_cast<TDrawText*>(&object))
            text->SetFont(m_tools.FontName, m_tools.FontSize, m_tools.FontStyle);
    });
}

// Colour, pen, pattern and font are taken from m_tools, while rotation, meridian, point, arrow
// direction and the free flag are asked of the object itself.
void TfrmDrawEdit::ShowSelectionSettings()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    TDrawGraphic* object = canvas ? canvas->Current() : nullptr;
    if (!object)
        return;
    // Without this scope each control set below would run its handler and write back to the object
    // that is being shown.
    const TZVFrameBusyScope busy(*this);
    const int colorIndex = m_color->findData(uint(m_tools.Color & 0x00FFFFFFu));
    // A colour outside the list leaves the chosen item alone, unlike in ShowToolSettings, where it
    // falls back to Black.
    if (colorIndex >= 0)
        m_color->setCurrentIndex(colorIndex);
    m_opacity->setValue(std::clamp(int(m_tools.Color >> 24), 1, 255));
    SelectChoice(*m_penWidth, m_tools.PenWidth);
    m_penStyle->setCurrentIndex(std::clamp(m_tools.PenStyle, 0, m_penStyle->count() - 1));
    if (dynamic_cast<TDrawArea*>(object))
        SelectChoice(*m_pattern, m_tools.AreaPattern);
    if (dynamic_cast<TDrawText*>(object)) {
        m_fontName->SetCurrentFamily(m_tools.FontName);
        SelectChoice(*m_fontSize, m_tools.FontSize);
        for (QToolButton* button : m_fontStyles)
            button->setChecked(m_tools.FontStyle & button->property("Tag").toInt());
    }
    if (auto* symbol = dynamic_cast<TDrawSymbol*>(object)) {
        SelectChoice(*m_symbols, m_tools.SymbolID);
        SelectChoice(*m_rotate, symbol->Rotate());
        ShowSymbolPicture();
    }
    if (auto* needle = dynamic_cast<TDrawNeedle*>(object)) {
        FillMeridians(needle->Meridian());
        // FillMeridians has just filled the points and chosen the first one, so this second call
        // is needed to choose the needle's own point.
        FillPoints(needle->Meridian(), needle->Point());
        SelectChoice(*m_arrowDirection, needle->ArrowDirection());
        m_freeNeedle->setChecked(needle->Free());
    }
}

void TfrmDrawEdit::ShowSymbolPicture()
{
    DataSet& symbols = TDrawSymbolCache::Instance().Symbols(Session());
    if (symbols.IsEmpty()) {
        ShowMessageDlg(tr("No symbols loaded"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Locate moves the cache's current row, and the field reads below depend on it. An unknown ID
    // falls back to the first symbol, and m_tools is corrected to match.
    if (!symbols.Locate(kSymbolID, m_tools.SymbolID)) {
        symbols.First();
        m_tools.SymbolID = symbols.FieldByName(kSymbolID).AsInteger();
        // Setting the list would otherwise run its handler, which calls this method again.
        const TZVFrameBusyScope busy(*this);
        m_symbols->setCurrentIndex(m_symbols->count() > 0 ? 0 : -1);
    }
    const int type = symbols.FieldByName(kSymbolType).AsInteger();
    // Type 1 is shown see-through and with its black in the chosen colour, type 3 just
    // see-through, and other types as they are.
    m_tools.SymbolTransparent = type == 1 || type == 3;
    m_tools.SymbolBW = type == 1;
    QImage picture = QImage::fromData(symbols.FieldByName(kSymbol).AsBytes());
    if (picture.isNull()) {
        ShowError(QStringLiteral("LoadSymbolGlyphByID\n") + tr("could not load image"));
        return;
    }
    // The value counts quarter turns, so 3 means 270 degrees. Turning comes before the copy below,
    // so pixel (0, 0) of the turned picture decides which colour becomes see-through, and the size
    // shown is the turned one.
    if (m_tools.SymbolRotate > 0)
        picture = picture.transformed(QTransform().rotate(90 * m_tools.SymbolRotate));
    const QImage shown = CopyToBitmap(picture, m_tools.SymbolTransparent, m_tools.Color, m_tools.SymbolBW);
    // Compared with the icon's 60 by 60: a picture of 80 by 40 counts as scaled because of its
    // width. The label still gives its real size.
    const bool scaled = shown.width() > m_symbolPicture->iconSize().width() ||
                        shown.height() > m_symbolPicture->iconSize().height();
    m_symbolPicture->setIcon(QIcon(QPixmap::fromImage(shown)));
    m_symbolPicture->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_symbolPicture->setToolTip(tr("Click image to add symbol."));
    const QString description = symbols.FieldByName(kDescription).AsString();
    m_symbols->setToolTip(symbols.FieldByName(kDescription).IsNull() ? QString() : tr("Comment:") + u'\n' + description);
    m_symbolSize->setText(tr("%1x%2 pixels").arg(shown.width()).arg(shown.height()) +
                          (scaled ? QStringLiteral(" ") + tr("(Scaled)") : QString()));
    // The cursor is made from the same picture as the preview, so both show the same turn and
    // colour. It is replaced on each call.
    CreateCursorFromBitmap(shown, kCursorSymbol, m_tools.SymbolTransparent, false, 0, 0);
}

void TfrmDrawEdit::UpdateSymbol()
{
    m_tools.SymbolID = ChoiceValue(*m_symbols, m_tools.SymbolID);
    m_tools.SymbolRotate = ChoiceValue(*m_rotate);
    // The type is stored with the list item, so it is read from there without moving the cache's
    // current row.
    const int type = m_symbols->currentData(kSymbolTypeRole).toInt();
    m_tools.SymbolBW = type == 1;
    m_tools.SymbolTransparent = type == 1 || type == 3;
    EditSelection([this](TDrawGraphic& object) {
        if (auto* symbol = dynamic_cast<TDrawSymbol*>(&object))
            symbol->ReloadSymbol(m_tools.SymbolID, m_tools.SymbolRotate);
    });
}

void TfrmDrawEdit::BuildNeedleGlyph()
{
    const int direction = m_tools.ArrowDirection;
    // The picture points left as direction 0 and is turned clockwise from there: 1 is up, 2 right
    // and 3 down. Values outside that range are clamped, here and for the hot spot.
    const QImage needle = NeedlePicture().transformed(QTransform().rotate(90 * std::clamp(direction, 0, 3)));
    m_btnNeedle->setIcon(QIcon(QPixmap::fromImage(needle)));
    // Measured after the turn, because a quarter turn swaps width and height and the hot spots are
    // laid out for the turned picture.
    const int w = needle.width();
    const int h = needle.height();
    // One hot spot for each direction, at the middle of the edge the needle points to: left, top,
    // right, bottom.
    const QPoint hotSpots[] = {{0, h / 2}, {w / 2, 0}, {w, h / 2}, {w / 2, h}};
    const QPoint hot = hotSpots[std::clamp(direction, 0, 3)];
    QImage keyed(needle.size(), QImage::Format_ARGB32);
    // The cursor takes the colour of pixel (0, 0) as see-through. Painting the needle on plain
    // white gives its transparent parts one even colour for that.
    keyed.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is finished before the
    // next line reads it.
    QPainter(&keyed).drawImage(0, 0, needle);
    CreateCursorFromBitmap(keyed, kCursorNeedle, true, false, hot.y(), hot.x());
}

// Parses the image data of the tab in front again on each call and keeps nothing between calls. On
// the Drawing tab, or without data, the list is empty.
QList<std::pair<QString, int>> TfrmDrawEdit::MapPoints() const
{
    QList<std::pair<QString, int>> points;
    const QString text = CurrentImageData();
    if (text.isEmpty())
        return points;
    IXMLImageData document = LoadImageDataDocument(text);
    const TXMLAcupuncture map = document.Root().Acupuncture();
    for (int i = 0; i < map.Count(); ++i)
        points.append({map.Needle(i).Meridian(), map.Needle(i).Point()});
    return points;
}

void TfrmDrawEdit::FillMeridians(const QString& current)
{
    const TZVFrameBusyScope busy(*this);
    m_meridian->clear();
    QStringList meridians;
    // Several points share a meridian, so each name is taken once, in the order of its first
    // appearance.
    for (const auto& [meridian, point] : MapPoints())
        if (!meridians.contains(meridian))
            meridians << meridian;
    m_meridian->addItems(meridians);
    // A name that isn't found gives -1, which becomes 0 and selects the first entry. In an empty
    // list index 0 selects nothing.
    m_meridian->setCurrentIndex(std::max(0, int(meridians.indexOf(current))));
    // The busy scope keeps the list's own handler from running, so the points have to be filled by
    // this call.
    FillPoints(m_meridian->currentText(), 0);
}

void TfrmDrawEdit::FillPoints(const QString& meridian, int current)
{
    // FillMeridians may already hold such a scope when it calls this, so the scopes nest.
    const TZVFrameBusyScope busy(*this);
    m_point->clear();
    // Takes the points of the one meridian and skips a number already in the list, so a point that
    // the data holds twice appears once.
    for (const auto& [pointMeridian, point] : MapPoints())
        if (pointMeridian == meridian && m_point->findData(point) < 0)
            m_point->addItem(QString::number(point), point);
    SelectChoice(*m_point, current);
}

// Both buttons are enabled first, then Add is switched off if the image already has a needle at
// the chosen meridian and point. Update stays on, as it can still move or turn the selected
// needle.
void TfrmDrawEdit::UpdateNeedleButtons()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    m_btnAddNeedle->setEnabled(true);
    m_btnUpdateNeedle->setEnabled(true);
    if (!canvas)
        return;
    const QString meridian = m_meridian->currentText();
    const int point = ChoiceValue(*m_point);
    for (int i = 0; i < canvas->ItemCount(); ++i)
        if (const auto* needle = dynamic_cast<const TDrawNeedle*>(&canvas->Item(i));
            needle && needle->Meridian() == meridian && needle->Point() == point)
            m_btnAddNeedle->setEnabled(false);
}

void TfrmDrawEdit::AddNeedle()
{
    TFrameDrawImage* canvas = CurrentCanvas();
    if (!canvas)
        return;
    // The needle starts at (10, 10) and is then bound to the chosen meridian and point, before the
    // canvas takes it over.
    auto needle = std::make_unique<TDrawNeedle>(QPointF(10, 10), CurrentPage().context);
    needle->Bind(m_meridian->currentText(), ChoiceValue(*m_point));
    canvas->AddObject(std::move(needle));
    // Both buttons go off after adding, so a second click doesn't add the same needle again. A new
    // choice in the lists sets them afresh.
    m_btnAddNeedle->setEnabled(false);
    m_btnUpdateNeedle->setEnabled(false);
    MarkModified();
}

void TfrmDrawEdit::UpdateNeedle()
{
    // Read straight from the list, because the list's handler doesn't update m_tools while another
    // tool is active.
    m_tools.ArrowDirection = ChoiceValue(*m_arrowDirection);
    EditSelection([this](TDrawGraphic& object) {
        if (auto* needle = dynamic_cast<TDrawNeedle*>(&object)) {
            needle->SetArrowDirection(m_tools.ArrowDirection);
            needle->Bind(m_meridian->currentText(), ChoiceValue(*m_point));
        }
    });
    m_btnAddNeedle->setEnabled(false);
    m_btnUpdateNeedle->setEnabled(false);
}

void TfrmDrawEdit::LargeNeedlesToggled(bool checked)
{
    m_tools.LargeNeedles = checked;
    if (TFrameDrawImage* canvas = CurrentCanvas())
        canvas->PlaceNeedles();
}

// Stores the open images and their items as a new template and leaves the drawing's own rows
// alone. Without images there is nothing to store and no call is made.
void TfrmDrawEdit::SaveAsTemplate(const QString& name, const QString& comment)
{
    if (m_images.empty())
        return;
    auto [head, images, items] = FacadeProxy::Call(Session(), NewTemplate);
    head->Append();
    head->FieldByName(kJournalTypeID).SetAsInteger(Party()->JournalTypeID());
    head->FieldByName(kName).SetAsString(name);
    head->FieldByName(kComment).SetAsString(comment);
    head->Post();
    for (const auto& page : m_images) {
        // When the canvas reports false, a row with just the image ID is added, so the template
        // still lists the image that its items refer to.
        if (!page->canvas->SaveThumbnail(*images)) {
            images->Append();
            images->FieldByName(kImageID).SetAsInteger(page->canvas->ImageID());
            images->Post();
        }
        page->canvas->SaveItems(*items, true);
    }
    FacadeProxy::Call(Session(), SaveTemplate, FacadeRows(*head), FacadeRows(*images), FacadeRows(*items));
    // Reloads the picker's list so the new template can be chosen at once.
    m_picker->LoadTemplateList();
}

void TfrmDrawEdit::UpdateTemplateInfo(const QString& name, const QString& comment, int templateID)
{
    FacadeProxy::Call(Session(), UpdateTemplate, templateID, name, comment);
    m_picker->LoadTemplateList();
}

namespace {

// The template editor of the editor's party: "Add" saves the open images as a template,
// "Rename" renames one.
void EditTemplates(TfrmDrawEdit& editor)
{
    // The dialog lives on the stack and exec() blocks until it closes, so the callbacks can hold
    // the editor by reference. They are set before the templates are loaded and shown.
    TDrawTemplateEdit templates(&editor);
    templates.SetOnAddTemplate([&editor](const QString& name, const QString& comment) { editor.SaveAsTemplate(name, comment); });
    templates.SetOnRenameTemplate([&editor](const QString& name, const QString& comment, int templateID) {
        editor.UpdateTemplateInfo(name, comment, templateID);
    });
    templates.LoadTemplates(*editor.Party());
    templates.exec();
}

} // namespace

// Must run before an editor opens images, because OpenImage connects the properties handler just
// when that callable is already set. Calling it again sets the same entries anew.
bool RegisterDrawEditor()
{
    DrawFrameMakers::SetClass<TfrmDrawEdit>(TDrawFrame::Edit);
    TDrawEditDialogs& dialogs = DrawEditDialogs();
    dialogs.properties = [](TDrawGraphic& object, TFrameDrawImage& canvas) {
        return ShowDrawProperties(object, canvas, &canvas);
    };
    dialogs.magnifier = [](TFrameDrawImage& canvas, int zoom, int size) -> QWidget* {
        return OpenDrawMagnifier(canvas, zoom, size);
    };
    dialogs.templates = &EditTemplates;
    return true;
}

} // namespace qor
