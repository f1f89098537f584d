/*
 * Lets the user pick the outputs of a print and then runs the chosen file exports. Ticking a file
 * box asks for the file at once, and the label beside the box holds the chosen path until the
 * dialog is accepted. ChoosePrintOutput reads the paths back only after OK, so nothing is written
 * while the dialog is open.
 */
#include "SelectListPrintOut.h"

#include "DialogService.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kPrintOutHelpContext = 113030;

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TFormSelectPrintOutOption::TFormSelectPrintOutOption(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectPrintOutOption"))
{
    setWindowTitle(tr("Select print out"));
    SetHelpContext(kPrintOutHelpContext);
    auto* group = Named(new QGroupBox(tr("Print out options"), this), "GroupBoxPrintOut");
    m_toPrinter = Named(new QCheckBox(tr("To printer"), group), "CheckBoxPrinter");
    m_toPrinter->setChecked(true);
    m_toExcel = Named(new QCheckBox(tr("To Excel file:"), group), "CheckBoxExcel");
    m_toText = Named(new QCheckBox(tr("To Standard Text file:"), group), "CheckBoxText");
    m_excelFile = Named(new QLabel(group), "LabelExcelFile");
    m_textFile = Named(new QLabel(group), "LabelTextFile");
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_toPrinter, 0, 0);
    grid->addWidget(m_toExcel, 1, 0);
    grid->addWidget(m_excelFile, 1, 1);
    grid->addWidget(m_toText, 2, 0);
    grid->addWidget(m_textFile, 2, 1);
    grid->setColumnStretch(1, 1);
    // Connected to clicked, which setChecked() does not emit. ChooseFile can therefore untick the
    // box without being called again.
    connect(m_toExcel, &QCheckBox::clicked, this,
            [this] { ChooseFile(*m_toExcel, *m_excelFile, QStringLiteral("xls"), QStringLiteral("Excel files (*.xls *.XLS)")); });
    connect(m_toText, &QCheckBox::clicked, this,
            [this] { ChooseFile(*m_toText, *m_textFile, QStringLiteral("txt"), QStringLiteral("Text files (*.txt *.TXT)")); });

    auto* buttons = new QDialogButtonBox(this);
    Named(buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole), "ButtonOK");
    Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), "ButtonCancel");
    QPushButton* help = Named(buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole), "ButtonHelp");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    AfterConstruction();
}

// The label text is the only place where the path is kept, so shortening it for display would
// change the file that is written.
QString TFormSelectPrintOutOption::ExcelFileName() const
{
    return m_toExcel->isChecked() ? m_excelFile->text() : QString();
}

QString TFormSelectPrintOutOption::TextFileName() const
{
    return m_toText->isChecked() ? m_textFile->text() : QString();
}

void TFormSelectPrintOutOption::ChooseFile(QCheckBox& box, QLabel& label, const QString& suffix, const QString& filter)
{
    // Cleared before anything else, so neither unticking nor a cancelled choice leaves an earlier
    // path behind. Ticking the box again asks anew.
    label.clear();
    if (!box.isChecked())
        return;
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.filter = filter;
    request.defaultSuffix = suffix;
    const QStringList chosen = Dialogs().ChooseFiles(request);
    if (chosen.isEmpty()) {
        box.setChecked(false);
        return;
    }
    label.setText(chosen.first());
}

// The exports run after the dialog has closed, Excel first. An exception from one passes through
// to the caller, so the later export and the answer about printing are then skipped. Both
// functions must be set, since calling an empty std::function throws.
bool ChoosePrintOutput(QWidget* owner, const TPrintOutExports& exports)
{
    TFormSelectPrintOutOption dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (const QString file = dialog.ExcelFileName(); !file.isEmpty())
        exports.toExcel(file);
    if (const QString file = dialog.TextFileName(); !file.isEmpty())
        exports.toText(file);
    return dialog.ToPrinter().isChecked();
}

} // namespace qor
