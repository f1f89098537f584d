#pragma once

namespace qor {

class TSnapinImages;

// Indexes of the console's image list that the nodes name.
inline constexpr int kImageServer = 0;
inline constexpr int kImageLogin = 1;
inline constexpr int kImageRoot = 2;
// The picture of the "New ..." and "Add ..." commands.
inline constexpr int kImageNew = kImageRoot;
inline constexpr int kImageFolder = 3;
inline constexpr int kImageUser = 4;
inline constexpr int kImageOpenedCasebooks = 5;
inline constexpr int kImageInactiveUser = 8;
inline constexpr int kImageLoginSessions = 9;
inline constexpr int kImageTerm = 12;
inline constexpr int kImageActiveRegister = 13;
inline constexpr int kImageInactiveRegister = 14;
inline constexpr int kImageSymbols = 16;
inline constexpr int kImageApplicationErrors = 17;
inline constexpr int kImageWaitList = 23;
inline constexpr int kImageDrug = 29;
inline constexpr int kImageSchool = 34;
inline constexpr int kImageChildCare = 35;
inline constexpr int kImageArticle = 38;
inline constexpr int kImageAdminEventLog = 26;
inline constexpr int kAdminImageCount = 39;

// Fills the image list with the console's pictures, kAdminImageCount of them.
void FillAdminImages(TSnapinImages& images);

} // namespace qor
