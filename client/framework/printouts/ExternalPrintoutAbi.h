#pragma once

#include <cstdint>

// The one export of a casebook printout library: "Run", C linkage, eight zero-terminated UTF-16
// texts in this order, never a null pointer (an empty text is a pointer to a zero):
//   1 pupil ids      ",1203,1377,": the patient ids with a comma first, between and last
//   2 ticket         the session ticket
//   3 server         the facade server name ("embedded", "embedded:PATH" or "host:port")
//   4 casebook       the chosen casebook (journal type id), decimal
//   5 unit           the session's unit id, decimal
//   6 title          the printout's title; the casebook export passes the receiver's name
//   7 sections       "<i>1</i>...<i>30</i>": the sections to print; the casebook export passes
//                    its module list ("<i>8</i><i>12</i><i></i>")
//   8 comment        empty from the school and child care frames; the casebook export's comment
// 0 is a failure: the casebook export then gives back the records it ended. The school and child
// care frames ignore the result.
extern "C" {
using TExternalPrintoutRun = std::int32_t (*)(const char16_t* pupilIds, const char16_t* ticket, const char16_t* server,
                                              const char16_t* casebook, const char16_t* unit, const char16_t* title,
                                              const char16_t* sections, const char16_t* comment);
}

inline constexpr char kExternalPrintoutRunExport[] = "Run";
