/*
 * Runs a modal choice of one patient out of a list of links. PickLinkedPatient builds the dialog,
 * has FillFromLinks add one entry per distinct patient id, and reads the choice back once the
 * dialog is accepted. The id travels in the Qt::UserRole data of each list item, so the shown name
 * is never used to find the patient. The selection drives the Ok button, and -1 stands for no
 * choice.
 */
#include "UfrmSelectLinkedPatient.h"

#include "DataRowLinks.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace qor {

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

TfrmSelectLinkedPatient::TfrmSelectLinkedPatient(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmSelectLinkedPatient"))
{
    setWindowTitle(QStringLiteral("Select link/patient"));
    setFont(QFont(QStringLiteral("Tahoma")));
    setFixedSize(274, 313);
    BuildControls();
}

void TfrmSelectLinkedPatient::BuildControls()
{
    auto* label = new QLabel(QStringLiteral("Linklist contain more then one patient, select one  patient to use link from."),
                             this);
    label->setWordWrap(true);
    label->setGeometry(8, 8, 258, 41);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPatients"));
    m_list->setGeometry(8, 64, 257, 203);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { lstPatientsClick(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { lstPatientsDblClick(); });

    m_btnOk = new QPushButton(QStringLiteral("Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setGeometry(110, 278, kButtonWidth, kButtonHeight);
    m_btnOk->setDefault(true);
    // Nothing is selected at first, so Ok starts disabled; lstPatientsClick enables it when a
    // selection appears.
    m_btnOk->setEnabled(false);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(190, 278, kButtonWidth, kButtonHeight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectLinkedPatient::FillFromLinks(const TZVDataRowLinkList& links)
{
    TZVFrameData& session = SessionFrameData();
    for (int index = 0; index < links.Count(); ++index) {
        const int patientId = links.GetLink(index).PatientID;
        // Tested before the name lookup, so a repeated patient costs no second GetPatientPerson
        // call. Links of patients 12, 15, 12 give two entries. Ids are compared, not names, so two
        // patients with the same name both appear.
        if (IsListed(patientId))
            continue;
        auto* item = new QListWidgetItem(session.GetPatientPerson(patientId).Name(), m_list);
        item->setData(Qt::UserRole, patientId);
    }
}

int TfrmSelectLinkedPatient::SelectedPatientID() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

void TfrmSelectLinkedPatient::lstPatientsClick()
{
    m_btnOk->setEnabled(!m_list->selectedItems().isEmpty());
}

void TfrmSelectLinkedPatient::lstPatientsDblClick()
{
    if (!m_list->selectedItems().isEmpty())
        accept();
}

bool TfrmSelectLinkedPatient::IsListed(int patientId) const
{
    for (int index = 0; index < m_list->count(); ++index)
        if (m_list->item(index)->data(Qt::UserRole).toInt() == patientId)
            return true;
    return false;
}

int PickLinkedPatient(const TZVDataRowLinkList& links)
{
    // The unique_ptr frees the dialog on every way out, including a throw from FillFromLinks.
    const auto picker = std::make_unique<TfrmSelectLinkedPatient>(QApplication::activeWindow());
    picker->FillFromLinks(links);
    // The result is tested before the selection, because an entry can still be selected when the
    // user cancels.
    if (picker->exec() != QDialog::Accepted)
        return -1;
    return picker->SelectedPatientID();
}

} // namespace qor
