/*
 * Reads an atlas text in one pass over its lines, then checks and completes what it gathered. A
 * line without a colon names a page or a region, a line with one sets a field of the page or
 * region being read, and a blank line closes the block so that the next name is a page. A value
 * that cannot be read is logged and parsing goes on, but an atlas without pages, or with a page of
 * no size, gives null. Texture coordinates and the name lookup come last, because they need the
 * final page sizes and the final order of regions.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Carriage returns go too, so text with CR LF line ends reads the same. A line of blanks alone
// becomes empty, which parse takes as the end of a block.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Pixels of an atlas page: far beyond any texture a device takes, small enough that sums of two never overflow.
constexpr int kMaxPixels = 1 << 16;

// "a, b" -> {a, b}; false when the value does not hold exactly that many integers of at most kMaxPixels in size.
bool readInts(const std::string& value, int* out, size_t count) {
    std::stringstream stream(value);
    std::string part;
    size_t n = 0;
    while (std::getline(stream, part, ',')) {
        part = trim(part);
        // Tested before the write below, so a surplus part never lands past the end of `out`.
        if (n == count) {
            return false;
        }
        // from_chars skips no leading blanks, hence the trim above. Comparing `end` with the end
        // of the part refuses trailing characters, as in "12px".
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out[n]);
        if (error != std::errc() || end != part.data() + part.size() || out[n] < -kMaxPixels || out[n] > kMaxPixels) {
            return false;
        }
        ++n;
    }
    return n == count;
}

// Width and height are those of the upright picture, so a rotated one swaps them in the page: 30 x
// 50 at x 10 covers 50 pixels across, and on a page 100 wide u is 0.1 and u2 is 0.6. Both page
// sizes must be above zero, which parse checks before calling this.
void computeTextureCoordinates(AtlasRegion& region, const AtlasPage& page) {
    const int packedWidth = region.rotated ? region.height : region.width;
    const int packedHeight = region.rotated ? region.width : region.height;
    region.u = float(region.x) / float(page.width);
    region.v = float(region.y) / float(page.height);
    region.u2 = float(region.x + packedWidth) / float(page.width);
    region.v2 = float(region.y + packedHeight) / float(page.height);
}

}  // namespace

// The map holds positions in m_regions; the pointer given out refers to an element owned by the
// atlas and must not outlive it.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto it = m_regionByName.find(name);
    return it == m_regionByName.end() ? nullptr : &m_regions[it->second];
}

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& fileName) {
    auto atlas = std::make_unique<Atlas>();
    atlas->m_fileName = fileName;
    std::stringstream stream(text);
    std::string line;
    int lineNumber = 0;
    // True at the start and after a blank line: the next line without a colon is then a page name,
    // otherwise a region name.
    bool expectPage = true;
    bool inRegion = false;
    bool origSeen = false;

    // Shared by page and region keys, so a key ignored on a page is not reported again on a
    // region.
    std::set<std::string> reportedKeys;

    auto warn = [&](const std::string& key, const char* expected) {
        log("atlas %s:%d: '%s' expects %s; using a default", fileName.c_str(), lineNumber, key.c_str(), expected);
    };
    // Once per key and file, so an export with the key on every region gives one line.
    auto ignore = [&](const std::string& key, const std::string& why) {
        if (reportedKeys.insert(key).second) {
            log("atlas %s:%d: '%s' %s; ignored", fileName.c_str(), lineNumber, key.c_str(), why.c_str());
        }
    };
    // Runs wherever a region can end: at a blank line, at the next name and after the last line.
    // Without an original size the image counts as unstripped and takes its packed size; this
    // waits until the region ends because the size may come on any of its lines. Clearing inRegion
    // makes a second call do nothing.
    auto finishRegion = [&]() {
        if (inRegion && !origSeen) {
            AtlasRegion& region = atlas->m_regions.back();
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        inRegion = false;
    };

    while (std::getline(stream, line)) {
        ++lineNumber;
        const std::string entry = trim(line);
        if (entry.empty()) {
            finishRegion();
            expectPage = true;
            continue;
        }
        const auto colon = entry.find(':');
        if (colon == std::string::npos) {
            finishRegion();
            if (expectPage) {
                atlas->m_pages.push_back(AtlasPage{.name = entry});
                expectPage = false;
            } else if (atlas->m_pages.empty()) {
                // Reached when a key line came before any page name, since that also clears
                // expectPage. inRegion stays false, so the keys that follow are not given to a
                // region that was never added.
                log("atlas %s:%d: region '%s' before any page; skipped", fileName.c_str(), lineNumber, entry.c_str());
            } else {
                // A region belongs to the page named most recently.
                atlas->m_regions.push_back(AtlasRegion{.name = entry, .pageIndex = int(atlas->m_pages.size() - 1)});
                inRegion = true;
                origSeen = false;
            }
            continue;
        }
        expectPage = false;
        if (atlas->m_pages.empty()) {
            log("atlas %s:%d: '%s' before any page; ignored", fileName.c_str(), lineNumber, entry.c_str());
            continue;
        }
        const std::string key = trim(entry.substr(0, colon));
        const std::string value = trim(entry.substr(colon + 1));
        int numbers[4] = {0, 0, 0, 0};
        if (!inRegion) {
            AtlasPage& page = atlas->m_pages.back();
            if (key == "size") {
                if (readInts(value, numbers, 2)) {
                    page.width = numbers[0];
                    page.height = numbers[1];
                } else {
                    warn(key, "two integers within 65536");
                }
            } else if (key == "filter") {
                // Only the start of the value counts: "Nearest, Linear" turns smoothing off,
                // "Linear, Nearest" leaves it on.
                page.linearFilter = value.rfind("Nearest", 0) != 0;
            } else if (key == "repeat") {
                // "xy" repeats both ways, "x" or "y" one way, and "none" contains neither letter.
                page.repeatX = value.find('x') != std::string::npos;
                page.repeatY = value.find('y') != std::string::npos;
            } else if (key == "pma") {
                if (value == "true" || value == "false") {
                    page.premultipliedAlpha = value == "true";
                } else {
                    warn(key, "true or false");
                }
            } else if (key == "scale") {
                float scale = 1;
                // The number is read only to report a scale other than 1; it is not stored in the
                // page.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
                if (error != std::errc() || end != value.data() + value.size()) {
                    warn(key, "a number");
                } else if (scale != 1) {
                    ignore(key, "is " + value + ", but pages are drawn at the skeleton's own scale");
                }
            } else if (key != "format") {
                ignore(key, "is not a page key this reader knows");
            }
            continue;
        }
        AtlasRegion& region = atlas->m_regions.back();
        if (key == "rotate") {
            int degrees = 0;
            // "true" and "90" mean the same turn, "false" and "0" mean none. Another whole angle,
            // such as 180, is logged and leaves the flag as it was.
            if (value == "true" || value == "false") {
                region.rotated = value == "true";
            } else if (readInts(value, &degrees, 1) && (degrees == 0 || degrees == 90)) {
                region.rotated = degrees == 90;
            } else if (readInts(value, &degrees, 1)) {
                log("atlas %s:%d: region '%s' is turned %d degrees, which is not supported; drawn unturned",
                    fileName.c_str(), lineNumber, region.name.c_str(), degrees);
            } else {
                warn(key, "true, false or an angle");
            }
        } else if (key == "bounds" || key == "offsets") {
            // Fields are copied only after all four numbers were read, so a bad line changes none
            // of them.
            if (!readInts(value, numbers, 4)) {
                warn(key, "four integers");
            } else if (key == "bounds") {
                region.x = numbers[0];
                region.y = numbers[1];
                region.width = numbers[2];
                region.height = numbers[3];
            } else {
                region.offsetX = numbers[0];
                region.offsetY = numbers[1];
                region.originalWidth = numbers[2];
                region.originalHeight = numbers[3];
                // Keeps finishRegion from replacing the original size with the packed one.
                origSeen = true;
            }
        } else if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
            if (!readInts(value, numbers, 2)) {
                warn(key, "two integers within 65536");
                continue;
            }
            if (key == "xy") {
                region.x = numbers[0];
                region.y = numbers[1];
            } else if (key == "size") {
                region.width = numbers[0];
                region.height = numbers[1];
            } else if (key == "orig") {
                region.originalWidth = numbers[0];
                region.originalHeight = numbers[1];
                origSeen = true;
            } else {
                region.offsetX = numbers[0];
                region.offsetY = numbers[1];
            }
        } else if (key == "index") {
            if (!readInts(value, &region.index, 1)) {
                warn(key, "an integer");
            }
        } else if (key == "split" || key == "pad") {
            ignore(key, "(nine-patch borders) is not used");
        } else {
            ignore(key, "is not a region key this reader knows");
        }
    }
    // The last region may end with the text instead of a blank line.
    finishRegion();

    if (atlas->m_pages.empty()) {
        log("atlas %s: no page found", fileName.c_str());
        return nullptr;
    }
    // One page without a positive size refuses the whole atlas, even if no region uses it, as the
    // texture coordinates are divided by these sizes.
    for (const AtlasPage& page : atlas->m_pages) {
        if (page.width <= 0 || page.height <= 0) {
            log("atlas %s: page '%s' has no valid 'size'", fileName.c_str(), page.name.c_str());
            return nullptr;
        }
    }
    // Must come before the lookup is filled: erasing moves later regions down and would leave
    // stored positions wrong.
    std::erase_if(atlas->m_regions, [&](const AtlasRegion& region) {
        if (region.width > 0 && region.height > 0) {
            return false;
        }
        log("atlas %s: region '%s' has no size (%d x %d); skipped", fileName.c_str(), region.name.c_str(), region.width,
            region.height);
        return true;
    });
    for (size_t i = 0; i < atlas->m_regions.size(); ++i) {
        AtlasRegion& region = atlas->m_regions[i];
        computeTextureCoordinates(region, atlas->m_pages[size_t(region.pageIndex)]);
        // emplace does not replace an existing entry, so of several regions with one name the
        // first is found.
        atlas->m_regionByName.emplace(region.name, i);
    }
    return atlas;
}

}  // namespace eng
