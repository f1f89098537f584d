/*
 * Fills a combo box from the activity types handed in and lets the user pick one and edit a
 * caption for it. Confirm closes the dialog as accepted only when a type is chosen and the caption
 * is not empty. TypeId and Caption read the controls directly, so a caller asks for them after the
 * dialog was accepted and while it still exists.
 */
#include "SchoolNoteCaption.h"

#include "ClassAdminFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

namespace {

constexpr int kCaptionLength = 50;

} // namespace

TfrmSchoolNoteCaption::TfrmSchoolNoteCaption(DataSet& types, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmSchoolNoteCaption")),
      m_cboType(Named(new QComboBox(this), QStringLiteral("cboType"))),
      m_txtCaption(Named(new QLineEdit(this), QStringLiteral("txtCaption")))
{
    setWindowTitle(tr("Activity"));
    m_txtCaption->setMaxLength(kCaptionLength);
    for (types.First(); !types.Eof(); types.Next())
        m_cboType->addItem(types.FieldByName(ClassAdminFacade::Fields::kTermName).AsString(),
                           types.FieldByName(ClassAdminFacade::Fields::kTermID).AsInteger());
    // Adding the first item to an empty combo box selects it, so the selection is cleared after
    // the loop; until the user picks a type, TypeId gives 0.
    m_cboType->setCurrentIndex(-1);
    auto* ok = Named(new QPushButton(tr("Ok"), this), QStringLiteral("cmdOk"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("cmdCancel"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Activity type:"), m_cboType);
    layout->addRow(tr("Activity caption:"), m_txtCaption);
    layout->addRow(buttons);
    // The activated signal comes from user choices only, also when the same type is picked again,
    // and then replaces a caption already typed.
    connect(m_cboType, &QComboBox::activated, this, [this] { m_txtCaption->setText(m_cboType->currentText()); });
    connect(ok, &QPushButton::clicked, this, &TfrmSchoolNoteCaption::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmSchoolNoteCaption::TypeId() const
{
    return m_cboType->currentIndex() >= 0 ? m_cboType->currentData().toInt() : 0;
}

QString TfrmSchoolNoteCaption::Caption() const
{
    return m_txtCaption->text();
}

void TfrmSchoolNoteCaption::Confirm()
{
    if (m_cboType->currentIndex() < 0 || m_txtCaption->text().isEmpty()) {
        ShowMessageDlg(tr("Type and caption must be set"), MsgDlgType::mtInformation, mbOK);
        if (m_txtCaption->isEnabled())
            m_txtCaption->setFocus();
        // Returning without accept keeps the dialog open with the entries as they were.
        return;
    }
    accept();
}

} // namespace qor
