// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds through Web Audio. Browsers let a page sound only after
// the player has clicked or pressed a key, so the audio context is made then;
// until then the cues are silent, as on a computer with no sound device.
// Every play starts a new source over the sound's buffer, so plays overlap
// and none is cut short. While the page is hidden the output is suspended.
// `started` counts the plays that reached Web Audio.

const ZtxAudio = {
  buffers: [],
  voices: [],  // per voice: its buffer's index and when its last play ends
  started: 0,
  muted: false,

  // Made before any context exists: an AudioBuffer needs none.
  load(samples, sampleRate) {
    try {
      const buffer = new AudioBuffer({ length: Math.max(1, samples.length), sampleRate, numberOfChannels: 1 });
      buffer.copyToChannel(samples, 0);
      this.buffers.push(buffer);
      return this.buffers.length - 1;
    } catch (error) {
      console.warn('A sound could not be loaded:', error);
      return -1;
    }
  },

  addVoice(sound) {
    this.voices.push({ sound, endsAt: 0 });
    return this.voices.length - 1;
  },

  isPlaying(voice) {
    return this.context !== undefined && this.context.currentTime < this.voices[voice].endsAt;
  },

  play(voice) {
    if (!this.context || this.context.state !== 'running' || this.muted) return;
    const entry = this.voices[voice];
    const source = this.context.createBufferSource();
    source.buffer = this.buffers[entry.sound];
    source.connect(this.context.destination);
    source.start();
    entry.endsAt = this.context.currentTime + source.buffer.duration;
    ++this.started;
  },

  mute(muted) {
    this.muted = muted;
    if (!this.context) return;
    if (muted) this.context.suspend();
    else this.context.resume();
  },

  // Called on each click and key press; the first one opens the output.
  allow() {
    if (this.context || typeof AudioContext === 'undefined') return;
    this.context = new AudioContext();
    if (this.muted) this.context.suspend();
  },
};
