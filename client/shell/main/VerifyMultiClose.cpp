/*
 * Builds a fixed-size checklist of one patient's open casebooks and turns the user's choice into a
 * modal result. The patient and the active index must be set first, since FillCaseBooks reads both
 * while it creates the items. After mrNo, GetSelectedContainers gives indexes into the list that
 * was passed to FillCaseBooks, so they hold only while that list keeps its order.
 */
#include "VerifyMultiClose.h"

#include "DialogService.h"
#include "ImageModules.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 14;
constexpr int kItemHeight = 18;
constexpr int kOpenCasebookImage = 39;
constexpr int kChangedCasebookImage = 40;
// Each item carries its container's index, because rows and containers stop matching once another
// patient's container is skipped.
constexpr int kContainerIndexRole = Qt::UserRole;

QPushButton* NamedButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TfrmVerifyMultiClose::TfrmVerifyMultiClose(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmVerifyMultiClose")), m_caseBooks(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Close casebook"));
    SetHelpContext(kHelpContext);
    auto* question = new QLabel(QStringLiteral("These casebooks are open for this patient. Which one(s) do you want to close?"),
                                this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    m_caseBooks->setObjectName(QStringLiteral("chkCaseBook"));
    m_caseBooks->setUniformItemSizes(true);

    QPushButton* closeSelected = NamedButton("btnNo", "Close selected", this);
    closeSelected->setDefault(true);
    QPushButton* closeAll = NamedButton("btnYes", "Close all", this);
    QPushButton* cancel = NamedButton("btnCancel", "Cancel", this);
    QPushButton* help = NamedButton("btnHelp", "Help", this);
    connect(closeSelected, &QPushButton::clicked, this, &TfrmVerifyMultiClose::CloseSelected);
    // mrYes stands for all the casebooks whatever is checked, so the check marks are not read
    // here.
    connect(closeAll, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(cancel, &QPushButton::clicked, this, &TfrmVerifyMultiClose::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {closeSelected, closeAll, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_caseBooks, 1);
    layout->addLayout(buttons);
    setFixedSize(370, 261);
    AfterConstruction();
}

void TfrmVerifyMultiClose::FillCaseBooks(const QList<TZVFramesetContainer*>& containers)
{
    m_caseBooks->clear();
    const ImageList& images = ImageModule2().cxMain_16();
    for (int index = 0; index < containers.size(); ++index) {
        const TZVFramesetContainer& container = *containers[index];
        // With patient 7 and containers of patients 7, 9 and 7, rows 0 and 1 carry the container
        // indexes 0 and 2.
        if (container.Party().Patient().ID() != m_patientId)
            continue;
        auto* item = new QListWidgetItem(FrameData()->GetCaseBookName(container.Party().JournalTypeID()), m_caseBooks);
        item->setData(kContainerIndexRole, index);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // m_activeIndex counts in the whole container list, not in rows. At its initial -1, or
        // when the active container is another patient's, no item starts checked.
        item->setCheckState(index == m_activeIndex ? Qt::Checked : Qt::Unchecked);
        item->setIcon(images.GetIcon(container.HasModifiedFrames() ? kChangedCasebookImage : kOpenCasebookImage));
        item->setSizeHint(QSize(item->sizeHint().width(), kItemHeight));
    }
}

QList<int> TfrmVerifyMultiClose::GetSelectedContainers() const
{
    QList<int> selected;
    for (int row = 0; row < m_caseBooks->count(); ++row) {
        const QListWidgetItem* item = m_caseBooks->item(row);
        if (item->checkState() == Qt::Checked)
            selected.append(item->data(kContainerIndexRole).toInt());
    }
    return selected;
}

// Nothing checked counts as a cancel, so mrNo from here means at least one index is selected.
void TfrmVerifyMultiClose::CloseSelected()
{
    done(GetSelectedContainers().isEmpty() ? mrCancel : mrNo);
}

// Ends with mrCancel, so that the Cancel button and any other path through reject() give the same
// result.
void TfrmVerifyMultiClose::reject()
{
    done(mrCancel);
}

} // namespace qor
