/*
 * Shows a procedure's code, name, comment and list name in a form and writes the first three back.
 * ShowRow fills the editors from the row the base frame holds, and StoreRow carries them back or
 * throws when the name is empty. The list name is a label looked up through the module, and
 * StoreRow leaves the list id alone. An edit in one of the fields ends in Changed, which marks the
 * frame as modified.
 */
#include "Measure_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "HelpService.h"
#include "MeasureFacade.h"
#include "Measure_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasureFacade::Fields;

constexpr int kListNameWidth = 305;

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

} // namespace

TfrmMeasureEdit::TfrmMeasureEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miMeasure, tr("Edit procedure"), tr("Edit procedure"), bus),
      m_edtMeasureCode(Named(new QLineEdit(this), QStringLiteral("edtMeasureCode"))),
      m_memMeasureName(Named(new QPlainTextEdit(this), QStringLiteral("memMeasureName"))),
      m_memMeasure(Named(new QPlainTextEdit(this), QStringLiteral("memMeasure"))),
      m_lblMesaureListName(Named(new QLabel(this), QStringLiteral("lblMesaureListName")))
{
    SetHelpContext(this, kHelpContext);
    (new QVBoxLayout(BackPanel()))->addWidget(BuildEntries());
}

QWidget* TfrmMeasureEdit::BuildEntries()
{
    auto* entries = new QWidget(this);
    auto* form = new QFormLayout(entries);
    m_lblMesaureListName->setMaximumWidth(kListNameWidth);
    form->addRow(tr("Code:"), m_edtMeasureCode);
    form->addRow(tr("Name:"), m_memMeasureName);
    form->addRow(tr("C&omment:"), m_memMeasure);
    form->addRow(tr("Register:"), m_lblMesaureListName);
    connect(m_edtMeasureCode, &QLineEdit::textChanged, this, &TfrmMeasureEdit::Changed);
    for (QPlainTextEdit* memo : {m_memMeasureName, m_memMeasure})
        connect(memo, &QPlainTextEdit::textChanged, this, &TfrmMeasureEdit::Changed);
    return entries;
}

TZVMeasureData& TfrmMeasureEdit::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureEdit::Changed()
{
    // textChanged is also emitted when ShowRow sets the texts, so a change is counted only while
    // the frame is idle.
    if (IsIdle())
        MarkModified();
}

void TfrmMeasureEdit::InitializeFrame()
{
    TZVDataRowEditFrame::InitializeFrame();
    // Follows the base class's initialization, because ViewState and Row are read here. A missing
    // row and an empty one are refused alike.
    if (ViewState() == TViewState::vsEdit && (!Row() || Row()->IsEmpty()))
        throw Exception(tr("The procedure does not exist"));
    AutoCorrection().Attach(m_memMeasure);
    m_memMeasure->setFocus();
    m_memMeasure->moveCursor(QTextCursor::End);
}

void TfrmMeasureEdit::ShowRow(const DataSet& row)
{
    m_memMeasure->setPlainText(Text(row, kComment));
    m_edtMeasureCode->setMaxLength(MeasureFacade::kCodeSize);
    m_edtMeasureCode->setText(Text(row, kCode).trimmed());
    m_memMeasureName->setPlainText(Text(row, kName));
    m_lblMesaureListName->setText(Module().MeasureListName(row.FieldByName(kMeasureListId).Value()));
}

void TfrmMeasureEdit::StoreRow(DataSet& row)
{
    // The name is tested before a field is written, so a refused save leaves the row as it was. A
    // name of blanks only is trimmed to nothing and refused too.
    const QString name = m_memMeasureName->toPlainText().trimmed();
    if (name.isEmpty())
        throw Exception(tr("A procedure needs a name"));
    row.FieldByName(kComment).SetAsString(m_memMeasure->toPlainText());
    const QString code = m_edtMeasureCode->text().trimmed();
    // An empty code is stored as null, which is what JournalText tests to show the name alone.
    if (code.isEmpty())
        row.FieldByName(kCode).Clear();
    else
        row.FieldByName(kCode).SetAsString(code);
    row.FieldByName(kName).SetAsString(name);
}

} // namespace qor
