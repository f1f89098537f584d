#pragma once

#include <QDate>
#include <QString>

namespace qor {

class TZVParty;
class TZVPerson;

// What the main window shows about the active container's party.
struct TContainerCaption {
    // The application title and window caption.
    QString Title;
    // The caption line above the frames.
    QString Name;
    QString Text;
    // The patient is marked private.
    bool ShowPrivate = false;
    // The navigator's title: the unit for "My work", else the casebook.
    QString Wrap;
    // The status bar's casebook panel; empty for "My work".
    QString CasebookPanel;
};

inline constexpr auto kPatientDeceasedText = "Patient deceased %s";

// "My work" names the login user, with the care provider when it is someone else; a casebook
// names its patient (or that the patient died). A working date other than today follows in
// square brackets. Dates are in the locale's short format.
TContainerCaption ContainerCaptionOf(const TZVParty& party, bool myWork, const TZVPerson& loginUser, const QString& unitName,
                                     const QString& casebookName, const QDate& today);

// The working-date drop-down's text: the date (with the time when the party uses time and its time
// was told), two blanks and the care provider, whenever any of them differs from the plain
// default; else empty.
QString WorkingDateText(const TZVParty& party, const TZVPerson& loginUser, const QDate& today);

} // namespace qor
