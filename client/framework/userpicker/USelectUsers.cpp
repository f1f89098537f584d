/*
 * Wraps the picking frame in a dialog and adds a bottom strip with OK, Cancel and Help. The
 * setters pass their values to the frame, and showing the dialog calls the frame's Start, which
 * loads units and users, so set-up belongs before that. The dialog has no size of its own: it
 * follows the frame through FitToFrame, called directly and from an event filter. After exec the
 * result is read from the frame, which still owns the entries.
 */
#include "USelectUsers.h"

#include "HelpService.h"
#include "ZVFrameData.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kBottomPanelHeight = 41;
constexpr int kMultiSelectWidth = 475;
constexpr int kSingleSelectWidth = 275;

QPushButton* NewButton(const QString& caption, const char* name, QWidget* owner)
{
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TfrmSelectUsers::TfrmSelectUsers(TZVFrameData& frameData, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmSelectUsers")), m_frameData(frameData),
      m_users(new TframeSelectUsers(frameData, this)), m_bottomPanel(new QFrame(this))
{
    setWindowTitle(tr("Select users"));
    m_bottomPanel->setObjectName(QStringLiteral("pnlBottom"));
    auto* topLine = new QFrame(m_bottomPanel);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    m_ok = NewButton(tr("&OK"), "btnOK", m_bottomPanel);
    // Enter presses this button unless the focused widget handles the key first, as the frame's
    // event filter does for the user list.
    m_ok->setDefault(true);
    QPushButton* cancel = NewButton(tr("Cancel"), "btnCancel", m_bottomPanel);
    QPushButton* help = NewButton(tr("Help"), "btnHelp", m_bottomPanel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, cancel, help})
        buttons->addWidget(button);
    auto* bottom = new QVBoxLayout(m_bottomPanel);
    bottom->setContentsMargins(6, 0, 6, 6);
    bottom->addWidget(topLine);
    bottom->addLayout(buttons);

    SetHelpContext(HelpContextOf(m_users));
    // Lets the dialog follow size changes made on the frame itself, not only those made through
    // SetMultiSelect.
    m_users->installEventFilter(this);
    FitToFrame();
}

TfrmSelectUsers::~TfrmSelectUsers() = default;

void TfrmSelectUsers::SetMultiSelect(bool value)
{
    m_users->SetMultiSelect(value);
    m_users->resize(value ? kMultiSelectWidth : kSingleSelectWidth, m_users->height());
    // Qt holds back the resize event of a hidden widget until it is shown, so before exec the
    // event filter would not yet have run.
    FitToFrame();
}

void TfrmSelectUsers::SetShowUnits(bool value)
{
    m_users->SetShowUnits(value);
}

void TfrmSelectUsers::SetCanSelect(bool value)
{
    m_users->SetCanSelect(value);
    m_ok->setEnabled(value);
}

// The frame reads this flag only when it loads the units, which it does once; a change after the
// first show leaves the drop-down as it is.
void TfrmSelectUsers::SetOwnUnitsOnly(bool value)
{
    m_users->UserUnitsOnly = value;
}

void TfrmSelectUsers::SetDuplicateMessage(const QString& text)
{
    m_users->AlreadySelectedText = text;
}

void TfrmSelectUsers::SetSelectedCaption(const QString& text)
{
    m_users->SetSelectedCaption(text);
}

void TfrmSelectUsers::SetOnLoadUsers(std::function<void(TframeSelectUsers&)> handler)
{
    // The handler runs again each time the user chooses another unit, so whatever it captures has
    // to live as long as the dialog can be used.
    m_users->OnFillList = std::move(handler);
}

int TfrmSelectUsers::AddImage(const QPixmap& bitmap)
{
    return m_users->AddImage(bitmap);
}

void TfrmSelectUsers::AddSelectedUsers(const QList<std::pair<QString, int>>& users)
{
    m_users->AddSelectedUsers(users);
}

// The reference stays good while more entries are added, and ends when the entry is removed or the
// picks are rebuilt.
TZVSelectItem& TfrmSelectUsers::AddSelectedItem(const QString& name, int data)
{
    return m_users->AddSelectedCustomItem(name, data, m_frameData.UnitID());
}

QList<const TZVSelectItem*> TfrmSelectUsers::GetSelectedUsers() const
{
    return m_users->GetSelected();
}

void TfrmSelectUsers::showEvent(QShowEvent* event)
{
    // Start comes before the focus code below, which needs the filled user list.
    m_users->Start();
    FitToFrame();
    TZVStoredPosForm::showEvent(event);
    QListWidget& users = *m_users->UserList();
    if (users.isEnabled()) {
        // Taking the focus marks no user of its own (an item view marks its first row on focus
        // unless a current index was set).
        if (users.currentRow() < 0)
            users.setCurrentIndex(QModelIndex());
        users.setFocus();
    }
}

bool TfrmSelectUsers::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base class and to the frame.
    if (watched == m_users && event->type() == QEvent::Resize)
        FitToFrame();
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TfrmSelectUsers::FitToFrame()
{
    // The frame leads and the dialog follows: a frame of 475 by 354 gives a dialog of 475 by 395,
    // with the panel at y 354. Moving the frame raises no resize event, so this does not call
    // itself through the event filter.
    const QSize frame = m_users->size();
    m_users->move(0, 0);
    m_bottomPanel->setGeometry(0, frame.height(), frame.width(), kBottomPanelHeight);
    setFixedSize(frame.width(), frame.height() + kBottomPanelHeight);
}

} // namespace qor
