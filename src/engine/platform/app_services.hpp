#pragma once
// What the game asks of the device: quitting and opening a web link. The screen size is in
// screen.hpp. The desktop front end installs the real link opener; elsewhere (headless runs,
// tests) links are only logged, so a bot pressing a "rate us" button opens no browser.
#include <functional>
#include <string>

namespace engine {

// Asks the front end to close the game at the end of the frame.
void requestQuit();
bool quitRequested();
void clearQuitRequest();

// An absolute http or https link with a host, in plain ASCII (other characters
// percent-encoded), at most 2048 characters. Nothing else is ever handed to the system.
bool isWebLink(const std::string& url);
// Validates and hands the link to the opener. False when the link is refused or fails.
bool openWebLink(const std::string& url);

using LinkOpener = std::function<bool(const std::string& url)>;
// Replaces the opener and returns the previous one. An empty opener restores logging only.
LinkOpener setLinkOpener(LinkOpener opener);
// The desktop opener: SDL_OpenURL, which starts no shell.
bool openWithSystem(const std::string& url);

}  // namespace engine
