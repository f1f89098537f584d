/*
 * Lays Qt controls over the components of a report and carries values in both directions. LoadForm
 * parses the stored text and runs a PageBuilder for each page report, which creates the controls
 * and records bindings from control to component. Refresh takes field values to the data controls,
 * while WriteBack takes typed values to the components, from which SaveValues collects the
 * attachment text and Print makes the printout. Bindings hold raw pointers into the report's
 * layout, so the report must stay alive and its components must not move while the form is in use.
 * SetReport, SetParty and SetHasStoredValues belong before LoadForm.
 */
#include "frZVDocForm.h"

#include "DateUtils.h"
#include "Error.h"
#include "FormShapes.h"
#include "FormValues.h"
#include "HelpService.h"
#include "ReportImage.h"
#include "ReportOverloaded.h"
#include "ReportPipeline.h"
#include "TextMeasure.h"
#include "ZVAutoCorrection.h"
#include "ZVDiagnosPicker.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFixMemo.h"
#include "ZVReport.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace qor {

namespace {

// A page of the form: scrolls by a fifth of the wheel's delta.
class FormPageScroll final : public QScrollArea {
public:
    explicit FormPageScroll(QWidget* parent) : QScrollArea(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        QScrollBar* bar = verticalScrollBar();
        // A usual wheel notch of 120 moves the bar by 24. A positive delta means rolling away from
        // the user, hence the subtraction; the bar itself clamps the value to its range.
        bar->setValue(bar->value() - qRound(event->angleDelta().y() / 5.0));
        event->accept();
    }
};

// A check box without caption that shows "I" and widens while it has the focus.
class FormCheckBox final : public QCheckBox {
public:
    // Pixels. AddCheckBox gives data-bound boxes this side too; the focused width leaves 12 more
    // for the caption.
    static constexpr int kSide = 13;
    static constexpr int kFocusedWidth = 25;

    explicit FormCheckBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        setText(QStringLiteral("I"));
        resize(kFocusedWidth, height());
        QCheckBox::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        setText(QString());
        resize(kSide, height());
        QCheckBox::focusOutEvent(event);
    }
};

// A transparent component takes the page's base colour. The component's own colour is not a
// background: StyleLike uses it for the text.
QColor BackgroundOf(const ComponentBase& c, const QWidget& page)
{
    return c.transparent ? page.palette().color(QPalette::Base) : QColor(Qt::white);
}

void StyleLike(QWidget& control, const ComponentBase& c, const QWidget& page)
{
    control.setFont(ReportFont(c.font));
    QPalette palette = control.palette();
    // Edits draw their text with the Text role, labels and check boxes with WindowText, so both
    // are set and one function serves all control types.
    palette.setColor(QPalette::Text, c.color);
    palette.setColor(QPalette::WindowText, c.color);
    palette.setColor(QPalette::Base, BackgroundOf(c, page));
    control.setPalette(palette);
    control.setVisible(c.visible);
}

void SetHint(QWidget& control, const QString& hint)
{
    if (!hint.isEmpty())
        control.setToolTip(hint);
}

// Has to run after StyleLike, because it replaces the Base colour set there by that of the parent.
// Without focus the control can't be reached by Tab or click.
void ReadOnlyLook(QAbstractScrollArea& control)
{
    control.setFrameShape(QFrame::NoFrame);
    control.setFocusPolicy(Qt::NoFocus);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, control.parentWidget()->palette().color(QPalette::Base));
    control.setPalette(palette);
}

} // namespace

// Builds one tab from one report: a control per component of each band, the bands stacked
// with a gap, the inputs put into the order of their components' tags.
class TfrZVDocForm::PageBuilder {
public:
    PageBuilder(TfrZVDocForm& form, QWidget& canvas) : m_form(form), m_canvas(canvas) {}

    void Build(::qor::Report& report)
    {
        for (std::size_t b = 0; b < report.bands.size(); ++b) {
            Band& band = report.bands[b];
            for (Component& component : band.components)
                Create(component);
            // Moves the origin for the next band: after a band of height 100 the second one starts
            // at 105. No gap follows the last band.
            if (b + 1 < report.bands.size())
                m_offset += band.height + kBandGap;
        }
        // The stable sort keeps inputs with equal tags in the order of their creation, so untagged
        // ones follow the layout.
        std::stable_sort(m_inputs.begin(), m_inputs.end(), [](const Input& a, const Input& b) { return a.tag < b.tag; });
        for (std::size_t i = 1; i < m_inputs.size(); ++i)
            QWidget::setTabOrder(m_inputs[i - 1].control, m_inputs[i].control);
    }

    // Counts placed controls of any sort, read-only and invisible ones included. A report that
    // holds nothing but subreports is empty.
    bool Empty() const { return m_created == 0; }
    QList<QWidget*> InputsInTabOrder() const
    {
        QList<QWidget*> controls;
        for (const Input& input : m_inputs)
            controls.append(input.control);
        return controls;
    }
    QSize Extent() const { return m_extent; }

private:
    struct Input {
        QWidget* control;
        int tag;
    };

    // Uses the page index LoadForm is at, so it gives the right values only while that page is
    // being built.
    QString Stored(const ComponentBase& c) const { return m_form.GetStoredValue(c.userName, m_form.m_pageIndex); }

    void Create(Component& component)
    {
        // The variant is passed along with its alternative because a binding stores the variant's
        // address. Subreports create nothing here, as their contents get a page of their own.
        std::visit(Overloaded{
                       [&](Memo& c) { AddMemo(component, c, c.text, false); },
                       [&](::qor::Input& c) { AddInput(component, c); },
                       [&](CheckBox& c) { AddCheckBox(component, c); },
                       [&](DbMemo& c) { AddDataMemo(component, c); },
                       [&](DbText& c) { AddDataLabel(component, c); },
                       [&](Label& c) { AddLabel(c, c.text); },
                       [&](Variable& c) { AddLabel(c, FormVariableText(c, m_form.m_report->Context())); },
                       [&](Line& c) { Place(new TZVLine(c, &m_canvas), c); },
                       [&](::qor::Shape& c) { Place(new TFormShape(c, &m_canvas), c); },
                       [&](Image& c) { AddImage(c); },
                       [&](RichText& c) { AddRichText(c, c.html); },
                       [&](DbRichText& c) { AddRichText(c, CurrentFieldValue(m_form.m_report->Context(), c.source).toString()); },
                       [&](SubReport&) {},
                   },
                   component);
    }

    // A negative width, height or top stands for the component's own value. A top that is passed
    // in must already include m_offset, which is added just to the component's own.
    void Place(QWidget* control, const ComponentBase& c, int width = -1, int height = -1, int top = -1)
    {
        const Geometry& g = c.geometry;
        control->setGeometry(g.left, top >= 0 ? top : g.top + m_offset, width >= 0 ? width : g.width,
                             height >= 0 ? height : g.height);
        control->setVisible(c.visible);
        // QRect::right() is left + width - 1, so 1 is added: left 10 and width 50 give an extent
        // of 60.
        m_extent = m_extent.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
        ++m_created;
    }

    void Bind(QWidget* control, Component& component, BindingKind kind)
    {
        m_form.m_bindings.push_back({control, &component, kind});
    }

    // Besides the binding, this enters the control into the tab order. Data labels and data memos
    // call Bind alone and so stay out of it.
    void AddInputControl(QWidget* control, Component& component, BindingKind kind)
    {
        Bind(control, component, kind);
        m_inputs.push_back({control, Common(component).tag});
    }

    void AddMemo(Component& component, const ComponentBase& c, const QString& ownText, bool fixed)
    {
        QPlainTextEdit* memo = fixed ? new TZVFixMemo(&m_canvas) : new QPlainTextEdit(&m_canvas);
        StyleLike(*memo, c, m_canvas);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Placed first: a fixed memo takes its line capacity from its size at the first text.
        Place(memo, c);
        const QString stored = Stored(c);
        // A stored value of nothing but blanks counts as none and the layout's text is shown;
        // other stored text is passed on untrimmed. In a fixed memo this call triggers the first
        // fit check, so text that is too long is cut here with the message.
        memo->setPlainText(MemoTextOfValue(stored.trimmed().isEmpty() ? ownText : stored));
        // Attached after the initial text, which is thus set before the correction is in place.
        AutoCorrection().Attach(memo);
        AddInputControl(memo, component, BindingKind::Memo);
    }

    void AddInput(Component& component, ::qor::Input& c)
    {
        switch (c.kind) {
        case InputKind::Memo:
        case InputKind::FixMemo:
            AddMemo(component, c, c.text, c.kind == InputKind::FixMemo);
            // AddMemo has just appended its control, so back() is that memo.
            SetHint(*m_inputs.back().control, c.hint);
            return;
        case InputKind::Edit:
            AddEdit(component, c);
            return;
        case InputKind::Date:
            AddDate(component, c);
            return;
        case InputKind::Diagnosis:
            AddDiagnosis(component, c);
            return;
        }
    }

    void AddEdit(Component& component, const ::qor::Input& c)
    {
        auto* edit = new QLineEdit(&m_canvas);
        StyleLike(*edit, c, m_canvas);
        const QString stored = Stored(c);
        // Unlike in a memo, stored blanks count as a value here; an empty string alone falls back
        // to the layout's text.
        edit->setText(stored.isEmpty() ? c.text : stored);
        if (!c.mask.trimmed().isEmpty()) {
            const QRegularExpression pattern(c.mask);
            // A mask that is no valid expression is ignored and the edit takes any text. The
            // validator matches the whole text, so \d{3} accepts exactly three digits. It is a
            // child of the edit and is deleted with it.
            if (pattern.isValid())
                edit->setValidator(new QRegularExpressionValidator(pattern, edit));
        }
        SetHint(*edit, c.hint);
        edit->setAlignment(AlignmentOf(c.align) | Qt::AlignVCenter);
        // The edit is made taller than its component, 20 becoming 26 in integer arithmetic, and
        // grows downwards because the top stays.
        Place(edit, c, -1, c.geometry.height * 13 / 10);
        AddInputControl(edit, component, BindingKind::Edit);
    }

    void AddDate(Component& component, const ::qor::Input& c)
    {
        auto* date = new TZVDropDownMonthCalendar(&m_canvas);
        StyleLike(*date, c, m_canvas);
        date->SetAllowEmpty(true);
        // The field starts empty and is filled from a stored value alone; the layout's text is not
        // used for dates.
        date->Clear();
        const QString stored = Stored(c);
        if (!stored.trimmed().isEmpty()) {
            try {
                date->SetDate(XMLDateTimeToDateTime(stored.trimmed()).date());
            } catch (const Exception&) {
                // Stored text that can't be converted leaves the date empty instead of ending the
                // whole load.
                date->Clear();
            }
        }
        SetHint(*date, c.hint);
        // Widens by half and heightens by three tenths: 80 x 20 becomes 120 x 26.
        Place(date, c, c.geometry.width * 15 / 10, c.geometry.height * 13 / 10);
        AddInputControl(date, component, BindingKind::Date);
    }

    void AddDiagnosis(Component& component, const ::qor::Input& c)
    {
        auto* picker = new TZVDiagnosPicker(&m_canvas);
        StyleLike(*picker, c, m_canvas);
        picker->SetShowCode(c.showCode);
        // The party comes before LoadDiagnoses, which fills the list for it; the form therefore
        // needs its party before LoadForm.
        picker->SetParty(m_form.m_party);
        picker->LoadDiagnoses();
        picker->SetText(Stored(c));
        SetHint(*picker, c.hint);
        Place(picker, c);
        AddInputControl(picker, component, BindingKind::Diagnosis);
    }

    void AddCheckBox(Component& component, CheckBox& c)
    {
        // A data-bound box is disabled below and never gets the focus, so it needs no variant that
        // reacts to it.
        QCheckBox* box = c.IsDataBound() ? new QCheckBox(&m_canvas) : new FormCheckBox(&m_canvas);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        box->setPalette(palette);
        SetHint(*box, c.hint);
        // Centres the 13-pixel box on the component's height: top 10, height 20 and offset 105
        // give 10 + 10 + 105 - 7 = 118. A negative result, as from top 0 and height 10 in the
        // first band, makes Place use the component's own top.
        const int top = c.geometry.top + c.geometry.height / 2 + m_offset - 7;
        Place(box, c, FormCheckBox::kSide, FormCheckBox::kSide, top);
        if (c.IsDataBound()) {
            box->setEnabled(false);
            // The state is read once while building. Without a binding, neither RefreshDataFields
            // nor SaveValues touches this box.
            box->setChecked(c.CheckedForValue(CurrentFieldValue(m_form.m_report->Context(), c.source).toString()));
            return;
        }
        const QString stored = Stored(c);
        // The comparison is exact, with a capital first letter. Any other text, the empty one
        // included, leaves the state the layout gives.
        box->setChecked(stored == u"True" ? true : stored == u"False" ? false : c.checked);
        AddInputControl(box, component, BindingKind::CheckBox);
    }

    void AddDataMemo(Component& component, const DbMemo& c)
    {
        auto* memo = new QPlainTextEdit(&m_canvas);
        StyleLike(*memo, c, m_canvas);
        memo->setReadOnly(true);
        ReadOnlyLook(*memo);
        Place(memo, c);
        Bind(memo, component, BindingKind::DataMemo);
        // Bind has just appended the entry, so back() is this memo; the first text thus comes
        // through the same code as later refreshes.
        m_form.Refresh(m_form.m_bindings.back());
    }

    QLabel* AddLabel(const ComponentBase& c, const QString& text)
    {
        auto* label = new QLabel(text, &m_canvas);
        StyleLike(*label, c, m_canvas);
        label->setAutoFillBackground(!c.transparent);
        label->setWordWrap(c.wordWrap);
        label->setAlignment(AlignmentOf(c.align) | Qt::AlignTop);
        Place(label, c);
        // Must follow Place, which sets the size from the layout and would undo the adjustment.
        if (c.autoSize)
            label->adjustSize();
        return label;
    }

    void AddDataLabel(Component& component, const DbText& c)
    {
        // Starts empty, and stays so if the field is null, since Refresh then leaves the text
        // alone.
        QLabel* label = AddLabel(c, QString());
        Bind(label, component, BindingKind::DataLabel);
        m_form.Refresh(m_form.m_bindings.back());
    }

    void AddImage(const Image& c)
    {
        auto* picture = new QLabel(&m_canvas);
        picture->setPixmap(QPixmap::fromImage(DecodeReportImage(c.data)));
        // Stretches the picture to the component's rectangle without keeping its proportions.
        picture->setScaledContents(true);
        Place(picture, c);
    }

    void AddRichText(const ComponentBase& c, const QString& html)
    {
        auto* rich = new QTextBrowser(&m_canvas);
        StyleLike(*rich, c, m_canvas);
        rich->setHtml(html);
        // A click on a link must not make the browser load another document in place of the form's
        // text.
        rich->setOpenLinks(false);
        ReadOnlyLook(*rich);
        Place(rich, c);
    }

    TfrZVDocForm& m_form;
    QWidget& m_canvas;
    // Top of the current band on the canvas, added to the tops of its components.
    int m_offset = 0;
    int m_created = 0;
    QSize m_extent;
    // In creation order until Build sorts it by tag, so the tab order may be read only after
    // Build.
    std::vector<Input> m_inputs;
};

TfrZVDocForm::TfrZVDocForm(QWidget* owner)
    : QFrame(owner), m_toolPanel(new QWidget(this)), m_nameLabel(new QLabel(QStringLiteral("&Name:"), m_toolPanel)),
      m_nameEdit(new QLineEdit(m_toolPanel)), m_closeButton(new QPushButton(QStringLiteral("Close"), m_toolPanel)),
      m_printButton(new QPushButton(QStringLiteral("Print"), m_toolPanel)),
      m_addressButton(new QPushButton(QStringLiteral("Address"), m_toolPanel)),
      m_helpButton(new QPushButton(QStringLiteral("Help"), m_toolPanel)), m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frZVDocForm"));
    m_toolPanel->setObjectName(QStringLiteral("pnlTools"));
    m_nameEdit->setObjectName(QStringLiteral("edtName"));
    m_nameLabel->setBuddy(m_nameEdit);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_printButton->setObjectName(QStringLiteral("btnPrint"));
    m_addressButton->setObjectName(QStringLiteral("btnAddress"));
    m_helpButton->setObjectName(QStringLiteral("btnHelp"));
    m_pages->setObjectName(QStringLiteral("pcPages"));
    // The name and address controls start hidden; a host that wants them shows them through the
    // accessors.
    m_nameLabel->hide();
    m_nameEdit->hide();
    m_addressButton->hide();
    SetHelpContext(this, kHelpContext);

    auto* tools = new QHBoxLayout(m_toolPanel);
    tools->setContentsMargins(4, 4, 4, 4);
    tools->addWidget(m_nameLabel);
    tools->addWidget(m_nameEdit, 1);
    tools->addStretch();
    for (QPushButton* button : {m_closeButton, m_printButton, m_addressButton, m_helpButton})
        tools->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolPanel);
    layout->addWidget(m_pages, 1);

    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        // When the form is itself the top-level window, the button does nothing.
        if (QWidget* window = this->window(); window != this)
            window->close();
    });
    connect(m_printButton, &QPushButton::clicked, this, &TfrZVDocForm::Print);
    connect(m_addressButton, &QPushButton::clicked, this, [this] {
        if (m_onAddress)
            m_onAddress();
    });
    connect(m_helpButton, &QPushButton::clicked, this, [] { Help().ShowHelpTopic(kHelpContext); });
    // textEdited reports typing but not setText, so a host that sets the name is not called back
    // by its own change.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_onNameChanged)
            m_onNameChanged(text);
    });
}

TfrZVDocForm::~TfrZVDocForm() = default;

void TfrZVDocForm::LoadForm(const QString& text)
{
    if (!m_report)
        throw Exception(QStringLiteral("The form has no report."));
    // Parsed before any page is built, so text that throws leaves no half-built form behind.
    m_values = GetAttachmentData(text);
    m_pageIndex = 0;
    for (::qor::Report* report : FormPageReports(m_report->GetLayout().report)) {
        BuildPage(*report);
        // Counts page reports, also those that get no tab, because GetStoredValue finds the stored
        // page by this index. If the second of three reports is empty, the third still reads
        // stored page 2 though its tab has index 1.
        ++m_pageIndex;
    }
    m_report->SetPipelinesVisible(false);
}

void TfrZVDocForm::BuildPage(::qor::Report& report)
{
    auto* scroll = new FormPageScroll(m_pages);
    // Has no parent until setWidget hands it to the scroll area.
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    QPalette palette = canvas->palette();
    // The canvas fills itself with the Window role, so that role gets the Base colour which
    // transparent components and read-only fields use as well.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    canvas->setPalette(palette);
    PageBuilder builder(*this, *canvas);
    builder.Build(report);
    if (builder.Empty()) {
        // Both are deleted by hand: the canvas has no owner yet, and the scroll area would linger
        // as a child of the tab widget. No binding can point to a deleted control, since controls
        // are placed before they are bound.
        delete canvas;
        delete scroll;
        return;
    }
    // Leaves 8 pixels beyond the outermost controls; an extent of 600 x 800 gives 608 x 808.
    canvas->resize(builder.Extent() + QSize(8, 8));
    scroll->setWidget(canvas);
    m_pages->addTab(scroll, QStringLiteral("Page %1").arg(m_pages->count() + 1));
    // Appended together with the tab, so that InputControls can use the tab index for both. The
    // tab title counts tabs too, so skipped pages leave no gap in the numbers.
    m_tabInputs.append(builder.InputsInTabOrder());
}

QString TfrZVDocForm::GetStoredValue(const QString& name, int pageIndex) const
{
    if (!m_hasStoredValues || pageIndex < 0 || pageIndex >= m_values.ReportPages().size())
        return {};
    const QString* value = m_values.ReportPages().at(pageIndex).Find(name);
    // A missing name and a stored empty value look the same to the caller.
    return value ? *value : QString();
}

void TfrZVDocForm::WriteBack(const Binding& binding) const
{
    // The kind decides the casts below: the control casts are unchecked, while std::get throws if
    // the component holds another alternative. A new kind must therefore be bound to matching
    // types.
    Component& component = *binding.component;
    switch (binding.kind) {
    case BindingKind::Edit:
        std::get<::qor::Input>(component).text = static_cast<QLineEdit*>(binding.control)->text();
        return;
    case BindingKind::Memo: {
        const QString text = static_cast<QPlainTextEdit*>(binding.control)->toPlainText();
        // This kind covers plain memo components as well as inputs of the two memo kinds, which
        // keep their text in different alternatives.
        if (auto* memo = std::get_if<Memo>(&component))
            memo->text = text;
        else
            std::get<::qor::Input>(component).text = text;
        return;
    }
    case BindingKind::Date: {
        // An emptied date clears its field; the edit takes only complete dates.
        const auto* date = static_cast<TZVDropDownMonthCalendar*>(binding.control);
        std::get<::qor::Input>(component).text = date->IsDateEmpty() ? QString() : date->text();
        return;
    }
    case BindingKind::Diagnosis:
        std::get<::qor::Input>(component).text = static_cast<TZVDiagnosPicker*>(binding.control)->Text();
        return;
    case BindingKind::CheckBox:
        std::get<CheckBox>(component).checked = static_cast<QCheckBox*>(binding.control)->isChecked();
        return;
    // These show data from the report's fields, so there is nothing typed to write back.
    case BindingKind::DataLabel:
    case BindingKind::DataMemo:
        return;
    }
}

void TfrZVDocForm::Refresh(const Binding& binding) const
{
    if (binding.kind == BindingKind::DataLabel) {
        const auto& text = std::get<DbText>(*binding.component);
        const QVariant value = CurrentFieldValue(m_report->Context(), text.source);
        // A null field leaves the label's present text, whereas a data memo below is emptied by
        // it.
        if (!value.isNull())
            static_cast<QLabel*>(binding.control)->setText(value.toString());
    } else if (binding.kind == BindingKind::DataMemo) {
        const auto& memo = std::get<DbMemo>(*binding.component);
        static_cast<QPlainTextEdit*>(binding.control)
            ->setPlainText(CurrentFieldValue(m_report->Context(), memo.source).toString());
    }
}

void TfrZVDocForm::RefreshDataFields()
{
    for (const Binding& binding : m_bindings)
        Refresh(binding);
}

QString TfrZVDocForm::SaveValues()
{
    // The order matters: the values must be in the components, and the untagged inputs numbered,
    // before the attachment data is collected. Both steps change the report's layout itself.
    for (const Binding& binding : m_bindings)
        WriteBack(binding);
    ::qor::Report& main = m_report->GetLayout().report;
    NumberUntaggedInputs(main);
    return CollectAttachmentData(main).ToXml();
}

void TfrZVDocForm::Print()
{
    // Hides the pipelines again when Print ends, also by an exception. A report must be set, as it
    // is dereferenced here.
    struct HidePipelines {
        TZVReport& report;
        ~HidePipelines() { report.SetPipelinesVisible(false); }
    } hide{*m_report};
    m_report->SetPipelinesVisible(true);
    // Called for writing the control values into the components; the returned text is not needed
    // for printing.
    SaveValues();
    m_report->Print();
}

QList<QWidget*> TfrZVDocForm::InputControls(int tab) const
{
    // An index outside the tabs, such as -1 for no current tab, gives an empty list.
    return tab >= 0 && tab < m_tabInputs.size() ? m_tabInputs.at(tab) : QList<QWidget*>();
}

} // namespace qor
