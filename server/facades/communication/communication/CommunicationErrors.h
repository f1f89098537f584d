#pragma once

namespace qor {

// Server codes of the communication area.
inline constexpr int kInMessageNotFoundCode = 330;
inline constexpr int kInvalidInStatusCode = 331;
inline constexpr int kReceiverUnitUnknownCode = 332;
inline constexpr int kInMessageTooLargeCode = 333;
inline constexpr int kInLogCodeInvalidCode = 334;
inline constexpr int kOutMessageDeliveredCode = 335;
inline constexpr int kSentMessageNotFoundCode = 336;

} // namespace qor
