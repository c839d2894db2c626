// The block puzzle's level reader on small dictionaries: a full level, the empty level, entries beyond the counts,
// and each kind of fault in the file with the default that keeps the puzzle playable.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/arcade/CarParkingBoard.h"
#include "game/arcade/CarParkingLevel.h"

namespace {

eng::ValueMap car(const char* name, int tag, int x, int y, const char* flipKey, int flip) {
    return {{"Name", name}, {"Tag", tag}, {"PosX", x}, {"PosY", y}, {flipKey, flip}};
}

// Level 3: the pony, two vertical cars and one horizontal one.
eng::ValueMap levelThreeEntry() {
    eng::ValueMap vertical{{"Car1", car("Car_Bus_V", 7, 467, 344, "FlipY", 1)},
                           {"Car2", car("Car_Van_V", 8, 731, 300, "FlipY", 0)}};
    eng::ValueMap horizontal{{"Car1", car("Car_Truck_H", 9, 423, 168, "FlipX", 2)}};
    eng::ValueMap level{{"TotalNumberOfCar", 3},      {"TotalVerticleCars", 2}, {"TotalHorizontalCars", 1},
                        {"MainCarPosX", 423},         {"MainCarPosY", 432},     {"VerticalCars", vertical},
                        {"HorizonalCars", horizontal}};
    return level;
}

eng::ValueMap rootWith(const eng::ValueMap& levelThree) {
    return {{"Level3", levelThree}, {"Level30", 5}};
}

eng::ValueMap levelThree() {
    return rootWith(levelThreeEntry());
}

TEST(CarParkingLevelTest, ReadsTheCountsThePonyAndEveryCarOfItsAxis) {
    std::vector<std::string> problems;
    const CarParkingLevel level = readCarParkingLevel(levelThree(), 3, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(level.totalNumberOfCar, 3);
    EXPECT_EQ(level.mainCarX, 423);
    EXPECT_EQ(level.mainCarY, 432);
    ASSERT_EQ(level.vertical.size(), 2u);
    ASSERT_EQ(level.horizontal.size(), 1u);
    EXPECT_EQ(level.vertical[0].name, "Car_Bus_V");
    EXPECT_EQ(level.vertical[0].tag, 7);
    EXPECT_EQ(level.vertical[0].flip, 1);
    EXPECT_EQ(level.vertical[1].x, 731);
    EXPECT_EQ(level.vertical[1].y, 300);
    EXPECT_EQ(level.horizontal[0].name, "Car_Truck_H");
    EXPECT_EQ(level.horizontal[0].flip, 2);
}

TEST(CarParkingLevelTest, AnEmptyLevelHoldsOnlyThePony) {
    const eng::ValueMap level{{"TotalNumberOfCar", 0},
                              {"TotalVerticleCars", 0},
                              {"TotalHorizontalCars", 0},
                              {"MainCarPosX", 511},
                              {"MainCarPosY", 432},
                              {"VerticalCars", eng::ValueMap{}},
                              {"HorizonalCars", eng::ValueMap{}}};
    std::vector<std::string> problems;
    const CarParkingLevel read = readCarParkingLevel({{"Level1", level}}, 1, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(read.vertical.empty());
    EXPECT_TRUE(read.horizontal.empty());
    EXPECT_EQ(read.mainCarX, 511);
}

TEST(CarParkingLevelTest, CarsNumberedBeyondTheCountAreNeverRead) {
    eng::ValueMap level = levelThreeEntry();
    eng::ValueMap vertical = level["VerticalCars"].asValueMap();
    vertical["Car3"] = eng::Value(5);  // not even a dictionary: never looked at
    level["VerticalCars"] = vertical;
    level["TotalVerticleCars"] = 1;
    std::vector<std::string> problems;
    const CarParkingLevel read = readCarParkingLevel(rootWith(level), 3, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(read.vertical.size(), 1u);
    EXPECT_EQ(read.vertical[0].name, "Car_Bus_V");
}

struct Fault {
    const char* name;
    std::function<void(eng::ValueMap& level)> spoil;
    const char* where;  // the first problem starts with this
    size_t vertical;
    size_t horizontal;
    int ponyX;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

void editCar(eng::ValueMap& level, const char* table, const char* key,
             const std::function<void(eng::ValueMap&)>& edit) {
    eng::ValueMap cars = level[table].asValueMap();
    eng::ValueMap entry = cars[key].asValueMap();
    edit(entry);
    cars[key] = entry;
    level[table] = cars;
}

class CarParkingLevelFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(CarParkingLevelFaultTest, IsReportedWithItsPlaceAndGivesAPlayableDefault) {
    const Fault& fault = GetParam();
    eng::ValueMap entry = levelThreeEntry();
    fault.spoil(entry);
    std::vector<std::string> problems;
    const CarParkingLevel level = readCarParkingLevel(rootWith(entry), 3, problems);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().rfind(fault.where, 0), 0u) << problems.front();
    EXPECT_NE(problems.front().find("expected"), std::string::npos) << problems.front();
    EXPECT_EQ(level.vertical.size(), fault.vertical);
    EXPECT_EQ(level.horizontal.size(), fault.horizontal);
    EXPECT_EQ(level.mainCarX, fault.ponyX);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CarParkingLevelFaultTest,
    ::testing::Values(
        Fault{"PonyPlaceMissing", [](eng::ValueMap& l) { l.erase("MainCarPosX"); }, "Level3/MainCarPosX", 2, 1,
              kCarParkingDefaultPonyX},
        Fault{"PonyPlaceNotAnInteger", [](eng::ValueMap& l) { l["MainCarPosY"] = "432"; }, "Level3/MainCarPosY", 2, 1,
              kCarParkingDefaultPonyX},
        Fault{"CountMissing", [](eng::ValueMap& l) { l.erase("TotalVerticleCars"); }, "Level3/TotalVerticleCars", 0, 1,
              423},
        Fault{"CountAboveTheLimit", [](eng::ValueMap& l) { l["TotalHorizontalCars"] = 11; },
              "Level3/TotalHorizontalCars", 2, 1, 423},
        Fault{"TableMissing", [](eng::ValueMap& l) { l.erase("HorizonalCars"); }, "Level3/HorizonalCars", 2, 0, 423},
        Fault{"EntryMissingBelowTheCount", [](eng::ValueMap& l) { l["TotalVerticleCars"] = 3; },
              "Level3/VerticalCars/Car3", 2, 1, 423},
        Fault{"CarPlaceNotAnInteger",
              [](eng::ValueMap& l) { editCar(l, "VerticalCars", "Car1", [](eng::ValueMap& c) { c["PosX"] = 46.5; }); },
              "Level3/VerticalCars/Car1/PosX", 1, 1, 423},
        Fault{"PonyPlaceOutsideTheBoard", [](eng::ValueMap& l) { l["MainCarPosX"] = -2147483647 - 1; },
              "Level3/MainCarPosX", 2, 1, kCarParkingDefaultPonyX},
        Fault{"CarPlaceOutsideTheBoard",
              [](eng::ValueMap& l) {
                  editCar(l, "VerticalCars", "Car1", [](eng::ValueMap& c) { c["PosY"] = 2147483647; });
              },
              "Level3/VerticalCars/Car1/PosY", 1, 1, 423},
        Fault{"CarNameMissing",
              [](eng::ValueMap& l) { editCar(l, "HorizonalCars", "Car1", [](eng::ValueMap& c) { c.erase("Name"); }); },
              "Level3/HorizonalCars/Car1/Name", 2, 0, 423},
        Fault{"FlipMissingKeepsTheCar",
              [](eng::ValueMap& l) { editCar(l, "VerticalCars", "Car2", [](eng::ValueMap& c) { c.erase("FlipY"); }); },
              "Level3/VerticalCars/Car2/FlipY", 2, 1, 423}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST(CarParkingLevelTest, AMissingLevelIsThePonyAloneAtItsDefaultStart) {
    std::vector<std::string> problems;
    const CarParkingLevel level = readCarParkingLevel(levelThree(), 4, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().rfind("Level4", 0), 0u);
    EXPECT_EQ(level.mainCarX, kCarParkingDefaultPonyX);
    EXPECT_EQ(level.mainCarY, kCarParkingDefaultPonyY);
    EXPECT_TRUE(level.vertical.empty());
    EXPECT_TRUE(level.horizontal.empty());
    problems.clear();
    readCarParkingLevel(levelThree(), 30, problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"Level30: expected a dictionary"}));
}

}  // namespace
