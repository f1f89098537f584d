#pragma once

#include "DataRowFacade.h"

#include <array>

// Pure-tone hearing thresholds of both ears, each examination a versioned journal row of the
// data-row engine on the co-class "Audiometry" (docs/protocol.md, Audiometry).
namespace qor::AudiometryFacade {

inline constexpr FacadeCoClass kCoClass{"Audiometry"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{306CC051-9C3F-4084-A5E5-3AF05629B298}";
// The audiometry module's id in the client (miAudiometry).
inline constexpr int kAudiometryModuleID = 19;

// The test frequencies in Hz, in their fixed order; the first kVisibleFrequencies are shown,
// the others only kept.
inline constexpr std::array<int, 13> kFrequencies{125, 250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000, 12000, 16000};
inline constexpr int kVisibleFrequencies = 11;

namespace Fields {
// The threshold fields of an ear at a frequency, "Right125Hz" ... "Left16000Hz"; null when not
// measured.
inline QString Right(int frequency)
{
    return QStringLiteral("Right%1Hz").arg(frequency);
}
inline QString Left(int frequency)
{
    return QStringLiteral("Left%1Hz").arg(frequency);
}
inline const QString kNoRemarkRight = QStringLiteral("NoRemarkRight");
inline const QString kNoRemarkLeft = QStringLiteral("NoRemarkLeft");
inline const QString kComment = QStringLiteral("Comment");
} // namespace Fields

// The thirteen right-ear thresholds, the thirteen left-ear ones, the two no-remark marks and
// the comment in the table audiometry_rows; client module 19.
DataRowModule AudiometryModule();

inline constexpr DataRowOperations kRows{kCoClass};

} // namespace qor::AudiometryFacade
