// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the game calls on its page (JsPage.cpp, WebAudioDevice.cpp),
// each handed on to the page's own code (the other files here).
mergeInto(LibraryManager.library, {
  js_present: function (x, y, width, height, rgba) {
    ZtxScreen.present(x, y, width, height, HEAPU8.subarray(rgba, rgba + width * height * 4));
  },
  js_add_button: function (id, caption, x, y, width, height) {
    ZtxControls.addButton(id, UTF8ToString(caption), { x: x, y: y, width: width, height: height });
  },
  js_add_menu_item: function (menu, caption, oneOfSet) {
    ZtxMenus.addItem(menu, UTF8ToString(caption), oneOfSet !== 0);
  },
  js_check_menu_item: function (menu, item, checked) {
    ZtxMenus.check(menu, item, checked !== 0);
  },
  js_set_about_picture: function (rgba, width, height) {
    ZtxAbout.setPicture(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
  },
  js_add_about_text: function (text, x, y, width, lines, pixelHeight, bold) {
    ZtxAbout.addText(UTF8ToString(text), { x: x, y: y, width: width }, lines, pixelHeight, bold !== 0);
  },
  js_set_about_button: function (caption, x, y, width, height) {
    ZtxAbout.setButton(UTF8ToString(caption), { x: x, y: y, width: width, height: height });
  },
  js_set_title: function (title) {
    document.title = UTF8ToString(title);
  },
  js_open_box: function (caption, text, error) {
    ZtxBoxes.open(UTF8ToString(caption), UTF8ToString(text), error !== 0);
  },
  js_open_file_dialog: function (save, folder, filter, extension) {
    ZtxDialogs.open(save !== 0, UTF8ToString(folder), UTF8ToString(filter), UTF8ToString(extension));
  },
  // A page has no environment: a test that wants the play record puts an
  // array named ZtxRecord on the page before the game starts.
  js_record_wanted: function () {
    return Array.isArray(globalThis.ZtxRecord) ? 1 : 0;
  },
  js_record: function (line) {
    ZtxRecord.push(UTF8ToString(line));
  },
  // The page's stand-in for ZTX_CLOCK_MS (frontend/TestClock.h): its
  // address's clock-ms, or 0.
  js_clock_interval: function () {
    return Number(new URLSearchParams(location.search).get('clock-ms')) | 0;
  },
  js_close_window: function () {
    ZtxWindow.close();
  },
  js_minimize_window: function () {
    ZtxWindow.minimize();
  },
  js_audio_load: function (samples, count, sampleRate) {
    return ZtxAudio.load(HEAPF32.slice(samples >> 2, (samples >> 2) + count), sampleRate);
  },
  js_audio_add_voice: function (sound) {
    return ZtxAudio.addVoice(sound);
  },
  js_audio_is_playing: function (voice) {
    return ZtxAudio.isPlaying(voice) ? 1 : 0;
  },
  js_audio_play: function (voice) {
    ZtxAudio.play(voice);
  },
  js_audio_mute: function (muted) {
    ZtxAudio.mute(muted !== 0);
  },
});
