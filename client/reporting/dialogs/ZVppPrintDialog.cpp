/*
 * Lets the user set up a print job and writes the choices back into it. The constructor builds the
 * panels empty; the first showEvent fills them from the job and the printer catalog. Printer name
 * and file names go into the job as they are edited, while page range, copies, collation and
 * device type wait until Accept has passed ValidateOutput and calls TakeOverSettings. Cancelling
 * therefore does not undo an edited printer or file name. What has to outlast one dialog, such as
 * the last printer, the design request and the printed and cancelled flags, lives in the state
 * returned by State().
 */
#include "ZVppPrintDialog.h"

#include "CollatePictures.h"
#include "DialogService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PreviewContainer.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "PrinterCatalog.h"
#include "PrinterDevice.h"
#include "WaitCursor.h"
#include "ZVPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

constexpr int kHelpContext = 100;
const QString kDefaultPrinter = QStringLiteral("Default");
const QString kNoPrinters = QStringLiteral("No printers installed !");

template <typename W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// "Text files|*.TXT|All files|*.*" as a file-dialog filter.
QString QtFilter(const QString& filter)
{
    // Labels and patterns come in pairs: the example above gives "Text files (*.TXT);;All files
    // (*.*)". A last part without a partner is dropped, and an empty filter gives an empty string.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}

// The name with the device's extension when it has none or ends in a bare ".".
QString WithExtension(const QString& name, const QString& extension)
{
    // With the extension "txt", both "list." and "list" become "list.txt", while "list.doc" keeps
    // its own suffix. The extension is expected without a leading dot, since the dot is added
    // here.
    if (name.endsWith(u'.'))
        return name + extension;
    return QFileInfo(name).suffix().isEmpty() ? name + u'.' + extension : name;
}

void Warn(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtWarning, mbOK);
}

} // namespace

// One state for all dialogs, reached without an instance, so callers can set options before a
// dialog exists and read the flags after it is gone.
PrintDialogState& TZVppPrintDialog::State()
{
    return ProcessPrintDialogState();
}

// Takes effect in dialogs built afterwards, because the constructor sets the button's visibility
// once. SetHidePreview works the same way.
void TZVppPrintDialog::SetDesignAllowed(bool allowed)
{
    State().designAllowed = allowed;
}

void TZVppPrintDialog::SetHidePreview(bool hide)
{
    State().hidePreview = hide;
}

// Set the frame before the dialog is built and leave it registered until the dialog is destroyed:
// the destructor looks here for the frame it has to hand back. A frame it does not find would be
// deleted as a child of the panel.
void TZVppPrintDialog::SetOptionsFrame(QWidget* frame)
{
    State().optionsFrame = frame;
}

TZVppPrintDialog::TZVppPrintDialog(PrintJob& job, const PrinterCatalog& printers, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVppPrintDialog")), m_job(job), m_catalog(printers), m_collated(CollatedPicture()),
      m_uncollated(UncollatedPicture())
{
    setWindowTitle(QStringLiteral("Print"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);
    m_pnlPrint = BuildPrintPanel();
    m_pnlPrintToFile = BuildPrintToFilePanel();
    m_pnlModulOptions = Named(new QWidget(this), QStringLiteral("pnlModulOptions"));
    // This layout must exist before EmbedOptionsFrame adds to it. Without a frame the panel stays
    // hidden and takes no room.
    new QVBoxLayout(m_pnlModulOptions);
    m_pnlModulOptions->layout()->setContentsMargins(0, 0, 0, 0);
    m_pnlModulOptions->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pnlPrint);
    layout->addWidget(m_pnlPrintToFile);
    layout->addWidget(m_pnlModulOptions);
    layout->addWidget(BuildBottomPanel());

    EmbedOptionsFrame();
    // Clears a request left by an earlier dialog, so a true value afterwards belongs to this one.
    State().designRequested = false;
    m_design->setVisible(State().designAllowed);
    m_preview->setVisible(!State().hidePreview);
    AfterConstruction();
}

TZVppPrintDialog::~TZVppPrintDialog()
{
    // The frame belongs to its module: give it back before the panel goes.
    if (QWidget* frame = State().optionsFrame; frame && frame->parentWidget() == m_pnlModulOptions) {
        frame->hide();
        // The former parent may have been null; the frame then becomes a hidden top-level widget
        // again.
        frame->setParent(m_optionsFrameParent);
    }
}

void TZVppPrintDialog::EmbedOptionsFrame()
{
    QWidget* frame = State().optionsFrame;
    if (!frame)
        return;
    // Must be read before addWidget, which makes the panel the frame's parent.
    m_optionsFrameParent = frame->parentWidget();
    m_pnlModulOptions->layout()->addWidget(frame);
    frame->show();
    m_pnlModulOptions->show();
}

QWidget* TZVppPrintDialog::BuildPrintPanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("pnlPrint"));
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildPrinterGroup(), 0, 0, 1, 2);
    layout->addWidget(BuildCopiesGroup(), 1, 0);
    layout->addWidget(BuildPageRangeGroup(), 1, 1);
    return panel;
}

QGroupBox* TZVppPrintDialog::BuildPrinterGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Printer"), this);
    m_printersCombo = Named(new QComboBox(group), QStringLiteral("cbxPrinters"));
    m_printersCombo->setMinimumWidth(260);
    m_properties = Named(new QPushButton(QStringLiteral("&Properties"), group), QStringLiteral("btnPrinterProperties"));
    m_typeDesc = Named(new QLabel(group), QStringLiteral("lblPrinterTypeDesc"));
    m_whereDesc = Named(new QLabel(group), QStringLiteral("lblPrinterWhereDesc"));
    m_noPrinters = Named(new QLabel(kNoPrinters, group), QStringLiteral("lblNoPrintersInstalled"));
    m_noPrinters->hide();
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_printersCombo, 0, 0, 1, 2);
    // Shares the grid cell of the combo box. FillPrinters hides the combo and shows this label
    // when there is no printer to list.
    layout->addWidget(m_noPrinters, 0, 0, 1, 2);
    layout->addWidget(m_properties, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Type:"), group), 1, 0);
    layout->addWidget(m_typeDesc, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Where:"), group), 2, 0);
    layout->addWidget(m_whereDesc, 2, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    connect(m_printersCombo, &QComboBox::currentIndexChanged, this, &TZVppPrintDialog::SelectPrinter);
    connect(m_properties, &QPushButton::clicked, this, &TZVppPrintDialog::EditPrinterProperties);
    return group;
}

QGroupBox* TZVppPrintDialog::BuildCopiesGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Copies"), this);
    m_copies = Named(new QSpinBox(group), QStringLiteral("edtCopies"));
    m_copies->setRange(kMinCopies, kMaxCopies);
    m_collateImage = Named(new QLabel(group), QStringLiteral("imgCollate"));
    m_collate = Named(new QCheckBox(QStringLiteral("Sort"), group), QStringLiteral("cbxCollate"));
    auto* label = new QLabel(QStringLiteral("Number of &copies"), group);
    label->setBuddy(m_copies);
    auto* layout = new QGridLayout(group);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_copies, 0, 1);
    layout->addWidget(m_collateImage, 1, 0);
    layout->addWidget(m_collate, 1, 1);
    connect(m_collate, &QCheckBox::toggled, this, &TZVppPrintDialog::ShowCollation);
    // The box emits no toggled signal for its initial state, so the first picture is set by hand.
    ShowCollation();
    return group;
}

QGroupBox* TZVppPrintDialog::BuildPageRangeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Page range"), this);
    m_all = Named(new QRadioButton(QStringLiteral("&All"), group), QStringLiteral("rdbAll"));
    m_all->setChecked(true);
    m_currentPage = Named(new QRadioButton(QStringLiteral("Curre&nt page"), group), QStringLiteral("rdbCurrentPage"));
    m_pages = Named(new QRadioButton(QStringLiteral("Pages:"), group), QStringLiteral("rdbPages"));
    m_pageRange = Named(new QLineEdit(group), QStringLiteral("edtPageRange"));
    auto* description =
        Named(new QLabel(QStringLiteral("Pagenumber and/or comma-separated page-intervals. For instance 1,3,5-12"), group),
              QStringLiteral("lblPageRangeDescription"));
    description->setWordWrap(true);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_all, 0, 0, 1, 2);
    layout->addWidget(m_currentPage, 1, 0, 1, 2);
    layout->addWidget(m_pages, 2, 0);
    layout->addWidget(m_pageRange, 2, 1);
    layout->addWidget(description, 3, 0, 1, 2);
    // The clicked signal comes from the user and not from setChecked, so FillPageRange can check a
    // button without wiping the text.
    for (QRadioButton* button : {m_all, m_currentPage})
        connect(button, &QRadioButton::clicked, m_pageRange, &QLineEdit::clear);
    // Typing a range selects Pages at once. As textEdited stays silent for setText and clear,
    // emptying the field through the other two buttons does not switch back to Pages.
    connect(m_pageRange, &QLineEdit::textEdited, this, [this] { m_pages->setChecked(true); });
    m_pageRange->installEventFilter(this);
    return group;
}

QWidget* TZVppPrintDialog::BuildPrintToFilePanel()
{
    auto* panel = Named(new QGroupBox(QStringLiteral("Print to fi&le"), this), QStringLiteral("pnlPrintToFile"));
    m_printToFile = Named(new QCheckBox(QStringLiteral("Print to fi&le"), panel), QStringLiteral("cbxPrintToFile"));
    m_fileTypes = Named(new QComboBox(panel), QStringLiteral("cbxPrintToFileTypes"));
    m_fileName = Named(new QLineEdit(panel), QStringLiteral("edtPrintToFileName"));
    m_chooseFile = Named(new QPushButton(QStringLiteral("..."), panel), QStringLiteral("spbPrintToFile"));
    m_chooseFile->setFixedWidth(30);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(m_printToFile, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Type:"), panel), 1, 0);
    layout->addWidget(m_fileTypes, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Where:"), panel), 2, 0);
    layout->addWidget(m_fileName, 2, 1);
    layout->addWidget(m_chooseFile, 2, 2);
    connect(m_printToFile, &QCheckBox::toggled, this, &TZVppPrintDialog::EnablePrintToFile);
    connect(m_fileTypes, &QComboBox::currentIndexChanged, this, &TZVppPrintDialog::ShowFileNameOfDevice);
    // Only typing is reported here, so showing the name of another type through setText does not
    // write to the job.
    connect(m_fileName, &QLineEdit::textEdited, this, &TZVppPrintDialog::StoreFileName);
    connect(m_chooseFile, &QPushButton::clicked, this, &TZVppPrintDialog::ChooseFile);
    // Needs all four controls to exist. The box starts unchecked, so type, name and button start
    // disabled.
    EnablePrintToFile();
    return panel;
}

QWidget* TZVppPrintDialog::BuildBottomPanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("pnlBottom"));
    m_ok = Named(new QPushButton(QStringLiteral("OK"), panel), QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancel = Named(new QPushButton(QStringLiteral("Cancel"), panel), QStringLiteral("btnCancel"));
    m_preview = Named(new QPushButton(QStringLiteral("Preview"), panel), QStringLiteral("btnPrev"));
    m_design = Named(new QPushButton(QStringLiteral("Design"), panel), QStringLiteral("btnDesign"));
    m_help = Named(new QPushButton(QStringLiteral("Help"), panel), QStringLiteral("btnHelp"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_design);
    layout->addWidget(m_preview);
    layout->addStretch();
    layout->addWidget(m_ok);
    layout->addWidget(m_cancel);
    layout->addWidget(m_help);
    connect(m_ok, &QPushButton::clicked, this, &TZVppPrintDialog::Accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_preview, &QPushButton::clicked, this, &TZVppPrintDialog::ShowPreview);
    connect(m_design, &QPushButton::clicked, this, [this] {
        // Set before reject(), so whoever reacts to the end of the dialog already finds the
        // request. The way out is the same as for Cancel, so printCancelled is set as well.
        State().designRequested = true;
        reject();
    });
    connect(m_help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    return panel;
}

bool TZVppPrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the range field already selects Pages. The event is passed on afterwards, so
    // the field still places its cursor.
    if (watched == m_pageRange && event->type() == QEvent::MouseButtonPress)
        m_pages->setChecked(true);
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVppPrintDialog::showEvent(QShowEvent* event)
{
    // Filling waits for the first show, so changes made to the job after construction still count.
    // A later show keeps what the user has entered.
    if (!m_filled) {
        m_filled = true;
        FillControls();
    }
    State().printedFlag = false;
    m_ok->setFocus();
    TZVStoredPosForm::showEvent(event);
}

void TZVppPrintDialog::FillControls()
{
    // Adding the first row to the printer combo makes it current and emits currentIndexChanged.
    // The flag keeps SelectPrinter from overwriting the job's printer name before FillPrinters has
    // looked it up.
    m_loading = true;
    FillPrinters();
    FillPageRange();
    FillPrintToFile();
    m_loading = false;
}

void TZVppPrintDialog::FillPrinters()
{
    const QList<PrinterInfo> all = m_catalog.Printers();
    // Taken before filtering: a catalog holding just "Screen" and "Default" leaves m_printers
    // empty but this flag false, and ValidateOutput then shows the other message.
    m_catalogEmpty = all.isEmpty();
    std::copy_if(all.begin(), all.end(), std::back_inserter(m_printers), [](const PrinterInfo& printer) {
        return printer.name != QLatin1String("Screen") && printer.name != kDefaultPrinter;
    });
    // Sort before filling the combo: ShowPrinterInfo uses the row number as an index into this
    // list, so both need the same order.
    std::sort(m_printers.begin(), m_printers.end(), [](const PrinterInfo& a, const PrinterInfo& b) { return a.name < b.name; });
    const ImageList& icons = ImageModule2().ZVppPDlg_PrinterTypes();
    for (const PrinterInfo& printer : m_printers)
        m_printersCombo->addItem(icons.GetIcon(printer.remote ? 1 : 0), printer.name);

    // The printer remembered by Accept outranks the one the job came with.
    if (!State().lastPrinterName.isEmpty())
        m_job.printerName = State().lastPrinterName;
    if (m_printers.isEmpty()) {
        m_printersCombo->hide();
        m_properties->hide();
        m_noPrinters->show();
        ShowPrinterInfo();
        return;
    }
    const bool useDefault = m_job.printerName.isEmpty() || m_job.printerName == kDefaultPrinter;
    // A name that is not listed gives -1 and falls back to the first row. The job then takes the
    // name actually shown, so an empty name or "Default" is replaced by that of a listed printer.
    const int index = m_printersCombo->findText(useDefault ? m_catalog.DefaultPrinterName() : m_job.printerName);
    m_printersCombo->setCurrentIndex(std::max(index, 0));
    m_job.printerName = m_printersCombo->currentText();
    ShowPrinterInfo();
}

void TZVppPrintDialog::FillPageRange()
{
    switch (m_job.pages.kind) {
    case PageRequest::Kind::All:
        m_all->setChecked(true);
        break;
    case PageRequest::Kind::Current:
        m_currentPage->setChecked(true);
        break;
    case PageRequest::Kind::List:
        m_pages->setChecked(true);
        m_pageRange->setText(PageListText(m_job.pages.spans));
        break;
    }
    // The spin box clamps a number outside kMinCopies to kMaxCopies, and TakeOverSettings later
    // writes the clamped number back.
    m_copies->setValue(m_job.copies);
    m_collate->setChecked(m_job.collate);
    ShowCollation();
}

void TZVppPrintDialog::FillPrintToFile()
{
    // Hiding the panel makes PrintsToFile false, so its controls can stay unfilled.
    if (!m_job.allowPrintToFile && !m_job.allowPrintToArchive) {
        m_pnlPrintToFile->hide();
        return;
    }
    for (const FileDevice& device : FileDevices()) {
        const bool archive = device.type == DeviceType::ArchiveFile;
        // Archive and other file devices are permitted separately: with allowPrintToArchive alone,
        // just the ArchiveFile type is listed.
        if (archive ? m_job.allowPrintToArchive : m_job.allowPrintToFile)
            m_fileTypes->addItem(device.name, int(device.type));
    }
    // A job whose device type is not listed gives -1: the first type is preselected and the box
    // stays unchecked. A listed type opens with the box checked.
    const int selected = m_fileTypes->findData(int(m_job.deviceType));
    m_fileTypes->setCurrentIndex(std::max(selected, 0));
    m_printToFile->setChecked(selected >= 0);
    // Called by hand because setCurrentIndex emits nothing when the row is already the current
    // one.
    ShowFileNameOfDevice();
    EnablePrintToFile();
}

void TZVppPrintDialog::SelectPrinter(int index)
{
    // An index of -1 means that no row is selected; the job then keeps its printer.
    if (m_loading || index < 0)
        return;
    m_job.printerName = m_printersCombo->itemText(index);
    ShowPrinterInfo();
}

void TZVppPrintDialog::ShowPrinterInfo()
{
    const int index = m_printersCombo->currentIndex();
    // Without printers the index is -1, and both descriptions are emptied.
    const bool known = index >= 0 && index < m_printers.size();
    m_typeDesc->setText(known ? m_printers[index].description : QString());
    m_whereDesc->setText(known ? m_printers[index].location : QString());
}

void TZVppPrintDialog::ShowCollation()
{
    m_collateImage->setPixmap(m_collate->isChecked() ? m_collated : m_uncollated);
}

void TZVppPrintDialog::EnablePrintToFile()
{
    const bool on = m_printToFile->isChecked();
    m_fileTypes->setEnabled(on);
    m_fileName->setEnabled(on);
    m_chooseFile->setEnabled(on);
}

const FileDevice* TZVppPrintDialog::SelectedFileDevice() const
{
    // The item data holds the DeviceType as an int, put there by FillPrintToFile. An empty list
    // gives null, so callers test the result before using it.
    return m_fileTypes->count() == 0 ? nullptr : FindFileDevice(DeviceType(m_fileTypes->currentData().toInt()));
}

bool TZVppPrintDialog::PrintsToFile() const
{
    // isVisibleTo asks whether the panel was hidden within the dialog, so the answer does not
    // depend on the dialog itself being on screen.
    return m_pnlPrintToFile->isVisibleTo(this) && m_printToFile->isChecked() && SelectedFileDevice();
}

void TZVppPrintDialog::ShowFileNameOfDevice()
{
    const FileDevice* device = SelectedFileDevice();
    if (!device)
        return;
    // Archive files have a name of their own and the other file types share textFileName.
    // Switching between the two kinds brings back what was entered for each.
    m_fileName->setText(device->type == DeviceType::ArchiveFile ? m_job.archiveFileName : m_job.textFileName);
}

void TZVppPrintDialog::StoreFileName(const QString& name)
{
    const FileDevice* device = SelectedFileDevice();
    if (!device)
        return;
    (device->type == DeviceType::ArchiveFile ? m_job.archiveFileName : m_job.textFileName) = name;
}

void TZVppPrintDialog::ChooseFile()
{
    const FileDevice* device = SelectedFileDevice();
    if (!device)
        return;
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    // A relative name is resolved against the working directory: "out/list.txt" gives the folder
    // "out" below it.
    request.directory = m_fileName->text().isEmpty() ? QString() : QFileInfo(m_fileName->text()).absolutePath();
    request.filter = QtFilter(device->filter);
    request.defaultSuffix = device->defaultExtension;
    const QStringList chosen = Dialogs().ChooseFiles(request);
    if (chosen.isEmpty())
        return;
    m_fileName->setText(chosen.front());
    // setText does not emit textEdited, so the chosen name has to be stored explicitly.
    StoreFileName(chosen.front());
}

void TZVppPrintDialog::EditPrinterProperties()
{
    if (m_catalog.EditProperties(m_printersCombo->currentText(), this)) {
        m_job.printerName = m_printersCombo->currentText();
        ShowPrinterInfo();
    }
}

void TZVppPrintDialog::ShowPreview()
{
    if (!m_job.preview)
        return;
    TfrmPreviewContainer container(this);
    // These stay locked while the pages are generated and the preview is open, so no button can
    // confirm, leave or preview a second time meanwhile.
    const QList<QPushButton*> buttons{m_ok, m_preview, m_design, m_help, m_cancel, m_properties};
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    // The WaitCursor object is destroyed with this block, before exec() opens the preview. Page
    // range and copies entered in the dialog are not in the job yet, because TakeOverSettings has
    // not run.
    const bool generated = ReportingFailures([&] {
        WaitCursor wait;
        wait.Begin();
        container.Preview()->SetPages(m_job.preview());
    });
    if (generated)
        container.exec();
    // Reached after a failed generation too, so the dialog stays usable.
    for (QPushButton* button : buttons)
        button->setEnabled(true);
}

void TZVppPrintDialog::Accept()
{
    // Cleared first, so a refused attempt leaves it false. The printer is remembered even then.
    State().printedFlag = false;
    State().lastPrinterName = m_job.printerName;
    if (!ValidateOutput())
        return;
    // All and Current page set the flag; with a page list it stays false.
    State().printedFlag = !m_pages->isChecked();
    // The job has to be complete before accept(), because that ends exec() and returns to the
    // caller.
    TakeOverSettings();
    accept();
}

bool TZVppPrintDialog::ValidateOutput()
{
    // Printing to a file needs no printer, so an empty list is refused only for printer output.
    if (!PrintsToFile() && m_printers.isEmpty()) {
        Warn(m_catalogEmpty ? kNoPrinters
                            : QStringLiteral("Windows cannot print due to a problem with the current printer setup."));
        return false;
    }
    // TakeOverSettings parses the same text again, so a list without any span is stopped here and
    // does not reach the job.
    if (m_pages->isChecked() && ParsePageList(m_pageRange->text()).empty()) {
        Warn(QStringLiteral("No pages entered."));
        return false;
    }
    // Blanks alone do not count as a name; TakeOverSettings trims the text in the same way.
    if (PrintsToFile() && m_fileName->text().trimmed().isEmpty()) {
        Warn(QStringLiteral("Please specify file name before continuing."));
        return false;
    }
    return true;
}

void TZVppPrintDialog::TakeOverSettings()
{
    if (m_pages->isChecked()) {
        m_job.pages.kind = PageRequest::Kind::List;
        m_job.pages.spans = ParsePageList(m_pageRange->text());
    } else {
        // Only the kind changes here; spans keeps its former content.
        m_job.pages.kind = m_currentPage->isChecked() ? PageRequest::Kind::Current : PageRequest::Kind::All;
    }
    m_job.copies = m_copies->value();
    m_job.collate = m_collate->isChecked();
    if (!PrintsToFile()) {
        // Also replaces a file type the job came with, once the box has been unchecked.
        m_job.deviceType = DeviceType::Printer;
        return;
    }
    // PrintsToFile has just checked that a device is selected, so the pointer is not null.
    const FileDevice& device = *SelectedFileDevice();
    // StoreFileName picks the job's field by the selected type. With the extension "txt", a typed
    // " list " is stored as "list.txt", while the field still shows the text as typed.
    StoreFileName(WithExtension(m_fileName->text().trimmed(), device.defaultExtension));
    m_job.deviceType = device.type;
}

// Both accept() and reject() end here, so Cancel and Design alike mark the print as cancelled. An
// accepted dialog leaves the flag as it was.
void TZVppPrintDialog::done(int result)
{
    if (result != QDialog::Accepted)
        State().printCancelled = true;
    TZVStoredPosForm::done(result);
}

} // namespace qor
