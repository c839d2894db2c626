#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/AtlasPage.h"
#include "engine/skeleton/AtlasRegion.h"

namespace eng {

// The text atlas that goes with a skeleton export: page blocks (image name, size, format, filter, repeat, pma,
// scale), each followed by its regions. Both region syntaxes are read: the older one (xy, size, orig, offset,
// rotate: true) and the newer one (bounds: x, y, w, h; offsets: x, y, origW, origH; rotate: 90), plus index.
// Keys it does not know, nine-patch borders, angles other than 0 and 90 and regions of no size are logged with the
// file's name; a region of no size is left out.
class Atlas final {
public:
    // Null, after a log line naming the file, when the text holds no usable page.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& fileName);

    const std::string& getFileName() const { return m_fileName; }
    const std::vector<AtlasPage>& getPages() const { return m_pages; }
    // The first region of that name, null when absent.
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::string m_fileName;
    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
    std::unordered_map<std::string, size_t> m_regionByName;
};

}  // namespace eng
