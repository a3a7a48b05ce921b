// The pages of the program's web site and the one way to open them.
#pragma once

#include <string>
#include <string_view>

#include "report/report.h"
#include "session/platform.h"

namespace gunamela::session {

namespace pages {
inline constexpr std::string_view kHome = "home-page";
inline constexpr std::string_view kHelp = "help-web-page";
inline constexpr std::string_view kDownload = "download-web-page";
inline constexpr std::string_view kDonate = "donate";
inline constexpr std::string_view kCoBrand = "co-brand";
inline constexpr std::string_view kFullyBranded = "fully-branded";
}  // namespace pages

// The site address + "/gunamela/ssd.php?page=" + the page key.
inline std::string PageAddress(std::string_view page_key) {
  std::string address(report::kSiteAddress);
  address += "/gunamela/ssd.php?page=";
  address += page_key;
  return address;
}

inline void OpenWebPage(Platform& platform, std::string_view page_key) {
  platform.OpenWebAddress(PageAddress(page_key));
}

}  // namespace gunamela::session
