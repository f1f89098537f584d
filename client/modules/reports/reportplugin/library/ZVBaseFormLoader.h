#pragma once

#include "DataSet.h"
#include "ReportPluginAbi.h"
#include "SignedLibrary.h"
#include "TextBuffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QEvent;

namespace qor {

// How a library's texts travel: 8-bit (UTF-8) or UTF-16.
enum class PluginTextWidth { Utf8, Utf16 };

// The client's side of one loaded plug-in library of one interface version: calls its exports
// (named with the version's suffix) and places its form in the panel. A missing export is
// skipped: its text stays empty, no window, no record set.
class TZVBaseFormLoader : public QObject {
    Q_OBJECT

public:
    ~TZVBaseFormLoader() override;

    // Takes the verified library.
    void LoadLibrary(SignedLibrary library);
    // Closes a shown form and unloads the library.
    void Unload();

    // An address inside the library's code; nullptr when none is loaded.
    const void* CodeAddress() const;
    QWidget* Panel() const { return m_panel; }
    QWidget* LibraryWindow() const { return m_libraryWindow; }
    bool HasWindow() const { return m_libraryWindow != nullptr; }
    int FormIndex() const { return m_formIndex; }
    QString Title() const { return m_title; }
    QString QueryName() const { return m_queryName; }
    void SetOwnerWindow(QWidget* owner) { m_ownerWindow = owner; }
    void SetMinorVersion(int minor) { m_minorVersion = minor; }
    int MinorVersion() const { return m_minorVersion; }
    // Handed to the library with its tool buttons.
    void SetButtonStateTarget(void* context, QorButtonStateCallback callback);

    QString GetGUID();
    QString GetRunParamInfo();
    QString GetSelectionList();
    QString GetParamList(const QString& name);
    QString GetXRecordList();
    QString GetFormInfo(int index);
    QString GetTemplateName();
    // The user's selection as a one-row data set of one memo field per line; nullptr without lines.
    std::unique_ptr<DataSet> GetSelection();

    virtual void LoadForm(int formIndex) = 0;
    virtual void CloseForm() = 0;
    // Where the library wrote the main record set: a file in the session folder.
    virtual std::optional<QString> GetRecordName() = 0;
    virtual std::unique_ptr<DataSet> GetXRecord(const QString& name) = 0;
    virtual QString GetButtons(int formIndex);
    virtual void ExecuteButton(const QString& name);
    // An event of the application's event loop; true when it is handled and goes no further.
    virtual bool HandleMessage(QObject* target, QEvent* event) = 0;
    // Prepares the panel for the form.
    virtual void AttachHost() = 0;

signals:
    void TitleChanged();
    void Trace(const QString& text);
    void FocusInside(bool inside);
    void ReadyChanged(bool ready);
    void ActiveChanged(bool active);
    void CloseReport();

protected:
    TZVBaseFormLoader(QWidget* panel, QString suffix, PluginTextWidth width);

    void SetPanel(QWidget* panel) { m_panel = panel; }
    void SetTitle(const QString& title);
    void ReadTitle();
    void SetQueryName(const QString& name) { m_queryName = name; }
    void SetFormIndex(int formIndex) { m_formIndex = formIndex; }
    void SetLibraryWindow(QWidget* window) { m_libraryWindow = window; }
    // The library's window grown to at least what its layout asks for (a form made but not yet
    // shown has no size of its own), with its frame.
    static QSize FittedFormSize(QWidget& window);
    QWidget* OwnerWindow() const { return m_ownerWindow; }
    void* ButtonStateContext() const { return m_buttonContext; }
    QorButtonStateCallback ButtonStateCallback() const { return m_buttonCallback; }
    PluginTextWidth Width() const { return m_width; }

    // The export baseName with the version's suffix, or the name as it stands.
    template <typename Function>
    Function SuffixedExport(const char* baseName) const
    {
        return reinterpret_cast<Function>(Symbol(QByteArray(baseName) + m_suffix.toLatin1()));
    }
    template <typename Function>
    Function PlainExport(const char* name) const
    {
        return reinterpret_cast<Function>(Symbol(QByteArray(name)));
    }

    // The text export baseName (with suffix) called as (form index, buffer, size).
    QString FormText(const char* baseName, std::int32_t capacity, bool retry = true, BufferRead read = BufferRead::ToZero) const;
    // Called as (index, buffer, size).
    QString IndexText(const char* baseName, std::int32_t index, std::int32_t capacity) const;
    // Called as (form index, name, buffer, size); an 8-bit library gets name in UTF-8.
    QString NamedFormText(const char* baseName, const QString& name, std::int32_t capacity) const;

private:
    void* Symbol(const QByteArray& name) const;
    // call(tag) with a null pointer of the library's character type as the tag.
    template <typename Call>
    QString ByWidth(Call call) const;
    QString IndexTextAt(const char* baseName, std::int32_t index, std::int32_t capacity, bool retry, BufferRead read) const;

    QPointer<QWidget> m_panel;
    std::optional<SignedLibrary> m_library;
    QString m_title;
    QString m_queryName;
    QPointer<QWidget> m_ownerWindow;
    int m_minorVersion = 0;
    QString m_suffix;
    PluginTextWidth m_width;
    int m_formIndex = -1;
    QPointer<QWidget> m_libraryWindow;
    void* m_buttonContext = nullptr;
    QorButtonStateCallback m_buttonCallback = nullptr;
};

// The caption a library window shows, at most 256 characters.
QString LibraryWindowTitle(const QWidget* window);

} // namespace qor
