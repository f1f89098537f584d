#include "frmMacroEdit.h"

#include "CommandText.h"
#include "MacroStorage.h"
#include "MacroText.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "frmMacroCommand.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {
namespace {

const QChar kStepSeparator = u'#';

QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QStringList StepsOf(const QString& commandText)
{
    QStringList steps = SplitCommandFields(commandText, kStepSeparator);
    steps.removeAll(QString());
    return steps;
}

} // namespace

TfrmMacroEdit::TfrmMacroEdit(const TMacroSession& session, QWidget* parent)
    : TOKBottomDlg(parent, QStringLiteral("frmMacroEdit")), m_session(session), m_contextLabel(new QLabel(Bevel())),
      m_name(new QLineEdit(Bevel())), m_stepList(new TZVTreeList(Bevel())),
      m_add(MakeButton(QStringLiteral("&Add module..."), QStringLiteral("btnAddStep"), Bevel())),
      m_delete(MakeButton(QStringLiteral("&Delete step"), QStringLiteral("btnDeleteStep"), Bevel())),
      m_up(MakeButton(QStringLiteral("Move &up"), QStringLiteral("btnStepUp"), Bevel())),
      m_down(MakeButton(QStringLiteral("Move d&own"), QStringLiteral("btnStepDown"), Bevel())),
      m_startMacro(new QCheckBox(QStringLiteral("Use as start macro"), Bevel()))
{
    setWindowTitle(QStringLiteral("Macro Edit"));
    m_contextLabel->setObjectName(QStringLiteral("lblCaseBook"));
    m_name->setObjectName(QStringLiteral("edtName"));
    m_stepList->setObjectName(QStringLiteral("tlSteps"));
    m_stepList->SetColCount(1);
    m_stepList->GetColumn(0)->SetAutoWidth(true);
    m_startMacro->setObjectName(QStringLiteral("chkStartMacro"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_delete, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* grid = new QGridLayout(Bevel());
    grid->addWidget(m_contextLabel, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Name:"), Bevel()), 1, 0, 1, 2);
    grid->addWidget(m_name, 2, 0, 1, 2);
    grid->addWidget(m_stepList, 3, 0);
    grid->addLayout(buttons, 3, 1);
    grid->addWidget(m_startMacro, 4, 0, 1, 2);

    connect(m_name, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_stepList->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    connect(m_add, &QPushButton::clicked, this, [this] { ChooseModuleCommand(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteSelectedStep(); });
    connect(m_up, &QPushButton::clicked, this, [this] { MoveSelectedStep(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { MoveSelectedStep(1); });
    UpdateButtons();
}

void TfrmMacroEdit::NewMacro(const QString& name, const QString& commandText, ContainerType kind, int journalTypeID,
                             bool startMacro)
{
    Load(QString(), name, StepsOf(commandText), TMacroContext{kind, journalTypeID, m_session.frameData.UnitID()});
    m_startMacro->setChecked(startMacro);
}

bool TfrmMacroEdit::EditMacro(const QString& macroID, ContainerType kind, int journalTypeID)
{
    const TMacroContext context{kind, journalTypeID, m_session.frameData.UnitID()};
    const QString macroText = GetMacroCommandString(m_session.settings, true, context.ContextKind(), macroID);
    if (macroText.isEmpty())
        return false;
    const TMacroText macro = ReadMacroText(macroText);
    Load(macro.macroID, macro.name, macro.steps, context);
    m_startMacro->setChecked(IsUserStartMacro(m_session.settings, context, macroID));
    return true;
}

QString TfrmMacroEdit::GetMacroName() const
{
    return m_name->text().trimmed();
}

QString TfrmMacroEdit::GetCommandText() const
{
    return m_steps.join(kStepSeparator);
}

bool TfrmMacroEdit::GetUseAsStartMacro() const
{
    return m_startMacro->isChecked();
}

void TfrmMacroEdit::AddStep(const QString& step)
{
    if (step.isEmpty())
        return;
    const int selected = m_stepList->GetSelectedIndex();
    const int index = selected < 0 ? int(m_steps.size()) : selected + 1;
    m_steps.insert(index, step);
    ShowSteps(index);
}

void TfrmMacroEdit::DeleteSelectedStep()
{
    const int selected = m_stepList->GetSelectedIndex();
    if (selected < 0)
        return;
    m_steps.removeAt(selected);
    ShowSteps(qMin(selected, int(m_steps.size()) - 1));
}

void TfrmMacroEdit::MoveSelectedStep(int offset)
{
    const int selected = m_stepList->GetSelectedIndex();
    const int target = selected + offset;
    if (selected < 0 || target < 0 || target >= m_steps.size())
        return;
    m_steps.move(selected, target);
    ShowSteps(target);
}

void TfrmMacroEdit::accept()
{
    if (GetMacroName().isEmpty() || m_steps.isEmpty())
        return;
    if (m_macroID.isEmpty())
        m_macroID = NewMacroID();
    StoreUserMacro(m_session.settings, m_context, m_macroID, GetMacroName(), GetCommandText(), GetUseAsStartMacro());
    TOKBottomDlg::accept();
}

void TfrmMacroEdit::Load(const QString& macroID, const QString& name, const QStringList& steps, const TMacroContext& context)
{
    m_macroID = macroID;
    m_context = context;
    m_steps = steps;
    m_contextLabel->setText(context.Caption(m_session.frameData));
    m_name->setText(name);
    ShowSteps(m_steps.isEmpty() ? -1 : 0);
}

void TfrmMacroEdit::ChooseModuleCommand()
{
    TfrmMacroCommand picker(m_session.modules, this);
    picker.SetMode(m_context.kind);
    picker.SetJournalTypeID(m_context.journalTypeID);
    if (picker.exec() == QDialog::Accepted)
        AddStep(picker.GetCommandText());
}

void TfrmMacroEdit::ShowSteps(int selected)
{
    m_stepList->BeginUpdate();
    m_stepList->Clear();
    for (const QString& step : m_steps)
        m_stepList->AddRow(0, false, step);
    m_stepList->EndUpdate();
    m_stepList->SetSelectedIndex(selected);
    UpdateButtons();
}

void TfrmMacroEdit::UpdateButtons()
{
    const int selected = m_stepList->GetSelectedIndex();
    m_delete->setEnabled(selected >= 0);
    m_up->setEnabled(selected > 0);
    m_down->setEnabled(selected >= 0 && selected < m_steps.size() - 1);
    OKBtn()->setEnabled(!GetMacroName().isEmpty() && !m_steps.isEmpty());
}

} // namespace qor
