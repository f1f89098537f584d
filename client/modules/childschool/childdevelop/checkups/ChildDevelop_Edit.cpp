/*
 * Edits one examination: the chosen type decides which check-up page stands in the scroll box, and
 * the page turns its controls into the stored document and back. Each change of the type combo, by
 * the user or by ShowRow, runs CreateAgePage, which replaces the page. m_page is null whenever no
 * page stands, and saving, defaults and change marking depend on it. m_existing holds the types
 * already registered and must be filled before a type is chosen.
 */
#include "ChildDevelop_Edit.h"

#include "CheckupLayout.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "ChildDevelopmentSettings.h"
#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameChildDevelopBase.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVMemo.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildDevelopmentFacade::Fields;

constexpr int kExaminationWidth = 145;
constexpr int kTopHeight = 112;
constexpr QSize kPaperMinimum{620, 480};

} // namespace

TfrmChildDevelopEdit::TfrmChildDevelopEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miChildDevelop, tr("New Child development"), tr("Edit Child development"), bus),
      m_examination(Named(new QComboBox, QStringLiteral("cmbExamination"))),
      m_comment(Named(new TZVMemo, QStringLiteral("memComment"))),
      m_default(AddTextToolButton(*ToolBar(), QStringLiteral("btnDefault"), tr("Set &default values"))),
      m_scrollBox(Named(new QScrollArea, QStringLiteral("ScrollBox")))
{
    SetHelpContext(this, kHelpContext);
    m_examination->setFixedWidth(kExaminationWidth);
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(true);

    auto* top = Named(new QWidget, QStringLiteral("pnlTop"));
    top->setFixedHeight(kTopHeight);
    auto* topLayout = new QGridLayout(top);
    topLayout->addWidget(Named(new QLabel(tr("Examination:")), QStringLiteral("Label1")), 0, 0);
    topLayout->addWidget(m_examination, 0, 1, Qt::AlignLeft);
    topLayout->addWidget(Named(new QLabel(tr("Comment:")), QStringLiteral("Label3")), 1, 0, Qt::AlignTop);
    topLayout->addWidget(m_comment, 1, 1);
    auto* paper = new QVBoxLayout(BackPanel());
    paper->addWidget(top);
    paper->addWidget(m_scrollBox, 1);
    BackPanel()->setMinimumSize(kPaperMinimum);
    WorkSpace()->setWidgetResizable(true);

    AutoCorrection().Attach(m_comment);
    connect(m_examination, &QComboBox::currentIndexChanged, this, &TfrmChildDevelopEdit::ExaminationChanged);
    // Without a page there is nothing to save, so text typed then does not count as a change.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        if (m_page)
            MarkModified();
    });
    connect(m_default, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ApplyDefaults(); }); });
}

void TfrmChildDevelopEdit::InitializeFrame()
{
    // Comes first because ShowRow looks the stored type up in this list, and CreateAgePage checks
    // against m_existing.
    FillExaminationList();
    TZVDataRowEditFrame::InitializeFrame();
    // CreateAgePage turns the button on when it puts up a page.
    m_default->setEnabled(false);
}

bool TfrmChildDevelopEdit::Save()
{
    // Returns false without a page, before the base class is called; StoreRow uses m_page
    // unchecked and relies on this.
    return m_page && TZVDataRowEditFrame::Save();
}

void TfrmChildDevelopEdit::FillExaminationList()
{
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    // Deleted examinations do not count, so their type can be registered again.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!rows->FieldByName(QStringLiteral("Deleted")).AsBoolean())
            m_existing.append(rows->FieldByName(kExamType).AsInteger());
    const TZVFrameBusyScope busy(*this);
    // The first item added becomes current: no choice of the user's.
    const QSignalBlocker quiet(m_examination);
    for (const TCheckupExam& exam : CheckupExams()) {
        m_examination->addItem(exam.name, exam.examType);
        if (m_existing.contains(exam.examType))
            m_examination->setItemData(m_examination->count() - 1, QColor(Qt::gray), Qt::ForegroundRole);
    }
    // Leaves nothing selected, so a new examination starts without a page and the first choice,
    // even of the first item, is a change of index.
    m_examination->setCurrentIndex(-1);
}

int TfrmChildDevelopEdit::SelectedExamType() const
{
    // Gives 0 when nothing is selected, as the data is then invalid.
    return m_examination->currentData().toInt();
}

void TfrmChildDevelopEdit::ExaminationChanged()
{
    CreateAgePage();
    UpdateNoteButtons();
}

void TfrmChildDevelopEdit::CreateAgePage()
{
    const TZVFrameBusyScope busy(*this);
    // The QPointer becomes null with the delete, so a type refused below leaves no page behind and
    // Save returns false.
    delete m_page;
    const int examType = SelectedExamType();
    // Only a new examination is refused. A stored one finds its own type in m_existing as well and
    // must still get its page.
    if (ViewState() == TViewState::vsNew && m_existing.contains(examType)) {
        MessageDlgDefault(
            QStringLiteral("En undersökning för %1 finns redan registrerad").arg(ChildDevelop::ExamTypeName(examType)),
            MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return;
    }
    m_page = NewCheckupPage(examType, nullptr);
    if (!m_page)
        return;
    connect(m_page, &TZVChildDevelopBase::OnChange, this, [this] { MarkModified(); });
    m_page->SetExamType(examType);
    // The scroll area takes ownership of the page, which was made without a parent.
    m_scrollBox->setWidget(m_page);
    m_default->setEnabled(true);
    // A comment typed for the previous type does not carry over to the new one.
    m_comment->clear();
}

void TfrmChildDevelopEdit::ApplyDefaults()
{
    // The button can still be on after a refused type, when there is no page.
    if (!m_page)
        return;
    // If reading the settings throws, MarkModified is not reached and ReportingFailures, around
    // the call, shows the error.
    m_page->ApplyDefaults(TZVChildDevelopmentSettings(GetChildDevelopSettingsRoot(*SessionFrameData().Settings())));
    MarkModified();
}

void TfrmChildDevelopEdit::ShowRow(const DataSet& row)
{
    const int stored = m_examination->findData(row.FieldByName(kExamType).AsInteger());
    if (stored < 0)
        return;
    // Creates the page through ExaminationChanged, which also clears the comment. The comment and
    // the document must therefore be filled in after this line.
    m_examination->setCurrentIndex(stored);
    m_examination->setEnabled(false);
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
    if (!m_page)
        return;
    TXMLChildDevelopmentXSD document = GetChildDevelopmentXSD(row.FieldByName(kDevelopment).AsString().toUtf8());
    m_page->LoadFromDocument(document);
}

void TfrmChildDevelopEdit::StoreRow(DataSet& row)
{
    row.FieldByName(kExamType).SetAsInteger(SelectedExamType());
    // ShowRow reads the field back with toUtf8, so both directions must keep to UTF-8.
    row.FieldByName(kDevelopment).SetAsString(QString::fromUtf8(m_page->SaveToDocument().ToBytes()));
    row.FieldByName(kComment).SetAsString(m_comment->toPlainText());
}

} // namespace qor
