/*
 * Turns property-list XML into a tree of Value nodes. The text is first parsed into a pugixml
 * document; after a check of its root, parseNode converts the first element inside, recursing
 * through parseDict and parseArray with a growing depth. A fault found on the way is thrown as
 * ParseError and caught in parse, so a broken file yields a null Value and not half a tree. The
 * file readers sit on top and find and load the text first.
 */
#include "engine/assets/PlistReader.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <pugixml.hpp>
#include <system_error>

namespace eng {

namespace {

// Deeper nesting than any real list has; stops a hostile file from exhausting the stack.
constexpr int MAX_DEPTH = 128;

// Carries a fault from any depth up to parse, which knows the source's name for the log. The
// offset is the node's position as pugixml reports it.
struct ParseError {
    std::string what;
    ptrdiff_t offset;
};

// The result points into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// from_chars accepts neither leading blanks nor a '+', so both are removed first: " +12 " gives
// 12. Comparing end with the end of the text rejects leftovers, as in "12px", where it stops at
// the 'p'.
template <class Number>
bool parseNumber(std::string_view text, Number& number) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Base64 text is often wrapped and indented: "AB\n  CD" becomes "ABCD". Nothing is decoded.
std::string withoutBlanks(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') result += c;
    }
    return result;
}

Value parseNode(const pugi::xml_node& node, int depth);

// Keys and values are siblings, so the loop takes them in pairs. When a key occurs twice, the
// later value replaces the earlier one.
ValueMap parseDict(const pugi::xml_node& node, int depth) {
    ValueMap map;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            throw ParseError{std::string("expected <key> in <dict>, found <") + child.name() + ">",
                             child.offset_debug()};
        }
        // Comments and stray text may stand between a key and its value. The next element is the
        // value, whatever its name.
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (!value) {
            throw ParseError{std::string("key \"") + child.text().get() + "\" has no value", child.offset_debug()};
        }
        map[child.text().get()] = parseNode(value, depth + 1);
        // Moves onto the value so that the loop's next_sibling goes past it; otherwise the value
        // would be taken for a key and rejected.
        child = value;
    }
    return map;
}

ValueVector parseArray(const pugi::xml_node& node, int depth) {
    ValueVector vector;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) vector.push_back(parseNode(child, depth + 1));
    }
    return vector;
}

Value parseNode(const pugi::xml_node& node, int depth) {
    // The top value has depth 0, so a value at depth 128 is still read and one at 129 throws.
    if (depth > MAX_DEPTH) throw ParseError{"nested too deeply", node.offset_debug()};
    const std::string_view name = node.name();
    const std::string_view text = node.text().get();
    if (name == "dict") return parseDict(node, depth);
    if (name == "array") return parseArray(node, depth);
    if (name == "string" || name == "date") return std::string(text);
    if (name == "data") return withoutBlanks(text);
    if (name == "true") return true;
    if (name == "false") return false;
    if (name == "integer") {
        // Read wider than int so that 3000000000 is reported as out of range and not as text that
        // is no number.
        long long number = 0;
        if (!parseNumber(text, number)) {
            throw ParseError{"<integer> holds \"" + std::string(text) + "\"", node.offset_debug()};
        }
        if (number < INT_MIN || number > INT_MAX) {
            throw ParseError{"<integer> " + std::string(text) + " is out of range", node.offset_debug()};
        }
        return static_cast<int>(number);
    }
    if (name == "real") {
        double number = 0.0;
        if (!parseNumber(text, number)) {
            throw ParseError{"<real> holds \"" + std::string(text) + "\"", node.offset_debug()};
        }
        return number;
    }
    throw ParseError{"unknown element <" + std::string(name) + ">", node.offset_debug()};
}

}  // namespace

Value PlistReader::parse(std::string_view xml, const std::string& sourceName) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so xml need not outlive the call.
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        log("plist: %s is malformed: %s (at byte %td)", sourceName.c_str(), parsed.description(), parsed.offset);
        return {};
    }
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        log("plist: %s is malformed: the root element is <%s>, not <plist>", sourceName.c_str(), root.name());
        return {};
    }
    // Skips comments before the value; elements after the first are ignored.
    pugi::xml_node top = root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (!top) {
        log("plist: %s is malformed: <plist> holds no value", sourceName.c_str());
        return {};
    }
    try {
        return parseNode(top, 0);
    } catch (const ParseError& error) {
        log("plist: %s is malformed: %s (at byte %td)", sourceName.c_str(), error.what.c_str(), error.offset);
        return {};
    }
}

Value PlistReader::readFile(const std::string& filename) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(filename);
    if (path.empty()) {
        log("plist: %s was not found in the asset search paths", filename.c_str());
        return {};
    }
    return parse(files.getStringFromFile(path), path);
}

ValueMap PlistReader::readValueMap(const std::string& filename) {
    Value value = readFile(filename);
    // A null value means that the failure has already been logged, since parseNode never returns
    // null, so only a wrong kind is reported here.
    if (value.getType() != Value::Type::Map && !value.isNull()) {
        log("plist: %s holds no dict at its top", filename.c_str());
    }
    // The reference points into the local value, so the map is copied out on return. Any kind but
    // a dict gives an empty map.
    return value.asValueMap();
}

ValueVector PlistReader::readValueVector(const std::string& filename) {
    Value value = readFile(filename);
    if (value.getType() != Value::Type::Vector && !value.isNull()) {
        log("plist: %s holds no array at its top", filename.c_str());
    }
    return value.asValueVector();
}

}  // namespace eng
