/*
 * Saves a register document to a file the user picks. SaveQorDataToFile asks for the name and
 * SaveQorDataToChosenFile writes it, showing TFormRegSave when the file exists. The dialog only
 * records the choice; the writing happens after it has closed.
 */
#include "FormRegSave.h"

#include "DialogService.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kClientWidth = 321;
constexpr int kClientHeight = 96;
constexpr int kLabelWidth = 280;

} // namespace

TFormRegSave::TFormRegSave(QWidget* parent) : TZVResizeForm(parent), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Save register"));
    m_label->setObjectName(QStringLiteral("LabelFileExist"));
    m_label->setWordWrap(true);
    m_label->setFixedWidth(kLabelWidth);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [this, buttons](const char* name, const QString& text, Choice choice) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // Without this, Enter could press a button in the dialog and overwrite a file by accident.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
        buttons->addWidget(button);
    };
    addButton("ButtonAppend", QStringLiteral("Append"), Append);
    addButton("ButtonOverwrite", QStringLiteral("Overwrite"), Overwrite);
    addButton("ButtonCancel", QStringLiteral("Cancel"), Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(kClientWidth, kClientHeight);
}

void TFormRegSave::SetMessage(const QString& text)
{
    m_label->setText(text);
}

void TFormRegSave::Choose(Choice choice)
{
    // Stored before done() ends the modal loop, because the caller reads Result() right
    // afterwards.
    m_choice = choice;
    done(choice == Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void TFormRegSave::showEvent(QShowEvent* event)
{
    // A message that wraps onto several lines still fits.
    resize(width(), qMax(kClientHeight, sizeHint().height()));
    // The height is settled before the base class handles the event: a hint of 130 gives 130, a
    // hint of 80 stays at 96.
    TZVResizeForm::showEvent(event);
}

QString ChooseRegisterFileToSave(const QString& initialName)
{
    FileRequest request{FileRequest::Kind::Save, {}, initialName, QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml")};
    request.confirmOverwrite = false;
    // A cancelled picker gives an empty list, and value(0) then yields an empty string instead of
    // failing.
    return Dialogs().ChooseFiles(request).value(0);
}

void SaveQorDataToFile(TXMLQorData document, const QString& defaultName)
{
    const QString chosen = ChooseRegisterFileToSave(defaultName + QStringLiteral(".xml"));
    if (!chosen.isEmpty())
        SaveQorDataToChosenFile(document, chosen);
}

// Expects a non-empty name, which SaveQorDataToFile ensures.
QString SaveQorDataToChosenFile(TXMLQorData document, const QString& chosenName)
{
    // The absolute name is used for the test, the message, the write and the result, so they all
    // mean the same file.
    const QString fileName = QFileInfo(chosenName).absoluteFilePath();
    if (!QFileInfo::exists(fileName)) {
        WriteQorDataToFile(document, fileName);
        return fileName;
    }
    TFormRegSave dialog;
    dialog.SetMessage(QStringLiteral("File %1 already exist.").arg(fileName));
    dialog.ShowModal();
    switch (dialog.Result()) {
    case TFormRegSave::Overwrite:
        WriteQorDataToFile(document, fileName);
        return fileName;
    case TFormRegSave::Append:
        // Throws XmlError when the existing file is not a register exchange document.
        AppendQorDataToFile(fileName, document);
        return fileName;
    case TFormRegSave::Cancel:
        break;
    }
    return {};
}

} // namespace qor
