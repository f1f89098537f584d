/*
 * Lets the user choose a register file, tick registers and pass them on through callbacks.
 * Choosing a file loads it into the import engine and refills the list, where each line stores its
 * engine index; Import walks the ticked lines and fetches the items by that index. The caption
 * handler and the selection mode shape the list while it is filled, so they have to be set before
 * a file is chosen. One flag, shared by filling and single selection, silences the check handler
 * while the code itself changes lines.
 */
#include "ZVRegImport.h"

#include "DialogService.h"
#include "Error.h"
#include "HelpContext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qor {

namespace {

constexpr int kClientWidth = 436;
constexpr int kClientHeight = 310;

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise and would take over the
    // Enter key when focused; with this off, the default set on Import holds.
    button->setAutoDefault(false);
    return button;
}

void ShowMessage(const QString& text, MsgDlgType type)
{
    Dialogs().ShowMessage(MessageRequest{{}, text, type, mbOK, 0});
}

} // namespace

TZVRegImport::TZVRegImport(QWidget* parent)
    : TZVResizeForm(parent), m_editFile(new QLineEdit(this)), m_registers(new QListWidget(this)),
      m_import(NewButton(this, "btnImport", QStringLiteral("Import")))
{
    setWindowTitle(QStringLiteral("Register import"));
    SetHelpContext(this, kHelpContext);
    auto* label = new QLabel(QStringLiteral("Select XML-file to import:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_editFile->setObjectName(QStringLiteral("EditFile"));
    m_registers->setObjectName(QStringLiteral("lbRegister"));
    QPushButton* chooseFile = NewButton(this, "btnFile", QStringLiteral("..."));
    QPushButton* cancel = NewButton(this, "btnCancel", QStringLiteral("Cancel"));
    QPushButton* help = NewButton(this, "btnHelp", QStringLiteral("Help"));
    chooseFile->setFixedWidth(chooseFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    m_import->setDefault(true);
    // Import becomes available once FillList meets a register that the caller can import.
    m_import->setEnabled(false);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_editFile);
    fileRow->addWidget(chooseFile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(fileRow);
    layout->addWidget(m_registers, 1);
    layout->addLayout(buttons);
    resize(kClientWidth, kClientHeight);

    connect(chooseFile, &QPushButton::clicked, this, &TZVRegImport::btnFileClick);
    connect(m_import, &QPushButton::clicked, this, &TZVRegImport::btnImportClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_registers, &QListWidget::itemChanged, this, &TZVRegImport::lbRegisterClickCheck);
}

void TZVRegImport::SetAllowedRegisters(const TRegisterCodeSet& allowed)
{
    m_engine.SetAllowedRegisters(allowed);
}

void TZVRegImport::btnFileClick()
{
    const QStringList chosen = Dialogs().ChooseFiles(
        FileRequest{FileRequest::Kind::Open, {}, m_editFile->text(), QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml")});
    // No choice means the dialog was cancelled; file name, engine and list stay as they were.
    if (chosen.isEmpty())
        return;
    m_editFile->setText(chosen.first());
    try {
        // LoadFromFile has already shown the reason when it returns false. The catch below serves
        // exceptions from filling the list, such as one thrown by the caption handler.
        if (m_engine.LoadFromFile(chosen.first())) {
            FillList();
        } else {
            // The registers of an earlier file are not offered under this file's name.
            m_registers->clear();
            m_import->setEnabled(false);
        }
    } catch (const Exception& error) {
        ShowMessage(error.Message(), MsgDlgType::mtError);
    }
}

void TZVRegImport::FillList()
{
    m_filling = true;
    m_registers->clear();
    for (int index = 0; index < m_engine.Count(); ++index) {
        const TRegisterItem& item = m_engine.Items(index);
        // Starts empty for each item, so a handler that leaves it alone, or a missing handler,
        // marks the register as not importable.
        QString caption;
        if (m_onCaption)
            m_onCaption(item, caption);
        const bool importable = !caption.isEmpty();
        auto* line = new QListWidgetItem(importable ? caption : item.Name);
        line->setData(Qt::UserRole, index);
        // Without ItemIsEnabled the line is greyed and the user cannot tick it.
        line->setFlags(importable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        // Importable lines start ticked, except in single selection, where the user has to pick
        // one.
        line->setCheckState(importable && !m_singleSelect ? Qt::Checked : Qt::Unchecked);
        m_registers->addItem(line);
        if (importable)
            m_import->setEnabled(true);
    }
    m_filling = false;
}

// In single selection the line just changed ends up as the one ticked. Ticking row 2 while row 0
// is ticked clears row 0; unticking the ticked row ticks it again.
void TZVRegImport::lbRegisterClickCheck(QListWidgetItem* line)
{
    if (m_filling || !m_singleSelect)
        return;
    // setCheckState emits itemChanged, which would call this method again for each row altered
    // below.
    m_filling = true;
    m_registers->setCurrentItem(line);
    for (int row = 0; row < m_registers->count(); ++row) {
        QListWidgetItem* other = m_registers->item(row);
        other->setCheckState(other == line ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void TZVRegImport::btnImportClick()
{
    m_import->setEnabled(false);
    try {
        for (int row = 0; row < m_registers->count(); ++row) {
            QListWidgetItem* line = m_registers->item(row);
            if (line->checkState() != Qt::Checked)
                continue;
            m_registers->setCurrentItem(line);
            if (m_onImport)
                m_onImport(m_engine.Items(line->data(Qt::UserRole).toInt()));
        }
    } catch (const Exception& error) {
        // Registers handed over before the exception stay handed over; the rows after it are
        // skipped and the dialog remains open.
        ShowMessage(error.Message(), MsgDlgType::mtError);
        return;
    }
    ShowMessage(QStringLiteral("Import finished"), MsgDlgType::mtInformation);
    accept();
}

} // namespace qor
