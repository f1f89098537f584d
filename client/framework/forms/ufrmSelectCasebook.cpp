/*
 * Offers the casebook types of the frame data's unit in a list and hands back the chosen id and
 * name. Every show reloads the list, selects the preset and sets the OK button to match. The OK
 * button, a double-click and Enter all end in one method, which stores the choice and accepts. The
 * id field serves as both preset and result, so it must be set before the dialog is shown.
 */
#include "ufrmSelectCasebook.h"

#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ZVFrameData.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qor {

TfrmSelectCasebook::TfrmSelectCasebook(TZVFrameData& frameData, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmSelectCasebook")), m_frameData(frameData), m_casebooks(new QListWidget(this))
{
    setWindowTitle(tr("Select casebook"));
    SetHelpContext(kHelpContext);
    m_casebooks->setObjectName(QStringLiteral("lstCaseBook"));
    m_casebooks->installEventFilter(this);
    // Key events go to the list but mouse events go to its viewport, so the filter has to watch
    // both.
    m_casebooks->viewport()->installEventFilter(this);
    connect(m_casebooks, &QListWidget::itemDoubleClicked, this, &TfrmSelectCasebook::TakeSelection);

    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    // Stays disabled until a show has loaded the types and a row is selected.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &TfrmSelectCasebook::TakeSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_casebooks, 1);
    layout->addWidget(buttons.box);
    resize(260, 280);
}

void TfrmSelectCasebook::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    LoadCasebooks();
    UpdateOk();
}

void TfrmSelectCasebook::LoadCasebooks()
{
    m_casebooks->clear();
    {
        m_frameData.BeginWait();
        // Ends the wait when the block is left, also when the call or the reading of the rows
        // throws.
        const auto endWait = qScopeGuard([this] { m_frameData.EndWait(); });
        const std::unique_ptr<DataSet> types = FacadeProxy::Call(m_frameData.Facade(), FrameSetFacade::GetJournalTypes,
                                                                 m_frameData.UnitID());
        for (types->First(); !types->Eof(); types->Next()) {
            auto* item = new QListWidgetItem(types->FieldByName("Name").AsString(), m_casebooks);
            item->setData(Qt::UserRole, types->FieldByName("JournalTypeID").AsInteger());
        }
    }
    // An id that is not in the list leaves row 0 as the choice; if several rows carried the id,
    // the last would win.
    int preset = 0;
    for (int row = 0; row < m_casebooks->count(); ++row) {
        if (m_casebooks->item(row)->data(Qt::UserRole).toInt() == m_casebookId)
            preset = row;
    }
    if (m_casebooks->count() > 0)
        m_casebooks->setCurrentRow(preset);
}

void TfrmSelectCasebook::UpdateOk()
{
    m_ok->setEnabled(m_casebooks->currentItem() && m_casebooks->currentItem()->isSelected());
}

void TfrmSelectCasebook::TakeSelection()
{
    const QListWidgetItem* selected = m_casebooks->currentItem();
    const bool hasSelection = selected && selected->isSelected();
    // Without a selection this overwrites the preset with -1, and the check below then keeps the
    // dialog open.
    m_casebookId = hasSelection ? selected->data(Qt::UserRole).toInt() : -1;
    m_casebookName = hasSelection ? selected->text() : QString();
    if (m_casebookId >= 0)
        accept();
}

bool TfrmSelectCasebook::eventFilter(QObject* watched, QEvent* event)
{
    const bool releasedInList = (watched == m_casebooks && event->type() == QEvent::KeyRelease) ||
                                (watched == m_casebooks->viewport() && event->type() == QEvent::MouseButtonRelease);
    if (releasedInList)
        UpdateOk();
    if (watched == m_casebooks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TakeSelection();
            // Stops the key here, so that neither the list nor the dialog acts on the same Enter
            // again.
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
