/*
 * Turns a level's pieces into cells on a grid and searches breadth first for the fewest slides to
 * the exit. Placement converts centres to cells and leaves out pieces that do not fit, reporting
 * each. The search packs the first cell of each piece into one 64-bit number, as direction, length
 * and line stay fixed during play, and remembers which position led to which so the slides can be
 * read back from the end. Piece 0 has to be the pony, because the search tests only that piece for
 * the exit.
 */
#include "game/arcade/CarParkingSolver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "game/arcade/CarParkingBoard.h"

namespace {

using State = std::uint64_t;
// Three bits hold first cells 0 to 7. withFirst() does not cut a larger value, which would spill
// into the next piece's bits.
constexpr int kBitsPerPiece = 3;
constexpr State kPieceMask = (State{1} << kBitsPerPiece) - 1;
// 64 / 3 gives 21 pieces, just enough for the pony and 10 cars on each axis.
constexpr size_t kMaxPieces = 64 / kBitsPerPiece;
// The pony's first cell when its last cell is in the rightmost column.
constexpr int kPonyExitFirst = kCarParkingColumns - kCarParkingPonyCells;

// With piece 0 at cell 2 and piece 1 at cell 5 the state is 2 + 5 * 8 = 42, and 42 >> 3 gives
// piece 1's 5 back.
int firstOf(State state, size_t piece) {
    return static_cast<int>((state >> (piece * kBitsPerPiece)) & kPieceMask);
}

// The old bits are cleared before the new ones are set. Moving piece 1 of state 42 to cell 3
// leaves 2, then adds 3 * 8, giving 26.
State withFirst(State state, size_t piece, int first) {
    const size_t shift = piece * kBitsPerPiece;
    return (state & ~(kPieceMask << shift)) | (static_cast<State>(first) << shift);
}

// The cell a piece covers `offset` cells along its line from `first`, as row * columns + column.
int cellOf(const CarParkingPiece& piece, int first, int offset) {
    const int along = first + offset;
    return piece.horizontal ? piece.line * kCarParkingColumns + along : along * kCarParkingColumns + piece.line;
}

using Occupancy = std::array<bool, kCarParkingColumns * kCarParkingRows>;

// Assumes each piece lies inside the pen, as the cell numbers index the array unchecked.
Occupancy occupancy(const CarParkingGrid& grid, State state) {
    Occupancy taken{};
    for (size_t i = 0; i < grid.pieces.size(); ++i) {
        for (int k = 0; k < grid.pieces[i].cells; ++k) {
            taken[static_cast<size_t>(cellOf(grid.pieces[i], firstOf(state, i), k))] = true;
        }
    }
    return taken;
}

// Where a centre coordinate puts the first cell of a run of `cells` cells starting at `edge`; nothing off grid.
std::optional<int> firstCell(int centre, int edge, int cells) {
    // Steps back from the centre by half the run's length to its first edge. A start that is not a
    // whole number of cells from the pen's edge gives nothing. A centre before the edge can still
    // give a negative cell, which place() rejects.
    const int start = centre - edge - cells * kCarParkingCell / 2;
    if (start % kCarParkingCell != 0) {
        return std::nullopt;
    }
    return start / kCarParkingCell;
}

// Remembers the cells taken across calls, so the order of the calls decides which of two
// overlapping pieces stays: the earlier one.
class Placer final {
public:
    Placer(CarParkingGrid& grid, std::vector<std::string>& problems) : m_grid(grid), m_problems(problems) {}

    void place(const std::string& what, int x, int y, bool horizontal, int cells) {
        // Across its own line a piece is one cell wide, so the full length counts only on the axis
        // it slides along.
        const std::optional<int> column = horizontal ? firstCell(x, kCarParkingLeft, cells)
                                                     : firstCell(x, kCarParkingLeft, 1);
        const std::optional<int> row = horizontal ? firstCell(y, kCarParkingBottom, 1)
                                                  : firstCell(y, kCarParkingBottom, cells);
        if (!column || !row) {
            m_problems.push_back(what + ": centre (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") is not on the grid");
            return;
        }
        CarParkingPiece piece{horizontal, cells, horizontal ? *row : *column, horizontal ? *column : *row};
        const int lines = horizontal ? kCarParkingRows : kCarParkingColumns;
        const int along = horizontal ? kCarParkingColumns : kCarParkingRows;
        // Has to come before the cells are marked: a cell outside the pen would index past the
        // array or land in a neighbouring row.
        if (piece.line < 0 || piece.line >= lines || piece.first < 0 || piece.first + cells > along) {
            m_problems.push_back(what + ": lies outside the pen");
            return;
        }
        for (int k = 0; k < cells; ++k) {
            const auto cell = static_cast<size_t>(cellOf(piece, piece.first, k));
            if (m_taken[cell]) {
                m_problems.push_back(what + ": covers a cell another piece covers");
                return;
            }
            m_taken[cell] = true;
        }
        m_grid.pieces.push_back(piece);
    }

private:
    CarParkingGrid& m_grid;
    std::vector<std::string>& m_problems;
    Occupancy m_taken{};
};

void placeCars(Placer& placer, const std::vector<CarParkingCar>& cars, bool horizontal,
               std::vector<std::string>& problems) {
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarParkingCar& car = cars[i];
        // The number counts the cars in the list given, so it can be lower than the one in the
        // file's key when an earlier entry was left out.
        const std::string what = std::string(horizontal ? "horizontal" : "vertical") + " car " + std::to_string(i + 1) +
                                 " (" + car.name + ")";
        const CarParkingCarKind* kind = carParkingCarKind(car.name.c_str());
        if (kind == nullptr || kind->horizontal != horizontal) {
            problems.push_back(what + ": not a kind of car that slides " + (horizontal ? "sideways" : "up and down"));
            continue;
        }
        // A horizontal car to the pony's right in this row could never clear the way, as it cannot
        // leave its line.
        if (horizontal && car.y == kCarParkingDefaultPonyY) {
            problems.push_back(what + ": stands in the exit row, which is the pony's");
            continue;
        }
        placer.place(what, car.x, car.y, horizontal, kind->cells);
    }
}

std::vector<CarParkingSlide> pathTo(const CarParkingGrid& grid, const std::unordered_map<State, State>& cameFrom,
                                    State end) {
    std::vector<CarParkingSlide> slides;
    // The start is recorded as its own predecessor, which ends the walk back.
    for (State state = end; cameFrom.at(state) != state;) {
        const State before = cameFrom.at(state);
        for (size_t i = 0; i < grid.pieces.size(); ++i) {
            // Neighbouring positions differ in exactly one piece, so the first difference found is
            // the whole move.
            if (firstOf(before, i) != firstOf(state, i)) {
                slides.push_back({static_cast<int>(i), firstOf(state, i)});
                break;
            }
        }
        state = before;
    }
    // The slides were gathered from the exit backwards and are turned round into playing order.
    return {slides.rbegin(), slides.rend()};
}

}  // namespace

CarParkingGrid placeCarParkingLevel(const CarParkingLevel& level, std::vector<std::string>& problems) {
    CarParkingGrid grid;
    Placer placer(grid, problems);
    if (level.mainCarY != kCarParkingDefaultPonyY) {
        problems.push_back("pony: not on the exit row");
        return grid;
    }
    placer.place("pony", level.mainCarX, level.mainCarY, true, kCarParkingPonyCells);
    // Without the pony a car would take index 0 and be treated as the one to bring out, so the
    // grid stays empty and the solver finds nothing.
    if (grid.pieces.empty()) {
        return grid;
    }
    placeCars(placer, level.vertical, false, problems);
    placeCars(placer, level.horizontal, true, problems);
    return grid;
}

std::optional<std::vector<CarParkingSlide>> solveCarParking(const CarParkingGrid& grid, int stateLimit) {
    if (grid.pieces.empty() || grid.pieces.size() > kMaxPieces) {
        return std::nullopt;
    }
    State start = 0;
    for (size_t i = 0; i < grid.pieces.size(); ++i) {
        start = withFirst(start, i, grid.pieces[i].first);
    }
    // Each position reached, with the one it was reached from.
    std::unordered_map<State, State> cameFrom{{start, start}};
    std::deque<State> queue{start};
    while (!queue.empty()) {
        const State state = queue.front();
        queue.pop_front();
        // A pony that already stands at the exit gives an empty list of slides, which is a
        // solution, unlike nullopt.
        if (firstOf(state, 0) == kPonyExitFirst) {
            return pathTo(grid, cameFrom, state);
        }
        const Occupancy taken = occupancy(grid, state);
        for (size_t i = 0; i < grid.pieces.size(); ++i) {
            const CarParkingPiece& piece = grid.pieces[i];
            const int along = piece.horizontal ? kCarParkingColumns : kCarParkingRows;
            const int first = firstOf(state, i);
            for (const int step : {-1, 1}) {
                // Each distance counts as one slide, so three cells cost as much as one.
                for (int to = first + step; to >= 0 && to + piece.cells <= along; to += step) {
                    // Only the leading cell needs a look, as the cells behind it were free at the
                    // shorter distances or are the piece's own. Two cells at first cell 1 moving
                    // right to 2 enter cell 3. A taken cell ends this direction, since pieces
                    // cannot jump.
                    const int entering = step < 0 ? to : to + piece.cells - 1;
                    if (taken[static_cast<size_t>(cellOf(piece, entering, 0))]) {
                        break;
                    }
                    const State next = withFirst(state, i, to);
                    // A position already known is not replaced: it was reached with as few slides
                    // or fewer.
                    if (cameFrom.emplace(next, state).second) {
                        // The start counts towards the limit. Giving up here looks the same to the
                        // caller as a puzzle without a solution.
                        if (static_cast<int>(cameFrom.size()) > stateLimit) {
                            return std::nullopt;
                        }
                        queue.push_back(next);
                    }
                }
            }
        }
    }
    return std::nullopt;
}
