/*
 * Keeps typed values in memory under string keys and moves the whole set to and from disk. The
 * constructor runs load, which fills m_values from the store file or, failing that, from the
 * backup. Getters look the key up with find and convert a value held as another type; setters go
 * through set, which raises m_dirty on a real change. flush calls save when m_dirty is up, and
 * save clears it after its last step. m_storeFileIsGood carries from load into save whether the
 * store file may become the backup.
 */
#include "engine/storage/Settings.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/PosixFileSystem.h"
#include "engine/storage/SettingsFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace eng {

namespace {

std::unique_ptr<Settings> s_instance;

// The names follow the order of the alternatives in SettingValue, as do the case numbers in
// numberOf and getString; a change to that order must reach all of them.
const char* typeName(const SettingValue& value) {
    static const char* const names[] = {"bool", "int", "float", "double", "string"};
    return names[value.index()];
}

// The whole text must be a number: "12" gives 12, while "12px" and " 12" give nothing, because
// from_chars skips no spaces and end must reach last. A leading plus is stepped over by hand,
// since from_chars does not accept one.
std::optional<double> parseNumber(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double number = 0.0;
    auto [end, error] = std::from_chars(first, last, number);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::optional<double> numberOf(const SettingValue& value) {
    switch (value.index()) {
        case 0:
            return std::get<bool>(value) ? 1.0 : 0.0;
        case 1:
            return std::get<int>(value);
        case 2:
            return std::get<float>(value);
        case 3:
            return std::get<double>(value);
        default:
            return parseNumber(std::get<std::string>(value));
    }
}

// Bit for bit, so that 0.0 and -0.0 count as different values and the latter gets saved.
bool sameValue(const SettingValue& a, const SettingValue& b) {
    // A change of type counts as a change, so int 1 set over bool true is stored. Past this line
    // both sides hold the same alternative, which the std::get calls below rely on.
    if (a.index() != b.index()) return false;
    // Comparing bits also makes a NaN equal to itself; with == the same NaN set again would mark
    // the store as changed each time.
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    if (const double* d = std::get_if<double>(&a)) {
        return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
    }
    return a == b;
}

// Real must stay the stored type: the shortest text for the float 0.1f is "0.1", but widened to
// double first it would be "0.10000000149011612". The longest double takes 24 characters, so the
// buffer is large enough.
template <class Real>
std::string shortestText(Real value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "/data//" becomes "/data" and "/" stays as it is. An empty name becomes ".", because joining it
// with "/" and a file name would point at the root folder.
std::string withoutTrailingSlash(std::string directory) {
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory.empty() ? "." : directory;
}

}  // namespace

Settings& Settings::getInstance() {
    if (!s_instance) s_instance = std::make_unique<Settings>(FileUtils::getInstance().getWritablePath());
    return *s_instance;
}

// Values set since the last flush are dropped, as nothing saves them on destruction, and
// references from getInstance dangle afterwards.
void Settings::resetInstance() {
    s_instance.reset();
}

// Members are initialised in the order of their declaration, so m_directory has to stay declared
// ahead of the three paths built from it.
Settings::Settings(const std::string& directory, std::shared_ptr<FileSystem> fileSystem)
    : m_fileSystem(fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>()),
      m_directory(withoutTrailingSlash(directory)),
      m_storePath(m_directory + "/" + STORE_FILE),
      m_backupPath(m_directory + "/" + BACKUP_FILE),
      m_temporaryPath(m_directory + "/" + TEMPORARY_FILE) {
    load();
}

void Settings::load() {
    std::string bytes;
    std::string problem;
    std::string storeTrouble;
    std::error_code error = m_fileSystem->readFile(m_storePath, bytes);
    if (!error) {
        if (std::optional<SettingValues> store = SettingsFormat::decode(bytes, problem)) {
            m_values = std::move(*store);
            m_storeFileIsGood = true;
            return;
        }
        storeTrouble = "is damaged (" + problem + ")";
    } else {
        storeTrouble = error == std::errc::no_such_file_or_directory ? "is missing"
                                                                     : "cannot be read (" + error.message() + ")";
    }
    // Kept now because error is reused for reading the backup.
    const bool storeMissing = error == std::errc::no_such_file_or_directory;

    std::string backupTrouble;
    error = m_fileSystem->readFile(m_backupPath, bytes);
    if (!error) {
        if (std::optional<SettingValues> backup = SettingsFormat::decode(bytes, problem)) {
            log("settings: %s %s; restored the last good copy %s", m_storePath.c_str(), storeTrouble.c_str(),
                m_backupPath.c_str());
            m_values = std::move(*backup);
            // The flag goes up before saving so that, if this save fails, the next flush tries
            // again. m_storeFileIsGood is still false here, which keeps save from moving the
            // damaged store over the backup just read.
            m_dirty = true;
            save();
            return;
        }
        backupTrouble = "is damaged too (" + problem + ")";
    } else {
        // With neither file present this is a first start. Nothing is written and m_dirty stays
        // down, so a flush creates no file until a value is set.
        if (storeMissing && error == std::errc::no_such_file_or_directory) {
            log("settings: no store yet in %s; starting a new one", m_directory.c_str());
            return;
        }
        backupTrouble = error == std::errc::no_such_file_or_directory ? "is missing"
                                                                      : "cannot be read (" + error.message() + ")";
    }
    log("settings: %s %s and its last good copy %s %s; starting with an empty store", m_storePath.c_str(),
        storeTrouble.c_str(), m_backupPath.c_str(), backupTrouble.c_str());
}

bool Settings::flush() {
    if (!m_dirty) return true;
    return save();
}

bool Settings::save() {
    auto fail = [](const char* step, const std::string& path, std::error_code error) {
        log("settings: could not save the store: %s %s failed: %s; the last saved store stays in place", step,
            path.c_str(), error.message().c_str());
        return false;
    };
    const std::string text = SettingsFormat::encode(m_values);

    // The order of the steps carries the crash protection: write the temporary file, sync it, move
    // the old store to the backup, move the new file into place, sync the folder.
    if (std::error_code error = m_fileSystem->makeDirectories(m_directory)) {
        return fail("creating the folder", m_directory, error);
    }
    if (std::error_code error = m_fileSystem->writeFile(m_temporaryPath, text)) {
        m_fileSystem->removeFile(m_temporaryPath);
        return fail("writing", m_temporaryPath, error);
    }
    // The data must reach the disk before the rename, or a crash could leave the store's name on a
    // file with missing contents.
    if (std::error_code error = m_fileSystem->syncFile(m_temporaryPath)) {
        m_fileSystem->removeFile(m_temporaryPath);
        return fail("syncing", m_temporaryPath, error);
    }
    // Only a store file known to be whole becomes the last good copy; a damaged one is simply replaced.
    if (m_storeFileIsGood) {
        std::error_code error = m_fileSystem->renameFile(m_storePath, m_backupPath);
        // A store file deleted since it was loaded leaves nothing to keep, so the save goes on.
        if (error && error != std::errc::no_such_file_or_directory) {
            m_fileSystem->removeFile(m_temporaryPath);
            return fail("keeping the last good copy", m_backupPath, error);
        }
        // The store's name is now free. If the next rename fails, the lowered flag makes a later
        // save skip this move and leave the backup alone.
        m_storeFileIsGood = false;
    }
    // After the move above there is no store file until this rename is done; a start at that
    // moment finds it missing and load restores the backup.
    if (std::error_code error = m_fileSystem->renameFile(m_temporaryPath, m_storePath)) {
        m_fileSystem->removeFile(m_temporaryPath);
        return fail("renaming to", m_storePath, error);
    }
    // Set ahead of the folder sync, because the file under the store's name is whole whether or
    // not that sync succeeds.
    m_storeFileIsGood = true;
    if (std::error_code error = m_fileSystem->syncDirectory(m_directory)) {
        return fail("syncing the folder", m_directory, error);
    }
    m_dirty = false;
    return true;
}

const SettingValue* Settings::find(std::string_view key) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

// The key must be present, since the result of find is dereferenced; the getters return early for
// a missing key. The length is passed to the log because a string_view need not end in a null
// character.
void Settings::reportMismatch(std::string_view key, const char* wanted) const {
    if (!m_reportedKeys.emplace(key).second) return;
    log("settings: key \"%.*s\" holds a %s that does not read as a %s; using the default", static_cast<int>(key.size()),
        key.data(), typeName(*find(key)), wanted);
}

// The words "true" and "false" are tried first, then any number, where nonzero is true: "0" gives
// false and "2.5" gives true. Text such as "yes" and NaN give the default.
bool Settings::getBool(std::string_view key, bool defaultValue) const {
    const SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    if (const bool* held = std::get_if<bool>(value)) return *held;
    if (const std::string* text = std::get_if<std::string>(value)) {
        if (*text == "true") return true;
        if (*text == "false") return false;
    }
    std::optional<double> number = numberOf(*value);
    if (!number || std::isnan(*number)) {
        reportMismatch(key, "bool");
        return defaultValue;
    }
    return *number != 0.0;
}

int Settings::getInt(std::string_view key, int defaultValue) const {
    const SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    if (const int* held = std::get_if<int>(value)) return *held;
    std::optional<double> number = numberOf(*value);
    // The range is checked after truncation, so 2147483647.5 still gives 2147483647. The check has
    // to precede the cast, which is undefined for NaN or a number outside int.
    if (!number || !std::isfinite(*number) || std::trunc(*number) < std::numeric_limits<int>::min() ||
        std::trunc(*number) > std::numeric_limits<int>::max()) {
        reportMismatch(key, "int");
        return defaultValue;
    }
    return static_cast<int>(std::trunc(*number));
}

float Settings::getFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    if (const float* held = std::get_if<float>(value)) return *held;
    std::optional<double> number = numberOf(*value);
    if (!number) {
        reportMismatch(key, "float");
        return defaultValue;
    }
    return static_cast<float>(*number);
}

double Settings::getDouble(std::string_view key, double defaultValue) const {
    const SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    std::optional<double> number = numberOf(*value);
    if (!number) {
        reportMismatch(key, "double");
        return defaultValue;
    }
    return *number;
}

// Each held type has a text form, so unlike the other getters this one has no mismatch to report.
std::string Settings::getString(std::string_view key, const std::string& defaultValue) const {
    const SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    switch (value->index()) {
        case 0:
            return std::get<bool>(*value) ? "true" : "false";
        case 1:
            return std::to_string(std::get<int>(*value));
        case 2:
            return shortestText(std::get<float>(*value));
        case 3:
            return shortestText(std::get<double>(*value));
        default:
            return std::get<std::string>(*value);
    }
}

void Settings::set(std::string_view key, SettingValue value) {
    if (!SettingsFormat::isValidUtf8(key)) {
        log("settings: a key of %zu bytes is not valid UTF-8 and cannot be saved; not stored", key.size());
        return;
    }
    auto found = m_values.find(key);
    if (found == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else if (!sameValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        // An unchanged value leaves m_dirty alone, which spares the next flush a needless write.
        return;
    }
    m_dirty = true;
}

// The parameter type of each setter picks the alternative in SettingValue, and so the group the
// key is saved under.
void Settings::setBool(std::string_view key, bool value) {
    set(key, value);
}
void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}
void Settings::setFloat(std::string_view key, float value) {
    set(key, value);
}
void Settings::setDouble(std::string_view key, double value) {
    set(key, value);
}
void Settings::setString(std::string_view key, const std::string& value) {
    set(key, value);
}

}  // namespace eng
