// SPDX-License-Identifier: GPL-3.0-or-later
// A private PulseAudio server whose only sink writes what it plays into a pipe, and a reader of that pipe.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ztx::sound::test {

// Mono float at the cues' own rate: nothing is resampled or clipped, and the sink takes a block of
// samples only every 46 ms, so plays land close to when they were asked for.
constexpr int kSinkRate = 22050;

// A temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs in `dir` until destroyed, and dies with this process if it crashes.
class PrivatePulseServer {
public:
    explicit PrivatePulseServer(const std::filesystem::path& dir);  // throws when it does not come up
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    std::string Address() const { return "unix:" + (dir_ / "native").string(); }
    std::filesystem::path SinkPipe() const { return dir_ / "sink.pipe"; }
    std::string Log() const;

private:
    void Stop();

    std::filesystem::path dir_;
    pid_t pid_ = -1;
};

// Reads the sink's samples on a thread of its own from construction to destruction.
class SinkCapture {
public:
    explicit SinkCapture(const std::filesystem::path& pipe);
    ~SinkCapture();
    SinkCapture(const SinkCapture&) = delete;
    SinkCapture& operator=(const SinkCapture&) = delete;

    std::size_t Size() const;
    std::vector<float> Samples() const;  // full scale is 1
    // Waits until sound has reached the sink at or after sample `from` and been followed by
    // `quiet` silent samples; false if that has not happened within `limit`.
    bool WaitForSoundThenQuiet(std::size_t from, std::size_t quiet, std::chrono::milliseconds limit);
    // Waits until the sink has given `size` samples in all; false if not within `limit`.
    bool WaitForSize(std::size_t size, std::chrono::milliseconds limit);

private:
    void Read();
    bool SoundThenQuiet(std::size_t from, std::size_t quiet) const;

    int fd_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<float> samples_;
    std::thread reader_;
};

bool IsSilent(float sample);

}  // namespace ztx::sound::test
