// The block puzzle as a grid game: shortest solutions of small layouts, layouts that cannot be solved, the faults
// that keep a level off the grid; and the check of the shipped level file and art: every level within the file's
// limits, on the grid and solvable, every car picture filling its cells, and the walls of all three phases closing
// the pen except the exit row.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PlistReader.h"
#include "game/arcade/CarParkingBoard.h"
#include "game/arcade/CarParkingLevel.h"
#include "game/arcade/CarParkingSolver.h"
#include "game/arcade/CarParkingWalls.h"

namespace {

// A layout drawn top row first: P the pony, other letters cars; a letter's cells lie in one row or one column.
CarParkingLevel drawn(const std::vector<std::string>& rows) {
    std::map<char, std::vector<std::pair<int, int>>> cells;  // letter -> (row from the bottom, column)
    for (size_t line = 0; line < rows.size(); ++line) {
        for (size_t column = 0; column < rows[line].size(); ++column) {
            if (rows[line][column] != '.') {
                cells[rows[line][column]].push_back(
                    {static_cast<int>(rows.size() - 1 - line), static_cast<int>(column)});
            }
        }
    }
    CarParkingLevel level;
    for (const auto& [letter, run] : cells) {
        const int x = kCarParkingLeft + kCarParkingCell * (run.front().second + run.back().second + 1) / 2;
        const int y = kCarParkingBottom + kCarParkingCell * (run.front().first + run.back().first + 1) / 2;
        if (letter == 'P') {
            level.mainCarX = x;
            level.mainCarY = y;
            continue;
        }
        const bool horizontal = run.front().first == run.back().first;
        const bool longCar = run.size() == 3;
        CarParkingCar car{longCar ? "Car_Bus" : "Car_Van", 0, x, y, 0};
        car.name += horizontal ? "_H" : "_V";
        (horizontal ? level.horizontal : level.vertical).push_back(car);
    }
    return level;
}

struct Layout {
    const char* name;
    std::vector<std::string> rows;
    std::optional<size_t> slides;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class CarParkingSolverTest : public ::testing::TestWithParam<Layout> {};

TEST_P(CarParkingSolverTest, FindsTheFewestSlidesOrNone) {
    std::vector<std::string> problems;
    const CarParkingGrid grid = placeCarParkingLevel(drawn(GetParam().rows), problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const auto solution = solveCarParking(grid);
    ASSERT_EQ(solution.has_value(), GetParam().slides.has_value());
    if (!solution) {
        return;
    }
    ASSERT_EQ(solution->size(), *GetParam().slides);
    if (solution->empty()) {
        return;
    }
    // Played out, the slides end with the pony at the exit, and each is a real move.
    std::vector<int> firsts;
    for (const CarParkingPiece& piece : grid.pieces) {
        firsts.push_back(piece.first);
    }
    for (const CarParkingSlide& slide : *solution) {
        EXPECT_NE(firsts[static_cast<size_t>(slide.piece)], slide.first);
        firsts[static_cast<size_t>(slide.piece)] = slide.first;
    }
    EXPECT_EQ(solution->back().piece, 0);
    EXPECT_EQ(firsts[0], kCarParkingColumns - kCarParkingPonyCells);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CarParkingSolverTest,
    ::testing::Values(Layout{"OpenRow", {"......", "......", "PP....", "......", "......", "......"}, 1},
                      Layout{"OneCarAside", {"......", "......", "PP.A..", "...A..", "......", "......"}, 2},
                      // The truck can only leave the exit row downwards once the bus below has moved left.
                      Layout{"ChainOfTwo", {"......", "...A..", "PP.A..", "...A..", "...BBB", "......"}, 3},
                      // A car slides any distance in one move, also past the pony's old place.
                      Layout{"FarSlide", {"......", "......", ".PPA..", "...A..", "......", "......"}, 2},
                      // The long truck covers the exit row wherever it stands, and the full bottom row keeps it there.
                      Layout{"Locked", {"......", "....A.", "PP..A.", "....A.", "BBBCCC", "......"}, std::nullopt},
                      Layout{"PonyAlreadyAtTheEnd", {"......", "......", "....PP", "......", "......", "......"}, 0}),
    [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

struct Misplaced {
    const char* name;
    CarParkingCar car;
    bool horizontal;
    const char* problem;  // found in the one problem reported
};

void PrintTo(const Misplaced& misplaced, std::ostream* out) {
    *out << misplaced.name;
}

class CarParkingPlacementTest : public ::testing::TestWithParam<Misplaced> {};

TEST_P(CarParkingPlacementTest, ReportsWhatKeepsALevelOffTheGrid) {
    CarParkingLevel level = drawn({"......", "......", "PP....", "...A..", "...A..", "......"});
    (GetParam().horizontal ? level.horizontal : level.vertical).push_back(GetParam().car);
    std::vector<std::string> problems;
    placeCarParkingLevel(level, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(GetParam().problem), std::string::npos) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CarParkingPlacementTest,
    ::testing::Values(Misplaced{"OffGrid", {"Car_Van_V", 0, 600, 300, 0}, false, "not on the grid"},
                      Misplaced{"OutsideThePen", {"Car_Van_V", 0, 819, 300, 0}, false, "outside the pen"},
                      Misplaced{"OnAnotherCar", {"Car_Van_H", 0, 511, 256, 0}, true, "another piece"},
                      Misplaced{"InTheExitRow", {"Car_Van_H", 0, 599, 432, 0}, true, "exit row"},
                      Misplaced{"UnknownKind", {"Car_Tractor_V", 0, 731, 300, 0}, false, "not a kind"},
                      Misplaced{"WrongAxis", {"Car_Van_H", 0, 731, 300, 0}, false, "not a kind"}),
    [](const ::testing::TestParamInfo<Misplaced>& info) { return info.param.name; });

TEST(CarParkingPlacementTest, APonyOffTheExitRowIsAFault) {
    std::vector<std::string> problems;
    placeCarParkingLevel(drawn({"......", "PP....", "......", "......", "......", "......"}), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("pony"), std::string::npos);
}

// ---- the shipped file and pictures ----

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's header; zero when the file is missing or not a PNG.
PictureSize pngSize(const std::string& name) {
    const std::vector<unsigned char> data = eng::FileUtils::getInstance().getDataFromFile(name);
    if (data.size() < 24 || data[1] != 'P' || data[2] != 'N' || data[3] != 'G') {
        return {};
    }
    const auto word = [&data](size_t at) {
        return static_cast<int>((std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
                                (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]});
    };
    return {word(16), word(20)};
}

constexpr int kShippedLevels = 25;
constexpr int kStoryLevels = 7;
// Story puzzles are for the youngest: none needs more than this many slides.
constexpr size_t kStoryMostSlides = 8;

TEST(CarParking_LevelFileTest, EveryLevelIsWithinTheFileLimitsOnTheGridAndSolvable) {
    const eng::ValueMap root = eng::PlistReader::readValueMap(kCarParkingDataFile);
    ASSERT_FALSE(root.empty());
    for (int number = 1; number <= kShippedLevels; ++number) {
        SCOPED_TRACE(carParkingLevelKey(number));
        const eng::ValueMap& entry = root.at(carParkingLevelKey(number)).asValueMap();
        std::vector<std::string> problems;
        const CarParkingLevel level = readCarParkingLevel(root, number, problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        EXPECT_EQ(entry.at("TotalVerticleCars").asInt(), static_cast<int>(level.vertical.size()));
        EXPECT_EQ(entry.at("TotalHorizontalCars").asInt(), static_cast<int>(level.horizontal.size()));
        EXPECT_EQ(level.totalNumberOfCar, static_cast<int>(level.vertical.size() + level.horizontal.size()));
        EXPECT_LT(static_cast<float>(level.mainCarX), kCarParkingSolvedX);
        const CarParkingGrid grid = placeCarParkingLevel(level, problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        const auto solution = solveCarParking(grid);
        ASSERT_TRUE(solution.has_value());
        EXPECT_GE(solution->size(), 2u) << "the pony must not walk out at once";
        if (number <= kStoryLevels) {
            EXPECT_LE(solution->size(), kStoryMostSlides);
        }
    }
}

TEST(CarParking_LevelFileTest, EveryCarPictureFillsItsCells) {
    for (const CarParkingCarKind& kind : kCarParkingCarKinds) {
        for (int k = 1; k <= kCarParkingCarVariants; ++k) {
            const std::string name = std::string(kind.name) + "_" + std::to_string(k) + ".png";
            const PictureSize size = pngSize(name);
            const int length = kind.cells * kCarParkingCell;
            EXPECT_EQ(size.width, kind.horizontal ? length : kCarParkingCell) << name;
            EXPECT_EQ(size.height, kind.horizontal ? kCarParkingCell : length) << name;
        }
    }
}

struct Box {
    float minX, maxX, minY, maxY;
};

bool overlaps(float a0, float a1, float b0, float b1) {
    return a0 < b1 && b0 < a1;
}

TEST(CarParking_LevelFileTest, TheWallsOfEveryPhaseCloseThePenButTheExitRow) {
    const float left = kCarParkingLeft;
    const float right = kCarParkingLeft + kCarParkingColumns * kCarParkingCell;
    const float bottom = kCarParkingBottom;
    const float top = kCarParkingBottom + kCarParkingRows * kCarParkingCell;
    // A wall closes a row for a piece when it overlaps the piece's box (one point inside the row).
    const auto rowSpan = [bottom](int row) {
        return std::pair<float, float>(bottom + static_cast<float>(row * kCarParkingCell) + 0.5f,
                                       bottom + static_cast<float>((row + 1) * kCarParkingCell) - 0.5f);
    };
    // Beyond this a piece would stand off its cells where the walls leave it room.
    constexpr float kSlack = 10.0f;
    const PictureSize pony = pngSize("Top_Pony_Character.png");
    const float ponyHalfHeight = static_cast<float>(pony.height - 80) / 2.0f;
    EXPECT_LE(2 * (pony.width + 25), kCarParkingPonyCells * kCarParkingCell);
    EXPECT_LE(pony.height - 80, kCarParkingCell);

    for (int phase = 1; phase <= 3; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        std::vector<Box> boxes;
        for (const CarParkingWall& wall : carParkingWalls(phase)) {
            const PictureSize picture = pngSize(wall.picture);
            ASSERT_GT(picture.width, 0) << wall.picture;
            const CarParkingBoxSize size =
                carParkingWallBox(wall.box, static_cast<float>(picture.width), static_cast<float>(picture.height));
            const Box box{wall.x - size.width / 2, wall.x + size.width / 2, wall.y - size.height / 2,
                          wall.y + size.height / 2};
            EXPECT_FALSE(overlaps(box.minX, box.maxX, left, right) && overlaps(box.minY, box.maxY, bottom, top))
                << wall.picture << " reaches into the pen";
            boxes.push_back(box);
        }
        const Box& topWall = boxes[static_cast<size_t>(CarParkingWallPlace::Top)];
        const Box& bottomWall = boxes[static_cast<size_t>(CarParkingWallPlace::Bottom)];
        for (const Box* wall : {&topWall, &bottomWall}) {
            EXPECT_LE(wall->minX, left);
            EXPECT_GE(wall->maxX, right);
        }
        EXPECT_NEAR(topWall.minY, top, 0.5f);
        EXPECT_NEAR(bottomWall.maxY, bottom, 0.5f);
        for (int row = 0; row < kCarParkingRows; ++row) {
            const auto [low, high] = rowSpan(row);
            bool closedLeft = false;
            bool closedRight = false;
            for (const Box& box : boxes) {
                if (!overlaps(box.minY, box.maxY, low, high)) {
                    continue;
                }
                closedLeft = closedLeft || (box.maxX >= left - kSlack && box.minX < left);
                closedRight = closedRight || (box.minX <= right + kSlack && box.maxX > right);
            }
            if (row == kCarParkingExitRow) {
                const float centre = (low + high) / 2.0f;
                for (const Box& box : boxes) {
                    EXPECT_FALSE(box.maxX > right &&
                                 overlaps(box.minY, box.maxY, centre - ponyHalfHeight, centre + ponyHalfHeight))
                        << "the exit is closed";
                }
            } else {
                EXPECT_TRUE(closedLeft) << "row " << row << " is open on the left";
                EXPECT_TRUE(closedRight) << "row " << row << " is open on the right";
            }
        }
    }
}

}  // namespace
