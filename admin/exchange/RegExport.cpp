/*
 * Runs one register export behind a small progress dialog. The operation writes its elements into
 * a document that the dialog owns, and the document then goes to the file the user picks. Cancel
 * merely sets a flag, which an operation can poll and which is read again before the file is asked
 * for.
 */
#include "RegExport.h"

#include "FormRegSave.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kClientWidth = 320;
constexpr int kClientHeight = 80;

} // namespace

TFormRegExport::TFormRegExport(QWidget* parent)
    : TZVFixCaptionForm(parent), LabelProgress(new QLabel(this)), ButtonCancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_document(NewQorData())
{
    setWindowTitle(QStringLiteral("Export register"));
    LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Enter presses an auto-default button in a QDialog, so without this a stray Enter could
    // cancel the export.
    ButtonCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelProgress);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(kClientWidth, kClientHeight);

    connect(ButtonCancel, &QPushButton::clicked, this, &TFormRegExport::ButtonCancelClick);
}

void TFormRegExport::ShowProgress(const QString& text)
{
    LabelProgress->setText(text);
    QApplication::processEvents();
}

void TFormRegExport::Export(const TRegisterExport& operation)
{
    // An exception from Write skips SaveDocument, so a half-written document is not offered for
    // saving.
    operation.Write(*this, m_document.Data());
    SaveDocument();
}

void TFormRegExport::SaveDocument()
{
    if (m_cancelled)
        return;
    const QString chosen = ChooseRegisterFileToSave({});
    if (chosen.isEmpty())
        return;
    hide();
    SaveQorDataToChosenFile(m_document, chosen);
}

} // namespace qor
