/*
 * Cuts up and rewrites SVG as plain text, without building a tree. Split parts the root tag from
 * what it encloses, Attribute looks a value up in that tag, and PrefixIds renames ids by running
 * ReplaceBetween over the body three times. The first of those passes has to finish before the
 * others, because it collects the ids that decide which references change.
 */
#include "bake_art/svg_text.h"

#include <fmt/core.h>

#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vessimor {

SvgText SvgText::Split(const std::string& text) {
    // Without "<svg" `start` is npos, and a search for '>' from there yields npos too, so the test
    // below covers both.
    const size_t start = text.find("<svg");
    const size_t tagEnd = text.find('>', start);
    const size_t end = text.rfind("</svg>");
    if (tagEnd == std::string::npos || end == std::string::npos || end < tagEnd) {
        throw std::runtime_error("no <svg> ... </svg> element");
    }
    return {text.substr(start, tagEnd + 1 - start), text.substr(tagEnd + 1, end - tagEnd - 1)};
}

std::string SvgText::Attribute(std::string_view name) const {
    const std::string open = fmt::format("{}=\"", name);
    for (size_t at = rootTag.find(open); at != std::string::npos; at = rootTag.find(open, at + 1)) {
        // "stroke-width" must not answer for "width".
        if (std::isspace(static_cast<unsigned char>(rootTag[at - 1]))) {
            const size_t start = at + open.size();
            return rootTag.substr(start, rootTag.find('"', start) - start);
        }
    }
    return {};
}

std::string ReplaceBetween(const std::string& text, std::string_view open, std::string_view close,
                           const Rewriter& rewrite) {
    std::string result;
    size_t done = 0;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, done)) {
        const size_t start = at + open.size();
        const size_t end = text.find(close, start);
        if (end == std::string::npos) {
            throw std::runtime_error(fmt::format("{} is not closed by {}", open, close));
        }
        result += text.substr(done, at - done) + rewrite(text.substr(start, end - start));
        // The search goes on behind the closing mark, so what `rewrite` returns is never scanned
        // again.
        done = end + close.size();
    }
    return result + text.substr(done);
}

std::string PrefixIds(const std::string& body, const std::string& prefix) {
    std::set<std::string> own;
    // The leading space keeps attributes such as "data-id" from matching.
    std::string result = ReplaceBetween(body, " id=\"", "\"", [&](const std::string& id) {
        own.insert(id);
        return fmt::format(" id=\"{}{}\"", prefix, id);
    });
    // ReplaceBetween drops both marks, so they are put back here. With the prefix "a-", url(#g)
    // becomes url(#a-g) if the body defines "g", and stays as it is otherwise.
    const auto retarget = [&](const std::string& open, const std::string& close) {
        result = ReplaceBetween(result, open, close, [&](const std::string& id) {
            return open + (own.contains(id) ? prefix : "") + id + close;
        });
    };
    retarget("href=\"#", "\"");
    retarget("url(#", ")");
    return result;
}

// Empty pieces are dropped: "a;;b;" split at ';' gives "a" and "b".
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

} // namespace vessimor
