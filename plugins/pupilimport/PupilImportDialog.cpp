/*
 * A dialog that imports a pupil list file into a chosen class. The school year and school decide
 * which classes are offered, and the Import button is enabled once a class and a file name are
 * there. Import reads and checks the whole file first, hands the pupils to ImportPupils and
 * reports the outcome in a message. The dialog stays open afterwards, so several files can be
 * imported in turn.
 */
#include "PupilImportDialog.h"

#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "PupilImport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;

// Shows each row's name and keeps its id as the item's data, which is how the choice is read back
// later. With an active field given, rows where it is false are left out; without one, all rows
// are shown.
void FillCombo(QComboBox& combo, DataSet& rows, const QString& idField, const QString& activeField = QString())
{
    combo.clear();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!activeField.isEmpty() && !rows.FieldByName(activeField).AsBoolean())
            continue;
        combo.addItem(rows.FieldByName(classes::Fields::kName).AsString(), rows.FieldByName(idField).AsInteger());
    }
}

void Tell(const QString& text, MsgDlgType type)
{
    MessageRequest request;
    request.text = text;
    request.type = type;
    Dialogs().ShowMessage(request);
}

} // namespace

TPupilImportDialog::TPupilImportDialog(FacadeSession session, QWidget* parent)
    : QDialog(parent), m_session(std::move(session)), m_cboSchoolYear(new QComboBox(this)), m_cboSchool(new QComboBox(this)),
      m_cboClass(new QComboBox(this)), m_edtFile(new QLineEdit(this)), m_btnImport(new QPushButton(tr("&Import"), this))
{
    setWindowTitle(tr("Pupil import"));
    m_cboSchoolYear->setObjectName(QStringLiteral("cboSchoolYear"));
    m_cboSchool->setObjectName(QStringLiteral("cboSchool"));
    m_cboClass->setObjectName(QStringLiteral("cboClass"));
    m_edtFile->setObjectName(QStringLiteral("edtFile"));
    m_btnImport->setObjectName(QStringLiteral("btnImport"));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_edtFile, 1);
    fileRow->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role neither accepts nor closes the dialog, so only the connection below reacts
    // to the click.
    buttons->addButton(m_btnImport, QDialogButtonBox::ActionRole);
    auto* form = new QFormLayout(this);
    form->addRow(tr("School &year:"), m_cboSchoolYear);
    form->addRow(tr("&School:"), m_cboSchool);
    form->addRow(tr("&Class:"), m_cboClass);
    form->addRow(tr("&File:"), fileRow);
    form->addRow(buttons);

    // The boxes are filled before their signals are connected. Adding the first item to an empty
    // box changes its current index, which would otherwise load the classes while the boxes are
    // still being filled.
    FillSchoolYearsAndSchools();
    FillClasses();
    connect(m_cboSchoolYear, &QComboBox::currentIndexChanged, this, &TPupilImportDialog::FillClasses);
    connect(m_cboSchool, &QComboBox::currentIndexChanged, this, &TPupilImportDialog::FillClasses);
    connect(m_cboClass, &QComboBox::currentIndexChanged, this, &TPupilImportDialog::UpdateButtons);
    connect(m_edtFile, &QLineEdit::textChanged, this, &TPupilImportDialog::UpdateButtons);
    connect(browse, &QPushButton::clicked, this, &TPupilImportDialog::ChooseFile);
    connect(m_btnImport, &QPushButton::clicked, this, &TPupilImportDialog::Import);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateButtons();
}

void TPupilImportDialog::FillSchoolYearsAndSchools()
{
    const FacadeDataSet years = FacadeProxy::Call(m_session, classes::GetSchoolYears);
    FillCombo(*m_cboSchoolYear, *years, classes::Fields::kSchoolYearId);
    FacadeDataSet schools = FacadeProxy::Call(m_session, classes::GetUnitSchools, m_session.unitId);
    // A unit with no schools of its own is offered all of them. The test is on the rows before
    // inactive schools are left out, so a unit with only inactive schools gets an empty box.
    if (schools->IsEmpty())
        schools = FacadeProxy::Call(m_session, classes::GetSchools);
    FillCombo(*m_cboSchool, *schools, classes::Fields::kAddressId, classes::Fields::kSchoolActive);
}

void TPupilImportDialog::FillClasses()
{
    // Cleared first, so that a class of the former year or school cannot stay chosen when there is
    // nothing to load.
    m_cboClass->clear();
    // The index is -1 while a box is empty; without both ids there is no query to make.
    if (m_cboSchoolYear->currentIndex() >= 0 && m_cboSchool->currentIndex() >= 0) {
        const FacadeDataSet rows = FacadeProxy::Call(m_session, classes::GetClasses, m_cboSchoolYear->currentData().toInt(),
                                                     m_cboSchool->currentData().toInt(), false);
        FillCombo(*m_cboClass, *rows, classes::Fields::kClassId);
    }
    UpdateButtons();
}

void TPupilImportDialog::ChooseFile()
{
    FileRequest request;
    request.caption = tr("Pupil import file");
    request.filter = tr("Pupil lists (*.csv);;All files (*)");
    const QStringList files = Dialogs().ChooseFiles(request);
    // An empty list means no file was chosen, and the name already entered stays.
    if (!files.isEmpty())
        m_edtFile->setText(files.first());
}

void TPupilImportDialog::UpdateButtons()
{
    m_btnImport->setEnabled(ChosenClassId() > 0 && !m_edtFile->text().isEmpty());
}

// 0 stands for no class; both the button and Import test for an id above 0.
int TPupilImportDialog::ChosenClassId() const
{
    return m_cboClass->currentIndex() >= 0 ? m_cboClass->currentData().toInt() : 0;
}

// True only when at least one pupil was added. A click ignores the result; it serves a direct
// caller.
bool TPupilImportDialog::Import()
{
    // Checked again here, because a direct call does not pass through the button's enabled state.
    if (ChosenClassId() <= 0)
        return false;
    QFile file(m_edtFile->text());
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(tr("The file %1 cannot be read.").arg(file.fileName()), MsgDlgType::mtError);
        return false;
    }
    // The whole file is checked before the first facade call, so a fault on its last line still
    // leaves the data untouched.
    const auto read = ReadPupilCsv(file.readAll());
    if (const TPupilCsvError* error = std::get_if<TPupilCsvError>(&read)) {
        Tell(tr("Nothing was imported. %1").arg(error->Text()), MsgDlgType::mtError);
        return false;
    }
    try {
        // The list is certain to be there, as the error case has returned above.
        const TPupilImportResult result = ImportPupils(m_session, ChosenClassId(), std::get<QList<TImportedPupil>>(read));
        // For 30 pupils of whom 5 attend already and 3 are unknown, this reports 25 added, 3 of
        // them new patients, and 5 who attended.
        Tell(tr("%1 pupils added to the class %2 (%3 of them new patients); %4 attended it already.")
                 .arg(result.PupilsAdded)
                 .arg(m_cboClass->currentText())
                 .arg(result.PatientsAdded)
                 .arg(result.AlreadyInClass),
             MsgDlgType::mtInformation);
        // If all attended already, the message is still shown but the answer is false, as the
        // class did not change.
        return result.PupilsAdded > 0;
    } catch (const Exception& error) {
        Tell(tr("The import failed: %1").arg(QString::fromUtf8(error.what())), MsgDlgType::mtError);
        return false;
    }
}

} // namespace qor
