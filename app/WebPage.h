#pragma once
#include <string>

// The one page of the web host: its HTML, style and script in one document built into the
// program, so the page fetches nothing from anywhere.
namespace WebPage {

const std::string& Html();

}  // namespace WebPage
