/*
 * Builds a dialog with a sort order box, two check boxes and the OK, Cancel and help buttons. The
 * constructor neither loads nor stores a type: the public widgets are there for the calling code
 * to fill and read, and OK only accepts the dialog.
 */
#include "EditCodeNumberType.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

TFormEditCodeNumberType::TFormEditCodeNumberType(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditCodeNumberType"))
{
    setWindowTitle(tr("Edit Codenumber type"));
    cxSpinEditSortOrder = new QSpinBox(this);
    cxSpinEditSortOrder->setObjectName(QStringLiteral("cxSpinEditSortOrder"));
    // QSpinBox moves a value outside its range to the nearest end, so setValue(12) leaves 9 in the
    // box.
    cxSpinEditSortOrder->setRange(0, 9);
    cbActive = new QCheckBox(tr("Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    cbSearhOnly = new QCheckBox(tr("Search only"), this);
    cbSearhOnly->setObjectName(QStringLiteral("cbSearhOnly"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Sort order:"), cxSpinEditSortOrder);
    fields->addRow(cbActive);
    fields->addRow(cbSearhOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"), QStringLiteral("btnHelp"),
                                                   QStringLiteral("CancelBtn"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qor
