/*
 * Reads one numbered puzzle out of the parsed level dictionary and returns a usable level even
 * when entries are bad, adding its complaints to the caller's list instead of stopping. The typed
 * readers of LevelReader rest on one lookup, so a missing entry and one of the wrong type both
 * come back empty after a report. readCarParkingLevel finds the level's dictionary, then reads the
 * counts, the pony's place and last the cars, since the counts bound how many car entries are
 * looked up. The path to an entry is built up on the way, so a message names the exact spot, such
 * as "Level3/VerticalCars/Car2/PosX".
 */
#include "game/arcade/CarParkingLevel.h"

#include <algorithm>
#include <optional>

#include "game/arcade/CarParkingBoard.h"

namespace {

// The design space the board is laid out in, in points.
constexpr int kBoardWidth = 1024;
constexpr int kBoardHeight = 768;

// Keeps only a reference to the problem list, which must outlive the reader.
class LevelReader final {
public:
    explicit LevelReader(std::vector<std::string>& problems) : m_problems(problems) {}

    // The root has an empty path, so its entries get no leading slash: "" and "Level3" give
    // "Level3".
    static std::string join(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "/" + key;
    }

    void report(const std::string& where, const std::string& expected) {
        m_problems.push_back(where + ": expected " + expected);
    }

    // The result points into `map`, so it holds only while that map lives and is not changed.
    const eng::Value* find(const eng::ValueMap& map, const std::string& where, const std::string& key) {
        const auto entry = map.find(key);
        if (entry == map.end()) {
            report(join(where, key), "a value, found none");
            return nullptr;
        }
        return &entry->second;
    }

    std::optional<int> integer(const eng::ValueMap& map, const std::string& where, const std::string& key) {
        const eng::Value* value = find(map, where, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        // The type must match exactly: a number written as a string is reported, not converted.
        if (value->getType() != eng::Value::Type::Int) {
            report(join(where, key), "an integer");
            return std::nullopt;
        }
        return value->asInt();
    }

    std::optional<std::string> text(const eng::ValueMap& map, const std::string& where, const std::string& key) {
        const eng::Value* value = find(map, where, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        // An empty name is refused like a wrong type, because the picture's file name is built
        // from it.
        if (value->getType() != eng::Value::Type::String || value->asString().empty()) {
            report(join(where, key), "a picture name");
            return std::nullopt;
        }
        return value->asString();
    }

    // A place on the board: a centre outside the design space would put a physics body light years away.
    std::optional<int> position(const eng::ValueMap& map, const std::string& where, const std::string& key, int last) {
        const std::optional<int> read = integer(map, where, key);
        // Both ends are allowed: with `last` 1024, 0 and 1024 pass, while -1 and 1025 are
        // reported.
        if (read && (*read < 0 || *read > last)) {
            report(join(where, key), "a position from 0 to " + std::to_string(last));
            return std::nullopt;
        }
        return read;
    }

    const eng::ValueMap* dictionary(const eng::ValueMap& map, const std::string& where, const std::string& key) {
        const eng::Value* value = find(map, where, key);
        if (value == nullptr) {
            return nullptr;
        }
        if (value->getType() != eng::Value::Type::Map) {
            report(join(where, key), "a dictionary");
            return nullptr;
        }
        return &value->asValueMap();
    }

    // A missing count is reported by integer() and becomes 0, which passes the range test, so
    // there is one message, not two. A count of 12 is reported and cut to 10, and -3 is reported
    // and becomes 0.
    int count(const eng::ValueMap& level, const std::string& where, const std::string& key) {
        const int read = integer(level, where, key).value_or(0);
        if (read < 0 || read > kCarParkingMaxCarsPerAxis) {
            report(join(where, key), "a count from 0 to " + std::to_string(kCarParkingMaxCarsPerAxis));
        }
        return std::clamp(read, 0, kCarParkingMaxCarsPerAxis);
    }

    std::vector<CarParkingCar> cars(const eng::ValueMap& level, const std::string& where, const std::string& key,
                                    int count, const char* flipKey) {
        std::vector<CarParkingCar> result;
        // Leaves before the table is looked up, so a level without cars on this axis may omit the
        // dictionary without a complaint.
        if (count == 0) {
            return result;
        }
        const eng::ValueMap* table = dictionary(level, where, key);
        if (table == nullptr) {
            return result;
        }
        const std::string tableWhere = join(where, key);
        for (int i = 1; i <= count; ++i) {
            const std::string carKey = "Car" + std::to_string(i);
            const eng::ValueMap* entry = dictionary(*table, tableWhere, carKey);
            if (entry == nullptr) {
                // A bad entry is skipped and the rest still read, so places in the result can
                // differ from the file's numbers: without a usable "Car2", "Car3" becomes the
                // second element.
                continue;
            }
            const std::string carWhere = join(tableWhere, carKey);
            const std::optional<std::string> name = text(*entry, carWhere, "Name");
            const std::optional<int> x = position(*entry, carWhere, "PosX", kBoardWidth);
            const std::optional<int> y = position(*entry, carWhere, "PosY", kBoardHeight);
            CarParkingCar car;
            // Read before the car can be dropped, so one pass reports the faults of all its
            // fields. A bad tag or flip falls back to 0 and does not cost the car its place.
            car.tag = integer(*entry, carWhere, "Tag").value_or(0);
            car.flip = integer(*entry, carWhere, flipKey).value_or(0);
            if (!name || !x || !y) {
                continue;
            }
            car.name = *name;
            car.x = *x;
            car.y = *y;
            result.push_back(car);
        }
        return result;
    }

private:
    std::vector<std::string>& m_problems;
};

}  // namespace

std::string carParkingLevelKey(int number) {
    return "Level" + std::to_string(number);
}

CarParkingLevel readCarParkingLevel(const eng::ValueMap& root, int number, std::vector<std::string>& problems) {
    LevelReader reader(problems);
    CarParkingLevel level;
    // Set before the lookup, so the early return below already carries the default start.
    level.mainCarX = kCarParkingDefaultPonyX;
    level.mainCarY = kCarParkingDefaultPonyY;
    const std::string where = carParkingLevelKey(number);
    const eng::ValueMap* data = reader.dictionary(root, "", where);
    if (data == nullptr) {
        return level;
    }
    level.totalNumberOfCar = reader.integer(*data, where, "TotalNumberOfCar").value_or(0);
    const int verticalCount = reader.count(*data, where, "TotalVerticleCars");
    const int horizontalCount = reader.count(*data, where, "TotalHorizontalCars");
    const std::optional<int> ponyX = reader.position(*data, where, "MainCarPosX", kBoardWidth);
    const std::optional<int> ponyY = reader.position(*data, where, "MainCarPosY", kBoardHeight);
    // Both coordinates or neither: one good value beside a default could put the pony somewhere
    // the file never meant.
    if (ponyX && ponyY) {
        level.mainCarX = *ponyX;
        level.mainCarY = *ponyY;
    }
    level.vertical = reader.cars(*data, where, "VerticalCars", verticalCount, "FlipY");
    level.horizontal = reader.cars(*data, where, "HorizonalCars", horizontalCount, "FlipX");
    return level;
}
