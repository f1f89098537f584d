// Each demo user walks the main window on the embedded demo: in "My work", in a casebook of each
// casebook type the unit grants and in the patient administration, every navigator entry and every
// entry of the "New" and "Overviews" menus is run, and what it opens is cancelled; a few editors
// are filled from the demo's data and saved instead, and My work is shown after. A step fails
// on an error message the demo does not show on purpose, on an unhandled exception in a message
// or in the error log, on a warning of Qt that tells of a misbuilt widget, and when the main
// window is gone.

#include "ClientModules.h"
#include "DemoWorkflowTest.h"
#include "ErrorLogFile.h"
#include "FramesetPage.h"
#include "PostgresTests.h"
#include "PreViewSlide.h"
#include "ServerTestDatabase.h"
#include "ZVFrame.h"
#include "ZVSlideFrame.h"
#include "Pictures.h"
#include "ZVTreeNavigator.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <tuple>

namespace qor::test {
namespace {

// The overviews whose preview shows all the time; every other one opens with it minimised.
const QStringList kOverviewsWithOpenPreview = {QStringLiteral("qor::TfrmSummaryOverView")};

// Error messages the demo shows on purpose: a step that shows one of these (by its start) passes.
const QStringList kExpectedErrors = {
    // The demo workstation trusts no key for the Danish bill validation library.
    QStringLiteral("Could not load dll for validation of bill"),
    // Access notice: the user's unit has no economy module, or the user is none of its users.
    QStringLiteral("No economy application available on current unit or to current user"),
    // A Danish prescription whose drug source is missing or unreachable.
    QStringLiteral("VEX server-settings not found."),
    QStringLiteral("VEX server connection failed."),
};

// How often a step lets queued events, deferred deletes and the program's timers run, and the
// timers' time each pass moves on: long enough for a frame's delayed load.
constexpr int kSettlePasses = 4;
constexpr qint64 kSettlePassMs = 500;

// A message as asked during a step.
struct AskedMessage {
    QString step;
    MessageRequest request;
};

// Answers every message as a user who declines: Cancel where offered, else No, else the message's
// default; "Close without saving?" with No unless discarding is on. Inputs and file pickers are
// cancelled. Records each message with the step it came in.
class DecliningDialogs final : public DialogService {
public:
    DecliningDialogs() : m_previous(InstallDialogService(this)) {}
    ~DecliningDialogs() override { InstallDialogService(m_previous); }
    DecliningDialogs(const DecliningDialogs&) = delete;
    DecliningDialogs& operator=(const DecliningDialogs&) = delete;

    void SetStep(const QString& step) { m_step = step; }
    void SetDiscarding(bool discarding) { m_discarding = discarding; }
    const QList<AskedMessage>& Asked() const { return m_asked; }

    ModalResult ShowMessage(const MessageRequest& request) override
    {
        m_asked.append({m_step, request});
        if (request.text == QString::fromUtf8(kCloseUnsavedQuestion))
            return m_discarding ? mrYes : mrNo;
        for (MsgDlgBtn declining : {mbCancel, mbNo}) {
            if (request.buttons & declining)
                return ResultOfButton(declining);
        }
        if (request.defaultButton)
            return ResultOfButton(MsgDlgBtn(request.defaultButton));
        for (unsigned button = 1; button <= mbClose; button <<= 1) {
            if (request.buttons & button)
                return ResultOfButton(MsgDlgBtn(button));
        }
        return mrOk;
    }
    std::optional<QString> AskText(const InputRequest&) override { return std::nullopt; }
    QStringList ChooseFiles(const FileRequest&) override { return {}; }

private:
    DialogService* m_previous;
    QString m_step;
    bool m_discarding = false;
    QList<AskedMessage> m_asked;
};

// Rejects every modal dialog as soon as its loop runs (a modal editor cancelled), and records its
// class and title with the step it came in.
class ModalCanceller {
public:
    ModalCanceller()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_shown.append(QStringLiteral("%1: %2 \"%3\"")
                               .arg(m_step, QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start(0);
    }
    void SetStep(const QString& step) { m_step = step; }
    const QStringList& Shown() const { return m_shown; }

private:
    QTimer m_timer;
    QString m_step;
    QStringList m_shown;
};

// Qt's warnings of a widget built wrong, by their start.
const QStringList kWidgetFaultWarnings = {
    QStringLiteral("QLayout: Cannot add a null widget"),
};

// Records Qt's warnings of a widget built wrong while it lives, and hands every message on to
// the handler before it.
class WidgetFaultWarnings {
public:
    WidgetFaultWarnings()
    {
        s_recorder = this;
        s_previous = qInstallMessageHandler(&Record);
    }
    ~WidgetFaultWarnings()
    {
        qInstallMessageHandler(s_previous);
        s_recorder = nullptr;
    }
    WidgetFaultWarnings(const WidgetFaultWarnings&) = delete;
    WidgetFaultWarnings& operator=(const WidgetFaultWarnings&) = delete;

    QStringList Recorded() const
    {
        const std::lock_guard lock(m_mutex);
        return m_recorded;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (WidgetFaultWarnings* recorder = s_recorder;
            recorder && type == QtWarningMsg &&
            std::any_of(kWidgetFaultWarnings.begin(), kWidgetFaultWarnings.end(),
                        [&](const QString& fault) { return message.startsWith(fault); })) {
            const std::lock_guard lock(recorder->m_mutex);
            recorder->m_recorded.append(message);
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline std::atomic<WidgetFaultWarnings*> s_recorder{nullptr};
    static inline QtMessageHandler s_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_recorded;
};

// Errors one entry shows on purpose outside the units whose casebooks offer its module.
struct ExpectedEntryError {
    QString entry;
    QString message;
};
const ExpectedEntryError kExpectedEntryErrors[] = {
    // A new talon reads the patient's talon attributes, which only units offering talons may read.
    {QStringLiteral("mnuNew: muNewTalon"), QStringLiteral("You dont have read access")},
};

bool IsExpectedError(const QString& step, const QString& text)
{
    return std::any_of(kExpectedErrors.begin(), kExpectedErrors.end(),
                       [&](const QString& expected) { return text.startsWith(expected); }) ||
           std::any_of(std::begin(kExpectedEntryErrors), std::end(kExpectedEntryErrors), [&](const ExpectedEntryError& expected) {
               return step.endsWith(expected.entry) && text == expected.message;
           });
}

bool TellsOfAnException(const QString& text)
{
    return text.contains(QLatin1String("Unhandled exception"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("exception"), Qt::CaseInsensitive);
}

// Picks the first of the demo registers' diagnoses the editor's search finds; false when the
// casebook's registers hold none of them.
bool PickDemoDiagnosis(QWidget& editor)
{
    Control<QTabWidget>(editor, "pgcDiagnose")->setCurrentIndex(0);
    auto* add = Control<QPushButton>(editor, "btnAdd");
    for (const char* code : {"J06", "L20", "F41"}) {
        Control<QLineEdit>(editor, "edtDiaSeek")->setText(QString::fromLatin1(code));
        Control<QPushButton>(editor, "btnDiaSeek")->click();
        if (add->isEnabled()) {
            add->click();
            return true;
        }
    }
    return false;
}

bool WriteYellowNote(QWidget& editor)
{
    QTest::keyClicks(Control<QPlainTextEdit>(editor, "memText"), QStringLiteral("Call back about the results"));
    return true;
}

// An editor the walk fills and saves instead of cancelling: the "New" entry that opens it, its
// frame class, the patient's stored rows it adds to, and its filling, false where the demo has
// nothing to fill it with.
struct SavedEditor {
    const char* entry;
    const char* frameClass;
    const char* storedRows;
    bool (*fill)(QWidget& editor);
};

const SavedEditor kSavedEditors[] = {
    {"muNewDiagnose", "qor::TfrmDiagnoseNew",
     "SELECT COUNT(*) FROM data_rows WHERE patient_id = :patient AND module_table = 'diagnose_rows'", PickDemoDiagnosis},
    {"muNewYellowNote", "qor::TfrmYellowNoteEdit", "SELECT COUNT(*) FROM yellow_notes WHERE patient_id = :patient",
     WriteYellowNote},
};

const SavedEditor* SavedEditorOf(const QString& entry)
{
    for (const SavedEditor& editor : kSavedEditors) {
        if (entry == QLatin1String(editor.entry))
            return &editor;
    }
    return nullptr;
}

// A demo user, the demo patient whose casebooks the walk opens, and the unit the user chooses
// at login (none: the unit the login dialog offers first).
struct DemoWalker {
    const char* user;
    const char* patientCode;
    const char* unit = nullptr;
    const char* name = user;
};

void PrintTo(const DemoWalker& walker, std::ostream* out)
{
    *out << walker.name;
}

// The leaf entries of the menu and its submenus, filled as for showing.
void CollectEntries(QMenu& menu, QList<QAction*>& entries)
{
    emit menu.aboutToShow();
    for (QAction* entry : menu.actions()) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        if (entry->menu())
            CollectEntries(*entry->menu(), entries);
        else
            entries.append(entry);
    }
}

// The name the walk gives a menu entry: its object name, else its text.
QString EntryName(const QAction& entry)
{
    return entry.objectName().isEmpty() ? entry.text() : entry.objectName();
}

// The entry that is the n-th (from 0) of that name; null when there are fewer.
QAction* NthEntryNamed(const QList<QAction*>& entries, const QString& name, int n)
{
    for (QAction* entry : entries) {
        if (EntryName(*entry) == name && n-- == 0)
            return entry;
    }
    return nullptr;
}

// The embedded demo the walk runs on: a copy of the SQLite file, or the same demo made on a
// PostgreSQL schema of its own.
class WalkDemo {
public:
    explicit WalkDemo(TestBackend backend)
    {
        const QString password = QString::fromLatin1(kPassword);
        if (backend == TestBackend::SQLite) {
            const QString path = m_folder.filePath(QStringLiteral("walk.db"));
            m_endpoint = OpenEmbeddedDemoCopy(path, password);
            m_database = std::make_shared<Database>(QStringLiteral("sqlite:") + path);
            return;
        }
        m_schema = std::make_unique<TestDatabase>(backend, ServerMigrations());
        m_database = m_schema->Get();
        InitServerDemo(*m_database, DemoOptions{password});
        m_endpoint = MakeServerEndpoint(m_database);
    }

    const std::shared_ptr<FacadeEndpoint>& Endpoint() const { return m_endpoint; }
    Database& Data() const { return *m_database; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TestDatabase> m_schema;
    std::shared_ptr<Database> m_database;
    std::shared_ptr<FacadeEndpoint> m_endpoint;
};

using WalkParam = std::tuple<TestBackend, DemoWalker>;

class WalkWorkflowTest : public DemoWorkflowTest, public ::testing::WithParamInterface<WalkParam> {
protected:
    static void SetUpTestSuite() { RegisterClientModules(); }

    static void TearDownTestSuite()
    {
        DemoWorkflowTest::TearDownTestSuite();
        s_demos.clear();
    }

    // The backend's demo, made on its first walk.
    void SetUp() override
    {
        const TestBackend backend = std::get<TestBackend>(GetParam());
        if (const std::optional<std::string> reason = UnavailableReason(backend))
            QOR_SKIP_WITHOUT_POSTGRES(*reason);
        std::unique_ptr<WalkDemo>& demo = s_demos[backend];
        if (!demo)
            demo = std::make_unique<WalkDemo>(backend);
        m_demo = demo.get();
        SetEmbeddedEndpointFactory([endpoint = demo->Endpoint()](const QString&) { return endpoint; });
    }

    const DemoWalker& Walker() const { return std::get<DemoWalker>(GetParam()); }

    void TearDown() override
    {
        for (const AskedMessage& asked : m_dialogs.Asked())
            std::cout << "  message in " << asked.step.toStdString() << ": " << asked.request.text.toStdString() << '\n';
        for (const QString& modal : m_modals ? m_modals->Shown() : QStringList())
            std::cout << "  modal in " << modal.toStdString() << '\n';
        for (const QString& step : m_switched)
            std::cout << "  showed another container: " << step.toStdString() << '\n';
        for (const QString& step : m_notOffered)
            std::cout << "  no longer offered: " << step.toStdString() << '\n';
        for (const QString& step : m_saved)
            std::cout << "  saved: " << step.toStdString() << '\n';
        DemoWorkflowTest::TearDown();
    }

    bool LogIn(const DemoWalker& walker)
    {
        const char* user = walker.user;
        m_window = std::make_unique<TfrmMain>([walker](TfrmLogin& dialog) {
            return walker.unit ? LogInAt(dialog, QString::fromLatin1(walker.user), QString::fromUtf8(walker.unit))
                               : LogInAs(dialog, QString::fromLatin1(walker.user));
        });
        m_alive = m_window.get();
        m_window->resize(1200, 850);
        m_window->show();
        // The login dialog is answered by the script; the modals after it are cancelled.
        m_modals.emplace();
        Settle();
        for (const QString& warning : m_warnings.Recorded())
            ADD_FAILURE() << user << " / log in: " << warning.toStdString();
        return m_window->IsLoggedIn();
    }

    void Settle()
    {
        for (int pass = 0; pass < kSettlePasses; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_timers.Advance(kSettlePassMs);
        }
        QCoreApplication::processEvents();
    }

    // The casebook types the user's unit grants, in id order.
    QList<int> GrantedJournalTypes()
    {
        SqlQuery query(m_demo->Data(), QStringLiteral("SELECT journal_type_id FROM journal_type_access "
                                                      "WHERE unit_id = :unit AND access_level > 0 "
                                                      "ORDER BY journal_type_id"));
        query.Bind(QStringLiteral("unit"), Window().UserRec().unitId).Exec();
        QList<int> types;
        while (query.Next())
            types.append(query.Value(0).toInt());
        return types;
    }
    int PatientByCode(const char* codeNumber)
    {
        return SqlQuery(m_demo->Data(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(codeNumber))
            .ExecScalar()
            .toInt();
    }

    // The frames of every container of the window.
    QList<QPointer<TZVFrame>> OpenFrames() const
    {
        QList<QPointer<TZVFrame>> frames;
        for (TZVFrame* frame : m_alive ? m_alive->findChildren<TZVFrame*>() : QList<TZVFrame*>())
            frames.append(frame);
        return frames;
    }

    // An overview's preview as the frame opened: minimised, or open for the overviews that always
    // show it. No step opens a preview, so a state the walk kept is a minimised one too.
    void ExpectPreviewAsOpened(const TZVFrame& frame) const
    {
        const auto* overview = qobject_cast<const TZVSlideFrame*>(&frame);
        if (!overview || !overview->PreViewSlide()->isVisibleTo(overview))
            return;
        const QString name = QString::fromLatin1(frame.metaObject()->className());
        EXPECT_EQ(overview->PreViewSlide()->IsMiniMized(), !kOverviewsWithOpenPreview.contains(name))
            << m_step.toStdString() << ": the preview of " << name.toStdString();
    }

    // Closes the frame as its tab's close does; a modified one is kept on the first "Close without
    // saving?" and closed on the second.
    void CancelFrame(TZVFrame& frame)
    {
        const QString name = QString::fromLatin1(frame.metaObject()->className());
        if (frame.CloseFrame())
            return;
        m_dialogs.SetDiscarding(true);
        const bool closed = frame.CloseFrame();
        m_dialogs.SetDiscarding(false);
        if (!closed)
            ADD_FAILURE() << m_step.toStdString() << ": " << name.toStdString() << " stays open";
    }

    // What a step showed the user: frames it opened, modals, messages and a container switch.
    struct Shown {
        qsizetype frames = 0;
        qsizetype modals = 0;
        qsizetype messages = 0;
        int container = -1;
    };
    Shown ShownNow() const
    {
        return {OpenFrames().size(), m_modals->Shown().size(), m_dialogs.Asked().size(), m_alive->ActiveIndex()};
    }

    // Runs act as the step of that name, cancels every frame it opened and checks what came;
    // shown, when given, checks what the step showed before its frames are cancelled.
    void Step(const QString& name, const std::function<void()>& act, const std::function<void(const Shown& before)>& shown = {})
    {
        m_step = name;
        m_dialogs.SetStep(name);
        m_modals->SetStep(name);
        const qsizetype messagesBefore = m_dialogs.Asked().size();
        const qsizetype loggedBefore = ErrorLogFile::ForCurrentUser().Entries().size();
        const qsizetype warnedBefore = m_warnings.Recorded().size();
        const QList<QPointer<TZVFrame>> before = OpenFrames();
        const Shown shownBefore = ShownNow();
        try {
            act();
            Settle();
            if (shown && m_alive)
                shown(shownBefore);
            for (const QPointer<TZVFrame>& frame : OpenFrames()) {
                if (frame && !before.contains(frame)) {
                    ExpectPreviewAsOpened(*frame);
                    CancelFrame(*frame);
                }
            }
            Settle();
        } catch (const std::exception& error) {
            ADD_FAILURE() << name.toStdString() << ": " << error.what();
        }
        ExpectNothingWentWrong(messagesBefore, loggedBefore, warnedBefore);
    }

    void ExpectNothingWentWrong(qsizetype messagesBefore, qsizetype loggedBefore, qsizetype warnedBefore)
    {
        const std::string step = m_step.toStdString();
        ASSERT_TRUE(m_alive) << step << ": the main window is gone";
        EXPECT_TRUE(m_alive->IsLoggedIn()) << step;
        for (qsizetype index = messagesBefore; index < m_dialogs.Asked().size(); ++index) {
            const MessageRequest& message = m_dialogs.Asked().at(index).request;
            EXPECT_FALSE(TellsOfAnException(message.text)) << step << ": " << message.text.toStdString();
            if (message.type == MsgDlgType::mtError) {
                EXPECT_TRUE(IsExpectedError(m_step, message.text)) << step << ": " << message.text.toStdString();
            }
        }
        const QList<ErrorLogEntry> logged = ErrorLogFile::ForCurrentUser().Entries();
        for (qsizetype index = loggedBefore; index < logged.size(); ++index) {
            EXPECT_FALSE(logged.at(index).Text.contains(QLatin1String("Unhandled exception")))
                << step << ": " << logged.at(index).Text.toStdString();
        }
        const QStringList warned = m_warnings.Recorded();
        for (qsizetype index = warnedBefore; index < warned.size(); ++index)
            ADD_FAILURE() << step << ": " << warned.at(index).toStdString();
    }

    QString StepName(const QString& container, const QString& entry) const
    {
        return QStringLiteral("%1 / %2 / %3").arg(QString::fromLatin1(Walker().name), container, entry);
    }

    // A step of the walk through the shown container: an entry that shows another container is
    // noted, and the walk goes back to the container it walks.
    void StepIn(const QString& name, const std::function<void()>& act, const std::function<void(const Shown& before)>& shown = {})
    {
        const int walked = Window().ActiveIndex();
        Step(name, act, shown);
        if (m_alive && m_alive->ActiveIndex() != walked) {
            m_switched.append(name);
            m_alive->ShowContainer(walked);
            Settle();
        }
    }

    // Every module entry of the shown container's navigator, activated as by Enter. An entry
    // with an action shows something: a frame of its module, a modal, a message or another
    // container.
    void WalkNavigator(const QString& container)
    {
        QList<std::pair<QString, int>> entries;
        for (QTreeWidgetItemIterator it(&Window().ActiveContainer()->Navigator()); *it; ++it) {
            if (const auto* item = dynamic_cast<const TZVNavigatorItem*>(*it); item && !item->IsGroup())
                entries.append({item->text(0), item->GetOverviewAction() ? item->GetModuleID() : 0});
        }
        EXPECT_FALSE(entries.isEmpty()) << container.toStdString() << " has no navigator entries";
        for (const auto& [caption, moduleId] : entries) {
            const auto act = [this, caption] {
                TZVCustomTreeNavigator& navigator = Window().ActiveContainer()->Navigator();
                const QList<QTreeWidgetItem*> items = navigator.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
                if (items.isEmpty())
                    throw Exception(QStringLiteral("the navigator lost its entry"));
                navigator.setCurrentItem(items.first());
                QTest::keyClick(&navigator, Qt::Key_Return);
            };
            const auto showsSomething = [this, moduleId](const Shown& before) {
                const Shown after = ShownNow();
                const TZVFrame* active = Window().ActiveContainer()->GetActiveFrame();
                EXPECT_TRUE(after.frames > before.frames || after.modals > before.modals || after.messages > before.messages ||
                            after.container != before.container || (active && ModuleIDToInt(active->ModuleId()) == moduleId))
                    << m_step.toStdString() << ": nothing is shown";
            };
            StepIn(StepName(container, QStringLiteral("navigator: ") + caption), act,
                   moduleId ? std::function<void(const Shown&)>(showsSomething) : nullptr);
        }
    }

    int StoredRows(const SavedEditor& editor)
    {
        return SqlQuery(m_demo->Data(), QString::fromLatin1(editor.storedRows))
            .Bind(QStringLiteral("patient"), m_patient)
            .ExecScalar()
            .toInt();
    }

    // The editor the entry opened, filled and saved: its row is stored and it is unmodified;
    // then My work is shown and the walk goes back. Nothing where the demo cannot fill it.
    void SaveOpenedEditor(const SavedEditor& saved, const QList<QPointer<TZVFrame>>& before)
    {
        Settle();
        TZVFrame* editor = nullptr;
        for (const QPointer<TZVFrame>& frame : OpenFrames()) {
            if (frame && !before.contains(frame) && QLatin1String(frame->metaObject()->className()) == saved.frameClass)
                editor = frame;
        }
        ASSERT_NE(editor, nullptr) << m_step.toStdString() << ": no " << saved.frameClass;
        if (!saved.fill(*editor))
            return;
        const int stored = StoredRows(saved);
        EXPECT_TRUE(editor->Save()) << m_step.toStdString();
        Settle();
        EXPECT_EQ(StoredRows(saved), stored + 1) << m_step.toStdString();
        EXPECT_FALSE(editor->IsModified()) << m_step.toStdString();
        m_saved.append(m_step);
        const int walked = Window().ActiveIndex();
        Window().ShowContainer(0);
        Settle();
        Window().ShowContainer(walked);
    }

    // Every enabled entry of the bar's menu of that name, chosen in turn.
    void WalkMenu(const QString& container, const char* menuName)
    {
        auto* menu = Control<QMenu>(Window(), menuName);
        QList<QAction*> entries;
        CollectEntries(*menu, entries);
        // Modules may give their entries the same name: each is walked as the n-th of its name.
        QList<std::pair<QString, int>> walked;
        QMap<QString, int> seen;
        for (const QAction* entry : entries) {
            const QString name = EntryName(*entry);
            const int occurrence = seen[name]++;
            if (entry->isEnabled())
                walked.append({name, occurrence});
        }
        for (const auto& [entryName, occurrence] : walked) {
            const QString step = occurrence == 0 ? entryName : QStringLiteral("%1 (%2)").arg(entryName).arg(occurrence + 1);
            StepIn(StepName(container, QString::fromLatin1(menuName) + QStringLiteral(": ") + step),
                   [this, menuName, entryName, occurrence] {
                       QList<QAction*> current;
                       CollectEntries(*Control<QMenu>(Window(), menuName), current);
                       QAction* found = NthEntryNamed(current, entryName, occurrence);
                       // An entry that follows the shown frame may be gone once the step before closed it.
                       if (!found || !found->isEnabled()) {
                           m_notOffered.append(m_step);
                           return;
                       }
                       const QList<QPointer<TZVFrame>> before = OpenFrames();
                       found->trigger();
                       if (const SavedEditor* saved = SavedEditorOf(entryName))
                           SaveOpenedEditor(*saved, before);
                   });
        }
    }

    // Every entry of the shown navigator reads in full: its text and icon fit in its row, beside
    // the vertical scroll bar.
    void ExpectNavigatorEntriesReadInFull(const QString& container)
    {
        TZVCustomTreeNavigator& navigator = Window().ActiveContainer()->Navigator();
        QStyleOptionViewItem option;
        option.initFrom(&navigator);
        option.widget = &navigator;
        const int iconExtent = navigator.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &navigator);
        option.decorationSize = navigator.iconSize().isValid() ? navigator.iconSize() : QSize(iconExtent, iconExtent);
        for (QTreeWidgetItemIterator it(&navigator); *it; ++it) {
            navigator.scrollToItem(*it);
            const QRect row = navigator.visualItemRect(*it);
            const int needed = navigator.itemDelegate()->sizeHint(option, navigator.indexAt(row.center())).width();
            EXPECT_LE(row.left() + needed, std::min(row.right() + 1, navigator.viewport()->width()))
                << container.toStdString() << ": the navigator cuts " << (*it)->text(0).toStdString();
        }
    }

    // No module entry of the shown navigator shows the neutral placeholder for its picture.
    void ExpectNavigatorEntriesShowTheirPictures(const QString& container)
    {
        const QImage placeholder = RenderPicture(QStringLiteral("placeholder"), 16).toImage();
        for (QTreeWidgetItemIterator it(&Window().ActiveContainer()->Navigator()); *it; ++it) {
            const auto* item = dynamic_cast<const TZVNavigatorItem*>(*it);
            if (!item || item->IsGroup() || item->icon(0).isNull())
                continue;
            EXPECT_NE(item->icon(0).pixmap(16).toImage(), placeholder)
                << container.toStdString() << ": " << item->text(0).toStdString() << " has no picture";
        }
    }

    void WalkContainer(const QString& container)
    {
        ExpectNavigatorEntriesReadInFull(container);
        ExpectNavigatorEntriesShowTheirPictures(container);
        WalkNavigator(container);
        WalkMenu(container, "mnuNew");
        WalkMenu(container, "mnuOverviews");
        ExpectNavigatorEntriesReadInFull(container);
        SaveScreen(container);
    }

    // The shown container saved beside the test for a look.
    void SaveScreen(const QString& container)
    {
        QString fileName = QStringLiteral("walk-%1-%2-%3.png")
                               .arg(QString::fromStdString(BackendName(std::get<TestBackend>(GetParam()))),
                                    QString::fromLatin1(Walker().name), container);
        fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
        EXPECT_TRUE(Window().grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(fileName), "PNG"));
    }

    static inline std::map<TestBackend, std::unique_ptr<WalkDemo>> s_demos;
    WalkDemo* m_demo = nullptr;
    ManualTimers m_timers;
    WidgetFaultWarnings m_warnings;
    DecliningDialogs m_dialogs;
    std::optional<ModalCanceller> m_modals;
    QPointer<TfrmMain> m_alive;
    QString m_step;
    QStringList m_notOffered;
    QStringList m_switched;
    QStringList m_saved;
    int m_patient = 0;
};

TEST_P(WalkWorkflowTest, EveryEntryOfEveryContainerOpensAndCancels)
{
    ASSERT_TRUE(LogIn(Walker())) << Walker().name << " is not logged in";
    const int patient = PatientByCode(Walker().patientCode);
    ASSERT_NE(patient, 0);
    m_patient = patient;

    WalkContainer(QStringLiteral("My work"));
    QList<int> journalTypes = GrantedJournalTypes();
    EXPECT_FALSE(journalTypes.isEmpty()) << "the unit grants no casebook type";
    journalTypes.append(kPatientAdmJournalTypeId);
    for (int journalType : journalTypes) {
        const QString container = journalType == kPatientAdmJournalTypeId ? QStringLiteral("patient administration")
                                                                          : QStringLiteral("casebook %1").arg(journalType);
        Step(StepName(container, QStringLiteral("open")),
             [&] { Window().ExecuteCommand(QStringLiteral("Journal:%1:%2#NoPopUp#NoMacro#").arg(journalType).arg(patient)); });
        ASSERT_TRUE(m_alive);
        const int index = Window().FindContainer(patient, journalType);
        ASSERT_GT(index, 0) << container.toStdString() << " did not open";
        ASSERT_EQ(Window().ActiveIndex(), index) << container.toStdString();
        WalkContainer(container);
        Step(StepName(container, QStringLiteral("close")),
             [this] { Control<QAction>(Window(), "act03ClosePatient")->trigger(); });
        ASSERT_TRUE(m_alive);
        EXPECT_EQ(Window().FindContainer(patient, journalType), -1) << container.toStdString() << " stays open";
        EXPECT_EQ(Window().ActiveIndex(), 0) << container.toStdString() << ": My work is not shown again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DemoUsers, WalkWorkflowTest,
    ::testing::Combine(::testing::ValuesIn(AllBackends()),
                       ::testing::Values(DemoWalker{"anna", "194803122383"}, DemoWalker{"mads", "0503721961"},
                                         DemoWalker{"admin", "194803122383"},
                                         DemoWalker{"anna", "11089012757", "Rīgas ģimenes ārstu prakse", "anna_riga"})),
    [](const ::testing::TestParamInfo<WalkParam>& info) {
        return BackendName(std::get<TestBackend>(info.param)) + "_" + std::get<DemoWalker>(info.param).name;
    });

} // namespace
} // namespace qor::test
