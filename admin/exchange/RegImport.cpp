/*
 * Lists the registers of a loaded XML file and imports the checked ones, with or without a window.
 * ImportRegisterFile first sets mode, session, server and journal type, then loads and lists,
 * because captions and refusals may read those values from the dialog. A list line carries the
 * index of its item in m_engine, and the item's element name leads through RegisterRoutineOf to
 * the functions that caption, refuse and import it. The check state of the lines is what
 * ListRegisters hands on to ButtonImportClick.
 */
#include "RegImport.h"

#include "DialogService.h"
#include "Error.h"
#include "TermImport.h"
#include "ZVHelpButton.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qor {

namespace {

constexpr int kClientWidth = 557;
constexpr int kClientHeight = 274;

void ShowMessage(const QString& text, MsgDlgType type)
{
    Dialogs().ShowMessage(MessageRequest{{}, text, type, mbOK, 0});
}

QPushButton* NewButton(QPushButton* button, const char* name)
{
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFormRegImport::TFormRegImport(QWidget* parent)
    : TZVResizeForm(parent), lbRegister(new QListWidget(this)), LabelProgress(new QLabel(this)),
      ButtonImport(NewButton(new QPushButton(QStringLiteral("Import"), this), "ButtonImport"))
{
    setWindowTitle(QStringLiteral("Import register"));
    lbRegister->setObjectName(QStringLiteral("lbRegister"));
    LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
    QPushButton* cancel = NewButton(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
    QPushButton* help = NewButton(new TZVHelpButton(this), "btnHelp");

    auto* layout = new QGridLayout(this);
    layout->addWidget(lbRegister, 0, 0, 1, 4);
    layout->addWidget(LabelProgress, 1, 0);
    layout->addWidget(ButtonImport, 1, 1);
    layout->addWidget(cancel, 1, 2);
    layout->addWidget(help, 1, 3);
    layout->setColumnStretch(0, 1);
    resize(kClientWidth, kClientHeight);

    connect(ButtonImport, &QPushButton::clicked, this, &TFormRegImport::ImportClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr needs the complete TTermImporter to delete it, and
// RegImport.h only declares that class.
TFormRegImport::~TFormRegImport() = default;

TTermImporter& TFormRegImport::TermImporter()
{
    // Created on first use and then kept, so the registers of one file share one term cache: a
    // term added by the first is found by the next.
    if (!m_termImporter)
        m_termImporter = std::make_unique<TTermImporter>(*this);
    return *m_termImporter;
}

void TFormRegImport::LoadFile(const QString& fileName)
{
    m_engine.Load(fileName);
}

void TFormRegImport::ListRegisters()
{
    lbRegister->clear();
    for (int index = 0; index < m_engine.Count(); ++index) {
        const TRegisterItem& item = m_engine.Items(index);
        const TRegisterRoutine* routine = RegisterRoutineOf(item.Name);
        // One unknown element stops the listing, and ImportRegisterFile then imports nothing, not
        // even the registers listed before it.
        if (!routine)
            throw Exception(QStringLiteral("Unknown import type. (%1)").arg(item.Name));
        const QString caption = routine->caption ? routine->caption(*this, item) : routine->label;
        auto* line = new QListWidgetItem(caption, lbRegister);
        line->setData(Qt::UserRole, index);
        // A line is importable when it has a routine and is not refused: RegPrSvTemplate has no
        // routine, and RegNoteTemplate is refused while the journal type is 0. A line without
        // ItemIsEnabled cannot be ticked, so it stays unchecked and the import passes over it.
        const bool importable = routine->import && !(routine->refused && routine->refused(*this, item));
        line->setFlags(importable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        line->setCheckState(importable ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormRegImport::ButtonImportClick()
{
    // ShowProgress handles pending events during the import; a second click on an enabled button
    // would start another import inside this one.
    ButtonImport->setEnabled(false);
    ShowProgress(QStringLiteral("Import started"));
    for (int row = 0; row < lbRegister->count(); ++row) {
        QListWidgetItem* line = lbRegister->item(row);
        if (line->checkState() != Qt::Checked)
            continue;
        lbRegister->setCurrentItem(line);
        const TRegisterItem& item = m_engine.Items(line->data(Qt::UserRole).toInt());
        if (const TRegisterRoutine* routine = RegisterRoutineOf(item.Name); routine && routine->import)
            routine->import(*this, item);
    }
    ShowProgress(QStringLiteral("Import finished"));
    if (m_importMode == imNormal)
        ShowMessage(QStringLiteral("Import finished"), MsgDlgType::mtInformation);
    reject();
}

void TFormRegImport::ImportClicked()
{
    // Exceptions must not leave a Qt slot, so a click reports them here. The automatic and hidden
    // modes call ButtonImportClick directly and catch in ImportRegisterFile.
    try {
        ButtonImportClick();
    } catch (const Exception& error) {
        ShowMessage(error.Message(), MsgDlgType::mtError);
    }
}

void TFormRegImport::ShowProgress(const QString& text)
{
    if (m_importMode == imHidden)
        return;
    LabelProgress->setText(text);
    QApplication::processEvents();
}

bool ImportRegisterFile(const QString& session, const QString& server, int journalTypeId, EnumImportMode importMode,
                        QString fileName)
{
    TFormRegImport dialog;
    dialog.SetImportMode(importMode);
    dialog.SetSession(session);
    dialog.SetServer(server);
    dialog.SetJournalTypeID(journalTypeId);
    if (importMode == imNormal) {
        const QStringList chosen = Dialogs().ChooseFiles(
            FileRequest{FileRequest::Kind::Open, {}, fileName, QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml")});
        // A cancelled file dialog gives an empty list, value(0) then gives an empty string, and
        // the next check returns false.
        fileName = chosen.value(0);
    }
    // A missing file ends in false without a message or an exception, in hidden mode too.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    try {
        dialog.LoadFile(fileName);
        dialog.ListRegisters();
        switch (importMode) {
        case imNormal:
            dialog.ShowModal();
            return false;
        case imAuto:
            dialog.show();
            dialog.ButtonImportClick();
            return true;
        case imHidden:
            dialog.ButtonImportClick();
            return true;
        }
    } catch (const Exception& error) {
        if (importMode == imHidden)
            throw;
        ShowMessage(error.Message(), MsgDlgType::mtError);
    }
    return false;
}

} // namespace qor
