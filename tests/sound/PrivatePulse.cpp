// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, reading and stopping the private PulseAudio server of the end-to-end sound test.
#include "PrivatePulse.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// A forked sound server writes its sink's floats into a pipe, and a reader thread turns them into
// samples that callers wait on. The server's constructor returns only once its socket exists, by
// which time the pipe is there for SinkCapture to open. The sample vector is shared between the
// reader and the callers under one mutex, and each batch read wakes the waiters to test their
// condition again.
extern char** environ;

namespace ztx::sound::test {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto kPollStep = 20ms;
constexpr auto kStartLimit = 30s;
constexpr auto kStopLimit = 5s;

// Polls `done` every few milliseconds until it holds or `limit` passes.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The deadline is looked at only after `done` has failed, so even a zero limit tests it
        // once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

std::vector<std::string> ServerArguments(const fs::path& dir, const fs::path& pipe) {
    // With -n the default startup script is skipped, so the modules loaded at startup are the two
    // named here.
    return {"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--system=false",
            "--exit-idle-time=-1", "--disable-shm=yes", "--realtime=no", "--high-priority=no",
            "--no-cpu-limit", "--log-target=stderr",
            // The sink first: once the socket exists, the sink does too.
            "--load=module-pipe-sink file=" + pipe.string() + " sink_name=capture format=float32le rate=" +
                std::to_string(kSinkRate) + " channels=1 use_system_clock_for_timing=yes",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + (dir / "native").string()};
}

// Everything of ours plus a home and runtime folder inside `dir`, so nothing outside is touched.
std::vector<std::string> ServerEnvironment(const fs::path& dir) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const char* name :
         {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_CONFIG_HOME"})
        env.push_back(std::string(name) + "=" + dir.string());
    return env;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged; exec needs the null
// at the end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "ztx-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp writes the chosen name over the X's in place, so `pattern` now holds the real path.
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

PrivatePulseServer::PrivatePulseServer(const fs::path& dir) : dir_(dir) {
    // Strings and pointer arrays are built before the fork, so the child need not allocate while a
    // lock copied from another thread may be held.
    std::vector<std::string> args = ServerArguments(dir, SinkPipe());
    std::vector<std::string> env = ServerEnvironment(dir);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    std::string log = (dir / "server.log").string();
    pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork the sound server");
    if (pid_ == 0) {
        // Dies with the test even if the test crashes before stopping it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would ever come; a changed
        // parent pid reveals that.
        if (getppid() != parent) _exit(127);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test.
        _exit(127);
    }
    // waitpid gives 0 only while the child is still running, so a socket without a live server
    // does not count as up.
    bool up = WaitUntil([&] { return waitpid(pid_, nullptr, WNOHANG) == 0 && fs::exists(dir / "native"); },
                        kStartLimit);
    if (!up) {
        // A constructor that throws gets no destructor call, so the child has to be stopped here.
        Stop();
        throw std::runtime_error("the sound server did not come up:\n" + Log());
    }
}

PrivatePulseServer::~PrivatePulseServer() { Stop(); }

void PrivatePulseServer::Stop() {
    // This makes a second call harmless, and keeps -1 from reaching kill, where it would mean
    // every process we may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (!WaitUntil([&] { return waitpid(pid_, nullptr, WNOHANG) != 0; }, kStopLimit)) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be ignored, so this blocking wait ends and reaps the child.
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

std::string PrivatePulseServer::Log() const {
    std::ifstream in(dir_ / "server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSilent(float sample) { return std::abs(sample) < 0.0005f; }

// Without O_NONBLOCK, opening a pipe for reading would block until some writer had it open.
SinkCapture::SinkCapture(const fs::path& pipe) : fd_(open(pipe.c_str(), O_RDONLY | O_NONBLOCK)) {
    if (fd_ < 0) throw std::runtime_error("cannot open the sink's pipe " + pipe.string());
    reader_ = std::thread([this] { Read(); });
}

SinkCapture::~SinkCapture() {
    // The order matters: the thread uses fd_ until it is joined, so closing comes last.
    stop_ = true;
    reader_.join();
    close(fd_);
}

void SinkCapture::Read() {
    std::vector<std::uint8_t> chunk(1 << 16);
    std::vector<std::uint8_t> pending;  // part of a sample left over from the last read
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The 100 ms timeout bounds how long a set stop_ can go unnoticed when no data comes.
        if (poll(&p, 1, 100) <= 0) continue;
        ssize_t got = read(fd_, chunk.data(), chunk.size());
        if (got <= 0) {  // the server has gone: nothing more will come
            // A pipe without a writer makes poll return at once, so this pause keeps the loop from
            // spinning.
            std::this_thread::sleep_for(kPollStep);
            continue;
        }
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + got);
        // A read may end inside a float: 4099 pending bytes give 1024 samples and leave 3 for the
        // next round.
        std::size_t whole = pending.size() / sizeof(float);
        {
            std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i < whole; ++i) {
                std::uint32_t bits = 0;
                // Bytes are taken from the highest down, which decodes little-endian floats
                // whatever the host's byte order.
                for (std::size_t b = sizeof(float); b-- > 0;)
                    bits = (bits << 8) | pending[i * sizeof(float) + b];
                samples_.push_back(std::bit_cast<float>(bits));
            }
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole * sizeof(float)));
        arrived_.notify_all();
    }
}

std::size_t SinkCapture::Size() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
}

std::vector<float> SinkCapture::Samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

// The caller must hold mutex_, which is not recursive, so locking it here again would hang.
bool SinkCapture::SoundThenQuiet(std::size_t from, std::size_t quiet) const {
    // Scans back to the last audible sample: with 500 samples and that one at 299, 200 quiet ones
    // follow. Silence alone gives false.
    for (std::size_t i = samples_.size(); i-- > from;)
        if (!IsSilent(samples_[i])) return samples_.size() - (i + 1) >= quiet;
    return false;
}

bool SinkCapture::WaitForSoundThenQuiet(std::size_t from, std::size_t quiet,
                                        std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting too, so sound that has already arrived is not missed.
    return arrived_.wait_for(lock, limit, [&] { return SoundThenQuiet(from, quiet); });
}

bool SinkCapture::WaitForSize(std::size_t size, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return samples_.size() >= size; });
}

}  // namespace ztx::sound::test
