/*
 * Edits the tool list in a dialog: the file is read into m_tools when the form is built, changed
 * there, and written back as a whole on OK. Row n of the list widget shows m_tools[n], so adding
 * and deleting must change both alike. Selecting a row fills the two edits, and typing in them
 * goes through EditChanged straight into the entry.
 */
#include "frmConfigTools.h"

#include "DialogButtons.h"
#include "DialogService.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

namespace qor {

namespace {

constexpr int kConfigToolsHelpContext = 20;
constexpr QSize kSmallestSize(277, 197);

// For display only: the file separates with a semicolon and this text is not parsed back, so an
// equals sign in a caption does no harm.
QString EntryText(const TExternalTool& tool)
{
    return tool.Caption + QLatin1Char('=') + tool.Command;
}

QPushButton* NamedButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    // Qt makes a dialog's push buttons auto-default, so without this Enter in an edit could press
    // Add or Delete.
    button->setAutoDefault(false);
    return button;
}

// The folder may be made when only its last level is missing.
bool FolderReady(const QString& filePath)
{
    const QDir folder = QFileInfo(filePath).absoluteDir();
    if (folder.exists())
        return true;
    QDir parent = folder;
    // cdUp fails when the parent folder does not exist. For /data/anna/Tools.txt the folder anna
    // is made if /data exists; with /data missing too the result is false.
    return parent.cdUp() && parent.mkdir(folder.dirName());
}

} // namespace

TfrmConfigTools::TfrmConfigTools(QString toolsPath, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmConfigTools")), m_toolsPath(std::move(toolsPath)), m_list(new QListWidget(this)),
      m_caption(new QLineEdit(this)), m_link(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Config Tools"));
    setWindowFlag(Qt::Tool);
    setMinimumSize(kSmallestSize);
    SetHelpContext(kConfigToolsHelpContext);
    m_list->setObjectName(QStringLiteral("lstTools"));
    m_caption->setObjectName(QStringLiteral("edtCaption"));
    m_link->setObjectName(QStringLiteral("edtLink"));

    QPushButton* add = NamedButton("btnAdd", "&Add tool", this);
    QPushButton* remove = NamedButton("btnDelete", "&Delete", this);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;

    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("Caption:"), m_caption);
    edits->addRow(QStringLiteral("Link:"), m_link);
    auto* side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(remove);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(edits);
    layout->addWidget(buttons);

    // Follows the current row, so moving by keyboard fills the edits as a click does.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { lstToolsClick(); });
    connect(m_caption, &QLineEdit::textChanged, this, [this] { EditChanged(m_caption); });
    connect(m_link, &QLineEdit::textChanged, this, [this] { EditChanged(m_link); });
    connect(add, &QPushButton::clicked, this, &TfrmConfigTools::btnAddClick);
    connect(remove, &QPushButton::clicked, this, &TfrmConfigTools::btnDeleteClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigTools::accept);
    LoadTools();
}

// The whole command after the first ";" is kept, so writing the list back loses nothing.
void TfrmConfigTools::LoadTools()
{
    m_tools = ReadToolsFile(m_toolsPath);
    for (const TExternalTool& tool : std::as_const(m_tools))
        m_list->addItem(EntryText(tool));
    UpdateEdits();
}

bool TfrmConfigTools::SaveTools()
{
    return FolderReady(m_toolsPath) && WriteToolsFile(m_toolsPath, m_tools);
}

// A list that could not be written keeps the dialog open, the entries as they are.
void TfrmConfigTools::accept()
{
    if (!SaveTools()) {
        Dialogs().ShowMessage(
            {QString(), QStringLiteral("The tools could not be saved to %1.").arg(m_toolsPath), MsgDlgType::mtError, mbOK});
        return;
    }
    TZVStoredPosForm::accept();
}

void TfrmConfigTools::UpdateEdits()
{
    const bool selected = m_list->currentRow() >= 0;
    m_caption->setEnabled(selected);
    m_link->setEnabled(selected);
}

void TfrmConfigTools::ShowEntry(int row)
{
    // setText emits textChanged; the flag makes EditChanged ignore it, so that selecting a row
    // does not count as an edit.
    m_filling = true;
    m_caption->setText(row >= 0 ? m_tools[row].Caption : QString());
    m_link->setText(row >= 0 ? m_tools[row].Command : QString());
    m_filling = false;
}

void TfrmConfigTools::lstToolsClick()
{
    ShowEntry(m_list->currentRow());
    UpdateEdits();
}

void TfrmConfigTools::EditChanged(QLineEdit* edit)
{
    const int row = m_list->currentRow();
    // An emptied edit leaves the entry as it was. An entry without a caption would be written as
    // ";command" and read back with neither part.
    if (row < 0 || m_filling || edit->text().isEmpty())
        return;
    // The caption ends at the file's separator.
    if (edit == m_caption && edit->text().contains(QLatin1Char(';')))
        return;
    // A caption a;b with the command x would be written as a;b;x and read back as caption a,
    // command b;x, hence the check above.
    TExternalTool& tool = m_tools[row];
    (edit == m_caption ? tool.Caption : tool.Command) = edit->text();
    m_list->item(row)->setText(EntryText(tool));
    m_listChanged = true;
}

// A cancelled caption question keeps the file name: the tool is added in any case.
void TfrmConfigTools::btnAddClick()
{
    FileRequest request;
    request.kind = FileRequest::Kind::Open;
    const QStringList files = Dialogs().ChooseFiles(request);
    if (files.isEmpty())
        return;
    m_listChanged = true;
    const QString link = files.first();
    InputRequest ask;
    ask.caption = QStringLiteral("Add tools");
    ask.prompt = link;
    ask.defaultValue = QFileInfo(link).fileName();
    const QString caption = Dialogs().AskText(ask).value_or(ask.defaultValue);
    // Added to m_tools first, so that a row the list widget reports already has its entry.
    m_tools.append({caption, link});
    m_list->addItem(EntryText(m_tools.last()));
}

void TfrmConfigTools::btnDeleteClick()
{
    m_listChanged = true;
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    {
        // Between the two removals the lists are out of step, and a row reported by the widget
        // could lie past the end of the shortened m_tools when ShowEntry reads it.
        const QSignalBlocker quiet(m_list);
        m_tools.removeAt(row);
        delete m_list->takeItem(row);
        m_list->setCurrentRow(-1);
    }
    // Does what the blocked signal would have led to: clears the edits and, with no row current,
    // disables them.
    ShowEntry(-1);
    UpdateEdits();
}

} // namespace qor
