/*
 * Builds the dialog's child widgets and layout and wires both buttons to the dialog's result, so a
 * derived dialog only has to fill the bevel.
 */
#include "OKBottomDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TOKBottomDlg::TOKBottomDlg(QWidget* parent, const QString& name)
    : TZVStoredPosForm(parent, name), m_bevel(new QFrame(this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    m_bevel->setObjectName(QStringLiteral("Bevel1"));
    m_bevel->setFrameShape(QFrame::StyledPanel);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_ok->setDefault(true);
    // Keeps Cancel from becoming the default button when it gets the focus; OK keeps that role.
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 against 0 for the button row: extra height goes to the bevel alone.
    layout->addWidget(m_bevel, 1);
    layout->addLayout(buttons);
}

} // namespace qor
