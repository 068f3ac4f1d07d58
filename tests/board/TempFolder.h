// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder under the system's temporary directory, removed afterwards.
// Names are UTF-8, as the game's paths are, on every system.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace ztx::testing {

// A UTF-8 path as the file system takes it (std::string would be the
// system's code page on Windows), and back.
inline std::filesystem::path NativePath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

class TempFolder {
public:
    TempFolder() {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        std::random_device entropy;
        std::filesystem::path folder;
        do {
            folder = temp / ("ztx-test-" + std::to_string(entropy()));
        } while (!std::filesystem::create_directory(folder));
        path_ = Utf8Path(folder);
    }
    ~TempFolder() {
        // A test may have taken the write permission away, which stops a
        // removal by anyone but root.
        std::error_code ignored;
        std::filesystem::permissions(NativePath(path_), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(NativePath(path_), ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(NativePath(*this / name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(NativePath(*this / name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::set<std::string> Names(const std::string& folder = "") const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(NativePath(*this / folder)))
            names.insert(Utf8Path(entry.path().filename()));
        return names;
    }

private:
    std::string path_;
};

}  // namespace ztx::testing
