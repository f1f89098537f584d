#pragma once

// What a user does in the main window's dialogs: typing, clicking, answering a modal dialog, and
// finding a patient in the find-patient dialog.

#include "ChildControls.h"
#include "Error.h"
#include "ImageComboBox.h"
#include "ManualTimers.h"
#include "ModalDialogs.h"
#include "Patientattributes2_GetPatient.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ufrmSelectPatient.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace qor::test {

// The search page's hidden column with the patient id of a row.
inline constexpr int kPatientIdColumn = 4;
inline const QString kOpenFindPatientEntry = QStringLiteral("&Open casebook/Find patient...");

// Runs act on the modal dialog once its loop runs. A failure inside act, or act leaving the dialog
// open, fails the test and closes the dialog, so that the caller's modal loop ends.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    OnNextModal<Dialog>([act = std::move(act)](Dialog& dialog) {
        try {
            act(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << Dialog::staticMetaObject.className() << ": " << error.what();
        }
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog " << Dialog::staticMetaObject.className() << " stayed open";
            dialog.reject();
        }
    });
}

// Focuses the edit of the active dialog and types into it key by key.
inline void TypeInto(QLineEdit& edit, const QString& text)
{
    edit.window()->activateWindow();
    edit.setFocus(Qt::TabFocusReason);
    // On a real X server the dialog becomes active, and so its edit focused, a moment later.
    if (!QTest::qWaitFor([&edit] { return edit.hasFocus(); }, 5000))
        throw Exception(QStringLiteral("%1 takes no focus").arg(edit.objectName()));
    QTest::keyClicks(&edit, text);
}

inline void Click(QPushButton& button)
{
    if (!button.isEnabled())
        throw Exception(QStringLiteral("%1 is disabled").arg(button.objectName()));
    QTest::mouseClick(&button, Qt::LeftButton);
}

// What a user does in the find-patient dialog on the patient attributes module's page.
class PatientFinder {
public:
    PatientFinder(TfrmSelectPatient& dialog, ManualTimers& timers) : m_dialog(dialog), m_timers(timers)
    {
        QApplication::setActiveWindow(&m_dialog);
    }

    TfrmPatientattributesGetPatient& Page() const
    {
        auto* page = qobject_cast<TfrmPatientattributesGetPatient*>(m_dialog.CurrentPage());
        if (!page)
            throw Exception(QStringLiteral("the patient attributes page is not the current tab"));
        return *page;
    }
    QPushButton& RegisterNewButton() const { return *Control<QPushButton>(Page(), "btnRegNewPat"); }
    TZVTreeList& List() const { return *Control<TZVTreeList>(Page(), "TreeList"); }
    // The patient ids of the list's rows.
    QList<int> ListedPatients() const
    {
        QList<int> ids;
        for (int row = 0; row < List().GetRowCount(); ++row)
            ids.append(List().GetCell(kPatientIdColumn, row)->GetText().toInt());
        return ids;
    }

    void SearchByID(const QString& codeNumber)
    {
        TypeInto(*Control<QLineEdit>(Page(), "edtIDcode"), codeNumber);
        Click(*Control<QPushButton>(Page(), "btnSearch"));
    }
    // The birth date typed as ddmmyy; no name searches by the birth date alone.
    void SearchByNameAndBirthDate(const QString& name, const QString& birthDateDigits)
    {
        if (!name.isEmpty())
            TypeInto(*Control<QLineEdit>(Page(), "edtName"), name);
        TypeInto(*Control<QLineEdit>(Page(), "edtBirthDate"), birthDateDigits);
        Click(*Control<QPushButton>(Page(), "btnSearch"));
    }

    // Clicks the patient's row and lets the row rest until the page takes it.
    void ClickPatient(int patientID)
    {
        const int row = List().FindRow(kPatientIdColumn, QString::number(patientID));
        if (row < 0)
            throw Exception(QStringLiteral("patient %1 is not listed").arg(patientID));
        TZVCustomcxTreeList& grid = List().GetGrid();
        const QRect cell = grid.visualRect(grid.model()->index(row, 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    }
    void ChooseCasebook(int journalTypeID)
    {
        auto& combo = *Control<TZVImageComboBox>(m_dialog, "cmbCaseBook");
        if (!combo.isEnabled())
            throw Exception(QStringLiteral("the casebook choice is disabled"));
        combo.setCurrentIndex(combo.IndexOfValue(journalTypeID));
    }
    void PressOk() { Click(*Control<QPushButton>(m_dialog, "btnOK")); }
    void Cancel() { Click(*Control<QPushButton>(m_dialog, "btnCancel")); }

private:
    TfrmSelectPatient& m_dialog;
    ManualTimers& m_timers;
};

} // namespace qor::test
