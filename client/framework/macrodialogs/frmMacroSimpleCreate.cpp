#include "frmMacroSimpleCreate.h"

#include "DialogService.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

TfrmMacroSimpleCreate::TfrmMacroSimpleCreate(const TMacroSession& session, QWidget* parent)
    : TOKBottomDlg(parent, QStringLiteral("frmMacroSimpleCreate")), m_session(session), m_contextLabel(new QLabel(Bevel())),
      m_name(new QLineEdit(Bevel())), m_startMacro(new QCheckBox(QStringLiteral("Use as start macro"), Bevel())),
      m_advanced(new QPushButton(QStringLiteral("Adva&nced >>"), Bevel()))
{
    setWindowTitle(QStringLiteral("Create module macro"));
    m_contextLabel->setObjectName(QStringLiteral("lblCaseBook"));
    m_name->setObjectName(QStringLiteral("edtName"));
    m_startMacro->setObjectName(QStringLiteral("chkStartMacro"));
    m_advanced->setObjectName(QStringLiteral("btnAdvanced"));
    m_advanced->setAutoDefault(false);

    auto* fields = new QFormLayout(Bevel());
    fields->addRow(m_contextLabel);
    fields->addRow(QStringLiteral("Name:"), m_name);
    fields->addRow(m_startMacro);
    fields->addRow(m_advanced);

    connect(m_name, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_advanced, &QPushButton::clicked, this, [this] { done(mrRetry); });
    UpdateButtons();
}

void TfrmMacroSimpleCreate::SetMacro(const QString& commandText, ContainerType kind, int journalTypeID, bool startMacroPreset)
{
    m_commandText = commandText;
    m_context = TMacroContext{kind, journalTypeID, m_session.frameData.UnitID()};
    m_contextLabel->setText(m_context.Caption(m_session.frameData));
    m_startMacro->setChecked(startMacroPreset);
    m_startMacro->setEnabled(!startMacroPreset);
}

QString TfrmMacroSimpleCreate::GetMacroName() const
{
    return m_name->text().trimmed();
}

bool TfrmMacroSimpleCreate::GetUseAsStartMacro() const
{
    return m_startMacro->isChecked();
}

void TfrmMacroSimpleCreate::accept()
{
    if (GetMacroName().isEmpty())
        return;
    m_macroID = NewMacroID();
    StoreUserMacro(m_session.settings, m_context, m_macroID, GetMacroName(), m_commandText, GetUseAsStartMacro());
    TOKBottomDlg::accept();
}

void TfrmMacroSimpleCreate::UpdateButtons()
{
    OKBtn()->setEnabled(!GetMacroName().isEmpty());
}

} // namespace qor
