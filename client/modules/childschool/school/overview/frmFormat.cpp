/*
 * Offers the descriptions of the import programs in a combo box and keeps the selected text in a
 * member that Format returns. The member follows the selection at once, not on OK, so a caller
 * must look at the dialog result before using it.
 */
#include "frmFormat.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TframeFormat::TframeFormat(DataSet& programs, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frameFormat")), m_cboFormat(Named(new QComboBox(this), QStringLiteral("cboFormat")))
{
    setWindowTitle(tr("Import format"));
    SetHelpContext(kHelpContext);
    auto* label = Named(new QLabel(tr("Import format:"), this), QStringLiteral("lblFormat"));
    label->setBuddy(m_cboFormat);
    auto* ok = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOk"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_cboFormat);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    for (programs.First(); !programs.Eof(); programs.Next())
        m_cboFormat->addItem(programs.FieldByName(QStringLiteral("Description")).AsString());
    // With three programs the first, index 0, is selected; with none the index is -1 and the
    // current text is empty.
    m_cboFormat->setCurrentIndex(m_cboFormat->count() > 0 ? 0 : -1);
    // The initial text is copied by hand because the signal is connected only afterwards, so the
    // changes made while filling the list go unheard.
    m_format = m_cboFormat->currentText();
    connect(m_cboFormat, &QComboBox::currentTextChanged, this, [this](const QString& text) { m_format = text; });
}

} // namespace qor
