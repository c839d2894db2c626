#pragma once

#include <optional>
#include <string>
#include <vector>

// An asset that a scene asked for and the engine could not give it, as its loaders log it.
struct MissingAsset {
    std::string scene;      // the scene running when it was asked for; "" before any scene ran
    std::string nextScene;  // the scene that ran next, which asked for it if it did so while being made; "" if none
    std::string name;       // the file (or frame, animation) as the game named it
    std::string line;       // the loader's own words
};

// The asset a log line reports missing or unreadable: an image shown as the placeholder, a sound that plays nothing,
// a file the search paths lack, a skeleton, atlas, particle, font, sprite frame, animation or shader that did not
// load. Nothing for any other line.
std::optional<std::string> missingAssetIn(const std::string& line);

// Every missing asset the lines report, with the scenes that ran then and next (from the "scene -> X" lines).
std::vector<MissingAsset> missingAssetsIn(const std::vector<std::string>& lines);

// "in Level_Screen (or in Main_Screen, which it was making)", "while Bath_View was being made".
std::string whereAsked(const MissingAsset& asset);
