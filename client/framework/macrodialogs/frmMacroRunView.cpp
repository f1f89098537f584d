#include "frmMacroRunView.h"

#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmMacroRunView::TfrmMacroRunView(QWidget* parent)
    : QFrame(parent), m_steps(new TZVTreeList(this)), m_unload(new QPushButton(QStringLiteral("Unload macro"), this))
{
    setObjectName(QStringLiteral("frmMacroRunView"));
    m_steps->setObjectName(QStringLiteral("tlSteps"));
    m_steps->SetColCount(1);
    m_steps->GetColumn(0)->SetAutoWidth(true);
    m_unload->setObjectName(QStringLiteral("btnUnload"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_steps, 1);
    layout->addWidget(m_unload, 0, Qt::AlignRight);

    m_steps->SetOnRowDblClick([this](TZVTreeListRow&) { ChooseStep(); });
    m_steps->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseStep();
            key = 0;
        }
    });
    connect(m_unload, &QPushButton::clicked, this, [this] { ReportDone(TMacroRunDone::UnloadMacro); });
}

void TfrmMacroRunView::SetMacro(const QStringList& steps, int currentStep, const QString& name, const QString& macroID)
{
    m_macro = TMacroText{name, macroID, 0, steps};
    m_currentStep = currentStep >= 0 && currentStep < steps.size() ? currentStep : -1;
    m_steps->BeginUpdate();
    m_steps->Clear();
    for (int index = 0; index < steps.size(); ++index) {
        TZVTreeListRow* row = m_steps->AddRow(0, false, steps[index]);
        row->SetEnabled(m_currentStep < 0 || index >= m_currentStep);
        if (index == m_currentStep) {
            QFont bold = row->GetFont();
            bold.setBold(true);
            row->SetFont(bold);
        }
    }
    m_steps->EndUpdate();
    m_steps->SetSelectedIndex(m_currentStep);
}

void TfrmMacroRunView::Clear()
{
    SetMacro(QStringList(), -1, QString(), QString());
}

QString TfrmMacroRunView::GetRestartCommand() const
{
    const int selected = m_steps->GetSelectedIndex();
    TMacroText restart = m_macro;
    restart.startIndex = qMax(selected >= 0 ? selected : m_currentStep, 0);
    return WriteMacroText(restart);
}

void TfrmMacroRunView::ChooseStep()
{
    if (m_steps->GetSelectedIndex() >= 0)
        ReportDone(TMacroRunDone::StepChosen);
}

void TfrmMacroRunView::ReportDone(TMacroRunDone done) const
{
    if (m_onDone)
        m_onDone(done);
}

} // namespace qor
