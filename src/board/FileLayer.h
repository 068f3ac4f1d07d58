// SPDX-License-Identifier: GPL-3.0-or-later
// The few file operations a save goes through, so that tests can make any of
// them fail the way a full disk or a lost device would.
#pragma once

#include <string>
#include <string_view>

namespace ztx {

class FileLayer {
public:
    virtual ~FileLayer() = default;

    // Creates a new empty file with a unique name in `folder`, as a new file
    // there would be created. Returns its descriptor and sets `path`, or -1.
    virtual int CreateTemporary(const std::string& folder, std::string& path);
    // Writes all of `data`; false if any of it could not be written.
    virtual bool WriteAll(int fd, std::string_view data);
    // Flushes the file to the disk.
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
};

// The real file system.
FileLayer& SystemFiles();

}  // namespace ztx
