/*
 * Asks where a talon report goes and lets the caller read the answer after the dialog closes. The
 * radio buttons decide which half of the controls is enabled, and a change of target or receiver
 * ends in UpdateOK, which decides whether OK can be pressed. A press of OK passes through an
 * overwrite question before the dialog is accepted. LoadAddresses has to come before SetAddressID,
 * because the latter searches the loaded entries and loading drops the selection.
 */
#include "TalonReportForm.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "TalonLvFacade.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qor {

namespace {

const QString kReportMessageType = QStringLiteral("QorTalonLvReport");

// The folder part of a path, with its separator; empty for a bare name.
QString FolderOf(const QString& path)
{
    // lastIndexOf gives -1 for a separator that does not occur, so the larger index is the last
    // separator of either kind: "a/b\c.xml" has them at 1 and 3 and yields "a/b\". Only when both
    // are missing does the result stay at -1.
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return separator < 0 ? QString() : path.left(separator + 1);
}

QWidget* Named(QWidget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TFormReportOptions::TFormReportOptions(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormReportOptions")), RadioToFile(new QRadioButton(tr("Save to file"), this)),
      RadioToOutbox(new QRadioButton(tr("Add to outbox"), this)), EditPath(new QLineEdit(this)),
      ButtonBrowse(new QPushButton(QStringLiteral("..."), this)), ComboAddress(new QComboBox(this)),
      ButtonOK(new QPushButton(tr("OK"), this)), m_labelToFile(new QLabel(tr("Path:"), this)),
      m_labelAddress(new QLabel(tr("Address:"), this))
{
    setWindowTitle(tr("Report talon"));
    Named(RadioToFile, "RadioToFile");
    Named(RadioToOutbox, "RadioToOutbox");
    Named(EditPath, "EditPath");
    Named(ButtonBrowse, "ButtonBrowse");
    Named(ComboAddress, "ComboAddress");
    Named(ButtonOK, "ButtonOK");
    ButtonOK->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    Named(cancel, "ButtonCancel");
    // Checked before the signal below is connected, so RadioClick does not run yet; the call at
    // the end of the constructor sets the first enabled states, once the layout is built.
    RadioToFile->setChecked(true);
    // One connection covers both radio buttons: they share this parent and exclude each other, so
    // checking either one toggles RadioToFile.
    connect(RadioToFile, &QRadioButton::toggled, this, [this] { RadioClick(); });
    connect(ComboAddress, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    connect(ButtonBrowse, &QPushButton::clicked, this, [this] { ButtonBrowseClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(RadioToFile, 0, 0, 1, 3);
    layout->addWidget(m_labelToFile, 1, 0);
    layout->addWidget(EditPath, 1, 1);
    layout->addWidget(ButtonBrowse, 1, 2);
    layout->addWidget(RadioToOutbox, 2, 0, 1, 3);
    layout->addWidget(m_labelAddress, 3, 0);
    layout->addWidget(ComboAddress, 3, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    // The box only arranges the buttons. Its accepted signal is left unconnected, so OK closes the
    // dialog solely through ButtonOKClick and cannot bypass the question there.
    buttons->addButton(ButtonOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 4, 0, 1, 3);
    RadioClick();
}

void TFormReportOptions::LoadAddresses(const FacadeSession& session)
{
    // Fetched before the combo box is cleared, so an exception from the call would leave the
    // earlier entries in place.
    const FacadeDataSet receivers = FacadeProxy::Call(session, TalonLvFacade::GetReportAddresses, kReportMessageType);
    ComboAddress->clear();
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        if (!receivers->FieldByName(QStringLiteral("EID")).AsString().isEmpty())
            ComboAddress->addItem(receivers->FieldByName(QStringLiteral("Name")).AsString(),
                                  receivers->FieldByName(QStringLiteral("AddressID")).AsInteger());
    // A combo box selects the first item added to it while empty. Resetting to -1 makes the user
    // pick a receiver instead of sending to whichever came first.
    ComboAddress->setCurrentIndex(-1);
    UpdateOK();
}

void TFormReportOptions::SetSaveToFile(bool saveToFile)
{
    (saveToFile ? RadioToFile : RadioToOutbox)->setChecked(true);
    // setChecked emits nothing when the button is already checked, so the states are refreshed
    // explicitly; running RadioClick twice does no harm.
    RadioClick();
}

void TFormReportOptions::SetInitialPath(const QString& path)
{
    // The folder is replaced on each call, even when the path field already has text and keeps it.
    // ButtonBrowseClick starts from this folder. For "/reports/old.xml" it is "/reports/", and at
    // 14:07:09 the proposed name ends in "_140709.xml".
    m_initialFolder = FolderOf(path);
    if (EditPath->text().isEmpty())
        EditPath->setText(m_initialFolder + QStringLiteral("apans_") +
                          CurrentClock().Now().toString(QStringLiteral("ddMMyyyy_HHmmss")) + QStringLiteral(".xml"));
}

void TFormReportOptions::SetAddressID(int addressId)
{
    // findData gives -1 for an unknown id, which clears the selection; AddressID then returns 0
    // and, with the outbox chosen, OK becomes disabled through the index signal.
    ComboAddress->setCurrentIndex(ComboAddress->findData(addressId));
}

bool TFormReportOptions::SaveToFile() const
{
    return RadioToFile->isChecked();
}

QString TFormReportOptions::Path() const
{
    return EditPath->text();
}

int TFormReportOptions::AddressID() const
{
    return ComboAddress->currentIndex() < 0 ? 0 : ComboAddress->currentData().toInt();
}

void TFormReportOptions::RadioClick()
{
    const bool toFile = RadioToFile->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{EditPath, ButtonBrowse, m_labelToFile})
        control->setEnabled(toFile);
    for (QWidget* control : std::initializer_list<QWidget*>{ComboAddress, m_labelAddress})
        control->setEnabled(!toFile);
    UpdateOK();
}

// Without a receiver the outbox choice would send nothing, so it cannot be confirmed.
void TFormReportOptions::UpdateOK()
{
    ButtonOK->setEnabled(RadioToFile->isChecked() || ComboAddress->currentIndex() >= 0);
}

void TFormReportOptions::ButtonBrowseClick()
{
    // Only the file name is taken from the field; the folder is the one from SetInitialPath. With
    // "/reports/" kept and "/tmp/a.xml" typed, browsing starts at "/reports/a.xml".
    const QString start = m_initialFolder + QFileInfo(EditPath->text()).fileName();
    const QStringList chosen = Dialogs().ChooseFiles(
        {FileRequest::Kind::Save, windowTitle(), start, tr("XML files") + QStringLiteral(" (*.xml)"), QStringLiteral("xml")});
    // An empty list means nothing was chosen, and the typed path stays as it was.
    if (!chosen.isEmpty())
        EditPath->setText(chosen.first());
}

void TFormReportOptions::ButtonOKClick()
{
    // Answering No returns without accept, so the dialog stays open and the path can be changed.
    if (QFileInfo::exists(EditPath->text()) && Dialogs().ShowMessage({.caption = QString(),
                                                                      .text = tr("File already exists. Overwrite?"),
                                                                      .type = MsgDlgType::mtWarning,
                                                                      .buttons = mbYes | mbNo,
                                                                      .defaultButton = mbNo}) == mrNo)
        return;
    accept();
}

} // namespace qor
