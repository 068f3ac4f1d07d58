// SPDX-License-Identifier: GPL-3.0-or-later
// Playing cues by name over whatever audio device was opened, or none.
#include "sound/SoundCues.h"

#include <algorithm>
#include <cctype>

#include "board/Failure.h"

namespace ztx::sound {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Iterator pairs, not ranges: the browser build's standard library has no ranges algorithms.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

SoundCues::SoundCues(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

SoundCues::~SoundCues() = default;

void SoundCues::AddCue(const std::string& name, const std::vector<std::uint8_t>& wavFile) {
    PcmSound sound = ReadWave(wavFile);
    Cue cue{name, std::nullopt, {}};
    if (device_) cue.master = device_->LoadSound(sound);
    cues_.push_back(std::move(cue));
}

void SoundCues::Play(const std::string& name) {
    Cue& cue = Find(name);
    if (!device_ || !cue.master) return;
    std::optional<VoiceId> voice = IdleVoice(cue);
    // With no voice to spare the play is dropped rather than cutting another short.
    if (voice) device_->PlayFromStart(*voice);
}

void SoundCues::SetActive(bool active) {
    if (device_) device_->SetMuted(!active);
}

SoundCues::Cue& SoundCues::Find(const std::string& name) {
    auto it = std::find_if(cues_.begin(), cues_.end(),
                           [&](const Cue& c) { return SameIgnoringCase(c.name, name); });
    if (it == cues_.end()) throw Failure("Wave '" + name + "' not found");
    return *it;
}

std::optional<VoiceId> SoundCues::IdleVoice(Cue& cue) {
    auto idle =
        std::find_if(cue.voices.begin(), cue.voices.end(), [&](VoiceId v) { return !device_->IsPlaying(v); });
    if (idle != cue.voices.end()) return *idle;
    std::optional<VoiceId> added = device_->AddVoice(*cue.master);
    if (added) cue.voices.push_back(*added);
    return added;
}

}  // namespace ztx::sound
