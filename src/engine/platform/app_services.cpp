/*
 * Keeps a process-wide quit flag and link opener, and vets web addresses before they are opened.
 * openWebLink runs isWebLink first and then calls the installed opener, or only logs the link when
 * there is none. openWithSystem passes its string to SDL without checking it, so the vetting has
 * to happen before it is called.
 */
#include "engine/platform/app_services.hpp"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.hpp"

namespace engine {
namespace {
bool& quitFlag() {
    // A function-local static is set up on first use, so it does not depend on the order in which
    // other files' statics are initialised.
    static bool q = false;
    return q;
}
LinkOpener& opener() {
    static LinkOpener o;
    return o;
}

bool startsWithNoCase(const std::string& s, const char* prefix, std::size_t& len) {
    len = 0;
    while (prefix[len]) {
        if (len >= s.size() || std::tolower(static_cast<unsigned char>(s[len])) != prefix[len]) return false;
        ++len;
    }
    return true;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void requestQuit() { quitFlag() = true; }
bool quitRequested() { return quitFlag(); }
void clearQuitRequest() { quitFlag() = false; }

bool isWebLink(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    std::size_t pos = 0;
    if (!startsWithNoCase(url, "https://", pos) && !startsWithNoCase(url, "http://", pos)) return false;
    // Host: labels of letters, digits and '-', separated by single dots; no user name part.
    std::size_t hostStart = pos;
    bool labelEmpty = true;
    while (pos < url.size() && url[pos] != '/' && url[pos] != ':' && url[pos] != '?' && url[pos] != '#') {
        char c = url[pos];
        if (c == '.') {
            if (labelEmpty) return false;
            labelEmpty = true;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            labelEmpty = false;
        } else {
            return false;  // '@', spaces, brackets, anything odd
        }
        ++pos;
    }
    // labelEmpty is still set when the host ends in a dot, so "a." is refused here, while "a..b"
    // already failed at its second dot.
    if (pos == hostStart || labelEmpty) return false;
    if (pos < url.size() && url[pos] == ':') {
        ++pos;
        std::size_t digits = 0;
        long port = 0;
        while (pos < url.size() && std::isdigit(static_cast<unsigned char>(url[pos]))) {
            // Capping the digits keeps port at 99999 or less, so it cannot overflow before the
            // range test. Leading zeros count as digits: "00080" passes as 80.
            if (++digits > 5) return false;
            port = port * 10 + (url[pos] - '0');
            ++pos;
        }
        if (digits == 0 || port < 1 || port > 65535) return false;
        if (pos < url.size() && url[pos] != '/' && url[pos] != '?' && url[pos] != '#') return false;
    }
    // Path, query and fragment: the characters a link may hold as written, and valid escapes.
    // No quote or dollar sign: a link passes through a desktop helper script on some systems.
    static const std::string allowed = "-._~:/?#[]@!&()*+,;=";
    for (; pos < url.size(); ++pos) {
        char c = url[pos];
        if (c == '%') {
            // The length is tested before the two digits are read, so a link ending in "%4" is
            // refused without reading past its end.
            if (pos + 2 >= url.size() || !isHex(url[pos + 1]) || !isHex(url[pos + 2])) return false;
            pos += 2;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) return false;
        if (std::isalnum(static_cast<unsigned char>(c))) continue;
        if (allowed.find(c) == std::string::npos) return false;
    }
    return true;
}

bool openWebLink(const std::string& url) {
    if (!isWebLink(url)) {
        logWarning("refused to open a link that is not a plain http or https address: \"" + url.substr(0, 200) + "\"");
        return false;
    }
    // With no opener set, the link is only logged and the call still reports success.
    if (!opener()) {
        logInfo("open link: " + url);
        return true;
    }
    return opener()(url);
}

LinkOpener setLinkOpener(LinkOpener o) {
    // The old opener is handed back so the caller can put it in place again later.
    LinkOpener prev = std::move(opener());
    opener() = std::move(o);
    return prev;
}

bool openWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        logWarning(std::string("cannot open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
